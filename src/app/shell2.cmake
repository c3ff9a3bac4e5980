target_sources(tessaline_gui PRIVATE
  workbench_edition.cpp
  workbench_shutdown.cpp
)
