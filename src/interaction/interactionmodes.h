#pragma once

#include <QString>

class PointerInteraction;
class QCPAbstractLegendItem;
class QCPGraph;

// The interaction state as the main window shows it: the mode with the
// chart's drag and zoom, the axis lock with its axis-line indicator, the
// four move actions, the "Locked" box and the legend-clicked curve.
class InteractionModes
{
public:
    explicit InteractionModes(PointerInteraction& pointer) : m_pointer(pointer) {}

    // --- Modes ---
    // Drags move the curves; the chart does not pan.
    void enterShiftMode();
    // The chart pans and zooms again, the axis lines unselected; nothing
    // once an embedding window has disabled the mode.
    void enterWindowMode();
    void disableWindowMode();
    void setMagnifyModeEnabled(bool enabled);
    // The mode's name, also on the debug channel.
    QString modeName() const;
    // The red point's mode: vertical moves only, shown by the Y1 axis line.
    void enterPointMode();
    void setRangeDragEnabled(bool enabled);
    void setRangeZoomEnabled(bool enabled);
    void focusChart();

    // --- Locks and the move actions ---
    // The lock that the selected axis lines show.
    void renewAxisLock();
    // Both axes free, the axis lines unselected.
    void freeAxes();
    // An action of the "Move Mode" menu checked or unchecked: checking one
    // unchecks the other three and shows its axis lines.
    void setMoveAction(int action, bool checked);
    // The keys only ever check their action.
    void checkMoveActionByKey(int action);
    bool isXAxisLineSelected() const;
    bool isY1AxisLineSelected() const;

    // --- The "Locked" box ---
    // Its click: the merge and math controls follow it; the two split and
    // merge buttons are enabled by other code only.
    void lockedBoxClicked(bool checked);
    void setLocked(bool checked);
    // Checked with a legend-clicked curve on the chart that is no reference
    // line; outside the delivered edition the status bar says so.
    bool isLocked();

    // --- The legend-clicked curve ---
    // The recorded one while the chart holds it, else the first curve.
    QCPGraph* legendCurveOrFirst();
    // Its name; "No Name" on an empty chart.
    QString legendCurveName();
    void resetLegendCurve();
    void clearLegendCurve();
    // The curve whose legend item it is; null for none or a reference line.
    QCPGraph* curveOfLegendItem(QCPAbstractLegendItem* item) const;

private:
    PointerInteraction& m_pointer;
};
