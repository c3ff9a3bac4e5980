// The curve store on a bare chart, without a main window: lookup by name
// past reference lines and working copies, name patterns, groups, and the
// working copy and cover with the records that go with the points.
#include <QTest>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "chart/curvestorehost.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/curvelegenditem.h"
#include "plot/graphdata.h"
#include "plot/tessalinegraph.h"
#include "plot/tessalineplot.h"

namespace {

// Records what the store asks; selection flags as the chart keeps them.
class FakeHost : public CurveStoreHost
{
public:
    void redraw() override { ++redraws; }
    void warn(const QString& text) override { warnings << text; }
    QString askText(const QString&, const QString&, const QString&, bool* ok) override
    {
        *ok = false;
        return {};
    }
    void setSelectedFlag(QCPGraph* graph, bool selected) override
    {
        graph->setSelectable(QCP::stWhole);
        graph->setSelection(selected ? QCPDataSelection(QCPDataRange(0, graph->data()->size()))
                                     : QCPDataSelection());
    }
    void deselectAll() override
    {
        for (int i = 0; i < plot->graphCount(); ++i)
            setSelectedFlag(plot->graph(i), false);
    }
    void pushSnapshot(const QString& note) override { notes << note; }
    void beginCompoundEdit(const QString& info) override { notes << info; }
    void endCompoundEdit() override {}
    bool isCustomerEdition() const override { return false; }
    QCPGraph* duplicateCurve(const QString&) override { return nullptr; }
    void announceLegend() override {}
    QCPGraph* legendClickedCurve() override { return nullptr; }
    QString contextMenuCurveName() override { return {}; }
    void runOnLegendClickedCurve(const QString&, const std::function<void(QCPGraph*)>&) override {}
    QString selectedCurvesNote(const QString& action) override { return action; }
    void showCurveInfo(QCPGraph*) override {}
    void renewAxisLock() override {}

    QCustomPlot* plot = nullptr;
    int redraws = 0;
    QStringList warnings;
    QStringList notes;
};

QStringList names(const QList<QCPGraph*>& graphs)
{
    QStringList result;
    for (QCPGraph* graph : graphs)
        result << (graph ? graph->name() : QStringLiteral("null"));
    return result;
}

} // namespace

class TestCurveStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void curvesAreTheChartsOwn();
    void lookupByName_data();
    void lookupByName();
    void namePatterns_data();
    void namePatterns();
    void missingNamesAreListed();
    void groupSelectedTakesTheLowestFreeId_data();
    void groupSelectedTakesTheLowestFreeId();
    void groupMembers_data();
    void groupMembers();
    void staleGroupEntriesGo();
    void workingCopyKeepsPointsAndRecordOffTheLists();
    void coverGivesPointsAndRecord_data();
    void coverGivesPointsAndRecord();
    void coverOfLists_data();
    void coverOfLists();
    void coverOfAGroup_data();
    void coverOfAGroup();

private:
    QCPGraph* curve(const QString& name, double value = 1);

    std::unique_ptr<TessalinePlot> m_plot;
    std::unique_ptr<InteractionState> m_state;
    std::unique_ptr<ReferenceLineSet> m_lines;
    std::unique_ptr<CurveAttributeStore> m_attributes;
    std::unique_ptr<UndoService> m_undo;
    std::unique_ptr<CurveStore> m_store;
    FakeHost* m_host = nullptr;
};

void TestCurveStore::init()
{
    m_plot = std::make_unique<TessalinePlot>();
    m_state = std::make_unique<InteractionState>();
    m_lines = std::make_unique<ReferenceLineSet>(
        m_plot.get(), m_state.get(), [this](QCPGraph* line) { m_plot->removeGraph(line); });
    m_attributes = std::make_unique<CurveAttributeStore>();
    m_undo = std::make_unique<UndoService>();
    auto host = std::make_unique<FakeHost>();
    host->plot = m_plot.get();
    m_host = host.get();
    m_store = std::make_unique<CurveStore>(m_plot.get(), m_attributes.get(), m_lines.get(),
                                           m_undo.get(), std::move(host));
}

void TestCurveStore::cleanup()
{
    m_store.reset();
    m_lines.reset();
    m_plot.reset();
    m_attributes.reset();
}

