#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/featurealignment.h"
#include "interaction/interactionstate.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/aualigncontroller.h"
#include "rework/aubackgroundscale.h"
#include "support/alignsteps.h"
#include "support/alprofiles.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

// The gallium feature-point alignments, the fine-tune of the Ga-1 tail, the
// C-II minima onto the last In-4 peaks and the In-4 a.u. align through the
// a.u. align panel, on generated Al/In/Ga/C profiles.
class TestGalliumAlignSteps : public WorkbenchTest
{
    Q_OBJECT
public:
    TestGalliumAlignSteps() : WorkbenchTest(cEngineer) {}

private slots:
    void auBackgroundScale_data();
    void auBackgroundScale();
    void auAlignOnIn4ThroughTheStep();
    void auAlignOnIn4WithoutFirstCountsSaysSo();
    void auAlignPanelOnOtherCurvesOnlyLevels();
    void featurePointAlignPutsTheLastHoleOnTheSecondPeak();
    void featurePointAlignWithoutPotHoleSendsNoReply();
    void fineTuneSplitsAndMovesTheTail();
    void fineTuneWithoutItsCurvesDoesNothing();
    void featureAlignReference_data();
    void featureAlignReference();
    void ga1FeaturePointAlignPutsEveryHoleOnItsPeak();
    void ga1FeaturePointAlignStopsWithoutTheNextCentre();
    void ga1FeaturePointAlignRefusals_data();
    void ga1FeaturePointAlignRefusals();
    void autoFeatureAlignFirstHole();
    void autoFeatureAlignLaterHoleSplitsAndMerges();
    void autoFeatureAlignRefusals();
    void autoFeatureAlignWithOverlappingPiecesFails();
    void autoFeatureAlignWithoutTheCentreMovesNothing();
    void cIIMinimaOfOneValleyOntoTheLastInPeaks();
    void cIIMinimaOfTwoValleysOntoTheLastInPeaks();
    void cIIMinimaWithoutTheirCurvesMoveNothing();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    void profileAxes()
    {
        plot()->xAxis->setScaleType(QCPAxis::stLinear);
        plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
    }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    QList<double> holes(const QString& name)
    {
        return wb()->featureAlignment().procedures().get_All_PotHoleCenter_FromLeft(graph(name));
    }
    // The half-height centre of the Al curve's peak, as the procedures find it.
    double peakCentre(const QString& name, int peak)
    {
        QCPGraph* al = graph(name);
        return wb()->featureAlignment().procedures().getCenter_of_HHW(al, wb()->featureAlignment().procedures().get_Al_threshold(al, 0, 4000), peak, 300);
    }
    static bool near(double a, double b, double tolerance = 1e-9)
    {
        return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
    }
    static QString mismatch(double actual, double expected)
    {
        return QStringLiteral("%1 against %2").arg(actual, 0, 'g', 15).arg(expected, 0, 'g', 15);
    }
    // The keys after two anchor stretches: s1 onto d1 from 0, then what s1
    // took to s2 onto d2 from the line.
    static QVector<double> twoStretches(QVector<double> keys, double s1, double d1, double line,
                                        double s2, double d2)
    {
        const double moved = s2 * d1 / s1;
        for (double& k : keys) {
            k = k * d1 / s1;
            k = k < line ? k : line + (k - line) * (d2 - line) / (moved - line);
        }
        return keys;
    }
    // In-4 every 1 nm: 400 counts up to 79, 50 up to 149 with wells of
    // peak at 100, 120 and 140, then its first-counts level 20 from 150 on
    // with one dip to 10 at 250 (the curve's lowest point).
    QCPGraph* in4Profile(const QString& name, double peak)
    {
        QVector<double> keys, values;
        for (int k = 0; k <= 300; ++k) {
            keys.append(k);
            double v = k < 80 ? 400 : (k < 150 ? 50 : 20);
            if (k == 100 || k == 120 || k == 140)
                v = peak;
            if (k == 250)
                v = 10;
            values.append(v);
        }
        return addCurve(wb(), name, keys, values);
    }
};

// --- The a.u. align panel and In-4 ---

