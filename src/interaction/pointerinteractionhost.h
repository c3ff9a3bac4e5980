#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class DragFollower;
class NeighbourPointStepper;
class RedPointValueTaker;
class LabelManager;
class QCPAbstractItem;
class QCPAxis;
class QCPGraph;
class QCPItemTracer;
class QColor;
class QCPGraphData;

// The open analysis windows of the main window that the pointer tells of
// its drags, its releases and the red point; null where one is closed.
struct AnalysisWindows
{
    // The newest open window of each kind; those that follow drags are told
    // of them (DragCompanions).
    QList<DragFollower*> all;
    // The two that the pointer and the keys talk to besides.
    RedPointValueTaker* pcorVcsel = nullptr;
    NeighbourPointStepper* junctionDepth = nullptr;
};

// What the chart's pointer and keys ask of the window: the redraw and the
// messages, the window's tracers and third axis, the legend-clicked and the
// clicked curve, the selection and the curve information panel, the undo
// notes and the curve moves, what follows a drag besides the curves (the
// analysis windows, the labels, the offset curves, the arrows), and the
// window commands that keys reach.
class PointerInteractionHost
{
public:
    virtual ~PointerInteractionHost() = default;

    // --- The chart and the window ---
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // A note in the status bar for three seconds.
    virtual void tellStatus(const QString& text) = 0;
    virtual void reportFailure(const QString& text) = 0;
    // The third value axis, the red point of the data-point editor and the
    // hover marker: null until the window has made them.
    virtual QCPAxis* thirdAxis() = 0;
    virtual QCPItemTracer* redPoint() = 0;
    virtual QCPItemTracer* hoverMarker() = 0;
    // The hover marker's ring: the top colour of the chart's background.
    virtual QColor hoverRingColor() = 0;
    // The lines and items follow the view once the chart has panned or
    // zoomed, which it does after its signal.
    virtual void followViewLater() = 0;

    // --- Curves and their selection ---
    // The legend-clicked and the clicked curve as recorded: either may have
    // left the chart.
    virtual QCPGraph* legendCurve() = 0;
    virtual void setLegendCurve(QCPGraph* curve) = 0;
    virtual QCPGraph* clickedCurve() = 0;
    virtual void setClickedCurve(QCPGraph* curve) = 0;
    // The legend-clicked curve's name just before a legend click.
    virtual void noteLegendCurveBeforeClick(const QString& name) = 0;
    // The curve the context menu opens on: the source of a clone.
    virtual void noteMenuCurve(const QString& name) = 0;
    virtual QCPGraph* firstSelectedCurve() = 0;
    // The curve information panel for a curve, and for the red point.
    virtual void showCurveInfo(QCPGraph* curve) = 0;
    virtual void showRedPointInfo(QCPItemTracer* redPoint) = 0;
    // A clicked curve drawn in the legend-clicked highlight colour.
    virtual void highlightAsClicked(QCPGraph* curve) = 0;
    // The curve alone selected, or unselected, with its legend item.
    virtual void selectAlone(QCPGraph* curve, bool selected) = 0;
    // What follows every change of the selection.
    virtual void followSelection() = 0;
    virtual void standOutLegendCurve() = 0;
    // Curves, legend items and reference lines all unselected.
    virtual void deselectAll() = 0;
    // The next (1) or the previous (-1) curve selected instead.
    virtual void stepCurveSelection(int step) = 0;

    // --- Moving curves ---
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;
    // Set while a magnify drag runs; the magnification shown beside the
    // chart (0, 0 hides it), and the curve's as x and y.
    virtual void setMagnifying(bool magnifying) = 0;
    virtual void showMagnification(double x, double y) = 0;
    virtual QPointF curveMagnification(QCPGraph* curve) = 0;
    // The key that a magnification of the curve keeps in place.
    virtual double magnifyPivot(QCPGraph* curve) = 0;
    virtual void leaveMathOperation() = 0;
    // The curve moves of the arrow keys: the selected curves' keys by
    // -delta, a curve's values by -delta (a factor 1/delta on a
    // logarithmic axis).
    virtual void shiftSelectedKeys(double delta) = 0;
    virtual void shiftCurveValues(QCPGraph* curve, double delta) = 0;
    // Where the curve passes the level, touching points included.
    virtual QList<QCPGraphData> levelCrossings(QCPGraph* curve, double level) = 0;

    // --- What follows the pointer besides the curves ---
    virtual AnalysisWindows openWindows() = 0;
    // Null where the edition has none.
    virtual LabelManager* labels() = 0;
    // The offset manager's window shown, and whether it has the curve checked.
    virtual bool offsetManagerShown() = 0;
    virtual bool isOffsetCurveChecked(const QString& name) = 0;
    // The offset curves renewed: the legend-clicked one during a drag,
    // all of them at the release.
    virtual void offsetCurveFollowsDrag(const QString& name) = 0;
    virtual void offsetCurvesFollowRelease() = 0;
    // The name of the rework window in use, empty without one.
    virtual QString reworkInUse() = 0;
    // The hover marker of arrow mode, on the curves of the arrows rework window.
    virtual void followArrowHover() = 0;
    // An arrow of the step being worked on opens its start and end curve window.
    virtual void openArrowOfItem(QCPAbstractItem* item) = 0;

    // --- Window commands the keys reach ---
    virtual void splitSelectedCurves() = 0;
    virtual void mergeSelectedCurves() = 0;
    // F5: the ranges fit the curves, the anti-negative band kept.
    virtual void fitRangesKeepingBand() = 0;
    // The developer keys 0, 1, 5, 7, 8 and 9 (nothing in the delivered build).
    virtual void developerKey(int key) = 0;
    // Del: the selected curves, labels and lines go; Ctrl+Shift+Del: all of them.
    virtual void removeSelection() = 0;
    virtual void removeEverything() = 0;
};
