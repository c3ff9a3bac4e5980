/*
 * Runs whole exchanges of the alignment service inside one process, with the network and the panel
 * replaced by recording fakes. A typical test loads two curves, starts an exchange with request(),
 * which also plays the server's answer, and then compares the panel's lines, the exchange files,
 * the prompter's messages and the arrow store. The answer is handled inside request(), but the
 * request's dump is written separately, so a test that reads it calls waitForExchangeFiles()
 * first. Exchanges that end without an answer are started by hand.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "service/alignmentservice.h"
#include "service/fakenetwork.h"
#include "service/fakepanel.h"
#include "service/talvik88p2p.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// The main window's side of the alignment service: starting a request, the
// panel's progress and texts, the exchange files, the merge of the answers
// into the window's lists, the settings pushed into the clients and the
// addresses of the align methods.
class TestAlignmentService : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() and cleanup() around each test function and around each row of a
    // data-driven one, so every row starts with a new workbench, empty records and the settings
    // written in init().
    void init();
    void cleanup();
    void noCurvesLoaded();
    void clientWithoutAddress();
    void answersMergeIntoTheLists();
    void failureShownRecordedAndDumped();
    void batchFailureNotShown();
    void batchRefusalIsAFailure_data();
    void batchRefusalIsAFailure();
    void unwritableExchangeFilesAreShown();
    void exchangeFolderOfTheRememberedPath_data();
    void exchangeFolderOfTheRememberedPath();
    void exchangeFolderBeforeAnyFile_data();
    void exchangeFolderBeforeAnyFile();
    void errorDumpHoldsThisExchangesReply_data();
    void errorDumpHoldsThisExchangesReply();
    void answerWithoutHelper();
    void settingsReachTheirClients();
    void alignMethods_data();
    void alignMethods();

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TestWorkbench> wb;
    // The panel and the network are deleted in cleanup(); the service is borrowed from the
    // workbench and must not be used after wb is reset.
    FakePanel* panel = nullptr;
    FakeNetwork* network = nullptr;
    AlignmentService* service = nullptr;

    void loadCurves();
    // Client id's POST, answered with the body.
    void request(int apiId, const QByteArray& answer);
    QByteArray fileBytes(const QString& name) const;
};

namespace {

// A finished reply with one arrow and one Y-axis entry. The first number of each position is the
// key: startPos [105, 2] is read back as start key 105, endPos [100, 1] as end key 100.
QByteArray doneWith(const QString& start, const QString& end)
{
    const QJsonObject arrow{{"startCurve", start},
                            {"endCurve", end},
                            {"startPos", QJsonArray{105, 2}},
                            {"endPos", QJsonArray{100, 1}},
                            {"matchScore", 2.5}};
    const QJsonObject yaxis{{"startCurve", start},
                            {"endCurve", end},
                            {"YaxisRange", QJsonArray{2, 1}},
                            {"PosRange", QJsonArray{0, 200}}};
    return QJsonDocument(QJsonObject{{"status", "DONE"},
                                     {"arrowList", QJsonArray{arrow}},
                                     {"YaxisList", QJsonArray{yaxis}}})
        .toJson();
}

} // namespace

void TestAlignmentService::init()
{
    env = std::make_unique<TestEnvironment>();
    env->writeFile("tessaline.ini", "[service]\nhost1=h1.example.org\nhost2=h2.example.org\n"
                                    "host3=https://h3.example.org\n");
    wb = std::make_unique<TestWorkbench>();
    service = (*wb)->alignmentService();
    panel = new FakePanel;
    service->attachPanel(panel);
    network = new FakeNetwork;
    // All clients share one network, so network->sent lists their requests in the order they were
    // made and network->last() belongs to whichever client asked last.
    for (Talvik88P2P* client : service->clients)
        client->setNetworkAccessManager(network);
    QDir(env->path()).mkpath("exchange");
    (*wb)->saveFilePath = env->filePath("exchange");
}

void TestAlignmentService::cleanup()
{
    // The workbench goes first, while the panel and network its service was given still exist, and
    // the environment last, after everything that uses its folder.
    wb.reset();
    delete panel;
    delete network;
    env.reset();
}

void TestAlignmentService::loadCurves()
{
    // The middle points lie at 100 and 105, the keys doneWith() gives when Al-2 is the start curve
    // and Al-1 the end curve.
    addCurve(wb->window, "Al-1", {0, 100, 200}, {1, 5, 1});
    addCurve(wb->window, "Al-2", {0, 105, 205}, {1, 5, 1});
}

void TestAlignmentService::request(int apiId, const QByteArray& answer)
{
    (*wb)->getTalvik88TotalArrowList(apiId);
    // With the timer stopped, it cannot fire later in the test. The client must have been able to
    // send, so curves have to be loaded and its address set before: otherwise last() is null or an
    // earlier reply, which ignores a second answer.
    service->client(apiId)->queryTimer->stop();
    network->last()->answer(answer);
}

QByteArray TestAlignmentService::fileBytes(const QString& name) const
{
    QFile file(name);
    // A file that cannot be opened gives the same empty array as an empty file; where that matters
    // the test must check for existence too.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestAlignmentService::noCurvesLoaded()
{
    (*wb)->getTalvik88TotalArrowList(3);
    // The exact list shows that the panel is only reset: it never turns BUSY for a request that is
    // not sent.
    QCOMPARE(panel->calls, QStringList{"RESET 3"});
    QCOMPARE(wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb->prompter->lastMessage().text, QStringLiteral("Please load curves first"));
    QVERIFY(network->sent.isEmpty());
}

void TestAlignmentService::clientWithoutAddress()
{
    // Curves are loaded so that the missing address is the one thing left to refuse.
    loadCurves();
    (*wb)->setTalvik88RequestAPI_url(1, QString());
    (*wb)->getTalvik88TotalArrowList(1);
    QCOMPARE(panel->calls, QStringList{"RESET 1"});
    QCOMPARE(wb->prompter->lastMessage().text,
             QStringLiteral("The alignment service of Qor is not configured: set its host under "
                            "[service] in the settings file"));
    QVERIFY(network->sent.isEmpty());
}

void TestAlignmentService::answersMergeIntoTheLists()
{
    loadCurves();
    request(0, doneWith("Al-2", "Al-1"));
    QCOMPARE(network->sent.first().request.url(), QUrl("http://h1.example.org:8080/key"));
    // On success the state turns DONE before the time label is set; a failure has these two the
    // other way round.
    QCOMPARE(panel->calls, (QStringList{"BUSY 0", "DONE 0", "time 0 DONE"}));
    QVERIFY(service->isAPIReady);
    request(2, doneWith("Al-2", "Al-1"));
    QCOMPARE(network->sent.last().request.url(), QUrl("https://h3.example.org:4002/key"));

    // Both clients' arrows, each with its creator, and a parallel copy.
    ArrowStore* store = (*wb)->arrows();
    QCOMPARE(store->totalArrowList.count(), 2);
    QCOMPARE(store->totalArrowList.at(0)->getArrowCreator(), QStringLiteral("RoRuz"));
    QCOMPARE(store->totalArrowList.at(0)->getCreatorColor(), QStringLiteral("#e65c00"));
    QCOMPARE(store->totalArrowList.at(1)->getArrowCreator(), QStringLiteral("ZiDaraza"));
    QCOMPARE(store->totalArrowList.recordList.size(), 2);
    QCOMPARE(store->originalTotalArrowList.count(), 2);
    for (int i = 0; i < 2; ++i) {
        // The copy must be an object of its own with equal values, so a change to one arrow cannot
        // show in the other.
        const ArrowData* copy = store->originalTotalArrowList.at(i);
        const ArrowData* arrow = store->totalArrowList.at(i);
        QVERIFY(copy != arrow);
        QCOMPARE(copy->getArrowCreator(), arrow->getArrowCreator());
        QCOMPARE(copy->getStartCurveName(), arrow->getStartCurveName());
        QCOMPARE(copy->getEndCurveName(), arrow->getEndCurveName());
        QCOMPARE(copy->getStartKey(), 105.0);
        QCOMPARE(copy->getStartKey(), arrow->getStartKey());
        QCOMPARE(copy->getEndKey(), 100.0);
        QCOMPARE(copy->getEndKey(), arrow->getEndKey());
    }
    QCOMPARE(store->totalYaxisList.count(), 2);
    QCOMPARE(store->totalYaxisList.at(1)->getArrowCreator(), QStringLiteral("ZiDaraza"));

    // The exchange files in the save folder, the reply's copy in the working space.
    const QString folder = env->filePath("exchange/");
    const Talvik88P2P* client = service->client(0);
    // Compared as parsed objects, so the file's layout does not matter; the request's dump below
    // must match the sent body byte for byte.
    QCOMPARE(QJsonDocument::fromJson(fileBytes(folder + "respond_RoRuz.json")).object(),
             client->replyObject);
    // The request's dump is written beside the answer, whole once it is there.
    service->waitForExchangeFiles();
    QCOMPARE(fileBytes(folder + "request_RoRuz.json"), client->requestBody);
    // No partial file may be left behind, and QDir::Hidden makes the listing include dot-files as
    // well.
    QCOMPARE(QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QFile::exists(folder + "respond_ZiDaraza.json"));
    const QString copy = QDir((*wb)->dummyPath).filePath("respond_RoRuz.json");
    QCOMPARE(fileBytes(copy), fileBytes(folder + "respond_RoRuz.json"));
    // A second answer of the same client leaves the working-space copy alone.
    QFile::remove(folder + "respond_RoRuz.json");
    // The copy is overwritten with a text no answer could produce, so a rewrite by the second
    // answer would show.
    QFile marker(copy);
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("first");
    marker.close();
    request(0, doneWith("Al-2", "Al-1"));
    QCOMPARE(fileBytes(copy), QByteArray("first"));
    // Answers add to the list: two arrows from the first round and one from client 0's second
    // answer make three, even though that arrow equals an earlier one.
    QCOMPARE(store->totalArrowList.count(), 3);
    QCOMPARE(wb->prompter->messageCount(), 0);
}

void TestAlignmentService::failureShownRecordedAndDumped()
{
    loadCurves();
    // The server's errorMessage and requestId reach the report unchanged, between the creator's
    // name and the end of the text.
    request(2, R"({"status":"ERROR","errorMessage":"model crashed","requestId":"r7"})");
    const QString report =
        "Status: FAIL\nAPI_Creator: ZiDaraza\nErrorMessage: model crashed\nRequestId: r7";
    QCOMPARE(wb->prompter->lastMessage().text, report);
    QCOMPARE(wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    // The same report goes to the prompter and to the panel's failed step, while the time label
    // gets only the short batch text. DONE comes last.
    QCOMPARE(panel->calls,
             (QStringList{"BUSY 2", "failed 999 " + report,
                          "time 2 " + AlignmentService::batchFailureText(), "DONE 2"}));
    QVERIFY(service->isAPIReady);
    const QString folder = env->filePath("exchange/");
    // A failed exchange uses file names of its own, errorRespond_ and errorRequest_ with the
    // creator's name.
    QCOMPARE(QJsonDocument::fromJson(fileBytes(folder + "errorRespond_ZiDaraza.json"))
                 .object()
                 .value("errorMessage")
                 .toString(),
             QStringLiteral("model crashed"));
    service->waitForExchangeFiles();
    QCOMPARE(fileBytes(folder + "errorRequest_ZiDaraza.json"), service->client(2)->requestBody);
    QCOMPARE((*wb)->arrows()->totalArrowList.count(), 0);
}

void TestAlignmentService::batchFailureNotShown()
{
    panel->batchMode = true;
    loadCurves();
    // An empty body is not JSON, so it counts as a failure. In batch mode it is still recorded
    // once, but no message appears.
    request(2, QByteArray());
    QCOMPARE(wb->prompter->messageCount(), 0);
    QCOMPARE(panel->startingWith("failed 999 ").size(), 1);
}

// A developer batch waits for an answer: a client that cannot be asked is
// its failure at once, recorded as a failure answer is, and shown to no one.
void TestAlignmentService::batchRefusalIsAFailure_data()
{
    QTest::addColumn<bool>("curves");
    QTest::addColumn<int>("apiId");
    QTest::addColumn<QString>("reason");
    // Client 3 has its address from host3, so only the missing curves can stop it.
    QTest::newRow("no curves") << false << 3 << "Please load curves first";
    QTest::newRow("no address") << true << 1
                                << "The alignment service of Qor is not configured: set its "
                                   "host under [service] in the settings file";
}

void TestAlignmentService::batchRefusalIsAFailure()
{
    QFETCH(bool, curves);
    QFETCH(int, apiId);
    QFETCH(QString, reason);
    // Set on the field and not through setBatchMode(), which would add a "batch on" line and upset
    // the exact comparison of the calls below.
    panel->batchMode = true;
    // Client 1's address is cleared below in both rows, but only the second row asks client 1; the
    // first asks client 3 without curves.
    if (curves)
        loadCurves();
    (*wb)->setTalvik88RequestAPI_url(1, QString());
    (*wb)->getTalvik88TotalArrowList(apiId);
    const QString creator = service->client(apiId)->arrowCreator;
    const QString id = QString::number(apiId);
    // Nothing was sent, so the panel shows RESET where an exchange would show BUSY and DONE, and
    // the report ends with an empty request id.
    QCOMPARE(panel->calls,
             (QStringList{"RESET " + id,
                          "failed 999 Status: FAIL\nAPI_Creator: " + creator +
                              "\nErrorMessage: " + reason + "\nRequestId: ",
                          "time " + id + " " + AlignmentService::batchFailureText()}));
    // The service must be ready again after a refusal, as it is after an answer.
    QVERIFY(service->isAPIReady);
    QCOMPARE(wb->prompter->messageCount(), 0);
    QVERIFY(network->sent.isEmpty());
}

// Dumps that cannot be written are told, the request's once its writer is
// done; the answer is merged all the same.
void TestAlignmentService::unwritableExchangeFilesAreShown()
{
    loadCurves();
    // A folder below a plain file: no one can write there, root included.
    const QString blocked = env->writeFile("exchange/plain", "x") + "/sub";
    (*wb)->saveFilePath = blocked;
    request(0, doneWith("Al-2", "Al-1"));
    QCOMPARE((*wb)->arrows()->totalArrowList.count(), 1);
    // The wait lets the writer finish, and processEvents() then delivers the notice it has queued.
    // Without both, the second message could be missing from the list.
    service->waitForExchangeFiles();
    QCoreApplication::processEvents();
    QStringList texts;
    for (const ScriptedPrompter::Call& call : wb->prompter->callsOf("message"))
        texts << call.title + ": " + call.text;
    // The order is part of the check: the reply's dump fails while the answer is handled, the
    // request's notice arrives afterwards.
    QCOMPARE(texts,
             (QStringList{"Warning: File cannot be saved:\n" + blocked + "/respond_RoRuz.json",
                          "Warning: File cannot be saved:\n" + blocked + "/request_RoRuz.json"}));
}

// A save dialog leaves the chosen file's path as the remembered folder; the
// exchange files go beside that file.
void TestAlignmentService::exchangeFolderOfTheRememberedPath_data()
{
    // The remembered path is relative to the test folder, and written says whether a file exists
    // there. Each row expects the dumps in exchange/: a name like exchange/Saved.tsl counts as a
    // file though it is not on disk, and exchange/profile does so though it has no suffix.
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("written");
    QTest::newRow("saved text file") << "exchange/Saved.txt" << true;
    QTest::newRow("chosen name not written") << "exchange/Saved.tsl" << false;
    QTest::newRow("folder") << "exchange" << false;
    QTest::newRow("folder with its slash") << "exchange/" << false;
    QTest::newRow("opened file without suffix") << "exchange/profile" << true;
}

void TestAlignmentService::exchangeFolderOfTheRememberedPath()
{
    QFETCH(QString, remembered);
    QFETCH(bool, written);
    if (written)
        env->writeFile(remembered, "Al-1\r\n");
    loadCurves();
    (*wb)->saveFilePath = env->filePath(remembered);
    request(0, doneWith("Al-2", "Al-1"));
    service->waitForExchangeFiles();
    // Lets a late notice about the request's dump arrive before the messages are counted;
    // otherwise a failed write could pass unseen.
    QCoreApplication::processEvents();
    QCOMPARE(wb->prompter->messageCount(), 0);
    QVERIFY(QFile::exists(env->filePath("exchange/respond_RoRuz.json")));
    QVERIFY(QFile::exists(env->filePath("exchange/request_RoRuz.json")));
}

// Before any file was opened or saved the exchange files go to the
// documents folder, else home, never the program's current folder.
void TestAlignmentService::exchangeFolderBeforeAnyFile_data()
{
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("folder");
    QTest::newRow("documents folder") << true << "home/Documents/";
    QTest::newRow("no documents folder") << false << "home/";
}

void TestAlignmentService::exchangeFolderBeforeAnyFile()
{
    QFETCH(bool, documents);
    QFETCH(QString, folder);
    // The variables are process-wide, so their values are kept and put back before the test ends.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    QDir(env->path()).mkpath(documents ? "home/Documents" : "home");
    qputenv("HOME", env->filePath("home").toUtf8());
    // On Linux Qt looks up the documents folder in the user's configuration before it falls back
    // to Documents under HOME. Pointing both variables into the test folder keeps the machine's
    // own setup out of the result.
    qputenv("XDG_CONFIG_HOME", env->filePath("home/.config").toUtf8());
    loadCurves();
    (*wb)->saveFilePath.clear();
    request(0, doneWith("Al-2", "Al-1"));
    service->waitForExchangeFiles();
    // Restored after the writer is done but before the checks: a failing QCOMPARE or QVERIFY
    // returns from the function at once and would leave later tests with the changed home.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    // qgetenv() gives an empty array for an unset variable too, so an empty value is removed again
    // instead of being left set to nothing.
    if (config.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(wb->prompter->messageCount(), 0);
    QVERIFY(QFile::exists(env->filePath(folder + "respond_RoRuz.json")));
    QVERIFY(QFile::exists(env->filePath(folder + "request_RoRuz.json")));
    // A relative name, so this looks in the program's current folder.
    QVERIFY(!QFile::exists("respond_RoRuz.json"));
}

// An exchange the client ends itself dumps the reply it refused, or an
// empty object, never the reply of the exchange before.
void TestAlignmentService::errorDumpHoldsThisExchangesReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("dumped");
    // The loaded curves are Al-1 and Al-2, so an arrow that starts at X-9 names a curve the
    // request never held. The refused reply is dumped whole.
    const QByteArray stranger = R"({"status":"DONE","arrowList":[{"startCurve":"X-9",)"
                                R"("endCurve":"Al-1","startPos":[1,2],"endPos":[3,4]}]})";
    QTest::newRow("arrow of a curve not sent") << stranger << stranger;
    const QByteArray badId = R"({"status":"PROCESSING","requestId":"../x"})";
    QTest::newRow("unsafe request id") << badId << badId;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << QByteArray("{}");
    // In this row and the next the reply column is not used: the test tells them apart by their
    // tag and gives no answer.
    QTest::newRow("time-out") << QByteArray() << QByteArray("{}");
    QTest::newRow("address the client refuses") << QByteArray() << QByteArray("{}");
}

void TestAlignmentService::errorDumpHoldsThisExchangesReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, dumped);
    const QString tag = QTest::currentDataTag();
    loadCurves();
    // A good exchange first leaves an arrowList in the client's replyObject; if the next failure
    // dumped that old reply, the comparison at the end would fail.
    request(2, doneWith("Al-2", "Al-1"));
    QVERIFY(service->client(2)->replyObject.contains("arrowList"));
    Talvik88P2P* client = service->client(2);
    if (tag == "time-out") {
        // Nobody answers this request, so only the client's limit of 1 ms can end it. The 10000
        // below is merely how long the test waits, with the event loop running, for the failure
        // text.
        client->transferTimeoutMs = 1;
        (*wb)->getTalvik88TotalArrowList(2);
        client->queryTimer->stop();
        QTRY_VERIFY_WITH_TIMEOUT(
            panel->calls.contains("time 2 " + AlignmentService::batchFailureText()), 10000);
    } else if (tag == "address the client refuses") {
        (*wb)->setTalvik88RequestAPI_url(2, "ftp://h3.example.org/key");
        (*wb)->getTalvik88TotalArrowList(2);
        QTRY_VERIFY_WITH_TIMEOUT(
            panel->calls.contains("time 2 " + AlignmentService::batchFailureText()), 10000);
    } else {
        request(2, reply);
    }
    const QString folder = env->filePath("exchange/");
    QCOMPARE(QJsonDocument::fromJson(fileBytes(folder + "errorRespond_ZiDaraza.json")).object(),
             QJsonDocument::fromJson(dumped).object());
    // A missing file would parse to an empty object as well and so pass the comparison in the rows
    // that expect {}; this line tells the two apart.
    QVERIFY(QFile::exists(folder + "errorRespond_ZiDaraza.json"));
}

void TestAlignmentService::answerWithoutHelper()
{
    loadCurves();
    (*wb)->getTalvik88TotalArrowList(0);
    // The panel goes while the request is still open, which is why request() is not used here. The
    // pointer is cleared so that cleanup() deletes nothing twice.
    delete panel;
    panel = nullptr;
    network->last()->answer(doneWith("Al-2", "Al-1"));
    // The exchange still ends and frees the service, but without a panel the answer is neither
    // merged nor written to the save folder.
    QVERIFY(service->isAPIReady);
    QCOMPARE((*wb)->arrows()->totalArrowList.count(), 0);
    QVERIFY(!QFile::exists(env->filePath("exchange/respond_RoRuz.json")));
}

void TestAlignmentService::settingsReachTheirClients()
{
    (*wb)->setTalvik88DedupedNeeded(true);
    (*wb)->setTalvik88MatchScoreThreshold(0.75);
    const QJsonArray include{QJsonObject{{"startCurveName", "Al-*"}, {"endCurveName", "Al-1"}}};
    (*wb)->setTalvik88ArrowIncludeList(include, 3);
    // The tables are set on the service first; setTalvik88APIMappingTable(2) then hands them to
    // client 2 alone.
    service->apiToLocalTable = QJsonObject{{"Al-1", "Al-2"}};
    service->localToApiTable = QJsonObject{{"Al-2", "Al-1"}};
    (*wb)->setTalvik88APIMappingTable(2);
    QVERIFY(service->client(0)->isDedupedNeeded());
    QCOMPARE(service->client(0)->getMatchedScore(), 0.75);
    // The dedupe flag and the score threshold go to client 0 only; clients 1 to 3 keep false and
    // -1.
    for (int id = 1; id < 4; ++id) {
        QVERIFY(!service->client(id)->isDedupedNeeded());
        QCOMPARE(service->client(id)->getMatchedScore(), -1.0);
    }
    QCOMPARE(service->client(3)->talvik88ArrowIncludeList, include);
    QVERIFY(service->client(0)->talvik88ArrowIncludeList.isEmpty());
    QCOMPARE(service->client(2)->apiToLocalTable, service->apiToLocalTable);
    QCOMPARE(service->client(2)->localToApiTable, service->localToApiTable);
    QVERIFY(service->client(1)->apiToLocalTable.isEmpty());
}

void TestAlignmentService::alignMethods_data()
{
    // The items are applied in turn, and the addresses are client 3's request address, then client
    // 2's request and query addresses after the last item.
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("addresses");
    const QString h3 = "https://h3.example.org:";
    QTest::newRow("Negative ions")
        << QList<int>{0} << QStringList{h3 + "4001/pred", h3 + "4002/key", h3 + "4002/return/"};
    QTest::newRow("Tpower") << QList<int>{1}
                            << QStringList{h3 + "4001/Tp_pred", h3 + "4003/key",
                                           h3 + "4003/return/"};
    // Item 1 moves client 2 from port 4002 to 4003. Item 2 then changes only client 3's address,
    // to Cor_pred, so client 2 stays on 4003.
    QTest::newRow("Cor after Tpower keeps client 2 on the second instance")
        << QList<int>{1, 2}
        << QStringList{h3 + "4001/Cor_pred", h3 + "4003/key", h3 + "4003/return/"};
    QTest::newRow("Model") << QList<int>{3}
                           << QStringList{h3 + "4001/model_pred", h3 + "4002/key",
                                          h3 + "4002/return/"};
    // Items 3 and 0 both put client 2 on port 4002, so nothing of item 1 remains at the end.
    QTest::newRow("back to Negative ions")
        << QList<int>{1, 3, 0}
        << QStringList{h3 + "4001/pred", h3 + "4002/key", h3 + "4002/return/"};
}

void TestAlignmentService::alignMethods()
{
    QFETCH(QList<int>, items);
    QFETCH(QStringList, addresses);
    // Applied to one service without a reset in between, since a row's result may depend on the
    // items before its last one.
    for (int item : items)
        service->applyAlignMethod(item);
    QCOMPARE((QStringList{service->client(3)->requestAP_url, service->client(2)->requestAP_url,
                          service->client(2)->queryAPI_url}),
             addresses);
    // Client 3 has a request address only, whichever method is chosen.
    QVERIFY(service->client(3)->queryAPI_url.isEmpty());
    // Clients 0 and 1 are never re-pointed.
    QCOMPARE(service->client(0)->requestAP_url, QStringLiteral("http://h1.example.org:8080/key"));
    QCOMPARE(service->client(1)->requestAP_url, QStringLiteral("http://h2.example.org:2000/pred"));
}

// The test class with its Q_OBJECT is defined in this .cpp, so the moc file has to be included
// here for its slots to be found and linked.
QTEST_MAIN(TestAlignmentService)
#include "tst_alignmentservice.moc"
