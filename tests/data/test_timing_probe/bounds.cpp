// Probe of check_test_timing.py: assertions on the clock. The first four
// bound an elapsed time below 10 s and fail; the last two are hang guards.
#include <QElapsedTimer>
#include <QTest>
#include <chrono>

namespace {
constexpr int guardMs = 10000;

qint64 stopAndTime(QElapsedTimer& timer)
{
    stop();
    return timer.elapsed();
}
} // namespace

void TestProbe::bounds()
{
    QElapsedTimer timer;
    timer.start();
    QVERIFY(timer.elapsed() < 5000);
    const qint64 ended = stopAndTime(timer);
    QVERIFY2(ended >= 0 && ended < 1000, qPrintable(QString::number(ended)));
    QVERIFY(timer.nsecsElapsed() < 2e9);
    const auto start = std::chrono::steady_clock::now();
    QVERIFY(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                             start)
                .count() < 3);
    QVERIFY(timer.elapsed() < 3 * guardMs);
    QVERIFY2(stopAndTime(timer) < 60000, "a minute");
}
