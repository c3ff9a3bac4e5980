// What the window kept of a curve once the curve has left the chart: the
// legend-clicked curve, the clicked curve, the split groups and a derived-curve
// operator's curve read as none, so that the undo notes written afterwards name
// no curve (or the one the removal made current) and nothing reads the removed
// curve's memory.
#include <QTest>

#include "app/graphoperator.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curvestore.h"
#include "numerics/curveinfo.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

class TestRemovedCurves : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env.reset(new TestEnvironment);
        m_wb.reset(new TestWorkbench(cEngineer));
        m_keep = addCurve(wb(), QStringLiteral("Keep-1"), {0, 10, 20}, {1, 2, 3});
        m_gone = addCurve(wb(), QStringLiteral("Gone-1"), {0, 10, 20}, {4, 5, 6});
    }
    void cleanup()
    {
        m_wb.reset();
        m_env.reset();
    }

    void notesAfterTheLegendClickedCurveWent_data();
    void notesAfterTheLegendClickedCurveWent();
    void keptCurvesReadAsNone_data();
    void keptCurvesReadAsNone();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    QCPGraph* m_keep = nullptr;
    QCPGraph* m_gone = nullptr;
};

void TestRemovedCurves::notesAfterTheLegendClickedCurveWent_data()
{
    QTest::addColumn<bool>("byRemoveCommand");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("note");
    // Taken off as the workbook conversion takes its curves off between
    // workbooks: the legend-clicked curve is simply gone.
    QTest::newRow("hide markers") << false << "setCurveBare"
                                  << "selected curves | before [Hide Marker] with ";
    QTest::newRow("show markers") << false << "setCurveScatterShape"
                                  << "selected curves | before [Show Marker] with ";
    QTest::newRow("hide curve") << false << "setCurveHidden"
                                << "selected curves | before [Hide Curve] with ";
    QTest::newRow("protect") << false << "setSelectedCurveProtected"
                             << "selected curves | before [Set Protected] with ";
    // The user's removal makes the first curve left the legend-clicked one.
    QTest::newRow("hide markers after the removal command")
        << true << "setCurveBare" << "selected curves | before [Hide Marker] with Keep-1";
}

void TestRemovedCurves::notesAfterTheLegendClickedCurveWent()
{
    QFETCH(bool, byRemoveCommand);
    QFETCH(QString, operation);
    QFETCH(QString, note);
    wb()->legendClickedGraph = m_gone;
    if (byRemoveCommand) {
        wb()->setCurveSelected(m_gone, true);
        wb()->removeSelectedGraph();
    } else {
        wb()->removeGraphFromCustomPlot(m_gone);
    }
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("Keep-1")});
    wb()->setCurveSelected(m_keep, true);
    const int before = int(wb()->undo.history.count());

    QVERIFY(QMetaObject::invokeMethod(wb(), operation.toLatin1().constData()));
    QCOMPARE(int(wb()->undo.history.count()), before + 1);
    QCOMPARE(stackNotes(wb()).last(), note);
}

void TestRemovedCurves::keptCurvesReadAsNone_data()
{
    QTest::addColumn<QString>("kept");
    QTest::newRow("legend-clicked curve") << "legend";
    QTest::newRow("last clicked curve") << "last";
    QTest::newRow("clicked curve") << "clicked";
    QTest::newRow("split groups") << "split groups";
    QTest::newRow("derived-curve operator") << "operator";
    QTest::newRow("statistics row") << "statistics";
}

void TestRemovedCurves::keptCurvesReadAsNone()
{
    QFETCH(QString, kept);
    GraphOperator op(m_gone, wb());
    CurveInfo info(m_gone, -1e20, 1e20);
    wb()->legendClickedGraph = m_gone;
    wb()->lastClickedGraph = m_gone;
    wb()->plottableClickedGraph = m_gone;
    wb()->curveStore()->splitGroups().insert(1, m_gone);
    wb()->curveStore()->splitGroups().insert(1, m_keep);

    wb()->removeGraphFromCustomPlot(m_gone);

    if (kept == QLatin1String("legend")) {
        QVERIFY(!wb()->legendClickedGraph);
    } else if (kept == QLatin1String("last")) {
        QVERIFY(!wb()->lastClickedGraph);
    } else if (kept == QLatin1String("clicked")) {
        QVERIFY(!wb()->plottableClickedGraph);
    } else if (kept == QLatin1String("split groups")) {
        // Only the piece still on the chart joins a group.
        wb()->Curves_L_Curves_R_setGroup();
        QVERIFY(wb()->curveStore()->groupId(m_keep) != 0);
    } else if (kept == QLatin1String("operator")) {
        // Without its curve the operator makes nothing.
        QVERIFY(!op.graph());
        QVERIFY(!op.smoothOperation(2));
        QVERIFY(!op.normalizeOperation());
        QCOMPARE(graphNames(wb()).filter(QStringLiteral("Gone-1")), QStringList());
    } else if (kept == QLatin1String("statistics")) {
        // A row of a statistics window reads as a curve without points.
        QVERIFY(!info.getGraph());
        QCOMPARE(info.statistics().count(), 0);
        QCOMPARE(info.getNearestPoint(10).key, -1.0);
    }
}

QTEST_MAIN(TestRemovedCurves)
#include "tst_removedcurves.moc"
