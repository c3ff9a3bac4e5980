// The main window's arrow lists and its arrow-line files: the total lists
// kept in step with their copy, the Y-axis items, the step's arrows kept for
// export and written beside each text save, finding a creator's file beside
// the auto-process file, drawing a step's arrows from it, and an arrow that
// survives a save and a reopen with every key.
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// With a constant value over these keys, a curve gives that constant at each key from 0 to 100, so
// stepArrowsDrawnOnTheirCurves can expect exactly 20 or 80 wherever an arrow end lands.
const QVector<double> kListKeys{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Gives an arrow with no drawn item. The caller owns it: tests hold it in a unique_ptr where the
// workbench makes its own copies, and pass it bare where a list keeps the pointer itself.
ArrowData* newArrow(double startKey, double endKey, const QString& startCurve = "Al-1",
                    const QString& endCurve = "Al-2", const QString& creator = "RoRuz")
{
    auto* arrow = new ArrowData(0, nullptr, startCurve, endCurve, QString());
    arrow->setStartKey(startKey);
    arrow->setEndKey(endKey);
    arrow->setArrowCreator(creator);
    return arrow;
}

// The list carries the very pointers it is given, so naming one arrow twice yields two entries,
// which the duplicate tests rely on. Ownership stays with the caller's unique_ptr.
ArrowList listOf(std::initializer_list<ArrowData*> arrows)
{
    ArrowList list;
    for (ArrowData* arrow : arrows)
        list.append(arrow);
    return list;
}

// Reducing a list to its start keys lets one QCOMPARE check membership, order and duplicates
// together. This works because the tests give arrows that must be told apart different start keys.
QList<double> startKeysOf(const ArrowList& list)
{
    QList<double> keys;
    for (const ArrowData* arrow : list.arrowList)
        keys << arrow->getStartKey();
    return keys;
}

// The start key also goes into the id, so an arrow from 30 is found again as "id-30". The fixed
// values 1 and 2 differ from those of the test curves, which shows whether an end's value came
// from the file or from its curve.
QByteArray arrowObjectText(int actionId, double startKey, double endKey,
                           const QString& startCurve = "Si-1", const QString& endCurve = "Si-2")
{
    // The two curve names go through one arg() call, which replaces both markers at once, so a
    // percent sign in the first name could not swallow the second.
    return QStringLiteral("{\"actionId\": %1, \"arrowId\": \"id-%2\", \"startPos\": [%2, 1], "
                          "\"endPos\": [%3, 2], \"startCurve\": \"%4\", \"endCurve\": \"%5\", "
                          "\"arrowCreator\": \"User\"}")
        .arg(actionId)
        .arg(startKey)
        .arg(endKey)
        .arg(startCurve, endCurve)
        .toUtf8();
}
} // namespace

// The tests count from empty lists and expect a folder without side files, so each relies on the
// base class for a workbench and an environment of its own.
class TestArrowLists : public WorkbenchTest
{
    Q_OBJECT
public:
    TestArrowLists() : WorkbenchTest(cEngineer) {}

private slots:
    void appendKeepsTheCopyParallel();
    void removalByArrowDataTakesEveryMatch();
    void removalByArrowListCountsArrows();
    void removalByCurveIdLooksAtTheEnd();
    void removalByCreatorPrunesYaxisItems();
    void revisionReachesBothLists();
    void clearLeavesTheCopy();
    void insertOutsideTheListIsRefused();
    void popOnAnEmptyListGivesNothing();
    void yaxisItems();
    void savingOneActionTwiceLeavesOneSet();
    void sideFileBesideATextSave();
    void sideFileInAFolderNamedTxt();
    void failedSideFileWriteIsReported();
    void arrowSurvivesSaveAndReopenWithEveryKey();
    void creatorFilesBesideTheAutoProcessFile();
    void stepArrowsDrawnOnTheirCurves();
    void oldTextFileDrawsNothing();
    void startEndCurvesOfAList();
    void curveIdOfAStep();
    void creatorOfAClient();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ArrowStore* store() const { return m_wb->window->arrows(); }
    // Remembers an auto-process file in a fresh folder below the test's one.
    QString useProjectFolder(const QString& name)
    {
        // The folder has to exist before a test writes into it. steps.txt itself is only named,
        // not created: what matters to the lookup of arrow-line files is the folder part of the
        // remembered path.
        QDir(m_env->path()).mkpath(name);
        const QString folder = m_env->filePath(name);
        wb()->lastOpenAutoProcessorPath = folder + QStringLiteral("/steps.txt");
        return folder;
    }
};

