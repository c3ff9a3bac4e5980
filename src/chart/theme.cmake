target_sources(tessaline_core PRIVATE
  curvecolors.cpp
  logotint.cpp
  themecolors.cpp
)
target_sources(tessaline_gui PRIVATE
  workbench_colors.cpp
  workbench_theme.cpp
)
