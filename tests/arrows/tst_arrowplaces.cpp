// Where a project's arrow files lie and how they are named, and how the
// anchors of an MQW arrow pair are matched one to one; plain rules.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "arrows/arrowlinefile.h"
#include "arrows/mqwanchorpairing.h"

using Doubles = QList<double>;

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the rows for the slot of the same name. The class holds no state, so a slot can be run on
// its own.
class TestArrowPlaces : public QObject
{
    Q_OBJECT
private slots:
    void fileNameMatchesCreator_data();
    void fileNameMatchesCreator();
    void creatorFilesInNameOrder();
    void userJsonFileWinsOverAnOlderTextFile();
    void userJsonFileWinsOverABackupCopy();
    void noMatchingFile();
    void searchFolder();
    void sideFileSuffix_data();
    void sideFileSuffix();
    void anchorPairs_data();
    void anchorPairs();
    void shortVersionLevelsCycle();
};

void TestArrowPlaces::fileNameMatchesCreator_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("creator");
    QTest::addColumn<bool>("matches");
    QTest::newRow("user json") << "run - ArrowLineData.json" << "User" << true;
    QTest::newRow("user text") << "run - ArrowLineData.txt" << "User" << true;
    // This name also ends in ArrowLineData.json, so the User rule has to turn away names marked
    // Qor. Otherwise a Qor file could be taken for the user's.
    QTest::newRow("user not Qor") << "run Qor - ArrowLineData.json" << "User" << false;
    QTest::newRow("Qor") << "run Qor - ArrowLineData.json" << "Qor" << true;
    QTest::newRow("Qor without json") << "run Qor - ArrowLineData.txt" << "Qor" << false;
    QTest::newRow("revised api") << "x apiArrowData.json" << "UserRevisedAPIArrow" << true;
    QTest::newRow("revised prefix") << "x UserRevisedApiArrowData.json" << "UserRevisedAPIArrow"
                                    << true;
    // Two spellings count: apiArrowData.json with a small a, or the full
    // UserRevisedApiArrowData.json. A capital A without the prefix fits neither.
    QTest::newRow("api without prefix") << "x ApiArrowData.json" << "UserRevisedAPIArrow" << false;
    QTest::newRow("case matters") << "run - arrowlinedata.json" << "User" << false;
    QTest::newRow("other creator") << "run - ArrowLineData.json" << "RoRuz" << false;
}

void TestArrowPlaces::fileNameMatchesCreator()
{
    QFETCH(QString, fileName);
    QFETCH(QString, creator);
    QFETCH(bool, matches);
    QCOMPARE(ArrowLineFile::fileNameMatchesCreator(fileName, creator), matches);
}

namespace {
// The file stays empty, which is enough because the lookups under test go by name. A failing
// QVERIFY returns from this helper only, so the calling slot carries on with the failure already
// recorded.
void touch(const QTemporaryDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

void TestArrowPlaces::creatorFilesInNameOrder()
{
    QTemporaryDir dir;
    touch(dir, "run - ArrowLineData.json");
    touch(dir, "run Qor - ArrowLineData.json");
    // Made last but first by name, so the User lookup below would give another file if it followed
    // the order of creation.
    touch(dir, "b - ArrowLineData.json");
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.path(), "User"),
             QDir(dir.path()).absoluteFilePath("b - ArrowLineData.json"));
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.path(), "Qor"),
             QDir(dir.path()).absoluteFilePath("run Qor - ArrowLineData.json"));
}

void TestArrowPlaces::userJsonFileWinsOverAnOlderTextFile()
{
    QTemporaryDir dir;
    touch(dir, "a - ArrowLineData.txt");
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.path(), "User"),
             QDir(dir.path()).absoluteFilePath("a - ArrowLineData.txt"));
    // By name order the text file would still win, as "a" sorts before "b". The changed answer
    // shows that the JSON ending is weighed before the order, and that the folder is read again on
    // each call.
    touch(dir, "b - ArrowLineData.json");
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.path(), "User"),
             QDir(dir.path()).absoluteFilePath("b - ArrowLineData.json"));
}

// A copy whose name only holds the JSON name sorts first, but is not the file.
void TestArrowPlaces::userJsonFileWinsOverABackupCopy()
{
    QTemporaryDir dir;
    // While it is alone in the folder the copy is still returned: a name that merely contains the
    // JSON name is a fallback, and a name that ends in it is preferred.
    touch(dir, "a - ArrowLineData.json.bak");
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.path(), "User"),
             QDir(dir.path()).absoluteFilePath("a - ArrowLineData.json.bak"));
    touch(dir, "b - ArrowLineData.json");
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.path(), "User"),
             QDir(dir.path()).absoluteFilePath("b - ArrowLineData.json"));
}

