/*
 * Checks which value axis a curve ends up on when it is sorted by its highest value, sent to one
 * axis with all the others, or moved as part of the selection. Curves get chosen values and often
 * a chosen starting axis, a workbench call moves them, and the axis, legend colour, undo history
 * and messages are compared. The tables number the axes 1 to 3, and axisNumbered() turns the
 * numbers into the real ones. The customer edition may ask before it changes a range, so its tests
 * build a workbench of their own.
 */
#include <QCheckBox>
#include <QTest>
#include <cmath>
#include <limits>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

namespace {
// Gives an invalid colour for a curve without a legend item, so that a comparison fails instead of
// following a null pointer.
QColor legendTextColor(VorlixWorkbench* wb, QCPGraph* graph)
{
    QCPPlottableLegendItem* item = wb->ui->customPlot->legend->itemWithPlottable(graph);
    return item ? item->textColor() : QColor();
}
} // namespace

// Moving curves between the value axes, by hand and by their highest value.
class TestAxisAssignment : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAxisAssignment() : WorkbenchTest(cEngineer) {}

private slots:
    void classificationByHighestValue_data();
    void classificationByHighestValue();
    void classificationKeepsReferenceLinesAndRecordsOneSnapshot();
    void classifyToAnAxis_data();
    void classifyToAnAxis();
    void moveSelectedCurves_data();
    void moveSelectedCurves();
    void nothingSelectedMovesNothing();
    void thirdAxisShowsWhenACurveMovesThere();
    void customerRangeQuestion_data();
    void customerRangeQuestion();
    void customerCurveThatFitsAsksNothing();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPAxis* axisNumbered(int n) const
    {
        return n == 1 ? plot()->yAxis : n == 2 ? plot()->yAxis2 : wb()->chartAxes().thirdAxis();
    }
};

void TestAxisAssignment::classificationByHighestValue_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("startAxis");
    QTest::addColumn<int>("axis");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The threshold is 1e13 and belongs to Y1: 9.99e12 still goes to Y2, 1e13 itself to Y1. Each
    // curve with points starts on another axis than the one expected, so a sort that does nothing
    // fails.
    QTest::newRow("just below the threshold") << QVector<double>{1, 9.99e12} << 1 << 2;
    QTest::newRow("at the threshold") << QVector<double>{1, 1e13} << 2 << 1;
    QTest::newRow("concentration") << QVector<double>{5e17, 2e19} << 2 << 1;
    QTest::newRow("negative intensities") << QVector<double>{-5, -1} << 1 << 2;
    // The NaN decides here: the other value, 1, would alone send the curve to Y2.
    QTest::newRow("not a number") << QVector<double>{nan, 1} << 2 << 1;
    QTest::newRow("from Y3 to Y2") << QVector<double>{1, 100} << 3 << 2;
    // Without points there is no highest value to go by, so the curve has to stay where it was,
    // even on Y3.
    QTest::newRow("no points stays on Y3") << QVector<double>{} << 3 << 3;
    QTest::newRow("no points stays on Y2") << QVector<double>{} << 2 << 2;
}

void TestAxisAssignment::classificationByHighestValue()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, startAxis);
    QFETCH(int, axis);
    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys << i + 1;
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), keys, values);
    curve->setValueAxis(axisNumbered(startAxis));
    wb()->on_actionClassify_triggered();
    QCOMPARE(curve->valueAxis(), axisNumbered(axis));
    // Black belongs to Y1 and the Y2 legend colour to Y2. Curves without points are left out, as
    // one of them stays on Y3, which this two-way choice does not cover.
    if (!values.isEmpty())
        QCOMPARE(legendTextColor(wb(), curve), axis == 2 ? wb()->chartLook().state().y2LegendText : QColor(0, 0, 0));
}

// One call sorts two curves, the one up to 20 to Y2 and the one up to 1e19 to Y1, but must leave a
// single undo entry for both. The reference line keeps its axis and its pen.
void TestAxisAssignment::classificationKeepsReferenceLinesAndRecordsOneSnapshot()
{
    QCPGraph* low = addCurve(wb(), QStringLiteral("Ga-1"), {1, 2}, {10, 20});
    QCPGraph* high = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {1e18, 1e19});
    QCPGraph* line = wb()->createReferenceLine(5, QStringLiteral("horizon"), Qt::magenta);
    const QPen linePen = line->pen();
    wb()->classifyCurvesToAxesAutomatically(wb()->plotGraphs());
    QCOMPARE(low->valueAxis(), plot()->yAxis2);
    QCOMPARE(high->valueAxis(), plot()->yAxis);
    QCOMPARE(line->valueAxis(), plot()->yAxis);
    QCOMPARE(line->pen(), linePen);
    QCOMPARE(wb()->get_g_stack_count(), 1);
    QCOMPARE(wb()->extract_z_stack_state_info(wb()->undo.history.at(0).curves.firstKey()),
             QStringLiteral(" rework window | before rework at before classifyCurvesToAxesAutomatically"));
    // Recording goes on afterwards.
    wb()->z_stackPush(QStringLiteral("next"));
    QCOMPARE(wb()->get_g_stack_count(), 2);
}

