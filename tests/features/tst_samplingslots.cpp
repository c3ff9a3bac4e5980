/*
 * Feeds curves of a few points to the workbench window and to its alignment procedures, and
 * compares the answers with values that can be worked out by hand. The plot's axes are the shared
 * state: several calls read the scale type at the moment they run, so the same points give other
 * results after setLog, and the order of setLog and the call matters. Curves come from addCurve
 * and are then passed by pointer or looked up by name. Missing data is answered by -1, 0, NaN or
 * an empty container depending on the call, and the tests fix which one applies where.
 */
#include <QJsonObject>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/featurealignment.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

// The main window's sampling and cross-point slots: the axis modes they read
// from the chart, the shapes they return and their answers without a curve.
// The first value axis starts logarithmic; tests of linear values say so.
class TestSamplingSlots : public WorkbenchTest
{
    Q_OBJECT
private slots:
    // Qt Test runs these private slots as test functions, in the order of declaration.
    void interpolationFollowsTheAxes();
    void valueOfACurveOnItsOwnAxis();
    void searchesOnTheChartsPoints();
    void pointsBesideALine();
    void indicesOutsideTheCurve();
    void averages();
    void rangeExtremes();
    void closenessFollowsTheFirstValueAxis();
    void iteratorHelpers();
    void smallArithmetic();
    void crossPointsInFourShapes();
    void crossPointsFollowTheFirstValueAxis();
    void crossPointsWithoutACurve();

private:
    // Looked up on each use from the fixture inherited from WorkbenchTest; the pointer is
    // borrowed, so a test must not delete it.
    VorlixWorkbench* wb() const { return m_wb->window; }
    void setLog(QCPAxis* axis, bool on)
    {
        // Changes the scale type alone, with no replot: the calculations under test pick up the
        // new mode on their next call.
        axis->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    }
    QCPAxis* y1() const { return wb()->ui->customPlot->yAxis; }
    QCPAxis* y2() const { return wb()->ui->customPlot->yAxis2; }
    QCPAxis* x() const { return wb()->ui->customPlot->xAxis; }
};

void TestSamplingSlots::interpolationFollowsTheAxes()
{
    // Key 2 is halfway between keys 1 and 3. Linear values give 10 + 990 / 2 = 505; logarithmic
    // ones take the middle of exponents 1 and 3, which is 2, hence 100.
    setLog(y1(), false);
    const QCPGraphData p1(1, 10), p2(3, 1000);
    QCOMPARE(wb()->fx(p1, p2, 2), 505.0);
    setLog(y1(), true);
    QCOMPARE(wb()->fx(p1, p2, 2), 100.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_Interpolation_yPos(1, 10, 3, 1000, 2), 100.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_Interpolation_xPos(1, 10, 3, 1000, 100), 2.0);
    // A given value axis decides instead of Y1.
    setLog(y2(), false);
    // Y1 is still logarithmic here, so 505 instead of 100 proves that the axis passed in was used.
    QCOMPARE(wb()->fx(p1, p2, 2, y2()), 505.0);
    // A value of 0 counts as log10 value -100 on a logarithmic axis.
    QCOMPARE(wb()->featureAlignment().procedures().gy(QCPGraphData(0, 0), QCPGraphData(10, 1e-90), 1e-95), 5.0);
    // Both axes matter to gy, which finds the key for a value: with linear values 25 is a quarter
    // of the way from 0 to 100, so the key is 2.5.
    setLog(y1(), false);
    QCOMPARE(wb()->featureAlignment().procedures().gy(QCPGraphData(0, 0), QCPGraphData(10, 100), 25), 2.5);
    // With a logarithmic key axis, value 50 is halfway, and halfway between keys 1 and 100 is 10^1
    // = 10, not 50.5.
    setLog(x(), true);
    QCOMPARE(wb()->featureAlignment().procedures().gy(QCPGraphData(1, 0), QCPGraphData(100, 100), 50), 10.0);
}

