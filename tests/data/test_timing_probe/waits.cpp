// Probe of check_test_timing.py: fixed waits and short time-outs fail,
// waits for the event with a hang guard of 10 s or more pass.
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <thread>
#include <unistd.h>

void TestProbe::waits()
{
    QTest::qWait(200);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    usleep(1000);
    QThread::msleep(5);
    QTRY_VERIFY_WITH_TIMEOUT(done, 2000);
    QVERIFY(spy.wait(500));
    QTRY_VERIFY(done);
    // Passing: the condition itself, waited for long enough. QTest::qWait(1)
    // in a comment and "sleep_for(1)" in a string are no waits.
    qDebug() << "sleep_for(1)";
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE_WITH_TIMEOUT(count, 1, 10000);
    QVERIFY(QTest::qWaitFor([&] { return done; }, 20000));
    QVERIFY(spy.wait(30000) || spy.count() == 1);
    QCOMPARE(client->elapsedSeconds, 7);
}
