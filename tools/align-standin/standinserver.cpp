#include "standinserver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Every wait is cut into slices this long, so a stop is seen at once.
constexpr std::chrono::milliseconds slice{100};

// Set on the accepting thread while it answers a connection it has no
// worker for.
thread_local bool refuseHere = false;

// Waits until the socket is ready for `events` (true), the time is up, an
// error came or serving stops (false).
bool waitFor(int sock, short events, Clock::time_point until, const std::atomic<bool>& stopping)
{
    for (;;) {
        if (stopping)
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{sock, events, 0};
        const int ready = ::poll(&p, 1, int(std::min(left, slice).count()) + 1);
        if (ready > 0)
            return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

void addressOf(int sock, bool peer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int rc = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                        : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ip.clear();
    port = 0;
    if (rc != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof(text));
        port = ntohs(a->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof(text));
        port = ntohs(a->sin6_port);
    }
    ip = text;
}

// Closes a connection so that the answer already written reaches the
// client: closed with bytes of the client's still unread, the socket would
// be reset, and a client still sending (a body refused before it was read)
// or about to send would lose the answer. Our side is ended first, then
// what the client sends is read and dropped until it closes: while bytes
// keep coming, for at most ten times `linger` in all, and after the last
// bytes for at most `linger` (none on the accepting thread), or until
// serving stops.
void closeSocket(int sock, std::chrono::milliseconds linger, const std::atomic<bool>& stopping)
{
    ::shutdown(sock, SHUT_WR);
    const Clock::time_point start = Clock::now();
    const Clock::time_point last = start + 10 * linger;
    Clock::time_point until = start + linger;
    char dropped[16384];
    for (;;) {
        const ssize_t n = ::recv(sock, dropped, sizeof(dropped), MSG_DONTWAIT);
        if (n > 0) {
            // A client that never stops sending is not waited for longer.
            const Clock::time_point now = Clock::now();
            if (stopping || now >= last || linger.count() == 0)
                break;
            until = std::min(last, now + linger);
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            break;
        if (!waitFor(sock, POLLIN, until, stopping))
            break;
    }
    ::close(sock);
}

} // namespace

// A fixed number of workers; a connection that finds them all busy is
// answered on the accepting thread (refused) rather than queued behind them.
class StandinServer::BoundedPool : public httplib::TaskQueue
{
public:
    explicit BoundedPool(int workers)
    {
        m_size = std::max(1, workers);
        for (int i = 0; i < m_size; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    void enqueue(std::function<void()> fn) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_busy + int(m_jobs.size()) < m_size) {
                m_jobs.push_back(std::move(fn));
                m_wake.notify_one();
                return;
            }
        }
        refuseHere = true;
        fn();
        refuseHere = false;
    }

    void shutdown() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_shutdown = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            if (t.joinable())
                t.join();
    }
    ~BoundedPool() override { shutdown(); }

private:
    void work()
    {
        for (;;) {
            std::function<void()> fn;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_shutdown || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                fn = std::move(m_jobs.front());
                m_jobs.pop_front();
                ++m_busy;
            }
            fn();
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_busy;
        }
    }

    int m_size = 1;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_busy = 0;
    bool m_shutdown = false;
};

// The bytes of a connection received and not yet read. They belong to the
// connection, not to one request: a client may send its next request before
// the answer to the last one has gone.
struct StandinServer::Received
{
    // Large enough that a body of hundreds of megabytes arrives in few reads.
    static constexpr size_t capacity = 64 * 1024;
    std::unique_ptr<char[]> bytes{new char[capacity]};
    size_t used = 0;
    size_t filled = 0;
    // The last read filled the buffer: more is likely waiting.
    bool full = false;

    bool isEmpty() const { return used == filled; }
};

// The socket of one request, read through the connection's buffer. The
// request may take the base time plus one second per MiB received to
// arrive; a read past that fails, as does every wait once serving stops.
class StandinServer::DeadlineStream : public httplib::Stream
{
public:
    DeadlineStream(int sock, Received& received, const Limits& limits,
                   const std::atomic<bool>& stopping)
        : m_sock(sock), m_received(received), m_limits(limits), m_stopping(stopping),
          m_start(Clock::now())
    {
    }

    bool wasCut() const { return m_cut; }

