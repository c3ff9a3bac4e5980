// Where "Create" puts its labels: the dominant Mtx curve per point, runs of
// one verdict, and the concentration levels inside a run.
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "numerics/curvesampling.h"
#include "quantification/automaticlabelplacement.h"

using Placement = AutomaticLabelPlacement;
using Box = AutomaticLabelPlacement::BoxInterval;

namespace {
// Corners as (key, value, key, value), for exact comparisons.
QVector<double> corners(const NumericPoint& topLeft, const NumericPoint& bottomRight)
{
    // The order is the one in which the expected boxes are written in the data tables.
    return {topLeft.key, topLeft.value, bottomRight.key, bottomRight.value};
}

QVector<QVector<double>> boxCorners(const QVector<Box>& boxes)
{
    QVector<QVector<double>> all;
    for (const Box& box : boxes)
        all << corners(box.topLeftPoint, box.bottomRightPoint);
    return all;
}

// The keys 0, 1, 2 ... equal the indices, so a key in an expected box is also the index of its
// point, and a slope is simply the difference of two neighbouring values.
QVector<double> indexKeys(int count)
{
    QVector<double> keys;
    for (int i = 0; i < count; ++i)
        keys << i;
    return keys;
}
// Create as it was made before it went in whole-curve passes: the verdict
// index by index, then each run's levels from lists of its steps.
QVector<int> walkedAreaTypes(const QVector<CurveView>& mtxCurves, double threshold)
{
    QVector<int> types;
    if (mtxCurves.isEmpty())
        return types;
    int count = mtxCurves.first().count();
    const int curveCount = mtxCurves.size();
    // Starting at minus infinity lets curves of negative values find their maximum too. A NaN
    // fails the comparison below and is passed over.
    QVector<double> maxima(curveCount, -std::numeric_limits<double>::infinity());
    for (int k = 0; k < curveCount; ++k) {
        const CurveView& curve = mtxCurves[k];
        // Verdicts reach as far as the shortest curve, while each maximum is taken over the whole
        // length of its own curve.
        count = std::min(count, curve.count());
        for (int j = 0; j < curve.count(); ++j)
            if (curve.value(j) > maxima[k])
                maxima[k] = curve.value(j);
    }
    types.resize(count);
    QVector<double> scaled(curveCount);
    for (int j = 0; j < count; ++j) {
        double sum = 0;
        for (int k = 0; k < curveCount; ++k) {
            // Each curve is measured against its own maximum, so curves of very different height
            // can be compared. With 9 of 10 and 10 of 90 the scaled values are 0.9 and 0.11, and
            // the first curve's share is 0.9 / 1.01 = 0.89, over a threshold of 0.8.
            scaled[k] = mtxCurves[k].value(j) / maxima[k];
            sum += scaled[k];
        }
        int dominant = -1;
        // The first curve over the threshold wins. A curve that is 0 throughout gives 0 / 0, which
        // makes the sum NaN; every comparison then fails and the verdict stays -1.
        for (int k = 0; k < curveCount && dominant < 0; ++k)
            if (scaled[k] / sum > threshold)
                dominant = k;
        types[j] = dominant;
    }
    return types;
}

QVector<Placement::Run> walkedRuns(const QVector<int>& areaTypes)
{
    QVector<Placement::Run> result;
    const int count = areaTypes.size();
    // A run needs two points to span a range, so shorter input gives no run and, further on, no
    // label.
    if (count < 2)
        return result;
    int begin = 0;
    // The last pair of points is not compared, so a change at the very last point does not open a
    // run of its own. For -1, -1, 2 the result is the single run from 0 to 2 with type -1.
    for (int e = 0; e + 2 < count; ++e)
        if (areaTypes[e + 1] != areaTypes[e]) {
            result.append(Placement::Run{begin, e, areaTypes[begin]});
            begin = e + 1;
        }
    // Closes the run still open at the end; its type is that of its first point, whatever the last
    // point says.
    result.append(Placement::Run{begin, count - 1, areaTypes[begin]});
    return result;
}

QVector<Box> walkedLevels(NumericPoint leftPoint, NumericPoint rightPoint, const CurveView& curve)
{
    // The whole range stands first as the answer for a curve without steps, and is taken out at
    // the end once a level has been found.
    QVector<Box> result{Box{leftPoint, rightPoint}};
    const int count = curve.count();
    if (count == 0)
        return result;
    // The two start at opposite ends, so the scan can move them inwards and outwards to the lowest
    // and highest key it meets in the range.
    int first = count - 1;
    int last = 0;
    QVector<int> steps;
    // Begins at 1 at the earliest, because each slope needs the point before. For a range from key
    // 0 the first level therefore begins at the second point.
    for (int i = std::max(1, CurveSampling::firstIndexAtOrRight(curve, leftPoint.key));
         i < count && curve.key(i) <= rightPoint.key; ++i) {
        const double key = curve.key(i);
        if (key < leftPoint.key)
            continue;
        if (key < curve.key(first))
            first = i;
        if (key > curve.key(last))
            last = i;
        const double slope = CurveSampling::slope(key, curve.value(i), curve.key(i - 1),
                                                  curve.value(i - 1), curve.yLog);
        // The later point of a steep pair is noted, as it is the first of the new level. A NaN
        // slope fails the comparison and counts as no step.
        if (std::abs(slope) > 0.003)
            steps.append(i);
    }
    if (steps.isEmpty())
        return result;
    // The range's first and last points frame the steps, so each neighbouring pair in this list
    // encloses one possible level.
    QVector<int> listed;
    listed.append(first);
    listed += steps;
    listed.append(last);
    QVector<int> boundaries;
    for (int j = 0; j < listed.size(); ++j) {
        // Two entries on the same key count once. A range that starts on a step lists 4, 4, 7,
        // which becomes 4, 7 and gives one level from 4 to 7.
        if (j + 1 < listed.size() && curve.key(listed[j]) == curve.key(listed[j + 1])) {
            boundaries.append(listed[j + 1]);
            ++j;
        } else {
            boundaries.append(listed[j]);
        }
    }
    for (int j = 1; j < boundaries.size(); ++j) {
        const int start = boundaries[j - 1];
        // A level ends one point before the next step, except the last, which includes its final
        // point. Boundaries 1, 4, 7 give the levels 1 to 3 and 4 to 7.
        const int end = j == boundaries.size() - 1 ? boundaries[j] : boundaries[j] - 1;
        // A level of a single point, or of several points on one key, has no width and gets no
        // box.
        if (end < 0 || !(curve.key(start) < curve.key(end)))
            continue;
        // The level may rise or fall between its ends, so the values are sorted to keep the upper
        // one in the top left corner.
        const double upper = std::max(curve.value(start), curve.value(end));
        const double lower = std::min(curve.value(start), curve.value(end));
        result.append(
            Box{NumericPoint{curve.key(start), upper}, NumericPoint{curve.key(end), lower}});
    }
    // Steps may leave no level wide enough for a box; the range itself is then kept as the result.
    if (result.size() > 1)
        result.removeFirst();
    return result;
}

QVector<Placement::PlannedLabel> walkedPlan(const QVector<CurveView>& mtxCurves,
                                            const CurveView& element, double threshold)
{
    QVector<Placement::PlannedLabel> planned;
    QVector<CurveView> all = mtxCurves;
    // The element takes part in finding the corners of a run but not in the verdict, which is made
    // from the Mtx curves alone. It comes last, so on equal keys an Mtx curve supplies the value.
    all.append(element);
    for (const Placement::Run& run : walkedRuns(walkedAreaTypes(mtxCurves, threshold))) {
        NumericPoint left = Placement::minKeyPoint(all, run.begin);
        NumericPoint right = Placement::maxKeyPoint(all, run.end);
        // The values are swapped while the keys stay, so that the left corner is also the upper
        // one.
        if (left.value < right.value)
            std::swap(left.value, right.value);
        // A run without a dominant curve gets one label over its whole range, since there is no
        // curve whose levels could divide it.
        if (run.mtxIndex < 0) {
            planned.append(Placement::PlannedLabel{left, right, -1});
            continue;
        }
        for (const Box& box : walkedLevels(left, right, mtxCurves[run.mtxIndex]))
            planned.append(
                Placement::PlannedLabel{box.topLeftPoint, box.bottomRightPoint, run.mtxIndex});
    }
    return planned;
}

// Every number of a plan, the curve indices as numbers, for a comparison to the bit.
QVector<double> planNumbers(const QVector<Placement::PlannedLabel>& plan)
{
    QVector<double> numbers;
    for (const Placement::PlannedLabel& label : plan)
        numbers << corners(label.topLeftPoint, label.bottomRightPoint) << label.mtxIndex;
    return numbers;
}

bool sameNumbers(const QVector<double>& a, const QVector<double>& b)
{
    // Sizes are compared first, because memcmp reads the same number of bytes from both. Comparing
    // bytes lets a NaN match an identical NaN, which == would refuse, and tells 0 from -0.
    return a.size() == b.size() &&
           std::memcmp(a.constData(), b.constData(), sizeof(double) * std::size_t(a.size())) == 0;
}

// Mtx curves of a layer whose first curve's share hovers around 0.8 in noise
// of the given size, the others rising in the substrate (the last fifth).
QVector<QVector<double>> hoveringShares(int curves, int points, double level, double noise,
                                        unsigned seed)
{
    // A fixed seed makes the same values on every run of a build, so a failure can be repeated.
    std::mt19937 random(seed);
    std::normal_distribution<double> spread(0.0, noise);
    QVector<QVector<double>> values(curves, QVector<double>(points));
    // The other curves together add 1/4 to the first curve's 1, and 1 / 1.25 = 0.8 is just the
    // threshold. For three curves each of the others gets 0.125.
    const double other = 1.0 / (4.0 * (curves - 1));
    for (int i = 0; i < points; ++i) {
        // The others reach their full height here, and it is this maximum that scales them down to
        // small shares in the layer. With three curves each then has about 1 / 2.05 = 0.49, so the
        // substrate has no dominant curve.
        const bool substrate = i >= points - points / 5;
        for (int c = 0; c < curves; ++c) {
            const double share = c == 0 ? (substrate ? 0.05 : 1.0) : (substrate ? 1.0 : other);
            // The noise is relative, so it shifts the shares equally at every level and makes the
            // verdict flip from point to point.
            values[c][i] = level * share * (1.0 + spread(random));
        }
    }
    return values;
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
    void planMatchesTheIndexByIndexWalk_data();
    void planMatchesTheIndexByIndexWalk();
};

void TestAutomaticLabelPlacement::thresholdOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("threshold");
    // Text that is no number reads as 0 instead of failing. A threshold of 0 is meaningful further
    // on: the first curve with any positive share then dominates.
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
    // One set of keys serves both curves, since the verdict compares them index by index.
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
    // The runs are flattened into triples, so that one plain list of integers describes the whole
    // result.
    for (const Placement::Run& run : Placement::runs(types))
        got << run.begin << run.end << run.mtxIndex;
    QCOMPARE(got, runs);
}

