/*
 * Checks the chart's units through the main window. A change of the depth unit has to rescale
 * curve points, reference lines, axis range and stored positions together, while a y unit is only
 * a text, held by the curve itself or read from the brackets in the label of its value axis. The
 * tests call the window's slots or trigger its menu entries, then read the result back from the
 * plot, the input fields, the undo history and the dialogs. They work on the engineer window of
 * the fixture, except the offset-curve test, which makes a customer window of its own.
 */
#include <QComboBox>
#include <QErrorMessage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "analysis/offsetcurvemanager.h"
#include "app/vorlixworkbench.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "interaction/referencelineset.h"
#include "chart/xaxisunit.h"
#include "chart/yunitsettingdialog.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "support/attributecount.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

namespace {
// The unit is the single character U+00C5. The plain letter "A" has the same meaning to
// getFactor() but is refused by setXAxisUnit(), so comparisons of the unit in force need this
// exact text.
const QString kAngstrom = QStringLiteral("\u00C5");
}

// The depth-unit switch of the main window.
class TestUnits : public WorkbenchTest
{
    Q_OBJECT
public:
    // The tests count on an untouched window in nm: undoReturnsToTheEarlierUnit(), for one,
    // expects its switch to be the only entry in the history.
    TestUnits() : WorkbenchTest(cEngineer) {}

private slots:
    void startsInNanometres();
    void nanometresToAngstrom();
    void switchingBackDividesByTen();
    void unitInForceChangesNothing_data();
    void unitInForceChangesNothing();
    void readersSelectAStoredUnit();
    void refusedUnitLeavesTheChart();
    void undoReturnsToTheEarlierUnit();
    void editsAndPanelFollowRestoreAndSwitch();
    void offsetCurvesFollowTheUnit();

    void unitFromAxisLabel_data();
    void unitFromAxisLabel();
    void curveUnitWinsOverTheLabel();
    void emptyCurveUnitFallsBackToTheLabel();
    void referenceLinesKeepNoUnit();
    void yUnitActions_data();
    void yUnitActions();
    void noneActions();
    void thirdAxisFollowsItsLogMode();
    void dialogAnswerForTheLegendClickedCurve();
    void dialogAnswerForTheSelectedCurves();
    void dialogsNeedALegendClickedCurve();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    QCPAxis* xAxis() const { return wb()->ui->customPlot->xAxis; }
};

void TestUnits::startsInNanometres()
{
    QCOMPARE(wb()->currentXAxisUnit(), QStringLiteral("nm"));
    // The argument holds the opening and the closing bracket to put round the unit.
    QCOMPARE(wb()->getXAxisUnit()->getUnit(QStringLiteral("()")), QStringLiteral("(nm)"));
    QCOMPARE(xAxis()->label(), QStringLiteral("Horizontal Axis (nm)"));
}

void TestUnits::nanometresToAngstrom()
{
    // Only keys are converted. From nm to Å the factor is 10, so 1.5 becomes 15 while its value
    // stays 7.
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1.5, 20, 300}, {7, 8, 9});
    // A curve without points has to pass through the conversion unharmed and stay empty.
    QCPGraph* empty = addCurve(wb(), QStringLiteral("B-1"), {}, {});
    QCPGraph* line = wb()->createReferenceLine(100, QStringLiteral("vertical"), Qt::magenta);
    wb()->setXRange(5, 400);
    wb()->referenceLines()->avgBoundaryLineLeftPos = 12;
    // Both stored positions are multiplied whatever their size: 12 becomes 120, and -1e20 becomes
    // -1e21.
    wb()->referenceLines()->avgBoundaryLineRightPos = -1e20;
    // The spy starts after the setup, so it counts the signals of the switch alone.
    QSignalSpy changed(wb()->getXAxisUnit(), &XAxisUnit::unitChanged);

    wb()->on_actionX_Unit_Angstrom_triggered();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(wb()->currentXAxisUnit(), kAngstrom);
    QCOMPARE(pointsOf(curve), QStringLiteral("15:7 200:8 3000:9"));
    QVERIFY(empty->data()->isEmpty());
    // Both points of the vertical line stay, at ten times the depth.
    QCOMPARE(line->data()->size(), 2);
    QCOMPARE(line->data()->constBegin()->key, 1000.0);
    QCOMPARE((line->data()->constEnd() - 1)->key, 1000.0);
    QCOMPARE(xAxis()->range().lower, 50.0);
    QCOMPARE(xAxis()->range().upper, 4000.0);
    QCOMPARE(xAxis()->label(), QStringLiteral("Horizontal Axis (\u00C5)"));
    QCOMPARE(wb()->referenceLines()->avgBoundaryLineLeftPos, 120.0);
    QCOMPARE(wb()->referenceLines()->avgBoundaryLineRightPos, -1e21);
    // The range edits follow the new range.
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text().toDouble(), 4000.0);
}