QCPGraph* TestCurveStore::curve(const QString& name, double value)
{
    QCPGraph* graph = m_store->addGraph();
    graph->setName(name);
    setGraphData(graph, {1, 2, 3}, {value, 2 * value, 3 * value});
    return graph;
}

// On the chart, in plot order: Si-1, a vertical reference line, B-1, a
// working copy named Si-2, then the curve Si-2.
// A curve the store adds is the chart's own kind, with the chart's own legend
// entry: it takes part in the reductions and drawings made ahead for all
// curves, and it leaves the legend the chart's way.
void TestCurveStore::curvesAreTheChartsOwn()
{
    QCPGraph* graph = m_store->addGraph();
    QVERIFY(qobject_cast<TessalineGraph*>(graph));
    QVERIFY(dynamic_cast<CurveLegendItem*>(m_plot->legend->itemWithPlottable(graph)));
    m_store->deleteGraph(graph);
    QCOMPARE(m_plot->graphCount(), 0);
    QVERIFY(!m_plot->legend->hasItemWithPlottable(graph));
}

void TestCurveStore::lookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inLegend");

    QTest::newRow("first curve") << "Si-1" << 0 << true;
    QTest::newRow("after a reference line") << "B-1" << 2 << true;
    QTest::newRow("the curve, not its working copy") << "Si-2" << 3 << true;
    QTest::newRow("absent") << "Si-3" << -1 << false;
}

void TestCurveStore::lookupByName()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, inLegend);

    curve(QStringLiteral("Si-1"));
    QCPGraph* line = m_lines->create(QStringLiteral("vertical"), Qt::blue, 2);
    QVERIFY(line);
    curve(QStringLiteral("B-1"));
    QCPGraph* copy = m_store->addWorkingCopyGraph();
    copy->setName(QStringLiteral("Si-2"));
    QCPGraph* si2 = curve(QStringLiteral("Si-2"));

    QCOMPARE(m_store->indexOf(name), index);
    QCPGraph* found = m_store->find(name);
    QCOMPARE(found, index < 0 ? nullptr : m_store->graphs().at(index));
    QVERIFY(found != copy);
    // The legend's list starts with one empty entry.
    QCOMPARE(m_store->isInLegend(name), inLegend);
    QCOMPARE(m_store->legendNames(), (QStringList{QString(), "Si-1", "B-1", "Si-2"}));
    QCOMPARE(m_store->legendCount(), 3);
    QCOMPARE(names(m_store->allCurves()), (QStringList{"Si-1", "B-1", "Si-2"}));
    QCOMPARE(m_store->find(copy), nullptr);
    QCOMPARE(m_store->find(si2), si2);
}

void TestCurveStore::namePatterns_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("one name") << QStringList{"Si-2"} << QStringList{"Si-2"};
    QTest::newRow("every base of an id") << QStringList{"*-1"} << QStringList{"Si-1", "B-1"};
    QTest::newRow("every id of a base") << QStringList{"Si-*"} << QStringList{"Si-1", "Si-2"};
    QTest::newRow("no dash, absent name") << QStringList{"Si", "X-1"} << QStringList{};
    QTest::newRow("in the order asked")
        << QStringList{"B-1", "Si-*"} << QStringList{"B-1", "Si-1", "Si-2"};
}

void TestCurveStore::namePatterns()
{
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, found);

    curve(QStringLiteral("Si-1"));
    curve(QStringLiteral("B-1"));
    curve(QStringLiteral("Si-2"));

    const std::unique_ptr<QList<QCPGraph*>> matched(m_store->matching(patterns));
    QCOMPARE(names(*matched), found);
    QCOMPARE(names(m_store->withDashId(QStringLiteral("1"))), (QStringList{"Si-1", "B-1"}));
    const std::unique_ptr<QList<QCPGraph*>> series(m_store->series(QStringLiteral("Si-3")));
    QCOMPARE(names(*series), (QStringList{"Si-2", "Si-1"}));
    QCOMPARE(m_store->series(QStringLiteral("Si")), nullptr);
}

void TestCurveStore::missingNamesAreListed()
{
    curve(QStringLiteral("Si-1"));

    const QList<QCPGraph*> found =
        m_store->byNames({QStringLiteral("Si-1"), QStringLiteral("B-1"), QStringLiteral("C-1")});

    QCOMPARE(names(found), QStringList{"Si-1"});
    QCOMPARE(m_host->warnings,
             QStringList{"There are 2 curve missing.\nB-1, C-1, \n"
                         "Be sure to load curve data before modifying label data."});
}

