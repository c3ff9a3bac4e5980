#include <QCheckBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "autoprocess/alignmentservicepanel.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "plot/chartwidget.h"
#include "service/alignmentservice.h"
#include "service/fakepanel.h"
#include "service/talvik88p2p.h"
#include "support/alprofiles.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/standinprocess.h"
#include "support/testenvironment.h"

// The stand-in alignment service as a real peer: started on free ports, sent
// the curves of a main window, and heard through the window's service.
class TestStandinRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void arrowsMoveMeasurement2OntoMeasurement1_data();
    void arrowsMoveMeasurement2OntoMeasurement1();
    void knobs_data();
    void knobs();
    void serviceStepsThroughTheHelper_data();
    void serviceStepsThroughTheHelper();
};

namespace {

// The stand-in on free ports, ending by itself after four minutes.
class Standin : public StandinProcess
{
public:
    // The knobs are command line options that change how the server behaves. The limit of 240
    // seconds is twice the longest single wait in these tests, so the server does not end while a
    // test is still waiting.
    explicit Standin(const QStringList& knobs = {})
        : StandinProcess(QStringLiteral(ALIGN_STANDIN), knobs, 240)
    {
    }
};

} // namespace

// Clients 0 and 2 send a request and then ask for the result; client 3 gets it in the answer to
// the request itself. The finer step of 0.5 gives the arrows more points to be found on.
void TestStandinRoundTrip::arrowsMoveMeasurement2OntoMeasurement1_data()
{
    QTest::addColumn<int>("client");
    QTest::addColumn<double>("step");
    QTest::newRow("polled, 1 nm") << 2 << 1.0;
    QTest::newRow("answered at once, 1 nm") << 3 << 1.0;
    QTest::newRow("polled, 0.5 nm") << 0 << 0.5;
}

void TestStandinRoundTrip::arrowsMoveMeasurement2OntoMeasurement1()
{
    QFETCH(int, client);
    QFETCH(double, step);
    Standin standin;
    QVERIFY(standin.isReady());
    TestEnvironment env;
    // Locals are destroyed in reverse order, so the workbench goes before the environment and the
    // server it uses. Moving this line above those two would turn that round.
    TestWorkbench wb;
    FakePanel panel;
    AlignmentService* service = wb->alignmentService();
    service->attachPanel(&panel);
    const double shift = 23.4;
    Measurement m1;
    m1.step = step;
    Measurement m2 = m1;
    m2.offset = shift;
    const LayerStack stack;
    addMeasurement(wb.window, "1", stack, m1, {"Al", "In", "Ga", "C"});
    addMeasurement(wb.window, "2", stack, m2, {"Al", "In", "Ga", "C"});
    // Polled clients need both a key and a return address. Client 3 uses "/pred" alone and gets an
    // empty query address.
    const bool polled = client == 0 || client == 2;
    const int port = client == 0 ? 8080 : client == 2 ? 4002 : 4001;
    wb->setTalvik88RequestAPI_url(client, standin.url(port, polled ? "/key" : "/pred"));
    wb->setTalvik88QueryAPI_url(client, polled ? standin.url(port, "/return/") : QString());

    wb->getTalvik88TotalArrowList(client);
    // BUSY must be reported before the call returns, since no event loop has run yet. The arrows
    // come later, while the next line processes events and waits for at most 120 seconds.
    QCOMPARE(panel.calls.first(), "BUSY " + QString::number(client));
    QTRY_VERIFY_WITH_TIMEOUT(panel.calls.contains("DONE " + QString::number(client)), 120000);
    QCOMPARE(wb.prompter->messageCount(), 0);

    const QString creator = service->client(client)->arrowCreator;
    const QList<ArrowData*> arrows = wb->arrows()->totalArrowList.arrowList;
    QMap<QString, int> perElement;
    for (ArrowData* arrow : arrows) {
        // Takes the part before the dash, so "Al-2" gives "Al". Every arrow must start on
        // measurement 2 and end on measurement 1 of the same element.
        const QString element = arrow->getStartCurveName().section('-', 0, 0);
        QCOMPARE(arrow->getStartCurveName(), element + "-2");
        QCOMPARE(arrow->getEndCurveName(), element + "-1");
        QCOMPARE(arrow->getArrowCreator(), creator);
        QVERIFY(arrow->getMatchScore() >= 0 && arrow->getMatchScore() <= 3);
        // Arrows marked as deduped still need proper names and a score, but are not held to the
        // shift and do not count towards the two arrows each element needs.
        if (arrow->isDeduped())
            continue;
        ++perElement[element];
        // An arrow from 423.4 to 400 moves by 23.4, just the offset given to measurement 2. With a
        // tolerance of 2, anything from 21.4 to 25.4 is accepted.
        const double moved = arrow->getStartKey() - arrow->getEndKey();
        if (std::abs(moved - shift) > 2)
            QFAIL(qPrintable(QStringLiteral("arrow %1 moves by %2")
                                 .arg(Talvik88P2P::arrowDataToString(arrow))
                                 .arg(moved)));
    }
    for (const QString& element : QStringList{"Al", "In", "Ga", "C"})
        QVERIFY2(perElement.value(element) >= 2, qPrintable(element));
    QCOMPARE(wb->arrows()->originalTotalArrowList.count(), arrows.size());
    QCOMPARE(wb->arrows()->totalYaxisList.count(), 4);
}

