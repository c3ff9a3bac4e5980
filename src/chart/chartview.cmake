target_sources(tessaline_core PRIVATE
  axisrangetext.cpp
  axisrangemath.cpp
  legendplacement.cpp
  segmenttooltip.cpp
  windowlayout.cpp
)
target_sources(tessaline_gui PRIVATE
  workbench_chartsetup.cpp
  workbench_axes.cpp
  workbench_axislabels.cpp
  workbench_legend.cpp
  workbench_layout.cpp
  workbench_selection.cpp
)