void TestSamplingSlots::valueOfACurveOnItsOwnAxis()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Al-1"), {1, 3, 5}, {10, 1000, 10});
    // Must come before the calls below, as the two value axes are given opposite scales to tell
    // which one is read.
    curve->setValueAxis(y2());
    // The curve's own axis decides, not Y1.
    setLog(y1(), true);
    setLog(y2(), false);
    QCOMPARE(wb()->fx(curve, 2), 505.0);
    setLog(y1(), false);
    setLog(y2(), true);
    QCOMPARE(wb()->fx(curve, 2), 100.0);
    // A key that lies on a point returns that point's value.
    QCOMPARE(wb()->fx(curve, 3), 1000.0);
    // Left of the first point the answer is 10, an end value; extending the first segment on the
    // logarithmic scale would give 1.
    QCOMPARE(wb()->fx(curve, 0), 10.0);
    // A null curve and a curve with no points share the answer -1.
    QCOMPARE(wb()->fx(nullptr, 2), -1.0);
    QCOMPARE(wb()->fx(addCurve(wb(), QStringLiteral("E-1"), {}, {}), 2), -1.0);
}

void TestSamplingSlots::searchesOnTheChartsPoints()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20, 30}, {5, 6, 7, 8});
    // 14 is nearer to 10 than to 20. At 15 the distances are equal and the left point wins, which
    // is why the value is 6 and not 7.
    QCOMPARE(wb()->binarySearchNearestQCPData(curve, 14).key, 10.0);
    QCOMPARE(wb()->binarySearchNearestQCPData(curve, 15).value, 6.0);
    const QCPGraphData none = wb()->binarySearchNearestQCPData(nullptr, 1);
    QCOMPARE(none.key, -1.0);
    QCOMPARE(none.value, -1.0);
    QCOMPARE(wb()->binarySearchNearestQCPData(addCurve(wb(), QStringLiteral("E-1"), {}, {}), 1).key,
             -1.0);

    // A key on a point takes that point as the right end of the interval, so 20 gives 10 and 20.
    const QList<QCPGraphData> inner = wb()->featureAlignment().procedures().binarySearchNearestInterval(curve, 20);
    QCOMPARE(inner.size(), 2);
    QCOMPARE(inner[0].key, 10.0);
    QCOMPARE(inner[1].key, 20.0);
    // Nothing lies left of the first key, so the first point fills both ends and the list still
    // has two entries to index.
    const QList<QCPGraphData> first = wb()->featureAlignment().procedures().binarySearchNearestInterval(curve, 0);
    QCOMPARE(first[0].key, 0.0);
    QCOMPARE(first[1].key, 0.0);
    QVERIFY(wb()->featureAlignment().procedures().binarySearchNearestInterval(nullptr, 3).isEmpty());

    QList<double> list{1, 2, 3, 4};
    // The plain list version returns an index, and a tie again goes left: 2.5 gives index 1 (value
    // 2), 2.6 gives index 2 (value 3).
    QCOMPARE(wb()->featureAlignment().procedures().binarySearchNearest(&list, 2.5), 1);
    QCOMPARE(wb()->featureAlignment().procedures().binarySearchNearest(&list, 2.6), 2);
    QCOMPARE(wb()->featureAlignment().procedures().binarySearchNearest(nullptr, 2.6), -1);
}

