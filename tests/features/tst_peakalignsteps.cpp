#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// One Gaussian peak of a generated profile.
struct ProfilePeak
{
    double centre;
    double height;
    double sigma;
};

// A generated depth profile: a point every `step` nm from 0 to `depth`, a
// background that repeats base, base + ripple, base + 2 ripple (counting
// noise), an optional layer of `layerLevel` from `layerFrom` on (rippled by
// 1 %), and Gaussian peaks. Each point takes the highest of them, so a peak
// centred on a point is exactly symmetric where it stands above the rest.
struct Profile
{
    double step = 2;
    double depth = 1500;
    double base = 50;
    double ripple = 1;
    QVector<ProfilePeak> peaks;
    double layerFrom = -1;
    double layerLevel = 0;

    QVector<double> keys() const
    {
        QVector<double> k;
        const int n = int(std::lround(depth / step));
        for (int i = 0; i <= n; ++i)
            k.append(i * step);
        return k;
    }
    QVector<double> values() const
    {
        QVector<double> v;
        const QVector<double> k = keys();
        for (int i = 0; i < k.size(); ++i) {
            double value = base + ripple * (i % 3);
            if (layerFrom >= 0 && k[i] >= layerFrom)
                value = std::max(value, layerLevel * (1 + 0.01 * (i % 3)));
            for (const ProfilePeak& p : peaks) {
                const double x = (k[i] - p.centre) / p.sigma;
                value = std::max(value, p.height * std::exp(-0.5 * x * x));
            }
            v.append(value);
        }
        return v;
    }
};

// Al-rich layers as peaks of 1e5 counts (10 nm wide) over a GaAs background
// of 50 counts, so the wells between them lie below the 100-count bottom threshold.
Profile alProfile(const QVector<double>& centres)
{
    Profile p;
    for (double c : centres)
        p.peaks.append({c, 1e5, 10});
    return p;
}

// An indium multi-quantum-well block every 1 nm: wells of 1e4 counts over a
// background of 10 counts.
Profile inProfile(const QVector<double>& centres, double sigma = 2, double depth = 600)
{
    Profile p;
    p.step = 1;
    p.depth = depth;
    p.base = 10;
    for (double c : centres)
        p.peaks.append({c, 1e4, sigma});
    return p;
}

// A silicon profile every 2 nm: a doping peak of 5e18 after the MQW, an
// n-doped layer of 3e18 from 700 nm on with a marker peak of 8e18, over 1e17.
Profile siProfile(double dopingPeak, double marker)
{
    Profile p;
    p.base = 1e17;
    p.ripple = 1e15;
    p.peaks = {{dopingPeak, 5e18, 8}, {marker, 8e18, 8}};
    p.layerFrom = 700;
    p.layerLevel = 3e18;
    return p;
}
} // namespace

