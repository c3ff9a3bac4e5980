/*
 * Checks free functions of DeveloperBatch against literal expected values, mostly on plain strings
 * and lists. Slots with a matching _data slot run once for each row it adds, while the others
 * build their input in place. The tests that need real folders create them under one temporary
 * directory shared by the whole test object, so each uses sub-folder names of its own. Nothing
 * else is carried from one test to the next, so their order does not matter.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include "service/developerbatch.h"

using namespace DeveloperBatch;

// The chart-free parts of the developer batch tools: counts, names and
// places of what the batches write, case folders and the statistics report.
class TestDeveloperBatch : public QObject
{
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void rewindTargets_data();
    void rewindTargets();
    void randomTargetsNumberFoldersAcrossSources();
    void pictureGroups_data();
    void pictureGroups();
    void serviceOutputNames();
    void failedCaseNamesStayOneFileName();
    void casesOfACollection();
    void requestFileNames();
    void step2PictureNames();
    void rewindCaseWords_data();
    void rewindCaseWords();
    void statisticsReportAndStartTime();

private:
    QTemporaryDir m_dir;
    // Creates missing parent folders first, since QFile::open does not make them. QVERIFY returns
    // only from this helper: after a failed open the calling test is marked failed but still runs
    // on.
    void touch(const QString& relative, const QByteArray& bytes = "x")
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

void TestDeveloperBatch::counts_data()
{
    QTest::addColumn<QList<int>>("list1");
    QTest::addColumn<QList<int>>("list2");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("added");
    // Each element is looked up in the other list, and repeats are not paired off. The single 2 on
    // the right covers both 2s on the left, so only 1 and 5 are deleted, and 3 is added. Pairing
    // would give 3 deleted.
    QTest::newRow("repetitions") << QList<int>{1, 2, 2, 5} << QList<int>{2, 3} << 2 << 1;
    QTest::newRow("empty first") << QList<int>{} << QList<int>{2, 3} << 0 << 2;
    // Unmatched repeats count separately: 4, 4 and 1 make 3, not 2.
    QTest::newRow("empty second") << QList<int>{4, 4, 1} << QList<int>{} << 3 << 0;
}

void TestDeveloperBatch::counts()
{
    QFETCH(QList<int>, list1);
    QFETCH(QList<int>, list2);
    QFETCH(int, deleted);
    QFETCH(int, added);
    QCOMPARE(getDeleteCount_ofTwoList(list1, list2), deleted);
    QCOMPARE(getAddCount_ofTwoList(list1, list2), added);
}

void TestDeveloperBatch::rewindTargets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    // The word after rewind_ up to the first blank is the case folder. The next word is the
    // sub-folder and also stays at the start of the file name, so II appears twice in the target.
    QTest::newRow("case, sub-folder, rest") << "/data/rewind_CaseA-12 II ArrowLineData.json"
                                            << "/preset/CaseA-12/II/II ArrowLineData.json";
    QTest::newRow("no blank") << "/data/rewind_CaseA.json"
                              << "";
    QTest::newRow("not rewound") << "/data/CaseA II x.json"
                                 << "";
    // An empty target means the file is refused. Taking .. as a folder name would lead out of the
    // preset folder, so it is refused in both the case and the sub-folder position.
    QTest::newRow("parent as case") << "/data/rewind_.. II x.json"
                                    << "";
    QTest::newRow("parent as sub-folder") << "/data/rewind_A .. x.json"
                                          << "";
}

void TestDeveloperBatch::rewindTargets()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QCOMPARE(rewindTarget("/preset", file), target);
}

// Folders are numbered by name within a source, and the numbers run on into the next source: A, b,
// c are 1 to 3, then X, y are 4 and 5. Picking 2 and 4 therefore gives b and X.
void TestDeveloperBatch::randomTargetsNumberFoldersAcrossSources()
{
    for (const char* folder : {"src1/c", "src1/A", "src1/b", "src2/y", "src2/X"})
        QVERIFY(QDir().mkpath(m_dir.filePath(folder)));
    // A plain file must not take a number. If it did, the count would be 6 and the numbers after
    // it would shift.
    touch("src1/a file.txt");
    const QStringList lines =
        randomTargetLines({m_dir.filePath("src1"), m_dir.filePath("src2")}, {2, 4});
    QCOMPARE(lines, QStringList({"#1\t| 2:b", "#2\t| 4:X", "count: 5"}));
}

void TestDeveloperBatch::pictureGroups_data()
{
    QTest::addColumn<QString>("name");
    // The enum is carried as an int so that the data table needs no metatype for PictureGroup.
    QTest::addColumn<int>("group");
    QTest::newRow("Si-B1, excluded by -B") << "Si-B1" << int(PictureGroup::None);
    QTest::newRow("Al-b2, excluded by -b") << "Al-b2" << int(PictureGroup::None);
    QTest::newRow("In-4") << "In-4" << int(PictureGroup::None);
    // The name holds both Si and N, and Si decides. GaN-2 below has N without Si and goes to the
    // Al group.
    QTest::newRow("SiN-IV holds Si") << "SiN-IV" << int(PictureGroup::O);
    QTest::newRow("GaN-2 holds N") << "GaN-2" << int(PictureGroup::Al);
    QTest::newRow("Al-1") << "Al-1" << int(PictureGroup::Al);
    QTest::newRow("C-1") << "C-1" << int(PictureGroup::O);
}

void TestDeveloperBatch::pictureGroups()
{
    QFETCH(QString, name);
    QFETCH(int, group);
    QCOMPARE(int(pictureGroup(name)), group);
}

void TestDeveloperBatch::serviceOutputNames()
{
    const ServiceOutput out = serviceOutput("/b", "Qor", QDate(2024, 3, 7));
    QCOMPARE(out.batchFolder, QString("/b/Batch_AutoRun"));
    QCOMPARE(out.pictureFolder, QString("/b/Batch_AutoRun/output_2024_03_07_Qor_PNG"));
    QCOMPARE(out.curveFolder, QString("/b/Batch_AutoRun/output_2024_03_07_Qor_TXT"));
    QCOMPARE(out.alPicture("", "Sample7"),
             QString("/b/Batch_AutoRun/output_2024_03_07_Qor_PNG/Sample7_Al.png"));
    QCOMPARE(out.oPicture("", "Sample7"),
             QString("/b/Batch_AutoRun/output_2024_03_07_Qor_PNG/Sample7_O.png"));
    QCOMPARE(out.curveFile("", "Sample7"),
             QString("/b/Batch_AutoRun/output_2024_03_07_Qor_TXT/Sample7.txt"));
    // 0 is a valid id, so an unknown creator has to be recognised by -1 and not by a zero test.
    QCOMPARE(apiIdOfCreator("RoRuz"), 0);
    QCOMPARE(apiIdOfCreator("Pruv"), 3);
    QCOMPARE(apiIdOfCreator("User"), -1);
}

void TestDeveloperBatch::failedCaseNamesStayOneFileName()
{
    const QString recorded = "FAIL__please check API error msg by redo this case in non_batch mode";
    QCOMPARE(firstFailure({"Warning__x", recorded, "fail__later"}), recorded);
    QCOMPARE(firstFailure({"Warning__x", "skip"}), QString());
    const ServiceOutput out = serviceOutput("/b", "Qor", QDate(2024, 3, 7));
    // The failure text goes in front of the case name, and the _Al.png ending stays as it is for a
    // successful case.
    QCOMPARE(out.alPicture(failurePrefix(recorded), "Sample7"),
             "/b/Batch_AutoRun/output_2024_03_07_Qor_PNG/FAILED_" + recorded + "__Sample7_Al.png");
    // A service text with folders in it stays one name in the picture folder.
    QCOMPARE(failurePrefix("fail__../../etc/x\\y\nz"), QString("FAILED_fail__.._.._etc_x_y_z__"));
    // A long service message keeps its start, whole characters only.
    const QString longMessage =
        "FAIL " + QString(200, QChar(0x00e9)) + QString::fromUtf8("\U0001F600");
    // mid(7) drops the leading FAILED_ and chopped(2) the closing __, which leaves the shortened
    // message alone.
    const QString cut = failurePrefix(longMessage).mid(7).chopped(2);
    // The length is limited in UTF-8 bytes, not characters. FAIL and its blank take 5 bytes and
    // each 0x00e9 takes 2, so 57 of them reach 119 bytes, and one more would make 121.
    QCOMPARE(cut, "FAIL " + QString(57, QChar(0x00e9)));
    // The last character needs 4 bytes after 119 and is dropped whole. Cutting inside it would
    // leave half of a surrogate pair in the file name.
    QCOMPARE(failurePrefix(QString(119, 'x') + QString::fromUtf8("\U0001F600")),
             "FAILED_" + QString(119, 'x') + "__");
}

void TestDeveloperBatch::casesOfACollection()
{
    touch("cases/Run7/Run7 - ActionList.txt");
    touch("cases/Run7/11.txt");
    touch("cases/Run7/1.txt");
    touch("cases/Run7/Run7 - Total.txt");
    touch("cases/only curves/1.txt");
    QStringList skipped;
    // With true, a folder without an action list is no case and its path goes to skipped. With
    // false, the same folder is accepted, as the second call shows.
    const QList<BatchCase> cases = batchCases(m_dir.filePath("cases"), true, &skipped);
    QCOMPARE(cases.size(), 1);
    QCOMPARE(cases[0].name, QString("Run7"));
    // The step 1 snapshot itself, whatever the listing order.
    QCOMPARE(cases[0].curveFile, m_dir.filePath("cases/Run7/1.txt"));
    QCOMPARE(cases[0].actionList, m_dir.filePath("cases/Run7/Run7 - ActionList.txt"));
    QCOMPARE(skipped, QStringList{m_dir.filePath("cases/only curves")});

    // Emptied so that the isEmpty check below speaks for the second call alone.
    skipped.clear();
    QCOMPARE(batchCases(m_dir.filePath("cases"), false, &skipped).size(), 2);
    QVERIFY(skipped.isEmpty());
}

void TestDeveloperBatch::requestFileNames()
{
    BatchCase c;
    c.name = "Run7";
    c.curveFile = "/cases/Run7/1.txt";
    // Without an output folder the request lies beside the curve file and takes its base name. In
    // a given output folder it takes the case name, because many cases may have a curve called
    // 1.txt.
    QCOMPARE(requestFileName(c, ""), QString("/cases/Run7/1_request.json"));
    QCOMPARE(requestFileName(c, "/out/"), QString("/out/Run7_request.json"));
}

void TestDeveloperBatch::step2PictureNames()
{
    QString folder, name;
    QVERIFY(
        step2Picture("/d/Step2_Choose100Case/GaN/012/8.txt", "SiN-IV,Si-II,Si-1", &folder, &name));
    QCOMPARE(folder, QString("/d/Step2_Choose100Case/SiN-IV,Si-II,Si-1"));
    // The two folders above the curve file make the name, each followed by a blank, hence the
    // blank before .png. The curve's own name, 8, is not used.
    QCOMPARE(name, QString("GaN 012 .png"));
    QVERIFY(!step2Picture("/d/other/GaN/012/8.txt", "Si-III,SiN-IV", &folder, &name));
}

void TestDeveloperBatch::rewindCaseWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("word");
    // Only the first and the last word are given back, so blue is ignored. A single word serves as
    // both.
    QTest::newRow("three words") << "GaN blue 012" << true << "GaN"
                                 << "012";
    QTest::newRow("one word") << "GaN" << true << "GaN"
                              << "GaN";
    QTest::newRow("parent as case") << "GaN .." << false << ""
                                    << "";
}

void TestDeveloperBatch::rewindCaseWords()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QString, group);
    QFETCH(QString, word);
    QString g, w;
    // The qualifier is needed: inside the class the plain name finds the test slot, which takes no
    // arguments.
    QCOMPARE(DeveloperBatch::rewindCaseWords(name, &g, &w), ok);
    // After a refusal the two output strings are left unchecked.
    if (ok) {
        QCOMPARE(g, group);
        QCOMPARE(w, word);
    }
}

void TestDeveloperBatch::statisticsReportAndStartTime()
{
    QJsonObject stamp{{"startTime", "2020.01.01 00:00:00"}, {"endTime", "2020.04.20 11:17:30"}};
    const QJsonObject document{
        {"type", "arrowList"},
        {"arrowStatistics",
         QJsonObject{{"time", QJsonObject{{"timeStamp", QJsonArray{stamp}}, {"totalTime", 0}}},
                     {"version", "v10.6.30"}}}};
    const QJsonObject refreshed = withStartTime(document, "2020.04.20 10:17:30");
    const QJsonObject time = refreshed["arrowStatistics"].toObject()["time"].toObject();
    QCOMPARE(time["timeStamp"].toArray()[0].toObject()["startTime"].toString(),
             QString("2020.04.20 10:17:30"));
    // The total is worked out again in minutes from the new start: 10:17:30 to 11:17:30 is 60,
    // replacing the stored 0.
    QCOMPARE(time["totalTime"].toDouble(), 60.0);
    QCOMPARE(refreshed["type"].toString(), QString("arrowList"));

    QJsonObject first = refreshed["arrowStatistics"].toObject();
    first["resultAnalysis"] = QJsonObject{{"Qor", "100%"}, {"User", "0%"}};
    first["addCountAnalysis"] = QJsonObject{{"Al", 1}, {"In", 2}};
    first["deleteCountAnalysis"] = QJsonObject{{"Ga", 1}};
    // The copy keeps the time and the Ga entry of the first case, so both cases have 60 minutes
    // and one Ga deletion entry.
    QJsonObject second = first;
    second["resultAnalysis"] = QJsonObject{{"Qor", "62.5%"}, {"User", "37.5%"}};
    second["addCountAnalysis"] = QJsonObject{{"In", 1}};
    second["version"] = "v10.6.29, v10.6.30";
    const StatisticsReport report = statisticsReport(
        {{"CaseA-12", "/a.json", first}, {"CaseB-1", "", {}}, {"CaseC-3", "/c.json", second}});
    // The analysis lines count the cases in which a name occurs and do not add up its values: In
    // has 2 and 1, yet gives 2, not 3. CaseB-1 has no statistics and gets no line.
    QCOMPARE(report.lines,
             QStringList({"CaseA-12 [Qor, 100] [User, 0] 1 60 v10.6.30 ",
                          "CaseC-3 [Qor, 62.5] [User, 37.5] 0 60 v10.6.29, v10.6.30 ",
                          "addCount Analysis", "Al, 1", "In, 2", "deleteCount Analysis", "Ga, 2"}));
    // CaseB-1 is still listed among the names but adds no time, so the two rows cannot be matched
    // by position.
    QCOMPARE(report.clipboardText, QString("CaseA-12, CaseB-1, CaseC-3, \n60, 60, \n"));
    // Only the first two parts between hyphens are kept, and a name without a hyphen stays whole.
    QCOMPARE(statisticsCaseName("CaseA-12-extra-words"), QString("CaseA-12"));
    QCOMPARE(statisticsCaseName("single"), QString("single"));
}

QTEST_GUILESS_MAIN(TestDeveloperBatch)
#include "tst_developerbatch.moc"
