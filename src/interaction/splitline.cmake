target_sources(tessaline_gui PRIVATE
  workbench_splitline.cpp
)
