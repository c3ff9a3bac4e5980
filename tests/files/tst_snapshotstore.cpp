// The snapshot store on a bare chart, without a main window: a snapshot
// keeps every curve with its state and brings it back, shares unchanged
// points, leaves reference lines alone, and is refused where the history
// does not record.
#include <QTest>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/snapshotstore.h"
#include "files/snapshotstorehost.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"
#include "support/fakesnapshothost.h"

namespace {

// Keeps the order of the graphs, so comparing with a list of names also checks the order in the
// chart.
QStringList snapshotNames(const QList<QCPGraph*>& graphs)
{
    QStringList result;
    for (QCPGraph* graph : graphs)
        result << graph->name();
    return result;
}

// Collects the values in key order, the order in which QCustomPlot keeps a graph's points; the
// keys themselves are not compared.
QList<double> snapshotValues(QCPGraph* graph)
{
    QList<double> result;
    for (const QCPGraphData& point : *graph->data())
        result << point.value;
    return result;
}

} // namespace

// Every test runs on a chart, a store and a host of its own, built by init and taken down by
// cleanup. Tests act on the chart directly, call the store, and then read the result from the
// chart, the undo history and the fake host. A restore rebuilds the curves, so graph pointers
// obtained before it are not to be used afterwards; curves are looked up again by name.
class TestSnapshotStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void restoreBringsBackPointsAndState_data();
    void restoreBringsBackPointsAndState();
    void restoreKeepsReferenceLinesOutOfTheSnapshot();
    void unchangedPointsAreShared();
    void pushIsRecordedOnlyWhereTheHistoryRecords_data();
    void pushIsRecordedOnlyWhereTheHistoryRecords();
    void compoundEditRecordsOnceAndARestoreEndsItsPause();
    void undoAndRedoStepThroughTheHistory();
    void restoreOutsideTheHistoryChangesNothing();

private:
    QCPGraph* curve(const QString& name, double value);

    std::unique_ptr<BareChart> m_chart;
    // Declared behind m_chart so that it is also destroyed before it: the store is built on the
    // chart's plot, curves, attributes and undo service.
    std::unique_ptr<SnapshotStore> m_store;
    // Not owned. The store owns the host, so this pointer is good only from init until m_store is
    // reset.
    FakeSnapshotHost* m_host = nullptr;
};

void TestSnapshotStore::init()
{
    // The chart comes first because the host and the store are both given parts of it.
    m_chart = std::make_unique<BareChart>();
    auto host = std::make_unique<FakeSnapshotHost>();
    host->lines = m_chart->lines.get();
    host->attributes = m_chart->attributes.get();
    // Taken before the host is moved into the store; afterwards the local unique_ptr is null and
    // the tests would have no way to reach the host.
    m_host = host.get();
    m_store =
        std::make_unique<SnapshotStore>(m_chart->plot.get(), *m_chart->curves, *m_chart->attributes,
                                        *m_chart->undo, std::move(host));
}

void TestSnapshotStore::cleanup()
{
    // The store goes before the chart whose parts it refers to.
    m_store.reset();
    m_chart.reset();
}

// Adds a curve with the points (1, v), (2, 2v) and (3, 3v): a value of 10 gives 10, 20, 30. The
// chart owns the graph that is returned.
QCPGraph* TestSnapshotStore::curve(const QString& name, double value)
{
    QCPGraph* graph = m_chart->curves->addGraph();
    graph->setName(name);
    setGraphData(graph, {1, 2, 3}, {value, 2 * value, 3 * value});
    return graph;
}

// The word in each row picks the one thing that is changed before the snapshot and also steers the
// checks. Every check runs in every row, so a row also shows that the other states came back
// unset.
void TestSnapshotStore::restoreBringsBackPointsAndState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("colour") << "colour";
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("second value axis") << "axis2";
    QTest::newRow("protected") << "protected";
    QTest::newRow("group") << "group";
    QTest::newRow("tooltip") << "tooltip";
    QTest::newRow("y unit") << "yUnit";
    QTest::newRow("markers off, shape kept") << "bare";
}

