// Rework panel figures at a chart of many long curves in one group: one
// group shift step and one magnify step of a slider (no redraw), the latter
// beside its peer, one thread writing the same keys into the same chart
// containers (the two must leave the same points), the two taking turns
// (rework.magnify_tick_over_in_place is a turn's step time over its peer
// time, the median of the turns: 1 or less, the step is as fast), one step of
// a peak panel's slider in the peak align window (its piece, the group,
// stretched and the split lines moved onto the stretched cut points), a
// whole open-and-cancel cycle of a rework window, and the resident memory
// that 1000 slider steps add; then one constant step of the tabbed background
// adjustment with 5 tabs of 10 intervals each on curves of [points], and
// the resident memory that 1000 such steps add; then, in the arrows rework
// window on the same group, one Align by 200 arrows followed by Rewind, and
// the revision of 1000 service arrows by 1000 arrows on the chart, half of
// them moved; and the opening of the tabbed window on a tooltip of 200
// segment tags.
//   bench_rework [curves] [points] [runs] [--quick]
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <malloc.h>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "chart/curveattributestore.h"
#include "plot/graphdata.h"
#include "rework/adjustbackgroundreworkwindow.h"
#include "rework/arrowrevision.h"
#include "rework/arrowsalignreworkwindow.h"
#include "rework/constantcontroller.h"
#include "rework/magnifycontroller.h"
#include "rework/peakaligncontroller.h"
#include "rework/peakalignreworkwindow.h"
#include "rework/reworkwindow.h"
#include "rework/segmenttags.h"
#include "rework/shiftcontroller.h"
#include "rework/tabadjustbackgroundreworkwindow.h"

#include "benchsupport.h"

