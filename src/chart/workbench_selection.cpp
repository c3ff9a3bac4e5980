// Curve selection: the selected flags of curves and of their legend items
// kept in step, the legend-clicked curve, group-wise selection, keyboard
// selection, select all and deselect all, and the interaction mode that a
// change of the selection moves.
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"

#include <QAction>
#include <QDebug>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/dragmemory.h"
#include "interaction/interactionstate.h"
#include "labels/labelmanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
// currentMode
constexpr int mWindow = 0;
// selectionChanged falls back to this mode whenever something is selected and the red point is not
// on the legend-clicked curve; range dragging of the chart is then off.
constexpr int mCurveShift = 1;
constexpr int mCurveMagnify = 2;
// This mode outlives a change of the selection only while mPointTracer sits on legendClickedGraph;
// otherwise selectionChanged replaces it.
constexpr int mPoint = 3;
} // namespace

// --- Flags ---

void VorlixWorkbench::setGraphSelectedFlag(QCPGraph* graph, bool selected)
{
    if (!graph)
        return;
    // Deselecting leaves the selectable state as it is, so a curve once made selectable here stays
    // so.
    if (!selected) {
        graph->setSelection(QCPDataSelection());
        return;
    }
    // The chart keeps no selection on a graph that is not selectable, and
    // curves are made unselectable for the chart's own clicks. A selected
    // curve may be selectable: a click on it ends, like a click beside it,
    // in the legend's state (setGraphSelected_byLegendItemStatus).
    if (graph->selectable() == QCP::stNone)
        graph->setSelectable(QCP::stWhole);
    // The end of a data range is exclusive: 500 points give 0 to 500. A curve without points gets
    // 0 to 1, because the chart drops an empty range and selected() would then stay false.
    graph->setSelection(QCPDataSelection(QCPDataRange(0, qMax(1, graph->data()->size()))));
}

// Sets the legend side only. A curve without a legend item, such as one taken out of the legend,
// is passed over silently.
void VorlixWorkbench::setLegendItemSelected(QCPGraph* graph, bool selected)
{
    if (!graph)
        return;
    if (QCPPlottableLegendItem* item = ui->customPlot->legend->itemWithPlottable(graph))
        item->setSelected(selected);
}

void VorlixWorkbench::setGraphSelected_byLegendItemStatus()
{
    QCPLegend* legend = ui->customPlot->legend;
    // The legend decides here: each curve's flag is overwritten with that of its item. Reference
    // lines are skipped and curves without an item are not touched, so both keep the flag they
    // had.
    for (QCPGraph* graph : plotGraphs()) {
        if (isReferenceLine(graph->name()))
            continue;
        if (QCPPlottableLegendItem* item = legend->itemWithPlottable(graph))
            setGraphSelectedFlag(graph, item->selected());
    }
}

