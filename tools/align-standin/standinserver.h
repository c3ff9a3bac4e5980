#pragma once

#include <atomic>
#include <chrono>
#include <httplib.h>
#include <memory>

// One port of the stand-in service: cpp-httplib's server with the limits a
// service on a shared machine needs. A request must arrive within its time
// (the base seconds plus one second per MiB received, so a slow trickle is
// cut while a large body on loopback is not); a connection that stays idle
// between requests is closed after the idle seconds; a fixed number of
// connections is served at once and one more is answered 503 at once instead
// of waiting in a queue. A connection is closed so that its last answer
// reaches the client. Every wait ends within a tenth of a second of stop(),
// so the process can end promptly.
class StandinServer : public httplib::Server
{
public:
    struct Limits
    {
        int connections = 32;
        std::chrono::milliseconds requestTime{5000};
        std::chrono::milliseconds idleTime{3000};
        std::chrono::milliseconds writeTime{5000};
        // How long a closing connection waits for the client to close its
        // side after the last bytes it sent (ten times that in all), so
        // that the last answer is not lost to a reset.
        std::chrono::milliseconds lingerTime{2000};
    };

    explicit StandinServer(const Limits& limits);
    ~StandinServer() override;

    // Binds to the port on 127.0.0.1 (0: a free one) with a queue for
    // connections not yet accepted as long as the system allows; the port,
    // or -1.
    int bindLoopback(int port);

    // Ends every wait of the connections being served; stop() of the base
    // then ends the listening.
    void stopServing();

    // Connections answered 503 because all were busy, and those cut for
    // being too slow, since the start.
    long refusedConnections() const { return m_refused; }
    long slowRequestsCut() const { return m_cut; }

private:
    class BoundedPool;
    class PoolHandle;
    class DeadlineStream;
    struct Received;

    bool process_and_close_socket(socket_t sock) override;

    Limits m_limits;
    std::unique_ptr<BoundedPool> m_pool;
    std::atomic<bool> m_stopping{false};
    std::atomic<long> m_refused{0};
    std::atomic<long> m_cut{0};
};
