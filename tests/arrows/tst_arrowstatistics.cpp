/*
 * Checks the statistics block that an arrow list writes into its JSON: arrow counts, creator
 * shares, program versions and working time. Most tests fill an ArrowList by hand, take its JSON
 * and compare the block, while others feed the time, version and merge functions directly. The end
 * of a working period comes from the shared ClockSource, so a test that checks it scripts the
 * clock before it asks for the JSON, and cleanup clears that script again. Merging folds the
 * statistics of a fresh save into a stored document. Tests that fill a list free its arrows with
 * deleteAllArrowData at their end.
 */
#include <QTest>

#include <QJsonArray>

#include "platform/usercharacter.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "arrows/arrowstatistics.h"
#include "platform/clocksource.h"

namespace {

// Times are held as text in the form "2024.05.02 10:00:00". An empty start text stands for a
// period whose start was never set.
QJsonObject stamp(const QString& start, const QString& end)
{
    return QJsonObject{{"startTime", start}, {"endTime", end}};
}

// Uses the parser under test, so a break in the time format that timeTexts checks also upsets the
// tests that set a clock or a start time through this helper.
QDateTime clockAt(const QString& text)
{
    return arrowTimeFromText(text);
}

// Returns a heap arrow that the caller must put into a list or delete. With the default curves it
// is counted under the pair key "In-1_In-2".
ArrowData* arrowBy(const QString& creator, double key,
                   const QString& start = QStringLiteral("In-1"),
                   const QString& end = QStringLiteral("In-2"))
{
    auto* arrow = new ArrowData(1, nullptr, start, end, QString());
    arrow->setArrowCreator(creator);
    arrow->setStartKey(key);
    arrow->setEndKey(key + 1);
    return arrow;
}

} // namespace

class TestArrowStatistics : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void timeTexts();
    void timeSums_data();
    void timeSums();
    void statisticsOfOneSave();
    void creatorShares();
    void deletedArrowsPerCurvePair();
    void mergeKeepsTheFirstRecordAndKnownKeys();
    void mergeOntoAFileWithoutStatistics();
    void versionList_data();
    void versionList();
    void stampsOrderByEndTime();
    void yaxisStatisticsHoldVersionAndTime();
};

// Runs after each slot and each data row, failed ones included. The clock is one instance for the
// whole process, so a leftover script would reach the next test.
void TestArrowStatistics::cleanup()
{
    ClockSource::instance().clearScript();
}

void TestArrowStatistics::timeTexts()
{
    const QDateTime time(QDate(2024, 3, 7), QTime(9, 5, 4));
    QCOMPARE(arrowTimeText(time), QStringLiteral("2024.03.07 09:05:04"));
    QCOMPARE(arrowTimeFromText(QStringLiteral("2024.03.07 09:05:04")), time);
    // An invalid time becomes an empty text, which is how a start time that was never set shows up
    // in a stamp.
    QCOMPARE(arrowTimeText(QDateTime()), QString());
    QVERIFY(!arrowTimeFromText(QStringLiteral("07.03.2024 09:05")).isValid());
}

