#include "interaction/pointerinteraction.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QWheelEvent>
#include <utility>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "interaction/chartcontextmenu.h"
#include "interaction/chartmousetext.h"
#include "interaction/datapointeditor.h"
#include "interaction/dragcompanions.h"
#include "interaction/dragmemory.h"
#include "interaction/dragstep.h"
#include "interaction/interactionmodes.h"
#include "interaction/interactionstate.h"
#include "interaction/keymap.h"
#include "interaction/markeritems.h"
#include "interaction/pointerinteractionhost.h"
#include "interaction/referencelineset.h"
#include "interaction/splitline.h"
#include "labels/label.h"
#include "labels/labelmanager.h"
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

DragStep::Position axisPlace(const TessalinePlot& plot, const QPoint& pixel)
{
    return {plot.xAxis->pixelToCoord(pixel.x()), plot.yAxis->pixelToCoord(pixel.y()),
            plot.yAxis2->pixelToCoord(pixel.y())};
}

DragStep::Scales axisScales(const TessalinePlot& plot)
{
    return {isLogScaled(plot.xAxis), isLogScaled(plot.yAxis), isLogScaled(plot.yAxis2)};
}

QString nameOrEmpty(const QCPGraph* graph)
{
    return graph ? graph->name() : QString();
}

QList<QCPGraph*> selectedGraphs(const CurveStore& curves)
{
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : curves.graphs())
        if (graph->selected())
            selected.append(graph);
    return selected;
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
DragStep::Curve<QCPGraphData> dragCurve(const TessalinePlot& plot, QCPGraph* graph, double pivot,
                                        bool referenceLine)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    DragStep::Curve<QCPGraphData> curve;
    curve.points = data->isEmpty() ? nullptr : &*data->constBegin();
    curve.count = data->size();
    curve.onY1 = graph->valueAxis() == plot.yAxis;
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
bool gatherDragCurves(PointerInteraction& p, QMouseEvent* event, const QList<QCPGraph*>& selected,
                      bool otherButtonsMode, const QString& otherButtonText, Pivot pivot,
                      DragCurves* curves)
{
    QCPGraph* clicked = p.legendCurveOnChart();
    const bool clickedIsLine = clicked && p.lines().isReferenceLine(clicked->name());
    for (QCPGraph* graph : selected) {
        if (p.attributes().isProtected(graph))
            continue;
        if (otherButtonsMode && !clickedIsLine) {
            p.host().tellStatus(otherButtonText);
            p.release(event);
            return false;
        }
        curves->graphs.append(graph);
        curves->points.append(
            dragCurve(p.plot(), graph, pivot(graph), p.lines().isReferenceLine(graph->name())));
        curves->planned.append(*graph->data());
    }
    return true;
}

