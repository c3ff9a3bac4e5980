/*
 * Tests the history container alone, with plain strings as snapshots and no window. Short scripts
 * of pushes, undos and redos are replayed, then the remaining entries and the pointer are
 * compared. The other tests call the container directly for its limit of 100, the range of the
 * pointer and the direction of a step. After a push the pointer equals the count, one past the
 * newest entry, and undo and redo move it from there.
 */
#include <QTest>

#include "files/undohistory.h"

namespace {
// Runs a script of pushes ("+A"), undos ("u") and redos ("r") the way the
// main window drives the history: undo and redo only where they may move.
UndoHistory<QString> run(const QString& script)
{
    UndoHistory<QString> history;
    // Operations are separated by spaces. An undo or redo that may not move is passed over
    // silently, so scripts can run past either end of the history.
    for (const QString& op : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (op.startsWith(QLatin1Char('+')))
            history.push(op.mid(1));
        else if (op == QLatin1String("u") && history.canUndo())
            history.step(QStringLiteral("Undo"));
        else if (op == QLatin1String("r") && history.canRedo())
            history.step(QStringLiteral("Redo"));
    }
    return history;
}

// Joins the entries from oldest to newest, whatever the pointer says.
QString contents(const UndoHistory<QString>& history)
{
    QStringList all;
    for (int i = 0; i < history.count(); ++i)
        all << history.at(i);
    return all.join(QLatin1Char(','));
}
} // namespace

class TestUndoHistory : public QObject
{
    Q_OBJECT
private slots:
    void script_data();
    void script();
    void fullHistoryDropsTheOldestOnce();
    void pointerOnlyToExistingSnapshots();
    void stepTakesTheExactWordUndo();
};

void TestUndoHistory::script_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("snapshots");
    QTest::addColumn<int>("pointer");

    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("pushes point past the newest") << "+A +B"
                                                  << "A,B" << 2;
    QTest::newRow("first undo names the newest") << "+A +B u"
                                                 << "A,B" << 1;
    QTest::newRow("second undo the one before") << "+A +B u u"
                                                << "A,B" << 0;
    QTest::newRow("undo at the oldest stays") << "+A +B u u u"
                                              << "A,B" << 0;
    QTest::newRow("redo right after a push does nothing") << "+A +B r"
                                                          << "A,B" << 2;
    // Two undos lead to 0 and the first redo to 1, the newest index. The other two are not
    // allowed, so redo does not return to the position 2 that a push leaves.
    QTest::newRow("redo ends at the newest") << "+A +B u u r r r"
                                             << "A,B" << 1;
    // The undos restore A at index 0. The push keeps it, cuts B and appends C, leaving two entries
    // and the pointer at 2.
    QTest::newRow("push after undo cuts above the restored one") << "+A +B u u +C"
                                                                 << "A,C" << 2;
    // Two undos move the pointer from 3 to 1. A and B stay, C is cut and D takes index 2.
    QTest::newRow("push after one undo keeps the restored one") << "+A +B +C u u +D"
                                                                << "A,B,D" << 3;
}

void TestUndoHistory::script()
{
    QFETCH(QString, script);
    QFETCH(QString, snapshots);
    QFETCH(int, pointer);
    const UndoHistory<QString> history = run(script);
    QCOMPARE(contents(history), snapshots);
    QCOMPARE(history.pointer(), pointer);
}

void TestUndoHistory::fullHistoryDropsTheOldestOnce()
{
    UndoHistory<QString> history;
    int drops = 0;
    // A push returns true when it had to drop the oldest entry, so the sum counts the drops.
    for (int i = 0; i < 100; ++i)
        drops += history.push(QString::number(i));
    QCOMPARE(drops, 0);
    QCOMPARE(history.count(), 100);
    // A stamp held elsewhere names snapshot 5 ("5") and is lowered with each drop.
    int stamp = 5;
    // The holder of an index lowers it whenever push reports a drop: 5 becomes 4, where the entry
    // "5" now lies.
    if (history.push(QStringLiteral("100")))
        --stamp;
    QCOMPARE(history.count(), 100);
    QCOMPARE(history.pointer(), 100);
    QCOMPARE(history.at(0), QStringLiteral("1"));
    QCOMPARE(history.newest(), QStringLiteral("100"));
    QCOMPARE(history.at(stamp), QStringLiteral("5"));
}

void TestUndoHistory::pointerOnlyToExistingSnapshots()
{
    UndoHistory<QString> history = run(QStringLiteral("+A +B +C"));
    // Valid positions are 0 to count - 1. The count itself, 3, is refused although the pointer
    // stands there after the last push.
    QVERIFY(!history.setPointerWithin(-1));
    QVERIFY(!history.setPointerWithin(3));
    QCOMPARE(history.pointer(), 3);
    QVERIFY(history.setPointerWithin(1));
    QCOMPARE(history.pointer(), 1);
    history.removeNewest();
    QCOMPARE(contents(history), QStringLiteral("A,B"));
    history.clear();
    QCOMPARE(history.count(), 0);
    QCOMPARE(history.pointer(), 0);
}

// Any word other than the exact "Undo" moves up, even "undo" or an empty string. The step checks
// no bounds: with two entries it goes from 2 to 3, so callers must ask canUndo or canRedo first.
void TestUndoHistory::stepTakesTheExactWordUndo()
{
    UndoHistory<QString> history = run(QStringLiteral("+A +B"));
    QCOMPARE(history.step(QStringLiteral("undo")), 3);
    QCOMPARE(history.step(QStringLiteral("Undo")), 2);
    QCOMPARE(history.step(QString()), 3);
}

// Strings and the container need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
