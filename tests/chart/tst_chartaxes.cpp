// The axes and the units on a bare chart with the real curve store and
// reference lines, the form's controls made loose, and hosts that record
// what they are asked: curves moved between the value axes by hand and by
// the threshold, the log and linear switches, the range fields and locks,
// the axis labels and fonts, and the depth and y units.
#include <QAction>
#include <QCheckBox>
#include <QErrorMessage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "support/barechart.h"
#include "chart/axisunits.h"
#include "chart/axisunitshost.h"
#include "chart/axisrangetext.h"
#include "chart/chartaxes.h"
#include "chart/chartaxeshost.h"
#include "chart/xaxisunit.h"
#include "platform/usercharacter.h"

namespace chartaxestest {

// Stands in for the form on the side of the axes. Calls are counted or written to lists that the
// tests read afterwards, while selection and curve extremes are worked out on the real plot
// because the axes depend on the answers.
class AxesHost : public ChartAxesHost
{
public:
    void redraw() override { ++redraws; }
    void warn(const QString& text) override { warnings << text; }
    // Keeps only the first text, which is the one the tests compare, and answers at once from
    // answerYes so that no dialog can block the run.
    bool askYesNo(const QString& status, const QString&) override
    {
        questions << status;
        return answerYes;
    }
    // Walks the graphs of the plot, so the plot pointer has to be set before the axes can ask for
    // this.
    void deselectAll() override
    {
        ++deselections;
        for (int i = 0; i < plot->graphCount(); ++i)
            plot->graph(i)->setSelection(QCPDataSelection());
    }
    void reselect(const QList<QCPGraph*>& curves) override
    {
        for (QCPGraph* curve : curves)
            curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
    }
    void stretchLinesOverRanges() override { ++stretches; }
    void placeLegendBack() override {}
    void showCurveInfo(QCPGraph* curve) override { infoCurves << curve; }
    void pushSnapshot(const QString& note) override { notes << note; }
    void beginCompoundEdit(const QString& info) override { notes << QStringLiteral("begin ") + info; }
    void endCompoundEdit() override { notes << QStringLiteral("end"); }
    QString selectionNote(const QString& action) override { return QStringLiteral("note: ") + action; }
    bool isCustomerEdition() const override { return customer; }
    void refreshTheme() override {}
    void labelsFollowCurves() override { ++labelRenewals; }
    QColor secondAxisLegendTextColor() override { return QColor(0, 120, 0); }
    QCPGraphData highestPoint(QCPGraph* curve) override { return extreme(curve, true); }
    QCPGraphData lowestPoint(QCPGraph* curve) override { return extreme(curve, false); }
    // The search starts from 0, so a span without points, or one with only negative values, gives
    // 0.
    double highestValueBetween(QCPGraph* curve, double from, double to) override
    {
        double best = 0;
        for (const QCPGraphData& p : *curve->data())
            if (p.key >= from && p.key <= to)
                best = std::max(best, p.value);
        return best;
    }

    // Starts from the first point, so the curve must hold at least one. The comparisons are
    // strict, and of several equal extremes the first in key order is returned.
    static QCPGraphData extreme(QCPGraph* curve, bool highest)
    {
        QCPGraphData result = *curve->data()->constBegin();
        for (const QCPGraphData& p : *curve->data())
            if (highest ? p.value > result.value : p.value < result.value)
                result = p;
        return result;
    }

