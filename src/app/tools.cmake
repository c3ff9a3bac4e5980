target_sources(tessaline_core PRIVATE
  diagnostictext.cpp
)
target_sources(tessaline_gui PRIVATE
  workbench_diagnostics.cpp
  workbench_restore.cpp
  workbench_services.cpp
  workbench_tail.cpp
  workbench_tools.cpp
)
