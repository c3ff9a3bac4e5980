// The main window's own per-curve read-outs (length, height, extremes,
// average, spread, point spacing), their records and the magnification
// read-outs built on them.
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/attributecount.h"
#include "support/testenvironment.h"

namespace {
// Adds a named graph with data to the workbench's own plot, so the read-outs under test work on a
// curve that is really on the chart. The plot owns the graph, so callers don't delete it.
QCPGraph* curve(VorlixWorkbench* wb, const QString& name, const QVector<double>& keys,
                const QVector<double>& values)
{
    QCPGraph* graph = wb->addGraph();
    graph->setName(name);
    // The true tells QCustomPlot that the keys are already sorted, so it skips its own sort.
    // Callers must pass keys in ascending order (equal keys are fine), or lookups by key in the
    // data would go wrong.
    graph->setData(keys, values, true);
    return graph;
}

// Both ends are included: range(0, 10) gives eleven values, and a from above to gives an empty
// vector.
QVector<double> range(int from, int to)
{
    QVector<double> v;
    for (int i = from; i <= to; ++i)
        v << i;
    return v;
}

// Stricter than == in one way and looser in another: NaN matches NaN, while 0.0 and -0.0 count as
// different because their sign bits differ.
bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}
} // namespace

class TestCurveMetrics : public QObject
{
    Q_OBJECT
private slots:
    void readOuts_data();
    void readOuts();
    void extremesInRange();
    void recording();
    void magnification();
    void magnifyDisplays();
    void clearMaps();
    void previousSplitPiece();
    void truncateSpecialSymbol_data();
    void truncateSpecialSymbol();
};

void TestCurveMetrics::readOuts_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<double>("dotDistance");
    QTest::addColumn<double>("curveDotDistance");
    const double nan = std::nan("");
    // With no points the mean is 0/0, hence NaN. The deviation divides by the count less one, so
    // it is the root of 0/-1, which is -0.0.
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << 0.0 << 0.0 << nan << -0.0 << nan << 0.0;
    // One point leaves the deviation at 0/0, so NaN, while the spacing is 0/1 and stays 0.
    QTest::newRow("one point") << QVector<double>{3} << QVector<double>{7} << 0.0 << 0.0 << 7.0 << nan << 0.0
                               << 0.0;
    // Eleven points one unit apart: the spacing divides by the point count.
    QTest::newRow("profile 0..10") << range(0, 10) << range(0, 10) << 10.0 << 10.0 << 5.0
                                   << std::sqrt(11.0) << 10.0 / 11.0 << 6.0;
    // The mean is 9/5 = 1.8. The squared distances add up to 3 * 0.64 + 2 * 1.44 = 4.8, and 4.8/4
    // = 1.2.
    QTest::newRow("half keys") << QVector<double>{0.5, 1.5, 2.5, 3.5, 4.5} << QVector<double>{1, 3, 1, 3, 1}
                               << 4.0 << 2.0 << 1.8 << std::sqrt(1.2) << 0.8 << 3.0;
    // The height is 6 - 4 = 2, from the points at keys 1 and 2, though the values at negative keys
    // span 200. Length, mean and deviation still use the four points: 2 - (-2) = 4 and (100 - 100
    // + 4 + 6)/4 = 2.5.
    QTest::newRow("negative keys leave the height")
        << QVector<double>{-2, -1, 1, 2} << QVector<double>{100, -100, 4, 6} << 4.0 << 2.0 << 2.5
        << std::sqrt((97.5 * 97.5 + 102.5 * 102.5 + 1.5 * 1.5 + 3.5 * 3.5) / 3) << 1.0 << 4.0;
}

