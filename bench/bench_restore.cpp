// The restore of an analysis window from its settings object, as a list
// file or a project brings it back: the window opened through its restore
// entry with N saved rows, each row as the window itself saves it. For each
// window with rows the time for a quarter of the rows is printed beside the
// time for all of them, from the same run: a restore that grows linearly
// takes four times as long for four times the rows.
//
//   bench_restore [rows] [runs] [--quick] [--only=<window>]
// Defaults: 1,000 rows, 5 runs; --quick: 100 rows, 3 runs; --only: that
// window alone (xaxis, yaxis, rsf, ...), for a profile of its restore.

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <functional>

#include "analysis/settingsrowlimit.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"

#include "benchsupport.h"

namespace {

// A row list of n copies of one row object.
QJsonArray rowsOf(const QJsonObject& row, int n)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(row);
    return rows;
}

QJsonObject inputRow(int i)
{
    return {{"lineEdit1", QString::number(1.0 + i * 0.001)},
            {"lineEdit2", "0"},
            {"LB", QString::number(i * 10)},
            {"RB", QString::number(i * 10 + 10)},
            {"Linked", false},
            {"Tag", "Layer"}};
}

QJsonObject inputList(int n)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(inputRow(i));
    return {{"type", "SInputListWidget"}, {"inputWidgetList", rows},
            {"element1", "Al-1"},         {"element2", ""},
            {"linkedAllCheckBox", false}, {"lockedCheckBox", false}};
}

struct Case
{
    const char* name;
    // The settings object with n rows.
    std::function<QJsonObject(int)> settings;
    // Restores it through the window's entry; the window.
    std::function<AnalyzeWindow*(VorlixWorkbench&, const QJsonObject&)> restore;
};

