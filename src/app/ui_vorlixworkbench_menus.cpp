#include "app/ui_vorlixworkbench_menus.h"

namespace Ui {

void VorlixWorkbenchMenus::setupMenus(QMainWindow* window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 1583, 21));
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setLayoutDirection(Qt::RightToLeft);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setWindowTitle(QStringLiteral("toolBar"));
    window->addToolBar(Qt::TopToolBarArea, toolBar);
}

} // namespace Ui

namespace Ui {

void VorlixWorkbenchMenus::retranslateMenus(QMainWindow*) {}

} // namespace Ui