// The times are the texts the panel must show for client 2, in order. Two PROCESSING answers lead
// to three counted seconds before DONE. An empty body and one that is not JSON both give a failure
// without an error message.
void TestStandinRoundTrip::knobs_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QStringList>("times");
    const QString fail = "Status: FAIL\nAPI_Creator: ZiDaraza\nErrorMessage: ";
    QTest::newRow("two PROCESSING polls")
        << QStringList{"--processing", "2"} << QStringList{"1 sec", "2 sec", "3 sec", "DONE"};
    QTest::newRow("failure") << QStringList{"--fail", "model crashed"}
                             << QStringList{"1 sec", fail + "model crashed\nRequestId: "};
    QTest::newRow("empty body") << QStringList{"--empty-body"}
                                << QStringList{"1 sec", fail + "\nRequestId: "};
    QTest::newRow("not JSON") << QStringList{"--non-json"}
                              << QStringList{"1 sec", fail + "\nRequestId: "};
    QTest::newRow("second DONE") << QStringList{"--second-done"} << QStringList{"DONE"};
    QTest::newRow("fixture arrows")
        << QStringList{"--arrows", TESSALINE_TEST_DATA "/standin_arrows.json"}
        << QStringList{"1 sec", "DONE"};
}

void TestStandinRoundTrip::knobs()
{
    QFETCH(QStringList, knobs);
    QFETCH(QStringList, times);
    Standin standin(knobs);
    QVERIFY(standin.isReady());
    TestEnvironment env;
    TestWorkbench wb;
    FakePanel panel;
    panel.batchMode = true;
    wb->alignmentService()->attachPanel(&panel);
    Measurement m;
    m.step = 5;
    addMeasurement(wb.window, "1", LayerStack(), m, {"Al"});
    addMeasurement(wb.window, "2", LayerStack(), m, {"Al"});
    Talvik88P2P* client = wb->alignmentService()->client(2);
    client->requestAP_url = standin.url(4002, "/key");
    client->queryAPI_url = standin.url(4002, "/return/");
    wb->getTalvik88TotalArrowList(2);
    // DONE is awaited in the failing rows as well, so this call tells that the run has ended and
    // not that it went well.
    QTRY_VERIFY_WITH_TIMEOUT(panel.calls.contains("DONE 2"), 60000);
    // The service's own request id is not known beforehand.
    static const QRegularExpression id("RequestId: [0-9a-f]{32}$");
    QStringList seen;
    // The prefix "time 2 " has 7 characters, which mid(7) cuts off. The id of 32 hex digits at the
    // end is taken out, leaving "RequestId: " as in the expected texts.
    for (const QString& call : panel.startingWith("time 2 "))
        seen << QString(call.mid(7)).replace(id, "RequestId: ");
    QStringList failed;
    for (const QString& call : panel.startingWith("failed 999 "))
        failed << QString(call).replace(id, "RequestId: ");
    // A failure is recorded as step 999 and shown on the label as the batch text.
    if (times.last().startsWith("Status: FAIL")) {
        // The recorded failure carries the full report. It has to be compared before the next line
        // overwrites that expected text with the one for the label.
        QCOMPARE(failed, QStringList{"failed 999 " + times.last()});
        times.last() = AlignmentService::batchFailureText();
    }
    QCOMPARE(seen, times);
    if (knobs.first() == "--arrows") {
        QCOMPARE(wb->arrows()->totalArrowList.count(), 1);
        QCOMPARE(wb->arrows()->totalArrowList.at(0)->getStartKey(), 412.5);
    }
}

