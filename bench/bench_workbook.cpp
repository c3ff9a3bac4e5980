// Workbooks: exporting curves to a workbook, set against libxlsxwriter alone
// writing the same cells, reading its cells, and the whole import of the
// exported workbook onto a chart.
//
//   bench_workbook [curves] [points] [runs] [--quick]
// Defaults: 50 curves x 100,000 points, 3 runs; --quick: 5 x 10,000, 3 runs.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <xlsxwriter.h>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "files/xlsxreader.h"
#include "platform/allocatorsettings.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"

namespace {

// Each curve decays exponentially with a 10% ripple, more slowly for higher curve numbers. Keys
// start at 0.01 and values stay positive, since the ripple factor never falls below 0.9. Curve 0
// starts near 9.998e18, and after 100,000 points, at key 1000, its decay factor is exp(-20), so
// the numbers written span many magnitudes.
void fillChart(VorlixWorkbench* window, int curves, int points)
{
    for (int c = 0; c < curves; ++c) {
        QVector<double> keys(points), values(points);
        for (int i = 0; i < points; ++i) {
            keys[i] = i / 100.0 + 0.01;
            values[i] = 1e19 * std::exp(-keys[i] / (50.0 + c)) * (1.0 + 0.1 * std::sin(i * 0.37 + c));
        }
        QCPGraph* graph = window->addGraph();
        graph->setName(QStringLiteral("E%1-1").arg(c));
        setGraphData(graph, keys, values);
        window->curveAttributes()->edit(graph).yUnit = QStringLiteral("atoms/cm3");
    }
}
// The cells of the export written by libxlsxwriter alone, with the options
// the program uses: the header rows, then each row's key and value pairs.
// Seconds, or -1 when the library fails.
double libxlsxwriterAlone(const QString& path, const QList<QCPGraph*>& graphs,
                          const QTemporaryDir& dir)
{
    // The clock covers creating the workbook, writing the cells and closing it, so the figure is
    // for a finished file.
    QElapsedTimer timer;
    timer.start();
    // The options hold only a pointer to this text, so it needs a named variable that lives until
    // the workbook has been created.
    const QByteArray tmpdir = QFile::encodeName(dir.path());
    lxw_workbook_options options = {};
    // In this mode the library flushes a row once a later one begins, and cells can no longer be
    // added to it. All writing below therefore goes row by row, from the top down.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook)
        return -1;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "processed data");
    int rows = 0;
    // Curve k takes columns 2k and 2k + 1, so curve 3 lands in columns 6 and 7, counted from zero.
    // The same pass finds the longest curve, which sets the number of data rows.
    for (int k = 0; k < graphs.size(); ++k) {
        worksheet_write_string(sheet, 0, lxw_col_t(2 * k), "ELEMENT", nullptr);
        worksheet_write_string(sheet, 0, lxw_col_t(2 * k + 1),
                               graphs.at(k)->name().toUtf8().constData(), nullptr);
        rows = std::max(rows, graphs.at(k)->data()->size());
    }
    // The units need a loop of their own, because row 0 must be complete for every curve before
    // row 1 begins.
    for (int k = 0; k < graphs.size(); ++k) {
        worksheet_write_string(sheet, 1, lxw_col_t(2 * k), "[nm]", nullptr);
        worksheet_write_string(sheet, 1, lxw_col_t(2 * k + 1), "[atoms/cm3]", nullptr);
    }
    // The points as plain arrays: the library's own speed, nothing of the chart's.
    QVector<const QCPGraphData*> points;
    // Counts run parallel to the pointers. An empty curve has a null pointer and a count of 0, so
    // the length test below skips it before the pointer is used.
    QVector<int> counts;
    for (QCPGraph* graph : graphs) {
        points << (graph->data()->isEmpty() ? nullptr : &*graph->data()->constBegin());
        counts << graph->data()->size();
    }
    // Rows are the outer loop to keep the order that constant memory needs. Point n goes to row n
    // + 2, below the two header rows.
    for (int n = 0; n < rows; ++n)
        for (int k = 0; k < points.size(); ++k) {
            // A curve shorter than the longest one leaves its remaining cells blank.
            if (n >= counts.at(k))
                continue;
            const QCPGraphData& point = points.at(k)[n];
            worksheet_write_number(sheet, lxw_row_t(n + 2), lxw_col_t(2 * k), point.key, nullptr);
            worksheet_write_number(sheet, lxw_row_t(n + 2), lxw_col_t(2 * k + 1), point.value,
                                   nullptr);
        }
    // Closing assembles the file and frees the workbook, so it belongs inside the timed span, and
    // failures in writing the file show up here.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}
// The cells of a workbook's "processed data" sheet: how many, and the bits of
// each one's row, column and number; empty when it cannot be read.
QVector<double> sheetChecksum(const QString& path)
{
    XlsxReader reader;
    XlsxCellTable table;
    if (!reader.open(path) || !reader.readSheet(QStringLiteral("processed data"), &table))
        return {};
    PointBits bits;
    // Row and column go in with each number, so a value that has moved to another cell changes the
    // result as well.
    table.forEachNumber([&](int row, int column, double number) {
        bits.add(row);
        bits.add(column);
        bits.add(number);
    });
    // The cell count comes first, followed by the halves of the accumulated bits.
    return QVector<double>{double(table.cellCount())} + bits.halves();
}
} // namespace

