/*
 * Builds the window that cuts a curve at its cut points and has each piece aligned, and keeps its
 * panels in step with the chart. The constructor finds both curves, subscribes to the workbench
 * notices and lays out the panels; Auto Align All then runs the alignment from left to right and
 * swaps the line panels for the peak panels. Stretch values come back through notices and are
 * turned into accumulated multiplies, and an accumulated value the user sets is turned back into
 * the peak's own stretch. Much of this relies on Qt calling the slots of a signal in the order
 * they were connected, and on each peak panel standing right after its line in the panel list. The
 * window ends once, either merging the pieces or restoring the chart.
 */
#include "rework/peakalignreworkwindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "platform/workbenchsignals.h"
#include "rework/peakaligncontroller.h"
#include "rework/peakalignlayout.h"
#include "rework/peakautoaligner.h"
#include "rework/peakmultiplies.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/splitlinecontroller.h"
#include "rework/splitlinemagnifycontroller.h"
#include "rework/splitmerge.h"

namespace {
// Destroyed panels are left out, so the result can be shorter than the list and a position in it
// is not a peak or line number.
template <typename Panel> QList<ReworkController*> panelsOf(const QList<QPointer<Panel>>& list)
{
    QList<ReworkController*> panels;
    for (const QPointer<Panel>& panel : list)
        if (panel)
            panels.append(panel);
    return panels;
}

template <typename Panel> void setShown(const QList<QPointer<Panel>>& list, bool shown)
{
    for (const QPointer<Panel>& panel : list)
        if (panel)
            panel->setVisible(shown);
}
} // namespace

PeakAlignReworkWindow::PeakAlignReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                             QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName)), m_aligner(PeakAutoAligner::ofWorkbench(host))
{
    if (!host)
        return;
    host->showSeries(reworkCurveName, true);
    if (reworkCurveName == QLatin1String("Al-2"))
        host->showSeries(QStringLiteral("In-2"), false);
    else if (reworkCurveName == QLatin1String("Ga-1"))
        host->showSeries(referenceCurveName, false);
    setWindowTitle(QStringLiteral("rework window - peak align: ") + reworkCurveName);
    // Without its curves the window stays empty; only its close box ends it.
    reworkCurve = host->curves().find(reworkCurveName);
    if (!reworkCurve)
        return;
    referenceCurve = host->curves().find(referenceCurveName);
    if (!referenceCurve)
        return;
    // The panel counts follow from this list, so it has to be filled before createUI runs.
    cutPointsList = host->alignments()->get_Curve_CutPointsList(reworkCurve);
    WorkbenchSignals* notices = &host->notices();
    connect(notices, &WorkbenchSignals::renew_SplitLines, this,
            &PeakAlignReworkWindow::reset_all_splitLine_for_Curve);
    connect(notices, &WorkbenchSignals::renew_MagnifyValue, this,
            &PeakAlignReworkWindow::reset_MagnifyValue_for_peak_id);
    // Has to stay connected after the slot above: the same notice first stores the peak's new own
    // stretch, and only then are the accumulated multiplies worked out from it. The other way
    // round they would be computed from the old value.
    connect(notices, &WorkbenchSignals::renew_MagnifyValue, this,
            &PeakAlignReworkWindow::reCalculate_AllAMValue);
    connect(notices, &WorkbenchSignals::record_AllCutPointIndex, this,
            &PeakAlignReworkWindow::record_AllCutPointIndex);
    createUI();
}

// Defaulted here because the header only declares PeakAutoAligner, and the unique_ptr needs the
// complete type to delete it.
PeakAlignReworkWindow::~PeakAlignReworkWindow() = default;

void PeakAlignReworkWindow::setAutoAligner(std::unique_ptr<PeakAutoAligner> aligner)
{
    // A null aligner is ignored and the one in use stays.
    if (aligner)
        m_aligner = std::move(aligner);
}

