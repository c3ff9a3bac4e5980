// Curve counts with many reference lines on the chart: getLegendCurveCount,
// which every curve list and count runs, and isReferenceLine by name, with
// the warping lines of a long warping path. Then one shift-drag step of the
// selected curves through the chart's mouse handlers, with its redraw, set
// against a plain redraw of the same chart, and the first step of a drag,
// which also takes the undo snapshot. Last, the same drag step and a pan of
// the chart in a real window: the bench starts an X server of its own (Xvfb)
// and runs itself again on the xcb platform in a 1600 x 1000 window, each
// step ending once its redraw has reached the server.
//
//   bench_interaction [curves] [lines] [runs] [--drag-curves N] [--drag-points N]
//                     [--first-curves N] [--x11-curves N] [--x11-points N] [--x11-display N]
//                     [--pause-ms N] [--no-x11] [--quick]
// Defaults: 50 curves, 20,000 warping lines, 9 runs; drags of 10 curves x 100,000 points, and
// of 50 curves (--first-curves) for the first step beside the later ones;
// in the real window 50 curves x 100,000 points, on the first free display.
// Between the drags whose first steps are timed the program is idle for
// --pause-ms (500), as between a release and the next press of a hand.
// --quick: 10 curves, 1,000 lines, 3 runs; drags of 2 curves x 10,000 points,
// in the real window 5 x 10,000.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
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

// A step ends once its redraw is drawn; in a real window also once the
// window system has it.
void settle(bool windowSystem)
{
    if (windowSystem)
        QGuiApplication::sync();
    else
        QCoreApplication::processEvents();
}

// A chart of `curves` profiles of `points` points each, in an edition that
// keeps undo, on linear x and logarithmic Y1 axes, in a 1600 x 1000 window.
QList<QCPGraph*> fillDragChart(VorlixWorkbench& wb, int curves, int points)
{
    wb.resize(1600, 1000);
    wb.show();
    // A real window is drawn only once the window system shows it.
    QElapsedTimer shown;
    shown.start();
    while (wb.windowHandle() && !wb.windowHandle()->isExposed() && shown.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    QVector<double> keys(points), values(points);
    QList<QCPGraph*> graphs;
    for (int c = 0; c < curves; ++c) {
        for (int i = 0; i < points; ++i) {
            keys[i] = 100 + 800.0 * i / points;
            values[i] = std::pow(
                10.0, 16 + 3 * std::exp(-std::pow((i - points / 2.0) / (points / 8.0 + c), 2)));
        }
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("El%1-1").arg(c));
        setGraphData(graph, keys, values);
        // The pens an opened profile gets: selected curves draw wider.
        graph->setPen(QPen(QColor::fromHsv(c * 36 % 360, 255, 200), 1.0));
        graph->selectionDecorator()->setPen(wb.selectedCurvePen);
        graphs << graph;
    }
    wb.setXRange(0, 1000);
    wb.setY1Range(1e15, 1e21);
    wb.setAdvancedLockerChecked(false);
    return graphs;
}

