// Four-element depth calibration: the factors of a Base curve with inverse
// ranges, the rate solved from a known depth, and the depth scales of its
// group rebuilt into room for the result points, as one "Calculate" does
// them on plain vectors, with the program's helpers and on one thread. Beside
// it the same in numpy (python3-numpy), in whole-array passes on the same
// curves, its checksum compared with ours: its rebuilt depths stay a
// separate array, with the values left where they are. Ours and numpy's take
// turns, three rounds (one with --quick): the times are the medians over the
// rounds, the ratios the medians of the rounds' ratios.
//
//   bench_fouryuan [curves] [points] [runs] [--quick]
// Defaults: a group of 50 curves of 100,000 points, 9 runs; --quick: 5,
// 10,000, 3. Run it pinned (taskset -c 2,3): numpy runs on the same cores.

#include <cmath>
#include <cstdio>

#include "calibration/fouryuandepthcorrection.h"
#include "numerics/numericpoint.h"

#include "benchsupport.h"

namespace {

// The same Calculate in numpy on the same curves (written into its
// folder); its median, and the checksum of its last result.
const char* const numpyCalculate = R"PY(
import sys
import numpy as np

folder = sys.argv[1]
curves, points, runs = (int(a) for a in sys.argv[2:5])
keys = np.fromfile(folder + '/keys.f64', dtype=np.float64)
values = list(np.fromfile(folder + '/values.f64', dtype=np.float64).reshape(curves, points))
last = keys[-1]
inverse = [(last * 0.3, last * 0.4), (last * 0.8, 1e20)]


def span(left, right):
    return np.searchsorted(keys, left, 'left'), np.searchsorted(keys, right, 'right')


def factors(base, left, right, rate):
    # base / mean, mean / base inside the inverse ranges, times the rate.
    a, b = span(left, right)
    mean = base[a:b].mean()
    ratio = base / mean
    for lo, hi in inverse:
        i, j = span(lo, hi)
        np.divide(mean, base[i:j], out=ratio[i:j])
    ratio *= rate
    if not np.isfinite(ratio).all():
        raise ValueError('no factor')
    return ratio


def calculate(r):
    """Calculate: the Base's factors at rate 1, the rate that makes the
    depth range end at 1000 (6 digits, as the field shows it), the factors
    at that rate, and every curve's depths as the running sum of factor
    times key step (the first point's step its own key). The plainest numpy
    for it: ranges by searchsorted, whole-array passes, the running sum by
    cumsum; the curves share their keys here, so their steps are one
    array."""
    step = np.diff(keys, prepend=0.0)
    unit = factors(values[0], 0, last, 1.0)
    a, b = span(0, last)
    scaled = step * unit
    scaled[a] = keys[a] * unit[a]
    depth = scaled[a:b].sum()
    rate = float('%.6g' % (1000 / depth))
    scaled = factors(values[0], 0, last, rate)
    scaled *= step
    return rate, [np.cumsum(scaled) for v in values]


def checksum(result):
    rate, depths = result
    return [rate, depths[-1][-1], float('%.12g' % sum(d.sum() for d in depths))]


_print_part('peer', calculate, runs, checksum)
)PY";

} // namespace

int main(int argc, char* argv[])
{
    using FY = FourYuanDepthCorrection;
    // The allocator as the program sets it at start.
    AllocatorSettings::keepFreedMemory();
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 9});
    QVector<double> keys(sizes.points);
    QVector<QVector<double>> values(sizes.curves, QVector<double>(sizes.points));
    for (int i = 0; i < sizes.points; ++i) {
        keys[i] = i * 0.05;
        for (int c = 0; c < sizes.curves; ++c)
            values[c][i] = 1e5 * (2.0 + std::sin(i * 1e-3 + c));
    }
    const CurveView base = CurveView::ofVectors(keys, values[0]);
    const double last = keys.last();
    const QVector<FY::InverseRange> inverse{{last * 0.3, last * 0.4}, {last * 0.8, 1e20}};

    // Each curve's result written over the one before, in place, as a
    // Calculate again refills its result curves.
    double lastRate = 0;
    QVector<NumericPoints> rebuilt(sizes.curves, NumericPoints(sizes.points));
    const auto calculate = [&] {
        const FY::Factors unit = FY::correctionFactors("base", base, 0, last, 1, inverse);
        const QString rate = FY::solvedRateText(
            "base", 1000, FY::depthAtUnitRate(base, unit.values, 0, last), 0, last, nullptr);
        const FY::Factors factors =
            FY::correctionFactors("base", base, 0, last, rate.toDouble(), inverse);
        lastRate = rate.toDouble();
        for (int c = 0; c < sizes.curves; ++c)
            FY::rebuild(CurveView::ofVectors(keys, values[c]), factors.values,
                        PointSpan::ofPoints(rebuilt[c].data(), rebuilt[c].size()));
    };
    QTemporaryDir peerDir;
    if (!peerDir.isValid() || !writeNumbers(peerDir, "keys.f64", keys) ||
        !writeNumbers(peerDir, "values.f64", joined(values)))
        std::fprintf(stderr, "cannot write numpy's curves\n");
    const QVector<NumpyPart> parts{{"fouryuan.calculate", "peer", calculate}};
    const NumpyTurns turns =
        numpyTurns(numpyRounds(benchArguments(argc, argv)), sizes.runs, parts, [&] {
            return QHash<QByteArray, PeerFigure>{
                {"peer",
                 runNumpyPeer(numpyCalculate,
                              {peerDir.path(), QString::number(sizes.curves),
                               QString::number(sizes.points), QString::number(sizes.runs)})}};
        });
    double depthSum = 0;
    for (const NumericPoints& curve : rebuilt)
        for (const NumericPoint& point : curve)
            depthSum += point.key;
    const double lastDepth = rebuilt.constLast().constLast().key;
    std::printf("fouryuan.calculate_%dx%d: %.2f ms\n", sizes.curves, sizes.points,
                turns.ours[0].ms);
    std::printf("fouryuan.calculate_%dx%d_one_thread: %.2f ms\n", sizes.curves, sizes.points,
                turns.ours[0].oneThreadMs);
    std::printf("fouryuan.calculate_per_point: %.2f ns\n",
                turns.ours[0].ms * 1e6 / (double(sizes.curves) * sizes.points));
    // The rate, the last curve's last depth and the sum of all depths; the
    // mean of the Base is summed pairwise by numpy and in order here, so the
    // depths agree to rounding.
    printNumpyTurn(turns, parts, 0,
                   {lastRate, lastDepth, QString::number(depthSum, 'g', 12).toDouble()}, 1e-12);
    return lastDepth > 0 ? 0 : 1;
}
