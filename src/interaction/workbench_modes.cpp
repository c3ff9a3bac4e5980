// The interaction state as the main window shows it: the mode, the axis
// lock with its axis-line indicator, the four move actions, the "Locked"
// box and the legend-clicked curve.
#include "app/vorlixworkbench.h"

#include <QAction>
#include <QDebug>

#include "app/ui_vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

// Mode, lock and magnify settings live in this one object, and the pointer is lent out:
// m_interaction keeps it, so callers must not delete it.
InteractionState* VorlixWorkbench::interaction() const
{
    return m_interaction.get();
}

// --- Modes ---

void VorlixWorkbench::setCurrentMode_to_mCurveShift()
{
    interaction()->currentMode = InteractionState::mCurveShift;
    // With range drag left on, the same mouse drag that shifts a curve would also pan the axes.
    // setCurrentMode_to_mWindow turns it on again.
    ui->customPlot->setInteraction(QCP::iRangeDrag, false);
}

void VorlixWorkbench::setCurrentMode_to_mWindow()
{
    // With the flag set the whole switch is skipped, so mode, lock, axis lines, drag and zoom stay
    // as they are. The flag guards this method alone: code that assigns currentMode directly still
    // gets through.
    if (interaction()->currentMode_to_mWindow_disabled)
        return;
    interaction()->currentMode = InteractionState::mWindow;
    ui->customPlot->xAxis->setSelectedParts(QCPAxis::spNone);
    ui->customPlot->yAxis->setSelectedParts(QCPAxis::spNone);
    // Has to follow the two deselections, because the lock is worked out from the axis lines that
    // are selected at this moment. With X and Y cleared, yAxis2 is the one line that can still
    // affect the result.
    autoSetLockState();
    ui->customPlot->setInteraction(QCP::iRangeDrag, true);
    ui->customPlot->setInteraction(QCP::iRangeZoom, true);
    replot();
}

void VorlixWorkbench::setDisable_CurrentMode_to_mWindow()
{
    interaction()->currentMode_to_mWindow_disabled = true;
}

void VorlixWorkbench::setCurveMagnifyModeEnabled(bool enabled)
{
    interaction()->curveMagnifyModeEnabled = enabled;
}

QString VorlixWorkbench::debugCurrentMode()
{
    const QString name = InteractionState::modeName(interaction()->currentMode);
    qCDebug(lcTrace).noquote() << "currentMode is " + name;
    return name;
}

void VorlixWorkbench::mPointSetting()
{
    // Point mode sets the lock and its indicator by hand as a pair: the Y axis line is selected
    // and lockVertical is stored to match. Changing one without the other would make the axis
    // lines show a lock that is not in force.
    ui->customPlot->xAxis->setSelectedParts(QCPAxis::spNone);
    ui->customPlot->yAxis->setSelectedParts(QCPAxis::spAxis);
    interaction()->lockState = InteractionState::lockVertical;
    interaction()->currentMode = InteractionState::mPoint;
    ui->customPlot->setInteraction(QCP::iRangeDrag, false);
    ui->groupBox_math_operation->setEnabled(false);
}

void VorlixWorkbench::setRangeDragEnabled(bool enabled)
{
    ui->customPlot->setInteraction(QCP::iRangeDrag, enabled);
}

void VorlixWorkbench::setRangeZoomEnabled(bool enabled)
{
    ui->customPlot->setInteraction(QCP::iRangeZoom, enabled);
}

void VorlixWorkbench::setFocusOnCustomplot()
{
    ui->customPlot->setFocus(Qt::OtherFocusReason);
}

// --- Locks and the move actions ---

void VorlixWorkbench::autoSetLockState()
{
    // The two is_...Selected helpers cover xAxis and yAxis, so the second value axis is read here.
    const bool y2 = ui->customPlot->yAxis2->selectedParts().testFlag(QCPAxis::spAxis);
    interaction()->lockState =
        InteractionState::lockStateFromAxisLines(y2, is_xAxisSelected(), is_yAxisSelected());
}

