tessaline_add_test(tst_selection SOURCES tst_selection.cpp)
tessaline_add_test(tst_groups SOURCES tst_groups.cpp)
tessaline_add_test(tst_clone SOURCES tst_clone.cpp)
