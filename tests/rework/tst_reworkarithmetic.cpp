/*
 * Checks the functions behind the rework panels with tables of inputs and expected numbers,
 * without opening a panel. A slot ending in _data fills the table, and Qt Test runs the slot of
 * the same name once for each row; QFETCH finds a column by its name and type, so both must agree
 * between the two slots. DepthStretchFactor is the exception: the object remembers its last valid
 * number, so its checks run in a fixed order in a single slot. Many rows hold input that gives no
 * usable number, where the functions must fall back, clamp or return nothing.
 */
#include <QTest>

#include <cmath>
#include <limits>

#include "numerics/curvetransform.h"
#include "rework/aubackgroundscale.h"
#include "rework/constantvalue.h"
#include "rework/depthstretchfactor.h"
#include "rework/magnifyfactor.h"
#include "rework/shifttarget.h"
#include "rework/valuecorrection.h"

// The arithmetic of the rework panels on plain numbers: the shift target on
// linear and logarithmic axes, the magnify input and factors with the
// three-line key map, the depth-stretch guard, the constant panel's value
// and the In-4 background factors.
class TestReworkArithmetic : public QObject
{
    Q_OBJECT
private slots:
    void shiftInput_data();
    void shiftInput();
    void shiftTarget_data();
    void shiftTarget();
    void shiftDeltaThatLeavesNoNumbers_data();
    void shiftDeltaThatLeavesNoNumbers();
    void magnifyInputClamp_data();
    void magnifyInputClamp();
    void magnifyFactors_data();
    void magnifyFactors();
    void threeLineKeyMap_data();
    void threeLineKeyMap();
    void depthStretchFactorKeepsTheLastValid();
    void constantValue_data();
    void constantValue();
    void in4BackgroundFactors_data();
    void in4BackgroundFactors();
    void valueCorrectionDivisor_data();
    void valueCorrectionDivisor();
};

void TestReworkArithmetic::shiftInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inbetween");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "5000" << false << 5000.0;
    QTest::newRow("logarithm") << "3" << false << 3.0;
    QTest::newRow("no number") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    // Infinity is cut to a finite top, 1000000, or half of that on the in-between panel, while
    // text that is no number counts as 0.
    QTest::newRow("infinity") << "inf" << false << 1000000.0;
    QTest::newRow("infinity on the in-between panel") << "inf" << true << 500000.0;
}

void TestReworkArithmetic::shiftInput()
{
    QFETCH(QString, text);
    QFETCH(bool, inbetween);
    QFETCH(double, value);
    QCOMPARE(ShiftTarget::inputValue(text, inbetween), value);
}

void TestReworkArithmetic::shiftTarget_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("delta");
    // Linear: the peak at 5000, slider 300 puts it at 5300 (value - delta).
    QTest::newRow("linear, slider 300") << 5000.0 << 300 << false << 5000.0 << 5300.0 << -300.0;
    // The slider has already moved the peak to 5300, so the delta is 5300 - 6000 = -700, measured
    // from the current height and not from the first one.
    QTest::newRow("linear, Enter 6000") << 6000.0 << 0 << false << 5300.0 << 6000.0 << -700.0;
    // Logarithmic: input 3 and slider 500 is 10^3.5 (value / delta).
    QTest::newRow("log, input 3 slider 500")
        << 3.0 << 500 << true << 1000.0 << std::pow(10.0, 3.5) << 1000.0 / std::pow(10.0, 3.5);
    // The offset is -1000 / 1000 = -1, so the target is 10^(3 - 1) = 100 and the delta 1000 / 100
    // = 10.
    QTest::newRow("log, full travel is one decade")
        << 3.0 << -1000 << true << 1000.0 << 100.0 << 10.0;
}

void TestReworkArithmetic::shiftTarget()
{
    QFETCH(double, input);
    QFETCH(int, slider);
    QFETCH(bool, logAxis);
    QFETCH(double, current);
    QFETCH(double, target);
    QFETCH(double, delta);
    // The offset is added before the power of ten is taken. On a log axis input and slider are
    // exponents, and 500 adds 0.5; on a linear axis 300 adds 300.
    const double result = input + ShiftTarget::sliderOffset(slider, logAxis);
    const double plain = ShiftTarget::target(result, logAxis);
    // qFuzzyCompare allows a small relative error, which the powers of ten need. It does not work
    // against 0, so a row with a target or delta of 0 would need another comparison.
    QVERIFY(qFuzzyCompare(plain, target));
    const std::optional<double> d = ShiftTarget::yDelta(current, plain, logAxis);
    // An absent delta has to end the test here, before *d is read.
    QVERIFY(d.has_value());
    QVERIFY(qFuzzyCompare(*d, delta));
    // The main window's shift lands the highest point on the target.
    QVERIFY(qFuzzyCompare(logAxis ? current / *d : current - *d, target));
}

