// The main window's marker items: tracers on curves, junction markers, line
// items and their removal.
#include <QTest>

#include "app/vorlixworkbench.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

class TestMarkerItems : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void markerOnTheCurve_data();
    void markerOnTheCurve();
    void junctionMarkersInCrossingOrder();
    void junctionMarkerWhereTheCurveTouchesTheLevel();
    void noCrossingNoMarker();
    void lineItemOnTheCurveAxes_data();
    void lineItemOnTheCurveAxes();
    void deleteLeavesForeignItemsAlone();
    void nothingForACurveOffTheChart();
};

namespace {

// A peak: up from 1e16 to 1e19 and down again; 1e18 is passed at 150 and 250
// (halfway in log10 between the neighbours).
QCPGraph* addPeak(VorlixWorkbench* wb)
{
    useProfileAxes(wb);
    return addCurve(wb, QStringLiteral("B-1"), {0, 100, 200, 300, 400}, {1e16, 1e17, 1e19, 1e17, 1e16},
                    QColor(0, 0, 255));
}

} // namespace

void TestMarkerItems::markerOnTheCurve_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("needInterpolating");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<bool>("interpolating");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // White stands for the curve's pen; without interpolation the marker
    // sits on the nearest data point.
    QTest::newRow("curve colour, nearest point")
        << 120.0 << QColor(Qt::white) << QString() << QColor(0, 0, 255) << false << 100.0 << 1e17;
    QTest::newRow("any text interpolates")
        << 150.0 << QColor(Qt::white) << QStringLiteral("x") << QColor(0, 0, 255) << true << 150.0 << 5.05e18;
    QTest::newRow("given colour") << 260.0 << QColor(Qt::green) << QString() << QColor(Qt::green) << false
                                  << 300.0 << 1e17;
}

void TestMarkerItems::markerOnTheCurve()
{
    QFETCH(double, key);
    QFETCH(QColor, color);
    QFETCH(QString, needInterpolating);
    QFETCH(QColor, pen);
    QFETCH(bool, interpolating);
    QFETCH(double, x);
    QFETCH(double, y);
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addPeak(wb);
    const int items = wb->getCustomPlot()->itemCount();

    QCPItemTracer* marker = wb->createMarkerItem(key, curve, color, needInterpolating);
    QVERIFY(marker);
    QCOMPARE(wb->getCustomPlot()->itemCount(), items + 1);
    QCOMPARE(marker->graph(), curve);
    QCOMPARE(marker->style(), QCPItemTracer::tsCircle);
    QCOMPARE(marker->size(), 7.0);
    QCOMPARE(marker->pen(), QPen(QBrush(pen), 1, Qt::SolidLine));
    QCOMPARE(marker->brush().style(), Qt::NoBrush);
    QCOMPARE(marker->selectedPen(), QPen(QBrush(Qt::red), 1, Qt::SolidLine));
    QCOMPARE(marker->selectedBrush(), QBrush(Qt::red, Qt::SolidPattern));
    QCOMPARE(marker->interpolating(), interpolating);
    marker->updatePosition();
    QCOMPARE(marker->position->key(), x);
    QCOMPARE(marker->position->value(), y);
    // Not a curve: the curve list and the legend do not change.
    QCOMPARE(curveNames(wb), QStringList{QStringLiteral("B-1")});
}

void TestMarkerItems::junctionMarkersInCrossingOrder()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addPeak(wb);
    const QList<QCPItemTracer*> markers = wb->showJunctionMarker(curve, 1e18);
    QCOMPARE(markers.size(), 2);
    QCOMPARE(markers[0]->graphKey(), 150.0);
    QCOMPARE(markers[1]->graphKey(), 250.0);
    for (QCPItemTracer* marker : markers) {
        QVERIFY(marker->interpolating());
        QCOMPARE(marker->pen().color(), QColor(Qt::black));
        QCOMPARE(marker->style(), QCPItemTracer::tsCircle);
        marker->updatePosition();
        QCOMPARE(marker->position->key(), marker->graphKey());
    }
}

