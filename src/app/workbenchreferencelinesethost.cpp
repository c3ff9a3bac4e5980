/*
 * Lets the reference-line code act on the main window's chart: redraw it, remove, recolour or
 * shift curves, and ask or warn the user. The methods keep nothing between calls and forward to
 * the window, whose members hold the legend curve and the other state they work on.
 */
#include "app/workbenchreferencelinesethost.h"

#include "app/vorlixworkbench.h"

void WorkbenchReferenceLineSetHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchReferenceLineSetHost::takeOffChart(QCPGraph* line)
{
    m_vorlix.deleteGraph(line);
}

void WorkbenchReferenceLineSetHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

QString WorkbenchReferenceLineSetHost::askText(const QString& title, const QString& prompt,
                                               const QString& proposal, bool* ok)
{
    return m_vorlix.showInputDialog(title, prompt, proposal, ok);
}

QCPGraph* WorkbenchReferenceLineSetHost::legendCurve()
{
    // The stored pointer goes through the window's lookup first, not straight to the caller.
    return m_vorlix.findGraph(m_vorlix.legendClickedGraph);
}

void WorkbenchReferenceLineSetHost::resetLegendCurve()
{
    m_vorlix.resetLegendClickedGraph();
}

void WorkbenchReferenceLineSetHost::freeAxes()
{
    m_vorlix.setLockState_to_XYFree();
}

void WorkbenchReferenceLineSetHost::deselectAll()
{
    m_vorlix.deSelectAll();
}

void WorkbenchReferenceLineSetHost::renewCurveAverage()
{
    m_vorlix.displayCurveAverage();
}

void WorkbenchReferenceLineSetHost::recolour(QCPGraph* line, const QColor& color)
{
    // Both colours are set together; otherwise the line would keep its old highlight colour.
    m_vorlix.setColor(line, color);
    m_vorlix.setHighLightColor(line, color);
}

void WorkbenchReferenceLineSetHost::shiftCurveKeys(QCPGraph* curve, double delta)
{
    m_vorlix.shiftCurve_in_xAxis(curve, delta);
}

void WorkbenchReferenceLineSetHost::shiftCurveValues(QCPGraph* curve, double delta)
{
    m_vorlix.shiftCurve_in_yAxis(curve, delta, -1e20, 1e20);
}

QCPRange WorkbenchReferenceLineSetHost::y1CurveSpan()
{
    // QCPRange swaps its ends if the minimum is above the maximum.
    return QCPRange(m_vorlix.getYAxisMin(), m_vorlix.getYAxisMax());
}