void TestGalliumAlignSteps::auBackgroundScale_data()
{
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("low");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<bool>("made");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("magnify");
    QTest::newRow("linear, lowest 0")
        << 5000.0 << 1000.0 << 0.0 << false << true << std::log10(5000.0) / 3 << 5.0;
    QTest::newRow("linear, lowest 10") << 5010.0 << 1010.0 << 10.0 << false << true << 5.0 << 5.0;
    QTest::newRow("log, lowest 10") << 1e4 << 1e3 << 10.0 << true << true << 1.5 << 1.5;
    QTest::newRow("level on the lowest value")
        << 1e4 << 10.0 << 10.0 << true << false << 0.0 << 0.0;
    QTest::newRow("cut point on the lowest value")
        << 10.0 << 1e3 << 10.0 << true << false << 0.0 << 0.0;
    QTest::newRow("no first-counts level") << 1e4 << -1.0 << 10.0 << true << false << 0.0 << 0.0;
    QTest::newRow("lowest 0, level 1 on log") << 1e4 << 1.0 << 0.0 << true << false << 0.0 << 0.0;
}

void TestGalliumAlignSteps::auBackgroundScale()
{
    QFETCH(double, c);
    QFETCH(double, h);
    QFETCH(double, low);
    QFETCH(bool, yLog);
    QFETCH(bool, made);
    const std::optional<AuBackgroundScale> scale = AuBackgroundScale::make(c, h, low, yLog);
    QCOMPARE(scale.has_value(), made);
    if (!made)
        return;
    QFETCH(double, power);
    QFETCH(double, magnify);
    QVERIFY2(near(scale->power, power), qPrintable(mismatch(scale->power, power)));
    QVERIFY2(near(scale->magnify, magnify), qPrintable(mismatch(scale->magnify, magnify)));
}

void TestGalliumAlignSteps::auAlignOnIn4ThroughTheStep()
{
    profileAxes();
    QCPGraph* in4 = in4Profile(QStringLiteral("In-4"), 1e4);
    in4Profile(QStringLiteral("In-3"), 5e3);
    // In-4 is split alone and merged back within its group.
    QCPGraph* al4 =
        addMeasurement(wb(), QStringLiteral("4"), LayerStack(), Measurement(), {"Al"}).first();
    wb()->deSelectAll();
    wb()->setCurveSelected(in4, true);
    wb()->setCurveSelected(al4, true);
    wb()->setGroup();
    wb()->deSelectAll();
    const QVector<double> alKeys = keysOf(al4), alValues = valuesOf(al4);
    const QVector<double> keysBefore = keysOf(in4), valuesBefore = valuesOf(in4);
    const int graphsBefore = graphNames(wb()).size();
    const int historyBefore = wb()->get_undoStack_Size();
    QCOMPARE(playStep(wb(), QStringLiteral("In-4"), QStringLiteral("a.u. align"),
                      QStringLiteral("In-3")),
             QStringLiteral("done"));
    // The maxima 1e4 and 5e3 halve the curve; after the cut point at 150 the
    // right piece is scaled about its lowest point (5 after the halving) so
    // that the cut point is back on the first-counts level 20.
    QCPGraph* after = graph(QStringLiteral("In-4"));
    QVERIFY(after);
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("In-4")), QStringList{QStringLiteral("In-4")});
    QCOMPARE(graphNames(wb()).size(), graphsBefore);
    QCOMPARE(keysOf(after), keysBefore);
    const QVector<double> values = valuesOf(after);
    for (int k = 0; k <= 300; ++k) {
        const double expected = k < 150 ? valuesBefore[k] / 2 : (k == 250 ? 5.0 : 20.0);
        QVERIFY2(near(values[k], expected, 1e-12),
                 qPrintable(QStringLiteral("at %1: ").arg(k) + mismatch(values[k], expected)));
    }
    QCOMPARE(valuesOf(graph(QStringLiteral("In-3"))).at(100), 5e3);
    QCPGraph* al4After = graph(QStringLiteral("Al-4"));
    QVERIFY(al4After);
    QCOMPARE(keysOf(al4After), alKeys);
    QCOMPARE(valuesOf(al4After), alValues);
    QCOMPARE(wb()->getGroupId(after), wb()->getGroupId(al4After));
    QVERIFY(wb()->getGroupId(after) > 0);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    // One step, one undo.
    QCOMPARE(wb()->get_undoStack_Size(), historyBefore + 1);
    wb()->z_stackUndo();
    QCOMPARE(valuesOf(graph(QStringLiteral("In-4"))), valuesBefore);
}

void TestGalliumAlignSteps::auAlignOnIn4WithoutFirstCountsSaysSo()
{
    profileAxes();
    // Every point of the back half lies on the lowest value: no first-counts level.
    QVector<double> keys, values;
    for (int k = 0; k <= 100; ++k) {
        keys.append(k);
        values.append(k == 20 ? 1e4 : (k < 50 ? 400 : 10));
    }
    addCurve(wb(), QStringLiteral("In-4"), keys, values);
    in4Profile(QStringLiteral("In-3"), 5e3);
    QCOMPARE(playStep(wb(), QStringLiteral("In-4"), QStringLiteral("a.u. align"),
                      QStringLiteral("In-3")),
             QStringLiteral("fail__ In-4 was levelled, but its cut point cannot be brought back to "
                            "its first-counts level"));
    // Levelled, not split.
    QCOMPARE(valuesOf(graph(QStringLiteral("In-4"))).at(20), 5e3);
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("In-4")), QStringList{QStringLiteral("In-4")});
}

