/*
 * Pins the figures computed for a key range of a curve: extremes, mean, deviation, crossing
 * positions and the concentration around their centre, dose, decay length and the extents of a
 * whole curve. The tests build points with curve() or implantProfile(), wrap them with statsOf()
 * and compare numbers and, where there is one, the formatted text. The position tests build on
 * each other: the horizon is a share of the maximum, the crossings nearest to it give left and
 * right keys, their mean gives Rp, and the point nearest to Rp is the centre for Cp. Much of the
 * rest fixes what comes back when a range holds no point or just one.
 */
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

#include "numerics/curvestatistics.h"
#include "numerics/numericpoint.h"

namespace {
using Stats = CurveStatistics<NumericPoint>;

// The keys set the number of points, so values must be at least as long.
NumericPoints curve(const QVector<double>& keys, const QVector<double>& values)
{
    NumericPoints points;
    for (int i = 0; i < keys.size(); ++i)
        points.append({keys[i], values[i]});
    return points;
}

// An implant profile rising from 1e16 to a peak of 1e19 at depth 2.5 and
// falling back, one point every 0.5.
NumericPoints implantProfile(double scale = 1.0)
{
    // Eleven points at depths 0 to 5 with the peak at index 5. The scale touches the values only,
    // so a scaled copy keeps its points at the same depths and indices.
    const QVector<double> v{1e16, 1e17, 1e18, 5e18, 9e18, 1e19, 7e18, 4e18, 1e18, 1e17, 1e16};
    NumericPoints points;
    for (int i = 0; i < v.size(); ++i)
        points.append({0.5 * i, v[i] * scale});
    return points;
}

// Hands over a pointer and a count. The tests keep the points in a local variable, or use the
// result within the same expression, so that the pointer stays valid.
Stats statsOf(const NumericPoints& points)
{
    return Stats(points.constData(), points.size());
}
} // namespace

class TestCurveStatistics : public QObject
{
    Q_OBJECT
private slots:
    void rangeStatistics();
    void emptyAndSinglePointRanges();
    void extremesBeyondTheSentinels_data();
    void extremesBeyondTheSentinels();
    void firstAndLastPointOfRange();
    void crossingsAndShifts_data();
    void crossingsAndShifts();
    void rpAndCpTexts();
    void smoothedCurveGivesCrossingsNotHorizon();
    void noCrossingIsNotFound_data();
    void noCrossingIsNotFound();
    void cpNeighboursAtTheEnds_data();
    void cpNeighboursAtTheEnds();
    void dose_data();
    void dose();
    void decayLength();
    void panelExtentsAsAKeyOrderWalk_data();
    void panelExtentsAsAKeyOrderWalk();
};

void TestCurveStatistics::rangeStatistics()
{
    const NumericPoints points = curve({1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 4, 4, 4, 5, 5, 7, 9, 100});
    const Stats s = statsOf(points);
    // The range ends are included; the point at 9 lies outside.
    QCOMPARE(s.getMin(1, 8), 2.0);
    QCOMPARE(s.getMax(1, 8), 9.0);
    // The eight values in range add up to 40, and 40 / 8 = 5. The 100 at key 9 would shift this
    // figure at once if it slipped in.
    QCOMPARE(s.getMean(1, 8), 5.0);
    // The squared distances from 5 are 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 = 32, and the divisor is n -
    // 1 = 7.
    QCOMPARE(s.getSD(1, 8), std::sqrt(32.0 / 7.0));
    QCOMPARE(s.getMinString(1, 8), QStringLiteral("Min: 2.000e+00\n"));
    QCOMPARE(s.getMaxString(1, 8), QStringLiteral("Max: 9.000e+00\n"));
    QCOMPARE(s.getMeanString(1, 8), QStringLiteral("Mean: 5.000e+00\n"));
    QCOMPARE(s.getSDString(1, 8), QStringLiteral("SD: 2.138e+00\n"));
    // The deviation as a percentage of the mean: 100 * 2.138 / 5 = 42.76.
    QCOMPARE(s.getRSDString(1, 8), QStringLiteral("RSD: 4.276e+01%\n"));
}