void TestUnits::switchingBackDividesByTen()
{
    // The way back must undo the scaling of points and range alike: 1.5 nm goes to 15 Å and
    // returns to 1.5.
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1.5, 20}, {7, 8});
    wb()->setXRange(5, 400);
    wb()->on_actionX_Unit_Angstrom_triggered();
    wb()->on_actionX_Unit_Nanometer_triggered();
    QCOMPARE(pointsOf(curve), QStringLiteral("1.5:7 20:8"));
    QCOMPARE(xAxis()->range().lower, 5.0);
    QCOMPARE(xAxis()->range().upper, 400.0);
    QCOMPARE(xAxis()->label(), QStringLiteral("Horizontal Axis (nm)"));

    // This switch starts from nm again, so the factor is 0.001 and 20 becomes 0.02. The label
    // spells the unit "um", in plain letters.
    wb()->on_actionX_Unit_Micron_triggered();
    QCOMPARE(pointsOf(curve), QStringLiteral("0.0015:7 0.02:8"));
    QCOMPARE(xAxis()->label(), QStringLiteral("Horizontal Axis (um)"));
}

void TestUnits::unitInForceChangesNothing_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("nm") << QStringLiteral("nm");
    QTest::newRow("angstrom") << kAngstrom;
    QTest::newRow("um") << QStringLiteral("um");
}

void TestUnits::unitInForceChangesNothing()
{
    QFETCH(QString, unit);
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    // The unit is put in force before points, range and history count are noted, because this call
    // itself rescales the curve: in the Å row the keys 1 and 2 are already 10 and 20 when
    // pointsOf() reads them.
    wb()->setXAxisUnit(unit);
    wb()->setXRange(1, 2);
    const QString points = pointsOf(curve);
    const int snapshots = wb()->get_g_stack_count();
    QSignalSpy changed(wb()->getXAxisUnit(), &XAxisUnit::unitChanged);

    // Each row calls the menu slot of the unit that is already in force.
    if (unit == kAngstrom)
        wb()->on_actionX_Unit_Angstrom_triggered();
    else if (unit == QLatin1String("nm"))
        wb()->on_actionX_Unit_Nanometer_triggered();
    else
        wb()->on_actionX_Unit_Micron_triggered();

    // Without a change there must be no signal, which would make listeners convert again, and no
    // undo entry, which would give the user an undo step with no effect.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(wb()->get_g_stack_count(), snapshots);
    QCOMPARE(pointsOf(curve), points);
    QCOMPARE(xAxis()->range().lower, 1.0);
    QCOMPARE(xAxis()->range().upper, 2.0);
}

void TestUnits::readersSelectAStoredUnit()
{
    // No menu entry selects centimetres; a file's stored unit does.
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1000, 2000}, {3, 4});
    // One nm is 1e-7 cm, so the key 1000 becomes 0.0001. The call does the full conversion, label
    // included, just as the menu slots do.
    wb()->setXAxisUnit(QStringLiteral("cm"));
    QCOMPARE(wb()->currentXAxisUnit(), QStringLiteral("cm"));
    QCOMPARE(pointsOf(curve), QStringLiteral("0.0001:3 0.0002:4"));
    QCOMPARE(xAxis()->label(), QStringLiteral("Horizontal Axis (cm)"));
}

void TestUnits::refusedUnitLeavesTheChart()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    // "A" converts as Å but cannot be selected.
    QCOMPARE(wb()->getXAxisUnit()->getFactor(QStringLiteral("A")), 10000.0);
    // The refusal has to come before any scaling: had the points been converted and the unit then
    // rejected, the chart would show Å numbers under an nm label.
    wb()->setXAxisUnit(QStringLiteral("A"));
    QCOMPARE(wb()->currentXAxisUnit(), QStringLiteral("nm"));
    QCOMPARE(pointsOf(curve), QStringLiteral("1:3 2:4"));
}