void TestCurveMetrics::readOuts()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(double, length);
    QFETCH(double, height);
    QFETCH(double, average);
    QFETCH(double, deviation);
    QFETCH(double, dotDistance);
    QFETCH(double, curveDotDistance);
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* g = curve(wb.window, QStringLiteral("Si-1"), keys, values);
    QCOMPARE(wb->getCurveLength(g), length);
    QCOMPARE(wb->getCurveHeight(g), height);
    QVERIFY2(same(wb->getCurveAverage(g), average), qPrintable(QString::number(wb->getCurveAverage(g))));
    // qFuzzyCompare is relative and useless near zero, so both sides are moved up by 1. NaN fails
    // that comparison whatever it is compared with, and same() then lets an expected NaN pass.
    QVERIFY2(qFuzzyCompare(1 + wb->getCurveStandardDeviation(g), 1 + deviation)
                 || same(wb->getCurveStandardDeviation(g), deviation),
             qPrintable(QString::number(wb->getCurveStandardDeviation(g))));
    QVERIFY(same(wb->getDotDistance(g), dotDistance));
    QCOMPARE(wb->getCurveDotDistance(g), curveDotDistance);
    // The second argument is a divisor: a length of 10 with 2 gives 5.
    QCOMPARE(wb->getOriginalLength(g, 2), length / 2);

    // A null graph reads as 0 here, so callers can't tell it from a curve of no extent.
    QCOMPARE(wb->getCurveLength(nullptr), 0.0);
    QCOMPARE(wb->getCurveHeight(nullptr), 0.0);
    QCOMPARE(wb->getCurveDotDistance(nullptr), 0.0);
}

void TestCurveMetrics::extremesInRange()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The keys equal the positions, so keys 5 to 10 hold 4, 2, 8, 3, 3, 5. The smaller values and
    // the 99 lie outside that span and would show up at once if the range were ignored.
    QCPGraph* g = curve(wb.window, QStringLiteral("Si-1"), range(0, 20),
                        {9, 1, 1, 1, 1, 4, 2, 8, 3, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99});
    QCOMPARE(wb->getMinYpos(g, 5, 10), 2.0);
    QCOMPARE(wb->getMaxYpos(g, 5, 10), 8.0);
    QCOMPARE(wb->getMaxYpos(g), 99.0);
    QCOMPARE(wb->getCurveAverage(g, 5, 7), (4 + 2 + 8) / 3.0);
    // Both ends of the range count: keys 5 to 10 are six points over a length of 5.
    QCOMPARE(wb->getDotDistance(g, 5, 10), 5.0 / 6.0);
    // A range without points gives NaN for the spacing but 0 for the maximum, so a 0 from
    // getMaxYpos doesn't prove that there was data.
    QVERIFY(std::isnan(wb->getDotDistance(g, 30, 40)));
    QCOMPARE(wb->getMaxYpos(g, 30, 40), 0.0);
}

void TestCurveMetrics::recording()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* g = curve(wb.window, QStringLiteral("Si-1"), {0, 1}, {1, 5});
    // The flag decides whether an existing record is replaced. The height 5 - 1 = 4 is recorded
    // first, the later 9 - 1 = 8 is ignored with false and taken with true.
    wb->setCurveHeightMap(g, false);
    g->setData({0, 1}, {1, 9}, true);
    wb->setCurveHeightMap(g, false);
    QCOMPARE(wb->curveAttributes()->height(g), 4.0);
    wb->setCurveHeightMap(g, true);
    QCOMPARE(wb->curveAttributes()->height(g), 8.0);

    // A recorded 0 counts as not recorded.
    QCPGraph* flat = curve(wb.window, QStringLiteral("B-1"), {0, 1}, {2, 2});
    wb->setCurveHeightMap(flat, false);
    QCOMPARE(wb->curveAttributes()->height(flat), 0.0);
    flat->setData({0, 1}, {2, 3}, true);
    wb->setCurveHeightMap(flat, false);
    QCOMPARE(wb->curveAttributes()->height(flat), 1.0);

    // Both points share key 3, as in a vertical line. Once adopted by the reference line set, the
    // graph is passed over by the three renew calls, while the ordinary curve g gets its records.
    QCPGraph* line = curve(wb.window, QStringLiteral("`Vertical_1"), {3, 3}, {0, 1});
    wb->referenceLines()->adopt(line, ReferenceLineSet::Vertical);
    wb->renewCurveLengthMap(false);
    wb->renewCurveHeightMap(false);
    wb->renewCurveDotDistanceMap(false);
    QVERIFY(!wb->curveAttributes()->of(line).length.has_value());
    QVERIFY(!wb->curveAttributes()->of(line).height.has_value());
    QVERIFY(!wb->curveAttributes()->of(line).dotDistance.has_value());
    QCOMPARE(wb->curveAttributes()->length(g), 1.0);
    QVERIFY(wb->curveAttributes()->of(g).dotDistance.has_value());
    // Nothing is compared after this call: the test just needs a null graph to be survived, even
    // with the overwrite flag set.
    wb->setCurveLengthMap(nullptr, true);
}