    int redraws = 0;
    int deselections = 0;
    int stretches = 0;
    int labelRenewals = 0;
    bool customer = false;
    bool answerYes = true;
    QStringList warnings;
    QStringList questions;
    QStringList notes;
    QList<QCPGraph*> infoCurves;
    // Not owned. AxesOnBareChart sets it right after making the host.
    TessalinePlot* plot = nullptr;
};

// Stands in for the form on the side of the units. The curve a test puts in clicked plays the one
// last clicked in the legend; null means none was.
class UnitsHost : public AxisUnitsHost
{
public:
    void redraw() override {}
    void pushSnapshot(const QString& note) override { notes << note; }
    void showCurveInfo(QCPGraph* curve) override { infoCurves << curve; }
    bool hasLegendClickedCurve() override { return clicked != nullptr; }
    QCPGraph* legendClickedCurve() override { return clicked; }
    // Factor and unit go into one string, so a change from nm to um is recorded as "0.001 um".
    void followDepthRescale(double factor, const QString& unit) override
    {
        rescales << QStringLiteral("%1 %2").arg(factor).arg(unit);
    }
    void dialogOpening() override {}
    void dialogOpened() override {}
    QWidget* messageParent() override { return nullptr; }

    QCPGraph* clicked = nullptr;
    QStringList notes;
    QStringList rescales;
    QList<QCPGraph*> infoCurves;
};

// The form's controls, loose; the log-mode actions switch the scales as
// the form's do.
struct AxesOnBareChart
{
    // Builds in order of need: the controls first, then the axes that receive them, then the
    // log-mode connections that call the axes, and last the units, which work on the axes. The
    // hosts are handed over by move, so their plain pointers are taken before that.
    AxesOnBareChart()
    {
        AxisControls c;
        // The index is the ChartAxes::Axis number in each array: 0 for X, then 1 to 3 for Y1 to
        // Y3.
        for (int i = 0; i < 4; ++i) {
            c.rangeMax[i] = make<QLineEdit>();
            c.rangeMin[i] = make<QLineEdit>();
            c.lock[i] = make<QPushButton>(QStringLiteral("Lock"));
            c.rangeLabel[i] = make<QLabel>();
            // The loop runs over the addresses of the slots, so that the new actions are stored in
            // the struct itself and not in copies.
            for (QAction** action : {&c.logMode[i], &c.axisLabel[i], &c.tickLabel[i], &c.ticks[i],
                                     &c.subTicks[i]})
                *action = makeAction();
        }
        c.showThirdAxis = make<QCheckBox>();
        c.thirdAxisWidgets = {c.rangeMax[3], c.rangeMin[3], c.lock[3], c.rangeLabel[3]};
        c.thirdAxisActions = {c.logMode[3], c.axisLabel[3]};
        c.gridLine = make<QCheckBox>();
        c.subGridLine = make<QCheckBox>();
        c.antiNegtiveMode = makeAction();
        // Copies the pointers only; tests that type into these fields work on the same widgets the
        // axes were given.
        controls = c;
        auto host = std::make_unique<AxesHost>();
        axesHost = host.get();
        axesHost->plot = chart.plot.get();
        axes = std::make_unique<ChartAxes>(chart.plot.get(), c, *chart.curves, *chart.lines,
                                           *chart.state, std::move(host));
        // Without this connection checking an action would change its tick but not the scale. The
        // index is captured by value because the loop variable is gone when the signal arrives.
        for (int i = 0; i < 4; ++i)
            QObject::connect(c.logMode[i], &QAction::toggled,
                             [this, i](bool on) { axes->setLogMode(ChartAxes::Axis(i), on); });
        auto uHost = std::make_unique<UnitsHost>();
        unitsHost = uHost.get();
        units = std::make_unique<AxisUnits>(chart.plot.get(), *axes, *chart.curves, *chart.lines,
                                            *chart.attributes, std::move(uHost));
    }

    // The list keeps ownership, so the pointer returned stays good as long as the fixture lives
    // and must not be deleted by the caller.
    template <typename W, typename... Args>
    W* make(Args... args)
    {
        auto* widget = new W(args...);
        widgets.emplace_back(widget);
        return widget;
    }
    // Has to be checkable, since a QAction that is not never emits toggled. The owner object
    // deletes it.
    QAction* makeAction()
    {
        auto* action = new QAction(&actionOwner);
        action->setCheckable(true);
        return action;
    }