// Appending returns the number of arrows taken and copies each one twice, once per list. The lists
// therefore share no pointer with the caller or with each other, and can be changed or emptied
// separately.
void TestArrowLists::appendKeepsTheCopyParallel()
{
    std::unique_ptr<ArrowData> a(newArrow(10, 12));
    std::unique_ptr<ArrowData> b(newArrow(20, 22));
    QCOMPARE(wb()->appendArrowList_toTotalArrowList(listOf({a.get(), b.get()})), 2);
    QCOMPARE(startKeysOf(store()->totalArrowList), (QList<double>{10, 20}));
    QCOMPARE(startKeysOf(store()->originalTotalArrowList), (QList<double>{10, 20}));
    QVERIFY(store()->totalArrowList.at(0) != a.get());
    QVERIFY(store()->totalArrowList.at(0) != store()->originalTotalArrowList.at(0));

    // createArrowItem puts the new arrow into the step's list by itself, which is why nothing is
    // appended by hand here. Moving the step's arrows to the total list leaves the step's list as
    // it was, still holding the same pointer.
    ArrowData* single = wb()->createArrowItem(30, 1, 32, 2, false);
    QCOMPARE(wb()->appendSingleActionArrowList_toTotalarrowList(), 1);
    QCOMPARE(store()->singleActionArrowList.arrowList, QList<ArrowData*>{single});
    QCOMPARE(startKeysOf(store()->originalTotalArrowList), (QList<double>{10, 20, 30}));
}

// Matching goes by content, not by pointer: a is appended twice, so entries 0 and 2 are equal
// copies and both go.
void TestArrowLists::removalByArrowDataTakesEveryMatch()
{
    std::unique_ptr<ArrowData> a(newArrow(10, 12));
    std::unique_ptr<ArrowData> b(newArrow(20, 22));
    wb()->appendArrowList_toTotalArrowList(listOf({a.get(), b.get(), a.get()}));
    // The argument is itself one of the entries being removed, so the method must not depend on it
    // after that entry is gone. The result is 0 when matches are found and -1 when there are none.
    QCOMPARE(wb()->removeArrowDataInTotalArrowList_byArrowData(store()->totalArrowList.at(2)), 0);
    QCOMPARE(startKeysOf(store()->totalArrowList), (QList<double>{20}));
    QCOMPARE(startKeysOf(store()->originalTotalArrowList), (QList<double>{20}));
    QCOMPARE(wb()->removeArrowDataInTotalArrowList_byArrowData(a.get()), -1);
}

void TestArrowLists::removalByArrowListCountsArrows()
{
    std::unique_ptr<ArrowData> a(newArrow(10, 12));
    std::unique_ptr<ArrowData> b(newArrow(20, 22));
    std::unique_ptr<ArrowData> c(newArrow(30, 32));
    wb()->appendArrowList_toTotalArrowList(listOf({a.get(), b.get(), c.get()}));
    // The second a finds nothing left to remove, so the count is 1 + 0 + 1 = 2 and not the 3
    // entries of the argument.
    QCOMPARE(wb()->removeArrowDataInTotalArrowList_byArrowList(listOf({a.get(), a.get(), c.get()})), 2);
    QCOMPARE(startKeysOf(store()->totalArrowList), (QList<double>{20}));
    QCOMPARE(store()->originalTotalArrowList.count(), 1);
}

// The id is compared with the part of the end curve's name after the dash, or with the whole name
// if it has no dash. "Al-3" and "3" as end curves both match "3", while an arrow that merely
// starts on Al-3 stays.
void TestArrowLists::removalByCurveIdLooksAtTheEnd()
{
    std::unique_ptr<ArrowData> toAl3(newArrow(10, 12, "Al-1", "Al-3"));
    std::unique_ptr<ArrowData> fromAl3(newArrow(20, 22, "Al-3", "Al-1"));
    std::unique_ptr<ArrowData> noDash(newArrow(30, 32, "Al-1", "3"));
    wb()->appendArrowList_toTotalArrowList(listOf({toAl3.get(), fromAl3.get(), noDash.get()}));
    QCOMPARE(wb()->removeArrowDataInTotalArrowList_byCurveId("3"), 2);
    QCOMPARE(startKeysOf(store()->totalArrowList), (QList<double>{20}));
    QCOMPARE(startKeysOf(store()->originalTotalArrowList), (QList<double>{20}));
}

