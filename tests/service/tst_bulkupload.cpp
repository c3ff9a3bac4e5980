#include <QDir>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "service/bulkuploadaccessmanager.h"

// The service clients' posts to an http address, sent by the HTTP library in
// large pieces, against a plain HTTP peer on the loopback address.
class TestBulkUpload : public QObject
{
    Q_OBJECT
private slots:
    void postGivesTheWholeBodyAndTheAnswer_data();
    void postGivesTheWholeBodyAndTheAnswer();
    void abortEndsATransferThatGetsNoAnswer();
    void refusedConnectionIsAnError();
};

namespace {

// Reads one request (head and a body of its Content-Length) and answers it
// with the given status and answer, or not at all.
class OnePeer : public QObject
{
public:
    explicit OnePeer(int status = 200, QByteArray answer = QByteArray(), bool answers = true)
        : m_status(status), m_answer(std::move(answer)), m_answers(answers)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, [this] { read(); });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QByteArray head;
    QByteArray body;
    bool complete = false;

private:
    void read()
    {
        m_bytes += m_socket->readAll();
        const int end = m_bytes.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        head = m_bytes.left(end);
        qint64 length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (m_bytes.size() - end - 4 < length)
            return;
        body = m_bytes.mid(end + 4, int(length));
        complete = true;
        if (!m_answers)
            return;
        m_socket->write("HTTP/1.1 " + QByteArray::number(m_status) +
                        " Status\r\nContent-Type: "
                        "application/json\r\nContent-Length: " +
                        QByteArray::number(m_answer.size()) + "\r\nConnection: close\r\n\r\n" +
                        m_answer);
        m_socket->disconnectFromHost();
    }

public:
    // The connection was closed from the other side.
    bool closedByClient() const
    {
        return m_socket && m_socket->state() == QAbstractSocket::UnconnectedState;
    }

private:
    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_bytes;
    int m_status;
    QByteArray m_answer;
    bool m_answers;
};

QByteArray patterned(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7 + i / 4099) % 26);
    return bytes;
}

// The ids of this process's threads, as the system lists them.
QSet<QString> threadIds()
{
    const QStringList ids =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.begin(), ids.end());
}

// Whether any of the threads still runs.
bool anyRuns(const QSet<QString>& threads)
{
    return threadIds().intersects(threads);
}

QNetworkRequest jsonRequest(const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Content-Type", "application/json");
    return request;
}

} // namespace

void TestBulkUpload::postGivesTheWholeBodyAndTheAnswer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("error");
    const int piece = int(BulkUploadAccessManager::pieceSize);
    QTest::newRow("a small body") << 100 << 200 << int(QNetworkReply::NoError);
    // Three pieces, the last one short.
    QTest::newRow("a body of several pieces")
        << 2 * piece + 12345 << 200 << int(QNetworkReply::NoError);
    // The answer of a failing service is read as Qt's reply gives it.
    QTest::newRow("a service error") << 1000 << 500 << int(QNetworkReply::InternalServerError);
}

void TestBulkUpload::postGivesTheWholeBodyAndTheAnswer()
{
    QFETCH(int, size);
    QFETCH(int, status);
    QFETCH(int, error);
    const QByteArray answer = R"({"status":"PROCESSING","requestId":"r1"})";
    OnePeer peer(status, answer);
    BulkUploadAccessManager manager;
    const QByteArray body = patterned(size);
    QNetworkReply* reply = manager.post(
        jsonRequest(QStringLiteral("http://127.0.0.1:%1/key?x=1").arg(peer.port())), body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QSignalSpy uploaded(reply, &QNetworkReply::uploadProgress);
    QVERIFY(finished.wait(30000) || finished.count() == 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(peer.complete);
    QVERIFY(peer.head.startsWith("POST /key?x=1 HTTP/1.1\r\n"));
    QVERIFY(peer.head.contains("Content-Type: application/json"));
    QVERIFY(peer.body == body);
    // Each piece was reported, the last one with the whole body.
    QCOMPARE(uploaded.count(), int((size + BulkUploadAccessManager::pieceSize - 1) /
                                   BulkUploadAccessManager::pieceSize));
    QCOMPARE(uploaded.last().at(0).toLongLong(), qint64(size));
    QCOMPARE(uploaded.last().at(1).toLongLong(), qint64(size));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(int(reply->error()), error);
    QCOMPARE(reply->readAll(), answer);
    QVERIFY(reply->isFinished());
    delete reply;
}

void TestBulkUpload::abortEndsATransferThatGetsNoAnswer()
{
    OnePeer peer(200, QByteArray(), false);
    BulkUploadAccessManager manager;
    // Threads of the earlier tests may still be ending: the sending thread is
    // the one that is new.
    const QSet<QString> before = threadIds();
    QNetworkReply* reply = manager.post(
        jsonRequest(QStringLiteral("http://127.0.0.1:%1/key").arg(peer.port())), patterned(5000));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QTRY_VERIFY_WITH_TIMEOUT(peer.complete, 20000);
    // The sending thread waits for an answer that never comes (its own
    // time-out is an hour).
    const QSet<QString> sending = threadIds() - before;
    QCOMPARE(sending.size(), 1);
    QElapsedTimer ended;
    ended.start();
    reply->abort();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    delete reply;
    // The sending thread is cut off, not waited for: abort() comes back
    // (a hang guard) and then the connection closes and the thread ends.
    QVERIFY(ended.elapsed() < 10000);
    QTRY_VERIFY_WITH_TIMEOUT(peer.closedByClient(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!anyRuns(sending), 10000);
    // Nothing of the ended transfer reaches the deleted reply.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestBulkUpload::refusedConnectionIsAnError()
{
    quint16 port = 0;
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    BulkUploadAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.post(jsonRequest(QStringLiteral("http://127.0.0.1:%1/key").arg(port)), "{}"));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(20000) || finished.count() == 1);
    QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
    QCOMPARE(reply->readAll(), QByteArray());
}

QTEST_GUILESS_MAIN(TestBulkUpload)
#include "tst_bulkupload.moc"
