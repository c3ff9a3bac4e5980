target_sources(tessaline_core PRIVATE
  curvetags.cpp
  curvetextfile.cpp
)
target_sources(tessaline_gui PRIVATE
  workbench_open.cpp
  workbench_openservices.cpp
)
