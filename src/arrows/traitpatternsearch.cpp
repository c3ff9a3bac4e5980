#include "arrows/traitpatternsearch.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "arrows/arrowdata.h"
#include "arrows/arrowhost.h"
#include "arrows/traitscorer.h"
#include "platform/debugchannel.h"

namespace {

// A resampled grid finer than this is refused: a trait spacing close to 0
// would otherwise ask for more memory than the machine has.
constexpr double maxResampledPoints = 2.0e7;

// The resampled curve as parallel arrays; `exponents` holds log10 of the
// values (the interpolated exponents) when the value axis is logarithmic,
// and the values themselves are then raised from them when first asked
// for: a pattern search needs few of them.
struct ResampledCurve
{
    std::vector<double> keys;
    std::vector<double> exponents;
    int size() const { return int(keys.size()); }

    // The values first to first + count - 1, raised where still missing.
    const double* valuesFrom(int first, int count) const
    {
        for (int i = first; i < first + count; ++i)
            if (!raised[i]) {
                values[i] = std::pow(10.0, exponents[i]);
                raised[i] = 1;
            }
        return values.data() + first;
    }
    double value(int i) const { return *valuesFrom(i, 1); }
    void raiseAll() const { valuesFrom(0, size()); }

    mutable std::vector<double> values;
    // Per value: set once it is there (always, on a linear axis).
    mutable std::vector<char> raised;
};

// The interpolation is SMath::getInterpolation_yPos written out per segment,
// so that the logarithms of the end points are taken once per point (or come
// from the levels a cache holds).
ResampledCurve resampleByDistance(const CurveView& curve, const QVector<double>* levels,
                                  double dotDistance)
{
    ResampledCurve result;
    const int n = curve.count();
    if (n < 2 || !(dotDistance > 0))
        return result;
    const double expected = (curve.key(n - 1) - curve.key(0)) / dotDistance + 2.0;
    if (!(expected < maxResampledPoints)) {
        qCDebug(lcTrace) << "resamplingCurveByDotDistance: distance" << dotDistance
                 << "is too fine for the curve, no points";
        return result;
    }
    const size_t reserve = size_t(std::max(0.0, expected));
    result.keys.reserve(reserve);
    result.values.reserve(reserve);
    if (curve.yLog)
        result.exponents.reserve(reserve);
    const auto X = [&](double key) { return curve.xLog ? std::log10(key) : key; };
    const auto Y = [&](int i) {
        return levels ? (*levels)[i] : curve.yLog ? std::log10(curve.value(i)) : curve.value(i);
    };
    int leftIndex = -1;
    double x1 = 0, y1 = 0;
    double x = curve.key(0);
    for (int i = 0; i + 1 < n; ++i) {
        const double rightKey = curve.key(i + 1);
        if (!(x <= rightKey))
            continue;
        if (leftIndex != i) {
            x1 = X(curve.key(i));
            y1 = Y(i);
        }
        const double x2 = X(rightKey);
        const double y2 = Y(i + 1);
        const double slope = (y1 - y2) / (x1 - x2);
        const double offset = y1 - x1 * slope;
        while (x <= rightKey) {
            const double y = X(x) * slope + offset;
            result.keys.push_back(x);
            result.values.push_back(y);
            if (curve.yLog)
                result.exponents.push_back(y);
            x += dotDistance;
        }
        leftIndex = i + 1;
        x1 = x2;
        y1 = y2;
    }
    result.raised.assign(result.keys.size(), char(curve.yLog ? 0 : 1));
    return result;
}

// The curve and the trait area a compare area selects.
struct PatternTarget
{
    ArrowCurve curve;
    QString traitArea;
    int count = 0;
    double dotDistance = 0;
    bool usable = false;
};

PatternTarget patternTarget(const ArrowData& arrow, const ArrowHost& host,
                            const QString& compareArea)
{
    PatternTarget target;
    const bool start = compareArea == QLatin1String("compareStartTrait");
    target.curve =
        host.findCurve(start ? arrow.getStartCurveName() : arrow.getEndCurveName());
    target.traitArea = start ? QStringLiteral("startTrait") : QStringLiteral("endTrait");
    if (!target.curve.found)
        return target;
    target.count = arrow.getTraitPointsCount(target.traitArea);
    target.dotDistance = arrow.getTraitDotDistance(target.traitArea);
    target.usable = target.count > 0 && target.dotDistance != 0;
    return target;
}

NumericPoints patternWindowPoints(const ResampledCurve& grid, int first, int count)
{
    NumericPoints points(count);
    for (int j = 0; j < count; ++j)
        points[j] = NumericPoint{grid.keys[first + j], grid.value(first + j)};
    return points;
}

// The score of each window against the trait points, the same arithmetic as
// TraitPattern::compareToArrowData, read in place from the grid (whose
// exponents stand for log10 of its values).
class WindowScores
{
public:
    WindowScores(const ArrowData& arrow, const PatternTarget& target, const ResampledCurve& grid)
        : m_scorer(arrow.getTraitPoints(target.traitArea), arrow.isCurveInLogAxis(target.traitArea)),
          m_grid(grid), m_log(target.curve.view.yLog), m_count(target.count),
          // The window that ends on the last point is no candidate.
          m_windows(std::max(0, grid.size() - target.count))
    {
    }
    int windowCount() const { return m_windows; }
    double at(int first) const
    {
        const double* plain = m_grid.valuesFrom(first, m_count);
        return m_scorer.score(plain, m_log ? m_grid.exponents.data() + first : plain);
    }
    bool above(int first, double best, double* score) const
    {
        const double* compared =
            m_log ? m_grid.exponents.data() + first : m_grid.values.data() + first;
        return m_scorer.scoreAbove(
            compared, best, [&] { return m_grid.valuesFrom(first, m_count); }, score);
    }

private:
    TraitScorer m_scorer;
    const ResampledCurve& m_grid;
    bool m_log;
    int m_count;
    int m_windows;
};

} // namespace

