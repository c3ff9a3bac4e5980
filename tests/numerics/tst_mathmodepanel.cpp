/*
 * Drives the math panel through a real main window: each test adds curves, selects them, enters
 * math mode and then sets spin boxes, sliders or lines as a user would, reading the outcome from
 * the curves and widgets. init() builds a fresh environment and window for every test, and
 * cleanup() takes them down in reverse. Message boxes go to a scripted prompter and random draws
 * to the shared RandomSource, so both can be checked or set. The order matters: curves must be
 * selected before entering, because entering saves the copies that later resampling starts from,
 * and they are deselected before leaving.
 */
#include <QTest>

#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "platform/randomsource.h"
#include "plot/tessalineplot.h"
#include "rework/mathpanel.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// The math panel on the main window: entering and leaving, the range lines,
// the live resampling of the selected curves and the undo note of a drag.
class TestMathModePanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void enableWithoutSelectionWarns();
    void enteringFillsThePanel();
    void rangeLinesOnEntering_data();
    void rangeLinesOnEntering();
    void leavingResetsThePanel();
    void linesComeBackWhereTheyWere_data();
    void linesComeBackWhereTheyWere();
    void disableWhileCurvesAreSelectedIsRefused();
    void sliderDragPushesOneUndoNote();
    void pointsSliderLimits_data();
    void pointsSliderLimits();
    void liveResamplingOfTheSelectedCurves();
    void pointPitchSetsTheNumberOfPoints();
    void pitchWithTwoCurvesKeepsThePoints();
    void slidersDriveTheirSpinBoxes();
    void adjustBackgroundInTheRangeLines();
    void adjustBackgroundFromTheReferenceInterval();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    Ui::VorlixWorkbench* ui() const { return wb()->ui; }
    // y = 2x + 1 at n keys from 0 with the given spacing.
    QCPGraph* line(const QString& name, int n, double spacing = 1.0)
    {
        QVector<double> keys, values;
        for (int i = 0; i < n; ++i) {
            keys << i * spacing;
            values << 2 * i * spacing + 1;
        }
        return addCurve(wb(), name, keys, values, QColor(10, 20, 30));
    }
    // Selection and legend click are two separate states. Entering records the name of the clicked
    // graph, so setting only the selection would leave that part without its curve.
    void select(QCPGraph* graph)
    {
        wb()->setCurveSelected(graph, true);
        wb()->legendClickedGraph = graph;
    }
    // The button is a toggle, so this must be called with math mode off. A failing QCOMPARE in
    // here returns from this helper only; the calling test carries on, although it is marked as
    // failed.
    void enter(QCPGraph* graph)
    {
        select(graph);
        wb()->on_pushButton_Math_enable_clicked();
        QCOMPARE(ui()->pushButton_Math_enable->text(), QStringLiteral("Disable Math"));
    }
    // Clicking the button to leave is refused while a curve is selected, so the tests clear the
    // selection with this before they call mathOperationOff().
    void deselectEverything()
    {
        for (QCPGraph* graph : wb()->plotGraphs())
            graph->setSelection(QCPDataSelection());
    }
    // Not the opposite of pitchControlsHidden(): if only some of the four controls are shown, both
    // return false, so a test should verify the one it means. isHidden() is used because
    // isVisible() is also false for a widget whose window has not been shown.
    bool pitchControlsShown() const
    {
        return !ui()->label_10->isHidden() && !ui()->horizontalSlider_Param_4->isHidden()
               && !ui()->doubleSpinBox_Param_4->isHidden() && !ui()->lineEdit_pointpitch->isHidden();
    }
    bool pitchControlsHidden() const
    {
        return ui()->label_10->isHidden() && ui()->horizontalSlider_Param_4->isHidden()
               && ui()->doubleSpinBox_Param_4->isHidden() && ui()->lineEdit_pointpitch->isHidden();
    }
    // Reads the first point, which is enough because both points of a vertical line share one key,
    // as those of a horizontal line share one value. The line must exist and hold at least one
    // point.
    static double keyOf(QCPGraph* line) { return line->data()->constBegin()->key; }
    static double valueOf(QCPGraph* line) { return line->data()->constBegin()->value; }
    // The note is carried in the keys of the entry's curve map, so the first key is enough to read
    // it. There must be at least one history entry, and it must contain a curve.
    QString lastNote() const
    {
        return wb()->extract_z_stack_state_info(
            wb()->undo.history.at(wb()->undo.history.count() - 1).curves.firstKey());
    }

    // Declared before the window so that it is also destroyed after it, should cleanup() not have
    // reset both.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestMathModePanel::init()
{
    // The environment has to be in place before the window is built, and cleanup() removes the
    // window first for the same reason.
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(cDeveloper));
    // These ranges fix the default places of the range lines: 25 and 75 are the quarter points of
    // 0 to 100, and the level 1e20 lies inside the Y1 range.
    wb()->setXRange(0, 100);
    wb()->setY1Range(1e15, 1e23);
    // The random source is a single shared object, so draws scripted by one test would otherwise
    // still be there in the next.
    RandomSource::instance().clearScript();
}

