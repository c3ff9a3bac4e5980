// The chart's press, move and release handlers: the position in the status
// bar, the hover marker, and the drags that shift or magnify the selected
// curves or move the red point, with everything that follows a drag told in
// its fixed order. The context menu is ChartContextMenu's.
#include "app/vorlixworkbench.h"
#include "app/windowregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <utility>

#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/chartcontextmenu.h"
#include "interaction/chartmousetext.h"
#include "interaction/dragcompanions.h"
#include "interaction/dragmemory.h"
#include "interaction/dragstep.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"
#include "platform/freshmemory.h"
#include "platform/parallelwork.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {

using ChartPoints = QVector<DragStep::Curve<QCPGraphData>>;

bool isLogScaled(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

DragStep::Position axisPlace(const TessalinePlot* plot, const QPoint& pixel)
{
    return {plot->xAxis->pixelToCoord(pixel.x()), plot->yAxis->pixelToCoord(pixel.y()),
            plot->yAxis2->pixelToCoord(pixel.y())};
}

DragStep::Scales axisScales(const TessalinePlot* plot)
{
    return {isLogScaled(plot->xAxis), isLogScaled(plot->yAxis), isLogScaled(plot->yAxis2)};
}

QString nameOrEmpty(const QCPGraph* graph)
{
    return graph ? graph->name() : QString();
}

// The nearest point to key, by binary search over the curve's keys; the
// curve holds points.
QCPGraphDataContainer::const_iterator nearestPoint(const QCPGraph* graph, double key)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    auto it = data->findBegin(key, false);
    if (it == data->constEnd())
        return it - 1;
    if (it != data->constBegin() && key - (it - 1)->key <= it->key - key)
        --it;
    return it;
}

// A curve's points as a drag step reads them: in place.
DragStep::Curve<QCPGraphData> dragCurve(const TessalinePlot* plot, QCPGraph* graph, double pivot,
                                        bool referenceLine)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    DragStep::Curve<QCPGraphData> curve;
    curve.points = data->isEmpty() ? nullptr : &*data->constBegin();
    curve.count = data->size();
    curve.onY1 = graph->valueAxis() == plot->yAxis;
    curve.pivot = pivot;
    curve.referenceLine = referenceLine;
    return curve;
}

// The curves a shift or magnify step moves: the selected ones that are not
// protected, with their points as the step reads them.
struct DragCurves
{
    QList<QCPGraph*> graphs;
    ChartPoints points;
    // Shallow copies of the curves' point containers, taken when the step is
    // planned: they keep those points alive whatever happens to the curves.
    QVector<QCPGraphDataContainer> planned;
};

// Gathers the step's curves; false when the drag ends instead because it
// is the other button's move action (never so while the legend-clicked
// curve is a reference line). pivot gives a curve's fixed key.
template <class Pivot>
bool gatherDragCurves(VorlixWorkbench& w, QMouseEvent* event, const QList<QCPGraph*>& selected,
                      bool otherButtonsMode, const QString& otherButtonText, Pivot pivot,
                      DragCurves* curves)
{
    QCPGraph* clicked = w.findGraph(w.legendClickedGraph);
    const bool clickedIsLine = clicked && w.isReferenceLine(clicked->name());
    for (QCPGraph* graph : selected) {
        if (w.curveAttributes()->isProtected(graph))
            continue;
        if (otherButtonsMode && !clickedIsLine) {
            w.showStatusBarMsg(otherButtonText, 3000);
            w.mouseRelease(event);
            return false;
        }
        curves->graphs.append(graph);
        curves->points.append(
            dragCurve(w.ui->customPlot, graph, pivot(graph), w.isReferenceLine(graph->name())));
        curves->planned.append(*graph->data());
    }
    return true;
}

// Where the points of each curve of the newest undo snapshot start, on the
// first step of a drag (whose snapshot was just taken); nothing later.
QSet<const QCPGraphData*> snapshotPoints(VorlixWorkbench& w)
{
    QSet<const QCPGraphData*> starts;
    if (w.interaction()->dragStepCount != 1 || w.undo.history.isEmpty())
        return starts;
    for (const auto& points : w.undo.history.newest().curves)
        if (points && !points->isEmpty())
            starts.insert(&*points->constBegin());
    return starts;
}

