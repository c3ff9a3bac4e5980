// Alignment-service figures: the request text of many long curves (and Qt's
// own indented JSON of the same object beside it), the filtered arrow list of
// a large reply, a round trip to the stand-in service until the arrows are in
// the main window's list (with its stretches: the request built and handed
// over, the request sent until the service's first answer, the polls until
// the result came, and the result read, dumped and merged), and the
// "88 point-to-point align" step on the arrows of that round trip; first,
// the stand-in aligner's arrows for a known shift of a profile over 6 decades.
//   bench_service [curves] [points] [runs] [--quick]
// Defaults: 50 curves x 100,000 points, 5 runs.
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "plot/graphdata.h"
#include "service/alignmentservice.h"
#include "service/servicepanel.h"
#include "service/servicerequest.h"
#include "service/talvik88p2p.h"
#include "standinaligner.h"
#include "tools/standinprofiles.h"

#include "benchsupport.h"

namespace {

// A depth profile with a few peaks over a background, group 2 moved by 7.3.
void profile(int curve, int points, double offset, QVector<double>& keys, QVector<double>& values)
{
    keys.resize(points);
    values.resize(points);
    const double span = 2000.0;
    for (int i = 0; i < points; ++i) {
        const double key = span * i / points;
        const double depth = key - offset;
        double v = 30 + (i % 3);
        for (int p = 0; p < 4; ++p) {
            const double centre = 300 + 400 * p + 13 * (curve % 7);
            v += 1e4 * (1 + p) * std::exp(-0.5 * std::pow((depth - centre) / 12, 2));
        }
        keys[i] = key;
        values[i] = v;
    }
}

class BenchPanel : public QObject, public ServicePanel
{
    Q_OBJECT
    Q_INTERFACES(ServicePanel)
public:
    bool done = false;
    // When the service's first status text came, on the round trip's clock.
    QElapsedTimer* clock = nullptr;
    qint64 firstAnswerNs = -1;
    void setApiProgressBarState(QString state, int) override { done |= state == "DONE"; }
    void setApiRespondLabelText(QString, int) override
    {
        if (firstAnswerNs < 0 && clock)
            firstAnswerNs = clock->nsecsElapsed();
    }
    void setApiRespondTimeLabelText(QString, int) override {}
    bool isBatchMode() const override { return true; }
    void addFailedStep(int, QString message) override
    {
        std::fprintf(stderr, "service failure: %s\n", qPrintable(message));
    }
};

void requestFigures(const BenchSizes& sizes)
{
    QVector<QVector<double>> keys(sizes.curves);
    QVector<QVector<double>> values(sizes.curves);
    QVector<ServiceRequest::Curve> curves;
    for (int c = 0; c < sizes.curves; ++c) {
        profile(c, sizes.points, c % 2 ? 7.3 : 0, keys[c], values[c]);
        curves.append({QStringLiteral("E%1-%2").arg(c / 2).arg(c % 2 + 1),
                       CurveView::ofVectors(keys[c], values[c]), true});
    }
    qint64 bytes = 0;
    resetPeakMemory();
    const long before = residentKb("VmRSS:");
    const double ours = medianMs(sizes.runs, [&] { bytes = ServiceRequest::body(curves).size(); });
    const long peak = residentKb("VmHWM:");
    const QJsonObject object = ServiceRequest::object(curves);
    const double qt = medianMs(sizes.runs, [&] {
        bytes =
            std::max<qint64>(bytes, QJsonDocument(object).toJson(QJsonDocument::Indented).size());
    });
    const QString size = QStringLiteral("%1x%2").arg(sizes.curves).arg(sizes.points);
    std::printf("service.request_build_%s_ms: %.1f ms\n", qPrintable(size), ours);
    std::printf("service.request_build_qjson_indented_%s_ms: %.1f ms\n", qPrintable(size), qt);
    // Both are the same JSON object: the checksum is its compact text's digest.
    const QByteArray body = ServiceRequest::body(curves);
    const QByteArray ourText = QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact);
    const QByteArray qtText =
        QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Indented))
            .toJson(QJsonDocument::Compact);
    const auto digest = [](const QByteArray& text) {
        return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
    };
    std::printf("service.request_build_checksum: %s (QJsonDocument: %s)\n",
                digest(ourText).constData(), digest(qtText).constData());
    if (!ourText.isEmpty() && ourText == qtText)
        std::printf("service.request_build_over_qjson: %.2f x\n", qt / ours);
    else
        std::printf("service.request_build_over_qjson: no ratio, the bodies differ\n");
    std::printf("service.request_body_bytes: %lld bytes\n", bytes);
    std::printf("service.request_build_peak_memory: %.1f MB (%.1f MB above the curves)\n",
                peak / 1024.0, (peak - before) / 1024.0);
}

