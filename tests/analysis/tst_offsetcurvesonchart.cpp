/*
 * Tests offset curves and their manager against a bare chart, with a small host standing in for
 * the main window. Each test gets a fresh chart and a manager that owns the host, registers two
 * curves of one file, then changes, rebuilds or removes them and reads the result back from the
 * chart's curve registry and reference lines. The host answers the manager from plain fields, so a
 * test can set the legend-clicked curve and see that redraws happened. The host borrows the chart,
 * so the manager has to go before the chart does.
 */
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvehost.h"
#include "analysis/offsetcurvemanager.h"
#include "support/barechart.h"
#include "support/chartfixtures.h"

namespace {
// The window of a bare chart: its real curve registry and reference lines,
// the axis lines and the legend-clicked curve as plain fields, and the
// redraws counted.
class BareOffsetHost : public OffsetCurveHost
{
public:
    explicit BareOffsetHost(BareChart& chart) : m_chart(chart) {}

    CurveStore& curveRegistry() override { return *m_chart.curves; }
    ReferenceLineSet& lineSet() override { return *m_chart.lines; }
    bool keyAxisLineSelected() override { return false; }
    bool valueAxisLineSelected() override { return false; }
    QCPGraph* legendClickedCurve() override { return legendClicked; }
    void clearLegendCurve() override { legendClicked = nullptr; }
    // value(0) gives null on an empty list, so a chart without curves ends with no legend curve.
    void resetLegendCurve() override { legendClicked = m_chart.curves->allCurves().value(0); }
    // The source graph is ignored: the new graph gets its name here and nothing else. It joins the
    // registry as the newest graph, which is why a right part comes last in the expected names.
    QCPGraph* addRightPart(QCPGraph*, const QString& name) override
    {
        QCPGraph* right = m_chart.curves->addGraph();
        right->setName(name);
        return right;
    }
    bool markSelected(QCPGraph*, bool) override { return true; }
    void keepLegendBottomInView() override {}
    double largestKeyOf(const QList<QCPGraph*>& curves) override
    {
        double largest = 0;
        // The data container is sorted by key, so its last point holds the largest one. Empty
        // curves are skipped because constEnd() - 1 needs at least one point. With no points at
        // all, or with negative keys alone, the result stays 0.
        for (QCPGraph* curve : curves)
            if (curve && !curve->data()->isEmpty())
                largest = std::max(largest, (curve->data()->constEnd() - 1)->key);
        return largest;
    }
    void redraw() override { ++redraws; }

    QCPGraph* legendClicked = nullptr;
    int redraws = 0;

private:
    BareChart& m_chart;
};

// Names come in registry order, so a comparison checks the order of the curves as well as their
// names.
QStringList curveNamesOf(const CurveStore& curves)
{
    QStringList names;
    for (QCPGraph* curve : curves.allCurves())
        names << curve->name();
    return names;
}

// An unsplit curve has no right part; the word "none" lets the data table state that case in the
// same text column as the points.
QString pointsOrNone(QCPGraph* graph)
{
    return graph ? pointsOf(graph) : QStringLiteral("none");
}
} // namespace

// The offset curves and their manager on a bare chart, without a main
// window: registration, the split by the start line, the return onto a
// rebuilt chart and the removal of all.
class TestOffsetCurvesOnChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void registeredCurvesWaitWithHiddenStartLines();
    void settingsSplitTheCurve_data();
    void settingsSplitTheCurve();
    void reattachTakesTheRebuiltCurves();
    void removeAllTakesTheLinesAndTheLegendCurve();

private:
    // Si-3 and B-3 of the file "si.txt", keys 0, 10, 20, 30, on a log Y1
    // (where the multiplier 1 changes nothing).
    void registerTwo();

    // Declared before m_manager, so that even plain member destruction takes the manager, and the
    // host inside it, before the chart.
    std::unique_ptr<BareChart> m_chart;
    // Not owned: it points into the host moved into m_manager and must not be used once that is
    // reset.
    BareOffsetHost* m_host = nullptr;
    std::unique_ptr<OffsetCurveManager> m_manager;
};

void TestOffsetCurvesOnChart::init()
{
    m_chart = std::make_unique<BareChart>();
    auto host = std::make_unique<BareOffsetHost>(*m_chart);
    // Taken before the move below, which leaves the local pointer null.
    m_host = host.get();
    m_manager = std::make_unique<OffsetCurveManager>(std::move(host));
}

void TestOffsetCurvesOnChart::cleanup()
{
    m_manager.reset();
    m_chart.reset();
}

void TestOffsetCurvesOnChart::registerTwo()
{
    m_chart->plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    QCPGraph* si = m_chart->addCurve(QStringLiteral("Si-3"), {0, 10, 20, 30}, {100, 200, 300, 400});
    QCPGraph* b = m_chart->addCurve(QStringLiteral("B-3"), {0, 10, 20, 30}, {1, 2, 3, 4});
    m_manager->registerOpenedCurves({si, b}, {QStringLiteral("si.txt"), QStringLiteral("si.txt")});
}