void TestCurveStatistics::emptyAndSinglePointRanges()
{
    const NumericPoints points = curve({1, 2, 3}, {5, 6, 7});
    const Stats s = statsOf(points);
    // A range without points gives 1e20 as minimum and -1e20 as maximum, so the minimum is above
    // the maximum. The texts print these numbers like ordinary ones.
    QCOMPARE(s.getMin(10, 20), 1e20);
    QCOMPARE(s.getMax(10, 20), -1e20);
    QCOMPARE(s.getMinString(10, 20), QStringLiteral("Min: 1.000e+20\n"));
    QCOMPARE(s.getMaxString(10, 20), QStringLiteral("Max: -1.000e+20\n"));
    QVERIFY(std::isnan(s.getMean(10, 20)));
    // sqrt(0 / -1) is -0.
    QCOMPARE(s.getSD(10, 20), 0.0);
    // QCOMPARE takes 0 and -0 as equal, so the sign needs a check of its own.
    QVERIFY(std::signbit(s.getSD(10, 20)));
    // One point gives 0 / 0 under the root, which is NaN, while its mean is simply its value.
    QVERIFY(std::isnan(s.getSD(2, 2)));
    QCOMPARE(s.getMean(2, 2), 6.0);

    const Stats none(nullptr, 0);
    QCOMPARE(none.getMin(-1e20, 1e20), 1e20);
    QVERIFY(std::signbit(none.getSD(-1e20, 1e20)));
    QCOMPARE(none.getDose(-1e20, 1e20, 0, "nm"), 0.0);
}

void TestCurveStatistics::extremesBeyondTheSentinels_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    // A minimum search that started from 1e20 would never come down to 2e20, and a maximum search
    // from -1e20 would miss -2e20 in the same way. Those two numbers may only appear when the
    // range holds no value.
    QTest::newRow("all above 1e20")
        << QVector<double>{2e20, 3e20, 4e20} << 2e20 << 4e20 << "Min: 2.000e+20\n"
        << "Max: 4.000e+20\n";
    QTest::newRow("all below -1e20")
        << QVector<double>{-4e20, -3e20, -2e20} << -4e20 << -2e20 << "Min: -4.000e+20\n"
        << "Max: -2.000e+20\n";
    // Values that are no numbers are passed over.
    QTest::newRow("a gap first") << QVector<double>{qQNaN(), 3e20, 2e20} << 2e20 << 3e20
                                 << "Min: 2.000e+20\n"
                                 << "Max: 3.000e+20\n";
}

void TestCurveStatistics::extremesBeyondTheSentinels()
{
    QFETCH(QVector<double>, values);
    const NumericPoints points = curve({10, 20, 30}, values);
    const Stats s = statsOf(points);
    QTEST(s.getMin(0, 100), "min");
    QTEST(s.getMax(0, 100), "max");
    QTEST(s.getMinString(0, 100), "minText");
    QTEST(s.getMaxString(0, 100), "maxText");
}

void TestCurveStatistics::firstAndLastPointOfRange()
{
    const NumericPoints points = curve({1, 2, 3, 4}, {10, 20, 30, 40});
    const Stats s = statsOf(points);
    // The bounds may come in either order. The list holds the first and the last point of the
    // range; here 1.5 to 3.5 covers keys 2 and 3.
    const QList<NumericPoint> reversed = s.getDataListBetween(3.5, 1.5);
    QCOMPARE(reversed.size(), 2);
    QCOMPARE(reversed[0].key, 2.0);
    QCOMPARE(reversed[1].key, 3.0);
    // A single point in range is both first and last, so it is listed twice. The list thus has two
    // entries as soon as one point is found.
    const QList<NumericPoint> one = s.getDataListBetween(4, 9);
    QCOMPARE(one.size(), 2);
    QCOMPARE(one[0].key, 4.0);
    QCOMPARE(one[1].key, 4.0);
    QVERIFY(s.getDataListBetween(5, 9).isEmpty());
}