// Writes a planned step. A curve whose points are still those the step was
// planned on is moved in place, which spares every step a new copy of all
// its points; a curve a companion gave new points meanwhile (an offset curve
// rebuilds its parts) gets the planned points moved, as if nothing had come
// between. Curves a companion took off the chart are left alone.
//
// On the first step of a drag the undo snapshot just taken shares the
// curves' points (snapshotShared holds where they start): writing them in
// place would first copy each curve, one after the other, into memory
// touched for the first time page by page. Those curves get new memory
// instead, and the moved points are written straight into it, side by side
// on the threads: one bulk pass, and the first touch of the new memory
// shared out too.
void writeDragStep(DragStep::Kind kind, const DragStep::Plan& plan,
                   const QVector<QPointer<QCPGraph>>& guarded, DragCurves& curves,
                   const QSet<const QCPGraphData*>& snapshotShared)
{
    if (plan.refused)
        return;
    // The curves moved in place, in order, share the threads first: each
    // writes its own points only.
    QVector<bool> movedInPlace(guarded.size(), false);
    qint64 inPlacePoints = 0;
    for (int i = 0; i < guarded.size(); ++i) {
        QCPGraph* graph = guarded.at(i);
        if (!graph || !plan.ordered.at(i))
            continue;
        const QSharedPointer<QCPGraphDataContainer> data = graph->data();
        QCPGraphDataContainer& planned = curves.planned[i];
        if (data->isEmpty() || data->size() != planned.size() ||
            &*data->constBegin() != &*planned.constBegin())
            continue;
        planned = QCPGraphDataContainer();
        movedInPlace[i] = true;
        inPlacePoints += curves.points.at(i).count;
    }
    QVector<int> inPlace;
    QVector<int> intoNew;
    qint64 newPoints = 0;
    for (int i = 0; i < guarded.size(); ++i) {
        if (!movedInPlace.at(i))
            continue;
        if (snapshotShared.contains(curves.points.at(i).points)) {
            intoNew.append(i);
            newPoints += curves.points.at(i).count;
        } else {
            // Unshared now, unless something else shares them: then the
            // write below gets its own copy here, on this thread.
            curves.points[i].points = &*guarded.at(i)->data()->begin();
            inPlace.append(i);
        }
    }
    inPlacePoints -= newPoints;
    if (!intoNew.isEmpty()) {
        QVector<QVector<QCPGraphData>> moved(intoNew.size());
        for (int k = 0; k < intoNew.size(); ++k)
            moved[k].reserve(curves.points.at(intoNew.at(k)).count);
        ParallelWork::forEach(
            intoNew.size(),
            [&](int k) {
                const DragStep::Curve<QCPGraphData>& curve = curves.points.at(intoNew.at(k));
                // Each thread maps the fresh memory it is about to fill, and
                // sizes it with plain copies of one point (a sized vector
                // would call the chart's out-of-line constructor per point).
                FreshMemory::prepareForWriting(moved[k].constData(),
                                               moved[k].constData() + moved[k].capacity());
                moved[k].insert(moved[k].end(), curve.count, QCPGraphData());
                DragStep::movePoints(kind, plan.factors, curve, moved[k].data());
            },
            newPoints, DragStep::parallelPoints);
        for (int k = 0; k < intoNew.size(); ++k) {
            guarded.at(intoNew.at(k))->data()->set(moved[k], true);
            moved[k] = QVector<QCPGraphData>();
        }
    }
    ParallelWork::forEach(
        inPlace.size(),
        [&](int k) {
            DragStep::Curve<QCPGraphData>& curve = curves.points[inPlace.at(k)];
            DragStep::movePoints(kind, plan.factors, curve,
                                 const_cast<QCPGraphData*>(curve.points));
        },
        inPlacePoints, DragStep::parallelPoints);
    for (int i = 0; i < guarded.size(); ++i) {
        if (movedInPlace.at(i))
            continue;
        QCPGraph* graph = guarded.at(i);
        if (!graph)
            continue;
        QCPGraphDataContainer& planned = curves.planned[i];
        DragStep::Curve<QCPGraphData> curve = curves.points.at(i);
        const QSharedPointer<QCPGraphDataContainer> data = graph->data();
        const bool untouched =
            data->size() == planned.size() &&
            (planned.isEmpty() || &*data->constBegin() == &*planned.constBegin());
        QVector<QCPGraphData> moved;
        if (untouched) {
            // Let go of the shared copy so that the write below does not
            // copy the points (an undo snapshot that shares them still
            // gets its own).
            planned = QCPGraphDataContainer();
            if (data->isEmpty())
                continue;
            QCPGraphData* points = &*data->begin();
            curve.points = points;
            DragStep::movePoints(kind, plan.factors, curve, points);
            if (plan.ordered.at(i))
                continue;
            moved = QVector<QCPGraphData>(data->constBegin(), data->constEnd());
        } else {
            moved = QVector<QCPGraphData>(planned.constBegin(), planned.constEnd());
            curve.points = moved.constData();
            DragStep::movePoints(kind, plan.factors, curve, moved.data());
        }
        // Points that kept their order go in as they are; others are sorted
        // with one point per key.
        if (plan.ordered.at(i))
            data->set(moved, true);
        else
            setGraphPoints(graph, std::move(moved));
    }
}

