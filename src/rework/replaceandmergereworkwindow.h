#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkwindow.h"

class QCPGraph;
class QPushButton;
class SplitLineController;

// The rework window of the "replace & merge" step, which joined the rework
// curve and the reference curve into base + "-MERGED". The user places a
// split line and presses Merge: the result takes the rework curve left of
// the line and the reference curve from the line on, built anew under
// base + "-TEMP" at every Merge; the two curves themselves stay as they
// are. Continue and Finished put the result in place of the "-MERGED"
// curve; the close box brings back the chart as it was before.
class ReplaceAndMergeReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    ReplaceAndMergeReworkWindow(ReworkHost* host, QString reworkCurveName,
                                QString referenceCurveName);

    void createUI() override;

    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    QPointer<SplitLineController> splitLineController;
    // Empty until the first Merge that splits.
    QString mergedCurveName;
    QString tempCurveName;
    QPushButton* mergeButton = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;

public slots:
    void finished_and_continue() override;
    void finished_and_stop() override;
    void mergeButton_clicked();
    void clean_temp_graph();
};
