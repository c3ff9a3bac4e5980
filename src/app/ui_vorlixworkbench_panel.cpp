#include "app/ui_vorlixworkbench_panel.h"
#include "plot/tessalineplot.h"

namespace Ui {

void VorlixWorkbenchPanel::setupCentral(QMainWindow* window)
{
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(centralWidget);
    customPlot = new TessalinePlot(centralWidget);
    customPlot->setObjectName(QStringLiteral("customPlot"));
    layout->addWidget(customPlot);
    window->setCentralWidget(centralWidget);
}

} // namespace Ui

namespace Ui {

void VorlixWorkbenchPanel::retranslatePanel(QMainWindow*) {}

} // namespace Ui
