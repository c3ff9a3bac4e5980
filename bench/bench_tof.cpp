// The TOF-SIMS window against bare QCustomPlot plots measured in the same
// run: opening the window with its six embedded plots, spreading a peak
// list over the plots (500 and 2,000 peaks), a change of the common x range
// redrawn on every plot, the first window of the process and the memory it
// holds, and the memory that 30 windows opened and closed leave behind. And the window with a
// spectrum opened into every plot against bare plots holding the same curves, in time and in memory
// per plot.
//
// A plot builds its main window when its spectrum is opened: the opening
// figure is that of a window of empty plots, and the spectra are opened
// into the plots (untimed) before the peaks are placed.
//
// And the restore of a saved arrangement whose list names one spectrum for
// one plot again and again, opened as a user opens it, against the plainest
// reading of the same list.
//
// bench_tof [plots] [peaks] [points per spectrum] [points per plot for the
// range change] [runs] [windows] [saved entries] [--quick]
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "analysis/windowregistry.h"
#include "app/vorlixworkbench.h"
#include "benchsupport.h"
#include "calibration/embeddedworkbench.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "labels/label.h"
#include "labels/labelmanager.h"
#include "platform/usercharacter.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "support/scriptedprompter.h"

namespace {
// A spectrum over m/z 0 .. 600 with a peak at every whole m/z.
QVector<QCPGraphData> spectrum(int points)
{
    QVector<QCPGraphData> data(points);
    for (int i = 0; i < points; ++i) {
        const double mz = 600.0 * i / points;
        const double frac = mz - std::floor(mz);
        data[i] = QCPGraphData(mz, 10 + 1000 * std::exp(-frac * frac * 400));
    }
    return data;
}

// The main window behind a plot, built once a file has come to it.
VorlixWorkbench* workbenchOf(EmbeddedWorkbench* plot)
{
    return plot->widget()->findChild<VorlixWorkbench*>(QString(), Qt::FindDirectChildrenOnly);
}

// A spectrum file, as the instrument writes it.
void writeSpectrum(int points, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray text = "TOF-SIMS spectrum\r\nChannel\tm/z\tIntensity\r\n";
    int channel = 1;
    for (const QCPGraphData& point : spectrum(points))
        text += QByteArray::number(channel++) + '\t' + QByteArray::number(point.key, 'g', 10) +
                '\t' + QByteArray::number(point.value, 'g', 10) + "\r\n";
    file.write(text);
}

// A spectrum opened into the plot as a file, the way spectra come to it.
void openSpectrum(EmbeddedWorkbench* plot, int points, const QString& path)
{
    writeSpectrum(points, path);
    plot->openFile(path);
}

void fillSpectrum(VorlixWorkbench* vorlix, int points)
{
    QCPGraph* curve = vorlix->addGraph();
    curve->setName(QStringLiteral("S"));
    setGraphPoints(curve, spectrum(points));
}

QJsonArray peakList(int peaks)
{
    QJsonArray list;
    for (int p = 0; p < peaks; ++p)
        list.append(QJsonObject{{"assignment", QStringLiteral("P%1").arg(p)},
                                {"centerMassXPos", 600.0 * (p + 0.5) / peaks}});
    return list;
}

void printMs(const std::string& figure, double value)
{
    std::printf("tof.%s: %.1f ms\n", figure.c_str(), value);
    std::fflush(stdout);
}

void printRatio(const std::string& figure, double value)
{
    std::printf("tof.%s: %.2f x\n", figure.c_str(), value);
    std::fflush(stdout);
}

// Median milliseconds of work after one warm-up, each run after an untimed setup.
double medianMsAfter(int runs, const std::function<void()>& setup, const std::function<void()>& work)
{
    QVector<double> times;
    for (int r = 0; r <= runs; ++r) {
        setup();
        QElapsedTimer timer;
        timer.start();
        work();
        if (r > 0)
            times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// Resident memory once the allocator has handed back what is free.
long trimmedResidentKb()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return residentKb("VmRSS:");
}

// The peer: a column of bare plots, as the window shows them.
struct BarePlots
{
    explicit BarePlots(int plots)
    {
        auto* column = new QVBoxLayout(&window);
        column->setSpacing(0);
        for (int i = 0; i < plots; ++i) {
            auto* plot = new QCustomPlot;
            plot->setFixedSize(800, 600 / plots);
            plot->xAxis->setRange(0, 100);
            plot->yAxis->setRange(1, 100000);
            column->addWidget(plot);
            charts.append(plot);
        }
    }
    QWidget window;
    QList<QCustomPlot*> charts;
};

// The peer of the peak placement, the plainest QCustomPlot code for the
// window's rule: each peak on the first bare plot whose x range shows it, at
// the curve's point nearest to it (as a tracer finds it), its text (in the
// labels' typeface, padded by 20 pixels left and right, as the window's
// labels are) measured once and raised by 10 %, at most 100 times, while an
// edge of its box lies within a box placed before it on that plot; a plot
// above the last one leaves a peak that would rise to 1/1.3 of its top (no
// later plot shows it), and the last one keeps it at its top.
void placeOnBarePlots(const QList<QCustomPlot*>& charts, const QJsonArray& peaks)
{
    QVector<QVector<QRectF>> placed(charts.size());
    for (const QJsonValue& value : peaks) {
        const QJsonObject peak = value.toObject();
        const double x = peak.value(QStringLiteral("centerMassXPos")).toDouble();
        for (int i = 0; i < charts.size(); ++i) {
            QCustomPlot* chart = charts.at(i);
            if (!chart->xAxis->range().contains(x))
                continue;
            QCPGraph* curve = chart->graph(0);
            auto nearest = curve->data()->findBegin(x, false);
            if (nearest == curve->data()->constEnd() || (nearest != curve->data()->constBegin() &&
                                                         x - (nearest - 1)->key < nearest->key - x))
                --nearest;
            const QString name = peak.value(QStringLiteral("assignment")).toString();
            const QFont font(labelFontFamily, 10);
            const double upper = chart->yAxis->range().upper;
            double y = (nearest->value + upper) / 2;
            // The box a QCPItemText lays its text in, centred on its
            // position at whole pixels.
            const QSizeF size =
                QFontMetrics(font)
                    .boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignLeft, name)
                    .adjusted(-20, 0, 20, 0)
                    .size();
            const QRectF box(QPointF(qRound(-size.width() / 2), qRound(-size.height() / 2)),
                             QPointF(qRound(size.width() / 2), qRound(size.height() / 2)));
            const auto at = [&](double value) {
                return box.translated(chart->xAxis->coordToPixel(nearest->key),
                                      chart->yAxis->coordToPixel(value));
            };
            const auto covered = [&](const QRectF& r) {
                const auto within = [](double a, double low, double high) {
                    return low <= a && a <= high;
                };
                for (const QRectF& o : placed[i])
                    if ((within(r.left(), o.left(), o.right()) ||
                         within(r.right(), o.left(), o.right())) &&
                        (within(r.top(), o.top(), o.bottom()) ||
                         within(r.bottom(), o.top(), o.bottom())))
                        return true;
                return false;
            };
            const bool last = i == charts.size() - 1;
            bool left = false;
            for (int step = 0; step < 100 && y > 0 && covered(at(y)); ++step) {
                const double raised = y * 1.1;
                if (!last && raised >= upper / 1.3) {
                    left = true;
                    break;
                }
                if (raised > upper)
                    break;
                y = raised;
            }
            if (left)
                continue;
            auto* tracer = new QCPItemTracer(chart);
            tracer->setGraph(curve);
            tracer->setGraphKey(nearest->key);
            tracer->setStyle(QCPItemTracer::tsNone);
            auto* text = new QCPItemText(chart);
            text->setText(name);
            text->setFont(font);
            text->setPadding(QMargins(20, 0, 20, 0));
            text->position->setCoords(nearest->key, y);
            placed[i].append(at(y));
            break;
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    const QVector<int> n =
        benchNumbers(benchArguments(argc, argv), {6, 500, 100000, 1000000, 5, 30, 2000},
                     {6, 50, 10000, 50000, 3, 5, 200}, {1, 1, 10, 10, 1, 1, 1});
    const int plots = n[0], peaks = n[1], spectrumPoints = n[2], rangePoints = n[3], runs = n[4],
              windows = n[5], savedEntries = n[6];
    VorlixWorkbench main(nullptr, cCustomer);
    // Peaks that no plot takes are named in a message: it is answered at once.
    main.setPrompter(new ScriptedPrompter);
    const std::string plotsText = std::to_string(plots) + "_plots";

    // Opening: the window with its plots shown, against as many bare plots shown.
    const auto openAndClose = [&] {
        TOF_SIMS_AnalysisWindow* window = main.on_actionTOF_SIMS_AnalysisWindow_triggered();
        while (window->vorlixList.size() < plots)
            window->addPlotButtonClicked();
        QApplication::processEvents();
        delete window;
    };
    // The first window of the process, against the first bare plots: what
    // the first window pays once (its plots' look included) and the memory
    // it leaves held.
    const auto onceMs = [](const std::function<void()>& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed() / 1e6;
    };
    const long beforeFirst = trimmedResidentKb();
    const double firstOpen = onceMs(openAndClose);
    const long afterFirst = trimmedResidentKb();
    const double firstBareOpen = onceMs([&] {
        BarePlots bare(plots);
        bare.window.show();
        QApplication::processEvents();
    });
    const long afterFirstBare = trimmedResidentKb();
    printMs("first_window_open_" + plotsText + "_ms", firstOpen);
    printMs("first_bare_open_" + plotsText + "_ms", firstBareOpen);
    printRatio("first_window_open_over_bare_plots", firstOpen / firstBareOpen);
    std::printf("tof.first_window_rss_growth_mb: %.1f MB\n", (afterFirst - beforeFirst) / 1024.0);
    std::printf("tof.first_bare_rss_growth_mb: %.1f MB\n", (afterFirstBare - afterFirst) / 1024.0);
    std::fflush(stdout);

    const double open = medianMs(runs, openAndClose);
    const double bareOpen = medianMs(runs, [&] {
        BarePlots bare(plots);
        bare.window.show();
        QApplication::processEvents();
    });
    printMs("window_open_" + plotsText + "_ms", open);
    printMs("bare_open_" + plotsText + "_ms", bareOpen);
    printRatio("window_open_over_bare_plots", open / bareOpen);

    // Files open: the window with a spectrum opened into each plot, shown,
    // against as many bare plots shown with the same curves read from the
    // same files; and the memory a plot holding a file takes, against a
    // bare plot with its curve.
    QTemporaryDir held;
    QStringList heldFiles;
    for (int i = 0; i < plots; ++i) {
        heldFiles.append(held.filePath(QStringLiteral("H%1-spectrum.txt").arg(i)));
        writeSpectrum(spectrumPoints, heldFiles.last());
    }
    // The peer reads the same files, plainly: the rows of three fields.
    const auto readPlainly = [](const QString& path) {
        QVector<QCPGraphData> points;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return points;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split('\t');
            bool key = false, value = false;
            const double x = fields.size() == 3 ? fields.at(1).toDouble(&key) : 0;
            const double y = fields.size() == 3 ? fields.at(2).toDouble(&value) : 0;
            if (key && value)
                points.append(QCPGraphData(x, y));
        }
        return points;
    };
    const auto openWithFiles = [&] {
        TOF_SIMS_AnalysisWindow* window = main.on_actionTOF_SIMS_AnalysisWindow_triggered();
        while (window->vorlixList.size() < plots)
            window->addPlotButtonClicked();
        for (int i = 0; i < plots; ++i)
            window->vorlixList.at(i)->openFile(heldFiles.at(i));
        QApplication::processEvents();
        return window;
    };
    const auto bareWithCurves = [&](BarePlots& bare) {
        for (int i = 0; i < bare.charts.size(); ++i)
            setGraphPoints(bare.charts.at(i)->addGraph(), readPlainly(heldFiles.at(i)));
        bare.window.show();
        QApplication::processEvents();
    };
    const double filesOpen = medianMs(runs, [&] { delete openWithFiles(); });
    const double bareFilesOpen = medianMs(runs, [&] {
        BarePlots bare(plots);
        bareWithCurves(bare);
    });
    printMs("window_with_files_open_" + plotsText + "_ms", filesOpen);
    printMs("bare_with_curves_open_" + plotsText + "_ms", bareFilesOpen);
    // Both show the same points: their count and bits, plot by plot.
    {
        TOF_SIMS_AnalysisWindow* shown = openWithFiles();
        BarePlots bare(plots);
        bareWithCurves(bare);
        PointBits ours, theirs;
        qint64 ourPoints = 0, theirPoints = 0;
        for (int i = 0; i < plots; ++i) {
            QCustomPlot* chart = shown->vorlixList.at(i)->chart();
            for (int g = 0; g < chart->graphCount(); ++g) {
                const QCPGraph* curve = chart->graph(g);
                if (!curve->visible())
                    continue;
                ours.addPoints(curve->data()->constBegin(), curve->data()->constEnd());
                ourPoints += curve->dataCount();
            }
            const QCPGraph* curve = bare.charts.at(i)->graph(0);
            theirs.addPoints(curve->data()->constBegin(), curve->data()->constEnd());
            theirPoints += curve->dataCount();
        }
        delete shown;
        const QVector<double> ourSum = QVector<double>{double(ourPoints)} + ours.halves();
        const QVector<double> theirSum = QVector<double>{double(theirPoints)} + theirs.halves();
        std::printf("tof.window_with_files_open_checksum: %s (bare plots: %s)\n",
                    checksumText(ourSum).constData(), checksumText(theirSum).constData());
        if (sameChecksum(ourSum, theirSum, 0))
            printRatio("window_with_files_open_over_bare_plots", filesOpen / bareFilesOpen);
        else
            std::printf("tof.window_with_files_open_over_bare_plots: no ratio, the plots show "
                        "other points\n");
    }
    // And against bare plots handed the curves in memory: what reading the
    // files costs besides.
    const QVector<QCPGraphData> heldCurve = spectrum(spectrumPoints);
    const double bareInMemory = medianMs(runs, [&] {
        BarePlots bare(plots);
        for (QCustomPlot* chart : bare.charts)
            setGraphPoints(chart->addGraph(), heldCurve);
        bare.window.show();
        QApplication::processEvents();
    });
    printMs("bare_with_curves_in_memory_open_" + plotsText + "_ms", bareInMemory);
    printRatio("window_with_files_open_over_bare_plots_in_memory", filesOpen / bareInMemory);
    {
        const long before = trimmedResidentKb();
        TOF_SIMS_AnalysisWindow* kept = openWithFiles();
        const long withFiles = trimmedResidentKb();
        BarePlots bare(plots);
        bareWithCurves(bare);
        const long withBare = trimmedResidentKb();
        std::printf("tof.memory_per_file_holding_plot_mb: %.2f MB\n",
                    (withFiles - before) / 1024.0 / plots);
        std::printf("tof.bare_memory_per_plot_with_curve_mb: %.2f MB\n",
                    (withBare - withFiles) / 1024.0 / plots);
        std::fflush(stdout);
        delete kept;
    }

    // Restore: the list names one spectrum savedEntries times for the top
    // plot; the main window opens it and restores the window. The peer reads
    // the same list plainly: each distinct entry (plot, kind, file) taken
    // once, its spectrum read into a bare plot. Both count the curves and
    // points they hold.
    {
        QTemporaryDir saved;
        writeSpectrum(spectrumPoints, saved.filePath(QStringLiteral("A-spectrum0.txt")));
        QJsonArray entries;
        for (int i = 0; i < savedEntries; ++i)
            entries.append(
                QJsonObject{{QStringLiteral("0___openedFile"), QStringLiteral("A-spectrum0.txt")}});
        const QJsonObject arrangement{{"type", "TOF-SIMS Analysis Window"},
                                      {"vorlixListCount", plots},
                                      {"xMin", "0"},
                                      {"xMax", "100"},
                                      {"yMin", "0"},
                                      {"yMax", "5"},
                                      {"savedFilePathList", entries}};
        const QString listPath = saved.filePath(QStringLiteral("run.json"));
        {
            QFile list(listPath);
            if (list.open(QIODevice::WriteOnly))
                list.write(
                    QJsonDocument(QJsonObject{{"type", "analysisWindowList"},
                                              {"analysisWindowList", QJsonArray{arrangement}}})
                        .toJson(QJsonDocument::Compact));
        }
        const auto closeRestored = [&] {
            for (TOF_SIMS_AnalysisWindow* restored : main.windows()->all<TOF_SIMS_AnalysisWindow>())
                delete restored;
        };
        qint64 programSum = 0;
        const double restore = medianMsAfter(runs, closeRestored, [&] {
            main.openPaths({listPath});
            QApplication::processEvents();
        });
        for (TOF_SIMS_AnalysisWindow* restored : main.windows()->all<TOF_SIMS_AnalysisWindow>())
            for (EmbeddedWorkbench* plot : restored->vorlixList)
                if (VorlixWorkbench* vorlix = workbenchOf(plot))
                    for (QCPGraph* graph : vorlix->plotGraphs())
                        programSum += 1000000000LL + graph->data()->size();
        closeRestored();

        qint64 peerSum = 0;
        const double peer = medianMsAfter(
            runs, [&] { peerSum = 0; },
            [&] {
                QFile file(listPath);
                if (!file.open(QIODevice::ReadOnly))
                    return;
                const QJsonObject window = QJsonDocument::fromJson(file.readAll())
                                               .object()
                                               .value(QStringLiteral("analysisWindowList"))
                                               .toArray()
                                               .first()
                                               .toObject();
                BarePlots bare(plots);
                QSet<QString> taken;
                for (const QJsonValue& value :
                     window.value(QStringLiteral("savedFilePathList")).toArray()) {
                    const QJsonObject entry = value.toObject();
                    const QString key = entry.keys().value(0);
                    const QString name = entry.value(key).toString();
                    if (taken.contains(key + QLatin1Char('\n') + name))
                        continue;
                    taken.insert(key + QLatin1Char('\n') + name);
                    QCPGraph* graph =
                        bare.charts.at(key.section(QStringLiteral("___"), 0, 0).toInt())
                            ->addGraph();
                    setGraphPoints(graph, readPlainly(saved.filePath(name)));
                    peerSum += 1000000000LL + graph->data()->size();
                }
                bare.window.show();
                QApplication::processEvents();
            });
        const std::string what = "restore_" + std::to_string(savedEntries) + "_saved_entries";
        printMs(what + "_ms", restore);
        printMs("plain_" + what + "_ms", peer);
        std::printf("tof.%s_checksum: %lld (plain %lld)\n", what.c_str(),
                    static_cast<long long>(programSum), static_cast<long long>(peerSum));
        if (programSum == peerSum)
            printRatio(what + "_over_plain", restore / peer);
        else
            std::printf("tof.%s_over_plain: no ratio, the checksums differ\n", what.c_str());
        std::fflush(stdout);
    }

    // Peaks: the window's plots show m/z 0..100, 100..200, ... and the peak
    // list spreads from the top plot; the bare plots take the same peaks.
    TOF_SIMS_AnalysisWindow* window = main.on_actionTOF_SIMS_AnalysisWindow_triggered();
    while (window->vorlixList.size() < plots)
        window->addPlotButtonClicked();
    while (window->vorlixList.size() > plots)
        delete window->vorlixList.last()->widget();
    BarePlots bare(plots);
    QTemporaryDir spectra;
    for (int i = 0; i < plots; ++i) {
        openSpectrum(window->vorlixList.at(i), spectrumPoints,
                     spectra.filePath(QStringLiteral("S%1-spectrum.txt").arg(i)));
        window->vorlixList.at(i)->setXRange(100.0 * i, 100.0 * (i + 1));
        QCPGraph* curve = bare.charts.at(i)->addGraph();
        setGraphPoints(curve, spectrum(spectrumPoints));
        bare.charts.at(i)->xAxis->setRange(100.0 * i, 100.0 * (i + 1));
    }
    window->frame()->show();
    bare.window.show();
    QApplication::processEvents();
    // The bare plots take the window's plots' size and axes, so both place
    // the labels on the same pixels.
    for (int i = 0; i < plots; ++i) {
        const QCustomPlot* shown = window->vorlixList.at(i)->chart();
        QCustomPlot* chart = bare.charts.at(i);
        chart->setFixedSize(shown->size());
        chart->axisRect()->setAutoMargins(QCP::msNone);
        chart->axisRect()->setMargins(shown->axisRect()->margins());
        chart->yAxis->setScaleType(shown->yAxis->scaleType());
        chart->yAxis->setRange(shown->yAxis->range());
        chart->xAxis->setRange(shown->xAxis->range());
    }
    QApplication::processEvents();
    for (QCustomPlot* chart : bare.charts)
        chart->replot();
    const auto placeTimes = [&](int count) {
        const QJsonArray list = peakList(count);
        // The labels of the run before go first, outside the time.
        const double program = medianMsAfter(
            runs,
            [&] {
                for (EmbeddedWorkbench* plot : window->vorlixList)
                    plot->labelManager()->removeAllLabel();
            },
            [&] { window->locatePeakAssignment_fromVorlix(list, window->vorlixList.first()); });
        const double peer = medianMsAfter(
            runs,
            [&] {
                for (QCustomPlot* chart : bare.charts)
                    chart->clearItems();
            },
            [&] { placeOnBarePlots(bare.charts, list); });
        const std::string what = "peaks_" + std::to_string(count) + "_over_" + plotsText;
        printMs(what + "_ms", program);
        printMs("bare_" + what + "_ms", peer);
        // Both place the same peaks at the same heights: the labels on the
        // window's plots, the texts on the bare plots, their count and the
        // sum of their heights.
        QVector<double> labels{0, 0}, texts{0, 0};
        for (EmbeddedWorkbench* plot : window->vorlixList)
            for (Label* label : plot->labelManager()->getLabels()) {
                labels[0] += 1;
                labels[1] += label->getYPos();
            }
        for (QCustomPlot* chart : bare.charts)
            for (int i = 0; i < chart->itemCount(); ++i)
                if (auto* text = qobject_cast<QCPItemText*>(chart->item(i))) {
                    texts[0] += 1;
                    texts[1] += text->position->coords().y();
                }
        std::printf("tof.%s_checksum: %s (bare plots: %s)\n", what.c_str(),
                    checksumText(labels).constData(), checksumText(texts).constData());
        return std::make_pair(sameChecksum(labels, texts, 1e-12) ? program : -1.0, peer);
    };
    // A ratio only where both placed the same number of labels.
    const auto printPeakRatio = [](const std::string& figure, double program, double other) {
        if (program < 0 || other < 0)
            std::printf("tof.%s: no ratio, the bare plots placed other labels\n", figure.c_str());
        else
            printRatio(figure, program / other);
    };
    const auto many = placeTimes(peaks);
    printPeakRatio("peaks_" + std::to_string(peaks) + "_over_bare", many.first, many.second);
    const auto more = placeTimes(4 * peaks);
    printPeakRatio("peaks_" + std::to_string(4 * peaks) + "_over_bare", more.first, more.second);
    printPeakRatio("peaks_" + std::to_string(4 * peaks) + "_over_" + std::to_string(peaks),
                   more.first, many.first);
    printRatio("bare_peaks_" + std::to_string(4 * peaks) + "_over_" + std::to_string(peaks),
               more.second / many.second);

    // The common range: every plot redrawn with its new range.
    for (EmbeddedWorkbench* plot : window->vorlixList) {
        plot->labelManager()->removeAllLabel();
        VorlixWorkbench* vorlix = workbenchOf(plot);
        for (QCPGraph* graph : vorlix->plotGraphs())
            vorlix->getCustomPlot()->removeGraph(graph);
        fillSpectrum(vorlix, rangePoints);
        plot->setXLimits(0, 600);
    }
    bool wide = false;
    const double rangeTime = medianMs(runs, [&] {
        wide = !wide;
        window->xRangeLowerLineEdit->setText(wide ? QStringLiteral("0") : QStringLiteral("20"));
        window->xRangeUpperLineEdit->setText(wide ? QStringLiteral("100") : QStringLiteral("60"));
        window->renewCustomPlotXRange();
        for (EmbeddedWorkbench* plot : window->vorlixList)
            plot->chart()->replot();
    });
    printMs("common_range_change_" + std::to_string(plots) + "x" + std::to_string(rangePoints) +
                "_ms",
            rangeTime);
    delete window;
    bare.window.hide();

    // Memory: windows opened and closed one after the other, and as many
    // columns of bare plots, after one of each as a warm-up.
    const long start = trimmedResidentKb();
    for (int i = 0; i < windows; ++i)
        openAndClose();
    const long afterWindows = trimmedResidentKb();
    for (int i = 0; i < windows; ++i) {
        BarePlots column(plots);
        column.window.show();
        QApplication::processEvents();
    }
    const long afterBare = trimmedResidentKb();
    std::printf("tof.open_close_%d_rss_growth_mb: %.1f MB\n", windows, (afterWindows - start) / 1024.0);
    std::printf("tof.bare_open_close_%d_rss_growth_mb: %.1f MB\n", windows,
                (afterBare - afterWindows) / 1024.0);
    return 0;
}