void PeakAlignReworkWindow::createUI()
{
    m_layout = new QVBoxLayout;
    const int n = cutPointsList.size();
    peakControllers = createPeakControllers(n + 1);
    lineControllers = createLineControllers(n);
    setFocusConnection(panelsOf(peakControllers));
    setFocusConnection(panelsOf(lineControllers));
    // The peak panels have no stretch to show until the automatic alignment has run;
    // alignAllButton_clicked brings them up.
    setShown(peakControllers, false);
    setLineControllers_based_on_cutPointsList(lineControllers);
    setConnect_for_peak_and_line_controllers(peakControllers, lineControllers);
    interlace_peak_and_line_controllers_to_layout(peakControllers, lineControllers);

    splitLineMagnifyController = new SplitLineMagnifyController(host, reworkCurveName, false);
    splitLineMagnifyController->set_SplitLinePos(0);
    splitLineMagnifyController->hide();
    // Added after the interlaced panels, so it doesn't disturb the line-before-peak order, yet
    // closeAllPanels still reaches it.
    controllers.append(splitLineMagnifyController.data());
    m_layout->addWidget(splitLineMagnifyController);

    autoAlignAllButton = new QPushButton(QStringLiteral("Auto Align All"));
    QHBoxLayout* buttonRow = makeEndButtons(finishedButton, continueButton, MadeFirst::Continue);
    continueButton->hide();
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(autoAlignAllButton);
    buttonColumn->addLayout(buttonRow);
    m_layout->addLayout(buttonColumn);
    setLayout(m_layout);

    connect(autoAlignAllButton, &QPushButton::clicked, this,
            &PeakAlignReworkWindow::alignAllButton_clicked);
    // Without cut points there is nothing to align, so this only switches the visible panels and
    // buttons. It comes after all widgets are made, because alignAllButton_clicked passes over
    // those that are still null.
    if (cutPointsList.isEmpty())
        alignAllButton_clicked();
    move_to_Vorlix_center();
}

// --- The panels ---

QList<QPointer<PeakAlignController>> PeakAlignReworkWindow::createPeakControllers(int counts)
{
    QList<QPointer<PeakAlignController>> peaks;
    for (int i = 1; i <= counts; ++i) {
        auto* peak = new PeakAlignController(host, i, reworkCurveName, this);
        peak->set_default_originalSegment();
        peaks.append(peak);
        // Connected before setFocusConnection adds its slots, so a click on a peak first puts the
        // lines on the right pieces, then moves the highlight, and last takes the piece beside the
        // line.
        connect(peak, &ReworkController::getFocus, this,
                qOverload<QString>(&PeakAlignReworkWindow::reset_SplitLines_under_SplittedState));
        connect(peak, &PeakAlignController::accumulateMultiplyChanged, this,
                &PeakAlignReworkWindow::calculate_and_set_magnifyValue_causedby_AMValueChanged);
    }
    return peaks;
}

QList<QPointer<SplitLineController>> PeakAlignReworkWindow::createLineControllers(int counts)
{
    QList<QPointer<SplitLineController>> lines;
    for (int i = 1; i <= counts; ++i) {
        auto* line = new SplitLineController(host, i, reworkCurveName, QStringLiteral("vertical"));
        lines.append(line);
        // The panel name the signal carries is dropped: a click on any line puts all lines with a
        // known cut point back on the whole curve.
        connect(line, &ReworkController::getFocus, this,
                &PeakAlignReworkWindow::reset_all_splitLine_for_Curve);
    }
    return lines;
}

