/*
 * Checks the texts that a workbench window shows for one curve: name and unit, point count,
 * spacings, extremes, tooltip text, badges and the average. A typical test adds a curve with small
 * known data, sets whatever the panel depends on, calls getCurveInfo() and compares the line edits
 * and labels with literal strings. Axis, axis label, visibility, protection, boundary lines and
 * mouse depth are set before that call, because the expected texts reflect the state at the moment
 * it runs. The widgets keep their text between calls, so several tests fill a field first and then
 * check that it is replaced, cleared or deliberately kept.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

// The "Curve Information" panel and the average between the boundary lines.
class TestCurveInfoPanel : public WorkbenchTest
{
    Q_OBJECT
public:
    // The inherited workbench is set up with cEngineer, the setting under which badges and tooltip
    // text appear. The customer behaviour needs a second workbench, which
    // customerEditionKeepsPlainLabels() builds for itself.
    TestCurveInfoPanel() : WorkbenchTest(cEngineer) {}

private slots:
    void smallCurveOnY2();
    void valueRowFollowsTheAxis_data();
    void valueRowFollowsTheAxis();
    void spacingsRoundUpToHundredths_data();
    void spacingsRoundUpToHundredths();
    void singlePoint();
    void curveWithoutPoints();
    void clearedState();
    void badges_data();
    void badges();
    void customerEditionKeepsPlainLabels();
    void tooltipTextAtTheLastMouseDepth();
    void averageBetweenBoundaries_data();
    void averageBetweenBoundaries();
    void averageOfACurveWhoseNameHoldsBlanks();
    void averageFieldClearedWhenNoCurveMatches();
    void referenceLineHasNoAverage();
    void groupSelectionEndsOnItsLastMember();

private:
    // Looked up through the inherited m_wb on each call instead of being stored, so the helpers
    // follow whichever window m_wb holds at that moment.
    VorlixWorkbench* wb() const { return m_wb->window; }
    Ui::VorlixWorkbench* ui() const { return wb()->ui; }
    // A vertical line that stands for an average boundary.
    QCPGraph* boundary(double depth) const
    {
        // Creating the line does not limit the average yet. The caller has to store the result in
        // avgBoundaryLineLeft or avgBoundaryLineRight of the reference lines; without that it is
        // an ordinary reference line, which is how referenceLineHasNoAverage() uses it.
        return wb()->createReferenceLine(depth, QStringLiteral("vertical"), Qt::cyan);
    }
};

// Covers nearly the whole panel with one curve whose figures can be worked out by hand. The curve
// sits on Y2, so its extremes must appear in the Y2 row while the Y1 and Y3 rows show a dash.
void TestCurveInfoPanel::smallCurveOnY2()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Ga-1"), {10, 12, 17}, {1, 4, 2});
    curve->setValueAxis(ui()->customPlot->yAxis2);
    // The unit in the name field comes from the parentheses in the label of the curve's own axis,
    // here "(c/s)", and the words before them are dropped.
    ui()->customPlot->yAxis2->setLabel(QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)"));
    wb()->getCurveInfo(curve);

    QCOMPARE(ui()->lineEdit_curve_name->text(), QStringLiteral("Ga-1 [c/s]"));
    // Point count, then mean spacing over the gaps: (17 - 10) / 2 = 3.5. The average field further
    // down divides the same span by the three points instead and so shows 2.3.
    QCOMPARE(ui()->lineEdit_curve_count->text(), QStringLiteral("3 / 3.5"));
    // Largest spacing first, then the smallest: the gaps are 12 - 10 = 2 and 17 - 12 = 5.
    QCOMPARE(ui()->lineEdit_curve_MinMax->text(), QStringLiteral("5 / 2"));
    QCOMPARE(ui()->lineEdit_curve_max_x->text(), QStringLiteral("17"));
    QCOMPARE(ui()->lineEdit_curve_min_x->text(), QStringLiteral("10"));
    QCOMPARE(ui()->lineEdit_curve_max_y->text(), QStringLiteral("-"));
    QCOMPARE(ui()->lineEdit_curve_min_y->text(), QStringLiteral("-"));
    QCOMPARE(ui()->lineEdit_curve_max_y2->text(), QStringLiteral("4"));
    QCOMPARE(ui()->lineEdit_curve_min_y2->text(), QStringLiteral("1"));
    QCOMPARE(ui()->lineEdit_curve_max_y3->text(), QStringLiteral("-"));
    QCOMPARE(ui()->lineEdit_curve_min_y3->text(), QStringLiteral("-"));
    // No boundary lines: the whole curve (mean 7/3, mean spacing 7/3).
    QCOMPARE(ui()->lineEdit_curveAvgValue->text(), QStringLiteral("2.3333e+00 / 2.3"));
}

// The number picks the axis in the test and, less one, the row of the panel that must carry the
// figures.
void TestCurveInfoPanel::valueRowFollowsTheAxis_data()
{
    QTest::addColumn<int>("axisNumber");
    QTest::newRow("Y1") << 1;
    QTest::newRow("Y2") << 2;
    QTest::newRow("Y3") << 3;
}

void TestCurveInfoPanel::valueRowFollowsTheAxis()
{
    QFETCH(int, axisNumber);
    // The two values are large enough to show the number format: six significant digits at most,
    // so 123456789 becomes 1.23457e+08, while 2.5e18 keeps its short form.
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {2.5e18, 123456789});
    curve->setValueAxis(axisNumber == 1   ? ui()->customPlot->yAxis
                        : axisNumber == 2 ? ui()->customPlot->yAxis2
                                          : wb()->chartAxes().thirdAxis());
    wb()->getCurveInfo(curve);
    // Rows are in axis order and hold the maximum before the minimum. That order lets r ==
    // axisNumber - 1 pick the curve's own row and require a dash in the other two.
    const QLineEdit* rows[3][2] = {{ui()->lineEdit_curve_max_y, ui()->lineEdit_curve_min_y},
                                   {ui()->lineEdit_curve_max_y2, ui()->lineEdit_curve_min_y2},
                                   {ui()->lineEdit_curve_max_y3, ui()->lineEdit_curve_min_y3}};
    for (int r = 0; r < 3; ++r) {
        const bool own = r == axisNumber - 1;
        QCOMPARE(rows[r][0]->text(), own ? QStringLiteral("2.5e+18") : QStringLiteral("-"));
        QCOMPARE(rows[r][1]->text(), own ? QStringLiteral("1.23457e+08") : QStringLiteral("-"));
    }
}

void TestCurveInfoPanel::spacingsRoundUpToHundredths_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QString>("spacings");
    // The gaps are 0.123 and 1. Rounding to the nearest hundredth would give 0.12, so the expected
    // 0.13 tells rounding up apart from it.
    QTest::newRow("up, not to the nearest") << QVector<double>{0, 0.123, 1.123} << QStringLiteral("1 / 0.13");
    QTest::newRow("whole hundredths stay") << QVector<double>{0, 0.25, 0.75} << QStringLiteral("0.5 / 0.25");
    // 0.4 - 0.1 is 0.30000000000000004 in binary, still a spacing of 0.3.
    QTest::newRow("binary remainder") << QVector<double>{0.1, 0.4, 0.5} << QStringLiteral("0.3 / 0.1");
}

void TestCurveInfoPanel::spacingsRoundUpToHundredths()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QString, spacings);
    // The values are all 1 because only the keys matter for spacings; the value vector must still
    // be as long as the key vector.
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), keys, QVector<double>(keys.size(), 1));
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->lineEdit_curve_MinMax->text(), spacings);
}

// One point has no gap. Both spacings are then shown as 0, but the mean spacing is the span 0
// divided by 0 gaps, which prints as "nan".
void TestCurveInfoPanel::singlePoint()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {42}, {7});
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->lineEdit_curve_max_x->text(), QStringLiteral("42"));
    QCOMPARE(ui()->lineEdit_curve_min_x->text(), QStringLiteral("42"));
    QCOMPARE(ui()->lineEdit_curve_MinMax->text(), QStringLiteral("0 / 0"));
    QCOMPARE(ui()->lineEdit_curve_count->text(), QStringLiteral("1 / nan"));
}

void TestCurveInfoPanel::curveWithoutPoints()
{
    QCPGraph* full = addCurve(wb(), QStringLiteral("Si-1"), {10, 12, 17}, {1, 4, 2});
    QCPGraph* empty = addCurve(wb(), QStringLiteral("B-1"), {}, {});
    ui()->customPlot->yAxis->setLabel(QStringLiteral("Y1 Axis (atomic%)"));
    // Showing the full curve first puts real figures into the fields. Without this call the dashes
    // below could simply be left from an earlier state.
    wb()->getCurveInfo(full);
    wb()->getCurveInfo(empty);
    // The panel names the empty curve and keeps no figure of the one before.
    QCOMPARE(ui()->lineEdit_curve_name->text(), QStringLiteral("B-1 [atomic%]"));
    QCOMPARE(ui()->lineEdit_curve_count->text(), QStringLiteral("0"));
    QCOMPARE(ui()->lineEdit_curve_max_x->text(), QStringLiteral("-"));
    QCOMPARE(ui()->lineEdit_curve_max_y->text(), QStringLiteral("-"));
    QCOMPARE(ui()->lineEdit_curveAvgValue->text(), QStringLiteral("-"));
}

// Calling getCurveInfo() without a curve resets the panel. The test first fills it from a visible
// curve and then from the same curve hidden, so that figures and the hidden badge are both there
// to be removed.
void TestCurveInfoPanel::clearedState()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {10, 12, 17}, {1, 4, 2});
    // On the third axis the figures land in the Y3 row, the one value row that the reset leaves
    // alone; this is why 4 and 1 are still expected there.
    curve->setValueAxis(wb()->chartAxes().thirdAxis());
    ui()->lineEdit_file_name->setText(QStringLiteral("run-3.txt"));
    wb()->getCurveInfo(curve);
    curve->setVisible(false);
    wb()->getCurveInfo(curve);
    wb()->getCurveInfo();

    const QList<QPair<QLineEdit*, QString>> expected = {
        {ui()->lineEdit_curve_name, QStringLiteral("-")},
        {ui()->lineEdit_curve_count, QStringLiteral("0")},
        {ui()->lineEdit_curve_max_x, QStringLiteral("-")},
        {ui()->lineEdit_curve_min_x, QStringLiteral("-")},
        {ui()->lineEdit_curve_max_y, QStringLiteral("-")},
        {ui()->lineEdit_curve_min_y, QStringLiteral("-")},
        {ui()->lineEdit_curve_max_y2, QStringLiteral("-")},
        {ui()->lineEdit_curve_min_y2, QStringLiteral("-")},
        {ui()->lineEdit_curve_MinMax, QStringLiteral("0")},
        {ui()->lineEdit_curveDescription, QStringLiteral("-")},
        {ui()->lineEdit_curveAvgValue, QStringLiteral("-")},
        // The Y3 row and the file name keep their texts.
        {ui()->lineEdit_curve_max_y3, QStringLiteral("4")},
        {ui()->lineEdit_curve_min_y3, QStringLiteral("1")},
        {ui()->lineEdit_file_name, QStringLiteral("run-3.txt")},
    };
    // QCOMPARE returns from the test function at the first mismatch, so a failure here hides the
    // state of the pairs that follow it.
    for (const auto& [edit, text] : expected)
        QCOMPARE(edit->text(), text);
    // The hidden curve had turned this label into its badge, so the reset must restore the plain
    // text.
    QCOMPARE(ui()->label_3->text(), QStringLiteral("Y2"));
    QCOMPARE(ui()->label_CurveInfo_Vertical->text(), QStringLiteral("Y1"));
}

// The two badges are independent: visibility changes the Y2 label and protection the Y1 label,
// whichever axis the curve uses. The four rows cover all combinations, and the rich text is
// compared character for character.
void TestCurveInfoPanel::badges_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("y2Badge");
    QTest::addColumn<QString>("y1Badge");
    const QString y2Hidden = QStringLiteral(
        "<html><head/><body><p><span style=\" color:#0000ff;\">Y2-Hidden</span></p></body></html>");
    const QString y1Fixed = QStringLiteral(
        "<html><head/><body><p><span style=\" color:#aa0000;\">Y1-Fixed</span></p></body></html>");
    QTest::newRow("plain") << false << false << QStringLiteral("Y2") << QStringLiteral("Y1");
    QTest::newRow("hidden") << true << false << y2Hidden << QStringLiteral("Y1");
    QTest::newRow("fixed") << false << true << QStringLiteral("Y2") << y1Fixed;
    QTest::newRow("hidden and fixed") << true << true << y2Hidden << y1Fixed;
}

void TestCurveInfoPanel::badges()
{
    QFETCH(bool, hidden);
    QFETCH(bool, fixed);
    QFETCH(QString, y2Badge);
    QFETCH(QString, y1Badge);
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    curve->setVisible(!hidden);
    // Sets the flag directly in the curve's record, which is where the panel must find it.
    wb()->curveAttributes()->edit(curve).isProtected = fixed;
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->label_3->text(), y2Badge);
    QCOMPARE(ui()->label_CurveInfo_Vertical->text(), y1Badge);
}

void TestCurveInfoPanel::customerEditionKeepsPlainLabels()
{
    TestWorkbench customer(cCustomer);
    Ui::VorlixWorkbench* form = customer->ui;
    QCPGraph* curve = addCurve(customer.window, QStringLiteral("Si-1"), {1, 2}, {3, 4});
    customer->setGraphTooltip(curve, QStringLiteral("from run 3"));
    curve->setVisible(false);
    customer->curveAttributes()->edit(curve).isProtected = true;
    // The curve is hidden, protected and has a tooltip, so each would show in the engineer
    // setting. This seeded text proves that the description field is not written to here, not even
    // with a dash.
    form->lineEdit_curveDescription->setText(QStringLiteral("point"));
    customer->getCurveInfo(curve);
    QCOMPARE(form->label_3->text(), QStringLiteral("Y2"));
    QCOMPARE(form->label_CurveInfo_Vertical->text(), QStringLiteral("Y1"));
    QCOMPARE(form->lineEdit_curveDescription->text(), QStringLiteral("point"));
}

void TestCurveInfoPanel::tooltipTextAtTheLastMouseDepth()
{
    // Points 1 to 2 (depths 20 to 30) form segment 1; elsewhere segment 0 holds.
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {10, 20, 30}, {1, 2, 3});
    // The text holds one F and C pair per segment, T0 and T1, and the L and R numbers give the
    // points that bound segment 1. Depth 25 lies between 20 and 30 and gives "f: 2.5 c: -3"; depth
    // 12 falls back to segment 0.
    wb()->setGraphTooltip(curve, QStringLiteral("T0_F1F_C0C_T1_F2.5F_C-3C_L1L_R2R"));
    wb()->interaction()->mouseXPos = 25;
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->lineEdit_curveDescription->text(), QStringLiteral("f: 2.5 c: -3"));
    wb()->interaction()->mouseXPos = 12;
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->lineEdit_curveDescription->text(), QStringLiteral("f: 1 c: 0"));

    // Text without the segment pattern must be shown as it stands, whatever the mouse depth.
    wb()->setGraphTooltip(curve, QStringLiteral("plain words"));
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->lineEdit_curveDescription->text(), QStringLiteral("plain words"));
}

void TestCurveInfoPanel::averageBetweenBoundaries_data()
{
    QTest::addColumn<double>("left");  // NaN: no line
    QTest::addColumn<double>("right"); // NaN: no line
    QTest::addColumn<QString>("average");
    const double none = std::nan("");
    // Points (10, 1), (30, 3), (60, 6), (101, 10); the mean spacing divides
    // by the number of points.
    QTest::newRow("no lines: whole curve") << none << none << QStringLiteral("5.0000e+00 / 23");
    QTest::newRow("right line only: from 0") << none << 50.0 << QStringLiteral("2.0000e+00 / 10");
    QTest::newRow("left line only: to the end") << 20.0 << none << QStringLiteral("6.3333e+00 / 24");
    // Only the points at 30 and 60 lie inside. The spacing comes from those points, (60 - 30) / 2
    // = 15, and not from the distance between the lines.
    QTest::newRow("both lines") << 20.0 << 70.0 << QStringLiteral("4.5000e+00 / 15");
    QTest::newRow("lines in reverse order") << 70.0 << 20.0 << QStringLiteral("4.5000e+00 / 15");
}

void TestCurveInfoPanel::averageBetweenBoundaries()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QString, average);
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {10, 30, 60, 101}, {1, 3, 6, 10});
    // NaN never equals itself, so the missing line has to be detected with isnan(). The pointer is
    // then left as it was, which stands for an open side.
    if (!std::isnan(left))
        wb()->referenceLines()->avgBoundaryLineLeft = boundary(left);
    if (!std::isnan(right))
        wb()->referenceLines()->avgBoundaryLineRight = boundary(right);
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->lineEdit_curveAvgValue->text(), average);
}

void TestCurveInfoPanel::averageOfACurveWhoseNameHoldsBlanks()
{
    // "Si 28-1" would be looked up as "Si" by the part before the first blank.
    QCPGraph* other = addCurve(wb(), QStringLiteral("Si"), {1, 2}, {100, 300});
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si 28-1"), {1, 2}, {1, 3});
    ui()->customPlot->yAxis->setLabel(QStringLiteral("Y1 Axis (atomic%)"));
    wb()->getCurveInfo(curve);
    QCOMPARE(ui()->lineEdit_curveAvgValue->text(), QStringLiteral("2.0000e+00 / 0.5"));

    // The panel's text form finds the same curve.
    ui()->lineEdit_curveAvgValue->clear();
    // This call takes no curve and finds it through the name field, from which the unit in
    // brackets has to be removed. The field was emptied before, so the text must come from this
    // call.
    wb()->displayCurveAverage();
    QCOMPARE(ui()->lineEdit_curveAvgValue->text(), QStringLiteral("2.0000e+00 / 0.5"));
    Q_UNUSED(other);
}

void TestCurveInfoPanel::averageFieldClearedWhenNoCurveMatches()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {1, 3});
    wb()->getCurveInfo(curve);
    QVERIFY(!ui()->lineEdit_curveAvgValue->text().isEmpty());
    // Overwriting the name field breaks the link to the real curve. The average of the earlier
    // curve must then vanish, leaving an empty text and not the dash of a cleared panel.
    ui()->lineEdit_curve_name->setText(QStringLiteral("Gone-4 [c/s]"));
    wb()->displayCurveAverage();
    QCOMPARE(ui()->lineEdit_curveAvgValue->text(), QString());
}

void TestCurveInfoPanel::referenceLineHasNoAverage()
{
    QCPGraph* line = boundary(40);
    // The seeded text shows that the field is emptied for a reference line and not merely left
    // untouched.
    ui()->lineEdit_curveAvgValue->setText(QStringLiteral("old"));
    wb()->getCurveInfo(line);
    QCOMPARE(ui()->lineEdit_curveAvgValue->text(), QString());
}

// Selecting one curve of a group selects all of it; the panel ends on the
// group's last member, with that member's own figures.
void TestCurveInfoPanel::groupSelectionEndsOnItsLastMember()
{
    QCPGraph* first = addCurve(wb(), QStringLiteral("Al-1"), {0, 1, 2}, {5, 7, 6});
    QCPGraph* last = addCurve(wb(), QStringLiteral("Al-2"), {0, 2, 6, 7}, {3, 9, 1, 2});
    addCurve(wb(), QStringLiteral("Ga-1"), {0, 1}, {40, 50});
    // setGroup() works on the current selection, so both members are selected first. Deselecting
    // and clearing the panel afterwards makes sure that what is checked below comes from the
    // single selection of the first member.
    wb()->select_Curve_And_Item(first, true);
    wb()->select_Curve_And_Item(last, true);
    wb()->setGroup();
    wb()->deSelectAll();
    wb()->getCurveInfo();

    wb()->select_Curve_And_Item(first, true);
    QVERIFY(first->selected());
    QVERIFY(last->selected());
    QVERIFY(!wb()->findGraph(QStringLiteral("Ga-1"))->selected());
    // Compares only the start, because a unit in brackets may follow the name.
    QVERIFY(ui()->lineEdit_curve_name->text().startsWith(QLatin1String("Al-2")));
    // Keys 0, 2, 6, 7 give a mean spacing of 7 / 3, shown as 2.3. The first member has three
    // points, so its figures could not pass here.
    QCOMPARE(ui()->lineEdit_curve_count->text(), QStringLiteral("4 / 2.3"));
    QCOMPARE(ui()->lineEdit_curve_max_y->text(), QStringLiteral("9"));
    QCOMPARE(ui()->lineEdit_curve_min_y->text(), QStringLiteral("1"));
    QCOMPARE(ui()->lineEdit_curve_MinMax->text(), QStringLiteral("4 / 1"));
}

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCurveInfoPanel)
#include "tst_curveinfopanel.moc"
