#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"

class QCPGraph;
class VorlixWorkbench;

// (least form) The a.u. align panel of the rework tools, as far as the main
// window's automatic In-4 a.u. align needs it: no widgets, no line or
// magnify panels. The Align action levels the rework curve onto the
// reference curve; for "In-4" Adjust Background then splits it at the cut
// point where it leaves its first-counts level and scales the right piece
// in y about its lowest point, so that the cut point's value returns to
// that level. close() hides the panel, as for any widget.
class AUAlignController : public ReworkController
{
    Q_OBJECT
public:
    AUAlignController(VorlixWorkbench* vorlix, QString reworkCurveName, QString referenceCurveName);

    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    // For "In-4" only: the point where the curve leaves its first-counts
    // level, the level itself (plain units) and the key of that point, where
    // the full panel puts its horizontal and vertical lines.
    int cutPointIndex = -1;
    double horizonLevel = 0.0;
    double verticalKey = 0.0;

    // "done", or why the last action moved nothing.
    QString status() const { return m_status; }

public slots:
    void button_Align_clicked();
    void button_AdjustBackground_clicked();

private:
    VorlixWorkbench* m_vorlix;
    QString m_status = QStringLiteral("done");
};
