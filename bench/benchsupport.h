#pragma once

// What every benchmark shares: medians of timed runs and the process's
// resident memory, read from /proc.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "platform/allocatorsettings.h"
#include "platform/parallelwork.h"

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
// alike, and without the OPENBLAS variables, so that numpy runs as it is
// installed; empty when neither ran it to a clean end. Started from a
// benchmark under taskset, it runs on the same cores.
inline QByteArray runPeerPython(const QString& script, const QStringList& args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("OPENBLAS")))
            environment.remove(name);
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

// Writes doubles into a file of a peer's folder, for numpy's np.fromfile:
// both sides work on the very same numbers.
inline bool writeNumbers(const QTemporaryDir& dir, const char* name, const QVector<double>& numbers)
{
    QFile file(dir.filePath(QLatin1String(name)));
    const qint64 bytes = qint64(numbers.size()) * qint64(sizeof(double));
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(numbers.constData()), bytes) == bytes;
}

inline QVector<double> joined(const QVector<QVector<double>>& rows)
{
    QVector<double> all;
    for (const QVector<double>& row : rows)
        all += row;
    return all;
}

// A peer's median beside the numbers it found, which the benchmark compares
// with its own before it quotes the ratio; a negative median when the peer
// did not run.
struct PeerFigure
{
    double ms = -1;
    QVector<double> checksum;
};

// The numbers of a line's words from `first` on; empty when one is no number.
inline QVector<double> numbersOf(const QList<QByteArray>& words, int first = 0)
{
    QVector<double> numbers;
    for (int i = first; i < words.size(); ++i) {
        bool ok = false;
        numbers.append(words.at(i).toDouble(&ok));
        if (!ok)
            return {};
    }
    return numbers;
}

// The timed runs of a numpy peer, after its script: work(r) is the r-th run
// and returns its result (run 0 warms up and is not counted). A run's result
// is freed before the next run starts, outside the time, as a numpy user
// keeps only the one result they work with; the last one gives the
// checksum, the list of numbers checksum(result) returns.
inline const char* numpyTimedRuns()
{
    return R"PY(

import time as _time
import numpy as np
def _timed_runs(work, runs):
    times = []
    result = None
    for r in range(runs + 1):
        result = None
        start = _time.perf_counter()
        result = work(r)
        if r:
            times.append((_time.perf_counter() - start) * 1000)
    times.sort()
    return times[len(times) // 2], result


def _bits(*arrays):
    """The sum of the bit patterns of the arrays' numbers modulo 2**64, as
    its two 32-bit halves: the same for the very same numbers in any order."""
    total = 0
    for a in arrays:
        total += int(np.ascontiguousarray(a, dtype=np.float64).view(np.uint64).sum(
            dtype=np.uint64))
    total %= 2 ** 64
    return [total >> 32, total & 0xffffffff]


def _print_part(name, work, runs, checksum):
    ms, result = _timed_runs(work, runs)
    print(name, repr(ms), ' '.join(repr(float(x)) for x in checksum(result)))
)PY";
}

// numpy's lines, "<part> <ms> <checksum...>", by their part; empty when
// python3 with numpy did not run the script to its end. The script gets
// `args` (run as runPeerPython runs it) and calls _print_part(name, work,
// runs, checksum) for each part.
inline QHash<QByteArray, PeerFigure> runNumpyParts(const QByteArray& script,
                                                   const QStringList& args)
{
    QHash<QByteArray, PeerFigure> parts;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numpy_peer.py"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(numpyTimedRuns()) < 0 ||
        file.write(script) < 0)
        return parts;
    file.close();
    for (const QByteArray& line : runPeerPython(path, args).split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        bool ok = false;
        PeerFigure figure;
        figure.ms = words.value(1).toDouble(&ok);
        figure.checksum = numbersOf(words, 2);
        if (ok && words.size() > 2 && !figure.checksum.isEmpty())
            parts.insert(words.first(), figure);
    }
    return parts;
}

// The one part of a numpy peer whose script ends in _print_part('peer', ...).
inline PeerFigure runNumpyPeer(const QByteArray& script, const QStringList& args)
{
    return runNumpyParts(script, args).value("peer");
}

// Whether the peer found what we found: as many numbers, each within
// `tolerance` of ours relative to its size (0: the very same number).
inline bool sameChecksum(const QVector<double>& ours, const QVector<double>& peer, double tolerance)
{
    if (ours.size() != peer.size() || ours.isEmpty())
        return false;
    for (int i = 0; i < ours.size(); ++i) {
        const double a = ours[i], b = peer[i];
        if (!(a == b || std::abs(a - b) <= tolerance * std::max(std::abs(a), std::abs(b))))
            return false;
    }
    return true;
}

inline QByteArray checksumText(const QVector<double>& numbers)
{
    QByteArray text;
    for (double x : numbers)
        text += (text.isEmpty() ? "" : " ") + QByteArray::number(x, 'g', 17);
    return text;
}

// "<figure>_checksum: <ours> (<peer>: <its>)", and when the two agree
// "<figure>_<peer>_ms: <ms> ms" and "<figure>_over_<peer>: <x> x", the
// peer's time over ours (above 1: we are faster); when they differ, or the
// peer did not run, no ratio but a line that says so.
// `ratio`, when given, is quoted in place of the peer's time over ours.
inline void printPeer(const QByteArray& figure, const char* peerName, double oursMs,
                      const QVector<double>& ours, const PeerFigure& peer, double tolerance,
                      double ratio = -1)
{
    if (peer.ms < 0) {
        std::fprintf(stderr, "%s: %s's figure left out: the peer did not run\n", figure.constData(),
                     peerName);
        return;
    }
    std::printf("%s_checksum: %s (%s: %s)\n", figure.constData(), checksumText(ours).constData(),
                peerName, checksumText(peer.checksum).constData());
    if (!sameChecksum(ours, peer.checksum, tolerance)) {
        std::printf("%s_over_%s: no ratio, %s found otherwise\n", figure.constData(), peerName,
                    peerName);
        return;
    }
    std::printf("%s_%s_ms: %.2f ms\n", figure.constData(), peerName, peer.ms);
    std::printf("%s_over_%s: %.2f x\n", figure.constData(), peerName,
                ratio >= 0 ? ratio : peer.ms / oursMs);
}

