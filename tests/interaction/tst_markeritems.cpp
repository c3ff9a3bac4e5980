// The marker items on a bare chart: tracers on curves, junction markers,
// line items and their removal.
#include <QTest>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "interaction/markeritems.h"
#include "interaction/pointerinteraction.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"
#include "support/chartfixtures.h"
#include "support/fakepointerhost.h"
#include "support/fakereworkhost.h"

// Qt Test calls init() before and cleanup() after every test function and every data row, so no
// marker or curve made in one case reaches the next. The item counts are still taken as
// differences, because a fresh chart may already hold items of its own.
class TestMarkerItems : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void markerOnTheCurve_data();
    void markerOnTheCurve();
    void junctionMarkersInCrossingOrder();
    void junctionMarkerWhereTheCurveTouchesTheLevel();
    void noCrossingNoMarker();
    void lineItemOnTheCurveAxes_data();
    void lineItemOnTheCurveAxes();
    void deleteLeavesForeignItemsAlone();
    void nothingForACurveOffTheChart();

private:
    TessalinePlot* plot() const { return m_bench->plot(); }
    MarkerItems& markers() const { return m_pointer->markers(); }
    // A peak: up from 1e16 to 1e19 and down again; 1e18 is passed at 150
    // and 250 (halfway in log10 between the neighbours).
    QCPGraph* addPeak();

    // The chart with the real procedures that find where a curve passes a
    // level, and the pointer with its marker items on it.
    std::unique_ptr<FakeReworkHost> m_bench;
    // Carries the controls that the pointer is built with. It is filled after the bench and
    // released before it.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<PointerInteraction> m_pointer;
};

// The order matters: the pointer takes references to the chart's state, stores, reference lines
// and undo service, so the bench must exist first, and it needs the window for its controls. The
// host is moved in last and belongs to the pointer from then on.
void TestMarkerItems::init()
{
    m_bench = std::make_unique<FakeReworkHost>();
    BareChart& chart = m_bench->chart();
    m_window = std::make_unique<QWidget>();
    auto host = std::make_unique<FakePointerHost>(chart.plot.get());
    // The crossings the main window's pointer host hands on: touching points
    // count, over every depth from 0.
    host->crossings = [this](QCPGraph* curve, double level) {
        return m_bench->alignments()->getCrossPointsList(curve, level, 0, 1e20, true);
    };
    m_pointer = std::make_unique<PointerInteraction>(
        chart.plot.get(), pointerControlsOn(m_window.get()), cCustomer, *chart.state,
        *chart.curves, *chart.attributes, *chart.lines, *chart.undo, std::move(host));
}

void TestMarkerItems::cleanup()
{
    // The pointer goes first because it refers to both the window's controls and the chart's
    // stores, and its host's crossings function reads m_bench at each call.
    m_pointer.reset();
    m_window.reset();
    m_bench.reset();
}

QCPGraph* TestMarkerItems::addPeak()
{
    useProfileAxes(plot());
    return m_bench->addCurve(QStringLiteral("B-1"), {0, 100, 200, 300, 400}, {1e16, 1e17, 1e19, 1e17, 1e16},
                    QColor(0, 0, 255));
}

void TestMarkerItems::markerOnTheCurve_data()
{
    // The first three columns are the arguments of marker(); the last four are what the tracer
    // must show afterwards.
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
    // Between (100, 1e17) and (200, 1e19) the tracer interpolates linearly, so at 150 it sits at
    // (1e17 + 1e19) / 2 = 5.05e18. That is not the 1e18 a logarithmic reading gives at the same
    // key.
    QTest::newRow("any text interpolates")
        << 150.0 << QColor(Qt::white) << QStringLiteral("x") << QColor(0, 0, 255) << true << 150.0 << 5.05e18;
    // Key 260 is 40 away from the point at 300 and 60 away from the one at 200, so the marker
    // lands on 300.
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
    QCPGraph* curve = addPeak();
    const int items = plot()->itemCount();

    QCPItemTracer* marker = markers().marker(key, curve, color, needInterpolating);
    QVERIFY(marker);
    QCOMPARE(plot()->itemCount(), items + 1);
    QCOMPARE(marker->graph(), curve);
    QCOMPARE(marker->style(), QCPItemTracer::tsCircle);
    QCOMPARE(marker->size(), 7.0);
    QCOMPARE(marker->pen(), QPen(QBrush(pen), 1, Qt::SolidLine));
    QCOMPARE(marker->brush().style(), Qt::NoBrush);
    QCOMPARE(marker->selectedPen(), QPen(QBrush(Qt::red), 1, Qt::SolidLine));
    QCOMPARE(marker->selectedBrush(), QBrush(Qt::red, Qt::SolidPattern));
    QCOMPARE(marker->interpolating(), interpolating);
    // A tracer works out its place on the graph when it is updated or the plot is redrawn. Without
    // this call the position could still be an old one.
    marker->updatePosition();
    QCOMPARE(marker->position->key(), x);
    QCOMPARE(marker->position->value(), y);
    // Not a curve: the curve list and the legend do not change.
    QCOMPARE(m_bench->curveNames(), QStringList{QStringLiteral("B-1")});
}

