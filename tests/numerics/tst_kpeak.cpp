/*
 * Checks how KPeak scores the likeness of two peaks, from -1 for opposite or unusable ones to 1
 * for equal ones. The curves are synthetic bells around key 10, sampled at different densities,
 * and similarityBetween() is called both with derivatives handed in and with those it makes
 * itself. Further tests watch the plot, since a comparison must leave no graph behind nor add one
 * for a moment. The last test repeats the comparison on a plain QCustomPlot without a workbench.
 */
#include <QTest>

#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "numerics/kpeak.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

namespace {
// A peak at depth 10 on a curve with one point per step.
QCPGraph* setPeakPoints(QCPGraph* graph, double step, double height)
{
    // The small margin in the loop keeps key 20 in when added steps round up a little. Step 1.0
    // gives 21 points and 0.5 gives 41. Adding 1.0 keeps every value above zero, which the log
    // axis runs need, and puts the top at height + 1, hence the peak points (10, 101).
    QVector<double> keys, values;
    for (double x = 0; x <= 20.0 + 1e-9; x += step) {
        keys.append(x);
        values.append(height * std::exp(-0.1 * (x - 10) * (x - 10)) + 1.0);
    }
    // The keys are built in ascending order, so true tells QCustomPlot that it need not sort them.
    graph->setData(keys, values, true);
    return graph;
}

QCPGraph* peakCurve(VorlixWorkbench* wb, double step, double height)
{
    return setPeakPoints(wb->addGraph(), step, height);
}

// Keeps the keys and multiplies the values, so each point pairs with its source point at one
// constant ratio.
QCPGraph* scaledCopy(VorlixWorkbench* wb, const QCPGraph* source, double factor)
{
    const QVector<double> keys = keysOf(source);
    QVector<double> values = valuesOf(source);
    for (double& v : values)
        v *= factor;
    QCPGraph* graph = wb->addGraph();
    graph->setData(keys, values, true);
    return graph;
}
} // namespace

class TestKPeak : public QObject
{
    Q_OBJECT
private slots:
    void accessorsAndWeight();
    void givenDerivatives_data();
    void givenDerivatives();
    void peaksOutsideTheirCurves_data();
    void peaksOutsideTheirCurves();
    void derivativesMadeHereAreRemovedAgain();
    void comparisonAddsNothingToTheChart();
    void comparesOnABareChart_data();
    void comparesOnABareChart();
};

void TestKPeak::accessorsAndWeight()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* curve = peakCurve(wb.window, 1.0, 100);
    const KPeak a(curve, QCPGraphData(10, 101));
    const KPeak b(curve, QCPGraphData(30, 5));
    QCOMPARE(a.getCurve(), curve);
    QCOMPARE(a.getPosition(), 10.0);
    QCOMPARE(a.getPeakPoint().value, 101.0);
    // Peaks 20 keys apart weigh e. QCOMPARE allows doubles a relative difference of about 1e-12,
    // so these digits are enough.
    QCOMPARE(a.positionWeight(b), 2.71828182846);
}

void TestKPeak::givenDerivatives_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("similarity");
    QTest::newRow("same derivative") << 1.0 << 1.0;
    // Each pair is v and -v: 1 - |1 + 1| / (2 * 1) = 0, and 2 * 0 - 1 = -1.
    QTest::newRow("negated derivative") << -1.0 << -1.0;
    // Each pair: 1 - |1 - 3| / (2 * 3) = 2/3, so 2 * 2/3 - 1.
    QTest::newRow("three times the derivative") << 3.0 << 1.0 / 3.0;
}

void TestKPeak::givenDerivatives()
{
    QFETCH(double, factor);
    QFETCH(double, similarity);
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* curve = peakCurve(wb.window, 1.0, 100);
    // Not the derivative of the curve at all: the method compares whatever graphs it is handed.
    // One factor for all points gives every pair the same score, so the expected number can be
    // worked out from a single pair.
    QCPGraph* derivative1 = peakCurve(wb.window, 1.0, 50);
    QCPGraph* derivative2 = scaledCopy(wb.window, derivative1, factor);
    const KPeak a(curve, QCPGraphData(10, 101));
    const KPeak b(curve, QCPGraphData(10, 101));
    QCOMPARE(a.similarityBetween(b, 2, derivative1, derivative2, keysOf(derivative1).toList(),
                                 keysOf(derivative2).toList()),
             similarity);
}

void TestKPeak::peaksOutsideTheirCurves_data()
{
    QTest::addColumn<double>("position");
    // The keys run from 0 to 20, so each row lies just past one end.
    QTest::newRow("negative position") << -1.0;
    QTest::newRow("beyond the last key") << 21.0;
}

