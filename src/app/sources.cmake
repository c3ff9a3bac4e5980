target_sources(tessaline_core PRIVATE
  usercharacter.cpp
)
target_sources(tessaline_gui PRIVATE
  dialogprompter.cpp
  ui_vorlixworkbench.cpp
  ui_vorlixworkbench_menus.cpp
  ui_vorlixworkbench_panel.cpp
  vorlixworkbench.cpp
)
