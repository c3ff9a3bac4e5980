#include "analysis/showhidewindow.h"

#include <QDebug>

#include "analysis/togglecontroller.h"
#include "app/vorlixworkbench.h"
#include "platform/debugchannel.h"

ShowHideWindow::ShowHideWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager)
    : ToggleWindow(vorlix, manager, QStringLiteral("File Element List"))
{
    setDefaultGeometry();
    synchronizeToggleStatus_withVorlixLegend();
}

void ShowHideWindow::synchronizeToggleStatus_withVorlixLegend()
{
    if (!vorlix())
        return;
    const QList<bool> status = vorlix()->getLegendCurveVisibleStatus_forShowHideWindow();
    if (!setRowsFrom(status))
        qCDebug(lcTrace) << "legendCurveVisibleStatus.count() toggleCurveControllers->count() mismatch "
                 << status.size() << toggleControllers().size();
}

void ShowHideWindow::singleCurveToggleOn(ToggleController* row)
{
    if (!row || !vorlix())
        return;
    const QString name = row->getOffsetCurveName();
    for (const QString& part : {name, name + QStringLiteral("_L"), name + QStringLiteral("_R")})
        vorlix()->setCurveVisible_forGraphName(part);
    synchronizeDemarcationStatus();
}

void ShowHideWindow::singleCurveToggleOff(ToggleController* row)
{
    if (!row || !vorlix())
        return;
    const QString name = row->getOffsetCurveName();
    for (const QString& part : {name, name + QStringLiteral("_L"), name + QStringLiteral("_R")})
        vorlix()->setCurveHidden_forGraphName(part);
    synchronizeDemarcationStatus();
}
