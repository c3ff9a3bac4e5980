/*
 * Drives the undo history of a whole workbench window: a test records snapshots, changes the
 * chart, restores, and compares what came back. A snapshot holds the state before an action, and
 * the pointer stands one past the newest entry after a push, so the first undo restores the newest
 * snapshot. Restores go through z_stackUndo, z_stackRedo, the history menu or replotCurves with an
 * index. After a restore the tests look curves up by name again, because a restore may replace the
 * graph objects. The remaining tests cover when a push is ignored and what happens to stored
 * indices when the history is full.
 */
#include <QSignalSpy>
#include <QTest>

#include <QAction>
#include <QMenu>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "chart/xaxisunit.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/reworkcontroller.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/chartfixtures.h"

namespace {

// Gives the points (1,10), (2,20), (3,30), which the restore checks spell out as 1, 10, 2, 20, 3,
// 30. The offset raises the values alone, so two curves can differ in their data.
QCPGraph* addUndoCurve(VorlixWorkbench* w, const QString& name, double offset = 0)
{
    return addCurve(w, name, {1, 2, 3}, {10 + offset, 20 + offset, 30 + offset}, Qt::blue);
}


// Lists keys and values alternately, so one comparison covers the number of points, their order
// and both coordinates.
QVector<double> values(QCPGraph* graph)
{
    QVector<double> out;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        out << it->key << it->value;
    return out;
}

QCPAxis* yAxis2(VorlixWorkbench* w)
{
    return w->ui->customPlot->yAxis2;
}

// Selects the whole data range, so the curve needs its points first: the range of an empty graph
// is empty and selects nothing.
void select(QCPGraph* graph)
{
    graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
}
} // namespace

// Each test builds its own environment and window, so no history carries over. The environment is
// declared first and is therefore destroyed after the window. The edition passed to the window
// matters: cEngineer and cDeveloper record history, cCustomer does not.
class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    void restoreGivesBackEveryCurveState();
    void redPointInPointMode();
    void snapshotInMicrometresRestoredInNanometres();
    void emptySnapshotRemovesAllCurves();
    void undoAndRedoWalkTheHistory();
    void fullHistoryLowersEveryStamp();
    void selectionOfReferenceLines_data();
    void selectionOfReferenceLines();
    void customerEditionKeepsNoHistory();
    void pausesAndDisabling();
    void restoreOutsideTheHistoryChangesNothing_data();
    void restoreOutsideTheHistoryChangesNothing();
    void historyMenuRestoresTheTriggeredEntry();
    void unchangedCurvesShareTheirPoints();
};

