/*
 * Checks how the chart window names, finds, lists, measures and removes its curves. A _data slot
 * fills the table and the slot of the same name runs once for each row: it puts named graphs on
 * the chart through add or addAll, calls a method of the window and compares the result, mostly as
 * a list of names in order. Reference lines, hidden curves and working copies are mixed in,
 * because the methods differ in which of these they count. The expected lists and indexes hold
 * only if a row starts with an empty chart, as the slots do not clear it themselves.
 */
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

class TestRegistry : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void nameParts_data();
    void nameParts();
    void upperCase_data();
    void upperCase();
    void makeUnique_data();
    void makeUnique();
    void patterns_data();
    void patterns();
    void legendListsLeaveReferenceLinesOut();
    void allAndShownCurves();
    void lookupTakesFirstInPlotOrder();
    void maxCurveId_data();
    void maxCurveId();
    void curveSeries_data();
    void curveSeries();
    void missingCurvesAreReported();
    void horizontalExtent();
    void workingCopiesStayOutOfEveryList();
    void removal();
    void allOf_data();
    void allOf();
    void curveDataKeepsOnePointPerKey_data();
    void curveDataKeepsOnePointPerKey();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    // Hands the name over unchanged, so a chart can hold two graphs of the same name or one with
    // an empty name. Several slots depend on that.
    QCPGraph* add(const QString& name) const
    {
        QCPGraph* graph = wb()->addGraph();
        graph->setName(name);
        return graph;
    }
    // Names of the form "`Vertical_..." become lines of the vertical list.
    void addAll(const QStringList& names) const
    {
        for (const QString& name : names) {
            QCPGraph* graph = add(name);
            // Only vertical lines are adopted into a list. Names such as "`Horizon" stay ordinary
            // graphs here, so where a slot expects them to be left out, the name alone has to be
            // enough.
            if (name.startsWith(QLatin1String("`Vertical_")))
                wb()->referenceLines()->adopt(graph, ReferenceLineSet::Vertical);
        }
    }
    // Keeps order and duplicates, so comparing the result also checks the order of a list and how
    // often a graph is in it.
    static QStringList names(const QList<QCPGraph*>& graphs)
    {
        QStringList result;
        for (QCPGraph* graph : graphs)
            result << graph->name();
        return result;
    }
};

void TestRegistry::nameParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("dashName");
    QTest::addColumn<QString>("dashId");
    // These texts are returned in place of a name part when get_dash_Name or get_dash_ID refuses
    // the name. The empty name is refused in the same way.
    const QString noName = QStringLiteral("reference line cannot get dash_Name");
    const QString noId = QStringLiteral("reference line cannot get dash_ID");
    QTest::newRow("ordinary") << "B-11"
                              << "B"
                              << "11"
                              << "B"
                              << "11";
    // Splitting at the dashes gives "Si", "" and "3". The id is the last part, so the empty middle
    // part does not become the id.
    QTest::newRow("empty part kept") << "Si--3"
                                     << "Si"
                                     << "3"
                                     << "Si"
                                     << "3";
    // With a single part the first and the last are the same, so base and id are both the whole
    // name.
    QTest::newRow("no dash") << "Si"
                             << "Si"
                             << "Si"
                             << "Si"
                             << "Si";
    QTest::newRow("trailing dash") << "Si-"
                                   << "Si"
                                   << ""
                                   << "Si"
                                   << "";
    QTest::newRow("mark stays in id") << "Si-1~"
                                      << "Si"
                                      << "1~"
                                      << "Si"
                                      << "1~";
    // Base and id are the first and the last part; "AB" belongs to neither.
    QTest::newRow("three parts") << "b-AB-C"
                                 << "b"
                                 << "C"
                                 << "b"
                                 << "C";
    QTest::newRow("line of the vertical list") << "`Vertical_0"
                                               << "`Vertical_0"
                                               << "`Vertical_0" << noName << noId;
    // This name has a dash, so getCurveBase and getCurveId still cut it in two. The get_dash_
    // methods refuse it, which is the difference between the two pairs.
    QTest::newRow("preset") << "`Anti-Negtive Line: Up"
                            << "`Anti"
                            << "Negtive Line: Up" << noName << noId;
    QTest::newRow("empty name") << ""
                                << ""
                                << "" << noName << noId;
    // A grave accent alone does not make a reference line.
    QTest::newRow("split piece") << "Si-1`L"
                                 << "Si"
                                 << "1`L"
                                 << "Si"
                                 << "1`L";
}

