// The stand-in alignment service: pairing the curves of a large request,
// and a load run of the running program on the loopback interface.
//   bench_standin [curves] [seconds] [runs] [--quick]
// Pairing: 16,000 curves of 100 points, two measurements of 8,000 curves
// each, of which 16 elements meet (median of 5 runs after a warm-up). Load:
// 64 clients for 60 s on one port of the stand-in (on free loopback ports):
// 40 send small requests answered at once ("/pred"), 8 send them through
// "/key" and poll, 8 send theirs slowly, a piece every 100 ms, and 8 hold a
// connection open sending one byte a second, which the stand-in must cut.
// Prints the requests answered of those sent, the connections cut, the
// stand-in's peak resident memory and how long it took to end on SIGTERM
// after the load; and how long it takes to end on SIGTERM with a job at work
// beside the same when idle (median of [runs] each, 5 by default).
// --quick pairs 4,000 curves, loads for 5 s and ends once each way.
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "benchsupport.h"
#include "service/servicerequestreader.h"
#include "standinaligner.h"
#include "support/standinprocess.h"

namespace {

using Clock = std::chrono::steady_clock;

ServiceRequestReader::Curve smallCurve(const QString& name, int points)
{
    ServiceRequestReader::Curve c;
    c.name = name;
    for (int i = 0; i < points; ++i) {
        c.keys.append(i);
        c.values.append(100 + (i % 20) * 10);
    }
    return c;
}

double pairSeconds(int curves, int runs, int* arrows)
{
    QVector<ServiceRequestReader::Curve> request;
    const int half = curves / 2;
    for (int m = 1; m <= 2; ++m)
        for (int i = 0; i < half; ++i) {
            // Only the first 16 elements of the second measurement have a
            // partner in the first.
            const QString element =
                m == 1 || i < 16 ? QStringLiteral("E%1").arg(i) : QStringLiteral("F%1").arg(i);
            request.append(smallCurve(element + QStringLiteral("-%1").arg(m), 100));
        }
    return medianMs(runs, [&] { *arrows = StandinAligner::align(request, 4).yaxisList.size(); }) /
           1000.0;
}

std::string statusOf(const std::string& body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body))
        .object()
        .value("status")
        .toString()
        .toStdString();
}

int connectTo(int port)
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(sock);
        return -1;
    }
    timeval wait{10, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    return sock;
}

long residentKbOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct LoadFigures
{
    long sent = 0;
    long answered = 0;
    long cut = 0;
    long busy = 0;   // answered 503
    long broken = 0; // the connection failed or no answer came within 10 s
    long other = 0;
    long peakKb = 0;
    qint64 endMs = -1;
};

