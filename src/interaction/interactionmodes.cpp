/*
 * Switches the chart between its interaction modes and keeps three things in step: the fields of
 * InteractionState, the plot's own drag, zoom and axis-line settings, and the main window's
 * actions and boxes. InteractionState decides the flags and locks, and the methods here carry the
 * result to the plot and the controls, all reached through m_pointer. The axis lock shows up
 * twice, as lockState and as selected axis lines, so code that changes one has to bring the other
 * along. The legend-clicked curve is held by the host and may be null.
 */
#include "interaction/interactionmodes.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

#include "chart/curvestore.h"
#include "interaction/interactionstate.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "plot/tessalineplot.h"

// --- Modes ---

void InteractionModes::enterShiftMode()
{
    m_pointer.state().currentMode = InteractionState::mCurveShift;
    // Panning goes off so that a drag is free to move curves; the range zoom keeps whatever
    // setting it had.
    m_pointer.plot().setInteraction(QCP::iRangeDrag, false);
}

void InteractionModes::enterWindowMode()
{
    InteractionState& state = m_pointer.state();
    // Tested before anything is written, so a refused call leaves the mode, the axis lines and the
    // lock as they were.
    if (state.currentMode_to_mWindow_disabled)
        return;
    state.currentMode = InteractionState::mWindow;
    TessalinePlot& plot = m_pointer.plot();
    plot.xAxis->setSelectedParts(QCPAxis::spNone);
    plot.yAxis->setSelectedParts(QCPAxis::spNone);
    // Reads the axis lines, so it must follow their clearing. With x and Y1 unselected the result
    // hangs on Y2 alone: lockVertical while its line is selected, else lockFree.
    renewAxisLock();
    plot.setInteraction(QCP::iRangeDrag, true);
    plot.setInteraction(QCP::iRangeZoom, true);
    m_pointer.host().redraw();
}

void InteractionModes::disableWindowMode()
{
    m_pointer.state().currentMode_to_mWindow_disabled = true;
}

void InteractionModes::setMagnifyModeEnabled(bool enabled)
{
    m_pointer.state().curveMagnifyModeEnabled = enabled;
}

QString InteractionModes::modeName() const
{
    const QString name = InteractionState::modeName(m_pointer.state().currentMode);
    qCDebug(lcTrace).noquote() << "currentMode is " + name;
    return name;
}

void InteractionModes::enterPointMode()
{
    TessalinePlot& plot = m_pointer.plot();
    InteractionState& state = m_pointer.state();
    plot.xAxis->setSelectedParts(QCPAxis::spNone);
    plot.yAxis->setSelectedParts(QCPAxis::spAxis);
    // Set directly, yet equal to what renewAxisLock would find: Y1 selected without x gives
    // lockVertical whether or not Y2 is selected.
    state.lockState = InteractionState::lockVertical;
    state.currentMode = InteractionState::mPoint;
    plot.setInteraction(QCP::iRangeDrag, false);
    m_pointer.controls().mathOperation->setEnabled(false);
}

void InteractionModes::setRangeDragEnabled(bool enabled)
{
    m_pointer.plot().setInteraction(QCP::iRangeDrag, enabled);
}

void InteractionModes::setRangeZoomEnabled(bool enabled)
{
    m_pointer.plot().setInteraction(QCP::iRangeZoom, enabled);
}

void InteractionModes::focusChart()
{
    m_pointer.plot().setFocus(Qt::OtherFocusReason);
}

// --- Locks and the move actions ---

void InteractionModes::renewAxisLock()
{
    const bool y2 = m_pointer.plot().yAxis2->selectedParts().testFlag(QCPAxis::spAxis);
    m_pointer.state().lockState =
        InteractionState::lockStateFromAxisLines(y2, isXAxisLineSelected(), isY1AxisLineSelected());
}

void InteractionModes::freeAxes()
{
    m_pointer.state().freeAxes();
    TessalinePlot& plot = m_pointer.plot();
    plot.xAxis->setSelectedParts(QCPAxis::spNone);
    plot.yAxis->setSelectedParts(QCPAxis::spNone);
    // A queued replot waits for the event loop, so the requests made while move actions change
    // hands end in one drawing.
    plot.replot(QCustomPlot::rpQueuedReplot);
}