    // Members are destroyed from the last to the first: the units go before the axes they refer
    // to, the axes before the controls, and the chart goes last. Keep this order when adding
    // members.
    BareChart chart;
    QObject actionOwner;
    std::vector<std::unique_ptr<QWidget>> widgets;
    AxisControls controls;
    // Points into an object handed over to the axes, so it is good only while they live; unitsHost
    // depends on the units in the same way.
    AxesHost* axesHost = nullptr;
    UnitsHost* unitsHost = nullptr;
    std::unique_ptr<ChartAxes> axes;
    std::unique_ptr<AxisUnits> units;
};

// QCPLegend returns null for a curve without an entry, so the curve must be in the legend.
QColor legendTextColor(TessalinePlot* plot, QCPGraph* curve)
{
    return plot->legend->itemWithPlottable(curve)->textColor();
}

// Marks the full data range as selected on the curve itself, the way AxesHost::reselect does,
// without going through a host.
void select(QCPGraph* curve)
{
    curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
}

} // namespace chartaxestest

using namespace chartaxestest;

// Each test builds its own AxesOnBareChart, so no axis, curve or recorded call passes from one
// test or data row to the next.
class tst_ChartAxes : public QObject
{
    Q_OBJECT

private slots:
    void selectedCurvesMoveToTheChosenAxis_data();
    void selectedCurvesMoveToTheChosenAxis();
    void theThirdAxisIsMadeOnceAndTakesCurvesOnlyOnceMade();
    void customerIsAskedBeforeTheRangeFollowsMovedCurves();
    void classificationSplitsByTheThresholdAsOneEdit();
    void logSwitchSetsScaleFormatAndLabel_data();
    void logSwitchSetsScaleFormatAndLabel();
    void rangeFieldsTakeABoundTheAxisCanDrawAndRefuseOthers();
    void rangeFieldsShowEveryRangeChange();
    void aLockedAxisIsNeitherDraggedNorTyped();
    void aHiddenLabelGivesItsRoomBack();
    void fontSizesFollowTheSizeActions();
    void depthSwitchRescalesKeysRangeAndLabel();
    void curveYUnitComesFromItsRecordOrItsAxisLabel_data();
    void curveYUnitComesFromItsRecordOrItsAxisLabel();
    void yUnitMenuSetsScaleRangeAndLabelButNoData();
};

void tst_ChartAxes::selectedCurvesMoveToTheChosenAxis_data()
{
    QTest::addColumn<int>("axisNumber");
    QTest::addColumn<QColor>("legendText");
    QTest::newRow("Y1") << 1 << QColor(0, 0, 0);
    QTest::newRow("Y2") << 2 << QColor(0, 120, 0);
    QTest::newRow("Y3") << 3 << QColor(0, 160, 0);
}

