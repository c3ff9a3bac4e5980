/*
 * Checks how arrow lists are written to files and read back: fresh documents, merges into a stored
 * file, overwrites, failed writes, the shape rules for reading, and an older text form. The save
 * tests fill an ArrowList through fillTwoArrows(), save it into a temporary folder and examine the
 * file through fileBytes() or fileObject(). Where times or ids matter, they are scripted in
 * ClockSource and IdSource. Both are shared instances that outlive a test, so cleanup() clears the
 * scripts each time. Filled lists end with deleteAllArrowData(), and arrows returned by the reader
 * belong to the test.
 */
#include <QTest>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cmath>

#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowlist.h"
#include "arrows/arrowstatistics.h"
#include "platform/clocksource.h"
#include "platform/idsource.h"

namespace {

// The Y axis save returns this same text when it fails, although the text names the arrow save.
const QString saveFailure =
    QStringLiteral("File cannot be saved (in func: ArrowList::saveArrowData_inJsonFormat)");

// A file that cannot be opened gives empty bytes, just like an empty file, so tests that care
// whether the file is there also ask QFile::exists().
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Text that is not valid JSON gives an empty object, in which every key reads as undefined.
QJsonObject fileObject(const QString& path)
{
    return QJsonDocument::fromJson(fileBytes(path)).object();
}

// A failed QVERIFY marks the test as failed but leaves only this helper; the calling test goes on.
// The file is closed on return, so the bytes are on disk before the caller saves over them.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QDateTime at(const QString& text)
{
    return arrowTimeFromText(text);
}

// Keys go up by 1 and values by 1e17. tracePoints(299, 3) gives the keys 299, 300 and 301 with
// 1e17, 2e17 and 3e17, which is centred on the second arrow's start key of 300.
NumericPoints tracePoints(double from, int count)
{
    NumericPoints points;
    for (int i = 0; i < count; ++i)
        points.append({from + i, 1e17 * (i + 1)});
    return points;
}

// The caller owns the new arrow until a list takes it. The values are fixed and only the keys
// vary. An arrow counts as created manually only when its creator is "User", so the one by "Qor"
// does not.
ArrowData* arrowOf(const QString& id, double startKey, double endKey,
                   const QString& creator = QStringLiteral("User"))
{
    auto* arrow = new ArrowData(2, nullptr, QStringLiteral("In-1"), QStringLiteral("In-2"), id);
    arrow->setStartKey(startKey);
    arrow->setStartValue(1.5e18);
    arrow->setEndKey(endKey);
    arrow->setEndValue(2.25e18);
    arrow->setArrowCreator(creator);
    arrow->setIsCreatedManually(creator == QLatin1String("User"));
    return arrow;
}

// A list of two arrows with three trait points per end, recorded at the start.
void fillTwoArrows(ArrowList& list)
{
    list.append(arrowOf(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001"), 100, 130));
    // This arrow runs backwards, from 300 to 260, and sets the colour, serial number, trait points
    // and axis flag that the first one leaves at their defaults. A saved file thus contains both
    // cases.
    ArrowData* second = arrowOf(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000002"), 300, 260,
                                QStringLiteral("Qor"));
    second->setCreatorColor(QStringLiteral("#ff6c37"));
    second->setMqwSerialNum(1);
    second->setStartTraitPoints(tracePoints(299, 3));
    second->setEndTraitPoints(tracePoints(259, 3));
    second->setEndCurveInLogAxis(true);
    list.append(second);
    // The record list supplies recordCount in a fresh document. It is set apart from the arrows
    // themselves, so arrows appended later do not change it.
    list.setRecordList(list.arrowList);
    // A fixed start, together with a scripted clock for the end, makes the saved times the same on
    // every run.
    list.startTime = at(QStringLiteral("2024.05.02 10:00:00"));
}

} // namespace

class TestArrowLineFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyListWritesNothing_data();
    void emptyListWritesNothing();
    void folderAsPathFails();
    void freshDocumentIsByteComparable();
    void saveWithoutOverwriteMerges();
    void overwriteReplacesTheFile();
    void unreadableStoredFileGivesTheFreshDocument();
    void failedWriteLeavesTheOldFile();
    void yaxisFileKeepsItsStatistics();
    void readerChecksShapes_data();
    void readerChecksShapes();
    void savedArrowComesBackWithEveryKey();
    void stepArrowTakesGeometryOnly();
    void readArrowsLeavesOutWrongObjects();
    void arrowLinePaths_data();
    void arrowLinePaths();
    void olderTextForm();

private:
    // Replaced for every test and every data row, so no file is left over from one to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Usable only between init() and cleanup(). Qt Test calls the _data functions before init(),
    // so they must not use it.
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestArrowLineFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// Qt Test calls this after a failed test too, so leftover script entries cannot reach the next
// test. Destroying the QTemporaryDir removes the folder with its files.
void TestArrowLineFile::cleanup()
{
    ClockSource::instance().clearScript();
    IdSource::instance().clearScript();
    m_dir.reset();
}

// The rows are the four combinations of the overwrite flag and a file that is there or not.
void TestArrowLineFile::emptyListWritesNothing_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("existing");
    QTest::newRow("no file, overwrite") << true << false;
    QTest::newRow("no file, merge") << false << false;
    QTest::newRow("existing file, overwrite") << true << true;
    QTest::newRow("existing file, merge") << false << true;
}

// Saving an empty list counts as success but never touches the disk: it creates no file and, even
// with overwrite set, does not clear an existing one. The content "kept" is not JSON, so any
// rewriting would show.
void TestArrowLineFile::emptyListWritesNothing()
{
    QFETCH(bool, overwrite);
    QFETCH(bool, existing);
    const QString file = path(QStringLiteral("run - ArrowLineData.json"));
    if (existing)
        writeBytes(file, "kept");
    ArrowList list;
    QCOMPARE(list.saveArrowData_inJsonFormat(file, overwrite), QStringLiteral("done"));
    QCOMPARE(list.saveYaxisData_inJsonFormat(file, overwrite), QStringLiteral("done"));
    QCOMPARE(QFile::exists(file), existing);
    if (existing)
        QCOMPARE(fileBytes(file), QByteArray("kept"));
}

void TestArrowLineFile::folderAsPathFails()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder - ArrowLineData.json")));
    ArrowList list;
    // The list has to hold arrows, because an empty one reports "done" without writing.
    fillTwoArrows(list);
    const QString folder = path(QStringLiteral("folder - ArrowLineData.json"));
    QCOMPARE(list.saveArrowData_inJsonFormat(folder, false), saveFailure);
    QCOMPARE(list.saveArrowData_inJsonFormat(folder, true), saveFailure);
    QCOMPARE(list.saveYaxisData_inJsonFormat(folder, false), saveFailure);
    list.deleteAllArrowData(nullptr);
}

