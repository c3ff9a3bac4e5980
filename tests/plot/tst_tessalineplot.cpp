/*
 * Drives a chart widget with synthetic mouse, wheel, tooltip and context-menu events and compares
 * what it does with values worked out from its own axis scales. The fixture builds a new plot with
 * one key axis and three value axes for every test row, so ranges, graphs and items do not carry
 * over. Expected moves are computed before an event is sent, because the conversion between pixels
 * and coordinates changes with the range. Tests that add curves replot before they turn
 * coordinates into pixels or ask what lies at a point.
 */
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/mouseevents.h"

namespace {
// Gives the width of a range in decades: 1 to 1e8 has width 8. Both bounds must be positive. A
// zoom on a logarithmic axis scales this width, not upper minus lower.
double logSize(const QCPRange& r)
{
    return std::log10(r.upper) - std::log10(r.lower);
}
} // namespace

// Qt Test runs init() and cleanup() around every data row, not once per function. A slot whose
// name ends in _data fills the table for the slot of the same name.
class TestTessalinePlot : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dragMovesEveryChosenAxisInItsScale_data();
    void dragMovesEveryChosenAxisInItsScale();
    void wheelZoomsEveryValueAxis_data();
    void wheelZoomsEveryValueAxis();
    void twoAxisFormClearsTheOthers();
    void laterGraphWinsAtAPixel();
    void lineBetweenDistantPointsIsFound();
    void graphKeyAt_data();
    void graphKeyAt();
    void toolTipRules_data();
    void toolTipRules();
    void toolTipEvent();
    void ownItemsLeftOutOfItemWalks();
    void contextMenuComesWithTheRightRelease_data();
    void contextMenuComesWithTheRightRelease();

private:
    std::unique_ptr<TessalinePlot> m_plot;
    // The axis rect owns this axis. The pointer is valid from init() until cleanup() destroys the
    // plot, and init() sets it anew.
    QCPAxis* m_y3 = nullptr;
};

// The three value axes differ on purpose: 0 to 10 linear, 1 to 1e8 logarithmic, and -50 to 50
// linear across zero. A move computed for one of them and applied to another would show.
void TestTessalinePlot::init()
{
    m_plot.reset(new TessalinePlot);
    TessalinePlot* plot = m_plot.get();
    plot->resize(800, 600);
    plot->yAxis2->setVisible(true);
    m_y3 = plot->axisRect()->addAxis(QCPAxis::atRight);
    plot->xAxis->setRange(0, 100);
    plot->yAxis->setRange(0, 10);
    // The scale type is set before the range, since switching to a logarithmic scale can itself
    // change a range that includes zero.
    plot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis2->setRange(1, 1e8);
    m_y3->setRange(-50, 50);
    // Without the drag and zoom interactions the mouse and wheel tests would find the ranges
    // unchanged.
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables);
    plot->setRangeDragAxes(plot->xAxis, plot->yAxis, plot->yAxis2, m_y3);
    plot->setRangeZoomAxes(plot->xAxis, plot->yAxis, plot->yAxis2, m_y3);
    plot->show();
    // The window must be on screen and laid out before a test converts pixels. If this check
    // fails, Qt Test skips the test function for that row.
    QVERIFY(QTest::qWaitForWindowExposed(plot));
    plot->replot();
}

void TestTessalinePlot::cleanup()
{
    m_plot.reset();
}

// The third value axis takes part in every row, which shows that a locked axis does not hold back
// the others.
void TestTessalinePlot::dragMovesEveryChosenAxisInItsScale_data()
{
    QTest::addColumn<bool>("y1Chosen");
    QTest::addColumn<bool>("y2Chosen");
    QTest::newRow("all four axes") << true << true;
    QTest::newRow("Y1 locked") << false << true;
    QTest::newRow("Y2 locked") << true << false;
}