void TestMathModePanel::cleanup()
{
    m_wb.reset();
    m_env.reset();
}

void TestMathModePanel::enableWithoutSelectionWarns()
{
    // The curve is added but not selected, so it is the missing selection that brings up the
    // warning, not an empty plot.
    line(QStringLiteral("B-1"), 10);
    wb()->on_pushButton_Math_enable_clicked();
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Please select curve before enable math operation :) "));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(ui()->pushButton_Math_enable->text(), QStringLiteral("Enable Math"));
    QVERIFY(!ui()->groupBox_math_operation->isEnabled());
    QVERIFY(!wb()->referenceLines()->adjustBackgroundLineLeft);
}

void TestMathModePanel::enteringFillsThePanel()
{
    QCPGraph* curve = line(QStringLiteral("B-1"), 100);
    enter(curve);
    QCOMPARE(ui()->label_math_active->text(), QStringLiteral("Operation On"));
    QVERIFY(ui()->groupBox_math_operation->isEnabled());
    // The panel takes its point count from the curve. A noise figure of 120 and 0 smoothing passes
    // are the settings that alter nothing, which is why entering can leave the data as it is.
    QCOMPARE(ui()->doubleSpinBox_Param_1->value(), 100.0);
    QCOMPARE(ui()->doubleSpinBox_Param_2->value(), 120.0);
    QCOMPARE(ui()->doubleSpinBox_Param_3->value(), 0.0);
    QCOMPARE(ui()->spinBox_BGlayer->value(), 5);
    // Length 99 over 99 gaps.
    QCOMPARE(ui()->doubleSpinBox_Param_4->value(), 1.0);
    QCOMPARE(ui()->lineEdit_pointpitch->text(), QStringLiteral("1.00"));
    QVERIFY(pitchControlsShown());
    QCOMPARE(wb()->mathPanel().adjustBG_recordLegendClickedGraphName, QStringLiteral("B-1"));
    QCOMPARE(wb()->curveAttributes()->mathModeGraphs(), QList<QCPGraph*>{curve});
    QCOMPARE(wb()->curveAttributes()->mathModeCopy(curve).size(), 100);
    // Entering changes no curve.
    QCOMPARE(curve->dataCount(), 100);
}

void TestMathModePanel::rangeLinesOnEntering_data()
{
    QTest::addColumn<double>("y1Lower");
    QTest::addColumn<double>("y1Upper");
    QTest::addColumn<double>("level");
    // The first entry tries the level 1e20 and keeps it only if it lies strictly between the Y1
    // limits.
    QTest::newRow("1e20 inside the range") << 1e15 << 1e23 << 1e20;
    // The geometric mean of the centre (1e12) and the upper limit.
    QTest::newRow("1e20 outside the range") << 1e10 << 1e14 << 1e13;
    // The centre of 1e16 to 1e20 is 1e18, so the level falls back to sqrt(1e18 * 1e20) = 1e19.
    QTest::newRow("1e20 on the upper limit counts as outside") << 1e16 << 1e20 << 1e19;
}

void TestMathModePanel::rangeLinesOnEntering()
{
    QFETCH(double, y1Lower);
    QFETCH(double, y1Upper);
    QFETCH(double, level);
    wb()->setY1Range(y1Lower, y1Upper);
    enter(line(QStringLiteral("B-1"), 20));
    QCPGraph* left = wb()->referenceLines()->adjustBackgroundLineLeft;
    QCPGraph* right = wb()->referenceLines()->adjustBackgroundLineRight;
    QCPGraph* horizon = wb()->referenceLines()->adjustBackgroundLineHorizon;
    QVERIFY(left && right && horizon);
    QCOMPARE(keyOf(left), 25.0);
    QCOMPARE(keyOf(right), 75.0);
    // A relative error is used, since levels of this size can't be compared with a fixed
    // tolerance.
    QVERIFY(std::abs(valueOf(horizon) / level - 1) < 1e-12);
    for (QCPGraph* rangeLine : {left, right, horizon}) {
        // Drawn in the current theme's shade of the line colour.
        QCOMPARE(rangeLine->pen().color(), wb()->switch_colorBy_uiTheme(QColor(0, 204, 255)));
        QVERIFY(wb()->referenceLines()->isUnRemovable(rangeLine));
        QVERIFY(wb()->isReferenceLine(rangeLine->name()));
    }
}