// The chart is changed after the snapshot (points edited, a curve gone, one
// added); the restore gives back the curves, their points and their state.
void TestSnapshotStore::restoreBringsBackPointsAndState()
{
    QFETCH(QString, state);
    QCPGraph* si = curve(QStringLiteral("Si-1"), 1);
    curve(QStringLiteral("B-1"), 10);
    // The shape is set twice, in the attributes and on the graph. The "bare" row later switches
    // off only the graph's markers, so the 5 in the attributes is what has to survive there.
    m_chart->attributes->edit(si).markerShape = 5;
    si->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(5), 6));
    if (state == "colour")
        m_chart->attributes->edit(si).color = QColor(10, 20, 30);
    else if (state == "hidden")
        si->setVisible(false);
    else if (state == "axis2")
        si->setValueAxis(m_chart->plot->yAxis2);
    else if (state == "protected")
        m_chart->attributes->edit(si).isProtected = true;
    else if (state == "group")
        m_chart->curves->setGroupId(si, 4);
    else if (state == "tooltip")
        m_chart->plot->setToolTipOf(si, QStringLiteral("sputter_run_7"));
    else if (state == "yUnit")
        m_chart->attributes->edit(si).yUnit = QStringLiteral("atoms/cm3");
    else if (state == "bare")
        si->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    // Set before the snapshot is taken, so that the restore has a clicked curve to find again by
    // name.
    m_host->legendClicked = si;

    // The snapshot is held by the test and handed straight to restore, without going through the
    // undo history.
    const UndoSnapshot snapshot = m_store->take(QStringLiteral("all curves | before edit"));
    QCOMPARE(snapshot.curves.size(), 2);

    // Each change needs a different repair: Si-1 must get its three points back, B-1 must exist
    // again, and O-1, which the snapshot does not know, must be gone.
    setGraphData(si, {1, 2}, {-1, -2});
    m_chart->curves->deleteGraph(m_chart->curves->find(QStringLiteral("B-1")));
    curve(QStringLiteral("O-1"), 7);
    m_store->restore(snapshot);

    QCOMPARE(snapshotNames(m_chart->curves->graphs()), (QStringList{"Si-1", "B-1"}));
    // Looked up anew, because si pointed to the graph from before the restore.
    QCPGraph* back = m_chart->curves->find(QStringLiteral("Si-1"));
    QCOMPARE(snapshotValues(back), (QList<double>{1, 2, 3}));
    QCOMPARE(snapshotValues(m_chart->curves->find(QStringLiteral("B-1"))),
             (QList<double>{10, 20, 30}));
    const CurveAttributes attributes = m_chart->attributes->of(back);
    QCOMPARE(attributes.markerShape.value_or(0), 5);
    // Pen and attribute must agree on the colour; a curve without a recorded colour is drawn
    // black.
    if (state == "colour") {
        QCOMPARE(back->pen().color(), QColor(10, 20, 30));
        QCOMPARE(attributes.color, std::optional<QColor>(QColor(10, 20, 30)));
    } else {
        QCOMPARE(back->pen().color(), QColor(Qt::black));
    }
    QCOMPARE(back->visible(), state != "hidden");
    QCOMPARE(back->valueAxis() == m_chart->plot->yAxis2, state == "axis2");
    QCOMPARE(attributes.isProtected.value_or(false), state == "protected");
    QCOMPARE(m_chart->curves->groupId(back), state == "group" ? 4 : 0);
    QCOMPARE(m_chart->plot->toolTipOf(back),
             state == "tooltip" ? QStringLiteral("sputter_run_7") : QString());
    QCOMPARE(attributes.yUnit.value_or(QString()),
             state == "yUnit" ? QStringLiteral("atoms/cm3") : QString());
    QCOMPARE(back->scatterStyle().shape() == QCPScatterStyle::ssNone, state == "bare");

    // The legend-clicked curve is the rebuilt one of the same name, and the
    // rest of the window hears of the rebuild.
    QCOMPARE(m_host->legendClicked, back);
    QCOMPARE(m_host->infoShown, (QList<QCPGraph*>{back}));
    QCOMPARE(m_host->unit, QStringLiteral("nm"));
    QCOMPARE(m_host->unitFactors, (QList<double>{1}));
    QCOMPARE(m_host->reattached, 1);
    QCOMPARE(m_host->redraws, 1);
    // The flag must be down again once restore has returned.
    QVERIFY(!m_chart->undo->restoring);
}