void TestUnits::undoReturnsToTheEarlierUnit()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    wb()->setXRange(1, 10);
    wb()->on_actionX_Unit_Angstrom_triggered();
    // The switch leaves one entry, which holds the chart as it was before the conversion.
    QCOMPARE(wb()->get_g_stack_count(), 1);
    // The note of an entry is part of the keys of its curves map, so any key would do, but the map
    // must not be empty for firstKey(). The expected text is a fixed note and lacks the "X_Unit_"
    // of the slot's name.
    QCOMPARE(wb()->extract_z_stack_state_info(wb()->undo.history.at(0).curves.firstKey()),
             QStringLiteral("on_actionAngstrom_triggered()"));

    wb()->z_stackUndo();
    QCOMPARE(wb()->currentXAxisUnit(), QStringLiteral("nm"));
    // The curve is looked up by name again instead of being read through the pointer taken before
    // the undo, so the check does not depend on the restored graph being the same object.
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("Si-1"))), QStringLiteral("1:3 2:4"));
    QCOMPARE(xAxis()->label(), QStringLiteral("Horizontal Axis (nm)"));
    QCOMPARE(xAxis()->range().upper, 10.0);
    Q_UNUSED(curve);
}

void TestUnits::editsAndPanelFollowRestoreAndSwitch()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {30, 300}, {3, 4});
    // The clicked curve is the one shown in the curve panel. Its largest key, 300, equals the
    // upper end of the range, so the panel and the axis edit must show the same number in either
    // unit.
    wb()->legendClickedGraph = curve;
    wb()->setXRange(0, 300);
    wb()->on_actionX_Unit_Angstrom_triggered();
    // The switch shows the clicked curve in the new unit at once.
    QCOMPARE(wb()->ui->lineEdit_curve_max_x->text(), QStringLiteral("3000"));
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QStringLiteral("3000"));
    // Back through the history: the axis, its edit and the panel agree.
    wb()->replotCurves(0);
    // Entry 0 was stored before the switch, so all three places return from 3000 to 300. An edit
    // left at 3000 would disagree with the axis it stands for.
    QCOMPARE(xAxis()->range().upper, 300.0);
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QStringLiteral("300"));
    QCOMPARE(wb()->ui->lineEdit_curve_max_x->text(), QStringLiteral("300"));
}

void TestUnits::offsetCurvesFollowTheUnit()
{
    // A second window beside the fixture's, in the customer edition. The largest depth kept per
    // file in the offset manager is apart from the graphs, so it needs its own conversion: 250 nm
    // becomes 2500 Å.
    TestWorkbench customer(cCustomer);
    customer->offsetCurveManager->setMaxXPosOfFile(QStringLiteral("run-1.txt"), 250);
    customer->on_actionX_Unit_Angstrom_triggered();
    QCOMPARE(customer->offsetCurveManager->getMaxXPos_ofElementsInFile(QStringLiteral("run-1.txt")), 2500.0);
}

// Each row gives a label, the unit expected from it, and the same unit when square brackets are
// asked for. Where the label yields no unit both results are empty, so that no bare "[]" reaches a
// curve's name.
void TestUnits::unitFromAxisLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("bracketed");
    // Text before the bracket, such as the log-mode words, is not part of the unit.
    QTest::newRow("concentration") << QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)")
                                   << QStringLiteral("atoms/cm3") << QStringLiteral("[atoms/cm3]");
    QTest::newRow("atomic percent") << QStringLiteral("Y1 Axis (atomic%)") << QStringLiteral("atomic%")
                                    << QStringLiteral("[atomic%]");
    // Only what stands inside the brackets counts: "atomic(%)" gives "%", whereas "(atomic%)" in
    // the row above gives "atomic%".
    QTest::newRow("first brackets") << QStringLiteral("Y2 Axis atomic(%)") << QStringLiteral("%")
                                    << QStringLiteral("[%]");
    QTest::newRow("resistivity") << QStringLiteral("Y3 Axis Resistivity(Ohm-cm)") << QStringLiteral("Ohm-cm")
                                 << QStringLiteral("[Ohm-cm]");
    QTest::newRow("log mode only") << QStringLiteral("Y1 Axis in LOG mode") << QString() << QString();
    QTest::newRow("vertical axis") << QStringLiteral("Vertical Axis") << QString() << QString();
    // Brackets with nothing between them count as no unit.
    QTest::newRow("empty brackets") << QStringLiteral("Y1 ()") << QString() << QString();
}

