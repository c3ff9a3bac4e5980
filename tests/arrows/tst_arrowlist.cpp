/*
 * Checks how ArrowList owns, replaces, records, paints, selects and sorts its arrows, using Qt
 * Test and a fake plot item in place of a real one. Small helpers build arrows with or without an
 * item, and most tests hand their list to a guard that deletes the leftover arrows when the test
 * ends, even after a failed check. Tests that care about deletion attach a counter once the list
 * is filled, then change the list and compare the remaining ids or keys with the count. Where a
 * test itself holds arrows in smart pointers, the list must have let go of them before the guard
 * runs.
 */
#include <QTest>

#include <QSet>
#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "fakearrowitem.h"

namespace {

// Builds an arrow with no plot item. The caller owns the result until a list or a smart pointer
// takes it over.
ArrowData* arrowAt(double startKey, double endKey, int actionId = 1,
                   const QString& start = QStringLiteral("In-1"),
                   const QString& end = QStringLiteral("In-2"))
{
    auto* arrow = new ArrowData(actionId, nullptr, start, end, QString());
    arrow->setStartKey(startKey);
    arrow->setEndKey(endKey);
    return arrow;
}

// Builds an arrow around a fresh fake item. The item is passed back through itemOut because tests
// set and read its state directly.
ArrowData* drawnArrow(FakeArrowItem** itemOut = nullptr)
{
    auto* item = new FakeArrowItem;
    if (itemOut)
        *itemOut = item;
    return new ArrowData(1, item, QStringLiteral("In-1"), QStringLiteral("In-2"), QString());
}

QList<int> actionIds(const ArrowList& list)
{
    QList<int> ids;
    for (const ArrowData* arrow : list.arrowList)
        ids.append(arrow->getActionId());
    return ids;
}

// Reads the keys straight from arrowList, so arrows with an MQW serial number are included, unlike
// in getStartKeyList.
QList<double> listStartKeys(const ArrowList& list)
{
    QList<double> keys;
    for (const ArrowData* arrow : list.arrowList)
        keys.append(arrow->getStartKey());
    return keys;
}

// Counts the watched arrows that have been deleted; the count outlives
// this object, as arrows may go after it.
class DeletionCount
{
public:
    // Connects just the arrows in the list at the time of the call. Call it after filling the
    // list, since arrows appended later are not counted.
    void watch(const ArrowList& list)
    {
        // The lambda captures this local pointer by value, not the object itself, so a late
        // destroyed signal still has a valid counter to raise.
        const std::shared_ptr<int> count = m_count;
        for (ArrowData* arrow : list.arrowList)
            QObject::connect(arrow, &QObject::destroyed, [count] { ++*count; });
    }
    int deleted() const { return *m_count; }

private:
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};

// Deletes what a test leaves in its lists.
struct OwnedArrows
{
    // Declare the guard after its lists: locals are destroyed in reverse order, so this runs while
    // the lists still exist. An arrow held by two guarded lists, or also by a smart pointer, would
    // be deleted twice.
    ~OwnedArrows()
    {
        for (ArrowList* list : lists)
            list->deleteAllArrowData(nullptr);
    }
    QList<ArrowList*> lists;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class TestArrowList : public QObject
{
    Q_OBJECT
private slots:
    void removalByActionId();
    void removalsByMemoCreatorIndexAndSelection();
    void appendWithReplacementInPlace_data();
    void appendWithReplacementInPlace();
    void releasingOperations();
    void nextMqwSerialNum_data();
    void nextMqwSerialNum();
    void keyAndFactorLists();
    void setKeysNeedsOneKeyPerArrow();
    void deletedAndAddedArrows();
    void recordedArrowsOutliveTheirDeletion();
    void countAnalysisPerCurvePair();
    void differencesAndSubtraction();
    void paintingByDashIdAndSameName();
    void selectionByScoreAndDedupe();
    void arrowByItem();
    void cloneAndSort();
};

void TestArrowList::removalByActionId()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    for (int id : {5, 7, 9, 7})
        list.append(arrowAt(id, id, id));
    DeletionCount count;
    count.watch(list);
    // Both arrows with id 7 go, and the result 1 is the index where the first one stood.
    QCOMPARE(list.removeArrowData_byActionId(7, nullptr), 1);
    QCOMPARE(actionIds(list), QList<int>({5, 9}));
    QCOMPARE(count.deleted(), 2);
    // With no match left, the result is 2, the size of the list, so it can still serve as an
    // insert position at the end.
    QCOMPARE(list.removeArrowData_byActionId(7, nullptr), 2);
    QCOMPARE(count.deleted(), 2);
}

void TestArrowList::removalsByMemoCreatorIndexAndSelection()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    FakeArrowItem* selectedItem = nullptr;
    ArrowData* selected = drawnArrow(&selectedItem);
    bool itemRemoved = false;
    // The flag lives in the test, so it can be read after the item is gone.
    selectedItem->removedFlag = &itemRemoved;
    selectedItem->selected = true;
    list.append(selected);
    ArrowData* memo = arrowAt(1, 1);
    memo->setArrowMemo(QStringLiteral("UserRevisedArrow_Loaded"));
    list.append(memo);
    ArrowData* creator = arrowAt(2, 2);
    creator->setArrowCreator(QStringLiteral("Qor"));
    list.append(creator);
    ArrowData* other = arrowAt(3, 3);
    // Differs from the removed creator in case alone, so this arrow shows that the match is
    // case-sensitive.
    other->setArrowCreator(QStringLiteral("qor"));
    list.append(other);
    list.append(arrowAt(4, 4));
    DeletionCount count;
    count.watch(list);