void moveHoverMarker(VorlixWorkbench& w)
{
    QCPItemTracer* marker = w.infoPointTracer;
    if (!marker)
        return;
    if (w.userCharacter != cCustomer &&
        w.reworkwindow_inUse_Name == QLatin1String("ArrowsAlignReworkWindow")) {
        // Arrow mode follows the curves of the arrows rework window.
        w.moveHoverMarker_inArrowMode();
        return;
    }
    QCPGraph* curve = w.findGraph(w.legendClickedGraph);
    const bool toolWindowOpen =
        (w.windows()->offsetManagerWindow && w.windows()->offsetManagerWindow->isShown()) ||
        !w.windows()->junctionDepthWindow.isNull();
    if (w.userCharacter != cCustomer || !w.getSelectedFirstCurve() || toolWindowOpen || !curve
        || w.isReferenceLine(curve->name()) || !curve->visible() || curve->data()->isEmpty()) {
        marker->setVisible(false);
        return;
    }
    TessalinePlot* plot = w.ui->customPlot;
    const auto point = nearestPoint(curve, w.interaction()->mouseXPos);
    const QCPAxis* valueAxis = curve->valueAxis() == plot->yAxis ? plot->yAxis : plot->yAxis2;
    w.ui->lineEdit_curveDescription->setText(ChartMouseText::pointText(
        point->key, point->value, isLogScaled(plot->xAxis), isLogScaled(valueAxis)));
    const QPen pen(QBrush(w.backgroundGradientTopColor), 2, Qt::SolidLine, Qt::SquareCap,
                   Qt::BevelJoin);
    const QBrush brush(curve->pen().color());
    marker->setPen(pen);
    marker->setSelectedPen(pen);
    marker->setBrush(brush);
    marker->setSelectedBrush(brush);
    marker->setGraph(curve);
    marker->setInterpolating(false);
    marker->setGraphKey(point->key);
    marker->setVisible(true);
}

// A shift step of the selected curves; false when the step ends without
// its finish (refused, or no curve to move).
bool shiftDragStep(VorlixWorkbench& w, QMouseEvent* event, const DragStep::Factors& raw,
                   const QList<QCPGraph*>& selected)
{
    InteractionState* s = w.interaction();
    TessalinePlot* plot = w.ui->customPlot;
    if (w.windows()->offsetManagerWindow && w.windows()->offsetManagerWindow->isShown() &&
        w.offsetCurveManager) {
        for (QCPGraph* graph : selected) {
            if (w.offsetCurveManager->isOffsetCurveSelected(graph->name()))
                continue;
            w.showStatusBarMsg(
                QStringLiteral("Please check ") + graph->name() +
                    QStringLiteral(" in Offset Manager first, then do the dragging :)"),
                3000);
            w.mouseRelease(event);
            return false;
        }
    }
    QCPGraph* clicked = w.findGraph(w.legendClickedGraph);
    if (s->dragStepCount == 1 && w.legendClickedGraph) {
        // A curve gone from the chart, or one without points, gives no name.
        const bool named = clicked && !clicked->data()->isEmpty();
        w.z_stackPush(
            (named ? clicked->name() : QString()) + QStringLiteral("  | before [Move] from ") +
            (named ? QString::number(clicked->data()->constBegin()->key, 'g') : QString()));
    }
    const DragStep::Scales scales = axisScales(plot);
    DragCurves curves;
    if (!gatherDragCurves(
            w, event, selected, s->canBeMagnified,
            QStringLiteral("You are in ''Magnify Mode'', please use ''Right button'' : )"),
            [](QCPGraph*) { return 0.0; }, &curves))
        return false;

    // The step is planned before the companions hear of it and written
    // after them, as they expect the curves where the step found them.
    DragStep::Plan plan;
    if (!curves.graphs.isEmpty())
        plan = DragStep::plan(DragStep::Shift, DragStep::shiftFactors(raw, scales), curves.points,
                              w.referenceLines()->antiNegtiveMode());
    const QVector<QPointer<QCPGraph>> guarded(curves.graphs.cbegin(), curves.graphs.cend());

    // Labels follow the totals since the press, so they end where the mouse
    // says, whatever the curves met on the way.
    const DragStep::Factors totals = DragStep::shiftFactors(
        DragStep::stepFactors(axisPlace(plot, event->pos()), s->pressMouse, s->lockState), scales);
    DragCompanions(&w).tellShiftStep(event->pos(), totals, nameOrEmpty(clicked));

    if (curves.graphs.isEmpty())
        return false;
    writeDragStep(DragStep::Shift, plan, guarded, curves, snapshotPoints(w));
    return true;
}