void TestSamplingSlots::pointsBesideALine()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Al-1"), {10, 20, 30}, {1, 2, 3});
    QCOMPARE(wb()->featureAlignment().procedures().firstRightPoint_CurveDataPos(curve, 15), 20.0);
    // Right of every point: the last key, while the index is the point count.
    QCOMPARE(wb()->featureAlignment().procedures().firstRightPoint_CurveDataPos(curve, 99), 30.0);
    QCOMPARE(wb()->featureAlignment().procedures().firstRightPoint_CurveDataIndex(curve, 99), 3.0);
    // A point exactly on the boundary counts as the first right point here, unlike in
    // firstPointIndex_onRightSide below.
    QCOMPARE(wb()->featureAlignment().procedures().firstRightPoint_CurveDataIndex(curve, 20), 1.0);
    QVERIFY(wb()->featureAlignment().procedures().firstRightPoint_curveDataIterator(curve, 99) == curve->data()->constEnd());
    QCOMPARE(wb()->featureAlignment().procedures().firstRightPoint_curveDataIterator(curve, 11)->key, 20.0);
    // A boundary on a point: the next index on its right, its own on its left.
    QCOMPARE(wb()->featureAlignment().procedures().firstPointIndex_onRightSide(curve, 20), 2.0);
    QCOMPARE(wb()->featureAlignment().procedures().lastPointIndex_onLeftSide(curve, 20), 1.0);
    QCOMPARE(wb()->featureAlignment().procedures().lastPointIndex_onLeftSide(curve, 5), -1.0);
    // The default takes the first index strictly right of each boundary, while "lb" takes the last
    // index at or left of it. Between keys 20 and 30 these are 2 and 1, so boundaries 20 and 25
    // give equal pairs.
    QCOMPARE(wb()->featureAlignment().procedures().toBoundaryIndexList(curve, {20, 25}), QList<double>({2, 2}));
    QCOMPARE(wb()->featureAlignment().procedures().toBoundaryIndexList(curve, {20, 25}, QStringLiteral("lb")),
             QList<double>({1, 1}));

    QCPGraph* empty = addCurve(wb(), QStringLiteral("E-1"), {}, {});
    // With no points there is no last key to fall back on, so the position is NaN, while the index
    // is still the point count, 0.
    QVERIFY(std::isnan(wb()->featureAlignment().procedures().firstRightPoint_CurveDataPos(empty, 1)));
    QCOMPARE(wb()->featureAlignment().procedures().firstRightPoint_CurveDataIndex(empty, 1), 0.0);
    QCOMPARE(wb()->featureAlignment().procedures().firstPointIndex_onRightSide(empty, 1), 0.0);
    QCOMPARE(wb()->featureAlignment().procedures().lastPointIndex_onLeftSide(empty, 1), -1.0);
    // A null curve gives -1 on both sides; on the right this differs from the 0 of an empty curve.
    QCOMPARE(wb()->featureAlignment().procedures().firstPointIndex_onRightSide(nullptr, 1), -1.0);
    QCOMPARE(wb()->featureAlignment().procedures().lastPointIndex_onLeftSide(nullptr, 1), -1.0);
}

void TestSamplingSlots::indicesOutsideTheCurve()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Al-1"), {10, 20, 30}, {1, 2, 3});
    QCOMPARE(wb()->get_pointPos_by_index(curve, 1), 20.0);
    // An index outside an existing curve yields 0, on either side, whereas a missing curve yields
    // -1.
    QCOMPARE(wb()->get_pointPos_by_index(curve, -1), 0.0);
    QCOMPARE(wb()->get_pointPos_by_index(curve, 3), 0.0);
    // The cast selects the overload taking a curve pointer; the other one takes a curve name.
    QCOMPARE(wb()->get_pointPos_by_index(static_cast<QCPGraph*>(nullptr), 0), -1.0);
    QCOMPARE(wb()->get_pointPos_by_index(QStringLiteral("Al-1"), 2), 30.0);
    QCOMPARE(wb()->get_pointPos_by_index(QStringLiteral("Al-2"), 0), -1.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_pointValue_by_index(QStringLiteral("Al-1"), 2), 3.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_pointValue_by_index(QStringLiteral("Al-1"), 3), 0.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_pointValue_by_index(QStringLiteral("Al-2"), 0), -1.0);
}

