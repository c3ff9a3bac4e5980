// The Mtx values of the average-rectangle label on plain curves: the mean in
// the rectangle, and the per-point shares and weighted values in the arrow.
#include <QTest>

#include <cmath>

#include "labels/avgrectanglemtxmath.h"

using Math = AvgRectangleMtxMath;

// Each slot builds short curves by hand, passes them to the static functions of Math as CurveView
// objects and compares the result with numbers that can be worked out on paper. spanAverage is
// driven by a table: Qt Test calls spanAverage_data first, then runs spanAverage once per row, so
// the two names must keep matching. The other slots hold their own curves and cover hybridRatios,
// hybridValues or both. No slot leaves state for another, so they can run alone or in any order.
class TestAvgRectangleMtxMath : public QObject
{
    Q_OBJECT
private slots:
    void spanAverage_data();
    void spanAverage();
    void ratiosPairByIndexInsideTheArrow();
    void weightedValuesScaleByEachMaximum();
    void oneCheckedCurveRepeatsItsValues();
    void zeroSumGivesNoNumber();
    void walksStopAtTheShortestCurve();
    void noCurveGivesEmptyLists();
};

void TestAvgRectangleMtxMath::spanAverage_data()
{
    QTest::addColumn<double>("edgeA");
    QTest::addColumn<double>("edgeB");
    QTest::addColumn<double>("average");
    // Both points lie exactly on the edges, so (200 + 300) / 2 = 250 comes out only if each edge
    // counts as inside.
    QTest::newRow("inside") << 2.0 << 3.0 << 250.0;
    QTest::newRow("edges included") << 1.0 << 4.0 << 250.0;
    QTest::newRow("one point") << 3.0 << 3.5 << 300.0;
    // A corner dragged past the opposite one: the span still holds its keys.
    QTest::newRow("reversed") << 3.0 << 2.0 << 250.0;
    QTest::newRow("no point") << 5.0 << 9.0 << qQNaN();
}

void TestAvgRectangleMtxMath::spanAverage()
{
    QFETCH(double, edgeA);
    QFETCH(double, edgeB);
    QFETCH(double, average);
    const QVector<double> keys{1, 2, 3, 4};
    const QVector<double> values{100, 200, 300, 400};
    const double got = Math::spanAverage(CurveView::ofVectors(keys, values), edgeA, edgeB);
    // NaN is unequal to itself under ==, so the row without a point is checked with isnan instead
    // of by value.
    if (std::isnan(average))
        QVERIFY(std::isnan(got));
    else
        QCOMPARE(got, average);
}

void TestAvgRectangleMtxMath::ratiosPairByIndexInsideTheArrow()
{
    // The second curve's keys differ: it is paired by index, and the first
    // curve's point outside the arrow still moves it on.
    const QVector<double> keysA{1, 2, 3}, valuesA{1, 3, 6};
    const QVector<double> keysB{10, 20, 30}, valuesB{3, 1, 2};
    const QVector<CurveView> curves{CurveView::ofVectors(keysA, valuesA),
                                    CurveView::ofVectors(keysB, valuesB)};
    // The arrow 3 to 2 is reversed too and takes in the first curve's keys 2 and 3. Index 1 gives
    // 3 / (3 + 1) = 0.75 and index 2 gives 6 / (6 + 2) = 0.75. Had the second curve not moved on
    // past index 0, its 3 would meet the first curve's 3 and give 0.5.
    const QList<QList<double>> ratios = Math::hybridRatios(curves, 3, 2);
    QCOMPARE(ratios, (QList<QList<double>>{{0.75, 0.25}, {0.75, 0.25}}));
}