void PeakAlignReworkWindow::setConnect_for_peak_and_line_controllers(
    const QList<QPointer<PeakAlignController>>& peaks,
    const QList<QPointer<SplitLineController>>& lines)
{
    if (lines.size() + 1 != peaks.size())
        qCDebug(lcTrace) << "peakControllers and lineControllers counts mismatch";
    for (int k = 0; k < lines.size(); ++k) {
        SplitLineController* line = lines.at(k);
        if (!line)
            continue;
        if (PeakAlignController* next = peaks.value(k + 1)) {
            connect(line, &SplitLineController::splitButtonClicked_ForwardingSplitLine, next,
                    &PeakAlignController::showUp);
            connect(line, &SplitLineController::splitButtonClicked_ForwardingSplitLine, next,
                    &PeakAlignController::get_originalSegment);
        }
        if (PeakAlignController* before = peaks.value(k))
            connect(line, &SplitLineController::splitButtonClicked_ForwardingSplitLine, before,
                    &PeakAlignController::renew_originalSegment);
    }
    if (!host)
        return;
    for (const QPointer<SplitLineController>& line : lines) {
        if (!line)
            continue;
        connect(&host->notices(), &WorkbenchSignals::peakSplit_undoStamp, line,
                qOverload<double, int>(&SplitLineController::set_undoStamp));
        connect(&host->notices(), &WorkbenchSignals::peakSplit_got_cutPointIndex, line,
                qOverload<double, int>(&SplitLineController::record_CutPointIndex));
    }
    for (const QPointer<PeakAlignController>& peak : peaks) {
        if (!peak)
            continue;
        // The overload must be named, since the panel also exposes the base's set_undoStamp(int).
        connect(&host->notices(), &WorkbenchSignals::peakAlign_undoStamp, peak,
                qOverload<int, int>(&PeakAlignController::set_undoStamp));
        // A stretch moves the points of the curve while the lines are tied to point indexes, so
        // they have to be placed again.
        connect(peak, &PeakAlignController::magnifyChanged, this,
                qOverload<int>(&PeakAlignReworkWindow::reset_SplitLines_under_SplittedState));
    }
}

void PeakAlignReworkWindow::interlace_peak_and_line_controllers_to_layout(
    const QList<QPointer<PeakAlignController>>& peaks,
    const QList<QPointer<SplitLineController>>& lines)
{
    // The list order made here is relied on by resetOriginalData_for_peakAlineController, which
    // expects a peak's line directly before it. With three peaks and two lines the last round
    // finds a null line and adds Peak 3 alone.
    for (int i = 0; i < qMax(peaks.size(), lines.size()); ++i) {
        for (ReworkController* panel : {static_cast<ReworkController*>(peaks.value(i)),
                                        static_cast<ReworkController*>(lines.value(i))}) {
            if (!panel)
                continue;
            controllers.append(panel);
            if (m_layout)
                m_layout->addWidget(panel);
        }
    }
}

void PeakAlignReworkWindow::setLineControllers_based_on_cutPointsList(
    const QList<QPointer<SplitLineController>>& lines)
{
    // The shorter list ends the loop, so a line without a cut point keeps the position it had.
    for (int i = 0; i < lines.size() && i < cutPointsList.size(); ++i)
        if (lines.at(i))
            lines.at(i)->setSplitLinePos(cutPointsList.at(i).key);
}

void PeakAlignReworkWindow::setFocusConnection(const QList<ReworkController*>& panels)
{
    for (ReworkController* panel : panels) {
        connect(panel, &ReworkController::getFocus, this,
                &ReworkWindow::setFocus_for_reworkController);
        // Connected for line panels too; the slot itself ignores names without "Peak".
        connect(panel, &ReworkController::getFocus, this,
                &PeakAlignReworkWindow::resetOriginalData_for_peakAlineController);
    }
}

