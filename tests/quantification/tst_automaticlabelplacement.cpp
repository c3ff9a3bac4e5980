// Where "Create" puts its labels: the dominant Mtx curve per point, runs of
// one verdict, and the concentration levels inside a run.
#include <QTest>

#include <cmath>

#include "quantification/automaticlabelplacement.h"

using Placement = AutomaticLabelPlacement;
using Box = AutomaticLabelPlacement::BoxInterval;

namespace {
// Corners as (key, value, key, value), for exact comparisons.
QVector<double> corners(const NumericPoint& topLeft, const NumericPoint& bottomRight)
{
    return {topLeft.key, topLeft.value, bottomRight.key, bottomRight.value};
}

QVector<QVector<double>> boxCorners(const QVector<Box>& boxes)
{
    QVector<QVector<double>> all;
    for (const Box& box : boxes)
        all << corners(box.topLeftPoint, box.bottomRightPoint);
    return all;
}

QVector<double> indexKeys(int count)
{
    QVector<double> keys;
    for (int i = 0; i < count; ++i)
        keys << i;
    return keys;
}
} // namespace

class TestAutomaticLabelPlacement : public QObject
{
    Q_OBJECT
private slots:
    void thresholdOf_data();
    void thresholdOf();
    void areaTypes_data();
    void areaTypes();
    void runs_data();
    void runs();
    void minAndMaxKeyPoints();
    void levels_data();
    void levels();
    void levelsOnALogarithmicAxis();
    void levelsOfAnEmptyCurveAreTheRange();
    void planOneCurveWithoutSteps();
    void planTwoMatrices();
    void planTooFewPoints();
};

void TestAutomaticLabelPlacement::thresholdOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("threshold");
    QTest::newRow("default") << "0.8" << 0.8;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "high" << 0.0;
}

void TestAutomaticLabelPlacement::thresholdOf()
{
    QFETCH(QString, text);
    QFETCH(double, threshold);
    QCOMPARE(Placement::thresholdOf(text), threshold);
}

void TestAutomaticLabelPlacement::areaTypes_data()
{
    QTest::addColumn<QVector<double>>("a");
    QTest::addColumn<QVector<double>>("b");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QVector<int>>("types");
    // Scaled by their maxima (10 and 100): shares 0.9/0.1, 0.5/0.5, 0.1/0.9.
    QTest::newRow("crossing") << QVector<double>{9, 5, 1, 10} << QVector<double>{10, 50, 90, 0}
                              << 0.8 << QVector<int>{0, -1, 1, 0};
    // Threshold 0: the first curve in list order with any share wins.
    QTest::newRow("threshold 0") << QVector<double>{9, 5, 1, 0} << QVector<double>{10, 50, 90, 0}
                                 << 0.0 << QVector<int>{0, 0, 0, -1};
    // A curve that is 0 everywhere makes every share no number.
    QTest::newRow("zero curve") << QVector<double>{0, 0, 0, 0} << QVector<double>{1, 2, 3, 4} << 0.8
                                << QVector<int>{-1, -1, -1, -1};
}

void TestAutomaticLabelPlacement::areaTypes()
{
    QFETCH(QVector<double>, a);
    QFETCH(QVector<double>, b);
    QFETCH(double, threshold);
    QFETCH(QVector<int>, types);
    const QVector<double> keys = indexKeys(a.size());
    QCOMPARE(Placement::areaTypes({CurveView::ofVectors(keys, a), CurveView::ofVectors(keys, b)},
                                  threshold),
             types);
}

void TestAutomaticLabelPlacement::runs_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QVector<int>>("runs"); // begin, end, type per run
    QTest::newRow("none") << QVector<int>{} << QVector<int>{};
    QTest::newRow("one point") << QVector<int>{0} << QVector<int>{};
    QTest::newRow("two points") << QVector<int>{0, 0} << QVector<int>{0, 1, 0};
    QTest::newRow("change at the last point") << QVector<int>{-1, -1, 2} << QVector<int>{0, 2, -1};
    QTest::newRow("three runs") << QVector<int>{0, 0, -1, 1, 1}
                                << QVector<int>{0, 1, 0, 2, 2, -1, 3, 4, 1};
}

void TestAutomaticLabelPlacement::runs()
{
    QFETCH(QVector<int>, types);
    QFETCH(QVector<int>, runs);
    QVector<int> got;
    for (const Placement::Run& run : Placement::runs(types))
        got << run.begin << run.end << run.mtxIndex;
    QCOMPARE(got, runs);
}

void TestAutomaticLabelPlacement::minAndMaxKeyPoints()
{
    const QVector<double> keysA{1, 5}, valuesA{10, 50};
    const QVector<double> keysB{1, 6, 7}, valuesB{11, 60, 70};
    const QVector<CurveView> curves{CurveView::ofVectors(keysA, valuesA),
                                    CurveView::ofVectors(keysB, valuesB)};
    // A tie goes to the earlier curve.
    QCOMPARE(Placement::minKeyPoint(curves, 0).value, 10.0);
    QCOMPARE(Placement::maxKeyPoint(curves, 0).value, 10.0);
    QCOMPARE(Placement::maxKeyPoint(curves, 1).key, 6.0);
    // A curve too short for the index takes no part.
    QCOMPARE(Placement::minKeyPoint(curves, 2).key, 7.0);
    QVERIFY(std::isinf(Placement::minKeyPoint(curves, 3).key));
}

