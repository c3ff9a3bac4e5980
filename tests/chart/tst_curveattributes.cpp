#include <QTest>

#include "chart/curveattributestore.h"

// The record of a curve goes with its graph, whatever deletes it.
class TestCurveAttributes : public QObject
{
    Q_OBJECT
private slots:
    void recordGoesWithItsGraph();
};

void TestCurveAttributes::recordGoesWithItsGraph()
{
    QCustomPlot plot;
    CurveAttributeStore store;
    QCPGraph* a = plot.addGraph();
    QCPGraph* b = plot.addGraph();
    store.edit(a).color = QColor(Qt::red);
    store.edit(a).markerSize = 9;
    store.setMathModeCopy(a, {QCPGraphData(1, 2)});
    store.copy(a, b);
    QVERIFY(store.of(b) == store.of(a));
    QVERIFY(store.mathModeGraphs() == QList<QCPGraph*>{a});
    // A record made again after a clear still goes with its graph.
    store.clear();
    store.edit(a).isProtected = true;
    store.edit(b).isProtected = true;
    plot.removeGraph(a);
    QCOMPARE(store.graphs(), QList<QCPGraph*>{b});
    QVERIFY(store.mathModeGraphs().isEmpty());
    plot.removeGraph(b);
    QCOMPARE(store.count(), 0);
}

QTEST_MAIN(TestCurveAttributes)
#include "tst_curveattributes.moc"