void TestAvgRectangleMtxMath::weightedValuesScaleByEachMaximum()
{
    // A's first value (100, outside the arrow) is its maximum; B's is 20.
    const QVector<double> keys{0, 1, 2};
    const QVector<double> valuesA{100, 100, 50}, valuesB{10, 10, 20};
    const QVector<CurveView> curves{CurveView::ofVectors(keys, valuesA),
                                    CurveView::ofVectors(keys, valuesB)};
    // The two short lists hold one number per curve, in the order of the curves; they are mixed
    // with the same weights as the values.
    const Math::HybridValues values = Math::hybridValues(curves, {1, 4}, {10, 40}, 1, 2);
    // Point 1: scaled 1 and 0.5, weights 2/3 and 1/3. Point 2: 0.5 and 1.
    QCOMPARE(values.averages.size(), 2);
    // This is 66.67 + 3.33 = 70. Weights from the unscaled values would be 100/110 and 10/110
    // instead.
    QCOMPARE(values.averages.at(0), 2.0 / 3 * 100 + 1.0 / 3 * 10);
    QCOMPARE(values.averages.at(1), 1.0 / 3 * 50 + 2.0 / 3 * 20);
    QCOMPARE(values.srs.size(), 2);
    // 2/3 * 1 + 1/3 * 4 = 2; at the second point the weights swap and give 1/3 * 1 + 2/3 * 4 = 3.
    QCOMPARE(values.srs.at(0), 2.0);
    QCOMPARE(values.srs.at(1), 3.0);
    QCOMPARE(values.rsfs.at(0), 20.0);
    QCOMPARE(values.rsfs.at(1), 30.0);
}

void TestAvgRectangleMtxMath::oneCheckedCurveRepeatsItsValues()
{
    const QVector<double> keys{0, 1, 2}, values{5, 7, 9};
    const QVector<CurveView> curves{CurveView::ofVectors(keys, values)};
    // A lone curve has weight 1 at each point, whatever its maximum.
    const Math::HybridValues hybrid = Math::hybridValues(curves, {2}, {1e20}, 0, 2);
    QCOMPARE(hybrid.averages, (QList<double>{5, 7, 9}));
    QCOMPARE(hybrid.srs, (QList<double>{2, 2, 2}));
    QCOMPARE(hybrid.rsfs, (QList<double>{1e20, 1e20, 1e20}));
    QCOMPARE(Math::hybridRatios(curves, 0, 2), (QList<QList<double>>{{1}, {1}, {1}}));
}

void TestAvgRectangleMtxMath::zeroSumGivesNoNumber()
{
    const QVector<double> keys{0, 1};
    const QVector<double> valuesA{4, 0}, valuesB{2, 0};
    const QVector<CurveView> curves{CurveView::ofVectors(keys, valuesA),
                                    CurveView::ofVectors(keys, valuesB)};
    // The maxima are 4 and 2, so scaling works; only the second point, where both values are 0,
    // has no sum to divide by. Its entry stays in the list as NaN, which keeps the entries lined
    // up with the points.
    const Math::HybridValues hybrid = Math::hybridValues(curves, {1, 1}, {1, 1}, 0, 1);
    QCOMPARE(hybrid.averages.size(), 2);
    QVERIFY(std::isnan(hybrid.averages.at(1)));
    QVERIFY(std::isnan(Math::hybridRatios(curves, 0, 1).at(1).at(0)));
}

void TestAvgRectangleMtxMath::walksStopAtTheShortestCurve()
{
    const QVector<double> keysA{0, 1, 2, 3}, valuesA{1, 1, 1, 1};
    const QVector<double> keysB{0, 1}, valuesB{1, 1};
    const QVector<CurveView> curves{CurveView::ofVectors(keysA, valuesA),
                                    CurveView::ofVectors(keysB, valuesB)};
    // The arrow covers all four keys of the first curve, so the two rows come from the second
    // curve's length alone.
    QCOMPARE(Math::hybridRatios(curves, 0, 3).size(), 2);
    QCOMPARE(Math::hybridValues(curves, {1, 1}, {1, 1}, 0, 3).averages.size(), 2);
    const QVector<double> none;
    const QVector<CurveView> withEmpty{CurveView::ofVectors(keysA, valuesA),
                                       CurveView::ofVectors(none, none)};
    QVERIFY(Math::hybridValues(withEmpty, {1, 1}, {1, 1}, 0, 3).averages.isEmpty());
}

void TestAvgRectangleMtxMath::noCurveGivesEmptyLists()
{
    QVERIFY(Math::hybridRatios({}, 0, 10).isEmpty());
    const Math::HybridValues hybrid = Math::hybridValues({}, {}, {}, 0, 10);
    QVERIFY(hybrid.averages.isEmpty() && hybrid.srs.isEmpty() && hybrid.rsfs.isEmpty());
}

QTEST_APPLESS_MAIN(TestAvgRectangleMtxMath)
#include "tst_avgrectanglemtxmath.moc"