bool magnifyDragStep(VorlixWorkbench& w, QMouseEvent* event, const DragStep::Factors& raw,
                     const QList<QCPGraph*>& selected)
{
    InteractionState* s = w.interaction();
    TessalinePlot* plot = w.ui->customPlot;
    w.magnifyDragging = true;
    QCPGraph* clicked = w.findGraph(w.legendClickedGraph);
    if (s->dragStepCount == 1 && w.legendClickedGraph)
        w.z_stackPush(nameOrEmpty(clicked) + QStringLiteral(" | before [Magnify] from ") +
                      (clicked ? QString::number(w.getMagnify_X(clicked), 'g') : QString()));
    DragCurves curves;
    if (!gatherDragCurves(
            w, event, selected, s->canBeShifted,
            QStringLiteral("You are in ''Shift Mode'', please use ''Left button'' : )"),
            [&w](QCPGraph* graph) { return w.getPreviousCurveLastKey(graph); }, &curves))
        return false;
    if (curves.graphs.isEmpty())
        return false;
    if (clicked)
        w.showMagnifyScale(w.getMagnify_X(clicked), w.getMagnify_Y(clicked));
    const DragStep::Plan plan =
        DragStep::plan(DragStep::Magnify, DragStep::magnifyFactors(raw, axisScales(plot)),
                       curves.points, w.referenceLines()->antiNegtiveMode());
    writeDragStep(DragStep::Magnify, plan,
                  QVector<QPointer<QCPGraph>>(curves.graphs.cbegin(), curves.graphs.cend()), curves,
                  snapshotPoints(w));
    return true;
}

void redPointDragStep(VorlixWorkbench& w, const DragStep::Factors& raw)
{
    QCPItemTracer* redPoint = w.mPointTracer;
    QCPGraph* curve = w.findGraph(redPoint->graph());
    if (!curve || w.curveAttributes()->isProtected(curve))
        return;
    const QSharedPointer<QCPGraphDataContainer> data = curve->data();
    const auto point = data->findBegin(redPoint->graphKey(), false);
    if (point == data->constEnd() || point->key != redPoint->graphKey())
        return;
    const QCPGraphData start = *point;
    if (w.interaction()->dragStepCount == 1)
        w.z_stackPush(nameOrEmpty(w.findGraph(w.plottableClickedGraph)) +
                      QStringLiteral(" | before [Modify Red Point] from ") +
                      QString::number(start.value, 'g'));

    // The red point moves as a one-point curve on its value axis.
    TessalinePlot* plot = w.ui->customPlot;
    DragStep::Curve<QCPGraphData> one = dragCurve(plot, curve, 0, false);
    one.points = &start;
    one.count = 1;
    const DragStep::Outcome<QCPGraphData> moved = DragStep::run(
        DragStep::Shift, DragStep::shiftFactors(raw, axisScales(plot)), ChartPoints{one}, false);
    const QCPGraphData target = moved.points[0][0];
    if (!(target.key < 0 && w.referenceLines()->antiNegtiveMode())) {
        data->remove(start.key);
        data->remove(target.key);
        data->add(target);
        redPoint->setGraphKey(target.key);
    }
    w.renew_mPointInfo(target.key, target.value);
}

void runDragStep(VorlixWorkbench& w, QMouseEvent* event)
{
    InteractionState* s = w.interaction();
    TessalinePlot* plot = w.ui->customPlot;
    const DragStep::Position now = axisPlace(plot, event->pos());
    const DragStep::Factors raw = DragStep::stepFactors(now, s->lastMouse, s->lockState);
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : w.plotGraphs())
        if (graph->selected())
            selected.append(graph);
    ++s->dragStepCount;
    if (!selected.isEmpty() && w.isInLockedMode()) {
        w.mouseRelease(event);
        return;
    }
    bool finish = true;
    if (s->currentMode == InteractionState::mCurveShift)
        finish = shiftDragStep(w, event, raw, selected);
    else if (s->currentMode == InteractionState::mCurveMagnify)
        finish = magnifyDragStep(w, event, raw, selected);
    else if (s->currentMode == InteractionState::mPoint)
        redPointDragStep(w, raw);
    if (!finish)
        return;

    s->lastMouse = now;
    QCPGraph* info = w.isReferenceLineSelected();
    if (!info)
        info = w.findGraph(w.legendClickedGraph);
    if (!info)
        // A companion may have taken the first selected curve off the chart.
        info = w.findGraph(selected.value(0));
    if (s->currentMode != InteractionState::mPoint)
        w.getCurveInfo(info);
    w.mathOperationOff();
    plot->replot(QCustomPlot::rpQueuedReplot);
    w.stretchCross_Line();
    w.stretchAnti_Negtive_Line();
    w.stretchReferenceLine();
}
} // namespace

