// Math mode: one live step of the panel, that is one resampling of the
// selected curve from its saved copy, as a slider step runs it.
//   bench_mathmode [points] [newPoints] [smoothPasses] [runs] [--quick]
#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "benchsupport.h"
#include "chart/curveattributestore.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    useScratchEnvironment(scratch);
    QApplication app(argc, argv);

    int sizes[] = {100000, 50000, 100, 9};
    int given = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--quick")) {
            sizes[0] = 10000;
            sizes[1] = 5000;
            sizes[2] = 10;
            sizes[3] = 3;
        } else if (given < 4 && arg.toInt() > 0) {
            sizes[given++] = arg.toInt();
        }
    }
    const int points = sizes[0], newPoints = sizes[1], passes = sizes[2], runs = sizes[3];

    VorlixWorkbench window(nullptr, cDeveloper);
    QVector<double> keys(points), values(points);
    for (int i = 0; i < points; ++i) {
        keys[i] = i * 0.5;
        values[i] = std::pow(10.0, 15 + 3 * std::exp(-std::pow((i - points / 2.0) / (points / 10.0), 2)))
                    * (1 + 0.05 * std::sin(i * 0.7));
    }
    QCPGraph* curve = window.addGraph();
    curve->setName(QStringLiteral("B-1"));
    setGraphData(curve, keys, values);
    window.setCurveSelected(curve, true);
    window.curveAttributes()->setMathModeCopy(
        curve, QVector<QCPGraphData>(curve->data()->constBegin(), curve->data()->constEnd()));

    // A noisy step draws once per point, as a noise-figure drag does.
    const double stepMs = medianMs(runs, [&] { window.mathOperation(newPoints, 60, passes); });
    std::printf("numerics.mathmode_step_ms: %.2f ms\n", stepMs);
    std::printf("numerics.mathmode_step_points: %d -> %d, %d passes\n", points, newPoints, passes);
    return curve->dataCount() == newPoints ? 0 : 1;
}
