// Where the legend sits inside the plot area and how it comes back when it
// has strayed; its background and border colours.
#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "chart/legendplacement.h"
#include "plot/tessalineplot.h"

namespace {
QCPLayoutInset* insetOf(QCustomPlot* plot)
{
    return plot->axisRect()->insetLayout();
}

void moveInset(QCustomPlot* plot, QPointF topLeft)
{
    QRectF rect = insetOf(plot)->insetRect(0);
    rect.moveTopLeft(topLeft);
    insetOf(plot)->setInsetRect(0, rect);
}
} // namespace

void VorlixWorkbench::setLegendTopLeft(QPointF pos)
{
    moveInset(ui->customPlot, pos);
}

void VorlixWorkbench::setLegendTopRight(QPointF pos)
{
    const double width = insetOf(ui->customPlot)->insetRect(0).width();
    moveInset(ui->customPlot, QPointF(pos.x() - width, pos.y()));
}

void VorlixWorkbench::resetLegendLocation()
{
    moveInset(ui->customPlot, legendDefaultTopLeft);
    ui->customPlot->replot();
}

void VorlixWorkbench::resetLegendLocation_ifItDisappear()
{
    if (!LegendPlacement::isGone(insetOf(ui->customPlot)->insetRect(0)))
        return;
    resetLegendLocation();
    replot();
}

void VorlixWorkbench::grabLegend_backToCustomplot()
{
    const QRectF rect = insetOf(ui->customPlot)->insetRect(0);
    const std::optional<double> top =
        LegendPlacement::grabbedTop(ui->customPlot->legend->elementCount(), rect.y());
    if (!top)
        return;
    moveInset(ui->customPlot, QPointF(rect.x(), *top));
    ui->customPlot->replot();
}

void VorlixWorkbench::resetLegendLocation_toShowLegendBottom()
{
    const int curves = getLegendCurveCount();
    if (curves < 15) {
        resetLegendLocation();
        return;
    }
    const double height = insetOf(ui->customPlot)->insetRect(0).height();
    moveInset(ui->customPlot, LegendPlacement::bottomShownTopLeft(curves, legendDefaultTopLeft,
                                                                  legendDefaultBottomLeft, height));
    replot();
}

void VorlixWorkbench::setLegendBackgroundColor(QColor color)
{
    ui->customPlot->legend->setBrush(QBrush(color));
    legendBackgroundColor = color;
    replot();
}

void VorlixWorkbench::setLegendBorderColor(QColor color)
{
    ui->customPlot->legend->setBorderPen(QPen(color));
    legendBorderColor = color;
    replot();
}