// Without a stored file, merging and overwriting must give the same document, down to the byte.
void TestArrowLineFile::freshDocumentIsByteComparable()
{
    ArrowList list;
    fillTwoArrows(list);
    const QDateTime saved = at(QStringLiteral("2024.05.02 10:01:30"));
    // Each save takes one time from the script. The two are equal because a different end time
    // would make the files differ.
    ClockSource::instance().script({saved, saved});
    const QString first = path(QStringLiteral("a - ArrowLineData.json"));
    const QString second = path(QStringLiteral("b - ArrowLineData.json"));
    QCOMPARE(list.saveArrowData_inJsonFormat(first, true), QStringLiteral("done"));
    QCOMPARE(list.saveArrowData_inJsonFormat(second, false), QStringLiteral("done"));
    QCOMPARE(fileBytes(first), fileBytes(second));
    // The comparison covers key order, indentation and number format as well, so an intended
    // change of the format needs the expected file changed with it.
    QCOMPARE(fileBytes(first),
             fileBytes(QStringLiteral(TESSALINE_TEST_DATA "/arrowlinedata_two_arrows.json")));
    list.deleteAllArrowData(nullptr);
}

// Plays two work sessions on one file. A merge takes the arrows from the list, keeps the first
// session's record count, adds a time stamp and leaves unrelated keys alone.
void TestArrowLineFile::saveWithoutOverwriteMerges()
{
    const QString file = path(QStringLiteral("run - ArrowLineData.json"));
    ArrowList list;
    fillTwoArrows(list);
    // The first save ends its session at 10:30:00, the second at 11:15:30.
    ClockSource::instance().script(
        {at(QStringLiteral("2024.05.02 10:30:00")), at(QStringLiteral("2024.05.02 11:15:30"))});
    QCOMPARE(list.saveArrowData_inJsonFormat(file, true), QStringLiteral("done"));
    // Another key of the stored file stays.
    QJsonObject stored = fileObject(file);
    // The arrow save does not write this key itself, so finding it afterwards proves that the
    // stored document was carried over.
    stored.insert(QStringLiteral("YaxisList"), QJsonArray{QJsonObject{{"arrowId", "y"}}});
    writeBytes(file, QJsonDocument(stored).toJson());

    // Later work: one arrow deleted, two added.
    list.removeArrowData_byIndex(1, nullptr);
    list.append(arrowOf(QStringLiteral("new-1"), 500, 520));
    list.append(arrowOf(QStringLiteral("new-2"), 600, 610));
    // The record list now has three arrows, yet the expected recordCount below is 2, because the
    // count already in the file wins in a merge.
    list.setRecordList(list.arrowList);
    list.startTime = at(QStringLiteral("2024.05.02 11:00:00"));
    QCOMPARE(list.saveArrowData_inJsonFormat(file, false), QStringLiteral("done"));

    const QJsonObject document = fileObject(file);
    QCOMPARE(document.value("type").toString(), QStringLiteral("arrowList"));
    QCOMPARE(document.value("YaxisList"), stored.value("YaxisList"));
    QJsonArray expectedArrows;
    for (const ArrowData* arrow : list.arrowList)
        expectedArrows.append(arrow->toJsonObject());
    // The arrows are replaced and not united: the one deleted from the list must not come back
    // from the file.
    QCOMPARE(document.value("arrowList").toArray(), expectedArrows);
    const QJsonObject statistics = document.value("arrowStatistics").toObject();
    QCOMPARE(statistics.value("recordCount").toInt(), 2);
    // One arrow remained after the removal and two were added, so the total follows the present
    // list.
    QCOMPARE(statistics.value("totalCount").toInt(), 3);
    QCOMPARE(statistics.value("version").toString(), QStringLiteral("v10.6.30"));
    const QJsonObject time = statistics.value("time").toObject();
    QCOMPARE(time.value("timeStamp").toArray(),
             QJsonArray({QJsonObject{{"startTime", "2024.05.02 10:00:00"},
                                     {"endTime", "2024.05.02 10:30:00"}},
                         QJsonObject{{"startTime", "2024.05.02 11:00:00"},
                                     {"endTime", "2024.05.02 11:15:30"}}}));
    // Counted in minutes from the first start to the last end, with the break included: 10:00:00
    // to 11:15:30 is 75.5.
    QCOMPARE(time.value("totalTime").toDouble(), 75.5);
    // The break from 10:30 to 11:00 is not counted. The sessions last 30 and 15.5 minutes, and the
    // expected 45 does not contain the half minute.
    QCOMPARE(time.value("accumulatedTime").toDouble(), 45.0);
    // Written in the JSON library's own indented form.
    QCOMPARE(fileBytes(file), QJsonDocument(document).toJson(QJsonDocument::Indented));
    list.deleteAllArrowData(nullptr);
}

