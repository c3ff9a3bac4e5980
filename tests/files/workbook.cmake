tessaline_add_test(tst_xlsxfile CORE SOURCES tst_xlsxfile.cpp)
tessaline_add_test(tst_workbook SOURCES tst_workbook.cpp)
tessaline_add_test(tst_textformats SOURCES tst_textformats.cpp)
