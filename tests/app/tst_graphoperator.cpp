/*
 * Checks the curve arithmetic of GraphOperator by adding curves with known points to a chart
 * window and comparing the graphs it returns with numbers worked out by hand. A test makes a
 * TestEnvironment, then a TestWorkbench, and hands a curve and the window to a GraphOperator.
 * Results are graphs in the same plot: smoothing and normalizing also list theirs in plotGraphs(),
 * while the other operations leave it out as a working graph. The scale of the Y1 axis is shared
 * state that changes the numbers of smoothing, base line adjustment and interpolation, so it is
 * set before the operation runs. The last test calls the sampling helpers behind
 * featureAlignment() directly.
 */
#include <QTest>

#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "features/featurealignment.h"
#include "app/graphoperator.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

namespace {
// A failing QCOMPARE returns from this helper alone: the test is marked as failed, but the caller
// goes on with its next line. Doubles are compared with a relative tolerance, so an expected 0 is
// met by an exact 0 and not by a tiny remainder.
void compareValues(const QVector<double>& actual, const QVector<double>& expected)
{
    // The sizes must agree before the loop, since it indexes both vectors by the length of actual.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        QCOMPARE(actual[i], expected[i]);
}

// The window starts with a logarithmic Y1 axis; each test sets the mode it shows.
void setYLog(VorlixWorkbench* wb, bool on)
{
    wb->ui->customPlot->yAxis->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
}
} // namespace

// A slot ending in _data supplies the rows for the test of the same name, which then runs once per
// row. No fixture is kept between tests: the environment and the window are locals, declared in
// that order so that the window is destroyed first.
class TestGraphOperator : public QObject
{
    Q_OBJECT
private slots:
    void smoothIsAChartCurve_data();
    void smoothIsAChartCurve();
    void withoutCurveNothingIsMade();
    void derivativeIsAHiddenWorkingCopy_data();
    void derivativeIsAHiddenWorkingCopy();
    void normalizeAndEnhance();
    void baseLineWindows();
    void baseLineAdjustment_data();
    void baseLineAdjustment();
    void splineInterpolation();
    void splineInterpolationDefaultReplacesTheDenserCurve();
    void eachOperationAddsOnlyItsResult_data();
    void eachOperationAddsOnlyItsResult();
    void nearestIndex_data();
    void nearestIndex();
    void samplingHelpersOfTheWindow();
};

void TestGraphOperator::smoothIsAChartCurve_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("passes");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<QVector<double>>("smoothed");
    // The middle is the mean of three neighbours, (3 + 6 + 9) / 3 = 6. An end point stands in for
    // its missing neighbour: (3 + 3 + 6) / 3 = 4 and (6 + 9 + 9) / 3 = 8.
    QTest::newRow("one pass") << QVector<double>{3, 6, 9} << 1 << false << QVector<double>{4, 6, 8};
    QTest::newRow("no pass copies")
        << QVector<double>{3, 6, 9} << 0 << false << QVector<double>{3, 6, 9};
    // On a log axis the same mean is taken of the exponents 0, 2 and 4: (0 + 0 + 2) / 3 = 2/3 at
    // the start, 2 in the middle and (2 + 4 + 4) / 3 = 10/3 at the end, each turned back into a
    // power of ten.
    QTest::newRow("log axis") << QVector<double>{1, 100, 10000} << 1 << true
                              << QVector<double>{std::pow(10.0, 2.0 / 3), 100,
                                                 std::pow(10.0, 10.0 / 3)};
}