    list.deleteSelectedArrowData(nullptr);
    QVERIFY(itemRemoved);
    list.removeArrowData_byArrowMemo(QStringLiteral("UserRevisedArrow_Loaded"), nullptr);
    list.removeArrowData_byArrowCreator(QStringLiteral("Qor"), nullptr);
    QCOMPARE(listStartKeys(list), QList<double>({3, 4}));
    // Indexes past the end or below zero are ignored and leave both arrows in place.
    list.removeArrowData_byIndex(5, nullptr);
    list.removeArrowData_byIndex(-1, nullptr);
    QCOMPARE(list.count(), 2);
    list.removeArrowData_byIndex(1, nullptr);
    QCOMPARE(listStartKeys(list), QList<double>({3}));
    // One arrow each for the selection, the memo, the creator and index 1.
    QCOMPARE(count.deleted(), 4);
}

void TestArrowList::appendWithReplacementInPlace_data()
{
    QTest::addColumn<int>("incoming");
    QTest::addColumn<bool>("appendOnly");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("deleted");
    // The list holds actions 2, 4, 1, 4 (start keys 1 to 4); the incoming
    // arrows start at 10 and 11.
    QTest::newRow("repeated action replaces at the first old place")
        << 4 << false << QList<int>({2, 4, 4, 1}) << 2;
    QTest::newRow("new action appends") << 5 << false << QList<int>({2, 4, 1, 4, 5, 5}) << 0;
    QTest::newRow("older action without arrows appends at the end")
        << 3 << false << QList<int>({2, 4, 1, 4, 3, 3}) << 0;
    QTest::newRow("append only") << 4 << true << QList<int>({2, 4, 1, 4, 4, 4}) << 0;
}

void TestArrowList::appendWithReplacementInPlace()
{
    QFETCH(int, incoming);
    QFETCH(bool, appendOnly);
    QFETCH(QList<int>, ids);
    QFETCH(int, deleted);
    ArrowList list;
    OwnedArrows owned{{&list}};
    const QList<int> held = {2, 4, 1, 4};
    for (int i = 0; i < held.size(); ++i)
        list.append(arrowAt(i + 1, i + 1, held[i]));
    // Watching starts before the newcomers arrive, so the count covers just the arrows the list
    // held first.
    DeletionCount count;
    count.watch(list);
    ArrowList arriving;
    arriving.append(arrowAt(10, 10, incoming));
    arriving.append(arrowAt(11, 11, incoming));
    list.appendArrowList(arriving, nullptr, appendOnly);
    QCOMPARE(actionIds(list), ids);
    QCOMPARE(count.deleted(), deleted);
    // Equal ids can't tell old arrows from new ones, but the start keys can: 1 and 3 were held
    // before, 10 and 11 have just arrived.
    if (deleted)
        QCOMPARE(listStartKeys(list), QList<double>({1, 10, 11, 3}));

    // An empty incoming list must change nothing, even when replacement is allowed.
    ArrowList none;
    list.appendArrowList(none, nullptr, false);
    QCOMPARE(actionIds(list), ids);
}

