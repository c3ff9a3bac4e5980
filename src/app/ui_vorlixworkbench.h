#pragma once

#include <QtWidgets>

class TessalinePlot;

namespace Ui {

// The main window's form: one member per form object, named by its object
// name. Built in code; the menus and actions are in
// ui_vorlixworkbench_menus.cpp, the chart area and control panel in
// ui_vorlixworkbench_panel.cpp.
class VorlixWorkbench
{
public:
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

    // Central widget and chart.
    QWidget* centralWidget = nullptr;
    TessalinePlot* customPlot = nullptr;

    // Menu bar, tool bars, status bar.
    QMenuBar* menuBar = nullptr;
    QToolBar* mainToolBar = nullptr;
    QStatusBar* statusBar = nullptr;
    QToolBar* toolBar = nullptr;

private:
    void setupCentral(QMainWindow* window);
    void setupMenus(QMainWindow* window);
};

} // namespace Ui