void TestGraphOperator::smoothIsAChartCurve()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, passes);
    QFETCH(bool, yLog);
    QFETCH(QVector<double>, smoothed);
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, yLog);
    QCPGraph* curve = addCurve(wb.window, "B-1", {1, 2, 3}, values, QColor(0, 128, 255));
    GraphOperator op(curve, wb.window);
    QCPGraph* result = op.smoothOperation(passes);
    QVERIFY(result);
    QCOMPARE(result->name(), QStringLiteral("(smooth)B-1"));
    // Being listed in plotGraphs() is what separates a chart curve from a working graph, which is
    // in the plot as well.
    QVERIFY(wb->plotGraphs().contains(result));
    // A duplicate of the source: its pen a shade of the source's (light
    // theme), no markers, and the curve metrics recorded.
    QCOMPARE(result->pen().color(), QColor(0, 128, 255).darker(130));
    QCOMPARE(result->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QVERIFY(wb->curveAttributes()->of(result).length.has_value());
    QVERIFY(wb->curveAttributes()->of(result).height.has_value());
    compareValues(keysOf(result), {1, 2, 3});
    compareValues(valuesOf(result), smoothed);
    // The analysed curve keeps its values.
    compareValues(valuesOf(curve), values);
}

// An operator without a curve returns null from the operations called here and an empty point
// list, rather than failing. copyGraph() works on its argument, so it gets a null of its own.
void TestGraphOperator::withoutCurveNothingIsMade()
{
    TestEnvironment env;
    TestWorkbench wb;
    // Counted after the window is built, so graphs the window may start with do not matter; the
    // same count at the end shows that no half-made graph is left in the plot.
    const int graphs = wb->ui->customPlot->graphCount();
    GraphOperator op(nullptr, wb.window);
    QVERIFY(!op.smoothOperation(2));
    QVERIFY(!op.normalizeOperation());
    QVERIFY(!op.derivativeOperation(1));
    QVERIFY(!op.enhanceOperation(1.0));
    QVERIFY(!op.baseLineOperation(10));
    QVERIFY(!op.splineInterpolation(10));
    QVERIFY(!op.copyGraph(nullptr));
    QVERIFY(op.getDataList().isEmpty());
    QCOMPARE(wb->ui->customPlot->graphCount(), graphs);
}

void TestGraphOperator::derivativeIsAHiddenWorkingCopy_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::newRow("linear axis") << false;
    // The derivative is taken on the values as they are on either axis.
    QTest::newRow("log axis") << true;
}

void TestGraphOperator::derivativeIsAHiddenWorkingCopy()
{
    QFETCH(bool, yLog);
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, yLog);
    QCPGraph* curve = addCurve(wb.window, "A", {0, 1, 2}, {0, 1, 4});
    // The curve is moved off the default Y axis before the operation, so that the check on
    // d->valueAxis() proves the result follows its source's axis.
    curve->setValueAxis(wb->ui->customPlot->yAxis2);
    GraphOperator op(curve, wb.window);
    QCPGraph* copy = op.copyGraph(curve);
    QCOMPARE(copy->name(), QStringLiteral("(copied)A"));
    QCPGraph* d = op.derivativeOperation(1);
    QVERIFY(d);
    QCOMPARE(d->name(), QStringLiteral("(derivative)A"));
    // The middle value is the slope between its two neighbours, (4 - 0) / (2 - 0) = 2. The ends
    // have a neighbour on one side alone and are expected as 0.
    compareValues(valuesOf(d), {0, 2, 0});
    QVERIFY(!d->visible());
    QCOMPARE(d->valueAxis(), wb->ui->customPlot->yAxis2);
    QVERIFY(!wb->plotGraphs().contains(d));
    QVERIFY(!wb->plotGraphs().contains(copy));
    QVERIFY(!wb->ui->customPlot->legend->hasItemWithPlottable(d));
    // The source is still the sole chart curve, although the plot now also holds the copy and the
    // derivative.
    QCOMPARE(wb->plotGraphs(), QList<QCPGraph*>{curve});
}