// --- Press, move, release ---

void VorlixWorkbench::mousePress(QMouseEvent* event)
{
    // A drag may start: the memory made ready for it since the release is
    // what it gets, and the helper threads are its own again.
    FreshMemory::stopPreparingHeap();
    InteractionState* s = interaction();
    s->lastMousePixel = event->pos();
    s->lastMouse = axisPlace(ui->customPlot, s->lastMousePixel);
    s->pressMouse = s->lastMouse;
    s->mousePressed = true;
    s->dragStepCount = 0;
    if (event->button() == Qt::RightButton)
        s->rightPressPixel = s->lastMousePixel;
    if (event->button() == Qt::LeftButton) {
        s->curvesSelectedAtPress.clear();
        for (QCPGraph* graph : plotGraphs())
            if (graph->selected())
                s->curvesSelectedAtPress.append(graph->name());
    }
    qCDebug(lcTrace) << "lastMouse_X: " << s->lastMouse.x;
    qCDebug(lcTrace) << "lastMouse_Y: " << s->lastMouse.y1;
    if (s->currentMode == InteractionState::mCurveShift ||
        s->currentMode == InteractionState::mCurveMagnify) {
        if (event->button() == Qt::LeftButton)
            s->currentMode = InteractionState::mCurveShift;
        else if (event->button() == Qt::RightButton && s->curveMagnifyModeEnabled)
            s->currentMode = InteractionState::mCurveMagnify;
    }
}

void VorlixWorkbench::mouseMove(QMouseEvent* event)
{
    InteractionState* s = interaction();
    TessalinePlot* plot = ui->customPlot;
    const QPoint pixel = event->pos();
    const DragStep::Position place = axisPlace(plot, pixel);
    s->mouseXPos = place.x;
    s->mouseY1Pos = place.y1;
    s->mouseY2Pos = place.y2;
    const bool y3Shown = ui->checkBox_ShowY3Axis->isChecked();
    if (yAxis3)
        s->mouseY3Pos = y3Shown ? yAxis3->pixelToCoord(pixel.y()) : invalidValue;

    ChartMouseText::MousePlace status;
    status.x = place.x;
    status.y1 = place.y1;
    status.y2 = place.y2;
    status.y3 = s->mouseY3Pos;
    status.xLog = isLogScaled(plot->xAxis);
    status.y1Log = isLogScaled(plot->yAxis);
    status.y2Log = isLogScaled(plot->yAxis2);
    status.y3Shown = y3Shown;
    status.pixelX = pixel.x();
    status.pixelY = pixel.y();
    const QString position = ChartMouseText::statusText(status);
    if (ui->label_mousePosition->text() != position)
        ui->label_mousePosition->setText(position);

    moveHoverMarker(*this);

    if (s->legendDragging)
        return;
    if (!s->mousePressed) {
        stretchCross_Line();
        stretchAnti_Negtive_Line();
        stretchReferenceLine();
        return;
    }
    if (s->currentMode == InteractionState::mWindow) {
        // The chart pans after this signal; the lines follow once it has.
        QMetaObject::invokeMethod(this, "alignAxisRanges", Qt::QueuedConnection);
        return;
    }
    runDragStep(*this, event);
}

void VorlixWorkbench::mouseRelease(QMouseEvent* event)
{
    InteractionState* s = interaction();
    s->dragStepCount = 0;
    s->mousePressed = false;
    magnifyDragging = false;
    showMagnifyScale(0, 0);
    DragCompanions(this).tellRelease(event, getSelectedFirstCurve() != nullptr);
    // The next drag of the curves now selected starts without waiting for
    // new memory.
    if (userCharacter != cCustomer && undo.records()) {
        QList<QCPGraph*> selected;
        for (QCPGraph* graph : plotGraphs())
            if (graph->selected())
                selected.append(graph);
        DragMemory::prepareFor(selected);
    }
}

void VorlixWorkbench::contextMenuRequest(QPoint pos)
{
    ChartContextMenu(this).request(pos);
}
