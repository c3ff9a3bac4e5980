#include "app/workbenchoffsetcurvehost.h"

#include "app/vorlixworkbench.h"

CurveStore& WorkbenchOffsetCurveHost::curveRegistry()
{
    return *m_vorlix.curveStore();
}

ReferenceLineSet& WorkbenchOffsetCurveHost::lineSet()
{
    return *m_vorlix.referenceLines();
}

bool WorkbenchOffsetCurveHost::keyAxisLineSelected()
{
    return m_vorlix.is_xAxisSelected();
}

bool WorkbenchOffsetCurveHost::valueAxisLineSelected()
{
    return m_vorlix.is_yAxisSelected();
}

QCPGraph* WorkbenchOffsetCurveHost::legendClickedCurve()
{
    return m_vorlix.legendClickedGraph;
}

void WorkbenchOffsetCurveHost::clearLegendCurve()
{
    m_vorlix.setLegendClickedCurve_toNULL();
}

void WorkbenchOffsetCurveHost::resetLegendCurve()
{
    m_vorlix.resetLegendClickedGraph();
}

QCPGraph* WorkbenchOffsetCurveHost::addRightPart(QCPGraph* curve, const QString& name)
{
    return m_vorlix.createOffsetCurveRightPart(curve, name);
}

bool WorkbenchOffsetCurveHost::markSelected(QCPGraph* curve, bool selected)
{
    return m_vorlix.setCurveSelected(curve, selected);
}

void WorkbenchOffsetCurveHost::keepLegendBottomInView()
{
    m_vorlix.resetLegendLocation_toShowLegendBottom();
}

double WorkbenchOffsetCurveHost::largestKeyOf(const QList<QCPGraph*>& curves)
{
    return m_vorlix.getMaxXPos_ofGraphList(curves);
}

void WorkbenchOffsetCurveHost::redraw()
{
    m_vorlix.replot();
}
