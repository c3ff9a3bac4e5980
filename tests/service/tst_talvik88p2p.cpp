/*
 * Plays an alignment service to a Talvik88P2P client through a FakeNetwork that records what is
 * sent and lets the test write each answer. Every test starts from the plot, curves, client and
 * signal spies that init() builds. A test sends a request, directly or through post(), then
 * answers network->last() and calls queryTalvik88ArrayList() in place of a timer tick. The outcome
 * is read from the spies, the recorded requests and the client's own fields. Replies must be
 * answered in the order the client expects: first the POST, which yields the request id, then one
 * GET at a time.
 */
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>

#include "arrows/arrowdata.h"
#include "plot/chartwidget.h"
#include "service/fakenetwork.h"
#include "service/talvik88p2p.h"

// One alignment-service client over a scripted network: the request it
// sends, the poll, the answers it takes and the ones it drops, its failure
// reports, the arrows it hands out and its dumps.
class TestTalvik88P2P : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestOfAl1AndSi1();
    void nameTablesBothWays();
    void emptyUrlSendsNothing();
    void polling_data();
    void polling();
    void onePollInFlight();
    void firstPollGoesWhenTheRequestIsTaken();
    void heldPollIsFollowedAtOnce();
    void clientWithoutQueryUrl();
    void lateRepliesDropped();
    void newRequestDropsTheOldOne();
    void failures_data();
    void failures();
    void doneWithinLongerStatus();
    void timeout();
    void replyOverTheCap();
    void unsupportedAddress();
    void creatorAndColourStamped();
    void axesAreGuarded();
    void dumpsReadBack();

private:
    // All of these are made anew in init(), so no test sees the state of the one before. The two
    // graphs belong to plot.
    Talvik88P2P* client = nullptr;
    FakeNetwork* network = nullptr;
    QCustomPlot* plot = nullptr;
    QCPGraph* al1 = nullptr;
    QCPGraph* si1 = nullptr;
    // ready and stop carry the client's id, respond a status and the id, respondTime a text and
    // the id.
    QSignalSpy* readySpy = nullptr;
    QSignalSpy* stopSpy = nullptr;
    QSignalSpy* respondSpy = nullptr;
    QSignalSpy* timeSpy = nullptr;

    // The POST reply of a request of both curves.
    FakeReply* post();
    // The texts of respondTime in the order they came: "1 sec", "2 sec" and so on, then the final
    // status or the failure report.
    QStringList times() const;
};

namespace {

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Positions are pairs of key and value, so the start has key 105 and value 2e4. Only the curve
// names vary, since they decide whether the client accepts the arrow and which axes it gets.
QJsonObject arrow(const QString& start, const QString& end)
{
    return QJsonObject{{"startCurve", start},
                       {"endCurve", end},
                       {"startPos", QJsonArray{105, 2e4}},
                       {"endPos", QJsonArray{100, 1e4}},
                       {"matchScore", 2.5},
                       {"arrowSource", "standin"}};
}

// The id matters in the answer to the POST, because the client appends it to the poll address.
QByteArray processing(const QString& id = QStringLiteral("r1"))
{
    return json({{"status", "PROCESSING"}, {"requestId", id}});
}

// With no arrows this is still a complete answer: the client reports ready and holds an empty
// list.
QByteArray done(const QJsonArray& arrows = QJsonArray())
{
    return json({{"status", "DONE"}, {"requestId", "r1"}, {"arrowList", arrows}});
}

} // namespace

