#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

namespace {
enum Form { YMagnify, XOneLine, XThreeLines, GroupedY, GroupedXOneLine, GroupedXThreeLines };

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
    QTest::newRow("one line") << int(XOneLine) << "B-1" << oneLineKeys << oneLineValues
                              << "0:3 5:7 12:5 28:9";
    QTest::newRow("grouped one line") << int(GroupedXOneLine) << "A-1:B-1" << oneLineKeys << oneLineValues
                                      << "0:3 5:7 12:5 28:9";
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
    QCPGraph* other = addCurve(wb.window, "A-1", keys, values);
    QCPGraph* source = wb->copyGraph(target);
    source->setName(sourceName);
    const QString sourcePoints = pointsOf(source);

    magnify(wb.window, Form(form), source, 2);
    QCOMPARE(pointsOf(target), expected);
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
    wb->setMagnify_for_Curve_xAxis_twoLines(g, 2, 10, 20);
    QCOMPARE(pointsOf(g), QStringLiteral("5:1 20:2 30:3 35:4"));
    QList<QCPGraph*> curves{g};
    wb->setMagnify_for_GroupedCurve_xAxis_twoLines(&curves, 2, 10, 20);
    QCOMPARE(pointsOf(g), QStringLiteral("5:1 30:2 40:3 45:4"));
}

void TestMagnify::missingTargetChangesNothing()
{
    TestWorkbench wb;
    QCPGraph* g = addCurve(wb.window, "B-1", {5, 15}, {1, 2});
    QCPGraph* source = wb->copyGraph(g);
    wb->setMagnify_for_Curve_xAxis(source, QStringLiteral("C-1"), 2, 0);
    wb->setMagnify_for_Curve_yAxis(source, QStringLiteral("C-1"), 2);
    wb->setMagnify_for_Curve_xAxis_threeLines(nullptr, QStringLiteral("B-1"), 2);
    wb->setMagnify_for_Curve_xAxis_twoLines(nullptr, 2);
    QCOMPARE(pointsOf(g), QStringLiteral("5:1 15:2"));
}

QTEST_MAIN(TestMagnify)
#include "tst_magnify.moc"