void PeakAlignReworkWindow::resetOriginalData_for_peakAlineController(QString controllerName)
{
    if (!controllerName.contains(QLatin1String("Peak")))
        return;
    qCDebug(lcTrace) << "resetOriginalData_for_peakAlineController:" << controllerName;
    // The first peak has no line on its left to take a piece from, so it renews the piece it has.
    if (!controllers.isEmpty() && controllers.first() &&
        controllers.first()->controllerName == controllerName) {
        if (auto* first = qobject_cast<PeakAlignController*>(controllers.first()))
            first->renew_originalSegment();
        return;
    }
    for (int i = 1; i < controllers.size(); ++i) {
        if (!controllers.at(i) || controllers.at(i)->controllerName != controllerName)
            continue;
        auto* peak = qobject_cast<PeakAlignController*>(controllers.at(i));
        auto* line = qobject_cast<SplitLineController*>(controllers.at(i - 1));
        qCDebug(lcTrace) << "the piece right of" << (line ? line->controllerName : QString());
        if (peak && line)
            peak->get_originalSegment(line->getSplitLine());
        return;
    }
}

// --- Lines ---

void PeakAlignReworkWindow::reset_all_splitLine_for_Curve_under_SplittedState(int peak_id)
{
    if (!host)
        return;
    for (const QPointer<SplitLineController>& line : lineControllers) {
        if (!line)
            continue;
        // A line whose cut point is not known yet stays where it is.
        const int c = line->get_cutPoint_index();
        if (c < 0)
            continue;
        // Peak 1 is worked on with the curve in one piece, so the stored index applies to it
        // directly.
        if (peak_id == 1) {
            line->setSplitLinePos(reworkCurveName, c);
            continue;
        }
        // For other peaks the curve is split in two, and an index counted on the whole curve has
        // to be carried over to one of the pieces. When either piece is missing, the lines not yet
        // placed stay where they are.
        QCPGraph* left = host->curves().find(reworkCurveName + QStringLiteral("`L"));
        QCPGraph* right = host->curves().find(reworkCurveName + QStringLiteral("`R"));
        if (!left || !right)
            return;
        // With 40 points in the left piece, cut point 65 becomes point 25 of the right one.
        const PeakAlignLayout::PiecePoint point =
            PeakAlignLayout::pieceOfCutPoint(c, left->data()->size());
        line->setSplitLinePos(point.inLeftPiece ? left->name() : right->name(), point.index);
    }
}

void PeakAlignReworkWindow::reset_all_splitLine_for_Curve()
{
    for (const QPointer<SplitLineController>& line : lineControllers)
        if (line && line->get_cutPoint_index() >= 0)
            line->setSplitLinePos(reworkCurveName, line->get_cutPoint_index());
}

void PeakAlignReworkWindow::reset_SplitLines_under_SplittedState(int peak_id)
{
    reset_all_splitLine_for_Curve_under_SplittedState(peak_id);
}

void PeakAlignReworkWindow::reset_SplitLines_under_SplittedState(QString peakName)
{
    // A name that doesn't end in a number gives id 0, which is handled like a later peak: the
    // lines are looked for on the two pieces.
    reset_all_splitLine_for_Curve_under_SplittedState(PeakAlignLayout::peakIdOfName(peakName));
}

void PeakAlignReworkWindow::reset_SplitLines_for_WholeCurve(int peak_id)
{
    Q_UNUSED(peak_id)
}

void PeakAlignReworkWindow::reset_SplitLines_for_WholeCurve(QString peakName)
{
    Q_UNUSED(peakName)
}

void PeakAlignReworkWindow::record_AllCutPointIndex()
{
    for (const QPointer<SplitLineController>& line : lineControllers)
        if (line)
            line->record_CutPointIndex();
}

// --- Auto Align All and the realignment after Done ---

void PeakAlignReworkWindow::alignAllButton_clicked()
{
    const PeakAlignLayout::Visibility shown =
        PeakAlignLayout::afterAutoAlignAll(cutPointsList.size());
    // The alignment runs before the panels change, so the peak panels appear with their stretches
    // already found.
    if (!cutPointsList.isEmpty())
        autoPeakAlign_afterSplitLine(-1);
    setShown(peakControllers, shown.peaks);
    setShown(lineControllers, shown.lines);
    if (splitLineMagnifyController)
        splitLineMagnifyController->setVisible(shown.splitLineMagnify);
    if (autoAlignAllButton)
        autoAlignAllButton->setVisible(shown.autoAlignAll);
    if (continueButton)
        continueButton->setVisible(shown.continueButton);
    // Comes last, as the height depends on which panels are now visible.
    keepOnScreen();
}