// Selects or deselects a curve, its legend item and its whole group. The curve's own flag has to
// be set before the group call, since groupSetSelected returns at once while no curve is selected.
void VorlixWorkbench::select_Curve_And_Item(QCPGraph* graph, bool setSelect)
{
    if (!graph)
        return;
    setGraphSelectedFlag(graph, setSelect);
    setLegendItemSelected(graph, setSelect);
    groupSetSelected(ui->customPlot->legend->itemWithPlottable(graph), setSelect);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::select_Curve_And_Item(int index, bool setSelect)
{
    // An index outside the list yields a null pointer from value(), which the overload above
    // ignores.
    select_Curve_And_Item(plotGraphs().value(index), setSelect);
}

// Leaves the group alone: other members keep their state, unlike with select_Curve_And_Item.
void VorlixWorkbench::select_singleCurve_And_singleItem(QCPGraph* graph, bool setSelect)
{
    if (!graph)
        return;
    setGraphSelectedFlag(graph, setSelect);
    setLegendItemSelected(graph, setSelect);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

bool VorlixWorkbench::setCurveSelected(QCPGraph* curve, bool selected)
{
    // The lookup by name turns away a curve that is no longer on the chart, and the caller learns
    // of it through false.
    if (!curve || !findGraph(curve->name()))
        return false;
    setGraphSelectedFlag(curve, selected);
    // A reference line takes the flag alone; the legend step and the redraw are for data curves.
    if (isReferenceLine(curve->name()))
        return true;
    setLegendItemSelected(curve, selected);
    replot();
    return true;
}

// Sets curve flags without their legend items and without a redraw. For a data curve with a legend
// item the flag lasts only until the next selectionChanged, which copies the item's state back.
void VorlixWorkbench::setGraphsSelected(QList<QCPGraph*> graphs, bool selected)
{
    for (QCPGraph* graph : graphs)
        setGraphSelectedFlag(graph, selected);
}

// Adds the named curve to the selection; curves already selected stay so. An unknown name,
// however, clears the whole selection after the message.
bool VorlixWorkbench::setGraphSelected(QString curveName)
{
    QCPGraph* graph = findGraph(curveName);
    if (!graph) {
        showMsg(QStringLiteral("cannot find curve: ") + curveName, QStringLiteral("Warning"));
        deSelectAll();
        return false;
    }
    setGraphSelectedFlag(graph, true);
    return true;
}

// Stops at the first match in the order of plotGraphs, by a case-sensitive substring test. An
// empty text is contained in every name and so picks the first curve. Returns null when nothing
// matches.
QCPGraph* VorlixWorkbench::select_a_Curve_Contains(QString curveNameBase)
{
    for (QCPGraph* graph : plotGraphs()) {
        if (graph->name().contains(curveNameBase)) {
            setGraphSelectedFlag(graph, true);
            return graph;
        }
    }
    return nullptr;
}

// Takes every match, where select_a_Curve_Contains takes one. The test is for a substring, so "S1"
// also deselects "S10".
void VorlixWorkbench::deSelect_all_Curve_Contains(QString curveNameBase)
{
    for (QCPGraph* graph : plotGraphs())
        if (graph->name().contains(curveNameBase))
            setGraphSelectedFlag(graph, false);
}

// First means first in the order of plotGraphs, not first clicked. Null means that nothing is
// selected, which groupSetSelected uses as its test.
QCPGraph* VorlixWorkbench::getSelectedFirstCurve()
{
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected())
            return graph;
    return nullptr;
}

// The group is whatever is selected now: one selected curve on yAxis2 is enough, and unselected
// members of a group are not looked at.
bool VorlixWorkbench::isY2CurveInSelectedGroup()
{
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected() && graph->valueAxis() == ui->customPlot->yAxis2)
            return true;
    return false;
}

// --- The central handler ---

void VorlixWorkbench::resetAxisLock()
{
    // A fresh selection magnifies on x, unless the offset manager window is
    // shown: it shifts, on x or on y as the window's x setting says.
    OffsetManagerWindow* offsets = windows()->open<OffsetManagerWindow>();
    if (!offsets || !offsets->isShown())
        on_actionCan_be_magnified_on_X_toggled(true);
    else if (offsets->is_xSettingCheckBox_checked())
        on_actionCan_be_shifted_on_X_toggled(true);
    else
        on_actionCan_be_shifted_on_Y_toggled(true);
}

