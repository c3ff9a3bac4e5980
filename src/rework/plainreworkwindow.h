#pragma once

#include <QString>

#include "rework/reworkwindow.h"

class QLabel;
class QPushButton;

// (least form) The frame shared by the rework windows whose panels come
// later: a note naming the window's curves, Finished and Continue. Finished
// and the close box are the base window's; Continue accepts the chart as it
// stands, shows every curve and lets the following steps play.
class PlainReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    PlainReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName, QString referenceCurveName);

    void createUI() override;

    QString reworkCurveName;
    QString referenceCurveName;
    QLabel* note = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* continueButton = nullptr;

public slots:
    void finished_and_continue() override;
};
