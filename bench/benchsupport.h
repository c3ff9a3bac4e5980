#pragma once

// What every benchmark shares: medians of timed runs and the process's
// resident memory, read from /proc.

#include <QElapsedTimer>
#include <QFile>
#include <QVector>
#include <algorithm>
#include <functional>

inline double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Median milliseconds of runs after one warm-up.
inline double medianMs(int runs, const std::function<void()>& work)
{
    work();
    QVector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// Resident memory in kB from /proc/self/status ("VmRSS:" or "VmHWM:").
inline long residentKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts a new peak ("VmHWM") from the current resident memory.
inline void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}
