/*
 * Checks the workbench's debug dumps in two ways: by the text lines they write and by the
 * reference lines that some of them draw on the chart. DebugLines gathers the text from the moment
 * it is created, so it is set up just before the calls whose output is compared.
 * referenceLineNames reads the drawn lines back from the workbench's reference line set. Bad
 * input, such as null rows, unknown curves and indices out of range, is part of the expected
 * output.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "interaction/referencelineset.h"
#include "support/chartfixtures.h"
#include "support/debuglines.h"
#include "support/testenvironment.h"

class TestDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void plainDumps();
    void numberListMarksChart_data();
    void numberListMarksChart();
    void jsonPointList();
    void indexListStaysInBounds();
    void arrowListDump();
    void matrixWithShortRow();
};

// Lists the vertical lines first, then the horizontal ones, whatever order they were drawn in. The
// first data point is enough, since a vertical line has one key and a horizontal line one value
// along its length. A line without data would break this.
static QStringList referenceLineNames(VorlixWorkbench* wb)
{
    QStringList names;
    for (QCPGraph* line : wb->referenceLines()->verticalLines())
        names.append(QStringLiteral("v ") + QString::number(line->data()->constBegin()->key));
    for (QCPGraph* line : wb->referenceLines()->horizonLines())
        names.append(QStringLiteral("h ") + QString::number(line->data()->constBegin()->value));
    return names;
}

void TestDiagnostics::plainDumps()
{
    TestEnvironment env;
    TestWorkbench wb;
    DebugLines debug;
    // A single value shares a line with its name, while a list puts the name on a line of its own
    // and numbers its strings from 0.
    wb->debugVariable(QStringLiteral("count"), 3);
    wb->debugVariable(QStringLiteral("flag"), false);
    wb->debugVariable(QStringLiteral("names"), QStringList{"Al-1", "Ga-1"});
    wb->debugVariable(QStringLiteral("points"), QList<QPoint>{QPoint(1, 2)});
    QCOMPARE(debug.lines(), QStringList({"count: 3", "flag: false", "names", "0: Al-1", "1: Ga-1",
                                         "points", "point_x: 1 point_y: 2"}));
}

void TestDiagnostics::numberListMarksChart_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("vertical") << "vertical" << QStringList{"v 2", "v 5"};
    QTest::newRow("horizon") << "horizon" << QStringList{"h 2", "h 5"};
    // Any other type writes its lines but draws nothing.
    QTest::newRow("other") << "diagonal" << QStringList{};
}

void TestDiagnostics::numberListMarksChart()
{
    QFETCH(QString, type);
    QFETCH(QStringList, lines);
    TestEnvironment env;
    TestWorkbench wb;
    DebugLines debug;
    // The text is the same for the three types; the type decides just what is drawn, so the chart
    // is compared separately.
    wb->debugVariable(QStringLiteral("peaks"), QList<double>{2, 5}, type);
    QCOMPARE(debug.lines(), QStringList({"peaks", "counts: 2", "peak 0 pos: 2", "peak 1 pos: 5"}));
    QCOMPARE(referenceLineNames(wb.window), lines);
}

void TestDiagnostics::jsonPointList()
{
    TestEnvironment env;
    TestWorkbench wb;
    // An empty array draws one horizontal line at 1.
    wb->debugVariable(QStringLiteral("empty"), QJsonArray(), QStringLiteral("jsonPointList"));
    QCOMPARE(referenceLineNames(wb.window), QStringList{"h 1"});

    // A second workbench starts with a clean chart, so the line drawn for the empty array doesn't
    // enter the next comparison.
    TestWorkbench other;
    addCurve(other.window, QStringLiteral("B-1"), {1, 2}, {3, 4}, Qt::blue);
    // The first point draws a vertical line at its xPos 7. The second names a missing curve, which
    // ends the loop, so the valid third point at 9 isn't drawn.
    const QJsonArray points = {QJsonObject{{"xPos", 7}, {"yPos", 20}, {"graphName", "B-1"}},
                               QJsonObject{{"xPos", 8}, {"yPos", 30}, {"graphName", "Gone-1"}},
                               QJsonObject{{"xPos", 9}, {"yPos", 40}, {"graphName", "B-1"}}};
    DebugLines debug;
    other->debugVariable(QStringLiteral("points"), points, QStringLiteral("jsonPointList"));
    // It stops at the curve that is not on the chart: no closing line.
    QCOMPARE(referenceLineNames(other.window), QStringList{"v 7"});
    QVERIFY(debug.lines().contains(QStringLiteral("return because graph Gone-1 cannot be found")));
    // With the type "list" the same array adds no line, so the count stays at the 1 from the call
    // before.
    other->debugVariable(QStringLiteral("points"), points, QStringLiteral("list"));
    QCOMPARE(referenceLineNames(other.window).size(), 1);
}

void TestDiagnostics::indexListStaysInBounds()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("Al-1"), {10, 20, 30}, {1, 2, 3});
    // Three points allow indices 0 to 2. 1.7 is cut down to 1 and gives key 20, 2 gives key 30,
    // and -1, 3 and 100 are dropped, so the count in the text is 2 and not 5.
    QList<double> indices = {1.7, -1, 2, 3, 100};
    DebugLines debug;
    // Neither the name nor the type shows in the result: the heading is a fixed text, and the
    // lines come out vertical despite "horizon".
    wb->debugIndexList(QStringLiteral("ignored"), &indices, curve, QStringLiteral("horizon"));
    QCOMPARE(debug.lines(), QStringList({"src_Al_Curve_AnchorPos_Collection", "counts: 2",
                                         "peak 0 pos: 20", "peak 1 pos: 30"}));
    QCOMPARE(referenceLineNames(wb.window), QStringList({"v 20", "v 30"}));
    QCOMPARE(wb->get_pointPos_by_index(QStringLiteral("Al-1"), 0), 10.0);
    // An unknown curve gives -1, which a caller must tell apart from a real key of -1.
    QCOMPARE(wb->get_pointPos_by_index(QStringLiteral("none"), 0), -1.0);
}

void TestDiagnostics::arrowListDump()
{
    TestEnvironment env;
    TestWorkbench wb;
    ArrowList list;
    auto* arrow = new ArrowData(7, nullptr, QStringLiteral("Al-1"), QStringLiteral("Ga-1"), QString());
    arrow->setStartKey(1.5);
    arrow->setEndKey(2);
    list.append(arrow);
    // A null entry is counted and gets its own line in the dump instead of being skipped.
    list.append(nullptr);
    DebugLines debug;
    wb->printArray(list);
    QCOMPARE(debug.lines(),
             QStringList({"array.count(): 2",
                          "i: 0 startCurve: Al-1 endCurve: Ga-1 startKey: 1.5 endKey: 2 actionId: 7",
                          "arrowData is nullptr"}));
    // The test doesn't delete the arrow it made with new; it leaves that to this call, which must
    // also cope with the null entry and leave the list empty.
    list.deleteAllArrowData(nullptr);
    QVERIFY(list.isEmpty());
}

void TestDiagnostics::matrixWithShortRow()
{
    TestEnvironment env;
    TestWorkbench wb;
    QList<double> first = {5, 123.456};
    QList<double> shortRow = {7};
    // The second row is shorter than the first and the third is null. Together, the null row here
    // and the null matrix passed afterwards add a single empty line.
    QList<QList<double>*> matrix = {&first, &shortRow, nullptr};
    DebugLines debug;
    wb->showMatrix(&matrix);
    wb->showMatrix(nullptr);
    QCOMPARE(debug.lines(), QStringList({"05 123.456 ", "07 ", ""}));
    QVarLengthArray<QVarLengthArray<double>> twoD;
    twoD.append(QVarLengthArray<double>({1, 2}));
    twoD.append(QVarLengthArray<double>({3}));
    // A fresh collector leaves out the matrix lines above. The grid is written last row first, and
    // its stated width of 2 comes from the first row, though the last has one value.
    DebugLines more;
    wb->debugVariable(QStringLiteral("grid"), twoD);
    QCOMPARE(more.lines(), QStringList({"description: grid", "This is a 2D array: Vertical x Horizon == 2 x 2",
                                        "3 ", "1 2 ", " debug 2D Array finished"}));
}

QTEST_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
