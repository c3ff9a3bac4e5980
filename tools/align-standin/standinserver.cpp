#include "standinserver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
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

void closeSocket(int sock)
{
    ::shutdown(sock, SHUT_RDWR);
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

// The socket of one request, read through a small buffer. The request may
// take the base time plus one second per MiB received to arrive; a read
// past that fails, as does every wait once serving stops.
class StandinServer::DeadlineStream : public httplib::Stream
{
public:
    DeadlineStream(int sock, const Limits& limits, const std::atomic<bool>& stopping)
        : m_sock(sock), m_limits(limits), m_stopping(stopping), m_start(Clock::now())
    {
    }

    bool wasCut() const { return m_cut; }

    bool is_readable() const override
    {
        if (m_used < m_filled)
            return true;
        // One more second for every MiB that came.
        const Clock::time_point until =
            m_start + m_limits.requestTime +
            std::chrono::milliseconds(static_cast<long long>(m_received * 1000 / (1u << 20)));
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
        if (m_used == m_filled) {
            if (!is_readable())
                return -1;
            ssize_t n;
            do
                n = ::recv(m_sock, m_buffer, sizeof(m_buffer), 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0)
                return n;
            m_received += size_t(n);
            m_used = 0;
            m_filled = size_t(n);
        }
        const size_t n = std::min(size, m_filled - m_used);
        std::memcpy(ptr, m_buffer + m_used, n);
        m_used += n;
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
    const Limits& m_limits;
    const std::atomic<bool>& m_stopping;
    Clock::time_point m_start;
    size_t m_received = 0;
    char m_buffer[4096];
    size_t m_used = 0;
    size_t m_filled = 0;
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

bool StandinServer::process_and_close_socket(socket_t sock)
{
    if (refuseHere) {
        static const char busy[] =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
            "Content-Length: 37\r\nConnection: close\r\n\r\n"
            "align-standin: too many connections\r\n";
        ::send(sock, busy, sizeof(busy) - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ++m_refused;
        closeSocket(sock);
        return false;
    }
    bool served = false;
    for (size_t left = keep_alive_max_count_; left > 0 && !m_stopping; --left) {
        // Between requests a connection may stay idle this long.
        if (!waitFor(sock, POLLIN, Clock::now() + m_limits.idleTime, m_stopping))
            break;
        DeadlineStream stream(sock, m_limits, m_stopping);
        bool closed = false;
        served = process_request(stream, left == 1, closed, nullptr);
        if (stream.wasCut())
            ++m_cut;
        if (!served || closed)
            break;
    }
    closeSocket(sock);
    return served;
}