// The first process has to undo a shift in depth, the second a factor of 3 in the values. The
// other quantity is left neutral in each row, so each process is checked for its own effect.
void TestStandinRoundTrip::serviceStepsThroughTheHelper_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<double>("shift");
    QTest::addColumn<double>("valueScale");
    QTest::addColumn<QStringList>("elements");
    QTest::newRow("88 point-to-point align")
        << "88 point-to-point align" << 23.4 << 1.0 << QStringList{"Al", "In", "Ga", "C"};
    QTest::newRow("API a.u. align") << "API a.u. align" << 0.0 << 3.0 << QStringList{"Al"};
}

void TestStandinRoundTrip::serviceStepsThroughTheHelper()
{
    QFETCH(QString, process);
    QFETCH(double, shift);
    QFETCH(double, valueScale);
    QFETCH(QStringList, elements);
    Standin standin;
    QVERIFY(standin.isReady());
    TestEnvironment env;
    TestWorkbench wb(cDeveloper);
    QCustomPlot* plot = wb->getCustomPlot();
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    Measurement m1;
    m1.step = 1;
    Measurement m2 = m1;
    m2.offset = shift;
    m2.valueScale = valueScale;
    const LayerStack stack;
    const QList<QCPGraph*> reference = addMeasurement(wb.window, "1", stack, m1, elements);
    const QList<QCPGraph*> moving = addMeasurement(wb.window, "2", stack, m2, elements);
    // Playing the step changes the keys of the curves themselves. They are copied now, because the
    // old keys are needed later to find the same point again.
    QList<QVector<double>> keysBefore;
    for (QCPGraph* curve : moving)
        keysBefore.append(keysOf(curve));
    const QVector<double> referenceKeys = keysOf(reference.first());

    SAutoProcesser* helper = wb->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper);
    helper->addManipulate(1);
    SManipulate* step = helper->steps().first();
    step->setManipulate_Process(process);
    step->setManipulate_SrcCurve("Al-2");
    step->setManipulate_DesCurve("Al-1");
    // The helper has pointed client 2 at the configured (empty) host; the
    // stand-in listens on ports of its own.
    wb->setTalvik88RequestAPI_url(2, standin.url(4002, "/key"));
    wb->setTalvik88QueryAPI_url(2, standin.url(4002, "/return/"));
    AlignmentServicePanel* panel = helper->servicePanel();
    // Ticking the box is what starts the request, so the addresses above have to be in place by
    // now.
    panel->arrowCheckBox(2)->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(
        panel->progressBar(2)->maximum() == 100 && panel->progressBar(2)->value() == 100, 120000);
    QCOMPARE(wb.prompter->messageCount(), 0);
    QVERIFY(!wb->arrows()->totalArrowList.isEmpty());
    QVERIFY(!wb->arrows()->totalYaxisList.isEmpty());

    step->playAction();
    QCOMPARE(step->lastResult, QStringLiteral("done"));
    if (shift != 0) {
        // A feature measured at d + shift now lies at d, for every curve of
        // the second measurement.
        for (int c = 0; c < moving.size(); ++c) {
            const QVector<double>& before = keysBefore.at(c);
            const QVector<double> after = keysOf(moving.at(c));
            for (double depth : {300.0, 400.0, 750.0, 1100.0, 1450.0}) {
                // For depth 400 the old keys are searched for 423.4. With samples 1 apart, the one
                // found lies less than 1 beyond that, so its new key must be within 2 of 400. The
                // index is valid for both lists because the step moves points without adding or
                // removing any. The keys must be ascending, and the curve must reach past 1473.4
                // for the deepest feature.
                const int i =
                    int(std::lower_bound(before.begin(), before.end(), measuredDepth(depth, m2)) -
                        before.begin());
                QVERIFY2(std::abs(after.at(i) - depth) < 2,
                         qPrintable(QStringLiteral("%1: %2 at %3")
                                        .arg(moving.at(c)->name())
                                        .arg(depth)
                                        .arg(after.at(i))));
            }
        }
        // Only the source side may move; the curves of the first measurement must keep exactly the
        // keys they had.
        QCOMPARE(keysOf(reference.first()), referenceKeys);
    } else {
        // The second measurement's level meets the first's.
        const QVector<double> a = valuesOf(reference.first());
        const QVector<double> b = valuesOf(moving.first());
        // The second measurement was made with three times the values, so this ratio starts near
        // 3. Once aligned, the two peaks may differ by less than 5 percent.
        const double ratio =
            *std::max_element(b.begin(), b.end()) / *std::max_element(a.begin(), a.end());
        QVERIFY2(std::abs(ratio - 1) < 0.05, qPrintable(QString::number(ratio)));
    }
}

// Starts a full QApplication, which the main window, its plot and the panel's check boxes need.
QTEST_MAIN(TestStandinRoundTrip)
#include "tst_standinroundtrip.moc"
