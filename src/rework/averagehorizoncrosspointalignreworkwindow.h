#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "rework/reworkwindow.h"

class AvgRectangleLabel;
class QCPGraph;
class QLabel;
class QPushButton;

// The rework window of the "average horizon cross points align" step. Each
// of the two curves gets a level line (an average rectangle label reduced to
// its two-way arrow) at its mean value over the middle half of the visible
// depth range; the user drags the lines to set each curve's level and the
// depths in which crossings count, then Align moves the rework curve's group
// so that its crossings land on the reference's, and Rewind brings the group
// back as it was when the window opened.
//
// The level lines are labels of the main window's label manager, which the
// user may delete from the chart at any time: the window only reaches them
// while they exist, and draws a deleted one again when it needs it.
class AverageHorizonCrossPointAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    AverageHorizonCrossPointAlignReworkWindow(ReworkHost* host, QString reworkCurveName,
                                              QString referenceCurveName);
    ~AverageHorizonCrossPointAlignReworkWindow() override;

    void createUI() override;

    // A new level line for the curve, registered with the label manager.
    AvgRectangleLabel* createAverageLevelLabel(QCPGraph* curve);
    void setLevelLabelsEnabled(bool enabled);

    // Crossings that agree in number but cannot align the group.
    static const QString notAlignableMessage;
    // A level line deleted on the chart, drawn again: %1 is the curve's name.
    static const QString levelLineRedrawnMessage;

    QPushButton* alignButton = nullptr;
    QPushButton* rewindButton = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* continueButton = nullptr;
    QLabel* tipsLabel = nullptr;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    QPointer<AvgRectangleLabel> reworkLevelLabel;
    QPointer<AvgRectangleLabel> referenceLevelLabel;
    QList<QPointer<AvgRectangleLabel>> levelLabels;
    // The rework curve's group at opening, and hidden copies of it that
    // Rewind restores from.
    QList<QPointer<QCPGraph>> reworkGroup;
    QList<QPointer<QCPGraph>> reworkGroupBackup;
    QString reworkCurveName;
    QString referenceCurveName;

public slots:
    void finished_and_stop() override;
    void finished_and_continue() override;
    void alignButtonClicked();
    void rewindButtonClicked();

private:
    // The level line of the curve, drawn again when it was deleted on the
    // chart; none when it had to be drawn again (the user places it first).
    AvgRectangleLabel* levelLabelFor(QPointer<AvgRectangleLabel>& label, QCPGraph* curve);
    QList<double> crossingsOf(QCPGraph* curve, AvgRectangleLabel* label);
};
