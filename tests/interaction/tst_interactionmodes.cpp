/*
 * Drives a whole main window through its interaction controls and reads the result back from three
 * places: the check marks of the move actions, the selected axis lines of the plot, and the
 * InteractionState that the window hands out. Each test builds its own TestWorkbench, so no check
 * mark, mode or curve carries over to the next one. The functions ending in _data supply rows to
 * the test of the same name. The later tests follow the pair of anti-negative lines from start-up,
 * through leaving the mode, to the opening of a profile.
 */
#include <QTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

namespace {
// The order is a contract: moveActions() uses the position in this list as its row index and also
// compares it with checkedMoveAction, so it must match the numbering of
// InteractionState::MoveAction.
QList<QAction*> moveActionList(VorlixWorkbench* w)
{
    return {w->ui->actionCan_be_shifted_on_X, w->ui->actionCan_be_shifted_on_Y,
            w->ui->actionCan_be_magnified_on_X, w->ui->actionCan_be_magnified_on_Y};
}

// Joins the texts of the checked actions with commas. Two checked actions would give "Shift on
// X,Shift on Y", so comparing the result with one name also proves that the other three are
// unchecked.
QString checkedActions(VorlixWorkbench* w)
{
    QStringList names;
    for (QAction* action : moveActionList(w))
        if (action->isChecked())
            names << action->text();
    return names.join(QLatin1Char(','));
}
} // namespace

// The interaction state on the main window: the move actions with their axis
// lines, the lock read back from the axes, the "Locked" box, the modes and
// the curves the state starts with.
class TestInteractionModes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row, not just each function. Since
    // cleanup() empties the pointer, the previous environment is gone before the next is built,
    // and a test's local workbench is destroyed before its environment.
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup() { m_env.reset(); }

    void startState();
    void moveActions_data();
    void moveActions();
    void uncheckingTheCheckedAction();
    void shortcutsOnlyCheck();
    void lockFromTheAxisLines();
    void lockedBoxDisablesItsWidgets();
    void lockedModeOnAnEmptyChart();
    void lockedModeAndReferenceLines();
    void legendClickedCurve();
    void windowModeCanBeSwitchedOff();
    void pointSetting();
    void embeddingSetters();
    void antiNegativeLinesAtStart_data();
    void antiNegativeLinesAtStart();
    void negativeCurves();
    void bandStaysWhenAProfileOpens();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestInteractionModes::startState()
{
    TestWorkbench wb;
    InteractionState* s = wb->interaction();
    QCOMPARE(s->currentMode, int(InteractionState::mWindow));
    // Going by the tests here, 0 leaves both axes free, 1 goes with a selected y axis line alone
    // and 2 with a selected x axis line alone.
    QCOMPARE(s->lockState, 0);
    // Shifting is allowed at start although no move action is checked. Unchecking an action later
    // does not return to this state: it leaves both flags false, as uncheckingTheCheckedAction()
    // shows.
    QVERIFY(s->canBeShifted);
    QVERIFY(!s->canBeMagnified);
    QCOMPARE(checkedActions(wb.window), QString());
    QVERIFY(wb->ui->checkBox_AdvancedLocker->isChecked());
    // The casts give the braced list a single element type. The object name is passed as the
    // message because a failure inside the loop would otherwise not tell which button was enabled.
    for (QWidget* widget : {static_cast<QWidget*>(wb->ui->pushButton_curve_split),
                            static_cast<QWidget*>(wb->ui->pushButton_curve_merge),
                            static_cast<QWidget*>(wb->ui->pushButton_Merge_curve),
                            static_cast<QWidget*>(wb->ui->pushButton_Math_enable)})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(!wb->ui->menuSplit->isEnabled());
    QVERIFY(!wb->ui->menuMerge_2->isEnabled());
    QCOMPARE(wb->debugCurrentMode(), QStringLiteral("mWindow"));
}

void TestInteractionModes::moveActions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("xLine");
    QTest::addColumn<bool>("yLine");
    QTest::addColumn<bool>("shifted");
    // The axis alone decides the lock: both X rows expect 2 and both Y rows expect 1, whether the
    // action shifts or magnifies.
    QTest::addColumn<int>("lockState");
    QTest::newRow("Shift on X") << 0 << "Shift on X" << true << false << true << 2;
    QTest::newRow("Shift on Y") << 1 << "Shift on Y" << false << true << true << 1;
    QTest::newRow("Magify on X") << 2 << "Magify on X" << true << false << false << 2;
    QTest::newRow("Magify on Y") << 3 << "Magify on Y" << false << true << false << 1;
}

