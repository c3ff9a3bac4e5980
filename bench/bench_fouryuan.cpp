// Four-element depth calibration: the factors of a Base curve with inverse
// ranges, the rate solved from a known depth, and the depth scales of its
// group rebuilt, as one "Calculate" does them on plain vectors.
//
//   bench_fouryuan [curves] [points] [runs] [--quick]
// Defaults: a group of 50 curves of 100,000 points, 9 runs; --quick: 5,
// 10,000, 3.

#include <cmath>
#include <cstdio>

#include "calibration/fouryuandepthcorrection.h"
#include "numerics/numericpoint.h"

#include "benchsupport.h"

int main(int argc, char* argv[])
{
    using FY = FourYuanDepthCorrection;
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
    return sink > 0 ? 0 : 1;
}