void TestGalliumAlignSteps::auAlignPanelOnOtherCurvesOnlyLevels()
{
    profileAxes();
    QCPGraph* in2 = in4Profile(QStringLiteral("In-2"), 1e4);
    in4Profile(QStringLiteral("In-3"), 5e3);
    AUAlignController panel(wb()->reworkHost(), QStringLiteral("In-2"), QStringLiteral("In-3"));
    QCOMPARE(panel.cutPointIndex, -1);
    panel.button_Align_clicked();
    QCOMPARE(panel.status(), QStringLiteral("done"));
    // Adjust Background belongs to In-4 alone.
    panel.button_AdjustBackground_clicked();
    QCOMPARE(valuesOf(in2).at(100), 5e3);
    QCOMPARE(valuesOf(in2).at(200), 10.0);
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("In-2")), QStringList{QStringLiteral("In-2")});
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    // The In-4 panel finds its lines where the full panel puts them.
    in4Profile(QStringLiteral("In-4"), 1e4);
    AUAlignController in4Panel(wb()->reworkHost(), QStringLiteral("In-4"), QStringLiteral("In-3"));
    QCOMPARE(in4Panel.horizonLevel, 20.0);
    QCOMPARE(in4Panel.cutPointIndex, 150);
    QCOMPARE(in4Panel.verticalKey, 150.0);
}

// --- Feature-point align and the fine-tune ---

void TestGalliumAlignSteps::featurePointAlignPutsTheLastHoleOnTheSecondPeak()
{
    profileAxes();
    LayerStack stack;
    stack.gaHoles = {750};
    addMeasurement(wb(), QStringLiteral("1"), stack, Measurement(), {"Al"});
    const QList<QCPGraph*> second =
        addMeasurement(wb(), QStringLiteral("2"), stack, {1.04, 0, 5}, {"Al", "In", "Ga"});
    const double a = wb()->featureAlignment().procedures().getPotHoleCenter_FromRight(graph(QStringLiteral("Ga-2")));
    const double b = peakCentre(QStringLiteral("Al-1"), 1);
    QVERIFY2(std::abs(a - 780) < 5, qPrintable(QString::number(a)));
    QVERIFY2(std::abs(b - 750) < 5, qPrintable(QString::number(b)));
    QList<QVector<double>> keysBefore;
    for (QCPGraph* c : second)
        keysBefore.append(keysOf(c));
    const QVector<double> al1Before = keysOf(graph(QStringLiteral("Al-1")));
    QCOMPARE(playStep(wb(), QStringLiteral("Ga-2"), QStringLiteral("feature-point align"),
                      QStringLiteral("Al-1")),
             QStringLiteral("done"));
    // The whole group is stretched from its first key (0) by a / b.
    const double moved = wb()->featureAlignment().procedures().getPotHoleCenter_FromRight(graph(QStringLiteral("Ga-2")));
    QVERIFY2(near(moved, b), qPrintable(mismatch(moved, b)));
    for (int c = 0; c < second.size(); ++c) {
        QVector<double> expected = keysBefore[c];
        for (double& k : expected)
            k = k * b / a;
        compareKeys(keysOf(second[c]), expected);
    }
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), al1Before);
}

void TestGalliumAlignSteps::featurePointAlignWithoutPotHoleSendsNoReply()
{
    profileAxes();
    LayerStack stack;
    // Without its surface step too: the pot-hole finder takes a rise with
    // no left rim for a hole centred halfway to depth 0.
    stack.gaHoles.clear();
    stack.gaSurfaceDepth = 0;
    addMeasurement(wb(), QStringLiteral("1"), stack, Measurement(), {"Al"});
    QCPGraph* ga = addMeasurement(wb(), QStringLiteral("2"), stack, Measurement(), {"Ga"}).first();
    const QVector<double> before = keysOf(ga);
    QCOMPARE(playStep(wb(), QStringLiteral("Ga-2"), QStringLiteral("feature-point align"),
                      QStringLiteral("Al-1")),
             QStringLiteral("<none>"));
    QCOMPARE(keysOf(ga), before);
}

