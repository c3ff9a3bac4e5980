// Four-element depth calibration: the factors of a Base curve with inverse
// ranges, the rate solved from a known depth, and the depth scales of its
// group rebuilt into room for the result points, as one "Calculate" does
// them on plain vectors. Beside it the same in numpy (python3-numpy), in
// whole-array passes on the same curves: its rebuilt depths stay a separate
// array, with the values left where they are.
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

const char* const numpyCalculate = R"PY(
import sys
import numpy as np

curves, points, runs = (int(a) for a in sys.argv[1:4])
keys = np.arange(points, dtype=float) * 0.05
values = [1e5 * (2.0 + np.sin(np.arange(points) * 1e-3 + c)) for c in range(curves)]
last = keys[-1]
inverse = [(last * 0.3, last * 0.4), (last * 0.8, 1e20)]


def factors(base, left, right, rate):
    inside = (keys >= left) & (keys <= right)
    mean = base[inside].mean()
    inv = np.zeros(points, dtype=bool)
    for lo, hi in inverse:
        inv |= (keys >= lo) & (keys <= hi)
    ratio = np.where(inv, mean / base, base / mean)
    f = ratio * rate
    if not np.isfinite(f).all():
        raise ValueError('no factor')
    return f


def calculate():
    step = np.diff(keys, prepend=0.0)
    unit = factors(values[0], 0, last, 1.0)
    inside = (keys >= 0) & (keys <= last)
    depth = (step * unit)[inside].sum()
    rate = float('%.6g' % (1000 / depth))
    f = factors(values[0], 0, last, rate)
    scaled = f * step
    return [np.cumsum(scaled[:len(v)]) for v in values]


def work(r):
    calculate()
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

    double sink = 0;
    const double ms = medianMs(sizes.runs, [&] {
        const FY::Factors unit = FY::correctionFactors("base", base, 0, last, 1, inverse);
        const QString rate = FY::solvedRateText(
            "base", 1000, FY::depthAtUnitRate(base, unit.values, 0, last), 0, last, nullptr);
        const FY::Factors factors =
            FY::correctionFactors("base", base, 0, last, rate.toDouble(), inverse);
        for (int c = 0; c < sizes.curves; ++c) {
            NumericPoints rebuilt(sizes.points);
            FY::rebuild(CurveView::ofVectors(keys, values[c]), factors.values,
                        PointSpan::ofPoints(rebuilt.data(), rebuilt.size()));
            sink += rebuilt.constLast().key;
        }
    });
    std::printf("fouryuan.calculate_%dx%d: %.2f ms\n", sizes.curves, sizes.points, ms);
    std::printf("fouryuan.calculate_per_point: %.2f ns\n",
                ms * 1e6 / (double(sizes.curves) * sizes.points));
    printNumpyPeer(
        "fouryuan.calculate", ms,
        numpyMedianMs(numpyCalculate, {QString::number(sizes.curves), QString::number(sizes.points),
                                       QString::number(sizes.runs)}));
    return sink > 0 ? 0 : 1;
}
