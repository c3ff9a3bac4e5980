target_sources(tessaline_core PRIVATE
  texthelpers.cpp
  usercharacter.cpp
)
target_sources(tessaline_gui PRIVATE
  aboutpage.cpp
  appresources.cpp
  dialogprompter.cpp
  lineedithelpers.cpp
  startup.cpp
  ui_vorlixworkbench.cpp
  ui_vorlixworkbench_menus.cpp
  ui_vorlixworkbench_panel.cpp
  vorlixworkbench.cpp
  workbench_about.cpp
  workbench_messages.cpp
  workbench_settings.cpp
)