void TestTessalinePlot::dragMovesEveryChosenAxisInItsScale()
{
    QFETCH(bool, y1Chosen);
    QFETCH(bool, y2Chosen);
    TessalinePlot* plot = m_plot.get();
    // A null pointer in place of an axis leaves that axis out of the drag; its range is then
    // expected to stay as init() set it.
    plot->setRangeDragAxes(plot->xAxis, y1Chosen ? plot->yAxis : nullptr,
                           y2Chosen ? plot->yAxis2 : nullptr, m_y3);
    const QPoint from = plot->axisRect()->center();
    // Screen y grows downwards, so -90 is a move up.
    const QPoint to = from + QPoint(120, -90);
    // Expected moves, from the scales before the drag
    const double dx = plot->xAxis->pixelToCoord(from.x()) - plot->xAxis->pixelToCoord(to.x());
    // On a linear axis a drag shifts both bounds by one difference. If the axis rect were 450
    // pixels high, 90 pixels would be a fifth of it: dy1 would be -2 and the range -2 to 8.
    const double dy1 = plot->yAxis->pixelToCoord(from.y()) - plot->yAxis->pixelToCoord(to.y());
    // On a logarithmic axis equal pixel distances are equal ratios, so both bounds are multiplied
    // by one factor. In the same 450 pixel example it is 10 to the power -1.6, about 0.025.
    const double ratio2 = plot->yAxis2->pixelToCoord(from.y()) / plot->yAxis2->pixelToCoord(to.y());
    const double dy3 = m_y3->pixelToCoord(from.y()) - m_y3->pixelToCoord(to.y());

    drag(plot, from, to, 6);

    QVERIFY(qAbs(plot->xAxis->range().lower - dx) < 1e-9);
    QVERIFY(qAbs(plot->xAxis->range().upper - (100 + dx)) < 1e-9);
    QVERIFY(dy1 < 0); // dragging up moves the ranges down
    QVERIFY(qAbs(plot->yAxis->range().lower - (y1Chosen ? dy1 : 0)) < 1e-9);
    QVERIFY(qAbs(plot->yAxis->range().upper - (y1Chosen ? 10 + dy1 : 10)) < 1e-9);
    const double y2Factor = y2Chosen ? ratio2 : 1;
    // The comparison is relative here. Near 1e8 neighbouring doubles lie about 1.5e-8 apart, so an
    // absolute tolerance of 1e-9 would demand exact equality.
    QVERIFY(qAbs(plot->yAxis2->range().lower / y2Factor - 1) < 1e-9);
    QVERIFY(qAbs(plot->yAxis2->range().upper / (1e8 * y2Factor) - 1) < 1e-9);
    QVERIFY(qAbs(m_y3->range().lower - (-50 + dy3)) < 1e-9);
}

// A wheel notch is 120 units. The sign becomes the exponent's sign below, so a step out is
// expected to be the exact inverse of a step in.
void TestTessalinePlot::wheelZoomsEveryValueAxis_data()
{
    QTest::addColumn<int>("delta");
    QTest::newRow("one step in") << 120;
    QTest::newRow("one step out") << -120;
}