void TestArrowPlaces::noMatchingFile()
{
    QTemporaryDir dir;
    touch(dir, "run.txt");
    // A folder with a fitting name must not be returned, since the caller expects a file it can
    // open.
    QVERIFY(QDir(dir.path()).mkdir("c - ArrowLineData.json"));
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.path(), "User"), QString());
    // A folder that does not exist gives the same empty result as a folder without a match.
    QCOMPARE(ArrowLineFile::findCreatorFile(dir.filePath("missing"), "User"), QString());
}

void TestArrowPlaces::searchFolder()
{
    QCOMPARE(ArrowLineFile::searchFolderOf("/data/p1/steps.txt"), QStringLiteral("/data/p1"));
    // With no file path to start from, the search falls back to the parent of the current
    // directory, not to the current directory itself.
    QDir parent = QDir::current();
    parent.cdUp();
    QCOMPARE(ArrowLineFile::searchFolderOf(QString()), parent.absolutePath());
}

void TestArrowPlaces::sideFileSuffix_data()
{
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text save") << "d/run - ArrowLineData.txt" << "d/run - ArrowLineData.json";
    // Only the ending may change. Replacing each ".txt" in the path would turn the folder into
    // a.json.d and point to a place that does not exist.
    QTest::newRow(".txt in a folder name") << "d/a.txt.d/run - ArrowLineData.txt"
                                           << "d/a.txt.d/run - ArrowLineData.json";
    QTest::newRow(".txt inside the name") << "d/x.txt.bak - ArrowLineData.txt"
                                          << "d/x.txt.bak - ArrowLineData.json";
    // A path that does not end in .txt comes back unchanged, with no .json added.
    QTest::newRow("other suffix") << "d/run - ArrowLineData.tsl" << "d/run - ArrowLineData.tsl";
}

void TestArrowPlaces::sideFileSuffix()
{
    QFETCH(QString, renamed);
    QFETCH(QString, expected);
    QCOMPARE(ArrowLineFile::sideFileJsonPath(renamed), expected);
}

void TestArrowPlaces::anchorPairs_data()
{
    QTest::addColumn<Doubles>("start");
    QTest::addColumn<Doubles>("end");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<Doubles>("startOut");
    QTest::addColumn<Doubles>("endOut");
    QTest::newRow("equal counts") << Doubles{100, 200} << Doubles{90, 210} << true
                                  << Doubles{100, 200} << Doubles{90, 210};
    // The shorter side picks from the longer one: 100 takes 90 (10 away, against 50 for 150), 200
    // takes 210, and 150 is dropped. The next row is the mirror case, where 140 is dropped from
    // the start side.
    QTest::newRow("start fewer") << Doubles{100, 200} << Doubles{90, 150, 210} << true
                                 << Doubles{100, 200} << Doubles{90, 210};
    QTest::newRow("end fewer") << Doubles{100, 140, 200} << Doubles{90, 210} << true
                               << Doubles{100, 200} << Doubles{90, 210};
    // The anchor 50 is 10 away from both 40 and 60 and takes the lower one, so 60 is left out.
    QTest::newRow("nearest, lower on a tie") << Doubles{0, 50, 100} << Doubles{0, 40, 60, 100}
                                             << true << Doubles{0, 50, 100}
                                             << Doubles{0, 40, 100};
    QTest::newRow("one anchor") << Doubles{100} << Doubles{90, 150} << false << Doubles{}
                                << Doubles{};
    // An empty side is reported as usable with both outputs empty, unlike a single anchor, which
    // is refused. A true result therefore does not promise that there are pairs.
    QTest::newRow("one side empty") << Doubles{} << Doubles{1, 2, 3} << true << Doubles{}
                                    << Doubles{};
}

void TestArrowPlaces::anchorPairs()
{
    QFETCH(Doubles, start);
    QFETCH(Doubles, end);
    QFETCH(bool, usable);
    QFETCH(Doubles, startOut);
    QFETCH(Doubles, endOut);
    Doubles a;
    Doubles b;
    QCOMPARE(MqwAnchorPairing::matchPair(start, end, &a, &b), usable);
    // After a refusal the contents of the two outputs are left open, so they are compared only for
    // usable pairs.
    if (usable) {
        QCOMPARE(a, startOut);
        QCOMPARE(b, endOut);
    }
}

void TestArrowPlaces::shortVersionLevelsCycle()
{
    // Seven levels fall from 0.95 to 0.65 in steps of 0.05 and then start again, so index 7 gives
    // 0.95 and index 9 gives 0.85.
    const Doubles expected{0.95, 0.90, 0.85, 0.80, 0.75, 0.70, 0.65, 0.95, 0.90, 0.85};
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(MqwAnchorPairing::shortVersionLevel(n), expected.at(n));
}

// Paths and numbers need no window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestArrowPlaces)
#include "tst_arrowplaces.moc"