void TestGalliumAlignSteps::fineTuneSplitsAndMovesTheTail()
{
    profileAxes();
    // Ga-1 ends at 900 with its last pot hole centred on 700; Al-1 ends at 880.
    QVector<double> keys, values, alKeys, alValues;
    for (int k = 0; k <= 900; k += 10) {
        keys.append(k);
        values.append(k >= 690 && k <= 710 ? 2e20 : 2e22);
    }
    for (int k = 0; k <= 880; k += 10) {
        alKeys.append(k);
        alValues.append(k == 400 ? 1e5 : 30);
    }
    QCPGraph* ga = addCurve(wb(), QStringLiteral("Ga-1"), keys, values);
    QCPGraph* al = addCurve(wb(), QStringLiteral("Al-1"), alKeys, alValues);
    // Ga-1 is split alone and stays in its group.
    wb()->deSelectAll();
    wb()->setCurveSelected(ga, true);
    wb()->setCurveSelected(al, true);
    wb()->setGroup();
    wb()->deSelectAll();
    QCOMPARE(holes(QStringLiteral("Ga-1")), QList<double>{700});
    wb()->on_actionDiscard_Overlapped_toggled(true);
    wb()->featureAlignment().procedures().do_Ga_fineTune();
    // Split at (700 + 900) / 2 = 800; the right piece moves 20 to the left,
    // so the overlap from 780 to 800 keeps one piece's points.
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Ga-1")), QStringList{QStringLiteral("Ga-1")});
    // The left piece keeps its keys below 780; the right piece, once 800 to
    // 900, lies on 780 to 880. (The merge's overlap handling repeats the
    // right piece's last point beyond its end for each point it drops.)
    const QVector<double> after = keysOf(graph(QStringLiteral("Ga-1")));
    QCOMPARE(after.mid(0, 78), keys.mid(0, 78));
    QVector<double> right;
    for (int k = 780; k <= 880; k += 10)
        right.append(k);
    QCOMPARE(after.mid(78, right.size()), right);
    for (int i = 1; i < after.size(); ++i)
        QVERIFY(after[i] > after[i - 1]);
    QCOMPARE(holes(QStringLiteral("Ga-1")), QList<double>{700});
    QCOMPARE(wb()->getGroupId(graph(QStringLiteral("Ga-1"))),
             wb()->getGroupId(graph(QStringLiteral("Al-1"))));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), alKeys);
    // The option is off afterwards, whatever it was.
    QVERIFY(!wb()->interaction()->discardOverlapped);
}

void TestGalliumAlignSteps::fineTuneWithoutItsCurvesDoesNothing()
{
    profileAxes();
    QVector<double> keys, values;
    for (int k = 0; k <= 900; k += 10) {
        keys.append(k);
        values.append(2e22);
    }
    // Without Al-1, and then without a pot hole: nothing happens.
    QCPGraph* ga = addCurve(wb(), QStringLiteral("Ga-1"), keys, values);
    wb()->featureAlignment().procedures().do_Ga_fineTune();
    addCurve(wb(), QStringLiteral("Al-1"), {0, 400, 880}, {30, 1e5, 30});
    wb()->featureAlignment().procedures().do_Ga_fineTune();
    QCOMPARE(keysOf(ga), keys);
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Ga-1")), QStringList{QStringLiteral("Ga-1")});
}

void TestGalliumAlignSteps::featureAlignReference_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("peakCounts");
    QTest::addColumn<int>("peakIndex");
    QTest::addColumn<QString>("chosen");
    // The first name is the curve asked about; it is its own first candidate.
    QTest::newRow("Al-3 itself") << QStringList{"Al-3", "Al-2", "Al-1"} << QList<int>{2, 4, 4} << 0
                                 << "Al-3";
    QTest::newRow("Al-3 too few, Al-2")
        << QStringList{"Al-3", "Al-2", "Al-1"} << QList<int>{1, 2, 4} << 0 << "Al-2";
    QTest::newRow("then Al-1") << QStringList{"Al-3", "Al-2", "Al-1"} << QList<int>{1, 1, 2} << 0
                               << "Al-1";
    QTest::newRow("none has two peaks")
        << QStringList{"Al-3", "Al-2", "Al-1"} << QList<int>{1, 1, 1} << 0 << "";
    QTest::newRow("peak 2 needs four peaks")
        << QStringList{"Al-3", "Al-2"} << QList<int>{3, 4} << 2 << "Al-2";
    QTest::newRow("a missing Al-2 is passed over")
        << QStringList{"Al-3", "Al-1"} << QList<int>{1, 2} << 0 << "Al-1";
    QTest::newRow("Al-0 has no candidate") << QStringList{"Al-0"} << QList<int>{4} << 0 << "";
    QTest::newRow("an id that is no number") << QStringList{"Al-x"} << QList<int>{4} << 0 << "";
}

