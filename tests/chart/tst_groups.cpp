/*
 * Exercises curve groups on a whole workbench: giving out ids, finding the members of a group, and
 * the undo pauses that keep a grouping to one snapshot. A group is an id stored in a table under
 * the curve's name without its mirror prefix, so a mirrored curve shares the entry of its
 * original, and 0 means no group. A test calls open first, which builds the environment and then
 * the workbench; curve and wb rely on that, and cleanup takes both down in reverse.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "files/undorecordinghold.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
QStringList graphNames(const QList<QCPGraph*>& graphs)
{
    QStringList result;
    for (QCPGraph* graph : graphs)
        result << (graph ? graph->name() : QStringLiteral("null"));
    return result;
}

// The text of a snapshot is read from the first key of its curve map. firstKey needs a map that is
// not empty, so the tests that call this add curves before the first snapshot.
QString note(VorlixWorkbench* wb, int index)
{
    return wb->extract_z_stack_state_info(wb->undo.history.at(index).curves.firstKey());
}
} // namespace

class TestGroups : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void keyTransformer_data();
    void keyTransformer();
    void lowestFreeId_data();
    void lowestFreeId();
    void autoGroupingByDashId_data();
    void autoGroupingByDashId();
    void autoGroupingKeepsAnOuterPause();
    void pausesNest();
    void splitRegroup();
    void mirroredMemberLookups();
    void memberLists();
    void negativeIdIsReported_data();
    void negativeIdIsReported();
    void deGroupAndStaleEntries();
    void settingWindowKeepsItsFirstContent();

private:
    void open(UserCharacter edition = cCustomer);
    QCPGraph* curve(const QString& name) { return addCurve(wb(), name, {1, 2, 3}, {4, 5, 6}); }
    VorlixWorkbench* wb() const { return m_wb->window; }
    // Declared before the workbench, so that it is also destroyed after it if cleanup has not run.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestGroups::open(UserCharacter edition)
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(edition));
}

void TestGroups::cleanup()
{
    m_wb.reset();
    m_env.reset();
}

// The rows agree on one rule: the key is the text after the last "(mirror)". Nothing follows it in
// "Si-1(mirror)", which leaves an empty key, and two prefixes are dropped at once.
void TestGroups::keyTransformer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("mirrored") << "(mirror)Si-1" << "Si-1";
    QTest::newRow("plain") << "Si-1" << "Si-1";
    QTest::newRow("ending in the prefix") << "Si-1(mirror)" << "";
    QTest::newRow("twice") << "(mirror)(mirror)B-2" << "B-2";
}

void TestGroups::keyTransformer()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    open();
    QCOMPARE(wb()->groupMap_keyTransformer(name), key);
}

void TestGroups::lowestFreeId_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("expected");
    QTest::newRow("gap") << QList<int>{1, 2, 4} << 3;
    QTest::newRow("empty map") << QList<int>{} << 1;
    QTest::newRow("no-group entries block nothing") << QList<int>{0, 0, 1} << 2;
}

void TestGroups::lowestFreeId()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, expected);
    open();
    // Entries go straight into the table under names that no curve has, so an id counts as taken
    // as long as an entry holds it: with 1, 2 and 4 present the new group gets 3.
    for (int i = 0; i < ids.size(); ++i)
        wb()->curveAttributes()->setGroupId(QStringLiteral("Old-%1").arg(i), ids.at(i));
    QCPGraph* a = curve(QStringLiteral("A-1"));
    QCPGraph* b = curve(QStringLiteral("B-1"));
    QCPGraph* c = curve(QStringLiteral("C-1"));
    wb()->setGraphsSelected({a, b}, true);

    wb()->setGroup();

    QCOMPARE(wb()->getGroupId(a), expected);
    QCOMPARE(wb()->getGroupId(b), expected);
    QCOMPARE(wb()->getGroupId(c), 0);
    // The selection stays as it was.
    QVERIFY(a->selected() && b->selected() && !c->selected());
}

// Ids are listed for B-1, Si-1, B-2, Si-1~ and the line. B-1 and Si-1 share dash id "1" and get 1,
// Si-1~ with "1~" gets 2, and B-2 gets 3, although it was added before Si-1~.
void TestGroups::autoGroupingByDashId_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QList<int>>("ids");
    // Dash ids in string order: "1", "1~", "2".
    QTest::newRow("developer") << int(cDeveloper) << QList<int>{1, 1, 3, 2, 0};
    QTest::newRow("engineer") << int(cEngineer) << QList<int>{1, 1, 3, 2, 0};
    QTest::newRow("customer does nothing") << int(cCustomer) << QList<int>{0, 0, 0, 0, 0};
}

void TestGroups::autoGroupingByDashId()
{
    QFETCH(int, edition);
    QFETCH(QList<int>, ids);
    open(UserCharacter(edition));
    const QStringList curves = {"B-1", "Si-1", "B-2", "Si-1~"};
    for (const QString& name : curves)
        curve(name);
    QCPGraph* line = curve(QStringLiteral("`Horizon_1"));
    wb()->referenceLines()->adopt(line, ReferenceLineSet::Horizon);

    wb()->on_actionAuto_Grouping_triggered();

    QList<int> found;
    for (const QString& name : curves)
        found << wb()->getGroupId(wb()->findGraph(name));
    found << wb()->getGroupId(line);
    QCOMPARE(found, ids);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    if (edition == cCustomer)
        return;
    // One snapshot for the whole grouping: the deselections inside record none.
    QCOMPARE(wb()->get_undoStack_Size(), 1);
    QCOMPARE(note(wb(), 0), QStringLiteral(" rework window | before rework at before auto Grouping"));
}

void TestGroups::autoGroupingKeepsAnOuterPause()
{
    open(cDeveloper);
    curve(QStringLiteral("A-1"));
    curve(QStringLiteral("B-2"));
    // Takes the first snapshot and leaves recording paused, so the stack stays at 1 through the
    // auto grouping and the push after it. Had the grouping ended the outer pause as well, that
    // push would bring the size to 2.
    QCOMPARE(wb()->snapshot_start(QStringLiteral("outer edit")), 0);

    wb()->on_actionAuto_Grouping_triggered();
    wb()->z_stackPush(QStringLiteral("inside the outer edit"));

    QCOMPARE(wb()->get_undoStack_Size(), 1);
    QCOMPARE(wb()->undo.pauseLevel(), 1);
    wb()->snapshot_stop();
    wb()->z_stackPush(QStringLiteral("after the outer edit"));
    QCOMPARE(wb()->get_undoStack_Size(), 2);
    QCOMPARE(note(wb(), 1), QStringLiteral("after the outer edit"));
}

void TestGroups::pausesNest()
{
    open(cDeveloper);
    curve(QStringLiteral("A-1"));
    {
        const UndoService::PauseScope outer(wb()->undo);
        // An inner pause and resume, and a stamp, leave the outer pause in force.
        wb()->setUndoPause(true);
        wb()->setUndoPause(false);
        QCOMPARE(wb()->snapshot(QStringLiteral("stamp")), -1);
        QCOMPARE(wb()->undo.pauseLevel(), 1);
        wb()->z_stackPush(QStringLiteral("paused"));
        QCOMPARE(wb()->get_undoStack_Size(), 0);
    }
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    // A stop without a pause does not count below none.
    wb()->snapshot_stop();
    // Shows the floor at work: had the stray stop taken the level to -1, this pause would just
    // bring it back to 0 and the next push would be recorded.
    wb()->setUndoPause(true);
    wb()->z_stackPush(QStringLiteral("paused again"));
    QCOMPARE(wb()->get_undoStack_Size(), 0);
    wb()->setUndoPause(false);
    wb()->z_stackPush(QStringLiteral("free"));
    QCOMPARE(wb()->get_undoStack_Size(), 1);
    QCOMPARE(note(wb(), 0), QStringLiteral("free"));
}

void TestGroups::splitRegroup()
{
    open();
    QCPGraph* siL = curve(QStringLiteral("Si-1`L"));
    QCPGraph* bL = curve(QStringLiteral("B-1`L"));
    QCPGraph* xL = curve(QStringLiteral("X-1`L"));
    QCPGraph* siR = curve(QStringLiteral("Si-1`R"));
    QCPGraph* bR = curve(QStringLiteral("B-1`R"));
    QCPGraph* xR = curve(QStringLiteral("X-1`R"));
    // The former group 2 still holds its old keys, as it does after a split.
    wb()->curveAttributes()->setGroupId(QStringLiteral("Si-1"), 2);
    wb()->curveAttributes()->setGroupId(QStringLiteral("B-1"), 2);
    // Keyed by the former id, with 0 for ungrouped curves, and one key takes several curves. Left
    // pieces alone are entered, so the right ones have to be found from their partners.
    wb()->curveStore()->splitGroups().insert(2, siL);
    wb()->curveStore()->splitGroups().insert(2, bL);
    wb()->curveStore()->splitGroups().insert(0, xL);
    wb()->setGraphsSelected({siL, bL, xL}, true);

    wb()->Curves_L_Curves_R_setGroup();

    // Id 2 is still taken by the old keys, so the left pieces get 1, the lowest free id, and the
    // right pieces the next free one, 3.
    const int left = wb()->getGroupId(siL);
    const int right = wb()->getGroupId(siR);
    QCOMPARE(left, 1);
    QCOMPARE(wb()->getGroupId(bL), left);
    QCOMPARE(right, 3);
    QCOMPARE(wb()->getGroupId(bR), right);
    // Ungrouped curves stay ungrouped, though their left piece is still selected.
    QCOMPARE(wb()->getGroupId(xL), 0);
    QCOMPARE(wb()->getGroupId(xR), 0);
    QVERIFY(siL->selected() && bL->selected() && xL->selected());
    QVERIFY(!siR->selected() && !bR->selected() && !xR->selected());
}

void TestGroups::mirroredMemberLookups()
{
    open();
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    QCPGraph* mirrored = curve(QStringLiteral("(mirror)Si-1"));
    QCPGraph* o = curve(QStringLiteral("(mirror)O-1"));
    // The id of (mirror)O-1 ends up under the plain name O-1. The mirrored Si-1 is given no id of
    // its own and still reads 5 through the entry of Si-1.
    wb()->setGroupId(si, 5);
    wb()->setGroupId(o, 5);

    QCOMPARE(wb()->curveAttributes()->groupId(QStringLiteral("O-1")), 5);
    QCOMPARE(wb()->getGroupId(mirrored), 5);
    QCOMPARE(wb()->findGraphFromGroupMapKey(QStringLiteral("O-1")), o);
    // The plain name is looked up first.
    const std::unique_ptr<QList<QCPGraph*>> members(wb()->getGroupedGraphs_byGroupId(5));
    // Both lists leave out (mirror)Si-1 although its id is 5, since one key yields one curve. They
    // differ in order: here O-1 comes before Si-1, as the keys sort, while the value list has the
    // curves as they were added.
    QCOMPARE(graphNames(*members), (QStringList{"(mirror)O-1", "Si-1"}));
    QCOMPARE(graphNames(wb()->getGroupedGraphs_byGroupId_obj(5)), (QStringList{"Si-1", "(mirror)O-1"}));
}

void TestGroups::memberLists()
{
    open();
    QCPGraph* a = curve(QStringLiteral("A-1"));
    QCPGraph* b = curve(QStringLiteral("B-1"));
    QCPGraph* c = curve(QStringLiteral("C-2"));
    wb()->setGroupId(a, 1);
    wb()->setGroupId(b, 1);

    // A null curve gives a null pointer from the heap variant and an empty list from the value
    // variant, so callers of the former must check. A heap list that is returned belongs to the
    // caller, hence the unique_ptr below.
    QCOMPARE(wb()->getGroupedGraphs(nullptr), nullptr);
    QVERIFY(wb()->getGroupedGraphs_obj(nullptr).isEmpty());
    // Id 0 is not a group to look up: such a curve comes back alone, and asking for id 0 itself
    // gives an empty list without a message.
    const std::unique_ptr<QList<QCPGraph*>> alone(wb()->getGroupedGraphs(c));
    QCOMPARE(graphNames(*alone), QStringList{"C-2"});
    QCOMPARE(graphNames(wb()->getGroupedGraphs_obj(c)), QStringList{"C-2"});
    QCOMPARE(graphNames(wb()->getGroupedGraphs_obj(b)), (QStringList{"A-1", "B-1"}));
    // A-1 and B-1 both bring in group 1, yet its members appear once, and B-1 comes ahead of C-2
    // although it was passed last.
    QCOMPARE(graphNames(wb()->getGroupedGraphs_byGroupList({a, c, b})), (QStringList{"A-1", "B-1", "C-2"}));
    const std::unique_ptr<QList<QCPGraph*>> none(wb()->getGroupedGraphs_byGroupId(0));
    QVERIFY(none->isEmpty());
    QCOMPARE(m_wb->prompter->messageCount(), 0);
}

void TestGroups::negativeIdIsReported_data()
{
    QTest::addColumn<bool>("asObjects");
    QTest::newRow("heap list") << false;
    QTest::newRow("value list") << true;
}

void TestGroups::negativeIdIsReported()
{
    QFETCH(bool, asObjects);
    open();
    wb()->setGroupId(curve(QStringLiteral("A-1")), 1);
    if (asObjects) {
        QVERIFY(wb()->getGroupedGraphs_byGroupId_obj(-1).isEmpty());
    } else {
        const std::unique_ptr<QList<QCPGraph*>> graphs(wb()->getGroupedGraphs_byGroupId(-1));
        QVERIFY(graphs->isEmpty());
    }
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("VorlixWorkbench::getGroupedGraphs_byGroupId groupId < 0"));
}

void TestGroups::deGroupAndStaleEntries()
{
    open();
    QCPGraph* a = curve(QStringLiteral("A-1"));
    QCPGraph* b = curve(QStringLiteral("B-1"));
    QCPGraph* gone = curve(QStringLiteral("Gone-1"));
    wb()->setGroupId(a, 4);
    wb()->setGroupId(gone, 4);
    wb()->setCurveSelected(a, true);
    wb()->setCurveSelected(b, true);

    wb()->deGroup();

    // A curve without an entry gets one holding 0; the selection is gone.
    QCOMPARE(wb()->curveAttributes()->groupId(QStringLiteral("A-1"), -1), 0);
    // The default of -1 is what a missing entry would return, so 0 here proves that one was
    // written.
    QCOMPARE(wb()->curveAttributes()->groupId(QStringLiteral("B-1"), -1), 0);
    QVERIFY(!a->selected() && !b->selected());

    wb()->removeGraphFromCustomPlot(gone);
    // Removing a curve leaves its entry behind, where it would go on holding id 4;
    // synchronizeGroupMap drops keys without a curve.
    QVERIFY(wb()->curveAttributes()->hasGroupEntry(QStringLiteral("Gone-1")));
    wb()->synchronizeGroupMap();
    QCOMPARE(wb()->curveAttributes()->groupTable().keys(), (QStringList{"A-1", "B-1"}));
}

void TestGroups::settingWindowKeepsItsFirstContent()
{
    open();
    wb()->on_actionSetting_triggered();
    QWidget* window = wb()->curveStore()->groupSettingWindow();
    QVERIFY(window && window->isVisible());
    auto* box = window->findChild<QGroupBox*>();
    QVERIFY(box);
    QCOMPARE(box->title(), QStringLiteral("Curve Group Setting"));
    auto* label = box->findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("curveName"));
    QCOMPARE(label->frameStyle(), 48);
    QLayout* layout = window->layout();

    // Hidden first, so the last check shows that the second trigger brings the same window back.
    // The unchanged layout and the single group box show that its content was not built again.
    window->hide();
    wb()->on_actionSetting_triggered();

    QCOMPARE(wb()->curveStore()->groupSettingWindow(), window);
    QCOMPARE(window->layout(), layout);
    QCOMPARE(window->findChildren<QGroupBox*>().size(), 1);
    QVERIFY(window->isVisible());
}

// The workbench window needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
