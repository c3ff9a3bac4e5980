/*
 * Checks the numeric side of curve resampling on small point sets whose results can be worked out
 * by hand. Qt Test runs a slot once for each row added by the slot of the same name ending in
 * _data, and QFETCH reads the row's columns by name. The resample() tests fill a Settings, pass a
 * draw function in place of a random source and inspect the returned Result, checking ok before
 * they index its values. Several ask for as many points as were saved, so the new grid falls on
 * the saved keys and one stage can be seen without interpolation.
 */
#include <QTest>

#include <cmath>

#include "numerics/mathmode.h"

using Draws = std::function<int()>;

class TestMathMode : public QObject
{
    Q_OBJECT
private slots:
    void pointMapping_data();
    void pointMapping();
    void resamplingReproducesALine_data();
    void resamplingReproducesALine();
    void smoothingPassCounts_data();
    void smoothingPassCounts();
    void noiseFiguresThatAddNothing_data();
    void noiseFiguresThatAddNothing();
    void noiseOfAFigure_data();
    void noiseOfAFigure();
    void logScaleTakesZeroAsTenToMinusTen();
    void resultsBelowZeroAreLifted_data();
    void resultsBelowZeroAreLifted();
    void refusedPointSets_data();
    void refusedPointSets();
    void gridEndsWhereTheStepsLead();
    void userDefinedMap();
    void backgroundLevelLine_data();
    void backgroundLevelLine();

private:
    // Each element is computed from its index, so rounding doesn't build up along the vector.
    // range(4, 3) gives 3, 4, 5, 6.
    static QVector<double> range(int n, double first = 0, double step = 1)
    {
        QVector<double> v(n);
        for (int i = 0; i < n; ++i)
            v[i] = first + i * step;
        return v;
    }
    // Stands in for the random source and counts how often it is asked. The returned function
    // keeps the pointer, so the counter must outlive it. Drawing isn't blocked: a test that
    // forbids it has to compare the counter with 0 itself.
    static Draws noDraws(int* count)
    {
        return [count] {
            ++*count;
            return 0;
        };
    }
};

void TestMathMode::pointMapping_data()
{
    QTest::addColumn<QVector<double>>("original");
    QTest::addColumn<QVector<double>>("grid");
    QTest::addColumn<QVector<double>>("expected");
    // The two positions the grid has beyond the three originals split the length 20 into three
    // parts, giving 20/3 and 40/3. They are then merged with the originals in ascending order; the
    // grid's own 5 and 15 don't appear.
    QTest::newRow("longer grid adds evenly spaced inner positions")
        << QVector<double>{0, 10, 20} << QVector<double>{0, 5, 10, 15, 20}
        << QVector<double>{0, 20.0 / 3, 10, 40.0 / 3, 20};
    // An inner position moves up to the next original, not to the nearest: 3.3 becomes 4 although
    // 3 is closer.
    QTest::newRow("shorter grid snaps forward")
        << range(11) << QVector<double>{0, 3.3, 6.6, 10} << QVector<double>{0, 4, 7, 10};
    QTest::newRow("equal length gives the originals")
        << QVector<double>{1, 2, 4} << QVector<double>{1, 2.5, 4} << QVector<double>{1, 2, 4};
    QTest::newRow("two positions stay") << range(11) << QVector<double>{0, 10}
                                        << QVector<double>{0, 10};
    QTest::newRow("one position stays") << range(11) << QVector<double>{5} << QVector<double>{5};
    // 2.5 snaps to 3, but 9 lies past 3, the last original before the end point, and stays 9
    // instead of moving on to 10.
    QTest::newRow("inner positions beyond the last inner original keep their values")
        << QVector<double>{0, 1, 2, 3, 10} << QVector<double>{0, 2.5, 9, 10}
        << QVector<double>{0, 3, 9, 10};
    // 1, 2 and 3 all move up to 5, so the result can hold equal neighbours and has to be treated
    // as non-decreasing, not strictly rising.
    QTest::newRow("several positions may snap to one original")
        << QVector<double>{0, 5, 6, 7, 8, 20} << QVector<double>{0, 1, 2, 3, 20}
        << QVector<double>{0, 5, 5, 5, 20};
}