void TestSamplingSlots::averages()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20, 30}, {2, 4, 6, 20});
    // Both ends are included: (4 + 6) / 2 = 5. Without limits all four points count, 32 / 4 = 8.
    QCOMPARE(wb()->featureAlignment().procedures().get_avg_between(curve, 10, 20), 5.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_avg_between(curve), 8.0);
    // A range that holds no point has no mean and gives NaN, but a null curve gives 0.
    QVERIFY(std::isnan(wb()->featureAlignment().procedures().get_avg_between(curve, 11, 12)));
    QCOMPARE(wb()->featureAlignment().procedures().get_avg_between(nullptr, 0, 1), 0.0);
    // The point at the given depth is included: (6 + 20) / 2 = 13.
    QCOMPARE(wb()->featureAlignment().procedures().get_avg_afterDepth(curve, 20), 13.0);
    // The lists pair up by position, giving the intervals 0 to 10 and 30 to 30. Pooling their
    // three points instead would give 26 / 3, about 8.67.
    QList<double> left{0, 30}, right{10, 30}, shorter{10};
    // Means of the intervals, weighted equally: (3 + 20) / 2.
    QCOMPARE(wb()->featureAlignment().procedures().get_avg_betweenBoundaries(curve, &left, &right), 11.5);
    // Lists of unequal length cannot be paired and give -1; two empty lists pair up but leave
    // nothing to average, hence NaN.
    QCOMPARE(wb()->featureAlignment().procedures().get_avg_betweenBoundaries(curve, &left, &shorter), -1.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_avg_betweenBoundaries(nullptr, &left, &right), -1.0);
    QList<double> none;
    QVERIFY(std::isnan(wb()->featureAlignment().procedures().get_avg_betweenBoundaries(curve, &none, &none)));
}

void TestSamplingSlots::rangeExtremes()
{
    QCPGraph* curve =
        addCurve(wb(), QStringLiteral("Al-1"), {0, 100, 120, 150, 180, 200}, {1, 9, 5, 9, 4, 50});
    QCOMPARE(wb()->getHighestPoint(curve).key, 200.0);
    QCOMPARE(wb()->getLowestPoint(curve).key, 0.0);
    // The lower first point lies outside the range.
    QCOMPARE(wb()->featureAlignment().procedures().getLowestPointBetween(curve, 100, 180).key, 180.0);
    // Equal highest values: the left one.
    QCOMPARE(wb()->featureAlignment().procedures().getHighestPointBetween(curve, 100, 180).key, 100.0);
    // No point inside: the first point at or right of start, even beyond end.
    QCOMPARE(wb()->featureAlignment().procedures().getHighestPointBetween(curve, 101, 110).key, 120.0);
    QCOMPARE(wb()->featureAlignment().procedures().getLowestPointBetween(curve, 181, 190).key, 200.0);
    // The smallest value is 0.2, yet the result is 1. Skipping that point would have given 3, so 1
    // acts as a floor.
    QCOMPARE(wb()->featureAlignment().procedures().getLowestValue(addCurve(wb(), QStringLiteral("B-1"), {0, 1, 2}, {0.2, 5, 3})),
             1.0);
    QCOMPARE(wb()->getHighestPoint(nullptr).key, -1.0);
}

void TestSamplingSlots::closenessFollowsTheFirstValueAxis()
{
    setLog(y1(), false);
    QVERIFY(!wb()->featureAlignment().procedures().twoValue_isReallyClose(100, 110));
    // The two gap checks pass their arguments in opposite order and both expect a positive result,
    // so the gap has no sign.
    QCOMPARE(wb()->featureAlignment().procedures().calculate_verticalGap(100, 110), 10.0);
    setLog(y1(), true);
    // On the logarithmic axis 100 and 110 are only about 0.04 apart, against 10 on the linear one.
    QVERIFY(wb()->featureAlignment().procedures().twoValue_isReallyClose(100, 110));
    QCOMPARE(wb()->featureAlignment().procedures().calculate_verticalGap(1000, 10), 2.0);
}

