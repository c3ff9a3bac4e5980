/*
 * Checks the curves computed from another curve: smoothing, derivative, normalising, enhancing,
 * base line and its removal, and resampling, plus the choice of which of two curves to resample.
 * Most tests feed a few points through numericCurve() and compare the whole result with
 * compareValues(). Input that cannot be worked on is refused with an empty list or an empty
 * optional, and the refusals have rows of their own. The last two slots run the CurveSampling
 * searches on keys and points of this kind.
 */
#include <QTest>

#include <cmath>

#include "numerics/curvesampling.h"
#include "numerics/derivedcurves.h"

// Data columns store their cells as QVariant, so the point type has to be known to the meta-type
// system for columns of NumericPoints.
Q_DECLARE_METATYPE(NumericPoint)

namespace {
NumericPoints numericCurve(const QVector<double>& keys, const QVector<double>& values)
{
    NumericPoints points;
    for (int i = 0; i < keys.size(); ++i)
        points.append({keys[i], values[i]});
    return points;
}

// A failed QCOMPARE returns from this helper only; the calling test then goes on with its next
// statement.
void compareValues(const QVector<double>& actual, const QVector<double>& expected)
{
    // Comparing the sizes first also keeps the loop from reading past the end of the shorter
    // vector.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        QCOMPARE(actual[i], expected[i]);
}
} // namespace

class TestDerivedCurves : public QObject
{
    Q_OBJECT
private slots:
    void smooth_data();
    void smooth();
    void derivative_data();
    void derivative();
    void normalizeAndEnhance();
    void baseLineWindows();
    void baseLineWindowsAboveTheFirstValue();
    void baseLineRefusesEmptyWindows_data();
    void baseLineRefusesEmptyWindows();
    void baseLineWithATinyWindowEnds();
    void baseLineAdjustment_data();
    void baseLineAdjustment();
    void splineResample();
    void splineResampleRefusals_data();
    void splineResampleRefusals();
    void densityMatch_data();
    void densityMatch();
    void nearestIndex_data();
    void nearestIndex();
    void lowestIndexBetween();
};

void TestDerivedCurves::smooth_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("passes");
    QTest::addColumn<bool>("logMode");
    QTest::addColumn<QVector<double>>("smoothed");
    // Each value becomes the mean of itself and its two neighbours, with an end point standing in
    // for its missing neighbour: (3 + 3 + 6) / 3 = 4 and (6 + 9 + 9) / 3 = 8.
    QTest::newRow("one pass") << QVector<double>{3, 6, 9} << 1 << false << QVector<double>{4, 6, 8};
    // The second pass works on the result of the first: (4 + 4 + 6) / 3 = 14 / 3.
    QTest::newRow("two passes") << QVector<double>{3, 6, 9} << 2 << false
                                << QVector<double>{14.0 / 3, 6, 22.0 / 3};
    QTest::newRow("no pass") << QVector<double>{3, 6, 9} << 0 << false << QVector<double>{3, 6, 9};
    // The exponents 0, 2 and 4 are averaged instead of the values, so the first becomes (0 + 0 +
    // 2) / 3 = 2 / 3.
    QTest::newRow("log mode") << QVector<double>{1, 100, 10000} << 1 << true
                              << QVector<double>{std::pow(10.0, 2.0 / 3), 100,
                                                 std::pow(10.0, 10.0 / 3)};
    QTest::newRow("two points") << QVector<double>{3, 6} << 1 << false << QVector<double>{4, 5};
    QTest::newRow("one point stays") << QVector<double>{3} << 5 << false << QVector<double>{3};
}

void TestDerivedCurves::smooth()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, passes);
    QFETCH(bool, logMode);
    QFETCH(QVector<double>, smoothed);
    compareValues(DerivedCurves::smooth(values, passes, logMode), smoothed);
}

