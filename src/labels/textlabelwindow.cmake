target_sources(tessaline_gui PRIVATE
  textlabelwindow.cpp
)
