/*
 * Duplicates a curve through the host under a new name and colour, then sets the copy's group and
 * value axis.
 */
#include "quantification/adjustmentresultcurve.h"

#include "analysis/analysishost.h"
#include "plot/chartwidget.h"
#include "quantification/concentrationadjustment.h"

namespace AdjustmentResultCurve {

QCPGraph* create(AnalysisHost* host, QCPGraph* source, const QString& name)
{
    // The host confirms the pointer before it is dereferenced, since a caller may still hold a
    // removed curve.
    if (!host || !host->findGraph(source))
        return nullptr;
    const QColor color =
        ConcentrationAdjustment::resultColor(source->pen().color(), host->isUIDarkTheme());
    QCPGraph* result = host->duplicateCurve(source->name(), color, name);
    if (!result)
        return nullptr;
    host->setGroupId(result, host->getGroupId(source) + 100);
    if (QCPAxis* axis = source->valueAxis())
        result->setValueAxis(axis);
    return result;
}

} // namespace AdjustmentResultCurve
