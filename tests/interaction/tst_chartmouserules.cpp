// The texts of the chart's mouse handlers and the value nudge of the
// data-point editor, on plain numbers.
#include <QTest>

#include <cmath>

#include "interaction/chartmousetext.h"
#include "interaction/datapointrules.h"

// Qt Test fills a table from each _data slot and then calls the test of the same name once per
// row. The rows feed plain numbers straight into ChartMouseText and DataPointRules and compare
// what comes back, so no chart or window takes part.
class TestChartMouseRules : public QObject
{
    Q_OBJECT
private slots:
    void statusText_data();
    void statusText();
    void pointTexts();
    void nudge_data();
    void nudge();
    void upThenDownReturns();
};

void TestChartMouseRules::statusText_data()
{
    QTest::addColumn<bool>("y3Shown");
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<QString>("text");
    QTest::newRow("linear x, log Y1 and Y2")
        << false << false << "        X: 512.35, Y1: 1.2346e+18, Y2: 3.0000e+05, Px: 600, Py: 301";
    // The third axis's number takes the Y2 axis's form.
    QTest::newRow("Y3 shown")
        << true << false
        << "        X: 512.35, Y1: 1.2346e+18, Y2: 3.0000e+05, Y3: 7.0000e-03, Px: 600, Py: 301";
    QTest::newRow("log x") << false << true
                           << "        X: 5.1235e+02, Y1: 1.2346e+18, Y2: 3.0000e+05, Px: 600, Py: 301";
}

void TestChartMouseRules::statusText()
{
    QFETCH(bool, y3Shown);
    QFETCH(bool, xLog);
    QFETCH(QString, text);
    ChartMouseText::MousePlace place;
    place.x = 512.345;
    place.y1 = 1.23456e18;
    place.y2 = 3e5;
    place.y3 = 0.007;
    place.xLog = xLog;
    // Y1 and Y2 stay logarithmic in every row, which is why 0.007 comes out as 7.0000e-03 when Y3
    // is shown. y3 is filled in even when y3Shown is false, so the flag alone decides whether it
    // appears.
    place.y1Log = true;
    place.y2Log = true;
    place.y3Shown = y3Shown;
    place.pixelX = 600;
    place.pixelY = 301;
    QCOMPARE(ChartMouseText::statusText(place), text);
}

void TestChartMouseRules::pointTexts()
{
    QCOMPARE(ChartMouseText::redPointText(12.5, 3.2e18), QStringLiteral("(12.50, 3.2000e+18)"));
    // Whatever the scales, the red point writes x fixed and y in exponent form.
    QCOMPARE(ChartMouseText::redPointText(1e4, 0.5), QStringLiteral("(10000.00, 5.0000e-01)"));
    // The flags give the x scale, then the y scale: true writes four decimals in exponent form,
    // false two fixed decimals. The next call swaps them.
    QCOMPARE(ChartMouseText::pointText(30, 3e18, false, true), QStringLiteral("(30.00, 3.0000e+18)"));
    QCOMPARE(ChartMouseText::pointText(100, 42, true, false), QStringLiteral("(1.0000e+02, 42.00)"));
}

void TestChartMouseRules::nudge_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("steps");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<bool>("factorStep");
    QTest::addColumn<double>("moved"); // NaN: refused

    const double nan = std::nan("");
    // Six decades: one step up is a factor 10^(6/200).
    QTest::newRow("log up") << 1e18 << 1.0 << 1e15 << 1e21 << true << true << 1e18 * std::pow(10.0, 0.03);
    // A linear step is one 200th of the range: (1000 - 0) / 200 = 5, so 5 goes to 10 here and to 0
    // in the next row.
    QTest::newRow("linear up") << 5.0 << 1.0 << 0.0 << 1000.0 << false << false << 10.0;
    QTest::newRow("linear down") << 5.0 << -1.0 << 0.0 << 1000.0 << false << false << 0.0;
    // A Y2 point steps by the factor even on a linear axis.
    QTest::newRow("Y2 linear factor") << 5.0 << 1.0 << 1.0 << 100.0 << false << true
                                      << 5.0 * std::pow(100.0, 0.005);
    // A range starting at 0 has no factor.
    QTest::newRow("factor from 0") << 5.0 << 1.0 << 0.0 << 100.0 << false << true << nan;
    QTest::newRow("negative factor base") << 5.0 << 1.0 << -1.0 << 100.0 << false << true << nan;
    // Below 0 on a logarithmic axis.
    QTest::newRow("log, not positive") << 5.0 << -1.0 << 0.0 << 2000.0 << true << false << nan;
    // The factor is (1e300 / 1)^(1/200) = 10^1.5, about 31.6. Multiplying 1e308 by it passes the
    // largest double, so the nudge is refused instead of giving infinity.
    QTest::newRow("overflow") << 1e308 << 1.0 << 1.0 << 1e300 << true << true << nan;
}

void TestChartMouseRules::nudge()
{
    QFETCH(double, value);
    QFETCH(double, steps);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, logScale);
    QFETCH(bool, factorStep);
    QFETCH(double, moved);
    const std::optional<double> result =
        DataPointRules::nudgedValue(value, steps, {lower, upper, logScale, factorStep});
    // NaN is unequal even to itself, so the refusal mark needs isnan. In the other branch QVERIFY
    // leaves the function on an empty result, before *result could be read.
    if (std::isnan(moved)) {
        QVERIFY(!result);
    } else {
        QVERIFY(result);
        QCOMPARE(*result, moved);
    }
}

void TestChartMouseRules::upThenDownReturns()
{
    const DataPointRules::ValueAxis log{1e15, 1e21, true, true};
    // One step up multiplies by 10^0.03, to about 3.2146e18, and one down undoes it. QCOMPARE on
    // doubles tolerates the rounding left over.
    const double up = *DataPointRules::nudgedValue(3e18, 1, log);
    QCOMPARE(*DataPointRules::nudgedValue(up, -1, log), 3e18);
    const DataPointRules::ValueAxis linear{0, 1000, false, false};
    QCOMPARE(*DataPointRules::nudgedValue(*DataPointRules::nudgedValue(7, 1, linear), -1, linear), 7.0);
}

QTEST_APPLESS_MAIN(TestChartMouseRules)
#include "tst_chartmouserules.moc"
