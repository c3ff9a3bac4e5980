target_sources(tessaline_core PRIVATE
  freshmemory.cpp
)
