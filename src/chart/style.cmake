target_sources(tessaline_gui PRIVATE
  workbench_visibility.cpp
  workbench_protection.cpp
  workbench_markers.cpp
)
