#pragma once

// The stand-in alignment service started on free loopback ports for a test
// or a benchmark, ended with SIGTERM with the object (and by itself after its
// lifetime), and the small request that both send it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>

class StandinProcess
{
public:
    StandinProcess(const QString& program, const QStringList& knobs, int lifetimeSeconds)
    {
        m_process.setProgram(program);
        m_process.setArguments(
            QStringList{"--ports", "0,0,0,0,0", "--lifetime", QString::number(lifetimeSeconds)} +
            knobs);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        QByteArray out;
        while (!out.contains("ready") && m_process.waitForReadyRead(20000))
            out += m_process.readAllStandardOutput();
        static const QRegularExpression line(R"(listening on 127\.0\.0\.1:(\d+) \(for (\d+)\))");
        for (auto it = line.globalMatch(QString::fromLatin1(out)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            m_ports.insert(m.captured(2).toInt(), m.captured(1).toInt());
        }
    }
    ~StandinProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    bool isReady() const { return m_ports.size() == 5; }
    // The free port taken in place of a default one (8080, 2000, 4001, 4002, 4003).
    int port(int defaultPort) const { return m_ports.value(defaultPort); }
    QString url(int defaultPort, const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port(defaultPort)).arg(path);
    }
    // SIGTERM; whether the process ended within `guardMs` (a hang guard, not
    // a measure of speed), and how long it took in *endMs (-1 when it had
    // not ended), for the benchmarks.
    bool terminate(int guardMs = 10000, qint64* endMs = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        m_process.terminate();
        const bool ended = m_process.waitForFinished(guardMs);
        if (endMs)
            *endMs = ended ? timer.elapsed() : -1;
        return ended;
    }
    // How it ended: an orderly end on SIGTERM is a normal exit with status 0
    // (the signal's default would be a crash exit).
    bool endedInOrder() const
    {
        return m_process.state() == QProcess::NotRunning &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
    QMap<int, int> m_ports;
};

// A well-formed request of two curves of one element, answered DONE.
inline std::string smallStandinRequest()
{
    std::string x, y;
    for (int i = 0; i < 200; ++i) {
        x += (i ? "," : "") + std::to_string(i);
        y += (i ? "," : "") + std::to_string(100 + (i % 20) * 10);
    }
    auto curve = [&](const char* name) {
        return std::string("{\"curveData\":{\"x\":[") + x + "],\"y\":[" + y + "]},\"name\":\"" +
               name + "\",\"isInLogAxis\":false}";
    };
    return "{\"requestData\":{\"curveList\":[" + curve("Al-1") + "," + curve("Al-2") + "]}}";
}

// A request of 600 pairs of 1500 points: about half a minute of work for one
// thread of the stand-in.
inline std::string busyStandinRequest()
{
    std::string x, y;
    for (int i = 0; i < 1500; ++i) {
        x += (i ? "," : "") + std::to_string(i);
        y += (i ? "," : "") + std::to_string(100 + (i * 7919 % 97));
    }
    std::string body = "{\"requestData\":{\"curveList\":[";
    for (int m = 1; m <= 2; ++m)
        for (int e = 0; e < 600; ++e)
            body += std::string(m + e > 1 ? "," : "") + "{\"curveData\":{\"x\":[" + x +
                    "],\"y\":[" + y + "]},\"name\":\"E" + std::to_string(e) + "-" +
                    std::to_string(m) + "\",\"isInLogAxis\":false}";
    return body + "]}}";
}
