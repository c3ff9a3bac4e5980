target_sources(tessaline_gui PRIVATE
  smanipulate.cpp
)
