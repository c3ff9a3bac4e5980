/*
 * Forwards redraws, selection and marker changes to the main window, and has curve copies made by
 * WorkbenchDerivedCurves.
 */
#include "app/workbenchcurveoperationshost.h"

#include "app/vorlixworkbench.h"
#include "app/workbenchderivedcurves.h"

void WorkbenchCurveOperationsHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchCurveOperationsHost::unselectAll()
{
    m_vorlix.deSelectAll();
}

// The helper lives for this call only. A null source gives null, and an empty newName keeps the
// source's name.
QCPGraph* WorkbenchCurveOperationsHost::copyOf(QCPGraph* source, const QColor& color,
                                               const QString& newName)
{
    return WorkbenchDerivedCurves(&m_vorlix).duplicate(source, color, newName);
}

void WorkbenchCurveOperationsHost::drawWithoutMarkers(QCPGraph* curve, int scatterStyle)
{
    m_vorlix.setCurve_scatterStyle(curve, scatterStyle);
    m_vorlix.setBareOperation(curve);
}