void TestGalliumAlignSteps::featureAlignReference()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, peakCounts);
    QFETCH(int, peakIndex);
    QFETCH(QString, chosen);
    profileAxes();
    for (int c = 0; c < names.size(); ++c) {
        LayerStack stack;
        stack.alPeaks.resize(peakCounts[c]);
        addCurve(wb(), names[c], alProfilePoints(stack).keys, alProfilePoints(stack).values);
    }
    QCPGraph* reference =
        wb()->featureAlignment().procedures().select_Proper_FeatureAlign_Ga_Curve_from(graph(names[0]), peakIndex);
    QCOMPARE(reference ? reference->name() : QString(), chosen);
}

void TestGalliumAlignSteps::ga1FeaturePointAlignPutsEveryHoleOnItsPeak()
{
    profileAxes();
    LayerStack stack;
    // Measurement 1 sputters 5 % faster and starts 10 nm deeper than 3.
    addMeasurement(wb(), QStringLiteral("1"), stack, {1.05, 10, 5}, {"Al", "Ga"}, false);
    addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"Al"});
    const QList<double> before = holes(QStringLiteral("Ga-1"));
    QCOMPARE(before.size(), 3);
    QVERIFY2(std::abs(before[2] - 1532.5) < 5, qPrintable(QString::number(before[2])));
    QCOMPARE(playStep(wb(), QStringLiteral("Ga-1"), QStringLiteral("Ga-1 feature-point align Al-3"),
                      QStringLiteral("Al-3")),
             QStringLiteral("done"));
    // Hole i sits on the centre of Al-3's peak i + 1.
    const QList<double> after = holes(QStringLiteral("Ga-1"));
    QCOMPARE(after.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(near(after[i], peakCentre(QStringLiteral("Al-3"), i + 1)),
                 qPrintable(QStringLiteral("hole %1: ").arg(i) +
                            mismatch(after[i], peakCentre(QStringLiteral("Al-3"), i + 1))));
    // The fine-tune put the tail on the end of Al-1, which did not move.
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Ga-1")), QStringList{QStringLiteral("Ga-1")});
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-1"))).last(),
             keysOf(graph(QStringLiteral("Al-1"))).last());
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))).last(), 1900.0);
}

void TestGalliumAlignSteps::ga1FeaturePointAlignStopsWithoutTheNextCentre()
{
    profileAxes();
    LayerStack stack;
    addMeasurement(wb(), QStringLiteral("1"), stack, {1.05, 10, 5}, {"Al", "Ga"}, false);
    // The last two peaks of Al-3 lie 200 apart: four peaks at the peak gap
    // 100, three at the gap 300 of the centres, so hole 2 finds no centre.
    LayerStack reference = stack;
    reference.alPeaks = {400, 750, 1100, 1300};
    addMeasurement(wb(), QStringLiteral("3"), reference, Measurement(), {"Al"});
    QCOMPARE(wb()->featureAlignment().procedures().get_Al_peakPoints_counts(graph(QStringLiteral("Al-3"))), 4);
    QCOMPARE(peakCentre(QStringLiteral("Al-3"), 3), 0.0);
    QCOMPARE(wb()->do_Ga1_FeaturePointAlign_Al3(graph(QStringLiteral("Ga-1")),
                                                graph(QStringLiteral("Al-3"))),
             QStringLiteral("done"));
    const QList<double> after = holes(QStringLiteral("Ga-1"));
    for (int i = 0; i < 2; ++i)
        QVERIFY2(near(after[i], peakCentre(QStringLiteral("Al-3"), i + 1)),
                 qPrintable(mismatch(after[i], peakCentre(QStringLiteral("Al-3"), i + 1))));
    QVERIFY(after[2] > after[1] + 100);
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-1"))).last(), 1900.0);
}

void TestGalliumAlignSteps::ga1FeaturePointAlignRefusals_data()
{
    QTest::addColumn<QString>("gaName");
    QTest::addColumn<QString>("alName");
    QTest::addColumn<int>("alPeaks");
    QTest::addColumn<QString>("reply");
    QTest::newRow("Ga-2") << "Ga-2"
                          << "Al-3" << 4 << "Ga-1' name is not 'Ga-1' nor 'Ga-MERGED";
    QTest::newRow("Al-2") << "Ga-1"
                          << "Al-2" << 4 << "Al-3' name is not 'Al-3'";
    QTest::newRow("no reference with two peaks")
        << "Ga-1"
        << "Al-3" << 1 << "somthing wrong: select_Proper_FeatureAlign_Ga_Curve_from is nullptr";
    QTest::newRow("Ga-MERGED, no reference")
        << "Ga-MERGED"
        << "Al-3" << 1 << "somthing wrong: select_Proper_FeatureAlign_Ga_Curve_from is nullptr";
}