void TestTalvik88P2P::init()
{
    plot = new QCustomPlot;
    // requestOfAl1AndSi1() compares the request made from these two curves with a stored file, so
    // a change to them can call for a new file.
    al1 = plot->addGraph();
    al1->setName("Al-1");
    al1->setData({0, 5}, {10, 20.5});
    plot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    // Si-1 shares the key axis with Al-1 but has its own value axis, which lets tests tell from an
    // arrow's axes which curve an end belongs to.
    si1 = plot->addGraph(plot->xAxis, plot->yAxis2);
    si1->setName("Si-1");
    si1->setData({0, 5, 10}, {1e17, 3e18, 1e-7});
    client = new Talvik88P2P;
    network = new FakeNetwork(client);
    client->setNetworkAccessManager(network);
    // This id comes back as the int argument of the client's signals, and the creator below
    // appears in failure reports and on arrows.
    client->apiP2PId = 2;
    client->arrowCreator = "ZiDaraza";
    // In hexadecimal 128, 51 and 0 are 80, 33 and 00, which gives the #803300 expected on arrows.
    client->creatorColor = QColor(128, 51, 0);
    client->requestAP_url = "http://align.example.org:4002/key";
    // The slash at the end is needed: the request id is appended to this text as it stands, so the
    // id r1 gives a path ending in return/r1.
    client->queryAPI_url = "http://align.example.org:4002/return/";
    // Every poll counts as answered at once, however long the test took.
    client->heldPollMs = std::numeric_limits<int>::max();
    // The string form of SIGNAL is matched at run time. If a signature changes, this still
    // compiles, but the spy is invalid and stays empty.
    readySpy = new QSignalSpy(client, SIGNAL(ready(int)));
    stopSpy = new QSignalSpy(client, SIGNAL(stop(int)));
    respondSpy = new QSignalSpy(client, SIGNAL(respond(QString, int)));
    timeSpy = new QSignalSpy(client, SIGNAL(respondTime(QString, int)));
}

void TestTalvik88P2P::cleanup()
{
    delete readySpy;
    delete stopSpy;
    delete respondSpy;
    delete timeSpy;
    // network was created with client as its parent and goes with it, so it has no delete of its
    // own here.
    delete client;
    delete plot;
}

// Stopping the timer leaves the test in charge of later polls, even where it enters an event loop.
// The returned reply is released by the client once handled, so a test that looks at a reply later
// holds it in a QPointer.
FakeReply* TestTalvik88P2P::post()
{
    client->build88ArrowList({al1, si1});
    // The test ticks the poll itself.
    client->queryTimer->stop();
    return network->last();
}

QStringList TestTalvik88P2P::times() const
{
    QStringList texts;
    for (const QList<QVariant>& call : *timeSpy)
        texts << call.at(0).toString();
    return texts;
}

void TestTalvik88P2P::requestOfAl1AndSi1()
{
    client->build88ArrowList({al1, si1});
    QCOMPARE(network->sent.size(), 1);
    const FakeNetwork::Sent& sent = network->sent.first();
    QCOMPARE(sent.operation, QNetworkAccessManager::PostOperation);
    QCOMPARE(sent.request.url(), QUrl("http://align.example.org:4002/key"));
    QCOMPARE(sent.request.rawHeader("Content-Type"), QByteArray("application/json"));
    // Under this policy Qt follows a redirect only to the same scheme, host and port, so the curve
    // data is not carried to another server.
    QCOMPARE(sent.request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
             int(QNetworkRequest::SameOriginRedirectPolicy));
    QFile expected(TESSALINE_TEST_DATA "/service_request_al1_si1.json");
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // The comparison is by bytes, so spacing and number format count too. Key order is stable
    // because QJsonObject keeps its keys sorted.
    QCOMPARE(sent.body, expected.readAll());
    QCOMPARE(client->requestBody, sent.body);
    QCOMPARE(client->requestObject(), client->getTalvik88RequestObj({al1, si1}));
    QVERIFY(client->queryTimer->isActive());
    QCOMPARE(client->queryTimer->interval(), 1000);
    // The axes are noted by curve name when the request is sent. Arrows built later rely on these
    // maps and not on the graphs, as axesAreGuarded() shows.
    QCOMPARE(client->curveValueAxisMap.value("Si-1").data(), plot->yAxis2);
    QCOMPARE(client->curveKeyAxisMap.value("Al-1").data(), plot->xAxis);
}