void TestUnits::unitFromAxisLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(QString, bracketed);
    // The curve gets no unit of its own here, as that would win over the label under test.
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    wb()->ui->customPlot->yAxis->setLabel(label);
    QCOMPARE(wb()->getCurveYUnit(curve), unit);
    QCOMPARE(wb()->getCurveYUnit(curve, QStringLiteral("[]")), bracketed);

    // The same label on the second and the third value axis.
    wb()->ui->customPlot->yAxis2->setLabel(label);
    // The lookup follows the value axis the curve has now, so moving the curve is enough and
    // nothing on the curve has to be updated.
    curve->setValueAxis(wb()->ui->customPlot->yAxis2);
    QCOMPARE(wb()->getCurveYUnit(curve), unit);
    wb()->chartAxes().thirdAxis()->setLabel(label);
    curve->setValueAxis(wb()->chartAxes().thirdAxis());
    QCOMPARE(wb()->getCurveYUnit(curve), unit);
}

void TestUnits::curveUnitWinsOverTheLabel()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    wb()->ui->customPlot->yAxis->setLabel(QStringLiteral("Y1 Axis (atomic%)"));
    // The curve's own unit is asked first. The label still says atomic%, but the answer becomes
    // c/s.
    wb()->setCurveYUnit(curve, QStringLiteral("c/s"));
    QCOMPARE(wb()->getCurveYUnit(curve, QStringLiteral("[]")), QStringLiteral("[c/s]"));
    // Brackets are added only for a full pair; a single character is ignored and the plain unit
    // comes back.
    QCOMPARE(wb()->getCurveYUnit(curve, QStringLiteral("(")), QStringLiteral("c/s"));
    // A null curve is allowed and gives an empty string, with no brackets round it.
    QCOMPARE(wb()->getCurveYUnit(nullptr, QStringLiteral("[]")), QString());
}

void TestUnits::emptyCurveUnitFallsBackToTheLabel()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    wb()->ui->customPlot->yAxis->setLabel(QStringLiteral("Y1 Axis (atomic%)"));
    // The empty text is stored, not taken as a removal: the attribute has a value afterwards, yet
    // the lookup treats it like no unit and goes on to the label.
    wb()->setCurveYUnit(curve, QString());
    QVERIFY(wb()->curveAttributes()->of(curve).yUnit.has_value());
    QCOMPARE(wb()->getCurveYUnit(curve), QStringLiteral("atomic%"));

    // Without a unit in the label there is none, and no brackets either.
    wb()->on_actionY1_Unit_None_triggered();
    // The "None" entry has replaced the label by one without brackets, so both sources of a unit
    // are now exhausted.
    QCOMPARE(wb()->getCurveYUnit(curve, QStringLiteral("[]")), QString());
}

void TestUnits::referenceLinesKeepNoUnit()
{
    QCPGraph* line = wb()->createReferenceLine(5, QStringLiteral("vertical"), Qt::magenta);
    // The call is ignored for a reference line, so the attribute stays unset. That differs from
    // the stored empty text in emptyCurveUnitFallsBackToTheLabel().
    wb()->setCurveYUnit(line, QStringLiteral("c/s"));
    QVERIFY(!wb()->curveAttributes()->of(line).yUnit.has_value());
}