void TestMathModePanel::leavingResetsThePanel()
{
    QCPGraph* curve = line(QStringLiteral("B-1"), 100);
    enter(curve);
    // Setting the box resamples at once, so the curve already has 40 points before math mode is
    // left.
    ui()->doubleSpinBox_Param_1->setValue(40);
    QCOMPARE(curve->dataCount(), 40);
    ui()->doubleSpinBox_Param_3->setValue(3);
    deselectEverything();
    wb()->mathOperationOff();

    QCOMPARE(ui()->pushButton_Math_enable->text(), QStringLiteral("Enable Math"));
    QCOMPARE(ui()->label_math_active->text(), QStringLiteral("Operation Off"));
    QVERIFY(!ui()->groupBox_math_operation->isEnabled());
    // Going back to 500 must not reach the curve, which is still expected to have 40 points
    // further down.
    QCOMPARE(ui()->doubleSpinBox_Param_1->value(), 500.0);
    QCOMPARE(ui()->doubleSpinBox_Param_2->value(), 120.0);
    QCOMPARE(ui()->doubleSpinBox_Param_3->value(), 0.0);
    QCOMPARE(ui()->doubleSpinBox_Param_4->value(), 10.0);
    QCOMPARE(ui()->lineEdit_pointpitch->text(), QStringLiteral("10.00"));
    QCOMPARE(ui()->spinBox_BGlayer->value(), 1);
    QVERIFY(pitchControlsHidden());
    QVERIFY(wb()->curveAttributes()->mathModeGraphs().isEmpty());
    QVERIFY(!wb()->referenceLines()->adjustBackgroundLineLeft && !wb()->referenceLines()->adjustBackgroundLineRight
            && !wb()->referenceLines()->adjustBackgroundLineHorizon);
    // The three range lines are graphs of the plot as well, so the list of names shows that they
    // were removed and not just forgotten by the set.
    QCOMPARE(graphNames(wb()), QStringList{QStringLiteral("B-1")});
    QVERIFY(wb()->referenceLines()->unRemovableLines().isEmpty());
    // The curve keeps the last resampling.
    QCOMPARE(curve->dataCount(), 40);
    // The positions outlive the lines themselves; the next entry starts from them.
    QCOMPARE(wb()->referenceLines()->adjustBackgroundLineLeftPos, 25.0);
    QCOMPARE(wb()->referenceLines()->adjustBackgroundLineRightPos, 75.0);
    QCOMPARE(wb()->referenceLines()->adjustBackgroundLineHorizonLevel, 1e20);
}

void TestMathModePanel::linesComeBackWhereTheyWere_data()
{
    QTest::addColumn<double>("xLower");
    QTest::addColumn<double>("xUpper");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // The lines are left at 30 and 70, both strictly inside 10 to 90, so they return there.
    QTest::newRow("inside the range again") << 10.0 << 90.0 << 30.0 << 70.0;
    // Neither 30 nor 70 is in 40 to 60, so each line goes to a quarter point of the new range: 40
    // + 20 / 4 = 45 and 60 - 20 / 4 = 55.
    QTest::newRow("outside the range") << 40.0 << 60.0 << 45.0 << 55.0;
    QTest::newRow("on a range limit counts as outside") << 30.0 << 70.0 << 40.0 << 60.0;
}

