/*
 * Turns saved points into a new curve: resample() takes logarithms if asked, smooths, fits a
 * spline, evaluates it on a grid and adds noise, in that order. pointMapping(), smooth() and
 * noiseAmplitude() are its steps and keep nothing between calls. The linear map and the placing of
 * the background level line stand apart from that path.
 */
#include "numerics/mathmode.h"

#include <algorithm>
#include <cmath>

#include "numerics/cubicspline.h"
#include "numerics/smath.h"

namespace {
// A value at or below 0 has no logarithm; it enters the log scale at 1e-10.
constexpr double logFloor = -10.0;
// Results below 0 are lifted here, so that a log axis can still draw them.
constexpr double negativeFloor = 0.001;
constexpr int minSavedPoints = 5;
constexpr int minNewPoints = 2;
} // namespace

QVector<double> MathMode::pointMapping(const QVector<double>& originalPoints,
                                       QVector<double> newPoints)
{
    const QVector<double>& o = originalPoints;
    QVector<double>& g = newPoints;
    const int no = o.size();
    const int ng = g.size();
    if (no == 0)
        return g;
    if (ng == no)
        return o;
    if (ng > no) {
        // Every saved position, plus k evenly spaced inner ones.
        const int k = ng - no;
        std::copy(o.cbegin(), o.cend(), g.begin());
        // Dividing by k + 1 keeps the added positions strictly between the ends. Saved 0, 10, 20
        // with five new positions gives k = 2 and a spacing of 6.67, so the sorted result is 0,
        // 6.67, 10, 13.33, 20.
        const double spacing = (o[no - 1] - o[0]) / (k + 1);
        for (int j = 1; j <= k; ++j)
            g[no - 1 + j] = o[0] + spacing * j;
        std::sort(g.begin(), g.end());
        return g;
    }
    // Fewer new positions: the inner ones snap forward onto saved positions
    // 1 .. no-2; the ends stay.
    int k = 1;
    for (int l = 1; l < ng - 1; ++l) {
        // Both lists ascend, so k never has to go back. Saved 0, 1, 2, 3, 4 and new 0, 1.33, 2.67,
        // 4 give 0, 2, 3, 4. Once k reaches the last saved position, the remaining new ones stay
        // unsnapped.
        while (g[l] > o[k]) {
            ++k;
            if (k >= no - 1)
                return g;
        }
        g[l] = o[k];
    }
    return g;
}

void MathMode::smooth(QVector<double>& values, int passes)
{
    const int n = values.size();
    if (passes <= 0 || n < 2)
        return;
    // Each pass reads one buffer and writes the other, so no mean sees a value already smoothed in
    // the same pass. One pass turns 0, 0, 9 into 0, 3, 6.
    QVector<double> next(n);
    for (int pass = 0; pass < passes; ++pass) {
        const double* v = values.constData();
        double* w = next.data();
        w[0] = (2.0 * v[0] + v[1]) / 3.0;
        for (int i = 1; i < n - 1; ++i)
            w[i] = (v[i - 1] + v[i] + v[i + 1]) / 3.0;
        w[n - 1] = (v[n - 2] + 2.0 * v[n - 1]) / 3.0;
        values.swap(next);
    }
}

double MathMode::noiseAmplitude(double top, double bottom, double noiseFigure, bool logScale)
{
    // On the log scale top is already a log10: top 3 and figure 20 give 10^(3 - 2) = 10, and
    // bottom plays no part. On the linear scale a range of 100 and figure 40 give 100 / 10^2 = 1.
    if (logScale)
        return std::pow(10.0, top - noiseFigure / 10.0);
    return (top - bottom) / std::pow(10.0, noiseFigure / 20.0);
}

MathMode::Result MathMode::resample(const QVector<double>& keys, const QVector<double>& values,
                                    const Settings& settings, const std::function<int()>& draw)
{
    Result result;
    const int n = keys.size();
    const double countSetting = std::trunc(settings.newCount);
    // The negated comparison also refuses a count that is NaN.
    if (n < minSavedPoints || values.size() != n || !(countSetting >= minNewPoints))
        return result;
    // Capped before the cast, because converting a double beyond the range of int is undefined.
    const int count = countSetting > 1e8 ? 100000000 : int(countSetting);

    QVector<double> v(values);
    if (settings.logScale)
        for (double& value : v)
            value = value > 0 ? std::log10(value) : logFloor;
    // The extremes are taken before smoothing, so the number of passes does not change the noise
    // amplitude.
    const auto [bottomIt, topIt] = std::minmax_element(v.cbegin(), v.cend());
    const double top = *topIt;
    const double bottom = *bottomIt;

    const double passes = std::trunc(settings.smoothPasses);
    if (passes > 0)
        smooth(v, passes > 1e6 ? 1000000 : int(passes));

    CubicSpline spline;
    if (!spline.setPoints(keys, v))
        return result;

    const double step = (keys[n - 1] - keys[0]) / (count - 1);
    QVector<double> grid(count);
    for (int m = 0; m < count; ++m)
        grid[m] = keys[0] + m * step;
    // This may replace the even grid, while the step returned remains the even grid's pitch.
    if (settings.keepSavedKeys)
        grid = pointMapping(keys, grid);

    QVector<double> w = spline.evaluateSorted(grid);
    const bool noisy = settings.noiseFigure < noiselessFigure;
    const double amplitude =
        noisy ? noiseAmplitude(top, bottom, settings.noiseFigure, settings.logScale) : 0.0;
    for (double& value : w) {
        if (settings.logScale)
            value = std::pow(10.0, value);
        // The draw is mapped to -0.5 .. 0.5, so amplitude is the full width of the noise. It is
        // added after the return from logarithms, in the units of the curve.
        if (noisy)
            value += amplitude * (draw() / 32767.0 - 0.5);
        if (value < 0)
            value = negativeFloor;
    }

    result.ok = true;
    result.keys = std::move(grid);
    result.values = std::move(w);
    result.step = step;
    return result;
}

void MathMode::userDefinedMap(double p1, double p2, double p3, double p4,
                              const QVector<double>& inX, const QVector<double>& inY,
                              QVector<double>& outX, QVector<double>& outY)
{
    const int n = std::min(inX.size(), inY.size());
    outX.resize(n);
    outY.resize(n);
    for (int i = 0; i < n; ++i) {
        outX[i] = inX[i] * p1 + p3;
        outY[i] = inY[i] * p2 + p4;
    }
}

MathMode::LevelLine MathMode::backgroundLevelLine(double y1Level, int curveAxis, const AxisRange& y1,
                                                  const AxisRange& y2)
{
    const auto placed = [](double level, const AxisRange& range) {
        if (std::isfinite(level) && range.lower < level && level < range.upper)
            return level;
        // A centre of 10 and a top of 1000 give 10^((1 + 3) / 2) = 100.
        return std::pow(10.0, (std::log10(range.centre) + std::log10(range.upper)) / 2);
    };
    if (curveAxis == 1)
        return {1, placed(y1Level, y1)};
    // The level is first placed within Y1, so what is carried over to Y2 is already a usable Y1
    // level; the outer call then checks the result against Y2.
    if (curveAxis == 2)
        return {2, placed(SMath::get_LogInterpolation_yPos(placed(y1Level, y1), y1.lower, y1.upper,
                                                          y2.lower, y2.upper),
                          y2)};
    return {};
}
