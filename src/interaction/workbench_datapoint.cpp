// The data-point editor: the red point marks one data point of one curve;
// in point mode drags and the arrow keys move it, and "Get" places it at the
// position field.
#include "app/vorlixworkbench.h"
#include "app/windowregistry.h"

#include <QDebug>
#include <QLineEdit>

#include "app/ui_vorlixworkbench.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "chart/curveattributestore.h"
#include "interaction/chartmousetext.h"
#include "interaction/datapointrules.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
// The data point the red point sits on; the end when its key is no longer
// one of the curve's keys.
QCPGraphDataContainer::const_iterator redPointData(QCPItemTracer* tracer, QCPGraph* curve)
{
    const QSharedPointer<QCPGraphDataContainer> data = curve->data();
    const double key = tracer->graphKey();
    auto it = data->findBegin(key, false);
    if (it != data->constEnd() && it->key != key)
        it = data->constEnd();
    return it;
}

void placeRedPoint(QCPItemTracer* tracer, QCPGraph* curve, double key)
{
    tracer->setGraph(curve);
    tracer->setInterpolating(false);
    tracer->setGraphKey(key);
}
} // namespace

void VorlixWorkbench::mPointEntry(QCPGraph* graph, double pos)
{
    graph = findGraph(graph);
    if (!graph || isReferenceLine(graph->name()))
        return;
    // Beyond the last key, or on an empty curve, there is no point to edit:
    // the mode stays as it is.
    const auto target = graph->data()->findBegin(pos, false);
    if (target == graph->data()->constEnd())
        return;
    const double key = target->key;
    const double value = target->value;
    mPointSetting();
    mPointTracer->setVisible(false);
    placeRedPoint(mPointTracer, graph, key);
    mPointTracer->setVisible(true);
    // The edited curve is the working curve; the selection handler keeps the
    // point mode only for it. Both the double click and "Get" come here with
    // it already legend-clicked.
    legendClickedGraph = graph;
    selectionChanged();
    renew_mPointInfo(key, value);
    ui->customPlot->setFocus(Qt::OtherFocusReason);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

bool VorlixWorkbench::mPointModeChecking(QCPGraph* graph)
{
    if (!getSelectedFirstCurve())
        return false;
    graph = findGraph(graph);
    return graph && graph->selected();
}

void VorlixWorkbench::on_pushButton_Get_point_clicked()
{
    QCPGraph* graph = findGraph(legendClickedGraph);
    if (!mPointModeChecking(graph))
        return;
    // The field holds log10 x on a logarithmic x axis.
    mPointEntry(graph, splitFieldPosition());
}

void VorlixWorkbench::renew_mPointInfo(double x, double y)
{
    ui->customPlot->setToolTipOf(mPointTracer, ChartMouseText::redPointText(x, y));
    getCurveInfo(mPointTracer);
    if (windows()->pcorVcselAnalysisWindow) {
        const QString value = QString::number(y, 'e', 4);
        qCDebug(lcTrace).noquote() << value;
        QMetaObject::invokeMethod(windows()->pcorVcselAnalysisWindow, "setFocusedLineEditText",
                                  Q_ARG(QString, value));
    }
}

void VorlixWorkbench::shiftPoint(double x, double y)
{
    QCPGraph* curve = findGraph(mPointTracer->graph());
    if (!curve || curveAttributes()->isProtected(curve))
        return;
    const auto point = redPointData(mPointTracer, curve);
    if (point == curve->data()->constEnd())
        return;
    const double k = point->key;
    const double v = point->value;
    TessalinePlot* plot = ui->customPlot;
    DataPointRules::ValueAxis axis;
    const bool onY2 = curve->valueAxis() == plot->yAxis2;
    const QCPAxis* rangeAxis = onY2 ? plot->yAxis2 : plot->yAxis;
    axis.lower = rangeAxis->range().lower;
    axis.upper = rangeAxis->range().upper;
    axis.logScale = curve->valueAxis()->scaleType() == QCPAxis::stLogarithmic;
    axis.factorStep = onY2 || isYlogMode();
    const std::optional<double> moved = DataPointRules::nudgedValue(v, y, axis);
    const double newKey = k + x;
    if (!moved || !std::isfinite(newKey)) {
        qCDebug(lcTrace) << "red point nudge refused at" << k << v;
        return;
    }
    curve->data()->remove(k);
    curve->data()->remove(newKey);
    curve->data()->add(QCPGraphData(newKey, *moved));
    mPointTracer->setGraphKey(newKey);
    renew_mPointInfo(newKey, *moved);
}

void VorlixWorkbench::shift_LegendClickedPoint_Left()
{
    QCPGraph* curve = findGraph(mPointTracer->graph());
    if (!curve || curve->data()->isEmpty())
        return;
    auto point = redPointData(mPointTracer, curve);
    // A key that left the curve: the last point is the way back onto it.
    if (point == curve->data()->constEnd())
        point = curve->data()->constEnd() - 1;
    else if (point != curve->data()->constBegin())
        --point;
    mPointTracer->setGraphKey(point->key);
    renew_mPointInfo(point->key, point->value);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::shift_LegendClickedPoint_Right()
{
    QCPGraph* curve = findGraph(mPointTracer->graph());
    if (!curve || curve->data()->isEmpty())
        return;
    auto point = redPointData(mPointTracer, curve);
    // A key that left the curve: the first point at or right of it.
    if (point == curve->data()->constEnd()) {
        point = curve->data()->findBegin(mPointTracer->graphKey(), false);
        if (point == curve->data()->constEnd())
            point = curve->data()->constEnd() - 1;
    } else if (point + 1 != curve->data()->constEnd()) {
        ++point;
    }
    mPointTracer->setGraphKey(point->key);
    renew_mPointInfo(point->key, point->value);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::shift_LegendClickedPoint_Up()
{
    if (isInLockedMode())
        return;
    z_stackPush(getLegendClickedGraphName() + QStringLiteral(" | before [Modify Red Point]: Key_Up"));
    shiftPoint(0, 1);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::shift_LegendClickedPoint_Down()
{
    if (isInLockedMode())
        return;
    z_stackPush(getLegendClickedGraphName() + QStringLiteral(" | before [Modify Red Point]: Key_Down"));
    shiftPoint(0, -1);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::mPointTracerOff()
{
    if (!mPointTracer)
        return;
    mPointTracer->setVisible(false);
    mPointTracer->setGraph(nullptr);
}

void VorlixWorkbench::selected_mPointOff()
{
    if (interaction()->currentMode != InteractionState::mPoint)
        mPointTracerOff();
}