NumericPoints TraitPatternSearch::resamplingCurveByDotDistance(const CurveView& curve,
                                                               double dotDistance)
{
    const ResampledCurve grid = resampleByDistance(curve, nullptr, dotDistance);
    return patternWindowPoints(grid, 0, grid.size());
}

QVector<double> TraitPatternSearch::resampledValues(const ArrowCurve& curve, double dotDistance)
{
    const ResampledCurve grid = resampleByDistance(curve.view, curve.levels, dotDistance);
    grid.raiseAll();
    return QVector<double>(grid.values.begin(), grid.values.end());
}

QList<TraitPattern> TraitPatternSearch::getTraitPatternList_compareToArrowData(
    const ArrowData& arrowData, const ArrowHost& host, QString compareArea)
{
    QList<TraitPattern> patterns;
    const PatternTarget target = patternTarget(arrowData, host, compareArea);
    if (!target.usable)
        return patterns;
    const ResampledCurve grid = resampleByDistance(target.curve.view, target.curve.levels, target.dotDistance);
    const WindowScores scores(arrowData, target, grid);
    for (int i = 0; i < scores.windowCount(); ++i) {
        TraitPattern pattern(patternWindowPoints(grid, i, target.count), target.curve.view.yLog,
                             target.curve.keyAxis, target.curve.valueAxis);
        pattern.score = scores.at(i);
        patterns.append(pattern);
    }
    return patterns;
}

TraitPattern TraitPatternSearch::extractBestPattern_compareToArrowData(const ArrowData& arrowData,
                                                                       const ArrowHost& host,
                                                                       QString compareArea)
{
    const PatternTarget target = patternTarget(arrowData, host, compareArea);
    if (!target.usable)
        return TraitPattern();
    const ResampledCurve grid = resampleByDistance(target.curve.view, target.curve.levels, target.dotDistance);
    const WindowScores scores(arrowData, target, grid);
    double bestScore = TraitPattern::unscored;
    int best = -1;
    for (int i = 0; i < scores.windowCount(); ++i) {
        double score;
        if (scores.above(i, bestScore, &score) && score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best < 0)
        return TraitPattern();
    TraitPattern pattern(patternWindowPoints(grid, best, target.count), target.curve.view.yLog,
                         target.curve.keyAxis, target.curve.valueAxis);
    pattern.score = bestScore;
    return pattern;
}
