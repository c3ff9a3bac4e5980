// The running stand-in service under hostile requests, on free loopback
// ports: a request whose search would never end, lists and bodies larger
// than it allows, slow and idle connections, more bytes in flight than it
// allows, and SIGTERM while a request is at work.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <fcntl.h>

#include "standinserver.h"
#include "support/standinprocess.h"

class TestStandinService : public QObject
{
    Q_OBJECT
private slots:
    // A peer that closes while we still send must not end the test.
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }
    void endlessSearchAnswersFail();
    void oversizedRequests_data();
    void oversizedRequests();
    void slowAndIdleConnectionsAreCut();
    void bytesInFlightAreBounded();
    void sigtermEndsAJobAtWork();
    void connectionsNotYetAcceptedAreQueued();
};

namespace {

// How long a test waits for what it expects before it takes it as not
// coming: far beyond what it takes on a loaded machine.
constexpr int hangGuardMs = 10000;

// The stand-in on free ports with the given knobs (and ending by itself after
// two minutes), asked on the port that stands for 4001.
class Standin : public StandinProcess
{
public:
    explicit Standin(const QStringList& knobs = {})
        : StandinProcess(QStringLiteral(ALIGN_STANDIN), knobs, 120)
    {
    }
    int port() const { return StandinProcess::port(4001); }
    httplib::Client client(int seconds = 10) const
    {
        httplib::Client c("127.0.0.1", port());
        c.set_read_timeout(seconds, 0);
        c.set_write_timeout(seconds, 0);
        c.set_connection_timeout(seconds, 0);
        return c;
    }
};

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(TESSALINE_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject json(const std::string& text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// The status of a request answered directly.
QString directStatus(const Standin& standin)
{
    httplib::Client c = standin.client();
    const httplib::Result r = c.Post("/pred", smallStandinRequest(), "application/json");
    return r && r->status == 200 ? json(r->body).value("status").toString()
                                 : QStringLiteral("none");
}

// A connection of our own, bytes sent by hand.
class RawConnection
{
public:
    explicit RawConnection(int port)
    {
        m_sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(m_sock);
            m_sock = -1;
        }
    }
    ~RawConnection()
    {
        if (m_sock >= 0)
            ::close(m_sock);
    }
    bool isOpen() const { return m_sock >= 0; }
    int socket() const { return m_sock; }
    bool send(const std::string& text)
    {
        return ::send(m_sock, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    }
    // What the peer sent within `ms`, up to its close; closed tells whether
    // it closed.
    std::string receive(int ms, bool* closed = nullptr) { return read(ms, false, closed); }
    // One whole answer (its head and a body of its Content-Length), or what
    // came before the peer closed or the hang guard ran out.
    std::string answer(bool* closed = nullptr) { return read(hangGuardMs, true, closed); }

private:
    std::string read(int ms, bool oneAnswer, bool* closed)
    {
        std::string text;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        bool ended = false;
        while (!ended && !(oneAnswer && isWholeAnswer(text)) &&
               std::chrono::steady_clock::now() < until) {
            pollfd p{m_sock, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::recv(m_sock, buffer, sizeof(buffer), 0);
            if (n <= 0)
                ended = true;
            else
                text.append(buffer, size_t(n));
        }
        if (closed)
            *closed = ended;
        return text;
    }
    static bool isWholeAnswer(const std::string& text)
    {
        const size_t end = text.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        const std::string head =
            QByteArray::fromStdString(text.substr(0, end)).toLower().toStdString();
        const size_t at = head.find("\r\ncontent-length:");
        const size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 17));
        return text.size() >= end + 4 + length;
    }

    int m_sock = -1;
};

// Whichever of the connections has something to read first (its index), or
// -1 when none has within the hang guard.
int firstToAnswer(const std::vector<RawConnection*>& connections)
{
    std::vector<pollfd> polls;
    for (RawConnection* c : connections)
        polls.push_back(pollfd{c->socket(), POLLIN, 0});
    if (::poll(polls.data(), nfds_t(polls.size()), hangGuardMs) <= 0)
        return -1;
    for (size_t i = 0; i < polls.size(); ++i)
        if (polls[i].revents)
            return int(i);
    return -1;
}

} // namespace

void TestStandinService::endlessSearchAnswersFail()
{
    Standin standin;
    QVERIFY(standin.isReady());
    const QByteArray request = fixture("standin_far_apart_keys.json");
    QVERIFY(!request.isEmpty());
    httplib::Client c = standin.client();
    const httplib::Result accepted = c.Post("/key", request.toStdString(), "application/json");
    QVERIFY(accepted);
    const QString id = json(accepted->body).value("requestId").toString();
    QCOMPARE(json(accepted->body).value("status").toString(), QStringLiteral("PROCESSING"));
    QJsonObject answer;
    for (int poll = 0; poll < 10; ++poll) {
        const httplib::Result r = c.Get(("/return/" + id).toStdString().c_str());
        QVERIFY(r);
        answer = json(r->body);
        if (answer.value("status").toString() != QLatin1String("PROCESSING"))
            break;
    }
    QCOMPARE(answer.value("status").toString(), QStringLiteral("FAIL"));
    QCOMPARE(answer.value("errorMessage").toString(),
             QStringLiteral("pairs left out: Al-2 onto Al-1: the curves lie too far apart (keys "
                            "up to 2e+16) for a search step of 1"));
    QCOMPARE(directStatus(standin), QStringLiteral("DONE"));
    QVERIFY(standin.terminate(hangGuardMs));
    QVERIFY(standin.endedInOrder());
}

void TestStandinService::oversizedRequests_data()
{
    QTest::addColumn<QString>("memoryMiB");
    QTest::addColumn<qint64>("numbers");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errorMessage");
    // 30 MiB in flight: bodies up to 10 MiB; the list is 24 MB of "0,".
    QTest::newRow("body above the bound, announced")
        << "30" << qint64(12) * 1000 * 1000 << true << 413 << QString();
    QTest::newRow("body above the bound, streamed without a length")
        << "30" << qint64(12) * 1000 * 1000 << false << 413 << QString();
    // 120 MiB in flight: bodies up to 40 MiB take a list one number longer
    // than a list may be, which is refused before room is made for it.
    QTest::newRow("list above the bound")
        << "120" << (qint64(1) << 24) + 1 << true << 200
        << "invalid request at byte 47: a list of more than 16777216 numbers";
}

void TestStandinService::oversizedRequests()
{
    QFETCH(QString, memoryMiB);
    QFETCH(qint64, numbers);
    QFETCH(bool, announced);
    QFETCH(int, status);
    QFETCH(QString, errorMessage);
    Standin standin({"--memory-mib", memoryMiB});
    QVERIFY(standin.isReady());
    // {"requestData":{"curveList":[{"curveData":{"x":[0,0,...,0],"y":[]}}]}}
    const std::string head = "{\"requestData\":{\"curveList\":[{\"curveData\":{\"x\":[";
    const std::string tail = "],\"y\":[]}}]}}";
    const size_t length = head.size() + size_t(2 * numbers - 1) + tail.size();
    // The list is made as it is sent, a MiB at a time.
    const std::string zeros = [] {
        std::string piece;
        for (int i = 0; i < (1 << 19); ++i)
            piece += "0,";
        return piece;
    }();
    auto piece = [&](size_t offset, std::string& out) {
        out.clear();
        if (offset < head.size()) {
            out = head;
            return;
        }
        const size_t listEnd = head.size() + size_t(2 * numbers - 1);
        if (offset < listEnd) {
            out = zeros.substr(0, std::min(zeros.size(), listEnd - offset));
            return;
        }
        out = tail.substr(offset - listEnd);
    };
    httplib::Client c = standin.client(60);
    std::string out;
    const httplib::Result r = announced ? c.Post(
                                              "/pred", length,
                                              [&](size_t offset, size_t, httplib::DataSink& sink) {
                                                  piece(offset, out);
                                                  return sink.write(out.data(), out.size());
                                              },
                                              "application/json")
                                        : c.Post(
                                              "/pred",
                                              [&](size_t offset, httplib::DataSink& sink) {
                                                  if (offset >= length) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  piece(offset, out);
                                                  return sink.write(out.data(), out.size());
                                              },
                                              "application/json");
    // A body refused before it is read is still answered: the client that
    // goes on sending it reads the refusal afterwards.
    QVERIFY2(r, httplib::to_string(r.error()).c_str());
    if (status == 200) {
        QCOMPARE(r->status, 200);
        QCOMPARE(json(r->body).value("status").toString(), QStringLiteral("FAIL"));
        QCOMPARE(json(r->body).value("errorMessage").toString(), errorMessage);
    } else {
        QCOMPARE(r->status, status);
        QCOMPARE(QString::fromStdString(r->body),
                 QStringLiteral("align-standin: a body above 10 MiB is refused\n"));
    }
    // The service stays up and answers the next request.
    QVERIFY(standin.isRunning());
    QCOMPARE(directStatus(standin), QStringLiteral("DONE"));
}

void TestStandinService::slowAndIdleConnectionsAreCut()
{
    Standin standin({"--connections", "4", "--request-seconds", "1"});
    QVERIFY(standin.isReady());
    // Four connections take all four workers of the port: connections are
    // accepted in the order they came, so these four are the first served.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<RawConnection>(standin.port()));
        QVERIFY(held.back()->isOpen());
    }
    // One more is answered 503 and closed, not queued behind them.
    {
        RawConnection extra(standin.port());
        QVERIFY(extra.send("GET /return/x HTTP/1.1\r\nHost: a\r\n\r\n"));
        bool closed = false;
        const std::string answer = extra.receive(hangGuardMs, &closed);
        QVERIFY2(answer.rfind("HTTP/1.1 503", 0) == 0, answer.c_str());
        QVERIFY(closed);
    }
    // Two stay idle, two send their request a byte at a time: the trickle is
    // cut though it never stops sending (the request has a second to
    // arrive), the idle ones after three seconds of silence.
    held[2]->send("P");
    held[3]->send("P");
    // Without those bounds a connection would stay open past the hang guard.
    QElapsedTimer timer;
    timer.start();
    std::vector<bool> closed(4, false);
    while (timer.elapsed() < 3 * hangGuardMs &&
           std::find(closed.begin(), closed.end(), false) != closed.end()) {
        for (int i = 0; i < 4; ++i) {
            if (closed[i])
                continue;
            if (i >= 2)
                held[i]->send("O");
            bool ended = false;
            held[i]->receive(100, &ended);
            closed[i] = ended;
        }
    }
    QCOMPARE(closed, std::vector<bool>(4, true));
    QCOMPARE(directStatus(standin), QStringLiteral("DONE"));
}