void TestUnits::yUnitActions_data()
{
    QTest::addColumn<QString>("action");
    // 1 is the left y axis, 2 is yAxis2 and 3 is the extra axis owned by chartAxes().
    QTest::addColumn<int>("axisNumber");
    QTest::addColumn<bool>("logMode");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("label");
    // A range of 0 to 0 stands for "left as it was" (2 to 300 here).
    QTest::newRow("Y1 a.u.") << "actionY1_Unit_Intensity_a_u" << 1 << true << 1e15 << 1e23
                             << "Y1 Axis in LOG mode Intensity (a.u.)";
    QTest::newRow("Y1 c/s") << "actionY1_Unit_Intensity_c_s" << 1 << true << 1.0 << 1e8
                            << "Y1 Axis in LOG mode Intensity (c/s)";
    QTest::newRow("Y1 atoms/cm3") << "actionY1_Unit_Concentration_atoms_cm3" << 1 << true << 1e15 << 1e23
                                  << "Y1 Axis in LOG mode Concentration (atoms/cm3)";
    // The atomic percent rows are the linear ones. Their range starts at 0, which a logarithmic
    // axis cannot show.
    QTest::newRow("Y1 atomic%") << "actionY1_Unit_Concentration_atom" << 1 << false << 0.0 << 100.0
                                << "Y1 Axis (atomic%)";
    QTest::newRow("Y1 fraction") << "actionY1_Unit_Fr_atom" << 1 << true << 1e-6 << 1.0
                                 << "Y1 Axis in LOG mode (Atom fraction)";
    // Carrier density and resistance set label and log mode but leave the range to the user.
    QTest::newRow("Y1 carrier density") << "actionY1_Carrier_density_atoms_cm3" << 1 << true << 0.0 << 0.0
                                        << "Y1 Axis in LOG mode Carrier density (atoms/cm3)";
    QTest::newRow("Y2 a.u.") << "actionY2_Unit_Intensity_a_u" << 2 << true << 1e15 << 1e23
                             << "Y2 Axis in LOG mode Intensity (a.u.)";
    QTest::newRow("Y2 c/s") << "actionY2_Unit_Intensity_c_s" << 2 << true << 1.0 << 1e8
                            << "Y2 Axis in LOG mode Intensity (c/s)";
    QTest::newRow("Y2 fraction") << "actionY2_Unit_Fr_atom" << 2 << true << 1e-6 << 1.0
                                 << "Y2 Axis in LOG mode (Atom fraction)";
    // The brackets of this label hold just the percent sign, so getCurveYUnit() reads "%" from it
    // and not "atomic%" as on the first axis.
    QTest::newRow("Y2 atomic%") << "actionY2_Unit_Concentration_atom" << 2 << false << 0.0 << 100.0
                                << "Y2 Axis atomic(%)";
    QTest::newRow("Y2 resistance") << "actionY2_Resistance_ohm" << 2 << true << 0.0 << 0.0
                                   << "Y2 Axis in LOG mode Resistance (ohm)";
    QTest::newRow("Y3 a.u.") << "actionY3_Unit_Intensity_a_u" << 3 << true << 1e15 << 1e23
                             << "Y3 Axis in LOG mode Intensity (a.u.)";
    QTest::newRow("Y3 c/s") << "actionY3_Unit_Intensity_c_s" << 3 << true << 1.0 << 1e8
                            << "Y3 Axis in LOG mode Intensity (c/s)";
    QTest::newRow("Y3 atoms/cm3") << "actionY3_Unit_Concentration_atoms_cm3" << 3 << true << 1e15 << 1e23
                                  << "Y3 Axis in LOG mode Concentration (atoms/cm3)";
    QTest::newRow("Y3 carrier density") << "actionY3_Unit_Carrier_density_atoms_cm3" << 3 << true << 0.0
                                        << 0.0 << "Y3 Axis in LOG mode Carrier density (atoms/cm3)";
    QTest::newRow("Y3 fraction") << "actionY3_Unit_Fr_atom_fr" << 3 << true << 1e-6 << 1.0
                                 << "Y3 Axis in LOG mode (Atom fraction)";
    QTest::newRow("Y3 resistance") << "actionY3_Unit_Resistance_ohm" << 3 << true << 0.0 << 0.0
                                   << "Y3 Axis in LOG mode Resistance (ohm)";
}