void TestRegistry::nameParts()
{
    QFETCH(QString, name);
    // Gives the row for the vertical list its line. The names of the other rows have no graph on
    // the chart, so splitting a name must not depend on finding one.
    addAll({QStringLiteral("`Vertical_0")});
    QTEST(wb()->getCurveBase(name), "base");
    QTEST(wb()->getCurveId(name), "id");
    QTEST(wb()->get_dash_Name(name), "dashName");
    QTEST(wb()->get_dash_ID(name), "dashId");
}

void TestRegistry::upperCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Everything after the first dash changes case and the base does not: "b-ab-c" has the base
    // "b" and becomes "b-AB-C".
    QTest::newRow("parts after the first") << "b-ab-c"
                                           << "b-AB-C";
    QTest::newRow("empty parts kept") << "b-ab--c"
                                      << "b-AB--C";
    QTest::newRow("no dash unchanged") << "si"
                                       << "si";
    QTest::newRow("base keeps case") << "si-1~"
                                     << "si-1~";
    // The case change has to cover letters outside ASCII, while the base "µ" stays as it is.
    QTest::newRow("non-latin") << QString::fromUtf8("µ-é") << QString::fromUtf8("µ-É");
}

void TestRegistry::upperCase()
{
    QFETCH(QString, name);
    QTEST(wb()->setCurveNameDashDescriptionToUpperCase(name), "expected");
}

// A taken name gets "~" appended until no graph on the chart has it. The rows vary the order of
// the taken names, because the result must not depend on it.
void TestRegistry::makeUnique_data()
{
    QTest::addColumn<QStringList>("onChart");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free name") << QStringList{"B-1"} << "A"
                               << "A";
    QTest::newRow("empty chart") << QStringList{} << "A"
                                 << "A";
    QTest::newRow("A then A~") << QStringList{"A", "A~"} << "A"
                               << "A~~";
    // The number of marks does not follow the number of twins: "A" is taken twice, but "A~" is
    // free after one step.
    QTest::newRow("two equal names, one mark") << QStringList{"A", "A"} << "A"
                                               << "A~";
    // One pass would give 'A~', the name of the first graph.
    QTest::newRow("A~ then A") << QStringList{"A~", "A"} << "A"
                               << "A~~";
    // Traced: "A", "A~" and "A~~" are taken in turn, so the third mark gives the first free name,
    // although the graphs stand in the opposite order.
    QTest::newRow("A~~, A~ then A") << QStringList{"A~~", "A~", "A"} << "A"
                                    << "A~~~";
    QTest::newRow("case-sensitive") << QStringList{"a-1"} << "A-1"
                                    << "A-1";
}

void TestRegistry::makeUnique()
{
    QFETCH(QStringList, onChart);
    QFETCH(QString, name);
    addAll(onChart);
    const QString unique = wb()->makeCurveNameUnique(name);
    QTEST(unique, "expected");
    // Checks the promise itself and not just the expected text: no graph may carry the returned
    // name.
    QVERIFY(!wb()->findGraph(unique));
}

