/*
 * Drives the workbench window with mouse clicks, key presses and direct calls, and checks which
 * curves end up selected, which one is current in legendClickedGraph, and which mode, axis lines,
 * lock and menu follow from that. A slot first calls open with an edition, then adds curves and
 * reference lines, sets the starting state and performs one action; cleanup takes the window down
 * after each row. Slots that click also resize and show the window and wait until it is exposed,
 * because a click needs real pixel positions.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "rework/mathpanel.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// A null menu gives an empty list, so a missing submenu shows up as a failed comparison and not as
// a crash. Separators are left out, and the order of the entries is kept.
QStringList entryTexts(QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Returns null both when no entry has this text and when the entry opens no submenu. The menu
// passed in must not be null.
QMenu* submenu(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action->menu();
    return nullptr;
}

// The names come in plot order, not in the order of selecting. Selected reference lines are listed
// too, which lets the slots check that they were taken off.
QStringList selectedNames(VorlixWorkbench* wb)
{
    QStringList names;
    for (QCPGraph* graph : wb->plotGraphs())
        if (graph->selected())
            names << graph->name();
    return names;
}

QString newestNote(VorlixWorkbench* wb)
{
    if (wb->undo.history.isEmpty())
        return QString();
    // The note is stored with the first curve of the snapshot. firstKey needs a map that is not
    // empty, so this may only be used where the snapshot holds at least one curve.
    return wb->extract_z_stack_state_info(wb->undo.history.newest().curves.firstKey());
}
} // namespace

class TestSelection : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void legendClickSelectsTheGroup_data();
    void legendClickSelectsTheGroup();
    void legendClickRunsItsSlotsInOrder();
    void clickModeEffects_data();
    void clickModeEffects();
    void selectedReferenceLineTakesCurvesOff();
    void onlyAChangedSingleCurveResetsTheLock();
    void missingCurveNameWarns();
    void keyboardSelection_data();
    void keyboardSelection();
    void selectAll_data();
    void selectAll();
    void escapeDeselectsEverything();
    void lastLegendCurveWithItsGroup();
    void moveActions_data();
    void moveActions();
    void contextMenu_data();
    void contextMenu();

private:
    void open(UserCharacter edition);
    // A curve as the readers make it: not selectable by the chart's own clicks.
    QCPGraph* curve(const QString& name, double value = 10);
    QCPGraph* horizonLine(double value);
    void clickAt(QPoint pos);
    void clickLegendEntry(QCPGraph* graph);
    QPoint pixel(double key, double value) const;

    VorlixWorkbench* wb() const { return m_wb->window; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    // Declared before m_wb, so that it is also destroyed after it when the test object itself goes
    // away.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

// Called by each slot and not by a common init, because the edition differs from slot to slot. The
// environment has to exist before the workbench is built in it.
void TestSelection::open(UserCharacter edition)
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(edition));
}

// Qt Test runs this after every row, also after a failed one. The workbench goes first, while its
// environment still exists.
void TestSelection::cleanup()
{
    m_wb.reset();
    m_env.reset();
}

QCPGraph* TestSelection::curve(const QString& name, double value)
{
    QVector<double> keys, values;
    // Gives 101 points with keys 0 to 100 on one level, so a click at any key in that range meets
    // the curve at the same height.
    for (int i = 0; i <= 100; ++i) {
        keys << i;
        values << value;
    }
    QCPGraph* graph = addCurve(wb(), name, keys, values);
    graph->setSelectable(QCP::stNone);
    return graph;
}

QCPGraph* TestSelection::horizonLine(double value)
{
    QCPGraph* line = addCurve(wb(), QStringLiteral("`Horizon_1"), {0, 100}, {value, value});
    // Removes the last legend entry, which has to be the one just added for this line. The line
    // then has no legend entry, and code that asks the legend for one must not expect it.
    plot()->legend->removeItem(plot()->legend->itemCount() - 1);
    wb()->referenceLines()->adopt(line, ReferenceLineSet::Horizon);
    return line;
}

// The result depends on the axis ranges and the layout of the moment, so set the ranges and replot
// before asking for a position.
QPoint TestSelection::pixel(double key, double value) const
{
    return QPoint(qRound(plot()->xAxis->coordToPixel(key)),
                  qRound(plot()->yAxis->coordToPixel(value)));
}

// The leading colons in the body select the free function; without them the method would call
// itself.
void TestSelection::clickAt(QPoint pos)
{
    ::clickAt(plot(), pos);
}

void TestSelection::clickLegendEntry(QCPGraph* graph)
{
    // Moves the legend to a fixed place within the plot. The replot has to follow, because the
    // rectangle of the entry is only up to date after the layout has run.
    wb()->setLegendTopLeft(QPointF(0.4, 0.1));
    plot()->replot();
    QCPPlottableLegendItem* item = plot()->legend->itemWithPlottable(graph);
    // A failed check in a helper returns from the helper alone; the calling slot carries on and
    // then fails in its own comparisons.
    QVERIFY(item);
    const QPoint pos = item->rect().center();
    QVERIFY(plot()->rect().contains(pos));
    clickAt(pos);
}

// --- Legend clicks ---

void TestSelection::legendClickSelectsTheGroup_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QStringList>("selected");
    // The click goes to B-1 in both rows. With the group set it also brings in Si-1 before it and
    // the mirrored curve after it, so the result is in plot order and does not start with the
    // clicked curve.
    QTest::newRow("grouped, with a mirrored member")
        << true << QStringList{"Si-1", "B-1", "(mirror)O-1"};
    QTest::newRow("ungrouped") << false << QStringList{"B-1"};
}

void TestSelection::legendClickSelectsTheGroup()
{
    QFETCH(bool, grouped);
    QFETCH(QStringList, selected);
    open(cCustomer);
    wb()->resize(1500, 900);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    curve(QStringLiteral("Si-1"));
    QCPGraph* b = curve(QStringLiteral("B-1"));
    curve(QStringLiteral("(mirror)O-1"));
    curve(QStringLiteral("Ga-2"));
    if (grouped) {
        // The mirrored member is stored under its name without "(mirror)".
        wb()->curveAttributes()->setGroupId(QStringLiteral("Si-1"), 3);
        wb()->curveAttributes()->setGroupId(QStringLiteral("B-1"), 3);
        wb()->curveAttributes()->setGroupId(QStringLiteral("O-1"), 3);
    }
    // Ga-2 sits in a different group in both rows and must stay unselected.
    wb()->curveAttributes()->setGroupId(QStringLiteral("Ga-2"), 4);

    clickLegendEntry(b);

    QCOMPARE(selectedNames(wb()), selected);
    // The legend entries have to show the same state as their graphs, for the selected as well as
    // the unselected ones.
    for (QCPGraph* graph : wb()->plotGraphs())
        QCOMPARE(plot()->legend->itemWithPlottable(graph)->selected(), graph->selected());
    QCOMPARE(wb()->legendClickedGraph, b);
    QCOMPARE(wb()->interaction()->currentMode, 1);
}

void TestSelection::legendClickRunsItsSlotsInOrder()
{
    open(cDeveloper);
    wb()->resize(1500, 900);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    QCPGraph* a = curve(QStringLiteral("A-1"));
    QCPGraph* b = curve(QStringLiteral("B-1"));
    curve(QStringLiteral("C-1"));
    wb()->curveAttributes()->setGroupId(QStringLiteral("B-1"), 1);
    wb()->curveAttributes()->setGroupId(QStringLiteral("C-1"), 1);
    // Sets a current curve other than the one to be clicked. Only then can the note show whether
    // it was written before or after the click changed legendClickedGraph.
    wb()->legendClickedGraph = a;

    clickLegendEntry(b);

    // selectionChanged ran first and named the curve that was current then,
    // the group selection came next, and the legend-click handlers last.
    QCOMPARE(newestNote(wb()), QStringLiteral("selected curves | before [Change] from A-1"));
    QCOMPARE(selectedNames(wb()), (QStringList{"B-1", "C-1"}));
    // The name kept here is that of the curve before the click, so it has to be recorded before
    // legendClickedGraph moves on to B-1.
    QCOMPARE(wb()->mathPanel().adjustBG_recordLegendClickedGraphName_BEFORE, QStringLiteral("A-1"));
    QCOMPARE(wb()->legendClickedGraph, b);
    QCOMPARE(wb()->interaction()->currentMode, 1);
}

// --- Clicks on the chart ---

void TestSelection::clickModeEffects_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rangeDrag");
    QTest::addColumn<bool>("magnifyOnX");
    QTest::addColumn<bool>("xLine");
    QTest::addColumn<bool>("yLine");
    QTest::addColumn<int>("lockState");
    // Empty space: the selection made by a legend click ends.
    QTest::newRow("empty space") << "empty" << QStringList{} << 0 << true << false << false
                                 << false << 0;
    // Selecting a curve turns range dragging off, switches magnifying on x on and selects the x
    // axis line, which goes with lock state 2.
    QTest::newRow("curve") << "curve" << QStringList{"Si-1"} << 1 << false << true << true
                           << false << 2;
    // Magnifying on x is checked here too, but a reference line selects both axis lines and leaves
    // the lock at 0.
    QTest::newRow("reference line") << "line" << QStringList{"`Horizon_1"} << 1 << false << true
                                    << true << true << 0;
}

void TestSelection::clickModeEffects()
{
    QFETCH(QString, target);
    QFETCH(QStringList, selected);
    QFETCH(int, mode);
    QFETCH(bool, rangeDrag);
    QFETCH(bool, magnifyOnX);
    QFETCH(bool, xLine);
    QFETCH(bool, yLine);
    QFETCH(int, lockState);
    open(cCustomer);
    wb()->resize(1500, 900);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    QCPGraph* si = curve(QStringLiteral("Si-1"), 10);
    QCPGraph* line = horizonLine(100);
    // Clicks the legend first, so that there is a selection to end. The two checks make sure that
    // the state expected later is not simply the initial one.
    if (target == QLatin1String("empty")) {
        clickLegendEntry(si);
        QCOMPARE(wb()->interaction()->currentMode, 1);
        QVERIFY(wb()->ui->actionCan_be_magnified_on_X->isChecked());
    }
    // The ranges hold all three targets: the curve at 10, the line at 100 and the free spot at
    // 400. The positions are computed after the replot.
    plot()->xAxis->setRange(0, 100);
    plot()->yAxis->setRange(1, 1000);
    plot()->replot();

    const QPoint pos = target == QLatin1String("curve") ? pixel(30, 10)
                       : target == QLatin1String("line") ? pixel(30, 100)
                                                         : pixel(30, 400);
    clickAt(pos);

    QCOMPARE(selectedNames(wb()), selected);
    QCOMPARE(wb()->interaction()->currentMode, mode);
    QCOMPARE(plot()->interactions().testFlag(QCP::iRangeDrag), rangeDrag);
    QCOMPARE(wb()->ui->actionCan_be_magnified_on_X->isChecked(), magnifyOnX);
    QVERIFY(!wb()->ui->actionCan_be_shifted_on_X->isChecked());
    QVERIFY(!wb()->ui->actionCan_be_shifted_on_Y->isChecked());
    QVERIFY(!wb()->ui->actionCan_be_magnified_on_Y->isChecked());
    QCOMPARE(wb()->is_xAxisSelected(), xLine);
    QCOMPARE(wb()->is_yAxisSelected(), yLine);
    QCOMPARE(wb()->interaction()->lockState, lockState);
    // A clicked reference line becomes the current curve, so the keys move it.
    if (target == QLatin1String("line"))
        QCOMPARE(wb()->legendClickedGraph, line);
    if (target == QLatin1String("curve"))
        QCOMPARE(wb()->legendClickedGraph, si);
}

void TestSelection::selectedReferenceLineTakesCurvesOff()
{
    open(cEngineer);
    QCPGraph* first = curve(QStringLiteral("A-1"));
    QCPGraph* second = curve(QStringLiteral("B-1"));
    QCPGraph* line = horizonLine(100);
    // Selects a curve and a reference line together. A selected reference line wins and the curve
    // is deselected.
    wb()->setCurveSelected(second, true);
    wb()->setCurveSelected(line, true);
    wb()->legendClickedGraph = second;

    wb()->selectionChanged();

    QCOMPARE(selectedNames(wb()), QStringList{"`Horizon_1"});
    // The current curve changes as well: it was B-1 and becomes A-1, the first curve of the chart,
    // although A-1 was not selected.
    QCOMPARE(wb()->legendClickedGraph, first);
    QVERIFY(wb()->is_xAxisSelected());
    QVERIFY(wb()->is_yAxisSelected());
}

void TestSelection::onlyAChangedSingleCurveResetsTheLock()
{
    open(cCustomer);
    QCPGraph* a = curve(QStringLiteral("A-1"));
    QCPGraph* b = curve(QStringLiteral("B-1"));
    // Selecting by code is followed by a direct call of selectionChanged in this slot, so each
    // step handles exactly one known selection.
    wb()->setCurveSelected(a, true);
    wb()->selectionChanged();
    QVERIFY(wb()->ui->actionCan_be_magnified_on_X->isChecked());

    // The user picks another move action; the same curve keeps it.
    wb()->ui->actionCan_be_shifted_on_Y->setChecked(true);
    wb()->selectionChanged();
    QVERIFY(wb()->ui->actionCan_be_shifted_on_Y->isChecked());
    // Lock state 1 belongs to shifting on y. A reset to magnifying on x would have brought back 2.
    QCOMPARE(wb()->interaction()->lockState, 1);

    // A-1 is taken off before B-1 is selected, so that the next call again sees a single curve,
    // but a different one.
    wb()->setCurveSelected(a, false);
    wb()->setCurveSelected(b, true);
    wb()->selectionChanged();
    QVERIFY(wb()->ui->actionCan_be_magnified_on_X->isChecked());
    QVERIFY(!wb()->ui->actionCan_be_shifted_on_Y->isChecked());
    QCOMPARE(wb()->interaction()->lockState, 2);
}

void TestSelection::missingCurveNameWarns()
{
    open(cCustomer);
    QCPGraph* a = curve(QStringLiteral("A-1"));
    QVERIFY(wb()->setGraphSelected(QStringLiteral("A-1")));
    QVERIFY(a->selected());

    QVERIFY(!wb()->setGraphSelected(QStringLiteral("X-9")));

    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(m_wb->prompter->lastMessage().text, QStringLiteral("cannot find curve: X-9"));
    // The failed call does more than warn: the earlier selection of A-1 is gone as well.
    QVERIFY(selectedNames(wb()).isEmpty());
}

// --- Keys ---

void TestSelection::keyboardSelection_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("groupBC");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("currentAfter");
    // The table column is declared as int, and the type of the value must match it, so the key
    // codes are stored as int and turned back into Qt::Key for the key press.
    const int down = Qt::Key_PageDown;
    const int up = Qt::Key_PageUp;
    QTest::newRow("down") << "A-1" << false << 1 << down << QStringList{"B-1"} << "B-1";
    // Mode 2 takes the keys just as mode 1 does; of the modes tried in this table only 0 ignores
    // them.
    QTest::newRow("up") << "C-1" << false << 2 << up << QStringList{"B-1"} << "B-1";
    QTest::newRow("down within a group keeps both")
        << "B-1" << true << 1 << down << QStringList{"B-1", "C-1"} << "C-1";
    // Past D-1 there is only the reference line, which has no legend entry. The key then selects
    // nothing, and the current curve stays the same.
    QTest::newRow("down from the last legend curve")
        << "D-1" << false << 1 << down << QStringList{} << "D-1";
    QTest::newRow("up from the first") << "A-1" << false << 1 << up << QStringList{} << "A-1";
    // The chart holds five graphs, the line being the last. The key leaves the line and makes D-1,
    // at index 3, both selected and current.
    QTest::newRow("from a reference line: the middle graph")
        << "`Horizon_1" << false << 1 << down << QStringList{"D-1"} << "D-1";
    QTest::newRow("window mode ignores the key")
        << "A-1" << false << 0 << down << QStringList{} << "A-1";
}

void TestSelection::keyboardSelection()
{
    QFETCH(QString, current);
    QFETCH(bool, groupBC);
    QFETCH(int, mode);
    QFETCH(int, key);
    QFETCH(QStringList, selected);
    QFETCH(QString, currentAfter);
    open(cCustomer);
    for (const char* name : {"A-1", "B-1", "C-1", "D-1"})
        curve(QString::fromLatin1(name));
    horizonLine(100);
    if (groupBC) {
        wb()->curveAttributes()->setGroupId(QStringLiteral("B-1"), 1);
        wb()->curveAttributes()->setGroupId(QStringLiteral("C-1"), 1);
    }
    // Sets the current curve without selecting it, so whatever is selected afterwards comes from
    // the key press.
    wb()->legendClickedGraph = wb()->findGraph(current);
    wb()->interaction()->currentMode = mode;

    QTest::keyClick(wb(), Qt::Key(key));

    QCOMPARE(selectedNames(wb()), selected);
    QCOMPARE(wb()->legendClickedGraph->name(), currentAfter);
}

void TestSelection::selectAll_data()
{
    QTest::addColumn<bool>("withCurves");
    QTest::newRow("curves and a reference line") << true;
    QTest::newRow("reference line only") << false;
}

void TestSelection::selectAll()
{
    QFETCH(bool, withCurves);
    open(cDeveloper);
    // The line is added before the curves and so stands first in plot order. The expected current
    // curve is still A-1, which means the line has to be skipped.
    QCPGraph* line = horizonLine(100);
    if (withCurves) {
        curve(QStringLiteral("A-1"));
        curve(QStringLiteral("B-2"));
    }
    // Starts from a mode that neither row expects, so that the change to 1 or to 0 can be seen.
    wb()->interaction()->currentMode = 3;

    wb()->dataCurves_setSelect_all();

    QCOMPARE(selectedNames(wb()),
             withCurves ? (QStringList{"A-1", "B-2"}) : QStringList{});
    QVERIFY(!line->selected());
    // With no curve to select, the current curve becomes null and does not fall back to the
    // reference line.
    QCOMPARE(wb()->legendClickedGraph, withCurves ? wb()->findGraph(QStringLiteral("A-1")) : nullptr);
    QCOMPARE(wb()->interaction()->currentMode, withCurves ? 1 : 0);
    // A snapshot of reference lines alone holds no curve to carry its note.
    if (withCurves)
        QCOMPARE(wb()->extract_z_stack_state_info(wb()->undo.history.at(0).curves.firstKey()),
                 QStringLiteral("selected curves | before [Select All]"));
}

void TestSelection::escapeDeselectsEverything()
{
    open(cDeveloper);
    QCPGraph* a = curve(QStringLiteral("A-1"));
    QCPGraph* line = horizonLine(100);
    wb()->setCurveSelected(a, true);
    wb()->setCurveSelected(line, true);
    // Stores a copy for A-1 so that there is something to discard. Escape has to empty these
    // copies along with the selection.
    wb()->curveAttributes()->setMathModeCopy(a, {QCPGraphData(1, 2)});
    wb()->interaction()->currentMode = 1;

    QTest::keyClick(wb(), Qt::Key_Escape);

    QVERIFY(selectedNames(wb()).isEmpty());
    QVERIFY(!plot()->legend->itemWithPlottable(a)->selected());
    QVERIFY(wb()->curveAttributes()->mathModeGraphs().isEmpty());
    QCOMPARE(wb()->interaction()->currentMode, 0);
    QCOMPARE(newestNote(wb()), QStringLiteral("before [Deselect All]"));
}

void TestSelection::lastLegendCurveWithItsGroup()
{
    open(cCustomer);
    curve(QStringLiteral("A-1"));
    // D-1 starts out selected and is outside the group, so it has to be deselected by the call.
    wb()->setCurveSelected(curve(QStringLiteral("D-1")), true);
    curve(QStringLiteral("B-2"));
    QCPGraph* c = curve(QStringLiteral("C-2"));
    wb()->curveAttributes()->setGroupId(QStringLiteral("B-2"), 2);
    wb()->curveAttributes()->setGroupId(QStringLiteral("C-2"), 2);

    wb()->selectLastGraphGroup();

    QCOMPARE(selectedNames(wb()), (QStringList{"B-2", "C-2"}));
    // C-2 is the last curve in the legend and becomes current; B-2 is selected only because it
    // shares group 2. The mode is 2 here, whereas a legend click gives 1.
    QCOMPARE(wb()->legendClickedGraph, c);
    QCOMPARE(wb()->interaction()->currentMode, 2);
    QVERIFY(wb()->ui->actionCan_be_magnified_on_X->isChecked());
}

void TestSelection::moveActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<bool>("xLine");
    QTest::addColumn<int>("lockState");
    // The axis decides the lock, not the kind of move: both actions on x give 2 and both on y give
    // 1. The axis line selected is that of the same axis.
    QTest::newRow("shift on x") << "actionCan_be_shifted_on_X" << true << true << 2;
    QTest::newRow("shift on y") << "actionCan_be_shifted_on_Y" << true << false << 1;
    QTest::newRow("magnify on x") << "actionCan_be_magnified_on_X" << false << true << 2;
    QTest::newRow("magnify on y") << "actionCan_be_magnified_on_Y" << false << false << 1;
}

void TestSelection::moveActions()
{
    QFETCH(QString, action);
    QFETCH(bool, shifted);
    QFETCH(bool, xLine);
    QFETCH(int, lockState);
    open(cCustomer);
    const QList<QAction*> actions = {wb()->ui->actionCan_be_shifted_on_X,
                                     wb()->ui->actionCan_be_shifted_on_Y,
                                     wb()->ui->actionCan_be_magnified_on_X,
                                     wb()->ui->actionCan_be_magnified_on_Y};
    // Start from another checked action: checking one unchecks the rest.
    QAction* chosen = wb()->findChild<QAction*>(action);
    QVERIFY(chosen);
    // Takes the next action in the list and wraps around at the end: for the last one, index 3, (3
    // + 1) % 4 gives 0. The other action is therefore never the chosen one.
    QAction* other = actions.at((actions.indexOf(chosen) + 1) % actions.size());
    other->setChecked(true);

    chosen->setChecked(true);

    for (QAction* each : actions)
        QCOMPARE(each->isChecked(), each == chosen);
    QCOMPARE(wb()->interaction()->canBeShifted, shifted);
    QCOMPARE(wb()->interaction()->canBeMagnified, !shifted);
    QCOMPARE(wb()->is_xAxisSelected(), xLine);
    QCOMPARE(wb()->is_yAxisSelected(), !xLine);
    QCOMPARE(wb()->interaction()->lockState, lockState);

    // An action can also be switched off without choosing another. Then no move is allowed, no
    // axis line is selected and the lock returns to 0.
    chosen->setChecked(false);
    QCOMPARE(wb()->interaction()->lockState, 0);
    QVERIFY(!wb()->interaction()->canBeShifted);
    QVERIFY(!wb()->interaction()->canBeMagnified);
    QVERIFY(!wb()->is_xAxisSelected());
    QVERIFY(!wb()->is_yAxisSelected());
}

void TestSelection::contextMenu_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("curveEntries");
    QTest::newRow("nothing selected") << int(cDeveloper) << "none" << QStringList{"Select ALL"}
                                      << QStringList{};
    // In this row Si-1 is selected too, yet the menu offers only the entry for the line, so the
    // reference line takes precedence over the curve.
    QTest::newRow("reference line and curve selected")
        << int(cDeveloper) << "line" << QStringList{"Move To"} << QStringList{};
    QTest::newRow("curves, developer")
        << int(cDeveloper) << "curves"
        << QStringList{"Curve",     "Marker", "Movement", "Color",  "HighLight",
                       "Y-Axis",    "Group",  "Pen Width", "Actions"}
        << QStringList{"Show",      "Hide",  "Mirror", "YUnit",    "Devide",
                       "Threshold", "Clone", "Switch", "Add Label"};
    // The customer edition lacks the top entries Movement, Group and Actions, and its Curve menu
    // keeps only three of the nine entries.
    QTest::newRow("curves, customer")
        << int(cCustomer) << "curves"
        << QStringList{"Curve", "Marker", "Color", "HighLight", "Y-Axis", "Pen Width"}
        << QStringList{"Show", "Hide", "Add Label"};
}

void TestSelection::contextMenu()
{
    QFETCH(int, edition);
    QFETCH(QString, selection);
    QFETCH(QStringList, top);
    QFETCH(QStringList, curveEntries);
    open(UserCharacter(edition));
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    curve(QStringLiteral("B-1"));
    QCPGraph* line = horizonLine(100);
    if (selection != QLatin1String("none"))
        wb()->setCurveSelected(si, true);
    if (selection == QLatin1String("line"))
        wb()->setCurveSelected(line, true);
    // Si-1 is made current in every row, also when nothing is selected. The entries for curves
    // therefore have to depend on the selection and not on the current curve alone.
    wb()->legendClickedGraph = si;

    wb()->contextMenuRequest(QPoint(10, 10));

    // The menu is looked up by object name among the children of the window, so it must still
    // exist there when contextMenuRequest has returned.
    auto* menu = wb()->findChild<QMenu*>(QStringLiteral("chartContextMenu"));
    QVERIFY(menu);
    QCOMPARE(entryTexts(menu), top);
    if (curveEntries.isEmpty()) {
        // When the menu has no curve entries, no curve name may be remembered for them either.
        QVERIFY(wb()->contextMenuCurveName.isEmpty());
        return;
    }
    QCOMPARE(entryTexts(submenu(menu, QStringLiteral("Curve"))), curveEntries);
    QCOMPARE(entryTexts(submenu(menu, QStringLiteral("Color"))),
             (QStringList{"Set Si-1", "Set Selected"}));
    // Without a shown third axis there is no entry for it.
    QCOMPARE(entryTexts(submenu(menu, QStringLiteral("Y-Axis"))),
             (QStringList{"ReDraw on Y1", "ReDraw on Y2"}));
    QCOMPARE(wb()->contextMenuCurveName, QStringLiteral("Si-1"));
    // The customer menu has no "Clone" entry, so there is nothing to trigger.
    if (edition == cCustomer)
        return;
    // The entries reach their operations: "Clone" asks for the clone's name.
    for (QAction* action : submenu(menu, QStringLiteral("Curve"))->actions())
        if (action->text() == QLatin1String("Clone"))
            action->trigger();
    // The question goes to the scripted prompter and not to a real dialog, which would wait for a
    // user. Exactly one text question shows that the entry is connected once.
    QCOMPARE(m_wb->prompter->callsOf(QStringLiteral("text")).size(), 1);
    QCOMPARE(m_wb->prompter->callsOf(QStringLiteral("text")).first().title,
             QStringLiteral("Cloning a curve"));
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