void TestSnapshotStore::restoreKeepsReferenceLinesOutOfTheSnapshot()
{
    curve(QStringLiteral("Si-1"), 1);
    // A reference line is a QCPGraph too: graphs() lists it along with the curves, while
    // allCurves() leaves it out.
    QCPGraph* line = m_chart->lines->create(QStringLiteral("vertical"), Qt::blue, 2);
    QVERIFY(line);
    const UndoSnapshot snapshot = m_store->take(QStringLiteral("note"));
    QCOMPARE(snapshot.curves.size(), 1);
    m_store->restore(snapshot);
    // Two graphs are left, the curve and the line. The next check compares pointers, so the line
    // has to be the same object and not a rebuilt one.
    QCOMPARE(m_chart->plot->graphCount(), 2);
    QVERIFY(m_chart->curves->graphs().contains(line));
    QCOMPARE(m_chart->curves->allCurves().size(), 1);
}

// A hundred snapshots of an unchanged chart hold one copy of its points;
// a changed curve gets its own.
void TestSnapshotStore::unchangedPointsAreShared()
{
    QCPGraph* si = curve(QStringLiteral("Si-1"), 1);
    curve(QStringLiteral("B-1"), 2);
    for (int i = 0; i < 100; ++i)
        m_store->push(QStringLiteral("step ") + QString::number(i));
    QCOMPARE(m_chart->undo->history.count(), 100);
    const auto first = m_chart->undo->history.at(0).curves.values();
    const auto last = m_chart->undo->history.newest().curves.values();
    // Checked first because at(0) and at(1) below need both entries.
    QCOMPARE(first.size(), 2);
    // Equal addresses, not just equal points, show that the first and the hundredth snapshot hold
    // the same data.
    QCOMPARE(last.at(0).data(), first.at(0).data());
    QCOMPARE(last.at(1).data(), first.at(1).data());

    setGraphData(si, {1, 2, 3}, {5, 5, 5});
    m_store->push(QStringLiteral("after the edit"));
    const UndoSnapshot& edited = m_chart->undo->history.newest();
    const auto keys = edited.curves.keys();
    // Counts the curves of the newest snapshot whose data is among that of the first. Si-1 got new
    // points and B-1 did not, so one of the two is left.
    int shared = 0;
    for (const QString& key : keys)
        shared += first.contains(edited.curves.value(key));
    QCOMPARE(shared, 1);
}

// Column "recorded" is the history's count after one push, either 0 or 1. A selection made up of
// reference lines alone blocks the push; as soon as a curve is selected with them, it is recorded
// again.
void TestSnapshotStore::pushIsRecordedOnlyWhereTheHistoryRecords_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("recorded");
    QTest::newRow("open") << "open" << 1;
    QTest::newRow("paused") << "paused" << 0;
    QTest::newRow("disabled") << "disabled" << 0;
    QTest::newRow("several curves operating") << "multi" << 0;
    QTest::newRow("customer edition") << "customer" << 0;
    QTest::newRow("only reference lines selected") << "linesSelected" << 0;
    QTest::newRow("a curve selected with a line") << "curveAndLineSelected" << 1;
}

void TestSnapshotStore::pushIsRecordedOnlyWhereTheHistoryRecords()
{
    QFETCH(QString, condition);
    QFETCH(int, recorded);
    QCPGraph* si = curve(QStringLiteral("Si-1"), 1);
    // The line is there in every row, so "open" also shows that a line that is merely on the chart
    // does not keep a push from being recorded.
    QCPGraph* line = m_chart->lines->create(QStringLiteral("vertical"), Qt::blue, 2);
    QVERIFY(line);
    const auto select = [](QCPGraph* graph) {
        // QCustomPlot trims a selection to the selectable type, and with the type "none" nothing
        // would stay selected; the type is therefore set first.
        graph->setSelectable(QCP::stWhole);
        graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
    };
    // The conditions come from three places: the pause is set through the store, the two flags lie
    // in the undo service, and the edition is answered by the host.
    if (condition == "paused")
        m_store->setPaused(true);
    else if (condition == "disabled")
        m_chart->undo->disabled = true;
    else if (condition == "multi")
        m_chart->undo->multiCurveOperating = true;
    else if (condition == "customer")
        m_host->customer = true;
    else if (condition == "linesSelected")
        select(line);
    else if (condition == "curveAndLineSelected") {
        select(line);
        select(si);
    }
    m_store->push(QStringLiteral("note"));
    QCOMPARE(m_chart->undo->history.count(), recorded);
}