// The stored file holds a foreign key and a record count of 9, both of which a merge would keep.
// With overwrite neither may survive.
void TestArrowLineFile::overwriteReplacesTheFile()
{
    const QString file = path(QStringLiteral("run - ArrowLineData.json"));
    writeBytes(file,
               QJsonDocument(QJsonObject{{"YaxisList", QJsonArray{1}},
                                         {"arrowStatistics", QJsonObject{{"recordCount", 9}}}})
                   .toJson());
    ArrowList list;
    fillTwoArrows(list);
    QCOMPARE(list.saveArrowData_inJsonFormat(file, true), QStringLiteral("done"));
    const QJsonObject document = fileObject(file);
    // QJsonObject returns its keys sorted, so this checks which keys are there and not the order
    // in which they were added.
    QCOMPARE(document.keys(), QStringList({"arrowList", "arrowStatistics", "type"}));
    const QJsonObject statistics = document.value("arrowStatistics").toObject();
    QCOMPARE(statistics.value("recordCount").toInt(), 2);
    QCOMPARE(statistics.value("time").toObject().value("timeStamp").toArray().size(), 1);
    list.deleteAllArrowData(nullptr);
}

// Broken JSON does not make a merge fail. The stored text is dropped and the result has the same
// counts as a first save.
void TestArrowLineFile::unreadableStoredFileGivesTheFreshDocument()
{
    const QString file = path(QStringLiteral("run - ArrowLineData.json"));
    writeBytes(file, "{ \"arrowList\": [ broken");
    ArrowList list;
    fillTwoArrows(list);
    QCOMPARE(list.saveArrowData_inJsonFormat(file, false), QStringLiteral("done"));
    const QJsonObject document = fileObject(file);
    QCOMPARE(document.value("arrowList").toArray().size(), 2);
    QCOMPARE(document.value("arrowStatistics").toObject().value("recordCount").toInt(), 2);
    list.deleteAllArrowData(nullptr);
}