void TestCurveStatistics::crossingsAndShifts_data()
{
    QTest::addColumn<int>("lShift");
    QTest::addColumn<int>("rShift");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // Rising flank: 9e18 is nearer to the 8e18 horizon than 5e18; falling
    // flank: 7e18 is nearer than 1e19.
    QTest::newRow("no shift") << 0 << 0 << 2.0 << 3.0;
    // Shifts count points, not depth: index 4 at depth 2.0 moves to index 6 at depth 3.0.
    QTest::newRow("left two points on") << 2 << 0 << 3.0 << 3.0;
    // Index 4 - 5 would be -1 and is held at 0. In the next row 6 + 10 = 16 is held at the last
    // index, 10.
    QTest::newRow("left stops at the first point") << -5 << 0 << 0.0 << 3.0;
    QTest::newRow("right stops at the last point") << 0 << 10 << 2.0 << 5.0;
    QTest::newRow("right one point back") << 0 << -1 << 2.0 << 2.5;
}

void TestCurveStatistics::crossingsAndShifts()
{
    QFETCH(int, lShift);
    QFETCH(int, rShift);
    QFETCH(double, left);
    QFETCH(double, right);
    const NumericPoints points = implantProfile();
    const Stats s = statsOf(points);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    QCOMPARE(s.getRp_LRPosList(0, 5, 0.8, lShift, rShift), (QList<double>{left, right}));
    // Rp is the midpoint of the two keys after shifting, so a shift on one side moves it too.
    QCOMPARE(s.getRp(0, 5, 0.8, lShift, rShift), (left + right) * 0.5);
}

void TestCurveStatistics::rpAndCpTexts()
{
    // Of several crossings the outermost two count; on a tie the later point.
    const NumericPoints wave = curve({0, 1, 2, 3, 4, 5, 6}, {0, 10, 0, 10, 0, 10, 0});
    // With a horizon of 5 each step between 0 and 10 crosses and both ends are equally near. The
    // first crossing, from key 0 to 1, gives 1, and the last, from 5 to 6, gives 6.
    QCOMPARE(statsOf(wave).getRp_LRPosList(0, 6, 0.5, 0, 0), (QList<double>{1.0, 6.0}));

    const NumericPoints points = implantProfile();
    const Stats s = statsOf(points);
    QCOMPARE(s.getRpString(0, 5, 0.8, 0, 0, nullptr, "nm"), QStringLiteral("Rp: 2.50 nm\n"));
    // Centre at 2.5 with two neighbours each side.
    QCOMPARE(s.getCp(0, 5, 0.8, 0, 0), 7e18);
    // The five points around the centre are 5e18, 9e18, 1e19, 7e18 and 4e18; their sum 3.5e19 over
    // 5 is 7e18.
    QCOMPARE(s.getCpString(0, 5, 0.8, 0, 0, nullptr), QStringLiteral("Cp: 7.00e+18 [atoms/cm3]\n"));
}

void TestCurveStatistics::smoothedCurveGivesCrossingsNotHorizon()
{
    const NumericPoints points = implantProfile();
    const NumericPoints smoothedPoints = implantProfile(0.9);
    const Stats s = statsOf(points);
    const Stats smoothed = statsOf(smoothedPoints);
    // The horizon stays 0.8 of the curve's own 1e19: the smoothed 8.1e18 and
    // 9e18 are the points nearest to it (a horizon from the smoothed maximum
    // would pick 2.0 and 3.0).
    QCOMPARE(s.getRp_LRPosList(0, 5, 0.8, 0, 0, &smoothed), (QList<double>{2.0, 2.5}));
    // The crossings come from the smoothed curve, so Rp does too: (2.0 + 2.5) / 2.
    QCOMPARE(s.getRp(0, 5, 0.8, 0, 0, &smoothed), 2.25);
    // 2.25 lies midway between 2.0 and 2.5: the upper point is the centre,
    // and the values come from the smoothed curve.
    QCOMPARE(s.getCp(0, 5, 0.8, 0, 0, &smoothed), (9e18 + 8.1e18 + 6.3e18 + 4.5e18 + 3.6e18) / 5);
    // One search gives all four.
    const Stats::RpResult found = s.getRpResult(0, 5, 0.8, 0, 0, &smoothed);
    QCOMPARE(found.leftKey, 2.0);
    QCOMPARE(found.rightKey, 2.5);
    QCOMPARE(found.rp, 2.25);
    QCOMPARE(found.cp, (9e18 + 8.1e18 + 6.3e18 + 4.5e18 + 3.6e18) / 5);
}

