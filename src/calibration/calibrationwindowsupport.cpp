/*
 * Builds curve choosers of a readable width and, around a calculation, compares the value axes of
 * the curves before and after, so that those that changed axis can be fitted into view.
 */
#include "calibration/calibrationwindowsupport.h"

#include "analysis/analysishost.h"
#include "plot/chartwidget.h"
#include "quantification/scombobox.h"

namespace CalibrationWindowSupport {

QComboBox* createCurvesComboBox(QWidget* parent, AnalysisHost* host)
{
    QComboBox* box = createCurveNameComboBox(parent, host);
    box->setMinimumWidth(curveChooserMinimumWidth);
    return box;
}

MovedCurvesInView::MovedCurvesInView(AnalysisHost* host) : m_host(host)
{
    if (!host)
        return;
    for (QCPGraph* curve : host->curveSet().inChartOrder())
        m_axes.insert(curve, curve->valueAxis());
}

void MovedCurvesInView::bringIntoView() const
{
    if (!m_host)
        return;
    QList<QCPGraph*> moved;
    for (QCPGraph* curve : m_host->curveSet().inChartOrder()) {
        const auto before = m_axes.constFind(curve);
        // A curve added since the snapshot has no entry and is passed over; an axis deleted
        // meanwhile reads as null and counts as a change.
        if (before != m_axes.constEnd() && before.value() != curve->valueAxis())
            moved.append(curve);
    }
    if (!moved.isEmpty())
        m_host->curveSet().fitValueAxesTo(moved);
}

} // namespace CalibrationWindowSupport