// Drag steps over `curves` selected profiles of `points` points each.
DragFigures benchDrag(int curves, int points, int runs, bool windowSystem = false,
                      int pauseMs = 0)
{
    VorlixWorkbench wb(nullptr, cEngineer);
    const QList<QCPGraph*> graphs = fillDragChart(wb, curves, points);
    TessalinePlot* plot = wb.ui->customPlot;
    int replots = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&] { ++replots; });
    wb.legendClickedGraph = graphs.first();
    for (QCPGraph* graph : graphs)
        wb.setCurveSelected(graph, true);
    wb.selectionChanged();
    wb.setLockState_to_XYFree();
    plot->replot();
    settle(windowSystem);
    if (wb.interaction()->currentMode != InteractionState::mCurveShift) {
        std::fprintf(stderr, "the drag bench chart is not in shift mode\n");
        return {};
    }

    // Back and forth between two places, so the curves stay in view; each
    // step ends with its redraw drawn. A release is never at its press, which
    // the chart would take for a click that changes the selection.
    const QPoint places[2] = {plot->axisRect()->center(),
                              plot->axisRect()->center() + QPoint(6, -4)};
    int at = 0;
    const auto dragStep = [&] {
        at = 1 - at;
        sendMouse(plot, QEvent::MouseMove, places[at], Qt::NoButton, Qt::LeftButton);
        settle(windowSystem);
    };
    DragFigures figures;
    sendMouse(plot, QEvent::MouseButtonPress, places[at], Qt::LeftButton, Qt::LeftButton);
    const int replotsBefore = replots;
    figures.stepMs = medianMs(runs, dragStep);
    if (at == 0)
        dragStep();
    sendMouse(plot, QEvent::MouseButtonRelease, places[at], Qt::LeftButton, Qt::NoButton);
    if (replots - replotsBefore < runs)
        std::fprintf(stderr, "the drag steps drew %d times in %d steps\n", replots - replotsBefore,
                     runs + 1);
    figures.replotMs = medianMs(runs, [&] {
        plot->replot(QCustomPlot::rpQueuedReplot);
        settle(windowSystem);
    });
    if (windowSystem)
        return figures;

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
        // A hand lets go and takes the mouse anew: the program is idle
        // between the release and the next press.
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < pauseMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    figures.firstStepMs = median(firsts);
    int selected = 0;
    for (QCPGraph* graph : graphs)
        selected += graph->selected();
    if (selected != curves || wb.interaction()->currentMode != InteractionState::mCurveShift)
        std::fprintf(stderr, "the drags lost the selection: %d of %d curves\n", selected, curves);
    return figures;
}

