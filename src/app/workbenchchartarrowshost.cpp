/*
 * Gives the chart's arrow code the main window's pens, shared plot items, mouse position and hover
 * fields, and finds peaks for it. The plot items are the main window's own pointers, so changes
 * made through them act directly on the chart.
 */
#include "app/workbenchchartarrowshost.h"

#include <QLineEdit>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/featurealignment.h"
#include "interaction/chartmousetext.h"
#include "plot/tessalineplot.h"

namespace {

// A null axis counts as linear.
bool isLogScale(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

} // namespace

void WorkbenchChartArrowsHost::redraw()
{
    m_vorlix.replot();
}

QPen WorkbenchChartArrowsHost::arrowPen()
{
    return m_vorlix.get_arrowPen_dependOnCurrenTheme();
}

QPen WorkbenchChartArrowsHost::selectedArrowPen()
{
    return m_vorlix.get_arrowPenTransparent_dependOnCurrenTheme();
}

QCPItemTracer* WorkbenchChartArrowsHost::pointMarker()
{
    return m_vorlix.infoPointTracer;
}

QCPItemCurve* WorkbenchChartArrowsHost::previewArrow()
{
    return m_vorlix.arrowPreviewItem;
}

QPointF WorkbenchChartArrowsHost::mousePosition()
{
    // The vertical part is the Y1 position, so it does not fit a curve on the second value axis
    // without conversion.
    return QPointF(m_vorlix.getMouse_X_pos(), m_vorlix.getMouse_Y1_pos());
}

bool WorkbenchChartArrowsHost::isArrowReworkOpen()
{
    // True only while the window name on record matches this text exactly, including case.
    return m_vorlix.reworkwindow_inUse_Name == QLatin1String("ArrowsAlignReworkWindow");
}

void WorkbenchChartArrowsHost::showHoverPoint(double key, double value, const QCPGraph* curve)
{
    // The key scale comes from the chart's x axis, but the value scale from the curve's own axis,
    // so a curve on a logarithmic second axis is formatted correctly. The curve must not be null.
    m_vorlix.ui->lineEdit_curveDescription->setText(ChartMouseText::pointText(
        key, value, isLogScale(m_vorlix.ui->customPlot->xAxis), isLogScale(curve->valueAxis())));
    m_vorlix.ui->lineEdit_curve_name->setText(curve->name());
}

// Reduces the peaks found between from and to to their keys, in the order found; no peaks gives an
// empty list.
QList<double> WorkbenchChartArrowsHost::peakKeys(QCPGraph* curve, double from, double to, int gap,
                                                 const QString& direction)
{
    QList<double> keys;
    for (const QCPGraphData& peak :
         m_vorlix.featureAlignment().procedures().getPeakPoints(curve, from, to, gap, direction))
        keys.append(peak.key);
    return keys;
}

void WorkbenchChartArrowsHost::showOnly(const QList<QCPGraph*>& curves)
{
    m_vorlix.show_aBunchofCurves_only(curves);
}

void WorkbenchChartArrowsHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchChartArrowsHost::showMqwPairNote()
{
    m_vorlix.showMQWArrowCreateNoteMessage();
}
