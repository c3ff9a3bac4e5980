// The chart's pointer and keys: the mouse handlers, clicks, wheel and legend
// drag, the modes and locks, the "Locked" box, the legend-clicked curve, the
// split line and the anti-negative band, the data-point editor, the marker
// items and the keys. Each forwards to PointerInteraction or one of its parts.
#include "app/vorlixworkbench.h"

#include <QShortcut>

#include "interaction/datapointeditor.h"
#include "interaction/interactionmodes.h"
#include "interaction/interactionstate.h"
#include "interaction/keymap.h"
#include "interaction/markeritems.h"
#include "interaction/pointerinteraction.h"
#include "interaction/splitline.h"

// Lends out the state object that m_interaction holds; callers must not delete it. The mouse
// position getters below read the same object.
InteractionState* VorlixWorkbench::interaction() const
{
    return m_interaction.get();
}

// Dereferences m_pointer without a test, as do the handlers below, so the object must exist before
// the first event or signal reaches this window.
PointerInteraction& VorlixWorkbench::pointerInteraction()
{
    return *m_pointer;
}

// --- Press, move, release, the wheel and the context menu ---

void VorlixWorkbench::mousePress(QMouseEvent* event)
{
    m_pointer->press(event);
}

void VorlixWorkbench::mouseMove(QMouseEvent* event)
{
    m_pointer->move(event);
}

void VorlixWorkbench::mouseRelease(QMouseEvent* event)
{
    m_pointer->release(event);
}

void VorlixWorkbench::mouseWheel(QWheelEvent* event)
{
    m_pointer->wheel(event);
}

void VorlixWorkbench::contextMenuRequest(QPoint pos)
{
    m_pointer->openContextMenu(pos);
}

// Returns the position last stored in the shared interaction state. The cursor itself is not
// asked, so between mouse events the value is that of the last update.
double VorlixWorkbench::getMouse_X_pos()
{
    return m_interaction->mouseXPos;
}

double VorlixWorkbench::getMouse_Y1_pos()
{
    return m_interaction->mouseY1Pos;
}

// --- Clicks on curves, items and the legend ---

void VorlixWorkbench::plottableClick(QCPAbstractPlottable* curve, int, QMouseEvent*)
{
    // Only the curve is passed on; the data index and the event are dropped.
    m_pointer->curveClicked(curve);
}

// The other way round from the single click: the event is passed on and the curve is not, so
// curveDoubleClicked has to find out for itself what was hit.
void VorlixWorkbench::plottableDoubleClick(QCPAbstractPlottable*, int, QMouseEvent* event)
{
    m_pointer->curveDoubleClicked(event);
}

void VorlixWorkbench::itemClick(QCPAbstractItem* item, QMouseEvent* event)
{
    m_pointer->itemClicked(item, event);
}

void VorlixWorkbench::itemDoubleClick(QCPAbstractItem* item, QMouseEvent* event)
{
    m_pointer->itemDoubleClicked(item, event);
}

// Nothing about the clicked entry is passed on here; legendClick is the handler that hands over
// the item.
void VorlixWorkbench::legendClickedRecord_forAdjustBG_BRFORE(QCPLegend*, QCPAbstractLegendItem*,
                                                             QMouseEvent*)
{
    m_pointer->noteLegendCurveBeforeClick();
}

// QCustomPlot reports a click on the legend outside its entries with a null item, and that null is
// passed on unchanged.
void VorlixWorkbench::legendClick(QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent*)
{
    m_pointer->legendClicked(item);
}

// This and the next two handlers serve the legend drag. They are separate from mousePress,
// mouseMove and mouseRelease, which call press, move and release on the same object.
void VorlixWorkbench::mousePressSignal(QMouseEvent* event)
{
    m_pointer->legendPress(event);
}

void VorlixWorkbench::mouseMoveSignal(QMouseEvent* event)
{
    m_pointer->legendMove(event);
}

