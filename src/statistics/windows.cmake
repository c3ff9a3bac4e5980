target_sources(tessaline_gui PRIVATE
  doseanalysiswindow.cpp
  dosestatisticswindow.cpp
  junctiondepthwindow.cpp
  rangeanalysiswindow.cpp
  slopelabelwindow.cpp
  tabdoseanalysiswindow.cpp
)
