target_sources(tessaline_core PRIVATE
  serviceendpoints.cpp
)
target_sources(tessaline_gui PRIVATE
  talvik88p2p.cpp
)