void TestStandinService::bytesInFlightAreBounded()
{
    // 30 MiB in flight: a 9 MiB body holds 27 of them while it arrives.
    Standin standin({"--memory-mib", "30"});
    QVERIFY(standin.isReady());
    const std::string head = "POST /pred HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n"
                             "Content-Length: ";
    // A second request of 2 MiB is refused as soon as its length is known,
    // before its body is sent. The two heads are read on two threads of the
    // stand-in: whichever comes second is refused at once. When that was the
    // large one, the small one's body is sent and answered, so that its share
    // is back before both are sent again.
    const std::string padded =
        std::string(2097152 - smallStandinRequest().size(), ' ') + smallStandinRequest();
    std::unique_ptr<RawConnection> big;
    std::string refused;
    for (int round = 0; round < 20 && refused.empty(); ++round) {
        big = std::make_unique<RawConnection>(standin.port());
        QVERIFY(big->send(head + "9437184\r\n\r\n{\"requestData\""));
        RawConnection second(standin.port());
        QVERIFY(second.send(head + "2097152\r\n\r\n"));
        const int first = firstToAnswer({big.get(), &second});
        QVERIFY(first >= 0);
        if (first == 1) {
            refused = second.answer();
        } else {
            QVERIFY(second.send(padded));
            QVERIFY(second.answer().rfind("HTTP/1.1 200", 0) == 0);
        }
    }
    QVERIFY2(refused.rfind("HTTP/1.1 503", 0) == 0, refused.c_str());
    QVERIFY2(refused.find("\r\n\r\nalign-standin: too many bytes in flight\n") != std::string::npos,
             refused.c_str());
    // The large one's share comes back when it goes: the 2 MiB request is
    // then taken and answered.
    big.reset();
    const auto paddedStatus = [&] {
        httplib::Client c = standin.client();
        const httplib::Result r = c.Post("/pred", padded, "application/json");
        return r && r->status == 200 ? json(r->body).value("status").toString()
                                     : QStringLiteral("none");
    };
    QTRY_COMPARE_WITH_TIMEOUT(paddedStatus(), QStringLiteral("DONE"), hangGuardMs);
    QCOMPARE(directStatus(standin), QStringLiteral("DONE"));
}

