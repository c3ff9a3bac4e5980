/*
 * Checks CurveInfo on an eleven-point curve with its peak at key 2.5: peak position, maximum,
 * decay length and dose, partly as formatted text, and with or without a second, smoothed graph.
 * Each graph belongs to a BareChart declared before the CurveInfo that reads it, so it outlives
 * its reader.
 */
#include <QTest>

#include <cmath>

#include "numerics/curveinfo.h"
#include "support/barechart.h"

namespace {
// Rising from 1e16 to 1e19 at depth 2.5 and falling back, every 0.5.
QCPGraph* implantCurve(BareChart& chart, double scale)
{
    const QVector<double> v{1e16, 1e17, 1e18, 5e18, 9e18, 1e19, 7e18, 4e18, 1e18, 1e17, 1e16};
    QVector<double> keys, values;
    for (int i = 0; i < v.size(); ++i) {
        keys.append(0.5 * i);
        values.append(v[i] * scale);
    }
    QCPGraph* graph = chart.curves->addGraph();
    // The final true promises that the keys are already ascending, so the plot skips sorting; the
    // loop above guarantees it.
    graph->setData(keys, values, true);
    return graph;
}
} // namespace

class TestCurveInfo : public QObject
{
    Q_OBJECT
private slots:
    void readsTheChartCurve();
    void smoothedCurveGivesTheCrossings();
    void nullCurveReadsAsEmpty();
    void digitCount_data();
    void digitCount();
};

void TestCurveInfo::readsTheChartCurve()
{
    BareChart chart;
    QCPGraph* curve = implantCurve(chart, 1.0);
    const CurveInfo info(curve, -1e20, 1e20);
    QCOMPARE(info.getGraph(), curve);
    QCOMPARE(info.getLeftBoundary(), -1e20);
    QCOMPARE(info.getRpString(0, 5, 0.8, 0, 0, nullptr, "nm"), QStringLiteral("Rp: 2.50 nm\n"));
    QCOMPARE(info.getCpString(0, 5, 0.8, 0, 0, nullptr),
             QStringLiteral("Cp: 7.00e+18 [atoms/cm3]\n"));
    QCOMPARE(info.statistics().getMaxString(0, 5), QStringLiteral("Max: 1.000e+19\n"));
    // Only key 1.5 lies between 1.2 and 1.8, yet two points come back, the inner one first. The
    // size is thus not the number of points inside.
    QCOMPARE(info.statistics().getDataListBetween(1.2, 1.8).size(), 2);
    QCOMPARE(info.statistics().getDataListBetween(1.2, 1.8)[0].key, 1.5);
    // The value falls from 1e19 at 2.5 to 1e18 at 4.0, one decade over 1.5 nm.
    QCOMPARE(info.statistics().getDecayLengthString(2.5, 4.0, "nm"),
             QStringLiteral("Decay Length: 1.500e+00 nm/decade"));
    // Trapezoids over [0, 1]: 0.5 * (1e16 + 1e17) / 2 + 0.5 * (1e17 + 1e18) / 2, in nm.
    QCOMPARE(info.statistics().getDose(0, 1, 0, "nm"), (0.25 * 1.1e17 + 0.25 * 1.1e18) * 1e-7);
}

void TestCurveInfo::smoothedCurveGivesTheCrossings()
{
    BareChart chart;
    const CurveInfo info(implantCurve(chart, 1.0), -1e20, 1e20);
    QCPGraph* smoothed = implantCurve(chart, 0.9);
    QCOMPARE(info.getRp_LRPosList(0, 5, 0.8, 0, 0, smoothed), (QList<double>{2.0, 2.5}));
    // The result is the middle of the two crossings, (2.0 + 2.5) / 2 = 2.25. The unit is only
    // appended; the keys are not converted.
    QCOMPARE(info.getRpString(0, 5, 0.8, 0, 0, smoothed, "um"), QStringLiteral("Rp: 2.25 um\n"));
}

void TestCurveInfo::nullCurveReadsAsEmpty()
{
    const CurveInfo info(nullptr, 0, 1);
    // Without points each query has its own empty result: 1e20 for the minimum, NaN for the
    // position, an empty string for its text, but a complete line with zero for the dose.
    QCOMPARE(info.statistics().getMin(-1e20, 1e20), 1e20);
    QVERIFY(std::isnan(info.getRp(0, 5, 0.8, 0, 0, nullptr)));
    QCOMPARE(info.getRpString(0, 5, 0.8, 0, 0, nullptr, "nm"), QString());
    QCOMPARE(info.statistics().getDoseString(0, 5, 0, "nm"),
             QStringLiteral("Dose: 0.00e+00 [atoms/cm2]\n"));
}

void TestCurveInfo::digitCount_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("count");
    QTest::newRow("0, 0") << 0.0 << 0 << 1;
    // The fraction is cut off, not rounded: rounding 999.9 would give 1000 and four digits. The
    // row above fixes that zero has one digit.
    QTest::newRow("999.9, 0") << 999.9 << 0 << 3;
    QTest::newRow("0.5, 2") << 0.5 << 2 << 2;
}

void TestCurveInfo::digitCount()
{
    QFETCH(double, x);
    QFETCH(int, offset);
    QFETCH(int, count);
    QCOMPARE(CurveInfo::getDigitCount(x, offset), count);
}

QTEST_MAIN(TestCurveInfo)
#include "tst_curveinfo.moc"
