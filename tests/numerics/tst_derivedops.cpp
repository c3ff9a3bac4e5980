/*
 * Checks the curve operations of VorlixWorkbench by their exact names, points, pen colours and
 * place in the chart. Each test function builds a fresh TestWorkbench; where a source curve is
 * needed, addCurve() supplies it and the result is compared as one text of key:value pairs.
 * derive() puts the seven operations behind a single call, so the value table and the loops over
 * null and degenerate sources run them alike. Intermediate curves stay in the plot as working
 * copies, which isWorkingCopy() tells apart from chart curves.
 */
#include <QTest>

#include <cmath>
#include <limits>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

namespace {
// Goes by graph index, and QCustomPlot appends new graphs, so the names come in order of creation;
// the expected lists below depend on that order.
QStringList workingCopyNames(VorlixWorkbench* w)
{
    QStringList names;
    for (int i = 0; i < w->ui->customPlot->graphCount(); ++i)
        if (isWorkingCopy(w->ui->customPlot->graph(i)))
            names << w->ui->customPlot->graph(i)->name();
    return names;
}

// The operations take their log mode from this axis: on a logarithmic one, smoothing averages
// log10 values. Set it before running an operation, so that the expected numbers don't lean on the
// scale the workbench starts with.
void setYLog(VorlixWorkbench* w, bool on)
{
    w->ui->customPlot->yAxis->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
}

enum Op { Smooth, Derivative, Normalize, BaseLine, Difference, Enhance, KAlign };

// Runs one operation with fixed parameters, and the expected points in the value table hold for
// these only. A null source is passed straight on, which nullSourceGivesNull() needs.
QCPGraph* derive(VorlixWorkbench* w, Op op, QCPGraph* g)
{
    switch (op) {
    case Smooth: return w->smoothOperation(g, 1);
    case Derivative: return w->derivativeOperation(g, 1);
    case Normalize: return w->normalizeOperation(g);
    case BaseLine: return w->getBaseLine(g, 100);
    // Leaves two new graphs for a usable source, since the base line is built just for this call.
    // For a null source the inner call gives null too, so both arguments are null.
    case Difference: return w->graphMinusGraph(g, w->getBaseLine(g, 100));
    case Enhance: return w->enhanceOperation(g, 0);
    case KAlign: return w->KAlign_Preprocessing(g);
    }
    return nullptr;
}
} // namespace

class TestDerivedOps : public QObject
{
    Q_OBJECT
private slots:
    void exactValuesAndNames_data();
    void exactValuesAndNames();
    void baseLineHoldsWindowMinimaAndEnds();
    void differenceWithOwnBaseLineAndRefusal();
    void enhanceWithFactorZero();
    void kAlignChain();
    void nullSourceGivesNull();
    void degenerateCurves_data();
    void degenerateCurves();

private:
    // Lives as long as the test object, so it is there before the first TestWorkbench is built and
    // outlasts each of them.
    TestEnvironment env;
};

void TestDerivedOps::exactValuesAndNames_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("chartCurve");
    QTest::addColumn<QString>("expected");
    // Central differences inside: (4 - 0) / 2 = 2 and (9 - 1) / 2 = 4. The two ends lack a
    // neighbour on one side and are set to zero.
    QTest::newRow("derivative") << int(Derivative) << false << QVector<double>{0, 1, 2, 3}
                                << QVector<double>{0, 1, 4, 9} << "(derivative)Q-1" << false
                                << "0:0 1:2 2:4 3:0";
    // Means of three points: (3 + 0 + 3) / 3 = 2 at key 1 and (0 + 3 + 0) / 3 = 1 at key 2. The
    // ends have no full window and come out as the mean next to them, 2, not as 3 or 1.5.
    QTest::newRow("smooth") << int(Smooth) << false << QVector<double>{0, 1, 2, 3, 4}
                            << QVector<double>{3, 0, 3, 0, 3} << "(smooth)Q-1" << false
                            << "0:2 1:2 2:1 3:2 4:2";
    // log10 values 1, 3, 1: every new value is 10^(5/3).
    QTest::newRow("smooth, geometric on a log axis")
        << int(Smooth) << true << QVector<double>{0, 1, 2} << QVector<double>{10, 1000, 10}
        << "(smooth)Q-1" << false << "0:46.4159 1:46.4159 2:46.4159";
    // Centred on the mean 2 and divided by 1, which the sample deviation (n - 1) gives; dividing
    // by n would put the ends at about -1.22 and 1.22.
    QTest::newRow("normalize") << int(Normalize) << false << QVector<double>{0, 1, 2}
                               << QVector<double>{1, 2, 3} << "(normalize)Q-1" << true
                               << "0:-1 1:0 2:1";
}

