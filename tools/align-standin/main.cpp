// The stand-in alignment service: a console program that serves the
// service's wire protocol on 127.0.0.1, so the program and its tests can be
// pointed at a real peer. Every port answers every path: "/key" takes a
// request and answers PROCESSING with a request id, "/return/<id>" answers
// PROCESSING until the arrows are ready and then DONE with them; "/pred",
// "/Tp_pred", "/Cor_pred" and "/model_pred" answer the request directly.
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <thread>

#include "platform/debugchannel.h"
#include "platform/freshmemory.h"
#include "service/servicereply.h"
#include "service/servicerequestreader.h"
#include "standinaligner.h"

namespace {

const int defaultPorts[] = {8080, 2000, 4001, 4002, 4003};
const char* const usage =
    "usage: align-standin [--ports P8080,P2000,P4001,P4002,P4003] [--processing N]\n"
    "                     [--fail MESSAGE | --empty-body | --non-json] [--second-done]\n"
    "                     [--arrows FILE] [--threads N] [--lifetime SECONDS] [--timings]\n"
    "  --ports       the five ports, in the order of the defaults 8080,2000,4001,4002,4003;\n"
    "                0 takes a free port. Each port serves every path.\n"
    "  --processing  polls answered PROCESSING before DONE (default 0)\n"
    "  --fail        the result is a failure with this errorMessage\n"
    "  --empty-body  the result is an empty body; --non-json: a body that is no JSON\n"
    "  --second-done \"/key\" answers DONE at once, and its polls answer DONE again\n"
    "  --arrows      the result's \"arrowList\" and \"YaxisList\" from this JSON file\n"
    "  --threads     threads that work on the curve pairs of one request (default 4)\n"
    "  --lifetime    stop after this many seconds (default 0: run until stopped)\n"
    "  --timings     write how long each request took to receive, read and align\n"
    "A poll of a request still at work is answered once it is done, or after\n"
    "0.9 s with PROCESSING.\n";

struct Options
{
    int ports[5] = {8080, 2000, 4001, 4002, 4003};
    int processing = 0;
    QString failMessage;
    bool fail = false;
    bool emptyBody = false;
    bool nonJson = false;
    bool secondDone = false;
    QJsonObject fixture;
    bool hasFixture = false;
    int threads = 4;
    int lifetime = 0;
    bool timings = false;
};

bool parseOptions(const QStringList& args, Options& o, QString& error)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&](QString& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](int& out, int low, int high) {
            QString text;
            if (!next(text))
                return false;
            bool ok = false;
            out = text.toInt(&ok);
            if (!ok || out < low || out > high) {
                error = a + " takes a number from " + QString::number(low) + " to " +
                        QString::number(high);
                return false;
            }
            return true;
        };
        if (a == "--ports") {
            QString text;
            if (!next(text))
                return false;
            const QStringList parts = text.split(',');
            if (parts.size() != 5) {
                error = "--ports takes five ports";
                return false;
            }
            for (int p = 0; p < 5; ++p) {
                bool ok = false;
                o.ports[p] = parts[p].toInt(&ok);
                if (!ok || o.ports[p] < 0 || o.ports[p] > 65535) {
                    error = "--ports: " + parts[p] + " is no port";
                    return false;
                }
            }
        } else if (a == "--processing") {
            if (!number(o.processing, 0, 1000000))
                return false;
        } else if (a == "--fail") {
            o.fail = true;
            if (!next(o.failMessage))
                return false;
        } else if (a == "--empty-body") {
            o.emptyBody = true;
        } else if (a == "--non-json") {
            o.nonJson = true;
        } else if (a == "--second-done") {
            o.secondDone = true;
        } else if (a == "--arrows") {
            QString path;
            if (!next(path))
                return false;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                error = "--arrows: cannot read " + path;
                return false;
            }
            QJsonParseError parseError;
            const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
            if (!doc.isObject()) {
                error = "--arrows: " + path + " is no JSON object: " + parseError.errorString();
                return false;
            }
            o.fixture = doc.object();
            o.hasFixture = true;
        } else if (a == "--threads") {
            if (!number(o.threads, 1, 64))
                return false;
        } else if (a == "--timings") {
            o.timings = true;
        } else if (a == "--lifetime") {
            if (!number(o.lifetime, 0, 1000000))
                return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

std::string toStd(const QByteArray& bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string jsonText(const QJsonObject& object)
{
    return toStd(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString newRequestId()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString id;
    for (quint32 w : words)
        id += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return id;
}

// How long a poll of a request still at work waits for its end: the answer
// comes as soon as the result is there, and a poll is still answered about
// once a poll period, so that the client's count of answers stays its clock.
constexpr std::chrono::milliseconds pollHold{900};

// One asynchronous request: worked on by a thread of its own, polled by id.
struct Job
{
    std::thread worker;
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false; // under mutex
    int processingLeft = 0;
    std::string result;

    void finish(std::string text)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            result = std::move(text);
            finished = true;
        }
        ended.notify_all();
    }
};

class Service
{
public:
    explicit Service(const Options& options) : m_options(options) {}
    ~Service()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_jobs)
            if (entry.second->worker.joinable())
                entry.second->worker.join();
    }

    // The result of a request: DONE with the arrows, or what the knobs put
    // in its place.
    std::string result(const std::string& body, const QString& requestId, std::string* type)
    {
        *type = "application/json";
        if (m_options.emptyBody)
            return std::string();
        if (m_options.nonJson) {
            *type = "text/html";
            return "<html><body>502 Bad Gateway</body></html>";
        }
        if (m_options.fail)
            return jsonText({{"status", "FAIL"},
                             {"errorMessage", m_options.failMessage},
                             {"requestId", requestId}});
        QVector<ServiceRequestReader::Curve> curves;
        const Clock::time_point start = Clock::now();
        const QString error = ServiceRequestReader::read(body.data(), body.size(), curves);
        const Clock::time_point read = Clock::now();
        if (!error.isEmpty())
            return jsonText(
                {{"status", "FAIL"}, {"errorMessage", error}, {"requestId", requestId}});
        QJsonObject reply{{"status", "DONE"}, {"requestId", requestId}};
        if (m_options.hasFixture) {
            reply.insert("arrowList", m_options.fixture.value("arrowList"));
            if (m_options.fixture.contains("YaxisList"))
                reply.insert("YaxisList", m_options.fixture.value("YaxisList"));
        } else {
            const StandinAligner::Result r = StandinAligner::align(curves, m_options.threads);
            reply.insert("arrowList", r.arrowList);
            reply.insert("YaxisList", r.yaxisList);
        }
        if (m_options.timings)
            std::fprintf(stderr, "align-standin: %zu bytes read in %.3f s, aligned in %.3f s\n",
                         body.size(), seconds(start, read), seconds(read, Clock::now()));
        return jsonText(reply);
    }

    void accept(std::string body, httplib::Response& response)
    {
        const QString id = newRequestId();
        if (m_options.secondDone) {
            std::string type;
            const std::string done = result(body, id, &type);
            auto job = std::make_shared<Job>();
            job->finish(done);
            remember(id, job);
            response.set_content(done, type.c_str());
            return;
        }
        auto job = std::make_shared<Job>();
        job->processingLeft = m_options.processing;
        job->worker = std::thread([this, job, body = std::move(body), id] {
            std::string type;
            job->finish(result(body, id, &type));
        });
        remember(id, job);
        response.set_content(jsonText({{"status", "PROCESSING"}, {"requestId", id}}),
                             "application/json");
    }

    void poll(const std::string& rawId, httplib::Response& response)
    {
        const QString id = QString::fromStdString(rawId);
        std::shared_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_jobs.find(id);
            if (it != m_jobs.end())
                job = it->second;
        }
        if (!job || !ServiceReply::isValidRequestId(id)) {
            response.set_content(
                jsonText({{"status", "FAIL"},
                          {"errorMessage", "unknown requestId"},
                          {"requestId", ServiceReply::isValidRequestId(id) ? id : QString()}}),
                "application/json");
            return;
        }
        std::unique_lock<std::mutex> lock(job->mutex);
        if (job->processingLeft > 0) {
            --job->processingLeft;
        } else if (!job->ended.wait_for(lock, pollHold, [&job] { return job->finished; })) {
            // Still at work.
        } else {
            const bool html = m_options.nonJson;
            response.set_content(job->result, html ? "text/html" : "application/json");
            return;
        }
        response.set_content(jsonText({{"status", "PROCESSING"}, {"requestId", id}}),
                             "application/json");
    }

    void answerDirectly(const std::string& body, httplib::Response& response)
    {
        std::string type;
        const std::string answer = result(body, newRequestId(), &type);
        response.set_content(answer, type.c_str());
    }

