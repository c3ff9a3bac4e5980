/*
 * Drives a real workbench window and checks what shifting, scaling, mirroring, copying,
 * duplicating, nudging and magnifying do to the curves in its plot. A test builds a fresh
 * TestWorkbench, sets axis scale types where they matter, adds curves with addCurve, runs the
 * operation and reads the points back through keysOf, valuesOf or pointsOf. Slots ending in _data
 * supply rows, and the slot of the same name without that ending runs once per row. Protection,
 * group, colour and marker shape sit in the curve attribute store beside the plot's graphs, so
 * some tests set up or check both.
 */
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartlook.h"
#include "chart/curveattributestore.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"
#include "shiftrows.h"

namespace {
// The scale type is what selects the arithmetic in the shift and scale tests: the same call
// divides on a linear axis and takes a root on a logarithmic one.
void setAxisLog(QCPAxis* axis, bool on)
{
    axis->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
}

// The operations that leave protected curves alone.
enum Operation {
    // The values travel through the test table as int, which Qt Test can store without registering
    // this enum as a metatype.
    ShiftY,
    ShiftYRanges,
    ShiftSelectedY,
    ShiftX,
    ShiftSelectedX,
    ScaleY,
    ScaleX,
    GroupShiftY,
    GroupShiftX,
    GroupScaleY,
    GroupScaleX
};

// The two selection forms ignore the curve argument and act on whatever is selected, so the caller
// must set the selection before calling this.
void run(VorlixWorkbench* w, Operation operation, QCPGraph* curve)
{
    // One range from 0 to 100, wide enough to hold the keys 1, 4 and 9 of the test curves, so
    // ShiftYRanges would move them if the curve were not protected.
    QList<double> lefts{0}, rights{100};
    switch (operation) {
    case ShiftY: w->shiftCurve_in_yAxis(curve, 2); break;
    case ShiftYRanges: w->shiftCurve_in_yAxis(curve, 2, &lefts, &rights); break;
    case ShiftSelectedY: w->shiftSelectedCurve_in_yAxis(2); break;
    case ShiftX: w->shiftCurve_in_xAxis(curve, 2); break;
    case ShiftSelectedX: w->shiftSelectedCurve_in_xAxis(2); break;
    case ScaleY: w->scaleCurve_in_yAxis(curve, 2, 2); break;
    case ScaleX: w->scaleCurve_in_xAxis(curve, 2, 2); break;
    case GroupShiftY: w->shiftGroupCurve_in_yAxis(curve, 2); break;
    case GroupShiftX: w->shiftGroupCurve_in_xAxis(curve, 2); break;
    case GroupScaleY: w->scaleGroupCurve_in_yAxis(curve, 2, 2); break;
    case GroupScaleX: w->scaleGroupCurve_in_xAxis(curve, 2, 2); break;
    }
}

// Whether every point that was a number is still one.
bool numbersStayNumbers(const QVector<double>& keysBefore, const QVector<double>& valuesBefore,
                        const QCPGraph* graph)
{
    // Counts finite points instead of comparing index by index, because mirroring reverses the
    // order. For the values 4, NaN, 9 the count is 2 before and must be 2 after.
    const QVector<double> keys = keysOf(graph);
    const QVector<double> values = valuesOf(graph);
    int finiteBefore = 0;
    for (int i = 0; i < keysBefore.size(); ++i)
        finiteBefore += std::isfinite(keysBefore[i]) && std::isfinite(valuesBefore[i]);
    int finiteAfter = 0;
    for (int i = 0; i < keys.size(); ++i)
        finiteAfter += std::isfinite(keys[i]) && std::isfinite(values[i]);
    // The size check also catches an operation that drops or adds a point which was not a number
    // and so is missing from both counts.
    return finiteAfter == finiteBefore && keys.size() == keysBefore.size();
}
} // namespace

