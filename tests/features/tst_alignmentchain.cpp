#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/featurealignment.h"
#include "plot/tessalineplot.h"
#include "support/alignsteps.h"
#include "support/alprofiles.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

// A chain of auto-process steps through the step executor on two generated
// measurements of one Al/In/Ga/C structure: each step moves the curves as
// its procedure says, and undoing the steps restores every curve.
class TestAlignmentChain : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAlignmentChain() : WorkbenchTest(cEngineer) {}

private slots:
    void chainMovesTheCurvesAndIsUndoneStepByStep();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    // The half-height centre of an Al peak, found with the Al threshold of
    // the curve named thresholdOf (the curve itself when empty).
    double peakCentre(const QString& name, int peak, const QString& thresholdOf = QString())
    {
        QCPGraph* al = graph(name);
        const double threshold =
            wb()->featureAlignment().procedures().get_Al_threshold(graph(thresholdOf.isEmpty() ? name : thresholdOf), 0, 4000);
        return wb()->featureAlignment().procedures().getCenter_of_HHW(al, threshold, peak, 300);
    }
    static bool near(double a, double b, double tolerance = 1e-9)
    {
        return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
    }
    static QString mismatch(double actual, double expected)
    {
        return QStringLiteral("%1 against %2").arg(actual, 0, 'g', 15).arg(expected, 0, 'g', 15);
    }
};

