// The program's curves reduce and draw long curves as the chart library
// does, point for point and pixel for pixel, also when the reductions are
// made ahead on worker threads.
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "plot/graphdata.h"
#include "plot/tessalinegraph.h"
#include "plot/tessalineplot.h"

namespace {
// Points of a profile: steep rises, a plateau, noise, and gaps.
void profile(int count, int seed, QVector<double>* keys, QVector<double>* values, bool gaps)
{
    keys->resize(count);
    values->resize(count);
    double key = 1;
    for (int i = 0; i < count; ++i) {
        key += 0.05 + (gaps && i % 997 == 0 ? 40.0 : 0.0) + 0.01 * ((i * 7919LL + seed) % 13);
        (*keys)[i] = key;
        (*values)[i] = std::pow(10.0, 17 + 2 * std::sin(i * 0.001 + seed) +
                                          0.3 * ((i * 104729LL + seed) % 17) / 17.0);
    }
}

// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

bool samePoints(const QVector<QCPGraphData>& a, const QVector<QCPGraphData>& b)
{
    if (a.size() != b.size())
        return false;
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    for (int i = 0; i < a.size(); ++i)
        if (!same(a[i].key, b[i].key) || !same(a[i].value, b[i].value))
            return false;
    return true;
}
} // namespace

class TestTessalineGraph : public QObject
{
    Q_OBJECT
private slots:
    void reductionIsTheLibrarys_data();
    void reductionIsTheLibrarys();
    void drawingIsTheLibrarys_data();
    void drawingIsTheLibrarys();
    void valueRangeIsTheLibrarys_data();
    void valueRangeIsTheLibrarys();
};

void TestTessalineGraph::reductionIsTheLibrarys_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("logKeys");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("gaps");
    QTest::addColumn<bool>("notANumber");
    QTest::addColumn<bool>("adaptive");
    QTest::newRow("dense, linear") << 100000 << false << false << false << false << true;
    QTest::newRow("dense, logarithmic keys") << 100000 << true << false << false << false << true;
    QTest::newRow("dense, reversed keys") << 50000 << false << true << false << false << true;
    QTest::newRow("reversed logarithmic keys") << 50000 << true << true << true << false << true;
    QTest::newRow("gaps between clusters") << 60000 << false << false << true << false << true;
    QTest::newRow("values that are no number") << 60000 << false << false << true << true << true;
    QTest::newRow("fewer points than pixels") << 300 << false << false << false << false << true;
    QTest::newRow("no adaptive sampling") << 20000 << false << false << false << false << false;
}

void TestTessalineGraph::reductionIsTheLibrarys()
{
    QFETCH(int, points);
    QFETCH(bool, logKeys);
    QFETCH(bool, reversed);
    QFETCH(bool, gaps);
    QFETCH(bool, notANumber);
    QFETCH(bool, adaptive);
    TessalinePlot plot;
    plot.resize(900, 600);
    auto* graph = qobject_cast<TessalineGraph*>(plot.addGraph());
    QVERIFY(graph);
    QVector<double> keys, values;
    profile(points, 3, &keys, &values, gaps);
    if (notANumber)
        for (int i = 0; i < points; i += 211)
            values[i] = std::nan("");
    setGraphData(graph, keys, values);
    graph->setAdaptiveSampling(adaptive);
    if (logKeys)
        plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
    plot.xAxis->setRangeReversed(reversed);
    plot.xAxis->setRange(keys.first() * 0.5, keys.last() * 1.1);
    plot.yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot.yAxis->setRange(1e14, 1e21);
    plot.replot();
    const auto data = graph->data();
    // The whole curve, and a part that begins and ends inside clusters.
    for (const auto& range : {qMakePair(0, points), qMakePair(points / 7, points - points / 5)}) {
        QVector<QCPGraphData> library, ours;
        graph->libraryOptimizedLineData(&library, data->constBegin() + range.first,
                                        data->constBegin() + range.second);
        graph->reducedLineData(&ours, data->constBegin() + range.first,
                               data->constBegin() + range.second);
        QVERIFY(!library.isEmpty());
        QVERIFY2(samePoints(library, ours),
                 qPrintable(
                     QStringLiteral("%1 against %2 points").arg(ours.size()).arg(library.size())));
    }
}

void TestTessalineGraph::drawingIsTheLibrarys_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("capStyle");
    const int square = Qt::SquareCap;
    // The program's chart draws its curves unantialiased.
    QTest::newRow("selected curves, wide pens") << true << 1 << false << square;
    QTest::newRow("curves of wide pens") << false << 2 << false << square;
    QTest::newRow("thin curves") << false << 1 << false << square;
    QTest::newRow("antialiased wide curves") << true << 1 << true << square;
    // Upright strokes of even widths are filled as rectangles.
    QTest::newRow("flat ends, width 4") << false << 4 << false << int(Qt::FlatCap);
    QTest::newRow("square ends, width 6") << false << 6 << false << square;
    QTest::newRow("round ends, width 2") << false << 2 << false << int(Qt::RoundCap);
    QTest::newRow("odd width 3") << false << 3 << false << square;
}