// No slot hands state to the next: the workbench is local to the test that uses it, so a single
// slot or row can be run alone from the command line.
class TestTransforms : public QObject
{
    Q_OBJECT
private slots:
    void shiftInY_data();
    void shiftInY();
    void shiftAndScaleLeaveProtectedCurves_data();
    void shiftAndScaleLeaveProtectedCurves();
    void scaleInY_data();
    void scaleInY();
    void scaleInX_data();
    void scaleInX();
    void mirrorTwiceRestoresKeysAndName();
    void mirrorAboutTheLastKeyChangesProtectedCurves();
    void coverAndReplace();
    void coverGraphsPairwise();
    void workingCopiesStayOutOfTheCurveStore();
    void duplicate_data();
    void duplicate();
    void duplicateTakesAGivenName();
    void reverseCurve();
    void nudges_data();
    void nudges();
    void degenerateCurves_data();
    void degenerateCurves();

private:
    // Built with the test object, hence after the application object that QTEST_MAIN creates and
    // before the first workbench. It outlives the workbenches, which are local to the slots.
    TestEnvironment env;
};

void TestTransforms::shiftInY_data()
{
    // The same rows feed shiftValues in tst_transformsmath.cpp, so the window and the plain
    // function are held to the same expected numbers.
    addShiftValueRows();
}

void TestTransforms::shiftInY()
{
    QFETCH(bool, logAxis);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QVector<double>, expected);
    TestWorkbench wb;
    // The curve's own value axis decides, not the first one.
    setAxisLog(wb->ui->customPlot->yAxis, !logAxis);
    // The two value axes get opposite scale types, so an operation that read yAxis instead of the
    // curve's axis would use the wrong arithmetic for the row.
    setAxisLog(wb->ui->customPlot->yAxis2, logAxis);
    // These five points and the shift of 2 below belong to the shared rows: changing either means
    // changing the expected values there and the points in tst_transformsmath.cpp.
    QCPGraph* g = addCurve(wb.window, "B-1", {5, 10, 15, 20, 25}, {8, 8, 8, 8, 8});
    g->setValueAxis(wb->ui->customPlot->yAxis2);
    wb->shiftCurve_in_yAxis(g, 2, left, right);
    QCOMPARE(valuesOf(g), expected);
    QCOMPARE(keysOf(g), (QVector<double>{5, 10, 15, 20, 25}));
}

void TestTransforms::shiftAndScaleLeaveProtectedCurves_data()
{
    QTest::addColumn<int>("operation");
    // True for the forms that work on a selection or a group. There the unprotected curve must
    // change while the protected one stays, and the test checks both.
    QTest::addColumn<bool>("groupForm");
    QTest::newRow("shift y") << int(ShiftY) << false;
    QTest::newRow("shift y in ranges") << int(ShiftYRanges) << false;
    QTest::newRow("shift selected y") << int(ShiftSelectedY) << true;
    QTest::newRow("shift x") << int(ShiftX) << false;
    QTest::newRow("shift selected x") << int(ShiftSelectedX) << true;
    QTest::newRow("scale y") << int(ScaleY) << false;
    QTest::newRow("scale x") << int(ScaleX) << false;
    QTest::newRow("group shift y") << int(GroupShiftY) << true;
    QTest::newRow("group shift x") << int(GroupShiftX) << true;
    QTest::newRow("group scale y") << int(GroupScaleY) << true;
    QTest::newRow("group scale x") << int(GroupScaleX) << true;
}

void TestTransforms::shiftAndScaleLeaveProtectedCurves()
{
    QFETCH(int, operation);
    QFETCH(bool, groupForm);
    for (bool logAxes : {false, true}) {
        // A new workbench for each scale type, so that curves already moved in the linear pass do
        // not enter the logarithmic one.
        TestWorkbench wb;
        setAxisLog(wb->ui->customPlot->yAxis, logAxes);
        setAxisLog(wb->ui->customPlot->xAxis, logAxes);
        // Both curves start with the same points, so any difference between them at the end comes
        // from the operation. The numbers are positive because a logarithmic axis has no place for
        // zero or below.
        QCPGraph* fixed = addCurve(wb.window, "P-1", {1, 4, 9}, {4, 16, 64});
        QCPGraph* free = addCurve(wb.window, "F-1", {1, 4, 9}, {4, 16, 64});
        wb->curveAttributes()->edit(fixed).isProtected = true;
        // Both curves join group 3 and are both selected, so the group and selection forms reach
        // the protected curve and have to pass over it themselves.
        wb->curveAttributes()->setGroupId("P-1", 3);
        wb->curveAttributes()->setGroupId("F-1", 3);
        wb->setCurveSelected(fixed, true);
        wb->setCurveSelected(free, true);
        // The group and selection forms get the free curve as their handle.
        run(wb.window, Operation(operation), groupForm ? free : fixed);
        QCOMPARE(keysOf(fixed), (QVector<double>{1, 4, 9}));
        QCOMPARE(valuesOf(fixed), (QVector<double>{4, 16, 64}));
        // Without this check a group or selection form that did nothing would pass. On a
        // logarithmic axis, for example, scaling y by power 2 turns 4, 16, 64 into 4, 8, 16.
        if (groupForm)
            QVERIFY(keysOf(free) != keysOf(fixed) || valuesOf(free) != valuesOf(fixed));
    }
}

