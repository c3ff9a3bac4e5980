target_sources(tessaline_core PRIVATE
  desktopopener.cpp
)
