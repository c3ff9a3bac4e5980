/*
 * Dresses one chart as a TOF-SIMS plot in a single call, from axis pens and tickers to
 * backgrounds, margins and mouse interactions. The style shared by x, Y1 and Y2 is laid down
 * first, and the blocks for the single axes then replace parts of it, such as the number format of
 * x, so the shared pass has to stay in front. Nothing is remembered between calls; each setting
 * goes straight to the chart passed in.
 */
#include "calibration/tof_sims_plotlook.h"

#include <optional>

#include "chart/themecolors.h"
#include "platform/fonts.h"
#include "platform/usercharacter.h"
#include "plot/tessalineaxisticker.h"
#include "plot/tessalineplot.h"

namespace {
QBrush verticalGradient(const QColor& top, const QColor& bottom)
{
    // The gradient spans a fixed 350 pixels, not the chart's height: a chart 85 pixels high shows
    // about its first quarter, and below 350 the bottom colour goes on unchanged.
    QLinearGradient gradient(0, 0, 0, 350);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return QBrush(gradient);
}

// What every shown axis of the plot shares: the theme's pens and colours,
// the small fonts, and no axis label or room kept for one.
void styleAxis(QCPAxis* axis, const ThemeColors& t)
{
    const QPen axisPen(t.axis, 1);
    axis->setBasePen(axisPen);
    axis->setTickPen(axisPen);
    axis->setSubTickPen(axisPen);
    axis->setTickLabelColor(t.axis);
    axis->setLabelColor(t.axis);
    axis->setLabelFont(QFont(axisLabelFontFamily, axisLabelFontSize_Small));
    axis->setTickLabelFont(QFont(tickLabelFontFamily, tickLabelFontSize_Small));
    axis->setLabel(QString());
    axis->setPadding(0);
    axis->setLabelPadding(0);
    axis->setTickLabelPadding(0);
    axis->setNumberFormat(QStringLiteral("eb"));
}

// A value axis's ticks outside only, a long tick and a short sub-tick.
void outerTicks(QCPAxis* axis)
{
    axis->setTickLengthIn(0);
    axis->setTickLengthOut(5);
    axis->setSubTickLengthIn(0);
    axis->setSubTickLengthOut(2);
}
} // namespace

void TofSimsPlotLook::apply(TessalinePlot* chart, int edition, bool lockedRanges)
{
    const ThemeColors t = *ThemeColors::of(QStringLiteral("light"));
    loadCustomFonts();
    for (QCPAxis* axis : {chart->xAxis, chart->yAxis, chart->yAxis2})
        styleAxis(axis, t);

    QCPAxis* x = chart->xAxis;
    TessalineAxisTicker::of(x);
    // Replaces the exponent format from styleAxis. With "g" the precision counts significant
    // digits, so 1234.5678 reads 1234.57.
    x->setNumberFormat(QStringLiteral("gb"));
    x->setNumberPrecision(6);
    x->setScaleType(QCPAxis::stLinear);
    x->setTicks(true);
    x->setSubTicks(true);
    outerTicks(x);
    x->setRange(xLower, xUpper);

    QCPAxis* y1 = chart->yAxis;
    const QSharedPointer<TessalineAxisTicker> y1Ticker = TessalineAxisTicker::of(y1);
    y1Ticker->setTickCount(2);
    y1Ticker->autoSubTicks = false;
    y1Ticker->subTickCount = 0;
    y1->setScaleType(QCPAxis::stLinear);
    // Y1 keeps the exponent format, where the precision counts digits after the point: 25000 reads
    // as 2.5 times ten to the 4.
    y1->setNumberPrecision(1);
    y1->setTicks(true);
    outerTicks(y1);
    y1->setRange(y1Lower, y1Upper);

    for (QCPAxis* axis : {x, y1}) {
        axis->grid()->setVisible(false);
        axis->grid()->setSubGridVisible(false);
        axis->grid()->setPen(QPen(t.grid, 1, Qt::DotLine));
        axis->grid()->setSubGridPen(QPen(t.subGrid, 1, Qt::DotLine));
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }

    // Y2 is shown, logarithmic with a fixed step, without ticks.
    QCPAxis* y2 = chart->yAxis2;
    const QSharedPointer<TessalineAxisTicker> y2Ticker = TessalineAxisTicker::of(y2);
    y2Ticker->logScale = true;
    y2Ticker->autoTickStep = false;
    y2Ticker->autoSubTicks = false;
    y2Ticker->subTickCount = 0;
    y2->setVisible(true);
    y2->setScaleType(QCPAxis::stLogarithmic);
    y2->setNumberPrecision(0);
    y2->setTicks(false);
    // A logarithmic axis cannot reach zero, so the lower end has to stay positive; this range
    // covers eight decades.
    y2->setRange(1, 1e8);

    chart->setBackground(verticalGradient(t.backgroundGradientTop, t.backgroundGradientBottom));
    chart->axisRect()->setBackground(verticalGradient(t.backgroundGradientTop, t.axisRectBottom));
    // With automatic margins on all sides the layout works out the margins itself, so the zero
    // margins set below do not last; the minimum of 15 pixels does.
    chart->axisRect()->setAutoMargins(QCP::msAll);
    chart->axisRect()->setMinimumMargins(QMargins(15, 15, 15, 15));
    chart->axisRect()->setMargins(QMargins());
    chart->plotLayout()->setMargins(QMargins());
    chart->legend->setVisible(false);
    // This set replaces the chart's former interactions, so one that is not named here is switched
    // off. Selection stays possible with locked ranges.
    QCP::Interactions interactions = QCP::iMultiSelect | QCP::iSelectPlottables | QCP::iSelectLegend;
    if (!lockedRanges)
        interactions |= QCP::iRangeDrag | QCP::iRangeZoom;
    chart->setInteractions(interactions);
    chart->setFocusPolicy(Qt::ClickFocus);
    chart->setUserCharacter(edition);
}