// The total runs in minutes from the first start to the last stamp's end, pauses included. The
// accumulated time joins overlapping stamps into runs and adds up the runs.
void TestArrowStatistics::timeSums_data()
{
    QTest::addColumn<QJsonArray>("stamps");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("accumulated");
    const QString day = QStringLiteral("2024.05.02 ");
    QTest::newRow("none") << QJsonArray() << 0.0 << 0.0;
    QTest::newRow("one stamp of 90 s")
        << QJsonArray{stamp(day + "10:00:00", day + "10:01:30")} << 1.5 << 1.5;
    // The total is 10:00:00 to 11:15:30, or 75.5 minutes. The accumulated time adds whole minutes
    // per run, 30 + 15 = 45, whereas the lone stamp in the row above keeps its half minute.
    QTest::newRow("two separate periods") << QJsonArray{stamp(day + "10:00:00", day + "10:30:00"),
                                                        stamp(day + "11:00:00", day + "11:15:30")}
                                          << 75.5 << 45.0;
    QTest::newRow("overlapping periods") << QJsonArray{stamp(day + "10:00:00", day + "10:30:00"),
                                                       stamp(day + "10:20:00", day + "10:40:00")}
                                         << 40.0 << 40.0;
    // The second period lies inside the first, and the end is taken from the last stamp, not from
    // the latest end: 10:00 to 10:20 gives 20 minutes, not 60.
    QTest::newRow("a run ends with its last period")
        << QJsonArray{stamp(day + "10:00:00", day + "11:00:00"),
                      stamp(day + "10:10:00", day + "10:20:00")}
        << 20.0 << 20.0;
    // A start equal to the previous end does not join the two. The runs of 10.5 and 9.5 minutes
    // are cut to 10 and 9 before they are added, giving 19 where the total is 20.
    QTest::newRow("touching periods are separate runs")
        << QJsonArray{stamp(day + "10:00:00", day + "10:10:30"),
                      stamp(day + "10:10:30", day + "10:20:00")}
        << 20.0 << 19.0;
    QTest::newRow("start never set") << QJsonArray{stamp("", day + "10:00:00")} << 0.0 << 0.0;
    // The first stamp is a run of 10 minutes. The other two join into 10:00:00 to 10:45:45, cut to
    // 45, which makes 55, while the total spans 105.75 minutes from 09:00:00.
    QTest::newRow("three stamps, the last two overlapping")
        << QJsonArray{stamp(day + "09:00:00", day + "09:10:00"),
                      stamp(day + "10:00:00", day + "10:30:00"),
                      stamp(day + "10:15:00", day + "10:45:45")}
        << 105.75 << 55.0;
}

void TestArrowStatistics::timeSums()
{
    QFETCH(QJsonArray, stamps);
    QFETCH(double, total);
    QFETCH(double, accumulated);
    QCOMPARE(getTotalTime_ofTimeStamps(stamps), total);
    QCOMPARE(getAccumulatedTime_ofTimeStamps(stamps), accumulated);
}

void TestArrowStatistics::statisticsOfOneSave()
{
    ArrowList list;
    list.startTime = clockAt(QStringLiteral("2024.05.02 10:00:00"));
    list.append(arrowBy(QStringLiteral("User"), 1));
    list.append(arrowBy(QStringLiteral("User"), 5));
    // Sets the baseline for the counts. The two arrows present now make up recordCount, and only
    // later changes show as deleted or added.
    list.setRecordList(list.arrowList);
    list.removeArrowData_byIndex(1, nullptr);
    list.append(arrowBy(QStringLiteral("User"), 9, QStringLiteral("Al-1"), QStringLiteral("Al-3")));
    // The end time is read while the JSON is built, so the script must be in place before that
    // call. From 10:00:00 to 10:01:30 is 90 seconds, or 1.5 minutes.
    ClockSource::instance().script({clockAt(QStringLiteral("2024.05.02 10:01:30"))});

    const QJsonObject statistics =
        list.getArrowListJsonObject().value("arrowStatistics").toObject();
    // The whole block is compared, so a key added to the statistics fails here until it is listed
    // as well. One of two recorded arrows was removed and one added, which leaves totalCount at 2.
    const QJsonObject expected{
        {"recordCount", 2},
        {"totalCount", 2},
        {"deleteCount", 1},
        {"addCount", 1},
        {"resultAnalysis", QJsonObject{{"User", "100%"}}},
        {"deleteCountAnalysis", QJsonObject{{"In-1_In-2", 1}}},
        {"addCountAnalysis", QJsonObject{{"Al-1_Al-3", 1}}},
        {"version", versionText},
        {"time",
         QJsonObject{{"timeStamp", QJsonArray{stamp("2024.05.02 10:00:00", "2024.05.02 10:01:30")}},
                     {"totalTime", 1.5},
                     {"accumulatedTime", 1.5}}}};
    QCOMPARE(statistics, expected);
    list.deleteAllArrowData(nullptr);
}