void TestArrowLists::removalByCreatorPrunesYaxisItems()
{
    std::unique_ptr<ArrowData> q1(newArrow(10, 12, "Al-1", "Al-2", "Qor"));
    std::unique_ptr<ArrowData> r(newArrow(20, 22, "Al-1", "Al-2", "RoRuz"));
    std::unique_ptr<ArrowData> q2(newArrow(30, 32, "Al-1", "Al-2", "Qor"));
    wb()->appendArrowList_toTotalArrowList(listOf({q1.get(), r.get(), q2.get()}));
    // These arrows go straight into the Y-axis list, which has no parallel copy to keep in step.
    store()->totalYaxisList.append(newArrow(0, 100, "Al-1", "Al-2", "Qor"));
    store()->totalYaxisList.append(newArrow(0, 100, "Al-3", "Al-2", "qor"));
    // The result counts both lists: two arrows plus one Y-axis item make 3. The comparison is
    // case-sensitive, so the item by "qor" survives.
    QCOMPARE(wb()->removeArrowDataInTotalArrowList_byArrowCreator("Qor"), 3);
    QCOMPARE(startKeysOf(store()->totalArrowList), (QList<double>{20}));
    QCOMPARE(store()->totalYaxisList.count(), 1);
    QCOMPARE(store()->totalYaxisList.at(0)->getArrowCreator(), QStringLiteral("qor"));
}

void TestArrowLists::revisionReachesBothLists()
{
    std::unique_ptr<ArrowData> a(newArrow(10, 12));
    std::unique_ptr<ArrowData> b(newArrow(20, 22));
    wb()->appendArrowList_toTotalArrowList(listOf({a.get(), b.get(), a.get()}));
    // The revised arrow shares its keys 10 to 12 with a but differs in curves, creator and memo,
    // so matching cannot depend on those fields. They are exactly what a revision may change.
    std::unique_ptr<ArrowData> revised(newArrow(10, 12, "Al-5", "Al-6", "User"));
    revised->setArrowMemo("moved");
    // Two entries match in each list, yet the result is 2 and not 4: the copy is revised along
    // with the total list but not counted.
    QCOMPARE(wb()->revisedArrowDataInTotalArrowList_byArrowList(listOf({revised.get()})), 2);
    // Checking positions 0, 2 and 1 in both lists shows that a revision keeps the order, reaches
    // each duplicate and leaves the arrow in between alone.
    for (const ArrowList* list : {&store()->totalArrowList, &store()->originalTotalArrowList}) {
        QCOMPARE(list->at(0)->getStartCurveName(), QStringLiteral("Al-5"));
        QCOMPARE(list->at(2)->getArrowMemo(), QStringLiteral("moved"));
        QCOMPARE(list->at(1)->getArrowCreator(), QStringLiteral("RoRuz"));
    }
    QCOMPARE(wb()->revisedArrowDataInTotalArrowList_byArrowList(ArrowList()), 0);
}

// Clearing empties the total and Y-axis lists but keeps the copy, so from here on the two lists
// differ in length and an index into one no longer fits the other.
void TestArrowLists::clearLeavesTheCopy()
{
    std::unique_ptr<ArrowData> a(newArrow(10, 12));
    wb()->appendArrowList_toTotalArrowList(listOf({a.get()}));
    store()->totalYaxisList.append(newArrow(0, 100));
    wb()->clearTotalAPIArrowList();
    QVERIFY(store()->totalArrowList.isEmpty());
    QVERIFY(store()->totalYaxisList.isEmpty());
    // The search runs on the emptied total list and returns -1. The copy still holds an equal
    // arrow, and a failed search must not remove it.
    QCOMPARE(wb()->removeArrowDataInTotalArrowList_byArrowData(a.get()), -1);
    QCOMPARE(startKeysOf(store()->originalTotalArrowList), (QList<double>{10}));
}