// Pan steps of the chart with nothing selected: the left button drags the
// axes, and the lines and labels follow.
double benchPan(int curves, int points, int runs, bool windowSystem)
{
    VorlixWorkbench wb(nullptr, cEngineer);
    fillDragChart(wb, curves, points);
    TessalinePlot* plot = wb.ui->customPlot;
    wb.deSelectAll();
    wb.setCurrentMode_to_mWindow();
    plot->replot();
    settle(windowSystem);
    if (wb.interaction()->currentMode != InteractionState::mWindow) {
        std::fprintf(stderr, "the pan bench chart is not in window mode\n");
        return 0;
    }
    const QCPRange before = plot->xAxis->range();
    const QPoint press = plot->axisRect()->center();
    sendMouse(plot, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    int at = 0;
    const double ms = medianMs(runs, [&] {
        at = 1 - at;
        sendMouse(plot, QEvent::MouseMove, press + (at ? QPoint(40, -25) : QPoint(-40, 25)),
                  Qt::NoButton, Qt::LeftButton);
        settle(windowSystem);
    });
    const QCPRange moved = plot->xAxis->range();
    sendMouse(plot, QEvent::MouseButtonRelease, press + QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
    if (moved.lower == before.lower)
        std::fprintf(stderr, "the pan steps moved nothing\n");
    return ms;
}

// Under the xcb platform, started by runInRealWindow.
int realWindowChild(int curves, int points, int runs)
{
    const DragFigures drag = benchDrag(curves, points, runs, true);
    const double pan = benchPan(curves, points, runs, true);
    std::printf("interaction.drag_step_x11_%dx%d_ms: %.2f ms\n", curves, points, drag.stepMs);
    std::printf("interaction.pan_step_x11_%dx%d_ms: %.2f ms\n", curves, points, pan);
    std::printf("interaction.plain_replot_x11_%dx%d_ms: %.2f ms\n", curves, points, drag.replotMs);
    return 0;
}

// Starts an X server (on `display`, else on the first free one), runs this
// bench again in it on the xcb platform, then stops the server.
void runInRealWindow(int curves, int points, int runs, int display)
{
    QProcess xvfb;
    QStringList args;
    if (display >= 0)
        args << QStringLiteral(":%1").arg(display);
    else
        args << QStringLiteral("-displayfd") << QStringLiteral("1");
    args << QStringLiteral("-screen") << QStringLiteral("0") << QStringLiteral("1920x1200x24")
         << QStringLiteral("-nolisten") << QStringLiteral("tcp");
    xvfb.start(QStringLiteral("Xvfb"), args);
    if (!xvfb.waitForStarted(5000)) {
        std::fprintf(stderr, "no Xvfb: the figures in a real window are left out\n");
        return;
    }
    QElapsedTimer waited;
    waited.start();
    if (display < 0) {
        while (!xvfb.canReadLine() && xvfb.state() == QProcess::Running && waited.elapsed() < 10000)
            xvfb.waitForReadyRead(200);
        display = xvfb.readLine().trimmed().toInt();
    } else {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        while (!QFile::exists(socket) && xvfb.state() == QProcess::Running &&
               waited.elapsed() < 10000)
            xvfb.waitForFinished(100);
    }
    if (xvfb.state() != QProcess::Running) {
        std::fprintf(stderr, "Xvfb did not start: the figures in a real window are left out\n");
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    std::fflush(stdout);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--x11-child"), QString::number(curves), QString::number(points),
                 QString::number(runs)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        std::fprintf(stderr, "the bench in the real window failed\n");
    xvfb.terminate();
    if (!xvfb.waitForFinished(5000))
        xvfb.kill();
}
} // namespace

int main(int argc, char* argv[])
{
    int curves = 50, lines = 20000, runs = 9;
    int dragCurves = 10, dragPoints = 100000, firstCurves = 50;
    int x11Curves = 50, x11Points = 100000, x11Display = -1;
    int pauseMs = 500;
    bool x11 = true;
    if (argc == 5 && QByteArray(argv[1]) == "--x11-child") {
        QTemporaryDir dir;
        useScratchEnvironment(dir);
        AllocatorSettings::keepFreedMemory();
        QApplication app(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return realWindowChild(std::max(1, std::atoi(argv[2])), std::max(1, std::atoi(argv[3])),
                               std::max(1, std::atoi(argv[4])));
    }
    QStringList numbers;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--quick") {
            curves = 10;
            lines = 1000;
            runs = 3;
            dragCurves = 2;
            dragPoints = 10000;
            firstCurves = 5;
            x11Curves = 5;
            x11Points = 10000;
        } else if (arg == "--no-x11") {
            x11 = false;
        } else if ((arg == "--x11-curves" || arg == "--x11-points") && i + 1 < argc) {
            (arg == "--x11-curves" ? x11Curves : x11Points) = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--x11-display" && i + 1 < argc) {
            x11Display = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--pause-ms" && i + 1 < argc) {
            pauseMs = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--first-curves" && i + 1 < argc) {
            firstCurves = std::max(1, std::atoi(argv[++i]));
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
    const double byName =
        medianNsPerCall(runs, 10000, [&] { wb.isReferenceLine(lastLine); }) / 1000;
    std::printf("interaction.curvecount_%dk_lines_us: %.1f us\n", lines / 1000, count);
    std::printf("interaction.isreferenceline_by_name_us: %.3f us\n", byName);
    std::printf("interaction.create_%dk_warping_lines_ms: %.0f ms\n", lines / 1000, createMs);

    const DragFigures drag = benchDrag(dragCurves, dragPoints, runs, false, pauseMs);
    std::printf("interaction.drag_step_ms: %.2f ms\n", drag.stepMs);
    std::printf("interaction.drag_step_over_replot: %.2f x\n", drag.stepMs / drag.replotMs);
    std::printf("interaction.plain_replot_ms: %.2f ms\n", drag.replotMs);
    std::printf("interaction.first_drag_step_ms: %.2f ms\n", drag.firstStepMs);
    std::printf("interaction.first_over_later_drag_step: %.2f x\n", drag.firstStepMs / drag.stepMs);
    std::printf("interaction.pause_between_drags_ms: %d ms\n", pauseMs);
    std::fflush(stdout);
    // The first step of a drag of many long curves beside the later steps.
    const DragFigures many = benchDrag(firstCurves, dragPoints, runs, false, pauseMs);
    std::printf("interaction.first_drag_step_%dx%d_ms: %.2f ms\n", firstCurves, dragPoints,
                many.firstStepMs);
    std::printf("interaction.drag_step_%dx%d_ms: %.2f ms\n", firstCurves, dragPoints, many.stepMs);
    if (x11)
        runInRealWindow(x11Curves, x11Points, runs, x11Display);
    return 0;
}