// The aluminium, silicon and MQW peak alignments through the step executor
// on generated profiles: the splits at wells and their merges, the stretches
// peak by peak, the group aligns of successive steps and the relationship
// check, each undone as a whole.
class TestPeakAlignSteps : public WorkbenchTest
{
    Q_OBJECT
public:
    TestPeakAlignSteps() : WorkbenchTest(cEngineer) {}

private slots:
    void fallingEdgeAlignMeetsTheWellBottoms();
    void alPeakAlignSplitsAtTheWellAndMergesBack_data();
    void alPeakAlignSplitsAtTheWellAndMergesBack();
    void alPeakAlignWithoutASecondLayerMovesNothing();
    void alPeakAlignWithOverlappingHalvesFails();
    void siPeakAlignSplitsBehindTheDopingPeak();
    void al3PeakAlignAl2PeakByPeak();
    void autoPeakAlignSnapshotsForTheReworkWindow();
    void autoPeakAlignOntoTheMergedReference();
    void autoPeakAlignAtTheReworkWindowsSplitLine();
    void autoPeakAlignOnALogDepthAxisMovesNothing();
    void al3PeakAlignAl2WithOverlappingPiecesFails();
    void al2PeakAlignAl1_data();
    void al2PeakAlignAl1();
    void mqwAlignLandsTheBlockEnds_data();
    void mqwAlignLandsTheBlockEnds();
    void mqwAlignWithoutValleysOnEitherCurve();
    void centerOfMqwBlock_data();
    void centerOfMqwBlock();
    void mqwBottomPositions();
    void groupedAlignOnAluminiumPeakByPeak();
    void siliconArea3RefusedWallTopKeepsThePointer();
    void lastInPeakOfTheLaterIn4Curve();
    void checkRelationshipStretchesOntoTheInBottomPeak();
    void singlePeakAlignFailures_data();
    void singlePeakAlignFailures();
    void singlePeakAlignStretchesOnePeak();
    void singlePeakAlignShowsARefusedStretch();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    void setAxes(bool xLog, bool yLog)
    {
        TessalinePlot* plot = wb()->ui->customPlot;
        plot->xAxis->setScaleType(xLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        plot->yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    }
    QCPGraph* curve(const QString& name, const Profile& profile)
    {
        return addCurve(wb(), name, profile.keys(), profile.values());
    }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    QStringList sortedCurveNames() const
    {
        QStringList names = curveNames(wb());
        names.sort();
        return names;
    }
    // Every curve by name with its keys and values.
    QMap<QString, QPair<QVector<double>, QVector<double>>> chartState() const
    {
        QMap<QString, QPair<QVector<double>, QVector<double>>> state;
        for (const QString& name : curveNames(wb()))
            state.insert(name, {keysOf(graph(name)), valuesOf(graph(name))});
        return state;
    }
    // One undo brings back every curve of the state.
    void undoRestores(const QMap<QString, QPair<QVector<double>, QVector<double>>>& before)
    {
        wb()->z_stackUndo();
        QCOMPARE(chartState(), before);
    }
    double alCentre(QCPGraph* c, int peak) const
    {
        return wb()->featureAlignment().procedures().getCenter_of_HHW(c, wb()->featureAlignment().procedures().get_Al_threshold(c), peak, 300);
    }
    QList<QCPGraphData> inPeaks(QCPGraph* c) const
    {
        return wb()->featureAlignment().procedures().getPeakPoints_AboveThreshold(c, wb()->featureAlignment().procedures().get_In_Threshold(c, 0.66667), 7);
    }
    // The half-height centres (between the valleys) of the first and last In peak.
    QPair<double, double> inPeakCentres(QCPGraph* c) const
    {
        const QList<QCPGraphData> peaks = inPeaks(c);
        return {wb()->featureAlignment().procedures().getCenter_of_HHW_by_localMaxima(c, peaks.first()),
                wb()->featureAlignment().procedures().getCenter_of_HHW_by_localMaxima(c, peaks.last())};
    }
    QList<double> mqwBoundaries(QCPGraph* c) const
    {
        return wb()->featureAlignment().procedures().getBoundaryPos_of_threshold(c, wb()->featureAlignment().procedures().get_In_Threshold(c, 0.66667), -1);
    }
    QList<double> anchorKeys(QCPGraph* c, const QList<double>& indices) const
    {
        QList<double> keys;
        const QVector<double> all = keysOf(c);
        for (double i : indices)
            keys.append(all.value(int(i), -1));
        return keys;
    }
    QList<double> fourAnchors(QCPGraph* c, double peakKey) const
    {
        const std::unique_ptr<QList<double>> anchors(
            wb()->featureAlignment().procedures().get_4_AnchorIndices(c, peakKey, wb()->featureAlignment().procedures().get_Al_threshold(c)));
        return anchors ? *anchors : QList<double>();
    }
    // The curve's keys moved by `left` up to some point and by `right` from
    // there on; the first moved-by-right key (before the move) in *split.
    static bool movedInTwoParts(const QVector<double>& before, const QVector<double>& after,
                                double left, double right, double* split)
    {
        if (before.size() != after.size())
            return false;
        int i = 0;
        while (i < before.size() && after[i] == before[i] + left)
            ++i;
        if (i == 0 || i == before.size())
            return false;
        *split = before[i];
        for (; i < before.size(); ++i)
            if (after[i] != before[i] + right)
                return false;
        return true;
    }
    static bool near(double a, double b, double tolerance = 1e-6)
    {
        return qAbs(a - b) <= tolerance;
    }
};

void TestPeakAlignSteps::fallingEdgeAlignMeetsTheWellBottoms()
{
    setAxes(false, true);
    // The wells behind the first Al layers lie 18 nm apart: the whole group
    // moves by that, whatever the later layers do.
    QCPGraph* al2 = curve(QStringLiteral("Al-2"), alProfile({300, 900}));
    Profile gallium;
    gallium.base = 1e5;
    QCPGraph* ga2 = curve(QStringLiteral("Ga-2"), gallium);
    curve(QStringLiteral("Al-1"), alProfile({318, 990}));
    groupCurves(wb(), {al2, ga2});
    const auto before = chartState();
    QCOMPARE(playStep(wb(), QStringLiteral("Al-2"), QStringLiteral("falling-edge align"),
                      QStringLiteral("Al-1")),
             QStringLiteral("done"));
    QVector<double> moved = before[QStringLiteral("Al-2")].first;
    for (double& k : moved)
        k += 18;
    QCOMPARE(keysOf(al2), moved);
    QCOMPARE(keysOf(ga2), moved);
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), before[QStringLiteral("Al-1")].first);
    undoRestores(before);
}

void TestPeakAlignSteps::alPeakAlignSplitsAtTheWellAndMergesBack_data()
{
    QTest::addColumn<bool>("yLog");
    // The thresholds are a decade below the top on a log axis, 0.8 of it on a linear one.
    QTest::newRow("log value axis") << true;
    QTest::newRow("linear value axis") << false;
}

void TestPeakAlignSteps::alPeakAlignSplitsAtTheWellAndMergesBack()
{
    QFETCH(bool, yLog);
    setAxes(false, yLog);
    // Measurement 2 is 18 nm shallower at the first Al layer and 54 nm at
    // the second: the halves either side of the well move apart.
    QCPGraph* al2 = curve(QStringLiteral("Al-2"), alProfile({300, 900}));
    Profile gallium;
    gallium.base = 1e5;
    QCPGraph* ga2 = curve(QStringLiteral("Ga-2"), gallium);
    curve(QStringLiteral("Al-1"), alProfile({318, 954}));
    groupCurves(wb(), {al2, ga2});
    const auto before = chartState();
    const QVector<double> keys = keysOf(al2);

    QCOMPARE(playStep(wb(), QStringLiteral("Al-2"), QStringLiteral("peak align"),
                      QStringLiteral("Al-1")),
             QStringLiteral("done"));
    QCOMPARE(sortedCurveNames(), before.keys());
    al2 = graph(QStringLiteral("Al-2"));
    double split = 0;
    QVERIFY(movedInTwoParts(keys, keysOf(al2), 18, 54, &split));
    // The halves part at the well bottom, where Al has come down to the
    // 100-count bottom threshold.
    QVERIFY2(split > 330 && split < 400, qPrintable(QString::number(split)));
    QVERIFY(before[QStringLiteral("Al-2")].second.at(keys.indexOf(split)) <= 100);
    QCOMPARE(valuesOf(al2), before[QStringLiteral("Al-2")].second);
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-2"))), keysOf(al2));
    QVERIFY(near(alCentre(al2, 0), 318) && near(alCentre(al2, 1), 954));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), before[QStringLiteral("Al-1")].first);
    undoRestores(before);
}

void TestPeakAlignSteps::alPeakAlignWithoutASecondLayerMovesNothing()
{
    setAxes(false, true);
    // Behind the well the source has no Al layer to align: neither half
    // moves, the pieces are joined again and the step answers nothing.
    curve(QStringLiteral("Al-2"), alProfile({300}));
    curve(QStringLiteral("Al-1"), alProfile({318, 954}));
    const auto before = chartState();
    QCOMPARE(playStep(wb(), QStringLiteral("Al-2"), QStringLiteral("peak align"),
                      QStringLiteral("Al-1")),
             QStringLiteral("<none>"));
    QCOMPARE(chartState(), before);
}