void replyFigure(int runs)
{
    Talvik88P2P client;
    QJsonArray arrows;
    for (int i = 0; i < 10000; ++i)
        arrows.append(QJsonObject{{"startCurve", QStringLiteral("E%1-2").arg(i % 40)},
                                  {"endCurve", QStringLiteral("E%1-1").arg(i % 40)},
                                  {"startPos", QJsonArray{i * 0.1, 1e4}},
                                  {"endPos", QJsonArray{i * 0.1 - 7.3, 1e4}},
                                  {"matchScore", (i % 300) / 100.0},
                                  {"deduped", i % 10 == 0},
                                  {"arrowCreator", "RoRuz"},
                                  {"creatorColor", "#e65c00"}});
    client.talvik88arrowJsonArray = arrows;
    for (int c = 0; c < 20; ++c)
        client.talvik88ArrowIncludeList.append(
            QJsonObject{{"startCurveName", QStringLiteral("E%1-*").arg(c)},
                        {"endCurveName", QStringLiteral("E%1-1").arg(c)}});
    client.matchScoreThreshold = 0.5;
    client.dedupedNeeded = true;
    int kept = 0;
    const double ms = medianMs(runs, [&] {
        ArrowList list = client.getTotalArrowList();
        kept = list.count();
        qDeleteAll(list.arrowList);
    });
    std::printf("service.reply_10000_arrows_20_filters_ms: %.2f ms (%d kept)\n", ms, kept);
}

// The procedure of the "88 point-to-point align" step, with the helper open: the
// service's arrows grouped into actions, carried over, and the second
// measurement stretched onto the first. Each run starts from the curves as
// they were.
void serviceStepFigure(VorlixWorkbench& window, const BenchSizes& sizes)
{
    const ArrowList& total = window.arrows()->totalArrowList;
    if (total.isEmpty()) {
        std::fprintf(stderr, "no service arrows for the point-to-point step\n");
        return;
    }
    SAutoProcesser* helper = window.on_actionAuto_Process_Helper_2_triggered();
    if (!helper)
        return;
    const QString source = total.at(0)->getStartCurveName();
    helper->addManipulate(1);
    SManipulate* step = helper->steps().first();
    step->setManipulate_Process(QStringLiteral("88 point-to-point align"));
    step->setManipulate_SrcCurve(source);
    step->setManipulate_DesCurve(total.at(0)->getEndCurveName());
    QList<QCPGraph*> moving;
    QVector<QVector<double>> keys;
    QVector<QVector<double>> values;
    const QString dashId = source.section(QLatin1Char('-'), -1);
    for (QCPGraph* graph : window.getAllCurves()) {
        if (graph->name().section(QLatin1Char('-'), -1) != dashId)
            continue;
        moving << graph;
        keys << QVector<double>();
        values << QVector<double>();
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            keys.last() << it->key;
            values.last() << it->value;
        }
    }
    QString result;
    QVector<double> ms;
    for (int run = 0; run <= sizes.runs; ++run) { // run 0 warms up
        for (int c = 0; c < moving.size(); ++c)
            setGraphData(moving[c], keys[c], values[c]);
        QElapsedTimer timer;
        timer.start();
        result = window.doTalvik88PointToPointAlign();
        if (run > 0)
            ms << timer.nsecsElapsed() / 1e6;
    }
    std::printf("service.p2p_align_step_%dx%d_ms: %.1f ms (%d arrows, %d curves moved, %s)\n",
                sizes.curves, sizes.points, median(ms), total.count(), int(moving.size()),
                qPrintable(result));
}

