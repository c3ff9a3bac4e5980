// Arrow-line file figures: writing a list of arrows with fifty trait points
// per end, fresh and merged onto an existing file, and reading it back.
//   bench_arrows [arrows] [runs] [--quick]
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowlist.h"

#include "benchsupport.h"

namespace {

NumericPoints benchTraitPoints(double key)
{
    NumericPoints points;
    points.reserve(50);
    for (int i = 0; i < 50; ++i)
        points.append({key - 25 + i * 0.987654321, 1.234567e17 * (1 + i % 7) + i * 3.3e13});
    return points;
}

void fillList(ArrowList& list, int count)
{
    const char* creators[] = {"User", "RoRuz", "Qor", "ZiDaraza"};
    for (int i = 0; i < count; ++i) {
        auto* arrow = new ArrowData(1 + i / 50, nullptr, QStringLiteral("In-%1").arg(i % 5),
                                    QStringLiteral("In-%1").arg(5 + i % 3), QString());
        const double start = 10 + i * 1.7320508;
        arrow->setStartKey(start);
        arrow->setStartValue(3.3e18 + i * 1.1e15);
        arrow->setEndKey(start * 1.0412);
        arrow->setEndValue(2.9e18 + i * 7.7e14);
        arrow->setStartTraitPoints(benchTraitPoints(start));
        arrow->setEndTraitPoints(benchTraitPoints(start * 1.0412));
        arrow->setArrowCreator(QLatin1String(creators[i % 4]));
        arrow->setCreatorColor(QStringLiteral("#e65c00"));
        arrow->setIsCreatedManually(i % 4 == 0);
        list.append(arrow);
    }
    list.setRecordList(list.arrowList);
    list.startTime = QDateTime::currentDateTime();
    // Some work since the record: a few arrows moved and replaced.
    for (int i = 0; i < count; i += 10)
        list.at(i)->setEndKey(list.at(i)->getEndKey() + 0.5);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    const int count =
        qMax(1, args.value(0, quick ? QStringLiteral("200") : QStringLiteral("2000")).toInt());
    const int runs =
        qMax(1, args.value(1, quick ? QStringLiteral("3") : QStringLiteral("9")).toInt());
    qSetMessagePattern(QString());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh - ArrowLineData.json"));
    const QString merged = dir.filePath(QStringLiteral("merged - ArrowLineData.json"));
    ArrowList list;
    fillList(list, count);

    bool ok = true;
    const double saveMs = medianMs(runs, [&] {
        ok = ok && list.saveArrowData_inJsonFormat(fresh, true) == QLatin1String("done");
    });
    // Each merge goes onto a copy of the same stored file, not one that grows.
    QVector<double> mergeTimes;
    for (int r = 0; r <= runs; ++r) {
        QFile::remove(merged);
        QFile::copy(fresh, merged);
        QElapsedTimer timer;
        timer.start();
        ok = ok && list.saveArrowData_inJsonFormat(merged, false) == QLatin1String("done");
        if (r > 0)
            mergeTimes.append(timer.nsecsElapsed() / 1e6);
    }
    const double mergedMs = median(mergeTimes);
    int read = 0;
    const double readMs = medianMs(runs, [&] {
        QList<ArrowData*> arrows =
            ArrowLineFile::readArrows(fresh, QStringLiteral("arrowList"), ArrowLineFile::AllKeys);
        read = arrows.size();
        qDeleteAll(arrows);
    });
    list.deleteAllArrowData(nullptr);
    if (!ok || read != count) {
        std::fprintf(stderr, "arrows: a save or the read back failed\n");
        return 1;
    }
    std::printf("arrows.save_%d_ms: %.1f ms\n", count, saveMs);
    std::printf("arrows.save_merged_%d_ms: %.1f ms\n", count, mergedMs);
    std::printf("arrows.read_%d_ms: %.1f ms\n", count, readMs);
    std::printf("arrows.file_%d_size: %.1f MB\n", count, QFileInfo(fresh).size() / 1e6);
    return 0;
}
