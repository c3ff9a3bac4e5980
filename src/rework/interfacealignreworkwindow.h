#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkwindow.h"

class MagnifySplitLineController;
class QPushButton;

// The rework window of the "interface align" step: the rework curve and the
// reference curve alone on the chart, and one magnify split-line panel on
// the rework curve, whose Align stretches the curve's group from the split
// line so that it ends where it ended when the window opened.
class InterfaceAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    InterfaceAlignReworkWindow(ReworkHost* host, QString reworkCurveName,
                               QString referenceCurveName);

    void createUI() override;

    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<MagnifySplitLineController> magnifySplitLineController;

public slots:
    void finished_and_continue() override;
};