void TestAxisAssignment::classifyToAnAxis_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("note");
    QTest::newRow("Y1") << 1 << 1 << QStringLiteral("before classifyCurvesToAxis toyAxis");
    QTest::newRow("Y2") << 2 << 2 << QStringLiteral("before classifyCurvesToAxis toyAxis2");
    // Any axis but Y1 means Y2, the third one too.
    QTest::newRow("Y3") << 3 << 2 << QStringLiteral("before classifyCurvesToAxis toyAxis3");
}

void TestAxisAssignment::classifyToAnAxis()
{
    QFETCH(int, target);
    QFETCH(int, axis);
    QFETCH(QString, note);
    // The two curves are far apart, with highest values of 1e19 and 2, yet have to land on the
    // same axis: this call goes by the target and not by the values.
    QCPGraph* a = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {1e18, 1e19});
    QCPGraph* b = addCurve(wb(), QStringLiteral("Ga-1"), {1, 2}, {1, 2});
    QCPGraph* line = wb()->createReferenceLine(5, QStringLiteral("horizonY2"), Qt::green);
    // Starting on Y3, this curve has to move in all three rows, the Y3 row included.
    b->setValueAxis(wb()->chartAxes().thirdAxis());
    wb()->classifyAllCurveToAxis(axisNumbered(target));
    QCOMPARE(a->valueAxis(), axisNumbered(axis));
    QCOMPARE(b->valueAxis(), axisNumbered(axis));
    // The line is expected on Y2 even in the row that sends the curves to Y1.
    QCOMPARE(line->valueAxis(), plot()->yAxis2);
    QCOMPARE(legendTextColor(wb(), a), axis == 2 ? wb()->chartLook().state().y2LegendText : QColor(0, 0, 0));
    QCOMPARE(wb()->extract_z_stack_state_info(wb()->undo.history.at(0).curves.firstKey()),
             QStringLiteral(" rework window | before rework at ") + note);
}

void TestAxisAssignment::moveSelectedCurves_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("shownName");
    // The unit comes from the label that the edition gives the axis.
    QTest::newRow("Y1") << 1 << QStringLiteral("Ga-1 [atoms/cm3]");
    QTest::newRow("Y2") << 2 << QStringLiteral("Ga-1 [c/s]");
    QTest::newRow("Y3") << 3 << QStringLiteral("Ga-1 [Ohm-cm]");
}

void TestAxisAssignment::moveSelectedCurves()
{
    QFETCH(int, axis);
    QFETCH(QString, shownName);
    QCPGraph* first = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4}, Qt::blue);
    QCPGraph* second = addCurve(wb(), QStringLiteral("Ga-1"), {5, 6}, {7, 8}, Qt::red);
    QCPGraph* untouched = addCurve(wb(), QStringLiteral("B-1"), {1, 2}, {3, 4});
    const QCPAxis* untouchedAxis = untouched->valueAxis();
    wb()->setCurveSelected(first, true);
    wb()->setCurveSelected(second, true);
    // The snapshot note ends with the curve clicked in the legend, here Si-1, and not with the
    // last one moved.
    wb()->legendClickedGraph = first;

    if (axis == 1)
        wb()->setCurveUseY1();
    else if (axis == 2)
        wb()->setCurveUseY2();
    else
        wb()->setCurveUseY3();

    QCOMPARE(wb()->get_g_stack_count(), 1);
    QCOMPARE(wb()->extract_z_stack_state_info(wb()->undo.history.at(0).curves.firstKey()),
             QStringLiteral("selected curves | before [Change to Y%1] with Si-1").arg(axis));
    const QColor text = axis == 1 ? QColor(0, 0, 0) : axis == 2 ? wb()->chartLook().state().y2LegendText
                                                                : wb()->chartAxes().thirdAxisLegendTextColor();
    for (QCPGraph* curve : {first, second}) {
        QCOMPARE(curve->valueAxis(), axisNumbered(axis));
        QCOMPARE(legendTextColor(wb(), curve), text);
    }
    QCOMPARE(untouched->valueAxis(), untouchedAxis);
    // Pens keep the curves' colours; the panel shows the last curve moved.
    QCOMPARE(second->pen().color(), QColor(Qt::red));
    QCOMPARE(wb()->ui->lineEdit_curve_name->text(), shownName);
    // 6 comes from Ga-1, whose keys are 5 and 6; the keys of Si-1 end at 2.
    QCOMPARE(wb()->ui->lineEdit_curve_max_x->text(), QStringLiteral("6"));
    QCOMPARE(m_wb->prompter->messageCount(), 0);
}