void TestPeakAlignSteps::alPeakAlignWithOverlappingHalvesFails()
{
    setAxes(false, true);
    // The left half moves +54 and the right one only +18, so the left half
    // now runs past the right one's start: with "Discard Overlapped" off the
    // merge refuses, and the step must not answer "done".
    QCPGraph* al2 = curve(QStringLiteral("Al-2"), alProfile({300, 900}));
    curve(QStringLiteral("Al-1"), alProfile({354, 918}));
    const auto before = chartState();
    const QVector<double> keys = keysOf(al2);

    QCOMPARE(playStep(wb(), QStringLiteral("Al-2"), QStringLiteral("peak align"),
                      QStringLiteral("Al-1")),
             QStringLiteral("fail__ the pieces of Al-2 overlap and were not merged"));
    compareOverlapWarning(prompter());
    QVERIFY(!graph(QStringLiteral("Al-2")));
    QCPGraph* left = graph(QStringLiteral("Al-2`L"));
    QCPGraph* right = graph(QStringLiteral("Al-2`R"));
    QVERIFY(left && right);
    QVERIFY(lastKey(left) > firstKey(right));
    QCOMPARE(keysOf(left).size() + keysOf(right).size(), keys.size());
    // The destination's halves did not move and are whole again.
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), before[QStringLiteral("Al-1")].first);
}

void TestPeakAlignSteps::siPeakAlignSplitsBehindTheDopingPeak()
{
    setAxes(false, true);
    QCPGraph* si2 = curve(QStringLiteral("Si-2"), siProfile(500, 900));
    Profile gallium;
    gallium.base = 1e5;
    QCPGraph* ga2 = curve(QStringLiteral("Ga-2"), gallium);
    curve(QStringLiteral("Si-1"), siProfile(510, 930));
    groupCurves(wb(), {si2, ga2});
    // Without an In-4 curve there is no MQW frame: nothing moves.
    auto before = chartState();
    QCOMPARE(playStep(wb(), QStringLiteral("Si-2"), QStringLiteral("peak align"),
                      QStringLiteral("Si-1")),
             QStringLiteral("need Curve In to do the Si Peak Align"));
    QCOMPARE(chartState(), before);

    // The MQW block ends with its last In peak at 440.
    curve(QStringLiteral("In-4"), inProfile({400, 420, 440}, 2, 1500));
    before = chartState();
    const QVector<double> keys = keysOf(si2);
    QCOMPARE(playStep(wb(), QStringLiteral("Si-2"), QStringLiteral("peak align"),
                      QStringLiteral("Si-1")),
             QStringLiteral("done"));
    QCOMPARE(sortedCurveNames(), before.keys());
    si2 = graph(QStringLiteral("Si-2"));
    // The doping peak's centre at the Si level moves 500 onto 510; the
    // highest points behind the split, 900 onto 930.
    double split = 0;
    QVERIFY(movedInTwoParts(keys, keysOf(si2), 10, 30, &split));
    QVERIFY2(split > 500 && split < 700, qPrintable(QString::number(split)));
    QCOMPARE(valuesOf(si2), before[QStringLiteral("Si-2")].second);
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-2"))), keysOf(si2));
    QCOMPARE(keysOf(graph(QStringLiteral("Si-1"))), before[QStringLiteral("Si-1")].first);
    QCOMPARE(keysOf(graph(QStringLiteral("In-4"))), before[QStringLiteral("In-4")].first);
    undoRestores(before);
}

void TestPeakAlignSteps::al3PeakAlignAl2PeakByPeak()
{
    setAxes(false, true);
    Profile deep = alProfile({300, 800, 1300});
    deep.depth = 1800;
    QCPGraph* al3 = curve(QStringLiteral("Al-3"), deep);
    QCPGraph* in3 = curve(QStringLiteral("In-3"), deep);
    Profile reference = alProfile({310, 830, 1350});
    reference.depth = 1800;
    QCPGraph* al2 = curve(QStringLiteral("Al-2"), reference);
    groupCurves(wb(), {al3, in3});
    const auto before = chartState();
    QSignalSpy magnify(wb()->workbenchSignals(), &WorkbenchSignals::renew_MagnifyValue);
    QSignalSpy splits(wb()->workbenchSignals(), &WorkbenchSignals::peakSplit_undoStamp);

    QCOMPARE(playStep(wb(), QStringLiteral("Al-3"), QStringLiteral("Al-3 peak align Al-2"),
                      QStringLiteral("Al-2")),
             QStringLiteral("done"));
    QCOMPARE(sortedCurveNames(), before.keys());
    al3 = graph(QStringLiteral("Al-3"));
    // Every peak's half-height centre lands on the reference's.
    for (int peak = 0; peak < 3; ++peak)
        QVERIFY2(near(alCentre(al3, peak), alCentre(al2, peak)),
                 qPrintable(QStringLiteral("peak %1 at %2").arg(peak).arg(alCentre(al3, peak))));
    // The first stretch runs from the first point (0): 300 onto 310.
    QCOMPARE(magnify.size(), 3);
    QCOMPARE(magnify.first().at(0).toInt(), 1);
    QVERIFY(near(magnify.first().at(1).toDouble(), 310.0 / 300, 1e-12));
    // The later peaks split at the edge bottom behind the previous one.
    QCOMPARE(splits.size(), 2);
    QCOMPARE(splits.first().at(0).toDouble(), -1.0);
    QCOMPARE(keysOf(al3).size(), before[QStringLiteral("Al-3")].first.size());
    QCOMPARE(valuesOf(al3), before[QStringLiteral("Al-3")].second);
    QCOMPARE(keysOf(graph(QStringLiteral("In-3"))), keysOf(al3));
    QCOMPARE(keysOf(al2), before[QStringLiteral("Al-2")].first);
    undoRestores(before);
}

