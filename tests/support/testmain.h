#pragma once

// The test classes of one folder share an executable (see tests/CMakeLists.txt),
// and every source of it is compiled with this header included first. Each
// source's QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN then registers
// its class under the source's file name, with the same application object and
// set-up as Qt's own macro, instead of defining main(); testmain.cpp runs the
// class named by the executable's first argument.

#include <QtTest/qtest.h>

#include "support/testregistry.h"

#define TESSALINE_TEST_CONCAT_(a, b) a##b
#define TESSALINE_TEST_CONCAT(a, b) TESSALINE_TEST_CONCAT_(a, b)
#define TESSALINE_TEST_REGISTRATION(body)                                                \
    static const ::TestMain::Registration TESSALINE_TEST_CONCAT(testMainRegistration_,  \
                                                                __COUNTER__)(            \
        __FILE__, [](int argc, char* argv[]) -> int { body });

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                           \
    TESSALINE_TEST_REGISTRATION(::TestMain::ignoreLeaksWhileTheApplicationStarts();      \
                                QTEST_MAIN_IMPL(TestObject))

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                   \
    TESSALINE_TEST_REGISTRATION(                                                         \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                          \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();               \
        ::TestMain::ignoreLeaksWhileTheApplicationStarts();                              \
        QCoreApplication app(argc, argv);                                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                         \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                   \
    TESSALINE_TEST_REGISTRATION(                                                         \
        TESTLIB_SELFCOVERAGE_START(TestObject)                                           \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);)