void TestSnapshotStore::compoundEditRecordsOnceAndARestoreEndsItsPause()
{
    curve(QStringLiteral("Si-1"), 1);
    // Starting a compound edit records one entry and then pauses the history. The 0 returned fits
    // that entry's index, which actionTextAt(0) and restoreAt(0) use below.
    QCOMPARE(m_store->startCompound(QStringLiteral("step 1")), 0);
    QCOMPARE(m_chart->undo->history.count(), 1);
    QCOMPARE(m_chart->undo->actionTextAt(0),
             QStringLiteral(" rework window | before rework at step 1"));
    // Falls into the pause, so the count stays at 1.
    m_store->push(QStringLiteral("inner"));
    QCOMPARE(m_chart->undo->history.count(), 1);
    // A stamp inside keeps the outer pause.
    QCOMPARE(m_store->stamp(QStringLiteral("inner stamp")), 0);
    QVERIFY(m_chart->undo->paused());
    // Going back to the entry ends the pause without a separate call; otherwise the push that
    // follows would not be recorded.
    m_store->restoreAt(0);
    QVERIFY(!m_chart->undo->paused());
    m_store->push(QStringLiteral("after"));
    QCOMPARE(m_chart->undo->history.count(), 2);
}

void TestSnapshotStore::undoAndRedoStepThroughTheHistory()
{
    // Each push records the chart as it is at that moment: entry 0 holds 1, 2, 3, entry 1 holds 9
    // and entry 2 holds 99. The chart still equals entry 2 when the first undo is made.
    QCPGraph* si = curve(QStringLiteral("Si-1"), 1);
    m_store->push(QStringLiteral("first"));
    setGraphData(si, {1}, {9});
    m_store->push(QStringLiteral("second"));
    setGraphData(m_chart->curves->find(QStringLiteral("Si-1")), {1}, {99});
    m_store->push(QStringLiteral("third"));

    m_store->undoStep(); // the pointer stood past the newest
    QCOMPARE(m_chart->undo->history.pointer(), 2);
    QCOMPARE(snapshotValues(m_chart->curves->find(QStringLiteral("Si-1"))), (QList<double>{99}));
    // Two more steps lead from entry 2 over entry 1 to entry 0.
    m_store->undoStep();
    m_store->undoStep();
    QCOMPARE(m_chart->undo->history.pointer(), 0);
    QCOMPARE(snapshotValues(m_chart->curves->find(QStringLiteral("Si-1"))),
             (QList<double>{1, 2, 3}));
    m_store->undoStep(); // nothing before the first
    QCOMPARE(m_chart->undo->history.pointer(), 0);
    // Moves from entry 0 to entry 1, which brings back the 9.
    m_store->redoStep();
    QCOMPARE(m_chart->undo->history.pointer(), 1);
    QCOMPARE(snapshotValues(m_chart->curves->find(QStringLiteral("Si-1"))), (QList<double>{9}));

    // In the customer edition an undo step leaves the pointer where it is, although entry 0 would
    // still be within reach.
    m_host->customer = true;
    m_store->undoStep();
    QCOMPARE(m_chart->undo->history.pointer(), 1);
}

void TestSnapshotStore::restoreOutsideTheHistoryChangesNothing()
{
    curve(QStringLiteral("Si-1"), 1);
    m_store->push(QStringLiteral("first"));
    // Added after the only push, so B-1 would vanish if entry 0 were restored by mistake.
    curve(QStringLiteral("B-1"), 2);
    // With one entry the only valid index is 0; 1 lies just past the end and -1 before the start.
    // Neither may touch the curves or cause a redraw.
    m_store->restoreAt(1);
    m_store->restoreAt(-1);
    QCOMPARE(snapshotNames(m_chart->curves->graphs()), (QStringList{"Si-1", "B-1"}));
    QCOMPARE(m_host->redraws, 0);
}

// The plot is a widget, and Qt widgets need a running QApplication, which this macro sets up.
QTEST_MAIN(TestSnapshotStore)
#include "tst_snapshotstore.moc"