// Names, data, colours, highlight colours, axes, visibility, markers,
// protection, groups, bare curves, tooltips and y units come back; the
// reference lines stay and now come first.
void TestUndo::restoreGivesBackEveryCurveState()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;

    // The curves below carry different combinations of state, so a field lost in the round trip
    // shows up on a particular curve.
    QCPGraph* fixed = addCurve(w, QStringLiteral("Si-1"), {1, 2, 3}, {5, 6, 7}, QColor(0, 255, 0));
    fixed->setValueAxis(yAxis2(w));
    w->curveAttributes()->edit(fixed).isProtected = true;
    w->curveAttributes()->edit(fixed).highlightColor = QColor(255, 0, 0);
    w->curveAttributes()->edit(fixed).yUnit = QStringLiteral("atoms/cm3");
    w->setGraphTooltip(fixed, QStringLiteral("Rp: 35.2, Cp: 4.1e19"));

    QCPGraph* hidden = addCurve(w, QStringLiteral("B-1"), {0.5, 1.5}, {1e18, 2e18}, Qt::blue);
    hidden->setVisible(false);

    QCPGraph* marked = addCurve(w, QStringLiteral("O-1"), {1, 4}, {3, 3}, QColor(1, 2, 3));
    // The marker lives in two places, the graph's scatter style and the attribute store. Both are
    // set here and both are checked after the restore.
    marked->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(5), 8));
    w->curveAttributes()->edit(marked).markerShape = 5;
    w->curveAttributes()->edit(marked).markerSize = 8;
    w->curveAttributes()->setGroupId(QStringLiteral("O-1"), 2);

    QCPGraph* bare = addCurve(w, QStringLiteral("C-1"), {2}, {9}, Qt::magenta);
    // The drawn shape is none while the stored shape is 7. The restore must keep the two apart, so
    // the curve stays bare without forgetting its marker.
    bare->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    w->curveAttributes()->edit(bare).markerShape = 7;

    QCPGraph* black = addCurve(w, QStringLiteral("N-1"), {7}, {8}, Qt::yellow);
    // Without a stored colour the curve comes back black, in the pen and in the store, although
    // its pen was yellow when the snapshot was taken.
    w->curveAttributes()->edit(black).color.reset();

    QCPGraph* line = w->addGraph();
    line->setName(QStringLiteral("`Vertical"));
    setGraphData(line, {100, 101}, {0, 1});

    // The snapshot has to be taken before the curves are cleared. The curve "later" is added
    // afterwards and must be gone after the undo, which the list of names checks.
    w->z_stackPush(QStringLiteral("before [Set Color]"));
    QCOMPARE(w->get_undoStack_Size(), 1);
    w->clearCurves();
    addUndoCurve(w, QStringLiteral("later"));
    w->z_stackUndo();

    QCOMPARE(graphNames(w), (QStringList{"`Vertical", "Si-1", "B-1", "O-1", "C-1", "N-1"}));
    QCOMPARE(values(w->findGraph(QStringLiteral("`Vertical"))), (QVector<double>{100, 0, 101, 1}));

    QCPGraph* f = w->findGraph(QStringLiteral("Si-1"));
    QCOMPARE(values(f), (QVector<double>{1, 5, 2, 6, 3, 7}));
    QCOMPARE(f->pen().color(), QColor(0, 255, 0));
    QCOMPARE(w->curveAttributes()->color(f), QColor(0, 255, 0));
    QCOMPARE(f->selectionDecorator()->pen().color(), QColor(255, 0, 0));
    QCOMPARE(w->curveAttributes()->highlightColor(f), QColor(255, 0, 0));
    QCOMPARE(f->valueAxis(), yAxis2(w));
    QVERIFY(w->curveAttributes()->isProtected(f));
    QCOMPARE(w->curveAttributes()->yUnit(f), QStringLiteral("atoms/cm3"));
    QCOMPARE(w->getGraphTooltip(f), QStringLiteral("Rp: 35.2, Cp: 4.1e19"));
    QVERIFY(f->visible());

    QCPGraph* h = w->findGraph(QStringLiteral("B-1"));
    QVERIFY(!h->visible());
    QCOMPARE(values(h), (QVector<double>{0.5, 1e18, 1.5, 2e18}));
    // The fallback true makes a missing value fail, so the restore must store an explicit false
    // for an unprotected curve.
    QVERIFY(!w->curveAttributes()->of(h).isProtected.value_or(true));
    QCOMPARE(h->valueAxis(), w->ui->customPlot->yAxis);

    QCPGraph* m = w->findGraph(QStringLiteral("O-1"));
    QCOMPARE(int(m->scatterStyle().shape()), 5);
    QCOMPARE(m->scatterStyle().size(), 8.0);
    QCOMPARE(w->curveAttributes()->of(m).markerSize.value_or(0), 8);
    QCOMPARE(w->curveAttributes()->groupId(QStringLiteral("O-1")), 2);
    QCOMPARE(m->pen().color(), QColor(1, 2, 3));

    QCPGraph* b = w->findGraph(QStringLiteral("C-1"));
    QCOMPARE(b->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(w->curveAttributes()->markerShape(b), 7);

    QCPGraph* n = w->findGraph(QStringLiteral("N-1"));
    QCOMPARE(n->pen().color(), QColor(0, 0, 0));
    QCOMPARE(w->curveAttributes()->color(n), QColor(0, 0, 0));
}