// The sum of the bit patterns of numbers modulo 2^64, as its two 32-bit
// halves (numpy's _bits): the checksum of points that must be the very same.
class PointBits
{
public:
    void add(double x)
    {
        quint64 bits;
        std::memcpy(&bits, &x, sizeof bits);
        m_sum += bits;
    }
    template <class Iterator> void addPoints(Iterator begin, Iterator end)
    {
        for (; begin != end; ++begin) {
            add(begin->key);
            add(begin->value);
        }
    }
    QVector<double> halves() const { return {double(m_sum >> 32), double(m_sum & 0xffffffffu)}; }

private:
    quint64 m_sum = 0;
};

// A sum that rounds once at the end, nearly: the checksum of many points
// that the two sides reach by other orders of additions.
class CheckSum
{
public:
    void add(double x)
    {
        const double t = m_sum + x;
        m_carry += std::abs(m_sum) >= std::abs(x) ? (m_sum - t) + x : (x - t) + m_sum;
        m_sum = t;
    }
    double value() const { return m_sum + m_carry; }

private:
    double m_sum = 0;
    double m_carry = 0;
};

// Our median with the program's helpers, and on the calling thread alone.
struct OurFigures
{
    double ms;
    double oneThreadMs;
};
inline OurFigures ourFigures(int runs, const std::function<void()>& work)
{
    OurFigures figures;
    figures.ms = medianMs(runs, work);
    ParallelWork::setThreadLimit(1);
    figures.oneThreadMs = medianMs(runs, work);
    ParallelWork::setThreadLimit(0);
    return figures;
}

// A figure of ours beside numpy's part of the same work.
struct NumpyPart
{
    QByteArray figure;
    QByteArray numpyName;
    std::function<void()> work;
};

// The rounds of numpyTurns: three, one with --quick.
inline int numpyRounds(const QStringList& args)
{
    return args.contains(QStringLiteral("--quick")) ? 1 : 3;
}

// Ours and numpy's in turns, so that both meet the same load of the machine:
// each round times every part of ours (with the helpers, then on one thread)
// and then numpy's (numpyRound runs its script once and gives its parts by
// name). A part's times are the medians over the rounds, its ratios the
// medians of the rounds' ratios; numpy's checksum is the last round's, and
// numpy's figure is left out (ms -1) when a round missed it or found
// otherwise.
struct NumpyTurns
{
    QVector<OurFigures> ours;
    QVector<PeerFigure> numpy;
    QVector<double> ratio;
    QVector<double> oneThreadRatio;
};
inline NumpyTurns numpyTurns(int rounds, int runs, const QVector<NumpyPart>& parts,
                             const std::function<QHash<QByteArray, PeerFigure>()>& numpyRound)
{
    const int n = parts.size();
    QVector<QVector<double>> ms(n), oneThread(n), peer(n), ratios(n), oneThreadRatios(n);
    NumpyTurns turns;
    turns.numpy.resize(n);
    QVector<bool> missed(n, false);
    for (int round = 0; round < rounds; ++round) {
        QVector<OurFigures> ours;
        for (const NumpyPart& part : parts)
            ours.append(ourFigures(runs, part.work));
        const QHash<QByteArray, PeerFigure> numpy = numpyRound();
        for (int i = 0; i < n; ++i) {
            ms[i].append(ours[i].ms);
            oneThread[i].append(ours[i].oneThreadMs);
            const PeerFigure figure = numpy.value(parts[i].numpyName);
            if (figure.ms < 0 ||
                (round > 0 && !sameChecksum(figure.checksum, turns.numpy[i].checksum, 0))) {
                missed[i] = true;
                continue;
            }
            turns.numpy[i].checksum = figure.checksum;
            peer[i].append(figure.ms);
            ratios[i].append(figure.ms / ours[i].ms);
            oneThreadRatios[i].append(figure.ms / ours[i].oneThreadMs);
        }
    }
    for (int i = 0; i < n; ++i) {
        turns.ours.append({median(ms[i]), median(oneThread[i])});
        turns.numpy[i].ms = missed[i] || peer[i].isEmpty() ? -1 : median(peer[i]);
        turns.ratio.append(missed[i] ? -1 : median(ratios[i]));
        turns.oneThreadRatio.append(missed[i] ? -1 : median(oneThreadRatios[i]));
    }
    return turns;
}

// Part i's figure and its "_one_thread" figure, each against numpy's (which
// runs on one thread), with our checksum of what the part found.
inline void printNumpyTurn(const NumpyTurns& turns, const QVector<NumpyPart>& parts, int i,
                           const QVector<double>& checksum, double tolerance)
{
    printPeer(parts[i].figure, "numpy", turns.ours[i].ms, checksum, turns.numpy[i], tolerance,
              turns.ratio[i]);
    printPeer(parts[i].figure + "_one_thread", "numpy", turns.ours[i].oneThreadMs, checksum,
              turns.numpy[i], tolerance, turns.oneThreadRatio[i]);
}