// Al-2 is sent under the name Al-1, which the other curve already bears. To keep names in the
// request distinct, the client sends that other curve as Al-1_old.
void TestTalvik88P2P::nameTablesBothWays()
{
    al1->setName("Al-2");
    si1->setName("Al-1");
    // The two tables are separate objects and must mirror each other: one serves the way out, the
    // other the way back.
    client->apiToLocalTable = QJsonObject{{"Al-1", "Al-2"}};
    client->localToApiTable = QJsonObject{{"Al-2", "Al-1"}};
    FakeReply* reply = post();
    const QJsonArray curves = QJsonDocument::fromJson(reply->sentBody)
                                  .object()["requestData"]
                                  .toObject()["curveList"]
                                  .toArray();
    QCOMPARE(curves.at(0).toObject()["name"].toString(), QStringLiteral("Al-1"));
    QCOMPARE(curves.at(1).toObject()["name"].toString(), QStringLiteral("Al-1_old"));
    // The reply's names come back as the local ones; the marked name stays marked.
    reply->answer(done({arrow("Al-1", "Al-1_old")}));
    QCOMPARE(readySpy->size(), 1);
    ArrowList arrows = client->getTotalArrowList();
    QCOMPARE(arrows.count(), 1);
    QCOMPARE(arrows.at(0)->getStartCurveName(), QStringLiteral("Al-2"));
    QCOMPARE(arrows.at(0)->getEndCurveName(), QStringLiteral("Al-1_old"));
    // The arrows belong to the caller; the list does not free them.
    qDeleteAll(arrows.arrowList);
}

// Without an address the call returns before it touches any state and emits nothing. The values 7
// and "kept" are markers that a reset would wipe out. An address of the wrong kind is treated
// differently, see unsupportedAddress().
void TestTalvik88P2P::emptyUrlSendsNothing()
{
    client->requestAP_url.clear();
    client->elapsedSeconds = 7;
    client->talvik88RequestUid = "kept";
    client->build88ArrowList({al1});
    QVERIFY(network->sent.isEmpty());
    QVERIFY(!client->queryTimer->isActive());
    QCOMPARE(client->elapsedSeconds, 7);
    QCOMPARE(client->talvik88RequestUid, QStringLiteral("kept"));
    QVERIFY(client->requestBody.isEmpty());
    QCOMPARE(timeSpy->size() + stopSpy->size() + readySpy->size(), 0);
}

void TestTalvik88P2P::polling_data()
{
    QTest::addColumn<int>("processing");
    QTest::newRow("done at once") << 0;
    QTest::newRow("1 PROCESSING") << 1;
    QTest::newRow("3 PROCESSING") << 3;
}

// With 3 PROCESSING rounds the client makes 4 GETs, three in the loop and one answered DONE. The
// texts are then "1 sec" for the POST's answer, "2 sec" to "4 sec" for the polls, and "DONE".
void TestTalvik88P2P::polling()
{
    QFETCH(int, processing);
    FakeReply* reply = post();
    // The local int hides the helper function of the same name, so the helper is reached through
    // the global scope.
    reply->answer(::processing());
    QCOMPARE(client->talvik88RequestUid, QStringLiteral("r1"));
    QStringList expected{"1 sec"};
    for (int i = 0; i < processing; ++i) {
        // In the first round the answer to the POST has already sent a GET, so this call finds it
        // in flight and adds none. In later rounds the call sends it. Either way the count after
        // round i is i + 1.
        client->queryTalvik88ArrayList();
        QCOMPARE(network->count(QNetworkAccessManager::GetOperation), i + 1);
        QCOMPARE(network->last()->url(), QUrl("http://align.example.org:4002/return/r1"));
        // The foreign id must be ignored: the address checked in the next round still ends in r1.
        network->last()->answer(::processing("other"));
        // The POST's answer took number 1, so the first poll, with i = 0, gives "2 sec".
        expected << QString::number(i + 2) + " sec";
    }
    client->queryTalvik88ArrayList();
    network->last()->answer(done({arrow("Al-1", "Si-1")}));
    expected << "DONE";
    QCOMPARE(times(), expected);
    // respond is emitted for each PROCESSING, including the POST's, but not for DONE.
    QCOMPARE(respondSpy->size(), processing + 1);
    QCOMPARE(respondSpy->first().at(0).toString(), QStringLiteral("PROCESSING"));
    QCOMPARE(respondSpy->first().at(1).toInt(), 2);
    QCOMPARE(readySpy->size(), 1);
    QCOMPARE(readySpy->first().at(0).toInt(), 2);
    QVERIFY(client->getIsReady());
    // The id of the first answer stays; no poll after DONE, and the tick stops the timer.
    QCOMPARE(client->talvik88RequestUid, QStringLiteral("r1"));
    const int gets = network->count(QNetworkAccessManager::GetOperation);
    client->queryTimer->start();
    client->queryTalvik88ArrayList();
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), gets);
    QVERIFY(!client->queryTimer->isActive());
    QCOMPARE(client->talvik88arrowJsonArray.size(), 1);
}