void TestGraphOperator::normalizeAndEnhance()
{
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, false);
    QCPGraph* curve = addCurve(wb.window, "A", {0, 1, 2, 3}, {0, 1, 4, 9});
    GraphOperator op(curve, wb.window);
    QCPGraph* normalized = op.normalizeOperation();
    QVERIFY(normalized);
    QCOMPARE(normalized->name(), QStringLiteral("(normalize)A"));
    QVERIFY(wb->plotGraphs().contains(normalized));
    QCOMPARE(normalized->pen().color(), QColor(204, 204, 255));
    // Mean 3.5, sample deviation sqrt(49 / 3).
    const double sd = std::sqrt(49.0 / 3.0);
    compareValues(valuesOf(normalized), {-3.5 / sd, -2.5 / sd, 0.5 / sd, 5.5 / sd});

    // The operator still works on the curve, not on the normalized graph made before. The expected
    // values are the curve minus 0.5 times its second derivative: the slopes {0, 2, 4, 0} have the
    // slopes {0, 2, -1, 0}, and half of those taken from {0, 1, 4, 9} leaves {0, 0, 4.5, 9}.
    QCPGraph* enhanced = op.enhanceOperation(0.5);
    QVERIFY(enhanced);
    QCOMPARE(enhanced->name(), QStringLiteral("(enhance)A"));
    QCOMPARE(enhanced->pen().color(), QColor(204, 255, 102));
    compareValues(valuesOf(enhanced), {0, 0, 4.5, 9});
}

void TestGraphOperator::baseLineWindows()
{
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, false);
    QVector<double> keys, values;
    for (int k = 0; k <= 250; k += 10) {
        keys.append(k);
        // One low point lies in each stretch of 100 keys, at 40, 150 and 220, and the rest is flat
        // at 50, so the window minima are unambiguous.
        values.append(k == 40 ? 5 : k == 150 ? 3 : k == 220 ? 4 : 50);
    }
    QCPGraph* curve = addCurve(wb.window, "A", keys, values);
    GraphOperator op(curve, wb.window);
    QCPGraph* base = op.baseLineOperation(100);
    QVERIFY(base);
    QCOMPARE(base->name(), QStringLiteral("(baseLine)A"));
    QCOMPARE(base->pen().color(), QColor(255, 102, 102));
    // The base line is the first point, the lowest point of each window and the last point. The
    // ends are kept although they are not minima, so the base line spans the same keys as the
    // curve and can be used to adjust it.
    compareValues(keysOf(base), {0, 40, 150, 220, 250});
    compareValues(valuesOf(base), {50, 5, 3, 4, 50});

    const int graphs = wb->ui->customPlot->graphCount();
    // A width of zero or less is refused with null, and the graph count below shows that the
    // refusal comes without adding a graph.
    QVERIFY(!op.baseLineOperation(0));
    QVERIFY(!op.baseLineOperation(-5));
    QCOMPARE(wb->ui->customPlot->graphCount(), graphs);
}

void TestGraphOperator::baseLineAdjustment_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<QVector<double>>("adjusted");
    // Both rows use the same curve and base line. Subtracting gives 100 - 10, 1000 - 505 and 1000
    // - 1000; dividing on the log axis gives 100 / 10, 1000 / 100 and 1000 / 1000.
    QTest::newRow("linear axis subtracts") << false << QVector<double>{90, 1000 - 505, 0};
    QTest::newRow("log axis divides") << true << QVector<double>{10, 10, 1};
}

void TestGraphOperator::baseLineAdjustment()
{
    QFETCH(bool, yLog);
    QFETCH(QVector<double>, adjusted);
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, yLog);
    QCPGraph* curve = addCurve(wb.window, "A", {0, 1, 2}, {100, 1000, 1000});
    // Linear interpolation at 1 gives 505, log interpolation 100.
    QCPGraph* baseLine = addCurve(wb.window, "base", {0, 2}, {10, 1000});
    GraphOperator op(curve, wb.window);
    QCPGraph* result = op.baseLineAdjustmentOperation(baseLine);
    QVERIFY(result);
    QCOMPARE(result->name(), QStringLiteral("(baseLineAdjustment)A"));
    QCOMPARE(result->pen().color(), QColor(102, 255, 255));
    compareValues(valuesOf(result), adjusted);

    // This base line covers the whole curve but starts at -1 where the curve starts at 0, and that
    // is enough for it to be refused with null.
    QCPGraph* shifted = addCurve(wb.window, "shifted", {-1, 2}, {10, 1000});
    QVERIFY(!op.baseLineAdjustmentOperation(shifted));
    QVERIFY(!op.baseLineAdjustmentOperation(nullptr));
}

