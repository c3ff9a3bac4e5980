target_sources(tessaline_core PRIVATE
  background.cpp
  mathmode.cpp
)
target_sources(tessaline_gui PRIVATE
  workbench_background.cpp
  workbench_mathmode.cpp
  workbench_merge.cpp
  workbench_split.cpp
)