void TestUndo::redPointInPointMode()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    // The tracer is used through its pointer from here on, so the test stops at once if the window
    // has none.
    QVERIFY(w->mPointTracer);
    addUndoCurve(w, QStringLiteral("A-1"));
    QCPGraph* pointed = addCurve(w, QStringLiteral("B-1"), {10, 35.5, 40}, {1, 2, 3}, Qt::red);
    select(pointed);
    w->mPointTracer->setGraph(pointed);
    w->mPointTracer->setGraphKey(35.5);
    w->mPointTracer->setVisible(true);
    // The mode and the tracer must be set before the push, so that the snapshot is taken with the
    // red point in place.
    w->interaction()->currentMode = 3;
    w->z_stackPush(QStringLiteral("before [Move Point]"));
    // The point travels inside the text key of its curve: a tracer at 35.5 gives "_mPoint35.5_#".
    // B-1 sorts after A-1, so its key is the last one.
    QVERIFY(w->undo.history.at(0).curves.lastKey().contains(QLatin1String("_mPoint35.5_#")));

    // Everything the restore should bring back is first moved away: no tracer graph, mode 0 and
    // dragging on. Otherwise the checks below would pass without a restore.
    w->mPointTracer->setGraph(nullptr);
    w->mPointTracer->setVisible(false);
    w->interaction()->currentMode = 0;
    w->ui->customPlot->setInteraction(QCP::iRangeDrag, true);
    w->replotCurves(0);

    QCPGraph* restored = w->findGraph(QStringLiteral("B-1"));
    // The tracer must hang on the curve found after the restore, not on a graph from before it.
    QCOMPARE(w->mPointTracer->graph(), restored);
    QCOMPARE(w->mPointTracer->graphKey(), 35.5);
    QVERIFY(w->mPointTracer->visible());
    QCOMPARE(w->interaction()->currentMode, 3);
    // Returning to mode 3 also switches range dragging off, although it was on just before the
    // restore.
    QVERIFY(!w->ui->customPlot->interactions().testFlag(QCP::iRangeDrag));
    // The restore ends with nothing selected, in the legend too.
    QVERIFY(!restored->selected());
    QCPPlottableLegendItem* item = w->ui->customPlot->legend->itemWithPlottable(restored);
    QVERIFY(item);
    QVERIFY(!item->selected());
}

void TestUndo::snapshotInMicrometresRestoredInNanometres()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    addCurve(w, QStringLiteral("A-1"), {0.1, 0.2}, {1, 2}, Qt::red);
    // The snapshot is taken in um and the window then goes to nm, so the restore has to change the
    // unit back.
    w->getXAxisUnit()->setUnit_noSignal(QStringLiteral("um"));
    w->z_stackPush(QStringLiteral("before [Unit]"));
    w->getXAxisUnit()->setUnit_noSignal(QStringLiteral("nm"));
    w->ui->customPlot->xAxis->setRange(100, 500);

    w->replotCurves(0);
    // The visible range is converted to the snapshot's unit: 100 to 500 nm becomes 0.1 to 0.5 um.
    // The points are not converted, they come back as stored.
    QCOMPARE(w->ui->customPlot->xAxis->range().lower, 0.1);
    QCOMPARE(w->ui->customPlot->xAxis->range().upper, 0.5);
    QCOMPARE(w->ui->customPlot->xAxis->label(), QStringLiteral("Horizontal Axis (um)"));
    QCOMPARE(w->currentXAxisUnit(), QStringLiteral("um"));
    QCOMPARE(values(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{0.1, 1, 0.2, 2}));
}

void TestUndo::emptySnapshotRemovesAllCurves()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    // A chart without curves is recorded as well, so undoing the first opening has an entry to go
    // back to.
    w->z_stackPush(QStringLiteral("before [Open]"));
    addUndoCurve(w, QStringLiteral("A-1"));
    w->ui->customPlot->xAxis->setRange(3, 4);
    w->z_stackUndo();
    QVERIFY(w->plotGraphs().isEmpty());
    // An empty snapshot leaves the axis label without a unit, while the current unit stays nm and
    // the axis range stays where it was.
    QCOMPARE(w->ui->customPlot->xAxis->label(), QStringLiteral("Horizontal Axis ()"));
    QCOMPARE(w->ui->customPlot->xAxis->range().lower, 3.0);
    QCOMPARE(w->currentXAxisUnit(), QStringLiteral("nm"));
}