private:
    void remember(const QString& id, const std::shared_ptr<Job>& job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The oldest finished requests make room; at most 64 are kept.
        while (m_jobs.size() >= 64) {
            auto oldest = m_order.front();
            m_order.erase(m_order.begin());
            auto it = m_jobs.find(oldest);
            if (it != m_jobs.end()) {
                if (it->second->worker.joinable())
                    it->second->worker.join();
                m_jobs.erase(it);
            }
        }
        m_jobs[id] = job;
        m_order.push_back(id);
    }

    const Options& m_options;
    std::mutex m_mutex;
    std::map<QString, std::shared_ptr<Job>> m_jobs;
    std::vector<QString> m_order;
};

// The request body, read into room made for all of it at once (a large
// body grown piece by piece is copied over and over).
std::string readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                     bool timings)
{
    const Clock::time_point start = Clock::now();
    std::string body;
    const std::string length = request.get_header_value("Content-Length");
    char* end = nullptr;
    const unsigned long long expected = std::strtoull(length.c_str(), &end, 10);
    if (!length.empty() && expected <= (2ull << 30)) {
        body.reserve(size_t(expected));
        FreshMemory::prepareForWriting(body.data(), body.data() + body.capacity());
    }
    reader([&body](const char* data, size_t size) {
        body.append(data, size);
        return true;
    });
    if (timings)
        std::fprintf(stderr, "align-standin: %zu bytes received in %.3f s\n", body.size(),
                     seconds(start, Clock::now()));
    return body;
}

