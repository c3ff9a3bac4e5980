/*
 * Takes curves off the chart and then brings the selection mode, the clicked-curve pointers and
 * the legend back in line with what is left. Selected and hidden curves both go through
 * removeSelected, which hands them one by one to removeCurve; removeAll clears the chart in bulk,
 * and removeEverything adds labels and lines to that. The pointers are reset only after the graphs
 * are gone, so that they settle on a remaining graph or on null.
 */
#include "chart/curveremoval.h"

#include <QAction>

#include "chart/curveremovalhost.h"
#include "chart/curvestore.h"
#include "chart/curvevisibility.h"
#include "files/undorecordinghold.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"

CurveRemoval::CurveRemoval(TessalinePlot* plot, QAction* antiNegativeBand, UserCharacter edition,
                           CurveStore& curves, ReferenceLineSet& lines,
                           InteractionState& interaction, UndoService& undo,
                           CurveVisibility& visibility, std::unique_ptr<CurveRemovalHost> host)
    : m_plot(plot), m_antiNegativeBand(antiNegativeBand), m_edition(edition), m_curves(curves),
      m_lines(lines), m_interaction(interaction), m_undo(undo), m_visibility(visibility),
      m_host(std::move(host))
{
}

CurveRemoval::~CurveRemoval() = default;

// Reference lines are graphs too and are included when selected, so callers that must spare them
// check the name.
QList<QCPGraph*> CurveRemoval::selectedGraphs() const
{
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->selected())
            selected.append(graph);
    return selected;
}

void CurveRemoval::removeSelected()
{
    m_host->pushSnapshot(QStringLiteral("selected curves | before [Remove Curve] with ") +
                         m_host->legendCurveName());
    const int n = selectedGraphs().size();
    // Counting down keeps the lower indexes valid as curves go. With A, a reference line and B
    // selected, B goes at 2, the line is passed over at 1 and A goes at 0.
    for (int i = n - 1; i >= 0; --i) {
        // Fetched anew: a removal may change what else is selected.
        const QList<QCPGraph*> selected = selectedGraphs();
        // The fresh list may be shorter than the count taken before the loop.
        if (i >= selected.size())
            continue;
        QCPGraph* curve = selected.at(i);
        if (m_lines.isReferenceLine(curve->name()))
            continue;
        removeCurve(curve);
    }

    m_host->redraw();
    // A reference line passed over above may still be selected, and then the mode stays.
    if (selectedGraphs().isEmpty())
        m_interaction.currentMode = InteractionState::mWindow;
    resetCurvePointers();
    if (m_edition == cCustomer && m_curves.legendCount() == 0)
        m_host->restartFileCount();
    m_visibility.resetLegendLocation_ifItDisappear();
    m_visibility.getCurveInfo();
}

void CurveRemoval::removeCurve(QCPGraph* curve)
{
    // The name is copied first because the later calls need it once the graph has been removed.
    const QString name = curve->name();
    // Its record and group entry go, its math-mode copy with the graph.
    m_host->forgetCurveRecord(curve);
    m_curves.removeGraph(curve);
    // Its offset curve goes with it, with the other part and the start line.
    if (m_edition == cCustomer)
        m_host->removeOffsetCurve(name);
    m_host->dropCurveFromLiveLabels(name);
}

void CurveRemoval::resetCurvePointers()
{
    // Null when the chart has no graphs left.
    QCPGraph* first = m_curves.graphs().value(0, nullptr);
    m_visibility.setLegendClickedCurve(first);
    m_visibility.forgetLastSingleSelected();
    m_host->forgetClickedCurves(first);
    // Both callers in this class have already set mWindow if nothing is selected, so after them
    // this matters only when a selection remains.
    if (m_interaction.currentMode == InteractionState::mPoint)
        m_interaction.currentMode = InteractionState::mCurveShift; // the red point has gone
}

void CurveRemoval::removeSelectedItems()
{
    // Reference lines need a call of their own because removeSelected passes over them.
    m_host->removeSelectedLines();
    removeSelected();
    m_host->removeSelectedArrows();
    m_host->removeSelectedLabels();
}

void CurveRemoval::removeAll()
{
    m_host->pushSnapshot(QStringLiteral("before [Remove All Curves]"));
    // One snapshot: the deselection and the band's toggle record none of their own.
    const UndoRecordingHold hold(m_undo.recordingHold());
    m_visibility.deSelectAll();
    m_host->leaveMathOperation();
    // The state is kept in a local because the action is unchecked below, and the band must come
    // back only if it was on.
    const bool antiNegativeOn = m_antiNegativeBand->isChecked();
    if (antiNegativeOn) {
        // The band is switched off with no clicked curve set, and stays off while the curves are
        // cleared.
        m_visibility.setLegendClickedCurve(nullptr);
        m_antiNegativeBand->setChecked(false);
    }
    m_host->clearChartCurves();
    m_host->clearLiveDoseLabel();
    if (antiNegativeOn)
        m_antiNegativeBand->setChecked(true);

    if (selectedGraphs().isEmpty())
        m_interaction.currentMode = InteractionState::mWindow;
    // This must run before the selected line is looked up, since it points the legend's clicked
    // curve at the first graph and would overwrite that choice.
    resetCurvePointers();
    // A reference line that stays selected is what the arrow keys move.
    if (QCPGraph* selectedLine = m_lines.firstSelectedLine())
        m_visibility.setLegendClickedCurve(selectedLine);
    if (m_edition == cCustomer) {
        m_host->removeAllOffsetCurves();
        if (m_curves.legendCount() == 0)
            m_host->restartFileCount();
    }
    m_visibility.resetLegendLocation_ifItDisappear();
    m_host->forgetAllCurveRecords();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveRemoval::removeEverything()
{
    // Runs ahead of the hold below so that its own snapshot is recorded; the hold inside removeAll
    // has ended by the time it returns.
    removeAll();
    // One snapshot for the whole command: the one before the curves went.
    const UndoRecordingHold hold(m_undo.recordingHold());
    m_host->removeAllLabels();
    m_host->removeAllLines();
}

void CurveRemoval::removeHidden()
{
    // The selection serves as the work list for removeSelected, so it is emptied first; otherwise
    // visible curves the user had selected would be removed as well.
    m_visibility.deSelectAll();
    for (QCPGraph* graph : m_curves.graphs())
        if (!m_lines.isReferenceLine(graph->name()) && !graph->visible())
            m_visibility.setGraphSelected(graph->name());
    removeSelected();
}
