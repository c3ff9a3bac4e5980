#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkwindow.h"

class AUAlignController;
class QBoxLayout;
class QPushButton;

// The rework window of the "a.u. align" and "group normalize" steps: one
// a.u. align panel on the rework curve, with Finished and Continue. Only
// the rework curve and the reference curve are shown while it is open.
class AUAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    AUAlignReworkWindow(ReworkHost* host, QString reworkCurveName, QString referenceCurveName);

    void createUI() override;

    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;
    QPointer<AUAlignController> auAlignController;
    QString reworkCurveName;
    QString referenceCurveName;

public slots:
    void finished_and_continue() override;
};
