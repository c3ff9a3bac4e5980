#include <QTest>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include "platform/parallelwork.h"

namespace {

// What one call did: how often each index ran, on which threads, what each
// index wrote (plainly, to be read after the call returns) and the order of
// the indices the calling thread ran.
class ParallelRecord
{
public:
    explicit ParallelRecord(int count)
        : m_runs(std::make_unique<std::atomic<int>[]>(std::size_t(std::max(count, 0)))),
          m_written(std::size_t(std::max(count, 0)), -1), m_count(count)
    {
        for (int i = 0; i < count; ++i)
            m_runs[i] = 0;
    }

    void ran(int i)
    {
        m_runs[i].fetch_add(1);
        m_written[std::size_t(i)] = i;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threads.insert(std::this_thread::get_id());
        if (std::this_thread::get_id() == m_caller)
            m_callerOrder.push_back(i);
    }

    // The indices that did not run exactly once, and whose writes are not seen.
    QVector<int> faults() const
    {
        QVector<int> faults;
        for (int i = 0; i < m_count; ++i)
            if (m_runs[i].load() != 1 || m_written[std::size_t(i)] != i)
                faults.append(i);
        return faults;
    }

    int threads() const { return int(m_threads.size()); }
    bool onCallerAloneInOrder() const
    {
        std::vector<int> all(std::size_t(std::max(m_count, 0)));
        std::iota(all.begin(), all.end(), 0);
        return m_callerOrder == all && (m_count == 0 || threads() == 1);
    }

private:
    std::unique_ptr<std::atomic<int>[]> m_runs;
    std::vector<int> m_written;
    const int m_count;
    const std::thread::id m_caller = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    std::set<std::thread::id> m_threads;
    std::vector<int> m_callerOrder;
};

// Holds each index until `count` indices run at once (with a guard of 10 s),
// so the call shows how many threads it had at the same time.
class ParallelMeeting
{
public:
    explicit ParallelMeeting(int count) : m_count(count) {}
    void arrive()
    {
        m_arrived.fetch_add(1);
        const QDeadlineTimer guard(10000);
        while (m_arrived.load() < m_count && !guard.hasExpired())
            std::this_thread::yield();
        if (m_arrived.load() < m_count)
            m_missed = true;
    }
    bool allMet() const { return !m_missed; }

private:
    const int m_count;
    std::atomic<int> m_arrived{0};
    std::atomic<bool> m_missed{false};
};

} // namespace

class TestParallelWork : public QObject
{
    Q_OBJECT
private slots:
    void everyIndexOnce_data();
    void everyIndexOnce();
    void littleWorkStaysOnTheCaller_data();
    void littleWorkStaysOnTheCaller();
    void helpersJoinTheCaller_data();
    void helpersJoinTheCaller();
    void nestedCallsFinish_data();
    void nestedCallsFinish();
    void callersOnManyThreadsAtOnce();
    void aLimitOfOneKeepsTheCallerAlone();
    void processEndsWithHelpersAwake();
};

void TestParallelWork::everyIndexOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mostThreads");
    for (int count : {0, 1, 2, 7, 64, 1000, 100000})
        for (int most : {0, 1, 2, 6})
            QTest::addRow("%d indices, at most %d threads", count, most) << count << most;
    QTest::newRow("more threads than the CPUs") << 5000 << 1000;
}

// Each index runs once, its writes are seen when the call returns, and the
// call never runs on more threads than its cap, its indices or the CPUs.
void TestParallelWork::everyIndexOnce()
{
    QFETCH(int, count);
    QFETCH(int, mostThreads);
    ParallelRecord record(count);
    ParallelWork::forEach(
        count, [&](int i) { record.ran(i); }, 0, 0, mostThreads);
    QCOMPARE(record.faults(), QVector<int>());
    int most = std::min(std::max(count, 1), ParallelWork::threadCount());
    if (mostThreads > 0)
        most = std::min(most, mostThreads);
    QVERIFY2(record.threads() <= most, qPrintable(QString::number(record.threads())));
    if (most == 1)
        QVERIFY(record.onCallerAloneInOrder());
}

void TestParallelWork::littleWorkStaysOnTheCaller_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("totalWork");
    QTest::addColumn<qint64>("minimumWork");
    QTest::newRow("one short of the minimum") << 500 << qint64(199999) << qint64(200000);
    QTest::newRow("no work counted, a minimum asked") << 100 << qint64(0) << qint64(1);
    QTest::newRow("a far larger minimum") << 10000 << qint64(1000000) << qint64(1000000000000);
    QTest::newRow("negative work") << 64 << qint64(-5) << qint64(0);
}

// Below the minimum, every index runs on the calling thread, in order, as a
// plain loop would.
void TestParallelWork::littleWorkStaysOnTheCaller()
{
    QFETCH(int, count);
    QFETCH(qint64, totalWork);
    QFETCH(qint64, minimumWork);
    ParallelRecord record(count);
    ParallelWork::forEach(
        count, [&](int i) { record.ran(i); }, totalWork, minimumWork);
    QCOMPARE(record.faults(), QVector<int>());
    QVERIFY(record.onCallerAloneInOrder());
}

