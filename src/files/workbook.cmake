target_sources(tessaline_core PRIVATE
  xlsxreader.cpp
  workbookwriter.cpp
)
target_sources(tessaline_gui PRIVATE
  stringselectingdialog.cpp
  workbench_workbook.cpp
  workbench_textformats.cpp
)
