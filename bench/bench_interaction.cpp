// Curve counts with many reference lines on the chart: getLegendCurveCount,
// which every curve list and count runs, and isReferenceLine by name, with
// the warping lines of a long warping path. Then one shift-drag step of the
// selected curves through the chart's mouse handlers, with its redraw, set
// against a plain redraw of the same chart, and the first step of a drag,
// which also takes the undo snapshot.
//
//   bench_interaction [curves] [lines] [runs] [--drag-curves N] [--drag-points N] [--quick]
// Defaults: 50 curves, 20,000 warping lines, 9 runs; drags of 10 curves x 100,000 points.
// --quick: 10 curves, 1,000 lines, 3 runs; drags of 2 curves x 10,000 points.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPoint>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "platform/allocatorsettings.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"

namespace {
void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct DragFigures
{
    double stepMs = 0;
    double replotMs = 0;
    double firstStepMs = 0;
};

// Drag steps over `curves` selected profiles of `points` points each, in an
// edition that keeps undo, on linear x and logarithmic Y1 axes.
DragFigures benchDrag(int curves, int points, int runs)
{
    VorlixWorkbench wb(nullptr, cEngineer);
    wb.resize(1600, 1000);
    wb.show();
    QCoreApplication::processEvents();
    TessalinePlot* plot = wb.ui->customPlot;
    int replots = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&] { ++replots; });

    QVector<double> keys(points), values(points);
    QList<QCPGraph*> graphs;
    for (int c = 0; c < curves; ++c) {
        for (int i = 0; i < points; ++i) {
            keys[i] = 100 + 800.0 * i / points;
            values[i] = std::pow(10.0, 16 + 3 * std::exp(-std::pow((i - points / 2.0) / (points / 8.0 + c), 2)));
        }
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("El%1-1").arg(c));
        setGraphData(graph, keys, values);
        // The pens an opened profile gets: selected curves draw wider.
        graph->setPen(QPen(QColor::fromHsv(c * 36, 255, 200), 1.0));
        graph->selectionDecorator()->setPen(wb.selectedCurvePen);
        graphs << graph;
    }
    wb.setXRange(0, 1000);
    wb.setY1Range(1e15, 1e21);
    wb.setAdvancedLockerChecked(false);
    wb.legendClickedGraph = graphs.first();
    for (QCPGraph* graph : graphs)
        wb.setCurveSelected(graph, true);
    wb.selectionChanged();
    wb.setLockState_to_XYFree();
    plot->replot();
    QCoreApplication::processEvents();
    if (wb.interaction()->currentMode != InteractionState::mCurveShift) {
        std::fprintf(stderr, "the drag bench chart is not in shift mode\n");
        return {};
    }

    // Back and forth between two places, so the curves stay in view; each
    // step ends with its redraw drawn. A release is never at its press, which
    // the chart would take for a click that changes the selection.
    const QPoint places[2] = {plot->axisRect()->center(), plot->axisRect()->center() + QPoint(6, -4)};
    int at = 0;
    const auto dragStep = [&] {
        at = 1 - at;
        sendMouse(plot, QEvent::MouseMove, places[at], Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    DragFigures figures;
    sendMouse(plot, QEvent::MouseButtonPress, places[at], Qt::LeftButton, Qt::LeftButton);
    const int replotsBefore = replots;
    figures.stepMs = medianMs(runs, dragStep);
    if (at == 0)
        dragStep();
    sendMouse(plot, QEvent::MouseButtonRelease, places[at], Qt::LeftButton, Qt::NoButton);
    if (replots == replotsBefore)
        std::fprintf(stderr, "the drag steps drew nothing\n");
    figures.replotMs = medianMs(runs, [&] {
        plot->replot(QCustomPlot::rpQueuedReplot);
        QCoreApplication::processEvents();
    });

    // A fresh drag for each first step: the press, then the timed first move.
    QVector<double> firsts;
    for (int r = 0; r <= runs; ++r) {
        sendMouse(plot, QEvent::MouseButtonPress, places[at], Qt::LeftButton, Qt::LeftButton);
        QElapsedTimer timer;
        timer.start();
        dragStep();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (r > 0) // the first is the warm-up
            firsts << ms;
        sendMouse(plot, QEvent::MouseButtonRelease, places[at], Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    figures.firstStepMs = median(firsts);
    int selected = 0;
    for (QCPGraph* graph : graphs)
        selected += graph->selected();
    if (selected != curves || wb.interaction()->currentMode != InteractionState::mCurveShift)
        std::fprintf(stderr, "the drags lost the selection: %d of %d curves\n", selected, curves);
    return figures;
}
} // namespace


int main(int argc, char* argv[])
{
    int curves = 50, lines = 20000, runs = 9;
    int dragCurves = 10, dragPoints = 100000;
    QStringList numbers;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--quick") {
            curves = 10;
            lines = 1000;
            runs = 3;
            dragCurves = 2;
            dragPoints = 10000;
        } else if ((arg == "--drag-curves" || arg == "--drag-points") && i + 1 < argc) {
            (arg == "--drag-curves" ? dragCurves : dragPoints) = std::max(1, std::atoi(argv[++i]));
        } else {
            numbers << QString::fromLocal8Bit(argv[i]);
        }
    }
    if (numbers.size() > 0)
        curves = std::max(2, numbers[0].toInt());
    if (numbers.size() > 1)
        lines = std::max(1, numbers[1].toInt());
    if (numbers.size() > 2)
        runs = std::max(1, numbers[2].toInt());

    QTemporaryDir dir;
    useScratchEnvironment(dir);
    // As the program starts.
    AllocatorSettings::keepFreedMemory();
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    VorlixWorkbench wb;
    QVector<double> keys, values;
    for (int i = 0; i < lines; ++i) {
        keys << i;
        values << 1e17 + i;
    }
    for (int c = 0; c < curves; ++c) {
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("El%1-%2").arg(c).arg(c % 5 + 1));
        setGraphData(graph, keys, values);
    }
    // A warping path between the first two curves: one free line per pair.
    QList<QPoint> path;
    for (int i = 0; i < lines; ++i)
        path << QPoint(i, i);
    QElapsedTimer made;
    made.start();
    wb.createWrapingReferenceLine(path, wb.findGraph(QStringLiteral("El0-1")),
                                  wb.findGraph(QStringLiteral("El1-2")));
    const double createMs = made.nsecsElapsed() / 1e6;
    if (wb.getLegendCurveCount() != curves || wb.referenceLines()->freeLines().size() != lines) {
        std::fprintf(stderr, "unexpected chart: %d curves, %d lines\n", wb.getLegendCurveCount(),
                     int(wb.referenceLines()->freeLines().size()));
        return 1;
    }

    const double count = medianNsPerCall(runs, 20, [&] { wb.getLegendCurveCount(); }) / 1000;
    const QString lastLine = QStringLiteral("`FreeLine_%1").arg(lines - 1);
    const double byName = medianNsPerCall(runs, 10000, [&] { wb.isReferenceLine(lastLine); }) / 1000;
    std::printf("interaction.curvecount_%dk_lines_us: %.1f us\n", lines / 1000, count);
    std::printf("interaction.isreferenceline_by_name_us: %.3f us\n", byName);
    std::printf("interaction.create_%dk_warping_lines_ms: %.0f ms\n", lines / 1000, createMs);

    const DragFigures drag = benchDrag(dragCurves, dragPoints, runs);
    std::printf("interaction.drag_step_ms: %.2f ms\n", drag.stepMs);
    std::printf("interaction.drag_step_over_replot: %.2f x\n", drag.stepMs / drag.replotMs);
    std::printf("interaction.plain_replot_ms: %.2f ms\n", drag.replotMs);
    std::printf("interaction.first_drag_step_ms: %.2f ms\n", drag.firstStepMs);
    return 0;
}