void TestUndo::undoAndRedoWalkTheHistory()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    QCPGraph* curve = addUndoCurve(w, QStringLiteral("A-1"), 0);
    // Entry A holds the points 10, 20, 30 and entry B the value 111. The value 222 is set after
    // the last push, so no snapshot contains it.
    w->z_stackPush(QStringLiteral("A"));
    setGraphData(curve, {1}, {111});
    w->z_stackPush(QStringLiteral("B"));
    setGraphData(curve, {1}, {222});
    QCOMPARE(w->getStacCurrentkPointr(), 2);

    w->z_stackRedo(); // nothing above the pointer
    QCOMPARE(w->getStacCurrentkPointr(), 2);
    QCOMPARE(values(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{1, 222}));

    // The pointer goes from 2 to 1 and entry 1 is restored, which is B with 111. Since 222 was not
    // recorded, no later redo can bring it back.
    w->z_stackUndo();
    QCOMPARE(w->getStacCurrentkPointr(), 1);
    QCOMPARE(values(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{1, 111}));
    w->z_stackUndo();
    QCOMPARE(w->getStacCurrentkPointr(), 0);
    QCOMPARE(values(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{1, 10, 2, 20, 3, 30}));
    w->z_stackUndo(); // at the oldest
    QCOMPARE(w->getStacCurrentkPointr(), 0);
    w->z_stackRedo();
    QCOMPARE(w->getStacCurrentkPointr(), 1);
    QCOMPARE(values(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{1, 111}));

    w->z_stackUndo();
    // The pointer is at 0, so the push keeps entry 0, cuts B and appends C at index 1. The count
    // is 2 again, with the pointer one past C.
    w->z_stackPush(QStringLiteral("C"));
    QCOMPARE(w->get_g_stack_count(), 2);
    QCOMPARE(w->getStacCurrentkPointr(), 2);
    // The description of a snapshot is part of its curve keys, so it is extracted from the first
    // key.
    QCOMPARE(w->extract_z_stack_state_info(w->undo.history.at(1).curves.firstKey()),
             QStringLiteral("C"));
}

void TestUndo::fullHistoryLowersEveryStamp()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    addUndoCurve(w, QStringLiteral("A-1"));
    // Fills the history to its limit of 100, with entry i described as "i", so a shift of the
    // indices can be read from the texts.
    for (int i = 0; i < 100; ++i)
        w->z_stackPush(QString::number(i));
    // The panel and the step below each hold an index into the history. Both must follow when the
    // oldest entry is dropped and the others move down by one.
    ReworkController panel(w->reworkHost());
    panel.set_undoStamp(5);
    SAutoProcesser* helper = w->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper);
    helper->addManipulate(1);
    SManipulate& step = *helper->get_Manipulate(1);
    step.remember_CurveState_BeforeManipulate(1, 0);
    // Created after the filling pushes, so the count of 1 belongs to the push that overflows the
    // history.
    QSignalSpy full(w->workbenchSignals(), &WorkbenchSignals::undoStack_full);

    w->z_stackPush(QStringLiteral("100"));
    QCOMPARE(full.count(), 1);
    QCOMPARE(w->get_undoStack_Size(), 100);
    // The count stays 100, so the pointer stays one past the last index, 99.
    QCOMPARE(w->getStacCurrentkPointr(), 100);
    // The stamp falls from 5 to 4 and still names the snapshot "5", because that entry moved down
    // by one as well.
    QCOMPARE(panel.undoStamp, 4);
    QCOMPARE(w->extract_z_stack_state_info(w->undo.history.at(panel.undoStamp).curves.firstKey()),
             QStringLiteral("5"));
    // A stamp of the dropped snapshot no longer restores anything.
    QCOMPARE(step.undoStackPointer, -1);
    QCOMPARE(w->extract_z_stack_state_info(w->undo.history.at(0).curves.firstKey()),
             QStringLiteral("1"));
}

