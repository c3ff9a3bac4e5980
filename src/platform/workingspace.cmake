target_sources(tessaline_core PRIVATE
  workingspace.cpp
)