// Where the points of each curve of the newest undo snapshot start, on the
// first step of a drag (whose snapshot was just taken); nothing later.
QSet<const QCPGraphData*> snapshotPoints(const PointerInteraction& p)
{
    QSet<const QCPGraphData*> starts;
    if (p.state().dragStepCount != 1 || p.undo().history.isEmpty())
        return starts;
    for (const auto& points : p.undo().history.newest().curves)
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

// A shift step of the selected curves; false when the step ends without
// its finish (refused, or no curve to move).
bool shiftDragStep(PointerInteraction& p, QMouseEvent* event, const DragStep::Factors& raw,
                   const QList<QCPGraph*>& selected)
{
    InteractionState& s = p.state();
    PointerInteractionHost& host = p.host();
    if (host.offsetManagerShown()) {
        for (QCPGraph* graph : selected) {
            if (host.isOffsetCurveChecked(graph->name()))
                continue;
            host.tellStatus(QStringLiteral("Please check ") + graph->name() +
                            QStringLiteral(" in Offset Manager first, then do the dragging :)"));
            p.release(event);
            return false;
        }
    }
    QCPGraph* clicked = p.legendCurveOnChart();
    if (s.dragStepCount == 1 && host.legendCurve()) {
        // A curve gone from the chart, or one without points, gives no name.
        const bool named = clicked && !clicked->data()->isEmpty();
        host.pushSnapshot(
            (named ? clicked->name() : QString()) + QStringLiteral("  | before [Move] from ") +
            (named ? QString::number(clicked->data()->constBegin()->key, 'g') : QString()));
    }
    const DragStep::Scales scales = axisScales(p.plot());
    DragCurves curves;
    if (!gatherDragCurves(
            p, event, selected, s.canBeMagnified,
            QStringLiteral("You are in ''Magnify Mode'', please use ''Right button'' : )"),
            [](QCPGraph*) { return 0.0; }, &curves))
        return false;

    // The step is planned before the companions hear of it and written
    // after them, as they expect the curves where the step found them.
    DragStep::Plan plan;
    if (!curves.graphs.isEmpty())
        plan = DragStep::plan(DragStep::Shift, DragStep::shiftFactors(raw, scales), curves.points,
                              p.lines().antiNegtiveMode());
    const QVector<QPointer<QCPGraph>> guarded(curves.graphs.cbegin(), curves.graphs.cend());

    // Labels follow the totals since the press, so they end where the mouse
    // says, whatever the curves met on the way.
    const DragStep::Factors totals = DragStep::shiftFactors(
        DragStep::stepFactors(axisPlace(p.plot(), event->pos()), s.pressMouse, s.lockState),
        scales);
    DragCompanions(p).tellShiftStep(event->pos(), totals, nameOrEmpty(clicked));

    if (curves.graphs.isEmpty())
        return false;
    writeDragStep(DragStep::Shift, plan, guarded, curves, snapshotPoints(p));
    return true;
}

bool magnifyDragStep(PointerInteraction& p, QMouseEvent* event, const DragStep::Factors& raw,
                     const QList<QCPGraph*>& selected)
{
    InteractionState& s = p.state();
    PointerInteractionHost& host = p.host();
    host.setMagnifying(true);
    QCPGraph* clicked = p.legendCurveOnChart();
    if (s.dragStepCount == 1 && host.legendCurve())
        host.pushSnapshot(
            nameOrEmpty(clicked) + QStringLiteral(" | before [Magnify] from ") +
            (clicked ? QString::number(host.curveMagnification(clicked).x(), 'g') : QString()));
    DragCurves curves;
    if (!gatherDragCurves(
            p, event, selected, s.canBeShifted,
            QStringLiteral("You are in ''Shift Mode'', please use ''Left button'' : )"),
            [&host](QCPGraph* graph) { return host.magnifyPivot(graph); }, &curves))
        return false;
    if (curves.graphs.isEmpty())
        return false;
    if (clicked) {
        const QPointF magnification = host.curveMagnification(clicked);
        host.showMagnification(magnification.x(), magnification.y());
    }
    const DragStep::Plan plan =
        DragStep::plan(DragStep::Magnify, DragStep::magnifyFactors(raw, axisScales(p.plot())),
                       curves.points, p.lines().antiNegtiveMode());
    writeDragStep(DragStep::Magnify, plan,
                  QVector<QPointer<QCPGraph>>(curves.graphs.cbegin(), curves.graphs.cend()), curves,
                  snapshotPoints(p));
    return true;
}

void redPointDragStep(PointerInteraction& p, const DragStep::Factors& raw)
{
    QCPItemTracer* redPoint = p.host().redPoint();
    QCPGraph* curve = p.curves().find(redPoint->graph());
    if (!curve || p.attributes().isProtected(curve))
        return;
    const QSharedPointer<QCPGraphDataContainer> data = curve->data();
    const auto point = data->findBegin(redPoint->graphKey(), false);
    if (point == data->constEnd() || point->key != redPoint->graphKey())
        return;
    const QCPGraphData start = *point;
    if (p.state().dragStepCount == 1)
        p.host().pushSnapshot(nameOrEmpty(p.curves().find(p.host().clickedCurve())) +
                              QStringLiteral(" | before [Modify Red Point] from ") +
                              QString::number(start.value, 'g'));

    // The red point moves as a one-point curve on its value axis.
    DragStep::Curve<QCPGraphData> one = dragCurve(p.plot(), curve, 0, false);
    one.points = &start;
    one.count = 1;
    const DragStep::Outcome<QCPGraphData> moved =
        DragStep::run(DragStep::Shift, DragStep::shiftFactors(raw, axisScales(p.plot())),
                      ChartPoints{one}, false);
    const QCPGraphData target = moved.points[0][0];
    if (!(target.key < 0 && p.lines().antiNegtiveMode())) {
        data->remove(start.key);
        data->remove(target.key);
        data->add(target);
        redPoint->setGraphKey(target.key);
    }
    p.dataPoint().showInfo(target.key, target.value);
}

// A pixel as fractions of the axis rectangle, the legend inset's units.
QPointF axisRectFraction(const QCustomPlot& plot, const QPoint& pixel)
{
    const QRect rect = plot.axisRect()->rect();
    return {double(pixel.x() - rect.left()) / rect.width(),
            double(pixel.y() - rect.top()) / rect.height()};
}

QCPLayoutInset* legendInset(const QCustomPlot& plot)
{
    return plot.axisRect()->insetLayout();
}

// An axis locked in the control panel keeps its range.
QCPAxis* unlessLocked(QCPAxis* axis, const QPushButton* lockButton)
{
    return lockButton->text() == QLatin1String("Unlock") ? nullptr : axis;
}
} // namespace