void TestAlignmentChain::chainMovesTheCurvesAndIsUndoneStepByStep()
{
    TessalinePlot* plot = wb()->ui->customPlot;
    plot->xAxis->setScaleType(QCPAxis::stLinear);
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    // Measurement 3 is the reference; measurement 1 sputters 5 % slower,
    // starts 45 nm deeper and reads every value 20 % high.
    LayerStack stack;
    // C dips off the wells' depths, so the carbon shift has a way to go.
    stack.cDips = {310, 330, 352};
    const QStringList elements{"Al", "In", "Ga", "C"};
    addMeasurement(wb(), QStringLiteral("1"), stack, {0.95, 45, 5, 1.2}, elements);
    addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), elements);
    const QStringList names = curveNames(wb());
    QList<QVector<double>> keysBefore, valuesBefore;
    for (const QString& name : names) {
        keysBefore.append(keysOf(graph(name)));
        valuesBefore.append(valuesOf(graph(name)));
    }
    const auto unchanged = [&](const QString& name) {
        const int i = names.indexOf(name);
        return keysOf(graph(name)) == keysBefore[i] && valuesOf(graph(name)) == valuesBefore[i];
    };
    const int historyBefore = wb()->get_undoStack_Size();

    // 1. Group normalize: measurement 1 comes down to the Ga level of 3.
    QCOMPARE(playStep(wb(), QStringLiteral("Ga-1"), QStringLiteral("group normalize"),
                      QStringLiteral("Ga-3"), 1),
             QStringLiteral("done"));
    {
        // Over the smaller first key to the smaller last key.
        const double left = 0, right = std::min(keysOf(graph(QStringLiteral("Ga-1"))).last(),
                                                keysOf(graph(QStringLiteral("Ga-3"))).last());
        const double src = wb()->featureAlignment().procedures().get_avg_between(graph(QStringLiteral("Ga-1")), left, right);
        const double des = wb()->featureAlignment().procedures().get_avg_between(graph(QStringLiteral("Ga-3")), left, right);
        QVERIFY2(near(src, des), qPrintable(mismatch(src, des)));
        const double ratio = valuesBefore[names.indexOf(QStringLiteral("In-1"))].first() /
                             valuesOf(graph(QStringLiteral("In-1"))).first();
        QVERIFY2(ratio > 1.1 && ratio < 1.3, qPrintable(QString::number(ratio)));
        QVERIFY(unchanged(QStringLiteral("Al-3")) && unchanged(QStringLiteral("Ga-3")));
    }

    const double centresBefore[] = {peakCentre(QStringLiteral("Al-1"), 0),
                                    peakCentre(QStringLiteral("Al-1"), 1)};
    // 2. Peak align: measurement 1 is split after its first Al peak, and each
    // half moves so that its first peak's centre meets Al-3's.
    QCOMPARE(playStep(wb(), QStringLiteral("Al-1"), QStringLiteral("peak align"),
                      QStringLiteral("Al-3"), 2),
             QStringLiteral("done"));
    QCOMPARE(curveNames(wb()), names);
    // Both curves' centres are found with the source's threshold. The halves
    // met exactly; on the merged curves the edges of the first peak reach
    // past the split, which moves its centre by a few thousandths.
    const QString al1 = QStringLiteral("Al-1");
    for (int peak = 0; peak < 2; ++peak) {
        const double moved = peakCentre(al1, peak),
                     target = peakCentre(QStringLiteral("Al-3"), peak, al1);
        QVERIFY2(std::abs(moved - target) < 0.05, qPrintable(mismatch(moved, target)));
        QVERIFY(std::abs(centresBefore[peak] - target) > 5);
    }
    QVERIFY(std::abs(peakCentre(QStringLiteral("Al-1"), 2) -
                     peakCentre(QStringLiteral("Al-3"), 2)) > 5);
    QVERIFY(keysOf(graph(QStringLiteral("In-1"))) !=
            keysBefore[names.indexOf(QStringLiteral("In-1"))]);
    for (const QString& name : QStringList{"Al-3", "In-3", "Ga-3", "C-3"})
        QVERIFY2(unchanged(name), qPrintable(name));

    // 3. Ga-1 alone: every pot hole onto the centre of Al-3's next peak, then
    // its tail onto the end of Al-1.
    const QVector<double> al1Keys = keysOf(graph(QStringLiteral("Al-1")));
    QCOMPARE(playStep(wb(), QStringLiteral("Ga-1"), QStringLiteral("Ga-1 feature-point align Al-3"),
                      QStringLiteral("Al-3"), 3),
             QStringLiteral("done"));
    const QList<double> holes = wb()->featureAlignment().procedures().get_All_PotHoleCenter_FromLeft(graph(QStringLiteral("Ga-1")));
    QCOMPARE(holes.size(), 3);
    for (int i = 0; i < holes.size(); ++i)
        QVERIFY2(near(holes[i], peakCentre(QStringLiteral("Al-3"), i + 1)),
                 qPrintable(mismatch(holes[i], peakCentre(QStringLiteral("Al-3"), i + 1))));
    // The tail moved left here, so the overlap resolution of the merge
    // repeats points after it: the end of Al-1 lies on a point of Ga-1.
    const QVector<double> ga1Keys = keysOf(graph(QStringLiteral("Ga-1")));
    QVERIFY(std::any_of(ga1Keys.cbegin(), ga1Keys.cend(),
                        [&](double k) { return near(k, al1Keys.last()); }));
    QVERIFY(ga1Keys.last() > al1Keys.last());
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), al1Keys);
    QCOMPARE(wb()->getGroupId(graph(QStringLiteral("Ga-1"))),
             wb()->getGroupId(graph(QStringLiteral("Al-1"))));

    // 4. The carbon shift: C-1 alone, so that its minimum nearest to the last
    // In-3 peak lies on that peak.
    const double inPeak = wb()->featureAlignment().procedures().get_In_LastPeak(QStringLiteral("In-3"));
    QVERIFY2(std::abs(inPeak - 340) < 5, qPrintable(QString::number(inPeak)));
    const QVector<double> c1Keys = keysOf(graph(QStringLiteral("C-1")));
    double chosen = 0;
    const QList<QCPGraphData> minima = wb()->featureAlignment().procedures().get_all_localMinima(graph(QStringLiteral("C-1")));
    for (int i = 1; i < minima.size() && chosen == 0; ++i)
        if (minima[i - 1].key <= inPeak && inPeak < minima[i].key)
            chosen = inPeak - minima[i - 1].key <= minima[i].key - inPeak ? minima[i - 1].key
                                                                          : minima[i].key;
    QVERIFY2(std::abs(chosen - inPeak) > 2, qPrintable(mismatch(chosen, inPeak)));
    const QVector<double> in1Keys = keysOf(graph(QStringLiteral("In-1")));
    QCOMPARE(playStep(wb(), QStringLiteral("C-1"), QStringLiteral("feature-point align"),
                      QStringLiteral("In-3"), 4),
             QStringLiteral("done"));
    QVector<double> shifted = c1Keys;
    for (double& k : shifted)
        k -= chosen - inPeak;
    QCOMPARE(keysOf(graph(QStringLiteral("C-1"))), shifted);
    QCOMPARE(keysOf(graph(QStringLiteral("In-1"))), in1Keys);

    // One snapshot per step; undoing them brings every curve back.
    QCOMPARE(wb()->get_undoStack_Size(), historyBefore + 4);
    for (int step = 0; step < 4; ++step)
        wb()->z_stackUndo();
    QCOMPARE(curveNames(wb()), names);
    for (const QString& name : names)
        QVERIFY2(unchanged(name), qPrintable(name));
}

QTEST_MAIN(TestAlignmentChain)
#include "tst_alignmentchain.moc"