void VorlixWorkbench::mouseReleaseSignal(QMouseEvent*)
{
    // The release passes no event, so the drag has to end with what the press and the moves have
    // recorded.
    m_pointer->legendRelease();
}

void VorlixWorkbench::beforeReplot()
{
    // The legend box keeps to its entries: fitLegendToEntries sizes it after
    // every layout of the chart, which each redraw begins with.
}

// --- Modes ---

void VorlixWorkbench::setCurrentMode_to_mCurveShift()
{
    m_pointer->modes().enterShiftMode();
}

void VorlixWorkbench::setCurrentMode_to_mWindow()
{
    m_pointer->modes().enterWindowMode();
}

void VorlixWorkbench::setDisable_CurrentMode_to_mWindow()
{
    m_pointer->modes().disableWindowMode();
}

void VorlixWorkbench::setCurveMagnifyModeEnabled(bool enabled)
{
    m_pointer->modes().setMagnifyModeEnabled(enabled);
}

// Returns the mode's name and prints nothing; showing it is up to the caller.
QString VorlixWorkbench::debugCurrentMode()
{
    return m_pointer->modes().modeName();
}

void VorlixWorkbench::mPointSetting()
{
    m_pointer->modes().enterPointMode();
}

void VorlixWorkbench::setRangeDragEnabled(bool enabled)
{
    m_pointer->modes().setRangeDragEnabled(enabled);
}

void VorlixWorkbench::setRangeZoomEnabled(bool enabled)
{
    m_pointer->modes().setRangeZoomEnabled(enabled);
}

// --- Locks and the move actions ---

void VorlixWorkbench::autoSetLockState()
{
    m_pointer->modes().renewAxisLock();
}

void VorlixWorkbench::setLockState_to_XYFree()
{
    m_pointer->modes().freeAxes();
}

// toggled is emitted when the action changes state, by the user or by setChecked in code, so this
// runs in both cases. Slots named on_object_signal are matched by name in Qt's connectSlotsByName;
// renaming one would undo such a connection without a build error.
void VorlixWorkbench::on_actionCan_be_shifted_on_X_toggled(bool checked)
{
    m_pointer->modes().setMoveAction(InteractionState::ShiftOnX, checked);
}

void VorlixWorkbench::on_actionCan_be_shifted_on_Y_toggled(bool checked)
{
    m_pointer->modes().setMoveAction(InteractionState::ShiftOnY, checked);
}

void VorlixWorkbench::on_actionCan_be_magnified_on_X_toggled(bool checked)
{
    m_pointer->modes().setMoveAction(InteractionState::MagnifyOnX, checked);
}

void VorlixWorkbench::on_actionCan_be_magnified_on_Y_toggled(bool checked)
{
    m_pointer->modes().setMoveAction(InteractionState::MagnifyOnY, checked);
}

// The key versions pass no checked state and go through checkMoveActionByKey, not setMoveAction.
// The modes object therefore decides what the key press does to the action.
void VorlixWorkbench::can_be_shifted_on_X_ShortCut_Pressed()
{
    m_pointer->modes().checkMoveActionByKey(InteractionState::ShiftOnX);
}

void VorlixWorkbench::can_be_shifted_on_Y_ShortCut_Pressed()
{
    m_pointer->modes().checkMoveActionByKey(InteractionState::ShiftOnY);
}

void VorlixWorkbench::can_be_magnified_on_X_ShortCut_Pressed()
{
    m_pointer->modes().checkMoveActionByKey(InteractionState::MagnifyOnX);
}

void VorlixWorkbench::can_be_magnified_on_Y_ShortCut_Pressed()
{
    m_pointer->modes().checkMoveActionByKey(InteractionState::MagnifyOnY);
}

bool VorlixWorkbench::is_xAxisSelected()
{
    return m_pointer->modes().isXAxisLineSelected();
}