void TestTessalinePlot::wheelZoomsEveryValueAxis()
{
    QFETCH(int, delta);
    TessalinePlot* plot = m_plot.get();
    // The cursor is off the centre on purpose: at the centre, a zoom that ignored the cursor would
    // pass as well.
    const QPoint at = plot->axisRect()->center() + QPoint(40, 30);
    // With a zoom factor of 0.85, one step in turns the 8 decades of the logarithmic axis into 6.8
    // and one step out into about 9.41.
    const double factor = std::pow(plot->axisRect()->rangeZoomFactor(Qt::Vertical), delta / 120.0);
    const double xFactor =
        std::pow(plot->axisRect()->rangeZoomFactor(Qt::Horizontal), delta / 120.0);
    // Where the cursor sits within each range, in the axis's own scale
    auto place = [](QCPAxis* axis, double coord) {
        // The range is read at the call, so the same lambda measures the place before and after
        // the zoom. On 1 to 1e8, coordinate 100 lies at 2/8 = 0.25.
        const QCPRange r = axis->range();
        if (axis->scaleType() == QCPAxis::stLogarithmic)
            return (std::log10(coord) - std::log10(r.lower)) / logSize(r);
        return (coord - r.lower) / r.size();
    };
    // The coordinates under the cursor are taken before the wheel event; afterwards the same pixel
    // would fit its new coordinate by definition and the check would prove nothing.
    const double y1Centre = plot->yAxis->pixelToCoord(at.y());
    const double y2Centre = plot->yAxis2->pixelToCoord(at.y());
    const double y3Centre = m_y3->pixelToCoord(at.y());
    const double y1Place = place(plot->yAxis, y1Centre);
    const double y2Place = place(plot->yAxis2, y2Centre);
    const double y3Place = place(m_y3, y3Centre);

    wheel(plot, at, delta);

    QVERIFY(qAbs(plot->xAxis->range().size() - 100 * xFactor) < 1e-9);
    QVERIFY(qAbs(plot->yAxis->range().size() - 10 * factor) < 1e-9);
    QVERIFY(qAbs(logSize(plot->yAxis2->range()) - 8 * factor) < 1e-9);
    QVERIFY(qAbs(m_y3->range().size() - 100 * factor) < 1e-9);
    // Each axis zooms around the cursor in its own coordinates.
    // The zoom centre is the cursor: the coordinate under it keeps its place.
    QVERIFY(qAbs(place(plot->yAxis, y1Centre) - y1Place) < 1e-9);
    QVERIFY(qAbs(place(plot->yAxis2, y2Centre) - y2Place) < 1e-9);
    QVERIFY(qAbs(place(m_y3, y3Centre) - y3Place) < 1e-9);
}

// init() has chosen all four axes, so the call with two axes has to replace that choice rather
// than add to it.
void TestTessalinePlot::twoAxisFormClearsTheOthers()
{
    TessalinePlot* plot = m_plot.get();
    plot->setRangeDragAxes(plot->xAxis, plot->yAxis);
    QCOMPARE(plot->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis*>{plot->yAxis});
    QCOMPARE(plot->axisRect()->rangeDragAxes(Qt::Horizontal), QList<QCPAxis*>{plot->xAxis});

    drag(plot, plot->axisRect()->center(), plot->axisRect()->center() + QPoint(0, -80), 4);
    QCOMPARE(plot->yAxis2->range(), QCPRange(1, 1e8));
    QCOMPARE(m_y3->range(), QCPRange(-50, 50));
    // Shows that the drag took place; without this, the two unchanged ranges above would also pass
    // if the mouse events had no effect.
    QVERIFY(plot->yAxis->range().lower != 0);
}

void TestTessalinePlot::laterGraphWinsAtAPixel()
{
    TessalinePlot* plot = m_plot.get();
    QCPGraph* near = plot->addGraph();
    QCPGraph* farther = plot->addGraph();
    setGraphData(near, {0, 100}, {5, 5});
    // 3 pixels off the nearer line, within the selection tolerance
    const double offset = plot->yAxis->pixelToCoord(0) - plot->yAxis->pixelToCoord(3);
    setGraphData(farther, {0, 100}, {5 + offset, 5 + offset});
    plot->replot();
    // The point lies on the first graph itself, and the second one runs 3 pixels above it.
    const QPoint at(int(plot->xAxis->coordToPixel(50)), int(plot->yAxis->coordToPixel(5)));

    // Index 1 wins although graph 0 is nearer: among graphs within reach, the order of adding
    // decides, not the distance.
    QCOMPARE(plot->graphIndexAt(at, false), 1);
    farther->setSelectable(QCP::stNone);
    // With true as the second argument, a graph that cannot be selected is passed over and the one
    // below it is found.
    QCOMPARE(plot->graphIndexAt(at, true), 0);
    QCOMPARE(plot->graphIndexAt(at + QPoint(0, 60), false), -1);
    // Outside the axis rect no graph is found.
    QCOMPARE(plot->graphIndexAt(QPoint(2, at.y()), false), -1);
}