PointerInteraction::PointerInteraction(TessalinePlot* plot, const PointerControls& controls,
                                       UserCharacter edition, InteractionState& state,
                                       CurveStore& curves, const CurveAttributeStore& attributes,
                                       ReferenceLineSet& lines, const UndoService& undo,
                                       std::unique_ptr<PointerInteractionHost> host)
    : m_plot(plot), m_controls(controls), m_edition(edition), m_state(state), m_curves(curves),
      m_attributes(attributes), m_lines(lines), m_undo(undo), m_host(std::move(host)),
      m_modes(std::make_unique<InteractionModes>(*this)),
      m_dataPoint(std::make_unique<DataPointEditor>(*this)),
      m_splitLine(std::make_unique<SplitLine>(*this)),
      m_markers(std::make_unique<MarkerItems>(*this)), m_keys(std::make_unique<KeyMap>(*this))
{
}

PointerInteraction::~PointerInteraction() = default;

QCPGraph* PointerInteraction::legendCurveOnChart() const
{
    return m_curves.find(m_host->legendCurve());
}

void PointerInteraction::stretchLines()
{
    m_splitLine->stretch();
    m_splitLine->stretchBand();
    m_lines.stretchInView();
}

// --- Press, move, release ---

void PointerInteraction::press(QMouseEvent* event)
{
    // A drag may start: the memory made ready for it since the release is
    // what it gets, and the helper threads are its own again.
    FreshMemory::stopPreparingHeap();
    InteractionState& s = m_state;
    s.lastMousePixel = event->pos();
    s.lastMouse = axisPlace(*m_plot, s.lastMousePixel);
    s.pressMouse = s.lastMouse;
    s.mousePressed = true;
    s.dragStepCount = 0;
    if (event->button() == Qt::RightButton)
        s.rightPressPixel = s.lastMousePixel;
    if (event->button() == Qt::LeftButton) {
        s.curvesSelectedAtPress.clear();
        for (QCPGraph* graph : m_curves.graphs())
            if (graph->selected())
                s.curvesSelectedAtPress.append(graph->name());
    }
    qCDebug(lcTrace) << "lastMouse_X: " << s.lastMouse.x;
    qCDebug(lcTrace) << "lastMouse_Y: " << s.lastMouse.y1;
    if (s.currentMode == InteractionState::mCurveShift ||
        s.currentMode == InteractionState::mCurveMagnify) {
        if (event->button() == Qt::LeftButton)
            s.currentMode = InteractionState::mCurveShift;
        else if (event->button() == Qt::RightButton && s.curveMagnifyModeEnabled)
            s.currentMode = InteractionState::mCurveMagnify;
    }
}

