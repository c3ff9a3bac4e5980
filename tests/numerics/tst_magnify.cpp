/*
 * Checks the magnify steps of VorlixWorkbench, which stretch a curve along x between given lines
 * or raise its values to a power along y. Most forms read an untouched source copy and write into
 * the chart curve of a given name, so repeating a step gives the same points; the two-line forms
 * work on the curve itself and add up. The tests compare points as text, except the last, which
 * holds the group step with kept keys against the plain one bit by bit.
 */
#include <QTest>
#include <algorithm>
#include <cstring>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "numerics/keycolumns.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

namespace {
enum Form { YMagnify, XOneLine, XThreeLines, GroupedY, GroupedXOneLine, GroupedXThreeLines };

// The target name and the lines at 10, 20 and 40 are fixed, and the expected points in the table
// rest on them. The grouped forms get a list of one source and no target name, since they find the
// target through the source's own name.
void magnify(VorlixWorkbench* w, Form form, QCPGraph* source, double scale)
{
    QList<QCPGraph*> group{source};
    switch (form) {
    case YMagnify: w->setMagnify_for_Curve_yAxis(source, QStringLiteral("B-1"), scale); break;
    case XOneLine: w->setMagnify_for_Curve_xAxis(source, QStringLiteral("B-1"), scale, 10); break;
    case XThreeLines:
        w->setMagnify_for_Curve_xAxis_threeLines(source, QStringLiteral("B-1"), scale, 10, 20, 40);
        break;
    case GroupedY: w->setMagnify_for_GroupedCurve_yAxis(&group, scale); break;
    case GroupedXOneLine: w->setMagnify_for_GroupedCurve_xAxis(&group, scale, 10); break;
    case GroupedXThreeLines:
        w->setMagnify_for_GroupedCurve_xAxis_threeLines(&group, scale, 10, 20, 40);
        break;
    }
}
} // namespace

class TestMagnify : public QObject
{
    Q_OBJECT
private slots:
    void sourceAndTargetFormsDoNotAccumulate_data();
    void sourceAndTargetFormsDoNotAccumulate();
    void yMagnify_data();
    void yMagnify();
    void twoLineFormAccumulates();
    void missingTargetChangesNothing();
    void keptKeysGiveTheSamePoints_data();
    void keptKeysGiveTheSamePoints();

private:
    TestEnvironment env;
};

void TestMagnify::sourceAndTargetFormsDoNotAccumulate_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("expected");
    // Scale 2; a grouped source named "A-1:B-1" writes into the chart curve B-1.
    // Every point has a value of its own, so a point moved to the wrong key
    // or a value changed shows.
    const QVector<double> oneLineKeys{0, 5, 12, 20};
    const QVector<double> oneLineValues{3, 7, 5, 9};
    const QVector<double> threeLineKeys{5, 15, 20, 30, 40, 50};
    const QVector<double> threeLineValues{3, 7, 5, 9, 6, 8};
    // Keys up to the line at 10 stay. Beyond it, distances double from the first key past the
    // line, not from the line itself: 12 stays and 20 goes to 12 + 8 * 2 = 28.
    QTest::newRow("one line") << int(XOneLine) << "B-1" << oneLineKeys << oneLineValues
                              << "0:3 5:7 12:5 28:9";
    QTest::newRow("grouped one line") << int(GroupedXOneLine) << "A-1:B-1" << oneLineKeys << oneLineValues
                                      << "0:3 5:7 12:5 28:9";
    // From 10 to 20 distances double, so 15 goes to 20 and 20 to 30. The stretch from 20 to 40 is
    // squeezed into 30 to 40, which takes 30 to 35, and keys from 40 on stay where they are.
    QTest::newRow("three lines") << int(XThreeLines) << "B-1" << threeLineKeys << threeLineValues
                                 << "5:3 20:7 30:5 35:9 40:6 50:8";
    QTest::newRow("grouped three lines") << int(GroupedXThreeLines) << "A-1:B-1" << threeLineKeys
                                         << threeLineValues << "5:3 20:7 30:5 35:9 40:6 50:8";
    // On the log axis y' = y^2, then the lowest point back where it was:
    // 4, 64, 16 divided by 4 / 2.
    QTest::newRow("y") << int(YMagnify) << "B-1" << QVector<double>{1, 2, 3} << QVector<double>{2, 8, 4}
                       << "1:2 2:32 3:8";
    QTest::newRow("grouped y") << int(GroupedY) << "A-1:B-1" << QVector<double>{1, 2, 3}
                               << QVector<double>{2, 8, 4} << "1:2 2:32 3:8";
}