void tst_ChartAxes::selectedCurvesMoveToTheChosenAxis()
{
    QFETCH(int, axisNumber);
    QFETCH(QColor, legendText);
    AxesOnBareChart f;
    f.axes->makeThirdAxis();
    f.axes->startHidingThirdAxis();
    QCPGraph* a = f.chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {10, 20});
    QCPGraph* b = f.chart.addCurve(QStringLiteral("Al-1"), {1, 2}, {30, 40});
    QCPGraph* untouched = f.chart.addCurve(QStringLiteral("Ga-1"), {1, 2}, {5, 6});
    // New curves start on Y1, so for the targets Y1 and Y3 two of them are moved to Y2 first. That
    // gives curve a a real move to make and keeps the unselected curve off the target.
    f.axes->putOnY2(a);
    f.axes->putOnY2(untouched);
    // With Y2 as the target the two go back to Y1; otherwise the unselected curve would already
    // sit on the target and the check that it stayed away would fail.
    if (axisNumber == 2) {
        f.axes->putOnY1(a);
        f.axes->putOnY1(untouched);
    }
    select(a);
    select(b);

    f.axes->moveSelectedTo(axisNumber);

    QCPAxis* target = f.axes->axis(ChartAxes::Axis(axisNumber));
    QCOMPARE(a->valueAxis(), target);
    QCOMPARE(b->valueAxis(), target);
    QVERIFY(untouched->valueAxis() != target);
    QCOMPARE(legendTextColor(f.chart.plot.get(), a), legendText);
    // Two curves moved, yet one note is expected: the move is a single step for undoing. The info
    // shown is that of the last one.
    QCOMPARE(f.axesHost->notes, QStringList{QStringLiteral("note: Change to Y%1").arg(axisNumber)});
    QCOMPARE(f.axesHost->infoCurves.last(), b);
    QCOMPARE(f.axes->isOnY1(a), axisNumber == 1);
    // A curve put on Y3 shows the hidden third axis and its box.
    QCOMPARE(f.axes->thirdAxis()->visible(), axisNumber == 3);
    QCOMPARE(f.controls.showThirdAxis->isChecked(), axisNumber == 3);
}

void tst_ChartAxes::theThirdAxisIsMadeOnceAndTakesCurvesOnlyOnceMade()
{
    AxesOnBareChart f;
    QCPGraph* curve = f.chart.addCurve(QStringLiteral("R-1"), {1, 2}, {3, 4});
    select(curve);
    // Before a third axis is made, Y2 answers in its place.
    QCOMPARE(f.axes->thirdAxisOrY2(), f.chart.plot->yAxis2);

    // The move gives up without a note or a warning. The list compared below holds exactly one
    // warning, and that one comes from putOnY3.
    f.axes->moveSelectedTo(3);
    QVERIFY(f.axesHost->notes.isEmpty());
    f.axes->putOnY3(curve);
    QCOMPARE(f.axesHost->warnings, QStringList{QStringLiteral("yAxis 3 is not initialized yet")});
    QCOMPARE(curve->valueAxis(), f.chart.plot->yAxis);

    f.axes->makeThirdAxis();
    QCPAxis* third = f.axes->thirdAxis();
    QVERIFY(third);
    QCOMPARE(f.chart.plot->axisRect()->axes(QCPAxis::atRight).last(), third);
    // A second call must keep the axis already made: the pointer stays the same and the right side
    // still has two axes, Y2 and this one.
    f.axes->makeThirdAxis();
    QCOMPARE(f.axes->thirdAxis(), third);
    QCOMPARE(f.chart.plot->axisRect()->axes(QCPAxis::atRight).size(), 2);
    QCOMPARE(third->scaleType(), QCPAxis::stLogarithmic);
    QCOMPARE(third->label(), QStringLiteral("Y3 Axis Resistivity(Ohm-cm)"));
    // The fields show the new axis's range at once.
    QCOMPARE(f.controls.rangeMax[3]->text().isEmpty(), false);

    f.axes->putOnY3(curve);
    QCOMPARE(curve->valueAxis(), third);
}

void tst_ChartAxes::customerIsAskedBeforeTheRangeFollowsMovedCurves()
{
    AxesOnBareChart f;
    f.axesHost->customer = true;
    QCPGraph* curve = f.chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {10, 500});
    f.axes->putOnY2(curve);
    // The curve reaches 500 while Y1 ends at 100, so the move to Y1 has to raise the question. The
    // host answers yes by default, and the range becomes that of the curve's values, 10 to 500.
    f.axes->setRange(ChartAxes::Y1, 0, 100);
    select(curve);

    f.axes->moveSelectedTo(1);

    QCOMPARE(f.axesHost->questions, QStringList{QStringLiteral("Some curves is out of Y1 range.")});
    QCOMPARE(f.chart.plot->yAxis->range(), QCPRange(10, 500));
    QCOMPARE(f.axesHost->labelRenewals, 1);
}

