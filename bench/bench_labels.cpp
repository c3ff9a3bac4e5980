// Labels: the label list of a chart written as JSON and read back onto a
// fresh label manager.
//
//   bench_labels [labels] [runs] [--quick]
// Defaults: 1,000 mixed labels, 7 runs; --quick: 100 labels, 3 runs.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/junctiondepthlabel.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "labels/thicknesslabel.h"
#include "plot/chartwidget.h"

#include "benchsupport.h"

namespace {

// Range, dose, arrow, text, thickness and junction depth labels in turn.
void fillLabels(LabelManager* labels, QCPGraph* curve, int count)
{
    // Everything about a label follows from its index, so the same count gives the same list. x
    // runs from 10 to 909 and y from 1 to 90, inside the 0 to 1000 and 0 to 100 axes set in main.
    // Label 905 gets x = 15, y = 6 and is a junction depth label, as 905 % 6 is 5.
    for (int i = 0; i < count; ++i) {
        const double x = 10 + i % 900;
        const double y = 1 + i % 90;
        switch (i % 6) {
        case 0: {
            CurveInfoLabel* label = labels->createCurveInfoLabel(
                QStringLiteral("B-1 (%1.00nm ~ %2.00nm)| Mean: 1.5e+18").arg(i).arg(i + 50), "rangeAnalysisLabel");
            label->setCoords(x, y);
            break;
        }
        case 1: {
            CurveInfoLabel* label = labels->createCurveInfoLabel(
                QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nCp: 4.56e+19 [atoms/cm3]\nRp: 12.34 nm\n"
                               "(10.00nm ~ 50.00nm)\n"),
                "doseAnalysisLabel");
            label->setCoords(x, y);
            break;
        }
        case 2:
            labels->createArrowLabel(x, y, x, y / 10, "arrowLabel");
            break;
        case 3: {
            TextLabel* label = labels->createTextLabel(QStringLiteral("Peak %1\n").arg(i), "editableTextLabel");
            label->setCoords(x, y);
            break;
        }
        case 4:
            labels->createThicknessLabel(x, x + 40, "nm", "thicknessLabel")->setCoords(x + 20, y);
            break;
        default:
            labels->createJunctionDepthLabel(curve, x, y, 1e18, "nm", "junctionDepthLabel")->setCoords(x, y);
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    useScratchEnvironment(dir);
    QApplication app(argc, argv);
    // The readers' debug lines would be timed with them.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QStringList args = app.arguments().mid(1);
    // removeAll also takes the flag out, so the numbers keep positions 0 and 1 wherever --quick
    // stands.
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    // A number given explicitly wins over --quick. Text that is no number turns into 0 and is
    // raised to 1, not to the default.
    const int count = std::max(1, args.value(0, quick ? QStringLiteral("100") : QStringLiteral("1000")).toInt());
    const int runs = std::max(1, args.value(1, quick ? QStringLiteral("3") : QStringLiteral("7")).toInt());

    QCustomPlot plot;
    // The plot is never shown, so its size is set by hand before the replot.
    plot.setViewport(QRect(0, 0, 1200, 800));
    plot.xAxis->setRange(0, 1000);
    plot.yAxis->setRange(0, 100);
    QCPGraph* curve = plot.addGraph();
    curve->setName(QStringLiteral("B-1"));
    plot.replot();
    LabelManager source(&plot);
    fillLabels(&source, curve, count);

    QCustomPlot target;
    target.setViewport(QRect(0, 0, 1200, 800));
    target.addGraph()->setName(QStringLiteral("B-1"));
    target.replot();
    int read = 0;
    QVector<double> times;
    // One round more than asked for: 7 runs make 8 rounds and 7 times.
    for (int run = 0; run <= runs; ++run) {
        // The manager is destroyed at the end of the round, after the time is taken, so its
        // teardown is not measured.
        LabelManager reader(&target);
        QElapsedTimer timer;
        timer.start();
        // Writing the JSON happens inside the timed span too, so the figure covers both
        // directions.
        read = reader.createLabel_byJsonArray(source.toJsonArray()).size();
        if (run > 0) // the first run warms up
            times.append(timer.nsecsElapsed() / 1e6);
    }
    const double ms = median(times);
    // Checks the last round's count. A mismatch ends with exit code 1 and prints no figure, so an
    // incomplete read cannot pass for a fast one.
    if (read != count) {
        std::fprintf(stderr, "read %d labels of %d\n", read, count);
        return 1;
    }
    std::printf("labels.json_roundtrip_%d_ms: %.2f ms\n", count, ms);
    return 0;
}