void TestMagnify::sourceAndTargetFormsDoNotAccumulate()
{
    QFETCH(int, form);
    QFETCH(QString, sourceName);
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(QString, expected);
    TestWorkbench wb;
    wb->ui->customPlot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    QCPGraph* target = addCurve(wb.window, "B-1", keys, values);
    // For a grouped source named "A-1:B-1" this curve carries the first part of the name; it must
    // stay as it was, since the part after the colon names the target.
    QCPGraph* other = addCurve(wb.window, "A-1", keys, values);
    // Copied before the first step, so it holds the original points that each step starts from.
    QCPGraph* source = wb->copyGraph(target);
    source->setName(sourceName);
    const QString sourcePoints = pointsOf(source);

    magnify(wb.window, Form(form), source, 2);
    QCOMPARE(pointsOf(target), expected);
    // The second run must not build on the first: starting from the target, the one-line form
    // would take 28 on to 44.
    magnify(wb.window, Form(form), source, 2);
    QCOMPARE(pointsOf(target), expected);
    QCOMPARE(pointsOf(source), sourcePoints);
    QCOMPARE(pointsOf(other), sourcePoints);
}

void TestMagnify::yMagnify_data()
{
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("expected");
    // Values 2, 4, 8.
    QTest::newRow("log, scale 1 keeps the curve") << true << 1.0 << "1:2 2:4 3:8";
    // 8, 32, 128 divided by (2^2 * 2) / 2.
    QTest::newRow("log, scale 2") << true << 2.0 << "1:2 2:8 3:32";
    // On a linear axis the lowest point is not put back, so 2, 4, 8 simply become 4, 16, 64.
    QTest::newRow("linear, scale 2 is the square") << false << 2.0 << "1:4 2:16 3:64";
}

void TestMagnify::yMagnify()
{
    QFETCH(bool, logAxis);
    QFETCH(double, scale);
    QFETCH(QString, expected);
    TestWorkbench wb;
    wb->ui->customPlot->yAxis->setScaleType(logAxis ? QCPAxis::stLogarithmic
                                                    : QCPAxis::stLinear);
    QCPGraph* target = addCurve(wb.window, "B-1", {1, 2, 3}, {2, 4, 8});
    QCPGraph* source = wb->copyGraph(target);
    wb->setMagnify_for_Curve_yAxis(source, QStringLiteral("B-1"), scale);
    QCOMPARE(pointsOf(target), expected);
}

void TestMagnify::twoLineFormAccumulates()
{
    TestWorkbench wb;
    QCPGraph* g = addCurve(wb.window, "B-1", {5, 15, 20, 25}, {1, 2, 3, 4});
    // Measured from the line at 10, 15 goes to 10 + 5 * 2 = 20 and 20 goes to 30. Keys past the
    // second line move along by the same 10, so 25 becomes 35.
    wb->setMagnify_for_Curve_xAxis_twoLines(g, 2, 10, 20);
    QCOMPARE(pointsOf(g), QStringLiteral("5:1 20:2 30:3 35:4"));
    QList<QCPGraph*> curves{g};
    // Starts from the moved keys, with the lines still at 10 and 20: 20 goes to 30, and 30 and 35,
    // now past the second line, shift by 10.
    wb->setMagnify_for_GroupedCurve_xAxis_twoLines(&curves, 2, 10, 20);
    QCOMPARE(pointsOf(g), QStringLiteral("5:1 30:2 40:3 45:4"));
}

void TestMagnify::missingTargetChangesNothing()
{
    TestWorkbench wb;
    QCPGraph* g = addCurve(wb.window, "B-1", {5, 15}, {1, 2});
    QCPGraph* source = wb->copyGraph(g);
    // No chart curve is called C-1, so there is nothing to write to; the calls after it cover the
    // same gap along y and a null source. B-1 must come through all of them unchanged.
    wb->setMagnify_for_Curve_xAxis(source, QStringLiteral("C-1"), 2, 0);
    wb->setMagnify_for_Curve_yAxis(source, QStringLiteral("C-1"), 2);
    wb->setMagnify_for_Curve_xAxis_threeLines(nullptr, QStringLiteral("B-1"), 2);
    wb->setMagnify_for_Curve_xAxis_twoLines(nullptr, 2);
    QCOMPARE(pointsOf(g), QStringLiteral("5:1 15:2"));
}