void PeakAlignReworkWindow::keepOnScreen()
{
    // During createUI the window is not shown yet and has no final place to correct.
    if (!isVisible())
        return;
    // The layout's new size has to be applied first, otherwise the frame measured below would
    // still be the old one.
    adjustSize();
    const QScreen* shownOn = screen();
    if (!shownOn)
        return;
    const QRect available = shownOn->availableGeometry();
    const int over = frameGeometry().bottom() - available.bottom();
    // Moves up by just the overhang: with the screen ending at 1039 and the frame at 1100, a
    // window at y = 300 goes to 239. It stops at the top of the screen, so a window taller than
    // the screen keeps its title bar in reach and still overhangs below.
    if (over > 0)
        move(x(), std::max(available.top(), y() - over));
}

void PeakAlignReworkWindow::autoPeakAlign_afterSplitLine(int index)
{
    if (!host || !m_aligner)
        return;
    QVector<double> positions;
    // A destroyed line still fills its place with 0, so that position i keeps belonging to line i
    // + 1.
    for (const QPointer<SplitLineController>& line : lineControllers)
        positions.append(line ? line->getSplitLinePos().toDouble() : 0.0);
    for (const PeakAlignLayout::AlignStep& step : PeakAlignLayout::alignSteps(index, positions)) {
        // The lines the alignment of the peaks before moved: the start is
        // read when the peak's turn comes.
        double start = step.start;
        if (step.peakIndex > 0 && lineControllers.value(step.peakIndex - 1))
            start = lineControllers.at(step.peakIndex - 1)->getSplitLinePos().toDouble();
        // This text stays when the curve name contains neither "Al" nor "Ga", and then leads to
        // the warning below at each step.
        QString result = QStringLiteral("nothing to rework");
        if (reworkCurveName.contains(QLatin1String("Al"))) {
            // The curves are looked up by name at every step, so no graph pointer is kept across
            // an alignment that splits or replaces curves.
            result = m_aligner->auto_peakAlign(host->curves().find(reworkCurveName), step.peakIndex,
                                               start, host->curves().find(referenceCurveName));
        } else if (reworkCurveName.contains(QLatin1String("Ga"))) {
            qCDebug(lcTrace) << "doing Ga auto featureAlign...";
            qCDebug(lcTrace) << "reworkCurveName: " + reworkCurveName;
            qCDebug(lcTrace) << "referenceCurveName: " + referenceCurveName;
            qCDebug(lcTrace) << "peak_index: " + QString::number(step.peakIndex);
            result = m_aligner->auto_featureAlign(host->curves().find(reworkCurveName),
                                                  host->curves().find(referenceCurveName),
                                                  step.peakIndex, start);
        }
        if (!host)
            return;
        // A failed step only warns; the loop still goes on to the next peak.
        if (result != QLatin1String("done"))
            host->prompts().warn(
                QStringLiteral("[warning] ") + result +
                    QStringLiteral("PeakAlignReworkWindow::autoPeakAlign_afterSplitLine"),
                QStringLiteral("Warning"));
    }
    // Runs once after the last step, whatever the curve's name, and also when there were no steps,
    // as after Done on the last peak.
    if (host && m_aligner)
        m_aligner->do_Ga_fineTune();
}

// --- Magnify values and accumulated multiplies ---

void PeakAlignReworkWindow::reset_MagnifyValue_for_peak_id(int id, double magnifyValue)
{
    // Only the peak's own stretch is set here; reCalculate_AllAMValue follows on the same notice
    // and refreshes the accumulated values of all peaks.
    for (const QPointer<PeakAlignController>& peak : peakControllers)
        if (peak && peak->get_id() == id)
            peak->setMagnifyvalue(magnifyValue);
}