void TestMathModePanel::linesComeBackWhereTheyWere()
{
    QFETCH(double, xLower);
    QFETCH(double, xUpper);
    QFETCH(double, left);
    QFETCH(double, right);
    QCPGraph* curve = line(QStringLiteral("B-1"), 20);
    enter(curve);
    // Stands in for dragging the line: both points get the same key, which keeps it vertical. The
    // true says that the data is already sorted by key.
    wb()->referenceLines()->adjustBackgroundLineLeft->data()->set({{30, 1}, {30, 2}}, true);
    wb()->referenceLines()->adjustBackgroundLineRight->data()->set({{70, 1}, {70, 2}}, true);
    deselectEverything();
    wb()->mathOperationOff();
    // The range changes while the lines are gone, so it is the second entry that has to decide
    // whether the remembered positions still fit.
    wb()->setXRange(xLower, xUpper);
    enter(curve);
    QCOMPARE(keyOf(wb()->referenceLines()->adjustBackgroundLineLeft), left);
    QCOMPARE(keyOf(wb()->referenceLines()->adjustBackgroundLineRight), right);
}

void TestMathModePanel::disableWhileCurvesAreSelectedIsRefused()
{
    QCPGraph* curve = line(QStringLiteral("B-1"), 20);
    enter(curve);
    // enter() left the curve selected, and that is what makes this second click a refused one.
    wb()->on_pushButton_Math_enable_clicked();
    QCOMPARE(ui()->pushButton_Math_enable->text(), QStringLiteral("Disable Math"));
    QVERIFY(wb()->referenceLines()->adjustBackgroundLineLeft);
    // The refused click still deselects everything.
    QVERIFY(!curve->selected());
    QCOMPARE(m_wb->prompter->messageCount(), 0);
}

void TestMathModePanel::sliderDragPushesOneUndoNote()
{
    QCPGraph* curve = line(QStringLiteral("B-1"), 500, 0.2);
    enter(curve);
    // Counted after entering, so that only entries made by the drags are measured.
    const int before = wb()->undo.history.count();
    QSlider* slider = ui()->horizontalSlider_Param_1;
    // setValue() doesn't emit sliderPressed, so the start and end of a drag have to be signalled
    // by hand. The values stay within the slider's limits of 200 to 1200, or they would be
    // clamped.
    emit slider->sliderPressed();
    for (int value : {600, 700, 800}) {
        slider->setValue(value);
        QCOMPARE(curve->dataCount(), value);
    }
    QCOMPARE(wb()->undo.history.count(), before + 1);
    // The note names the value from before the drag, 500, and not the one before the last step,
    // 700.
    QCOMPARE(lastNote(),
             QStringLiteral("selected curves | before [Math Operation] -> [Change Points Number] from 500"));
    emit slider->sliderReleased();
    // Release and press start a new drag, which gets its own entry and takes 800, where the last
    // drag ended, as its old value.
    emit slider->sliderPressed();
    slider->setValue(900);
    QCOMPARE(wb()->undo.history.count(), before + 2);
    QCOMPARE(lastNote(),
             QStringLiteral("selected curves | before [Math Operation] -> [Change Points Number] from 800"));

    // The other two settings name themselves.
    emit slider->sliderReleased();
    emit ui()->horizontalSlider_Param_3->sliderPressed();
    ui()->horizontalSlider_Param_3->setValue(4);
    QCOMPARE(lastNote(),
             QStringLiteral("selected curves | before [Math Operation] -> [Change Smooth Iterations] from 0"));
    emit ui()->horizontalSlider_Param_3->sliderReleased();
    emit ui()->horizontalSlider_Param_2->sliderPressed();
    ui()->horizontalSlider_Param_2->setValue(100);
    QCOMPARE(lastNote(),
             QStringLiteral("selected curves | before [Math Operation] -> [Change Noise Figure] from 120"));
}

void TestMathModePanel::pointsSliderLimits_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("900 keeps the limits") << 900.0 << 200 << 1200;
    // A slider clamps values beyond its limits, so the limit has to move before the box's value
    // can be shown. It moves well past the value, to 4400 for 2000 and to 25 for 50, while the
    // other limit stays.
    QTest::newRow("2000 raises the maximum") << 2000.0 << 200 << 4400;
    QTest::newRow("50 lowers the minimum") << 50.0 << 25 << 1200;
}

void TestMathModePanel::pointsSliderLimits()
{
    QFETCH(double, points);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    ui()->doubleSpinBox_Param_1->setValue(points);
    QCOMPARE(ui()->horizontalSlider_Param_1->minimum(), minimum);
    QCOMPARE(ui()->horizontalSlider_Param_1->maximum(), maximum);
    QCOMPARE(ui()->horizontalSlider_Param_1->value(), int(points));
}

