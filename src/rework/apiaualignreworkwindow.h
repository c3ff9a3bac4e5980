#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "rework/reworkwindow.h"

class AUAlignController;
class QCheckBox;
class QCPGraph;
class QPushButton;

// The rework window of the "API a.u. align" step. The step levelled the
// source curve by the vertical alignment the alignment service proposed (a
// Y-axis item of the main window); here the user corrects it with the a.u.
// align panel, may apply the proposal of one service creator (or the
// user's own earlier result) by a check box, and Finished or Continue
// records the user's result as the pair's "User" Y-axis item for the step.
// While the window is open the rework curve is drawn on the reference
// curve's value axis, so that both compare on one scale; it goes back to its
// own axis before anything is recorded.
class APIAUAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    APIAUAlignReworkWindow(ReworkHost* host, QString reworkCurveName, QString referenceCurveName);
    ~APIAUAlignReworkWindow() override;

    void createUI() override;

    int setActionId(int actionId);
    int getActionId() const { return actionId; }

    QPointer<AUAlignController> auAlignController;
    QString reworkCurveName;
    QString referenceCurveName;
    QCheckBox* userRevisedAPICheckBox = nullptr;
    QCheckBox* qhAPICheckBox = nullptr;
    QCheckBox* pruvStableAPICheckBox = nullptr;
    QCheckBox* ziDarazaAPICheckBox = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* continueButton = nullptr;
    int actionId = -1;
    // log10 of the rework curve's highest value when the panel was built:
    // the panel's input that puts the curve where it was.
    double logCurveHigh = 0.0;
    bool valueAxisMoved = false;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    // A hidden copy taken before any change; its value axis is the rework
    // curve's own.
    QPointer<QCPGraph> reworkCurveBackup;

public slots:
    void finished_and_continue() override;
    void finished_and_stop() override;
    void loadUserRevisedAPICheckBoxStatechanged(int state);
    void loadPruvStableAPICheckBoxStatechanged(int state);
    void loadQhAPICheckBoxStatechanged(int state);
    // Applies the first Y-axis item of the rework curve from that creator
    // ("" = any creator).
    void RunAPIRuselt(QString APIName);
    QList<double> get_X_QList(QVariantList dataList);
    QList<double> get_Y_QList(QVariantList dataList);
    QList<QString> get_Name_QList(QVariantList dataList);

private:
    // The panel's input back at the curve's place, then the creator's item
    // when the box is checked.
    void applyCreatorBox(int state, const QString& creator);
    void restoreValueAxis();
    // The user's result as the pair's "User" Y-axis item.
    void recordResult();
};
