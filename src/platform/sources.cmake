target_sources(tessaline_core PRIVATE
  randomsource.cpp
)
target_sources(tessaline_gui PRIVATE
)