namespace {

QList<QCPGraph*> fillChart(VorlixWorkbench* w, int curves, int points)
{
    QList<QCPGraph*> made;
    for (int c = 0; c < curves; ++c) {
        QVector<double> keys(points);
        QVector<double> values(points);
        for (int i = 0; i < points; ++i) {
            keys[i] = i * 0.01;
            values[i] = 1e15 + c * 1e13 + (i % 977) * 1e12;
        }
        QCPGraph* graph = w->addGraph();
        graph->setName(QStringLiteral("Curve%1-1").arg(c));
        setGraphData(graph, keys, values);
        w->curveAttributes()->edit(graph).color = QColor(c * 5 % 256, 100, 200);
        made << graph;
    }
    return made;
}

// An Al curve of four pointed peaks on a background of 30 counts, as long as
// the others: the peak align window cuts it between its peaks.
QCPGraph* addAlCurve(VorlixWorkbench* w, int points)
{
    QVector<double> keys(points);
    QVector<double> values(points);
    const double step = 2000.0 / points;
    for (int i = 0; i < points; ++i) {
        keys[i] = i * step;
        double level = 30.0 + i % 3;
        for (double peak : {400.0, 750.0, 1100.0, 1450.0}) {
            const double share = std::clamp((15.0 - std::abs(keys[i] - peak)) / 15.0, 0.0, 1.0);
            level = std::max(level, level * std::pow(1e5 / level, share));
        }
        values[i] = level;
    }
    QCPGraph* graph = w->addGraph();
    graph->setName(QStringLiteral("Al-3"));
    setGraphData(graph, keys, values);
    w->curveAttributes()->edit(graph).color = QColor(200, 0, 0);
    return graph;
}

void group(VorlixWorkbench* w, const QList<QCPGraph*>& curves)
{
    w->deSelectAll();
    for (QCPGraph* c : curves)
        w->setCurveSelected(c, true);
    w->setGroup();
    w->deSelectAll();
}

// One step of a slider, the steps going back and forth.
void tick(QSlider* slider, int step)
{
    slider->setValue(step % 2 ? 7 : -7);
}

// The peer of a magnify step, the plainest loop for it: one thread writing
// into the same chart containers each key the curves had when the step's
// controller took them, those from the key 0 on (the controller's effect
// line) times the step's factor, each value left where it is.
void scaleInPlace(const QList<QCPGraph*>& curves, const QVector<QVector<double>>& sourceKeys,
                  double factor)
{
    for (int c = 0; c < curves.size(); ++c) {
        const double* source = sourceKeys[c].constData();
        QCPGraphDataContainer* data = curves[c]->data().data();
        for (auto it = data->begin(), end = data->end(); it != end; ++it, ++source)
            it->key = *source < 0 ? *source : *source * factor;
    }
}

QVector<QVector<double>> keysOf(const QList<QCPGraph*>& curves)
{
    QVector<QVector<double>> keys;
    for (const QCPGraph* curve : curves) {
        QVector<double> own;
        own.reserve(curve->data()->size());
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
            own.append(it->key);
        keys.append(own);
    }
    return keys;
}

// The count and bits of the curves' points.
QVector<double> pointsChecksum(const QList<QCPGraph*>& curves)
{
    PointBits bits;
    double count = 0;
    for (const QCPGraph* curve : curves) {
        bits.addPoints(curve->data()->constBegin(), curve->data()->constEnd());
        count += curve->dataCount();
    }
    return QVector<double>{count} + bits.halves();
}

double tickMs(QSlider* slider, int runs)
{
    int step = 0;
    return medianMs(runs, [&] { tick(slider, ++step); });
}

// Median milliseconds of a magnify step and of its peer, taking turns after
// a warm-up of each, so that both meet the same load of the machine, and
// the median of each turn's step time over its peer time.
struct StepAndPeer
{
    double stepMs;
    double peerMs;
    double ratio;
    // The points after the last step, and after its peer.
    QVector<double> stepPoints;
    QVector<double> peerPoints;
};
StepAndPeer magnifyAndPeerMs(MagnifyController* magnify, const QList<QCPGraph*>& curves, int runs)
{
    const QVector<QVector<double>> sourceKeys = keysOf(curves);
    double factor = 1;
    QObject::connect(magnify, &MagnifyController::resultValueChanged,
                     [&factor](double stepFactor) { factor = stepFactor; });
    QVector<double> steps, peers, ratios;
    StepAndPeer result{};
    for (int r = 0; r <= runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        tick(magnify->slider(), r);
        const double step = timer.nsecsElapsed() / 1e6;
        if (r == runs)
            result.stepPoints = pointsChecksum(curves);
        timer.restart();
        scaleInPlace(curves, sourceKeys, factor);
        const double peer = timer.nsecsElapsed() / 1e6;
        if (r == runs)
            result.peerPoints = pointsChecksum(curves);
        if (r > 0) {
            steps.append(step);
            peers.append(peer);
            ratios.append(step / peer);
        }
    }
    result.stepMs = median(steps);
    result.peerMs = median(peers);
    result.ratio = median(ratios);
    return result;
}

constexpr int backgroundTabs = 5;
constexpr int intervalsPerTab = 10;

// Tab t's intervals: intervalsPerTab of width 8 from depth t * 200 on.
void setIntervals(VorlixWorkbench* w, AdjustBackGroundReworkWindow* page, int t)
{
    page->applyingBoundariesBox->setChecked(true);
    for (int j = 1; j < intervalsPerTab; ++j) {
        page->add_appended_boundaries();
        page->appendedBoundaryBoxes.last()->setChecked(true);
    }
    const QList<QCPGraph*> lefts = page->getAllBoundariesLeft_List();
    const QList<QCPGraph*> rights = page->getAllBoundariesRight_List();
    for (int j = 0; j < intervalsPerTab; ++j) {
        const double left = t * 200.0 + j * 20.0;
        w->shiftVerticalReferenceLineToPosition(lefts.at(j), left);
        w->shiftVerticalReferenceLineToPosition(rights.at(j), left + 8);
    }
}

// `count` arrows from `start` to `end` on the chart, their starts spread
// over (0, span) and their ends stretched by 1.05 with a small wobble.
void drawArrows(VorlixWorkbench* w, const QString& start, const QString& end, int count,
                double span, double shift = 0)
{
    for (int i = 0; i < count; ++i) {
        const double key = (i + 1) * span / (count + 1) + shift;
        ArrowData* arrow =
            w->createArrowItem(key, 1e15, key * 1.05 + (i % 5) * 0.01 + shift, 1e15, false);
        arrow->setStartCurveName(start);
        arrow->setEndCurveName(end);
        arrow->setArrowCreator(QStringLiteral("User"));
    }
}

// Median milliseconds of one revision: `count` service arrows, the window's
// reference copies of them, and as many arrows on the chart, every second
// one moved by 5 keys (a near match).
double revisionMs(int count, int runs)
{
    QVector<double> times;
    for (int r = 0; r <= runs; ++r) {
        VorlixWorkbench w(nullptr, cEngineer);
        ArrowList service;
        for (int i = 0; i < count; ++i) {
            auto* arrow = new ArrowData(1, nullptr, QStringLiteral("Al-2"), QStringLiteral("Al-1"),
                                        QString());
            arrow->setStartKey(10 + i * 3.0);
            arrow->setEndKey(12 + i * 3.0);
            arrow->setArrowCreator(QStringLiteral("RoRuz"));
            service.append(arrow);
        }
        w.appendArrowList_toTotalArrowList(service);
        const ArrowList reference = service.clone();
        for (int i = 0; i < count; ++i) {
            const double moved = i % 2 ? 5.0 : 0.0;
            ArrowData* arrow =
                w.createArrowItem(10 + i * 3.0 + moved, 1e15, 12 + i * 3.0 + moved, 1e15, false);
            arrow->setStartCurveName(QStringLiteral("Al-2"));
            arrow->setEndCurveName(QStringLiteral("Al-1"));
        }
        ArrowRevision::TotalLists totals;
        totals.removeMatching = [&w](const ArrowList& list) {
            return w.removeArrowDataInTotalArrowList_byArrowList(list);
        };
        totals.appendCopies = [&w](const ArrowList& list) {
            return w.appendArrowList_toTotalArrowList(list);
        };
        QElapsedTimer timer;
        timer.start();
        const ArrowList current = w.getSingleActionArrowList();
        const ArrowRevision::Counts counts = ArrowRevision::revise(current, reference, totals);
        w.revisedArrowDataInTotalArrowList_byArrowList(current.getUserRevisedArrowList());
        const double ms = timer.nsecsElapsed() / 1e6;
        if (counts.near != count / 2)
            std::fprintf(stderr, "bench_rework: %d near arrows, not %d\n", counts.near, count / 2);
        if (r > 0)
            times.append(ms);
        qDeleteAll(service.arrowList);
        qDeleteAll(reference.arrowList);
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 15});