void TestArrowStatistics::creatorShares()
{
    ArrowList list;
    list.append(arrowBy(QStringLiteral("RoRuz"), 1));
    list.append(arrowBy(QStringLiteral("User"), 2));
    list.append(arrowBy(QStringLiteral("RoRuz"), 3));
    // No creator is set on this arrow, and it is counted under "N/A" instead of being left out of
    // the shares.
    list.append(new ArrowData(1, nullptr, QString(), QString(), QString()));
    const QJsonObject shares = list.getArrowListJsonObject()
                                   .value("arrowStatistics")
                                   .toObject()
                                   .value("resultAnalysis")
                                   .toObject();
    QCOMPARE(shares, QJsonObject({{"RoRuz", "50%"}, {"User", "25%"}, {"N/A", "25%"}}));
    // The higher index goes first, so that index 1 still means the User arrow in the next call.
    list.removeArrowData_byIndex(3, nullptr);
    list.removeArrowData_byIndex(1, nullptr);
    list.append(arrowBy(QStringLiteral("Qor"), 4));
    // Shares are worked out afresh from the arrows now in the list and rounded to whole percent: 2
    // of 3 gives 67% and 1 of 3 gives 33%. Creators with no arrow left disappear.
    QCOMPARE(list.getArrowListJsonObject()
                 .value("arrowStatistics")
                 .toObject()
                 .value("resultAnalysis")
                 .toObject(),
             QJsonObject({{"RoRuz", "67%"}, {"Qor", "33%"}}));
    list.deleteAllArrowData(nullptr);
}

void TestArrowStatistics::deletedArrowsPerCurvePair()
{
    ArrowList list;
    list.append(arrowBy(QStringLiteral("User"), 1, QStringLiteral("In-1"), QStringLiteral("In-2")));
    // The same two curves in the other direction form a pair of their own, "In-2_In-1", and must
    // not be added to "In-1_In-2".
    list.append(arrowBy(QStringLiteral("User"), 2, QStringLiteral("In-2"), QStringLiteral("In-1")));
    list.append(arrowBy(QStringLiteral("User"), 3, QStringLiteral("In-1"), QStringLiteral("In-2")));
    list.append(arrowBy(QStringLiteral("User"), 4, QStringLiteral("Si-1"), QStringLiteral("Si-2")));
    list.setRecordList(list.arrowList);
    // Removing from the highest index down keeps the remaining indexes valid, and only the Si
    // arrow is left.
    list.removeArrowData_byIndex(2, nullptr);
    list.removeArrowData_byIndex(1, nullptr);
    list.removeArrowData_byIndex(0, nullptr);
    const QJsonObject statistics =
        list.getArrowListJsonObject().value("arrowStatistics").toObject();
    QCOMPARE(statistics.value("deleteCountAnalysis").toObject(),
             QJsonObject({{"In-1_In-2", 2}, {"In-2_In-1", 1}}));
    QCOMPARE(statistics.value("deleteCount").toInt(), 3);
    QCOMPARE(statistics.value("recordCount").toInt(), 4);
    QCOMPARE(statistics.value("totalCount").toInt(), 1);
    // A missing key also reads as an empty object, so this holds whether the entry is written
    // empty or left out.
    QCOMPARE(statistics.value("addCountAnalysis").toObject(), QJsonObject());
    list.deleteAllArrowData(nullptr);
}

