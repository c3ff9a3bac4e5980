/*
 * Lets the pointer handling work on a real plot in a test while the window around it is replaced
 * by a log and a few settable answers. FakePointerHost is built on the chart and looks up the
 * selected curve there; what the pointer wants done to curves or undo steps is written to lists
 * and leaves the chart as it is. A test prepares the answers through the public pointers and the
 * crossings function before it sends events. pointerControlsOn() supplies the matching form
 * controls, created on a widget of the caller's.
 */
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "interaction/dragfollower.h"
#include "interaction/pointercontrols.h"
#include "interaction/pointerinteractionhost.h"
#include "plot/tessalineplot.h"

// The pointer's window with no main window behind it: it records what the
// pointer asks (statuses, undo notes, magnifications, key shifts, redraws)
// and keeps the legend-clicked and clicked curves.
class FakePointerHost : public PointerInteractionHost
{
public:
    explicit FakePointerHost(TessalinePlot* chart) : plot(chart)
    {
        // A QCustomPlot item registers with its plot, which then owns and deletes it. The chart
        // must therefore not be null here, and the pointer is good only while the chart lives.
        redPointTracer = new QCPItemTracer(chart);
    }

    void redraw() override { ++redraws; }
    void tellStatus(const QString& text) override { statuses << text; }
    // Failures share the list with ordinary statuses; a test can tell them apart by their text
    // alone.
    void reportFailure(const QString& text) override { statuses << text; }
    QCPAxis* thirdAxis() override { return nullptr; }
    QCPItemTracer* redPoint() override { return redPointTracer; }
    QCPItemTracer* hoverMarker() override { return nullptr; }
    QColor hoverRingColor() override { return Qt::white; }
    void followViewLater() override {}

    QCPGraph* legendCurve() override { return legend; }
    void setLegendCurve(QCPGraph* curve) override { legend = curve; }
    QCPGraph* clickedCurve() override { return clicked; }
    void setClickedCurve(QCPGraph* curve) override { clicked = curve; }
    void noteLegendCurveBeforeClick(const QString&) override {}
    void noteMenuCurve(const QString&) override {}
    // Searches in the plot's graph order and stops at the first hit: with graphs 1 and 3 selected
    // the answer is graph 1. Null when none is selected.
    QCPGraph* firstSelectedCurve() override
    {
        for (int i = 0; i < plot->graphCount(); ++i)
            if (plot->graph(i)->selected())
                return plot->graph(i);
        return nullptr;
    }
    void showCurveInfo(QCPGraph*) override {}
    void showRedPointInfo(QCPItemTracer*) override {}
    void highlightAsClicked(QCPGraph*) override {}
    void selectAlone(QCPGraph*, bool) override {}
    void followSelection() override {}
    void standOutLegendCurve() override {}
    void deselectAll() override {}
    void stepCurveSelection(int) override {}

    void pushSnapshot(const QString& note) override { notes << note; }
    void setMagnifying(bool) override {}
    void showMagnification(double x, double y) override
    {
        // Factors 1.5 and 2 are kept as "1.5 2"; the curve is not magnified.
        magnifications << QStringLiteral("%1 %2").arg(x).arg(y);
    }
    QPointF curveMagnification(QCPGraph*) override { return {1, 1}; }
    double magnifyPivot(QCPGraph*) override { return 0; }
    void leaveMathOperation() override {}
    // Each step is an entry of its own and is not summed, and the curve's keys stay where they
    // are.
    void shiftSelectedKeys(double delta) override { keyShifts << delta; }
    void shiftCurveValues(QCPGraph*, double) override {}
    QList<QCPGraphData> levelCrossings(QCPGraph* curve, double level) override
    {
        // Calling an empty std::function throws, so an unset one is answered with an empty list.
        return crossings ? crossings(curve, level) : QList<QCPGraphData>();
    }

    AnalysisWindows openWindows() override
    {
        // Built anew on each call, so a change of rangeWindow shows at the next question. A null
        // one is left out, which keeps null entries from the list.
        AnalysisWindows open;
        if (rangeWindow)
            open.all.append(rangeWindow);
        return open;
    }
    LabelManager* labels() override { return labelManager; }
    bool offsetManagerShown() override { return false; }
    bool isOffsetCurveChecked(const QString&) override { return true; }
    void offsetCurveFollowsDrag(const QString&) override {}
    void offsetCurvesFollowRelease() override {}
    QString reworkInUse() override { return {}; }
    void followArrowHover() override {}
    void openArrowOfItem(QCPAbstractItem*) override {}

    void splitSelectedCurves() override {}
    void mergeSelectedCurves() override {}
    void fitRangesKeepingBand() override {}
    void developerKey(int) override {}
    void removeSelection() override {}
    void removeEverything() override {}

    TessalinePlot* plot;
    QCPItemTracer* redPointTracer;
    QCPGraph* legend = nullptr;
    QCPGraph* clicked = nullptr;
    DragFollower* rangeWindow = nullptr;
    // The labels the pointer acts on; none by default.
    LabelManager* labelManager = nullptr;
    // Where a curve passes a level; none when not set.
    std::function<QList<QCPGraphData>(QCPGraph*, double)> crossings;
    QStringList statuses;
    QStringList notes;
    QStringList magnifications;
    QList<double> keyShifts;
    int redraws = 0;
};

// The form's controls that the pointer works with, all on one window.
inline PointerControls pointerControlsOn(QWidget* w)
{
    // Each control has w as its parent and is deleted with it, so the returned pointers must not
    // be used after w is gone. Nothing here shows them or puts them in a layout.
    PointerControls controls;
    controls.window = w;
    controls.mousePosition = new QLabel(w);
    controls.showY3Axis = new QCheckBox(w);
    controls.curveDescription = new QLineEdit(w);
    controls.xLock = new QPushButton(w);
    controls.y1Lock = new QPushButton(w);
    controls.y2Lock = new QPushButton(w);
    controls.y3Lock = new QPushButton(w);
    // The loop variable is a reference to the pointer: the new action lands in the struct's own
    // slot, not in a copy. An action that is not checkable never reports itself as checked, hence
    // the second step.
    for (QAction*& action : controls.moveActions) {
        action = new QAction(w);
        action->setCheckable(true);
    }
    controls.mathOperation = new QGroupBox(w);
    controls.locked = new QCheckBox(w);
    controls.curveSplit = new QPushButton(w);
    controls.curveMerge = new QPushButton(w);
    controls.mergeCurve = new QPushButton(w);
    controls.mathEnable = new QPushButton(w);
    controls.splitMenu = new QMenu(w);
    controls.mergeMenu = new QMenu(w);
    controls.splitLine = new QCheckBox(w);
    controls.splitField = new QLineEdit(w);
    controls.getPoint = new QPushButton(w);
    controls.antiNegtiveMode = new QAction(w);
    controls.antiNegtiveMode->setCheckable(true);
    controls.controlPanel = new QAction(w);
    controls.controlPanelWidget = new QWidget(w);
    controls.fullScreen = new QAction(w);
    // Again by reference, to fill the slots themselves. The sliders keep Qt's default range of 0
    // to 99.
    for (QSlider*& slider : controls.parameterSliders)
        slider = new QSlider(w);
    return controls;
}