void tst_ChartAxes::classificationSplitsByTheThresholdAsOneEdit()
{
    AxesOnBareChart f;
    // The highest value decides, and the threshold itself counts as high: 99 goes to Y2 and 100 to
    // Y1. The curve without points stays where it was.
    f.axes->classifyThreshold = 100;
    QCPGraph* low = f.chart.addCurve(QStringLiteral("Al-1"), {1, 2}, {0.1, 99});
    QCPGraph* high = f.chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 100});
    QCPGraph* empty = f.chart.addCurve(QStringLiteral("Ga-1"), {}, {});
    // Begins on the wrong axis so that the classification has to move it, just as the low curve
    // begins on Y1 and must leave it.
    f.axes->putOnY2(high);

    f.axes->classifyAutomatically({low, high, empty});

    QCOMPARE(low->valueAxis(), f.chart.plot->yAxis2);
    QCOMPARE(high->valueAxis(), f.chart.plot->yAxis);
    QCOMPARE(empty->valueAxis(), f.chart.plot->yAxis);
    QCOMPARE(legendTextColor(f.chart.plot.get(), low), QColor(0, 120, 0));
    // The exact list shows that the curves are moved inside one begin and end pair, with no note
    // of their own in between.
    QCOMPARE(f.axesHost->notes, (QStringList{QStringLiteral("begin before classifyCurvesToAxesAutomatically"),
                                             QStringLiteral("end")}));

    // By hand: any axis but Y1 means Y2.
    f.axesHost->notes.clear();
    f.axes->makeThirdAxis();
    f.axes->classify({high}, f.axes->thirdAxis());
    QCOMPARE(high->valueAxis(), f.chart.plot->yAxis2);
    // The note names the axis that was asked for, although the curve went to Y2.
    QCOMPARE(f.axesHost->notes.first(), QStringLiteral("begin before classifyCurvesToAxis toyAxis3"));
}

void tst_ChartAxes::logSwitchSetsScaleFormatAndLabel_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<QString>("label");
    QTest::newRow("X log") << 0 << true << "Horizontal Axis in LOG mode";
    QTest::newRow("X linear") << 0 << false << "Horizontal Axis";
    QTest::newRow("Y1 log") << 1 << true << "Y1 Axis in LOG mode";
    QTest::newRow("Y1 linear") << 1 << false << "Y1 Axis";
    QTest::newRow("Y2 linear") << 2 << false << "Y2 Axis";
    QTest::newRow("Y3 linear") << 3 << false << "Y3 Axis";
}