void TestDerivedOps::exactValuesAndNames()
{
    QFETCH(int, op);
    QFETCH(bool, logAxis);
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(QString, name);
    QFETCH(bool, chartCurve);
    QFETCH(QString, expected);
    TestWorkbench wb;
    setYLog(wb.window, logAxis);
    QCPGraph* g = addCurve(wb.window, "Q-1", keys, values);
    // Taken before the operation, to show afterwards that the source curve was not written to.
    const QString before = pointsOf(g);
    QCPGraph* result = derive(wb.window, Op(op), g);
    QVERIFY(result);
    QCOMPARE(result->name(), name);
    QCOMPARE(pointsOf(result), expected);
    QCOMPARE(pointsOf(g), before);
    // A result is either a chart curve or a working copy, so this check and the next one are each
    // other's opposite.
    QCOMPARE(wb->plotGraphs().contains(result), chartCurve);
    QCOMPARE(isWorkingCopy(result), !chartCurve);
    if (chartCurve)
        QCOMPARE(result->pen().color(), QColor(204, 204, 255));
}

void TestDerivedOps::baseLineHoldsWindowMinimaAndEnds()
{
    TestWorkbench wb;
    setYLog(wb.window, false);
    QVector<double> keys, values;
    // With a width of 100, [300, 400] holds 5, 1, 5 and gives 350:1, while [400, 500] holds only
    // fives and gives its first key, 400. Key 250 is both the first end and the pick of [200,
    // 300], yet must appear once; 1000 comes in only as the last end.
    for (double k = 250; k <= 1000; k += 50) {
        keys << k;
        values << (k == 350 ? 1 : k == 650 ? 2 : 5);
    }
    QCPGraph* g = addCurve(wb.window, "Q-1", keys, values);
    // Windows [0, 100] and [100, 200] hold no point; each later window gives
    // its first lowest point, one point per key; the ends are always in.
    QCPGraph* base = wb->getBaseLine(g, 100);
    QCOMPARE(base->name(), QStringLiteral("(baseLine)Q-1"));
    QCOMPARE(pointsOf(base),
             QStringLiteral("250:5 350:1 400:5 500:5 650:2 700:5 800:5 900:5 1000:5"));
    QCOMPARE(base->pen().color(), QColor(255, 102, 102));
    QVERIFY(isWorkingCopy(base));
}

void TestDerivedOps::differenceWithOwnBaseLineAndRefusal()
{
    TestWorkbench wb;
    setYLog(wb.window, false);
    QCPGraph* g = addCurve(wb.window, "Q-1", {0, 100, 200, 300}, {5, 1, 7, 5});
    // [0, 150] gives 100:1 and [150, 300] gives 300:5; key 0 joins as the first end.
    QCPGraph* base = wb->getBaseLine(g, 150);
    QCOMPARE(pointsOf(base), QStringLiteral("0:5 100:1 300:5"));
    QCPGraph* difference = wb->graphMinusGraph(g, base);
    QVERIFY(difference);
    QCOMPARE(difference->name(), QStringLiteral("(baseLineAdjustment)Q-1"));
    // The base line has no point at 200, so it is interpolated there between 100:1 and 300:5,
    // which is 3, and 7 - 3 = 4 remains.
    QCOMPARE(pointsOf(difference), QStringLiteral("0:0 100:0 200:4 300:0"));
    QCOMPARE(difference->pen().color(), QColor(102, 255, 255));

    // The subtracted curve has to span all keys of the first one, here 0 to 300. This one ends at
    // 250 and the next starts at 50, so each misses one end and null comes back.
    QCPGraph* shorter = addCurve(wb.window, "S-1", {0, 100, 250}, {1, 1, 1});
    QCOMPARE(wb->graphMinusGraph(g, shorter), nullptr);
    QCPGraph* later = addCurve(wb.window, "L-1", {50, 100, 300}, {1, 1, 1});
    QCOMPARE(wb->graphMinusGraph(g, later), nullptr);
}