void TestOffsetCurvesOnChart::registeredCurvesWaitWithHiddenStartLines()
{
    registerTwo();
    QCOMPARE(m_manager->getNumber_of_offsetCurves(), 2);
    QCOMPARE(m_manager->getMaxXPos_ofElementsInFile(QStringLiteral("si.txt")), 30.0);
    for (OffsetCurve* c : m_manager->getAll_offsetCurves()) {
        QVERIFY(c->isDrawnOnChart());
        QVERIFY(c->getStartLine() && !c->getStartLine()->visible());
        QVERIFY(m_chart->lines->isUnRemovable(c->getStartLine()));
    }
    QCOMPARE(m_manager->startLines().size(), 2);
    QCOMPARE(curveNamesOf(*m_chart->curves), (QStringList{"Si-3", "B-3"}));
}

void TestOffsetCurvesOnChart::settingsSplitTheCurve_data()
{
    QTest::addColumn<double>("startLine");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("leftProtected");
    // 15 lies between keys 10 and 20, so 0 and 10 stay in the left part while 20 and 30 move by 5
    // to 25 and 35. The left part keeps the curve's place in the list.
    QTest::newRow("start line 15, offset 5")
        << 15.0 << 5.0 << QStringList{"Si-3_L", "B-3", "Si-3_R"} << "0:100 10:200"
        << "25:300 35:400" << true;
    // No key lies left of 0, so there is nothing to split: the curve keeps its name, stays
    // unprotected, and its four keys all move by 5.
    QTest::newRow("start line 0: the whole curve moves")
        << 0.0 << 5.0 << QStringList{"Si-3", "B-3"} << "5:100 15:200 25:300 35:400"
        << "none" << false;
}

void TestOffsetCurvesOnChart::settingsSplitTheCurve()
{
    QFETCH(double, startLine);
    QFETCH(double, offset);
    registerTwo();
    OffsetCurve* c = m_manager->getOffsetCurve(QStringLiteral("Si-3"));
    QVERIFY(c);
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(startLine, offset, 1.0);
    QTEST(curveNamesOf(*m_chart->curves), "names");
    QTEST(pointsOrNone(c->getCurve()), "left");
    QTEST(pointsOrNone(c->getCurve_R()), "right");
    QTEST(m_chart->attributes->isProtected(c->getCurve()), "leftProtected");
    QCOMPARE(keysOf(c->getStartLine()).value(0), startLine);
    QVERIFY(c->getStartLine()->visible());
    QVERIFY(m_host->redraws > 0);
    // The unselected curve stays as it was read.
    QCOMPARE(pointsOf(m_chart->curves->find(QStringLiteral("B-3"))),
             QStringLiteral("0:1 10:2 20:3 30:4"));
}

void TestOffsetCurvesOnChart::reattachTakesTheRebuiltCurves()
{
    registerTwo();
    OffsetCurve* si = m_manager->getOffsetCurve(QStringLiteral("Si-3"));
    si->setSelected(true);
    si->setStartLinePos_Offset_Multiplier(15, 5, 1.0);
    // A rebuilt chart: every curve goes, the parts of Si-3 come back, B-3 not.
    for (QCPGraph* curve : m_chart->curves->allCurves())
        m_chart->curves->deleteGraph(curve);
    // The offset curve outlives its graphs and gives null for both once they are deleted, rather
    // than a stale pointer.
    QVERIFY(!si->getCurve() && !si->getCurve_R());
    QCPGraph* left = m_chart->addCurve(QStringLiteral("Si-3_L"), {0, 10}, {100, 200});
    QCPGraph* right = m_chart->addCurve(QStringLiteral("Si-3_R"), {25, 35}, {300, 400});

    m_manager->reattachToChart();
    QCOMPARE(m_manager->getNumber_of_offsetCurves(), 1);
    // Reattaching keeps the same offset curve object and gives it the new graphs by their part
    // names, so pointers to it held elsewhere stay good. B-3 finds no graph and is dropped.
    QCOMPARE(m_manager->getOffsetCurve(QStringLiteral("Si-3")), si);
    QCOMPARE(si->getCurve(), left);
    QCOMPARE(si->getCurve_R(), right);
    QVERIFY(!m_manager->isOffsetCurveExisted(QStringLiteral("B-3")));
}

void TestOffsetCurvesOnChart::removeAllTakesTheLinesAndTheLegendCurve()
{
    registerTwo();
    OffsetCurve* si = m_manager->getOffsetCurve(QStringLiteral("Si-3"));
    si->setSelected(true);
    si->setStartLinePos_Offset_Multiplier(15, 5, 1.0);
    // A QPointer turns null when its object is destroyed, which a raw pointer could not show after
    // the removal.
    const QPointer<QCPGraph> right(si->getCurve_R());
    QVERIFY(right);
    m_host->legendClicked = right;
    // Put on the chart without being registered with the manager, so the removal has to leave it
    // alone.
    QCPGraph* other = m_chart->addCurve(QStringLiteral("Al-1"), {0, 10}, {1, 1});

    m_manager->removeAllOffsetCurves();
    QCOMPARE(m_manager->getNumber_of_offsetCurves(), 0);
    QVERIFY(right.isNull());
    QVERIFY(m_chart->lines->unRemovableLines().isEmpty());
    QCOMPARE(curveNamesOf(*m_chart->curves), QStringList{"Al-1"});
    // The legend-clicked part went with its curve: the first curve left is it now.
    QCOMPARE(m_host->legendClicked, other);
    // The file's largest x stays for the files opened later.
    QCOMPARE(m_manager->getMaxXPos_ofElementsInFile(QStringLiteral("si.txt")), 30.0);
}

QTEST_MAIN(TestOffsetCurvesOnChart)
#include "tst_offsetcurvesonchart.moc"