void tst_ChartAxes::logSwitchSetsScaleFormatAndLabel()
{
    QFETCH(int, axis);
    QFETCH(bool, logScale);
    QFETCH(QString, label);
    AxesOnBareChart f;
    f.axes->makeThirdAxis();
    const auto which = ChartAxes::Axis(axis);
    // Puts the axis in the opposite mode first, so that the values checked below come from the
    // switch and not from the starting state.
    f.axes->setLogMode(which, !logScale);

    // A QAction emits toggled only when its state changes. For a linear row the action starts
    // unchecked, and unchecking it alone would do nothing; checking it first makes the second call
    // a real change.
    f.axes->checkLogMode(which, !logScale);
    f.axes->checkLogMode(which, logScale);

    QCPAxis* a = f.axes->axis(which);
    QCOMPARE(f.axes->isLog(which), logScale);
    QCOMPARE(a->scaleType(), logScale ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    // The "e" format writes tick numbers with an exponent, "g" picks the shorter form, and "b"
    // draws the powers of ten as 10 with a raised exponent. With precision 0 a decade shows no
    // decimals.
    QCOMPARE(a->numberFormat(), logScale ? QStringLiteral("eb") : QStringLiteral("gb"));
    QCOMPARE(a->numberPrecision(), logScale ? 0 : 7);
    QCOMPARE(a->label(), label);
}

void tst_ChartAxes::rangeFieldsTakeABoundTheAxisCanDrawAndRefuseOthers()
{
    AxesOnBareChart f;
    f.axes->setRange(ChartAxes::X, 0, 100);
    QLineEdit* max = f.controls.rangeMax[0];
    QCOMPARE(max->text(), QStringLiteral("100"));
    QVERIFY(f.axesHost->stretches > 0);

    // Setting the text alone changes no range; the edit counts only once applyRangeEdit is called,
    // as when the user leaves the field.
    max->setText(QStringLiteral("250"));
    f.axes->applyRangeEdit(max);
    QCOMPARE(f.chart.plot->xAxis->range(), QCPRange(0, 250));

    // Below the other end: refused, the field shows the true bound again.
    max->setText(QStringLiteral("-5"));
    f.axes->applyRangeEdit(max);
    QCOMPARE(f.chart.plot->xAxis->range(), QCPRange(0, 250));
    QCOMPARE(max->text(), QStringLiteral("250"));

    max->setText(QStringLiteral("abc"));
    f.axes->applyRangeEdit(max);
    QCOMPARE(max->text(), QStringLiteral("250"));
}

// Whoever changes a range (a window of its own, a drag), the fields show
// the range in force; a log axis's in exponents.
void tst_ChartAxes::rangeFieldsShowEveryRangeChange()
{
    AxesOnBareChart f;
    f.axes->makeThirdAxis();
    TessalinePlot* plot = f.chart.plot.get();
    // Set on the plot's own axis and not through ChartAxes, so the fields can only learn of it
    // from the axis.
    plot->xAxis->setRange(-20, 400);
    QCOMPARE(f.controls.rangeMin[0]->text(), QStringLiteral("-20"));
    QCOMPARE(f.controls.rangeMax[0]->text(), QStringLiteral("400"));
    // The scale is switched before the range is set, so the fields write the new bounds as
    // exponents: 1e15 shows as 15.
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setRange(1e15, 1e20);
    QCOMPARE(f.controls.rangeMin[1]->text(), QStringLiteral("15"));
    QCOMPARE(f.controls.rangeMax[1]->text(), QStringLiteral("20"));
    plot->yAxis2->setRangeUpper(500);
    QCOMPARE(f.controls.rangeMax[2]->text(), QStringLiteral("500"));
    // The third axis is made logarithmic, so 1e4 shows as 4 with no switch here.
    f.axes->thirdAxis()->setRange(10, 1e4);
    QCOMPARE(f.controls.rangeMax[3]->text(), QStringLiteral("4"));
    // A field left as written still stands for the exact bound.
    plot->xAxis->setRange(0, 123.456789);
    f.axes->applyRangeEdit(f.controls.rangeMax[0]);
    QCOMPARE(plot->xAxis->range().upper, 123.456789);
}

void tst_ChartAxes::aLockedAxisIsNeitherDraggedNorTyped()
{
    AxesOnBareChart f;
    // Locking Y1 disables its own fields and takes it out of the vertical drag axes, while X and
    // Y2 stay free. The same call made again undoes both.
    f.axes->toggleLock(ChartAxes::Y1);

    QCOMPARE(f.controls.lock[1]->text(), QStringLiteral("Unlock"));
    QCOMPARE(f.controls.rangeLabel[1]->text(), QStringLiteral("Y1 locked"));
    QVERIFY(!f.controls.rangeMax[1]->isEnabled());
    QVERIFY(f.controls.rangeMax[0]->isEnabled());
    QVERIFY(!f.chart.plot->axisRect()->rangeDragAxes(Qt::Vertical).contains(f.chart.plot->yAxis));
    QVERIFY(f.chart.plot->axisRect()->rangeDragAxes(Qt::Vertical).contains(f.chart.plot->yAxis2));

    f.axes->toggleLock(ChartAxes::Y1);
    QCOMPARE(f.controls.rangeLabel[1]->text(), QStringLiteral("Y1"));
    QVERIFY(f.chart.plot->axisRect()->rangeDragAxes(Qt::Vertical).contains(f.chart.plot->yAxis));

    // The curves selected before come back selected.
    QCPGraph* curve = f.chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    select(curve);
    f.axes->toggleLock(ChartAxes::X);
    // The count covers the three toggles of this test, two of them made while the chart had no
    // curve.
    QCOMPARE(f.axesHost->deselections, 1);
    QVERIFY(curve->selected());
}

void tst_ChartAxes::aHiddenLabelGivesItsRoomBack()
{
    AxesOnBareChart f;
    QCPAxis* y = f.chart.plot->yAxis;
    y->setLabel(QStringLiteral("Y1 Axis (c/s)"));
    // Paddings chosen here, not left at what the chart came with, so that their return shows they
    // were remembered when the label was hidden.
    y->setPadding(7);
    y->setLabelPadding(4);

    f.axes->showAxisLabel(ChartAxes::Y1, false);
    QCOMPARE(y->label(), QString());
    QCOMPARE(y->padding(), 0);
    QCOMPARE(y->labelPadding(), 0);

    f.axes->showAxisLabel(ChartAxes::Y1, true);
    QCOMPARE(y->label(), QStringLiteral("Y1 Axis (c/s)"));
    QCOMPARE(y->padding(), 7);
    QCOMPARE(y->labelPadding(), 4);
}

void tst_ChartAxes::fontSizesFollowTheSizeActions()
{
    AxesOnBareChart f;
    f.axes->makeThirdAxis();
    QCOMPARE(f.axes->fontSizeSetting(), QStringLiteral("small"));

    f.axes->useBigFonts();
    QCOMPARE(f.axes->fontSizeSetting(), QStringLiteral("big"));
    // The third axis is made after the others and has to be in the loop to show that the font
    // change reaches it too.
    for (ChartAxes::Axis which : {ChartAxes::X, ChartAxes::Y1, ChartAxes::Y2, ChartAxes::Y3}) {
        QCOMPARE(f.axes->axis(which)->labelFont().pointSize(), axisLabelFontSize_Big);
        QCOMPARE(f.axes->axis(which)->tickLabelFont().pointSize(), tickLabelFontSize_Big);
    }
    f.axes->useSmallFonts();
    QCOMPARE(f.axes->fontSizeSetting(), QStringLiteral("small"));
    QCOMPARE(f.axes->axis(ChartAxes::Y3)->labelFont().pointSize(), axisLabelFontSize_Small);
}

void tst_ChartAxes::depthSwitchRescalesKeysRangeAndLabel()
{
    AxesOnBareChart f;
    QCOMPARE(f.units->currentDepthUnit(), QStringLiteral("nm"));
    f.units->createDepthUnit();
    QCPGraph* curve = f.chart.addCurve(QStringLiteral("Si-1"), {1000, 2500}, {3, 4});
    // The switch shows the info of the clicked curve again, because the keys it displays have
    // changed; this is what fills infoCurves.
    f.unitsHost->clicked = curve;
    f.axes->setRange(ChartAxes::X, 0, 5000);

    // From nm to um the factor is 0.001: the keys 1000 and 2500 become 1 and 2.5, and the range
    // end 5000 becomes 5. Values are left alone, as only the depth has this unit.
    f.units->switchDepthUnit(QStringLiteral("um"), QStringLiteral("to microns"));

    QCOMPARE(f.units->currentDepthUnit(), QStringLiteral("um"));
    QCOMPARE(curve->data()->at(0)->key, 1.0);
    QCOMPARE(curve->data()->at(1)->key, 2.5);
    QCOMPARE(curve->data()->at(1)->value, 4.0);
    QCOMPARE(f.chart.plot->xAxis->range().lower, 0.0);
    QCOMPARE(f.chart.plot->xAxis->range().upper, 5.0);
    QCOMPARE(f.chart.plot->xAxis->label(), QStringLiteral("Horizontal Axis (um)"));
    QCOMPARE(f.controls.rangeMax[0]->text(), QStringLiteral("5"));
    QCOMPARE(f.unitsHost->notes, QStringList{QStringLiteral("to microns")});
    QCOMPARE(f.unitsHost->rescales, QStringList{QStringLiteral("0.001 um")});
    QCOMPARE(f.unitsHost->infoCurves, QList<QCPGraph*>{curve});

    // Already in the unit: no note, no rescale.
    f.units->switchDepthUnit(QStringLiteral("um"), QStringLiteral("again"));
    QCOMPARE(f.unitsHost->notes.size(), 1);
    QCOMPARE(curve->data()->at(0)->key, 1.0);
}

void tst_ChartAxes::curveYUnitComesFromItsRecordOrItsAxisLabel_data()
{
    QTest::addColumn<QString>("ownUnit");
    QTest::addColumn<QString>("axisLabel");
    QTest::addColumn<QString>("brackets");
    QTest::addColumn<QString>("unit");
    // A unit recorded for the curve wins over the one in the axis label, even when the two differ.
    QTest::newRow("own unit first") << "atoms/cm3" << "Y1 Axis (c/s)" << "" << "atoms/cm3";
    QTest::newRow("from the label") << "" << "Y1 Axis in LOG mode Intensity (c/s)" << "" << "c/s";
    QTest::newRow("in brackets") << "" << "Y1 Axis (c/s)" << "[]" << "[c/s]";
    // With no unit found the result is empty; the brackets are not written around nothing.
    QTest::newRow("label without one") << "" << "Y1 Axis" << "[]" << "";
}

void tst_ChartAxes::curveYUnitComesFromItsRecordOrItsAxisLabel()
{
    QFETCH(QString, ownUnit);
    QFETCH(QString, axisLabel);
    QFETCH(QString, brackets);
    QFETCH(QString, unit);
    AxesOnBareChart f;
    QCPGraph* curve = f.chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {3, 4});
    f.chart.plot->yAxis->setLabel(axisLabel);
    // Rows with no unit of their own leave the curve without a record, so the label has to supply
    // it.
    if (!ownUnit.isEmpty())
        f.units->setCurveYUnit(curve, ownUnit);

    QCOMPARE(f.units->curveYUnit(curve, brackets), unit);
}