void TestTalvik88P2P::onePollInFlight()
{
    post()->answer(processing());
    // Before the POST's id nothing is polled; then one GET until it is answered.
    client->queryTalvik88ArrayList();
    client->queryTalvik88ArrayList();
    client->queryTalvik88ArrayList();
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 1);
    // This answer ends the poll in flight. As heldPollMs is at its maximum, the client does not
    // follow up by itself, and the second GET comes from the call below.
    network->last()->answer(processing());
    client->queryTalvik88ArrayList();
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 2);
}

// Checks which event sends each GET. The test does not wait anywhere, so a GET counted here comes
// from an answer or from the explicit call, not from a tick.
void TestTalvik88P2P::firstPollGoesWhenTheRequestIsTaken()
{
    // The poll timer runs as in the program.
    client->build88ArrowList({al1, si1});
    QVERIFY(client->queryTimer->isActive());
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 0);
    network->last()->answer(processing());
    // The result is asked for with the answer, not a tick later.
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 1);
    QCOMPARE(network->last()->url(), QUrl("http://align.example.org:4002/return/r1"));
    QVERIFY(client->queryTimer->isActive());
    // A poll answered PROCESSING waits for the tick.
    network->last()->answer(processing());
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 1);
    client->queryTalvik88ArrayList();
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 2);
    network->last()->answer(done({arrow("Al-1", "Si-1")}));
    QCOMPARE(readySpy->size(), 1);
    QCOMPARE(times(), (QStringList{"1 sec", "2 sec", "DONE"}));
}

// heldPollMs is the time from which a poll counts as held open by the service. At 0 even an
// instant answer qualifies, so each PROCESSING sends the next GET: three PROCESSING answers make
// three GETs, and DONE sends none.
void TestTalvik88P2P::heldPollIsFollowedAtOnce()
{
    // Every poll counts as one the service held until it answered.
    client->heldPollMs = 0;
    client->build88ArrowList({al1, si1});
    network->last()->answer(processing());
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 1);
    // The next poll goes with the answer, not at the tick, and the count of
    // answers goes on.
    network->last()->answer(processing());
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 2);
    QCOMPARE(network->last()->url(), QUrl("http://align.example.org:4002/return/r1"));
    network->last()->answer(processing());
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 3);
    QVERIFY(client->queryTimer->isActive());
    // A tick while that poll is held sends none beside it.
    client->queryTalvik88ArrayList();
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 3);
    network->last()->answer(done({arrow("Al-1", "Si-1")}));
    QCOMPARE(readySpy->size(), 1);
    QCOMPARE(times(), (QStringList{"1 sec", "2 sec", "3 sec", "DONE"}));
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 3);
}

// A service without a poll address gives its result in the answer to the POST itself, so that
// reply must stay open after polling has been given up.
void TestTalvik88P2P::clientWithoutQueryUrl()
{
    client->apiP2PId = 3;
    client->requestAP_url = "http://align.example.org:4001/pred";
    client->queryAPI_url.clear();
    client->build88ArrowList({al1, si1});
    QVERIFY(client->queryTimer->isActive());
    // The tick finds no address to poll and stops the timer, but leaves the POST alone.
    client->queryTalvik88ArrayList();
    QVERIFY(!client->queryTimer->isActive());
    network->last()->answer(done({arrow("Al-1", "Si-1")}));
    QCOMPARE(readySpy->size(), 1);
    QCOMPARE(network->count(QNetworkAccessManager::PostOperation), 1);
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 0);
}