void TestInteractionModes::moveActions()
{
    QFETCH(int, index);
    QFETCH(QString, checked);
    QFETCH(bool, xLine);
    QFETCH(bool, yLine);
    QFETCH(bool, shifted);
    QFETCH(int, lockState);
    TestWorkbench wb;
    // Start from another checked action: checking this one replaces it.
    moveActionList(wb.window).at((index + 1) % 4)->setChecked(true);
    // The action checked before is the next one in the list, wrapping round: row 3 starts from (3
    // + 1) % 4 = 0. It is never the row's own action, so each row tests a real replacement.
    moveActionList(wb.window).at(index)->setChecked(true);
    QCOMPARE(checkedActions(wb.window), checked);
    QCOMPARE(wb->is_xAxisSelected(), xLine);
    QCOMPARE(wb->is_yAxisSelected(), yLine);
    QCOMPARE(wb->interaction()->canBeShifted, shifted);
    // Once an action is checked exactly one of the two flags is set, which is why a single
    // "shifted" column serves for both.
    QCOMPARE(wb->interaction()->canBeMagnified, !shifted);
    QCOMPARE(wb->interaction()->lockState, lockState);
    QCOMPARE(int(wb->interaction()->checkedMoveAction), index);
}

void TestInteractionModes::uncheckingTheCheckedAction()
{
    TestWorkbench wb;
    // Magnify on Y first sets the lock to 1 and selects the y axis line, so the checks below see
    // values that were really cleared and not merely left at their defaults.
    wb->ui->actionCan_be_magnified_on_Y->setChecked(true);
    wb->ui->actionCan_be_magnified_on_Y->setChecked(false);
    QCOMPARE(checkedActions(wb.window), QString());
    QCOMPARE(wb->interaction()->lockState, 0);
    QVERIFY(!wb->interaction()->canBeShifted);
    QVERIFY(!wb->interaction()->canBeMagnified);
    QVERIFY(!wb->is_xAxisSelected());
    QVERIFY(!wb->is_yAxisSelected());
    // Freeing the axes keeps the check marks.
    wb->ui->actionCan_be_shifted_on_X->setChecked(true);
    wb->setLockState_to_XYFree();
    QCOMPARE(checkedActions(wb.window), QStringLiteral("Shift on X"));
    // Check marks and lock may therefore disagree: "Shift on X" is still checked while the lock
    // has gone from 2 to 0. Code that needs the lock must read lockState and not derive it from
    // the actions.
    QCOMPARE(wb->interaction()->lockState, 0);
}

void TestInteractionModes::shortcutsOnlyCheck()
{
    TestWorkbench wb;
    wb->can_be_shifted_on_Y_ShortCut_Pressed();
    // The second call is the point of the test: a slot that toggled would uncheck the action again
    // and bring the lock back to 0.
    wb->can_be_shifted_on_Y_ShortCut_Pressed();
    QCOMPARE(checkedActions(wb.window), QStringLiteral("Shift on Y"));
    QCOMPARE(wb->interaction()->lockState, 1);
    wb->can_be_magnified_on_X_ShortCut_Pressed();
    QCOMPARE(checkedActions(wb.window), QStringLiteral("Magify on X"));
    QCOMPARE(wb->interaction()->lockState, 2);
}

void TestInteractionModes::lockFromTheAxisLines()
{
    TestWorkbench wb;
    TessalinePlot* plot = wb->ui->customPlot;
    // Selecting the lines directly bypasses the move actions, so the lock can only follow once
    // autoSetLockState() reads the axes. With x and both y lines selected the result is 0, both
    // axes free.
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->yAxis2})
        axis->setSelectedParts(QCPAxis::spAxis);
    wb->autoSetLockState();
    QCOMPARE(wb->interaction()->lockState, 0);
    plot->xAxis->setSelectedParts(QCPAxis::spNone);
    plot->yAxis->setSelectedParts(QCPAxis::spNone);
    wb->autoSetLockState();
    // Only yAxis2 is still selected here, and the right-hand axis alone counts as a y line: the
    // lock becomes 1.
    QCOMPARE(wb->interaction()->lockState, 1);
}