void TestArrowStatistics::mergeKeepsTheFirstRecordAndKnownKeys()
{
    const QJsonObject stored{
        {"type", "arrowList"},
        {"arrowList", QJsonArray{QJsonObject{{"arrowId", "old"}}}},
        {"YaxisList", QJsonArray{1}},
        {"arrowStatistics",
         QJsonObject{{"recordCount", 5},
                     {"totalCount", 5},
                     {"deleteCount", 0},
                     {"addCount", 0},
                     {"resultAnalysis", QJsonObject{{"Qor", "100%"}}},
                     {"addCountAnalysis", QJsonObject{{"A_B", 1}, {"C_D", 4}}},
                     {"deleteCountAnalysis", QJsonObject{{"X_Y", 2}}},
                     {"version", "v10.6.29"},
                     {"time", QJsonObject{{"timeStamp", QJsonArray{stamp("2024.05.02 10:00:00",
                                                                         "2024.05.02 10:30:00")}},
                                          {"totalTime", 30},
                                          {"accumulatedTime", 30},
                                          {"note", "kept"}}}}}};
    const QJsonObject fresh{
        {"type", "arrowList"},
        {"arrowList", QJsonArray()},
        {"arrowStatistics",
         QJsonObject{{"recordCount", 9},
                     {"totalCount", 7},
                     {"deleteCount", 3},
                     {"addCount", 1},
                     {"resultAnalysis", QJsonObject{{"User", "100%"}}},
                     {"addCountAnalysis", QJsonObject{{"A_B", 3}, {"E_F", 2}}},
                     {"deleteCountAnalysis", QJsonObject{{"Z_W", 3}}},
                     {"version", "v10.6.30"},
                     {"time", QJsonObject{{"timeStamp", QJsonArray{stamp("2024.05.02 11:00:00",
                                                                         "2024.05.02 11:15:30")}},
                                          {"totalTime", 15.5},
                                          {"accumulatedTime", 15.5}}}}}};
    const QJsonObject merged = mergeArrowStatistics(stored, fresh);
    // Everything but the statistics is the stored document's.
    QCOMPARE(merged.value("arrowList"), stored.value("arrowList"));
    QCOMPARE(merged.value("YaxisList"), stored.value("YaxisList"));
    const QJsonObject statistics = merged.value("arrowStatistics").toObject();
    // recordCount stays at the 5 of the first record, while the other three counts come from the
    // fresh save: 7, 3 and 1.
    QCOMPARE(statistics.value("recordCount").toInt(), 5);
    QCOMPARE(statistics.value("totalCount").toInt(), 7);
    QCOMPARE(statistics.value("deleteCount").toInt(), 3);
    QCOMPARE(statistics.value("addCount").toInt(), 1);
    QCOMPARE(statistics.value("resultAnalysis").toObject(), QJsonObject({{"User", "100%"}}));
    // Fresh numbers replace stored ones and are not added to them, so A_B becomes 3 and not 4. C_D
    // keeps its 4 because the fresh save lacks it, and E_F is dropped because the stored document
    // does not know it.
    QCOMPARE(statistics.value("addCountAnalysis").toObject(),
             QJsonObject({{"A_B", 3}, {"C_D", 4}}));
    QCOMPARE(statistics.value("deleteCountAnalysis").toObject(), QJsonObject({{"X_Y", 2}}));
    QCOMPARE(statistics.value("version").toString(), QStringLiteral("v10.6.29, v10.6.30"));
    const QJsonObject time = statistics.value("time").toObject();
    // The stamps of both saves are kept, and both sums are worked out again from the joined list.
    // The stored 30 and the fresh 15.5 minutes are not simply carried over: the total becomes 75.5
    // and the accumulated time 30 + 15 = 45.
    QCOMPARE(time.value("timeStamp").toArray().size(), 2);
    QCOMPARE(time.value("totalTime").toDouble(), 75.5);
    QCOMPARE(time.value("accumulatedTime").toDouble(), 45.0);
    // Entries in the stored time block that the merge does not work out itself survive.
    QCOMPARE(time.value("note").toString(), QStringLiteral("kept"));
}

