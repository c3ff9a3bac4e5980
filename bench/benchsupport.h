#pragma once

// What every benchmark shares: medians of timed runs and the process's
// resident memory, read from /proc.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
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