void TestTalvik88P2P::lateRepliesDropped()
{
    post()->answer(processing());
    client->queryTalvik88ArrayList();
    network->last()->answer(done({arrow("Al-1", "Si-1")}));
    QCOMPARE(readySpy->size(), 1);
    // A copy taken before the late answers, so that an overwritten reply would show below.
    const QJsonObject reply = client->replyObject;
    // A late PROCESSING and a second DONE of the same request change nothing.
    for (const QByteArray& late : {processing(), done()}) {
        // The client releases the reply.
        auto* stray = new FakeReply(QNetworkAccessManager::GetOperation, QNetworkRequest(),
                                    QByteArray(), nullptr);
        stray->answer(late);
        // The fake network did not create this reply, so it is handed to the client's handler
        // directly.
        client->networkAccessManagerFinished(stray);
    }
    QCOMPARE(readySpy->size(), 1);
    // The one entry is from the POST's PROCESSING. The arrow count below would fall from 1 to 0 if
    // the second DONE, which has no arrows, were taken.
    QCOMPARE(respondSpy->size(), 1);
    QCOMPARE(client->talvik88arrowJsonArray.size(), 1);
    QCOMPARE(client->replyObject, reply);
}

// A new request aborts the open reply of the one before and no longer listens to it. The old
// answer has one arrow and the new one none, so an arrow count of 0 tells which was taken. The
// abort is not a failure, hence no stop.
void TestTalvik88P2P::newRequestDropsTheOldOne()
{
    FakeReply* first = post();
    QPointer<FakeReply> firstAlive = first;
    FakeReply* second = post();
    QVERIFY(first->aborted);
    // The first request's answer arrives after the second was sent: it is not heard.
    first->answer(done({arrow("Al-1", "Si-1")}));
    QCOMPARE(readySpy->size(), 0);
    second->answer(done());
    QCOMPARE(readySpy->size(), 1);
    QCOMPARE(client->talvik88arrowJsonArray.size(), 0);
    QCOMPARE(stopSpy->size(), 0);
}

void TestTalvik88P2P::failures_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("report");
    // The start of a report is the same for every row. ErrorMessage stays empty where the service
    // gave no message and the client has none of its own.
    const QString head = "Status: FAIL\nAPI_Creator: ZiDaraza\nErrorMessage: ";
    QTest::newRow("empty body") << QByteArray() << head + "\nRequestId: ";
    QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>")
                              << head + "\nRequestId: ";
    // The status is compared with regard to case, so "done" is a failure, though the report still
    // takes the id from the body.
    QTest::newRow("done") << json({{"status", "done"}, {"requestId", "r1"}})
                          << head + "\nRequestId: r1";
    // The status is not trimmed either: with a leading blank it is not PROCESSING.
    QTest::newRow("blank PROCESSING")
        << json({{"status", " PROCESSING"}, {"requestId", "r2"}}) << head + "\nRequestId: r2";
    QTest::newRow("error body") << json({{"status", "ERROR"},
                                         {"errorMessage", "model crashed"},
                                         {"requestId", "r3"}})
                                << head + "model crashed\nRequestId: r3";
    // The id becomes part of the poll address, where "../" would lead to another path, so it is
    // refused and left out of the report.
    QTest::newRow("bad request id")
        << processing("../admin") << head + "invalid requestId\nRequestId: ";
    QTest::newRow("no request id")
        << json({{"status", "PROCESSING"}}) << head + "invalid requestId\nRequestId: ";
    // Zn-9 is not among the curves sent. Arrows are counted from 0, and the RequestId stays empty
    // although this body carries r1.
    QTest::newRow("name not sent")
        << done({arrow("Al-1", "Zn-9")})
        << head + "invalid reply: arrow 0 names a curve that was not sent\nRequestId: ";
}

void TestTalvik88P2P::failures()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, report);
    post()->answer(body);
    // The report is the only text. Even the rows with PROCESSING and an unusable id give no "1
    // sec" before it.
    QCOMPARE(times(), QStringList{report});
    QCOMPARE(stopSpy->size(), 1);
    QCOMPARE(stopSpy->first().at(0).toInt(), 2);
    QCOMPARE(readySpy->size(), 0);
    QVERIFY(!client->getIsReady());
    QVERIFY(!client->queryTimer->isActive());
    // Nothing after a failure is heard.
    client->queryTimer->start();
    client->queryTalvik88ArrayList();
    QVERIFY(!client->queryTimer->isActive());
    QCOMPARE(network->count(QNetworkAccessManager::GetOperation), 0);
}