void TestSamplingSlots::iteratorHelpers()
{
    setLog(y1(), false);
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20, 30, 40}, {9, 8, 8, 30, 1});
    // Taken after the curve has its points, because adding data can invalidate iterators into the
    // container.
    const auto begin = curve->data()->constBegin();
    QCOMPARE(wb()->featureAlignment().procedures().calculate_iteratorDistance(begin, begin + 3), 3);
    // The distance is signed: negative when the second iterator lies before the first.
    QCOMPARE(wb()->featureAlignment().procedures().calculate_iteratorDistance(begin + 3, begin + 1), -2);
    QCOMPARE(wb()->featureAlignment().procedures().calculate_iteratorDistance(begin + 2, begin + 2), 0);
    // The start is the last point, so nothing lies to its right; 30 is the mean of keys 20, 30 and
    // 40.
    QCOMPARE(wb()->featureAlignment().procedures().calculate_NearbyPosAverage(curve, begin + 4, 2), 30.0);
    QCOMPARE(wb()->featureAlignment().procedures().calculate_NearbyPosAverage(curve, nullptr, 2), -1.0);
    QCOMPARE(wb()->featureAlignment().procedures().calculate_NearbyPosAverage(curve, begin + 1, -1), -1.0);
    // The bowl 9, 8, 8 ends at the higher point at key 30.
    QCOMPARE(wb()->featureAlignment().procedures().calculate_center_of_flatBowl(curve, begin), 15.0);
    QVERIFY(std::isnan(wb()->featureAlignment().procedures().calculate_center_of_flatBowl(curve, curve->data()->constEnd())));
}

void TestSamplingSlots::smallArithmetic()
{
    // The last argument picks the scale, not the axis: 990 / 10 = 99 on linear values, (3 - 1) /
    // 10 = 0.2 on logarithms.
    QCOMPARE(wb()->featureAlignment().procedures().slope(QCPGraphData(0, 10), QCPGraphData(10, 1000), false), 99.0);
    QCOMPARE(wb()->featureAlignment().procedures().slope(QCPGraphData(0, 10), QCPGraphData(10, 1000), true), 0.2);
    // The slopes of neighbouring segments: 2 / 1 = 2, then -2 / 2 = -1. Two points make a single
    // slope, and the result is then empty.
    QCOMPARE(wb()->featureAlignment().procedures().getSlopeVariety({QCPGraphData(0, 0), QCPGraphData(1, 2), QCPGraphData(3, 0)},
                                   false),
             QList<double>({2, -1}));
    QVERIFY(wb()->featureAlignment().procedures().getSlopeVariety({QCPGraphData(0, 0), QCPGraphData(1, 2)}, false).isEmpty());
    QCOMPARE(wb()->featureAlignment().procedures().QPeakListAvg({QCPGraphData(0, 2), QCPGraphData(5, 4)}), 3.0);
    QVERIFY(std::isnan(wb()->featureAlignment().procedures().QPeakListAvg({})));
    // The angle is measured at the middle point. Steps of 0.1 are not exact in binary, and a
    // cosine rounded just below -1 would turn acos into NaN, so a straight line needs its own
    // check.
    QCOMPARE(wb()->featureAlignment().procedures().getAngle(QCPGraphData(1.1, 1.1), QCPGraphData(1.2, 1.2), QCPGraphData(1.3, 1.3)),
             180.0);
    QCOMPARE(wb()->featureAlignment().procedures().getAngle(QCPGraphData(1, 1), QCPGraphData(2, 1), QCPGraphData(2, 2)), 90.0);
    QCOMPARE(wb()->featureAlignment().procedures().positive(-3.5), 3.5);
    QCOMPARE(wb()->featureAlignment().procedures().max(2, 7), 7.0);
}

