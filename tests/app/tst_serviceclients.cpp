/*
 * Checks the service clients that a workbench sets up: the addresses built from the settings, the
 * names curves are sent under, the wording of the waiting time, the JSON of a request and the
 * moments at which polling stops. Cases that need a configured window create a TestEnvironment
 * first, write its files and then build a TestWorkbench on top; the others set the fields of a
 * bare Talvik88P2P directly. A function ending in _data supplies the rows that its namesake
 * fetches by column name.
 */
#include <QErrorMessage>
#include <QTest>

#include <QTimer>

#include "app/vorlixworkbench.h"
#include "service/alignmentservice.h"
#include "service/serviceendpoints.h"
#include "service/talvik88p2p.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

class TestServiceClients : public QObject
{
    Q_OBJECT
private slots:
    void fourClientsConfiguredAndIdle();
    void hostsFromTheSettingsFile_data();
    void hostsFromTheSettingsFile();
    void curveNameAsSent_data();
    void curveNameAsSent();
    void respondTime_data();
    void respondTime();
    void requestObject();
    void pollWithoutQueryUrlStopsTimer();
    void tipTexts();
};

void TestServiceClients::fourClientsConfiguredAndIdle()
{
    TestEnvironment env;
    // Written before the workbench is built, because the addresses compared below come from this
    // file and the clients already hold them when the workbench is ready.
    env.writeFile(QStringLiteral("tessaline.ini"),
                  "[service]\nhost1=127.0.0.1\nhost2=127.0.0.1\nhost3=127.0.0.1\n");
    TestWorkbench wb;
    // The position in each of these lists is the client's id, so entry 2 of every list describes
    // the client with apiP2PId 2. Reordering one list alone breaks the pairing.
    const QStringList creators = {"RoRuz", "Qor", "ZiDaraza", "Pruv"};
    const QList<QColor> colors = {QColor(230, 92, 0), QColor(255, 108, 55), QColor(128, 51, 0),
                                  QColor(60, 179, 113)};
    const QStringList requests = {"http://127.0.0.1:8080/key", "http://127.0.0.1:2000/pred",
                                  "http://127.0.0.1:4002/key", "http://127.0.0.1:4001/pred"};
    // Clients 1 and 3 have a request address but an empty query address.
    // pollWithoutQueryUrlStopsTimer() shows what a poll does in that state.
    const QStringList queries = {"http://127.0.0.1:8080/return/", QString(),
                                 "http://127.0.0.1:4002/return/", QString()};
    const QList<Talvik88P2P*> clients = wb->alignmentService()->clients;
    QCOMPARE(clients.size(), 4);
    for (int id = 0; id < 4; ++id) {
        Talvik88P2P* client = clients.at(id);
        QCOMPARE(client->parent(), wb->alignmentService());
        QCOMPARE(client->apiP2PId, id);
        QCOMPARE(client->arrowCreator, creators.at(id));
        QCOMPARE(client->creatorColor, colors.at(id));
        QCOMPARE(client->requestAP_url, requests.at(id));
        QCOMPARE(client->queryAPI_url, queries.at(id));
        // The interval is in milliseconds, so a running timer polls once a second. It must be
        // stopped at this point, as nothing has been requested yet.
        QCOMPARE(client->queryTimer->interval(), 1000);
        QVERIFY(!client->queryTimer->isActive());
        QVERIFY(client->requestObject().isEmpty());
        // Every client's signals reach the window.
        QVERIFY(QObject::disconnect(client, &Talvik88P2P::respondTime, wb.window,
                                    &VorlixWorkbench::talvik88P2PRespondTime));
    }
    QCOMPARE(wb->getTalvik88P2P(), clients.first());
}

