/*
 * Pins down how UndoService counts nested pauses, when it agrees to record, and how it lists its
 * history for a menu. A small procedure opens a pause scope and leaves it in one of five ways, and
 * the level must come back to what it was before. The recording test sets one blocking state at a
 * time and asks the service whether it records. The menu test pushes three snapshots, moves the
 * pointer back by one and reads the entries. Each run builds its own UndoService, so no level or
 * flag carries over between rows.
 */
#include <QTest>
#include <optional>

#include "files/snapshotkey.h"
#include "files/undoservice.h"

namespace {
// How a procedure under a pause scope ends.
enum class Exit { Done, EarlyReturn, Refusal, FailureLeavingAPause, FailureAfterARestore };

// A procedure in the shape of the step executor's: it opens a scope, may
// leave early or be refused, and may disturb the level on a failure.
QString runUnderScope(UndoService& undo, Exit exit, int* levelInside)
{
    // Has to be a named local so that it lives until the function returns; a temporary would end
    // with this statement, before the level is read.
    const UndoService::PauseScope scope(undo);
    *levelInside = undo.pauseLevel();
    if (exit == Exit::EarlyReturn)
        return QString();
    if (exit == Exit::Refusal)
        return QStringLiteral("Warning__ refused");
    undo.pause(); // an inner edit's own pause
    if (exit == Exit::FailureLeavingAPause)
        return QStringLiteral("fail__ the inner pause was never closed");
    if (exit == Exit::FailureAfterARestore) {
        // From an outer level of 2 the scope and the inner pause have raised the level to 4 here.
        // The caller still expects 2 afterwards, so a scope that merely took one off at its end
        // would not pass.
        undo.endAllPauses();
        return QStringLiteral("fail__ a snapshot was put back");
    }
    undo.resume();
    return QStringLiteral("done");
}

// The action text goes in through the curve's key, and the menu test reads it back from there. The
// data container can stay empty.
UndoSnapshot snapshotNamed(const QString& action)
{
    SnapshotKey key;
    key.index = 0;
    key.name = QStringLiteral("B-1");
    key.actionText = action;
    UndoSnapshot snapshot;
    snapshot.curves.insert(key.toText(snapshot.indexWidth),
                           QSharedPointer<const QCPGraphDataContainer>::create());
    return snapshot;
}
} // namespace

class TestUndoService : public QObject
{
    Q_OBJECT
private slots:
    void scopeRestoresTheLevelItFound_data();
    void scopeRestoresTheLevelItFound();
    void recordsOnlyWithoutPauseFlagOrHold_data();
    void recordsOnlyWithoutPauseFlagOrHold();
    void menuEntriesNewestFirstWithTheCurrentChecked();
};

void TestUndoService::scopeRestoresTheLevelItFound_data()
{
    QTest::addColumn<int>("outer");
    // Travels as an int because Exit is not declared as a metatype; the test casts it back.
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("answer");
    const struct
    {
        const char* name;
        Exit exit;
        const char* answer;
    } exits[] = {
        {"done", Exit::Done, "done"},
        {"early return", Exit::EarlyReturn, ""},
        {"refusal", Exit::Refusal, "Warning__ refused"},
        {"failure leaving a pause open", Exit::FailureLeavingAPause,
         "fail__ the inner pause was never closed"},
        {"failure after a restore", Exit::FailureAfterARestore, "fail__ a snapshot was put back"},
    };
    // Level 2 tells a scope that restores what it found from one that just resets to 0.
    for (const int outer : {0, 2})
        for (const auto& e : exits)
            QTest::addRow("%s, outer level %d", e.name, outer)
                << outer << int(e.exit) << QString::fromLatin1(e.answer);
}

void TestUndoService::scopeRestoresTheLevelItFound()
{
    QFETCH(int, outer);
    QFETCH(int, exit);
    QFETCH(QString, answer);
    UndoService undo;
    for (int i = 0; i < outer; ++i)
        undo.pause();
    // No level is -1, so a value never written would fail the comparison with outer + 1.
    int inside = -1;
    QCOMPARE(runUnderScope(undo, Exit(exit), &inside), answer);
    QCOMPARE(inside, outer + 1);
    QCOMPARE(undo.pauseLevel(), outer);
}

void TestUndoService::recordsOnlyWithoutPauseFlagOrHold_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("records");
    // An empty state matches none of the names the test compares with, so nothing is set.
    QTest::newRow("nothing held") << "" << true;
    QTest::newRow("paused") << "paused" << false;
    QTest::newRow("disabled") << "disabled" << false;
    QTest::newRow("restoring") << "restoring" << false;
    QTest::newRow("multi-curve operation") << "multi" << false;
    QTest::newRow("recording hold") << "hold" << false;
}

void TestUndoService::recordsOnlyWithoutPauseFlagOrHold()
{
    QFETCH(QString, state);
    QFETCH(bool, records);
    UndoService undo;
    undo.disabled = state == QLatin1String("disabled");
    undo.restoring = state == QLatin1String("restoring");
    undo.multiCurveOperating = state == QLatin1String("multi");
    if (state == QLatin1String("paused"))
        undo.pause();
    {
        // The optional lets the hold be taken in one row only and still last to the end of this
        // block, past the records() check.
        std::optional<UndoRecordingHold> hold;
        if (state == QLatin1String("hold"))
            hold.emplace(undo.recordingHold());
        QCOMPARE(undo.records(), records);
    }
    // The hold gives back what it took; a pause stays until resumed.
    QCOMPARE(undo.recordingHoldDepth(), 0);
    // In the "paused" row the first call closes the pause and the second finds none; the level
    // must stop at 0, not reach -1.
    undo.resume();
    undo.resume(); // no level below none
    QCOMPARE(undo.pauseLevel(), 0);
}

void TestUndoService::menuEntriesNewestFirstWithTheCurrentChecked()
{
    UndoService undo;
    QVERIFY(undo.menuEntries().isEmpty());
    for (const char* action : {"open", "shift", "split"})
        undo.history.push(snapshotNamed(QString::fromLatin1(action)));
    // Points at "shift", neither the newest nor the oldest, so a check mark that simply sat at one
    // end of the menu would show.
    undo.history.setPointerWithin(1);
    const QVector<UndoService::MenuEntry> entries = undo.menuEntries();
    QCOMPARE(entries.size(), 3);
    QStringList texts;
    QList<int> indices, current;
    for (const UndoService::MenuEntry& e : entries) {
        texts << e.text;
        indices << e.index;
        if (e.current)
            current << e.index;
    }
    QCOMPARE(texts, (QStringList{"split", "shift", "open"}));
    QCOMPARE(indices, (QList<int>{2, 1, 0}));
    QCOMPARE(current, QList<int>{1});
    // Index 5 lies beyond the three snapshots and must give an empty text.
    QCOMPARE(undo.actionTextAt(5), QString());
}

QTEST_APPLESS_MAIN(TestUndoService)
#include "tst_undoservice.moc"