void TestArrowLists::insertOutsideTheListIsRefused()
{
    std::unique_ptr<ArrowData> a(newArrow(10, 12));
    wb()->appendArrowList_toTotalArrowList(listOf({a.get()}));
    // An accepted arrow is handed over bare, and the copy gets a duplicate of it instead of the
    // same pointer. A refused arrow still belongs to the caller, so the one below stays in a
    // unique_ptr.
    ArrowData* inserted = newArrow(5, 6);
    wb()->insertArrowData_toTotalArrowList(0, inserted);
    QCOMPARE(startKeysOf(store()->totalArrowList), (QList<double>{5, 10}));
    QCOMPARE(startKeysOf(store()->originalTotalArrowList), (QList<double>{5, 10}));
    QVERIFY(store()->originalTotalArrowList.at(0) != inserted);
    std::unique_ptr<ArrowData> refused(newArrow(7, 8));
    // With two entries in the list, index 3 would leave a gap and -1 lies before the start. Both
    // calls must leave both lists untouched, or the lists would fall out of step.
    wb()->insertArrowData_toTotalArrowList(3, refused.get());
    wb()->insertArrowData_toTotalArrowList(-1, refused.get());
    QCOMPARE(store()->totalArrowList.count(), 2);
    QCOMPARE(store()->originalTotalArrowList.count(), 2);
}

// Popping takes the arrow created last, and gives null when there is none. The popped arrow is
// still alive and still has its drawn item, and it now belongs to the caller, hence the delete at
// the end.
void TestArrowLists::popOnAnEmptyListGivesNothing()
{
    QCOMPARE(wb()->popSingleActionArrowList(), static_cast<ArrowData*>(nullptr));
    ArrowData* first = wb()->createArrowItem(10, 1, 12, 2, false);
    ArrowData* last = wb()->createArrowItem(20, 1, 22, 2, false);
    QCOMPARE(wb()->popSingleActionArrowList(), last);
    QVERIFY(last->getArrowItem());
    QCOMPARE(wb()->getSingleActionArrowList().arrowList, QList<ArrowData*>{first});
    delete last;
}

void TestArrowLists::yaxisItems()
{
    addCurve(wb(), "B-1", {5, 10, 95}, {1, 2, 3});
    // The item spans the whole start curve, from its first key 5 to its last key 95, with 4 and 8
    // as values and 7 as action id. It is only a record, with no drawn item behind it.
    wb()->updateYaxisTotalArrowList("B-1", "B-2", 4, 8, 7);
    QCOMPARE(store()->totalYaxisList.count(), 1);
    ArrowData* item = store()->totalYaxisList.at(0);
    QCOMPARE(item->getStartKey(), 5.0);
    QCOMPARE(item->getEndKey(), 95.0);
    QCOMPARE(item->getActionId(), 7);
    QCOMPARE(item->getArrowCreator(), QStringLiteral("User"));
    QVERIFY(!item->getArrowItem());

    // Changing the creator marks the item: a repeated call with the same curves and values must
    // leave the mark, while a changed start value rewrites the item in place and sets the creator
    // back to "User". The action id stays 7 even though 9 is passed.
    item->setArrowCreator("Qor");
    wb()->updateYaxisTotalArrowList("B-1", "B-2", 4, 8, 9);
    QCOMPARE(item->getArrowCreator(), QStringLiteral("Qor"));
    wb()->updateYaxisTotalArrowList("B-1", "B-2", 5, 8, 9);
    QCOMPARE(store()->totalYaxisList.count(), 1);
    QCOMPARE(item->getStartValue(), 5.0);
    QCOMPARE(item->getArrowCreator(), QStringLiteral("User"));
    QCOMPARE(item->getActionId(), 7);
    // No points to span: no item.
    wb()->updateYaxisTotalArrowList("C-1", "B-2", 1, 2);
    QCOMPARE(store()->totalYaxisList.count(), 1);
}

