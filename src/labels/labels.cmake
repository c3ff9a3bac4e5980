target_sources(tessaline_gui PRIVATE
  labelmanager.cpp
)