void TestPeakAlignSteps::autoPeakAlignSnapshotsForTheReworkWindow()
{
    setAxes(false, true);
    QCPGraph* al3 = curve(QStringLiteral("Al-3"), alProfile({300, 800}));
    curve(QStringLiteral("Al-2"), alProfile({310, 830}));
    QSignalSpy peakStamps(wb()->workbenchSignals(), &WorkbenchSignals::peakAlign_undoStamp);
    QSignalSpy splitStamps(wb()->workbenchSignals(), &WorkbenchSignals::peakSplit_undoStamp);

    // The first peak: one snapshot, and the whole curve scaled from its first point.
    const int history = wb()->get_undoStack_Size();
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(al3, 0), QStringLiteral("done"));
    QCOMPARE(wb()->get_undoStack_Size(), history + 1);
    QCOMPARE(peakStamps.size(), 1);
    QCOMPARE(peakStamps.last(), (QList<QVariant>{0, history}));
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    const QVector<double> afterFirst = keysOf(al3);
    compareKeys(afterFirst, [&] {
        QVector<double> k = alProfile({}).keys();
        for (double& key : k)
            key *= 310.0 / 300;
        return k;
    }());

    // The second: a snapshot for the split and one for the stretch of the
    // right pieces; the keys left of the split stay.
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(graph(QStringLiteral("Al-3")), 1), QStringLiteral("done"));
    QCOMPARE(wb()->get_undoStack_Size(), history + 3);
    QCOMPARE(splitStamps.size(), 1);
    QCOMPARE(splitStamps.last(), (QList<QVariant>{-1.0, history + 1}));
    QCOMPARE(peakStamps.last(), (QList<QVariant>{1, history + 2}));
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    al3 = graph(QStringLiteral("Al-3"));
    const QVector<double> afterSecond = keysOf(al3);
    int unchanged = 0;
    while (afterSecond[unchanged] == afterFirst[unchanged])
        ++unchanged;
    QVERIFY2(afterFirst[unchanged] > 330 && afterFirst[unchanged] < 500,
             qPrintable(QString::number(afterFirst[unchanged])));
    QVERIFY(near(alCentre(al3, 1), 830));
    // The stamps lead the rework window back: to the split pieces before
    // the stretch, then to the curve before the split.
    wb()->z_stackUndo();
    QVERIFY(graph(QStringLiteral("Al-3`L")) && graph(QStringLiteral("Al-3`R")));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3`R"))), afterFirst.mid(unchanged - 1));
    wb()->z_stackUndo();
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3"))), afterFirst);
}

void TestPeakAlignSteps::autoPeakAlignOntoTheMergedReference()
{
    setAxes(false, true);
    QCPGraph* al3 = curve(QStringLiteral("Al-3"), alProfile({300, 800}));
    curve(QStringLiteral("Al-2"), alProfile({310, 830}));
    QCPGraph* merged = curve(QStringLiteral("Al-MERGED"), alProfile({330, 860}));
    // A designated curve counts only under the name "Al-MERGED".
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(al3, 0, -1, merged), QStringLiteral("done"));
    QVERIFY(near(alCentre(al3, 0), 330));
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(al3, 0, -1, graph(QStringLiteral("Al-3"))),
             QStringLiteral("done"));
    QVERIFY(near(alCentre(al3, 0), 310));
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(nullptr, 0), QStringLiteral("Al3_Curve is nullptr"));
    // Al-1 has no lower measurement to align onto.
    QCPGraph* al1 = curve(QStringLiteral("Al-1"), alProfile({300}));
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(al1, 0),
             QStringLiteral("somthing wrong: select_Proper_PeakAlign_Al_Curve_for is nullptr"));
}

void TestPeakAlignSteps::autoPeakAlignAtTheReworkWindowsSplitLine()
{
    setAxes(false, true);
    QCPGraph* al3 = curve(QStringLiteral("Al-3"), alProfile({310, 800}));
    curve(QStringLiteral("Al-2"), alProfile({310, 830}));
    QSignalSpy splitStamps(wb()->workbenchSignals(), &WorkbenchSignals::peakSplit_undoStamp);
    QSignalSpy cutPoints(wb()->workbenchSignals(), &WorkbenchSignals::peakSplit_got_cutPointIndex);
    const QVector<double> keys = keysOf(al3);
    // The split line the user placed at 401: 201 points lie left of it,
    // and the stretch runs about it from the first point right of it.
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(al3, 1, 401), QStringLiteral("done"));
    QCOMPARE(splitStamps.size(), 1);
    QCOMPARE(splitStamps.first().at(0).toDouble(), 401.0);
    QCOMPARE(cutPoints.size(), 1);
    QCOMPARE(cutPoints.first(), (QList<QVariant>{401.0, 201}));
    const QVector<double> after = keysOf(graph(QStringLiteral("Al-3")));
    QCOMPARE(after.mid(0, 201), keys.mid(0, 201));
    QVERIFY(qAbs(alCentre(graph(QStringLiteral("Al-3")), 1) - 830) < 0.2);
}

void TestPeakAlignSteps::autoPeakAlignOnALogDepthAxisMovesNothing()
{
    // A logarithmic depth axis stretches by the power, the ratio of the
    // logarithms of negative distances: no number, so no key may take it.
    setAxes(true, true);
    QCPGraph* al3 = curve(QStringLiteral("Al-3"), alProfile({300, 800}));
    curve(QStringLiteral("Al-2"), alProfile({310, 830}));
    const auto before = chartState();
    QCOMPARE(wb()->featureAlignment().procedures().auto_peakAlign(al3, 0),
             QStringLiteral("fail__ peak 0 of Al-3 cannot be stretched from its first point"));
    QCOMPARE(chartState(), before);
    const QString later = wb()->featureAlignment().procedures().auto_peakAlign(al3, 1);
    QVERIFY2(later.startsWith(QLatin1String("fail__ peak 1 of Al-3 cannot be stretched from ")),
             qPrintable(later));
    QCOMPARE(chartState(), before);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestPeakAlignSteps::al3PeakAlignAl2WithOverlappingPiecesFails()
{
    setAxes(false, true);
    QCPGraph* al3 = curve(QStringLiteral("Al-3"), alProfile({300, 800}));
    curve(QStringLiteral("Al-2"), alProfile({310, 830}));
    // A piece of an earlier split still lies over Al-3's tail: the merge
    // after the second peak's stretch refuses it, and Al-3 stays in pieces.
    addLeftoverPiece(wb(), QStringLiteral("Al-3`RR"), 1000, 1100);
    const int points = keysOf(al3).size();

    QCOMPARE(playStep(wb(), QStringLiteral("Al-3"), QStringLiteral("Al-3 peak align Al-2"),
                      QStringLiteral("Al-2")),
             QStringLiteral("fail__ the pieces of Al-3 overlap and were not merged"));
    compareOverlapWarning(prompter());
    QVERIFY(!graph(QStringLiteral("Al-3")));
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Al-3")).size(), 2);
    QVERIFY(graph(QStringLiteral("Al-3`RR")));
    // The halves were joined before the refusal: no point lost, peak 1 moved.
    QCPGraph* joined = graph(QStringLiteral("Al-3`L"));
    QVERIFY(joined);
    QCOMPARE(keysOf(joined).size(), points);
    QVERIFY(near(alCentre(joined, 1), 830));
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestPeakAlignSteps::al2PeakAlignAl1_data()
{
    QTest::addColumn<int>("alPeaks");
    QTest::newRow("two Al peaks: by magnify") << 2;
    QTest::newRow("one Al peak: In-2 onto In-1 by the MQW") << 1;
}