void TestUnits::yUnitActions()
{
    QFETCH(QString, action);
    QFETCH(int, axisNumber);
    QFETCH(bool, logMode);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, label);
    TessalinePlot* plot = wb()->ui->customPlot;
    QCPAxis* axis = axisNumber == 1 ? plot->yAxis : axisNumber == 2 ? plot->yAxis2 : wb()->chartAxes().thirdAxis();
    QAction* logAction = axisNumber == 1   ? wb()->ui->actionY_axis_log_mode
                         : axisNumber == 2 ? wb()->ui->actionY2_axis_log_mode
                                           : wb()->ui->actionY3_axis_log_mode;
    // Start from the opposite log mode, so that every action has to switch it.
    logAction->setChecked(!logMode);
    // Set after the log mode, so that 2 to 300 is certainly the range the action meets.
    axis->setRange(2, 300);
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    const int snapshots = wb()->get_g_stack_count();

    // The entry is found by its object name and triggered, so the test covers the connection from
    // menu to slot as well as the slot itself.
    QAction* menuEntry = wb()->findChild<QAction*>(action);
    // Stops a row with a misspelt action name here, before the null pointer is used.
    QVERIFY(menuEntry);
    menuEntry->trigger();

    QCOMPARE(logAction->isChecked(), logMode);
    // The tick in the menu and the scale of the axis are separate states, and the action must keep
    // them in step.
    QCOMPARE(axis->scaleType() == QCPAxis::stLogarithmic, logMode);
    const bool keepsRange = lower == 0 && upper == 0;
    QCOMPARE(axis->range().lower, keepsRange ? 2.0 : lower);
    QCOMPARE(axis->range().upper, keepsRange ? 300.0 : upper);
    QCOMPARE(axis->label(), label);
    // The note is still on screen after trigger() has returned, so it does not block the caller.
    QVERIFY(wb()->axisUnits().yUnitMessage()->isVisible());
    // A y unit only describes the values. The points are not converted, and no undo entry is made.
    QCOMPARE(wb()->get_g_stack_count(), snapshots);
    QCOMPARE(pointsOf(curve), QStringLiteral("1:3 2:4"));
}

void TestUnits::noneActions()
{
    TessalinePlot* plot = wb()->ui->customPlot;
    // "None" takes the log mode as it finds it and only picks the label to match, with or without
    // "in LOG mode". The range of 2 to 300 stays.
    wb()->ui->actionY_axis_log_mode->setChecked(false);
    plot->yAxis->setRange(2, 300);
    wb()->on_actionY1_Unit_None_triggered();
    QCOMPARE(plot->yAxis->label(), QStringLiteral("Y1 Axis"));
    QCOMPARE(plot->yAxis->range().upper, 300.0);
    wb()->ui->actionY_axis_log_mode->setChecked(true);
    wb()->on_actionY1_Unit_None_triggered();
    QCOMPARE(plot->yAxis->label(), QStringLiteral("Y1 Axis in LOG mode"));

    wb()->on_actionY2_Unit_None_triggered();
    // The second axis differs from the other two: its label becomes empty instead of "Y2 Axis".
    QCOMPARE(plot->yAxis2->label(), QString());

    wb()->on_actionY3_Unit_None_triggered();
    // The third axis is logarithmic in a new window, so nothing has to be set for this label.
    QCOMPARE(wb()->chartAxes().thirdAxis()->label(), QStringLiteral("Y3 Axis in LOG mode"));
    // The scale is changed on the axis itself, without the menu's log entry, and that alone must
    // lead to the shorter label.
    wb()->chartAxes().thirdAxis()->setScaleType(QCPAxis::stLinear);
    wb()->on_actionY3_Unit_None_triggered();
    QCOMPARE(wb()->chartAxes().thirdAxis()->label(), QStringLiteral("Y3 Axis"));
    // The "None" entries show no note.
    QVERIFY(!wb()->axisUnits().yUnitMessage()->isVisible());
}

void TestUnits::thirdAxisFollowsItsLogMode()
{
    // This entry is not in the table of yUnitActions(). It starts from the logarithmic default of
    // the third axis and has to switch both the tick and the scale before 0 to 100 makes sense.
    wb()->on_actionY3_Unit_Concentration_atom_triggered();
    QVERIFY(!wb()->ui->actionY3_axis_log_mode->isChecked());
    QCOMPARE(wb()->chartAxes().thirdAxis()->scaleType(), QCPAxis::stLinear);
    QCOMPARE(wb()->chartAxes().thirdAxis()->range().upper, 100.0);
    QCOMPARE(wb()->chartAxes().thirdAxis()->label(), QStringLiteral("Y3 Axis (atomic%)"));
}