void TestInteractionModes::lockedBoxDisablesItsWidgets()
{
    TestWorkbench wb;
    // The split button starts disabled, so it is enabled by hand first; without this the check
    // after the slot call would pass even if the slot left the button alone.
    wb->ui->pushButton_curve_split->setEnabled(true);
    wb->on_checkBox_AdvancedLocker_clicked(false);
    QVERIFY(!wb->ui->pushButton_curve_split->isEnabled());
    QVERIFY(!wb->ui->pushButton_curve_merge->isEnabled());
    // Unlocking treats the widgets in two groups: the split and merge buttons for curves stay
    // disabled, while the other two buttons and both menus become available.
    QVERIFY(wb->ui->pushButton_Merge_curve->isEnabled());
    QVERIFY(wb->ui->pushButton_Math_enable->isEnabled());
    QVERIFY(wb->ui->menuSplit->isEnabled());
    QVERIFY(wb->ui->menuMerge_2->isEnabled());
    wb->setAdvancedLockerChecked(true);
    QVERIFY(wb->ui->checkBox_AdvancedLocker->isChecked());
    QVERIFY(!wb->ui->pushButton_Math_enable->isEnabled());
    QVERIFY(!wb->ui->menuSplit->isEnabled());
}

void TestInteractionModes::lockedModeOnAnEmptyChart()
{
    TestWorkbench wb(cEngineer);
    QVERIFY(wb->ui->checkBox_AdvancedLocker->isChecked());
    // A checked box is not enough to be in locked mode: with no curve on the chart the answer is
    // false. The call must come before the status bar check, since the message is a side effect of
    // asking.
    QVERIFY(!wb->isInLockedMode());
    QVERIFY(wb->ui->statusBar->currentMessage().isEmpty());
}

void TestInteractionModes::lockedModeAndReferenceLines()
{
    TestWorkbench wb(cEngineer);
    QCPGraph* line = wb->createReferenceLine(QStringLiteral("vertical"), Qt::red, 5);
    // The answer depends on which graph was last clicked. A reference line stays free while the
    // box is checked, whereas the curve assigned next is locked.
    wb->legendClickedGraph = line;
    QVERIFY(!wb->isInLockedMode());
    wb->legendClickedGraph = addCurve(wb.window, QStringLiteral("B-1"), {1, 2, 3}, {1, 2, 3});
    QVERIFY(wb->isInLockedMode());
    QCOMPARE(wb->ui->statusBar->currentMessage(),
             QStringLiteral("You are in ''Locked Mode'', please unchecked ''Locked'' : )"));
    wb->setAdvancedLockerChecked(false);
    QVERIFY(!wb->isInLockedMode());

    // The customer edition refuses in silence.
    TestWorkbench customer;
    customer->legendClickedGraph = addCurve(customer.window, QStringLiteral("B-1"), {1, 2}, {1, 2});
    QVERIFY(customer->isInLockedMode());
    QVERIFY(customer->ui->statusBar->currentMessage().isEmpty());
}

void TestInteractionModes::legendClickedCurve()
{
    TestWorkbench wb;
    QVERIFY(!wb->getLegendClickedGraph());
    // On an empty chart the graph is null, but the name getter still returns a usable text, so
    // callers that want only the name need no null check.
    QCOMPARE(wb->getLegendClickedGraphName(), QStringLiteral("No Name"));
    QCPGraph* line = wb->createReferenceLine(QStringLiteral("horizon"), Qt::red, 5);
    // Creating a reference line makes it the clicked graph without any click.
    QCOMPARE(wb->getLegendClickedGraph(), line);
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {1, 2});
    wb->setLegendClickedCurve_toNULL();
    // After the reset the name is that of the line, not "No Name" and not that of the curve added
    // later, so a reset does not mean that no graph is found while the chart holds some.
    QCOMPARE(wb->getLegendClickedGraphName(), line->name());
    QCOMPARE(wb->GraphwithLegendItem(wb->ui->customPlot->legend->itemWithPlottable(curve)), curve);
}