void TestArrowList::releasingOperations()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    FakeArrowItem* item = nullptr;
    ArrowData* drawn = drawnArrow(&item);
    bool removed = false;
    item->removedFlag = &removed;
    list.append(drawn);
    // The smart pointer stays the owner while the arrow is in the list, so takeLast and removeAt
    // must release the arrow without deleting it.
    std::unique_ptr<ArrowData> kept(arrowAt(1, 2));
    list.append(kept.get());
    list.removeAt(7);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.takeLast(), kept.get());
    list.insert(0, kept.get());
    list.removeAt(0);
    QCOMPARE(list.count(), 1);

    DeletionCount count;
    count.watch(list);
    // Takes ownership before the call below, which empties the list and detaches the item but
    // leaves the arrow itself alive.
    std::unique_ptr<ArrowData> releasedArrow(drawn);
    list.removeArrowItemsFromPlot(nullptr);
    QVERIFY(list.isEmpty());
    QVERIFY(removed);
    QVERIFY(!drawn->getArrowItem());
    QCOMPARE(count.deleted(), 0);
}

void TestArrowList::nextMqwSerialNum_data()
{
    QTest::addColumn<QList<int>>("serials");
    QTest::addColumn<int>("next");
    // The expected value is the smallest positive number not in use, whatever the order of the
    // arrows: 1, 2, 4, 5 gives 3. Serial 0 marks an ordinary arrow.
    QTest::newRow("none") << QList<int>{} << 1;
    QTest::newRow("2") << QList<int>{2} << 1;
    QTest::newRow("1") << QList<int>{1} << 2;
    QTest::newRow("1 2 4 5") << QList<int>{1, 2, 4, 5} << 3;
    QTest::newRow("1 2 3 4") << QList<int>{1, 2, 3, 4} << 5;
    QTest::newRow("2 3 is free at 1") << QList<int>{2, 3} << 1;
    QTest::newRow("3 4 is free at 1") << QList<int>{3, 4} << 1;
    QTest::newRow("unsorted 4 1 2 3") << QList<int>{4, 1, 2, 3} << 5;
    QTest::newRow("ordinary arrows do not count") << QList<int>{0, 1, 0} << 2;
}

void TestArrowList::nextMqwSerialNum()
{
    QFETCH(QList<int>, serials);
    QFETCH(int, next);
    ArrowList list;
    OwnedArrows owned{{&list}};
    for (int serial : serials) {
        ArrowData* arrow = arrowAt(1, 1);
        arrow->setMqwSerialNum(serial);
        list.append(arrow);
    }
    QCOMPARE(list.getNextMqwSerialNum(), next);
}

void TestArrowList::keyAndFactorLists()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    QCOMPARE(list.getFactorList_startToEnd(true), QList<double>());
    list.append(arrowAt(100, 110));
    // The flag asks for the leading factor, the first end key over the first start key: 110 / 100
    // = 1.1. Without it a single arrow yields nothing, as there is no gap to compare.
    QCOMPARE(list.getFactorList_startToEnd(true), QList<double>({1.1}));
    QCOMPARE(list.getFactorList_startToEnd(false), QList<double>());
    // Placed between the two ordinary arrows, so it would split their gap and change the factors
    // if it were not skipped.
    ArrowData* mqw = arrowAt(150, 150);
    mqw->setMqwSerialNum(1);
    list.append(mqw);
    list.append(arrowAt(200, 230));
    QCOMPARE(list.getStartKeyList(), QList<double>({100, 200}));
    QCOMPARE(list.getEndKeyList(), QList<double>({110, 230}));
    // The second factor compares gaps between neighbours, not the keys themselves: (230 - 110) /
    // (200 - 100) = 1.2. The reverse direction below gives 100 / 120.
    QCOMPARE(list.getFactorList_startToEnd(true), QList<double>({1.1, 1.2}));
    QCOMPARE(list.getFactorList_endToStart(false), QList<double>({100.0 / 120.0}));
    QCOMPARE(list.getMQWArrowList(), QList<ArrowData*>({mqw}));
}

