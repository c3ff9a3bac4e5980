/*
 * Declares the host that pointer and key handling use to reach the main window. The methods fall
 * into groups that follow the course of an interaction: redraw and status, clicked and selected
 * curves, moving curves, the things that follow a drag, and commands started by keys. The object
 * itself stores nothing but a reference to the window, so the state of an interaction outlives any
 * single call.
 */
#pragma once

#include "interaction/pointercontrols.h"
#include "interaction/pointerinteractionhost.h"

class VorlixWorkbench;

// The main window as the host of its chart's pointer and keys.
class WorkbenchPointerInteractionHost : public PointerInteractionHost
{
public:
    // Borrows the window, which has to outlive this host.
    explicit WorkbenchPointerInteractionHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    // The form's controls that the pointer interaction reads and sets.
    static PointerControls controlsOf(VorlixWorkbench& vorlix);

    void redraw() override;
    void tellStatus(const QString& text) override;
    void reportFailure(const QString& text) override;
    QCPAxis* thirdAxis() override;
    QCPItemTracer* redPoint() override;
    QCPItemTracer* hoverMarker() override;
    QColor hoverRingColor() override;
    // Returns before the work is done: the range fields are aligned in a later turn of the event
    // loop, so do not read them straight after the call.
    void followViewLater() override;

    QCPGraph* legendCurve() override;
    void setLegendCurve(QCPGraph* curve) override;
    QCPGraph* clickedCurve() override;
    // Independent of setLegendCurve; a click that concerns both has to set both.
    void setClickedCurve(QCPGraph* curve) override;
    void noteLegendCurveBeforeClick(const QString& name) override;
    void noteMenuCurve(const QString& name) override;
    QCPGraph* firstSelectedCurve() override;
    void showCurveInfo(QCPGraph* curve) override;
    void showRedPointInfo(QCPItemTracer* redPoint) override;
    void highlightAsClicked(QCPGraph* curve) override;
    void selectAlone(QCPGraph* curve, bool selected) override;
    void followSelection() override;
    void standOutLegendCurve() override;
    void deselectAll() override;
    void stepCurveSelection(int step) override;

    void pushSnapshot(const QString& note) override;
    void setMagnifying(bool magnifying) override;
    void showMagnification(double x, double y) override;
    // Returns the X factor in x and the Y factor in y.
    QPointF curveMagnification(QCPGraph* curve) override;
    double magnifyPivot(QCPGraph* curve) override;
    void leaveMathOperation() override;
    void shiftSelectedKeys(double delta) override;
    void shiftCurveValues(QCPGraph* curve, double delta) override;
    QList<QCPGraphData> levelCrossings(QCPGraph* curve, double level) override;

    // A snapshot of the windows open at the time of the call, not a list that stays up to date.
    AnalysisWindows openWindows() override;
    LabelManager* labels() override;
    bool offsetManagerShown() override;
    // Also true when no offset curve manager exists.
    bool isOffsetCurveChecked(const QString& name) override;
    void offsetCurveFollowsDrag(const QString& name) override;
    void offsetCurvesFollowRelease() override;
    QString reworkInUse() override;
    void followArrowHover() override;
    // Does nothing for an item that belongs to no known arrow or to an empty one.
    void openArrowOfItem(QCPAbstractItem* item) override;

    void splitSelectedCurves() override;
    void mergeSelectedCurves() override;
    void fitRangesKeepingBand() override;
    void developerKey(int key) override;
    void removeSelection() override;
    void removeEverything() override;

private:
    VorlixWorkbench& m_vorlix;
};