void TestPeakAlignSteps::al2PeakAlignAl1()
{
    QFETCH(int, alPeaks);
    setAxes(false, true);
    QCPGraph* al2 =
        curve(QStringLiteral("Al-2"), alPeaks == 2 ? alProfile({200, 600}) : alProfile({200}));
    QCPGraph* al1 = curve(QStringLiteral("Al-1"), alProfile({200, 700}));
    QCPGraph* in2 = curve(QStringLiteral("In-2"), inProfile({200, 220, 240, 260}));
    QCPGraph* in1 = curve(QStringLiteral("In-1"), inProfile({210, 232, 254, 276}, 3));
    const auto before = chartState();
    QCOMPARE(playStep(wb(), QStringLiteral("Al-2"), QStringLiteral("Al-2 peak align Al-1"),
                      QStringLiteral("Al-1")),
             QStringLiteral("done"));
    if (alPeaks == 2) {
        QVERIFY(near(alCentre(al2, 1), alCentre(al1, 1)));
        QCOMPARE(keysOf(in2), before[QStringLiteral("In-2")].first);
    } else {
        QCOMPARE(keysOf(al2), before[QStringLiteral("Al-2")].first);
        QVERIFY(near(mqwBoundaries(in2).value(1), mqwBoundaries(in1).value(1), 1e-9));
        QVERIFY(qAbs(mqwBoundaries(in2).value(0) - mqwBoundaries(in1).value(0)) < 1);
    }
    QCOMPARE(keysOf(in1), before[QStringLiteral("In-1")].first);
    undoRestores(before);
}

void TestPeakAlignSteps::mqwAlignLandsTheBlockEnds_data()
{
    QTest::addColumn<QString>("destination");
    // The destination's wells are wider (3 nm against 2), so its MQW
    // boundaries lie further out than its peak centres.
    QTest::newRow("onto In-3: the first and last peak centres") << "In-3";
    QTest::newRow("onto In-1: the MQW boundaries") << "In-1";
}

void TestPeakAlignSteps::mqwAlignLandsTheBlockEnds()
{
    QFETCH(QString, destination);
    setAxes(false, true);
    QCPGraph* in2 = curve(QStringLiteral("In-2"), inProfile({200, 220, 240, 260}));
    QCPGraph* al2 = curve(QStringLiteral("Al-2"), inProfile({}));
    QCPGraph* des = curve(destination, inProfile({210, 232, 254, 276}, 3));
    groupCurves(wb(), {in2, al2});
    const auto before = chartState();
    QCOMPARE(playStep(wb(), QStringLiteral("In-2"), QStringLiteral("MQW align"), destination),
             QStringLiteral("done"));
    QCOMPARE(keysOf(al2), keysOf(in2));
    QCOMPARE(keysOf(des), before[destination].first);
    const QPair<double, double> srcCentres = inPeakCentres(in2);
    const QPair<double, double> desCentres = inPeakCentres(des);
    const QList<double> srcBounds = mqwBoundaries(in2);
    const QList<double> desBounds = mqwBoundaries(des);
    if (destination == QLatin1String("In-3")) {
        // 200 onto 210 from depth 0 (x 1.05), then 273 onto 276 from 209,
        // one left of the first anchor, which moves by less than 1/20.
        const double m = 67.0 / 64;
        QVector<double> expected = inProfile({}).keys();
        for (double& k : expected) {
            k *= 1.05;
            if (k >= 209)
                k = 209 + (k - 209) * m;
        }
        compareKeys(keysOf(in2), expected);
        QVERIFY(near(srcCentres.second, 276, 1e-9));
        // The first well straddles the line: it stays within 1 of its place.
        QVERIFY(qAbs(srcCentres.first - desCentres.first) < 1);
        QVERIFY(qAbs(srcBounds[1] - desBounds[1]) > 0.5);
    } else {
        QVERIFY(near(srcBounds[1], desBounds[1], 1e-9));
        QVERIFY(qAbs(srcBounds[0] - desBounds[0]) < 1);
        QVERIFY(qAbs(srcCentres.second - desCentres.second) > 0.5);
    }
    undoRestores(before);
}

