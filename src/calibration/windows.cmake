target_sources(tessaline_gui PRIVATE
  fouryuananalysiswindow.cpp
  pcorvcselanalysiswindow.cpp
  tof_sims_analysiswindow.cpp
  vcselalconcentrationcalibrationanalysiswindow.cpp
  vcselaldepthcalibrationanalysiswindow.cpp
)
