target_sources(tessaline_gui PRIVATE
  reworkwindow.cpp
  anchorsalignreworkwindow.cpp
  reworkcontroller.cpp
)
