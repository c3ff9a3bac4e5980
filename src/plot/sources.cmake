target_sources(tessaline_core PRIVATE
)
target_sources(tessaline_gui PRIVATE
  tessalineplot.cpp
  tessalineaxisticker.cpp
)