void TestArrowLineFile::failedWriteLeavesTheOldFile()
{
    // The temporary file beside a name of the longest length cannot be
    // renamed into place, which no permission of root bypasses.
    const QString file =
        path(QString(237, QLatin1Char('a')) + QStringLiteral("ArrowLineData.json"));
    QCOMPARE(QFileInfo(file).fileName().size(), 255);
    const QByteArray old = QJsonDocument(QJsonObject{{"type", "arrowList"}}).toJson();
    writeBytes(file, old);
    ArrowList list;
    fillTwoArrows(list);
    // Each way of saving is tried on the same file, as none of them may damage it.
    QCOMPARE(list.saveArrowData_inJsonFormat(file, true), saveFailure);
    QCOMPARE(list.saveArrowData_inJsonFormat(file, false), saveFailure);
    QCOMPARE(list.saveYaxisData_inJsonFormat(file, true), saveFailure);
    QCOMPARE(list.saveData(file),
             QStringLiteral("File cannot be saved (in func: ArrowList::saveData())"));
    // The old bytes are intact because the new content goes to a temporary file first and never
    // directly into the old one.
    QCOMPARE(fileBytes(file), old);
    list.deleteAllArrowData(nullptr);
}

// A merging Y axis save replaces only YaxisList. The arrows and statistics stay as stored, unlike
// in the arrow save, which brings the statistics up to date.
void TestArrowLineFile::yaxisFileKeepsItsStatistics()
{
    const QString file = path(QStringLiteral("run - apiArrowData.json"));
    // These values differ from what a save would write itself, so a recalculated block would be
    // noticed.
    const QJsonObject statistics{{"version", "v1"}, {"time", QJsonObject{{"totalTime", 3}}}};
    writeBytes(file, QJsonDocument(QJsonObject{{"type", "arrowList"},
                                               {"arrowList", QJsonArray{QJsonObject{{"a", 1}}}},
                                               {"YaxisList", QJsonArray{QJsonObject{{"old", 1}}}},
                                               {"arrowStatistics", statistics}})
                         .toJson());
    ArrowList list;
    fillTwoArrows(list);
    QCOMPARE(list.saveYaxisData_inJsonFormat(file, false), QStringLiteral("done"));
    const QJsonObject document = fileObject(file);
    QCOMPARE(document.value("arrowStatistics").toObject(), statistics);
    QCOMPARE(document.value("arrowList").toArray(), QJsonArray({QJsonObject{{"a", 1}}}));
    // The stored entry "old" is gone: the list is replaced, not extended.
    QCOMPARE(document.value("YaxisList").toArray(),
             QJsonArray({list.at(0)->toYaxisJsonObject(), list.at(1)->toYaxisJsonObject()}));

    QCOMPARE(fileBytes(file), QJsonDocument(document).toJson(QJsonDocument::Indented));

    const QDateTime saved = at(QStringLiteral("2024.05.02 10:01:30"));
    // One time is for the overwriting save and the other for getYaxisListJsonObject() below. They
    // have to be equal for the bytes to match.
    ClockSource::instance().script({saved, saved});
    QCOMPARE(list.saveYaxisData_inJsonFormat(file, true), QStringLiteral("done"));
    // Overwriting drops arrowList, since this document carries only the Y axis form of the arrows.
    QCOMPARE(fileObject(file).keys(), QStringList({"YaxisList", "arrowStatistics", "type"}));
    QCOMPARE(fileBytes(file), QJsonDocument(list.getYaxisListJsonObject()).toJson());
    list.deleteAllArrowData(nullptr);
}

