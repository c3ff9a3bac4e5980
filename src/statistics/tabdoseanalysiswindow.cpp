/*
 * Holds the dose window and the statistics window as pages of one tab widget. openDoseAnalysis()
 * builds the set, registers all three windows with the main window and shows the frame. Page 0 is
 * the dose window and page 1 the statistics window; the getters and the tab change handler rely on
 * that order. On closing, closeAllowed() asks first and windowClosing() then closes the pages.
 */
#include "statistics/tabdoseanalysiswindow.h"

#include <QDebug>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/windowregistry.h"
#include "labels/curveinfolabel.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
#include "platform/debugchannel.h"

TabDoseAnalysisWindow::TabDoseAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Dose Analysis Window"), NotForgotten, OwnFrame, DeleteOnClose)
{
    AnalyzeWindow::createUI();
    // Qualified, because a virtual call in a constructor cannot reach a further derived class; the
    // base's part has to come first.
    TabDoseAnalysisWindow::createUI();
}

// The tabs are closed with the window: a window destroyed unclosed goes with
// its main window, whose chart the tabs would otherwise clean up.
TabDoseAnalysisWindow::~TabDoseAnalysisWindow() = default;

TabDoseAnalysisWindow* TabDoseAnalysisWindow::openDoseAnalysis(AnalysisHost* host,
                                                               const QList<QCPGraph*>& curves,
                                                               CurveInfoLabel* label)
{
    auto* dose = new DoseAnalysisWindow(host, curves);
    // Both tabs are cut from the file dialog notice, since hiding the enclosing frame already
    // hides them.
    dose->disconnectOpenSaveWarningDialogStatus();
    auto* statistics = new DoseStatisticsWindow(host);
    statistics->disconnectOpenSaveWarningDialogStatus();
    auto* tabs = new TabDoseAnalysisWindow(host);
    tabs->addTab(dose, QStringLiteral("Dose Label"));
    tabs->addTab(statistics, QStringLiteral("Dose Statistics"));
    if (label) {
        dose->setFineTuningInterface_forLabel(label);
        statistics->setFineTuningInterface_forLabel(label);
    }
    host->home().openWindows().add(dose);
    host->home().openWindows().add(statistics);
    host->home().openWindows().add(tabs);
    tabs->showFrame();
    return tabs;
}

void TabDoseAnalysisWindow::createUI()
{
    m_tabs = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            &TabDoseAnalysisWindow::tabController_currentChanged);
}

void TabDoseAnalysisWindow::addTab(AnalyzeWindow* tab, QString title)
{
    if (!tab)
        return;
    // The tab widget becomes the page's parent, so the page is told separately which window it
    // belongs to.
    m_tabs->addTab(tab, title);
    tab->setParentTabWindow(this);
}

int TabDoseAnalysisWindow::tabCount() const
{
    return m_tabs->count();
}

DoseStatisticsWindow* TabDoseAnalysisWindow::getDoseStatisticsTab() const
{
    // With only the dose page added there is no statistics tab yet, and the result is null.
    return m_tabs->count() < 2 ? nullptr : qobject_cast<DoseStatisticsWindow*>(m_tabs->widget(1));
}

DoseAnalysisWindow* TabDoseAnalysisWindow::getDoseAnalysisTab() const
{
    return qobject_cast<DoseAnalysisWindow*>(m_tabs->widget(0));
}

void TabDoseAnalysisWindow::tabController_currentChanged(int index)
{
    // Adding the first page already raises this signal with index 0, which is passed over; only a
    // change to the statistics page refreshes its label boxes.
    if (index == 1)
        if (DoseStatisticsWindow* statistics = getDoseStatisticsTab())
            statistics->displayAllDoseLabelsCheckBox();
}

void TabDoseAnalysisWindow::closeAllTabs()
{
    if (!m_tabs)
        return;
    // Last to first, so that a page leaving the tab widget as it closes does not shift the indices
    // still to come.
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        qCDebug(lcTrace) << "void TabDoseAnalysisWindow::closeAllTabs() { closing tab" << i;
        if (QWidget* tab = m_tabs->widget(i))
            tab->close();
    }
}

void TabDoseAnalysisWindow::changeWindowStaysOnTopFlag(QString status)
{
    if (status == QLatin1String("Opening"))
        frame()->hide();
    else if (status == QLatin1String("Closing"))
        frame()->show();
}

bool TabDoseAnalysisWindow::closeAllowed()
{
    const int answer = host()->messages().askYesNo(
        QStringLiteral(
            "The Dose Result List in Statistics Tab will be cleared after closing the window."),
        QStringLiteral("Are you sure you want to close it?"));
    // Any answer but Yes refuses the close.
    return answer == QMessageBox::Yes;
}

void TabDoseAnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    // Closing each page runs its own close handling, which plain destruction along with the parent
    // would skip.
    closeAllTabs();
}