void PointerInteraction::moveHoverMarker()
{
    QCPItemTracer* marker = m_host->hoverMarker();
    if (!marker)
        return;
    if (!customer() && m_host->reworkInUse() == QLatin1String("ArrowsAlignReworkWindow")) {
        // Arrow mode follows the curves of the arrows rework window.
        m_host->followArrowHover();
        return;
    }
    QCPGraph* curve = legendCurveOnChart();
    const bool toolWindowOpen = m_host->offsetManagerShown() || m_host->openWindows().junctionDepth;
    if (!customer() || !m_host->firstSelectedCurve() || toolWindowOpen || !curve ||
        m_lines.isReferenceLine(curve->name()) || !curve->visible() || curve->data()->isEmpty()) {
        marker->setVisible(false);
        return;
    }
    const auto point = nearestPoint(curve, m_state.mouseXPos);
    const QCPAxis* valueAxis = curve->valueAxis() == m_plot->yAxis ? m_plot->yAxis : m_plot->yAxis2;
    m_controls.curveDescription->setText(ChartMouseText::pointText(
        point->key, point->value, isLogScaled(m_plot->xAxis), isLogScaled(valueAxis)));
    const QPen pen(QBrush(m_host->hoverRingColor()), 2, Qt::SolidLine, Qt::SquareCap,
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

void PointerInteraction::move(QMouseEvent* event)
{
    InteractionState& s = m_state;
    const QPoint pixel = event->pos();
    const DragStep::Position place = axisPlace(*m_plot, pixel);
    s.mouseXPos = place.x;
    s.mouseY1Pos = place.y1;
    s.mouseY2Pos = place.y2;
    const bool y3Shown = m_controls.showY3Axis->isChecked();
    if (QCPAxis* y3 = m_host->thirdAxis())
        s.mouseY3Pos = y3Shown ? y3->pixelToCoord(pixel.y()) : invalidValue;

    ChartMouseText::MousePlace status;
    status.x = place.x;
    status.y1 = place.y1;
    status.y2 = place.y2;
    status.y3 = s.mouseY3Pos;
    status.xLog = isLogScaled(m_plot->xAxis);
    status.y1Log = isLogScaled(m_plot->yAxis);
    status.y2Log = isLogScaled(m_plot->yAxis2);
    status.y3Shown = y3Shown;
    status.pixelX = pixel.x();
    status.pixelY = pixel.y();
    const QString position = ChartMouseText::statusText(status);
    if (m_controls.mousePosition->text() != position)
        m_controls.mousePosition->setText(position);

    moveHoverMarker();

    if (s.legendDragging)
        return;
    if (!s.mousePressed) {
        stretchLines();
        return;
    }
    if (s.currentMode == InteractionState::mWindow) {
        // The chart pans after this signal; the lines follow once it has.
        m_host->followViewLater();
        return;
    }
    runDragStep(event);
}

void PointerInteraction::runDragStep(QMouseEvent* event)
{
    InteractionState& s = m_state;
    const DragStep::Position now = axisPlace(*m_plot, event->pos());
    const DragStep::Factors raw = DragStep::stepFactors(now, s.lastMouse, s.lockState);
    const QList<QCPGraph*> selected = selectedGraphs(m_curves);
    ++s.dragStepCount;
    if (!selected.isEmpty() && m_modes->isLocked()) {
        release(event);
        return;
    }
    bool finish = true;
    if (s.currentMode == InteractionState::mCurveShift)
        finish = shiftDragStep(*this, event, raw, selected);
    else if (s.currentMode == InteractionState::mCurveMagnify)
        finish = magnifyDragStep(*this, event, raw, selected);
    else if (s.currentMode == InteractionState::mPoint)
        redPointDragStep(*this, raw);
    if (!finish)
        return;

    s.lastMouse = now;
    QCPGraph* info = m_lines.firstSelectedLine();
    if (!info)
        info = legendCurveOnChart();
    if (!info)
        // A companion may have taken the first selected curve off the chart.
        info = m_curves.find(selected.value(0));
    if (s.currentMode != InteractionState::mPoint)
        m_host->showCurveInfo(info);
    m_host->leaveMathOperation();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
    stretchLines();
}

void PointerInteraction::release(QMouseEvent* event)
{
    m_state.dragStepCount = 0;
    m_state.mousePressed = false;
    m_host->setMagnifying(false);
    m_host->showMagnification(0, 0);
    DragCompanions(*this).tellRelease(event, m_host->firstSelectedCurve() != nullptr);
    // The next drag of the curves now selected starts without waiting for
    // new memory.
    if (!customer() && m_undo.records())
        DragMemory::prepareFor(selectedGraphs(m_curves));
}

void PointerInteraction::openContextMenu(QPoint pos)
{
    ChartContextMenu(*this).request(pos);
}

// --- The wheel ---

void PointerInteraction::wheel(QWheelEvent* event)
{
    QCPAxisRect* rect = m_plot->axisRect();
    const QPoint pixel = event->position().toPoint();
    if (m_plot->legend->realVisibility() && m_plot->legend->selectTest(pixel, false) > 0) {
        // Over the legend the wheel scrolls the legend box and leaves the view.
        QCPLayoutInset* inset = legendInset(*m_plot);
        QRectF place = inset->insetRect(0);
        m_state.legendDragOffset = axisRectFraction(*m_plot, pixel) - place.topLeft();
        place.moveTop(place.top() + (event->angleDelta().y() > 0 ? -0.05 : 0.05));
        inset->setInsetRect(0, place);
        rect->setRangeZoom(Qt::Orientations());
        m_plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // The selected axis lines choose what zooms.
    const bool x = m_modes->isXAxisLineSelected();
    const bool y = m_modes->isY1AxisLineSelected();
    Qt::Orientations orientation = Qt::Horizontal | Qt::Vertical;
    QCPAxis* horizontal = unlessLocked(m_plot->xAxis, m_controls.xLock);
    QCPAxis* y1 = unlessLocked(m_plot->yAxis, m_controls.y1Lock);
    QCPAxis* y2 = unlessLocked(m_plot->yAxis2, m_controls.y2Lock);
    QCPAxis* third = m_host->thirdAxis();
    QCPAxis* y3 = third && third->visible() ? unlessLocked(third, m_controls.y3Lock) : nullptr;
    if (x && !y) {
        orientation = Qt::Horizontal;
        y1 = y2 = y3 = nullptr;
    } else if (y && !x) {
        orientation = Qt::Vertical;
        horizontal = nullptr;
    }
    rect->setRangeZoom(orientation);
    m_plot->setRangeZoomAxes(horizontal, y1, y2, y3);
    // The chart zooms after this signal; the lines follow once it has.
    m_host->followViewLater();
}

// --- Curves ---

namespace {
// A clicked curve selected or deselected with its legend entry, in the
// theme's highlight colour.
void selectClickedCurve(PointerInteractionHost& host, QCPGraph* graph, bool select)
{
    if (select)
        host.highlightAsClicked(graph);
    host.selectAlone(graph, select);
    host.followSelection();
}
} // namespace

void PointerInteraction::curveClicked(QCPAbstractPlottable* curve)
{
    auto* graph = m_curves.find(qobject_cast<QCPGraph*>(curve));
    if (!graph)
        return;
    m_plot->setFocus();
    m_host->showCurveInfo(graph);
    m_host->setClickedCurve(graph);
    m_host->setLegendCurve(graph);
    if (m_lines.isReferenceLine(graph->name()) || !m_plot->legend->itemWithPlottable(graph))
        return;
    if (customer()) {
        if (m_host->openWindows().junctionDepth)
            return;
        // The chart has already applied its own selection rules to this
        // click, so the state before the press decides.
        selectClickedCurve(*m_host, graph, !m_state.curvesSelectedAtPress.contains(graph->name()));
    }
    if (m_state.currentMode != InteractionState::mPoint)
        m_state.currentMode = m_host->firstSelectedCurve() ? InteractionState::mCurveShift
                                                           : InteractionState::mWindow;
    m_host->redraw();
}

void PointerInteraction::curveDoubleClicked(QMouseEvent* event)
{
    QCPGraph* clicked = m_curves.find(m_host->clickedCurve());
    if (!clicked)
        return;
    // The first click of the double click may have left the curve out of the
    // selection (it deselects a selected curve): the double click means it.
    const bool legendCurve =
        !m_lines.isReferenceLine(clicked->name()) && m_plot->legend->itemWithPlottable(clicked);
    const bool junctionWindowHolds = customer() && m_host->openWindows().junctionDepth;
    if (legendCurve && !junctionWindowHolds && !clicked->selected())
        selectClickedCurve(*m_host, clicked, true);
    if (m_dataPoint->canEdit(clicked))
        m_dataPoint->enter(clicked, m_plot->xAxis->pixelToCoord(event->pos().x()));
}

// --- Items ---

void PointerInteraction::toggleItem(QCPAbstractItem* item)
{
    if (!item || !item->selectable())
        return;
    // A label is selected as a whole through any of its items.
    LabelManager* labels = m_host->labels();
    if (Label* label = labels ? labels->getLabel_byItem(item) : nullptr)
        label->setSelected(!label->isSelected());
    else
        item->setSelected(!item->selected());
    if (auto* arrow = qobject_cast<QCPItemCurve*>(item))
        qCDebug(lcTrace) << "arrow info: startKey: " << arrow->start->key()
                         << " startValue: " << arrow->start->value()
                         << " endKey: " << arrow->end->key()
                         << " endValue: " << arrow->end->value();
}

void PointerInteraction::itemClicked(QCPAbstractItem* item, QMouseEvent* event)
{
    if (m_state.currentMode == InteractionState::mPoint)
        return;
    LabelManager* labels = m_host->labels();
    if (labels && labels->isAnyLabelInFineTuningMode())
        return;
    if (customer() && m_host->openWindows().junctionDepth)
        return;
    if (event->button() == Qt::RightButton) {
        qCDebug(lcTrace) << "release right button";
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    qCDebug(lcTrace) << "release left button";
    toggleItem(item);
    if (labels) {
        const bool labelSelected = labels->getSelectedLabel() != nullptr;
        qCDebug(lcTrace) << (labelSelected ? "setting to mCurveShift" : "setting to mWindow");
        m_state.currentMode =
            labelSelected ? InteractionState::mCurveShift : InteractionState::mWindow;
        m_plot->setInteraction(QCP::iRangeDrag, !labelSelected);
        const QCPAxis::SelectableParts lines = labelSelected ? QCPAxis::spAxis : QCPAxis::spNone;
        m_plot->xAxis->setSelectedParts(lines);
        m_plot->yAxis->setSelectedParts(lines);
        m_modes->renewAxisLock();
    }
    m_host->redraw();
}

void PointerInteraction::itemDoubleClicked(QCPAbstractItem* item, QMouseEvent* event)
{
    if (!customer()) {
        m_host->deselectAll();
        m_host->openArrowOfItem(item);
    }
    LabelManager* labels = m_host->labels();
    if (!labels)
        return;
    if (customer() && m_host->reworkInUse() == QLatin1String("TOF_SIMS_AnalysisWindow_inTessaline"))
        return;
    m_host->deselectAll();
    Label* label = labels->selectLabel_byItem(item);
    if (!label)
        return;
    // The live dose table is only ever placed by its window.
    if (label->getId() == LabelManager::liveDoseLabelId)
        label->setSelected(false);
    else
        labels->setSelectedLabel_toFineTuningMode(event->pos());
}

// --- The legend ---

void PointerInteraction::noteLegendCurveBeforeClick()
{
    if (QCPGraph* current = legendCurveOnChart())
        m_host->noteLegendCurveBeforeClick(current->name());
}

void PointerInteraction::legendClicked(QCPAbstractLegendItem* item)
{
    // A click on the legend frame names no curve.
    if (!item)
        return;
    m_plot->setFocus();
    if (QCPGraph* clicked = m_modes->curveOfLegendItem(item))
        m_host->setLegendCurve(clicked);
    m_host->showCurveInfo(legendCurveOnChart());
    m_state.currentMode = InteractionState::mCurveShift;
    m_dataPoint->hide();
    m_host->standOutLegendCurve();
}

bool PointerInteraction::isOverLegend(QMouseEvent* event) const
{
    QCPLegend* legend = m_plot->legend;
    return legend->realVisibility() && legend->selectTest(event->pos(), false) > 0;
}

void PointerInteraction::legendPress(QMouseEvent* event)
{
    if (!isOverLegend(event))
        return;
    m_state.legendDragging = true;
    m_state.legendDragOffset =
        axisRectFraction(*m_plot, event->pos()) - legendInset(*m_plot)->insetRect(0).topLeft();
    // The press is the legend's: the view does not pan under it.
    m_state.legendDragHeldRangeDrag = m_plot->interactions().testFlag(QCP::iRangeDrag);
    m_plot->setInteraction(QCP::iRangeDrag, false);
}

void PointerInteraction::legendMove(QMouseEvent* event)
{
    if (!m_state.legendDragging)
        return;
    QCPLayoutInset* inset = legendInset(*m_plot);
    QRectF place = inset->insetRect(0);
    place.moveTopLeft(axisRectFraction(*m_plot, event->pos()) - m_state.legendDragOffset);
    inset->setInsetRect(0, place);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void PointerInteraction::legendRelease()
{
    if (m_state.legendDragging && m_state.legendDragHeldRangeDrag)
        m_plot->setInteraction(QCP::iRangeDrag, true);
    m_state.legendDragging = false;
    m_state.legendDragHeldRangeDrag = false;
}
