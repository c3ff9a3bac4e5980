#pragma once

#include <QMainWindow>

#include "app/ui_vorlixworkbench_menus.h"
#include "app/ui_vorlixworkbench_panel.h"

namespace Ui {

// The main window's form: one member per form object, named by its object
// name. Built in code: the menus, actions, tool bars and status bar in
// ui_vorlixworkbench_menus.*, the chart area and control panel in
// ui_vorlixworkbench_panel.*.
class VorlixWorkbench : public VorlixWorkbenchMenus, public VorlixWorkbenchPanel
{
public:
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

} // namespace Ui