LoadFigures load(int seconds)
{
    LoadFigures figures;
    StandinProcess standin(QStringLiteral(ALIGN_STANDIN), {}, seconds + 60);
    if (!standin.isReady()) {
        std::fprintf(stderr, "bench_standin: the stand-in did not start\n");
        return figures;
    }
    const int port = standin.port(4001);
    const qint64 pid = standin.processId();
    const std::string request = smallStandinRequest();
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    std::atomic<long> sent{0}, answered{0}, cut{0};
    // What became of the requests not answered.
    std::atomic<long> busy{0}, broken{0}, other{0};
    auto unanswered = [&](const httplib::Result& r) {
        if (!r)
            ++broken;
        else if (r->status == 503)
            ++busy;
        else
            ++other;
    };
    std::atomic<long> peakKb{0};
    std::vector<std::thread> clients;
    // At most this many requests per client, whatever the speed.
    const long maxPerClient = 200000;
    for (int c = 0; c < 48; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(10, 0);
            for (long n = 0; n < maxPerClient && Clock::now() < until; ++n) {
                ++sent;
                if (c < 40) {
                    const httplib::Result r = client.Post("/pred", request, "application/json");
                    if (r && r->status == 200 && statusOf(r->body) == "DONE")
                        ++answered;
                    else
                        unanswered(r);
                    continue;
                }
                const httplib::Result r = client.Post("/key", request, "application/json");
                if (!r || r->status != 200) {
                    unanswered(r);
                    continue;
                }
                const QString id = QJsonDocument::fromJson(QByteArray::fromStdString(r->body))
                                       .object()
                                       .value("requestId")
                                       .toString();
                bool done = false;
                for (int poll = 0; poll < 20 && !done; ++poll) {
                    const httplib::Result p = client.Get(("/return/" + id).toStdString().c_str());
                    if (!p) {
                        ++broken;
                        done = true;
                        continue;
                    }
                    const std::string status = statusOf(p->body);
                    if (status == "DONE")
                        ++answered;
                    else if (status != "PROCESSING")
                        ++other;
                    done = status != "PROCESSING";
                }
            }
        });
    // Slow but well-formed: the request in 20 pieces, one every 100 ms.
    for (int c = 0; c < 8; ++c)
        clients.emplace_back([&] {
            const std::string text = "POST /pred HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                     "application/json\r\nConnection: close\r\nContent-Length: " +
                                     std::to_string(request.size()) + "\r\n\r\n" + request;
            for (long n = 0; n < maxPerClient && Clock::now() < until; ++n) {
                const int sock = connectTo(port);
                if (sock < 0)
                    continue;
                ++sent;
                const size_t piece = text.size() / 20 + 1;
                bool ok = true;
                for (size_t at = 0; ok && at < text.size(); at += piece) {
                    ok = ::send(sock, text.data() + at, std::min(piece, text.size() - at),
                                MSG_NOSIGNAL) > 0;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                std::string reply;
                char buffer[65536];
                for (ssize_t got; ok && (got = ::recv(sock, buffer, sizeof(buffer), 0)) > 0;)
                    reply.append(buffer, size_t(got));
                ::close(sock);
                const size_t body = reply.find("\r\n\r\n");
                if (reply.rfind("HTTP/1.1 200", 0) == 0 && body != std::string::npos &&
                    statusOf(reply.substr(body + 4)) == "DONE")
                    ++answered;
                else if (reply.rfind("HTTP/1.1 503", 0) == 0)
                    ++busy;
                else if (reply.empty())
                    ++broken;
                else
                    ++other;
            }
        });
    // Hostile: a request line that never ends, a byte a second.
    for (int c = 0; c < 8; ++c)
        clients.emplace_back([&] {
            for (long n = 0; n < maxPerClient && Clock::now() < until; ++n) {
                const int sock = connectTo(port);
                if (sock < 0)
                    continue;
                bool open = true;
                while (open && Clock::now() < until) {
                    open = ::send(sock, "P", 1, MSG_NOSIGNAL) == 1;
                    char byte;
                    timeval second{1, 0};
                    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &second, sizeof(second));
                    const ssize_t got = ::recv(sock, &byte, 1, 0);
                    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                        open = false;
                }
                if (!open)
                    ++cut;
                ::close(sock);
            }
        });
    std::thread watch([&] {
        while (Clock::now() < until) {
            peakKb = std::max(peakKb.load(), residentKbOf(pid));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    for (std::thread& t : clients)
        t.join();
    watch.join();
    figures.sent = sent;
    figures.answered = answered;
    figures.cut = cut;
    figures.busy = busy;
    figures.broken = broken;
    figures.other = other;
    figures.peakKb = peakKb;
    standin.terminate(10000, &figures.endMs);
    return figures;
}

// Median milliseconds from SIGTERM to the end of a stand-in of one aligning
// thread, idle or with a job at work (about half a minute of work left).
struct EndFigures
{
    double idleMs = -1;
    double busyMs = -1;
};

EndFigures sigtermEnd(int runs)
{
    const std::string busy = busyStandinRequest();
    auto once = [&busy](bool atWork) {
        StandinProcess standin(QStringLiteral(ALIGN_STANDIN), {"--threads", "1"}, 120);
        if (!standin.isReady())
            return -1.0;
        if (atWork) {
            httplib::Client client("127.0.0.1", standin.port(4001));
            client.set_read_timeout(60, 0);
            const httplib::Result accepted = client.Post("/key", busy, "application/json");
            if (!accepted || statusOf(accepted->body) != "PROCESSING")
                return -1.0;
        }
        qint64 ms = -1;
        standin.terminate(10000, &ms);
        return double(ms);
    };
    QVector<double> idle, atWork;
    once(false);
    for (int r = 0; r < runs; ++r) {
        idle.append(once(false));
        atWork.append(once(true));
    }
    return {median(idle), median(atWork)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::signal(SIGPIPE, SIG_IGN);
    const QVector<int> sizes =
        benchNumbers(benchArguments(argc, argv), {16000, 60, 5}, {4000, 5, 1}, {2, 1, 1});
    int pairs = 0;
    const double pairS = pairSeconds(sizes[0], 5, &pairs);
    std::printf("standin.pair_%d_curves_s: %.3f s (%d pairs)\n", sizes[0], pairS, pairs);
    std::fflush(stdout);
    const LoadFigures f = load(sizes[1]);
    std::printf("standin.load_64_clients_%d_s_answered: %ld of %ld well-formed requests (%ld "
                "answered 503, %ld broken connections or time-outs, %ld other)\n",
                sizes[1], f.answered, f.sent, f.busy, f.broken, f.other);
    std::printf("standin.load_hostile_connections_cut: %ld\n", f.cut);
    std::printf("standin.load_peak_rss_mb: %.1f MB\n", f.peakKb / 1024.0);
    std::printf("standin.load_sigterm_end_ms: %lld ms\n", (long long)f.endMs);
    std::fflush(stdout);
    const EndFigures end = sigtermEnd(sizes[2]);
    std::printf("standin.sigterm_end_ms: %.0f ms with a job at work (idle: %.0f ms)\n", end.busyMs,
                end.idleMs);
    return 0;
}
