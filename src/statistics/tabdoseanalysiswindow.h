#pragma once

#include <QList>

#include "analysis/analyzewindow.h"

class QTabWidget;
class CurveInfoLabel;
class DoseAnalysisWindow;
class DoseStatisticsWindow;

// The dose analysis as one top-level window of two tabs: the dose window
// ("Dose Label") and the statistics window ("Dose Statistics"). Closing it
// asks first, since the collected results go with it.
class TabDoseAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit TabDoseAnalysisWindow(AnalysisHost* host);
    ~TabDoseAnalysisWindow() override;

    // The whole set on these curves, registered with the main window and
    // shown; from a label, both tabs in replace mode for it.
    static TabDoseAnalysisWindow* openDoseAnalysis(AnalysisHost* host,
                                                   const QList<QCPGraph*>& curves,
                                                   CurveInfoLabel* label = nullptr);

    void createUI() override;
    void addTab(AnalyzeWindow* tab, QString title);
    int tabCount() const;
    QTabWidget* tabWidget() const { return m_tabs; }
    DoseStatisticsWindow* getDoseStatisticsTab() const;
    DoseAnalysisWindow* getDoseAnalysisTab() const;
    void closeAllTabs();

public slots:
    // Hidden while a file dialog of the main window is open.
    void changeWindowStaysOnTopFlag(QString status) override;
    void tabController_currentChanged(int index);

protected:
    bool closeAllowed() override;
    void windowClosing() override;

private:
    QTabWidget* m_tabs = nullptr;
};