// Both positions are required and must hold exactly two numbers. The other keys may be missing, as
// the first row shows, but one that is present must have the right type.
void TestArrowLineFile::readerChecksShapes_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("valid");
    QTest::newRow("positions only")
        << QByteArray(R"({"startPos": [1, 2], "endPos": [3, 4]})") << true;
    QTest::newRow("no end position") << QByteArray(R"({"startPos": [1, 2]})") << false;
    QTest::newRow("one-element position")
        << QByteArray(R"({"startPos": [1], "endPos": [3, 4]})") << false;
    QTest::newRow("three-element position")
        << QByteArray(R"({"startPos": [1, 2, 3], "endPos": [3, 4]})") << false;
    QTest::newRow("text in a position")
        << QByteArray(R"({"startPos": ["1", 2], "endPos": [3, 4]})") << false;
    // The largest double is about 1.8e308, so 1e999 has no finite value.
    QTest::newRow("position beyond the doubles")
        << QByteArray(R"({"startPos": [1e999, 2], "endPos": [3, 4]})") << false;
    // The type of the entries is checked, not whether they pair up: stepArrowTakesGeometryOnly()
    // reads a list of five.
    QTest::newRow("text among trait points")
        << QByteArray(R"({"startPos": [1, 2], "endPos": [3, 4], "startTraitPoints": [1, "x"]})")
        << false;
    QTest::newRow("trait points not a list")
        << QByteArray(R"({"startPos": [1, 2], "endPos": [3, 4], "endTraitPoints": 5})") << false;
    QTest::newRow("action id as text")
        << QByteArray(R"({"startPos": [1, 2], "endPos": [3, 4], "actionId": "3"})") << false;
    // 1e12 is a valid JSON number but exceeds 2147483647, the limit of a 32-bit int.
    QTest::newRow("action id beyond the integers")
        << QByteArray(R"({"startPos": [1, 2], "endPos": [3, 4], "actionId": 1e12})") << false;
    QTest::newRow("curve name as number")
        << QByteArray(R"({"startPos": [1, 2], "endPos": [3, 4], "startCurve": 7})") << false;
}

void TestArrowLineFile::readerChecksShapes()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, valid);
    const QJsonObject parsed = QJsonDocument::fromJson(object).object();
    QString problem;
    QCOMPARE(ArrowLineFile::isValidArrowObject(parsed, &problem), valid);
    // The problem text is filled exactly when the object is refused.
    QCOMPARE(problem.isEmpty(), valid);
    // The conversion refuses a wrong object by itself and returns null, so callers need not run
    // the check first.
    std::unique_ptr<ArrowData> arrow(
        ArrowLineFile::arrowFromJsonObject(parsed, ArrowLineFile::AllKeys));
    QCOMPARE(bool(arrow), valid);
}