void TestTransforms::scaleInY_data()
{
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<QVector<double>>("expected");
    // scaleCurve_in_yAxis(g, -2, 5) on 4, 16, 64.
    // Logarithmic: square roots 2, 4, 8, then the lowest point back at 4.
    QTest::newRow("log") << true << QVector<double>{4, 8, 16};
    // The scale type decides which argument counts. Here the 5 divides, 4 / 5 = 0.8, and the -2
    // has no effect; in the logarithmic row the -2 gives a square root and the 5 has no effect.
    QTest::newRow("linear divides by 5") << false << QVector<double>{0.8, 3.2, 12.8};
}

void TestTransforms::scaleInY()
{
    QFETCH(bool, logAxis);
    QFETCH(QVector<double>, expected);
    TestWorkbench wb;
    setAxisLog(wb->ui->customPlot->yAxis, logAxis);
    QCPGraph* g = addCurve(wb.window, "B-1", {1, 2, 3}, {4, 16, 64});
    wb->scaleCurve_in_yAxis(g, -2, 5);
    QCOMPARE(valuesOf(g), expected);
    QCOMPARE(keysOf(g), (QVector<double>{1, 2, 3}));
}

void TestTransforms::scaleInX_data()
{
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("line");
    QTest::addColumn<QVector<double>>("expected");
    // scaleCurve_in_xAxis(g, 4, 2, line) on keys 50, 100, 300, 500.
    QTest::newRow("linear factor right of 100") << false << 100.0
                                                << QVector<double>{50, 100, 200, 300};
    // A negative line counts as 0, so the keys are halved from the origin: 50 gives 25 and 500
    // gives 250. With the line at 100 a key right of it keeps its place relative to the line, 100
    // + (300 - 100) / 2 = 200, and 50 stays put.
    QTest::newRow("linear, line -5 is 0") << false << -5.0 << QVector<double>{25, 50, 150, 250};
    // Logarithmic: a fourth root about the line 0.
    QTest::newRow("log power") << true << 0.0
                               << QVector<double>{std::pow(50.0, 0.25), std::pow(100.0, 0.25),
                                                  std::pow(300.0, 0.25), std::pow(500.0, 0.25)};
}

void TestTransforms::scaleInX()
{
    QFETCH(bool, logAxis);
    QFETCH(double, line);
    QFETCH(QVector<double>, expected);
    TestWorkbench wb;
    setAxisLog(wb->ui->customPlot->xAxis, logAxis);
    QCPGraph* g = addCurve(wb.window, "B-1", {50, 100, 300, 500}, {1, 2, 3, 4});
    // Passes power 4 and factor 2 in both modes. The linear rows use the factor, the logarithmic
    // row the power.
    wb->scaleCurve_in_xAxis(g, 4, 2, line);
    QCOMPARE(keysOf(g), expected);
    // The values keep their order along with the keys, since scaling about a line does not make
    // one key overtake another.
    QCOMPARE(valuesOf(g), (QVector<double>{1, 2, 3, 4}));
}

void TestTransforms::mirrorTwiceRestoresKeysAndName()
{
    TestWorkbench wb;
    QCPGraph* g = addCurve(wb.window, "Si-1", {0, 10, 50}, {1, 2, 3});
    wb->setCurveMirrorOperation(g, 70);
    QCOMPARE(g->name(), QStringLiteral("(mirror)Si-1"));
    // Each key k becomes 70 - k, giving 70, 60, 20 for 0, 10, 50. The plot keeps its points sorted
    // by key, so they read back ascending and the values appear reversed.
    QCOMPARE(keysOf(g), (QVector<double>{20, 60, 70}));
    QCOMPARE(valuesOf(g), (QVector<double>{3, 2, 1}));
    // The same line undoes the first mirror, as 70 - (70 - k) = k, and the name loses its tag
    // instead of gaining a second one.
    wb->setCurveMirrorOperation(g, 70);
    QCOMPARE(g->name(), QStringLiteral("Si-1"));
    QCOMPARE(keysOf(g), (QVector<double>{0, 10, 50}));
    QCOMPARE(valuesOf(g), (QVector<double>{1, 2, 3}));
}

