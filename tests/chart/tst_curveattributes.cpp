/*
 * Checks that the attributes kept for a curve stay with it when it is copied, covered, split,
 * merged, restored or saved and reopened, and that they go when the curve goes. A fresh window is
 * opened before each test. The main test gives one curve a value in every attribute, takes one
 * road, and compares the attributes of the resulting curve, as text, with those read before.
 * Records are found by graph pointer, so the tests also check that none outlives its graph.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// A curve's record through every road that copies, rebuilds or drops a
// curve. Marker size, length, height and dot distance live in memory only:
// no saved file carries them (the undo snapshot carries all but the dot
// distance), and a reopened curve measures its own length and height.
namespace {
const QStringList kAllAttributes{"color",       "highlightColor", "yUnit",  "isProtected",
                                 "markerShape", "markerSize",     "length", "height",
                                 "dotDistance", "group"};

// The name includes the alpha, so a lost transparency counts as a difference. An unset value gives
// a text that no real value produces.
QString text(const std::optional<QColor>& color)
{
    return color ? color->name(QColor::HexArgb) : QStringLiteral("<none>");
}
QString text(const std::optional<QString>& value)
{
    return value ? *value : QStringLiteral("<none>");
}
// Takes the attributes that QString::number accepts; for colours and strings the plain overloads
// above are preferred to the template.
template <typename T> QString text(const std::optional<T>& value)
{
    return value ? QString::number(*value) : QStringLiteral("<none>");
}

// One attribute of a curve as text, the group included.
QString attribute(VorlixWorkbench* wb, QCPGraph* graph, const QString& name)
{
    // The group is not read from this record but asked of the window at the end.
    const CurveAttributes a = wb->curveAttributes()->of(graph);
    if (name == QLatin1String("color"))
        return text(a.color);
    if (name == QLatin1String("highlightColor"))
        return text(a.highlightColor);
    if (name == QLatin1String("yUnit"))
        return text(a.yUnit);
    if (name == QLatin1String("isProtected"))
        return text(a.isProtected);
    if (name == QLatin1String("markerShape"))
        return text(a.markerShape);
    if (name == QLatin1String("markerSize"))
        return text(a.markerSize);
    if (name == QLatin1String("length"))
        return text(a.length);
    if (name == QLatin1String("height"))
        return text(a.height);
    if (name == QLatin1String("dotDistance"))
        return text(a.dotDistance);
    // A name that matched nothing above ends up here as well and yields the group id, where 0
    // means no group.
    return QString::number(wb->getGroupId(graph));
}

// Si-1 with a value other than the default in every attribute, and a
// second curve of its file.
QCPGraph* decoratedCurve(VorlixWorkbench* wb)
{
    // Five points leave some on either side of a split at 30.
    QCPGraph* si = addCurve(wb, QStringLiteral("Si-1"), {10, 20, 30, 40, 50}, {1, 2, 3, 4, 5});
    addCurve(wb, QStringLiteral("B-1"), {10, 20}, {7, 8}, QColor(0, 0, 255));
    wb->setColorOperation(si, QColor(12, 34, 56));
    // setHighLightColor takes no curve and works on the legend-clicked one, so this has to be set
    // first.
    wb->legendClickedGraph = si;
    wb->setHighLightColor(QColor(201, 102, 51));
    wb->setCurveYUnit(si, QStringLiteral("c/s"));
    wb->setProtectedOperation(si);
    wb->setCurve_scatterStyle(si, 7);
    // The reference leads into the store itself; it is used up here before other calls can change
    // the store.
    CurveAttributes& a = wb->curveAttributes()->edit(si);
    a.markerSize = 11;
    // Length and height do not follow from the points, whose keys span 40 and whose values span 4.
    // A value measured anew is thus told from one carried over.
    a.length = 123;
    a.height = 45;
    a.dotDistance = 6.5;
    // The group is set through the window, as it has no field in the record.
    wb->setGroupId(si, 4);
    return si;
}

void selectOnly(VorlixWorkbench* wb, QCPGraph* graph)
{
    // Clears the selection first, because the split and the merge act on what is selected.
    wb->deSelectAll();
    wb->setCurveSelected(graph, true);
}

// Splits Si-1 at 30 with the split line, as "Split selected" does.
void splitAt30(VorlixWorkbench* wb, QCPGraph* si)
{
    selectOnly(wb, si);
    // The key 30 places the split; the 0 is not a value of the curve, which is 3 there.
    wb->splitSingleGraph_by_point(si, QCPGraphData(30, 0));
}
} // namespace

class TestCurveAttributes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordGoesWithItsGraph();
    void everyRoadKeepsTheAttributes_data();
    void everyRoadKeepsTheAttributes();
    void removedCurveLeavesNoRecord_data();
    void removedCurveLeavesNoRecord();
    void sourceWithoutRecordLeavesTheCoveredOne();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestCurveAttributes::init()
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(cEngineer));
}

void TestCurveAttributes::cleanup()
{
    m_wb.reset();
    m_env.reset();
}

void TestCurveAttributes::recordGoesWithItsGraph()
{
    // A bare plot and store are used here, with no window that could tidy up in between.
    QCustomPlot plot;
    CurveAttributeStore store;
    QCPGraph* a = plot.addGraph();
    QCPGraph* b = plot.addGraph();
    store.edit(a).color = QColor(Qt::red);
    store.edit(a).markerSize = 9;
    store.setMathModeCopy(a, {QCPGraphData(1, 2)});
    store.copy(a, b);
    QVERIFY(store.of(b) == store.of(a));
    // copy() carries the record over but not the math mode copy, so only the source is listed.
    QVERIFY(store.mathModeGraphs() == QList<QCPGraph*>{a});
    // A record made again after a clear still goes with its graph.
    store.clear();
    store.edit(a).isProtected = true;
    store.edit(b).isProtected = true;
    // The store is not told of the removal: it has to notice by itself that the graph is gone.
    plot.removeGraph(a);
    QCOMPARE(store.graphs(), QList<QCPGraph*>{b});
    QVERIFY(store.mathModeGraphs().isEmpty());
    plot.removeGraph(b);
    QCOMPARE(store.count(), 0);
}

void TestCurveAttributes::everyRoadKeepsTheAttributes_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("kept");
    // "grouped": the piece is in a group again (the split and the merge
    // regroup their results under new ids).
    QTest::addColumn<bool>("grouped");
    // Without length, height and group: the parts measure the first two and are put into a new
    // group.
    const QStringList own{"color",       "highlightColor", "yUnit",      "isProtected",
                          "markerShape", "markerSize",     "dotDistance"};
    const QStringList stored{"color",       "highlightColor", "yUnit",
                             "isProtected", "markerShape",    "group"};
    QTest::newRow("working copy") << "copy" << kAllAttributes << true;
    QTest::newRow("cover") << "cover" << kAllAttributes << true;
    // A piece measures its own length and height.
    QTest::newRow("split, left part") << "split left" << own << true;
    QTest::newRow("split, right part") << "split right" << own << true;
    QTest::newRow("merge of the parts") << "merge" << own << true;
    QTest::newRow("snapshot and restore")
        << "snapshot"
        << QStringList{"color",      "highlightColor", "yUnit",  "isProtected", "markerShape",
                       "markerSize", "length",         "height", "group"}
        << true;
    QTest::newRow("save and reopen, .tsl") << "tsl" << stored << true;
    QTest::newRow("save and reopen, .txt") << "txt" << stored << true;
}

void TestCurveAttributes::everyRoadKeepsTheAttributes()
{
    QFETCH(QString, road);
    QFETCH(QStringList, kept);
    QFETCH(bool, grouped);
    QCPGraph* si = decoratedCurve(wb());
    QMap<QString, QString> before;
    for (const QString& name : kAllAttributes)
        before.insert(name, attribute(wb(), si, name));
    // Each attribute must be set at the start, or a lost one would compare as equal to one that
    // was never there.
    QVERIFY2(!before.values().contains(QStringLiteral("<none>")),
             qPrintable(QStringList(before.keys()).join(',') + '=' + before.values().join(',')));

    VorlixWorkbench* reader = wb();
    // Declared out here because reader and result point into this second window until the end of
    // the test.
    std::unique_ptr<TestWorkbench> other;
    QCPGraph* result = nullptr;
    if (road == QLatin1String("copy")) {
        result = wb()->copyGraph(si);
    } else if (road == QLatin1String("cover")) {
        // A curve brought back from its backup, as the rework windows do.
        QCPGraph* backup = wb()->copyGraph(si);
        // With the record gone, the attributes can come back only from the backup.
        wb()->curveAttributes()->remove(si);
        wb()->coverGraph(backup, si);
        result = si;
    } else if (road.startsWith(QLatin1String("split"))) {
        splitAt30(wb(), si);
        result = wb()->findGraph(road.endsWith(QLatin1String("left")) ? QStringLiteral("Si-1`L")
                                                                      : QStringLiteral("Si-1`R"));
    } else if (road == QLatin1String("merge")) {
        splitAt30(wb(), si);
        // Selecting the left part is enough: the merge finds its right part and leaves one curve
        // under the old name.
        selectOnly(wb(), wb()->findGraph(QStringLiteral("Si-1`L")));
        QCOMPARE(wb()->on_actionMerge_selected_2_triggered(), QStringLiteral("done"));
        result = wb()->findGraph(QStringLiteral("Si-1"));
        QCOMPARE(curveNames(wb()), (QStringList{"Si-1", "B-1"}));
    } else if (road == QLatin1String("snapshot")) {
        wb()->z_stackPush(QStringLiteral("before [Test]"));
        wb()->clearCurves();
        QVERIFY(!wb()->findGraph(QStringLiteral("Si-1")));
        // The store is empty at this point, so whatever the restored curve shows has come from the
        // snapshot.
        QCOMPARE(wb()->curveAttributes()->count(), 0);
        wb()->z_stackUndo();
        // Looked up by name, since si pointed to a graph that was cleared.
        result = wb()->findGraph(QStringLiteral("Si-1"));
    } else {
        // The name of the road doubles as the file extension.
        const QString path = m_env->filePath(QStringLiteral("saved.") + road);
        if (road == QLatin1String("tsl"))
            wb()->dataSave_toTsl_v2(path, wb()->getAllCurves());
        else
            QCOMPARE(wb()->dataSave_toTxt(path, wb()->getAllCurves()), path);
        QCOMPARE(m_wb->prompter->messageCount(), 0);
        // A new window holds nothing of the first one in memory, so the attributes must come from
        // the file.
        other = std::make_unique<TestWorkbench>(cEngineer);
        reader = other->window;
        reader->openPaths({path});
        result = reader->findGraph(QStringLiteral("Si-1"));
    }
    QVERIFY(result);

    // An attribute outside the kept list is not compared. The group is the exception: its id may
    // differ, but whether there is one must match.
    for (const QString& name : kAllAttributes) {
        const QString after = attribute(reader, result, name);
        if (kept.contains(name))
            QVERIFY2(after == before.value(name),
                     qPrintable(name + QStringLiteral(": ") + after +
                                QStringLiteral(" instead of ") + before.value(name)));
        else if (name == QLatin1String("group"))
            QCOMPARE(after != QLatin1String("0"), grouped);
    }
    // The pens of a drawn curve follow the record.
    if (road != QLatin1String("copy")) {
        QCOMPARE(result->pen().color(), QColor(12, 34, 56));
        QCOMPARE(result->selectionDecorator()->pen().color(), QColor(201, 102, 51));
    }
}

void TestCurveAttributes::removedCurveLeavesNoRecord_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("removed from the chart") << "remove";
    QTest::newRow("the Delete key") << "delete key";
    QTest::newRow("deleted by the chart itself") << "chart";
    QTest::newRow("merged into its left part") << "merge";
    QTest::newRow("chart rebuilt from a snapshot") << "restore";
    QTest::newRow("working copy dropped") << "working copy";
}

void TestCurveAttributes::removedCurveLeavesNoRecord()
{
    QFETCH(QString, road);
    QCPGraph* si = decoratedCurve(wb());
    QCPGraph* b = wb()->findGraph(QStringLiteral("B-1"));
    // The math mode copy is stored apart from the record and must vanish along with it.
    wb()->curveAttributes()->setMathModeCopy(si, {QCPGraphData(1, 2)});
    QCPGraph* gone = si;
    if (road == QLatin1String("remove")) {
        wb()->removeGraphFromCustomPlot(si);
    } else if (road == QLatin1String("delete key")) {
        selectOnly(wb(), si);
        wb()->legendClickedGraph = si;
        wb()->removeSelectedGraph();
    } else if (road == QLatin1String("chart")) {
        // Goes past the window straight to the chart, so the store has to follow without the
        // window's help.
        wb()->ui->customPlot->removeGraph(si);
    } else if (road == QLatin1String("merge")) {
        splitAt30(wb(), si);
        // The left part lives on in si, which is selected for the merge below; the graph that
        // disappears is the right part.
        gone = wb()->findGraph(QStringLiteral("Si-1`R"));
        QVERIFY(wb()->curveAttributes()->contains(gone));
        selectOnly(wb(), si);
        QCOMPARE(wb()->on_actionMerge_selected_2_triggered(), QStringLiteral("done"));
        QVERIFY(!wb()->findGraph(QStringLiteral("Si-1`R")));
    } else if (road == QLatin1String("restore")) {
        wb()->z_stackPush(QStringLiteral("before [Test]"));
        wb()->z_stackUndo();
        // The undo rebuilt the chart, so the old pointer to B-1 must not be used any more.
        b = wb()->findGraph(QStringLiteral("B-1"));
    } else {
        gone = wb()->copyGraph(si);
        wb()->curveAttributes()->setMathModeCopy(gone, {QCPGraphData(1, 2)});
        QVERIFY(wb()->curveAttributes()->contains(gone));
        wb()->deleteGraph(gone);
    }
    // gone may point to a deleted graph by now; it is only compared as an address, never
    // dereferenced.
    QList<QCPGraph*> chart;
    for (int i = 0; i < wb()->ui->customPlot->graphCount(); ++i)
        chart.append(wb()->ui->customPlot->graph(i));
    // A rebuilt chart may give a new graph the old address.
    if (!chart.contains(gone)) {
        QVERIFY(!wb()->curveAttributes()->contains(gone));
        QVERIFY(!wb()->curveAttributes()->hasMathModeCopy(gone));
    }
    // Every record left belongs to a graph of the chart.
    for (QCPGraph* graph : wb()->curveAttributes()->graphs())
        QVERIFY(chart.contains(graph));
    // The other curve must keep its record, so clearing the whole store on a removal would fail
    // here.
    QVERIFY(wb()->curveAttributes()->contains(b));
}

void TestCurveAttributes::sourceWithoutRecordLeavesTheCoveredOne()
{
    QCPGraph* si = decoratedCurve(wb());
    // A copy by value, so that it still holds the old state after the cover.
    const CurveAttributes before = wb()->curveAttributes()->of(si);
    // A graph without any record: covering with it must replace the points of Si-1 and leave its
    // attributes alone.
    QCPGraph* bare = wb()->addWorkingCopyGraph();
    setGraphData(bare, {1, 2}, {3, 4});
    wb()->coverGraph(bare, si);
    QCOMPARE(keysOf(si), (QVector<double>{1, 2}));
    QVERIFY(wb()->curveAttributes()->of(si) == before);
    // Looking for the missing record must not have created one.
    QVERIFY(!wb()->curveAttributes()->contains(bare));
}

QTEST_MAIN(TestCurveAttributes)
#include "tst_curveattributes.moc"