void TestGalliumAlignSteps::ga1FeaturePointAlignRefusals()
{
    QFETCH(QString, gaName);
    QFETCH(QString, alName);
    QFETCH(int, alPeaks);
    QFETCH(QString, reply);
    profileAxes();
    LayerStack stack;
    const ProfilePoints ga = gaProfilePoints(stack, {1.05, 10, 5});
    QCPGraph* gallium = addCurve(wb(), gaName, ga.keys, ga.values);
    stack.alPeaks.resize(alPeaks);
    QCPGraph* aluminium =
        addCurve(wb(), alName, alProfilePoints(stack).keys, alProfilePoints(stack).values);
    QCOMPARE(wb()->do_Ga1_FeaturePointAlign_Al3(gallium, aluminium), reply);
    QCOMPARE(keysOf(gallium), ga.keys);
}

// --- One hole per call ---

void TestGalliumAlignSteps::autoFeatureAlignFirstHole()
{
    profileAxes();
    LayerStack stack;
    QCPGraph* ga = addMeasurement(wb(), QStringLiteral("1"), stack, {1.05, 10, 5}, {"Ga"}).first();
    addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"Al"});
    QSignalSpy stamps(wb()->workbenchSignals(), &WorkbenchSignals::peakAlign_undoStamp);
    QSignalSpy cutPoints(wb()->workbenchSignals(), &WorkbenchSignals::record_AllCutPointIndex);
    QSignalSpy lines(wb()->workbenchSignals(), &WorkbenchSignals::renew_SplitLines);
    QSignalSpy magnifies(wb()->workbenchSignals(), &WorkbenchSignals::renew_MagnifyValue);
    const double h = holes(QStringLiteral("Ga-1")).at(0);
    const double t = peakCentre(QStringLiteral("Al-3"), 1);
    const int history = wb()->get_undoStack_Size();
    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(ga, graph(QStringLiteral("Al-3")), 0), QStringLiteral("done"));
    // Stretched from the first key (0): hole 0 lands on the centre of peak 1.
    QVERIFY2(near(holes(QStringLiteral("Ga-1")).at(0), t),
             qPrintable(mismatch(holes(QStringLiteral("Ga-1")).at(0), t)));
    QCOMPARE(stamps.size(), 1);
    QCOMPARE(stamps[0].at(0).toInt(), 0);
    QCOMPARE(stamps[0].at(1).toInt(), history);
    QCOMPARE(stackNotes(wb()).last(), QStringLiteral(" rework window | before rework at Peak 0"));
    QCOMPARE(cutPoints.size(), 1);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(magnifies.size(), 1);
    QCOMPARE(magnifies[0].at(0).toInt(), 1);
    QVERIFY(near(magnifies[0].at(1).toDouble(), t / h));
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestGalliumAlignSteps::autoFeatureAlignLaterHoleSplitsAndMerges()
{
    profileAxes();
    LayerStack stack;
    // Ga-1 is split alone and stays in the group of its measurement.
    QCPGraph* ga =
        addMeasurement(wb(), QStringLiteral("1"), stack, {1.05, 10, 5}, {"Ga", "Al"}).first();
    addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"Al"});
    const QVector<double> al1Keys = keysOf(graph(QStringLiteral("Al-1")));
    const QList<double> before = holes(QStringLiteral("Ga-1"));
    const QVector<double> keysBefore = keysOf(ga);
    const double split = (before[0] + before[1]) / 2;
    const double t = peakCentre(QStringLiteral("Al-3"), 2);
    QSignalSpy splitStamps(wb()->workbenchSignals(), &WorkbenchSignals::peakSplit_undoStamp);
    QSignalSpy cutIndices(wb()->workbenchSignals(), &WorkbenchSignals::peakSplit_got_cutPointIndex);
    QSignalSpy stamps(wb()->workbenchSignals(), &WorkbenchSignals::peakAlign_undoStamp);
    QSignalSpy magnifies(wb()->workbenchSignals(), &WorkbenchSignals::renew_MagnifyValue);
    const int history = wb()->get_undoStack_Size();
    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(ga, graph(QStringLiteral("Al-3")), 1), QStringLiteral("done"));
    // Split between holes 0 and 1: hole 0 stays, hole 1 lands on peak 2.
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Ga-1")), QStringList{QStringLiteral("Ga-1")});
    const QList<double> after = holes(QStringLiteral("Ga-1"));
    QCOMPARE(after.at(0), before.at(0));
    QVERIFY2(near(after.at(1), t), qPrintable(mismatch(after.at(1), t)));
    const QVector<double> keysAfter = keysOf(graph(QStringLiteral("Ga-1")));
    for (int i = 0; keysBefore[i] < split; ++i)
        QCOMPARE(keysAfter[i], keysBefore[i]);
    // The signals carry the split line as it was passed (-1 for the midpoint).
    QCOMPARE(splitStamps.size(), 1);
    QCOMPARE(splitStamps[0].at(0).toDouble(), -1.0);
    QCOMPARE(splitStamps[0].at(1).toInt(), history);
    QCOMPARE(cutIndices.size(), 1);
    QCOMPARE(cutIndices[0].at(1).toInt(), 0);
    QCOMPARE(stamps.size(), 1);
    QCOMPARE(stamps[0].at(0).toInt(), 1);
    QCOMPARE(stamps[0].at(1).toInt(), history + 1);
    QCOMPARE(stackNotes(wb()).mid(history),
             (QStringList{QStringLiteral(" rework window | before rework at Line 1"),
                          QStringLiteral(" rework window | before rework at Peak 2")}));
    QCOMPARE(magnifies.size(), 1);
    QCOMPARE(magnifies[0].at(0).toInt(), 2);
    QCOMPARE(wb()->getGroupId(graph(QStringLiteral("Ga-1"))),
             wb()->getGroupId(graph(QStringLiteral("Al-1"))));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), al1Keys);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestGalliumAlignSteps::autoFeatureAlignRefusals()
{
    profileAxes();
    LayerStack stack;
    QCPGraph* al3 = addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"Al"}).first();
    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(nullptr, al3, 0), QStringLiteral("Ga1_Curve is nullptr"));
    LayerStack flat = stack;
    flat.gaHoles.clear();
    QCPGraph* noHoles =
        addMeasurement(wb(), QStringLiteral("2"), flat, Measurement(), {"Ga"}).first();
    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(noHoles, al3, 0), QStringLiteral("done"));
    QCPGraph* ga = addMeasurement(wb(), QStringLiteral("1"), stack, {1.05, 10, 5}, {"Ga"}).first();
    const QVector<double> keys = keysOf(ga);
    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(ga, al3, 7),
             QStringLiteral("somthing wrong: select_Proper_FeatureAlign_Ga_Curve_from is nullptr"));
    // A split line between the target (near 1100) and hole 1 (near 1165):
    // the right piece would have to stretch the wrong way.
    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(ga, al3, 1, 1130), QStringLiteral("error: sacle_magnify < 0"));
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Ga-1")),
             (QStringList{QStringLiteral("Ga-1`L"), QStringLiteral("Ga-1`R")}));
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-1`R"))).first(), 1130.0);
    // The undo pause is not left on.
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    wb()->doAutoProcess_ManipulateMerge(graph(QStringLiteral("Ga-1`L")));
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-1"))), keys);
}