void TestDerivedOps::enhanceWithFactorZero()
{
    TestWorkbench wb;
    setYLog(wb.window, false);
    QCPGraph* g = addCurve(wb.window, "Q-1", {0, 1, 2, 3}, {0, 1, 4, 9});
    // Factor zero subtracts nothing, so the points equal the source's, but the derivative is still
    // made and stays as a working copy.
    QCPGraph* enhanced = wb->enhanceOperation(g, 0);
    QCOMPARE(enhanced->name(), QStringLiteral("(enhance)Q-1"));
    QCOMPARE(pointsOf(enhanced), QStringLiteral("0:0 1:1 2:4 3:9"));
    QCOMPARE(enhanced->pen().color(), QColor(204, 255, 102));
    QCOMPARE(workingCopyNames(wb.window),
             (QStringList{"(enhance)Q-1", "(derivative)(enhance)Q-1"}));
    // Second derivative 0, 2, -1, 0: the first pass sets the ends to zero.
    QCPGraph* factorOne = wb->enhanceOperation(g, 1);
    QCOMPARE(pointsOf(factorOne), QStringLiteral("0:0 1:-1 2:5 3:9"));
}

void TestDerivedOps::kAlignChain()
{
    TestWorkbench wb;
    setYLog(wb.window, false);
    QVector<double> keys, values;
    for (int i = 0; i <= 40; ++i) {
        keys << i * 25.0;
        // A sawtooth of period 7 on a rising line, so each step of the chain has something to work
        // on; i = 8 gives 10 + 1 + 4 = 15.
        values << 10 + (i % 7) + 0.5 * i;
    }
    QCPGraph* g = addCurve(wb.window, "P-1", keys, values);
    QCPGraph* result = wb->KAlign_Preprocessing(g);
    QVERIFY(result);
    QCOMPARE(result->name(), QStringLiteral("(normalize)(baseLineAdjustment)(enhance)(smooth)P-1"));
    // Only the end of the chain joins the chart curves. The name is read from the inside out:
    // smooth, enhance, base line adjustment, normalize.
    QCOMPARE(curveNames(wb.window), (QStringList{"P-1", result->name()}));
    QCOMPARE(workingCopyNames(wb.window),
             (QStringList{"(smooth)P-1", "(enhance)(smooth)P-1", "(derivative)(enhance)(smooth)P-1",
                          "(baseLine)(enhance)(smooth)P-1",
                          "(baseLineAdjustment)(enhance)(smooth)P-1"}));
    QCOMPARE(result->data()->size(), g->data()->size());
}

void TestDerivedOps::nullSourceGivesNull()
{
    TestWorkbench wb;
    for (Op op : {Smooth, Derivative, Normalize, BaseLine, Difference, Enhance, KAlign})
        QCOMPARE(derive(wb.window, op, nullptr), nullptr);
    // A refused source must not leave an empty graph behind either.
    QCOMPARE(wb->ui->customPlot->graphCount(), 0);
}

void TestDerivedOps::degenerateCurves_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("no points") << false << QVector<double>{} << QVector<double>{};
    QTest::newRow("one point") << false << QVector<double>{5} << QVector<double>{3};
    QTest::newRow("NaN value") << false << QVector<double>{1, 2, 3} << QVector<double>{4, nan, 9};
    QTest::newRow("zero on a log axis") << true << QVector<double>{1, 2, 3}
                                        << QVector<double>{4, 0, 9};
    // Equal values have no spread, so a normalization that divided by it would give 0 / 0.
    QTest::newRow("equal values") << false << QVector<double>{1, 2, 3} << QVector<double>{4, 4, 4};
}

void TestDerivedOps::degenerateCurves()
{
    QFETCH(bool, logAxis);
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    TestWorkbench wb;
    setYLog(wb.window, logAxis);
    QCPGraph* g = addCurve(wb.window, "Q-1", keys, values);
    for (Op op : {Smooth, Derivative, Normalize, BaseLine, Difference, Enhance, KAlign}) {
        // Null is an accepted answer for such a source; a curve that does come back must be finite
        // at every point. The operations share one workbench, so graphs from earlier ones are
        // still in the plot.
        QCPGraph* result = derive(wb.window, op, g);
        if (!result)
            continue;
        for (auto it = result->data()->constBegin(); it != result->data()->constEnd(); ++it)
            QVERIFY2(std::isfinite(it->key) && std::isfinite(it->value),
                     qPrintable(result->name() + ": " + pointsOf(result)));
    }
}

// Q_OBJECT is used in a source file here, so the moc output is included below, after the class it
// describes.
QTEST_MAIN(TestDerivedOps)
#include "tst_derivedops.moc"
