// Arrow figures:
// - the arrow-line file: writing a list of arrows with fifty trait points per
//   end, fresh and merged onto an existing file, and reading it back;
// - the optimisations: 100 arrows between two 20,000-point profiles, by
//   trait patterns (with the correlation test) and by slope variety;
// - both list filters on 2,000 arrows.
//   bench_arrows [arrows] [runs] [--quick]
#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "arrows/arrowcurvetable.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowfilters.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowlist.h"

#include "benchsupport.h"

namespace {

// Gives fifty points from key - 25 to about key + 23.4. The values climb through seven levels and
// start again, and the small i term keeps them from repeating: i = 1 and i = 8 share a level but
// differ by 7 x 3.3e13.
NumericPoints benchTraitPoints(double key)
{
    NumericPoints points;
    points.reserve(50);
    for (int i = 0; i < 50; ++i)
        points.append({key - 25 + i * 0.987654321, 1.234567e17 * (1 + i % 7) + i * 3.3e13});
    return points;
}

// Every arrow is allocated here and stays alive until the caller runs deleteAllArrowData on the
// list. Start names run from In-0 to In-4 and end names from In-5 to In-7, so no arrow joins a
// curve to itself.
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
        // i % 4 == 0 is also the index of "User" in creators, so exactly the arrows with that
        // creator are marked as made by hand.
        arrow->setIsCreatedManually(i % 4 == 0);
        list.append(arrow);
    }
    // The record has to be set before the loop below shifts every tenth end key, or those shifts
    // would not count as work done after it.
    list.setRecordList(list.arrowList);
    list.startTime = QDateTime::currentDateTime();
    // Some work since the record: a few arrows moved and replaced.
    for (int i = 0; i < count; i += 10)
        list.at(i)->setEndKey(list.at(i)->getEndKey() + 0.5);
}

// A profile of `points` points (spacing 1) with a peak of its own shape
// every 190 keys, all moved by `shift`.
ArrowCurveTable::Curve benchProfile(int points, double shift)
{
    ArrowCurveTable::Curve curve;
    curve.keys.resize(points);
    curve.values.resize(points);
    for (int i = 0; i < points; ++i) {
        const double key = i;
        // The ripple stays between 0.7e16 and 1.3e16 and the peaks only add to it, so every value
        // is positive, as a logarithmic curve needs.
        double value = 1e16 * (1.0 + 0.3 * std::sin((key - shift) / 37.0));
        // Peak j sits at key 100 + shift + 190 j. With shift 10, key 300 gives 190 / 190 = 1, so
        // peaks 0, 1 and 2 are summed. Any peak left out is at least 285 keys away, over 21
        // widths, and adds practically nothing.
        const int nearest = int(std::lround((key - shift - 100) / 190.0));
        for (int j = std::max(0, nearest - 1); j <= nearest + 1; ++j) {
            // Widths run from 3 to 13 and repeat every 11 peaks, heights repeat every 13, so a
            // pair of both returns only after 143 peaks. Peak 3 has width 3 + 15 % 11 = 7 and
            // height factor 1 + 21 % 13 = 9.
            const double width = 3 + (j * 5) % 11;
            const double u = (key - shift - 100 - 190.0 * j) / width;
            value += 1e17 * (1 + (j * 7) % 13) * std::exp(-u * u);
        }
        curve.keys[i] = key;
        curve.values[i] = value;
        curve.yLog = true;
    }
    return curve;
}

// Arrows at the peaks, with trait points taken while the end profile lay 10
// deeper than the start one; the profiles have moved since.
void fillPeakArrows(ArrowList& list, int count, int points, bool fiftyPoints)
{
    ArrowCurveTable earlier;
    earlier.setCurve(QStringLiteral("Al-1"), benchProfile(points, 0));
    earlier.setCurve(QStringLiteral("Al-2"), benchProfile(points, 10));
    const CurveView start = earlier.findCurve(QStringLiteral("Al-1")).view;
    const CurveView end = earlier.findCurve(QStringLiteral("Al-2")).view;
    // Keeps the start peaks well inside the profile: 20,000 points give 104 peaks and 5,000 give
    // 25, enough for the 100 or 20 arrows to have one each. The lower bound of 1 keeps i % peaks
    // from dividing by zero.
    const int peaks = std::max(1, (points - 200) / 190);
    for (int i = 0; i < count; ++i) {
        auto* arrow = new ArrowData(1, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"),
                                    QString());
        const double peak = 100 + 190.0 * (i % peaks);
        arrow->setStartKey(peak);
        arrow->setEndKey(peak + 10);
        // The traits must be of the kind that the optimisation timed afterwards works with, so
        // main passes true for the pattern method and false for the slope one.
        if (fiftyPoints)
            arrow->extractArrowProfileTraits_byTalvik88Method(start, end);
        else
            arrow->extractArrowProfileTraits(start, end);
        list.append(arrow);
    }
}