void TestCurveStatistics::noCrossingIsNotFound_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("percentage");
    // The horizon is half of 5, and no pair of neighbours lies on either side of it.
    QTest::newRow("flat curve") << QVector<double>{0, 1, 2} << QVector<double>{5, 5, 5} << 0.0
                                << 2.0 << 0.5;
    QTest::newRow("one point") << QVector<double>{1} << QVector<double>{5} << 0.0 << 2.0 << 0.5;
    QTest::newRow("no point") << QVector<double>{} << QVector<double>{} << 0.0 << 2.0 << 0.5;
    // With no point in range there is no maximum to take a share of, although the curve itself has
    // a peak.
    QTest::newRow("range beside the curve")
        << QVector<double>{0, 1, 2} << QVector<double>{1, 9, 1} << 5.0 << 9.0 << 0.5;
    // A point exactly on the horizon makes no crossing.
    QTest::newRow("touching the horizon")
        << QVector<double>{0, 1, 2} << QVector<double>{4, 5, 4} << 0.0 << 2.0 << 0.8;
}

void TestCurveStatistics::noCrossingIsNotFound()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, percentage);
    const NumericPoints points = curve(keys, values);
    const Stats s = statsOf(points);
    // The shifts of 3 and -3 must not turn a missing crossing into the key of some point: both
    // entries stay NaN, and the list still has two.
    const QList<double> lr = s.getRp_LRPosList(left, right, percentage, 3, -3);
    QCOMPARE(lr.size(), 2);
    QVERIFY(std::isnan(lr[0]) && std::isnan(lr[1]));
    QVERIFY(std::isnan(s.getRp(left, right, percentage, 0, 0)));
    QVERIFY(std::isnan(s.getCp(left, right, percentage, 0, 0)));
    // A position that was not found gives an empty text, not one that prints NaN.
    QCOMPARE(s.getRpString(left, right, percentage, 0, 0, nullptr, "nm"), QString());
    QCOMPARE(s.getCpString(left, right, percentage, 0, 0, nullptr), QString());
    const Stats::RpResult found = s.getRpResult(left, right, percentage, 3, -3);
    QVERIFY(std::isnan(found.leftKey) && std::isnan(found.rightKey) && std::isnan(found.rp) &&
            std::isnan(found.cp));
}

void TestCurveStatistics::cpNeighboursAtTheEnds_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("shift");
    // Five values are averaged in each row, the centre and two on each side; a place beyond an end
    // is filled with the end point, so the divisor stays 5. In the first row that is 131 / 5 =
    // 26.2.
    QTest::addColumn<double>("cp");
    // Crossings nearest at keys 0 and 2: centre at the second point, whose
    // missing second neighbour on the left repeats the first point.
    QTest::newRow("centre at the second point")
        << QVector<double>{10, 100, 10, 1, 1} << 0 << (100 + 10 + 10 + 10 + 1) / 5.0;
    // Both crossings shifted to the last point: it counts three times.
    QTest::newRow("centre at the last point")
        << QVector<double>{10, 100, 10, 1, 2} << 10 << (2 + 1 + 2 + 10 + 2) / 5.0;
    // Both shifts stop at index 0, which stands for itself and for the two missing points on its
    // left: 119 / 5 = 23.8.
    QTest::newRow("centre at the first point")
        << QVector<double>{3, 100, 10, 1, 2} << -10 << (3 + 3 + 100 + 3 + 10) / 5.0;
}

