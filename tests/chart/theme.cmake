tessaline_add_test(tst_colors CORE SOURCES tst_colors.cpp)
tessaline_add_test(tst_colorsworkbench SOURCES tst_colorsworkbench.cpp)
tessaline_add_test(tst_theme SOURCES tst_theme.cpp)