void TestServiceClients::hostsFromTheSettingsFile_data()
{
    QTest::addColumn<QString>("host3");
    QTest::addColumn<QString>("request3");
    QTest::newRow("configured host") << "align.example.org" << "http://align.example.org:4001/pred";
    QTest::newRow("address") << "10.1.2.3" << "http://10.1.2.3:4001/pred";
    QTest::newRow("https") << "https://align.example.org" << "https://align.example.org:4001/pred";
    // Anything that would change the scheme, port or path is not taken: the
    // client has no address.
    QTest::newRow("path in the host") << "evil.org/x?" << "";
    QTest::newRow("port in the host") << "host:99" << "";
    QTest::newRow("credentials") << "user@host" << "";
    QTest::newRow("not set") << "" << "";
}

void TestServiceClients::hostsFromTheSettingsFile()
{
    QFETCH(QString, host3);
    QFETCH(QString, request3);
    TestEnvironment env;
    const QString settings = env.writeFile(QStringLiteral("service.ini"),
                                           "[service]\nhost3=" + host3.toUtf8() + "\n");
    // The rows share one process, so they can pass only if the settings are looked up again after
    // the variable changes. The earlier value is written back before the first comparison, because
    // a failing QCOMPARE leaves the function and would carry this row's file into later cases.
    const QByteArray previous = qgetenv("TESSALINE_SETTINGS");
    qputenv("TESSALINE_SETTINGS", settings.toUtf8());
    const QString request = ServiceEndpoints::requestUrl(3);
    const QString first = ServiceEndpoints::requestUrl(0);
    qputenv("TESSALINE_SETTINGS", previous);
    QCOMPARE(request, request3);
    // With host3 as the one entry in the file, client 0 has no host to build an address from.
    QCOMPARE(first, QString());
    // The ids end at 3, so 4 is out of range and yields an empty address instead of an error.
    QCOMPARE(ServiceEndpoints::requestUrl(4), QString());
}

void TestServiceClients::curveNameAsSent_data()
{
    QTest::addColumn<QString>("apiToLocal");
    QTest::addColumn<QString>("localToApi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sent");
    // JSON objects written as "key=value" pairs.
    QTest::newRow("mapped local name") << "Al-1=Al-2" << "Al-2=Al-1" << "Al-2" << "Al-1";
    // Al-2 already goes out as Al-1, so a local curve that is really called Al-1 would collide
    // with it. It is sent as Al-1_old to keep the two apart.
    QTest::newRow("local name that is another's API name") << "Al-1=Al-2" << "Al-2=Al-1" << "Al-1"
                                                           << "Al-1_old";
    // The API table maps Al-1 to itself, and that decides the result: the Ga-1 in the other table
    // is not used.
    QTest::newRow("name mapped to itself") << "Al-1=Al-1" << "Al-1=Ga-1" << "Al-1" << "Al-1";
    QTest::newRow("unmapped") << "Al-1=Al-2" << "Al-2=Al-1" << "In-1" << "In-1";
}

// Splits the text at commas and each piece at its first equals sign, so "a=b=c" gives the key a
// with the value "b=c". Empty text gives an empty object, and a repeated key keeps its last value.
static QJsonObject pairs(const QString& text)
{
    QJsonObject object;
    for (const QString& pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        object.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return object;
}

void TestServiceClients::curveNameAsSent()
{
    QFETCH(QString, apiToLocal);
    QFETCH(QString, localToApi);
    QFETCH(QString, name);
    QFETCH(QString, sent);
    Talvik88P2P client;
    client.apiToLocalTable = pairs(apiToLocal);
    client.localToApiTable = pairs(localToApi);
    QCOMPARE(client.MappingTable_to_API(name), sent);
}

void TestServiceClients::respondTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0 sec";
    QTest::newRow("59") << 59 << "59 sec";
    // Minutes appear from 60 on, and the seconds stay visible even when they are 0. For example
    // 125 is 2 times 60 plus 5, and 3600 stays at 60 minutes because there is no hour part.
    QTest::newRow("60") << 60 << "1 min 0 sec";
    QTest::newRow("125") << 125 << "2 min 5 sec";
    QTest::newRow("3600") << 3600 << "60 min 0 sec";
}

