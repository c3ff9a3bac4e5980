/*
 * Drives the peak align rework window on a generated chart and checks what its panels, split lines
 * and curves hold afterwards. A test builds the curves, opens a window on a rework curve and a
 * reference, and mostly swaps in a scripted aligner. Auto Align All then calls the aligner peak by
 * peak. Its results travel back to the panels through the workbench signals, not through return
 * values. Signals and calls mix two countings: stamps and alignment calls number peaks from 0,
 * while magnify values and panel names number them from 1.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/alignmentprocedures.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/peakaligncontroller.h"
#include "rework/peakalignreworkwindow.h"
#include "rework/peakautoaligner.h"
#include "rework/shiftcontroller.h"
#include "rework/splitlinecontroller.h"
#include "rework/splitlinemagnifycontroller.h"
#include "support/alprofiles.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// Plays the automatic alignment's part towards the window: the six main-window
// signals in the order the real alignment gives them, with the magnify
// values of the script; the chart itself is left as it is.
class ScriptedAligner : public PeakAutoAligner
{
public:
    // One recorded alignment request. For "peak" the curve is the one being aligned and the
    // reference is the designated one. For "feature" the curve is the Ga graph and the reference
    // is the Al graph. A null graph is recorded under an empty name.
    struct Call
    {
        QString kind; // "peak" or "feature"
        QString curve;
        QString reference;
        // Counts from 0, so 2 stands for the panel "Peak 3".
        int peakIndex = 0;
        // Key at which the alignment begins: -1 for the first peak, otherwise the position of the
        // split line before the peak.
        double start = 0;
    };

    // The workbench is held as a plain pointer and must outlive the aligner. The magnify values
    // are looked up by peak index from 0, and an index beyond the list counts as 1.0.
    ScriptedAligner(VorlixWorkbench* wb, QVector<double> magnify) : m_wb(wb), m_magnify(magnify) {}

    // The call is recorded before it is played, so a peak scripted to fail still shows up in the
    // list of calls. For peak indices above 0 the curve must not be null, because play() asks for
    // its name.
    QString auto_peakAlign(QCPGraph* al, int peakIndex, double start, QCPGraph* designate) override
    {
        (*calls).append({QStringLiteral("peak"), al ? al->name() : QString(),
                         designate ? designate->name() : QString(), peakIndex, start});
        return play(al, peakIndex, start);
    }
    // Same as the peak variant, but the roles of the graphs are swapped: the first argument is the
    // curve to align and the second is the reference.
    QString auto_featureAlign(QCPGraph* ga, QCPGraph* al, int peakIndex, double start) override
    {
        (*calls).append({QStringLiteral("feature"), ga ? ga->name() : QString(),
                         al ? al->name() : QString(), peakIndex, start});
        return play(ga, peakIndex, start);
    }
    // Counted and nothing more, which lets a test check that the window asks for it once after a
    // whole run and not once per peak.
    void do_Ga_fineTune() override { ++*fineTunes; }

    // Outlive the aligner, which the window owns.
    std::shared_ptr<QList<Call>> calls = std::make_shared<QList<Call>>();
    // Shared like the calls: a test copies the pointer and can still read the count after the
    // window has deleted the aligner.
    std::shared_ptr<int> fineTunes = std::make_shared<int>(0);
    // Texts to return in place of an alignment, by peak index from 0. A test may still fill this
    // after the window has taken the aligner, through the raw pointer that scriptedWindow() hands
    // out.
    QMap<int, QString> failures;
    // The stamps the signals carried, by peak index (the split's under -1 - index).
    std::shared_ptr<QMap<int, int>> stamps = std::make_shared<QMap<int, int>>();

private:
    // Stands in for one alignment: takes the undo snapshots, sends their stamps, then tells the
    // window to renew its lines and the peak's magnify value. The order matters to the script,
    // since the split's stamp and cut point go out before the stamp of the peak that follows the
    // split.
    QString play(QCPGraph* curve, int p, double start)
    {
        // A scripted failure leaves before any snapshot or signal, so the peak's panel hears
        // nothing about this run and the text is all the window gets.
        if (failures.contains(p))
            return failures.value(p);
        // The first peak has no split line before it, so it needs one snapshot and no split
        // signals. The request to record the cut point indices is sent here, once per full run.
        if (p == 0) {
            const int stamp = m_wb->snapshot(QStringLiteral("Peak 0"));
            (*stamps)[0] = stamp;
            emit m_wb->workbenchSignals()->peakAlign_undoStamp(0, stamp);
            emit m_wb->workbenchSignals()->record_AllCutPointIndex();
        } else {
            const int split = m_wb->snapshot(QStringLiteral("Line ") + QString::number(p));
            (*stamps)[-1 - p] = split;
            emit m_wb->workbenchSignals()->peakSplit_undoStamp(start, split);
            // The split's start key identifies the line, and the index of the cut point on the
            // curve goes with it, so that the line can later find its place again when the keys
            // have changed.
            emit m_wb->workbenchSignals()->peakSplit_got_cutPointIndex(
                start, m_wb->get_CutPointIndex(curve->name(), start));
            const int stamp = m_wb->snapshot(QStringLiteral("Peak ") + QString::number(p + 1));
            (*stamps)[p] = stamp;
            emit m_wb->workbenchSignals()->peakAlign_undoStamp(p, stamp);
        }
        emit m_wb->workbenchSignals()->renew_SplitLines();
        // This signal counts peaks from 1, unlike the stamp signals above. For p = 2 and the
        // script {1.1, 0.9, 1.2, 1.0} it carries 3 and 1.2.
        emit m_wb->workbenchSignals()->renew_MagnifyValue(p + 1, m_magnify.value(p, 1.0));
        // The tests show no message box after this text, whereas a failure text ends up in a
        // warning.
        return QStringLiteral("done");
    }

    VorlixWorkbench* m_wb;
    QVector<double> m_magnify;
};
} // namespace

// The peak align rework window: its panels laid out from the rework
// curve's cut points, Auto Align All through the automatic alignment's six
// signals (scripted here, and once the real one), the peak panels'
// accumulated multiplies and the stretch of their pieces, Done, the curve
// without cut points and the three ends.
class TestPeakAlignRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestPeakAlignRework() : WorkbenchTest(cEngineer) {}

private slots:
    void threeCutPointsLayOutTheWindow();
    void autoAlignAllRunsEveryPeakThroughTheSignals();
    void accumulatedMultipliesOfTheMagnifyValues();
    void enteredAccumulatedMultiplyStretchesThePiece();
    void refusedAccumulatedMultiplies_data();
    void refusedAccumulatedMultiplies();
    void panelNotHighlightedChangesNothing();
    void ticksAddNoCopies();
    void peakStampReachesItsPanelOnly();
    void doneRealignsTheFollowingPeaks();
    void failedAlignmentWarnsAndGoesOn();
    void gaCurveIsAlignedByItsFeaturePoints();
    void curveWithoutCutPoints();
    void missingReferenceLeavesTheWindowEmpty();
    void continueMergesThePieces();
    void closeBoxRestoresAndTakesTheLinesOff();
    void realAlignmentThenCorrectionOfPeak3();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    // A split line is a graph too, and its first point tells where it stands. A missing or empty
    // line gives -1, which lies outside the 0 to 2000 range the tests use and so matches no real
    // position.
    static double lineKey(const QCPGraph* line)
    {
        return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : -1;
    }
    // QLineEdit::setText() does not emit editingFinished, so the signal is sent by hand to act as
    // if the user had pressed Enter.
    static void enter(QLineEdit* input, const QString& text)
    {
        input->setText(text);
        emit input->editingFinished();
    }
    // Highlights a peak panel. Its input, slider and Done button have no effect until this has
    // happened, so tests that use them click first.
    static void click(QWidget* panel) { clickAt(panel, QPoint(2, 2)); }
    // Linear keys and logarithmic values. The value range starts at 1 because a logarithmic axis
    // cannot reach 0.
    void axes()
    {
        plot()->xAxis->setScaleType(QCPAxis::stLinear);
        plot()->xAxis->setRange(0, 2000);
        plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
        plot()->yAxis->setRange(1, 1e6);
    }
    // Al-3 (grouped with In-3) of the given peaks, and the reference Al-2,
    // measured 4 % deeper.
    void alChart(const QVector<double>& peaks = {400, 750, 1100, 1450})
    {
        // The number of peaks sets the number of panels: four peaks give three cut points and so
        // four peak panels and three line panels, three peaks give two cut points. C-3 belongs to
        // neither Al curve and shows whether other curves get hidden and shown again.
        axes();
        LayerStack stack;
        stack.alPeaks = peaks;
        Measurement deeper;
        // A peak at 400 in Al-3 therefore lies near 416 in Al-2, and Al-3 needs a stretch of about
        // 1.04 to fit.
        deeper.scale = 1.04;
        addMeasurement(wb(), QStringLiteral("2"), stack, deeper, {"Al"});
        addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"Al", "In"});
        addCurve(wb(), QStringLiteral("C-3"), {0, 10}, {5, 6});
    }
    // Saves the curves as they are now, for the tests that close the window by its close box. It
    // has to run before the curves are changed, since the saved state is the one at the moment of
    // this call.
    void saveUndoTemp()
    {
        wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("undo_temp.txt"));
    }
    // A window on Al-3 whose alignments are scripted with these magnify values.
    PeakAlignReworkWindow* scriptedWindow(const QVector<double>& magnify, ScriptedAligner** aligner)
    {
        // The window is created with new and ends through closeAndDelete() in the tests. The
        // caller gets the aligner back as a raw pointer, which is valid only as long as the window
        // keeps that aligner.
        auto* window = new PeakAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                                 QStringLiteral("Al-2"));
        // The raw pointer must be taken before the move, because a moved-from unique_ptr is null.
        auto scripted = std::make_unique<ScriptedAligner>(wb(), magnify);
        *aligner = scripted.get();
        window->setAutoAligner(std::move(scripted));
        return window;
    }
    // Lists the panels in layout order. The window holds them as QPointer, which turns null when a
    // panel is deleted, and such an entry shows as "<gone>" instead of crashing the test.
    static QStringList panelNames(const ReworkWindow* window)
    {
        QStringList names;
        for (const QPointer<ReworkController>& panel : window->controllers)
            names << (panel ? panel->controllerName : QStringLiteral("<gone>"));
        return names;
    }
};

void TestPeakAlignRework::threeCutPointsLayOutTheWindow()
{
    alChart();
    QCPGraph* in3 = graph(QStringLiteral("In-3"));
    // Read before the window opens, so the expected positions come from the procedures and not
    // from the panels under test.
    const QList<QCPGraphData> cuts = wb()->featureAlignment().procedures().get_Curve_CutPointsList(
        graph(QStringLiteral("Al-3")));
    QCOMPARE(cuts.size(), 3);
    auto* window = new PeakAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                             QStringLiteral("Al-2"));
    QCOMPARE(window->windowTitle(), QStringLiteral("rework window - peak align: Al-3"));
    // Only the Al curves stay visible.
    QVERIFY(!in3->visible());
    QVERIFY(!graph(QStringLiteral("C-3"))->visible());
    QVERIFY(graph(QStringLiteral("Al-2"))->visible());
    // n cut points give n + 1 peak panels with n line panels between them and one unnamed split
    // line magnify panel at the end, 2n + 2 in all. Three cut points give eight.
    QCOMPARE(panelNames(window), (QStringList{"Peak 1", "Line 1", "Peak 2", "Line 2", "Peak 3",
                                              "Line 3", "Peak 4", ""}));
    QCOMPARE(window->peakControllers.size(), 4);
    QCOMPARE(window->lineControllers.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SplitLineController* line = window->lineControllers.at(i);
        // The panel shows the cut point's key with 6 significant digits, so 575.1234 would read
        // 575.123.
        QCOMPARE(line->getSplitLinePos(), QString::number(cuts.at(i).key, 'g', 6));
        // The drawn line stands at the rounded position the panel shows, not at the full key of
        // the cut point.
        QCOMPARE(lineKey(line->getSplitLine()), line->getSplitLinePos().toDouble());
        QVERIFY(!line->isHidden());
    }
    // Before the alignment the peak panels exist but are hidden, and their labels still hold the
    // placeholder text and the neutral multiply 1.00.
    for (PeakAlignController* peak : window->peakControllers) {
        QVERIFY(peak->isHidden());
        QCOMPARE(peak->magnifyInput->text(), QStringLiteral("1.00"));
        QCOMPARE(peak->accumulateMultiplyLabel->text(), QStringLiteral("accumulateMultiply"));
        // The slider counts in thousandths, so the range of 250 either way adds or takes away up
        // to 0.25 from the entered value.
        QCOMPARE(peak->magnifySlider->minimum(), -250);
        QCOMPARE(peak->magnifySlider->maximum(), 250);
        QVERIFY(peak->magnifyValueLabel->isHidden());
    }
    QVERIFY(window->splitLineMagnifyController->isHidden());
    QVERIFY(!window->autoAlignAllButton->isHidden());
    QVERIFY(window->continueButton->isHidden());
    QVERIFY(!window->finishedButton->isHidden());
    // A test that presses neither end button takes the window down this way first. The window is
    // then no longer passed to closeAndDelete(), which gets null, as it does after Continue and
    // Done have ended it.
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::autoAlignAllRunsEveryPeakThroughTheSignals()
{
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    // The shared records are copied out before the run, so the checks do not depend on the aligner
    // itself still existing.
    const auto calls = aligner->calls;
    const auto stamps = aligner->stamps;
    const auto fineTunes = aligner->fineTunes;
    // Read before the click, because the run asks the lines to renew themselves and they may move
    // with their cut points.
    QVector<double> positions;
    for (SplitLineController* line : window->lineControllers)
        positions << line->getSplitLinePos().toDouble();
    window->autoAlignAllButton->click();

    QCOMPARE(calls->size(), 4);
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(calls->at(p).kind, QStringLiteral("peak"));
        QCOMPARE(calls->at(p).curve, QStringLiteral("Al-3"));
        QCOMPARE(calls->at(p).reference, QStringLiteral("Al-2"));
        QCOMPARE(calls->at(p).peakIndex, p);
        // Peak 0 starts at -1 and peak p at line p - 1 in the list, so peak 2 starts at the second
        // line.
        QCOMPARE(calls->at(p).start, p == 0 ? -1.0 : positions.at(p - 1));
    }
    // The fine tuning belongs to the run as a whole: four peaks, one call.
    QCOMPARE(*fineTunes, 1);
    QCOMPARE(prompter()->messageCount(), 0);
    // Each panel took the stamp meant for it; each line its split's stamp
    // and its cut point.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window->peakControllers.at(i)->undoStamp, stamps->value(i));
    for (int i = 0; i < 3; ++i) {
        SplitLineController* line = window->lineControllers.at(i);
        // Line i in the list is the split before peak index i + 1, and play() keeps that stamp
        // under -1 - (i + 1), which is -2 - i. The second line, i = 1, is found under -3.
        QCOMPARE(line->undoStamp, stamps->value(-2 - i));
        QCOMPARE(line->get_cutPoint_index(),
                 wb()->get_CutPointIndex(QStringLiteral("Al-3"), positions.at(i)));
    }
    // After the run the panels change places: the peak panels appear and the line panels go, and
    // Continue replaces Auto Align All.
    for (PeakAlignController* peak : window->peakControllers)
        QVERIFY(!peak->isHidden());
    for (SplitLineController* line : window->lineControllers)
        QVERIFY(line->isHidden());
    QVERIFY(window->splitLineMagnifyController->isHidden());
    QVERIFY(window->autoAlignAllButton->isHidden());
    QVERIFY(!window->continueButton->isHidden());
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::accumulatedMultipliesOfTheMagnifyValues()
{
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    window->autoAlignAllButton->click();
    // Running products of the magnify values, shown with 3 significant digits: 1.1, then 1.1 x 0.9
    // = 0.99, then 0.99 x 1.2 = 1.188 shown as 1.19, and 1.188 x 1.0 again as 1.19.
    const QStringList inputs{"1.1", "0.99", "1.19", "1.19"};
    const QStringList magnify{"1.1", "0.9", "1.2", "1"};
    for (int i = 0; i < 4; ++i) {
        PeakAlignController* peak = window->peakControllers.at(i);
        QCOMPARE(peak->magnifyInput->text(), inputs.at(i));
        QCOMPARE(peak->accumulateMultiplyLabel->text(), inputs.at(i));
        QCOMPARE(peak->magnifyValueLabel->text(), magnify.at(i));
    }
    // A magnify value shown to 3 digits.
    window->peakControllers.at(0)->setMagnifyvalue(1.23456);
    QCOMPARE(window->peakControllers.at(0)->magnifyInput->text(), QStringLiteral("1.23"));
    QCOMPARE(window->peakControllers.at(0)->magnifyValueLabel->text(), QStringLiteral("1.23"));
    // What the panel shows is what the piece gets and what the peaks after
    // it multiply.
    QCOMPARE(window->peakControllers.at(0)->get_MagnifyValue(), 1.23);
    // Works out the running products of the panels anew from their magnify values. Peak 2 becomes
    // 1.23 x 0.9 = 1.107, shown as 1.11.
    window->reCalculate_AllAMValue();
    QCOMPARE(window->peakControllers.at(0)->accumulateMultiplyLabel->text(),
             QStringLiteral("1.23"));
    QCOMPARE(window->peakControllers.at(0)->get_AMValue(), 1.23);
    QCOMPARE(window->peakControllers.at(1)->accumulateMultiplyLabel->text(),
             QStringLiteral("1.11"));
    // A magnify value that follows from an entered accumulated multiply keeps up to 10 digits,
    // where one set directly is cut to 3. The panel also stores the rounded number: for 1/3 it
    // returns 0.3333333333, which the comparison can tell from the exact third.
    window->peakControllers.at(0)->setMagnifyResult_causedby_AMValueChanged(1.23456);
    QCOMPARE(window->peakControllers.at(0)->magnifyValueLabel->text(), QStringLiteral("1.23456"));
    window->peakControllers.at(0)->setMagnifyResult_causedby_AMValueChanged(1.0 / 3);
    QCOMPARE(window->peakControllers.at(0)->magnifyValueLabel->text(),
             QStringLiteral("0.3333333333"));
    QCOMPARE(window->peakControllers.at(0)->get_MagnifyValue(), 0.3333333333);
    // Magnify values of 0 or less, or not finite, are refused.
    for (double refused : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        // Sent through the signal, the way an aligner delivers its values. The 2 counts from 1 and
        // so means the panel at list place 1, which has to keep its 0.9.
        emit wb()->workbenchSignals()->renew_MagnifyValue(2, refused);
        QCOMPARE(window->peakControllers.at(1)->magnifyValueLabel->text(), QStringLiteral("0.9"));
        QCOMPARE(window->peakControllers.at(1)->get_MagnifyValue(), 0.9);
    }
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::enteredAccumulatedMultiplyStretchesThePiece()
{
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    window->autoAlignAllButton->click();
    PeakAlignController* peak3 = window->peakControllers.at(2);
    click(peak3);
    QVERIFY(peak3->isFocused);
    QVERIFY(!window->peakControllers.at(1)->isFocused);
    // The piece next to line 2: the curve is whole, so the whole curve.
    QCOMPARE(peak3->getClosetSegment(), graph(QStringLiteral("Al-3")));
    QCOMPARE(peak3->getSplitLinePos(), lineKey(window->lineControllers.at(1)->getSplitLine()));
    // Read after the click, because highlighting a panel can put the curve back to an earlier
    // snapshot. The expected keys below build on this state.
    const QVector<double> before = keysOf(graph(QStringLiteral("Al-3")));
    const QVector<double> inBefore = keysOf(graph(QStringLiteral("In-3")));
    const int history = wb()->get_undoStack_Size();

    // The entered value is the accumulated one, the product up to and including peak 3. The
    // panel's own stretch is what remains after dividing by the multiplies of the peaks before it.
    enter(peak3->magnifyInput, QStringLiteral("1.2"));
    QCOMPARE(peak3->accumulateMultiplyLabel->text(), QStringLiteral("1.2"));
    QCOMPARE(peak3->magnifyValueLabel->text(), QStringLiteral("1.212121212"));
    // 1.2 / (1.1 x 0.9) as the panel shows it.
    const double m = 1.212121212;
    const QVector<double> after = keysOf(graph(QStringLiteral("Al-3")));
    QCOMPARE(after.size(), before.size());
    // The stretch keeps the first key in place and scales the distance from it. A sample of the
    // points is enough, one in 37. The 1 is added on both sides because qFuzzyCompare() does not
    // work when a value is 0.
    for (int i = 0; i < after.size(); i += 37)
        QVERIFY(qFuzzyCompare(1 + after.at(i),
                              1 + before.first() + (before.at(i) - before.first()) * m));
    // The group goes along; the stretch adds no undo snapshot.
    QVERIFY(qFuzzyCompare(keysOf(graph(QStringLiteral("In-3"))).last(),
                          inBefore.first() + (inBefore.last() - inBefore.first()) * m));
    QCOMPARE(wb()->get_undoStack_Size(), history);
    // Whatever pauses the undo recording during a stretch has to release it again. A level left
    // above 0 would keep later steps out of the undo history.
    QCOMPARE(wb()->undo.pauseLevel(), 0);

    // Input 1.05 and the slider at 20: 1.07, always from the copies.
    enter(peak3->magnifyInput, QStringLiteral("1.05"));
    // 20 thousandths on top of 1.05. The check below measures from the keys before the first
    // entry, so the factor 1.0808 must replace the earlier 1.2121 and not multiply it.
    peak3->magnifySlider->setValue(20);
    QCOMPARE(peak3->accumulateMultiplyLabel->text(), QStringLiteral("1.07"));
    // 1.07 / 0.99 as the panel shows it, to 10 digits.
    QCOMPARE(peak3->magnifyValueLabel->text(), QStringLiteral("1.080808081"));
    QVERIFY(qFuzzyCompare(keysOf(graph(QStringLiteral("Al-3"))).last(),
                          before.first() + (before.last() - before.first()) * 1.080808081));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

// Each row gives the text and the slider position. A slider of 0 means the text is entered, any
// other value means the text is merely set and the slider step triggers the calculation.
void TestPeakAlignRework::refusedAccumulatedMultiplies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slider");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("not finite") << "inf" << 0;
    // The text alone would be accepted, but 0.1 - 0.250 = -0.15 is no possible stretch.
    QTest::newRow("slider below zero") << "0.1" << -250;
}

void TestPeakAlignRework::refusedAccumulatedMultiplies()
{
    QFETCH(QString, typed);
    QFETCH(int, slider);
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    window->autoAlignAllButton->click();
    PeakAlignController* peak2 = window->peakControllers.at(1);
    click(peak2);
    // A valid entry first, so that a refusal can be seen to keep the last good value and not to
    // fall back to the 0.99 of the alignment.
    enter(peak2->magnifyInput, QStringLiteral("1.5"));
    const QVector<double> stretched = keysOf(graph(QStringLiteral("Al-3")));
    // A slider step counts with the input as it stands, entered or not.
    if (slider == 0)
        enter(peak2->magnifyInput, typed);
    else
        peak2->magnifyInput->setText(typed);
    peak2->magnifySlider->setValue(slider);
    QCOMPARE(peak2->accumulateMultiplyLabel->text(), QStringLiteral("1.5"));
    QCOMPARE(peak2->get_AMValue(), 1.5);
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3"))), stretched);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

// The panel is deliberately not clicked. The slider and the input would otherwise stretch the
// piece, and Done would align the following peaks again.
void TestPeakAlignRework::panelNotHighlightedChangesNothing()
{
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    window->autoAlignAllButton->click();
    const auto calls = aligner->calls;
    const QVector<double> before = keysOf(graph(QStringLiteral("Al-3")));
    PeakAlignController* peak2 = window->peakControllers.at(1);
    peak2->magnifySlider->setValue(100);
    enter(peak2->magnifyInput, QStringLiteral("1.4"));
    QCOMPARE(peak2->accumulateMultiplyLabel->text(), QStringLiteral("0.99"));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3"))), before);
    peak2->doneButton->click();
    // Still the four calls of Auto Align All, so Done started no alignment.
    QCOMPARE(calls->size(), 4);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::ticksAddNoCopies()
{
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    window->autoAlignAllButton->click();
    PeakAlignController* peak1 = window->peakControllers.at(0);
    click(peak1);
    // One step before the counting starts, so that anything the panel sets up on first use is
    // already there and the loop measures the repeated steps alone.
    peak1->magnifySlider->setValue(3);
    const int graphs = plot()->graphCount();
    ChartAdditions additions(plot());
    // Alternates between -50 and 50, that is between 1.05 and 1.15 on the input of 1.1. The value
    // changes on each pass, which matters because a slider sends no signal when set to the value
    // it already has.
    for (int i = 0; i < 40; ++i)
        peak1->magnifySlider->setValue(i % 2 ? 50 : -50);
    QCOMPARE(additions.count(), 0);
    QCOMPARE(plot()->graphCount(), graphs);
    // The panel's copies are the curve's group, made once.
    QCOMPARE(peak1->getOriginalSegments().size(), 2);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::peakStampReachesItsPanelOnly()
{
    alChart();
    auto* window = new PeakAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                             QStringLiteral("Al-2"));
    // The stamp signal counts from 0, so 2 addresses the panel "Peak 3". A panel that has received
    // no stamp reports -100, which no snapshot in these tests uses.
    emit wb()->workbenchSignals()->peakAlign_undoStamp(2, 17);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window->peakControllers.at(i)->undoStamp, i == 2 ? 17 : -100);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::doneRealignsTheFollowingPeaks()
{
    // Three peaks give two lines, so Done on peak 1 leaves two peaks to align again.
    alChart({400, 750, 1100});
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2}, &aligner);
    QCOMPARE(window->peakControllers.size(), 3);
    const auto calls = aligner->calls;
    window->autoAlignAllButton->click();
    QCOMPARE(calls->size(), 3);
    PeakAlignController* peak1 = window->peakControllers.at(0);
    click(peak1);
    QVERIFY(peak1->isFocused);
    // Left in pieces, as a stretch of a split curve leaves it.
    wb()->splitGroupGraph_by_line(graph(QStringLiteral("Al-3")), 600);
    QVERIFY(graph(QStringLiteral("Al-3`R")));
    // Done first joins the pieces and then aligns the peaks behind this one, each from the line
    // before it. Peak 1 itself is not aligned again, since that would undo the correction just
    // made.
    peak1->doneButton->click();
    QCOMPARE(calls->size(), 5);
    QCOMPARE(calls->at(3).peakIndex, 1);
    QCOMPARE(calls->at(3).start, window->lineControllers.at(0)->getSplitLinePos().toDouble());
    QCOMPARE(calls->at(4).peakIndex, 2);
    QCOMPARE(calls->at(4).start, window->lineControllers.at(1)->getSplitLinePos().toDouble());
    // The filter matches parts of names, so a piece such as Al-3`R left behind would appear in the
    // list and fail the comparison.
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Al-3")), QStringList{"Al-3"});
    QVERIFY(!peak1->isFocused);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::failedAlignmentWarnsAndGoesOn()
{
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    // Index 1 is peak 2. The text begins with a space, which is why the expected message below has
    // two spaces after "[warning]".
    aligner->failures.insert(1, QStringLiteral(" Al-3 peaks counts checking failed"));
    const auto calls = aligner->calls;
    window->autoAlignAllButton->click();
    // The failure does not stop the run: peaks 3 and 4 are still asked for after it.
    QCOMPARE(calls->size(), 4);
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("[warning]  Al-3 peaks counts checking "
                            "failedPeakAlignReworkWindow::autoPeakAlign_afterSplitLine"));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Peak 3 comes after the failed one and still received its value.
    QCOMPARE(window->peakControllers.at(2)->magnifyValueLabel->text(), QStringLiteral("1.2"));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::gaCurveIsAlignedByItsFeaturePoints()
{
    axes();
    LayerStack stack;
    addMeasurement(wb(), QStringLiteral("1"), stack, Measurement(), {"Al", "Ga", "C"}, false);
    addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"Al"});
    QCPGraph* ga = graph(QStringLiteral("Ga-1"));
    const QList<QCPGraphData> cuts =
        wb()->featureAlignment().procedures().get_Curve_CutPointsList(ga);
    // Two cut points, hence the three calls expected below.
    QCOMPARE(cuts.size(), 2);
    auto* window = new PeakAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Ga-1"),
                                             QStringLiteral("Al-3"));
    // The reference's series stays in view beside the Ga curves.
    QVERIFY(graph(QStringLiteral("Ga-1"))->visible());
    QVERIFY(graph(QStringLiteral("Al-3"))->visible());
    QVERIFY(!graph(QStringLiteral("C-1"))->visible());
    // Built by hand because scriptedWindow() opens its window on Al-3 against Al-2. The shared
    // records are taken before the move, after which the pointer here is null.
    auto scripted = std::make_unique<ScriptedAligner>(wb(), QVector<double>{1.1, 1.0, 1.0});
    const auto calls = scripted->calls;
    const auto fineTunes = scripted->fineTunes;
    window->setAutoAligner(std::move(scripted));
    window->autoAlignAllButton->click();
    QCOMPARE(calls->size(), 3);
    for (int p = 0; p < 3; ++p) {
        // For a Ga curve the window has to choose the feature alignment, in which the Ga graph
        // comes first and the Al reference second.
        QCOMPARE(calls->at(p).kind, QStringLiteral("feature"));
        QCOMPARE(calls->at(p).curve, QStringLiteral("Ga-1"));
        QCOMPARE(calls->at(p).reference, QStringLiteral("Al-3"));
        QCOMPARE(calls->at(p).peakIndex, p);
    }
    QCOMPARE(*fineTunes, 1);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::curveWithoutCutPoints()
{
    axes();
    LayerStack stack;
    addMeasurement(wb(), QStringLiteral("3"), stack, Measurement(), {"In", "C"});
    addMeasurement(wb(), QStringLiteral("2"), stack, Measurement(), {"In"});
    auto* window = new PeakAlignReworkWindow(wb()->reworkHost(), QStringLiteral("In-3"),
                                             QStringLiteral("In-2"));
    QVERIFY(window->cutPointsList.isEmpty());
    // Without cut points there is one peak panel, which stays hidden, no line, and the unnamed
    // split line magnify panel, which is the one shown.
    QCOMPARE(panelNames(window), (QStringList{"Peak 1", ""}));
    QVERIFY(window->lineControllers.isEmpty());
    QVERIFY(window->peakControllers.first()->isHidden());
    QVERIFY(!window->splitLineMagnifyController->isHidden());
    // The shift starts at 0, so opening the window moves nothing.
    QCOMPARE(window->splitLineMagnifyController->getShiftController()->getVerticalPos(), 0.0);
    QVERIFY(window->autoAlignAllButton->isHidden());
    QVERIFY(!window->continueButton->isHidden());
    QVERIFY(!window->finishedButton->isHidden());
    QCOMPARE(prompter()->messageCount(), 0);
    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    // Done ends the window by itself, so there is no window left to hand to closeAndDelete().
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    closeAndDelete(nullptr);
}

void TestPeakAlignRework::missingReferenceLeavesTheWindowEmpty()
{
    alChart();
    saveUndoTemp();
    // No curve is called Al-9. The window still gets built but has neither panels nor a layout.
    auto* window = new PeakAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                             QStringLiteral("Al-9"));
    QVERIFY(window->controllers.isEmpty());
    QVERIFY(!window->layout());
    QSignalSpy closed(window, &ReworkWindow::reworkWindow_closed);
    // Nothing has ended this window yet, so it is passed for closing. Even an empty window has to
    // announce its closing once, and the curves must be visible afterwards.
    closeAndDelete(window);
    QCOMPARE(closed.count(), 1);
    QVERIFY(graph(QStringLiteral("C-3"))->visible());
}

void TestPeakAlignRework::continueMergesThePieces()
{
    alChart();
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    window->autoAlignAllButton->click();
    // The scripted alignment leaves the chart as it is, so the pieces that Continue has to join
    // are made by hand. The split takes the whole group along, which is why In-3 is checked too.
    wb()->splitGroupGraph_by_line(graph(QStringLiteral("Al-3")), 600);
    QVERIFY(graph(QStringLiteral("Al-3`L")));
    const int graphsBefore = plot()->graphCount();
    QSignalSpy following(window, &ReworkWindow::do_the_following);
    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    // Continue and Done have separate signals. Continue sends do_the_following and must not send
    // rework_finished.
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Al-3")), QStringList{"Al-3"});
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("In-3")), QStringList{"In-3"});
    QVERIFY(graph(QStringLiteral("C-3"))->visible());
    closeAndDelete(nullptr);
    // No line and no copy is left: the chart holds the curves alone.
    QVERIFY(plot()->graphCount() < graphsBefore);
    // Curve names and graphs are counted after the window is gone. An extra graph, such as a split
    // line or a panel's copy, would make the second number larger.
    QCOMPARE(curveNames(wb()).size(), plot()->graphCount());
}

void TestPeakAlignRework::closeBoxRestoresAndTakesTheLinesOff()
{
    alChart();
    saveUndoTemp();
    // Counted before the window adds its split lines, so the same number afterwards shows that
    // they were taken off again.
    const int graphs = plot()->graphCount();
    const QVector<double> keys = keysOf(graph(QStringLiteral("Al-3")));
    ScriptedAligner* aligner = nullptr;
    auto* window = scriptedWindow({1.1, 0.9, 1.2, 1.0}, &aligner);
    window->autoAlignAllButton->click();
    PeakAlignController* peak2 = window->peakControllers.at(1);
    click(peak2);
    enter(peak2->magnifyInput, QStringLiteral("1.3"));
    // Makes sure the entry really changed the curve. Without this the restored keys below would
    // prove nothing.
    QVERIFY(keysOf(graph(QStringLiteral("Al-3"))) != keys);
    QVERIFY(plot()->graphCount() > graphs);
    QSignalSpy closed(window, &ReworkWindow::reworkWindow_closed);
    closeAndDelete(window);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3"))), keys);
    QCOMPARE(plot()->graphCount(), graphs);
    QVERIFY(graph(QStringLiteral("In-3"))->visible());
}

void TestPeakAlignRework::realAlignmentThenCorrectionOfPeak3()
{
    alChart();
    // No aligner is set here, so the window uses the one it comes with.
    auto* window = new PeakAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                             QStringLiteral("Al-2"));
    QSignalSpy magnify(wb()->workbenchSignals(), &WorkbenchSignals::renew_MagnifyValue);
    window->autoAlignAllButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(magnify.count(), 4);
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Al-3")), QStringList{"Al-3"});
    // Every peak of Al-3 was stretched onto Al-2's: 4 % deeper.
    AlignmentProcedures& procedures = wb()->featureAlignment().procedures();
    QCPGraph* al3 = graph(QStringLiteral("Al-3"));
    // The threshold of Al-3 is used for both curves, so that their centres are found at the same
    // height.
    const double threshold = procedures.get_Al_threshold(al3);
    // The centres have to agree within 6. Without the stretch even the first peak would be about
    // 16 off, 400 against 416, and the deeper peaks further.
    for (int p = 0; p < 4; ++p)
        QVERIFY2(std::abs(procedures.getCenter_of_HHW(al3, threshold, p, 300) -
                          procedures.getCenter_of_HHW(graph(QStringLiteral("Al-2")), threshold, p,
                                                      300)) < 6,
                 qPrintable(QString::number(p)));
    // A panel starts at -100, so a stamp of 0 or more shows that the alignment reached it.
    for (PeakAlignController* peak : window->peakControllers)
        QVERIFY(peak->undoStamp >= 0);
    // The lines followed their cut points onto the stretched curve.
    for (SplitLineController* line : window->lineControllers)
        QCOMPARE(line->getSplitLinePos(),
                 QString::number(keysOf(al3).at(line->get_cutPoint_index()), 'g', 6));

    // Peak 3: back to the curve split at line 2 just before its stretch.
    PeakAlignController* peak3 = window->peakControllers.at(2);
    // Highlighting the panel brings back the snapshot taken after the split and before the peak's
    // stretch, so the curve is in two pieces now. Graph pointers from before the click are looked
    // up again by name.
    click(peak3);
    QCPGraph* right = graph(QStringLiteral("Al-3`R"));
    QVERIFY(right && graph(QStringLiteral("Al-3`L")));
    QCOMPARE(peak3->getClosetSegment(), right);
    const QVector<double> before = keysOf(right);
    const QVector<double> left = keysOf(graph(QStringLiteral("Al-3`L")));
    // The multiplies come from the panels because the real alignment works them out itself. They
    // are needed to split the entered 1.2 into the share of the earlier peaks and that of peak 3.
    const double m1 = window->peakControllers.at(0)->get_MagnifyValue();
    const double m2 = window->peakControllers.at(1)->get_MagnifyValue();
    enter(peak3->magnifyInput, QStringLiteral("1.2"));
    // The own stretch as the panel shows it, to 10 digits.
    const double own = QString::number(1.2 / (m1 * m2), 'g', 10).toDouble();
    QCOMPARE(peak3->magnifyValueLabel->text(), QString::number(own, 'g', 10));
    QCOMPARE(peak3->get_MagnifyValue(), own);
    // Read through the same pointer as before the entry, so the stretch has to change this graph
    // in place and not replace it.
    const QVector<double> after = keysOf(right);
    QVERIFY(qFuzzyCompare(after.last(), before.first() + (before.last() - before.first()) * own));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3`L"))), left);

    // Done: whole again, peak 4 aligned anew from line 3.
    magnify.clear();
    peak3->doneButton->click();
    QCOMPARE(magnify.count(), 1);
    // The signal counts from 1: the one peak after peak 3 is number 4, at index 3 in the alignment
    // calls.
    QCOMPARE(magnify.first().at(0).toInt(), 4);
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Al-3")), QStringList{"Al-3"});
    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    closeAndDelete(nullptr);
    QCOMPARE(curveNames(wb()).size(), plot()->graphCount());
}

// Creates the application object that widgets need. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPeakAlignRework)
#include "tst_peakalignrework.moc"