void TestTessalineGraph::drawingIsTheLibrarys()
{
    QFETCH(bool, selected);
    QFETCH(int, penWidth);
    QFETCH(bool, antialiased);
    QFETCH(int, capStyle);
    // Enough points that the reductions are made ahead, on worker threads.
    TessalinePlot ours;
    QCustomPlot library;
    for (QCustomPlot* plot : {static_cast<QCustomPlot*>(&ours), &library}) {
        plot->resize(700, 450);
        plot->legend->setVisible(false);
        if (!antialiased)
            plot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeScatters);
        plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
        plot->yAxis->setRange(1e15, 1e21);
        for (int c = 0; c < 12; ++c) {
            QVector<double> keys, values;
            profile(30000, c, &keys, &values, c % 3 == 0);
            QCPGraph* graph =
                plot == &ours ? ours.addGraph() : library.addGraph(library.xAxis, library.yAxis);
            setGraphData(graph, keys, values);
            graph->setPen(QPen(QColor::fromHsv(c * 30, 255, 200), penWidth, Qt::SolidLine,
                               Qt::PenCapStyle(capStyle)));
            graph->selectionDecorator()->setPen(QPen(QColor::fromHsv(c * 30, 120, 255), 2));
            if (selected)
                graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
        }
        plot->xAxis->setRange(0, 2600);
    }
    QVERIFY(qobject_cast<TessalineGraph*>(ours.graph(0)));
    const quint64 runsBefore = ours.runsDrawn();
    ours.replot();
    // Wide segments: the curves were drawn together, in bands.
    const bool runDrawn = ours.runsDrawn() > runsBefore;
    QCOMPARE(runDrawn, (selected || penWidth > 1) && !antialiased);
    // The library's plot draws wide lines as the program's does: in segments.
    library.setPlottingHint(QCP::phFastPolylines,
                            ours.plottingHints().testFlag(QCP::phFastPolylines));
    library.replot();
    QCOMPARE(ours.plottingHints().testFlag(QCP::phFastPolylines), selected || penWidth > 1);
    // The same pixels; where curves are drawn in bands, the smoothed edge
    // pixels of segments that cross a band's edge may differ by a few
    // levels (the painter smooths a cut shape in its other way), more for
    // wider pens; a pixel drawn or left wrongly differs by far more.
    const int tolerance = runDrawn ? 8 * std::max(2, penWidth) : 0;
    const QImage drawn = ours.grab().toImage();
    const int drawnDifference = largestDifference(drawn, library.grab().toImage());
    QVERIFY2(drawnDifference <= tolerance, qPrintable(QString::number(drawnDifference)));
    // And once more, with the curves moved as by a drag step.
    for (QCustomPlot* plot : {static_cast<QCustomPlot*>(&ours), &library}) {
        for (int c = 0; c < plot->graphCount(); ++c)
            for (auto it = plot->graph(c)->data()->begin(); it != plot->graph(c)->data()->end();
                 ++it) {
                it->key += 3.3;
                it->value *= 1.7;
            }
        plot->replot();
    }
    const QImage moved = ours.grab().toImage();
    QVERIFY(largestDifference(moved, drawn) > 100);
    QVERIFY(largestDifference(moved, library.grab().toImage()) <= tolerance);
}

void TestTessalineGraph::valueRangeIsTheLibrarys_data()
{
    QTest::addColumn<QVector<double>>("values");
    const double nan = std::nan("");
    QTest::newRow("positive and negative") << QVector<double>{3, -2, 7, 0.5, -9, 7, 4};
    QTest::newRow("no numbers among them") << QVector<double>{nan, 2, nan, -1, 5, nan};
    QTest::newRow("zeros of both signs") << QVector<double>{0.0, -0.0, 1, -0.0, 0.0, -1};
    QTest::newRow("no number at all") << QVector<double>{nan, nan};
    QTest::newRow("all positive") << QVector<double>{1e19, 1e15, 1e21, 2e15};
    QTest::newRow("empty") << QVector<double>{};
}

// An axis rescale reads the whole curve's range: the same numbers, the
// same signs of zeros, the same "found", in every sign domain, also with a
// range of keys given.
void TestTessalineGraph::valueRangeIsTheLibrarys()
{
    QFETCH(QVector<double>, values);
    TessalinePlot plot;
    auto* graph = qobject_cast<TessalineGraph*>(plot.addGraph());
    QVERIFY(graph);
    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys << i;
    setGraphData(graph, keys, values);
    const auto bits = [](double x) {
        QByteArray b(sizeof x, Qt::Uninitialized);
        std::memcpy(b.data(), &x, sizeof x);
        return b;
    };
    for (const QCP::SignDomain domain : {QCP::sdBoth, QCP::sdNegative, QCP::sdPositive})
        for (const QCPRange& keyRange : {QCPRange(), QCPRange(1, 4)}) {
            bool found = false, libraryFound = true;
            const QCPRange range = graph->getValueRange(found, domain, keyRange);
            const QCPRange library = graph->QCPGraph::getValueRange(libraryFound, domain, keyRange);
            QCOMPARE(found, libraryFound);
            QCOMPARE(bits(range.lower), bits(library.lower));
            QCOMPARE(bits(range.upper), bits(library.upper));
        }
}

QTEST_MAIN(TestTessalineGraph)
#include "tst_tessalinegraph.moc"