void TestCurveStore::groupSelectedTakesTheLowestFreeId_data()
{
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("id");

    QTest::newRow("none taken") << QList<int>{} << 1;
    QTest::newRow("a gap") << QList<int>{1, 3} << 2;
    QTest::newRow("no gap") << QList<int>{1, 2} << 3;
    QTest::newRow("ungrouped entries") << QList<int>{0, 0} << 1;
}

void TestCurveStore::groupSelectedTakesTheLowestFreeId()
{
    QFETCH(QList<int>, taken);
    QFETCH(int, id);

    for (int i = 0; i < taken.size(); ++i)
        m_attributes->setGroupId(QStringLiteral("Old%1-1").arg(i), taken[i]);
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    QCPGraph* b = curve(QStringLiteral("B-1"));
    QCPGraph* alone = curve(QStringLiteral("C-1"));

    m_store->setGrouped({si, b}, true);

    QCOMPARE(m_store->groupId(si), id);
    QCOMPARE(m_store->groupId(b), id);
    QCOMPARE(m_store->groupId(alone), 0);
    QVERIFY(m_store->selectedCurves().isEmpty());
}

// Group 1: B-1 and the mirrored Si-1; C-1 ungrouped.
void TestCurveStore::groupMembers_data()
{
    QTest::addColumn<QString>("of");
    QTest::addColumn<QStringList>("group");

    QTest::newRow("grouped curve") << "B-1" << QStringList{"(mirror)Si-1", "B-1"};
    QTest::newRow("mirror found by its source's key")
        << "(mirror)Si-1" << QStringList{"(mirror)Si-1", "B-1"};
    QTest::newRow("ungrouped curve alone") << "C-1" << QStringList{"C-1"};
}

void TestCurveStore::groupMembers()
{
    QFETCH(QString, of);
    QFETCH(QStringList, group);

    curve(QStringLiteral("(mirror)Si-1"));
    curve(QStringLiteral("B-1"));
    curve(QStringLiteral("C-1"));
    m_attributes->setGroupId(QStringLiteral("Si-1"), 1);
    m_attributes->setGroupId(QStringLiteral("B-1"), 1);

    QCPGraph* graph = m_store->find(of);
    QCOMPARE(names(m_store->groupOfInPlotOrder(graph)), group);
    // Each member once, however many of the graphs share the group.
    QStringList each = names(m_store->groupsOf({graph, graph}));
    each.sort();
    group.sort();
    QCOMPARE(each, group);
    QCOMPARE(m_store->groupOf(nullptr), nullptr);
}

void TestCurveStore::staleGroupEntriesGo()
{
    curve(QStringLiteral("(mirror)Si-1"));
    m_attributes->setGroupId(QStringLiteral("Si-1"), 1);
    m_attributes->setGroupId(QStringLiteral("Gone-1"), 1);

    m_store->dropStaleGroupEntries();

    QCOMPARE(m_attributes->groupTable().keys(), QStringList{"Si-1"});
    const std::unique_ptr<QList<QCPGraph*>> none(m_store->groupMembers(-1));
    QVERIFY(none->isEmpty());
    QCOMPARE(m_host->warnings.size(), 1);
}

void TestCurveStore::workingCopyKeepsPointsAndRecordOffTheLists()
{
    QCPGraph* si = curve(QStringLiteral("Si-1"), 5);
    m_attributes->edit(si).color = QColor(Qt::red);
    m_attributes->edit(si).isProtected = true;

    QCPGraph* copy = m_store->workingCopy(si);

    QVERIFY(copy && copy != si);
    QCOMPARE(copy->name(), QStringLiteral("Si-1"));
    QCOMPARE(copy->data()->size(), 3);
    QCOMPARE((copy->data()->constEnd() - 1)->value, 15.0);
    QCOMPARE(m_attributes->of(copy), m_attributes->of(si));
    QVERIFY(!copy->visible());
    QCOMPARE(names(m_store->graphs()), QStringList{"Si-1"});
    QCOMPARE(m_store->find(QStringLiteral("Si-1")), si);
    // Changing the copy leaves the source alone.
    copy->data()->clear();
    QCOMPARE(si->data()->size(), 3);
    QCOMPARE(m_store->workingCopy(nullptr), nullptr);
}

