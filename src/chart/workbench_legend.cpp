// Where the legend sits inside the plot area and how it comes back when it
// has strayed; its background and border colours.
#include "app/vorlixworkbench.h"

#include <QFontMetrics>

#include "app/ui_vorlixworkbench.h"
#include "chart/legendplacement.h"
#include "plot/curvelegend.h"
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

void setRowForm(QCPLegend* legend, const LegendPlacement::RowForm& form)
{
    if (legend->font().pointSize() != form.pointSize) {
        QFont font = legend->font();
        font.setPointSize(form.pointSize);
        legend->setFont(font);
        legend->setSelectedFont(font);
    }
    if (legend->iconSize().height() != form.iconHeight)
        legend->setIconSize(legend->iconSize().width(), form.iconHeight);
    if (legend->rowSpacing() != form.rowSpacing)
        legend->setRowSpacing(form.rowSpacing);
}

int rowHeightOf(const QCPLegend* legend, const LegendPlacement::RowForm& form)
{
    QFont font = legend->font();
    font.setPointSize(form.pointSize);
    return std::max(form.iconHeight, QFontMetrics(font).height());
}

// The first row form whose rows fit the plot's height in one column; else
// columns of the normal text in tight rows, or of smaller text where those
// columns would be wider than the plot; else the tightest form in columns.
void applyRowForm(QCPLegend* legend, QSize area)
{
    const QVector<LegendPlacement::RowForm> forms = LegendPlacement::rowForms();
    const int frame = legend->margins().top() + legend->margins().bottom();
    auto* flowing = qobject_cast<CurveLegend*>(legend);
    const int count = legend->itemCount();
    for (const LegendPlacement::RowForm& form : forms) {
        const int rowHeight = rowHeightOf(legend, form);
        if (LegendPlacement::height(count, rowHeight, form.rowSpacing, frame) <= area.height() ||
            (!flowing && &form == &forms.last())) {
            setRowForm(legend, form);
            if (flowing)
                flowing->setFlowColumns(1);
            return;
        }
    }
    for (int i = 1; i < forms.size(); ++i) {
        const LegendPlacement::RowForm& form = forms.at(i);
        setRowForm(legend, form);
        int columns = LegendPlacement::columnsToFit(count, rowHeightOf(legend, form),
                                                    form.rowSpacing, frame, area.height());
        flowing->setFlowColumns(columns);
        // The entries' own heights decide, where the text is taller than its metrics say.
        while (legend->minimumOuterSizeHint().height() > area.height() && columns < count)
            flowing->setFlowColumns(++columns);
        if (legend->minimumOuterSizeHint().width() <= area.width())
            return;
    }
}
} // namespace

void VorlixWorkbench::fitLegendToEntries()
{
    QCustomPlot* plot = ui->customPlot;
    QCPLegend* legend = plot->legend;
    QCPLayoutInset* inset = insetOf(plot);
    const QRect area = inset->rect();
    // A chart not laid out yet (never shown) has no plot area to fit into.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // No box without entries; the legend's layer holds the legend alone.
    if (legend->layer())
        legend->layer()->setVisible(legend->itemCount() > 0);
    applyRowForm(legend, area.size());
    const QSize hint = legend->itemCount() > 0 ? legend->minimumOuterSizeHint() : QSize(0, 0);
    const QRectF current = inset->insetRect(0);
    const QRectF rect = LegendPlacement::fitted(
        current, QSizeF(double(hint.width()) / area.width(), double(hint.height()) / area.height()),
        legendDefaultTopLeft.x());
    if (rect == current)
        return;
    inset->setInsetRect(0, rect);
    inset->update(QCPLayoutElement::upLayout);
}

void VorlixWorkbench::setLegendTopLeft(QPointF pos)
{
    moveInset(ui->customPlot, pos);
}

void VorlixWorkbench::setLegendTopRight(QPointF pos)
{
    // The width follows the entries at each layout: lay out first.
    ui->customPlot->layOutNow();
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
    ui->customPlot->layOutNow();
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
    ui->customPlot->layOutNow();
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
