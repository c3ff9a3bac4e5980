/*
 * Drives the alignment-service panel through its widgets and checks what reaches the service
 * clients, the arrow store and the helper's steps. Each test gets a new workbench from init(),
 * whose clients share one FakeNetwork, so requests collect in network->sent and the test answers
 * them by hand. The usual path loads two curves, checks an arrow box, stops the client's query
 * timer, answers the request, and then reads the progress widgets, the store and the messages kept
 * by the prompter. A box and its client share the same id, 0 to 3. Arrows are tied to a box by
 * their creator name, which decides what goes when the box is unchecked.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "autoprocess/alignmentservicepanel.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "service/alignmentservice.h"
#include "service/fakenetwork.h"
#include "service/talvik88p2p.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// The alignment-service panel of the Auto-Process Helper: the align method
// re-pointing clients 2 and 3, the arrow-source boxes asking for and
// dropping a client's arrows, the progress each request shows, the failure
// texts, dedupe and the match score, the redundancy warning and the
// user-revised arrow file.
class TestServicePanel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test function, and around each data row
    // too, so no row sees what another has changed.
    void init();
    void cleanup();
    void startsOnTheFirstMethod();
    void methodItemsRepointClients2And3_data();
    void methodItemsRepointClients2And3();
    void boxWithoutCurves();
    void boxRequestsShowsProgressAndMergesTheAnswer();
    void uncheckingEndsTheRequestAndDropsTheArrows();
    void changingTheMethodDropsACheckedSource();
    void failureOutsideAndInsideBatchMode();
    void developerBatchHooks();
    void onlyTheFirstServiceStepPlays();
    void redundantArrowsAreReported();
    void dedupeAndMatchScoreReachClient0();
    void userRevisedArrowFile();
    void closingRestoresTheFirstMethod();

private:
    // Declared before wb, so that members destroyed in reverse order also take the workbench down
    // before its directory.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TestWorkbench> wb;
    // Owned by the test: made in init() and deleted in cleanup() once the workbench is gone.
    FakeNetwork* network = nullptr;
    // A guarded pointer, because closing the helper deletes it later;
    // closingRestoresTheFirstMethod() relies on it turning null.
    QPointer<SAutoProcesser> helper;
    // Borrowed from the helper in init(), so it must not be used once the helper has been closed
    // and deleted.
    AlignmentServicePanel* panel = nullptr;

    // Looked up through the workbench on every call rather than kept, so no pointer is left over
    // from an earlier test's workbench.
    AlignmentService* service() const { return (*wb)->alignmentService(); }
    ArrowStore* store() const { return (*wb)->arrows(); }
    void loadCurves();
    SManipulate* addStep(const QString& src, const QString& process, const QString& des);
    // The caller owns the two arrows in the returned list and must delete them; ArrowList is
    // handed back by value but holds plain pointers.
    ArrowList arrowPair(const QString& creator) const;
    // Copies of a pair to the window's total list; the pair itself goes.
    void appendArrowPair(const QString& creator);
};

namespace {

const QString h3 = QStringLiteral("https://h3.example.org:");

// A finished answer with the same arrow twice and no creator. The repetition shows whether a
// client drops duplicates, and the missing creator shows that the name found in the store later
// was put there by the client.
QByteArray doneBody()
{
    // The arrow runs from key 105 of Al-2 to key 100 of Al-1, the middle points of the two curves
    // that loadCurves() makes.
    const QJsonObject arrow{{"startCurve", "Al-2"},
                            {"endCurve", "Al-1"},
                            {"startPos", QJsonArray{105, 2}},
                            {"endPos", QJsonArray{100, 1}},
                            {"matchScore", 2.5}};
    return QJsonDocument(QJsonObject{{"status", "DONE"},
                                     {"arrowList", QJsonArray{arrow, arrow}},
                                     {"YaxisList", QJsonArray()}})
        .toJson();
}

} // namespace

void TestServicePanel::init()
{
    env = std::make_unique<TestEnvironment>();
    env->writeFile("tessaline.ini", "[service]\nhost1=h1.example.org\nhost2=h2.example.org\n"
                                    "host3=https://h3.example.org\n");
    wb = std::make_unique<TestWorkbench>(cDeveloper);
    // One fake serves all clients, so network->sent is a single sequence across them and
    // network->last() is the newest request of whichever client sent it.
    network = new FakeNetwork;
    for (Talvik88P2P* client : service()->clients)
        client->setNetworkAccessManager(network);
    // The exchange folder lies inside the test's own directory, so files saved through
    // saveFilePath stay apart from the user's.
    QDir(env->path()).mkpath("exchange");
    (*wb)->saveFilePath = env->filePath("exchange");
    // Opened after the network has been swapped, so a request made from here on meets the fake.
    helper = (*wb)->on_actionAuto_Process_Helper_2_triggered();
    // On a null helper QVERIFY returns here, before the next line would dereference it, and Qt
    // Test then skips the test function.
    QVERIFY(helper);
    panel = helper->servicePanel();
}

void TestServicePanel::cleanup()
{
    // The order matters: the clients inside the workbench still point to the network, and the
    // workbench was built on the environment's directory, so both have to outlive it.
    wb.reset();
    delete network;
    env.reset();
}

void TestServicePanel::loadCurves()
{
    // Both curves have one peak of 5 at their middle point, 100 for Al-1 and 105 for Al-2, so they
    // are the same shape shifted by 5.
    addCurve(wb->window, "Al-1", {0, 100, 200}, {1, 5, 1});
    addCurve(wb->window, "Al-2", {0, 105, 205}, {1, 5, 1});
}

SManipulate* TestServicePanel::addStep(const QString& src, const QString& process,
                                       const QString& des)
{
    return addHelperStep(helper, src, process, des);
}

void TestServicePanel::appendArrowPair(const QString& creator)
{
    const ArrowList pair = arrowPair(creator);
    (*wb)->appendArrowList_toTotalArrowList(pair);
    // Only the pointers' targets are freed; the list object itself is a local. This is sound as
    // long as the append goes on storing copies.
    qDeleteAll(pair.arrowList);
}

ArrowList TestServicePanel::arrowPair(const QString& creator) const
{
    ArrowList list;
    // Gives the arrows 100 to 110 and 200 to 210, both from Al-2 to Al-1.
    // redundantArrowsAreReported() expects these very numbers in its warning.
    for (double key : {100.0, 200.0}) {
        auto* arrow = new ArrowData(0, nullptr, "Al-2", "Al-1", QString());
        arrow->setStartKey(key);
        arrow->setEndKey(key + 10);
        arrow->setArrowCreator(creator);
        list.append(arrow);
    }
    return list;
}

void TestServicePanel::startsOnTheFirstMethod()
{
    QCOMPARE(helper->alignMethodComboBox()->currentIndex(), 0);
    // These two addresses belong to method 0; closingRestoresTheFirstMethod() expects the same
    // pair after the helper has closed.
    QCOMPARE(service()->client(3)->requestAP_url, h3 + "4001/pred");
    QCOMPARE(service()->client(2)->requestAP_url, h3 + "4002/key");
    const QStringList texts{"RoRuz Arrow", "Qor Arrow", "ZiDaraza Arrow", "Internal Arrow"};
    for (int id = 0; id < 4; ++id) {
        QCOMPARE(panel->arrowCheckBox(id)->text(), texts[id]);
        QVERIFY(!panel->arrowCheckBox(id)->isChecked());
    }
    // Box 0 is shown but disabled, box 1 is hidden together with its progress bar, and boxes 2 and
    // 3 can be used.
    QVERIFY(!panel->arrowCheckBox(0)->isEnabled());
    QVERIFY(panel->arrowCheckBox(2)->isEnabled());
    QVERIFY(panel->arrowCheckBox(3)->isEnabled());
    // isHidden() reports what was hidden on purpose. isVisible() would also be false for a child
    // of a window that is not shown.
    QVERIFY(panel->arrowCheckBox(1)->isHidden());
    QVERIFY(panel->progressBar(1)->isHidden());
    QVERIFY(!panel->progressBar(0)->isHidden());
    QVERIFY(panel->respondLabel(0)->isHidden());
    QVERIFY(panel->matchScoreSlider()->isHidden());
    QVERIFY(panel->dedupeCheckBox()->isHidden());
    QCOMPARE(panel->matchScoreSlider()->value(), 0);
    QCOMPARE(panel->matchScoreLabel()->text(), QStringLiteral("0"));
    // The checked "Dedupe" box has told client 0 to dedupe; its threshold is
    // its own until the slider moves.
    QVERIFY(panel->dedupeCheckBox()->isChecked());
    QVERIFY(service()->client(0)->isDedupedNeeded());
    QCOMPARE(service()->client(0)->getMatchedScore(), -1.0);
    QVERIFY(helper->isDedupeChecked());
    QCOMPARE(helper->getMatchScoreThreshold(), 0.0);
    QCOMPARE(panel->mappingTableButton()->text(), QStringLiteral("API Mapping Table"));
    QCOMPARE(panel->apiToManualButton()->text(), QStringLiteral("ApiArrow_to_ManualArrow"));
    QCOMPARE(panel->loadUserRevisedCheckBox()->text(), QStringLiteral("Load UserRevisedAPIArrow"));
}

// Each row gives the combo items to pick in order, then the expected request address of client 3,
// request address of client 2 and query address of client 2, and last whether box 2 is enabled.
void TestServicePanel::methodItemsRepointClients2And3_data()
{
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<bool>("client2Usable");
    // The combo starts on item 0, and picking the current item again emits no change. The detour
    // over item 1 makes the return to item 0 a real change that has to undo port 4003.
    QTest::newRow("Negative ions")
        << QList<int>{1, 0} << QStringList{h3 + "4001/pred", h3 + "4002/key", h3 + "4002/return/"}
        << true;
    // This method moves both clients: client 3 gets another path on port 4001, client 2 goes from
    // port 4002 to 4003.
    QTest::newRow("Tpower") << QList<int>{1}
                            << QStringList{h3 + "4001/Tp_pred", h3 + "4003/key",
                                           h3 + "4003/return/"}
                            << true;
    // Item 2 gives client 3 a new path but leaves client 2 where item 1 put it, on port 4003, and
    // disables its box.
    QTest::newRow("Cor after Tpower keeps client 2 on the second instance")
        << QList<int>{1, 2}
        << QStringList{h3 + "4001/Cor_pred", h3 + "4003/key", h3 + "4003/return/"} << false;
    // Picked straight from the first method, so client 2 is still on port 4002; its box is
    // disabled here as well.
    QTest::newRow("Model") << QList<int>{3}
                           << QStringList{h3 + "4001/model_pred", h3 + "4002/key",
                                          h3 + "4002/return/"}
                           << false;
}

void TestServicePanel::methodItemsRepointClients2And3()
{
    QFETCH(QList<int>, items);
    QFETCH(QStringList, addresses);
    QFETCH(bool, client2Usable);
    for (int item : items)
        helper->alignMethodComboBox()->setCurrentIndex(item);
    // The inner parentheses are needed: without them the macro would take the commas inside the
    // braces as separators between its own arguments.
    QCOMPARE((QStringList{service()->client(3)->requestAP_url, service()->client(2)->requestAP_url,
                          service()->client(2)->queryAPI_url}),
             addresses);
    QCOMPARE(panel->arrowCheckBox(2)->isEnabled(), client2Usable);
    QVERIFY(!panel->arrowCheckBox(0)->isEnabled());
    // Clients 0 and 1 have fixed addresses, which no row may change.
    QCOMPARE(service()->client(0)->requestAP_url, QStringLiteral("http://h1.example.org:8080/key"));
    QCOMPARE(service()->client(1)->requestAP_url,
             QStringLiteral("http://h2.example.org:2000/pred"));
}

// Leaves out loadCurves() on purpose: checking a box must then warn and stop before a request is
// sent or the progress display starts.
void TestServicePanel::boxWithoutCurves()
{
    panel->arrowCheckBox(2)->setChecked(true);
    QCOMPARE(wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb->prompter->lastMessage().text, QStringLiteral("Please load curves first"));
    // A maximum of 0 is how QProgressBar shows that it is busy, so 0 of 100 means idle.
    QCOMPARE(panel->progressBar(2)->maximum(), 100);
    QCOMPARE(panel->progressBar(2)->value(), 0);
    QVERIFY(panel->respondLabel(2)->isHidden());
    QVERIFY(panel->respondTimeLabel(2)->isHidden());
    QVERIFY(network->sent.isEmpty());
}

void TestServicePanel::boxRequestsShowsProgressAndMergesTheAnswer()
{
    loadCurves();
    addStep("Al-2", "88 Arrow Include Filter", "Al-1");
    // Al-3 is not loaded and *-1 is a pattern, yet both must arrive in the request's include list
    // exactly as written in the step.
    addStep("Al-3", "API Arrow Include Filter", "*-1");
    panel->arrowCheckBox(2)->setChecked(true);
    QCOMPARE(helper->apiModel(), QStringLiteral("ZiDaraza"));
    QCOMPARE(network->sent.size(), 1);
    QCOMPARE(network->sent.first().request.url(), QUrl(h3 + "4002/key"));
    // Both kinds of include step feed this one list, in the order of the steps.
    const QJsonArray include{QJsonObject{{"startCurveName", "Al-2"}, {"endCurveName", "Al-1"}},
                             QJsonObject{{"startCurveName", "Al-3"}, {"endCurveName", "*-1"}}};
    QCOMPARE(service()->client(2)->talvik88ArrowIncludeList, include);
    // Busy while the service works, with both labels.
    QCOMPARE(panel->progressBar(2)->maximum(), 0);
    QVERIFY(!panel->respondLabel(2)->isHidden());
    QVERIFY(!panel->respondTimeLabel(2)->isHidden());

    Talvik88P2P* client = service()->client(2);
    // With the timer stopped, the client asks again only when the test calls
    // queryTalvik88ArrayList(), so the sequence of requests does not depend on the clock.
    client->queryTimer->stop();
    // The requestId of this answer becomes the end of the next address: 4002/return/ and r1 make
    // 4002/return/r1.
    network->last()->answer(R"({"status":"PROCESSING","requestId":"r1"})");
    QCOMPARE(panel->respondLabel(2)->text(), QStringLiteral("PROCESSING"));
    QCOMPARE(panel->respondTimeLabel(2)->text(), QStringLiteral("1 sec"));
    client->queryTalvik88ArrayList();
    QCOMPARE(network->sent.last().request.url(), QUrl(h3 + "4002/return/r1"));
    network->last()->answer(doneBody());
    QCOMPARE(panel->progressBar(2)->maximum(), 100);
    QCOMPARE(panel->progressBar(2)->value(), 100);
    QVERIFY(panel->respondLabel(2)->isHidden());
    QCOMPARE(panel->respondTimeLabel(2)->text(), QStringLiteral("DONE"));
    // Both copies of the repeated arrow are kept, since client 2 has not been told to dedupe.
    QCOMPARE(store()->totalArrowList.count(), 2);
    // The answer names no creator, so this name comes from the client that asked.
    QCOMPARE(store()->totalArrowList.at(1)->getArrowCreator(), QStringLiteral("ZiDaraza"));
    QCOMPARE(wb->prompter->messageCount(), 0);
}

void TestServicePanel::uncheckingEndsTheRequestAndDropsTheArrows()
{
    loadCurves();
    // Arrows by Pruv belong to box 3, labelled "Internal Arrow": they survive the unchecking of
    // box 2 and go with that of box 3.
    appendArrowPair("Pruv");
    panel->arrowCheckBox(2)->setChecked(true);
    // Kept in a guarded pointer because ending the request may delete the reply as well as abort
    // it; the check below accepts either.
    QPointer<FakeReply> post = network->last();
    panel->arrowCheckBox(3)->setChecked(true);
    // The model name follows the box checked last.
    QCOMPARE(helper->apiModel(), QStringLiteral("Internal"));
    panel->arrowCheckBox(2)->setChecked(false);
    // Unchecking box 2 clears the name, even with box 3 still checked.
    QCOMPARE(helper->apiModel(), QString());
    QVERIFY(!post || post->aborted);
    QCOMPARE(panel->progressBar(2)->value(), 0);
    QCOMPARE(panel->progressBar(2)->maximum(), 100);
    // A later answer of client 2 is not heard; client 3's arrows stay.
    if (post)
        post->answer(doneBody());
    // These are the two Pruv arrows from the start of the test. Had client 2 still been listening,
    // doneBody() would have added two more.
    QCOMPARE(store()->totalArrowList.count(), 2);
    panel->arrowCheckBox(3)->setChecked(false);
    QCOMPARE(store()->totalArrowList.count(), 0);
    // The list of originals is kept in step with the total list, so a source's arrows have to
    // leave both.
    QCOMPARE(store()->originalTotalArrowList.count(), 0);
}

void TestServicePanel::changingTheMethodDropsACheckedSource()
{
    loadCurves();
    appendArrowPair("Pruv");
    // This second pair has a creator that does not belong to box 3, to show that the change of
    // method drops the arrows of the checked source alone: four before, two after.
    appendArrowPair("RoRuz");
    panel->arrowCheckBox(3)->setChecked(true);
    QCOMPARE(network->sent.last().request.url(), QUrl(h3 + "4001/pred"));
    helper->alignMethodComboBox()->setCurrentIndex(1);
    QVERIFY(!panel->arrowCheckBox(3)->isChecked());
    QCOMPARE(store()->totalArrowList.count(), 2);
    QCOMPARE(store()->totalArrowList.at(0)->getArrowCreator(), QStringLiteral("RoRuz"));
    QCOMPARE(service()->client(3)->requestAP_url, h3 + "4001/Tp_pred");
    // The box was unchecked by the change of method, so this is a real toggle and sends a new
    // request, now to the new address.
    panel->arrowCheckBox(3)->setChecked(true);
    QCOMPARE(network->sent.last().request.url(), QUrl(h3 + "4001/Tp_pred"));
}

// The same kind of failure is met twice. Outside batch mode it raises a message and is recorded;
// in batch mode it is recorded without a message, so that a run is not held up.
void TestServicePanel::failureOutsideAndInsideBatchMode()
{
    loadCurves();
    panel->arrowCheckBox(2)->setChecked(true);
    service()->client(2)->queryTimer->stop();
    network->last()->answer(
        R"({"status":"ERROR","errorMessage":"model crashed","requestId":"r7"})");
    // Put together from the client's creator name and the answer's errorMessage and requestId.
    const QString report =
        "Status: FAIL\nAPI_Creator: ZiDaraza\nErrorMessage: model crashed\nRequestId: r7";
    QCOMPARE(wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb->prompter->lastMessage().text, report);
    // Failures of a service request are recorded under 999 rather than under a step's id.
    QCOMPARE(helper->failedStepIds(), QList<int>{999});
    QCOMPARE(helper->failedStepMessages(), QStringList{report});
    QCOMPARE(
        panel->respondTimeLabel(2)->text(),
        QStringLiteral("FAIL__please check API error msg by redo this case in non_batch mode"));
    // A full bar means that the request has ended, not that it succeeded; the label beside it
    // tells which.
    QCOMPARE(panel->progressBar(2)->value(), 100);

    helper->setBatchMode(true);
    // The box is still checked after the failure, and setting it to checked again would emit
    // nothing, so it is unchecked first. Doing so leaves the recorded failure in place.
    panel->arrowCheckBox(2)->setChecked(false);
    panel->arrowCheckBox(2)->setChecked(true);
    service()->client(2)->queryTimer->stop();
    // An empty body counts as a failure too.
    network->last()->answer(QByteArray());
    // Still the one message from the first part of the test, while the list of failures below has
    // grown to two.
    QCOMPARE(wb->prompter->messageCount(), 1);
    QCOMPARE(helper->failedStepIds(), (QList<int>{999, 999}));
}

// What the developer service batch asks of the panel: the helper's batch
// mode, the helper's failures in order, and a box checked as a user checks
// it, anew when it is checked already, hidden and disabled boxes too.
void TestServicePanel::developerBatchHooks()
{
    // Calls go through the base type, so the test covers the interface and not just the concrete
    // panel.
    ServicePanel* hooks = panel;
    hooks->setBatchMode(true);
    QVERIFY(helper->isBatchMode());
    QVERIFY(hooks->isBatchMode());

    loadCurves();
    QVERIFY(!panel->arrowCheckBox(0)->isEnabled());
    // A disabled box refuses a user's click but not a call from code, which lets the batch reach
    // client 0.
    QVERIFY(hooks->checkArrowSource(0));
    QVERIFY(panel->arrowCheckBox(0)->isChecked());
    QCOMPARE(network->sent.size(), 1);
    QCOMPARE(network->sent.last().request.url(), QUrl("http://h1.example.org:8080/key"));
    QCOMPARE(helper->apiModel(), QStringLiteral("RoRuz"));
    // Checked already: the request runs again.
    QVERIFY(hooks->checkArrowSource(0));
    QCOMPARE(network->sent.size(), 2);
    service()->client(0)->queryTimer->stop();
    // Without a requestId in the answer the report ends in an empty "RequestId: " line, as
    // expected below.
    network->last()->answer(R"({"status":"ERROR","errorMessage":"model crashed"})");
    QCOMPARE(wb->prompter->messageCount(), 0);
    // Added after the service failure, to show that the messages come back in the order they were
    // recorded, whether from the service or a step.
    helper->addFailedStep(3, "fail__later step");
    QCOMPARE(hooks->failedStepMessages(),
             (QStringList{"Status: FAIL\nAPI_Creator: RoRuz\nErrorMessage: model "
                          "crashed\nRequestId: ",
                          "fail__later step"}));

    // Client 1's row is hidden; its box still asks it.
    QVERIFY(panel->arrowCheckBox(1)->isHidden());
    QVERIFY(hooks->checkArrowSource(1));
    QCOMPARE(network->sent.last().request.url(), QUrl("http://h2.example.org:2000/pred"));
    // Ids outside 0 to 3 are refused with false on either side of the range.
    QVERIFY(!hooks->checkArrowSource(4));
    QVERIFY(!hooks->checkArrowSource(-1));
    hooks->setBatchMode(false);
    QVERIFY(!helper->isBatchMode());
}

void TestServicePanel::onlyTheFirstServiceStepPlays()
{
    loadCurves();
    // Its source curve Al-9 is not loaded, so this step does not count as the first service step
    // and keeps its play button.
    SManipulate* missing = addStep("Al-9", "88 point-to-point align", "Al-1");
    // The process without the "88" or "API" prefix needs no service arrows and is left alone.
    SManipulate* plain = addStep("Al-2", "point-to-point align", "Al-1");
    SManipulate* first = addStep("Al-2", "88 point-to-point align", "Al-1");
    SManipulate* second = addStep("Al-2", "API point-to-point align", "Al-1");
    SManipulate* third = addStep("Al-1", "88 point-to-point align", "Al-2");
    // Checking a source is what updates the play buttons, so all steps have to exist before this
    // line.
    panel->arrowCheckBox(3)->setChecked(true);
    QVERIFY(missing->isPlayButtonEnabled());
    QVERIFY(plain->isPlayButtonEnabled());
    QVERIFY(first->isPlayButtonEnabled());
    QVERIFY(!second->isPlayButtonEnabled());
    QVERIFY(!third->isPlayButtonEnabled());
    // One entry for each step in order, repeats included. The step whose curve is not loaded keeps
    // its place with a marker text, so positions still match the steps.
    QCOMPARE(helper->getPointToPointSrcCurveIdList(),
             (QStringList{"Curve-9_NotFound", "2", "2", "2", "1"}));
}

void TestServicePanel::redundantArrowsAreReported()
{
    loadCurves();
    ArrowList arrows = arrowPair("RoRuz");
    // From [a, b] the insert makes [a, a, b]. Index 2 then holds b, and the append on the next
    // line makes [a, a, b, b].
    arrows.insert(1, arrows.at(0)->clone());
    arrows.append(arrows.at(2)->clone());
    (*wb)->appendArrowList_toTotalArrowList(arrows);
    qDeleteAll(arrows.arrowList);
    // The check runs as the box is checked, before any answer, and covers arrows already in the
    // list, whoever created them.
    panel->arrowCheckBox(3)->setChecked(true);
    QCOMPARE(wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    // Each doubled arrow is named once, and the two entries follow each other with no separator.
    QCOMPARE(wb->prompter->lastMessage().text,
             QStringLiteral("Please check redundancy arrow\nAl-2 (100.000000, 110.000000) Al-1"
                            "Al-2 (200.000000, 210.000000) Al-1"));
}

void TestServicePanel::dedupeAndMatchScoreReachClient0()
{
    panel->dedupeCheckBox()->setChecked(false);
    QVERIFY(!service()->client(0)->isDedupedNeeded());
    QVERIFY(!helper->isDedupeChecked());
    // The slider moves in whole hundredths: 125 stands for a score of 1.25.
    panel->matchScoreSlider()->setValue(125);
    QCOMPARE(panel->matchScoreLabel()->text(), QStringLiteral("1.25"));
    QCOMPARE(service()->client(0)->getMatchedScore(), 1.25);
    QCOMPARE(helper->getMatchScoreThreshold(), 1.25);
    // Both settings belong to client 0; the others keep the untouched score of -1 and do not
    // dedupe.
    for (int id = 1; id < 4; ++id) {
        QCOMPARE(service()->client(id)->getMatchedScore(), -1.0);
        QVERIFY(!service()->client(id)->isDedupedNeeded());
    }
}

void TestServicePanel::userRevisedArrowFile()
{
    loadCurves();
    addStep("Al-2", "88 point-to-point align", "Al-1");
    SManipulate* second = addStep("Al-2", "88 point-to-point align", "Al-1");
    const QJsonObject arrow{{"startCurve", "Al-2"},
                            {"endCurve", "Al-1"},
                            {"startPos", QJsonArray{105, 2}},
                            {"endPos", QJsonArray{100, 1}},
                            {"arrowCreator", "ZiDaraza"}};
    // An arrow from a curve to itself has to be left out on loading, so the three listed below
    // give two, and the repeated one stays twice.
    const QJsonObject same{{"startCurve", "Al-2"}, {"endCurve", "Al-2"}};
    const QJsonObject yaxis{{"startCurve", "Al-2"},
                            {"endCurve", "Al-1"},
                            {"YaxisRange", QJsonArray{3, 1}},
                            {"PosRange", QJsonArray{0, 205}}};
    // The file is looked up beside the last opened chain and carries its folder's name:
    // case/chain.txt leads to "case/case - UserRevisedApiArrowData.json".
    env->writeFile("case/case - UserRevisedApiArrowData.json",
                   QJsonDocument(QJsonObject{{"arrowList", QJsonArray{arrow, same, arrow}},
                                             {"YaxisList", QJsonArray{yaxis}}})
                       .toJson());
    (*wb)->lastOpenAutoProcessorPath = env->filePath("case/chain.txt");
    // Present beforehand to show that loading replaces the list: the count stays 2, but the
    // creator becomes ZiDaraza.
    appendArrowPair("RoRuz");

    panel->loadUserRevisedCheckBox()->setChecked(true);
    // A reference to the store's own list, not a copy, so the checks below see its present state.
    const ArrowList& total = store()->totalArrowList;
    QCOMPARE(total.count(), 2);
    QCOMPARE(total.at(0)->getArrowMemo(), QStringLiteral("UserRevisedArrow_Loaded"));
    QCOMPARE(total.at(0)->getArrowCreator(), QStringLiteral("ZiDaraza"));
    QCOMPARE(total.at(0)->getStartKey(), 105.0);
    QVERIFY(total.at(0)->getStartValueAxis());
    // The records run parallel to the arrows and must have the same count.
    QCOMPARE(total.recordList.size(), 2);
    QCOMPARE(store()->originalTotalArrowList.count(), 2);
    // The originals must be arrows of their own. A pointer shared by both lists would let a change
    // to one show in the other.
    QVERIFY(store()->originalTotalArrowList.at(0) != total.at(0));
    QCOMPARE(store()->totalYaxisList.count(), 1);
    // The first entry of YaxisRange, 3, is the start value, even though it is larger than the
    // second.
    QCOMPARE(store()->totalYaxisList.at(0)->getStartValue(), 3.0);
    QCOMPARE(store()->totalYaxisList.at(0)->getArrowMemo(),
             QStringLiteral("UserRevisedArrow_Loaded"));
    // Loading the file limits the service steps to the first one, just as checking an arrow box
    // does.
    QVERIFY(!second->isPlayButtonEnabled());

    panel->loadUserRevisedCheckBox()->setChecked(false);
    QVERIFY(store()->totalArrowList.isEmpty());
    QVERIFY(store()->totalYaxisList.isEmpty());

    // Without such a file the lists stay empty.
    QFile::remove(env->filePath("case/case - UserRevisedApiArrowData.json"));
    panel->loadUserRevisedCheckBox()->setChecked(true);
    QVERIFY(store()->totalArrowList.isEmpty());
    QVERIFY(store()->totalYaxisList.isEmpty());
}

void TestServicePanel::closingRestoresTheFirstMethod()
{
    // Arrows, name tables and a method other than the first are set up so that closing has
    // something to undo in each.
    appendArrowPair("RoRuz");
    service()->apiToLocalTable = QJsonObject{{"AL_S1", "Al-1"}};
    service()->localToApiTable = QJsonObject{{"Al-1", "AL_S1"}};
    helper->alignMethodComboBox()->setCurrentIndex(1);
    QCOMPARE(service()->client(2)->requestAP_url, h3 + "4003/key");
    helper->close();
    // Checked before the deferred deletion runs, so the reset has to be done by the closing itself
    // and not by a destructor.
    QCOMPARE(service()->client(2)->requestAP_url, h3 + "4002/key");
    QCOMPARE(service()->client(3)->requestAP_url, h3 + "4001/pred");
    QVERIFY(store()->totalArrowList.isEmpty());
    QVERIFY(service()->apiToLocalTable.isEmpty());
    QVERIFY(service()->localToApiTable.isEmpty());
    // No event loop is running here, so the pending deletion has to be delivered by hand before
    // the pointers can be seen to go null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!helper);
    QVERIFY(!service()->panel());
}

QTEST_MAIN(TestServicePanel)
#include "tst_servicepanel.moc"
