/*
 * Keeps a list of check rows in step with the mirrored state of the curves. Flags read from the
 * host's curve set go to the rows by position; in the other direction a toggled row has its curve
 * mirrored by name, and the demarcation status is synchronized afterwards.
 */
#include "analysis/mirrorwindow.h"

#include <QDebug>

#include "analysis/togglecontroller.h"
#include "analysis/analysishost.h"
#include "platform/debugchannel.h"

MirrorWindow::MirrorWindow(AnalysisHost* host, OffsetCurveManager* manager)
    : ToggleWindow(host, manager, QStringLiteral("Mirror Element List"))
{
    setDefaultGeometry(1);
    synchronizeToggleStatus_withVorlixLegend();
}

void MirrorWindow::synchronizeToggleStatus_withVorlixLegend()
{
    if (!host())
        return;
    const QList<bool> status = host()->curveSet().mirrorFlags();
    // Flags and rows are matched by index, so none is applied while their counts differ.
    if (status.size() != toggleControllers().size())
        return;
    for (int i = 0; i < status.size(); ++i)
        qCDebug(lcTrace) << "i: " << i << " mirrorStatus: " << (status.at(i) ? "true" : "false");
    setRowsFrom(status);
}

// Switching on and off makes the same mirrorByName call, so the name is looked at first: a curve
// already marked "(mirror)" is left alone.
void MirrorWindow::singleCurveToggleOn(ToggleController* row)
{
    if (!row || !host())
        return;
    if (!row->getOffsetCurveName().contains(QLatin1String("(mirror)")))
        host()->curveSet().mirrorByName(row->getOffsetCurveName());
    synchronizeDemarcationStatus();
}

void MirrorWindow::singleCurveToggleOff(ToggleController* row)
{
    if (!row || !host())
        return;
    if (row->getOffsetCurveName().contains(QLatin1String("mirror")))
        host()->curveSet().mirrorByName(row->getOffsetCurveName());
    synchronizeDemarcationStatus();
}