void TestAutomaticLabelPlacement::minAndMaxKeyPoints()
{
    // At index 0 both curves have key 1, at index 1 the keys are 5 and 6, and index 2 exists in
    // the second curve only. Each check below uses one of these cases.
    const QVector<double> keysA{1, 5}, valuesA{10, 50};
    const QVector<double> keysB{1, 6, 7}, valuesB{11, 60, 70};
    const QVector<CurveView> curves{CurveView::ofVectors(keysA, valuesA),
                                    CurveView::ofVectors(keysB, valuesB)};
    // A tie goes to the earlier curve.
    QCOMPARE(Placement::minKeyPoint(curves, 0).value, 10.0);
    QCOMPARE(Placement::maxKeyPoint(curves, 0).value, 10.0);
    // At index 1 the second curve lies further right, 6 against 5, and wins without a tie.
    QCOMPARE(Placement::maxKeyPoint(curves, 1).key, 6.0);
    // A curve too short for the index takes no part.
    QCOMPARE(Placement::minKeyPoint(curves, 2).key, 7.0);
    // No curve has an index 3, so the search keeps its infinite starting key.
    QVERIFY(std::isinf(Placement::minKeyPoint(curves, 3).key));
}

void TestAutomaticLabelPlacement::levels_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("leftKey");
    QTest::addColumn<double>("rightKey");
    QTest::addColumn<QVector<QVector<double>>>("boxes");
    // The change from 1 to 5 over one key unit is a slope of 4, far over the step limit of 0.003;
    // everywhere else the slope is 0.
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
    // The corner values 9 and 1 occur in none of the curves. A box that shows them is the
    // untouched range, while a level takes its values from the curve.
    const QVector<Box> got = Placement::extractConcentrationLevelList(
        NumericPoint{leftKey, 9}, NumericPoint{rightKey, 1}, CurveView::ofVectors(keys, values));
    QCOMPARE(boxCorners(got), boxes);
}