void TestArrowList::setKeysNeedsOneKeyPerArrow()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    list.append(arrowAt(1, 10));
    ArrowData* mqw = arrowAt(2, 20);
    mqw->setMqwSerialNum(1);
    list.append(mqw);
    // One key for two arrows is refused as a whole. The arrow with an MQW serial number needs a
    // key too, although getStartKeyList leaves it out.
    list.setStartKeys({5});
    list.setEndKeys({50});
    QCOMPARE(listStartKeys(list), QList<double>({1, 2}));
    QCOMPARE(list.at(0)->getEndKey(), 10.0);
    list.setStartKeys({5, 6});
    list.setEndKeys({50, 60});
    QCOMPARE(listStartKeys(list), QList<double>({5, 6}));
    QCOMPARE(list.at(1)->getEndKey(), 60.0);
}

void TestArrowList::deletedAndAddedArrows()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    ArrowData* moved = arrowAt(10, 20);
    ArrowData* replaced = arrowAt(30, 40);
    list.append(moved);
    list.append(replaced);
    list.append(arrowAt(50, 60));
    // Takes the baseline that the delete and add counts are measured against.
    list.setRecordList(list.arrowList);
    QCOMPARE(list.getDeleteCount(), 0);
    QCOMPARE(list.getAddCount(), 0);

    // The same object at new keys is neither deleted nor added.
    moved->setStartKey(11);
    moved->setEndKey(21);
    QCOMPARE(list.getDeleteCount(), 0);
    QCOMPARE(list.getAddCount(), 0);

    // Replaced by another arrow at other keys: one deleted, one added.
    list.removeArrowData_byIndex(1, nullptr);
    // Allocated after the removal, so it may land at the freed address. A matching address alone
    // must not make it pass for the recorded arrow.
    ArrowData* fresh = arrowAt(31, 41);
    list.insert(1, fresh);
    QCOMPARE(list.getDeleteCount(), 1);
    QCOMPARE(list.getDeletedArrowList().first().startKey, 30.0);
    QCOMPARE(list.getAddedArrowList(), QList<ArrowData*>({fresh}));

    // A new arrow where a deleted one stood is its twin.
    fresh->setStartKey(30);
    fresh->setEndKey(40);
    QCOMPARE(list.getDeleteCount(), 0);
    QCOMPARE(list.getAddCount(), 0);
}

void TestArrowList::recordedArrowsOutliveTheirDeletion()
{
    ArrowList list;
    list.append(arrowAt(1, 2, 1, QStringLiteral("Si-1"), QStringLiteral("Si-2")));
    list.append(arrowAt(3, 4));
    list.setRecordList(list.arrowList);
    // A copy of the list shares the records by value.
    ArrowList copy = list;
    list.deleteAllArrowData(nullptr);
    // The copy holds the same pointers, which now dangle. They are dropped without a second
    // delete, and this is also why the test uses no guard.
    copy.arrowList.clear();
    QCOMPARE(list.getDeleteCount(), 2);
    QCOMPARE(copy.getDeleteCount(), 2);
    QCOMPARE(list.getDeletedArrowList().first().startCurveName, QStringLiteral("Si-1"));
    QCOMPARE(list.recordList.size(), 2);
}