void TestReworkArithmetic::shiftDeltaThatLeavesNoNumbers_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("target");
    QTest::addColumn<bool>("logAxis");
    const double inf = std::numeric_limits<double>::infinity();
    // The delta would be 0 / 100 = 0, and on a log axis the curve is divided by it.
    QTest::newRow("log, curve at 0") << 0.0 << 100.0 << true;
    // 100 / inf is 0 as well, so it is not enough for the quotient to be finite.
    QTest::newRow("log, target beyond the doubles") << 100.0 << inf << true;
    // 100 - inf is -inf, which would move all values to infinity.
    QTest::newRow("linear, infinite target") << 100.0 << inf << false;
    QTest::newRow("linear, no number") << std::nan("") << 100.0 << false;
}

void TestReworkArithmetic::shiftDeltaThatLeavesNoNumbers()
{
    QFETCH(double, current);
    QFETCH(double, target);
    QFETCH(bool, logAxis);
    QVERIFY(!ShiftTarget::yDelta(current, target, logAxis).has_value());
}

void TestReworkArithmetic::magnifyInputClamp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The input is held between 0.1 and 5 and comes back as text. Text that is no number ends at
    // the lower limit, not at a neutral 1.
    QTest::newRow("above 5") << "7"
                             << "5";
    QTest::newRow("below 0.1") << "0.01"
                               << "0.1";
    QTest::newRow("inside") << "1.25"
                            << "1.25";
    QTest::newRow("no number") << "x"
                               << "0.1";
}

void TestReworkArithmetic::magnifyInputClamp()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(MagnifyFactor::clampedInput(typed), shown);
}

void TestReworkArithmetic::magnifyFactors_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("yFactor");
    // The factor is 1 - 1000 / 1000 = 0. A logarithmic axis cannot show 0, so there it is raised
    // to 0.001; on a linear axis 0 stands.
    QTest::newRow("input 1, slider -1000, log") << "1" << -1000 << true << 0.001;
    QTest::newRow("input 1, slider -1000, linear") << "1" << -1000 << false << 0.0;
    // 1.5 + 250 / 1000 = 1.75, above the floor, so the log axis changes nothing.
    QTest::newRow("input 1.5, slider 250") << "1.5" << 250 << true << 1.75;
}

void TestReworkArithmetic::magnifyFactors()
{
    QFETCH(QString, input);
    QFETCH(int, slider);
    QFETCH(bool, yLog);
    QFETCH(double, yFactor);
    QCOMPARE(MagnifyFactor::yFactor(MagnifyFactor::factor(input, slider), yLog), yFactor);
}

void TestReworkArithmetic::threeLineKeyMap_data()
{
    QTest::addColumn<double>("effect");
    QTest::addColumn<double>("between");
    QTest::addColumn<double>("end");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("effect 100, in-between 200, end 300")
        << 100.0 << 200.0 << 300.0 << QVector<double>{50, 150, 200, 250, 350}
        << QVector<double>{50, 175, 250, 275, 350};
    const double inf = std::numeric_limits<double>::infinity();
    // With two lines at infinity the squeezed stretch is never reached, and the keys scale from 0:
    // 10 goes to 15 and 200 to 300.
    QTest::newRow("the panel's lines at start: every key times the factor")
        << 0.0 << inf << inf << QVector<double>{0, 10, 200} << QVector<double>{0, 15, 300};
}

void TestReworkArithmetic::threeLineKeyMap()
{
    QFETCH(double, effect);
    QFETCH(double, between);
    QFETCH(double, end);
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, expected);
    NumericPoints points;
    // Only keys are compared below, so one value serves for all points.
    for (double k : keys)
        points.append({k, 1.0});
    const NumericPoints moved =
        CurveTransform::magnifyKeysThreeLines(points, 1.5, effect, between, end);
    QCOMPARE(keysOf(moved), expected);
}