void TestTessalinePlot::lineBetweenDistantPointsIsFound()
{
    TessalinePlot* plot = m_plot.get();
    QCPGraph* sparse = plot->addGraph();
    setGraphData(sparse, {0, 100}, {0, 10});
    QVector<double> keys, values;
    // Gives 1001 points at keys 0 to 100, a tenth apart, so the flat curve at 8 has points close
    // to any key tested here.
    for (int i = 0; i <= 1000; ++i) {
        keys << i / 10.0;
        values << 8;
    }
    setGraphData(plot->addGraph(), keys, values);
    plot->replot();
    // No point of the sparse curve lies near key 50, its line does.
    const QPoint onLine(int(plot->xAxis->coordToPixel(50)), int(plot->yAxis->coordToPixel(5)));
    QCOMPARE(plot->graphIndexAt(onLine, false), 0);
    // At key 20 the sparse line is at value 2, far from the dense curve at 8, so the two answers
    // cannot be mixed up.
    const QPoint onDense(int(plot->xAxis->coordToPixel(20)), int(plot->yAxis->coordToPixel(8)));
    QCOMPARE(plot->graphIndexAt(onDense, false), 1);
}

void TestTessalinePlot::graphKeyAt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("key");
    QTest::newRow("first") << 0 << 1.5;
    QTest::newRow("middle in key order") << 1 << 2.5;
    QTest::newRow("last") << 2 << 7.0;
    QTest::newRow("negative") << -1 << 0.0;
    QTest::newRow("past the end") << 3 << 0.0;
}

void TestTessalinePlot::graphKeyAt()
{
    QFETCH(int, index);
    QFETCH(double, key);
    QCPGraph* graph = m_plot->addGraph();
    // The keys are given unsorted. Index 0 then means the smallest key, 1.5, not the first one
    // passed in; an index outside 0 to 2 gives 0.
    setGraphData(graph, {7, 1.5, 2.5}, {1, 2, 3});
    QCOMPARE(m_plot->graphKeyAt(graph, index), key);
}

// In these rows the graph's text needs edition 1 and a visible graph, and it then takes precedence
// over an item's text. In the other rows the item's text shows if there is an item.
void TestTessalinePlot::toolTipRules_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("graphVisible");
    QTest::addColumn<bool>("withItem");
    QTest::addColumn<QString>("shown");
    QTest::newRow("engineer: graph text") << 1 << true << false << "f: 2.5 c: -3";
    QTest::newRow("engineer: graph replaces item") << 1 << true << true << "f: 2.5 c: -3";
    QTest::newRow("customer: no graph text") << 2 << true << false << "";
    QTest::newRow("customer: item text still") << 2 << true << true << "marker";
    QTest::newRow("hidden graph shows nothing") << 1 << false << false << "";
    QTest::newRow("hidden graph leaves the item") << 1 << false << true << "marker";
}

void TestTessalinePlot::toolTipRules()
{
    QFETCH(int, edition);
    QFETCH(bool, graphVisible);
    QFETCH(bool, withItem);
    QFETCH(QString, shown);
    TessalinePlot* plot = m_plot.get();
    plot->setUserCharacter(edition);
    QCPGraph* graph = plot->addGraph();
    QVector<double> keys, values;
    for (int i = 0; i < 60; ++i) {
        keys << i;
        values << 5;
    }
    setGraphData(graph, keys, values);
    plot->setToolTipOf(graph, QStringLiteral("T0_F1F_C0C_T1_F2.5F_C-3C_L10L40L_R20R55R"));
    graph->setVisible(graphVisible);
    const QPoint at(int(plot->xAxis->coordToPixel(15)), int(plot->yAxis->coordToPixel(5)));
    if (withItem) {
        auto* tracer = new QCPItemTracer(plot);
        tracer->setStyle(QCPItemTracer::tsCircle);
        // The tracer is placed from the whole-number pixel, not from key 15, so that it sits
        // exactly at the point asked about after the rounding above.
        tracer->position->setCoords(plot->xAxis->pixelToCoord(at.x()),
                                    plot->yAxis->pixelToCoord(at.y()));
        plot->setToolTipOf(tracer, QStringLiteral("marker"));
    }
    plot->replot();

    QString text;
    // The result is true in every row, also where the expected text is empty. The return value
    // alone therefore does not say that there is something to show.
    QVERIFY(plot->toolTipAt(at, &text));
    QCOMPARE(text, shown);
    // Away from the curve the result is false and the text left from the call before is cleared.
    QVERIFY(!plot->toolTipAt(QPoint(at.x(), at.y() + 100), &text));
    QCOMPARE(text, QString());
}