void TestMathMode::pointMapping()
{
    QFETCH(QVector<double>, original);
    QFETCH(QVector<double>, grid);
    QFETCH(QVector<double>, expected);
    const QVector<double> result = MathMode::pointMapping(original, grid);
    QCOMPARE(result.size(), expected.size());
    // qFuzzyCompare works with a relative tolerance and is of no use against 0, which is the first
    // position in several rows. Adding 1 to both sides avoids that.
    for (int i = 0; i < result.size(); ++i)
        QVERIFY2(qFuzzyCompare(result[i] + 1, expected[i] + 1),
                 qPrintable(QString::number(i) + ": " + QString::number(result[i])));
}

void TestMathMode::resamplingReproducesALine_data()
{
    QTest::addColumn<int>("newCount");
    QTest::addColumn<bool>("keepSavedKeys");
    QTest::addColumn<double>("expectedStep");
    // The keys run from 0 to 100, so the step is 100 / (newCount - 1): 100 / 50 = 2 here and 100 /
    // 400 = 0.25 for 401 points.
    QTest::newRow("fewer points") << 51 << false << 2.0;
    QTest::newRow("more points") << 401 << false << 0.25;
    QTest::newRow("more points merged with the saved keys") << 401 << true << 0.25;
    QTest::newRow("fewer points snapped to the saved keys") << 51 << true << 2.0;
}

void TestMathMode::resamplingReproducesALine()
{
    QFETCH(int, newCount);
    QFETCH(bool, keepSavedKeys);
    QFETCH(double, expectedStep);
    const QVector<double> keys = range(101);
    QVector<double> values;
    for (double x : keys)
        values << 2 * x + 1;
    // Smoothing and noise keep their defaults, which must leave the line as it is; the draw count
    // at the end confirms that no random number was used.
    MathMode::Settings settings;
    settings.newCount = newCount;
    settings.keepSavedKeys = keepSavedKeys;
    int draws = 0;
    const MathMode::Result r = MathMode::resample(keys, values, settings, noDraws(&draws));
    QVERIFY(r.ok);
    QCOMPARE(r.step, expectedStep);
    QCOMPARE(r.keys.size(), newCount);
    QCOMPARE(r.values.size(), newCount);
    QCOMPARE(r.keys.first(), 0.0);
    QCOMPARE(r.keys.last(), 100.0);
    // Keys are compared with multiples of the step only when the saved keys are not kept, since
    // merging or snapping moves them off the even grid. The values must lie on y = 2x + 1 at
    // whatever key results.
    for (int m = 0; m < newCount; ++m) {
        if (!keepSavedKeys)
            QCOMPARE(r.keys[m], m * expectedStep);
        QVERIFY(std::abs(r.values[m] - (2 * r.keys[m] + 1)) < 1e-9);
    }
    if (keepSavedKeys && newCount > keys.size()) {
        for (double key : keys)
            QVERIFY(r.keys.contains(key));
    }
    QCOMPARE(draws, 0);
}

void TestMathMode::smoothingPassCounts_data()
{
    QTest::addColumn<double>("passes");
    QTest::addColumn<QVector<double>>("expected");
    const QVector<double> spike{0, 0, 3, 0, 0};
    QTest::newRow("none") << 0.0 << spike;
    QTest::newRow("negative counts as none") << -3.0 << spike;
    QTest::newRow("one") << 1.0 << QVector<double>{0, 1, 1, 1, 0};
    // The fraction is cut off, leaving two passes of a three-point mean. The second pass works on
    // 0, 1, 1, 1, 0: index 1 gets (0 + 1 + 1) / 3 = 2/3, and the end point gets 1/3, so its sum is
    // divided by three as well.
    QTest::newRow("2.9 is two") << 2.9 << QVector<double>{1.0 / 3, 2.0 / 3, 1, 2.0 / 3, 1.0 / 3};
}

void TestMathMode::smoothingPassCounts()
{
    QFETCH(double, passes);
    QFETCH(QVector<double>, expected);
    MathMode::Settings settings;
    settings.newCount = 5; // the grid is the saved keys, so the spline gives the smoothed values
    settings.smoothPasses = passes;
    int draws = 0;
    const MathMode::Result r =
        MathMode::resample(range(5), {0, 0, 3, 0, 0}, settings, noDraws(&draws));
    QVERIFY(r.ok);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(std::abs(r.values[i] - expected[i]) < 1e-12, qPrintable(QString::number(i)));
}