// Brings everything in line with the legend: item states go to the curve flags, the flagged curves
// form a list, and its size decides the mode, the dragging, the buttons and the info panel. A
// selected reference line is handled after that and overrides the data curves.
void VorlixWorkbench::selectionChanged()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::selectionChanged(){ START";
    TessalinePlot* plot = ui->customPlot;
    // Pushed before the flags are moved, so that the step belongs to the state before the change.
    // Nothing is pushed when findGraph does not return the legend-clicked curve.
    if (QCPGraph* current = findGraph(legendClickedGraph))
        z_stackPush(QStringLiteral("selected curves | before [Change] from ") + current->name());

    setGraphSelected_byLegendItemStatus();
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected())
            selected.append(graph);

    // Nothing selected brings back window mode and switches off the tools that need a curve.
    if (selected.isEmpty()) {
        interaction()->currentMode = mWindow;
        // Dragging the range comes back only when both buttons read "Lock"; with any other text on
        // one of them, the drag setting is left as it stands.
        if (ui->pushButton_Xaxis_lock->text() == QLatin1String("Lock") &&
            ui->pushButton_Yaxis_lock->text() == QLatin1String("Lock"))
            plot->setInteraction(QCP::iRangeDrag, true);
        mPointTracerOff();
        mathOperationOff();
        alignAxisRanges();
        if (userCharacter == cCustomer && infoPointTracer)
            infoPointTracer->setVisible(false);
        if (labelManager)
            labelManager->deSelectAllLabels();
        // Unchecking a checked action emits toggled, so slots connected to it run here;
        // setLockState_to_XYFree comes after them and sets the final lock state.
        for (QAction* action : {ui->actionCan_be_shifted_on_X, ui->actionCan_be_shifted_on_Y,
                                ui->actionCan_be_magnified_on_X, ui->actionCan_be_magnified_on_Y})
            action->setChecked(false);
        setLockState_to_XYFree();
    } else {
        // Coming from window mode, no axis has been chosen for the curves yet.
        if (interaction()->currentMode == mWindow)
            resetAxisLock();
        // A different single curve also starts with a fresh axis choice. Selecting the same one
        // again outside window mode keeps the user's choice, and a selection of several curves
        // does not change the remembered one.
        if (selected.size() == 1 && selected.first() != lastSingleSelectedCurve) {
            resetAxisLock();
            lastSingleSelectedCurve = selected.first();
        }
        // With the red point on curve A and A clicked in the legend, point mode continues. Once B
        // is the clicked curve, the tracer goes off and the mode becomes mCurveShift.
        const bool redPointOnCurrent = interaction()->currentMode == mPoint && mPointTracer &&
                                       mPointTracer->graph() == legendClickedGraph;
        if (!redPointOnCurrent) {
            interaction()->currentMode = mCurveShift;
            plot->setInteraction(QCP::iRangeDrag, false);
            mPointTracerOff();
            mathOperationOff();
        }
    }

    ui->pushButton_curve_merge->setEnabled(false);
    // Splitting needs a point on the curve and exactly one curve to cut, hence both conditions.
    if (interaction()->currentMode == mPoint && selected.size() == 1) {
        if (!ui->checkBox_AdvancedLocker->isChecked())
            ui->pushButton_curve_split->setEnabled(true);
    } else {
        ui->pushButton_curve_split->setEnabled(false);
    }

    if (selected.size() == 1) {
        // With a curve selected, mPoint can reach this line only through redPointOnCurrent, so
        // mPointTracer is not null here.
        if (interaction()->currentMode == mPoint) {
            getCurveInfo(mPointTracer);
        } else {
            // The legend-clicked curve may be gone from the chart; the one selected curve then
            // fills the panel.
            QCPGraph* shown = findGraph(legendClickedGraph);
            if (!shown)
                shown = selected.first();
            getCurveInfo(shown);
        }
    }

    // A selected reference line and selected data curves exclude each other.
    // deSelectAllSelectedGraphs skips reference lines, so the line keeps its flag while the curves
    // lose theirs.
    if (isReferenceLineSelected()) {
        plot->xAxis->setSelectedParts(QCPAxis::spAxis);
        plot->yAxis->setSelectedParts(QCPAxis::spAxis);
        deSelectAllSelectedGraphs();
        if (userCharacter == cCustomer)
            setCurrentMode_to_mCurveShift();
    }

    autoSetLockState();
    if (labelManager)
        labelManager->deSelectAllLabels();
    if (userCharacter != cCustomer && undo.records())
        DragMemory::prepareFor(selected);
    qCDebug(lcTrace) << "void VorlixWorkbench::selectionChanged(){ END";
}