void VorlixWorkbench::setLockState_to_XYFree()
{
    // The stored lock and the selected axis lines are reset together so that they agree. The
    // selection of yAxis2 is left alone.
    interaction()->freeAxes();
    ui->customPlot->xAxis->setSelectedParts(QCPAxis::spNone);
    ui->customPlot->yAxis->setSelectedParts(QCPAxis::spNone);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setMoveAction(int action, bool checked)
{
    // The number serves both as a MoveAction and as an index into the array below, so the array
    // must keep the order of the enum values, and action must lie in 0 to 3.
    const auto moveAction = InteractionState::MoveAction(action);
    if (!checked) {
        interaction()->uncheckMoveAction(moveAction);
        setLockState_to_XYFree();
        return;
    }
    // The four actions exclude each other. If ShiftOnY is on and ShiftOnX gets checked, unchecking
    // ShiftOnY comes back here with checked false and frees the axes; then the ShiftOnX row is
    // applied. Applying the row before the sisters are cleared would let their unchecked branch
    // wipe it.
    QAction* const actions[] = {ui->actionCan_be_shifted_on_X, ui->actionCan_be_shifted_on_Y,
                                ui->actionCan_be_magnified_on_X, ui->actionCan_be_magnified_on_Y};
    // Unchecking a sister runs its own unchecked branch first.
    for (int i = 0; i < 4; ++i)
        if (i != action)
            actions[i]->setChecked(false);
    {
        // When a shortcut calls in, the action may still be unchecked, and setChecked would emit
        // toggled and run this method a second time. The blocker ends with this scope.
        const QSignalBlocker blocker(actions[action]);
        actions[action]->setChecked(true);
    }
    // The returned row says which axis lines show the new lock, so stored state and indicator come
    // from the same source.
    const InteractionState::MoveActionRow row = interaction()->checkMoveAction(moveAction);
    TessalinePlot* plot = ui->customPlot;
    plot->xAxis->setSelectedParts(row.xAxisLineSelected ? QCPAxis::spAxis : QCPAxis::spNone);
    plot->yAxis->setSelectedParts(row.y1AxisLineSelected ? QCPAxis::spAxis : QCPAxis::spNone);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::on_actionCan_be_shifted_on_X_toggled(bool checked)
{
    setMoveAction(InteractionState::ShiftOnX, checked);
}

void VorlixWorkbench::on_actionCan_be_shifted_on_Y_toggled(bool checked)
{
    setMoveAction(InteractionState::ShiftOnY, checked);
}

void VorlixWorkbench::on_actionCan_be_magnified_on_X_toggled(bool checked)
{
    setMoveAction(InteractionState::MagnifyOnX, checked);
}

void VorlixWorkbench::on_actionCan_be_magnified_on_Y_toggled(bool checked)
{
    setMoveAction(InteractionState::MagnifyOnY, checked);
}

// The keys only ever check their action.
void VorlixWorkbench::can_be_shifted_on_X_ShortCut_Pressed()
{
    // The direct call applies the lock even if the action is checked already, a case in which
    // setChecked emits nothing. Afterwards the action is checked, so the setChecked below causes
    // no second run.
    on_actionCan_be_shifted_on_X_toggled(true);
    ui->actionCan_be_shifted_on_X->setChecked(true);
}

void VorlixWorkbench::can_be_shifted_on_Y_ShortCut_Pressed()
{
    on_actionCan_be_shifted_on_Y_toggled(true);
    ui->actionCan_be_shifted_on_Y->setChecked(true);
}

void VorlixWorkbench::can_be_magnified_on_X_ShortCut_Pressed()
{
    on_actionCan_be_magnified_on_X_toggled(true);
    ui->actionCan_be_magnified_on_X->setChecked(true);
}

void VorlixWorkbench::can_be_magnified_on_Y_ShortCut_Pressed()
{
    on_actionCan_be_magnified_on_Y_toggled(true);
    ui->actionCan_be_magnified_on_Y->setChecked(true);
}

bool VorlixWorkbench::is_xAxisSelected()
{
    return ui->customPlot->xAxis->selectedParts().testFlag(QCPAxis::spAxis);
}

bool VorlixWorkbench::is_yAxisSelected()
{
    return ui->customPlot->yAxis->selectedParts().testFlag(QCPAxis::spAxis);
}

// --- The "Locked" box ---

void VorlixWorkbench::on_checkBox_AdvancedLocker_clicked(bool checked)
{
    // The two split and merge buttons are enabled by other code only.
    ui->pushButton_curve_split->setEnabled(false);
    ui->pushButton_curve_merge->setEnabled(false);
    ui->pushButton_Merge_curve->setEnabled(!checked);
    ui->pushButton_Math_enable->setEnabled(!checked);
    ui->menuSplit->setEnabled(!checked);
    ui->menuMerge_2->setEnabled(!checked);
}

void VorlixWorkbench::setAdvancedLockerChecked(bool checked)
{
    ui->checkBox_AdvancedLocker->setChecked(checked);
    // QCheckBox emits clicked for user clicks but not for setChecked, so the handler has to be
    // called by hand to update the buttons and menus.
    on_checkBox_AdvancedLocker_clicked(checked);
}

bool VorlixWorkbench::isInLockedMode()
{
    if (!ui->checkBox_AdvancedLocker->isChecked())
        return false;
    // An empty chart has no curve to protect.
    QCPGraph* clicked = findGraph(legendClickedGraph);
    // The lock concerns the legend-clicked curve. When that is a reference line the answer is
    // false, so reference lines can still be moved while the box is checked.
    if (!clicked || isReferenceLine(clicked->name()))
        return false;
    // Asking has a visible side effect: a true answer also posts the hint, except for cCustomer,
    // who gets the same answer silently.
    if (userCharacter != cCustomer)
        showStatusBarMsg(QStringLiteral("You are in ''Locked Mode'', please unchecked ''Locked'' : )"), 3000);
    return true;
}

// --- The legend-clicked curve ---

QCPGraph* VorlixWorkbench::getLegendClickedGraph()
{
    // The getter also repairs the state: a remembered pointer that findGraph does not find is
    // replaced by the first graph. With no graphs, value(0) yields nullptr, so callers must allow
    // for null.
    if (!findGraph(legendClickedGraph))
        legendClickedGraph = plotGraphs().value(0);
    return legendClickedGraph;
}

QString VorlixWorkbench::getLegendClickedGraphName()
{
    QCPGraph* graph = getLegendClickedGraph();
    return graph ? graph->name() : QStringLiteral("No Name");
}

void VorlixWorkbench::resetLegendClickedGraph()
{
    legendClickedGraph = plotGraphs().value(0);
}

void VorlixWorkbench::setLegendClickedCurve_toFirstCurve()
{
    resetLegendClickedGraph();
}

void VorlixWorkbench::setLegendClickedCurve_toNULL()
{
    legendClickedGraph = nullptr;
}

QCPGraph* VorlixWorkbench::GraphwithLegendItem(QCPAbstractLegendItem* item)
{
    // itemWithPlottable returns null for a graph that has no legend entry. Without this check a
    // null item would match the first such graph.
    if (!item)
        return nullptr;
    // The legend can look up an item by plottable but not the reverse, so each graph's item is
    // compared in turn. Items of reference lines give nullptr, as if no curve had been hit.
    QCPLegend* legend = ui->customPlot->legend;
    for (QCPGraph* graph : plotGraphs())
        if (!isReferenceLine(graph->name()) && legend->itemWithPlottable(graph) == item)
            return graph;
    return nullptr;
}