// A push depends on the selection: if it consists of reference lines alone, nothing is recorded,
// but one ordinary curve among them is enough for a snapshot.
void TestUndo::selectionOfReferenceLines_data()
{
    QTest::addColumn<bool>("selectCurve");
    QTest::addColumn<int>("recorded");
    QTest::newRow("two reference lines only") << false << 0;
    QTest::newRow("a reference line and a curve") << true << 1;
}

void TestUndo::selectionOfReferenceLines()
{
    QFETCH(bool, selectCurve);
    QFETCH(int, recorded);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    QCPGraph* curve = addUndoCurve(w, QStringLiteral("A-1"));
    // The leading backtick marks the names as reference lines. Each line gets its points before it
    // is selected.
    for (const char* name : {"`Horizon", "`Vertical"}) {
        QCPGraph* line = w->addGraph();
        line->setName(QLatin1String(name));
        setGraphData(line, {0, 1}, {1, 1});
        select(line);
    }
    if (selectCurve)
        select(curve);
    w->z_stackPush(QStringLiteral("before [Set Color]"));
    QCOMPARE(w->get_undoStack_Size(), recorded);
}

void TestUndo::customerEditionKeepsNoHistory()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    VorlixWorkbench* w = wb.window;
    addUndoCurve(w, QStringLiteral("A-1"));
    w->z_stackPush(QStringLiteral("before [Set Color]"));
    // In this edition the snapshot calls report -1, meaning that there is no entry to return to.
    // The call to snapshot_stop must cope with a pause that was not started.
    QCOMPARE(w->snapshot(QStringLiteral("Rework Window | before Opening Rework Window")), -1);
    QCOMPARE(w->snapshot_start(QStringLiteral("x")), -1);
    w->snapshot_stop();
    QCOMPARE(w->get_undoStack_Size(), 0);
    QCPGraph* curve = w->findGraph(QStringLiteral("A-1"));
    // The data is changed after the ignored push, so an undo or redo that restored anything would
    // show in the points or as a new graph object.
    setGraphData(curve, {1}, {2});
    w->z_stackUndo();
    w->z_stackRedo();
    QCOMPARE(w->findGraph(QStringLiteral("A-1")), curve);
    QCOMPARE(values(curve), (QVector<double>{1, 2}));
}

void TestUndo::pausesAndDisabling()
{
    TestEnvironment env;
    TestWorkbench wb(cDeveloper);
    VorlixWorkbench* w = wb.window;
    addUndoCurve(w, QStringLiteral("A-1"));

    // Disabling outranks the pause: lifting the pause while undo is disabled does not let the push
    // through.
    w->setUndoDisabled(true);
    w->setUndoPause(false);
    w->z_stackPush(QStringLiteral("disabled"));
    QCOMPARE(w->get_undoStack_Size(), 0);
    w->setUndoDisabled(false);

    // While this flag is set, pushes are ignored, so an operation over several curves does not
    // leave an entry for each of them.
    w->undo.multiCurveOperating = true;
    w->z_stackPush(QStringLiteral("inside a loop"));
    QCOMPARE(w->get_undoStack_Size(), 0);
    w->undo.multiCurveOperating = false;

    // snapshot_start records one entry, returns its index 0 and then pauses the history. The
    // following push is therefore ignored and the count stays 1.
    QCOMPARE(w->snapshot_start(QStringLiteral("auto grouping")), 0);
    QVERIFY(w->undo.pauseLevel());
    w->z_stackPush(QStringLiteral("paused"));
    QCOMPARE(w->get_undoStack_Size(), 1);
    QCOMPARE(w->extract_z_stack_state_info(w->undo.history.at(0).curves.firstKey()),
             QStringLiteral(" rework window | before rework at auto grouping"));
    // A restore ends the pause.
    w->z_stackUndo();
    QVERIFY(!w->undo.pauseLevel());
    // Unlike snapshot_start, snapshot records without starting a pause. The undo left the pointer
    // at entry 0, which is kept, so the new entry gets index 1.
    QCOMPARE(w->snapshot(QStringLiteral("second")), 1);
    QVERIFY(!w->undo.pauseLevel());
}