void PeakAlignReworkWindow::showAccumulateMulitiply()
{
    for (const QPointer<PeakAlignController>& peak : peakControllers)
        if (peak)
            peak->setAccumulateMultiplyVisible(true);
}

void PeakAlignReworkWindow::reCalculate_AllAMValue()
{
    // Own stretches of 1.2, 0.5 and 2 accumulate to 1.2, 0.6 and 1.2. Peaks are numbered from 1 in
    // PeakMultiplies and from 0 in the lists.
    PeakMultiplies multiplies(peakControllers.size());
    for (int i = 0; i < peakControllers.size(); ++i)
        if (peakControllers.at(i))
            multiplies.setMagnifyValue(i + 1, peakControllers.at(i)->get_MagnifyValue());
    const QVector<double> accumulated = multiplies.accumulated();
    for (int i = 0; i < peakControllers.size(); ++i) {
        if (!peakControllers.at(i))
            continue;
        peakControllers.at(i)->setAccumulateMultiplyValue(accumulated.at(i));
        // The input holds the accumulated value, not the peak's own stretch, because that is the
        // number the user edits.
        peakControllers.at(i)->setMagnifyInput(accumulated.at(i));
    }
}

void PeakAlignReworkWindow::calculate_and_set_magnifyValue_causedby_AMValueChanged(int peak_id)
{
    // The reverse of reCalculate_AllAMValue: the accumulated value the user set is divided by the
    // stretches of the peaks before. With own stretches 1.2 and 0.5, setting Peak 2 to 0.9 gives
    // it an own stretch of 0.75.
    PeakMultiplies multiplies(peakControllers.size());
    PeakAlignController* changed = nullptr;
    for (int i = 0; i < peakControllers.size(); ++i) {
        PeakAlignController* peak = peakControllers.at(i);
        if (!peak)
            continue;
        multiplies.setMagnifyValue(i + 1, peak->get_MagnifyValue());
        if (peak->get_id() == peak_id)
            changed = peak;
    }
    if (!changed)
        return;
    const int position = peakControllers.indexOf(changed) + 1;
    // Without a result the panel keeps its own stretch. Only the changed peak is updated here, not
    // the accumulated values of those after it.
    if (const std::optional<double> own =
            multiplies.setAccumulated(position, changed->get_AMValue()))
        changed->setMagnifyResult_causedby_AMValueChanged(*own);
}

// --- The ends ---

void PeakAlignReworkWindow::closeAllPanels()
{
    closeReworkControllers(controllers);
}

void PeakAlignReworkWindow::finished_and_continue()
{
    // Keeps the merge and the signal below from running a second time once the window has ended.
    if (hasEnded())
        return;
    closeAllPanels();
    if (host) {
        // Matches by part of the name, since after a split the pieces carry the curve's name with
        // a suffix such as `L or `R. The merge works on the selection, so this has to come before
        // it.
        if (QCPGraph* curve = host->selectFirstContaining(reworkCurveName))
            host->markSelected(curve, true);
        host->edits().splitMerge().mergeSelectedGroups();
        host->clearSelection();
        host->showAll();
    }
    // Sent after the merge, so the steps that follow find the curve in one piece.
    emit do_the_following();
    endWindow();
}

void PeakAlignReworkWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // When the window has already ended through finished_and_continue, a close must not load the
    // undo file over the merged curve.
    if (hasEnded())
        return;
    // The curves first, then the panels: their lines and copies are not
    // curves, so the restore leaves them to the panels, which take them off.
    if (host)
        host->reloadChartFrom(QStringLiteral("undo_temp.txt"));
    closeAllPanels();
    if (host)
        host->showAll();
    // Closing is a cancel: it sends this signal and not do_the_following, so the following steps
    // are not started from here.
    emit reworkWindow_closed();
    endWindow();
}
