target_sources(tessaline_gui PRIVATE
  workbench_shortcuts.cpp
  workbench_shortcuttargets.cpp
)