// Two entries are recorded, so the valid indices are 0 and 1. The rows take the nearest values
// outside, and 2 is also where the pointer stands after the pushes.
void TestUndo::restoreOutsideTheHistoryChangesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("count") << 2;
}

void TestUndo::restoreOutsideTheHistoryChangesNothing()
{
    QFETCH(int, index);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    QCPGraph* curve = addUndoCurve(w, QStringLiteral("A-1"));
    w->z_stackPush(QStringLiteral("A"));
    w->z_stackPush(QStringLiteral("B"));
    // Both ways of choosing an entry by index must refuse it. An unchanged graph address shows
    // that the chart was not rebuilt, and the pointer stays at 2.
    w->replotCurves(index);
    w->set_z_stack_pointer(index);
    QCOMPARE(w->findGraph(QStringLiteral("A-1")), curve);
    QCOMPARE(w->getStacCurrentkPointr(), 2);
}

// Entries newest first, the current one checked; triggering one by keyboard
// or mouse restores that one, wherever the cursor is.
void TestUndo::historyMenuRestoresTheTriggeredEntry()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    QCPGraph* curve = addUndoCurve(w, QStringLiteral("A-1"));
    w->z_stackPush(QStringLiteral("selected curves | before [Select All]"));
    setGraphData(curve, {1}, {111});
    w->z_stackPush(QStringLiteral("before [Set Color]"));
    // The undo puts the pointer on entry 1, the newest. That is the current entry, so the first
    // line of the menu is the checked one.
    w->z_stackUndo();

    w->UndoRedo_Clicked();
    // The menu runs against the history: action 0 stands for entry 1 and action 1 for entry 0.
    // Triggering action 1 must therefore set the pointer to 0.
    const QList<QAction*> entries = w->historyMenu->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("before [Set Color]"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("selected curves | before [Select All]"));
    QVERIFY(entries.at(0)->isChecked());
    QVERIFY(!entries.at(1)->isChecked());

    QCursor::setPos(0, 0);
    entries.at(1)->trigger();
    QCOMPARE(w->getStacCurrentkPointr(), 0);
    QCOMPARE(values(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{1, 10, 2, 20, 3, 30}));
}

// A hundred snapshots of an unchanged chart hold one copy of its points.
void TestUndo::unchangedCurvesShareTheirPoints()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    QCPGraph* a = addUndoCurve(w, QStringLiteral("A-1"));
    addUndoCurve(w, QStringLiteral("B-1"), 5);
    for (int i = 0; i < 10; ++i)
        w->z_stackPush(QString::number(i));
    setGraphData(a, {1}, {-1});
    w->z_stackPush(QStringLiteral("changed"));

    // Collects the addresses of the stored point containers, not their contents, so equal points
    // held in two copies would count twice.
    QSet<const void*> distinct;
    for (int i = 0; i < w->get_undoStack_Size(); ++i)
        for (const auto& points : w->undo.history.at(i).curves)
            distinct.insert(points.data());
    // Eleven snapshots of two curves refer to three containers: the first points of A-1, its
    // changed points, and the points of B-1, which the last snapshot shares too.
    QCOMPARE(distinct.size(), 3);
    // A restored curve edits its own points, never the stored ones.
    w->replotCurves(0);
    // Overwrites the restored curve and restores entry 0 once more. If the curve shared its
    // container with the history, the second restore would give 9, 9.
    setGraphData(w->findGraph(QStringLiteral("A-1")), {9}, {9});
    w->replotCurves(0);
    QCOMPARE(values(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{1, 10, 2, 20, 3, 30}));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
