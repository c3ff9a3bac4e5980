tessaline_add_test(tst_registry SOURCES tst_registry.cpp)
