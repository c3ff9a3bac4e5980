target_sources(tessaline_core PRIVATE
  curvetransform.cpp
  thresholdformula.cpp
)
target_sources(tessaline_gui PRIVATE
  curvepoints.cpp
  workbench_derived.cpp
  workbench_magnify.cpp
  workbench_threshold.cpp
  workbench_transforms.cpp
)
