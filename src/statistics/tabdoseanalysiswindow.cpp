#include "statistics/tabdoseanalysiswindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

TabDoseAnalysisWindow::TabDoseAnalysisWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Dose Analysis"), nullptr, OwnFrame),
      m_tabs(new QTabWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

void TabDoseAnalysisWindow::addTab(AnalyzeWindow* tab, QString title)
{
    if (!tab)
        return;
    m_tabs->addTab(tab, title);
    tab->setParentTabWindow(this);
}

int TabDoseAnalysisWindow::tabCount() const
{
    return m_tabs->count();
}
