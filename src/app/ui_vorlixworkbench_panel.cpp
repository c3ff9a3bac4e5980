#include "app/ui_vorlixworkbench.h"
#include "plot/tessalineplot.h"

namespace Ui {

void VorlixWorkbench::setupCentral(QMainWindow* window)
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
