// The restore of an analysis window from its settings object, as a list
// file or a project brings it back: the window opened through its restore
// entry with N saved rows, each row as the window itself saves it. For each
// window with rows the time for a quarter of the rows is printed beside the
// time for all of them, from the same run: a restore that grows linearly
// takes four times as long for four times the rows. The close of the window
// with all its rows is printed beside its close with a quarter of them.
//
// Then an analysis-window list of W windows opened through the main
// window's open, as the user opens one: a list opens at most its limit of
// windows, so the figure stands beside its peer, the same open of a list
// that holds only the windows that open (the plainest list the program
// itself saves). Both name the windows they made in a checksum, and the
// ratio is printed only when they made the same windows.
//
//   bench_restore [rows] [runs] [windows] [--quick] [--only=<window>|list]
// Defaults: 1,000 rows, 5 runs, 2,000 windows; --quick: 100 rows, 3 runs,
// 200 windows; --only: that window alone (xaxis, yaxis, rsf, ...), or the
// list alone, for a profile.

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "analysis/settingsrowlimit.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "files/analysiswindowlist.h"
#include "files/datafilecipher.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "support/scriptedprompter.h"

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

// An analysis-window list file of n Pcor windows, encrypted as the program
// writes it, named windows.json in the folder.
QString writeList(const QString& folder, int n)
{
    QJsonArray windows;
    for (int i = 0; i < n; ++i)
        windows.append(QJsonObject{{"type", "Pcor Vcsel Analysis Window"}});
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/windows.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(encodeDataBytes(AnalysisWindowList::document(windows))) < 0)
        return QString();
    return path;
}

struct ListOpen
{
    double ms = 0;
    // The windows made: their count and titles.
    QString checksum;
};

// The list opened through the main window's open, its windows shown and
// laid out; then they are closed (untimed).
ListOpen openList(VorlixWorkbench& wb, const QString& path)
{
    ListOpen result;
    QElapsedTimer timer;
    timer.start();
    wb.openPaths({path});
    QCoreApplication::processEvents();
    result.ms = timer.nsecsElapsed() / 1e6;
    const QList<PcorVcselAnalysisWindow*> made = wb.windows()->all<PcorVcselAnalysisWindow>();
    QStringList titles;
    for (PcorVcselAnalysisWindow* window : made)
        titles << window->frame()->windowTitle();
    result.checksum = QStringLiteral("%1 windows, titles %2")
                          .arg(made.size())
                          .arg(qHash(titles.join(QLatin1Char('\n'))), 8, 16, QLatin1Char('0'));
    for (PcorVcselAnalysisWindow* window : made)
        closeAndDelete(window);
    return result;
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
    const QVector<int> sizes = benchNumbers(args, {1000, 5, 2000}, {100, 3, 200}, {4, 1, 1});
    const int rows = sizes[0], runs = sizes[1], listed = sizes[2];

    BenchApplication app(argc, argv);
    VorlixWorkbench wb;
    // The list past its limit warns: the answer is recorded, not shown.
    auto* prompter = new ScriptedPrompter;
    wb.setPrompter(prompter);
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
        {"fouryuan",
         [](int n) {
             QJsonObject list = inputList(n);
             list.insert("element1", "");
             return QJsonObject{{"type", "Four Yuan Analysis Window"},
                                {"base", "Al-1"},
                                {"inverseChecked", true},
                                {"inverseInputList", list}};
         },
         [](VorlixWorkbench& w, const QJsonObject& s) -> AnalyzeWindow* {
             w.createFourYuanAnalysisWindow_byJsonObject(s);
             return w.windows()->open<FourYuanAnalysisWindow>();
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
        // The restore's time and the close's, in ms.
        const auto restoreOnce = [&](const QJsonObject& settings) {
            QElapsedTimer timer;
            timer.start();
            AnalyzeWindow* window = c.restore(wb, settings);
            // The rows shown and laid out, as the event loop does it next.
            QCoreApplication::processEvents();
            const double ms = timer.nsecsElapsed() / 1e6;
            timer.restart();
            closeAndDelete(window);
            return std::make_pair(ms, timer.nsecsElapsed() / 1e6);
        };
        restoreOnce(quarter);
        QVector<double> quarterTimes, allTimes, quarterCloses, allCloses;
        for (int r = 0; r < runs; ++r) {
            const auto q = restoreOnce(quarter);
            const auto a = restoreOnce(all);
            quarterTimes.append(q.first);
            quarterCloses.append(q.second);
            allTimes.append(a.first);
            allCloses.append(a.second);
        }
        const double quarterMs = median(quarterTimes), allMs = median(allTimes);
        const double quarterCloseMs = median(quarterCloses), allCloseMs = median(allCloses);
        slowest = std::max(slowest, allMs);
        std::printf("analysis.restore_%s_%d_rows_ms: %.1f ms\n", c.name, rows / 4, quarterMs);
        std::printf("analysis.restore_%s_%d_rows_ms: %.1f ms\n", c.name, rows, allMs);
        std::printf("analysis.restore_%s_growth_4x_rows: %.2f x\n", c.name, allMs / quarterMs);
        std::printf("analysis.close_%s_%d_rows_ms: %.1f ms\n", c.name, rows / 4, quarterCloseMs);
        std::printf("analysis.close_%s_%d_rows_ms: %.1f ms\n", c.name, rows, allCloseMs);
        std::printf("analysis.close_%s_growth_4x_rows: %.2f x\n", c.name,
                    allCloseMs / quarterCloseMs);
        std::fflush(stdout);
    }
    if (only.isEmpty())
        std::printf("analysis.restore_%d_rows_ms: %.1f ms (the slowest window)\n", rows, slowest);

    if (!only.isEmpty() && only != QLatin1String("list"))
        return 0;
    // The peer's windows have the same titles: both lists are windows.json.
    const QTemporaryDir lists;
    const QString listPath = writeList(lists.filePath(QStringLiteral("long")), listed);
    const int peerWindows = std::min(listed, AnalysisWindowList::maxWindows);
    const QString peerPath = writeList(lists.filePath(QStringLiteral("peer")), peerWindows);
    if (listPath.isEmpty() || peerPath.isEmpty()) {
        std::fprintf(stderr, "the list files cannot be written\n");
        return 1;
    }
    openList(wb, listPath);
    openList(wb, peerPath);
    QVector<double> listTimes, peerTimes;
    QString listSum, peerSum;
    const int messagesBefore = prompter->messageCount();
    for (int r = 0; r < runs; ++r) {
        const ListOpen list = openList(wb, listPath);
        const ListOpen peer = openList(wb, peerPath);
        listTimes.append(list.ms);
        peerTimes.append(peer.ms);
        listSum = list.checksum;
        peerSum = peer.checksum;
    }
    const double listMs = median(listTimes), peerMs = median(peerTimes);
    std::printf("analysis.list_%d_windows_ms: %.1f ms\n", listed, listMs);
    std::printf(
        "analysis.list_%d_windows_ms: %.1f ms (the peer: a list of the windows that open)\n",
        peerWindows, peerMs);
    std::printf("analysis.list_%d_windows_warnings: %d (one per open past the limit)\n", listed,
                (prompter->messageCount() - messagesBefore) / runs);
    std::printf("checksum list: %s\nchecksum peer: %s\n", qPrintable(listSum), qPrintable(peerSum));
    if (listSum != peerSum) {
        std::printf("the list and its peer made different windows: no ratio\n");
        return 1;
    }
    std::printf("analysis.list_%d_vs_%d_windows_ratio: %.2f x\n", listed, peerWindows,
                listMs / peerMs);
    return 0;
}