// With AllKeys nothing may be lost between saving and reading. Comparing whole JSON objects, ids
// included, covers each key that toJsonObject() writes.
void TestArrowLineFile::savedArrowComesBackWithEveryKey()
{
    ArrowList list;
    fillTwoArrows(list);
    // Sets a flag that is otherwise left at its default, so that reading it back is tested as
    // well.
    list.at(1)->setIsMQWAlignArrow(true);
    const QString file = path(QStringLiteral("run - ArrowLineData.json"));
    QCOMPARE(list.saveArrowData_inJsonFormat(file, true), QStringLiteral("done"));
    // Starts at -1 so that the expected 0 can only come from readArrows() having set it.
    int rejected = -1;
    QList<ArrowData*> read = ArrowLineFile::readArrows(file, QStringLiteral("arrowList"),
                                                       ArrowLineFile::AllKeys, &rejected);
    QCOMPARE(rejected, 0);
    QCOMPARE(read.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(read[i]->toJsonObject(), list.at(i)->toJsonObject());
    // The arrows read from the file belong to the caller and are not part of the list.
    qDeleteAll(read);
    list.deleteAllArrowData(nullptr);
}

// GeometryOnly takes the action id, positions, curve names, trait points, axis flags and serial
// number. It ignores the stored arrow id, the creator with its colour, and the manual and align
// flags, which keep the values of a new arrow.
void TestArrowLineFile::stepArrowTakesGeometryOnly()
{
    // The arrow gets a new id in place of the stored one. The script makes that id predictable.
    IdSource::instance().script({QStringLiteral("fresh-id")});
    const QJsonObject object = QJsonDocument::fromJson(R"({
        "actionId": 4, "arrowId": "stored-id", "startPos": [10, 1e18], "endPos": [12, 2e18],
        "startCurve": "In-1", "endCurve": "In-2", "startTraitPoints": [1, 2, 3, 4, 5],
        "endTraitPoints": [], "startCurveInLogAxis": true, "endCurveInLogAxis": false,
        "isMQWAlignArrow": true, "mqwSerialNum": 3, "isCreatedManually": true,
        "arrowCreator": "User", "creatorColor": "#00aa00"})")
                                   .object();
    std::unique_ptr<ArrowData> arrow(
        ArrowLineFile::arrowFromJsonObject(object, ArrowLineFile::GeometryOnly));
    QVERIFY(arrow);
    QCOMPARE(arrow->getArrowId(), QStringLiteral("fresh-id"));
    QCOMPARE(arrow->getActionId(), 4);
    QCOMPARE(arrow->getStartKey(), 10.0);
    QCOMPARE(arrow->getEndValue(), 2e18);
    QCOMPARE(arrow->getStartCurveName(), QStringLiteral("In-1"));
    QCOMPARE(arrow->getMqwSerialNum(), 3);
    QVERIFY(arrow->isCurveInLogAxis(QStringLiteral("startTrait")));
    QVERIFY(!arrow->isCreatedManually());
    QCOMPARE(arrow->getArrowCreator(), QStringLiteral("N/A"));
    QCOMPARE(arrow->getCreatorColor(), QString());
    QVERIFY(!arrow->mqwAlignArrowFlagValue());
    // An odd trait array ends on a point whose value is 0.
    const NumericPoints points = arrow->getTraitPoints(QStringLiteral("startTrait"));
    // Trait arrays are flat lists of key and value in turn, so [1, 2, 3, 4, 5] becomes (1, 2), (3,
    // 4) and (5, 0).
    QCOMPARE(points.size(), 3);
    QCOMPARE(points[2].key, 5.0);
    QCOMPARE(points[2].value, 0.0);
}