    VorlixWorkbench window(nullptr, cEngineer);
    const QList<QCPGraph*> curves = fillChart(&window, sizes.curves, sizes.points);
    group(&window, curves);
    const QString first = curves.first()->name();

    double shiftMs = 0;
    {
        ShiftController shift(window.reworkHost(), first, QStringLiteral("xAxis"), false);
        shiftMs = tickMs(shift.slider(), sizes.runs);
    }
    StepAndPeer magnifyStep{};
    {
        MagnifyController magnify(window.reworkHost(), first, QStringLiteral("xAxis"), false);
        magnifyStep = magnifyAndPeerMs(&magnify, curves, sizes.runs);
    }
    const double magnifyMs = magnifyStep.stepMs;
    const double inPlace = magnifyStep.peerMs;

    // The peak align window on Al-3 and 49 other curves of its group: the
    // first peak's panel in focus, as after a click on it, its slider moved.
    double peakMs = 0;
    int peakLines = 0;
    {
        VorlixWorkbench peaks(nullptr, cEngineer);
        QList<QCPGraph*> members = fillChart(&peaks, sizes.curves - 1, sizes.points);
        members.prepend(addAlCurve(&peaks, sizes.points));
        group(&peaks, members);
        auto* rework = new PeakAlignReworkWindow(peaks.reworkHost(), QStringLiteral("Al-3"),
                                                 QStringLiteral("Al-3"));
        peakLines = rework->lineControllers.size();
        if (peakLines != 3)
            std::fprintf(stderr, "bench_rework: Al-3 was cut at %d points, not 3\n", peakLines);
        rework->record_AllCutPointIndex();
        PeakAlignController* peak = rework->peakControllers.first();
        peak->setHighlighted(true);
        peakMs = tickMs(peak->magnifySlider, sizes.runs);
        rework->vanishedSilently();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Save "undo_temp.txt", open a window (its undo snapshot), cancel it by
    // the close box (the chart reloaded from the file).
    const QString undoTemp = window.getDummyPath() + QStringLiteral("undo_temp.txt");
    const auto cycle = [&] {
        window.saveCurves(undoTemp);
        auto* rework = new ReworkWindow(window.reworkHost());
        rework->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const double cycleS = medianMs(std::max(1, sizes.runs / 5), cycle) / 1000.0;

    // 1000 steps on one curve of the full length: the working copies are
    // reused, so the resident memory stays where the first steps put it.
    VorlixWorkbench single(nullptr, cEngineer);
    const QString one = fillChart(&single, 1, sizes.points).first()->name();
    MagnifyController magnify(single.reworkHost(), one, QStringLiteral("xAxis"), false);
    ShiftController shift(single.reworkHost(), one, QStringLiteral("yAxis"), false);
    for (int i = 0; i < 20; ++i) {
        magnify.slider()->setValue(i % 2 ? 5 : -5);
        shift.slider()->setValue(i % 2 ? 5 : -5);
    }
    malloc_trim(0);
    const long before = residentKb("VmRSS:");
    for (int i = 0; i < 1000; ++i) {
        magnify.slider()->setValue(i % 400 - 200);
        shift.slider()->setValue(i % 300 - 150);
    }
    malloc_trim(0);
    const long after = residentKb("VmRSS:");

    // The tabbed background adjustment: a constant step of the first tab
    // recomputes the temp curve through every tab's intervals.
    VorlixWorkbench tabbed(nullptr, cEngineer);
    QList<QCPGraph*> pair = fillChart(&tabbed, 2, sizes.points);
    pair.at(0)->setName(QStringLiteral("Al-TEST"));
    pair.at(1)->setName(QStringLiteral("Al-1"));
    auto* background = new TabAdjustBackgroundReworkWindow(
        tabbed.reworkHost(), QStringLiteral("Al-TEST"), QStringLiteral("Al-1"),
        QStringLiteral("adjust Element concentration"));
    for (int t = 1; t < backgroundTabs; ++t)
        background->tabWidget->setCurrentIndex(background->tabWidget->count() - 1);
    for (int t = 0; t < backgroundTabs; ++t)
        setIntervals(&tabbed, background->tab(t), t);
    QSlider* constantSlider = background->tab(0)->constantController->slider();
    int constantStep = 0;
    const double constantMs = medianMs(sizes.runs, [&] {
        ++constantStep;
        constantSlider->setValue(constantStep % 2 ? 300 : -300);
    });
    for (int i = 0; i < 20; ++i)
        constantSlider->setValue(i % 2 ? 100 : -100);
    malloc_trim(0);
    const long constantBefore = residentKb("VmRSS:");
    for (int i = 0; i < 1000; ++i)
        constantSlider->setValue(i % 400 - 200);
    malloc_trim(0);
    const long constantAfter = residentKb("VmRSS:");
    background->vanishedSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The tabbed window opened on a temp curve whose tooltip holds 200
    // segment tags: the window opens its own limit of tabs and says which
    // tags it left (a message that a timer answers here).
    VorlixWorkbench tagged(nullptr, cEngineer);
    QList<QCPGraph*> taggedPair = fillChart(&tagged, 3, 401);
    taggedPair.at(0)->setName(QStringLiteral("Al-TEST"));
    taggedPair.at(1)->setName(QStringLiteral("Al-1"));
    taggedPair.at(2)->setName(QStringLiteral("Al-TEMP"));
    QString tags;
    for (int i = 0; i < 200; ++i)
        tags += createSegmentTagString(1, i % 7, QList<int>{(i % 19) * 20 + 1},
                                       QList<int>{(i % 19) * 20 + 11}, 1, i);
    tagged.setGraphTooltip(taggedPair.at(2), tags);
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start();
    int openedTabs = 0;
    const double tabsOpenMs = medianMs(std::max(3, sizes.runs / 3), [&] {
        auto* opened = new TabAdjustBackgroundReworkWindow(
            tagged.reworkHost(), QStringLiteral("Al-TEST"), QStringLiteral("Al-1"),
            QStringLiteral("adjust Element concentration"));
        openedTabs = opened->realTabCount();
        opened->vanishedSilently();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    answer.stop();

    // The arrows window on the whole group: Align by 200 arrows onto a
    // reference outside it, then Rewind.
    const int alignArrows = 200;
    QVector<double> refKeys(sizes.points);
    QVector<double> refValues(sizes.points, 1e15);
    for (int i = 0; i < sizes.points; ++i)
        refKeys[i] = i * 0.0105;
    QCPGraph* reference = window.addGraph();
    reference->setName(QStringLiteral("Ref-2"));
    setGraphData(reference, refKeys, refValues);
    auto* arrowsWindow = new ArrowsAlignReworkWindow(window.reworkHost(), first, reference->name());
    drawArrows(&window, first, reference->name(), alignArrows, sizes.points * 0.01);
    // The open-and-cancel cycle above read the curves back from the file.
    QCPGraph* aligned = window.findGraph(first);
    const double lastKey = aligned->data()->at(sizes.points - 1)->key;
    arrowsWindow->align_button_clicked();
    const double alignedLastKey = aligned->data()->at(sizes.points - 1)->key;
    arrowsWindow->rewind_button_clicked();
    const double alignRewindMs = medianMs(sizes.runs, [&] {
        arrowsWindow->align_button_clicked();
        arrowsWindow->rewind_button_clicked();
    });
    if (alignedLastKey == lastKey || arrowsWindow->alignCount != 0 ||
        aligned->data()->at(sizes.points - 1)->key != lastKey)
        std::fprintf(stderr, "bench_rework: Align did not stretch the group or Rewind did not "
                             "bring it back\n");
    arrowsWindow->vanishedSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int revised = sizes.points >= 100000 ? 1000 : 100;
    const double revisionMsMedian = revisionMs(revised, sizes.runs);

    std::printf("rework.shift_tick_%dx%d_ms: %.2f ms\n", sizes.curves, sizes.points, shiftMs);
    std::printf("rework.magnify_tick_%dx%d_ms: %.2f ms\n", sizes.curves, sizes.points, magnifyMs);
    std::printf("rework.in_place_loop_%dx%d_ms: %.2f ms\n", sizes.curves, sizes.points, inPlace);
    std::printf("rework.magnify_tick_checksum: %s (in place: %s)\n",
                checksumText(magnifyStep.stepPoints).constData(),
                checksumText(magnifyStep.peerPoints).constData());
    if (sameChecksum(magnifyStep.stepPoints, magnifyStep.peerPoints, 0))
        std::printf("rework.magnify_tick_over_in_place: %.2f x (ratio of the medians %.2f x)\n",
                    magnifyStep.ratio, magnifyMs / inPlace);
    else
        std::printf("rework.magnify_tick_over_in_place: no ratio, the peer wrote other points\n");
    std::printf("rework.peak_magnify_tick_%dx%d_ms: %.2f ms\n", sizes.curves, sizes.points, peakMs);
    std::printf("rework.open_close_cycle_%gM_points_s: %.2f s\n",
                double(sizes.curves) * sizes.points / 1e6, cycleS);
    std::printf("rework.ticks_1000_rss_growth_mb: %.2f MB\n", (after - before) / 1024.0);
    std::printf("rework.constant_tick_%dtabs_%dintervals_%d_ms: %.2f ms\n", backgroundTabs,
                intervalsPerTab, sizes.points, constantMs);
    std::printf("rework.constant_1000_ticks_rss_growth_mb: %.2f MB\n",
                (constantAfter - constantBefore) / 1024.0);
    std::printf("rework.tabs_200_tags_open_ms: %.1f ms (%d tabs opened)\n", tabsOpenMs, openedTabs);
    std::printf("arrows.align_rewind_%d_arrows_%dx%d_ms: %.1f ms\n", alignArrows, sizes.curves,
                sizes.points, alignRewindMs);
    std::printf("arrows.revision_%dx%d_ms: %.1f ms\n", revised, revised, revisionMsMedian);
    return 0;
}