void TestArrowLists::savingOneActionTwiceLeavesOneSet()
{
    // The plot may hold items of its own, so the final count is compared with this number and not
    // with zero.
    const int ownItems = wb()->getCustomPlot()->itemCount();
    auto step = [this](int actionId, std::initializer_list<double> starts) {
        for (double start : starts)
            wb()->createArrowItem(start, 1, start + 1, 2, false)->setActionId(actionId);
        // Saving moves the step's arrows to the export list and takes them off the plot. The
        // step's list is empty afterwards, so the next call of this lambda starts a new set.
        wb()->saveArrowDataToArrowList_andExportLater();
    };
    step(3, {10, 20});
    QVERIFY(store()->singleActionArrowList.isEmpty());
    QVERIFY(!store()->exportArrowList.at(0)->getArrowItem());
    step(5, {50});
    // Saving action 3 again replaces its whole earlier set, so 10 and 20 disappear and action 5
    // keeps its 50. The new arrow stands before 50 although it was saved later.
    step(3, {30});
    QCOMPARE(startKeysOf(store()->exportArrowList), (QList<double>{30, 50}));
    QCOMPARE(wb()->getCustomPlot()->itemCount(), ownItems);
}

void TestArrowLists::sideFileBesideATextSave()
{
    addCurve(wb(), "Si", {1}, {2});
    wb()->createArrowItem(10, 1, 12, 2, false)->setActionId(4);
    wb()->saveArrowDataToArrowList_andExportLater();
    const QString path = m_env->filePath("run.txt");
    m_wb->prompter->answerFile(path);
    wb()->on_actionSave_triggered();
    const QString side = m_env->filePath("run - ArrowLineData.json");
    // Starting at -1 shows that the reader really wrote the count of rejected entries, since 0 is
    // the value expected.
    int rejected = -1;
    // The arrows returned belong to the caller, which is why they are deleted after the checks.
    QList<ArrowData*> read = ArrowLineFile::readArrows(side, "arrowList", ArrowLineFile::AllKeys, &rejected);
    QCOMPARE(read.size(), 1);
    QCOMPARE(rejected, 0);
    QCOMPARE(read.at(0)->getActionId(), 4);
    qDeleteAll(read);
    // A second save merges its statistics into the same file.
    m_wb->prompter->answerFile(path);
    wb()->on_actionSave_triggered();
    QJsonObject document;
    QVERIFY(ArrowLineFile::readDocument(side, &document));
    // The two parts of the file behave differently on a second save: the arrow list is written
    // anew and still has one entry, while the statistics gain one time stamp per save.
    QCOMPARE(document.value("arrowList").toArray().size(), 1);
    QCOMPARE(document.value("arrowStatistics")
                 .toObject()
                 .value("time")
                 .toObject()
                 .value("timeStamp")
                 .toArray()
                 .size(),
             2);
}

// Only the file name's ending may be exchanged. Replacing ".txt" throughout the path would turn
// a.txt/run.txt into a path below a.json, and the side file would miss its text file's folder.
void TestArrowLists::sideFileInAFolderNamedTxt()
{
    QVERIFY(QDir(m_env->path()).mkpath("a.txt"));
    wb()->createArrowItem(10, 1, 12, 2, false);
    wb()->saveArrowDataToArrowList_andExportLater();
    wb()->arrowDataSaved(m_env->filePath("a.txt/run.txt"));
    QVERIFY(QFile::exists(m_env->filePath("a.txt/run - ArrowLineData.json")));
    QVERIFY(!QFile::exists(m_env->filePath("a.json/run - ArrowLineData.json")));
}

void TestArrowLists::failedSideFileWriteIsReported()
{
    // A regular file where the folder should be: even root cannot write there.
    const QString blocker = m_env->writeFile("blocker", "x");
    wb()->createArrowItem(10, 1, 12, 2, false);
    wb()->saveArrowDataToArrowList_andExportLater();
    wb()->arrowDataSaved(blocker + "/run.txt");
    // The message names the side file, not the text file that was passed in, so the user sees
    // which of the two was not written.
    QCOMPARE(wb()->statusBar()->currentMessage(),
             QStringLiteral("Arrow line data cannot be saved: ") + blocker +
                 QStringLiteral("/run - ArrowLineData.json"));
}