void TestInteractionModes::windowModeCanBeSwitchedOff()
{
    TestWorkbench wb;
    TessalinePlot* plot = wb->ui->customPlot;
    wb->setCurrentMode_to_mCurveShift();
    QCOMPARE(wb->interaction()->currentMode, int(InteractionState::mCurveShift));
    QVERIFY(!plot->interactions().testFlag(QCP::iRangeDrag));
    // Selected by hand so that a switch to window mode would leave a trace: that switch clears the
    // axis selection, as the second workbench shows.
    plot->xAxis->setSelectedParts(QCPAxis::spAxis);
    wb->setDisable_CurrentMode_to_mWindow();
    // Has no effect after the call above: the mode, the x axis line and the missing range drag all
    // stay as they were in curve shift mode.
    wb->setCurrentMode_to_mWindow();
    QCOMPARE(wb->interaction()->currentMode, int(InteractionState::mCurveShift));
    QVERIFY(wb->is_xAxisSelected());
    QVERIFY(!plot->interactions().testFlag(QCP::iRangeDrag));

    // The same steps without the disabling call, on a fresh window because the first one still
    // refuses window mode. Here the switch works: range drag returns, the axis line is deselected
    // and the lock is 0.
    TestWorkbench other;
    other->setCurrentMode_to_mCurveShift();
    other->ui->customPlot->xAxis->setSelectedParts(QCPAxis::spAxis);
    other->setCurrentMode_to_mWindow();
    QCOMPARE(other->interaction()->currentMode, int(InteractionState::mWindow));
    QVERIFY(!other->is_xAxisSelected());
    QVERIFY(other->ui->customPlot->interactions().testFlag(QCP::iRangeDrag));
    QCOMPARE(other->interaction()->lockState, 0);
}

void TestInteractionModes::pointSetting()
{
    TestWorkbench wb;
    // Enabled first so that the later check proves that mPointSetting() disables the group.
    wb->ui->groupBox_math_operation->setEnabled(true);
    wb->mPointSetting();
    QCOMPARE(wb->interaction()->currentMode, int(InteractionState::mPoint));
    // Entering point mode also sets the lock to 1 and selects the y axis line, although no move
    // action is checked.
    QCOMPARE(wb->interaction()->lockState, 1);
    QVERIFY(!wb->is_xAxisSelected());
    QVERIFY(wb->is_yAxisSelected());
    QVERIFY(!wb->ui->groupBox_math_operation->isEnabled());
    QCOMPARE(wb->debugCurrentMode(), QStringLiteral("mPoint"));
}

void TestInteractionModes::embeddingSetters()
{
    TestWorkbench wb;
    wb->setCurveMagnifyModeEnabled(false);
    QVERIFY(!wb->interaction()->curveMagnifyModeEnabled);
    wb->setDisable_update_range_interaction_setting();
    QVERIFY(wb->interaction()->update_range_interaction_setting_disabled);
    wb->setRangeDragEnabled(false);
    wb->setRangeZoomEnabled(false);
    QVERIFY(!wb->ui->customPlot->interactions().testFlag(QCP::iRangeDrag));
    QVERIFY(!wb->ui->customPlot->interactions().testFlag(QCP::iRangeZoom));
    wb->ui->actionDiscard_Overlapped->setChecked(true);
    QVERIFY(wb->interaction()->discardOverlapped);
}

void TestInteractionModes::antiNegativeLinesAtStart_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("lines");
    // The edition travels as an int and is cast back in the test, which spares registering the
    // enumeration as a meta type for the data table.
    QTest::newRow("manager") << int(cManager) << true;
    QTest::newRow("engineer") << int(cEngineer) << true;
    QTest::newRow("developer") << int(cDeveloper) << true;
    QTest::newRow("customer") << int(cCustomer) << false;
}