void TestTransforms::mirrorAboutTheLastKeyChangesProtectedCurves()
{
    TestWorkbench wb;
    QCPGraph* g = addCurve(wb.window, "Si-1", {0, 10, 50}, {1, 2, 3});
    // Mirroring does not honour protection, unlike the shift and scale operations tested above.
    wb->curveAttributes()->edit(g).isProtected = true;
    // A line of 0 stands for the last key, here 50, so 0, 10, 50 become 50, 40, 0 and read back
    // sorted as 0, 40, 50.
    wb->setCurveMirrorOperation(g, 0);
    QCOMPARE(keysOf(g), (QVector<double>{0, 40, 50}));
    QCOMPARE(valuesOf(g), (QVector<double>{3, 2, 1}));
    // An empty curve has no last key: only its name changes.
    QCPGraph* empty = addCurve(wb.window, "E-1", {}, {});
    wb->setCurveMirrorOperation(empty, 0);
    QCOMPARE(empty->name(), QStringLiteral("(mirror)E-1"));
    QVERIFY(empty->data()->isEmpty());
}

void TestTransforms::coverAndReplace()
{
    TestWorkbench wb;
    QCPGraph* source = addCurve(wb.window, "A-1", {1, 2}, {10, 20});
    QCPGraph* fixed = addCurve(wb.window, "P-1", {5, 6, 7}, {1, 1, 1});
    wb->curveAttributes()->edit(fixed).isProtected = true;
    // Covering replaces the whole content, so the three old points go although the source has two.
    // Protection does not stop it.
    wb->coverGraph(source, fixed);
    QCOMPARE(pointsOf(fixed), QStringLiteral("1:10 2:20"));
    QCOMPARE(pointsOf(source), QStringLiteral("1:10 2:20"));
    // A point written in place on either curve stays on that curve.
    fixed->data()->begin()->value = 99;
    // QCPGraph can share one data container between graphs. These in-place writes, one on each
    // side, show that covering copied the points instead of sharing the container.
    QCOMPARE(pointsOf(fixed), QStringLiteral("1:99 2:20"));
    QCOMPARE(pointsOf(source), QStringLiteral("1:10 2:20"));
    source->data()->begin()->key = 0.5;
    QCOMPARE(pointsOf(fixed), QStringLiteral("1:99 2:20"));

    // A later point of an equal key replaces the earlier one; list order, not key order.
    wb->replaceDataList(fixed, {QCPGraphData(3, 1), QCPGraphData(1, 5), QCPGraphData(3, 9)});
    // Key 3 comes twice, with 1 and then 9, and the 9 is kept because it stands later in the list.
    // The points then read back in key order.
    QCOMPARE(pointsOf(fixed), QStringLiteral("1:5 3:9"));
    // A null source or a null target makes the call do nothing, so the curve keeps its points.
    wb->coverGraph(nullptr, fixed);
    wb->replaceDataList(nullptr, {});
    QCOMPARE(pointsOf(fixed), QStringLiteral("1:5 3:9"));
}

void TestTransforms::coverGraphsPairwise()
{
    TestWorkbench wb;
    QCPGraph* a = addCurve(wb.window, "A-1", {1}, {1});
    QCPGraph* b = addCurve(wb.window, "B-1", {2}, {2});
    QCPGraph* c = addCurve(wb.window, "C-1", {3}, {3});
    QCPGraph* x = addCurve(wb.window, "X-1", {7}, {7});
    QCPGraph* y = addCurve(wb.window, "Y-1", {8}, {8});

    QList<QCPGraph*> three{a, b, c}, two{x, y};
    // Three sources against two targets: lists of unequal length copy nothing, not even the pairs
    // that would match.
    wb->coverGraphs(&three, &two);
    QCOMPARE(pointsOf(x), QStringLiteral("7:7"));
    QCOMPARE(pointsOf(y), QStringLiteral("8:8"));

    QList<QCPGraph*> sources{a, nullptr, c}, targets{x, y, b};
    wb->coverGraphs(&sources, &targets);
    // The first pair was copied before the null source was met, so a null does not cancel the work
    // already done.
    QCOMPARE(pointsOf(x), QStringLiteral("1:1"));
    QCOMPARE(pointsOf(y), QStringLiteral("8:8"));
    // The pair after the null has a valid source, c with 3:3, yet b keeps 2:2: the run ends at the
    // first null instead of skipping it.
    QCOMPARE(pointsOf(b), QStringLiteral("2:2"));
}