// --- Legend and groups ---

void VorlixWorkbench::legendSelectionChanged(QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent*)
{
    qCDebug(lcTrace) << "void VorlixWorkbench::legendSelectionChanged(){ START";
    // Only ever spreads a selection to the group; selectionChanged reads the items back into the
    // curve flags.
    groupSetSelected(item, true);
    qCDebug(lcTrace) << "void VorlixWorkbench::legendSelectionChanged(){ END";
}

// Carries a state from one legend item to all members of its group. Flags are set directly rather
// than through select_Curve_And_Item, which would call back into this method for each member.
void VorlixWorkbench::groupSetSelected(QCPAbstractLegendItem* clickedItem, bool selected)
{
    if (!getSelectedFirstCurve())
        return;
    QCPGraph* clicked = GraphwithLegendItem(clickedItem);
    if (!clicked)
        return;
    // Id 0 stands for a curve without a group; going on with it would join all ungrouped curves in
    // the table.
    const int id = getGroupId(clicked);
    if (id == 0)
        return;
    const QMap<QString, int>& groups = curveAttributes()->groupTable();
    // The panel ends on the last member; each member's figures would only
    // be written over by the next one's, on a walk over every point.
    QCPGraph* shown = nullptr;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (it.value() != id)
            continue;
        // A key of the table may lead to no curve on the chart; such an entry is skipped.
        QCPGraph* member = findGraphFromGroupMapKey(it.key());
        if (!member)
            continue;
        setLegendItemSelected(member, selected);
        setGraphSelectedFlag(member, selected);
        if (!member->name().isEmpty())
            shown = member;
    }
    if (shown)
        getCurveInfo(shown);
}

// --- Select all, deselect all ---