void TestStandinService::sigtermEndsAJobAtWork()
{
    Standin standin({"--threads", "1"});
    QVERIFY(standin.isReady());
    httplib::Client c = standin.client();
    const httplib::Result accepted = c.Post("/key", busyStandinRequest(), "application/json");
    QVERIFY(accepted);
    const QString id = json(accepted->body).value("requestId").toString();
    const httplib::Result poll = c.Get(("/return/" + id).toStdString().c_str());
    QVERIFY(poll);
    QCOMPARE(json(poll->body).value("status").toString(), QStringLiteral("PROCESSING"));
    // The job has half a minute of work left: a stand-in that waited for it
    // would still run when the hang guard runs out.
    QVERIFY(standin.terminate(hangGuardMs));
    QVERIFY(standin.endedInOrder());
}

void TestStandinService::connectionsNotYetAcceptedAreQueued()
{
    // A port bound and not yet served: every connection waits in the queue
    // of those not accepted. Many clients connecting at once on a busy
    // machine meet such a moment; a connection that finds the queue full
    // is dropped and tries again a second or more later, or fails.
    StandinServer server(StandinServer::Limits{});
    const int port = server.bindLoopback(0);
    QVERIFY(port > 0);
    const int clients = 64;
    std::vector<int> socks;
    for (int i = 0; i < clients; ++i) {
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL) | O_NONBLOCK);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socks.push_back(sock);
    }
    // Nothing is ever accepted, so a connection dropped from a full queue
    // finds it full on every try and is still not made when the hang guard
    // runs out.
    int connected = 0;
    std::vector<pollfd> pending;
    for (const int sock : socks)
        pending.push_back(pollfd{sock, POLLOUT, 0});
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangGuardMs);
    while (!pending.empty() && std::chrono::steady_clock::now() < until) {
        if (::poll(pending.data(), nfds_t(pending.size()), 100) <= 0)
            continue;
        for (auto p = pending.begin(); p != pending.end();) {
            if (!p->revents) {
                ++p;
                continue;
            }
            int error = 0;
            socklen_t length = sizeof(error);
            if (::getsockopt(p->fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
                ++connected;
            p = pending.erase(p);
        }
    }
    for (const int sock : socks)
        ::close(sock);
    QCOMPARE(connected, clients);
}

QTEST_GUILESS_MAIN(TestStandinService)
#include "tst_standinservice.moc"