void TestDerivedCurves::derivative_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QVector<double>>("derivative");
    // The two end points have a neighbour on one side only and are set to 0.
    QTest::newRow("parabola") << QVector<double>{0, 1, 2} << QVector<double>{0, 1, 4} << 1
                              << QVector<double>{0, 2, 0};
    // An inner point takes the mean of the slopes on both sides: at key 1 they are 2 and 1, giving
    // 1.5. The slope straight from key 0 to key 3 would be 4 / 3, so uneven keys tell the two
    // methods apart.
    QTest::newRow("uneven keys") << QVector<double>{0, 1, 3, 4} << QVector<double>{0, 2, 4, 8} << 1
                                 << QVector<double>{0, 1.5, 2.5, 0};
    // The first pass gives 0, 2, 4, 0. Its zeros at the ends feed the second, so the last inner
    // point gets (2 - 4) / 2 = -1.
    QTest::newRow("second pass") << QVector<double>{0, 1, 2, 3} << QVector<double>{0, 1, 4, 9} << 2
                                 << QVector<double>{0, 2, -1, 0};
    // Without an inner point there is nothing to derive, and the values come back as they were.
    QTest::newRow("two points stay")
        << QVector<double>{0, 1} << QVector<double>{5, 7} << 1 << QVector<double>{5, 7};
}

void TestDerivedCurves::derivative()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(int, passes);
    QFETCH(QVector<double>, derivative);
    compareValues(DerivedCurves::derivative(numericCurve(keys, values), passes), derivative);
}

void TestDerivedCurves::normalizeAndEnhance()
{
    // In linear mode the mean is subtracted and the rest divided by the deviation: (1 - 2) / 1 =
    // -1.
    compareValues(DerivedCurves::normalize({1, 2, 3}, 2, 1, false), {-1, 0, 1});
    // In log mode: 10^(log y - log mean) / log sd.
    compareValues(DerivedCurves::normalize({10, 1000}, 100, 100, true), {0.05, 5});
    // Two derivative passes over 0, 1, 4, 9 give 0, 2, -1, 0.
    compareValues(DerivedCurves::enhance(numericCurve({0, 1, 2, 3}, {0, 1, 4, 9}), 0.5), {0, 0, 4.5, 9});
}

void TestDerivedCurves::baseLineWindows()
{
    // Keys 0 ... 250 in steps of 10; the windows are [0, 100], [100, 200]
    // and [200, 250], each giving its lowest point.
    QVector<double> keys, values;
    for (int k = 0; k <= 250; k += 10) {
        keys.append(k);
        values.append(50);
    }
    values[0] = 10;     // first point
    values[4] = 5;      // key 40
    values[15] = 3;     // key 150
    values[22] = 4;     // key 220
    values.last() = 60; // last point
    // The first and the last point belong to the base line whatever their values, here 10 and 60,
    // so it spans the whole curve.
    const NumericPoints base = DerivedCurves::baseLine(numericCurve(keys, values), 100);
    compareValues(keysOf(base), {0, 40, 150, 220, 250});
    compareValues(valuesOf(base), {10, 5, 3, 4, 60});
}

void TestDerivedCurves::baseLineWindowsAboveTheFirstValue()
{
    // A profile that starts lower than every window's minimum: each window
    // still gives its own lowest point, never the first point again.
    const NumericPoints base =
        DerivedCurves::baseLine(numericCurve({0, 1, 2, 3, 4, 5, 6}, {0.5, 9, 7, 8, 9, 6, 8}), 2);
    // Key 2 closes the window [0, 2] and opens [2, 4] and is the lowest in both, yet it appears
    // once. The 0.5 at key 0 enters as the first point, not as a window's minimum.
    compareValues(keysOf(base), {0, 2, 5, 6});
    compareValues(valuesOf(base), {0.5, 7, 6, 8});
}

