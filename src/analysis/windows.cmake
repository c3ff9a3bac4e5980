target_sources(tessaline_gui PRIVATE
  analyzewindow.cpp
  mirrorwindow.cpp
  offsetcurvemanager.cpp
  offsetmanagerwindow.cpp
  showhidewindow.cpp
  thicknesslabelwindow.cpp
  togglewindow.cpp
)
