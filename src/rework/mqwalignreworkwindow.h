#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkwindow.h"

class QPushButton;
class SplitLineMagnifyController;

// The rework window of the MQW align steps, of the peak align steps on a
// curve with one Al peak, of "average horizon cross points align(by In-2)"
// and of "peak align by magnify": one split-line magnify panel on the
// rework curve, shown with the reference curve alone. For "peak align by
// magnify" its Auto Play runs that alignment again. Continue accepts the
// curves as they stand, without merging.
class MQWAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    MQWAlignReworkWindow(ReworkHost* host, QString reworkCurveName, QString referenceCurveName,
                         QString processName);

    void createUI() override;

    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    QString reworkCurveName;
    QString referenceCurveName;
    QString processName;
    QPushButton* autoPlayButton = nullptr;
    QPointer<SplitLineMagnifyController> splitLineMagnifyController;

public slots:
    void autoPlayClicked();
    void finished_and_continue() override;
};
