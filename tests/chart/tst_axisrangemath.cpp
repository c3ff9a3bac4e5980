/*
 * Checks the arithmetic that widens an axis range until a mark, with its reach in pixels, fits on
 * the axis. A data row gives the range, the mark and the range expected back. The test passes its
 * fetched copies to be changed in place, compares both ends, then works out the mark's pixel
 * position on the new range.
 */
#include <QTest>

#include <cmath>

#include "chart/axisrangemath.h"

class TestAxisRangeMath : public QObject
{
    Q_OBJECT
private slots:
    void growToHold_data();
    void growToHold();
};

// An axis 500 pixels long unless a row says otherwise; a mark reaching
// `above` pixels over its value and `below` under it.
void TestAxisRangeMath::growToHold_data()
{
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("above");
    QTest::addColumn<double>("below");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("newLower");
    QTest::addColumn<double>("newUpper");
    // The reach takes 10 of 100 pixels, so 95 must land at 0.9 of the axis: the top becomes 95 /
    // 0.9, about 105.56.
    QTest::newRow("linear, past the top") << false << 0.0 << 100.0 << 95.0 << 10.0 << 0.0 << 100.0
                                          << 0.0 << 95 / 0.9;
    QTest::newRow("log, a decade over a fitted top")
        << true << 1e15 << 1e20 << 1e21 << 50.0 << 10.0 << 500.0 << 1e15
        << std::pow(10.0, 15 + 6 / 0.9);
    // In exponents, 25 of 500 pixels is 0.05. With the top held at 20, the bottom becomes (15 -
    // 0.05 * 20) / 0.95 = 14 / 0.95, about 14.74.
    QTest::newRow("log, under the bottom") << true << 1e15 << 1e20 << 1e15 << 0.0 << 25.0 << 500.0
                                           << std::pow(10.0, 14 / 0.95) << 1e20;
    QTest::newRow("inside stays") << true << 1e15 << 1e22 << 1e19 << 40.0 << 40.0 << 500.0 << 1e15
                                  << 1e22;
    QTest::newRow("taller than the axis") << false << 0.0 << 100.0 << 150.0 << 300.0 << 300.0
                                          << 500.0 << 0.0 << 100.0;
    QTest::newRow("no value of a log axis") << true << 1e15 << 1e20 << -5.0 << 10.0 << 10.0 << 500.0
                                            << 1e15 << 1e20;
    QTest::newRow("no axis length yet") << false << 0.0 << 100.0 << 150.0 << 10.0 << 10.0 << 0.0
                                        << 0.0 << 100.0;
}

void TestAxisRangeMath::growToHold()
{
    QFETCH(bool, logScale);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, value);
    QFETCH(double, above);
    QFETCH(double, below);
    QFETCH(double, length);
    AxisRangeMath::growToHold(&lower, &upper, logScale, value, above, below, length);
    QTEST(lower, "newLower");
    QTEST(upper, "newUpper");
    // The mark now lies inside, with its reach, wherever it could.
    const double at = AxisRangeMath::fractionOf(lower, upper, value, logScale) * length;
    // The rows left out here have no fit to measure; they only have to return their range
    // unchanged.
    if (length > 0 && above + below < length && (!logScale || value > 0)) {
        QVERIFY(at + above <= length * (1 + 1e-12));
        QVERIFY(at - below >= -length * 1e-12);
    }
}

QTEST_APPLESS_MAIN(TestAxisRangeMath)
#include "tst_axisrangemath.moc"