void TestMarkerItems::junctionMarkersInCrossingOrder()
{
    QCPGraph* curve = addPeak();
    // The local list hides the accessor of the same name, hence the this->. Level 1e18 is met once
    // on the way up and once on the way down, so two markers come back, sorted by key.
    const QList<QCPItemTracer*> markers = this->markers().junctionMarkers(curve, 1e18, Qt::black);
    QCOMPARE(markers.size(), 2);
    QCOMPARE(markers[0]->graphKey(), 150.0);
    QCOMPARE(markers[1]->graphKey(), 250.0);
    for (QCPItemTracer* marker : markers) {
        QVERIFY(marker->interpolating());
        QCOMPARE(marker->pen().color(), QColor(Qt::black));
        QCOMPARE(marker->style(), QCPItemTracer::tsCircle);
        marker->updatePosition();
        // An interpolating tracer stays at the key it was given. Without interpolation it would
        // jump from 150 to a data point at 100 or 200.
        QCOMPARE(marker->position->key(), marker->graphKey());
    }
}

// The point at 100 ends one segment and starts the next, and both meet the level there. It must
// still give one marker, not two.
void TestMarkerItems::junctionMarkerWhereTheCurveTouchesTheLevel()
{
    useProfileAxes(plot());
    // 1e18 lies exactly on the middle point, between neighbours on either side.
    QCPGraph* curve = m_bench->addCurve(QStringLiteral("B-1"), {0, 100, 200}, {1e19, 1e18, 1e17});
    const QList<QCPItemTracer*> markers = this->markers().junctionMarkers(curve, 1e18, Qt::black);
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers[0]->graphKey(), 100.0);
    // The finder's other callers keep counting strict crossings only.
    QVERIFY(m_bench->alignments()->getCrossPointsList(curve, 1e18).isEmpty());
}

void TestMarkerItems::noCrossingNoMarker()
{
    QCPGraph* curve = addPeak();
    const int items = plot()->itemCount();
    // The peak reaches 1e19, so 1e22 is never met. The count below shows that no item was left on
    // the chart either.
    QVERIFY(markers().junctionMarkers(curve, 1e22, Qt::black).isEmpty());
    QCOMPARE(plot()->itemCount(), items);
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
    QCPGraph* curve = addPeak();
    QCustomPlot* plot = this->plot();
    // The axis is changed before the line is made, so the item has to take it from the curve and
    // cannot simply use the plot's default left axis.
    if (onY2)
        curve->setValueAxis(plot->yAxis2);
    // Colour, width and dash all differ from a default pen, so the comparison at the end shows
    // that the whole pen was copied from the curve.
    curve->setPen(QPen(QColor(200, 10, 10), 3, Qt::DashLine));
    QCPItemLine* line = markers().line(100, 1e17, 300, 2e17, curve);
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
    QCPGraph* curve = addPeak();
    QCustomPlot* plot = this->plot();
    const int items = plot->itemCount();
    // Plot items are QObjects, so a QPointer turns null once its item is deleted. That lets the
    // end of the test tell a deleted item from one merely taken off the chart.
    QPointer<QCPItemTracer> marker = markers().marker(100, curve, Qt::white, QString());
    QPointer<QCPItemLine> line = markers().line(0, 1e16, 400, 1e16, curve);
    QCOMPARE(plot->itemCount(), items + 2);

    QCustomPlot other;
    // The constructor registers the line with the other plot, which owns it and deletes it when it
    // goes out of scope.
    auto* foreign = new QCPItemLine(&other);
    // Neither a stranger's item nor null may be deleted or change this chart; both counts below
    // must stay as they were.
    markers().remove(foreign);
    markers().remove(nullptr);
    QCOMPARE(other.itemCount(), 1);
    QCOMPARE(plot->itemCount(), items + 2);

    markers().remove(marker);
    markers().remove(line);
    QVERIFY(marker.isNull());
    QVERIFY(line.isNull());
    QCOMPARE(plot->itemCount(), items);
}

// With a null curve there are no axes, pen or data to take over, so each call must return null or
// an empty list and add nothing to the chart.
void TestMarkerItems::nothingForACurveOffTheChart()
{
    const int items = plot()->itemCount();
    QVERIFY(!markers().marker(10, nullptr, Qt::white, QString()));
    QVERIFY(!markers().line(0, 1, 2, 3, nullptr));
    QVERIFY(markers().junctionMarkers(nullptr, 1e18, Qt::black).isEmpty());
    QCOMPARE(plot()->itemCount(), items);
}

QTEST_MAIN(TestMarkerItems)
#include "tst_markeritems.moc"