// A limit of one thread runs every later call on the calling thread alone,
// in order, as much work as it has; without the limit the helpers come again.
void TestParallelWork::aLimitOfOneKeepsTheCallerAlone()
{
    const int cpus = ParallelWork::threadCount();
    ParallelWork::setThreadLimit(1);
    QCOMPARE(ParallelWork::threadCount(), 1);
    ParallelRecord record(4096);
    ParallelWork::forEach(4096, [&](int i) { record.ran(i); });
    ParallelWork::setThreadLimit(0);
    QCOMPARE(record.faults(), QVector<int>());
    QVERIFY(record.onCallerAloneInOrder());
    QCOMPARE(ParallelWork::threadCount(), cpus);
    if (cpus < 2)
        return;
    ParallelWork::setThreadLimit(2);
    QCOMPARE(ParallelWork::threadCount(), 2);
    ParallelMeeting meeting(2);
    ParallelWork::forEach(2, [&](int) { meeting.arrive(); });
    ParallelWork::setThreadLimit(0);
    QVERIFY(meeting.allMet());
}

void TestParallelWork::helpersJoinTheCaller_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("mostThreads");
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("four") << 4 << 4;
    QTest::newRow("every CPU, no cap") << ParallelWork::threadCount() << 0;
    QTest::newRow("a cap above the CPUs") << ParallelWork::threadCount() << 1000;
}

// As many indices as threads, each held until all run at once: every
// helper the call may have comes, again and again (from sleep, awake, or new).
void TestParallelWork::helpersJoinTheCaller()
{
    QFETCH(int, threads);
    QFETCH(int, mostThreads);
    if (ParallelWork::threadCount() < threads)
        QSKIP("fewer CPUs to run on than the row needs");
    if (threads < 2)
        QSKIP("one CPU to run on: no helper to meet");
    for (int round = 0; round < 20; ++round) {
        ParallelMeeting meeting(threads);
        ParallelRecord record(threads);
        ParallelWork::forEach(
            threads,
            [&](int i) {
                record.ran(i);
                meeting.arrive();
            },
            0, 0, mostThreads);
        QVERIFY2(meeting.allMet(), qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(record.threads(), threads);
    }
}

void TestParallelWork::nestedCallsFinish_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("innermost");
    QTest::newRow("two levels, few outer") << 2 << 1000 << 0;
    QTest::newRow("two levels, many outer") << 200 << 50 << 0;
    QTest::newRow("three levels") << 12 << 30 << 40;
    QTest::newRow("three levels of one each") << 1 << 1 << 1;
}

// Work that itself calls forEach, on helpers and on the caller alike, runs
// every inner index once and never waits for threads that wait for it.
void TestParallelWork::nestedCallsFinish()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, innermost);
    const int leaves = outer * inner * std::max(innermost, 1);
    auto record = std::make_shared<ParallelRecord>(leaves);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // On a thread of its own, so that a call that never returns fails the
    // test instead of hanging it.
    std::thread([=] {
        ParallelWork::forEach(outer, [&](int o) {
            ParallelWork::forEach(inner, [&](int i) {
                const int leaf = (o * inner + i) * std::max(innermost, 1);
                if (innermost == 0)
                    record->ran(leaf);
                else
                    ParallelWork::forEach(innermost, [&](int k) { record->ran(leaf + k); });
            });
        });
        *finished = true;
    }).detach();
    QTRY_VERIFY_WITH_TIMEOUT(finished->load(), 10000);
    QCOMPARE(record->faults(), QVector<int>());
}

// Calls from several threads at once, short and long, each get their own
// indices done.
void TestParallelWork::callersOnManyThreadsAtOnce()
{
    constexpr int callers = 6;
    constexpr int calls = 300;
    auto faults = std::make_shared<std::atomic<int>>(0);
    auto finished = std::make_shared<std::atomic<int>>(0);
    for (int c = 0; c < callers; ++c)
        std::thread([=] {
            for (int call = 0; call < calls; ++call) {
                const int count = (call * 37 + c * 11) % 200;
                ParallelRecord record(count);
                ParallelWork::forEach(
                    count, [&](int i) { record.ran(i); }, 0, 0, call % 4);
                if (!record.faults().isEmpty())
                    faults->fetch_add(1);
            }
            finished->fetch_add(1);
        }).detach();
    QTRY_COMPARE_WITH_TIMEOUT(finished->load(), callers, 10000);
    QCOMPARE(faults->load(), 0);
}

// A process whose helpers are awake, asleep or still being made when it
// ends does end, and cleanly.
void TestParallelWork::processEndsWithHelpersAwake()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_parallelwork"), QStringLiteral("helpersJoinTheCaller"),
                 QStringLiteral("nestedCallsFinish")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, child.readAll().constData());
}

QTEST_GUILESS_MAIN(TestParallelWork)
#include "tst_parallelwork.moc"