// Any status that contains DONE in capitals ends the request, and respondTime passes it on whole.
// Neither a request id nor an arrow list is required then; a missing list counts as empty.
void TestTalvik88P2P::doneWithinLongerStatus()
{
    post()->answer(json({{"status", "DONE_PARTIAL"}, {"YaxisList", QJsonArray{}}}));
    QCOMPARE(readySpy->size(), 1);
    QCOMPARE(times(), QStringList{"DONE_PARTIAL"});
    QCOMPARE(client->getTotalArrowList().count(), 0);
}

// The POST is answered but the poll is not, so the time limit strikes after the id is known and
// the report names r1. The 1000 ms appear in it as "1 s".
void TestTalvik88P2P::timeout()
{
    client->transferTimeoutMs = 1000;
    QPointer<FakeReply> reply = post();
    reply->answer(processing());
    client->queryTalvik88ArrayList();
    QPointer<FakeReply> poll = network->last();
    // This wait runs the event loop, without which the time limit could not fire. The 10 seconds
    // are only slack for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(stopSpy->size(), 1, 10000);
    QCOMPARE(times(), QStringList({"1 sec", "Status: FAIL\nAPI_Creator: ZiDaraza\nErrorMessage: "
                                            "no answer within 1 s\nRequestId: r1"}));
    // The client may have released the poll by now, so a null pointer is as good as an aborted
    // reply.
    QVERIFY(!poll || poll->aborted);
    QVERIFY(!client->queryTimer->isActive());
}

// One arrow alone takes more than 100 bytes. The reply is refused for its size although it is a
// valid DONE, and its id does not reach the report.
void TestTalvik88P2P::replyOverTheCap()
{
    client->replySizeCap = 100;
    FakeReply* reply = post();
    reply->answer(done({arrow("Al-1", "Si-1"), arrow("Al-1", "Si-1")}));
    QCOMPARE(times(), QStringList{"Status: FAIL\nAPI_Creator: ZiDaraza\nErrorMessage: reply larger "
                                  "than 100 bytes\nRequestId: "});
    QCOMPARE(readySpy->size(), 0);
}

void TestTalvik88P2P::unsupportedAddress()
{
    client->requestAP_url = "file:///etc/passwd";
    client->build88ArrowList({al1});
    QVERIFY(network->sent.isEmpty());
    // The report is waited for, so it may also arrive from the event loop after build88ArrowList()
    // has returned.
    QTRY_COMPARE_WITH_TIMEOUT(stopSpy->size(), 1, 10000);
    QCOMPARE(times(), QStringList{"Status: FAIL\nAPI_Creator: ZiDaraza\nErrorMessage: service "
                                  "address is not http:// or https://\nRequestId: "});
}

// The client adds its creator and colour to the arrows but only the creator to the Y-axis items.
// It does so on its own copies, not on the stored reply.
void TestTalvik88P2P::creatorAndColourStamped()
{
    const QJsonObject yaxis{{"startCurve", "Si-1"},
                            {"endCurve", "Al-1"},
                            {"YaxisRange", QJsonArray{2, 1}},
                            {"PosRange", QJsonArray{0, 10}}};
    post()->answer(json({{"status", "DONE"},
                         {"arrowList", QJsonArray{arrow("Al-1", "Si-1"), arrow("Si-1", "Si-1")}},
                         {"YaxisList", QJsonArray{yaxis}}}));
    const QJsonObject stamped = client->talvik88arrowJsonArray.at(0).toObject();
    QCOMPARE(stamped["arrowCreator"].toString(), QStringLiteral("ZiDaraza"));
    QCOMPARE(stamped["creatorColor"].toString(), QStringLiteral("#803300"));
    QCOMPARE(client->yaxisJsonArray.at(0).toObject()["arrowCreator"].toString(),
             QStringLiteral("ZiDaraza"));
    QVERIFY(!client->yaxisJsonArray.at(0).toObject().contains("creatorColor"));
    // The stored reply keeps the service's own objects.
    QVERIFY(!client->replyObject["arrowList"].toArray().at(0).toObject().contains("arrowCreator"));

    ArrowList arrows = client->getTotalArrowList();
    QCOMPARE(arrows.count(), 1); // the arrow from Si-1 to Si-1 is skipped
    ArrowData* a = arrows.at(0);
    QCOMPARE(a->getArrowCreator(), QStringLiteral("ZiDaraza"));
    QCOMPARE(a->getCreatorColor(), QStringLiteral("#803300"));
    // The key is the first number of startPos and the value the second of endPos, so the two
    // checks catch swapped pairs.
    QCOMPARE(a->getStartKey(), 105.0);
    QCOMPARE(a->getEndValue(), 1e4);
    QCOMPARE(a->getStartValueAxis(), plot->yAxis);
    QCOMPARE(a->getEndValueAxis(), plot->yAxis2);
    ArrowList items = client->getTotalYaxisList();
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0)->getArrowCreator(), QStringLiteral("ZiDaraza"));
    // A Y-axis item comes without a value axis, so code that uses one must allow for null.
    QVERIFY(!items.at(0)->getStartValueAxis());
    // Every call hands out new arrows.
    ArrowList again = client->getTotalArrowList();
    QVERIFY(again.at(0) != a);
    qDeleteAll(arrows.arrowList);
    qDeleteAll(again.arrowList);
    qDeleteAll(items.arrowList);
}