void TestCurveMetrics::magnification()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* g = curve(wb.window, QStringLiteral("Si-1"), range(0, 10), range(0, 10));
    // The current height 10 is divided by a record that reads as 0, which gives infinity. The
    // renew calls must therefore come before any magnification is read.
    QVERIFY(std::isinf(wb->getMagnify_Y(g))); // never recorded
    wb->renewCurveLengthMap(false);
    wb->renewCurveHeightMap(false);
    wb->renewCurveDotDistanceMap(false);
    // The records hold the size before stretching, so the ratios are 20/10 = 2 for the keys and
    // 30/10 = 3 for the values. The spacing goes from 10/11 to 20/11 and gives 2 as well, because
    // the number of points is unchanged.
    QVector<double> keys = range(0, 10);
    QVector<double> values = range(0, 10);
    for (double& k : keys)
        k *= 2;
    for (double& v : values)
        v *= 3;
    g->setData(keys, values, true);
    QCOMPARE(wb->getMagnify_X(g), 2.0);
    QCOMPARE(wb->getMagnify_Y(g), 3.0);
    QCOMPARE(wb->getMagnify_X_byDotDistance(g), 2.0);
}

void TestCurveMetrics::magnifyDisplays()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCustomPlot* plot = wb->ui->customPlot;
    // The geometries checked below are worked out from this size.
    plot->resize(800, 600);
    wb->showMagnifyScale(2, 3);
    // The displays are looked up after a first showMagnifyScale call, and they exist by then even
    // though nothing is being dragged. isHidden is used since isVisible would be false for
    // children of a window that isn't shown.
    auto* x = plot->findChild<QLCDNumber*>(QStringLiteral("magnifyXScaleNumber"));
    auto* y = plot->findChild<QLCDNumber*>(QStringLiteral("magnifyYScaleNumber"));
    QVERIFY(x && y);
    QVERIFY(x->isHidden() && y->isHidden());

    // A display needs both the dragging flag and a selected axis. With the y axis alone selected,
    // the x display stays hidden though a value for it is passed.
    wb->magnifyDragging = true;
    plot->yAxis->setSelectedParts(QCPAxis::spAxis);
    wb->showMagnifyScale(2, 3);
    QVERIFY(x->isHidden());
    QVERIFY(!y->isHidden());
    QCOMPARE(y->value(), 3.0);
    // The top is 300 - 45 = 255, which centres the 90 high display on the 600 high plot.
    QCOMPARE(y->geometry(), QRect(100, 600 / 2 - 45, 200, 90));

    plot->xAxis->setSelectedParts(QCPAxis::spAxis);
    wb->showMagnifyScale(4, 5);
    QVERIFY(!x->isHidden());
    QCOMPARE(x->value(), 4.0);
    // The left edge is 400 - 100 = 300, which centres the 200 wide display, and the top is 450.
    QCOMPARE(x->geometry(), QRect(800 / 2 - 100, 600 - 150, 200, 90));

    // The axes are still selected here, so it is the cleared flag that hides both displays.
    wb->magnifyDragging = false;
    wb->showMagnifyScale(0, 0);
    QVERIFY(x->isHidden() && y->isHidden());
}

