#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

#include "interaction/dragstep.h"

// The interaction state of the main chart: what a drag does (the mode), which
// directions curves may move in (the axis lock), which of the four move
// actions is checked, and the switches that embedding windows turn off. The
// main window applies what this decides to its actions and axis lines.
class InteractionState
{
public:
    enum CurveInteractionMode { mWindow = 0, mCurveShift = 1, mCurveMagnify = 2, mPoint = 3 };
    // lockState: 0 curves move in x and y, 1 vertical moves only, 2 horizontal only.
    enum AxisLockState { lockFree = 0, lockVertical = 1, lockHorizontal = 2 };
    // The four exclusive actions of the "Move Mode" menu.
    enum MoveAction { NoMoveAction = -1, ShiftOnX = 0, ShiftOnY = 1, MagnifyOnX = 2, MagnifyOnY = 3 };

    // What checking one move action sets.
    struct MoveActionRow
    {
        bool canBeShifted;
        bool canBeMagnified;
        bool xAxisLineSelected;
        bool y1AxisLineSelected;
        int lockState;
    };

    static MoveActionRow moveActionRow(MoveAction action);
    // The lock shown by the selected axis lines of Y2, x and Y1.
    static int lockStateFromAxisLines(bool y2Selected, bool xSelected, bool y1Selected);
    // "mWindow", "mCurveShift", "mCurveMagnify", "mPoint"; empty for any other value.
    static QString modeName(int mode);

    // Checks the action, unchecks the other three and takes its row's flags
    // and lock; the row is returned for the axis lines.
    MoveActionRow checkMoveAction(MoveAction action);
    // Unchecking an action: the action loses its check mark when it had it,
    // and both axes are freed with shift and magnify off.
    void uncheckMoveAction(MoveAction action);
    // Both axes free, shift and magnify off; the check marks stay.
    void freeAxes();

    int currentMode = mWindow;
    int lockState = lockFree;
    bool canBeShifted = true;
    bool canBeMagnified = false;
    MoveAction checkedMoveAction = NoMoveAction;
    // A right-button press may switch mCurveShift to mCurveMagnify.
    bool curveMagnifyModeEnabled = true;
    // Set once by embedding windows; there is no way back.
    bool currentMode_to_mWindow_disabled = false;
    bool update_range_interaction_setting_disabled = false;
    // Curve merge: overlapping sections are discarded.
    bool discardOverlapped = false;
    // The last mouse position on the x, Y1 and Y2 axes, as the mouse-move
    // handler records it; reference lines asked for at position code -2 go there.
    double mouseXPos = 0;
    double mouseY1Pos = 0;
    double mouseY2Pos = 0;
    // On the third value axis while it is shown, else the invalid sentinel.
    double mouseY3Pos = 0;

    // The drag of the chart's mouse handlers, from press to release. The
    // reference position starts at the press and advances after each step
    // that moved curves, so curves move step by step; labels follow the
    // totals since the press place.
    DragStep::Position lastMouse;
    DragStep::Position pressMouse;
    QPoint lastMousePixel;
    // Where the right button went down, until the chart's context menu asks:
    // a right button that moved from there magnified and opens no menu.
    std::optional<QPoint> rightPressPixel;
    bool mousePressed = false;
    // Move events since the press; 1 is the first step of a drag.
    int dragStepCount = 0;
    // The legend box follows the mouse; the offset is the grab point minus
    // the legend's corner, in fractions of the axis rectangle.
    bool legendDragging = false;
    QPointF legendDragOffset;
    // The chart's panning, held off while the legend is dragged.
    bool legendDragHeldRangeDrag = false;
    // The curves selected when the left button last went down: the chart
    // has changed the selection by the time it reports the click, and a
    // plain click on a selected curve takes it out of the selection.
    QStringList curvesSelectedAtPress;
    // The curve under the hover marker in arrow mode (read by key A).
    QString hoveredCurveName;
};
