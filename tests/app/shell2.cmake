tessaline_add_test(tst_shutdown SOURCES tst_shutdown.cpp)
tessaline_add_test(tst_edition SOURCES tst_edition.cpp)
