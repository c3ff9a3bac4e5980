target_sources(tessaline_gui PRIVATE
  sautoprocesser.cpp
)