// Arrows sorted by centre, with scores, some crossing and some close.
void fillFilterArrows(ArrowList& list, int count)
{
    // The fixed seed gives the same arrows on every run, so times and kept counts can be compared.
    QRandomGenerator random(17);
    for (int i = 0; i < count; ++i) {
        auto* arrow = new ArrowData(1, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"),
                                    QString());
        // Starts always ascend, because the step of 12 exceeds the random part below 8. Lengths
        // vary from 30 to 70, so ends can fall out of order: starts 0 and 12 with lengths 60 and
        // 30 end at 60 and 42, and the two arrows cross.
        const double start = i * 12.0 + random.bounded(8.0);
        arrow->setStartKey(start);
        arrow->setEndKey(start + 30 + random.bounded(40.0));
        arrow->setOptimizedScore(random.bounded(1.0));
        if (i % 97 == 0)
            arrow->setMqwSerialNum(1 + i / 97);
        list.append(arrow);
    }
    list.sortByCenterKey();
}

// Median milliseconds of `work` on a list made afresh (untimed) before each
// run, after one warm-up.
double medianListMs(int runs, const std::function<void(ArrowList&)>& fill,
                    const std::function<void(ArrowList&)>& work, int* left)
{
    QVector<double> times;
    for (int r = 0; r <= runs; ++r) {
        ArrowList list;
        // The work removes or changes arrows, so each run needs a new list, filled before the
        // timer starts.
        fill(list);
        QElapsedTimer timer;
        timer.start();
        work(list);
        if (r > 0)
            times.append(timer.nsecsElapsed() / 1e6);
        *left = list.count();
        // Frees this run's arrows outside the timed part, and only after the remaining ones have
        // been counted.
        list.deleteAllArrowData(nullptr);
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Taking the flag out first lets it stand anywhere without moving the two positional numbers.
    // Text that is no number reads as 0 and is raised to 1.
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    const int count =
        qMax(1, args.value(0, quick ? QStringLiteral("200") : QStringLiteral("2000")).toInt());
    const int runs =
        qMax(1, args.value(1, quick ? QStringLiteral("3") : QStringLiteral("9")).toInt());
    qSetMessagePattern(QString());
    // Drops all Qt messages, so that printing them does not add to the times.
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
        // QFile::copy does not overwrite an existing file, so the previous turn's result has to go
        // first.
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
    // The arrows read belong to the caller, so freeing them is part of this time.
    const double readMs = medianMs(runs, [&] {
        QList<ArrowData*> arrows =
            ArrowLineFile::readArrows(fresh, QStringLiteral("arrowList"), ArrowLineFile::AllKeys);
        read = arrows.size();
        qDeleteAll(arrows);
    });
    list.deleteAllArrowData(nullptr);
    // After a failed save, ok skips the later ones and their times mean nothing, so this check
    // comes before any figure is printed.
    if (!ok || read != count) {
        std::fprintf(stderr, "arrows: a save or the read back failed\n");
        return 1;
    }
    std::printf("arrows.save_%d_ms: %.1f ms\n", count, saveMs);
    std::printf("arrows.save_merged_%d_ms: %.1f ms\n", count, mergedMs);
    std::printf("arrows.read_%d_ms: %.1f ms\n", count, readMs);
    std::printf("arrows.file_%d_size: %.1f MB\n", count, QFileInfo(fresh).size() / 1e6);

    const int optimised = quick ? 20 : 100;
    const int points = quick ? 5000 : 20000;
    ArrowCurveTable curves;
    // The arrows were laid on profiles shifted by 0 and 10. Arrow 0 runs from 100 to 110, while
    // its peaks now lie at 103 and 117, which leaves the optimisation something to find.
    curves.setCurve(QStringLiteral("Al-1"), benchProfile(points, 3));
    curves.setCurve(QStringLiteral("Al-2"), benchProfile(points, 17));
    int patternLeft = 0;
    const double patternMs = medianListMs(
        runs, [&](ArrowList& l) { fillPeakArrows(l, optimised, points, true); },
        [&](ArrowList& l) { ArrowFilters::optimizeArrowItems_byTalvik88Method(l, curves); },
        &patternLeft);
    int slopeLeft = 0;
    const double slopeMs = medianListMs(
        runs, [&](ArrowList& l) { fillPeakArrows(l, optimised, points, false); },
        [&](ArrowList& l) { ArrowFilters::optimizeArrowItems(l, curves); }, &slopeLeft);
    int filteredLeft = 0;
    const double filterMs = medianListMs(
        runs, [&](ArrowList& l) { fillFilterArrows(l, count); },
        [&](ArrowList& l) {
            ArrowFilters::filterCrossedArrowItem(l, nullptr);
            ArrowFilters::filterIdenticalArrowItem(l, nullptr);
        },
        &filteredLeft);
    std::printf("arrows.optimize_pattern_%d_ms: %.1f ms\n", optimised, patternMs);
    std::printf("arrows.optimize_pattern_%d_kept: %d arrows\n", optimised, patternLeft);
    std::printf("arrows.optimize_slope_%d_ms: %.1f ms\n", optimised, slopeMs);
    std::printf("arrows.optimize_slope_%d_kept: %d arrows\n", optimised, slopeLeft);
    std::printf("arrows.optimize_curve_points: %d points\n", points);
    std::printf("arrows.filters_%d_ms: %.2f ms\n", count, filterMs);
    std::printf("arrows.filters_%d_kept: %d arrows\n", count, filteredLeft);
    return 0;
}
