// Benchmarks of the chart view: one drag step over the key axis and three
// value axes (range move and redraw), and the graph lookup under the mouse
// that every tooltip runs.
// Usage: bench_chart [--quick] [--points N] [--curves C] [--runs R]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/allocatorsettings.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"

namespace {
struct Options
{
    int points = 100000;
    int curves = 50;
    int runs = 7;
};

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        // Takes the following argument and moves i past it. A missing or non-numeric value gives
        // 0, which the callers raise to their minimum.
        const auto next = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        // Arguments apply from left to right, so --quick overwrites sizes given before it:
        // "--quick --points 500" draws 500 points, the other order 2,000.
        if (!std::strcmp(argv[i], "--quick")) {
            o.points = 2000;
            o.curves = 3;
            o.runs = 3;
        } else if (!std::strcmp(argv[i], "--points")) {
            o.points = std::max(2, next());
        } else if (!std::strcmp(argv[i], "--curves")) {
            o.curves = std::max(1, next());
        } else if (!std::strcmp(argv[i], "--runs")) {
            o.runs = std::max(1, next());
        }
    }
    return o;
}


void send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // In Qt a move event names no button of its own; the one held down is passed in buttons, and
    // without it the chart would see no drag.
    QMouseEvent event(type, pos, target->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts.
    AllocatorSettings::keepFreedMemory();
    QApplication app(argc, argv);
    const Options o = parse(argc, argv);

    TessalinePlot plot;
    plot.resize(1400, 700);
    plot.yAxis2->setVisible(true);
    QCPAxis* y3 = plot.axisRect()->addAxis(QCPAxis::atRight);
    for (QCPAxis* axis : {plot.yAxis, plot.yAxis2, y3}) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setRange(1e10, 1e22);
    }
    plot.xAxis->setRange(0, o.points);
    plot.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables);
    plot.setRangeDragAxes(plot.xAxis, plot.yAxis, plot.yAxis2, y3);
    QVector<double> keys(o.points), values(o.points);
    for (int c = 0; c < o.curves; ++c) {
        for (int i = 0; i < o.points; ++i) {
            keys[i] = i;
            // A bell in the exponent: values rise from about 1e12 at the edges to 1e20 in the
            // middle, inside the axes' 1e10 to 1e22, and each further curve is slightly wider.
            values[i] = std::pow(10.0, 12 + 8 * std::exp(-std::pow((i - o.points / 2.0) / (o.points / 8.0 + c), 2)));
        }
        // Deals the curves out to the three value axes in turn; 50 curves split into 17, 17 and
        // 16.
        QCPAxis* axis = c % 3 == 0 ? plot.yAxis : c % 3 == 1 ? plot.yAxis2 : y3;
        setGraphData(plot.addGraph(plot.xAxis, axis), keys, values);
    }
    plot.show();
    plot.replot();

    // Read after the first replot, which lays out the axis rect.
    const QPoint centre = plot.axisRect()->center();
    int step = 0;
    send(&plot, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    const double dragMs = medianMs(o.runs, [&] {
        ++step;
        // Steps alternate between two points on either side of the press, so the view swings about
        // its start instead of drifting off the curves.
        send(&plot, QEvent::MouseMove, centre + QPoint(step % 2 ? 3 : -3, step % 2 ? -2 : 2),
             Qt::LeftButton);
        // An immediate refresh paints within the timed step; a queued one could fall outside it.
        plot.replot(QCustomPlot::rpImmediateRefresh);
    });
    send(&plot, QEvent::MouseButtonRelease, centre, Qt::NoButton);

    int found = 0;
    const double lookupMs = medianMs(o.runs, [&] { found += plot.graphIndexAt(centre, false) >= 0; });

    std::printf("chart.drag_step_replot_%dx%d: %.2f ms\n", o.curves, o.points, dragMs);
    std::printf("chart.graph_lookup_at_pixel_%dx%d: %.2f ms\n", o.curves, o.points, lookupMs);
    return found < 0;
}