// Matches are appended pattern by pattern and duplicates stay. In the mixed list "Si" gives
// nothing, "Si-*" gives Si-1 and Si-2, "*-2" gives Si-2 and B-2, and "B-2" gives B-2 again, five
// entries in all.
void TestRegistry::patterns_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("selected");
    // On the chart: Si-1, Si-2, B-2, C-*, `Vertical_0 (a vertical line) and the preset
    // `Anti-Negtive Line: Up.
    QTest::newRow("mixed list") << QStringList{"Si", "Si-*", "*-2", "B-2"}
                                << QStringList{"Si-1", "Si-2", "Si-2", "B-2", "B-2"};
    QTest::newRow("one curve") << QStringList{"Si-1"} << QStringList{"Si-1"};
    QTest::newRow("missing curve") << QStringList{"Si-9"} << QStringList{};
    QTest::newRow("without dash selects nothing") << QStringList{"Si", "*"} << QStringList{};
    // The leading star is the wildcard and the second one is taken as a literal id, so this finds
    // the curve named "C-*" and does not select the whole chart.
    QTest::newRow("star star is dash id star") << QStringList{"*-*"} << QStringList{"C-*"};
    QTest::newRow("base star keeps reference lines")
        << QStringList{"`Anti-*"} << QStringList{"`Anti-Negtive Line: Up"};
    // The preset does have this id, yet a search by id passes over it, while the search by base in
    // the row before finds it.
    QTest::newRow("id star leaves reference lines out")
        << QStringList{"*-Negtive Line: Up"} << QStringList{};
    // Base and id of this pattern are "Si" and "2", but it must not be read as "Si-2", which is on
    // the chart.
    QTest::newRow("first and last part") << QStringList{"Si-x-2"} << QStringList{};
}

void TestRegistry::patterns()
{
    QFETCH(QStringList, patterns);
    addAll({"Si-1", "Si-2", "B-2", "C-*", "`Vertical_0", "`Anti-Negtive Line: Up"});
    // The caller owns the returned list and has to delete it. The graphs in it still belong to the
    // plot.
    std::unique_ptr<QList<QCPGraph*>> graphs(wb()->get_aBunchof_QCPGraphs(patterns));
    QVERIFY(graphs);
    QTEST(names(*graphs), "selected");
}

void TestRegistry::legendListsLeaveReferenceLinesOut()
{
    // Even an empty chart yields one empty entry at the head of the names, which is why the empty
    // name counts as being in the legend below. The count leaves that entry out.
    QCOMPARE(wb()->getLegendCurveNames(), QStringList{QString()});
    QCOMPARE(wb()->getLegendCurveCount(), 0);
    QVERIFY(!wb()->getLegendFirstGraph());
    QVERIFY(wb()->isCurveName_inVorlixLegend(QString()));

    // "`FreeText-1" stays in although it starts with a grave accent, while "mPoint" and the graph
    // without a name drop out. The empty string in the result is the leading entry, hence four
    // names but a count of three.
    addAll({"`Horizon", "`Vertical_0", "Si-1", "", "mPoint", "B-1", "`FreeText-1"});
    QCOMPARE(wb()->getLegendCurveNames(), (QStringList{"", "Si-1", "B-1", "`FreeText-1"}));
    QCOMPARE(wb()->getLegendCurveCount(), 3);
    QCOMPARE(wb()->getLegendFirstGraph()->name(), QStringLiteral("Si-1"));
    QVERIFY(wb()->isCurveName_inVorlixLegend(QStringLiteral("B-1")));
    QVERIFY(!wb()->isCurveName_inVorlixLegend(QStringLiteral("mPoint")));
    QVERIFY(wb()->isGraphInLegend(wb()->findGraph(QStringLiteral("B-1"))));
    QVERIFY(!wb()->isGraphInLegend(wb()->findGraph(QStringLiteral("`Vertical_0"))));
    QVERIFY(!wb()->isGraphInLegend(nullptr));
    QCOMPARE(names(wb()->getGraphsWithDashId(QStringLiteral("1"))),
             (QStringList{"Si-1", "B-1", "`FreeText-1"}));
    // Only the id of the argument matters: no curve "X-1" exists, and the result is still the
    // curves with the id 1.
    QCOMPARE(wb()->get_CurveNames_with_SameGroup(QStringLiteral("X-1")),
             (QStringList{"Si-1", "B-1", "`FreeText-1"}));
    // The leading empty entry has the empty dash id.
    QCOMPARE(wb()->get_CurveNames_with_SameGroup(QStringLiteral("X-")), QStringList{QString()});
}