void TestPeakAlignSteps::mqwAlignWithoutValleysOnEitherCurve()
{
    setAxes(false, true);
    // Both curves end on the flank of their last well, so neither last
    // centre is found; the first stretch stays, the second is not made.
    QCPGraph* in2 = curve(QStringLiteral("In-2"), inProfile({200, 220, 240, 260}, 2, 263));
    curve(QStringLiteral("In-3"), inProfile({210, 232, 254, 276}, 3, 279));
    const QVector<double> keys = keysOf(in2);
    QCOMPARE(wb()->doMQWAlign(in2, graph(QStringLiteral("In-3"))),
             QStringLiteral("Oops! somthing wrong \n[MQWAlign] \nIn-2 and In-3 have no centre of "
                            "their last peak \n"));
    QVector<double> stretched = keys;
    for (double& k : stretched)
        k *= 1.05;
    compareKeys(keysOf(in2), stretched);
}

void TestPeakAlignSteps::centerOfMqwBlock_data()
{
    QTest::addColumn<double>("lastHeight");
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("tolerance");
    // Wells at 200, 220 and 240. Equal outer wells: halfway. A last well of
    // 1e3: the first well's half level (about 330 counts) is crossed 5.2 nm
    // before 200 and only 3 nm after 240.
    QTest::newRow("equal outer wells") << 1e4 << 220.0 << 1e-9;
    QTest::newRow("a lower last well") << 1e3 << 218.88 << 0.1;
}

void TestPeakAlignSteps::centerOfMqwBlock()
{
    QFETCH(double, lastHeight);
    QFETCH(double, centre);
    QFETCH(double, tolerance);
    setAxes(false, true);
    Profile block = inProfile({200, 220});
    block.peaks[1].height = 5e3;
    block.peaks.append({240, lastHeight, 2});
    QCPGraph* in2 = curve(QStringLiteral("In-2"), block);
    const double found = wb()->featureAlignment().procedures().getCenter_of_MQW(in2, 100, 7);
    QVERIFY2(near(found, centre, tolerance), qPrintable(QString::number(found, 'g', 10)));
    // No peak above the threshold; the question for another one is cancelled.
    QCOMPARE(wb()->featureAlignment().procedures().getCenter_of_MQW(in2, 1e5, 7), 0.0);
    QCOMPARE(prompter()->callsOf(QStringLiteral("text")).size(), 1);
    QCOMPARE(wb()->featureAlignment().procedures().getCenter_of_MQW(nullptr, 100, 7), 0.0);
}

void TestPeakAlignSteps::mqwBottomPositions()
{
    setAxes(false, true);
    QCPGraph* in2 = curve(QStringLiteral("In-2"), inProfile({200, 220, 240}));
    // The outer flanks reach 50 counts sqrt(2 ln 200) sigmas from the outer
    // wells, on both sides alike.
    const QList<double> bottoms = wb()->featureAlignment().procedures().get_MQWBottomPos_of_threshold(in2, 50);
    QCOMPARE(bottoms.size(), 2);
    const double reach = 2 * std::sqrt(2 * std::log(1e4 / 50));
    QVERIFY2(near(bottoms[0], 200 - reach, 0.05), qPrintable(QString::number(bottoms[0])));
    QVERIFY(near(bottoms[0] + bottoms[1], 440, 1e-9));

    // A block that runs to the curve's end has no right bottom.
    QCPGraph* cut = curve(QStringLiteral("In-3"), inProfile({200, 220, 240}, 2, 242));
    QCOMPARE(wb()->featureAlignment().procedures().get_MQWBottomPos_of_threshold(cut, 50), QList<double>());
    QCOMPARE(wb()->featureAlignment().procedures().get_MQWBottomPos_of_threshold(nullptr, 50), QList<double>());
    QCPGraph* al = curve(QStringLiteral("Al-2"), inProfile({200}));
    QCOMPARE(wb()->featureAlignment().procedures().get_MQWBottomPos_of_threshold(al, 50), QList<double>());
    // A flat In curve has no peak; the threshold question is cancelled.
    QCPGraph* flat = curve(QStringLiteral("In-4"), inProfile({}));
    QCOMPARE(wb()->featureAlignment().procedures().get_MQWBottomPos_of_threshold(flat, 50), QList<double>());
}

void TestPeakAlignSteps::groupedAlignOnAluminiumPeakByPeak()
{
    setAxes(false, true);
    // Shifts of 18 and 54 nm (whole periods of the counting noise), so each
    // anchor of one measurement has its twin in the other.
    QCPGraph* al2 = curve(QStringLiteral("Al-2"), alProfile({300, 900}));
    QCPGraph* al1 = curve(QStringLiteral("Al-1"), alProfile({318, 954}));
    const QList<double> src0 = fourAnchors(al2, 300), src1 = fourAnchors(al2, 900);
    const QList<double> des0 = anchorKeys(al1, fourAnchors(al1, 318));
    const QList<double> des1 = anchorKeys(al1, fourAnchors(al1, 954));
    QCOMPARE(des0.size(), 4);
    const QVector<double> desKeys = keysOf(al1);
    QCOMPARE(anchorKeys(al2, src0),
             (QList<double>{des0[0] - 18, des0[1] - 18, des0[2] - 18, des0[3] - 18}));
    SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper);
    addHelperSteps(helper, {"Al-3", "Al-2", "Al-2", "Al-2", "Al-2"});
    FeatureAlignment& features = wb()->featureAlignment();
    features.Al_groupAlign_pointer = 1;
    features.groupAlign_splitLine = 77;
    const auto step = [&](int id) {
        return playStep(wb(), QStringLiteral("Al-2"), QStringLiteral("grouped align"),
                        QStringLiteral("Al-1"), id, helper->autoProcess_id);
    };
    // After a step on measurement 3 a new group align begins.
    QCOMPARE(step(2), QStringLiteral("done"));
    QCOMPARE(features.Al_groupAlign_pointer, 0);
    QCOMPARE(features.groupAlign_splitLine, 0.0);

    // Peak 0: the odd anchors land exactly, the even ones within 1 (the next
    // stretch starts 1 left of them); the line ends 1 right of the last.
    QCOMPARE(step(3), QStringLiteral("done"));
    QCOMPARE(features.Al_groupAlign_pointer, 1);
    QList<double> placed = anchorKeys(al2, src0);
    QVERIFY(near(placed[1], des0[1], 1e-9) && near(placed[3], des0[3], 1e-9));
    QVERIFY(qAbs(placed[0] - des0[0]) < 1 && qAbs(placed[2] - des0[2]) < 1);
    QVERIFY(near(features.groupAlign_splitLine, des0[3] + 1, 1e-9));
    const auto afterPeak0 = chartState();

    // Peak 1, from that line: peak 0 stays where it was put.
    QCOMPARE(step(4), QStringLiteral("done"));
    QCOMPARE(features.Al_groupAlign_pointer, 2);
    QCOMPARE(anchorKeys(al2, src0), placed);
    placed = anchorKeys(al2, src1);
    QVERIFY(near(placed[1], des1[1], 1e-9) && near(placed[3], des1[3], 1e-9));
    QVERIFY(qAbs(placed[0] - des1[0]) < 1 && qAbs(placed[2] - des1[2]) < 1);
    QCOMPARE(keysOf(al1), desKeys);

    // Both peaks are aligned: the pointer stays and nothing moves.
    const auto afterPeak1 = chartState();
    QCOMPARE(step(5), QStringLiteral("Al_groupAlign_pointer __ srcCurve_PeakPointsList.count()"));
    QCOMPARE(features.Al_groupAlign_pointer, 2);
    QCOMPARE(chartState(), afterPeak1);
    // Undoing the last step and then the one before takes back the whole of peak 1.
    wb()->z_stackUndo();
    wb()->z_stackUndo();
    QCOMPARE(chartState(), afterPeak0);
    helper->close();
}