void TestInteractionModes::antiNegativeLinesAtStart()
{
    QFETCH(int, edition);
    QFETCH(bool, lines);
    TestWorkbench wb(UserCharacter(edition), true);
    QCOMPARE(wb->ui->actionAnti_Negtive_mode->isChecked(), lines);
    QCOMPARE(wb->referenceLines()->antiNegtiveMode(), lines);
    if (!lines) {
        QVERIFY(wb->plotGraphs().isEmpty());
        QVERIFY(!wb->legendClickedGraph);
        // Without lines there is nothing more to compare, and the checks below dereference the
        // upper line.
        return;
    }
    QCOMPARE(graphNames(wb.window), (QStringList{"`Anti-Negtive Line: Up", "`Anti-Negtive Line: Down"}));
    QCPGraph* up = wb->referenceLines()->antiNegtiveLineUp();
    QCOMPARE(wb->legendClickedGraph, up);
    // Both lines are graphs of the plot, yet neither counts as a legend curve.
    QCOMPARE(wb->getLegendCurveCount(), 0);
    QCOMPARE(up->channelFillGraph(), wb->referenceLines()->antiNegtiveLineDown());
    QCOMPARE(up->brush().color(), QColor(255, 0, 0, 60));
    QCOMPARE(up->selectable(), QCP::stNone);
    QCOMPARE(up->pen().style(), Qt::DotLine);
    const QCPRange x = wb->ui->customPlot->xAxis->range();
    const QCPRange y = wb->ui->customPlot->yAxis->range();
    // The upper line has two points, both at the top of the y range: one at key 0 and one at the
    // lower bound of the x axis. The expected text is built from the current ranges, so it does
    // not depend on their start values.
    QCOMPARE(pointsOf(up), QString::number(0) + ":" + QString::number(y.upper) + " " + QString::number(x.lower)
                               + ":" + QString::number(y.upper));
    // Leaving the mode removes both and forgets the clicked line.
    wb->ui->actionAnti_Negtive_mode->setChecked(false);
    QVERIFY(wb->plotGraphs().isEmpty());
    QVERIFY(!wb->legendClickedGraph);
    QVERIFY(!wb->referenceLines()->antiNegtiveMode());
}

void TestInteractionModes::negativeCurves()
{
    TestWorkbench wb;
    // The line lies at -5, a negative key, and still must not count: only curves can make the
    // answer true.
    QCPGraph* line = wb->createReferenceLine(QStringLiteral("vertical"), Qt::red, -5);
    // One key just below zero is enough, here -0.001, even though the other key and both values
    // are positive.
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {-0.001, 1}, {1, 2});
    QCPGraph* empty = addCurve(wb.window, QStringLiteral("E-1"), {}, {});
    // The two lists run in parallel, with the name at an index belonging to the data at the same
    // index. They must grow together, as the two appends below do. The curve without points checks
    // that empty data is accepted.
    QList<QSharedPointer<QCPGraphDataContainer>> maps{line->data(), empty->data()};
    QList<QString> names{line->name(), empty->name()};
    QVERIFY(!wb->isAnyCurveNegtive(&maps, &names));
    maps.append(curve->data());
    names.append(curve->name());
    QVERIFY(wb->isAnyCurveNegtive(&maps, &names));
}

void TestInteractionModes::bandStaysWhenAProfileOpens()
{
    TestWorkbench wb(cEngineer, true);
    const QString path = m_env->writeFile(QStringLiteral("profile.txt"),
                                          "x\tB-1\r\n1\t1e17\r\n2\t2e17\r\n3\t3e17\r\n");
    wb->openFile(path);
    QCOMPARE(curveNames(wb.window), QStringList{"B-1"});
    wb->setXRange(-200, 1500);
    // Fetched after the file was opened and then looked up in the plot, so the test shows that the
    // band outlived the loading and is still drawn by a graph the window knows.
    QCPGraph* up = wb->referenceLines()->antiNegtiveLineUp();
    QVERIFY(up);
    QVERIFY(wb->findGraph(up));
    // The first point follows the lower x bound. Since -200 is below 0 it is now the lower end of
    // the line, and the point at 0 comes second.
    QCOMPARE(up->data()->constBegin()->key, -200.0);
    QCOMPARE(up->pen().style(), Qt::DotLine);
    QVERIFY(up->visible());
    QCOMPARE(up->brush().color(), QColor(255, 0, 0, 60));
    QCOMPARE(up->channelFillGraph(), wb->referenceLines()->antiNegtiveLineDown());
    // A bound typed into the range panel moves the band too.
    wb->ui->lineEdit_Xaxis_min->setText(QStringLiteral("-400"));
    // QLineEdit::setText() does not emit editingFinished, so the slot is called by hand after the
    // text is set.
    wb->on_lineEdit_Xaxis_min_editingFinished();
    // The profile brought no range tags: the band's top is the top of the
    // automatic range, 3e17.
    QCOMPARE(pointsOf(up), QStringLiteral("-400:3e+17 0:3e+17"));
}

// Widgets need a QApplication, which this macro creates before running the tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestInteractionModes)
#include "tst_interactionmodes.moc"
