target_sources(tessaline_gui PRIVATE
  graphdata.cpp
)