void TestSamplingSlots::crossPointsInFourShapes()
{
    setLog(y1(), false);
    QCPGraph* curve = addCurve(wb(), QStringLiteral("B-1"), {0, 10, 20}, {1, 3, 1});
    // Level 2 is halfway up and halfway down, so the keys are 5 and 15.
    QCOMPARE(wb()->featureAlignment().procedures().getCrossPoints_xList(curve, 2), QList<double>({5, 15}));
    // The crossing at 5 lies left of the start and is dropped; the one at 15 stays although its
    // segment begins at 10, also left of the start.
    QCOMPARE(wb()->featureAlignment().procedures().getCrossPoints_xList(curve, 2, 10.5), QList<double>({15}));
    // Level 3 only touches the peak, which is not a crossing.
    QCOMPARE(wb()->featureAlignment().procedures().getCrossPoints_xList(curve, 3), QList<double>());
    // The caller owns the returned list, so unique_ptr deletes it. The 10 here is not a start
    // limit, as 5 is still reported.
    const std::unique_ptr<QList<double>> owned(wb()->getCrossPoints_posX_List(curve, 2, 10));
    QCOMPARE(*owned, QList<double>({5, 15}));
    const QList<QCPGraphData> points = wb()->getCrossPointsList(curve, 2);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points[1].key, 15.0);
    QCOMPARE(points[1].value, 2.0);

    QCPGraph* through = addCurve(wb(), QStringLiteral("C-1"), {0, 10, 20}, {1, 2, 3});
    // The curve passes level 2 exactly on a point, so no segment has it strictly inside. Only the
    // last flag reports such a point; 0 and 1e20 are spelled out to reach it.
    QCOMPARE(wb()->featureAlignment().procedures().getCrossPoints_xList(through, 2), QList<double>());
    QCOMPARE(wb()->featureAlignment().procedures().getCrossPoints_xList(through, 2, 0, 1e20, true), QList<double>({10}));
}

void TestSamplingSlots::crossPointsFollowTheFirstValueAxis()
{
    setLog(y1(), false);
    QCPGraph* curve = addCurve(wb(), QStringLiteral("B-1"), {0, 10}, {10, 1000});
    // The level is 90 of 990 up the segment, and 10 * 90 / 990 = 90 / 99, about 0.91. On the
    // logarithmic axis it is halfway, at 5.
    QCOMPARE(wb()->featureAlignment().procedures().getCrossPoints_xList(curve, 100), QList<double>({90.0 / 99.0}));
    // Collected before the axis changes, so that the slopes from both modes can be compared at the
    // end.
    const QJsonArray linear = wb()->featureAlignment().procedures().getCrossPointsJsonList(curve, 100);
    setLog(y1(), true);
    QCOMPARE(wb()->featureAlignment().procedures().getCrossPoints_xList(curve, 100), QList<double>({5}));
    const QJsonArray log = wb()->featureAlignment().procedures().getCrossPointsJsonList(curve, 100);
    QCOMPARE(log.size(), 1);
    const QJsonObject o = log[0].toObject();
    // Fixes the exact set of keys: adding a field to the JSON object fails here.
    QCOMPARE(o.size(), 4);
    QCOMPARE(o.value(QStringLiteral("graphName")).toString(), QStringLiteral("B-1"));
    QCOMPARE(o.value(QStringLiteral("xPos")).toDouble(), 5.0);
    QCOMPARE(o.value(QStringLiteral("yPos")).toDouble(), 100.0);
    // The slope is on linear values on either axis.
    QCOMPARE(o.value(QStringLiteral("slope")).toDouble(), 99.0);
    QCOMPARE(linear[0].toObject().value(QStringLiteral("slope")).toDouble(), 99.0);
}

void TestSamplingSlots::crossPointsWithoutACurve()
{
    const std::unique_ptr<QList<double>> owned(wb()->getCrossPoints_posX_List(nullptr, 2));
    // A null curve still yields an allocated list. This check must precede the dereference, since
    // a failed QVERIFY leaves the test function.
    QVERIFY(owned);
    QVERIFY(owned->isEmpty());
    QVERIFY(wb()->getCrossPointsList(nullptr, 2).isEmpty());
    QVERIFY(wb()->featureAlignment().procedures().getCrossPointsJsonList(nullptr, 2).isEmpty());
    // One point forms no segment, so there is nothing to cross.
    QVERIFY(wb()->featureAlignment().procedures().getCrossPoints_xList(addCurve(wb(), QStringLiteral("A-1"), {1}, {5}), 2).isEmpty());
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestSamplingSlots)
#include "tst_samplingslots.moc"
