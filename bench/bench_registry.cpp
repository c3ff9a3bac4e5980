// Curve lookups by name on a chart of many curves: findGraph of the last
// curve (the longest scan), the legend name list and the uniqueness mark.
//
//   bench_registry [curves] [lookups] [runs] [--quick]
// Defaults: 50 curves, 100,000 lookups, 5 runs; --quick: 10 curves, 1,000 lookups, 3 runs.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"


int main(int argc, char* argv[])
{
    int curves = 50, lookups = 100000, runs = 5;
    QStringList numbers;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--quick") {
            curves = 10;
            lookups = 1000;
            runs = 3;
        } else {
            numbers << QString::fromLocal8Bit(argv[i]);
        }
    }
    if (numbers.size() > 0)
        curves = std::max(1, numbers[0].toInt());
    if (numbers.size() > 1)
        lookups = std::max(1, numbers[1].toInt());
    if (numbers.size() > 2)
        runs = std::max(1, numbers[2].toInt());

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    qputenv("TESSALINE_WORKSPACE_ROOT", dir.path().toUtf8());
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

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
