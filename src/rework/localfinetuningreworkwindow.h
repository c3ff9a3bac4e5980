#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "rework/reworkwindow.h"

class CurveSelectorRow;
class LocalFineTuningController;
class QCPGraph;
class QPushButton;

// The rework window of the "local fine-tuning" steps: the row of curve
// selectors (the rework curve and up to six references shown together) and
// the fine-tuning panel, whose lines start at 0, 300 and 400.
class LocalFineTuningReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    LocalFineTuningReworkWindow(ReworkHost* host, QString reworkCurveName,
                                QString referenceCurveName);
    ~LocalFineTuningReworkWindow() override;

    void createUI() override;

    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    std::unique_ptr<CurveSelectorRow> selectors;
    QPointer<LocalFineTuningController> fineTuningController;
    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;

public slots:
    void finished_and_continue() override;
    void show_src_des_curves_only();
    void resetMagnifyCurve();
};