void TestPeakAlignSteps::siliconArea3RefusedWallTopKeepsThePointer()
{
    setAxes(false, true);
    // Walls that rise within one point every 0.5 nm: their bottom and top
    // lie 1 nm apart, so after the wall bottoms meet, the destination's top
    // sits on the next line (one past the bottom plus the step of 2).
    const auto wall = [](double at) {
        QVector<double> keys, values;
        for (int i = 0; i <= 300; ++i) {
            keys.append(i * 0.5);
            values.append(keys.last() >= at && keys.last() < 100 ? 1e19 : 1e17);
        }
        return qMakePair(keys, values);
    };
    auto points = wall(60);
    QCPGraph* si2 = addCurve(wb(), QStringLiteral("Si-2"), points.first, points.second);
    points = wall(70);
    QCPGraph* si1 = addCurve(wb(), QStringLiteral("Si-1"), points.first, points.second);
    FeatureAlignment& features = wb()->featureAlignment();
    features.Si_groupAlign_pointer = 2;
    features.groupAlign_splitLine = 0;
    const QVector<double> keys = keysOf(si2);
    QCOMPARE(wb()->featureAlignment().procedures().do_Si_GroupAlign(si2, si1),
             QStringLiteral("fail__ bowl cover anchor 0 cannot be stretched (equal, falling or on "
                            "the line)"));
    QCOMPARE(features.Si_groupAlign_pointer, 2);
    QCOMPARE(features.groupAlign_splitLine, 70.5);
    // The wall bottoms met (59.5 onto 69.5, from 0) and stay so.
    QVector<double> stretched = keys;
    for (double& k : stretched)
        k *= 69.5 / 59.5;
    compareKeys(keysOf(si2), stretched);
}

void TestPeakAlignSteps::lastInPeakOfTheLaterIn4Curve()
{
    setAxes(false, true);
    QCOMPARE(wb()->featureAlignment().procedures().get_In_LastPeak(QStringLiteral("In-4")), 0.0);
    curve(QStringLiteral("In-4"), inProfile({400, 420, 440}));
    curve(QStringLiteral("InN-4"), inProfile({100, 150}));
    QCOMPARE(wb()->featureAlignment().procedures().get_In_LastPeak(QStringLiteral("In-4")), 440.0);
    // Of two curves whose names hold "In-4", the later in chart order.
    curve(QStringLiteral("In-4~"), inProfile({400, 430, 460}));
    QCOMPARE(wb()->featureAlignment().procedures().get_In_LastPeak(QStringLiteral("In-4")), 460.0);
}

void TestPeakAlignSteps::checkRelationshipStretchesOntoTheInBottomPeak()
{
    setAxes(false, true);
    // An indium block whose wells leave bottom peaks (local minima of 200
    // counts) at first + period * i, from 10 counts outside the block.
    const auto wells = [](double first, double period) {
        QVector<double> keys, values;
        for (int k = 0; k <= 300; ++k) {
            keys.append(k);
            const double phase = (k - first) / period;
            const bool inside = phase >= -0.5 && phase <= 3.5;
            values.append(inside ? 600 - 400 * std::cos(2 * M_PI * phase) : 10);
        }
        return qMakePair(keys, values);
    };
    // A smooth silicon profile with one maximum.
    const auto silicon = [](double maximum) {
        QVector<double> keys, values;
        for (int k = 0; k <= 300; ++k) {
            keys.append(k);
            const double x = (k - maximum) / 5;
            values.append(1e17 + 1e18 * std::exp(-0.5 * x * x));
        }
        return qMakePair(keys, values);
    };
    // Reference measurement VII: its Si maximum (123) sits next to the
    // second of the InN bottom peaks 100, 120, 140, 160.
    auto points = silicon(123);
    addCurve(wb(), QStringLiteral("Si-VII"), points.first, points.second);
    addCurve(wb(), QStringLiteral("SiN-VII"), points.first, points.second);
    points = wells(100, 20);
    addCurve(wb(), QStringLiteral("InN-VII"), points.first, points.second);
    QCOMPARE(wb()->featureAlignment().procedures().get_InPeakIndex_where_SiLoacted(), 1);
    // Measurement 2: bottom peaks 105, 127, 149, 171 and the Si maximum at 131.
    points = silicon(131);
    QCPGraph* si2 = addCurve(wb(), QStringLiteral("Si-2"), points.first, points.second);
    QCPGraph* ga2 = addCurve(wb(), QStringLiteral("Ga-2"), points.first,
                             QVector<double>(points.first.size(), 1e5));
    points = wells(105, 22);
    QCPGraph* in2 = addCurve(wb(), QStringLiteral("In-2"), points.first, points.second);
    groupCurves(wb(), {si2, ga2});
    const auto before = chartState();

    // The group left of the last bottom peak (171) is scaled from 0 so that
    // 131 lands on the second bottom peak, 127; the second run finds it there.
    QCOMPARE(playStep(wb(), QStringLiteral("Si-2"), QStringLiteral("check relationship"),
                      QStringLiteral("In-2")),
             QStringLiteral("done"));
    QCOMPARE(sortedCurveNames(), before.keys());
    QVector<double> expected = before[QStringLiteral("Si-2")].first;
    for (double& k : expected)
        if (k < 171)
            k *= 127.0 / 131;
    compareKeys(keysOf(graph(QStringLiteral("Si-2"))), expected);
    compareKeys(keysOf(graph(QStringLiteral("Ga-2"))), expected);
    QCOMPARE(valuesOf(graph(QStringLiteral("Si-2"))), before[QStringLiteral("Si-2")].second);
    QCOMPARE(keysOf(in2), before[QStringLiteral("In-2")].first);
    undoRestores(before);
}