// An axis can vanish between the request and the use of its arrows. The arrow is still handed out,
// with null in place of the lost axis, and callers must check for that.
void TestTalvik88P2P::axesAreGuarded()
{
    post()->answer(done({arrow("Al-1", "Si-1")}));
    plot->removeGraph(si1);
    // removeAxis() deletes the axis, so a plain pointer kept by the client would dangle here. The
    // key axis of Si-1 is still found below although its graph is gone.
    plot->axisRect()->removeAxis(plot->yAxis2);
    ArrowList arrows = client->getTotalArrowList();
    QCOMPARE(arrows.count(), 1);
    QCOMPARE(arrows.at(0)->getStartValueAxis(), plot->yAxis);
    QVERIFY(!arrows.at(0)->getEndValueAxis());
    QCOMPARE(arrows.at(0)->getEndKeyAxis(), plot->xAxis);
    qDeleteAll(arrows.arrowList);
}

void TestTalvik88P2P::dumpsReadBack()
{
    QTemporaryDir dir;
    // A client that never had an answer writes empty objects.
    QCOMPARE(client->saveArrowList_inJsonFormat(dir.filePath("respond.json")),
             QStringLiteral("done"));
    QFile empty(dir.filePath("respond.json"));
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(empty.readAll()).object(), QJsonObject());

    // The client has no use for "extra"; it is there to show that the dump holds the reply as
    // received and not a version rebuilt from known fields.
    const QJsonObject reply{
        {"status", "DONE"}, {"extra", 1}, {"arrowList", QJsonArray{arrow("Al-1", "Si-1")}}};
    post()->answer(json(reply));
    QCOMPARE(client->saveArrowList_inJsonFormat(dir.filePath("respond_ZiDaraza.json")),
             QStringLiteral("done"));
    QCOMPARE(client->saveRequestObj_inJsonFormat(dir.filePath("request_ZiDaraza.json")),
             QStringLiteral("done"));
    QFile respond(dir.filePath("respond_ZiDaraza.json"));
    QVERIFY(respond.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(respond.readAll()).object(), reply);
    QFile request(dir.filePath("request_ZiDaraza.json"));
    QVERIFY(request.open(QIODevice::ReadOnly));
    const QByteArray requestBytes = request.readAll();
    // toJson() without an argument gives the indented form, so the dump is laid out for reading.
    QCOMPARE(requestBytes, QJsonDocument(client->getTalvik88RequestObj({al1, si1})).toJson());
    // This path treats a regular file as a directory, so opening it fails whatever the user's
    // rights. The result is then a message with the path instead of "done".
    const QString blocked = dir.filePath("respond_ZiDaraza.json") + "/x.json";
    QCOMPARE(client->saveRequestObj_inJsonFormat(blocked), "File cannot be saved:\n" + blocked);
}

// QCustomPlot is a widget and needs the QApplication that this macro creates. The moc file is
// included because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTalvik88P2P)
#include "tst_talvik88p2p.moc"