void TestKPeak::peaksOutsideTheirCurves()
{
    QFETCH(double, position);
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* curve = peakCurve(wb.window, 1.0, 100);
    const KPeak inside(curve, QCPGraphData(10, 101));
    const KPeak outside(curve, QCPGraphData(position, 1));
    // Either peak may be the one outside, and the form with given derivatives must refuse it too.
    // The refusal value is also the lowest score, so a caller can't tell the two apart.
    QCOMPARE(inside.similarityBetween(outside, 2), -1.0);
    QCOMPARE(outside.similarityBetween(inside, 2), -1.0);
    QCOMPARE(outside.similarityBetween(inside, 2, curve, curve, keysOf(curve).toList(),
                                       keysOf(curve).toList()),
             -1.0);
}

void TestKPeak::derivativesMadeHereAreRemovedAgain()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* coarse = peakCurve(wb.window, 1.0, 100);
    QCPGraph* fine = peakCurve(wb.window, 0.5, 100);
    wb->ui->customPlot->yAxis->setScaleType(QCPAxis::stLinear);
    // Counted after both curves are in, so that only graphs left by the comparisons would change
    // it.
    const int graphs = wb->ui->customPlot->graphCount();
    const KPeak a(coarse, QCPGraphData(10, 101));
    const KPeak same(coarse, QCPGraphData(10, 101));
    QCOMPARE(a.similarityBetween(same, 2), 1.0);
    // The finer curve is resampled to the coarse one's density first, so the
    // same peak shape compares as nearly equal.
    const KPeak b(fine, QCPGraphData(10, 101));
    const double s = a.similarityBetween(b, 3);
    QVERIFY2(s > 0.95 && s <= 1.0, qPrintable(QString::number(s)));
    QCOMPARE(wb->ui->customPlot->graphCount(), graphs);
}

// The comparison works on the curves' points: not even a working copy that
// goes again joins the chart.
void TestKPeak::comparisonAddsNothingToTheChart()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* coarse = peakCurve(wb.window, 1.0, 100);
    QCPGraph* fine = peakCurve(wb.window, 0.5, 100);
    const KPeak a(coarse, QCPGraphData(10, 101));
    const KPeak b(fine, QCPGraphData(10, 101));
    // graphCount() before and after would miss a graph that is added and removed again, so the
    // additions themselves are counted.
    const ChartAdditions additions(wb->ui->customPlot);
    QVERIFY(a.similarityBetween(b, 3) > 0.95);
    // A score above -1 shows that the peaks were really compared and not turned away, which would
    // make the zero below worthless.
    QVERIFY(a.similarityBetween(b, 2, coarse, fine, keysOf(coarse).toList(), keysOf(fine).toList()) > -1.0);
    QCOMPARE(additions.count(), 0);

    // The counter sees a graph that comes and goes.
    QCustomPlot* plot = wb->ui->customPlot;
    // The constructor registers the graph with the plot its axes belong to, and removeGraph()
    // deletes it, so nothing is left to free.
    plot->removeGraph(new QCPGraph(plot->xAxis, plot->yAxis));
    QVERIFY(additions.count() > 0);
}

void TestKPeak::comparesOnABareChart_data()
{
    QTest::addColumn<bool>("logValues");
    QTest::newRow("linear values") << false;
    QTest::newRow("log values") << true;
}

// A chart without a main window: the peaks compare in the chart's own log
// mode, and the comparison leaves the chart as it was.
void TestKPeak::comparesOnABareChart()
{
    QFETCH(bool, logValues);
    QCustomPlot plot;
    // Set before any comparison, because the log mode is read from the chart's own axis when there
    // is no main window to ask.
    plot.yAxis->setScaleType(logValues ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    QCPGraph* coarse = setPeakPoints(plot.addGraph(), 1.0, 100);
    QCPGraph* fine = setPeakPoints(plot.addGraph(), 0.5, 100);
    const KPeak a(coarse, QCPGraphData(10, 101));
    const KPeak same(coarse, QCPGraphData(10, 101));
    const KPeak b(fine, QCPGraphData(10, 101));
    // Key 21 lies past the last key, so the refusal has to work without a workbench as well.
    const KPeak outside(fine, QCPGraphData(21, 1));
    QCOMPARE(a.similarityBetween(same, 2), 1.0);
    const double s = a.similarityBetween(b, 3);
    QVERIFY2(s > 0.95 && s <= 1.0, qPrintable(QString::number(s)));
    QCOMPARE(a.similarityBetween(outside, 2), -1.0);
    // Just the two curves added above.
    QCOMPARE(plot.graphCount(), 2);
}

QTEST_MAIN(TestKPeak)
#include "tst_kpeak.moc"