void TestAutomaticLabelPlacement::levels_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("leftKey");
    QTest::addColumn<double>("rightKey");
    QTest::addColumn<QVector<QVector<double>>>("boxes");
    const QVector<double> twoLevels{1, 1, 1, 1, 5, 5, 5, 5};
    QTest::newRow("no step: the range")
        << QVector<double>{2, 2, 2, 2} << 0.0 << 3.0 << QVector<QVector<double>>{{0, 9, 3, 1}};
    // The scan starts at the second point, so the first level begins there.
    QTest::newRow("two levels") << twoLevels << 0.0 << 7.0
                                << QVector<QVector<double>>{{1, 1, 3, 1}, {4, 5, 7, 5}};
    // The first point in range is itself the step: it stands once.
    QTest::newRow("range starts on the step")
        << twoLevels << 4.0 << 7.0 << QVector<QVector<double>>{{4, 5, 7, 5}};
    // Steps outside the range do not count.
    QTest::newRow("step outside the range")
        << twoLevels << 5.0 << 7.0 << QVector<QVector<double>>{{5, 9, 7, 1}};
    // Two steps on adjacent points leave no label for the point between.
    QTest::newRow("adjacent steps") << QVector<double>{1, 1, 1, 5, 9, 9} << 0.0 << 5.0
                                    << QVector<QVector<double>>{{1, 1, 2, 1}, {4, 9, 5, 9}};
    // Up and down: a level of one point (the second) gives no box.
    QTest::newRow("three levels") << QVector<double>{3, 3, 8, 8, 2, 2, 2} << 0.0 << 6.0
                                  << QVector<QVector<double>>{{2, 8, 3, 8}, {4, 2, 6, 2}};
}

void TestAutomaticLabelPlacement::levels()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, leftKey);
    QFETCH(double, rightKey);
    QFETCH(QVector<QVector<double>>, boxes);
    const QVector<double> keys = indexKeys(values.size());
    const QVector<Box> got = Placement::extractConcentrationLevelList(
        NumericPoint{leftKey, 9}, NumericPoint{rightKey, 1}, CurveView::ofVectors(keys, values));
    QCOMPARE(boxCorners(got), boxes);
}

void TestAutomaticLabelPlacement::levelsOnALogarithmicAxis()
{
    // A rise of 0.1 % per key unit is a step in plain values, not in decades.
    const QVector<double> keys{0, 1, 2, 3, 4};
    const QVector<double> values{1e18, 1e18, 1e18, 1.001e18, 1.001e18};
    const NumericPoint left{0, 2e18}, right{4, 1e17};
    QCOMPARE(Placement::extractConcentrationLevelList(
                 left, right, CurveView::ofVectors(keys, values, false, true))
                 .size(),
             1);
    QCOMPARE(
        Placement::extractConcentrationLevelList(left, right, CurveView::ofVectors(keys, values))
            .size(),
        2);
}

void TestAutomaticLabelPlacement::levelsOfAnEmptyCurveAreTheRange()
{
    const QVector<double> none;
    const QVector<Box> got = Placement::extractConcentrationLevelList(
        NumericPoint{1, 7}, NumericPoint{4, 3}, CurveView::ofVectors(none, none));
    QCOMPARE(boxCorners(got), (QVector<QVector<double>>{{1, 7, 4, 3}}));
}

void TestAutomaticLabelPlacement::planOneCurveWithoutSteps()
{
    const QVector<double> keys{10, 20, 30, 40};
    const QVector<double> mtx{5e22, 5e22, 5e22, 5e22}, element{1, 2, 3, 4};
    const QVector<Placement::PlannedLabel> plan = Placement::planLabels(
        {CurveView::ofVectors(keys, mtx)}, CurveView::ofVectors(keys, element), 0.8);
    QCOMPARE(plan.size(), 1);
    QCOMPARE(corners(plan.first().topLeftPoint, plan.first().bottomRightPoint),
             (QVector<double>{10, 5e22, 40, 5e22}));
    QCOMPARE(plan.first().mtxIndex, 0);
}

void TestAutomaticLabelPlacement::planTwoMatrices()
{
    // A layer of A on a substrate of B with one mixed point between them.
    const QVector<double> keys = indexKeys(7);
    const QVector<double> a{10, 10, 10, 5, 0, 0, 0}, b{0, 0, 0, 5, 10, 10, 10};
    const QVector<double> element{1, 1, 1, 1, 1, 1, 1};
    const QVector<Placement::PlannedLabel> plan =
        Placement::planLabels({CurveView::ofVectors(keys, a), CurveView::ofVectors(keys, b)},
                              CurveView::ofVectors(keys, element), 0.8);
    QVector<QVector<double>> got;
    QVector<int> types;
    for (const Placement::PlannedLabel& label : plan) {
        got << corners(label.topLeftPoint, label.bottomRightPoint);
        types << label.mtxIndex;
    }
    QCOMPARE(types, (QVector<int>{0, -1, 1}));
    // B's run starts with a step from 5 to 10, so its level begins there;
    // the hybrid point keeps the corner values of the first curve.
    QCOMPARE(got, (QVector<QVector<double>>{{0, 10, 2, 10}, {3, 5, 3, 5}, {4, 10, 6, 10}}));
}

void TestAutomaticLabelPlacement::planTooFewPoints()
{
    const QVector<double> keys{1}, values{1};
    QVERIFY(Placement::planLabels({CurveView::ofVectors(keys, values)},
                                  CurveView::ofVectors(keys, values), 0.8)
                .isEmpty());
}

QTEST_APPLESS_MAIN(TestAutomaticLabelPlacement)
#include "tst_automaticlabelplacement.moc"
