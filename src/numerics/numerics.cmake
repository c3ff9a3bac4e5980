target_sources(tessaline_core PRIVATE
  bandmatrix.cpp
  cubicspline.cpp
  curvesampling.cpp
  derivedcurves.cpp
  doubletable.cpp
  peaksimilarity.cpp
  smath.cpp
)
target_sources(tessaline_gui PRIVATE
  curveinfo.cpp
  graphoperator.cpp
  kpeak.cpp
  workbench_sampling.cpp
)
