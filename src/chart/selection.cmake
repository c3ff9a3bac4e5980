target_sources(tessaline_gui PRIVATE
  workbench_clone.cpp
  workbench_groups.cpp
)
