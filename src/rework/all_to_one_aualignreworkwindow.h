#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "rework/reworkwindow.h"

class QCPGraph;
class QHBoxLayout;
class QPushButton;
class ShiftController;

// The rework window of the "all-to-one a.u. align" step, which scaled every
// curve of the destination curve's base onto it: only those curves are
// shown, and each of them but the destination curve gets a vertical shift
// panel, side by side in chart order, to correct its height by hand.
class All_to_One_AUAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    All_to_One_AUAlignReworkWindow(ReworkHost* host, QString reworkCurveName,
                                   QString referenceCurveName);

    void createUI() override;

    QString referenceCurveName;
    // Every curve of the destination curve's base, the destination included,
    // in chart order, as found when the window opened.
    QList<QPointer<QCPGraph>> curves_withSameBaseName;
    QList<QPointer<ShiftController>> shiftControllers;
    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;

public slots:
    void finished_and_continue() override;
    void createShiftControllers(const QList<QPointer<QCPGraph>>& curves);
    void addShiftControllers_toLayout();

private:
    QHBoxLayout* m_panelRow = nullptr;
};