int main(int argc, char** argv)
{
    // As the program starts.
    AllocatorSettings::keepFreedMemory();
    QApplication app(argc, argv);
    // Must follow QApplication, which on Unix adopts the user's locale when constructed. The C
    // locale keeps the point as decimal separator in C number formatting.
    std::setlocale(LC_NUMERIC, "C");
    QStringList args = app.arguments().mid(1);
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    const int curves = args.value(0, quick ? QStringLiteral("5") : QStringLiteral("50")).toInt();
    const int points = args.value(1, quick ? QStringLiteral("10000") : QStringLiteral("100000")).toInt();
    const int runs = std::max(1, args.value(2, QStringLiteral("3")).toInt());
    // Each point makes two cells, so the defaults give 10 million. Starting from 2.0 makes the
    // whole product floating point, out of reach of integer overflow.
    const double cells = 2.0 * curves * points;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.xlsx"));
    VorlixWorkbench source;
    fillChart(&source, curves, points);
    const QList<QCPGraph*> graphs = source.getAllCurves();

    QVector<double> exportTimes, readTimes, importTimes, aloneTimes;
    const QString alonePath = dir.filePath(QStringLiteral("alone.xlsx"));
    for (int run = 0; run <= runs; ++run) {
        // Turn about first, so that neither gains from the order.
        double aloneSeconds = 0, exportSeconds = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // Run 0 writes with the library first, run 1 with the export first, and so on in
            // alternation.
            if ((turn + run) % 2 == 0) {
                aloneSeconds = libxlsxwriterAlone(alonePath, graphs, dir);
                if (aloneSeconds < 0) {
                    std::fprintf(stderr, "libxlsxwriter alone cannot write %s\n",
                                 qPrintable(alonePath));
                    return 1;
                }
                // Removed outside the timed span, so each pass creates the file anew. The export's
                // file stays, as the reading, the import and the final checksum use it.
                QFile::remove(alonePath);
            } else {
                QElapsedTimer timer;
                timer.start();
                source.dataSave_toXlsx(path, graphs);
                exportSeconds = timer.nsecsElapsed() / 1e9;
            }
        }
        QElapsedTimer timer;

        // Covers both opening the workbook and reading the sheet, with a new reader and table each
        // pass so that nothing is carried over.
        timer.start();
        XlsxReader reader;
        XlsxCellTable table;
        if (!reader.open(path) || !reader.readSheet(QStringLiteral("processed data"), &table)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const double readSeconds = timer.nsecsElapsed() / 1e9;

        // A new window each pass means that every import meets the same starting state instead of
        // the curves of earlier passes.
        VorlixWorkbench target;
        target.ui->actionDo_Not_Load_Label->setChecked(true);
        // Restarted here to keep the window's construction out of the import time.
        timer.restart();
        target.importXlsxWorkbook(path);
        const double importSeconds = timer.nsecsElapsed() / 1e9;
        // The warm-up pass does all the work, and a failed library write or sheet read still ends
        // the program; only its times are dropped.
        if (run == 0)
            continue; // warm-up
        aloneTimes << aloneSeconds;
        exportTimes << exportSeconds;
        readTimes << readSeconds;
        importTimes << importSeconds;
    }
    std::printf("workbook.export_curves: %.3f s\n", median(exportTimes));
    // With 10 million cells and a median of 2 s this prints 5.00 Mcells/s.
    std::printf("workbook.export_cells: %.2f Mcells/s\n", cells / median(exportTimes) / 1e6);
    std::printf("workbook.libxlsxwriter_alone_cells: %.2f Mcells/s\n",
                cells / median(aloneTimes) / 1e6);
    // The library alone writes the very cells of the export's sheet.
    const QVector<double> ours = sheetChecksum(path);
    // The loop deleted the library's file after each timing, so it is written once more here,
    // untimed. A failed write leaves an empty checksum.
    const QVector<double> alone = libxlsxwriterAlone(alonePath, graphs, dir) < 0
                                      ? QVector<double>()
                                      : sheetChecksum(alonePath);
    std::printf("workbook.export_checksum: %s (libxlsxwriter: %s)\n",
                checksumText(ours).constData(), checksumText(alone).constData());
    // The ratio is printed only if both sheets match, since times for different contents cannot be
    // compared. It divides the library's time by the export's, so above 1 the export is faster: 6
    // s against 3 s prints 2.00 x.
    if (sameChecksum(ours, alone, 0))
        std::printf("workbook.export_over_libxlsxwriter: %.2f x\n",
                    median(aloneTimes) / median(exportTimes));
    else
        std::printf("workbook.export_over_libxlsxwriter: no ratio, the sheets differ\n");
    std::printf("workbook.read_cells: %.2f Mcells/s\n", cells / median(readTimes) / 1e6);
    std::printf("workbook.import_curves: %.3f s\n", median(importTimes));
    std::printf("workbook.size: %d curves x %d points\n", curves, points);
    return 0;
}