void TestTransforms::workingCopiesStayOutOfTheCurveStore()
{
    TestWorkbench wb;
    QCPGraph* source = addCurve(wb.window, "A-1", {1, 2}, {10, 20});
    source->setValueAxis(wb->ui->customPlot->yAxis2);
    QCPGraph* copy = wb->copyGraph(source);
    QVERIFY(copy);
    QCOMPARE(copy->name(), QStringLiteral("A-1"));
    QCOMPARE(pointsOf(copy), QStringLiteral("1:10 2:20"));
    QCOMPARE(copy->valueAxis(), wb->ui->customPlot->yAxis2);
    QVERIFY(!copy->visible());
    // A working copy is a real graph in the plot but is kept apart from the user's curves. It
    // shares the name A-1 with its source, so findGraph must still return the source and
    // plotGraphs must leave the copy out.
    QVERIFY(isWorkingCopy(copy));
    QCOMPARE(wb->plotGraphs(), (QList<QCPGraph*>{source}));
    QCOMPARE(wb->findGraph(QStringLiteral("A-1")), source);
    QVERIFY(!wb->ui->customPlot->legend->hasItemWithPlottable(copy));

    // The copy is independent: writing it back is what changes the curve.
    copy->data()->clear();
    QCOMPARE(pointsOf(source), QStringLiteral("1:10 2:20"));

    QList<QCPGraph*> list{source, nullptr};
    // The caller owns the returned list. Deleting it frees the list alone, not the graphs its
    // pointers refer to.
    std::unique_ptr<QList<QCPGraph*>> copies(wb->copyGraphs(&list));
    QCOMPARE(copies->size(), 2);
    QCOMPARE(copies->at(0)->name(), QStringLiteral("A-1"));
    // A null entry stays null at the same index, so positions in the copied list still match those
    // in the source list.
    QCOMPARE(copies->at(1), nullptr);
    QCOMPARE(wb->copyGraph(nullptr), nullptr);
}

void TestTransforms::duplicate_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("expected");
    const QColor source(0, 100, 200);
    // Opaque black works as a request for an automatic colour: the source colour is darkened on
    // the light theme and lightened on the dark one. Any other colour, as in the last row, is
    // taken as given.
    QTest::newRow("light darkens") << "light" << QColor(0, 0, 0, 255) << source.darker(130);
    QTest::newRow("dark lightens") << "dark" << QColor(0, 0, 0, 255) << source.lighter(110);
    QTest::newRow("given colour") << "light" << QColor(10, 200, 30) << QColor(10, 200, 30);
}

void TestTransforms::duplicate()
{
    QFETCH(QString, theme);
    QFETCH(QColor, color);
    QFETCH(QColor, expected);
    TestWorkbench wb;
    // The theme has to be set before duplicating, because the new colour is worked out during that
    // call.
    wb->chartLook().state().theme = theme;
    QCPGraph* source = addCurve(wb.window, "Si-1", {1, 2}, {10, 20}, QColor(0, 100, 200));
    source->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 8));
    wb->setGraphTooltip(source, QStringLiteral("from run 1"));
    // The spy starts after the setup, so signals sent while the source curve was added are not
    // counted.
    QSignalSpy legendChanged(wb.window->workbenchSignals(), &WorkbenchSignals::legendChangedSignal);

    QCPGraph* dup = wb->duplicate_a_Graph_and_DrawOnCustomplot(QStringLiteral("Si-1"), color);
    QVERIFY(dup && dup != source);
    // Duplicating without a new name leaves two curves called Si-1, so a lookup by name cannot
    // tell them apart; the test goes on with the returned pointer.
    QCOMPARE(curveNames(wb.window), (QStringList{"Si-1", "Si-1"}));
    QCOMPARE(pointsOf(dup), QStringLiteral("1:10 2:20"));
    QCOMPARE(dup->pen().color(), expected);
    QCOMPARE(wb->curveAttributes()->color(dup), expected);
    // The circle of the source is not carried over: the duplicate draws no markers, while the
    // store holds a disc as its marker shape.
    QCOMPARE(dup->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(wb->curveAttributes()->markerShape(dup), int(QCPScatterStyle::ssDisc));
    QCOMPARE(wb->getGraphTooltip(dup), QStringLiteral("from run 1"));
    // The duplicate kept its source's name, and no legend change is announced. With a name of its
    // own there is one signal, as duplicateTakesAGivenName checks.
    QCOMPARE(legendChanged.count(), 0);
    QCOMPARE(wb->duplicate_a_Graph_and_DrawOnCustomplot(QStringLiteral("none")), nullptr);
}