void TestArrowLists::arrowSurvivesSaveAndReopenWithEveryKey()
{
    ArrowData* arrow = wb()->createArrowItem(12.5, 3e17, 14.25, 4e17, false);
    arrow->setActionId(6);
    arrow->setStartCurveName("In-1");
    arrow->setEndCurveName("In-2");
    arrow->setArrowCreator("User");
    arrow->setCreatorColor("#ff0000");
    arrow->setArrowMemo("memo");
    arrow->setArrowSource("Manually");
    arrow->setMatchScore(1e20);
    arrow->setDeduped(true);
    arrow->setIsCreatedManually(true);
    arrow->setMqwSerialNum(3);
    arrow->setIsMQWAlignArrow(true);
    arrow->setStartCurveInLogAxis(true);
    arrow->setStartTraitPoints({{12, 1}, {12.5, 2}, {13, 3}});
    arrow->setEndTraitPoints({{14, 4}, {14.25, 5}, {14.5, 6}});
    // The JSON is taken before the save, because saving empties the step's list and the pointer
    // need not be valid after that.
    const QJsonObject saved = arrow->toJsonObject();
    // Fixing the number of keys makes a key added to toJsonObject fail here, as a reminder to give
    // it a value above and so include it in the round trip.
    QCOMPARE(saved.size(), 15);
    wb()->saveArrowDataToArrowList_andExportLater();
    const QString data = m_env->filePath("round.txt");
    wb()->arrowDataSaved(data);
    const QList<ArrowData*> read = ArrowLineFile::readArrows(
        m_env->filePath("round - ArrowLineData.json"), "arrowList", ArrowLineFile::AllKeys);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0)->toJsonObject(), saved);
    qDeleteAll(read);
}

void TestArrowLists::creatorFilesBesideTheAutoProcessFile()
{
    const QString folder = useProjectFolder("p1");
    // With no file in the folder the lookup answers with the text "Not Found" instead of an empty
    // string, and the format check treats that text as no JSON file.
    QCOMPARE(wb()->getArrowLineDataFileName(), QStringLiteral("Not Found"));
    QVERIFY(wb()->arrowLineDataJsonFormatDoesNotExist());
    m_env->writeFile("p1/run - ArrowLineData.json", "{}");
    m_env->writeFile("p1/run Qor - ArrowLineData.json", "{}");
    // This file comes first by name, yet the JSON file has to win. Without a creator the lookup
    // must also pass over "run Qor", which belongs to a named creator.
    m_env->writeFile("p1/a - ArrowLineData.txt", "");
    QCOMPARE(wb()->getArrowLineDataFileName(), folder + "/run - ArrowLineData.json");
    QCOMPARE(wb()->getArrowLineDataFileName("Qor"), folder + "/run Qor - ArrowLineData.json");
    QVERIFY(!wb()->arrowLineDataJsonFormatDoesNotExist());
    // The check looks for the JSON name anywhere in the path, so a name that goes on after ".json"
    // still counts. Given a path, it judges the text alone.
    QVERIFY(!wb()->arrowLineDataJsonFormatDoesNotExist("x/ArrowLineData.json.bak"));
    QVERIFY(wb()->arrowLineDataJsonFormatDoesNotExist("Not Found"));
}

