#include "analysis/mirrorwindow.h"

#include <QDebug>

#include "analysis/togglecontroller.h"
#include "app/vorlixworkbench.h"
#include "platform/debugchannel.h"

MirrorWindow::MirrorWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager)
    : ToggleWindow(vorlix, manager, QStringLiteral("Mirror Element List"))
{
    setDefaultGeometry(1);
    synchronizeToggleStatus_withVorlixLegend();
}

void MirrorWindow::synchronizeToggleStatus_withVorlixLegend()
{
    if (!vorlix())
        return;
    const QList<bool> status = vorlix()->getLegendCurveMirrorStatus_forMirrorWindow();
    if (status.size() != toggleControllers().size())
        return;
    for (int i = 0; i < status.size(); ++i)
        qCDebug(lcTrace) << "i: " << i << " mirrorStatus: " << (status.at(i) ? "true" : "false");
    setRowsFrom(status);
}

void MirrorWindow::singleCurveToggleOn(ToggleController* row)
{
    if (!row || !vorlix())
        return;
    if (!row->getOffsetCurveName().contains(QLatin1String("(mirror)")))
        vorlix()->setCurveMirror_forGraphName(row->getOffsetCurveName());
    synchronizeDemarcationStatus();
}

void MirrorWindow::singleCurveToggleOff(ToggleController* row)
{
    if (!row || !vorlix())
        return;
    if (row->getOffsetCurveName().contains(QLatin1String("mirror")))
        vorlix()->setCurveMirror_forGraphName(row->getOffsetCurveName());
    synchronizeDemarcationStatus();
}
