// Opening a curve text file: parsing alone, open-to-shown (graphs set, axes
// ranged, chart drawn) against parsing, and the peak memory of one open; and
// a file of thousands of columns under one name: opened, drawn, restored
// from the history and closed; the open in the delivered edition against the
// engineer edition's, and the memory five open and Remove All cycles keep;
// and the chart saved as an encrypted data file beside `openssl enc` on the
// same plain bytes.
//
//   bench_files [curves] [points] [runs] [--quick] [--same-name N]
// Defaults: 50 curves x 100,000 points, 5 runs, 8,000 same-name columns;
// --quick: 5 x 10,000, 3 runs, 2,000 columns.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "files/curvetextfile.h"
#include "files/datafilecipher.h"
#include "platform/allocatorsettings.h"
#include "platform/appsettings.h"
#include "platform/debugchannel.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"

namespace {

// A depth profile per curve: keys 0.01 apart, values of six significant
// digits falling over several decades, as exported profiles look.
QByteArray generate(int curves, int points)
{
    QVector<QVector<CurveTextFile::Point>> data(curves);
    QVector<CurveTextFile::ColumnView> columns;
    for (int c = 0; c < curves; ++c) {
        data[c].resize(points);
        for (int i = 0; i < points; ++i) {
            const double key = i / 100.0;
            const double value = 1e19 * std::exp(-key / (50.0 + c)) * (1.0 + 0.1 * std::sin(i * 0.37 + c));
            data[c][i] = {key, std::stod(QByteArray::number(value, 'g', 6).toStdString())};
        }
        CurveTextFile::ColumnView view;
        view.tagField = QStringLiteral("x_#1f77b4_H#ff0000_@04_G00_XUnm_XU_XR0,1000_XR"
                                       "_Y1RLY1_Axis,1,1e+20_Y1RL_Y2RLY2_Axis,1,1e+05_Y2RL_YU_YU");
        view.name = QStringLiteral("E%1-1").arg(c);
        view.keys = &data[c].front().key;
        view.values = &data[c].front().value;
        view.count = points;
        view.stride = 2;
        columns.append(view);
    }
    return CurveTextFile::write(columns);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void clearChart(VorlixWorkbench& wb)
{
    wb.ui->customPlot->clearGraphs();
    wb.clearCurveQMaps();
    wb.openTimes = 0;
}

double openToShown(VorlixWorkbench& wb, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    wb.openFile(path);
    wb.ui->customPlot->rescaleAxes();
    wb.ui->customPlot->replot(QCustomPlot::rpImmediateRefresh);
    return timer.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char** argv)
{
    // The allocator as the program sets it up: freed memory stays for reuse.
    AllocatorSettings::keepFreedMemory();
    QTemporaryDir dir;
    useScratchEnvironment(dir);
    QApplication app(argc, argv);
    // Trace lines as the program writes them: only with TESSALINE_DEBUG=1.
    DebugChannel::configure();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    if (app.arguments().value(1) == QLatin1String("--generate")) {
        const QStringList args = app.arguments();
        const QByteArray bytes = generate(args.value(3).toInt(), args.value(4).toInt());
        QFile file(args.value(2));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
    }
    // "--same-name N" sets the number of same-name columns (8,000; 2,000 with --quick).
    QStringList args = app.arguments().mid(1);
    int sameName = args.contains(QStringLiteral("--quick")) ? 2000 : 8000;
    const int sameNameAt = args.indexOf(QStringLiteral("--same-name"));
    if (sameNameAt >= 0) {
        sameName = std::max(1, args.value(sameNameAt + 1).toInt());
        args.erase(args.begin() + sameNameAt,
                   args.begin() + std::min<int>(args.size(), sameNameAt + 2));
    }
    const BenchSizes sizes = parseSizes(args, {50, 100000, 5});
    const int curves = sizes.curves, points = sizes.points, runs = sizes.runs;

    // The file is made by a child process, so its memory does not count here.
    const QString path = dir.filePath(QStringLiteral("profiles.txt"));
    if (QProcess::execute(app.applicationFilePath(),
                          {QStringLiteral("--generate"), path, QString::number(curves), QString::number(points)})
        != 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    const double fileMb = QFileInfo(path).size() / 1e6;
    std::printf("files.curvetext_size: %.1f MB (%d curves x %d points)\n", fileMb, curves, points);

    // The first open, in a fresh process, measures memory and warms up.
    VorlixWorkbench wb(nullptr, cEngineer);
    wb.resize(1400, 900);
    const long before = residentKb("VmRSS:");
    resetPeakMemory();
    openToShown(wb, path);
    const long peak = residentKb("VmHWM:");
    clearChart(wb);

    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    CurveTextFile::read(bytes); // warm-up
    // Parse and open take turns, so that both meet the same load of the
    // machine; files.curvetext_open_to_shown_ratio is a turn's open-to-shown
    // time over its parse time, the median of the turns.
    QVector<double> parse, shown, turnRatios;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        {
            const QVector<CurveTextFile::Column> columns = CurveTextFile::read(bytes);
            parse.append(timer.nsecsElapsed() / 1e9);
            if (columns.size() != curves)
                return 1;
        }
        shown.append(openToShown(wb, path));
        turnRatios.append(shown.last() / parse.last());
        clearChart(wb);
    }

    // The chart saved as an encrypted data file, beside its peer: the
    // standard tool encrypting the same plain bytes with the same key and
    // vector into a file, as a process of its own, and then the file synced
    // to disk, as the save's commit syncs its file (sync -d: fdatasync, as
    // QSaveFile's commit calls it). The two take turns.
    // files.tsl_save_over_openssl is the save's time over the tool's (1 or
    // less, the save is as fast), quoted only when the two files are the
    // same bytes.
    double tslSave = -1, tslPeer = -1;
    qint64 tslBytes = 0;
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    const QString syncTool = QStandardPaths::findExecutable(QStringLiteral("sync"));
    bool sameBytes = false;
    if (!openssl.isEmpty() && !syncTool.isEmpty()) {
        openToShown(wb, path);
        const QString saved = dir.filePath(QStringLiteral("saved.tsl"));
        const QString plainPath = dir.filePath(QStringLiteral("saved.plain"));
        const QString byPeer = dir.filePath(QStringLiteral("peer.tsl"));
        const QList<QCPGraph*> all = wb.getAllCurves();
        wb.dataSave_toTsl_v2(saved, all);
        QByteArray plain = readAll(saved);
        tslBytes = plain.size();
        // Decrypted with its padding: the very bytes the tool is to encrypt.
        if (!decodeDataBytesInPlace(plain.data(), plain.size()) || !writeAll(plainPath, plain))
            return 1;
        const QByteArray key = QCryptographicHash::hash(AppSettings::dataKeyPhrase().toLocal8Bit(),
                                                        QCryptographicHash::Sha256);
        const QByteArray iv = QCryptographicHash::hash(AppSettings::dataIvPhrase().toLocal8Bit(),
                                                       QCryptographicHash::Md5);
        const QStringList peerArguments{QStringLiteral("enc"),
                                        QStringLiteral("-e"),
                                        QStringLiteral("-aes-256-cfb"),
                                        QStringLiteral("-K"),
                                        QString::fromLatin1(key.toHex()),
                                        QStringLiteral("-iv"),
                                        QString::fromLatin1(iv.toHex()),
                                        QStringLiteral("-in"),
                                        plainPath,
                                        QStringLiteral("-out"),
                                        byPeer};
        QVector<double> saves, peers;
        for (int r = 0; r <= runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            wb.dataSave_toTsl_v2(saved, all);
            const double save = timer.nsecsElapsed() / 1e9;
            timer.restart();
            if (QProcess::execute(openssl, peerArguments) != 0 ||
                QProcess::execute(syncTool, {QStringLiteral("-d"), byPeer}) != 0)
                return 1;
            const double peer = timer.nsecsElapsed() / 1e9;
            if (r > 0) {
                saves.append(save);
                peers.append(peer);
            }
        }
        const QByteArray ours = readAll(saved), tools = readAll(byPeer);
        sameBytes = ours == tools;
        std::printf(
            "files.tsl_save_checksum: %s (openssl enc: %s)\n",
            QCryptographicHash::hash(ours, QCryptographicHash::Sha256).toHex().constData(),
            QCryptographicHash::hash(tools, QCryptographicHash::Sha256).toHex().constData());
        tslSave = median(saves);
        tslPeer = median(peers);
        clearChart(wb);
    }

    // The delivered edition registers an offset curve for every opened
    // curve: the same open there, against the engineer edition's.
    QVector<double> delivered;
    {
        VorlixWorkbench customer(nullptr, cCustomer);
        customer.resize(1400, 900);
        for (int r = 0; r <= runs; ++r) {
            const double open = openToShown(customer, path);
            customer.on_actionRemove_ALL_triggered();
            customer.openTimes = 0;
            if (r > 0)
                delivered.append(open);
        }
    }

    // Open and Remove All, five times over, in the delivered edition: what
    // the process keeps of each cycle.
    // The file as the delivered edition opens it: an encrypted data file.
    double cycleGrowthMb = -1;
    const QString tslPath = dir.filePath(QStringLiteral("profiles.tsl"));
    {
        VorlixWorkbench customer(nullptr, cCustomer);
        customer.openFile(path);
        customer.dataSave_toTsl_v2(tslPath, customer.getAllCurves());
    }
    {
        VorlixWorkbench customer(nullptr, cCustomer);
        customer.resize(1400, 900);
        customer.show();
        QApplication::processEvents();
        QVector<long> rss;
        for (int cycle = 0; cycle < 5; ++cycle) {
            customer.openFile(tslPath);
            customer.ui->customPlot->replot(QCustomPlot::rpImmediateRefresh);
            customer.on_actionRemove_ALL_triggered();
            QApplication::processEvents();
            rss.append(residentKb("VmRSS:"));
        }
        if (rss.first() > 0 && rss.last() > 0)
            cycleGrowthMb = (rss.last() - rss.first()) / 1e3;
    }

    // A header of many columns that share one name: each is made unique
    // against the others (0.57 s for 2,000 and 31.5 s for 8,000 columns
    // before the names were kept in a set), names of up to thousands of "~".
    QByteArray header;
    for (int i = 0; i < sameName; ++i)
        header += "x\tSi\t";
    const QString widePath = dir.filePath(QStringLiteral("same_name.txt"));
    QFile wide(widePath);
    if (!wide.open(QIODevice::WriteOnly) || wide.write(header + "\r\n1 \t2 \t\r\n") < 0)
        return 1;
    wide.close();
    // Each run in a fresh shown window: the open, the first and a later
    // redraw, a history restore (every curve removed and made again), the
    // window's close; and the open in the delivered edition. The first run
    // warms up; its open, in memory the process has never used, is shown too.
    double firstOpen = 0;
    QVector<double> wideOpen, wideFirstDraw, wideRedraw, wideRestore, wideClose, wideCustomerOpen;
    const auto seconds = [](QElapsedTimer& timer) {
        const double s = timer.nsecsElapsed() / 1e9;
        timer.restart();
        return s;
    };
    for (int r = 0; r <= runs; ++r) {
        auto* fresh = new VorlixWorkbench(nullptr, cEngineer);
        fresh->resize(1400, 900);
        fresh->show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        fresh->openFile(widePath);
        const double open = seconds(timer);
        fresh->ui->customPlot->replot(QCustomPlot::rpImmediateRefresh);
        QApplication::processEvents();
        const double firstDraw = seconds(timer);
        fresh->ui->customPlot->replot(QCustomPlot::rpImmediateRefresh);
        const double redraw = seconds(timer);
        if (fresh->undo.history.count() == 0)
            return 1;
        fresh->replotCurves(fresh->undo.history.count() - 1);
        const double restore = seconds(timer);
        if (fresh->getLegendCurveCount() != sameName)
            return 1;
        delete fresh;
        const double close = seconds(timer);

        VorlixWorkbench customer(nullptr, cCustomer);
        customer.resize(1400, 900);
        timer.restart();
        customer.openFile(widePath);
        const double customerOpen = seconds(timer);
        if (customer.getLegendCurveCount() != sameName)
            return 1;
        if (r == 0) {
            firstOpen = open;
            continue;
        }
        wideOpen.append(open);
        wideFirstDraw.append(firstDraw);
        wideRedraw.append(redraw);
        wideRestore.append(restore);
        wideClose.append(close);
        wideCustomerOpen.append(customerOpen);
    }

    const QByteArray wideName = "files.same_name_columns_" + QByteArray::number(sameName);
    std::printf("%s_open: %.3f s\n", wideName.constData(), median(wideOpen));
    std::printf("%s_open_first_in_process: %.3f s\n", wideName.constData(), firstOpen);
    std::printf("%s_open_delivered_edition: %.3f s\n", wideName.constData(), median(wideCustomerOpen));
    std::printf("%s_first_draw: %.3f s\n", wideName.constData(), median(wideFirstDraw));
    std::printf("%s_redraw: %.3f s\n", wideName.constData(), median(wideRedraw));
    std::printf("%s_history_restore: %.3f s\n", wideName.constData(), median(wideRestore));
    std::printf("%s_close: %.3f s\n", wideName.constData(), median(wideClose));
    std::printf("files.curvetext_parse: %.1f MB/s\n", fileMb / median(parse));
    std::printf("files.curvetext_open_to_shown: %.3f s\n", median(shown));
    std::printf("files.curvetext_open_to_shown_ratio: %.2f x (ratio of the medians %.2f x)\n",
                median(turnRatios), median(shown) / median(parse));
    if (before > 0 && peak > 0)
        std::printf("files.curvetext_peak_memory_ratio: %.2f x\n", (peak - before) / 1e3 / fileMb);
    std::printf("files.open_delivered_over_engineer: %.2f x (%.3f s against %.3f s)\n",
                median(delivered) / median(shown), median(delivered), median(shown));
    if (tslSave >= 0) {
        std::printf("files.tsl_save: %.3f s (%.1f MB)\n", tslSave, tslBytes / 1e6);
        std::printf("files.tsl_save_openssl_enc_sync: %.3f s\n", tslPeer);
        if (sameBytes)
            std::printf("files.tsl_save_over_openssl: %.2f x\n", tslSave / tslPeer);
        else
            std::printf("files.tsl_save_over_openssl: no ratio, the files differ\n");
    } else {
        std::printf("files.tsl_save_over_openssl: no openssl or sync to compare with\n");
    }
    if (cycleGrowthMb >= 0)
        std::printf("files.open_remove_cycle_rss_growth_mb: %.1f MB\n", cycleGrowthMb);
    return 0;
}