void TestDerivedCurves::baseLineRefusesEmptyWindows_data()
{
    QTest::addColumn<double>("window");
    // A window of zero or negative width would never get past the first key, and NaN fails every
    // comparison, so these widths give an empty base line.
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -10.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestDerivedCurves::baseLineRefusesEmptyWindows()
{
    QFETCH(double, window);
    QVERIFY(DerivedCurves::baseLine(numericCurve({0, 1, 2}, {3, 1, 2}), window).isEmpty());
    QVERIFY(DerivedCurves::baseLine({}, 10).isEmpty());
}

void TestDerivedCurves::baseLineWithATinyWindowEnds()
{
    // Far more windows than points: only the windows holding points count.
    QVector<double> keys, values;
    for (int i = 0; i < 1000; ++i) {
        keys.append(i * 1000.0);
        values.append(1000 - i);
    }
    // A range of 999000 cut into windows of 1e-6 makes about 1e12 of them, too many to visit one
    // by one. Each point is alone in its window, so the base line is the whole curve.
    const NumericPoints base = DerivedCurves::baseLine(numericCurve(keys, values), 1e-6);
    compareValues(keysOf(base), keys);
    // A window wider than the curve: [0, last] alone.
    const NumericPoints wide = DerivedCurves::baseLine(numericCurve({1, 2, 3}, {5, 1, 5}), 100);
    compareValues(keysOf(wide), {1, 2, 3});
}

void TestDerivedCurves::baseLineAdjustment_data()
{
    QTest::addColumn<NumericPoints>("points");
    QTest::addColumn<NumericPoints>("baseLine");
    QTest::addColumn<bool>("logMode");
    QTest::addColumn<QVector<double>>("adjusted");
    // The base line runs 1, 2, 3, 4, 5 over the five keys and is subtracted: 9 - 3 = 6 in the
    // middle.
    QTest::newRow("linear") << numericCurve({0, 1, 2, 3, 4}, {5, 6, 9, 8, 9}) << numericCurve({0, 4}, {1, 5})
                            << false << QVector<double>{4, 4, 6, 4, 4};
    // Between its two points the base line is interpolated on the exponents: 10, 100, 1000. The
    // quotients are 100 / 10, 1000 / 100 and 1000 / 1000.
    QTest::newRow("log mode divides")
        << numericCurve({0, 1, 2}, {100, 1000, 1000}) << numericCurve({0, 2}, {10, 1000}) << true
        << QVector<double>{10, 10, 1};
    // A baseline with several points between two curve points: each value
    // takes the baseline segment that holds its key.
    QTest::newRow("dense baseline")
        << numericCurve({0, 4}, {0, 20}) << numericCurve({0, 1, 2, 3, 4}, {0, 10, 0, 10, 20}) << false
        << QVector<double>{0, 0};
}

void TestDerivedCurves::baseLineAdjustment()
{
    QFETCH(NumericPoints, points);
    QFETCH(NumericPoints, baseLine);
    QFETCH(bool, logMode);
    QFETCH(QVector<double>, adjusted);
    const std::optional<QVector<double>> result =
        DerivedCurves::baseLineAdjustment(points, baseLine, logMode);
    QVERIFY(result.has_value());
    compareValues(*result, adjusted);

    // A base line that starts left of the curve or ends right of it is refused, as is one with a
    // single point, which has no segment to interpolate on.
    QVERIFY(!DerivedCurves::baseLineAdjustment(points, numericCurve({-1, 4}, {1, 1}), logMode));
    QVERIFY(!DerivedCurves::baseLineAdjustment(points, numericCurve({0, 5}, {1, 1}), logMode));
    QVERIFY(!DerivedCurves::baseLineAdjustment(points, numericCurve({0}, {1}), logMode));
    QVERIFY(!DerivedCurves::baseLineAdjustment({}, baseLine, logMode));
}

void TestDerivedCurves::splineResample()
{
    const std::optional<NumericPoints> even =
        DerivedCurves::splineResample(numericCurve({0, 1, 2}, {0, 1, 0}), 5, false);
    QVERIFY(even.has_value());
    // The count includes both ends, so five points over a length of 2 lie 2 / 4 = 0.5 apart.
    compareValues(keysOf(*even), {0, 0.5, 1, 1.5, 2});
    // 0.6875 is the value of a cubic spline whose second derivative is 0 at the ends. Straight
    // lines would give 0.5 here, a single parabola 0.75.
    compareValues(valuesOf(*even), {0, 0.6875, 1, 0.6875, 0});

    // In log mode a straight line of log10 values is kept.
    const std::optional<NumericPoints> logResampled =
        DerivedCurves::splineResample(numericCurve({0, 2, 4}, {1, 100, 10000}), 5, true);
    QVERIFY(logResampled.has_value());
    compareValues(valuesOf(*logResampled), {1, 10, 100, 1000, 10000});
}

void TestDerivedCurves::splineResampleRefusals_data()
{
    QTest::addColumn<NumericPoints>("points");
    QTest::addColumn<int>("count");
    // Two points are the least that can hold both ends of the curve.
    QTest::newRow("count 1") << numericCurve({0, 1, 2}, {0, 1, 0}) << 1;
    QTest::newRow("count 0") << numericCurve({0, 1, 2}, {0, 1, 0}) << 0;
    // The spline needs at least one inner point, so a curve of two is refused even though the
    // count is fine.
    QTest::newRow("two points") << numericCurve({0, 1}, {0, 1}) << 10;
    QTest::newRow("no points") << NumericPoints{} << 10;
}

void TestDerivedCurves::splineResampleRefusals()
{
    QFETCH(NumericPoints, points);
    QFETCH(int, count);
    QVERIFY(!DerivedCurves::splineResample(points, count, false).has_value());
}

void TestDerivedCurves::densityMatch_data()
{
    QTest::addColumn<int>("points1");
    QTest::addColumn<double>("length1");
    QTest::addColumn<int>("points2");
    QTest::addColumn<double>("length2");
    QTest::addColumn<int>("resample");
    QTest::addColumn<int>("count");
    // The denser curve is brought down to the density of the other: 50 / 10 = 5 points per unit
    // over its own length of 10 makes 50.
    QTest::newRow("first denser") << 100 << 10.0 << 50 << 10.0 << 1 << 50;
    // The first curve has 10 / 4 = 2.5 points per unit, the second about 4.3. Over the second's
    // length that is 2.5 * 7 = 17.5, cut to 17.
    QTest::newRow("second denser, count truncated") << 10 << 4.0 << 30 << 7.0 << 2 << 17;
    // Both have 2 points per unit: resample 0 means neither curve is touched, and the count stays
    // 0.
    QTest::newRow("equal densities") << 10 << 5.0 << 20 << 10.0 << 0 << 0;
}

void TestDerivedCurves::densityMatch()
{
    QFETCH(int, points1);
    QFETCH(double, length1);
    QFETCH(int, points2);
    QFETCH(double, length2);
    QFETCH(int, resample);
    QFETCH(int, count);
    const DerivedCurves::DensityMatch match =
        DerivedCurves::densityMatch(points1, length1, points2, length2);
    QCOMPARE(match.resample, resample);
    QCOMPARE(match.count, count);
}

void TestDerivedCurves::nearestIndex_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("index");
    QTest::newRow("tie goes to the lower index") << 5.0 << 0;
    // 16 is 4 away from 20 and 6 away from 10.
    QTest::newRow("nearer to the upper") << 16.0 << 2;
    QTest::newRow("on a key") << 10.0 << 1;
    QTest::newRow("before the first") << -3.0 << 0;
    QTest::newRow("after the last") << 25.0 << 2;
}