// Asks about the Y1 axis line alone; a selected Y2 axis is not covered by this answer.
bool VorlixWorkbench::is_yAxisSelected()
{
    return m_pointer->modes().isY1AxisLineSelected();
}

// --- The "Locked" box ---

void VorlixWorkbench::on_checkBox_AdvancedLocker_clicked(bool checked)
{
    // clicked comes from the user and not from setChecked, so a change made in code does not pass
    // through here. Code that sets the lock uses setAdvancedLockerChecked, which takes the
    // setLocked path.
    m_pointer->modes().lockedBoxClicked(checked);
}

void VorlixWorkbench::setAdvancedLockerChecked(bool checked)
{
    m_pointer->modes().setLocked(checked);
}

bool VorlixWorkbench::isInLockedMode()
{
    return m_pointer->modes().isLocked();
}

// --- The legend-clicked curve ---

QCPGraph* VorlixWorkbench::getLegendClickedGraph()
{
    // Uses legendCurveOrFirst, while getLegendClickedGraphName uses legendCurveName. They are two
    // separate lookups, so do not take the result of one as proof of the other.
    return m_pointer->modes().legendCurveOrFirst();
}

QString VorlixWorkbench::getLegendClickedGraphName()
{
    return m_pointer->modes().legendCurveName();
}

void VorlixWorkbench::resetLegendClickedGraph()
{
    m_pointer->modes().resetLegendCurve();
}

// Not the same call as resetLegendClickedGraph: this one ends in clearLegendCurve, that one in
// resetLegendCurve. Do not swap them without comparing the two.
void VorlixWorkbench::setLegendClickedCurve_toNULL()
{
    m_pointer->modes().clearLegendCurve();
}

QCPGraph* VorlixWorkbench::GraphwithLegendItem(QCPAbstractLegendItem* item)
{
    return m_pointer->modes().curveOfLegendItem(item);
}

// --- The split line and the anti-negative band ---

void VorlixWorkbench::on_checkBox_LinePos_clicked(bool checked)
{
    m_pointer->splitLine().setShown(checked);
}

// editingFinished comes on Return and also when the field loses the focus, so it can arrive with
// the text unchanged. The text is not passed on; fieldEdited has to fetch it.
void VorlixWorkbench::on_lineEdit_Xaxis_Pos_editingFinished()
{
    m_pointer->splitLine().fieldEdited();
}

void VorlixWorkbench::stretchCross_Line()
{
    m_pointer->splitLine().stretch();
}

void VorlixWorkbench::duplicateSplitLine()
{
    m_pointer->splitLine().duplicate();
}

// A line goes in and a curve pointer comes back. Callers should go on with the returned pointer
// and not assume that it is the one they passed.
QCPGraph* VorlixWorkbench::createSplitLine(QCPGraph* splitLine, double pos, QString lineType,
                                           QColor color)
{
    return m_pointer->splitLine().panelLine(splitLine, pos, lineType, color);
}

// As a toggled slot this also runs when code changes the action, unlike the clicked slot of the
// split line's box.
void VorlixWorkbench::on_actionAnti_Negtive_mode_toggled(bool checked)
{
    m_pointer->splitLine().setBandShown(checked);
}

void VorlixWorkbench::stretchAnti_Negtive_Line()
{
    m_pointer->splitLine().stretchBand();
}

// Both lists are passed on as pointers, so the check works on the caller's own lists and not on
// copies.
bool VorlixWorkbench::isAnyCurveNegtive(QList<QSharedPointer<QCPGraphDataContainer>>* dataMaps,
                                        QList<QString>* names)
{
    return m_pointer->splitLine().anyCurveNegative(dataMaps, names);
}

// --- The data-point editor ---

void VorlixWorkbench::mPointEntry(QCPGraph* graph, double pos)
{
    m_pointer->dataPoint().enter(graph, pos);
}

// Unlike mPointEntry, this gives neither curve nor position; enterAtField has to find both.
void VorlixWorkbench::on_pushButton_Get_point_clicked()
{
    m_pointer->dataPoint().enterAtField();
}

