/*
 * Links the rows of a curve list to what the chart shows, in both directions. Ticking or clearing
 * a row shows or hides its curve by name through the host's curve set, then updates the file
 * headers. The other way, the curve set's visible flags are copied into the rows by position, and
 * a differing count changes no row.
 */
#include "analysis/showhidewindow.h"

#include <QDebug>

#include "analysis/togglecontroller.h"
#include "analysis/analysishost.h"
#include "platform/debugchannel.h"

ShowHideWindow::ShowHideWindow(AnalysisHost* host, OffsetCurveManager* manager)
    : ToggleWindow(host, manager, QStringLiteral("File Element List"))
{
    setDefaultGeometry();
    // Has to run here: during the base constructor this virtual call would reach only the base
    // version, which does nothing.
    synchronizeToggleStatus_withVorlixLegend();
}

void ShowHideWindow::synchronizeToggleStatus_withVorlixLegend()
{
    if (!host())
        return;
    const QList<bool> status = host()->curveSet().visibleFlags();
    if (!setRowsFrom(status))
        qCDebug(lcTrace) << "legendCurveVisibleStatus.count() toggleCurveControllers->count() mismatch "
                 << status.size() << toggleControllers().size();
}

void ShowHideWindow::singleCurveToggleOn(ToggleController* row)
{
    if (!row || !host())
        return;
    const QString name = row->getOffsetCurveName();
    for (const QString& part : {name, name + QStringLiteral("_L"), name + QStringLiteral("_R")})
        host()->curveSet().showByName(part);
    synchronizeDemarcationStatus();
}

void ShowHideWindow::singleCurveToggleOff(ToggleController* row)
{
    if (!row || !host())
        return;
    const QString name = row->getOffsetCurveName();
    for (const QString& part : {name, name + QStringLiteral("_L"), name + QStringLiteral("_R")})
        host()->curveSet().hideByName(part);
    synchronizeDemarcationStatus();
}