void roundTripFigure(const BenchSizes& sizes)
{
    QProcess standin;
    standin.start(QStringLiteral(ALIGN_STANDIN),
                  {"--ports", "0,0,0,0,0", "--lifetime", "600", "--timings"});
    QByteArray out;
    while (!out.contains("ready") && standin.waitForReadyRead(20000))
        out += standin.readAllStandardOutput();
    const QRegularExpressionMatch port =
        QRegularExpression(R"(127\.0\.0\.1:(\d+) \(for 4002\))").match(QString::fromLatin1(out));
    if (!port.hasMatch()) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return;
    }
    const QString base = "http://127.0.0.1:" + port.captured(1);

    VorlixWorkbench window(nullptr, cEngineer);
    QList<QCPGraph*> measurements[2];
    for (int c = 0; c < sizes.curves; ++c) {
        QVector<double> keys, values;
        // The reference measurement first.
        const int group = c < (sizes.curves + 1) / 2 ? 1 : 2;
        profile(c % ((sizes.curves + 1) / 2), sizes.points, group == 2 ? 7.3 : 0, keys, values);
        QCPGraph* graph = window.addGraph();
        graph->setName(QStringLiteral("E%1-%2").arg(c % ((sizes.curves + 1) / 2)).arg(group));
        setGraphData(graph, keys, values);
        measurements[group - 1] << graph;
    }
    // Each measurement's curves form a group, as when its file is opened:
    // an alignment moves the whole group.
    for (const QList<QCPGraph*>& curves : measurements) {
        window.deSelectAll();
        for (QCPGraph* curve : curves)
            window.setCurveSelected(curve, true);
        window.setGroup();
    }
    window.deSelectAll();
    BenchPanel panel;
    AlignmentService* service = window.alignmentService();
    service->attachPanel(&panel);
    service->setTalvik88RequestAPI_url(2, base + "/key");
    service->setTalvik88QueryAPI_url(2, base + "/return/");
    int arrows = 0;
    QVector<double> seconds;
    QVector<double> handedOver;
    QVector<double> firstAnswer;
    QVector<double> polled;
    QVector<double> merged;
    QVector<double> polls;
    // Each run's round trip and request build, the warm-up's too, beside the
    // stand-in's account of the same request below.
    QVector<double> everyRound;
    QVector<double> everyBuild;
    // Every answer of the service as it arrives, before the client reads it.
    QVector<qint64> answersNs;
    QElapsedTimer* runClock = nullptr;
    QObject::connect(service->client(2)->networkAccessManager(), &QNetworkAccessManager::finished,
                     [&answersNs, &runClock](QNetworkReply*) {
                         if (runClock)
                             answersNs << runClock->nsecsElapsed();
                     });
    for (int run = 0; run <= sizes.runs; ++run) { // run 0 warms up
        window.arrows()->clearTotalAPIArrowList();
        panel.done = false;
        panel.firstAnswerNs = -1;
        answersNs.clear();
        QElapsedTimer timer;
        timer.start();
        panel.clock = &timer;
        runClock = &timer;
        service->getTalvik88TotalArrowList(2);
        const qint64 sentNs = timer.nsecsElapsed();
        // Waits as the window's event loop does: the client's poll timer
        // wakes it at least once a second.
        while (!panel.done && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 doneNs = timer.nsecsElapsed();
        runClock = nullptr;
        everyRound << doneNs / 1e9;
        everyBuild << sentNs / 1e9;
        if (run > 0 && answersNs.size() >= 2) {
            seconds << doneNs / 1e9;
            handedOver << sentNs / 1e9;
            firstAnswer << (answersNs.first() - sentNs) / 1e9;
            polled << (answersNs.last() - answersNs.first()) / 1e9;
            merged << (doneNs - answersNs.last()) / 1e9;
            polls << answersNs.size() - 1;
        }
        arrows = window.arrows()->totalArrowList.count();
    }
    if (seconds.isEmpty()) {
        std::fprintf(stderr, "the round trip did not finish\n");
        standin.terminate();
        standin.waitForFinished(5000);
        return;
    }
    const QString size = QStringLiteral("%1x%2").arg(sizes.curves).arg(sizes.points);
    std::printf("service.standin_roundtrip_%s_s: %.2f s (poll every %d ms, %d arrows)\n",
                qPrintable(size), median(seconds), service->client(2)->queryInterval, arrows);
    std::printf("service.standin_roundtrip_slowest_%s_s: %.2f s (of %d runs)\n", qPrintable(size),
                *std::max_element(seconds.cbegin(), seconds.cend()), int(seconds.size()));
    std::printf("service.standin_roundtrip_request_built_%s_s: %.2f s\n", qPrintable(size),
                median(handedOver));
    std::printf("service.standin_roundtrip_request_sent_%s_s: %.2f s (%.1f MB, until the "
                "service's first answer)\n",
                qPrintable(size), median(firstAnswer),
                service->client(2)->requestBody.size() / 1e6);
    std::printf("service.standin_roundtrip_polled_%s_s: %.2f s (%.0f polls, from the first answer "
                "until the result came)\n",
                qPrintable(size), median(polled), median(polls));
    std::printf("service.standin_roundtrip_merged_%s_s: %.2f s (from the result until the arrows "
                "are in the list)\n",
                qPrintable(size), median(merged));
    // The stand-in's own account of each request, the warm-up's left out.
    QVector<double> received, read, aligned;
    static const QRegularExpression receivedLine(R"(received in ([0-9.]+) s)");
    static const QRegularExpression workLine(R"(read in ([0-9.]+) s, aligned in ([0-9.]+) s)");
    const QString account = QString::fromLatin1(standin.readAllStandardError());
    for (auto it = receivedLine.globalMatch(account); it.hasNext();)
        received << it.next().captured(1).toDouble();
    for (auto it = workLine.globalMatch(account); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        read << m.captured(1).toDouble();
        aligned << m.captured(2).toDouble();
    }
    if (received.size() > 1 && read.size() > 1) {
        // The round trip over the sum of its parts, run by run: the request
        // built and handed over, its transfer and the stand-in's work on it.
        QVector<double> overParts;
        QVector<double> parts;
        for (int run = 1; run < everyRound.size() && run < received.size() && run < read.size();
             ++run) {
            parts << everyBuild[run] + received[run] + read[run] + aligned[run];
            overParts << everyRound[run] / parts.last();
        }
        received.removeFirst();
        read.removeFirst();
        aligned.removeFirst();
        std::printf("service.standin_roundtrip_service_%s_s: %.2f s received, %.2f s read, %.2f s "
                    "aligned (the stand-in's own clock)\n",
                    qPrintable(size), median(received), median(read), median(aligned));
        if (!overParts.isEmpty())
            std::printf("service.standin_roundtrip_over_parts: %.2f x (the parts: %.2f s; slowest "
                        "run %.2f x, %d runs)\n",
                        median(overParts), median(parts),
                        *std::max_element(overParts.cbegin(), overParts.cend()),
                        int(overParts.size()));
    }
    standin.terminate();
    standin.waitForFinished(5000);

    serviceStepFigure(window, sizes);
}

} // namespace

