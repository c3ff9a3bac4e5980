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
#include "standinserver.h"

namespace {

const int defaultPorts[] = {8080, 2000, 4001, 4002, 4003};
const char* const usage =
    "usage: align-standin [--ports P8080,P2000,P4001,P4002,P4003] [--processing N]\n"
    "                     [--fail MESSAGE | --empty-body | --non-json] [--second-done]\n"
    "                     [--arrows FILE] [--threads N] [--lifetime SECONDS] [--timings]\n"
    "                     [--memory-mib M] [--connections N] [--request-seconds S]\n"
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
    "  --memory-mib  bytes of requests in flight, in MiB (default 1536); a request\n"
    "                counts three times its body (the text, its numbers, the\n"
    "                reply). A body above a third of it is refused (413), a request\n"
    "                beyond what is left is answered 503; one list of a request\n"
    "                holds at most 16777216 numbers\n"
    "  --connections connections served at once on each port (default 128); one\n"
    "                more is answered 503 at once\n"
    "  --request-seconds  seconds a request may take to arrive (default 5), plus\n"
    "                one per MiB of it; a connection idle for 3 s between requests\n"
    "                is closed\n"
    "At most 64 requests are kept for polling; while all 64 are still at work a\n"
    "new \"/key\" is answered 503. A poll of a request still at work is answered\n"
    "once it is done, or after 0.9 s with PROCESSING. SIGTERM and SIGINT end the\n"
    "program within a second, requests at work or not.\n";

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
    int memoryMiB = 1536;
    int connections = 128;
    int requestSeconds = 5;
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
        } else if (a == "--memory-mib") {
            if (!number(o.memoryMiB, 3, 1 << 20))
                return false;
        } else if (a == "--connections") {
            if (!number(o.connections, 1, 1024))
                return false;
        } else if (a == "--request-seconds") {
            if (!number(o.requestSeconds, 1, 3600))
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

std::atomic<bool> stopRequested{false};

// The bytes of the requests in flight: a request takes its share before
// its body is read and gives it back when its answer is made.
class InFlight
{
public:
    explicit InFlight(qint64 limit) : m_limit(limit) {}
    qint64 limit() const { return m_limit; }
    bool take(qint64 bytes)
    {
        qint64 used = m_used.load();
        do {
            if (bytes > m_limit - used)
                return false;
        } while (!m_used.compare_exchange_weak(used, used + bytes));
        return true;
    }
    void give(qint64 bytes) { m_used -= bytes; }

private:
    const qint64 m_limit;
    std::atomic<qint64> m_used{0};
};

// A request's share of the bytes in flight, given back with the last copy.
class Share
{
public:
    Share(InFlight& inFlight, qint64 bytes) : m_inFlight(&inFlight), m_bytes(bytes) {}
    Share(Share&& other) noexcept : m_inFlight(other.m_inFlight), m_bytes(other.m_bytes)
    {
        other.m_bytes = 0;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() { release(); }
    void add(qint64 bytes) { m_bytes += bytes; }
    void release()
    {
        if (m_bytes)
            m_inFlight->give(m_bytes);
        m_bytes = 0;
    }

private:
    InFlight* m_inFlight;
    qint64 m_bytes;
};

// One asynchronous request: worked on by a thread of its own, polled by id.
// The thread is never joined: it holds the job, and the service waits for
// the count of running jobs only at its end, a bounded time.
struct Job
{
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;  // under mutex
    bool delivered = false; // under mutex: a poll has answered the result
    int processingLeft = 0;
    std::string result;

    bool isFinished()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return finished;
    }
    bool isDelivered()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return delivered;
    }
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

void answerBusy(httplib::Response& response, const std::string& why)
{
    response.status = 503;
    response.set_content("align-standin: " + why + "\n", "text/plain");
}

class Service
{
public:
    explicit Service(const Options& options)
        : m_options(options), m_inFlight(qint64(options.memoryMiB) << 20)
    {
    }

    InFlight& inFlight() { return m_inFlight; }

    // Waits up to `wait` for the running jobs to end; true when none is left.
    bool waitForJobs(std::chrono::milliseconds wait)
    {
        std::unique_lock<std::mutex> lock(m_runningMutex);
        return m_runningEnded.wait_for(lock, wait, [this] { return m_running == 0; });
    }

    // The result of a request: DONE with the arrows, or what the knobs put
    // in its place. Running out of memory on the way answers FAIL.
    std::string result(const std::string& body, const QString& requestId, std::string* type)
    {
        try {
            return resultOf(body, requestId, type);
        } catch (const std::bad_alloc&) {
            *type = "application/json";
            return failure("the stand-in ran out of memory for this request", requestId);
        } catch (const std::exception& e) {
            *type = "application/json";
            return failure(QStringLiteral("the stand-in failed: ") + QString::fromUtf8(e.what()),
                           requestId);
        }
    }

    void accept(std::string body, Share share, httplib::Response& response)
    {
        const QString id = newRequestId();
        if (m_options.secondDone) {
            std::string type;
            const std::string done = result(body, id, &type);
            auto job = std::make_shared<Job>();
            job->finish(done);
            job->delivered = true;
            if (!remember(id, job))
                return answerBusy(response, "64 requests are at work");
            response.set_content(done, type.c_str());
            return;
        }
        auto job = std::make_shared<Job>();
        job->processingLeft = m_options.processing;
        if (!remember(id, job))
            return answerBusy(response, "64 requests are at work");
        {
            std::lock_guard<std::mutex> lock(m_runningMutex);
            ++m_running;
        }
        try {
            std::thread([this, job, body = std::move(body), share = std::move(share),
                         id]() mutable {
                std::string type;
                std::string text = result(body, id, &type);
                body = std::string();
                share.release();
                job->finish(std::move(text));
                std::lock_guard<std::mutex> lock(m_runningMutex);
                --m_running;
                m_runningEnded.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            // No thread to be had: the request fails, the service stays.
            std::lock_guard<std::mutex> lock(m_runningMutex);
            --m_running;
            job->finish(failure("the stand-in could not start a worker", id));
        }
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
        bool done = false;
        if (job->processingLeft > 0) {
            --job->processingLeft;
        } else {
            // In slices, so that a stop is not kept waiting.
            const auto until = Clock::now() + pollHold;
            while (!job->finished && !stopRequested && Clock::now() < until)
                job->ended.wait_for(lock, std::chrono::milliseconds(100));
            done = job->finished;
        }
        if (done) {
            job->delivered = true;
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
    static std::string failure(const QString& message, const QString& requestId)
    {
        return jsonText({{"status", "FAIL"}, {"errorMessage", message}, {"requestId", requestId}});
    }

    std::string resultOf(const std::string& body, const QString& requestId, std::string* type)
    {
        *type = "application/json";
        if (m_options.emptyBody)
            return std::string();
        if (m_options.nonJson) {
            *type = "text/html";
            return "<html><body>502 Bad Gateway</body></html>";
        }
        if (m_options.fail)
            return failure(m_options.failMessage, requestId);
        QVector<ServiceRequestReader::Curve> curves;
        const Clock::time_point start = Clock::now();
        const QString error = ServiceRequestReader::read(body.data(), body.size(), curves);
        const Clock::time_point read = Clock::now();
        if (!error.isEmpty())
            return failure(error, requestId);
        QJsonObject reply{{"status", "DONE"}, {"requestId", requestId}};
        if (m_options.hasFixture) {
            reply.insert("arrowList", m_options.fixture.value("arrowList"));
            if (m_options.fixture.contains("YaxisList"))
                reply.insert("YaxisList", m_options.fixture.value("YaxisList"));
        } else {
            const StandinAligner::Result r = StandinAligner::align(curves, m_options.threads);
            // A pair that cannot be searched fails the request, naming it:
            // arrows without it would look like a complete answer.
            if (!r.skipped.isEmpty())
                return failure(QStringLiteral("pairs left out: ") +
                                   r.skipped.join(QStringLiteral("; ")),
                               requestId);
            reply.insert("arrowList", r.arrowList);
            reply.insert("YaxisList", r.yaxisList);
        }
        if (m_options.timings)
            std::fprintf(stderr, "align-standin: %zu bytes read in %.3f s, aligned in %.3f s\n",
                         body.size(), seconds(start, read), seconds(read, Clock::now()));
        return jsonText(reply);
    }

    // False when all kept requests are still at work: the new one is not
    // taken, so no poll ever finds its request gone while it works.
    bool remember(const QString& id, const std::shared_ptr<Job>& job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // At most 64 are kept. The oldest whose result was answered makes
        // room, else the oldest finished one: a result nobody has read yet
        // stays while there is another to drop.
        while (m_jobs.size() >= 64) {
            auto oldest = m_order.end();
            for (int pass = 0; pass < 2 && oldest == m_order.end(); ++pass)
                for (auto it = m_order.begin(); it != m_order.end(); ++it) {
                    const auto found = m_jobs.find(*it);
                    if (found == m_jobs.end() ||
                        (pass == 0 ? found->second->isDelivered() : found->second->isFinished())) {
                        oldest = it;
                        break;
                    }
                }
            if (oldest == m_order.end())
                return false;
            m_jobs.erase(*oldest);
            m_order.erase(oldest);
        }
        m_jobs[id] = job;
        m_order.push_back(id);
        return true;
    }

    const Options& m_options;
    InFlight m_inFlight;
    std::mutex m_mutex;
    std::map<QString, std::shared_ptr<Job>> m_jobs;
    std::vector<QString> m_order;
    std::mutex m_runningMutex;
    std::condition_variable m_runningEnded;
    int m_running = 0;
};

// The request body, read into room made for all of it at once (a large
// body grown piece by piece is copied over and over). The request's share
// of the bytes in flight is taken first: three times the announced length,
// or, without one, three times each piece as it comes. False (and 503) when
// the share cannot be had.
bool readBody(const httplib::Request& request, const httplib::ContentReader& reader,
              InFlight& inFlight, Share& share, std::string& body, httplib::Response& response,
              bool timings)
{
    const Clock::time_point start = Clock::now();
    const std::string length = request.get_header_value("Content-Length");
    char* end = nullptr;
    const unsigned long long expected = std::strtoull(length.c_str(), &end, 10);
    const qint64 maxBody = inFlight.limit() / 3;
    const bool announced = !length.empty() && end && *end == '\0';
    if (announced && expected > (unsigned long long)maxBody) {
        response.status = 413;
        response.set_content("align-standin: a body above " + std::to_string(maxBody >> 20) +
                                 " MiB is refused\n",
                             "text/plain");
        return false;
    }
    if (announced) {
        if (!inFlight.take(3 * qint64(expected))) {
            answerBusy(response, "too many bytes in flight");
            return false;
        }
        share.add(3 * qint64(expected));
        body.reserve(size_t(expected));
        FreshMemory::prepareForWriting(body.data(), body.data() + body.capacity());
    }
    bool refused = false;
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, size_t size) {
        if (qint64(body.size() + size) > maxBody) {
            tooLarge = true;
            return false;
        }
        if (!announced || body.size() + size > body.capacity()) {
            if (!inFlight.take(3 * qint64(size))) {
                refused = true;
                return false;
            }
            share.add(3 * qint64(size));
        }
        body.append(data, size);
        return true;
    });
    if (refused) {
        answerBusy(response, "too many bytes in flight");
        return false;
    }
    if (tooLarge) {
        response.status = 413;
        response.set_content("align-standin: a body above " + std::to_string(maxBody >> 20) +
                                 " MiB is refused\n",
                             "text/plain");
        return false;
    }
    // A body cut short (the client gone or too slow) is not worked on.
    if (!complete) {
        response.status = 400;
        return false;
    }
    if (timings)
        std::fprintf(stderr, "align-standin: %zu bytes received in %.3f s\n", body.size(),
                     seconds(start, Clock::now()));
    return true;
}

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

    // Before the ports are announced: a stop may come as soon as they are.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    Service service(options);
    StandinServer::Limits limits;
    limits.connections = options.connections;
    limits.requestTime = std::chrono::seconds(options.requestSeconds);
    std::vector<std::unique_ptr<StandinServer>> servers;
    std::vector<std::thread> listeners;
    auto stopAll = [&servers, &listeners] {
        stopRequested = true;
        for (auto& s : servers)
            s->stopServing();
        for (auto& t : listeners)
            t.join();
    };
    for (int p = 0; p < 5; ++p) {
        auto server = std::make_unique<StandinServer>(limits);
        // A body above a third of the bytes in flight could never be read:
        // readBody refuses it with its own text, before this bound is met.
        server->set_payload_max_length(size_t(service.inFlight().limit() / 3) + 1);
        server->set_keep_alive_timeout(3);
        server->set_keep_alive_max_count(100);
        server->Post("/key", [&service, &options](const httplib::Request& q, httplib::Response& r,
                                                  const httplib::ContentReader& reader) {
            Share share(service.inFlight(), 0);
            std::string body;
            if (readBody(q, reader, service.inFlight(), share, body, r, options.timings))
                service.accept(std::move(body), std::move(share), r);
        });
        server->Get(R"(/return/([^/]*))",
                    [&service](const httplib::Request& q, httplib::Response& r) {
                        service.poll(q.matches[1], r);
                    });
        for (const char* path : {"/pred", "/Tp_pred", "/Cor_pred", "/model_pred"})
            server->Post(path, [&service, &options](const httplib::Request& q, httplib::Response& r,
                                                    const httplib::ContentReader& reader) {
                Share share(service.inFlight(), 0);
                std::string body;
                if (readBody(q, reader, service.inFlight(), share, body, r, options.timings))
                    service.answerDirectly(body, r);
            });
        const int port = server->bindLoopback(options.ports[p]);
        if (port < 0) {
            std::fprintf(stderr, "align-standin: cannot listen on 127.0.0.1:%d\n",
                         options.ports[p]);
            stopAll();
            return 1;
        }
        std::printf("align-standin: listening on 127.0.0.1:%d (for %d)\n", port, defaultPorts[p]);
        StandinServer* raw = server.get();
        listeners.emplace_back([raw] { raw->listen_after_bind(); });
        servers.push_back(std::move(server));
    }
    // Ready once every port takes connections.
    for (auto& s : servers)
        while (!s->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::printf("align-standin: ready\n");
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (options.lifetime > 0 &&
            std::chrono::steady_clock::now() - start > std::chrono::seconds(options.lifetime))
            break;
    }
    // The end comes within a second: a request answered directly may still
    // be aligning, so a watch ends the process if the orderly stop is slow.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::fflush(stdout);
        std::_Exit(0);
    }).detach();
    stopAll();
    // Jobs still at work hold the service; their threads are not waited
    // for beyond a moment.
    if (!service.waitForJobs(std::chrono::milliseconds(100))) {
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
}