void TestTransforms::duplicateTakesAGivenName()
{
    TestWorkbench wb;
    addCurve(wb.window, "Si-1", {1, 2}, {10, 20}, QColor(0, 100, 200));
    QSignalSpy legendChanged(wb.window->workbenchSignals(), &WorkbenchSignals::legendChangedSignal);
    QCPGraph* dup = wb->duplicate_a_Graph_and_DrawOnCustomplot(
        QStringLiteral("Si-1"), QColor(0, 0, 0, 255), QStringLiteral("Si copy"));
    QCOMPARE(dup->name(), QStringLiteral("Si copy"));
    QCOMPARE(legendChanged.count(), 1);
    // The signal's first argument is a list of names that includes the source and the new curve,
    // in this order.
    QCOMPARE(legendChanged.first().first().toStringList(), (QStringList{"", "Si-1", "Si copy"}));
}

void TestTransforms::reverseCurve()
{
    TestWorkbench wb;
    QCPGraph* g = addCurve(wb.window, "A-1", {1, 2, 3}, {5, 2, 4});
    QCPGraph* reversed = wb->getReverseCurve(g);
    // The values are reflected about 2: 5 lies 3 above it and becomes -1, 4 becomes 0, and 2
    // stays. Keys are kept, and the result is a separate unnamed curve, so g is unchanged.
    QCOMPARE(pointsOf(reversed), QStringLiteral("1:-1 2:2 3:0"));
    QCOMPARE(reversed->name(), QString());
    QCOMPARE(pointsOf(g), QStringLiteral("1:5 2:2 3:4"));
}

void TestTransforms::nudges_data()
{
    // The text completes the name of the slot to call, so "BigDown" runs
    // shift_LegendClickedGraph_BigDown.
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("shiftOnX");
    QTest::addColumn<bool>("shiftOnY");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("expected");
    // A selected curve 10:64 20:64 on a logarithmic axis.
    QTest::newRow("up") << "Up" << false << true << false << "10:66 20:66";
    // On the logarithmic axis a nudge multiplies or divides. Up gives 64 * 1.03125 = 66 and
    // BigDown gives 64 / 1.125 = 56.8889.
    QTest::newRow("ctrl+down") << "BigDown" << false << true << false
                               << "10:56.8889 20:56.8889";
    QTest::newRow("up locked") << "Up" << false << true << true << "10:64 20:64";
    QTest::newRow("up without shift on y") << "Up" << true << false << false << "10:64 20:64";
    QTest::newRow("right") << "Right" << true << false << false << "10.25:64 20.25:64";
    // Keys move by a fixed distance, 0.25 for Right and 10 for BigLeft. The lock that stops Up has
    // no effect on this sideways step.
    QTest::newRow("ctrl+left ignores the lock") << "BigLeft" << true << false << true
                                                << "0:64 10:64";
    QTest::newRow("left without shift on x") << "Left" << false << true << false
                                             << "10:64 20:64";
}