// Without a selection the calls must also leave no undo entry, or undo would have a step that
// changes nothing.
void TestAxisAssignment::nothingSelectedMovesNothing()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    wb()->setCurveUseY2();
    wb()->setCurveUseY3();
    QCOMPARE(curve->valueAxis(), plot()->yAxis);
    QCOMPARE(wb()->get_g_stack_count(), 0);
}

void TestAxisAssignment::thirdAxisShowsWhenACurveMovesThere()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("Si-1"), {1, 2}, {3, 4});
    QVERIFY(!wb()->chartAxes().thirdAxis()->visible());
    wb()->setGraph_to_yAxis3(curve);
    QCOMPARE(curve->valueAxis(), wb()->chartAxes().thirdAxis());
    QVERIFY(wb()->chartAxes().thirdAxis()->visible());
    QVERIFY(wb()->ui->checkBox_ShowY3Axis->isChecked());
    // isHidden() and not isVisible(): a child of a window that is not shown counts as not visible,
    // while isHidden() tells whether the field itself was hidden.
    QVERIFY(!wb()->ui->lineEdit_Y3axis_max->isHidden());
    QVERIFY(!wb()->isCurvePlottingOn_yAxis(curve));
    wb()->setGraph_to_yAxis1(curve);
    QVERIFY(wb()->isCurvePlottingOn_yAxis(curve));
}

void TestAxisAssignment::customerRangeQuestion_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("answer");
    QTest::newRow("Y1 yes") << 1 << int(QMessageBox::Yes);
    QTest::newRow("Y1 no") << 1 << int(QMessageBox::No);
    QTest::newRow("Y2 yes") << 2 << int(QMessageBox::Yes);
    QTest::newRow("Y2 no") << 2 << int(QMessageBox::No);
}

// The curve runs from 1e3 to 5e20 and the target axis from 10 to 1e6, so only the upper end is out
// of range. Yes sets the range to exactly the curve's extent, which moves the lower end from 10 to
// 1e3 as well; No keeps the range. The curve moves in both cases.
void TestAxisAssignment::customerRangeQuestion()
{
    QFETCH(int, axis);
    QFETCH(int, answer);
    TestWorkbench customer(cCustomer);
    TessalinePlot* chart = customer->ui->customPlot;
    QCPAxis* target = axis == 1 ? chart->yAxis : chart->yAxis2;
    QCPAxis* other = axis == 1 ? chart->yAxis2 : chart->yAxis;
    QCPGraph* curve = addCurve(customer.window, QStringLiteral("Si-1"), {1, 2}, {1e3, 5e20});
    // Starts on the other axis, so that the axis check afterwards proves a move.
    curve->setValueAxis(other);
    target->setRange(10, 1e6);
    customer->setCurveSelected(curve, true);
    // Queued before the move, because the question comes up inside that call.
    customer.prompter->answerButton(answer);

    if (axis == 1)
        customer->setCurveUseY1();
    else
        customer->setCurveUseY2();

    QCOMPARE(curve->valueAxis(), target);
    QCOMPARE(customer.prompter->messageCount(), 1);
    const ScriptedPrompter::Call question = customer.prompter->lastMessage();
    QCOMPARE(question.text, QStringLiteral("Some curves is out of Y%1 range.").arg(axis));
    QCOMPARE(question.informativeText, QStringLiteral("Y%1 range is about to be changed,\nis it OK?").arg(axis));
    if (answer == QMessageBox::Yes) {
        QCOMPARE(target->range().lower, 1e3);
        QCOMPARE(target->range().upper, 5e20);
    } else {
        QCOMPARE(target->range().lower, 10.0);
        QCOMPARE(target->range().upper, 1e6);
    }
}

void TestAxisAssignment::customerCurveThatFitsAsksNothing()
{
    TestWorkbench customer(cCustomer);
    QCPGraph* curve = addCurve(customer.window, QStringLiteral("Si-1"), {1, 2}, {100, 200});
    // The values 100 to 200 lie within this range, so there is nothing to ask.
    customer->ui->customPlot->yAxis->setRange(10, 1e6);
    customer->setCurveSelected(curve, true);
    customer->setCurveUseY1();
    QCOMPARE(customer.prompter->messageCount(), 0);
    // Y3 has no extents to check against: moving there asks nothing either.
    customer->setCurveUseY3();
    QCOMPARE(curve->valueAxis(), customer->chartAxes().thirdAxis());
    QCOMPARE(customer.prompter->messageCount(), 0);
}

// The macro makes the QApplication that the workbench's widgets need and then runs the private
// slots as tests.
QTEST_MAIN(TestAxisAssignment)
#include "tst_axisassignment.moc"
