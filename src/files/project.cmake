target_sources(tessaline_core PRIVATE
  qaesencryption.cpp
  datafilecipher.cpp
  projectdocument.cpp
  jsonfilereader.cpp
  projectnames.cpp
  analysiswindowlist.cpp
)
target_sources(tessaline_gui PRIVATE
  workbench_save.cpp
  workbench_project.cpp
)