void TestMagnify::keptKeysGiveTheSamePoints_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("effect");
    QTest::addColumn<double>("between");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("targetSize");
    QTest::addColumn<QString>("expected");
    // Keys of no short decimal form, so that a rounding of its own shows.
    const QVector<double> keys{0.1, 0.7, 1.3, 2.9, 3.3, 4.1, 5.9, 7.3};
    // A line at -1 counts as not set. An empty expected text means that the two ways are compared
    // only with each other.
    QTest::newRow("whole curve stretched") << keys << 1.37 << 0.0 << -1.0 << -1.0 << 8 << "";
    QTest::newRow("three lines inside the curve") << keys << 0.61 << 1.0 << 3.0 << 6.0 << 8 << "";
    QTest::newRow("no end line: the rest moves rigidly")
        << keys << 2.3 << 0.5 << 3.0 << -1.0 << 8 << "";
    // Keys that meet keep one point each, the later one, as before.
    QTest::newRow("keys that meet") << QVector<double>{1, 1 + 1e-15, 1 + 2e-15, 2} << 1e-3 << 1.0
                                    << -1.0 << -1.0 << 4 << "1:12 1.001:13";
    // A key that would be no number leaves the curve as it was.
    QTest::newRow("keys beyond the largest double")
        << QVector<double>{1, 1e300, 1e306, 1e307} << 1e5 << 0.0 << -1.0 << -1.0 << 4
        << "1:10 1e+300:11 1e+306:12 1e+307:13";
    // Five points against eight source keys, so the target can't be updated point by point.
    QTest::newRow("target of other points") << keys << 1.37 << 0.0 << -1.0 << -1.0 << 5 << "";
}

// The group step with the sources' keys kept, beside the step over the
// sources alone: the same points to the last bit, refusals included.
void TestMagnify::keptKeysGiveTheSamePoints()
{
    QFETCH(QVector<double>, keys);
    QFETCH(double, scale);
    QFETCH(double, effect);
    QFETCH(double, between);
    QFETCH(double, end);
    QFETCH(int, targetSize);
    QFETCH(QString, expected);
    QVector<double> values;
    for (int i = 0; i < keys.size(); ++i)
        values << 10 + i;
    TestWorkbench wb;
    QList<QCPGraph*> sources;
    QVector<QCPGraph*> targets;
    for (const char* name : {"A-1", "B-1"}) {
        // Two identical pairs of target and source: A-1 takes the way with kept keys, B-1 the
        // plain one.
        QCPGraph* target = addCurve(wb.window, name, keys, values);
        QCPGraph* source = wb->copyGraph(target);
        sources << source;
        // A target edited since the copy was taken is built anew.
        if (targetSize != keys.size())
            target->data()->set(QVector<QCPGraphData>(targetSize, QCPGraphData(0.5, 1)));
        targets << target;
    }
    KeyColumns kept;
    // Only the first source's keys are kept. They are taken before the first step and used for
    // both, which works because the steps leave the sources alone.
    kept.take(sources.at(0));
    QList<QCPGraph*> withKeys{sources.at(0)};
    QList<QCPGraph*> without{sources.at(1)};
    // The first round meets the target as set up above, the second one the points the first has
    // written.
    for (int step = 0; step < 2; ++step) {
        wb->setMagnify_for_GroupedCurve_xAxis_threeLines(&withKeys, scale, effect, between, end,
                                                         &kept);
        wb->setMagnify_for_GroupedCurve_xAxis_threeLines(&without, scale, effect, between, end);
        // Fetched in each round, in case a step gives the target another container.
        const QCPGraphDataContainer* a = targets.at(0)->data().data();
        const QCPGraphDataContainer* b = targets.at(1)->data().data();
        // Must come first: std::equal is given no end for the second range and would read past it
        // if that were shorter.
        QCOMPARE(a->size(), b->size());
        QVERIFY(std::equal(a->constBegin(), a->constEnd(), b->constBegin(),
                           [](const QCPGraphData& p, const QCPGraphData& q) {
                               // Compares bits, not values, so even 0.0 and -0.0 would count as
                               // different.
                               return std::memcmp(&p, &q, sizeof p) == 0;
                           }));
    }
    if (!expected.isEmpty())
        QCOMPARE(pointsOf(targets.at(0)), expected);
    // The keys must still be held after both rounds, or the comparison would not have been about
    // kept keys.
    QVERIFY(kept.find(sources.at(0)));
}

QTEST_MAIN(TestMagnify)
#include "tst_magnify.moc"