void TestMathModePanel::liveResamplingOfTheSelectedCurves()
{
    QCPGraph* curve = line(QStringLiteral("B-1"), 101);
    QCPGraph* fixed = line(QStringLiteral("C-1"), 101);
    // Protected and selected at the same time: the curve must keep its 101 points whatever the
    // panel is set to.
    wb()->curveAttributes()->edit(fixed).isProtected = true;
    wb()->setCurveSelected(fixed, true);
    enter(curve);
    QCPGraph* late = line(QStringLiteral("D-1"), 101);
    wb()->setCurveSelected(late, true); // selected after entering: no saved copy

    ui()->doubleSpinBox_Param_1->setValue(51);
    QCOMPARE(curve->dataCount(), 51);
    for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
        QVERIFY(std::abs(it->value - (2 * it->key + 1)) < 1e-6);
    QCOMPARE((curve->data()->constEnd() - 1)->key, 100.0);
    // The pitch is the length over the number of gaps: 100 / 50 = 2.00 here, and 100 / 200 = 0.50
    // for 201 points.
    QCOMPARE(ui()->lineEdit_pointpitch->text(), QStringLiteral("2.00"));
    QCOMPARE(fixed->dataCount(), 101);
    QCOMPARE(late->dataCount(), 101);

    // Every step starts again from the saved copy.
    ui()->doubleSpinBox_Param_1->setValue(201);
    QCOMPARE(curve->dataCount(), 201);
    QCOMPARE(ui()->lineEdit_pointpitch->text(), QStringLiteral("0.50"));
}

void TestMathModePanel::pointPitchSetsTheNumberOfPoints()
{
    QCPGraph* curve = line(QStringLiteral("B-1"), 101, 10); // length 1000
    enter(curve);
    // The count follows from the pitch as length / pitch + 1: 1000 / 20 + 1 = 51, and 1000 / 10 +
    // 1 = 101 for the slider step below.
    ui()->doubleSpinBox_Param_4->setValue(20);
    QCOMPARE(ui()->horizontalSlider_Param_4->value(), 2000);
    QCOMPARE(ui()->doubleSpinBox_Param_1->value(), 51.0);
    QCOMPARE(curve->dataCount(), 51);
    QCOMPARE(ui()->lineEdit_pointpitch->text(), QStringLiteral("20.00"));
    // The pitch slider moves the box in hundredths.
    ui()->horizontalSlider_Param_4->setValue(1000);
    QCOMPARE(ui()->doubleSpinBox_Param_4->value(), 10.0);
    QCOMPARE(curve->dataCount(), 101);
}

void TestMathModePanel::pitchWithTwoCurvesKeepsThePoints()
{
    QCPGraph* a = line(QStringLiteral("B-1"), 101, 10);
    QCPGraph* b = line(QStringLiteral("C-1"), 101, 10);
    // Selected before enter(), so both curves are in math mode and the pitch has no single length
    // to refer to.
    wb()->setCurveSelected(b, true);
    enter(a);
    QVERIFY(pitchControlsHidden());
    // The box can still be set from code while it is hidden, so hiding alone is not enough; the
    // change itself must leave both curves untouched.
    ui()->doubleSpinBox_Param_4->setValue(20);
    QCOMPARE(ui()->doubleSpinBox_Param_1->value(), 101.0);
    QCOMPARE(a->dataCount(), 101);
    QCOMPARE(b->dataCount(), 101);
}

void TestMathModePanel::slidersDriveTheirSpinBoxes()
{
    // Math mode is off here, so the link between slider and box doesn't depend on it. The three
    // values differ from the defaults 500, 120 and 0, since a slider set to its present value
    // emits no change.
    ui()->horizontalSlider_Param_1->setValue(700);
    ui()->horizontalSlider_Param_2->setValue(80);
    ui()->horizontalSlider_Param_3->setValue(7);
    QCOMPARE(ui()->doubleSpinBox_Param_1->value(), 700.0);
    QCOMPARE(ui()->doubleSpinBox_Param_2->value(), 80.0);
    QCOMPARE(ui()->doubleSpinBox_Param_3->value(), 7.0);
    // The add-point box starts checked and hidden; the checker action shows it.
    QVERIFY(ui()->mathOperation_addPoint_checkBox->isChecked());
    QVERIFY(ui()->mathOperation_addPoint_checkBox->isHidden());
    ui()->actionAP_Checker_Show_Hide->setChecked(true);
    // setChecked() doesn't emit triggered(), so the handler is called directly.
    wb()->on_actionAP_Checker_Show_Hide_triggered();
    QVERIFY(!ui()->mathOperation_addPoint_checkBox->isHidden());
}