void TestAutomaticLabelPlacement::levelsOnALogarithmicAxis()
{
    // A rise of 0.1 % per key unit is a step in plain values, not in decades.
    const QVector<double> keys{0, 1, 2, 3, 4};
    // The rise is 1e15 in plain values over one key unit, but log10(1.001), about 0.0004, in
    // decades. The limit of 0.003 lies between the two.
    const QVector<double> values{1e18, 1e18, 1e18, 1.001e18, 1.001e18};
    const NumericPoint left{0, 2e18}, right{4, 1e17};
    // The last argument sets the logarithmic y axis. No step is found, so the one box is the
    // range.
    QCOMPARE(Placement::extractConcentrationLevelList(
                 left, right, CurveView::ofVectors(keys, values, false, true))
                 .size(),
             1);
    // The same numbers on a linear axis give the levels from key 1 to 2 and from key 3 to 4.
    QCOMPARE(
        Placement::extractConcentrationLevelList(left, right, CurveView::ofVectors(keys, values))
            .size(),
        2);
}

void TestAutomaticLabelPlacement::levelsOfAnEmptyCurveAreTheRange()
{
    // With no points there is nothing to scan, and the range has to come back unchanged.
    const QVector<double> none;
    const QVector<Box> got = Placement::extractConcentrationLevelList(
        NumericPoint{1, 7}, NumericPoint{4, 3}, CurveView::ofVectors(none, none));
    QCOMPARE(boxCorners(got), (QVector<QVector<double>>{{1, 7, 4, 3}}));
}