void TestReworkArithmetic::depthStretchFactorKeepsTheLastValid()
{
    DepthStretchFactor factor;
    QCOMPARE(factor.value(), 1.0);
    // 1.5 has to be accepted before the loop: a refused number gives back the last valid factor,
    // and 1.5 cannot be mistaken for the starting 1.
    QCOMPARE(factor.accept(1.5), 1.5);
    const double inf = std::numeric_limits<double>::infinity();
    for (double refused : {0.0, -0.5, 0.0009, inf, -inf, std::nan("")})
        QCOMPARE(factor.accept(refused), 1.5);
    // The lower limit lies above 0.0009 and lets 0.001 through; earlier refusals do not keep a
    // valid number out.
    QCOMPARE(factor.accept(0.001), 0.001);
}

void TestReworkArithmetic::constantValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<double>("value");
    // 2.5 + 30 / 10 = 5.5: the resolution is the number of slider steps in one unit.
    QTest::newRow("2.5 and slider 30 at resolution 10") << "2.5" << 30 << 10.0 << 5.5;
    QTest::newRow("whole units at resolution 1") << "0.0" << -500 << 1.0 << -500.0;
    QTest::newRow("hundredths at resolution 100") << "0.0" << 500 << 100.0 << 5.0;
    QTest::newRow("no number counts as 0") << "x" << 7 << 1.0 << 7.0;
}

void TestReworkArithmetic::constantValue()
{
    QFETCH(QString, input);
    QFETCH(int, slider);
    QFETCH(double, resolution);
    QFETCH(double, value);
    QCOMPARE(ConstantValue::value(input, slider, resolution), value);
    QVERIFY(ConstantValue::isValidResolution(resolution));
    // The slider position is divided by the resolution, so 0 and a value that is no number are
    // refused.
    QVERIFY(!ConstantValue::isValidResolution(0));
    QVERIFY(!ConstantValue::isValidResolution(std::nan("")));
}

void TestReworkArithmetic::in4BackgroundFactors_data()
{
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("low");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<bool>("made");
    QTest::addColumn<double>("used");
    // (5000 - 0) / (1000 - 0) = 5.
    QTest::newRow("linear, lowest 0: divide by 5")
        << 5000.0 << 1000.0 << 0.0 << false << true << 5.0;
    // On a log axis the distances are between the log10 values: (4 - 1) / (3 - 1) = 1.5.
    QTest::newRow("log, lowest 10: power 1.5") << 1e4 << 1e3 << 10.0 << true << true << 1.5;
    // Denominators of 0: a level on the lowest value, a level of 1 under log10.
    QTest::newRow("level on the lowest value") << 1e4 << 10.0 << 10.0 << true << false << 0.0;
    // 10 - 10 = 0 under the fraction. The 0.0 in the last column is a filler that the test does
    // not read.
    QTest::newRow("linear level on the lowest value")
        << 50.0 << 10.0 << 10.0 << false << false << 0.0;
    QTest::newRow("lowest 0, level 1 under log10") << 1e4 << 1.0 << 0.0 << true << false << 0.0;
}

void TestReworkArithmetic::in4BackgroundFactors()
{
    QFETCH(double, c);
    QFETCH(double, h);
    QFETCH(double, low);
    QFETCH(bool, yLog);
    QFETCH(bool, made);
    const std::optional<AuBackgroundScale> scale = AuBackgroundScale::make(c, h, low, yLog);
    QCOMPARE(scale.has_value(), made);
    // With no scale made there is nothing to dereference, so the absence checked above is the
    // whole result.
    if (!made)
        return;
    QFETCH(double, used);
    // Each row checks the member for its axis: power on a log axis, magnify on a linear one.
    QVERIFY(qFuzzyCompare(yLog ? scale->power : scale->magnify, used));
}

void TestReworkArithmetic::valueCorrectionDivisor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("usable");
    QTest::newRow("1.5") << 1.5 << true;
    // The sign does not matter; a divisor has to be finite and other than 0.
    QTest::newRow("negative") << -2.0 << true;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("no number") << std::nan("") << false;
}

void TestReworkArithmetic::valueCorrectionDivisor()
{
    QFETCH(double, factor);
    QFETCH(bool, usable);
    QCOMPARE(ValueCorrection::isUsableDivisor(factor), usable);
    QCOMPARE(ValueCorrection::notFiniteMessage,
             QStringLiteral("factor is not a finite number; nothing changed"));
}

QTEST_APPLESS_MAIN(TestReworkArithmetic)
#include "tst_reworkarithmetic.moc"
