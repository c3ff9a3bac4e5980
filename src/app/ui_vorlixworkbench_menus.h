#pragma once

#include <QtWidgets>

namespace Ui {

// The half of the main window's form that the user reaches through menus.
class VorlixWorkbenchMenus
{
public:
    QMenuBar* menuBar = nullptr;
    QToolBar* mainToolBar = nullptr;
    QStatusBar* statusBar = nullptr;
    QToolBar* toolBar = nullptr;

protected:
    void setupMenus(QMainWindow* window);
    void retranslateMenus(QMainWindow* window);
};

} // namespace Ui
