// The auto-process helper: Play of one step on a large chart (its snapshot
// file written first) beside the program's own curve-text save of the same
// chart, and Apply All of a 20-step chain on two generated measurements.
//   bench_autoprocess [curves] [points] [chain curves] [chain points] [runs] [--quick]
// Defaults: 50 curves x 100,000 points; 2 measurements x 10 curves x 10,000
// points; 5 runs (Play and save take 2 x runs + 1 turns). --quick runs 5 x
// 10,000 and 2 x 10 x 2,000, 3 runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/alprofiles.h"
#include "support/scriptedprompter.h"

#include "benchsupport.h"

namespace {
void addLongCurves(VorlixWorkbench& window, int curves, int points)
{
    QVector<double> keys(points), values(points);
    for (int c = 0; c < curves; ++c) {
        for (int i = 0; i < points; ++i) {
            keys[i] = i * 0.05;
            values[i] = 1e15 * (2.0 + std::sin(i * 0.0037 + c)) * (1.0 + 0.01 * (i % 7));
        }
        QCPGraph* graph = window.addGraph();
        graph->setName(QStringLiteral("E%1-%2").arg(c).arg(c % 2 + 1));
        setGraphData(graph, keys, values);
    }
}

SManipulate* addStep(SAutoProcesser* helper, const QString& src, const QString& process,
                     const QString& des)
{
    helper->addManipulate(helper->steps().size() + 1);
    SManipulate* row = helper->steps().last();
    row->setManipulate_SrcCurve(src);
    row->setManipulate_Process(process);
    row->setManipulate_DesCurve(des);
    return row;
}

void closeHelper(SAutoProcesser* helper)
{
    helper->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two measurements of one Al/In/Ga/C structure, ten curves each (the
// elements beyond the four read as carbon-like profiles).
void addMeasurements(VorlixWorkbench& window, int curvesPerMeasurement, int points)
{
    static const QStringList names = {"Al", "In", "Ga", "C", "N", "O", "Si", "As", "P", "Zn"};
    QStringList elements;
    for (int i = 0; i < curvesPerMeasurement; ++i)
        elements.append(names.value(i, QStringLiteral("X%1").arg(i)));
    // Sampled every 0.9 nm, as the peak finders' point windows expect; more
    // points reach deeper into the last layer's background.
    LayerStack stack;
    stack.cDips = {310, 330, 352};
    const double step = 0.9;
    stack.end = std::max(stack.end, points * step);
    addMeasurement(&window, QStringLiteral("1"), stack, {0.95, 45, step, 1.2}, elements);
    addMeasurement(&window, QStringLiteral("3"), stack, {1.0, 0.0, step, 1.0}, elements);
}
} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    const QVector<int> sizes = benchNumbers(benchArguments(argc, argv), {50, 100000, 10, 10000, 5},
                                            {5, 10000, 10, 2000, 3}, {2, 100, 4, 500, 1});
    const int curves = sizes[0], points = sizes[1], chainCurves = sizes[2], chainPoints = sizes[3],
              runs = sizes[4];

    {
        VorlixWorkbench window(nullptr, cEngineer);
        window.setPrompter(new ScriptedPrompter);
        addLongCurves(window, curves, points);
        SAutoProcesser* helper = window.on_actionAuto_Process_Helper_2_triggered();
        SManipulate* row = addStep(helper, QStringLiteral("E0-1"), QStringLiteral("concurrent"),
                                   QStringLiteral("E1-2"));
        const QString userFile = window.getDummyPath() + QStringLiteral("user_save.txt");
        // Play and save take turns, so that both meet the same state of the
        // disk and its cache; the ratio is the median of each turn's own.
        QVector<double> plays, saves, ratios;
        const auto timed = [](const std::function<void()>& work) {
            QElapsedTimer timer;
            timer.start();
            work();
            return timer.nsecsElapsed() / 1e6;
        };
        for (int r = 0; r <= 2 * runs + 1; ++r) {
            const double p = timed([&] { row->button_play_clicked(); });
            const double s = timed([&] { window.saveCurves(userFile); });
            // The first turn warms up.
            if (r > 0) {
                plays.append(p);
                saves.append(s);
                ratios.append(p / s);
            }
        }
        const double play = median(plays), save = median(saves);
        std::printf("autoprocess.play_snapshot_%dx%d_ms: %.1f ms\n", curves, points, play);
        std::printf("autoprocess.curvetext_save_%dx%d_ms: %.1f ms\n", curves, points, save);
        std::printf("autoprocess.play_snapshot_over_save: %.2f x (%d turns)\n", median(ratios),
                    int(ratios.size()));
        std::fflush(stdout);
        closeHelper(helper);
    }

    {
        VorlixWorkbench window(nullptr, cEngineer);
        // A step's warning box must not wait for a click.
        window.setPrompter(new ScriptedPrompter);
        window.ui->customPlot->xAxis->setScaleType(QCPAxis::stLinear);
        window.ui->customPlot->yAxis->setScaleType(QCPAxis::stLogarithmic);
        QVector<double> seconds;
        int done = 0;
        for (int r = 0; r <= runs; ++r) {
            window.on_actionRemove_ALL_triggered();
            addMeasurements(window, chainCurves, chainPoints);
            SAutoProcesser* helper = window.on_actionAuto_Process_Helper_2_triggered();
            for (int round = 0; round < 4; ++round) {
                addStep(helper, QStringLiteral("Ga-1"), QStringLiteral("group normalize"),
                        QStringLiteral("Ga-3"));
                addStep(helper, QStringLiteral("Al-1"), QStringLiteral("peak align"),
                        QStringLiteral("Al-3"));
                addStep(helper, QStringLiteral("Al-1"), QStringLiteral("collect Al anchors"),
                        QStringLiteral("Al-3"));
                addStep(helper, QStringLiteral("Al-1"), QStringLiteral("anchors align"),
                        QStringLiteral("Al-3"));
                addStep(helper, QStringLiteral("In-1"), QStringLiteral("a.u. align"),
                        QStringLiteral("In-3"));
            }
            QElapsedTimer timer;
            timer.start();
            helper->ApplyAll_ButtonClicked();
            const double elapsed = timer.nsecsElapsed() / 1e9;
            // The first run warms up.
            if (r > 0)
                seconds.append(elapsed);
            done = 0;
            for (SManipulate* step : helper->steps()) {
                done += step->lastResult == QLatin1String("done");
                if (r == runs && step->lastResult != QLatin1String("done"))
                    std::fprintf(stderr, "step %d %s: %s\n", step->getID(),
                                 qPrintable(step->getManipulate_Process()),
                                 qPrintable(step->lastResult));
            }
            closeHelper(helper);
        }
        std::printf("autoprocess.apply_all_20_steps_s: %.3f s\n", median(seconds));
        std::printf("autoprocess.apply_all_20_steps_done: %d steps\n", done);
    }
    return 0;
}
