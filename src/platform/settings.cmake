target_sources(tessaline_core PRIVATE
  appsettings.cpp
)