void TestArrowList::countAnalysisPerCurvePair()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    list.append(arrowAt(1, 2, 1, QStringLiteral("In-1"), QStringLiteral("In-2")));
    list.append(arrowAt(3, 4, 1, QStringLiteral("In-1"), QStringLiteral("In-2")));
    list.append(arrowAt(5, 6, 1, QStringLiteral("Al-1"), QStringLiteral("Al-2")));
    list.setRecordList(list.arrowList);
    list.deleteAllArrowData(nullptr);
    list.append(arrowAt(7, 8, 1, QStringLiteral("Ga-2"), QStringLiteral("Ga-1")));

    // Pairs are keyed as start name, underscore, end name, in the arrow's own direction, so Ga-2
    // to Ga-1 below is not reordered.
    QCOMPARE(list.getCountAnalysis(QStringLiteral("deleteArrowAnalysis"), QStringLiteral("Count")),
             QJsonObject({{"In-1_In-2", 2}, {"Al-1_Al-2", 1}}));
    // Shares are whole-percent strings: 2 of 3 gives 67% and 1 of 3 gives 33%.
    QCOMPARE(list.getCountAnalysis(QStringLiteral("deleteArrowAnalysis"), QStringLiteral("%")),
             QJsonObject({{"In-1_In-2", "67%"}, {"Al-1_Al-2", "33%"}}));
    QCOMPARE(list.getCountAnalysis(QStringLiteral("addArrowAnalysis"), QStringLiteral("Count")),
             QJsonObject({{"Ga-2_Ga-1", 1}}));
}

void TestArrowList::differencesAndSubtraction()
{
    std::unique_ptr<ArrowData> a(arrowAt(1, 2)), b(arrowAt(3, 4)), twin(arrowAt(1, 2)),
        zero(arrowAt(0.0, 5)), negativeZero(arrowAt(-0.0, 5));
    // Arrows are matched by content, not by object: twin is a separate arrow with the same keys
    // and names as a, so b alone remains.
    QCOMPARE(ArrowList::getDifferentArrowList({a.get(), b.get()}, {twin.get()}),
             QList<ArrowData*>({b.get()}));
    // Zero and negative zero are equal as numbers but differ in bits and in sign when printed, so
    // the match must treat them as the same key.
    QCOMPARE(ArrowList::getDifferentArrowList({zero.get()}, {negativeZero.get()}),
             QList<ArrowData*>());
    // These lists get no guard because the smart pointers above own the arrows.
    ArrowList mine, other;
    mine.arrowList = {a.get(), b.get()};
    other.arrowList = {twin.get()};
    QCOMPARE(mine.subtractArrowList(other).arrowList, QList<ArrowData*>({b.get()}));
}

void TestArrowList::paintingByDashIdAndSameName()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    // True means that no start name has another dash id, which also holds for an empty list.
    // Below, Al-4 is painted and makes the result false.
    QVERIFY(list.paintArrow_ifStartDashIdDiffers(QStringLiteral("3")));
    QList<FakeArrowItem*> items;
    for (const char* name : {"In-3", "Si-3", "Al-4"}) {
        FakeArrowItem* item = nullptr;
        ArrowData* arrow = drawnArrow(&item);
        item->setPenColors(Qt::red, Qt::red);
        arrow->setStartCurveName(QLatin1String(name));
        list.append(arrow);
        items.append(item);
    }
    QVERIFY(!list.paintArrow_ifStartDashIdDiffers(QStringLiteral("3")));
    QCOMPARE(items[0]->color, QColor(Qt::red));
    QCOMPARE(items[1]->color, QColor(Qt::red));
    QCOMPARE(items[2]->color, QColor(QStringLiteral("#FF00FF")));
    // The former colour shows when selected.
    QCOMPARE(items[2]->selectedColor, QColor(Qt::red));

    // Here the result runs the other way: true means an arrow with equal names was found. The end
    // names are still In-2, which matches none of the start names.
    QVERIFY(!list.paintStartEndNameIdenticalArrow());
    list.at(1)->setEndCurveName(QStringLiteral("Si-3"));
    QVERIFY(list.paintStartEndNameIdenticalArrow());
    QCOMPARE(items[1]->color, QColor(QStringLiteral("#FF00FF")));

    list.at(0)->setCreatorColor(QStringLiteral("#3cb371"));
    list.setArrowColor_byCreatorColor();
    // The hex colour 3c b3 71 is 60, 179, 113 in decimal. The selected colour is the same with
    // alpha 50.
    QCOMPARE(items[0]->color, QColor(60, 179, 113));
    QCOMPARE(items[0]->selectedColor, QColor(60, 179, 113, 50));
    // This arrow was given no creator colour, yet it must lose its magenta and turn red.
    QCOMPARE(items[1]->color, QColor(255, 0, 0));
    QCOMPARE(items[1]->selectedColor, QColor(255, 0, 0, 50));
}