void TestCurveStatistics::cpNeighboursAtTheEnds()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, shift);
    QFETCH(double, cp);
    const NumericPoints points = curve({0, 1, 2, 3, 4}, values);
    QCOMPARE(statsOf(points).getCp(0, 4, 0.5, shift, shift), cp);
}

void TestCurveStatistics::dose_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("background");
    QTest::addColumn<QString>("unit");
    // The keys are depths in the given unit and the dose is per cm2, so the area of 4e19 is scaled
    // by the unit's length in cm: 1e-7 for nm gives 4e12, 1e-4 for um gives 4e15.
    QTest::addColumn<double>("dose");
    QTest::addColumn<QString>("text");
    // Trapezoids of 2e19 each over depths of 10.
    QTest::newRow("nm") << 0.0 << 20.0 << 0.0 << "nm" << 4e12 << "Dose: 4.00e+12 [atoms/cm2]\n";
    // Building the letter from its code point keeps the row independent of the source file's
    // encoding.
    QTest::newRow("angstrom") << 0.0 << 20.0 << 0.0 << QString(QChar(0x00C5)) << 4e11
                              << "Dose: 4.00e+11 [atoms/cm2]\n";
    QTest::newRow("um") << 0.0 << 20.0 << 0.0 << "um" << 4e15 << "Dose: 4.00e+15 [atoms/cm2]\n";
    QTest::newRow("cm") << 0.0 << 20.0 << 0.0 << "cm" << 4e19 << "Dose: 4.00e+19 [atoms/cm2]\n";
    QTest::newRow("unknown unit counts as cm")
        << 0.0 << 20.0 << 0.0 << "px" << 4e19 << "Dose: 4.00e+19 [atoms/cm2]\n";
    // The background is taken off the area, 4e19 - 1.5e18 * 20 = 1e19, which is 1e12 in nm.
    // Cutting each point off at zero first would give 1.5e12 instead, as the outer points lie
    // below the background.
    QTest::newRow("above a background")
        << 0.0 << 20.0 << 1.5e18 << "nm" << 1e12 << "Dose: 1.00e+12 [atoms/cm2]\n";
    // The background area is larger than the profile's, and the dose stops at 0 instead of going
    // negative.
    QTest::newRow("background above the profile")
        << 0.0 << 20.0 << 5e18 << "nm" << 0.0 << "Dose: 0.00e+00 [atoms/cm2]\n";
    // The interval before the first point in range counts.
    QTest::newRow("one point in range")
        << 5.0 << 15.0 << 0.0 << "nm" << 2e12 << "Dose: 2.00e+12 [atoms/cm2]\n";
}

void TestCurveStatistics::dose()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, background);
    QFETCH(QString, unit);
    QFETCH(double, dose);
    QFETCH(QString, text);
    const NumericPoints points = curve({0, 10, 20}, {1e18, 3e18, 1e18});
    const Stats s = statsOf(points);
    // Between 5 and 15 only the point at 10 is in range. The trapezoid from 0 to 10 that ends
    // there counts, the one from 10 to 20 does not, which leaves 2e19 or 2e12 in nm.
    QCOMPARE(s.getDose(a, b, background, unit), dose);
    QCOMPARE(s.getDoseString(a, b, background, unit), text);
}

void TestCurveStatistics::decayLength()
{
    const NumericPoints points = curve({0, 5, 10}, {1e20, 1e19, 1e18});
    const Stats s = statsOf(points);
    // From 1e20 to 1e18 the curve falls two decades over a depth of 10, so one decade takes 5.
    QCOMPARE(s.getDecayLength(0, 10), 5.0);
    // Unlike the other texts here, this one has no line break at its end.
    QCOMPARE(s.getDecayLengthString(0, 10, "nm"),
             QStringLiteral("Decay Length: 5.000e+00 nm/decade"));
    // No point in range gives 0, whereas a single point, with neither depth nor decades to divide,
    // gives NaN.
    QCOMPARE(s.getDecayLength(20, 30), 0.0);
    QVERIFY(std::isnan(s.getDecayLength(4, 6)));
}

