target_sources(tessaline_core PRIVATE
  snapshotkey.cpp
)
target_sources(tessaline_gui PRIVATE
  workbench_workingspace.cpp
)