void TestPeakAlignSteps::singlePeakAlignFailures_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("reply");
    QTest::newRow("no source") << "src"
                               << "src_Al_Curve cannot be found";
    QTest::newRow("no destination") << "des"
                                    << "des_Al_Curve cannot be found";
    QTest::newRow("negative peak") << "index-1"
                                   << "peakIndex < 0";
    QTest::newRow("type") << "type"
                          << " type cannot be reconigzed in do_Al_SinglePeakAlign()";
    QTest::newRow("source without peaks")
        << "flatSrc"
        << "src peak counts checking faild in do_Al_SinglePeakAlign";
    QTest::newRow("destination without peaks")
        << "flatDes"
        << "des peak counts checking faild in do_Al_SinglePeakAlign";
    QTest::newRow("beyond the source's peaks")
        << "index2"
        << "peakIndex > srcCurve_PeakPointsList.count() in do_Al_SinglePeakAlign";
    QTest::newRow("beyond the destination's peaks")
        << "index1"
        << "peakIndex > desCurve_PeakPointsList.count() in do_Al_SinglePeakAlign";
}

void TestPeakAlignSteps::singlePeakAlignFailures()
{
    QFETCH(QString, case_);
    QFETCH(QString, reply);
    setAxes(false, true);
    QCPGraph* src = curve(QStringLiteral("Al-2"), alProfile({300, 900}));
    QCPGraph* des = curve(QStringLiteral("Al-1"), alProfile({318}));
    QCPGraph* flat = curve(QStringLiteral("Al-3"), alProfile({}));
    const auto before = chartState();
    QCOMPARE(wb()->featureAlignment().procedures().do_Al_SinglePeakAlign(
                 case_ == "src"       ? nullptr
                 : case_ == "flatSrc" ? flat
                                      : src,
                 case_ == "des"       ? nullptr
                 : case_ == "flatDes" ? flat
                                      : des,
                 case_ == "index-1"  ? -1
                 : case_ == "index2" ? 2
                 : case_ == "index1" ? 1
                                     : 0,
                 0, case_ == "type" ? QStringLiteral("Full") : QStringLiteral("full")),
             reply);
    QCOMPARE(chartState(), before);
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestPeakAlignSteps::singlePeakAlignStretchesOnePeak()
{
    setAxes(false, true);
    QCPGraph* src = curve(QStringLiteral("Al-2"), alProfile({300, 900}));
    QCPGraph* des = curve(QStringLiteral("Al-1"), alProfile({318, 954}));
    // Anchors at 1000 counts; the second peak from the line 600.
    const auto anchors = [&](QCPGraph* c, double peak) {
        const std::unique_ptr<QList<double>> list(wb()->featureAlignment().procedures().get_4_AnchorIndices(c, peak, 1000));
        return *list;
    };
    const QList<double> srcAnchors = anchors(src, 900);
    const QList<double> desKeys = anchorKeys(des, anchors(des, 954));
    const QVector<double> keys = keysOf(src);
    QCOMPARE(wb()->featureAlignment().procedures().do_Al_SinglePeakAlign(src, des, 1, 600), QStringLiteral("done"));
    const QList<double> placed = anchorKeys(src, srcAnchors);
    QVERIFY(near(placed[1], desKeys[1], 1e-9) && near(placed[3], desKeys[3], 1e-9));
    QVERIFY(qAbs(placed[0] - desKeys[0]) < 1 && qAbs(placed[2] - desKeys[2]) < 1);
    // Keys left of the line stay, the first peak with them.
    const QVector<double> after = keysOf(src);
    for (int i = 0; keys[i] < 600; ++i)
        QCOMPARE(after[i], keys[i]);
    QVERIFY(near(wb()->featureAlignment().groupAlign_splitLine, desKeys[3] + 1, 1e-9));
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestPeakAlignSteps::singlePeakAlignShowsARefusedStretch()
{
    setAxes(false, true);
    // The destination's peak lies left of the line: the stretch is refused,
    // the user sees why, and the caller still gets "done".
    QCPGraph* src = curve(QStringLiteral("Al-2"), alProfile({700}));
    QCPGraph* des = curve(QStringLiteral("Al-1"), alProfile({300}));
    const auto before = chartState();
    QCOMPARE(wb()->featureAlignment().procedures().do_Al_SinglePeakAlign(src, des, 0, 500), QStringLiteral("done"));
    QCOMPARE(chartState(), before);
    QCOMPARE(prompter()->messageCount(), 1);
    const ScriptedPrompter::Call box = prompter()->callsOf(QStringLiteral("message")).first();
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.text, QStringLiteral("fail__ bowl cover anchor 0 cannot be stretched (equal, "
                                      "falling or on the line)"));
}

QTEST_MAIN(TestPeakAlignSteps)
#include "tst_peakalignsteps.moc"
