/*
 * Exercises InteractionState as a plain value, with neither a window nor an application object.
 * Checking a move action changes the state and also returns a row that names the axis lines
 * belonging to it; unchecking goes the other way and frees the lock. Two static functions complete
 * the picture: one derives the lock from three axis-line flags, the other turns a mode number into
 * its name. Each test or data row starts from a fresh state or needs none, so their order does not
 * matter.
 */
#include <QtTest>

#include "interaction/interactionstate.h"

// The move-action table, the lock read from the axis lines and the mode names.
class TestInteractionState : public QObject
{
    Q_OBJECT
private slots:
    void startState();
    void moveActionTable_data();
    void moveActionTable();
    void checkingAnotherActionReplacesTheFirst();
    void uncheckingFreesBothAxes();
    void uncheckingAnActionNotCheckedKeepsTheCheckedOne();
    void lockFromAxisLines_data();
    void lockFromAxisLines();
    void modeNames_data();
    void modeNames();
};

void TestInteractionState::startState()
{
    const InteractionState state;
    QCOMPARE(state.currentMode, int(InteractionState::mWindow));
    QCOMPARE(state.lockState, 0);
    // The default allows shifting with no action checked, a combination that unchecking an action
    // does not bring back.
    QVERIFY(state.canBeShifted);
    QVERIFY(!state.canBeMagnified);
    QVERIFY(state.curveMagnifyModeEnabled);
    QVERIFY(!state.currentMode_to_mWindow_disabled);
    QVERIFY(!state.update_range_interaction_setting_disabled);
    QVERIFY(!state.discardOverlapped);
    QCOMPARE(state.checkedMoveAction, InteractionState::NoMoveAction);
}

void TestInteractionState::moveActionTable_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<bool>("magnified");
    QTest::addColumn<bool>("xLine");
    QTest::addColumn<bool>("y1Line");
    QTest::addColumn<int>("lockState");
    // Read a row in two halves: shift or magnify decides the two flags, and the axis decides the
    // selected line and the lock. "Shift on X" thus gives shifted, x line, lock 2, and "Magify on
    // Y" gives magnified, y line, lock 1.
    QTest::newRow("Shift on X") << int(InteractionState::ShiftOnX) << true << false << true << false << 2;
    QTest::newRow("Shift on Y") << int(InteractionState::ShiftOnY) << true << false << false << true << 1;
    QTest::newRow("Magify on X") << int(InteractionState::MagnifyOnX) << false << true << true << false << 2;
    QTest::newRow("Magify on Y") << int(InteractionState::MagnifyOnY) << false << true << false << true << 1;
}

void TestInteractionState::moveActionTable()
{
    QFETCH(int, action);
    QFETCH(bool, shifted);
    QFETCH(bool, magnified);
    QFETCH(bool, xLine);
    QFETCH(bool, y1Line);
    QFETCH(int, lockState);
    InteractionState state;
    // The call does two things: it updates the state in place and returns the axis lines as data.
    // Both halves are compared, because InteractionState has no plot here on which to select
    // anything.
    const InteractionState::MoveActionRow row = state.checkMoveAction(InteractionState::MoveAction(action));
    QCOMPARE(int(state.checkedMoveAction), action);
    QCOMPARE(state.canBeShifted, shifted);
    QCOMPARE(state.canBeMagnified, magnified);
    QCOMPARE(state.lockState, lockState);
    QCOMPARE(row.xAxisLineSelected, xLine);
    QCOMPARE(row.y1AxisLineSelected, y1Line);
}

void TestInteractionState::checkingAnotherActionReplacesTheFirst()
{
    InteractionState state;
    state.checkMoveAction(InteractionState::ShiftOnX);
    // Moves both parts at once: shift to magnify, and X to Y. The lock must go from 2 to 1 and the
    // shift flag must be cleared, so nothing of the first action remains.
    const auto row = state.checkMoveAction(InteractionState::MagnifyOnY);
    QCOMPARE(state.checkedMoveAction, InteractionState::MagnifyOnY);
    QVERIFY(!state.canBeShifted);
    QVERIFY(state.canBeMagnified);
    QCOMPARE(state.lockState, 1);
    QVERIFY(!row.xAxisLineSelected);
    QVERIFY(row.y1AxisLineSelected);
}

void TestInteractionState::uncheckingFreesBothAxes()
{
    InteractionState state;
    state.checkMoveAction(InteractionState::ShiftOnY);
    state.uncheckMoveAction(InteractionState::ShiftOnY);
    QCOMPARE(state.checkedMoveAction, InteractionState::NoMoveAction);
    QCOMPARE(state.lockState, 0);
    // Both flags end up false, unlike in a new state, where shifting is allowed.
    QVERIFY(!state.canBeShifted);
    QVERIFY(!state.canBeMagnified);
}

void TestInteractionState::uncheckingAnActionNotCheckedKeepsTheCheckedOne()
{
    InteractionState state;
    state.checkMoveAction(InteractionState::MagnifyOnX);
    state.uncheckMoveAction(InteractionState::ShiftOnX);
    QCOMPARE(state.checkedMoveAction, InteractionState::MagnifyOnX);
    // The lock is freed even though the unchecked action was not the current one: it drops from 2
    // to 0 while MagnifyOnX stays checked. The order of uncheck and check calls therefore matters
    // to the lock.
    QCOMPARE(state.lockState, 0);
}

void TestInteractionState::lockFromAxisLines_data()
{
    QTest::addColumn<bool>("y2");
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("y");
    QTest::addColumn<int>("lockState");
    // The eight rows cover all combinations of the three flags. An x line together with either y
    // line gives 0, x alone gives 2, one or both y lines without x give 1, and no line at all
    // gives 0.
    QTest::newRow("Y2 only") << true << false << false << 1;
    QTest::newRow("Y2 and Y1") << true << false << true << 1;
    QTest::newRow("all three") << true << true << true << 0;
    QTest::newRow("Y2 and x") << true << true << false << 0;
    QTest::newRow("x only") << false << true << false << 2;
    QTest::newRow("x and Y1") << false << true << true << 0;
    QTest::newRow("Y1 only") << false << false << true << 1;
    QTest::newRow("none") << false << false << false << 0;
}

void TestInteractionState::lockFromAxisLines()
{
    QFETCH(bool, y2);
    QFETCH(bool, x);
    QFETCH(bool, y);
    QFETCH(int, lockState);
    // The argument order is right y axis, x, left y axis; all three are bools, so the compiler
    // would not notice a swap.
    QCOMPARE(InteractionState::lockStateFromAxisLines(y2, x, y), lockState);
}

void TestInteractionState::modeNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    // The modes are written as bare numbers on purpose of the check: renumbering the enumeration
    // would make these rows fail.
    QTest::newRow("0") << 0 << "mWindow";
    QTest::newRow("1") << 1 << "mCurveShift";
    QTest::newRow("2") << 2 << "mCurveMagnify";
    QTest::newRow("3") << 3 << "mPoint";
    // 7 lies outside the named modes 0 to 3 and covers the fallback for an unknown number.
    QTest::newRow("other") << 7 << "";
}

void TestInteractionState::modeNames()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QCOMPARE(InteractionState::modeName(mode), name);
}

// No application object is created, which is enough because nothing here uses widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestInteractionState)
#include "tst_interactionstate.moc"
