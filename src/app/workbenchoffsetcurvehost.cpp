/*
 * Gives the offset curve code access to the main window's curve store, reference lines, axis
 * selection and legend curve, mostly by plain forwarding. The exception is addRightPart, which
 * creates a new curve and then adjusts its attribute record.
 */
#include "app/workbenchoffsetcurvehost.h"

#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curveoperations.h"

CurveStore& WorkbenchOffsetCurveHost::curveRegistry()
{
    // The window hands out a pointer and the interface a reference, so the store must exist before
    // the first call.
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
    // A null curve yields null and adds nothing, so callers have to test the result.
    if (!curve)
        return nullptr;
    // A split piece: the curve's look and record, so that every later pass
    // over the records (show, restore, save) draws it in the curve's
    // colours. The moving part is never protected.
    QCPGraph* right = m_vorlix.curveOperations().addSplitPieceRight(curve, name, {});
    // The edit touches the new piece's record only; the flag of the curve it was split from stays
    // as it was.
    m_vorlix.curveAttributes()->edit(right).isProtected = false;
    return right;
}

bool WorkbenchOffsetCurveHost::markSelected(QCPGraph* curve, bool selected)
{
    // The window's answer is passed back, unlike in the math panel's host, where it is dropped.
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