void TestRegistry::allAndShownCurves()
{
    addAll({"Si-1", "`Vertical_0", "B-1", "U-1", "`HorizonY2", "Ga-1"});
    // An unremovable line need not carry a reference-line name to be left out.
    wb()->referenceLines()->makeUnRemovable(wb()->findGraph(QStringLiteral("U-1")));
    wb()->findGraph(QStringLiteral("B-1"))->setVisible(false);
    // Hiding B-1 does not take it out of getAllCurves, only out of the shown list. "`HorizonY2" is
    // missing from both by its name, as addAll does not adopt it.
    QCOMPARE(names(wb()->getAllCurves()), (QStringList{"Si-1", "B-1", "Ga-1"}));
    QCOMPARE(names(wb()->getShowedGraphList()), (QStringList{"Si-1", "Ga-1"}));
    QCOMPARE(wb()->getHiddenCurveCount(), 1);
    // A hidden reference line is not a hidden curve, so the count stays at 1.
    wb()->findGraph(QStringLiteral("`Vertical_0"))->setVisible(false);
    QCOMPARE(wb()->getHiddenCurveCount(), 1);
}

void TestRegistry::lookupTakesFirstInPlotOrder()
{
    QCPGraph* first = add(QStringLiteral("Si-1"));
    add(QStringLiteral("B-1"));
    QCPGraph* twin = add(QStringLiteral("Si-1"));
    QCOMPARE(wb()->findGraph(QStringLiteral("Si-1")), first);
    // Indexes start at 0 and follow plot order, with -1 for a name that is not found. Upper and
    // lower case are told apart.
    QCOMPARE(wb()->get_Curve_index(QStringLiteral("B-1")), 1);
    QCOMPARE(wb()->get_Curve_index(QStringLiteral("si-1")), -1);
    QVERIFY(!wb()->findGraph(QStringLiteral("Si-2")));
    // Given a pointer, findGraph answers whether that graph is on the chart: it returns the same
    // pointer or null.
    QCOMPARE(wb()->findGraph(twin), twin);
    QVERIFY(!wb()->findGraph(static_cast<QCPGraph*>(nullptr)));
    // Once the first twin is gone its name leads to the second one. The order is now B-1, Si-1, so
    // the index of Si-1 is 1.
    wb()->deleteGraph(first);
    QCOMPARE(wb()->findGraph(QStringLiteral("Si-1")), twin);
    QCOMPARE(wb()->get_Curve_index(QStringLiteral("Si-1")), 1);
}

void TestRegistry::maxCurveId_data()
{
    QTest::addColumn<QStringList>("onChart");
    QTest::addColumn<int>("maxId");
    // The result has a floor of 1, which an empty chart also gets.
    QTest::newRow("no curves") << QStringList{} << 1;
    // "12~" is not a whole number and reads as 0, so 7 is the largest id although 12 looks larger.
    QTest::newRow("marked name reads as 0") << QStringList{"B-7", "B-12~"} << 7;
    // The ids "0" and "4x" both count as 0, and the floor lifts the result to 1.
    QTest::newRow("never below 1") << QStringList{"B-0", "C-4x"} << 1;
    QTest::newRow("largest") << QStringList{"B-x", "C-30", "D-4"} << 30;
    QTest::newRow("reference lines ignored") << QStringList{"`Vertical_9", "B-2"} << 2;
}

void TestRegistry::maxCurveId()
{
    QFETCH(QStringList, onChart);
    addAll(onChart);
    QTEST(wb()->getMaxCurveId(), "maxId");
}

void TestRegistry::curveSeries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QStringList>("series");
    // A name without a dash gives a null pointer. A name with a dash but no usable id gives an
    // empty list, so callers must tell the two apart.
    QTest::newRow("no dash") << "Si" << true << QStringList{};
    QTest::newRow("marked id") << "Si-3~" << false << QStringList{};
    QTest::newRow("id 0") << "Si-0" << false << QStringList{};
    // The series runs from the given id down to 1 and skips the missing 2. "Si-03" is on the chart
    // too, but it is not the name "Si-3" and stays out.
    QTest::newRow("falling ids") << "Si-3" << false << QStringList{"Si-3", "Si-1"};
    QTest::newRow("from a missing id") << "Si-2" << false << QStringList{"Si-1"};
    // The series is found in one walk over the chart, not one lookup per id.
    QTest::newRow("huge id") << "Si-2000000000" << false << QStringList{"Si-3", "Si-1"};
}