void TestCurveMetrics::clearMaps()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The name carries a prefix that the group entry set below lacks. Clearing this graph must
    // still remove the entry for Si-1, so the prefix has to be taken off before the lookup.
    QCPGraph* a = curve(wb.window, QStringLiteral("(mirror)Si-1"), {0, 1}, {1, 2});
    QCPGraph* b = curve(wb.window, QStringLiteral("B-1"), {0, 1}, {1, 2});
    for (QCPGraph* g : {a, b}) {
        wb->curveAttributes()->edit(g).length = 1;
        wb->curveAttributes()->edit(g).color = Qt::red;
        wb->curveAttributes()->edit(g).yUnit = QStringLiteral("c/s");
        wb->curveAttributes()->edit(g).isProtected = true;
    }
    wb->curveAttributes()->setGroupId(QStringLiteral("Si-1"), 2);
    wb->curveAttributes()->setGroupId(QStringLiteral("B-1"), 3);
    wb->clearCurveQMaps(a);
    QVERIFY(!wb->curveAttributes()->of(a).length.has_value() &&
            !wb->curveAttributes()->of(a).color.has_value());
    QVERIFY(!wb->curveAttributes()->of(a).yUnit.has_value() &&
            !wb->curveAttributes()->of(a).isProtected.has_value());
    QVERIFY(!wb->curveAttributes()->hasGroupEntry(QStringLiteral("Si-1")));
    QVERIFY(wb->curveAttributes()->of(b).length.has_value() &&
            wb->curveAttributes()->hasGroupEntry(QStringLiteral("B-1")));
    // After these two calls no length, no colour and no group entry is left, so the call without
    // an argument must not be made where a single curve is meant.
    wb->clearCurveQMaps(nullptr);
    wb->clearCurveQMaps();
    QVERIFY(graphsWith(wb->curveAttributes(), &CurveAttributes::length) == 0 &&
            graphsWith(wb->curveAttributes(), &CurveAttributes::color) == 0 &&
            wb->curveAttributes()->groupTable().isEmpty());
}

void TestCurveMetrics::previousSplitPiece()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The pieces share the name before the backtick. The right piece starts at 5, and the last key
    // of its left neighbour is 4.
    QCPGraph* left = curve(wb.window, QStringLiteral("Si-1`L"), {0, 4}, {1, 1});
    QCPGraph* right = curve(wb.window, QStringLiteral("Si-1`R"), {5, 9}, {1, 1});
    QCPGraph* whole = curve(wb.window, QStringLiteral("B-1"), {0, 9}, {1, 1});
    QCOMPARE(wb->getPreviousCurveLastKey(right), 4.0);
    // A left piece, an unsplit curve and a null graph have no piece before them and give 0, which
    // can't be told from a piece that really ends at key 0.
    QCOMPARE(wb->getPreviousCurveLastKey(left), 0.0);
    QCOMPARE(wb->getPreviousCurveLastKey(whole), 0.0);
    QCOMPARE(wb->getPreviousCurveLastKey(nullptr), 0.0);
    // With the left piece off the chart the answer falls back to 0, so it follows the graphs
    // present at the time of the call.
    wb->removeGraphFromCustomPlot(left);
    QCOMPARE(wb->getPreviousCurveLastKey(right), 0.0);
}

void TestCurveMetrics::truncateSpecialSymbol_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cut");
    // The cut is at the last dash, not the first: B-11-3`L keeps B-11. The split mark goes with
    // the number because it stands behind that dash.
    QTest::newRow("split piece") << "B-11-3`L" << "B-11";
    QTest::newRow("dash id") << "Si-3" << "Si";
    QTest::newRow("plain") << "Si" << "Si";
    QTest::newRow("repeated split") << "Si-3`L`R" << "Si";
}

void TestCurveMetrics::truncateSpecialSymbol()
{
    QFETCH(QString, name);
    QFETCH(QString, cut);
    TestEnvironment env;
    TestWorkbench wb;
    QCOMPARE(wb->truncateSpecialSymbol(name), cut);
}

// The macro creates the application object that the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestCurveMetrics)
#include "tst_curvemetrics.moc"