void TestTessalinePlot::toolTipEvent()
{
    TessalinePlot* plot = m_plot.get();
    plot->setUserCharacter(1);
    QCPGraph* graph = plot->addGraph();
    setGraphData(graph, {0, 100}, {5, 5});
    plot->setToolTipOf(graph, QStringLiteral("Si-1"));
    plot->replot();
    const QPoint on(int(plot->xAxis->coordToPixel(50)), int(plot->yAxis->coordToPixel(5)));

    QHelpEvent onGraph(QEvent::ToolTip, on, plot->mapToGlobal(on));
    QVERIFY(QApplication::sendEvent(plot, &onGraph));
    QVERIFY(onGraph.isAccepted());
    QCOMPARE(QToolTip::text(), QStringLiteral("Si-1"));

    const QPoint off = on + QPoint(0, 100);
    QHelpEvent nothing(QEvent::ToolTip, off, plot->mapToGlobal(off));
    QVERIFY(QApplication::sendEvent(plot, &nothing));
    // sendEvent() reports true here too; what tells an empty place from a graph is that the event
    // is left unaccepted.
    QVERIFY(!nothing.isAccepted());
}

void TestTessalinePlot::ownItemsLeftOutOfItemWalks()
{
    TessalinePlot* plot = m_plot.get();
    auto* tracer = new QCPItemTracer(plot);
    plot->addOwnItem(tracer);
    auto* text = new QCPItemText(plot);
    // Both items register with the plot when they are constructed, so the library's own count
    // still includes the one set apart.
    QCOMPARE(plot->itemCount(), 2);
    QCOMPARE(plot->chartItems(), QList<QCPAbstractItem*>{text});
    QVERIFY(plot->isOwnItem(tracer));
    QVERIFY(!plot->isOwnItem(text));
}

void TestTessalinePlot::contextMenuComesWithTheRightRelease_data()
{
    QTest::addColumn<bool>("menuAtPress");
    // X11 asks for the menu right after the press, Windows after the release.
    QTest::newRow("asked at the press") << true;
    QTest::newRow("asked at the release") << false;
}

void TestTessalinePlot::contextMenuComesWithTheRightRelease()
{
    QFETCH(bool, menuAtPress);
    TessalinePlot* plot = m_plot.get();
    // This policy makes the widget emit customContextMenuRequested, which the spy counts.
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy requests(plot, &QWidget::customContextMenuRequested);
    const auto askForMenu = [plot](QPoint at) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, plot->mapToGlobal(at));
        QApplication::sendEvent(plot, &menu);
    };
    // Press and release lie apart so that the position in the request shows which of the two was
    // used.
    const QPoint press(300, 200), release(340, 230);
    sendMouse(plot, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
    if (menuAtPress)
        askForMenu(press);
    sendMouse(plot, QEvent::MouseMove, release, Qt::NoButton, Qt::RightButton);
    // A menu asked for at the press is held back while the right button is down, so that a right
    // drag does not open it.
    QCOMPARE(requests.count(), 0);
    sendMouse(plot, QEvent::MouseButtonRelease, release, Qt::RightButton, Qt::NoButton);
    if (!menuAtPress)
        askForMenu(release);
    // One request, at the release.
    QCOMPARE(requests.count(), 1);
    // Also when the menu was asked for at the press, the request carries the release position, not
    // the one in the menu event.
    QCOMPARE(requests.first().first().toPoint(), release);
    // A left click asks for nothing; a menu asked without a button held
    // (the menu key) comes at once.
    clickAt(plot, press);
    QCOMPARE(requests.count(), 1);
    askForMenu(press);
    QCOMPARE(requests.count(), 2);
}

QTEST_MAIN(TestTessalinePlot)
#include "tst_tessalineplot.moc"