void TestGalliumAlignSteps::autoFeatureAlignWithOverlappingPiecesFails()
{
    profileAxes();
    LayerStack stack;
    QCPGraph* ga = addMeasurement(wb(), QStringLiteral("1"), stack, {1.05, 10, 5}, {"Ga"}).first();
    addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"Al"});
    // A piece of an earlier split still lies over Ga-1: the merge after the
    // stretch of hole 1 refuses it, and Ga-1 stays in pieces.
    addLeftoverPiece(wb(), QStringLiteral("Ga-1`RR"), 600, 700);
    const int points = keysOf(ga).size();
    const double t = peakCentre(QStringLiteral("Al-3"), 2);

    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(ga, graph(QStringLiteral("Al-3")), 1),
             QStringLiteral("fail__ the pieces of Ga-1 overlap and were not merged"));
    compareOverlapWarning(m_wb->prompter);
    QVERIFY(!graph(QStringLiteral("Ga-1")));
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Ga-1")),
             (QStringList{QStringLiteral("Ga-1`L"), QStringLiteral("Ga-1`RR")}));
    // The halves were joined before the refusal: no point lost, hole 1 moved.
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-1`L"))).size(), points);
    const QList<double> after = holes(QStringLiteral("Ga-1`L"));
    QVERIFY(after.size() > 1);
    QVERIFY2(near(after.at(1), t), qPrintable(mismatch(after.at(1), t)));
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestGalliumAlignSteps::autoFeatureAlignWithoutTheCentreMovesNothing()
{
    profileAxes();
    LayerStack stack;
    QCPGraph* ga = addMeasurement(wb(), QStringLiteral("1"), stack, {1.05, 10, 5}, {"Ga"}).first();
    // Four peaks at the peak gap, three at the gap of the centres.
    LayerStack reference = stack;
    reference.alPeaks = {400, 750, 1100, 1300};
    QCPGraph* al3 =
        addMeasurement(wb(), QStringLiteral("3"), reference, Measurement(), {"Al"}).first();
    const QVector<double> keys = keysOf(ga);
    const int history = wb()->get_undoStack_Size();
    QCOMPARE(wb()->featureAlignment().procedures().auto_featureAlign(ga, al3, 2),
             QStringLiteral("fail__ no half-height centre of peak 3 on Al-3"));
    QCOMPARE(keysOf(ga), keys);
    QCOMPARE(wb()->get_undoStack_Size(), history);
}

