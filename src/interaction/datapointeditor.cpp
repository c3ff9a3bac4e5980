/*
 * Places the red point, a plot tracer, on one data point of a curve and moves either the marker or
 * the data under it. enter() starts the editing; stepLeft() and stepRight() move only the marker,
 * while stepUp() and stepDown() go through stepValue() and nudge(), which rewrite the point
 * itself. No pointer to the edited point is kept between calls: the tracer's graph and key are the
 * shared state, and redPointData() finds the point again by its exact key. Whatever moves the
 * point must therefore also update the tracer's key.
 */
#include "interaction/datapointeditor.h"

#include <QDebug>
#include <cmath>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "interaction/chartmousetext.h"
#include "interaction/datapointrules.h"
#include "interaction/interactionmodes.h"
#include "interaction/interactionstate.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "interaction/pointerwindows.h"
#include "interaction/referencelineset.h"
#include "interaction/splitline.h"
#include "platform/debugchannel.h"
#include "plot/tessalineplot.h"

namespace {
// The data point the red point sits on; the end when its key is no longer
// one of the curve's keys.
QCPGraphDataContainer::const_iterator redPointData(QCPItemTracer* tracer, QCPGraph* curve)
{
    // findBegin(key, false) gives the first point at or right of the key, so an exact comparison
    // must follow: with keys 1, 2, 3 and a red point at 1.5 it finds 2, and the result becomes the
    // end.
    const QSharedPointer<QCPGraphDataContainer> data = curve->data();
    const double key = tracer->graphKey();
    auto it = data->findBegin(key, false);
    if (it != data->constEnd() && it->key != key)
        it = data->constEnd();
    return it;
}

void placeRedPoint(QCPItemTracer* tracer, QCPGraph* curve, double key)
{
    // With interpolation off, the tracer is drawn on an existing data point and not on the line
    // between two.
    tracer->setGraph(curve);
    tracer->setInterpolating(false);
    tracer->setGraphKey(key);
}
} // namespace