void TestGraphOperator::splineInterpolation()
{
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, false);
    QCPGraph* curve = addCurve(wb.window, "A", {0, 1, 2}, {0, 1, 0});
    GraphOperator op(curve, wb.window);
    QCPGraph* resampled = op.splineInterpolation(5);
    QVERIFY(resampled);
    QCOMPARE(resampled->name(), QStringLiteral("(copied)A"));
    QVERIFY(!wb->plotGraphs().contains(resampled));
    // Five points over the range 0 to 2 lie 2 / (5 - 1) = 0.5 apart, both ends included.
    compareValues(keysOf(resampled), {0, 0.5, 1, 1.5, 2});
    // A natural cubic spline has second derivative -3 at the middle point, which gives 1.5 * 0.5 -
    // 0.5 * 0.125 = 0.6875 halfway up; straight lines would give 0.5.
    compareValues(valuesOf(resampled), {0, 0.6875, 1, 0.6875, 0});

    // One output point is too few, and below a source of two points is too few as well, however
    // many points are asked for.
    QVERIFY(!op.splineInterpolation(1));
    QCPGraph* twoPoints = addCurve(wb.window, "B", {0, 1}, {0, 1});
    // setGraph() changes the source of an existing operator, so the next call reads the two-point
    // curve.
    op.setGraph(twoPoints);
    QVERIFY(!op.splineInterpolation(10));
}

void TestGraphOperator::splineInterpolationDefaultReplacesTheDenserCurve()
{
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, false);
    // 5 points over 4 against 3 points over 4: the first is denser and is
    // resampled to 4 * 3/4 = 3 points.
    QCPGraph* dense = addCurve(wb.window, "dense", {0, 1, 2, 3, 4}, {0, 1, 4, 9, 16});
    QCPGraph* sparse = addCurve(wb.window, "sparse", {0, 2, 4}, {0, 4, 16});
    GraphOperator op(dense, wb.window);
    const QList<QCPGraph*> pair = op.splineInterpolationDefault(dense, sparse);
    QCOMPARE(pair.size(), 2);
    // The resampled graph takes the place of the dense one in the pair, so the order of the
    // arguments is kept and the sparse curve comes back as the same pointer.
    QVERIFY(pair[0] != dense);
    QCOMPARE(pair[1], sparse);
    compareValues(keysOf(pair[0]), {0, 2, 4});

    // With equal densities nothing is resampled: the pair holds the given pointers and no copy.
    GraphOperator same(sparse, wb.window);
    QCOMPARE(same.splineInterpolationDefault(sparse, sparse), (QList<QCPGraph*>{sparse, sparse}));
}