void TestMarkerItems::junctionMarkerWhereTheCurveTouchesTheLevel()
{
    VorlixWorkbench* wb = m_wb->window;
    useProfileAxes(wb);
    // 1e18 lies exactly on the middle point, between neighbours on either side.
    QCPGraph* curve = addCurve(wb, QStringLiteral("B-1"), {0, 100, 200}, {1e19, 1e18, 1e17});
    const QList<QCPItemTracer*> markers = wb->showJunctionMarker(curve, 1e18);
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers[0]->graphKey(), 100.0);
    // The finder's other callers keep counting strict crossings only.
    QVERIFY(wb->getCrossPointsList(curve, 1e18).isEmpty());
}

void TestMarkerItems::noCrossingNoMarker()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addPeak(wb);
    const int items = wb->getCustomPlot()->itemCount();
    QVERIFY(wb->showJunctionMarker(curve, 1e22).isEmpty());
    QCOMPARE(wb->getCustomPlot()->itemCount(), items);
}

void TestMarkerItems::lineItemOnTheCurveAxes_data()
{
    QTest::addColumn<bool>("onY2");
    QTest::newRow("Y1") << false;
    QTest::newRow("Y2") << true;
}

void TestMarkerItems::lineItemOnTheCurveAxes()
{
    QFETCH(bool, onY2);
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addPeak(wb);
    QCustomPlot* plot = wb->getCustomPlot();
    if (onY2)
        curve->setValueAxis(plot->yAxis2);
    curve->setPen(QPen(QColor(200, 10, 10), 3, Qt::DashLine));
    QCPItemLine* line = wb->createLineItem(100, 1e17, 300, 2e17, curve);
    QVERIFY(line);
    QCOMPARE(line->start->keyAxis(), plot->xAxis);
    QCOMPARE(line->start->valueAxis(), onY2 ? plot->yAxis2 : plot->yAxis);
    QCOMPARE(line->end->valueAxis(), onY2 ? plot->yAxis2 : plot->yAxis);
    QCOMPARE(line->start->coords(), QPointF(100, 1e17));
    QCOMPARE(line->end->coords(), QPointF(300, 2e17));
    QCOMPARE(line->pen(), curve->pen());
}

void TestMarkerItems::deleteLeavesForeignItemsAlone()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addPeak(wb);
    QCustomPlot* plot = wb->getCustomPlot();
    const int items = plot->itemCount();
    QPointer<QCPItemTracer> marker = wb->createMarkerItem(100, curve);
    QPointer<QCPItemLine> line = wb->createLineItem(0, 1e16, 400, 1e16, curve);
    QCOMPARE(plot->itemCount(), items + 2);

    QCustomPlot other;
    auto* foreign = new QCPItemLine(&other);
    wb->deleteAbstractItem(foreign);
    wb->deleteAbstractItem(nullptr);
    QCOMPARE(other.itemCount(), 1);
    QCOMPARE(plot->itemCount(), items + 2);

    wb->deleteAbstractItem(marker);
    wb->deleteAbstractItem(line);
    QVERIFY(marker.isNull());
    QVERIFY(line.isNull());
    QCOMPARE(plot->itemCount(), items);
}

void TestMarkerItems::nothingForACurveOffTheChart()
{
    VorlixWorkbench* wb = m_wb->window;
    const int items = wb->getCustomPlot()->itemCount();
    QVERIFY(!wb->createMarkerItem(10, nullptr));
    QVERIFY(!wb->createLineItem(0, 1, 2, 3, nullptr));
    QVERIFY(wb->showJunctionMarker(nullptr, 1e18).isEmpty());
    QCOMPARE(wb->getCustomPlot()->itemCount(), items);
}

QTEST_MAIN(TestMarkerItems)
#include "tst_markeritems.moc"