// One wrong entry does not spoil the file: it is left out and counted, and the others are still
// read in their order.
void TestArrowLineFile::readArrowsLeavesOutWrongObjects()
{
    const QString file = path(QStringLiteral("run - ArrowLineData.json"));
    writeBytes(file, R"({"type": "arrowList", "arrowList": [
        {"startPos": [1, 2], "endPos": [3, 4], "startCurve": "A-1"},
        {"startPos": [1], "endPos": [3, 4]},
        7,
        {"startPos": [5, 6], "endPos": [7, 8], "startCurve": "B-1"}]})");
    int rejected = 0;
    QList<ArrowData*> read = ArrowLineFile::readArrows(file, QStringLiteral("arrowList"),
                                                       ArrowLineFile::GeometryOnly, &rejected);
    QCOMPARE(read.size(), 2);
    // Rejected are the one-element position and the bare 7, which is not an object at all.
    QCOMPARE(rejected, 2);
    QCOMPARE(read[1]->getStartCurveName(), QStringLiteral("B-1"));
    qDeleteAll(read);

    // Only paths that name an arrow file are read.
    const QString other = path(QStringLiteral("run - Other.json"));
    // The copy has the same content, so only its name can be the reason that nothing is read.
    QVERIFY(QFile::copy(file, other));
    QVERIFY(
        ArrowLineFile::readArrows(other, QStringLiteral("arrowList"), ArrowLineFile::GeometryOnly)
            .isEmpty());
    // A missing key and a missing file both give an empty array, so a caller cannot tell them
    // apart by the result.
    QCOMPARE(ArrowLineFile::readJsonArray(file, QStringLiteral("YaxisList")), QJsonArray());
    QCOMPARE(ArrowLineFile::readJsonArray(path(QStringLiteral("missing - ArrowLineData.json"))),
             QJsonArray());
}

// The rule looks at the text of the path only; no row creates a file. ".json" may stand anywhere,
// as in D:/x.json/ArrowLineData.txt, but it has to be there, and upper and lower case count.
void TestArrowLineFile::arrowLinePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("named");
    QTest::newRow("arrow-line file") << "D:/run - ArrowLineData.json" << true;
    QTest::newRow("api arrows") << "D:/run - apiArrowData.json" << true;
    QTest::newRow("user-revised arrows") << "D:/UserRevisedApiArrowData.json" << true;
    QTest::newRow(".json not the suffix") << "D:/x.json/ArrowLineData.txt" << true;
    QTest::newRow("text form") << "D:/run - ArrowLineData.txt" << false;
    QTest::newRow("not found") << "Not Found" << false;
    QTest::newRow("case differs") << "D:/run - arrowlinedata.json" << false;
}

void TestArrowLineFile::arrowLinePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, named);
    QCOMPARE(ArrowLineFile::isArrowLineJsonPath(path), named);
}

// The text form is the getArrowInfo() of each arrow, joined in list order with nothing between. As
// in the JSON saves, an empty list reports "done" and creates no file.
void TestArrowLineFile::olderTextForm()
{
    const QString file = path(QStringLiteral("arrows.txt"));
    ArrowList list;
    QCOMPARE(list.saveData(file), QStringLiteral("done"));
    QVERIFY(!QFile::exists(file));
    fillTwoArrows(list);
    QCOMPARE(list.saveData(file), QStringLiteral("done"));
    const QByteArray expected = (list.at(0)->getArrowInfo() + list.at(1)->getArrowInfo()).toUtf8();
    QCOMPARE(fileBytes(file), expected);
    // The line ends are part of getArrowInfo(), so the file has to be written without newline
    // translation, which on Windows would turn them into "\r\r\n".
    QVERIFY(expected.endsWith("\r\n"));
    QCOMPARE(list.saveData(m_dir->path()),
             QStringLiteral("File cannot be saved (in func: ArrowList::saveData())"));
    list.deleteAllArrowData(nullptr);
}

// No application object is created, so code under test here must not depend on one, for example on
// a running event loop.
QTEST_APPLESS_MAIN(TestArrowLineFile)
#include "tst_arrowlinefile.moc"