void TestMathModePanel::adjustBackgroundInTheRangeLines()
{
    QCPGraph* curve =
        addCurve(wb(), QStringLiteral("B-1"), {1, 2, 3, 4, 5}, {10, 10, 10.1, 20, 30});
    wb()->setXRange(0, 6);
    enter(curve);
    ui()->spinBox_BGlayer->setValue(2);
    // The left line is put to the right of the right one on purpose: the range must come out as 2
    // to 4 in either order.
    wb()->referenceLines()->adjustBackgroundLineLeft->data()->set({{4, 1}, {4, 2}}, true);
    wb()->referenceLines()->adjustBackgroundLineRight->data()->set({{2, 1}, {2, 2}}, true);
    const int before = wb()->undo.history.count();
    // Levels 10 and 10.1 with P = (0.5, 1); the draws count by their remainder by 100.
    RandomSource::instance().script({50, 151, 0});
    wb()->on_adjustBG_pushbutton_clicked();
    // The remainders 50, 51 and 0 serve the points at 2, 3 and 4 in turn. 50 still falls within P
    // = 0.5 and gives 10, 51 gives 10.1 and 0 gives 10. Points lying on the lines are included,
    // while those at 1 and 5 keep their values.
    QCOMPARE(pointsOf(curve), QStringLiteral("1:10 2:10 3:10.1 4:10 5:30"));
    QCOMPARE(wb()->undo.history.count(), before);
    QVERIFY(curve->selected());
}

void TestMathModePanel::adjustBackgroundFromTheReferenceInterval()
{
    QCPGraph* curve =
        addCurve(wb(), QStringLiteral("B-1"), {1, 2, 3, 4, 5}, {10, 10, 10.1, 20, 30});
    wb()->setXRange(0, 8);
    enter(curve);
    ui()->spinBox_BGlayer->setValue(2);
    // Ticking the box creates the reference lines at the quarter points of the x range, 2 and 6
    // for 0 to 8.
    ui()->checkBox_BG_reference_interval->setChecked(true);
    QCPGraph* refLeft = wb()->referenceLines()->intervalLineLeft;
    QCPGraph* refRight = wb()->referenceLines()->intervalLineRight;
    QVERIFY(refLeft && refRight && wb()->referenceLines()->intervalLineLevel);
    QCOMPARE(keyOf(refLeft), 2.0);
    QCOMPARE(keyOf(refRight), 6.0);
    QCOMPARE(refLeft->pen().color(), wb()->switch_colorBy_uiTheme(QColor(255, 102, 0)));
    // Again in swapped order: the interval is 4 to 5 and holds the values 20 and 30, which replace
    // the curve's lowest levels as the source for the new points.
    refLeft->data()->set({{5, 1}, {5, 2}}, true);
    refRight->data()->set({{4, 1}, {4, 2}}, true);
    wb()->referenceLines()->adjustBackgroundLineLeft->data()->set({{1, 1}, {1, 2}}, true);
    wb()->referenceLines()->adjustBackgroundLineRight->data()->set({{2, 1}, {2, 2}}, true);
    // Reference levels 20 and 30, one point each.
    RandomSource::instance().script({49, 50});
    wb()->on_adjustBG_pushbutton_clicked();
    // 49 and 50 both give the lower level, so the border at 50 belongs to it. Just the points at 1
    // and 2, between the background lines, are rewritten.
    QCOMPARE(pointsOf(curve), QStringLiteral("1:20 2:20 3:10.1 4:20 5:30"));
    // The first click left the points at 4 and 5 alone, so the levels are still 20 and 30; draws
    // above 50 now pick 30 for both points.
    RandomSource::instance().script({51, 99});
    wb()->on_adjustBG_pushbutton_clicked();
    QCOMPARE(pointsOf(curve), QStringLiteral("1:30 2:30 3:10.1 4:20 5:30"));

    // Leaving math mode takes the reference-interval lines too.
    deselectEverything();
    wb()->mathOperationOff();
    QVERIFY(!ui()->checkBox_BG_reference_interval->isChecked());
    QVERIFY(!wb()->referenceLines()->intervalLineLeft);
    QCOMPARE(graphNames(wb()), QStringList{QStringLiteral("B-1")});
}

// Unlike the numeric tests, these create widgets and therefore need the application object that
// QTEST_MAIN sets up.
QTEST_MAIN(TestMathModePanel)
#include "tst_mathmodepanel.moc"