void DataPointEditor::enter(QCPGraph* graph, double pos)
{
    graph = m_pointer.curves().find(graph);
    if (!graph || m_pointer.lines().isReferenceLine(graph->name()))
        return;
    // Beyond the last key, or on an empty curve, there is no point to edit:
    // the mode stays as it is.
    const auto target = graph->data()->findBegin(pos, false);
    if (target == graph->data()->constEnd())
        return;
    // Copied now, so that nothing after the mode change and the host calls depends on the
    // iterator.
    const double key = target->key;
    const double value = target->value;
    PointerInteractionHost& host = m_pointer.host();
    QCPItemTracer* redPoint = host.redPoint();
    m_pointer.modes().enterPointMode();
    redPoint->setVisible(false);
    placeRedPoint(redPoint, graph, key);
    redPoint->setVisible(true);
    // The edited curve is the working curve; the selection handler keeps the
    // point mode only for it. Both the double click and "Get" come here with
    // it already legend-clicked.
    host.setLegendCurve(graph);
    host.followSelection();
    showInfo(key, value);
    m_pointer.plot().setFocus(Qt::OtherFocusReason);
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

bool DataPointEditor::canEdit(QCPGraph* graph) const
{
    if (!m_pointer.host().firstSelectedCurve())
        return false;
    graph = m_pointer.curves().find(graph);
    return graph && graph->selected();
}

void DataPointEditor::enterAtField()
{
    QCPGraph* graph = m_pointer.legendCurveOnChart();
    if (!canEdit(graph))
        return;
    // The field holds log10 x on a logarithmic x axis.
    enter(graph, m_pointer.splitLine().fieldPosition());
}

void DataPointEditor::showInfo(double x, double y)
{
    QCPItemTracer* redPoint = m_pointer.host().redPoint();
    m_pointer.plot().setToolTipOf(redPoint, ChartMouseText::redPointText(x, y));
    m_pointer.host().showRedPointInfo(redPoint);
    if (RedPointValueTaker* pcorVcsel = m_pointer.host().openWindows().pcorVcsel) {
        const QString value = QString::number(y, 'e', 4);
        // The window gets the same exponent form, with 4 decimals, that the tooltip uses for the
        // value.
        qCDebug(lcTrace).noquote() << value;
        pcorVcsel->setFocusedLineEditText(value);
    }
}

void DataPointEditor::nudge(double x, double y)
{
    QCPItemTracer* redPoint = m_pointer.host().redPoint();
    QCPGraph* curve = m_pointer.curves().find(redPoint->graph());
    if (!curve || m_pointer.attributes().isProtected(curve))
        return;
    const auto point = redPointData(redPoint, curve);
    if (point == curve->data()->constEnd())
        return;
    // Copies, because removing and adding points below invalidates the iterator.
    const double k = point->key;
    const double v = point->value;
    TessalinePlot& plot = m_pointer.plot();
    DataPointRules::ValueAxis axis;
    const bool onY2 = curve->valueAxis() == plot.yAxis2;
    const QCPAxis* rangeAxis = onY2 ? plot.yAxis2 : plot.yAxis;
    axis.lower = rangeAxis->range().lower;
    axis.upper = rangeAxis->range().upper;
    // Whether a value at or below zero is refused depends on the curve's own axis, apart from the
    // form of the step: on a linear Y2 axis the step multiplies, yet negative values are allowed.
    axis.logScale = curve->valueAxis()->scaleType() == QCPAxis::stLogarithmic;
    axis.factorStep = onY2 || plot.yAxis->scaleType() == QCPAxis::stLogarithmic;
    const std::optional<double> moved = DataPointRules::nudgedValue(v, y, axis);
    const double newKey = k + x;
    // Checked before the curve is touched, so a refused nudge leaves point and marker as they
    // were.
    if (!moved || !std::isfinite(newKey)) {
        qCDebug(lcTrace) << "red point nudge refused at" << k << v;
        return;
    }
    // The container is sorted by key, so a point changes its key by being removed and added again.
    // A point already at newKey gives way to the moved one.
    curve->data()->remove(k);
    curve->data()->remove(newKey);
    curve->data()->add(QCPGraphData(newKey, *moved));
    // The very number stored in the curve; any rounding would make redPointData() miss the point
    // at the next step.
    redPoint->setGraphKey(newKey);
    showInfo(newKey, *moved);
}

void DataPointEditor::stepLeft()
{
    QCPItemTracer* redPoint = m_pointer.host().redPoint();
    QCPGraph* curve = m_pointer.curves().find(redPoint->graph());
    if (!curve || curve->data()->isEmpty())
        return;
    // At the first point the marker stays where it is. The check for an empty curve above is what
    // makes constEnd() - 1 valid.
    auto point = redPointData(redPoint, curve);
    // A key that left the curve: the last point is the way back onto it.
    if (point == curve->data()->constEnd())
        point = curve->data()->constEnd() - 1;
    else if (point != curve->data()->constBegin())
        --point;
    redPoint->setGraphKey(point->key);
    showInfo(point->key, point->value);
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

void DataPointEditor::stepRight()
{
    QCPItemTracer* redPoint = m_pointer.host().redPoint();
    QCPGraph* curve = m_pointer.curves().find(redPoint->graph());
    if (!curve || curve->data()->isEmpty())
        return;
    auto point = redPointData(redPoint, curve);
    // A key that left the curve: the first point at or right of it.
    if (point == curve->data()->constEnd()) {
        // With keys 1, 2, 3 and a lost key of 1.5, this lands on 2, while stepLeft() would go to
        // 3. A lost key beyond 3 ends on the last point.
        point = curve->data()->findBegin(redPoint->graphKey(), false);
        if (point == curve->data()->constEnd())
            point = curve->data()->constEnd() - 1;
    } else if (point + 1 != curve->data()->constEnd()) {
        ++point;
    }
    redPoint->setGraphKey(point->key);
    showInfo(point->key, point->value);
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

void DataPointEditor::stepUp()
{
    stepValue(1, QStringLiteral("Key_Up"));
}

void DataPointEditor::stepDown()
{
    stepValue(-1, QStringLiteral("Key_Down"));
}

void DataPointEditor::stepValue(double steps, const QString& keyName)
{
    // Only value steps ask for the lock; stepping left or right changes no data.
    if (m_pointer.modes().isLocked())
        return;
    // Must come before nudge(), since the snapshot is meant to hold the state before the change.
    m_pointer.host().pushSnapshot(m_pointer.modes().legendCurveName() +
                                  QStringLiteral(" | before [Modify Red Point]: ") + keyName);
    nudge(0, steps);
    // nudge() does not redraw, so its caller has to.
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

void DataPointEditor::hide()
{
    QCPItemTracer* redPoint = m_pointer.host().redPoint();
    if (!redPoint)
        return;
    // Detaching the graph as well leaves the hidden tracer with no pointer to a curve that may be
    // removed later.
    redPoint->setVisible(false);
    redPoint->setGraph(nullptr);
}

void DataPointEditor::hideUnlessEditing()
{
    if (m_pointer.state().currentMode != InteractionState::mPoint)
        hide();
}