// The window closed and gone.
void closeAndDelete(AnalyzeWindow* window)
{
    if (window)
        window->frame()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList args = benchArguments(argc, argv);
    QString only;
    for (const QString& arg : args)
        if (arg.startsWith(QLatin1String("--only=")))
            only = arg.mid(7);
    args.erase(std::remove_if(args.begin(), args.end(),
                              [](const QString& a) { return a.startsWith(QLatin1String("--only=")); }),
               args.end());
    const QVector<int> sizes = benchNumbers(args, {1000, 5}, {100, 3}, {4, 1});
    const int rows = sizes[0], runs = sizes[1];

    BenchApplication app(argc, argv);
    VorlixWorkbench wb;
    QVector<double> keys, values;
    for (int i = 0; i < 1000; ++i) {
        keys << i;
        values << 1e18 + i;
    }
    for (const char* name : {"Al-1", "Si-1"}) {
        QCPGraph* graph = wb.addGraph();
        graph->setName(QLatin1String(name));
        setGraphData(graph, keys, values);
    }

    const QVector<Case> cases = {
        {"xaxis",
         [](int n) {
             return QJsonObject{{"type", "Adjust Element Concentration xAxis Analysis Window"},
                                {"inputListWidget", inputList(n)}};
         },
         [](VorlixWorkbench& w, const QJsonObject& s) -> AnalyzeWindow* {
             w.createAdjustElementConcentration_xAxis_AnalysisWindow_byJsonObject(s);
             return w.windows()->open<AdjustElementConcentration_xAxis_AnalysisWindow>();
         }},
        {"yaxis",
         [](int n) {
             // Each block and its Controller row and Sample row: three rows.
             const QJsonObject block{{"C_TESTCorrection", inputList(1)},
                                     {"inputListWidget", inputList(1)},
                                     {"threshold", "1e16"},
                                     {"thresholdLB", "10"},
                                     {"thresholdRB", "20"}};
             return QJsonObject{{"type", "Adjust Element Concentration yAxis Analysis Window"},
                                {"inputWidgetList", rowsOf(block, n / 3)}};
         },
         [](VorlixWorkbench& w, const QJsonObject& s) -> AnalyzeWindow* {
             w.createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject(s);
             return w.windows()->open<AdjustElementConcentration_yAxis_AnalysisWindow>();
         }},
        {"rsf",
         [](int n) {
             const QJsonObject row{{"element", "Al-1"},  {"REF", "Si-1"},   {"ELMTCount", "1e18"},
                                   {"REFCount", "1e18"}, {"ELMT_LB", "10"}, {"ELMT_RB", "200"},
                                   {"REF_LB", "10"},     {"REF_RB", "200"}, {"Conc", "1e17"},
                                   {"RSF", "1e17"}};
             return QJsonObject{{"type", "RSF Quantification Calibration Analysis Window"},
                                {"inputWidgetList", rowsOf(row, n)}};
         },
         [](VorlixWorkbench& w, const QJsonObject& s) -> AnalyzeWindow* {
             w.createRSFQuantificationCalibrationAnalysisWindow_byJsonObject(s);
             return w.windows()->open<RSFQuantificationCalibrationAnalysisWindow>();
         }},
        {"vcsel_al_concentration",
         [](int n) {
             const QJsonObject row{{"element", "Al-1"}, {"RSF1", "1"},    {"RSF2", "2"},
                                   {"REF1", "Si-1"},    {"Ref1LB", "10"}, {"Ref1RB", "200"},
                                   {"Ref1Avg", ""},     {"Ref1Max", ""},  {"Ref1Min", ""},
                                   {"REF2", ""}};
             return QJsonObject{{"type", "Vcsel Al Concentration Calibration Analysis Window"},
                                {"inputWidgetList", rowsOf(row, n)}};
         },
         [](VorlixWorkbench& w, const QJsonObject& s) -> AnalyzeWindow* {
             w.createVcselAlConcentrationCalibrationAnalysisWindow_byJsonObject(s);
             return w.windows()->open<VcselAlConcentrationCalibrationAnalysisWindow>();
         }},
        {"vcsel_al_depth",
         [](int n) {
             // Each block and its three rows: four rows.
             const QJsonObject row{{"element", "Al-1"}, {"REF1", "Si-1"}};
             const QJsonObject block{{"a", "1"},
                                     {"b", "0"},
                                     {"elementBase", "Al-1"},
                                     {"engineerInputList", rowsOf(row, 3)}};
             return QJsonObject{{"type", "Vcsel Al Depth Calibration Analysis Window"},
                                {"inputWidgetList", rowsOf(block, n / 4)}};
         },
         [](VorlixWorkbench& w, const QJsonObject& s) -> AnalyzeWindow* {
             w.createVcselAlDepthCalibrationAnalysisWindow_byJsonObject(s);
             return w.windows()->open<VcselAlDepthCalibrationAnalysisWindow>();
         }},
        {"pcor",
         [](int n) {
             const QJsonObject row{{"element", "Al-1"},        {"REF1", "Si-1"},
                                   {"percentage", "50"},       {"MAX1", ""},
                                   {"MAX1LeftBoundary", "10"}, {"MAX1RightBoundary", "200"}};
             const QJsonObject block{{"a", 1.0},
                                     {"b", 0.0},
                                     {"RSF", 1.0},
                                     {"elementBase", "Al-1"},
                                     {"engineerInputList", rowsOf(row, 3)}};
             return QJsonObject{{"type", "Pcor Vcsel Analysis Window"},
                                {"inputWidgetList", rowsOf(block, n / 4)}};
         },
         [](VorlixWorkbench& w, const QJsonObject& s) -> AnalyzeWindow* {
             w.createPcorVcselAnalysisWindow_byJsonObject(s);
             return w.windows()->open<PcorVcselAnalysisWindow>();
         }},
    };

    double slowest = 0;
    for (const Case& c : cases) {
        if (!only.isEmpty() && only != QLatin1String(c.name))
            continue;
        const QJsonObject quarter = c.settings(rows / 4);
        const QJsonObject all = c.settings(rows);
        // Rows past the window's limit would be left out with a message box.
        if (SettingsRowLimit::bound(all, 1000).cut()) {
            std::fprintf(stderr, "more rows than a window takes: at most 1000\n");
            return 1;
        }
        const auto restoreOnce = [&](const QJsonObject& settings) {
            QElapsedTimer timer;
            timer.start();
            AnalyzeWindow* window = c.restore(wb, settings);
            // The rows shown and laid out, as the event loop does it next.
            QCoreApplication::processEvents();
            const double ms = timer.nsecsElapsed() / 1e6;
            closeAndDelete(window);
            return ms;
        };
        restoreOnce(quarter);
        QVector<double> quarterTimes, allTimes;
        for (int r = 0; r < runs; ++r) {
            quarterTimes.append(restoreOnce(quarter));
            allTimes.append(restoreOnce(all));
        }
        const double quarterMs = median(quarterTimes), allMs = median(allTimes);
        slowest = std::max(slowest, allMs);
        std::printf("analysis.restore_%s_%d_rows_ms: %.1f ms\n", c.name, rows / 4, quarterMs);
        std::printf("analysis.restore_%s_%d_rows_ms: %.1f ms\n", c.name, rows, allMs);
        std::printf("analysis.restore_%s_growth_4x_rows: %.2f x\n", c.name, allMs / quarterMs);
        std::fflush(stdout);
    }
    std::printf("analysis.restore_%d_rows_ms: %.1f ms (the slowest window)\n", rows, slowest);
    return 0;
}