void TestCurveStore::coverGivesPointsAndRecord_data()
{
    QTest::addColumn<bool>("sameGraph");
    QTest::addColumn<bool>("covered");

    QTest::newRow("another curve") << false << true;
    QTest::newRow("itself") << true << false;
}

void TestCurveStore::coverGivesPointsAndRecord()
{
    QFETCH(bool, sameGraph);
    QFETCH(bool, covered);

    QCPGraph* source = curve(QStringLiteral("Si-1"), 5);
    m_attributes->edit(source).yUnit = QStringLiteral("atoms/cc");
    QCPGraph* target = sameGraph ? source : curve(QStringLiteral("B-1"), 1);

    m_store->cover(source, target);

    QCOMPARE((target->data()->constEnd() - 1)->value, 15.0);
    QCOMPARE(m_attributes->yUnit(target), QStringLiteral("atoms/cc"));
    QCOMPARE(target->name(), sameGraph ? QStringLiteral("Si-1") : QStringLiteral("B-1"));
    QCOMPARE(m_host->redraws, covered ? 1 : 0);
}

void TestCurveStore::coverOfLists_data()
{
    QTest::addColumn<int>("sources");
    QTest::addColumn<int>("targets");
    QTest::addColumn<int>("nullAt");
    QTest::addColumn<int>("covered");

    QTest::newRow("pairwise") << 3 << 3 << -1 << 3;
    QTest::newRow("unequal lengths change nothing") << 3 << 2 << -1 << 0;
    QTest::newRow("a null target stops") << 3 << 3 << 1 << 1;
}

void TestCurveStore::coverOfLists()
{
    QFETCH(int, sources);
    QFETCH(int, targets);
    QFETCH(int, nullAt);
    QFETCH(int, covered);

    QList<QCPGraph*> from;
    QList<QCPGraph*> to;
    for (int i = 0; i < sources; ++i)
        from << curve(QStringLiteral("S%1-1").arg(i), 10);
    for (int i = 0; i < targets; ++i)
        to << (i == nullAt ? nullptr : curve(QStringLiteral("T%1-1").arg(i), 1));

    m_store->cover(&from, &to);

    int changed = 0;
    for (QCPGraph* target : to)
        changed += target && target->data()->constBegin()->value == 10.0;
    QCOMPARE(changed, covered);
    m_store->cover(nullptr, &to);
    QCOMPARE(m_host->redraws, covered);
}

void TestCurveStore::coverOfAGroup_data()
{
    QTest::addColumn<int>("sources");
    QTest::addColumn<int>("targets");
    QTest::addColumn<int>("nullAt");
    QTest::addColumn<int>("covered");
    QTest::addColumn<int>("redraws");

    QTest::newRow("pairwise, one redraw") << 3 << 3 << -1 << 3 << 1;
    QTest::newRow("unequal lengths change nothing") << 3 << 2 << -1 << 0 << 0;
    QTest::newRow("a null target is passed over") << 3 << 3 << 1 << 2 << 1;
}

void TestCurveStore::coverOfAGroup()
{
    QFETCH(int, sources);
    QFETCH(int, targets);
    QFETCH(int, nullAt);
    QFETCH(int, covered);
    QFETCH(int, redraws);

    QList<QCPGraph*> from;
    QList<QCPGraph*> to;
    for (int i = 0; i < sources; ++i)
        from << curve(QStringLiteral("S%1-1").arg(i), 10);
    for (int i = 0; i < targets; ++i)
        to << (i == nullAt ? nullptr : curve(QStringLiteral("T%1-1").arg(i), 1));

    m_store->coverGroup(from, to);

    int changed = 0;
    for (QCPGraph* target : to)
        changed += target && target->data()->constBegin()->value == 10.0;
    QCOMPARE(changed, covered);
    QCOMPARE(m_host->redraws, redraws);
    // The covered curves share the points: a change of a source leaves them.
    if (covered > 0) {
        from.first()->data()->begin()->value = 99;
        QCOMPARE(to.first()->data()->constBegin()->value, 10.0);
    }
}

QTEST_MAIN(TestCurveStore)
#include "tst_curvestore.moc"