void TestGraphOperator::eachOperationAddsOnlyItsResult_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("chartCurve");
    // The row name doubles as the key that picks the branch in the test; chartCurve tells whether
    // the result must be listed in plotGraphs().
    for (const char* name : {"smooth", "normalize"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char* name : {"derivative", "enhance", "baseLine", "baseLineAdjustment", "spline"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

// The arithmetic runs on the curve's points: the one graph an operation
// adds is the result it returns, and the curve keeps its points.
void TestGraphOperator::eachOperationAddsOnlyItsResult()
{
    QFETCH(QString, operation);
    QFETCH(bool, chartCurve);
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, false);
    QCPGraph* curve = addCurve(wb.window, "A", {0, 1, 2, 3, 4}, {1, 3, 2, 5, 4});
    // Added for all rows so that the count is taken from the same state. Its first and last keys
    // match those of the curve, which the adjustment needs.
    QCPGraph* baseLine = addCurve(wb.window, "base", {0, 4}, {1, 2});
    QCustomPlot* plot = wb->ui->customPlot;
    const int graphs = plot->graphCount();
    GraphOperator op(curve, wb.window);
    QCPGraph* result = nullptr;
    if (operation == QLatin1String("smooth"))
        result = op.smoothOperation(1);
    else if (operation == QLatin1String("normalize"))
        result = op.normalizeOperation();
    else if (operation == QLatin1String("derivative"))
        result = op.derivativeOperation(2);
    else if (operation == QLatin1String("enhance"))
        result = op.enhanceOperation(0.5);
    else if (operation == QLatin1String("baseLine"))
        result = op.baseLineOperation(2);
    else if (operation == QLatin1String("baseLineAdjustment"))
        result = op.baseLineAdjustmentOperation(baseLine);
    else
        result = op.splineInterpolation(9);
    QVERIFY(result);
    // Exactly one more graph: an operation that left an intermediate graph in the plot would fail
    // here.
    QCOMPARE(plot->graphCount(), graphs + 1);
    // New graphs are appended, so the old count is the index of the new one.
    QCOMPARE(plot->graph(graphs), result);
    QCOMPARE(wb->plotGraphs().contains(result), chartCurve);
    compareValues(valuesOf(curve), {1, 3, 2, 5, 4});
}

void TestGraphOperator::nearestIndex_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("index");
    // 5 is equally far from the keys 0 and 10. In the next row 16 is 4 away from 20 and 6 away
    // from 10, hence index 2.
    QTest::newRow("tie goes to the lower index") << 5.0 << 0;
    QTest::newRow("nearer to the upper") << 16.0 << 2;
    QTest::newRow("beyond the last") << 99.0 << 2;
}

void TestGraphOperator::nearestIndex()
{
    QFETCH(double, x);
    QFETCH(int, index);
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* curve = addCurve(wb.window, "A", {0, 10, 20}, {1, 2, 3});
    GraphOperator op(curve, wb.window);
    const QList<QCPGraphData> list = op.getDataList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(GraphOperator::getNearestIndex(list, x), index);
    // An empty list has no nearest point and gives -1, so a caller has to check the index before
    // using it.
    QCOMPARE(GraphOperator::getNearestIndex({}, x), -1);
}

void TestGraphOperator::samplingHelpersOfTheWindow()
{
    TestEnvironment env;
    TestWorkbench wb;
    setYLog(wb.window, false);
    // The line runs from (0, 10) to (2, 1000) and is read at 1: (10 + 1000) / 2 = 505. After the
    // switch to a log axis the same call gives the square root of 10 * 1000, which is 100.
    QCOMPARE(wb->featureAlignment().procedures().get_Interpolation_yPos(0, 10, 2, 1000, 1), 505.0);
    setYLog(wb.window, true);
    QCOMPARE(wb->featureAlignment().procedures().get_Interpolation_yPos(0, 10, 2, 1000, 1), 100.0);

    // Between 1 and 4 the lowest value is 5, found at the keys 2 and 4; the first of them is
    // expected.
    QCPGraph* curve = addCurve(wb.window, "A", {0, 1, 2, 3, 4}, {1, 7, 5, 6, 5});
    // The lowest point inside the range, even where the first point is lower.
    QCOMPARE(wb->featureAlignment().procedures().getLowestPointBetween(curve, 1, 4).key, 2.0);
    // A range whose ends coincide still holds the point at that key, so both bounds are inclusive.
    QCOMPARE(wb->featureAlignment().procedures().getLowestPointBetween(curve, 3, 3).value, 6.0);
    // A range without points gives the first point.
    QCOMPARE(wb->featureAlignment().procedures().getLowestPointBetween(curve, 9, 10).key, 0.0);
    // Without a graph there is no first point to fall back on, so the missing point is marked by a
    // NaN key.
    QVERIFY(std::isnan(wb->featureAlignment().procedures().getLowestPointBetween(nullptr, 0, 1).key));

    QList<double> keys{0, 10, 20};
    QCOMPARE(wb->featureAlignment().procedures().binarySearchNearest(&keys, 5), 0);
    QCOMPARE(wb->featureAlignment().procedures().binarySearchNearest(&keys, 16), 2);
    QCOMPARE(wb->featureAlignment().procedures().positive(-3.5), 3.5);
    QCOMPARE(wb->featureAlignment().procedures().max(2, 7), 7.0);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included at the end; without it the program would not link.
QTEST_MAIN(TestGraphOperator)
#include "tst_graphoperator.moc"