    bool is_readable() const override
    {
        if (!m_received.isEmpty())
            return true;
        // One more second for every MiB that came.
        const Clock::time_point until =
            m_start + m_limits.requestTime +
            std::chrono::milliseconds(static_cast<long long>(m_bytes * 1000 / (1u << 20)));
        const bool ready = waitFor(m_sock, POLLIN, until, m_stopping);
        if (!ready && Clock::now() >= until)
            m_cut = true;
        return ready;
    }
    bool is_writable() const override
    {
        return waitFor(m_sock, POLLOUT, Clock::now() + m_limits.writeTime, m_stopping);
    }

    ssize_t read(char* ptr, size_t size) override
    {
        if (m_received.isEmpty()) {
            ssize_t n = -1;
            // After a full read the next one is tried at once, without a wait.
            if (m_received.full && !m_stopping) {
                do
                    n = ::recv(m_sock, m_received.bytes.get(), Received::capacity, MSG_DONTWAIT);
                while (n < 0 && errno == EINTR);
            }
            if (n < 0) {
                if (!is_readable())
                    return -1;
                do
                    n = ::recv(m_sock, m_received.bytes.get(), Received::capacity, 0);
                while (n < 0 && errno == EINTR);
            }
            if (n <= 0)
                return n;
            m_bytes += size_t(n);
            m_received.used = 0;
            m_received.filled = size_t(n);
            m_received.full = size_t(n) == Received::capacity;
        }
        const size_t n = std::min(size, m_received.filled - m_received.used);
        std::memcpy(ptr, m_received.bytes.get() + m_received.used, n);
        m_received.used += n;
        return ssize_t(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable())
            return -1;
        ssize_t n;
        do
            n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        addressOf(m_sock, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        addressOf(m_sock, false, ip, port);
    }
    socket_t socket() const override { return m_sock; }

private:
    int m_sock;
    Received& m_received;
    const Limits& m_limits;
    const std::atomic<bool>& m_stopping;
    Clock::time_point m_start;
    size_t m_bytes = 0;
    mutable bool m_cut = false;
};

// What the listening loop takes as its queue: the server's own pool, made
// before the port is announced, so the first connections find its workers.
class StandinServer::PoolHandle : public httplib::TaskQueue
{
public:
    explicit PoolHandle(BoundedPool& pool) : m_pool(pool) {}
    void enqueue(std::function<void()> fn) override { m_pool.enqueue(std::move(fn)); }
    void shutdown() override { m_pool.shutdown(); }

private:
    BoundedPool& m_pool;
};

StandinServer::StandinServer(const Limits& limits)
    : m_limits(limits), m_pool(std::make_unique<BoundedPool>(limits.connections))
{
    new_task_queue = [this] { return new PoolHandle(*m_pool); };
}

StandinServer::~StandinServer() = default;

void StandinServer::stopServing()
{
    m_stopping = true;
    stop();
}

int StandinServer::bindLoopback(int port)
{
    const int bound = port == 0 ? bind_to_any_port("127.0.0.1")
                                : (bind_to_port("127.0.0.1", port) ? port : -1);
    // The library listens with a queue of five connections not yet
    // accepted; many clients connecting at once on a busy machine overflow
    // it, and a connection dropped from it waits a second or more for its
    // next try. The queue is widened on the bound socket.
    if (bound >= 0)
        ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

bool StandinServer::process_and_close_socket(socket_t sock)
{
    if (refuseHere) {
        static const char busy[] =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
            "Content-Length: 37\r\nConnection: close\r\n\r\n"
            "align-standin: too many connections\r\n";
        ::send(sock, busy, sizeof(busy) - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ++m_refused;
        // The accepting thread does not wait for the client.
        closeSocket(sock, std::chrono::milliseconds(0), m_stopping);
        return false;
    }
    Received received;
    bool served = false;
    // Only a connection closed right after an answer waits for the client;
    // one idle or too slow is closed at once.
    bool answered = false;
    for (size_t left = keep_alive_max_count_; left > 0 && !m_stopping; --left) {
        answered = false;
        // Between requests a connection may stay idle this long.
        if (received.isEmpty() &&
            !waitFor(sock, POLLIN, Clock::now() + m_limits.idleTime, m_stopping))
            break;
        DeadlineStream stream(sock, received, m_limits, m_stopping);
        bool closed = false;
        served = process_request(stream, left == 1, closed, nullptr);
        if (stream.wasCut())
            ++m_cut;
        answered = !stream.wasCut();
        if (!served || closed)
            break;
    }
    closeSocket(sock, answered ? m_limits.lingerTime : std::chrono::milliseconds(0),
                m_stopping);
    return served;
}