void TestUnits::dialogAnswerForTheLegendClickedCurve()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    wb()->ui->customPlot->yAxis->setLabel(QStringLiteral("Y1 Axis (atomic%)"));
    wb()->legendClickedGraph = curve;
    QSignalSpy status(wb()->workbenchSignals(), &WorkbenchSignals::openSaveWarningDialogStatus);
    wb()->setLegendClickedCurveYUnit();
    YUnitSettingDialog* dialog = wb()->axisUnits().legendClickedCurveDialog();
    QVERIFY(dialog->isVisible());
    // Both signals are sent during the call while the dialog is still open, so "Closing" does not
    // say that the user has answered.
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Opening"));
    QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("Closing"));

    // Any typed text is taken, and never joins the list.
    dialog->comboBox->setEditText(QStringLiteral("c/s"));
    dialog->confirmButton->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(wb()->getCurveYUnit(curve, QStringLiteral("[]")), QStringLiteral("[c/s]"));
    // The panel is refreshed with the answer at once, and its name field adds the unit in square
    // brackets.
    QCOMPARE(wb()->ui->lineEdit_curve_name->text(), QStringLiteral("Si-1 [c/s]"));
    // The count stays at 4, so "c/s" was accepted as free text without becoming an entry.
    QCOMPARE(dialog->comboBox->count(), 4);

    // Cancelling changes nothing; reopening shows the text typed last.
    wb()->setLegendClickedCurveYUnit();
    // The same dialog object is used again, which is why the pointer from the first opening still
    // serves here.
    QCOMPARE(dialog->comboBox->currentText(), QStringLiteral("c/s"));
    dialog->comboBox->setEditText(QStringLiteral("a.u."));
    dialog->cancelButton->click();
    QCOMPARE(wb()->getCurveYUnit(curve), QStringLiteral("c/s"));
}

void TestUnits::dialogAnswerForTheSelectedCurves()
{
    QCPGraph* first = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    QCPGraph* line = wb()->createReferenceLine(5, QStringLiteral("vertical"), Qt::magenta);
    QCPGraph* second = addCurve(wb(), QStringLiteral("B-1"), {1, 2}, {5, 6});
    // The reference line is selected along with the curves and sits between them, so skipping it
    // must not end the loop over the selection.
    for (QCPGraph* graph : {first, line, second})
        wb()->setCurveSelected(graph, true);
    // The answer goes to the selected curves, yet the dialog opens only when a legend-clicked
    // curve is set, as dialogsNeedALegendClickedCurve() shows.
    wb()->legendClickedGraph = first;
    wb()->setSelectedCurveYUnit();
    YUnitSettingDialog* dialog = wb()->axisUnits().selectedCurvesDialog();
    dialog->comboBox->setEditText(QStringLiteral("atoms/cm3"));
    dialog->confirmButton->click();

    QCOMPARE(wb()->curveAttributes()->yUnit(first), QStringLiteral("atoms/cm3"));
    QCOMPARE(wb()->curveAttributes()->yUnit(second), QStringLiteral("atoms/cm3"));
    QVERIFY(!wb()->curveAttributes()->of(line).yUnit.has_value());
    // The panel shows the last graph in chart order.
    QCOMPARE(wb()->ui->lineEdit_curve_name->text(), QStringLiteral("B-1 [atoms/cm3]"));
}

void TestUnits::dialogsNeedALegendClickedCurve()
{
    addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    wb()->legendClickedGraph = nullptr;
    QSignalSpy status(wb()->workbenchSignals(), &WorkbenchSignals::openSaveWarningDialogStatus);
    wb()->setLegendClickedCurveYUnit();
    wb()->setSelectedCurveYUnit();
    QCOMPARE(status.count(), 0);
    // Both dialogs can be asked for before they were ever shown, so visibility and not a null
    // pointer tells whether one was opened.
    QVERIFY(!wb()->axisUnits().legendClickedCurveDialog()->isVisible());
    QVERIFY(!wb()->axisUnits().selectedCurvesDialog()->isVisible());

    // An answer for a curve that has gone since the dialog opened is dropped.
    QCPGraph* gone = addCurve(wb(), QStringLiteral("B-1"), {1, 2}, {3, 4});
    wb()->legendClickedGraph = gone;
    // Removing the curve while it is the clicked one is the case of a dialog left open during a
    // deletion. The handler is then called directly, as the confirm button would do.
    wb()->removeGraphFromCustomPlot(gone);
    wb()->setLegendClickedCurveYUnit_byDialogYesButtonPressed(QStringLiteral("c/s"));
    // No graph may hold a unit now. An entry under the removed graph would keep an address in the
    // store that no longer belongs to a curve.
    QCOMPARE(graphsWith(wb()->curveAttributes(), &CurveAttributes::yUnit), 0);
}

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