void TestRegistry::curveSeries()
{
    QFETCH(QString, name);
    QFETCH(bool, isNull);
    addAll({"Si-1", "B-2", "Si-3", "Si-03"});
    std::unique_ptr<QList<QCPGraph*>> series(wb()->get_CurveSeries(name));
    QCOMPARE(series == nullptr, isNull);
    if (series)
        QTEST(names(*series), "series");
    // This list depends on the base alone, so it is the same for every row, even for "Si" without
    // a dash. It is in plot order and does include Si-03.
    std::unique_ptr<QList<QCPGraph*>> sameBase(wb()->get_Curves_with_SameBaseName(name));
    QCOMPARE(names(*sameBase), (QStringList{"Si-1", "Si-3", "Si-03"}));
}

void TestRegistry::missingCurvesAreReported()
{
    addAll({"Si-1", "B-1"});
    // The result follows the order of the request, not plot order.
    QCOMPARE(names(wb()->getGraphsByCurveNames({"B-1", "Si-1"})), (QStringList{"B-1", "Si-1"}));
    QCOMPARE(m_wb->prompter->messageCount(), 0);

    // Curves that were found are still returned, and the two missing ones share a single message.
    QCOMPARE(names(wb()->getGraphsByCurveNames({"Si-1", "X-9", "Y-9"})), QStringList{"Si-1"});
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    const ScriptedPrompter::Call call = m_wb->prompter->lastMessage();
    QCOMPARE(call.title, QStringLiteral("Warning"));
    QCOMPARE(call.icon, QMessageBox::Warning);
    // Every missing name is followed by a comma and a space, the last one too, so the space before
    // the line break belongs to the expected text.
    QCOMPARE(call.text, QStringLiteral("There are 2 curve missing.\nX-9, Y-9, \n"
                                       "Be sure to load curve data before modifying label data."));
}

void TestRegistry::horizontalExtent()
{
    QCPAxis* x = wb()->ui->customPlot->xAxis;
    x->setRange(-5, 5);
    addAll({"`Vertical_0"});
    // These keys reach far beyond the axis range. If the line were counted, the extent would be
    // -100 to 100.
    setGraphData(wb()->findGraph(QStringLiteral("`Vertical_0")), {-100, 100}, {0, 1});
    add(QStringLiteral("Empty-1"));
    // With no curve that has points, the extent falls back to the current axis range, and
    // rescaling then changes nothing.
    QCOMPARE(wb()->getXAxisMin(), -5.0);
    QCOMPARE(wb()->getXAxisMax(), 5.0);
    wb()->recaleXAxis();
    QCOMPARE(x->range(), QCPRange(-5, 5));

    QCPGraph* hidden = add(QStringLiteral("Si-1"));
    setGraphData(hidden, {2, 40}, {1, 1});
    // Hidden curves count for the extent. Si-1 covers 2 to 40 and B-1 covers -3 to 10, so the
    // result is -3 to 40; without the hidden curve it would end at 10.
    hidden->setVisible(false);
    setGraphData(add(QStringLiteral("B-1")), {-3, 10}, {1, 1});
    QCOMPARE(wb()->getXAxisMin(), -3.0);
    QCOMPARE(wb()->getXAxisMax(), 40.0);
    wb()->recaleXAxis();
    QCOMPARE(x->range(), QCPRange(-3, 40));
}

void TestRegistry::workingCopiesStayOutOfEveryList()
{
    add(QStringLiteral("Si-1"));
    QCPGraph* copy = wb()->addWorkingCopyGraph();
    copy->setName(QStringLiteral("B-2"));
    QVERIFY(isWorkingCopy(copy));
    // The plot itself holds both graphs and only plotGraphs filters the copy out. Code that walks
    // the plot directly meets working copies as well.
    QCOMPARE(wb()->ui->customPlot->graphCount(), 2);
    QCOMPARE(wb()->plotGraphs().size(), 1);
    QCOMPARE(wb()->ui->customPlot->legend->itemCount(), 1);
    QVERIFY(!wb()->findGraph(QStringLiteral("B-2")));
    QVERIFY(!wb()->findGraph(copy));
    QCOMPARE(wb()->get_Curve_index(QStringLiteral("B-2")), -1);
    QCOMPARE(wb()->getLegendCurveNames(), (QStringList{"", "Si-1"}));
    QCOMPARE(names(wb()->getAllCurves()), QStringList{"Si-1"});
    QCOMPARE(wb()->getMaxCurveId(), 1);
    // The name of a working copy does not count as taken, so no mark is added.
    QCOMPARE(wb()->makeCurveNameUnique(QStringLiteral("B-2")), QStringLiteral("B-2"));
}