void VorlixWorkbench::dataCurves_setSelect_all()
{
    // Starting from window mode makes selectionChanged choose the axis lock anew.
    interaction()->currentMode = mWindow;
    z_stackPush(QStringLiteral("selected curves | before [Select All]"));
    for (QCPGraph* graph : plotGraphs()) {
        if (isReferenceLine(graph->name()))
            continue;
        setGraphSelectedFlag(graph, true);
        // The legend items must be set too: selectionChanged copies their state to the curves and
        // would otherwise undo the selection.
        setLegendItemSelected(graph, true);
    }
    selectionChanged();
    // On a chart without selected curves the clicked curve stays what it was.
    if (QCPGraph* first = getSelectedFirstCurve())
        legendClickedGraph = first;
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::deSelectAll()
{
    z_stackPush(QStringLiteral("before [Deselect All]"));
    interaction()->currentMode = mWindow;
    mPointTracerOff();
    if (infoPointTracer)
        infoPointTracer->setVisible(false);
    curveAttributes()->clearMathModeCopies();
    getCurveInfo();
    deSelectAllSelectedGraphs();
    if (labelManager) {
        labelManager->deSelectAllLabels();
        labelManager->leaveFineTuningMode_allLabels();
    }
    // Also reaches what the curve walk skips, such as selected axes and other selectable parts of
    // the chart.
    ui->customPlot->deselectAll();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// Clears data curves with their legend items and leaves reference lines alone.
void VorlixWorkbench::deSelectAllSelectedGraphs()
{
    const QList<QCPGraph*> graphs = plotGraphs();
    for (QCPGraph* graph : graphs) {
        if (!graph->selected() || isReferenceLine(graph->name()))
            continue;
        setGraphSelectedFlag(graph, false);
        setLegendItemSelected(graph, false);
    }
    // The first curve becomes the clicked one, even if it was not selected; without curves the
    // pointer becomes null. It can be a reference line, which keyBoardSelect_Curve checks for.
    legendClickedGraph = graphs.value(0);
}

// --- Keyboard selection ---

void VorlixWorkbench::keyBoardSelect_Curve(int direction)
{
    const QList<QCPGraph*> graphs = plotGraphs();
    if (graphs.isEmpty())
        return;
    QCPGraph* current = findGraph(legendClickedGraph);
    if (!current || isReferenceLine(current->name())) {
        // Without a usable start the walk begins in the middle: of 5 curves, index 2 is the
        // current one and a direction of 1 leads to index 3.
        current = graphs.at(graphs.size() / 2);
        legendClickedGraph = current;
    }
    const int currentIndex = getCurrentGraphIndex(current);
    const int nextIndex = currentIndex + direction;
    // There is no wrapping round: a step past either end, or onto a reference line, leaves the
    // selection alone.
    if (!keyBoardSelect_BoundaryChecking_OK(nextIndex))
        return;
    setSelection(currentIndex, nextIndex);
    legendClickedGraph = graphs.at(nextIndex);
    legendClickedGraph_StandOut();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// With 4 graphs, 0 to 3 pass unless a reference line stands there; -1 and 4 are refused.
bool VorlixWorkbench::keyBoardSelect_BoundaryChecking_OK(int selectionPos)
{
    const QList<QCPGraph*> graphs = plotGraphs();
    return selectionPos >= 0 && selectionPos < graphs.size() &&
           !isReferenceLine(graphs.at(selectionPos)->name());
}

int VorlixWorkbench::getCurrentGraphIndex(QCPGraph* currentGraph)
{
    if (!currentGraph)
        return 0;
    // A negative index is raised to 0, so the result can be used as a list position while there
    // are curves.
    return qMax(0, get_Curve_index(currentGraph->name()));
}

void VorlixWorkbench::setSelection(int currentGraphIndex, int nextGraphIndex)
{
    // Say curves 0 and 1 form a group and 2 has none. Stepping from 1 to 2 selects 2, then
    // deselects 1 and with it 0. Stepping from 0 to 1 deselects both, and the check below selects
    // them again.
    select_Curve_And_Item(nextGraphIndex, true);
    select_Curve_And_Item(currentGraphIndex, false);
    // Both in one group: the deselection of the current one took the next one along.
    if (!groupChangeChecking_True(currentGraphIndex, nextGraphIndex))
        select_Curve_And_Item(nextGraphIndex, true);
    // The group walks leave the panel on a group's last member; this puts it on the curve stepped
    // to.
    getCurveInfo(plotGraphs().value(nextGraphIndex));
}

// True when deselecting the current curve leaves the next one selected. Ids 3 and 3 give false; 3
// and 0, or 0 and 0, give true, since id 0 is no group.
bool VorlixWorkbench::groupChangeChecking_True(int currentGraphIndex, int nextGraphIndex)
{
    const QList<QCPGraph*> graphs = plotGraphs();
    const int currentId = getGroupId(graphs.value(currentGraphIndex));
    const int nextId = getGroupId(graphs.value(nextGraphIndex));
    return currentId == 0 || currentId != nextId;
}

void VorlixWorkbench::selectLastGraphGroup()
{
    deSelectAll();
    QCPLegend* legend = ui->customPlot->legend;
    if (legend->itemCount() == 0)
        return;
    // Last goes by the order of the legend, which need not be that of plotGraphs.
    QCPGraph* last = GraphwithLegendItem(legend->item(legend->itemCount() - 1));
    if (!last)
        return;
    select_Curve_And_Item(last, true);
    getCurveInfo(last);
    // deSelectAll has set the clicked curve to the first one, so it has to be set again here.
    legendClickedGraph = last;
    interaction()->currentMode = mCurveMagnify;
    on_actionCan_be_magnified_on_X_toggled(true);
}

void VorlixWorkbench::add_selectedGraphs_to_offsetManager()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::add_selectedGraphs_to_offsetManager()";
}