std::atomic<bool> stopRequested{false};

void onSignal(int)
{
    stopRequested = true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The core's trace lines stay off here too unless TESSALINE_DEBUG asks.
    DebugChannel::configure();
    Options options;
    QString error;
    const QStringList args = app.arguments();
    if (args.contains("--help") || args.contains("-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!parseOptions(args, options, error)) {
        std::fprintf(stderr, "align-standin: %s\n%s", qPrintable(error), usage);
        return 2;
    }

    Service service(options);
    std::vector<std::unique_ptr<httplib::Server>> servers;
    std::vector<std::thread> listeners;
    for (int p = 0; p < 5; ++p) {
        auto server = std::make_unique<httplib::Server>();
        server->set_payload_max_length(size_t(2) * 1024 * 1024 * 1024);
        server->set_read_timeout(60, 0);
        server->set_write_timeout(60, 0);
        server->Post("/key", [&service, &options](const httplib::Request& q, httplib::Response& r,
                                                  const httplib::ContentReader& reader) {
            service.accept(readBody(q, reader, options.timings), r);
        });
        server->Get(R"(/return/([^/]*))",
                    [&service](const httplib::Request& q, httplib::Response& r) {
                        service.poll(q.matches[1], r);
                    });
        for (const char* path : {"/pred", "/Tp_pred", "/Cor_pred", "/model_pred"})
            server->Post(path, [&service, &options](const httplib::Request& q, httplib::Response& r,
                                                    const httplib::ContentReader& reader) {
                service.answerDirectly(readBody(q, reader, options.timings), r);
            });
        int port = options.ports[p];
        if (port == 0) {
            port = server->bind_to_any_port("127.0.0.1");
        } else if (!server->bind_to_port("127.0.0.1", port)) {
            port = -1;
        }
        if (port < 0) {
            std::fprintf(stderr, "align-standin: cannot listen on 127.0.0.1:%d\n",
                         options.ports[p]);
            for (auto& s : servers)
                s->stop();
            for (auto& t : listeners)
                t.join();
            return 1;
        }
        std::printf("align-standin: listening on 127.0.0.1:%d (for %d)\n", port, defaultPorts[p]);
        httplib::Server* raw = server.get();
        listeners.emplace_back([raw] { raw->listen_after_bind(); });
        servers.push_back(std::move(server));
    }
    std::printf("align-standin: ready\n");
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const auto start = std::chrono::steady_clock::now();
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (options.lifetime > 0 &&
            std::chrono::steady_clock::now() - start > std::chrono::seconds(options.lifetime))
            break;
    }
    for (auto& s : servers)
        s->stop();
    for (auto& t : listeners)
        t.join();
    return 0;
}