void TestArrowStatistics::mergeOntoAFileWithoutStatistics()
{
    ArrowList list;
    list.append(arrowBy(QStringLiteral("User"), 1));
    list.startTime = clockAt(QStringLiteral("2024.05.02 10:00:00"));
    ClockSource::instance().script({clockAt(QStringLiteral("2024.05.02 10:01:00"))});
    const QJsonObject fresh = list.getArrowListJsonObject();
    const QJsonObject stored{{"type", "arrowList"}, {"arrowList", QJsonArray()}};
    const QJsonObject statistics =
        mergeArrowStatistics(stored, fresh).value("arrowStatistics").toObject();
    // With no time block stored, the fresh stamp becomes the first entry of the list.
    QCOMPARE(statistics.value("time").toObject().value("timeStamp").toArray(),
             QJsonArray{stamp("2024.05.02 10:00:00", "2024.05.02 10:01:00")});
    QCOMPARE(statistics.value("recordCount").toInt(), 0);
    // The version stands alone, without a leading separator, when nothing was stored before it.
    QCOMPARE(statistics.value("version").toString(), versionText);
    QCOMPARE(statistics.value("addCountAnalysis").toObject(), QJsonObject());
    QCOMPARE(statistics.value("deleteCountAnalysis").toObject(), QJsonObject());
    list.deleteAllArrowData(nullptr);
}

void TestArrowStatistics::versionList_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("merged");
    QTest::newRow("none stored") << ""
                                 << "v2"
                                 << "v2";
    QTest::newRow("same version") << "v2"
                                  << "v2"
                                  << "v2";
    QTest::newRow("new version") << "v1"
                                 << "v2"
                                 << "v1, v2";
    QTest::newRow("already the last listed") << "v1, v2"
                                             << "v2"
                                             << "v1, v2";
    // Only the last version listed is compared with the fresh one. The text is a history of
    // changes and not a set, so v1 may appear twice.
    QTest::newRow("back to an older version") << "v1, v2"
                                              << "v1"
                                              << "v1, v2, v1";
}

void TestArrowStatistics::versionList()
{
    QFETCH(QString, stored);
    QFETCH(QString, fresh);
    QFETCH(QString, merged);
    QCOMPARE(mergedVersionText(stored, fresh), merged);
}

void TestArrowStatistics::stampsOrderByEndTime()
{
    const QJsonObject early = stamp("", "2024.05.02 10:00:00");
    const QJsonObject late = stamp("", "2024.05.02 10:00:01");
    QVERIFY(timeStampLessThan_byEndTime(early, late));
    QVERIFY(!timeStampLessThan_byEndTime(late, early));
    // Equal end times must give false both ways round, since the standard sort functions require a
    // strict order.
    QVERIFY(!timeStampLessThan_byEndTime(early, early));
}

void TestArrowStatistics::yaxisStatisticsHoldVersionAndTime()
{
    ArrowList list;
    list.append(arrowBy(QStringLiteral("Qor"), 1));
    // No start time is set on this list, so the stamp below has an empty start and only the
    // scripted end.
    ClockSource::instance().script({clockAt(QStringLiteral("2024.05.02 10:01:00"))});
    const QJsonObject document = list.getYaxisListJsonObject();
    QCOMPARE(document.value("type").toString(), QStringLiteral("arrowList"));
    QCOMPARE(document.value("YaxisList").toArray().size(), 1);
    const QJsonObject statistics = document.value("arrowStatistics").toObject();
    // QJsonObject returns its keys sorted, so the expected order does not depend on how they were
    // inserted. The counts and shares of the arrow document do not belong here.
    QCOMPARE(statistics.keys(), QStringList({"time", "version"}));
    QCOMPARE(statistics.value("time").toObject().value("timeStamp").toArray(),
             QJsonArray{stamp("", "2024.05.02 10:01:00")});
    list.deleteAllArrowData(nullptr);
}

// JSON and date handling need no application object, so none is created.
QTEST_APPLESS_MAIN(TestArrowStatistics)
#include "tst_arrowstatistics.moc"