void VorlixWorkbench::renew_mPointInfo(double x, double y)
{
    m_pointer->dataPoint().showInfo(x, y);
}

// Takes free amounts for x and y, while the four step slots below pass only a direction and leave
// the step size to the data-point editor.
void VorlixWorkbench::shiftPoint(double x, double y)
{
    m_pointer->dataPoint().nudge(x, y);
}

void VorlixWorkbench::shift_LegendClickedPoint_Left()
{
    m_pointer->dataPoint().stepLeft();
}

void VorlixWorkbench::shift_LegendClickedPoint_Right()
{
    m_pointer->dataPoint().stepRight();
}

void VorlixWorkbench::shift_LegendClickedPoint_Up()
{
    m_pointer->dataPoint().stepUp();
}

void VorlixWorkbench::shift_LegendClickedPoint_Down()
{
    m_pointer->dataPoint().stepDown();
}

void VorlixWorkbench::mPointTracerOff()
{
    m_pointer->dataPoint().hide();
}

// --- Marker items ---

QCPItemTracer* VorlixWorkbench::createMarkerItem(double key, QCPGraph* graph, QColor color,
                                                 QString needInterpolating)
{
    // needInterpolating is a text and not a bool. It is passed on word for word, so its exact
    // spelling may matter to the marker code.
    return m_pointer->markers().marker(key, graph, color, needInterpolating);
}

QList<QCPItemTracer*> VorlixWorkbench::showJunctionMarker(QCPGraph* graph, double concentration,
                                                          QColor color)
{
    return m_pointer->markers().junctionMarkers(graph, concentration, color);
}

QCPItemLine* VorlixWorkbench::createLineItem(double startX, double startY, double endX, double endY,
                                             QCPGraph* curve)
{
    return m_pointer->markers().line(startX, startY, endX, endY, curve);
}

void VorlixWorkbench::deleteAbstractItem(QCPAbstractItem* item)
{
    // Removal goes through the same object that makes the markers, junction markers and lines
    // above, so that it takes part in both ends of an item's life.
    m_pointer->markers().remove(item);
}

// --- Keys ---

void VorlixWorkbench::keyPressEvent(QKeyEvent* event)
{
    // The base class's keyPressEvent is not called here, so a key that keyPress leaves unhandled
    // gets no default treatment from this method.
    m_pointer->keys().keyPress(event);
}

// The eight slots from here on differ only in the NudgeRules value. They go to the key handling,
// whereas the shift_LegendClickedPoint slots go to the data-point editor.
void VorlixWorkbench::shift_LegendClickedGraph_Up()
{
    m_pointer->keys().nudge(NudgeRules::Up);
}

void VorlixWorkbench::shift_LegendClickedGraph_Down()
{
    m_pointer->keys().nudge(NudgeRules::Down);
}

// The big steps are values of their own in NudgeRules and not a factor on the small ones, so nudge
// needs no size from the slot.
void VorlixWorkbench::shift_LegendClickedGraph_BigUp()
{
    m_pointer->keys().nudge(NudgeRules::BigUp);
}

void VorlixWorkbench::shift_LegendClickedGraph_BigDown()
{
    m_pointer->keys().nudge(NudgeRules::BigDown);
}

void VorlixWorkbench::shift_LegendClickedGraph_Right()
{
    m_pointer->keys().nudge(NudgeRules::Right);
}

void VorlixWorkbench::shift_LegendClickedGraph_Left()
{
    m_pointer->keys().nudge(NudgeRules::Left);
}

void VorlixWorkbench::shift_LegendClickedGraph_BigRight()
{
    m_pointer->keys().nudge(NudgeRules::BigRight);
}

void VorlixWorkbench::shift_LegendClickedGraph_BigLeft()
{
    m_pointer->keys().nudge(NudgeRules::BigLeft);
}
