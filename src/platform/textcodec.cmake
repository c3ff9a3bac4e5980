target_sources(tessaline_core PRIVATE
  textcodec.cpp
)
