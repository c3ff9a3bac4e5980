#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include "rework/backgroundtabs.h"
#include "rework/reworkwindow.h"

class AdjustBackGroundReworkWindow;
class QCPGraph;
class QDialog;
class QTabWidget;

// The rework window of "adjust Element concentration" and "adjust VCSEL
// concentration": one background adjustment window per tab, each with its
// own intervals, factor, constant and scale. The first tab carries the
// factor and constant of the whole curve, every later tab a correction
// relative to it; the first tab's changes reach the others when the user
// leaves it. The tabs apply in order, each on the previous one's result,
// and their segment tags, kept in the temp curve's tooltip, rebuild the
// tabs at the next opening. Activating the window checks the tabs'
// intervals for overlap.
class TabAdjustBackgroundReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    TabAdjustBackgroundReworkWindow(ReworkHost* host, QString reworkCurveName,
                                    QString referenceCurveName,
                                    QString processName = QStringLiteral("noInput"));
    ~TabAdjustBackgroundReworkWindow() override;

    void createUI() override;

    static const QString overlapTitle;

    // Real tab i (every page but the last); none outside.
    AdjustBackGroundReworkWindow* tab(int index) const;
    int realTabCount() const;
    // The overlap dialog while it is open.
    QDialog* overlapDialog() const;

    QTabWidget* tabWidget = nullptr;
    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    // Hidden copies; the window's own.
    QPointer<QCPGraph> originalReworkCurve;
    QPointer<QCPGraph> originalReferenceCurve;
    QString allTabsFCBoundaries;
    QString processName;
    bool isCreatingNewTab = false;
    int recordCurrentIndex = 0;
    // The labels of new tabs: how many were ever made.
    BackgroundTabs tabs;
    QList<QPointer<QCPGraph>> overlappedLeftBoundaries;
    QList<QPointer<QCPGraph>> overlappedRightBoundaries;
    bool isOverlappedDialogShowned = false;

public slots:
    void finished_and_continue() override;
    void finished_and_stop() override;
    void broadcastChangedReworkCurve(QCPGraph* changedReworkCurve);
    void applyEachTabConstantToCorrespondingBoundaries();
    void applyEachTabMagnifyToCorrespondingBoundaries();
    void renew_eachTabsInterfaces();
    void setOriginalCurve(QCPGraph* graph);
    int getCurrentTabIndex();
    int getTabIndex(QWidget* widget);
    double getTab0Factor();
    double getTab0Constant();
    void renewAllTabsFactor_causedBy_firstTabFactorChanged(double delta_factor);
    void renewAllTabsConstant_causedBy_firstTabConstantChanged(double delta_constant);
    void renewAllTabsFCBoundaries();
    QString getAllTabsFCBoundaries();
    void tabApplyButtonClicked();
    void mountTab_ThatCreatingNewTab_ToTabController();
    void tabCurrentChanged(int index);
    void highLightCurrentTabBoundaries();
    void showCurrentTabBoundariesHideOthers();
    void setTabBoundariesColor(int index, QColor color);
    void setTabBoundariesVisible(int index, bool visible);
    void createNewTab();
    void vanishAllTabsBoundaries();
    void tabControllerClosingTab(int index);
    void reBirthTabsBoundariesLinesAndParameters();
    bool isTabsBoundariesOverlapped();
    void showOverlappedBoundaries();
    void setIsOverlappedDialogShownedToFalse();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    AdjustBackGroundReworkWindow* makeTabWindow();
    void addTabPage(AdjustBackGroundReworkWindow* page);
    void showOverlapDialog();

    QPointer<QDialog> m_overlapDialog;
    // The stretched copies of the opening curves, one each, reused at every
    // step of the scale panel.
    QPointer<QCPGraph> m_reworkStretch;
    QPointer<QCPGraph> m_referenceStretch;
    bool m_renewingInterfaces = false;
};
