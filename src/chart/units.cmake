target_sources(tessaline_core PRIVATE
  xaxisunit.cpp
  elementcolors.cpp
)
target_sources(tessaline_gui PRIVATE
  yunitsettingdialog.cpp
  workbench_units.cpp
  workbench_curveinfo.cpp
  workbench_axisassignment.cpp
)
