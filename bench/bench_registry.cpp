// Curve lookups by name on a chart of many curves: findGraph of the last
// curve (the longest scan), the legend name list and the uniqueness mark.
//
//   bench_registry [curves] [lookups] [runs] [--quick]
// Defaults: 50 curves, 100,000 lookups, 5 runs; --quick: 10 curves, 1,000 lookups, 3 runs.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"


int main(int argc, char* argv[])
{
    const QVector<int> sizes =
        benchNumbers(benchArguments(argc, argv), {50, 100000, 5}, {10, 1000, 3}, {1, 1, 1});
    const int curves = sizes[0], lookups = sizes[1], runs = sizes[2];
    BenchApplication app(argc, argv);

    VorlixWorkbench wb;
    for (int c = 0; c < curves; ++c)
        wb.addGraph()->setName(QStringLiteral("El%1-%2").arg(c).arg(c % 5 + 1));
    const QString last = QStringLiteral("El%1-%2").arg(curves - 1).arg((curves - 1) % 5 + 1);

    const double find = medianNsPerCall(runs, lookups, [&] { wb.findGraph(last); });
    const double names =
        medianNsPerCall(runs, std::max(1, lookups / 10), [&] { wb.getLegendCurveNames(); });
    const double unique =
        medianNsPerCall(runs, std::max(1, lookups / 10), [&] { wb.makeCurveNameUnique(last); });
    std::printf("registry.findgraph_last_of_%d: %.1f ns\n", curves, find);
    std::printf("registry.legend_names_%d: %.1f ns\n", curves, names);
    std::printf("registry.make_unique_%d: %.1f ns\n", curves, unique);
    return 0;
}
