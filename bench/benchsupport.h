#pragma once

// What every benchmark shares: medians of timed runs and the process's
// resident memory, read from /proc.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/allocatorsettings.h"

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

// Median nanoseconds per call of runs of `calls` calls, after one warm-up run.
inline double medianNsPerCall(int runs, int calls, const std::function<void()>& call)
{
    for (int i = 0; i < calls; ++i)
        call();
    QVector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            call();
        times.append(double(timer.nsecsElapsed()) / calls);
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

// Offscreen unless a platform is chosen, in a scratch current folder with its
// own working space and settings file. Call before the application is made.
inline void useScratchEnvironment(const QTemporaryDir& dir)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir::setCurrent(dir.path());
    qputenv("TESSALINE_WORKSPACE_ROOT", dir.path().toUtf8());
    qputenv("TESSALINE_SETTINGS", dir.filePath(QStringLiteral("bench.ini")).toUtf8());
}

// Makes the scratch environment before anything reads it.
class ScratchEnvironment
{
protected:
    ScratchEnvironment() { useScratchEnvironment(m_dir); }
    QTemporaryDir m_dir;
};

// The allocator as the program sets it up before anything else: freed
// memory is kept for the next buffers.
struct ProgramAllocator
{
    ProgramAllocator() { AllocatorSettings::keepFreedMemory(); }
};

// The application of a widget benchmark: with the program's allocator, in a
// scratch environment made before the application, with the debug output of
// the measured work silenced.
class BenchApplication : private ProgramAllocator, private ScratchEnvironment, public QApplication
{
public:
    BenchApplication(int& argc, char** argv) : QApplication(argc, argv)
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
};

// The command line after the program's name.
inline QStringList benchArguments(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

struct BenchSizes
{
    int curves;
    int points;
    int runs;
};

// "[curves] [points] [runs] [--quick]": positive numbers replace the
// defaults; --quick runs 5 curves x 10,000 points, at most 3 times.
inline BenchSizes parseSizes(const QStringList& args, BenchSizes sizes)
{
    QVector<int> numbers;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--quick"))
            sizes = {5, 10000, qMin(sizes.runs, 3)};
        else
            numbers.append(arg.toInt());
    }
    int* fields[] = {&sizes.curves, &sizes.points, &sizes.runs};
    for (int i = 0; i < numbers.size() && i < 3; ++i)
        if (numbers[i] > 0)
            *fields[i] = numbers[i];
    return sizes;
}

// "[a] [b] [c] ... [--quick]" for sizes of a benchmark's own: --quick takes
// the quick sizes, and each number given replaces the size in its place,
// raised to that place's floor.
inline QVector<int> benchNumbers(const QStringList& args, QVector<int> defaults,
                                 const QVector<int>& quick, const QVector<int>& floors)
{
    QStringList numbers;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--quick"))
            defaults = quick;
        else
            numbers << arg;
    }
    for (int i = 0; i < numbers.size() && i < defaults.size(); ++i)
        defaults[i] = std::max(floors.value(i), numbers[i].toInt());
    return defaults;
}

// What a python3 script printed, run by the python3 on the path or else the
// system's (it has the Debian numpy; the first may not) with the allocator
// settings the program makes at start, so that both sides keep freed memory
// alike; empty when neither ran it to a clean end. Started from a benchmark
// under taskset, it runs on the same cores.
inline QByteArray runPeerPython(const QString& script, const QStringList& args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MALLOC_MMAP_THRESHOLD_"),
                       QString::number(AllocatorSettings::mmapThreshold));
    environment.insert(QStringLiteral("MALLOC_TRIM_THRESHOLD_"),
                       QString::number(AllocatorSettings::trimThreshold));
    for (const QString& program : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        QProcess python;
        python.setProcessEnvironment(environment);
        python.start(program, QStringList{script} + args);
        if (!python.waitForFinished(600000) || python.exitStatus() != QProcess::NormalExit ||
            python.exitCode() != 0)
            continue;
        return python.readAllStandardOutput();
    }
    return {};
}

// The median in ms of a numpy script's runs: the script sets `runs` and
// defines work(r), the r-th run (run 0 warms up and is not counted), and
// gets `args` (run as runPeerPython runs it); negative when python3 or numpy
// is missing.
inline double numpyMedianMs(const char* script, const QStringList& args)
{
    static const char* const timedRuns = R"PY(

import time as _time
_times = []
for _r in range(runs + 1):
    _start = _time.perf_counter()
    work(_r)
    if _r:
        _times.append((_time.perf_counter() - _start) * 1000)
_times.sort()
print(_times[len(_times) // 2])
)PY";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numpy_peer.py"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(script) < 0 ||
        file.write(timedRuns) < 0)
        return -1;
    file.close();
    bool ok = false;
    const double ms = runPeerPython(path, args).trimmed().split('\n').last().toDouble(&ok);
    return ok ? ms : -1;
}

// "<area>.<figure>_numpy: <ms> ms" and "<area>.<figure>_over_numpy: <x> x"
// beside a figure of ours from the same run; a note when numpy did not run.
inline void printNumpyPeer(const char* figure, double oursMs, double numpyMs)
{
    if (numpyMs < 0) {
        std::fprintf(stderr, "%s: numpy's figure left out: python3 with numpy did not run\n",
                     figure);
        return;
    }
    std::printf("%s_numpy: %.2f ms\n", figure, numpyMs);
    std::printf("%s_over_numpy: %.2f x\n", figure, numpyMs / oursMs);
}