void TestAutomaticLabelPlacement::planOneCurveWithoutSteps()
{
    const QVector<double> keys{10, 20, 30, 40};
    // A single Mtx curve holds the full share at every point, so all four points form one run.
    const QVector<double> mtx{5e22, 5e22, 5e22, 5e22}, element{1, 2, 3, 4};
    const QVector<Placement::PlannedLabel> plan = Placement::planLabels(
        {CurveView::ofVectors(keys, mtx)}, CurveView::ofVectors(keys, element), 0.8);
    QCOMPARE(plan.size(), 1);
    // All curves share their keys, and the tie goes to the Mtx curve in front of the element. The
    // corners therefore carry 5e22 and not the element's 1 or 4.
    QCOMPARE(corners(plan.first().topLeftPoint, plan.first().bottomRightPoint),
             (QVector<double>{10, 5e22, 40, 5e22}));
    QCOMPARE(plan.first().mtxIndex, 0);
}

void TestAutomaticLabelPlacement::planTwoMatrices()
{
    // A layer of A on a substrate of B with one mixed point between them.
    const QVector<double> keys = indexKeys(7);
    // Index 3 is 0.5 against 0.5 and neither passes 0.8, so the runs are 0 to 2, 3 to 3 and 4 to
    // 6.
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
    // The mixed point keeps its own label although it has no width: the rule against single points
    // applies to levels inside a dominated run.
    QCOMPARE(types, (QVector<int>{0, -1, 1}));
    // B's run starts with a step from 5 to 10, so its level begins there;
    // the hybrid point keeps the corner values of the first curve.
    QCOMPARE(got, (QVector<QVector<double>>{{0, 10, 2, 10}, {3, 5, 3, 5}, {4, 10, 6, 10}}));
}

