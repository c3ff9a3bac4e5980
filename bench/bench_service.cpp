// Alignment-service figures: the request text of many long curves (and Qt's
// own indented JSON of the same object beside it), the filtered arrow list of
// a large reply, and a round trip to the stand-in service until the arrows
// are in the main window's list.
//   bench_service [curves] [points] [runs] [--quick]
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "plot/graphdata.h"
#include "service/alignmentservice.h"
#include "service/servicepanel.h"
#include "service/servicerequest.h"
#include "service/talvik88p2p.h"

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
    void setApiProgressBarState(QString state, int) override { done |= state == "DONE"; }
    void setApiRespondLabelText(QString, int) override {}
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
    std::printf("service.request_build_over_qjson: %.2f x\n", qt / ours);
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

void roundTripFigure(const BenchSizes& sizes)
{
    QProcess standin;
    standin.start(QStringLiteral(ALIGN_STANDIN), {"--ports", "0,0,0,0,0", "--lifetime", "600"});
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
    for (int c = 0; c < sizes.curves; ++c) {
        QVector<double> keys, values;
        // The reference measurement first.
        const int group = c < (sizes.curves + 1) / 2 ? 1 : 2;
        profile(c % ((sizes.curves + 1) / 2), sizes.points, group == 2 ? 7.3 : 0, keys, values);
        QCPGraph* graph = window.addGraph();
        graph->setName(QStringLiteral("E%1-%2").arg(c % ((sizes.curves + 1) / 2)).arg(group));
        setGraphData(graph, keys, values);
    }
    BenchPanel panel;
    AlignmentService* service = window.alignmentService();
    service->attachPanel(&panel);
    service->setTalvik88RequestAPI_url(2, base + "/key");
    service->setTalvik88QueryAPI_url(2, base + "/return/");
    int arrows = 0;
    QVector<double> seconds;
    for (int run = 0; run <= sizes.runs; ++run) { // run 0 warms up
        window.arrows()->clearTotalAPIArrowList();
        panel.done = false;
        QElapsedTimer timer;
        timer.start();
        service->getTalvik88TotalArrowList(2);
        while (!panel.done && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (run > 0)
            seconds << timer.nsecsElapsed() / 1e9;
        arrows = window.arrows()->totalArrowList.count();
    }
    std::printf("service.standin_roundtrip_%dx%d_s: %.2f s (poll every %d ms, %d arrows)\n",
                sizes.curves, sizes.points, median(seconds), service->client(2)->queryInterval,
                arrows);
    standin.terminate();
    standin.waitForFinished(5000);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 3});
    requestFigures(sizes);
    replyFigure(std::max(sizes.runs, 5));
    roundTripFigure(sizes);
    return 0;
}

#include "bench_service.moc"
