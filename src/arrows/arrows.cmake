target_sources(tessaline_core PRIVATE
  arrowdata.cpp
  arrowlist.cpp
)
target_sources(tessaline_gui PRIVATE
  upload_datawindow.cpp
)