void TestTransforms::nudges()
{
    QFETCH(QString, key);
    QFETCH(bool, shiftOnX);
    QFETCH(bool, shiftOnY);
    QFETCH(bool, locked);
    QFETCH(QString, expected);
    TestWorkbench wb;
    setAxisLog(wb->ui->customPlot->yAxis, true);
    QCPGraph* g = addCurve(wb.window, "A-1", {10, 20}, {64, 64});
    QCPGraph* other = addCurve(wb.window, "B-1", {10, 20}, {64, 64});
    wb->setCurveSelected(g, true);
    wb->legendClickedGraph = other; // the selection moves, not the legend-clicked curve
    wb->ui->actionCan_be_shifted_on_X->setChecked(shiftOnX);
    wb->ui->actionCan_be_shifted_on_Y->setChecked(shiftOnY);
    wb->ui->checkBox_AdvancedLocker->setChecked(locked);
    // The slot is looked up by name at run time. invokeMethod returns false when there is no such
    // slot, so a renamed slot fails here and not in the comparison below.
    QVERIFY(QMetaObject::invokeMethod(wb.window,
                                      qPrintable("shift_LegendClickedGraph_" + key)));
    QCOMPARE(pointsOf(g), expected);
    QCOMPARE(pointsOf(other), QStringLiteral("10:64 20:64"));
}

void TestTransforms::degenerateCurves_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("delta");
    QTest::newRow("no points") << QVector<double>{} << QVector<double>{} << 2.0;
    QTest::newRow("one point") << QVector<double>{5} << QVector<double>{3} << 2.0;
    QTest::newRow("NaN value") << QVector<double>{1, 2, 3} << QVector<double>{4, nan, 9} << 2.0;
    QTest::newRow("infinite value") << QVector<double>{1, 2} << QVector<double>{inf, 9} << 2.0;
    // Dividing by 0 on the logarithmic axis would leave infinities.
    QTest::newRow("delta 0") << QVector<double>{1, 2} << QVector<double>{4, 9} << 0.0;
    // Bringing the lowest point back to its place by a ratio would mean 0 / 0 here, which is NaN.
    QTest::newRow("zero values") << QVector<double>{1, 2} << QVector<double>{0, 0} << 2.0;
    // std::pow of a negative number with a fractional exponent is NaN, so a plain root would lose
    // these points.
    QTest::newRow("negative values") << QVector<double>{1, 2} << QVector<double>{-4, -9} << 2.0;
}

void TestTransforms::degenerateCurves()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(double, delta);
    TestWorkbench wb;
    setAxisLog(wb->ui->customPlot->yAxis, true);
    setAxisLog(wb->ui->customPlot->xAxis, true);
    QCPGraph* g = addCurve(wb.window, "A-1", keys, values);
    // Taken once and not renewed between the steps, so a number lost in one step cannot become the
    // new normal for the next.
    const QVector<double> keysBefore = keysOf(g);
    const QVector<double> valuesBefore = valuesOf(g);
    // QFAIL returns from the lambda alone, so the remaining steps still run. The text passed in
    // tells which step a message belongs to.
    const auto check = [&](const char* what) {
        if (!numbersStayNumbers(keysBefore, valuesBefore, g))
            QFAIL(qPrintable(QStringLiteral("no number after ") + what + ": " + pointsOf(g)));
    };
    wb->shiftCurve_in_yAxis(g, delta);
    check("shift y");
    wb->scaleCurve_in_yAxis(g, delta, delta);
    check("scale y");
    wb->scaleCurve_in_xAxis(g, delta, delta, 1);
    check("scale x");
    wb->setCurveMirrorOperation(g, 0);
    check("mirror");
    wb->shiftGroupCurve_in_xAxis(g, delta);
    check("group shift x");
    QCPGraph* reversed = wb->getReverseCurve(g);
    QVERIFY(reversed);
    // Stricter than check: the reversed curve may hold no NaN or infinity at all, even when its
    // source does.
    for (double v : valuesOf(reversed))
        QVERIFY(std::isfinite(v));
    QCPGraph* copy = wb->copyGraph(g);
    // The name is the one the curve carries after the single mirror above, so these calls depend
    // on that step having run exactly once.
    wb->setMagnify_for_Curve_yAxis(copy, QStringLiteral("(mirror)A-1"), 0.5);
    check("magnify y");
    wb->setMagnify_for_Curve_xAxis_threeLines(copy, QStringLiteral("(mirror)A-1"), 2, 1, 2, 3);
    check("magnify x");
    wb->setMagnify_for_Curve_xAxis_twoLines(g, 2, 0, 1);
    check("magnify x in place");
}

// Creates a QApplication, which the widgets of the workbench need.
QTEST_MAIN(TestTransforms)
#include "tst_transforms.moc"
