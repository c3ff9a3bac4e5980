#pragma once

#include <QtWidgets>

class TessalinePlot;

namespace Ui {

// The central widget of the main window's form: the chart and the control panel.
class VorlixWorkbenchPanel
{
public:
    QWidget* centralWidget = nullptr;
    TessalinePlot* customPlot = nullptr;

protected:
    void setupCentral(QMainWindow* window);
    void retranslatePanel(QMainWindow* window);
};

} // namespace Ui