void TestMathMode::noiseFiguresThatAddNothing_data()
{
    QTest::addColumn<double>("figure");
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<bool>("constant");
    // By the linear formula, 119 would still give 8 / 10^5.95, about 9e-6, and a shift of half
    // that, far above the tolerance of 1e-9. The row therefore shows that noise is switched off at
    // this figure, not just small.
    QTest::newRow("119") << 119.0 << false << false;
    QTest::newRow("120") << 120.0 << false << false;
    QTest::newRow("119 on a log axis") << 119.0 << true << false;
    // The linear amplitude is scaled from top minus bottom, which is 0 for a constant curve, so
    // even 0 dB shifts nothing.
    QTest::newRow("constant curve at 0 dB") << 0.0 << false << true;
    QTest::newRow("constant curve at 60 dB") << 60.0 << false << true;
}

void TestMathMode::noiseFiguresThatAddNothing()
{
    QFETCH(double, figure);
    QFETCH(bool, logScale);
    QFETCH(bool, constant);
    const QVector<double> values =
        constant ? QVector<double>(6, 7.0) : QVector<double>{1, 5, 2, 8, 3, 9};
    MathMode::Settings settings;
    settings.newCount = 6;
    settings.noiseFigure = figure;
    settings.logScale = logScale;
    // 32767 is the top draw, which gives the largest upward shift, so noise that was wrongly
    // applied would show at every point.
    const MathMode::Result r = MathMode::resample(range(6), values, settings, [] { return 32767; });
    QVERIFY(r.ok);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(std::abs(r.values[i] - values[i]) < 1e-9 * values[i], qPrintable(QString::number(i)));
}

void TestMathMode::noiseOfAFigure_data()
{
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<int>("draw");
    QTest::addColumn<double>("expectedShift");
    // Linear: (top - bottom) / 10^(20/20) = (9 - 1) / 10; a full draw adds half of it.
    QTest::newRow("linear, top draw") << false << 32767 << 0.4;
    QTest::newRow("linear, bottom draw") << false << 0 << -0.4;
    // Log: 10^(log10(9) - 20/10) = 0.09.
    QTest::newRow("log, top draw") << true << 32767 << 0.045;
}