void TestServiceClients::respondTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    Talvik88P2P client;
    client.elapsedSeconds = seconds;
    QCOMPARE(client.getRespondTime(), text);
}

void TestServiceClients::requestObject()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* linear = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {10, 20});
    QCPGraph* empty = addCurve(wb.window, QStringLiteral("Al-1"), {}, {});
    // The two value axes get different scales and the empty curve moves to the second one. The log
    // flag must therefore follow each curve's own axis; one flag for the whole chart would fail
    // one of the two checks.
    wb->getCustomPlot()->yAxis->setScaleType(QCPAxis::stLinear);
    QCPAxis* y2 = wb->getCustomPlot()->yAxis2;
    y2->setScaleType(QCPAxis::stLogarithmic);
    empty->setValueAxis(y2);
    Talvik88P2P* client = wb->alignmentService()->client(1);
    const QJsonObject request = client->getTalvik88RequestObj({linear, empty});
    const QJsonArray curves = request.value("requestData").toObject().value("curveList").toArray();
    QCOMPARE(curves.size(), 2);
    const QJsonObject first = curves.at(0).toObject();
    QCOMPARE(first.value("name").toString(), QStringLiteral("B-1"));
    QCOMPARE(first.value("curveData").toObject().value("x").toArray(), QJsonArray({1, 2}));
    QCOMPARE(first.value("curveData").toObject().value("y").toArray(), QJsonArray({10, 20}));
    QCOMPARE(first.value("isInLogAxis").toBool(), false);
    const QJsonObject second = curves.at(1).toObject();
    // A curve without points still gets its entry, with empty arrays, so the entries stay in step
    // with the list of graphs passed in.
    QCOMPARE(second.value("curveData").toObject().value("x").toArray(), QJsonArray());
    QCOMPARE(second.value("isInLogAxis").toBool(), true);
    // Building a request sends nothing and changes nothing in the client.
    QVERIFY(client->requestObject().isEmpty());
    QVERIFY(!client->queryTimer->isActive());
    // toArray() also returns an empty array for an absent value, so this shows that no curve is
    // listed, not that the key is present.
    QCOMPARE(client->getTalvik88RequestObj({}).value("requestData").toObject().value("curveList").toArray(),
             QJsonArray());
}

void TestServiceClients::pollWithoutQueryUrlStopsTimer()
{
    Talvik88P2P client;
    client.queryTimer->start();
    // queryAPI_url is still empty here, so there is nothing to ask and the poll ends the timer
    // itself.
    client.queryTalvik88ArrayList();
    QVERIFY(!client.queryTimer->isActive());
    // Without a request id yet, a poll with a query URL waits for the next tick.
    client.queryAPI_url = QStringLiteral("http://127.0.0.1:8080/return/");
    // The first poll stopped the timer, so it has to run again before the next check means
    // anything.
    client.queryTimer->start();
    client.queryTalvik88ArrayList();
    QVERIFY(client.queryTimer->isActive());
    // Once isReady is set, the next poll stops the timer although a query address is there.
    client.isReady = true;
    client.queryTalvik88ArrayList();
    QVERIFY(!client.queryTimer->isActive());
}

void TestServiceClients::tipTexts()
{
    TestEnvironment env;
    TestWorkbench wb;
    QVERIFY(wb->mqwArrowTip && wb->mqwArrowTip->parent() == wb.window);
    QCOMPARE(wb->mqwArrowTipText,
             QStringLiteral("Please be aware that ONE MQW Arrow is useless...\nMQW Arrow should be "
                            "created pairwise.\nWhen you create an MQW Arrow,\nyou should create the "
                            "corresponding MQW Arrow(another one) immediately.\n"));
}

// Supplies main() with the application object that the widgets need. The .moc file has to be
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestServiceClients)
#include "tst_serviceclients.moc"
