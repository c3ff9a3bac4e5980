/*
 * Turns the main window's curves into ArrowCurve records for the arrow code, each with its axes
 * and a view built for their linear or logarithmic scales. Without a main window, lookups come
 * back empty and messages are dropped.
 */
#include "app/workbencharrowhost.h"

#include "app/vorlixworkbench.h"
#include "plot/graphdata.h"

namespace {

bool arrowHostLogAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

} // namespace

ArrowCurve WorkbenchArrowHost::curveOf(const QCPGraph* graph)
{
    ArrowCurve curve;
    // Leaves found at its default, so findCurve can pass a failed lookup straight in.
    if (!graph)
        return curve;
    curve.found = true;
    curve.keyAxis = graph->keyAxis();
    curve.valueAxis = graph->valueAxis();
    curve.view = curveView(graph, arrowHostLogAxis(curve.keyAxis), arrowHostLogAxis(curve.valueAxis));
    return curve;
}

ArrowCurve WorkbenchArrowHost::findCurve(const QString& name) const
{
    return m_vorlix ? curveOf(m_vorlix->findGraph(name)) : ArrowCurve();
}

QCustomPlot* WorkbenchArrowHost::plot() const
{
    return m_vorlix ? m_vorlix->getCustomPlot() : nullptr;
}

void WorkbenchArrowHost::showMsg(const QString& msg, const QString& title)
{
    if (m_vorlix)
        m_vorlix->showMsg(msg, title);
}