void TestRegistry::removal()
{
    QCPGraph* graph = add(QStringLiteral("Si-1"));
    // Null is ignored, and so is a graph that belongs to another plot; the counts of both charts
    // stay at 1.
    wb()->removeGraphFromCustomPlot(nullptr);
    QCustomPlot other;
    QCPGraph* foreign = other.addGraph();
    wb()->deleteGraph(foreign);
    QCOMPARE(other.graphCount(), 1);
    QCOMPARE(wb()->ui->customPlot->graphCount(), 1);
    wb()->removeGraphFromCustomPlot(graph);
    QCOMPARE(wb()->ui->customPlot->graphCount(), 0);
    // The legend entry has to go together with its graph.
    QCOMPARE(wb()->ui->customPlot->legend->itemCount(), 0);
    QCPGraph* fresh = wb()->createEmptyGraph();
    QCOMPARE(fresh->keyAxis(), wb()->ui->customPlot->xAxis);
    QCOMPARE(fresh->valueAxis(), wb()->ui->customPlot->yAxis);
    QVERIFY(fresh->data()->isEmpty());
}

void TestRegistry::allOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("result");
    // The end of the range is exclusive: 1 to 3 looks at the two letters "ss" at indexes 1 and 2.
    // Starting at 0, as in the next row, takes in the "a".
    QTest::newRow("all s") << "assa" << 1 << 3 << true;
    QTest::newRow("other letter") << "assa" << 0 << 3 << false;
    // A range without letters holds no other letter, so the answer is true.
    QTest::newRow("empty range") << "abc" << 2 << 2 << true;
    QTest::newRow("capital") << "sS" << 0 << 2 << false;
}

void TestRegistry::allOf()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QTEST(wb()->all_of(text, from, to), "result");
}

void TestRegistry::curveDataKeepsOnePointPerKey_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("keysAfter");
    QTest::addColumn<QVector<double>>("valuesAfter");
    QTest::newRow("sorted") << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30}
                            << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30};
    // Key 2 comes with the values 20, 21 and 22. The last one given is kept, even though key 3
    // stands between them.
    QTest::newRow("later point wins")
        << QVector<double>{1, 2, 2, 3, 2} << QVector<double>{10, 20, 21, 30, 22}
        << QVector<double>{1, 2, 3} << QVector<double>{10, 22, 30};
    QTest::newRow("unsorted") << QVector<double>{3, 1, 2} << QVector<double>{30, 10, 20}
                              << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30};
    // NaN compares false with every number and has no place in a sorted order, so the point is
    // dropped together with its value 99.
    QTest::newRow("no-number key dropped")
        << QVector<double>{1, std::nan(""), 2} << QVector<double>{10, 99, 20}
        << QVector<double>{1, 2} << QVector<double>{10, 20};
    // Key 3 has no value to go with it, so only the first two pairs are taken.
    QTest::newRow("shorter vector counts") << QVector<double>{1, 2, 3} << QVector<double>{10, 20}
                                           << QVector<double>{1, 2} << QVector<double>{10, 20};
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << QVector<double>{}
                           << QVector<double>{};
}

void TestRegistry::curveDataKeepsOnePointPerKey()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, keysAfter);
    QFETCH(QVector<double>, valuesAfter);
    QCPGraph* graph = add(QStringLiteral("Si-1"));
    // If the second call merged instead of replacing, key 100 would show up in every row.
    setGraphData(graph, {100}, {1}); // replaced whole
    setGraphData(graph, keys, values);
    QVector<double> k, v;
    // Reads the points in the order the container holds them, so the comparison also proves that
    // the keys ascend.
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
        k << it->key;
        v << it->value;
    }
    QCOMPARE(k, keysAfter);
    QCOMPARE(v, valuesAfter);
}

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