void TestAutomaticLabelPlacement::planTooFewPoints()
{
    // One point makes no run, so the plan is empty although the curve would dominate.
    const QVector<double> keys{1}, values{1};
    QVERIFY(Placement::planLabels({CurveView::ofVectors(keys, values)},
                                  CurveView::ofVectors(keys, values), 0.8)
                .isEmpty());
}

void TestAutomaticLabelPlacement::planMatchesTheIndexByIndexWalk_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<QVector<double>>>("mtx");
    QTest::addColumn<double>("elementShift");
    QTest::addColumn<bool>("yLog");

    // Enough points for many short runs and levels; the last fifth, from index 2400 on, is the
    // substrate.
    const int points = 3000;
    QVector<double> keys;
    for (int i = 0; i < points; ++i)
        keys << i * 0.1;
    // Every seventh key repeats the one before: neighbours on one key.
    QVector<double> repeated = keys;
    // The keys still never fall, but a slope between such neighbours divides by a key distance of
    // 0.
    for (int i = 7; i < points; i += 7)
        repeated[i] = repeated[i - 1];
    // Noise of 0.05 % over 0.1 key steps: slopes on both sides of 0.003.
    QTest::newRow("slopes around the step threshold")
        << keys << hoveringShares(3, points, 1.0, 0.0005, 11) << 0.0 << false;
    QTest::newRow("on a logarithmic axis")
        << keys << hoveringShares(3, points, 5e22, 0.001, 12) << 0.0 << true;
    // The shift of 0.03 is smaller than the key step of 0.1. The element then supplies the right
    // corner of each run and the Mtx curves the left, and its value of 1e3 forces the swap of the
    // two corner values.
    QTest::newRow("the element measured a little later")
        << keys << hoveringShares(4, points, 1.0, 0.0005, 13) << 0.03 << false;
    QTest::newRow("repeated keys")
        << repeated << hoveringShares(3, points, 1.0, 0.0005, 14) << 0.0 << false;
    QVector<QVector<double>> withNaN = hoveringShares(3, points, 1.0, 0.0005, 15);
    // Both places lie in the layer. A NaN makes the sum of the shares NaN, so that index loses its
    // dominant curve and cuts the run around it.
    withNaN[1][points / 2] = std::numeric_limits<double>::quiet_NaN();
    withNaN[0][points / 3] = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("values that are no number") << keys << withNaN << 0.0 << false;
}

void TestAutomaticLabelPlacement::planMatchesTheIndexByIndexWalk()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<QVector<double>>, mtx);
    QFETCH(double, elementShift);
    QFETCH(bool, yLog);
    QVector<CurveView> curves;
    for (const QVector<double>& values : mtx)
        curves.append(CurveView::ofVectors(keys, values, false, yLog));
    // Writing to this copy detaches it, so the keys of the Mtx curves stay as they are.
    QVector<double> elementKeys = keys;
    for (double& key : elementKeys)
        key += elementShift;
    const QVector<double> elementValues(keys.size(), 1e3);
    const CurveView element = CurveView::ofVectors(elementKeys, elementValues);

    // The verdicts are compared before the plans, so a failure tells whether the shares or the
    // later runs and levels differ.
    QCOMPARE(Placement::areaTypes(curves, 0.8), walkedAreaTypes(curves, 0.8));
    const QVector<Placement::PlannedLabel> plan = Placement::planLabels(curves, element, 0.8);
    // Enough labels of both kinds to tell.
    QVERIFY(plan.size() > 20);
    QVERIFY(sameNumbers(planNumbers(plan), planNumbers(walkedPlan(curves, element, 0.8))));
}

// The tests work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestAutomaticLabelPlacement)
#include "tst_automaticlabelplacement.moc"