// The stand-in's arrows for a known shift of 23.4 nm between two layer
// stacks on a log axis that fall over 6 decades into their substrate: those
// within 2 nm of the shift, of all it gives.
void logDecadesFigure()
{
    const double shift = 23.4;
    const QVector<ServiceRequestReader::Curve> curves{
        StandinProfiles::layerStack(QStringLiteral("B-1"), 6, 0),
        StandinProfiles::layerStack(QStringLiteral("B-2"), 6, -shift)};
    const StandinAligner::Result result = StandinAligner::align(curves, 2);
    int near = 0;
    int all = 0;
    for (const QJsonValue& value : result.arrowList) {
        const QJsonObject arrow = value.toObject();
        if (arrow.value(QStringLiteral("deduped")).toBool())
            continue;
        ++all;
        const double moved = arrow.value(QStringLiteral("startPos")).toArray().at(0).toDouble() -
                             arrow.value(QStringLiteral("endPos")).toArray().at(0).toDouble();
        if (std::abs(moved - shift) <= 2)
            ++near;
    }
    std::printf("service.standin_arrows_6_decades: %d arrows within 2 nm (%d arrows)\n", near, all);
}

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 5});
    logDecadesFigure();
    requestFigures(sizes);
    replyFigure(std::max(sizes.runs, 5));
    roundTripFigure(sizes);
    return 0;
}

#include "bench_service.moc"