void TestArrowList::selectionByScoreAndDedupe()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    QList<FakeArrowItem*> items;
    for (double score : {0.2, 0.5, 0.8}) {
        FakeArrowItem* item = nullptr;
        ArrowData* arrow = drawnArrow(&item);
        arrow->setMatchScore(score);
        list.append(arrow);
        items.append(item);
    }
    items[1]->selected = true;
    // The limit itself is excluded, so 0.2 is selected and 0.5 is not. The arrow at 0.5 was
    // selected beforehand to show that the call also clears earlier selections.
    list.selectArrowData_byMatchScore(0.5);
    QVERIFY(items[0]->selected);
    QVERIFY(!items[1]->selected);
    QVERIFY(!items[2]->selected);

    list.at(2)->setDeduped(true);
    list.selectDedupedArrowData();
    // Still selected from the score step: selecting deduped arrows adds to the selection instead
    // of replacing it.
    QVERIFY(items[0]->selected);
    QVERIFY(items[2]->selected);

    list.setVisible(false);
    QVERIFY(!items[0]->visible && !items[2]->visible);
}

void TestArrowList::arrowByItem()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    list.append(arrowAt(1, 2));
    FakeArrowItem* item = nullptr;
    ArrowData* drawn = drawnArrow(&item);
    list.append(drawn);
    FakeArrowItem stranger;
    // The first arrow has no item, so a plain pointer comparison would wrongly return it for a
    // null lookup.
    QCOMPARE(list.getArrowData_byArrowItem(nullptr), nullptr);
    QCOMPARE(list.getArrowData_byArrowItem(stranger.chartItem()), nullptr);
    QCOMPARE(list.getArrowData_byArrowItem(item->chartItem()), drawn);
}

void TestArrowList::cloneAndSort()
{
    ArrowList list;
    OwnedArrows owned{{&list}};
    list.append(arrowAt(30, 1, 3));
    list.append(arrowAt(10, 9, 1));
    list.append(arrowAt(20, 2, 2));
    // Records and start time are filled in so that their absence from the clone means something.
    list.setRecordList(list.arrowList);
    list.startTime = QDateTime::currentDateTime();

    ArrowList copy = list.clone();
    // The clone holds arrows of its own, so it needs its own guard.
    OwnedArrows ownedCopy{{&copy}};
    QCOMPARE(listStartKeys(copy), listStartKeys(list));
    QVERIFY(copy.recordList.isEmpty());
    QVERIFY(copy.startTime.isNull());
    QVERIFY(copy.at(0) != list.at(0));
    QCOMPARE(actionIds(copy), QList<int>({3, 1, 2}));

    list.sortByStartKey();
    QCOMPARE(listStartKeys(list), QList<double>({10, 20, 30}));
    list.sortByEndKey();
    // End keys 1, 2 and 9 belong to start keys 30, 20 and 10, so the order is reversed.
    QCOMPARE(listStartKeys(list), QList<double>({30, 20, 10}));
    list.sortByCenterKey();
    // The centres are 9.5, 11 and 15.5 for start keys 10, 20 and 30.
    QCOMPARE(listStartKeys(list), QList<double>({10, 20, 30}));
    QVERIFY(list.isArrowIdExisted(3));
    QVERIFY(!list.isArrowIdExisted(4));
    QVERIFY(!ArrowList().isArrowIdExisted(0));
}

// Runs the tests without creating an application object, so they can't rely on an event loop. The
// moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestArrowList)
#include "tst_arrowlist.moc"