void TestDerivedCurves::nearestIndex()
{
    QFETCH(double, x);
    QFETCH(int, index);
    QCOMPARE(CurveSampling::nearestIndex({0, 10, 20}, x), index);
    QCOMPARE(CurveSampling::nearestIndex({}, x), -1);
}

void TestDerivedCurves::lowestIndexBetween()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const NumericPoints points = numericCurve({0, 1, 2, 3, 4, 5}, {1, 4, nan, 2, 2, 0});
    // Keys 1 to 4 hold 4, NaN, 2 and 2: the NaN is passed over, and of the equal values the left
    // one, index 3, is taken.
    QCOMPARE(CurveSampling::lowestIndexBetween(points.constData(), points.size(), 1, 4), 3);
    // The only point in range has no number as its value, which counts the same as finding no
    // point.
    QCOMPARE(CurveSampling::lowestIndexBetween(points.constData(), points.size(), 2, 2), -1);
    QCOMPARE(CurveSampling::lowestIndexBetween(points.constData(), points.size(), 6, 9), -1);
    QCOMPARE(CurveSampling::lowestIndexBetween(points.constData(), points.size(), -9, 9), 5);
    // The arguments are two points, (0, 10) and (2, 1000), then the key between them. The flag
    // switches to interpolating on exponents: 10^((1 + 3) / 2) = 100 instead of 505.
    QCOMPARE(CurveSampling::interpolationYPos(0, 10, 2, 1000, 1, true), 100.0);
    QCOMPARE(CurveSampling::interpolationYPos(0, 10, 2, 1000, 1, false), 505.0);
}

QTEST_APPLESS_MAIN(TestDerivedCurves)
#include "tst_derivedcurves.moc"