void TestArrowLists::stepArrowsDrawnOnTheirCurves()
{
    addCurve(wb(), "Si-1", kListKeys, QVector<double>(kListKeys.size(), 20));
    QCPGraph* si2 = addCurve(wb(), "Si-2", kListKeys, QVector<double>(kListKeys.size(), 80));
    // Moving this curve to the second value axis shows that an arrow's end takes its axis from the
    // curve it is attached to.
    si2->setValueAxis(wb()->getCustomPlot()->yAxis2);
    QCPGraph* other = addCurve(wb(), "B-1", kListKeys, QVector<double>(kListKeys.size(), 50));
    useProjectFolder("p2");
    // Of the four entries, one belongs to step 3 and one has a start position that is not a pair.
    // Two are left for step 2, the second of which ends on a curve the plot does not have.
    m_env->writeFile("p2/run - ArrowLineData.json",
                     "{\"type\": \"arrowList\", \"arrowList\": [" + arrowObjectText(2, 30, 40) +
                         ", " + arrowObjectText(3, 50, 60) + ", {\"actionId\": 2, \"startPos\": 1}, " +
                         arrowObjectText(2, 70, 75, "Si-1", "B-9") + "]}");
    wb()->showArrowLineDataOfActionId(2);
    const ArrowList& single = store()->singleActionArrowList;
    QCOMPARE(single.count(), 2);
    const ArrowData* onCurves = single.at(0);
    QCOMPARE(onCurves->getArrowId(), QStringLiteral("id-30"));
    // The file says 1 and 2 for these values; 20 and 80 are read from the curves at keys 30 and
    // 40.
    QCOMPARE(onCurves->getStartValue(), 20.0);
    QCOMPARE(onCurves->getEndValue(), 80.0);
    QCOMPARE(onCurves->getEndValueAxis(), wb()->getCustomPlot()->yAxis2);
    // A drawn arrow starts without an action id: the 2 from the file selects the entry but is not
    // carried over.
    QCOMPARE(onCurves->getActionId(), 0);
    QCOMPARE(onCurves->getArrowCreator(), QStringLiteral("User"));
    QVERIFY(!onCurves->isCreatedManually());
    // An end whose curve is missing keeps the file's point.
    QCOMPARE(single.at(1)->getEndValue(), 2.0);
    QVERIFY(si2->visible());
    // Showing a step also hides the curves that its arrows do not use.
    QVERIFY(!other->visible());
}

void TestArrowLists::oldTextFileDrawsNothing()
{
    useProjectFolder("p3");
    // The file holds an arrow of step 1, the step asked for below, so nothing is drawn because of
    // the file's format and not because the step is absent.
    m_env->writeFile("p3/run - ArrowLineData.txt", arrowObjectText(1, 30, 40));
    QVERIFY(wb()->getArrowLineDataFileName().endsWith("run - ArrowLineData.txt"));
    QVERIFY(wb()->arrowLineDataJsonFormatDoesNotExist());
    wb()->loadArrowLineData_fromJsonFormat(1);
    QVERIFY(store()->singleActionArrowList.isEmpty());
    QVERIFY(wb()->getArrowLineJsonArray().isEmpty());
}

void TestArrowLists::startEndCurvesOfAList()
{
    // The curves are added in the order 1, 3, 2 and the arrows mention Al-2 first, so the expected
    // result matches neither order but the names. Al-1 ends three arrows and appears once, and
    // Al-9 has no curve and is left out.
    QCPGraph* al1 = addCurve(wb(), "Al-1", {1}, {1});
    QCPGraph* al3 = addCurve(wb(), "Al-3", {1}, {1});
    QCPGraph* al2 = addCurve(wb(), "Al-2", {1}, {1});
    std::unique_ptr<ArrowData> a(newArrow(1, 2, "Al-2", "Al-1"));
    std::unique_ptr<ArrowData> b(newArrow(1, 2, "Al-3", "Al-1"));
    std::unique_ptr<ArrowData> c(newArrow(1, 2, "Al-9", "Al-1"));
    QCOMPARE(wb()->getStartEndCurveList_fromArrowList(listOf({a.get(), b.get(), c.get()})),
             (QList<QCPGraph*>{al1, al2, al3}));
}

void TestArrowLists::curveIdOfAStep()
{
    // With no step 7 to take a number from, the part before the dash is kept and the number
    // becomes "N/A". Triggering the helper action makes no difference to that.
    QCOMPARE(wb()->reviseCurveId_byActionId("B-2", 7), QStringLiteral("B-N/A"));
    wb()->on_actionAuto_Process_Helper_2_triggered();
    QCOMPARE(wb()->reviseCurveId_byActionId("B-2", 7), QStringLiteral("B-N/A"));
}

void TestArrowLists::creatorOfAClient()
{
    QCOMPARE(wb()->getArrowCreator_byApiId(0), QStringLiteral("RoRuz"));
    QCOMPARE(wb()->getArrowCreator_byApiId(3), QStringLiteral("Pruv"));
    // An id without a creator gives the text "N/A", not an empty string.
    QCOMPARE(wb()->getArrowCreator_byApiId(4), QStringLiteral("N/A"));
}

// The workbench has widgets, so this main must create the application object before the tests run.
QTEST_MAIN(TestArrowLists)
#include "tst_arrowlists.moc"