void TestMathMode::noiseOfAFigure()
{
    QFETCH(bool, logScale);
    QFETCH(int, draw);
    QFETCH(double, expectedShift);
    const QVector<double> values{1, 5, 2, 8, 3, 9};
    MathMode::Settings settings;
    settings.newCount = 6;
    settings.noiseFigure = 20;
    settings.logScale = logScale;
    int draws = 0;
    const MathMode::Result r = MathMode::resample(range(6), values, settings, [&] {
        ++draws;
        return draw;
    });
    QVERIFY(r.ok);
    // One draw is taken for each new point.
    QCOMPARE(draws, 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(std::abs(r.values[i] - values[i] - expectedShift) < 1e-9, qPrintable(QString::number(i)));
}

void TestMathMode::logScaleTakesZeroAsTenToMinusTen()
{
    MathMode::Settings settings;
    settings.newCount = 5;
    settings.logScale = true;
    int draws = 0;
    const MathMode::Result r =
        MathMode::resample(range(5), {100, 10, 0, 10, 100}, settings, noDraws(&draws));
    QVERIFY(r.ok);
    // The ratio is tested because an absolute tolerance of 1e-9 would also accept a plain 0 in
    // place of 1e-10.
    QVERIFY(std::abs(r.values[2] / 1e-10 - 1) < 1e-9);
    QVERIFY(std::abs(r.values[1] - 10) < 1e-9);
}

void TestMathMode::resultsBelowZeroAreLifted_data()
{
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("linear, below zero") << false << -1.0 << 0.001;
    // Only results under zero are lifted to 0.001; an exact zero stays. QCOMPARE accepts nothing
    // but 0 here, as its tolerance is relative.
    QTest::newRow("linear, exactly zero") << false << 0.0 << 0.0;
    // On a log axis a negative result can only come from the noise.
    QTest::newRow("log, below zero by noise") << true << -1.0 << 0.001;
}

void TestMathMode::resultsBelowZeroAreLifted()
{
    QFETCH(bool, logScale);
    QFETCH(double, value);
    QFETCH(double, expected);
    MathMode::Settings settings;
    settings.newCount = 5;
    settings.logScale = logScale;
    QVector<double> values{1, 1, value, 1, 1};
    std::function<int()> draw = [] { return 0; };
    if (logScale) {
        // 10^(0 - 0/10) = 1 of noise; the bottom draw takes 0.5 off 1e-10.
        values = {1, 1, 0, 1, 1};
        settings.noiseFigure = 0;
    }
    const MathMode::Result r = MathMode::resample(range(5), values, settings, draw);
    QVERIFY(r.ok);
    QCOMPARE(r.values[2], expected);
}

void TestMathMode::refusedPointSets_data()
{
    QTest::addColumn<int>("savedPoints");
    QTest::addColumn<double>("newCount");
    QTest::addColumn<bool>("ok");
    // Five saved points are the minimum, and at least two new ones are needed. The count is a
    // double, and 1.9 is refused, so it isn't rounded up to 2.
    QTest::newRow("four saved points") << 4 << 100.0 << false;
    QTest::newRow("five saved points") << 5 << 100.0 << true;
    QTest::newRow("one new point") << 50 << 1.0 << false;
    QTest::newRow("1.9 new points") << 50 << 1.9 << false;
    QTest::newRow("no new points") << 50 << 0.0 << false;
    QTest::newRow("two new points") << 50 << 2.0 << true;
}

void TestMathMode::refusedPointSets()
{
    QFETCH(int, savedPoints);
    QFETCH(double, newCount);
    QFETCH(bool, ok);
    MathMode::Settings settings;
    settings.newCount = newCount;
    int draws = 0;
    const MathMode::Result r =
        MathMode::resample(range(savedPoints), range(savedPoints, 3), settings, noDraws(&draws));
    QCOMPARE(r.ok, ok);
    if (!ok)
        QVERIFY(r.keys.isEmpty());
}

void TestMathMode::gridEndsWhereTheStepsLead()
{
    MathMode::Settings settings;
    settings.newCount = 7;
    int draws = 0;
    const QVector<double> keys{0.1, 0.2, 0.35, 0.5, 0.7};
    const MathMode::Result r = MathMode::resample(keys, {1, 2, 3, 4, 5}, settings, noDraws(&draws));
    QVERIFY(r.ok);
    // Seven points span six gaps, so the step is 0.6 / 6, about 0.1. It depends on the first and
    // last key alone; the uneven spacing between the saved keys plays no part.
    const double step = (0.7 - 0.1) / 6;
    QCOMPARE(r.step, step);
    QCOMPARE(r.keys.last(), 0.1 + 6 * step);
}

void TestMathMode::userDefinedMap()
{
    QVector<double> outX, outY;
    // The arguments are x factor, y factor, x offset, y offset: x = 2 goes to 2 * 2 + 1 = 5 and y
    // = 3 to 3 * 3 - 1 = 8.
    MathMode::userDefinedMap(2, 3, 1, -1, {0, 1, 2}, {1, 2, 3}, outX, outY);
    QCOMPARE(outX, (QVector<double>{1, 3, 5}));
    QCOMPARE(outY, (QVector<double>{2, 5, 8}));
}

void TestMathMode::backgroundLevelLine_data()
{
    QTest::addColumn<double>("y1Level");
    QTest::addColumn<int>("curveAxis");
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("level");
    const double nan = std::nan("");
    // Y1 1e15..1e21 (centre 1e18), Y2 1e18..1e24 (centre 1e21).
    QTest::newRow("Y1, inside") << 1e17 << 1 << 1 << 1e17;
    // Outside the range the level becomes the geometric mean of centre and top: sqrt(1e18 * 1e21)
    // = 10^19.5.
    QTest::newRow("Y1, on the top is outside") << 1e21 << 1 << 1 << std::pow(10.0, 19.5);
    QTest::newRow("Y1, no number") << nan << 1 << 1 << std::pow(10.0, 19.5);
    // The level keeps its place on the axis: 1e17 is two decades above the bottom of Y1, and 1e20
    // is two decades above the bottom of Y2.
    QTest::newRow("Y2, carried over") << 1e17 << 2 << 2 << 1e20;
    QTest::newRow("Y2, from outside Y1") << 1e22 << 2 << 2 << std::pow(10.0, 22.5);
    QTest::newRow("third axis: no line") << 1e17 << 3 << 0 << 0.0;
}

void TestMathMode::backgroundLevelLine()
{
    QFETCH(double, y1Level);
    QFETCH(int, curveAxis);
    QFETCH(int, axis);
    QFETCH(double, level);
    const MathMode::LevelLine line =
        MathMode::backgroundLevelLine(y1Level, curveAxis, {1e15, 1e21, 1e18}, {1e18, 1e24, 1e21});
    QCOMPARE(line.axis, axis);
    // Axis 0 means that there is no line, so the level is not looked at then. The error is
    // relative because the levels are around 1e20.
    if (axis)
        QVERIFY2(std::abs(line.level / level - 1) < 1e-12, qPrintable(QString::number(line.level)));
}

// No application object is created, as nothing here needs widgets or an event loop. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestMathMode)
#include "tst_mathmode.moc"