void TestCurveStatistics::panelExtentsAsAKeyOrderWalk_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    // Smallest and largest value, smallest and largest step.
    QTest::addColumn<QVector<double>>("figures");
    const double nan = qQNaN(), inf = qInf();
    QTest::newRow("one point") << QVector<double>{3} << QVector<double>{7}
                               << QVector<double>{7, 7, 0, 0};
    // The steps between the keys are 1, 2, 1 and 4.
    QTest::newRow("five points") << QVector<double>{0, 1, 3, 4, 8}
                                 << QVector<double>{5, -2, 9, 1, 4} << QVector<double>{-2, 9, 1, 4};
    // The lowest and highest values and the widest step, 20 - 12 = 8, all sit at the end, so a
    // search that leaves out the last points fails here.
    QTest::newRow("extremes in the last points")
        << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 20}
        << QVector<double>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -9, 9} << QVector<double>{-9, 9, 1, 8};
    // A walk that starts on no number stays on it.
    QTest::newRow("a gap first") << QVector<double>{0, 1, 2, 3, 4, 5}
                                 << QVector<double>{nan, 1, 2, 3, 4, 5}
                                 << QVector<double>{nan, nan, 1, 1};
    // A NaN after a valid start loses every comparison and is passed over, so -1 and 8 are still
    // found.
    QTest::newRow("gaps inside") << QVector<double>{0, 1, 2, 3, 4, 5, 6}
                                 << QVector<double>{4, nan, 8, nan, -1, nan, 2}
                                 << QVector<double>{-1, 8, 1, 1};
    // Both steps that touch the NaN key drop out, but the value at that point still takes part.
    QTest::newRow("a key that is no number")
        << QVector<double>{0, 1, nan, 3, 4, 5, 6} << QVector<double>{1, 2, 3, 4, 5, 6, 7}
        << QVector<double>{1, 7, 1, 1};
    QTest::newRow("infinite values")
        << QVector<double>{0, 1, 2, 3, 4, 5} << QVector<double>{1, -inf, 2, inf, 3, 4}
        << QVector<double>{-inf, inf, 1, 1};
    // Of equal figures the first stands, which tells the zeros apart.
    QTest::newRow("largest value a zero of either sign")
        << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8}
        << QVector<double>{-1, 0.0, -1, -1, -0.0, -1, -1, -1, -1} << QVector<double>{-1, 0.0, 1, 1};
    QTest::newRow("smallest value a zero of either sign")
        << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8}
        << QVector<double>{1, -0.0, 1, 1, 0.0, 1, 1, 1, 1} << QVector<double>{-0.0, 1, 1, 1};
    // Repeated keys are allowed and make the smallest step 0.
    QTest::newRow("steps of zero")
        << QVector<double>{0.0, 1, 1, 2, 3, 3, 4, 5, 6}
        << QVector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9} << QVector<double>{1, 9, 0, 1};
}

void TestCurveStatistics::panelExtentsAsAKeyOrderWalk()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, figures);
    // The temporary points live until extents() has returned, and the result holds plain numbers.
    // Whatever way it is computed, it must equal a walk from the first point to the last that
    // replaces a figure only when a strictly better one turns up.
    const Stats::Extents e = statsOf(curve(keys, values)).extents();
    // Bit for bit, so that a zero's sign counts; any NaN is a NaN.
    const auto bits = [](double x) {
        // memcpy reads the bit pattern without breaking the aliasing rules. All NaNs are mapped to
        // the one number 1, since their own patterns may differ.
        quint64 b;
        std::memcpy(&b, &x, sizeof b);
        return std::isnan(x) ? quint64(1) : b;
    };
    const double found[4] = {e.minValue, e.maxValue, e.minStep, e.maxStep};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(bits(found[i]), bits(figures[i]));
}

QTEST_APPLESS_MAIN(TestCurveStatistics)
#include "tst_curvestatistics.moc"
