// Curve colours and highlights: the pens of a curve and the colour and
// highlight of its record, from which its look is rebuilt.
#include "app/vorlixworkbench.h"

#include "platform/prompter.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curvecolors.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
// Recolours curves through two separate pens: the normal one and the one its selection decorator
// draws with. setColorOperation is the full path for the normal pen, as it also updates the legend
// text and the curve's attribute record; the dialog, gradient, file-wide and style-map methods go
// through it. The overload of setHighLightColor that takes only a colour, and its siblings for the
// selection and for all curves, likewise write pen and record. The setters that take a curve and a
// colour change just the pen. Overloads without a colour ask for one and stop if it is invalid.
void setSelectedPen(QCPGraph* curve, const QPen& pen)
{
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(pen);
}

// A curve without a decorator yields a default pen, which setSelectedPen then drops, so callers
// need no test of their own.
QPen selectedPenOf(QCPGraph* curve)
{
    return curve->selectionDecorator() ? curve->selectionDecorator()->pen() : QPen();
}
} // namespace

void VorlixWorkbench::setColorOperation(QCPGraph* graph, QColor color)
{
    // Working copies are curves in the making: they take their colour too.
    if (!graph || !(isGraphInLegend(graph)
                    || (isWorkingCopy(graph) && !isReferenceLine(graph->name()))))
        return;
    QPen pen = graph->pen();
    // An unchanged colour ends here, before the legend, the record and the redraw. The comparison
    // includes alpha, so the same red at another opacity still counts as a change.
    if (pen.color() == color)
        return;
    pen.setColor(color);
    TessalinePlot* plot = ui->customPlot;
    if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
        item->setTextColor(graph->valueAxis() == plot->yAxis2 ? y2LegendTextColor
                                                              : QColor(0, 0, 0, 255));
    // Record and pen have to change together; with the pen alone, the new colour would be lost
    // when the look is rebuilt from the record.
    curveAttributes()->edit(graph).color = color;
    graph->setPen(pen);
    replot();
}

void VorlixWorkbench::setColor(QCPGraph* curve, QColor color)
{
    if (!curve)
        return;
    QPen pen = curve->pen();
    pen.setColor(color);
    curve->setPen(pen);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setHighLightColor(QCPGraph* curve, QColor color)
{
    if (!curve)
        return;
    // Starts from the present highlight pen so that its line style survives; only colour and width
    // are replaced.
    QPen pen = selectedPenOf(curve);
    pen.setColor(color);
    pen.setWidth(1);
    setSelectedPen(curve, pen);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

QColor VorlixWorkbench::showColorDialog(QColor inputColor)
{
    return prompter()->getColor(this, inputColor, QString());
}

QColor VorlixWorkbench::showColorDialog()
{
    return showColorDialog(QColor(Qt::green));
}

void VorlixWorkbench::setLegendClickedCurveColor()
{
    QCPGraph* curve = findGraph(legendClickedGraph);
    if (!curve)
        return;
    const QColor initial = curve->pen().color();
    // Pushed before the dialog opens, while the curve still has its old colour.
    z_stackPush(curve->name() + QStringLiteral(" | before [Set Color]"));
    const QColor color = showColorDialog(initial);
    if (!color.isValid())
        return;
    setColorOperation(curve, color);
    getCurveInfo(curve);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setCurveColor()
{
    // The selection is copied before the dialog, so the curves coloured afterwards are the ones
    // selected when the method was called.
    const QList<QCPGraph*> selected = ui->customPlot->selectedGraphs();
    if (selected.isEmpty())
        return;
    // Without a legend-clicked curve the dialog starts from the first selected one.
    QCPGraph* clicked = findGraph(legendClickedGraph);
    const QColor initial = (clicked ? clicked : selected.first())->pen().color();
    z_stackPush(QStringLiteral("selected curves | before [Set Color]"));
    const QColor color = showColorDialog(initial);
    if (!color.isValid())
        return;
    for (QCPGraph* curve : selected)
        setColorOperation(curve, color);
    getCurveInfo(selected.last());
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setGradientLayer(QList<QCPGraph*>* curveSeries, QColor color)
{
    if (!curveSeries || curveSeries->isEmpty())
        return;
    // There is one alpha per curve, matched by position, so the order of the list decides the
    // course of the gradient. The colour is a copy, and overwriting its alpha does not reach the
    // caller.
    const QVector<int> alphas = CurveColors::gradientAlphas(curveSeries->size());
    for (int i = 0; i < curveSeries->size(); ++i) {
        color.setAlpha(alphas.at(i));
        setColorOperation(curveSeries->at(i), color);
    }
}

void VorlixWorkbench::setSerialCurveSameColor(QString namePattern, QColor color)
{
    // All curves of one opened file share the dash id of the pattern.
    const QString key = getCurveId(namePattern);
    for (QCPGraph* curve : plotGraphs())
        if (!isReferenceLine(curve->name()) && getCurveId(curve->name()) == key)
            setColorOperation(curve, color);
}

void VorlixWorkbench::apply_colorStyle()
{
    if (colorStyleMap.isEmpty())
        return;
    // The map stays as it is, so it applies again after later openings.
    for (auto it = colorStyleMap.cbegin(); it != colorStyleMap.cend(); ++it)
        if (QCPGraph* curve = findGraph(it.key()))
            setColorOperation(curve, it.value());
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setHighLightColor(QColor color)
{
    QCPGraph* curve = findGraph(legendClickedGraph);
    if (!curve || isReferenceLine(curve->name()))
        return;
    // Builds a new pen from the colour, so a former highlight width or style is dropped, unlike in
    // the overload that takes a curve.
    setSelectedPen(curve, QPen(color));
    curveAttributes()->edit(curve).highlightColor = color;
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setSelectedHighLightColor(QColor color)
{
    for (QCPGraph* curve : ui->customPlot->selectedGraphs()) {
        setSelectedPen(curve, QPen(color));
        curveAttributes()->edit(curve).highlightColor = color;
    }
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::legendClickedGraph_StandOut()
{
    // The order matters: a curve that is both selected and clicked in the legend is painted twice
    // and ends with the legend-clicked colour.
    setSelectedHighLightColor(selectedCurvesHighLightColor);
    setHighLightColor(legendClickedCurveHighLightColor);
}

void VorlixWorkbench::setHighLightColor()
{
    const QColor color = showColorDialog();
    if (color.isValid())
        setHighLightColor(color);
}

void VorlixWorkbench::setSelectedHighLightColor()
{
    const QColor color = showColorDialog();
    if (color.isValid())
        setSelectedHighLightColor(color);
}

void VorlixWorkbench::setAllHighLightColor()
{
    const QColor color = showColorDialog();
    if (!color.isValid())
        return;
    // The colour goes into the shared highLightPen first, so the curves take over its width and
    // style as well, and the member keeps the colour afterwards.
    highLightPen.setColor(color);
    for (QCPGraph* curve : plotGraphs()) {
        if (isReferenceLine(curve->name()))
            continue;
        setSelectedPen(curve, highLightPen);
        curveAttributes()->edit(curve).highlightColor = color;
    }
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}
