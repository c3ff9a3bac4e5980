// Saving and reopening an encrypted project (".tsl"): the time of each
// direction and the peak memory of each against the file size; and the
// project parser over one object of many members in no key order; the open
// of a project of one curve and 10,000 reference lines, and of one whose
// range label holds 400,000 characters.
//
//   bench_projects [curves] [points] [runs] [--quick]
// Defaults: 50 curves x 100,000 points, 3 runs, 200,000 members; --quick:
// 5 x 10,000, 3 runs, 20,000 members.
// The memory figure is the larger of save and open: the rise of the peak
// resident memory during the operation, divided by the file size.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "files/projectdocument.h"
#include "interaction/referencelineset.h"
#include "labels/labelmanager.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"

namespace {



// Depth profiles: keys 0.01 apart, values falling over several decades.
void fillChart(VorlixWorkbench& wb, int curves, int points)
{
    for (int c = 0; c < curves; ++c) {
        QVector<double> keys(points), values(points);
        for (int i = 0; i < points; ++i) {
            keys[i] = i / 100.0;
            values[i] = 1e19 * std::exp(-keys[i] / (50.0 + c)) * (1.0 + 0.1 * std::sin(i * 0.37 + c));
        }
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("E%1-1").arg(c));
        setGraphData(graph, keys, values);
    }
}

void clearChart(VorlixWorkbench& wb)
{
    wb.ui->customPlot->clearGraphs();
    wb.clearCurveQMaps();
    wb.curveAttributes()->clearGroups();
    wb.openTimes = 0;
}

double seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// One object whose keys come in a scrambled order, as a hostile file has them.
QByteArray scrambledObject(int members)
{
    QByteArray text = "{\n";
    for (int i = 0; i < members; ++i)
        text += "    \"m" + QByteArray::number(qint64(i) * 7919 % members) + "\": " + QByteArray::number(i)
                + (i + 1 < members ? ",\n" : "\n");
    return text + "}\n";
}

// The rise of the peak resident memory while work runs, in MB.
double peakRiseMb(const std::function<void()>& work)
{
    const long before = residentKb("VmRSS:");
    resetPeakMemory();
    work();
    return (residentKb("VmHWM:") - before) / 1e3;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    useScratchEnvironment(dir);
    QApplication app(argc, argv);
    // Trace lines as the program writes them: only with TESSALINE_DEBUG=1.
    DebugChannel::configure();

    const BenchSizes sizes = parseSizes(app.arguments().mid(1), {50, 100000, 3});
    const int curves = sizes.curves, points = sizes.points, runs = sizes.runs;

    VorlixWorkbench wb(nullptr, cEngineer);
    wb.resize(1400, 900);
    fillChart(wb, curves, points);
    const QString path = dir.filePath(QStringLiteral("project.tsl"));
    auto save = [&]() { wb.dataSave_toTsl_v2(path, wb.getAllCurves()); };
    auto open = [&]() {
        wb.openTslFile(path);
        wb.ui->customPlot->replot(QCustomPlot::rpImmediateRefresh);
    };

    save(); // warm-up
    const double fileMb = QFileInfo(path).size() / 1e6;
    std::printf("files.tsl_size: %.1f MB (%d curves x %d points)\n", fileMb, curves, points);
    const double saveRise = peakRiseMb(save);
    QVector<double> saveTimes;
    for (int r = 0; r < runs; ++r)
        saveTimes.append(seconds(save));

    clearChart(wb);
    const double openRise = peakRiseMb(open); // also the warm-up
    if (wb.getLegendCurveCount() != curves) {
        std::fprintf(stderr, "the project did not reopen\n");
        return 1;
    }
    QVector<double> openTimes;
    for (int r = 0; r < runs; ++r) {
        clearChart(wb);
        openTimes.append(seconds(open));
    }

    std::printf("files.tsl_save_s: %.3f s\n", median(saveTimes));
    std::printf("files.tsl_open_s: %.3f s\n", median(openTimes));
    std::printf("files.tsl_peak_memory_ratio: %.2f x (save %.2f, open %.2f)\n",
                std::max(saveRise, openRise) / fileMb, saveRise / fileMb, openRise / fileMb);

    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const int members = quick ? 20000 : 200000;
    const QByteArray object = scrambledObject(members);
    ProjectDocument::Parsed parsed;
    const double parseMs = medianMs(runs, [&]() { ProjectDocument::parse(object, &parsed, true); });
    if (parsed.top.size() != members) {
        std::fprintf(stderr, "the object did not parse\n");
        return 1;
    }
    std::printf("files.json_object_%d_members: %.3f s (%.1f MB)\n", members, parseMs / 1e3, object.size() / 1e6);

    // A project of one curve and many reference lines, and one of a range
    // label with a long text: each opened into a fresh window.
    const int lines = quick ? 2000 : 10000;
    const int pairs = quick ? 20000 : 200000;
    const QString linesPath = dir.filePath(QStringLiteral("lines.json"));
    const QString labelPath = dir.filePath(QStringLiteral("label.json"));
    {
        VorlixWorkbench maker(nullptr, cEngineer);
        fillChart(maker, 1, 100);
        QList<QCPGraph*> graphs = maker.getAllCurves();
        for (int i = 0; i < lines; ++i)
            graphs.append(maker.referenceLines()->create(QStringLiteral("vertical"), Qt::red, i));
        maker.dataSave_toJson(linesPath, graphs, false);
        maker.on_actionRemoveAllReferenceLine_triggered();
        QString text = QStringLiteral("E0-1 ");
        for (int i = 0; i < pairs; ++i)
            text += QStringLiteral("()");
        maker.getLabelManager()->createCurveInfoLabel(text + QStringLiteral(" (1.00nm ~ 2.00nm)"),
                                                      QStringLiteral("rangeAnalysisLabel"));
        maker.dataSave_toJson(labelPath, maker.getAllCurves(), false);
    }
    const auto openFresh = [&](const QString& file, int* lineCount) {
        VorlixWorkbench reader(nullptr, cEngineer);
        reader.resize(1400, 900);
        const double s = seconds([&]() { reader.openJsonFile(file, false); });
        *lineCount = reader.referenceLines()->verticalLines().size();
        return s;
    };
    QVector<double> linesOpen, labelOpen;
    for (int r = 0; r <= runs; ++r) {
        int lineCount = 0;
        const double l = openFresh(linesPath, &lineCount);
        if (lineCount != lines) {
            std::fprintf(stderr, "the lines did not reopen\n");
            return 1;
        }
        const double t = openFresh(labelPath, &lineCount);
        if (r > 0) {
            linesOpen.append(l);
            labelOpen.append(t);
        }
    }
    std::printf("files.project_%d_reference_lines_open: %.3f s\n", lines, median(linesOpen));
    std::printf("files.project_label_text_%dk_open: %.3f s\n", pairs * 2 / 1000, median(labelOpen));
    std::fflush(stdout);
    return 0;
}