void InteractionModes::setMoveAction(int action, bool checked)
{
    const auto moveAction = InteractionState::MoveAction(action);
    if (!checked) {
        m_pointer.state().uncheckMoveAction(moveAction);
        freeAxes();
        return;
    }
    // The action number doubles as the index into this array, so checking needs a value from 0 to
    // 3; NoMoveAction is -1 and must not get here.
    QAction* const* actions = m_pointer.controls().moveActions;
    // Unchecking a sister runs its own unchecked branch first.
    for (int i = 0; i < 4; ++i)
        if (i != action)
            actions[i]->setChecked(false);
    {
        // With signals blocked, setChecked emits no toggled signal that could lead back into this
        // method.
        const QSignalBlocker blocker(actions[action]);
        actions[action]->setChecked(true);
    }
    // Has to come after the sisters are unchecked, because their branch frees the axes. Going from
    // ShiftOnX to MagnifyOnY, the lock first drops to lockFree and is then set to lockVertical
    // here.
    const InteractionState::MoveActionRow row = m_pointer.state().checkMoveAction(moveAction);
    TessalinePlot& plot = m_pointer.plot();
    plot.xAxis->setSelectedParts(row.xAxisLineSelected ? QCPAxis::spAxis : QCPAxis::spNone);
    plot.yAxis->setSelectedParts(row.y1AxisLineSelected ? QCPAxis::spAxis : QCPAxis::spNone);
    plot.replot(QCustomPlot::rpQueuedReplot);
}

void InteractionModes::checkMoveActionByKey(int action)
{
    // Does the whole change, check mark included, so the setChecked after it finds nothing to do.
    // Pressing the key again applies the row anew, which restores a lock that freeAxes had cleared
    // while the mark stayed.
    setMoveAction(action, true);
    m_pointer.controls().moveActions[action]->setChecked(true);
}

bool InteractionModes::isXAxisLineSelected() const
{
    return m_pointer.plot().xAxis->selectedParts().testFlag(QCPAxis::spAxis);
}

bool InteractionModes::isY1AxisLineSelected() const
{
    return m_pointer.plot().yAxis->selectedParts().testFlag(QCPAxis::spAxis);
}

// --- The "Locked" box ---

void InteractionModes::lockedBoxClicked(bool checked)
{
    const PointerControls& c = m_pointer.controls();
    c.curveSplit->setEnabled(false);
    c.curveMerge->setEnabled(false);
    c.mergeCurve->setEnabled(!checked);
    c.mathEnable->setEnabled(!checked);
    c.splitMenu->setEnabled(!checked);
    c.mergeMenu->setEnabled(!checked);
}

void InteractionModes::setLocked(bool checked)
{
    m_pointer.controls().locked->setChecked(checked);
    // setChecked does not emit clicked, so the controls that follow the box are updated by hand.
    lockedBoxClicked(checked);
}

bool InteractionModes::isLocked()
{
    if (!m_pointer.controls().locked->isChecked())
        return false;
    // An empty chart has no curve to protect.
    QCPGraph* clicked = m_pointer.legendCurveOnChart();
    if (!clicked || m_pointer.lines().isReferenceLine(clicked->name()))
        return false;
    // Only the message depends on the edition; the answer is true in both. Asking therefore has a
    // side effect on the status bar.
    if (!m_pointer.customer())
        m_pointer.host().tellStatus(
            QStringLiteral("You are in ''Locked Mode'', please unchecked ''Locked'' : )"));
    return true;
}

// --- The legend-clicked curve ---

QCPGraph* InteractionModes::legendCurveOrFirst()
{
    // A missing or stale record is replaced, not just bypassed, so later callers see the first
    // curve as the clicked one too.
    if (!m_pointer.legendCurveOnChart())
        resetLegendCurve();
    return m_pointer.host().legendCurve();
}

QString InteractionModes::legendCurveName()
{
    QCPGraph* graph = legendCurveOrFirst();
    return graph ? graph->name() : QStringLiteral("No Name");
}

void InteractionModes::resetLegendCurve()
{
    // value(0) gives null on an empty list, where indexing would be invalid.
    m_pointer.host().setLegendCurve(m_pointer.curves().graphs().value(0));
}

void InteractionModes::clearLegendCurve()
{
    m_pointer.host().setLegendCurve(nullptr);
}

QCPGraph* InteractionModes::curveOfLegendItem(QCPAbstractLegendItem* item) const
{
    if (!item)
        return nullptr;
    QCPLegend* legend = m_pointer.plot().legend;
    // The legend only maps a curve to its item, so the reverse needs this search. A curve without
    // an item yields null, which cannot match because a null item has already returned.
    for (QCPGraph* graph : m_pointer.curves().graphs())
        if (!m_pointer.lines().isReferenceLine(graph->name()) &&
            legend->itemWithPlottable(graph) == item)
            return graph;
    return nullptr;
}