void tst_ChartAxes::yUnitMenuSetsScaleRangeAndLabelButNoData()
{
    AxesOnBareChart f;
    // Starts in log mode so that the unit has to switch the axis back to linear, action included.
    f.axes->checkLogMode(ChartAxes::Y1, true);
    QCPGraph* curve = f.chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {30, 40});

    f.units->applyYUnit(1, false, true, 0, 100, QStringLiteral("Y1 Axis (atomic%)"));

    QCPAxis* y = f.chart.plot->yAxis;
    QVERIFY(!f.controls.logMode[1]->isChecked());
    QCOMPARE(y->scaleType(), QCPAxis::stLinear);
    QCOMPARE(y->range(), QCPRange(0, 100));
    QCOMPARE(y->label(), QStringLiteral("Y1 Axis (atomic%)"));
    // Choosing a unit describes the values and does not convert them, so 40 stays 40.
    QCOMPARE(curve->data()->at(1)->value, 40.0);
    QVERIFY(f.units->yUnitMessage()->isVisible());

    // Only the unit and its parentheses leave the label; the axis name stays.
    f.units->clearYUnit(y, QStringLiteral("Y1"));
    QCOMPARE(y->label(), QStringLiteral("Y1 Axis"));
}

// The fixture makes widgets, which need a QApplication, so the variant without an application will
// not do here.
QTEST_MAIN(tst_ChartAxes)
#include "tst_chartaxes.moc"