// --- C-II minima onto the last In-4 peaks ---

void TestGalliumAlignSteps::cIIMinimaOfOneValleyOntoTheLastInPeaks()
{
    profileAxes();
    LayerStack stack;
    // Wells at 300, 320 and 340; C-II dips at 310 and 325: the walks from
    // both peaks meet in the dip at 325.
    stack.cDips = {310, 325};
    addMeasurement(wb(), QStringLiteral("4"), stack, Measurement(), {"In"});
    QCPGraph* c = addMeasurement(wb(), QStringLiteral("II"), stack, Measurement(), {"C"}).first();
    const QVector<double> keys = keysOf(c);
    wb()->featureAlignment().groupAlign_splitLine = 0.0;
    wb()->featureAlignment().procedures().Align_C_II_LocalMinima_SearchFromIn_4();
    // The dip left of 320 (310) goes onto 320 from the line 0, the one of
    // both walks (325) to 335.48; from the line 309, one left of the placed
    // dip's depth before its stretch, that one goes onto 340, and the placed
    // dip moves with it to 309 + 11 * 31 / 26.48.
    compareKeys(keysOf(c), twoStretches(keys, 310, 320, 309, 325, 340));
    QVERIFY(near(keysOf(c)[65], 340));
    QVERIFY(near(keysOf(c)[62], 309 + 11 * 31 / (325 * 320 / 310.0 - 309)));
    QCOMPARE(wb()->featureAlignment().groupAlign_splitLine, 0.0);
}

void TestGalliumAlignSteps::cIIMinimaOfTwoValleysOntoTheLastInPeaks()
{
    profileAxes();
    LayerStack stack;
    // Wells at 300, 330 and 360. A half-decade dip at 335 right of the peak
    // at 330 and another one a peak distance further (365); a full one at 350
    // left of the peak at 360, with nothing like it a peak distance before.
    stack.inWells = {300, 330, 360};
    stack.cDips = {335, 350, 365};
    stack.cDipDecades = {0.5, 1, 0.5};
    addMeasurement(wb(), QStringLiteral("4"), stack, Measurement(), {"In"});
    QCPGraph* c = addMeasurement(wb(), QStringLiteral("II"), stack, Measurement(), {"C"}).first();
    const QVector<double> keys = keysOf(c);
    wb()->featureAlignment().procedures().Align_C_II_LocalMinima_SearchFromIn_4();
    // 335 goes onto 330 from 0; from 334 the first point at or right of 360
    // (once 370) goes onto 360.
    compareKeys(keysOf(c), twoStretches(keys, 335, 330, 334, 370, 360));
    QVERIFY(near(keysOf(c)[67], 330));
    QVERIFY(near(keysOf(c)[74], 360));
    QCOMPARE(wb()->featureAlignment().groupAlign_splitLine, 0.0);
}

void TestGalliumAlignSteps::cIIMinimaWithoutTheirCurvesMoveNothing()
{
    profileAxes();
    LayerStack stack;
    QCPGraph* c = addMeasurement(wb(), QStringLiteral("II"), stack, Measurement(), {"C"}).first();
    const QVector<double> keys = keysOf(c);
    wb()->featureAlignment().groupAlign_splitLine = 5.0;
    wb()->featureAlignment().procedures().Align_C_II_LocalMinima_SearchFromIn_4();
    QCOMPARE(keysOf(c), keys);
    // An In-4 with one peak: nothing to place, the line goes back to 0.
    stack.inWells = {300};
    addMeasurement(wb(), QStringLiteral("4"), stack, Measurement(), {"In"});
    wb()->featureAlignment().procedures().Align_C_II_LocalMinima_SearchFromIn_4();
    QCOMPARE(keysOf(c), keys);
    QCOMPARE(wb()->featureAlignment().groupAlign_splitLine, 0.0);
}

QTEST_MAIN(TestGalliumAlignSteps)
#include "tst_galliumalignsteps.moc"
