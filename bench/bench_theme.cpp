// The redraw of the main window (theme pass, then the queued chart redraw)
// beside the chart widget's own redraw of the same chart, and a legend click
// on a curve of a group of 20.
//
//   bench_theme [curves] [points] [runs] [--quick]
// Defaults: 50 curves of 100,000 points, 15 runs; --quick: 5 x 10,000, 3 runs.
#include <QMouseEvent>
#include <cmath>
#include <cstdio>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"

namespace {
// Lets the queued redraw and the paint it asks for run.
void drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void click(QWidget* target, QPoint pos)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}
} // namespace

int main(int argc, char* argv[])
{
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 15});

    BenchApplication app(argc, argv);

    VorlixWorkbench wb;
    TessalinePlot* plot = wb.ui->customPlot;
    const int groupSize = std::min(20, sizes.curves);
    QVector<double> keys(sizes.points), values(sizes.points);
    for (int c = 0; c < sizes.curves; ++c) {
        for (int i = 0; i < sizes.points; ++i) {
            keys[i] = i;
            values[i] = 1 + c + std::sin(i * 0.001 + c) * 3;
        }
        QCPGraph* graph = wb.addGraph();
        const QString name = QStringLiteral("El%1-%2").arg(c).arg(c / 10 + 1);
        graph->setName(name);
        graph->setPen(QPen(wb.generateColorBy_uiTheme(c), 1));
        wb.curveAttributes()->edit(graph).color = graph->pen().color();
        setGraphData(graph, keys, values);
        if (c < groupSize)
            wb.curveAttributes()->setGroupId(wb.groupMap_keyTransformer(name), 1);
    }
    plot->xAxis->setRange(0, sizes.points);
    plot->yAxis->setScaleType(QCPAxis::stLinear);
    plot->yAxis->setRange(-3, sizes.curves + 4);
    wb.show();
    drain();

    int redraws = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&] { ++redraws; });

    // The two redraws take turns, so a change in the machine's load meets both.
    const auto windowRedraw = [&] {
        wb.replot();
        drain();
    };
    const auto widgetRedraw = [&] {
        plot->replot();
        drain();
    };
    windowRedraw();
    widgetRedraw();
    QVector<double> windowTimes, widgetTimes;
    for (int r = 0; r < sizes.runs; ++r) {
        windowTimes << elapsedMs(windowRedraw);
        widgetTimes << elapsedMs(widgetRedraw);
    }
    const double replotMs = median(windowTimes);
    const double widgetMs = median(widgetTimes);
    const double themeMs = medianMs(sizes.runs, [&] { wb.renew_ui_theme(); });
    drain();
    // Three replots in one turn of the event loop draw once.
    redraws = 0;
    wb.replot();
    wb.replot();
    wb.replot();
    drain();
    const int coalesced = redraws;

    QCPAbstractLegendItem* item = plot->legend->item(0);
    const QPoint itemCentre = item->rect().center();
    const double clickMs = medianMs(sizes.runs, [&] {
        click(plot, itemCentre);
        drain();
    });

    std::printf("chart.replot_ms: %.2f ms\n", replotMs);
    std::printf("chart.widget_replot_ms: %.2f ms\n", widgetMs);
    std::printf("chart.theme_overhead: %.3f x\n", widgetMs > 0 ? replotMs / widgetMs : 0.0);
    std::printf("chart.theme_pass_ms: %.3f ms\n", themeMs);
    std::printf("chart.replots_drawn_of_three: %d x\n", coalesced);
    std::printf("chart.legend_group_click_ms: %.2f ms\n", clickMs);
    std::printf("chart.sizes: %d curves x %d points, window %dx%d, group %d\n", sizes.curves,
                sizes.points, wb.width(), wb.height(), groupSize);
    return 0;
}
