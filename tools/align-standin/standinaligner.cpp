#include "standinaligner.h"

#include <QHash>
#include <QJsonObject>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "features/dynamictimewarping.h"
#include "features/peakfinders.h"

namespace {

// Most samples a warped curve gets: 1500 x 1500 cells keep each pair's table
// near 2 MB.
constexpr int maxWarpSamples = 1500;
// Steepness of a step that ends in a corner, as a share of the curve's
// range, between boxes of cornerBox samples.
constexpr double cornerStep = 0.05;
constexpr int cornerBox = 4;
// A neighbourhood flatter than this (standard deviation, as a share of the
// range) holds nothing to align by.
constexpr double minSpread = 0.05;
// Below this correlation of the two neighbourhoods no arrow is made.
constexpr double minCorrelation = 0.8;
// On a logarithmic axis, the decades that make one unit of level.
constexpr double logUnitDecades = 1.0;
// The most steps one pass of the shift search may take.
constexpr int maxSearchSteps = 1000;

// One curve's points with its values levelled for the comparison with the
// other curve of its pair (see levelPair).
struct Levelled
{
    const QVector<double>* keys = nullptr;
    const QVector<double>* raw = nullptr;
    QVector<double> level;
    bool log = false;

    double first() const { return keys->first(); }
    double last() const { return keys->last(); }

    static double interpolate(const QVector<double>& keys, const QVector<double>& values,
                              double key)
    {
        const auto it = std::lower_bound(keys.begin(), keys.end(), key);
        if (it == keys.begin())
            return values.first();
        if (it == keys.end())
            return values.last();
        const int j = int(it - keys.begin());
        const double k0 = keys[j - 1], k1 = keys[j];
        const double t = k1 > k0 ? (key - k0) / (k1 - k0) : 0.0;
        return values[j - 1] + t * (values[j] - values[j - 1]);
    }
    double levelAt(double key) const { return interpolate(*keys, level, key); }
    double rawAt(double key) const { return interpolate(*keys, *raw, key); }

    // The levels at keys within [from, to] (all of them when none is).
    QVector<double> within(double from, double to) const
    {
        const auto begin = std::lower_bound(keys->begin(), keys->end(), from);
        const auto end = std::upper_bound(keys->begin(), keys->end(), to);
        if (end - begin <= 0)
            return level;
        return level.mid(int(begin - keys->begin()), int(end - begin));
    }
};

double percentile(QVector<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    const int i = std::clamp(int(share * (values.size() - 1)), 0, values.size() - 1);
    std::nth_element(values.begin(), values.begin() + i, values.end());
    return values[i];
}

// The curve's values as they are compared: log10 on a logarithmic axis,
// where a value at or below zero (which the axis does not show) reads as the
// curve's smallest positive one.
Levelled levelled(const ServiceRequestReader::Curve& curve)
{
    Levelled l;
    l.keys = &curve.keys;
    l.raw = &curve.values;
    l.log = curve.isInLogAxis;
    double floor = std::numeric_limits<double>::infinity();
    if (l.log)
        for (double v : curve.values)
            if (std::isfinite(v) && v > 0)
                floor = std::min(floor, v);
    if (!std::isfinite(floor))
        floor = 1e-30;
    l.level.reserve(curve.values.size());
    for (double v : curve.values) {
        const double x = std::isfinite(v) ? v : 0.0;
        l.level.append(l.log ? std::log10(std::max(x, floor)) : x);
    }
    return l;
}

// How far the levels of a lie above those of b: the median of the
// differences of their quantiles (of 1 % to 99 %). A shift in depth barely
// changes the distribution of a profile's levels; a constant factor moves
// all of it, and a floor that both measurements reach stays where it is, so
// the offset is that of the greater part of the profile.
double levelOffset(QVector<double> a, QVector<double> b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    QVector<double> differences;
    for (int q = 1; q <= 99; ++q)
        differences.append(a[int(q / 100.0 * (a.size() - 1))] - b[int(q / 100.0 * (b.size() - 1))]);
    return percentile(differences, 0.5);
}

// Levels both curves of a pair for the comparison. On a logarithmic axis
// their shapes are compared, not their levels, from their values in the key
// range they share: both are put in decades about the reference's median,
// the moving one less its offset from the reference (levelOffset), so that
// a constant factor between two measurements changes nothing; one unit is
// logUnitDecades (or the reference's spread from its 5 % level to its
// highest, when that is less). Otherwise (a linear axis, or one curve of
// each) each curve is scaled so that its 5 % level and its highest lie at 0
// and 1.
void levelPair(Levelled& s, Levelled& r, double from, double to)
{
    auto spread = [](const QVector<double>& levels, double* low) {
        *low = percentile(levels, 0.05);
        const double high =
            levels.isEmpty() ? 0.0 : *std::max_element(levels.begin(), levels.end());
        return high - *low > 1e-12 ? high - *low : 1.0;
    };
    if (!s.log || !r.log) {
        for (Levelled* l : {&s, &r}) {
            double low = 0;
            const double span = spread(l->level, &low);
            for (double& v : l->level)
                v = (v - low) / span;
        }
        return;
    }
    const QVector<double> sCommon = s.within(from, to);
    const QVector<double> rCommon = r.within(from, to);
    // On a log axis the levels are compared in decades: a profile that
    // falls over many decades keeps its steps of a few tenths of a decade as
    // steep as they are, instead of squeezing them into its whole span.
    double low = 0;
    const double span = std::min(spread(rCommon, &low), logUnitDecades);
    const double rOrigin = percentile(rCommon, 0.5);
    const double sOrigin = rOrigin + levelOffset(sCommon, rCommon);
    for (double& v : s.level)
        v = (v - sOrigin) / span;
    for (double& v : r.level)
        v = (v - rOrigin) / span;
}

bool usable(const ServiceRequestReader::Curve& curve)
{
    if (curve.keys.size() < 8)
        return false;
    for (int i = 1; i < curve.keys.size(); ++i)
        if (!(curve.keys[i] > curve.keys[i - 1]) || !std::isfinite(curve.keys[i]))
            return false;
    return std::isfinite(curve.keys.first());
}

double medianStep(const QVector<double>& keys)
{
    QVector<double> steps;
    for (int i = 1; i < keys.size(); i += std::max(1, keys.size() / 2000))
        steps.append(keys[i] - keys[i - 1]);
    return percentile(steps, 0.5);
}

struct Candidate
{
    double startKey;
    double endKey;
    double score;
    bool deduped = false;
};

// Whether a shift search of this step and reach is meaningful at keys of
// this size: the finest step must still move a key by many of the smallest
// differences a double holds there. Empty when it is, else why not.
QString searchFault(double keyMagnitude, double reach, double step)
{
    if (!std::isfinite(step) || !std::isfinite(reach) || !(step > 0))
        return QStringLiteral("the key step (%1) leaves nothing to search by").arg(step);
    const double finest = step / 200;
    if (!std::isfinite(keyMagnitude) ||
        finest <= (keyMagnitude + reach) * 1e4 * std::numeric_limits<double>::epsilon())
        return QStringLiteral("the curves lie too far apart (keys up to %1) for a search step "
                              "of %2")
            .arg(keyMagnitude, 0, 'g', 6)
            .arg(step, 0, 'g', 6);
    if (reach / step > maxSearchSteps)
        return QStringLiteral("the search reach (%1) spans more than %2 steps of %3")
            .arg(reach, 0, 'g', 6)
            .arg(maxSearchSteps)
            .arg(step, 0, 'g', 6);
    return QString();
}

// The shift d that best lays s around x onto r (s(k) on r(k + d), the mean
// difference taken out), searched in [d0 - reach, d0 + reach]; the
// neighbourhood's correlation comes back in correlation. The caller has
// checked the search with searchFault: every pass walks a count of steps
// fixed before it starts.
double refinedShift(const Levelled& s, const Levelled& r, double x, double d0, double halfWidth,
                    double reach, double step, double* correlation)
{
    QVector<double> ks;
    QVector<double> vs;
    const auto begin = std::lower_bound(s.keys->begin(), s.keys->end(), x - halfWidth);
    const auto end = std::upper_bound(s.keys->begin(), s.keys->end(), x + halfWidth);
    const int count = int(end - begin);
    const int stride = std::max(1, count / 200);
    for (auto it = begin; it < end; it += stride) {
        ks.append(*it);
        vs.append(s.level[int(it - s.keys->begin())]);
    }
    if (ks.size() < 5) {
        *correlation = 0;
        return d0;
    }
    auto cost = [&](double d) {
        double sum = 0, sum2 = 0;
        for (int i = 0; i < ks.size(); ++i) {
            const double diff = vs[i] - r.levelAt(ks[i] + d);
            sum += diff;
            sum2 += diff * diff;
        }
        const double n = ks.size();
        return sum2 / n - (sum / n) * (sum / n);
    };
    double best = d0;
    double bestCost = cost(d0);
    auto walk = [&](double from, double by, int steps) {
        for (int k = 0; k <= steps; ++k) {
            const double d = from + k * by;
            const double c = cost(d);
            if (c < bestCost) {
                bestCost = c;
                best = d;
            }
        }
    };
    walk(d0 - reach, step, int(std::floor(2 * reach / step)));
    // Two finer passes around the best (an eighth and a sixty-fourth of the
    // step), then the vertex of the parabola.
    for (double fine : {step / 8, step / 64})
        walk(best - 8 * fine, fine, 16);
    const double h = step / 200;
    const double cm = cost(best - h), cp = cost(best + h);
    const double denominator = cm - 2 * bestCost + cp;
    if (denominator > 0)
        best += std::clamp(0.5 * h * (cm - cp) / denominator, -h, h);

    double ms = 0, mr = 0;
    QVector<double> rv(ks.size());
    for (int i = 0; i < ks.size(); ++i) {
        rv[i] = r.levelAt(ks[i] + best);
        ms += vs[i];
        mr += rv[i];
    }
    ms /= ks.size();
    mr /= ks.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (int i = 0; i < ks.size(); ++i) {
        sxy += (vs[i] - ms) * (rv[i] - mr);
        sxx += (vs[i] - ms) * (vs[i] - ms);
        syy += (rv[i] - mr) * (rv[i] - mr);
    }
    const bool spread = std::sqrt(sxx / ks.size()) >= minSpread;
    *correlation = spread && syy > 1e-12 ? sxy / std::sqrt(sxx * syy) : 0.0;
    return best;
}

// Strongest first: an arrow is kept when it crosses no kept arrow and keeps
// its distance from them; one that nearly repeats a kept arrow with the same
// shift comes back deduped; the rest are left out.
std::vector<Candidate> selected(std::vector<Candidate> candidates, double spacing)
{
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    std::vector<Candidate> kept;
    std::vector<Candidate> deduped;
    for (const Candidate& c : candidates) {
        bool crossing = false;
        const Candidate* near = nullptr;
        for (const Candidate& k : kept) {
            if (std::abs(c.startKey - k.startKey) < spacing ||
                std::abs(c.endKey - k.endKey) < spacing) {
                near = &k;
                break;
            }
            if ((c.startKey < k.startKey) != (c.endKey < k.endKey))
                crossing = true;
        }
        if (near) {
            const double shift = c.startKey - c.endKey;
            if (std::abs(shift - (near->startKey - near->endKey)) < spacing) {
                Candidate d = c;
                d.deduped = true;
                deduped.push_back(d);
            }
        } else if (!crossing) {
            kept.push_back(c);
        }
    }
    kept.insert(kept.end(), deduped.begin(), deduped.end());
    std::sort(kept.begin(), kept.end(),
              [](const Candidate& a, const Candidate& b) { return a.startKey < b.startKey; });
    return kept;
}

struct PairResult
{
    QJsonArray arrows;
    QJsonObject yaxis;
    // Why the pair gave nothing; empty when it was aligned.
    QString skipped;
};

PairResult alignPair(const ServiceRequestReader::Curve& moving,
                     const ServiceRequestReader::Curve& reference)
{
    PairResult result;
    // The key range both curves share.
    const double from = std::max(moving.keys.first(), reference.keys.first());
    const double to = std::min(moving.keys.last(), reference.keys.last());
    Levelled s = levelled(moving);
    Levelled r = levelled(reference);
    levelPair(s, r, from, to);
    const double span = std::max(s.last() - s.first(), r.last() - r.first());
    const double h = std::max({medianStep(*s.keys), medianStep(*r.keys), span / maxWarpSamples});

    const double keyMagnitude = std::max(
        {std::abs(s.first()), std::abs(s.last()), std::abs(r.first()), std::abs(r.last())});
    const QString fault = searchFault(2 * keyMagnitude, 6 * h, h / 2);
    if (!fault.isEmpty()) {
        result.skipped =
            moving.name + QStringLiteral(" onto ") + reference.name + QStringLiteral(": ") + fault;
        return result;
    }

    // Both curves on one grid step, for the warping.
    auto resample = [h](const Levelled& l) {
        const int samples =
            int(std::min<double>(maxWarpSamples, std::floor((l.last() - l.first()) / h))) + 1;
        QVector<double> keys(samples);
        QVector<double> values(samples);
        for (int i = 0; i < samples; ++i) {
            keys[i] = l.first() + i * h;
            values[i] = l.levelAt(keys[i]);
        }
        return std::make_pair(keys, values);
    };
    const auto [sKeys, sLevels] = resample(s);
    const auto [rKeys, rLevels] = resample(r);
    const DynamicTimeWarping::Path path =
        DynamicTimeWarping::path(DynamicTimeWarping::table(sLevels, rLevels));
    if (path.status != DynamicTimeWarping::Path::Done || path.pairs.isEmpty())
        return result;
    // The reference sample of each moving sample along the path (the middle one).
    QVector<int> mapped(sKeys.size(), -1);
    QVector<int> lastOf(sKeys.size(), -1);
    for (const QPoint& p : path.pairs) {
        if (p.x() < 0 || p.x() >= sKeys.size())
            continue;
        if (mapped[p.x()] < 0)
            mapped[p.x()] = p.y();
        lastOf[p.x()] = p.y();
    }

    // Corners: where a steep step up or down ends, in the moving curve seen
    // through boxes of a few samples (which steepens gentle flanks and
    // evens out noise); each corner stands at its box's middle sample.
    QVector<double> boxKeys;
    QVector<double> boxLevels;
    QVector<double> negated;
    for (int b = 0; (b + 1) * cornerBox <= sLevels.size(); ++b) {
        double sum = 0;
        for (int i = b * cornerBox; i < (b + 1) * cornerBox; ++i)
            sum += sLevels[i];
        boxKeys.append(sKeys[b * cornerBox + cornerBox / 2]);
        boxLevels.append(sum / cornerBox);
        negated.append(-sum / cornerBox);
    }
    QVector<int> boxes =
        PeakFinders::valleysWithTolerance(CurveView::ofVectors(boxKeys, boxLevels), cornerStep);
    boxes += PeakFinders::valleysWithTolerance(CurveView::ofVectors(boxKeys, negated), cornerStep);
    QVector<int> corners;
    for (int b : boxes)
        corners.append(b * cornerBox + cornerBox / 2);
    std::sort(corners.begin(), corners.end());

    const double halfWidth = 20 * h;
    const double spacing = std::max(4 * h, 0.004 * span);
    std::vector<Candidate> candidates;
    for (int i : corners) {
        if (mapped[i] < 0 || mapped[i] >= rKeys.size())
            continue;
        const int j = (mapped[i] + lastOf[i]) / 2;
        const double x = sKeys[i];
        const double d0 = rKeys[std::clamp(j, 0, int(rKeys.size()) - 1)] - x;
        double correlation = 0;
        const double d = refinedShift(s, r, x, d0, halfWidth, 6 * h, h / 2, &correlation);
        const double end = x + d;
        if (correlation < minCorrelation || end < r.first() || end > r.last() || x < s.first() ||
            x > s.last())
            continue;
        candidates.push_back({x, end, std::clamp(3.0 * correlation, 0.0, 3.0)});
    }
    for (const Candidate& c : selected(candidates, spacing)) {
        QJsonObject arrow;
        arrow.insert(QStringLiteral("startCurve"), moving.name);
        arrow.insert(QStringLiteral("endCurve"), reference.name);
        arrow.insert(QStringLiteral("startPos"), QJsonArray{c.startKey, s.rawAt(c.startKey)});
        arrow.insert(QStringLiteral("endPos"), QJsonArray{c.endKey, r.rawAt(c.endKey)});
        arrow.insert(QStringLiteral("matchScore"), c.score);
        arrow.insert(QStringLiteral("deduped"), c.deduped);
        arrow.insert(QStringLiteral("arrowSource"), QStringLiteral("align-standin"));
        arrow.insert(QStringLiteral("actionId"), 0);
        result.arrows.append(arrow);
    }

    // The two levels: the medians of the curves' values (log10 medians on a
    // logarithmic axis, given back as values).
    auto level = [](const ServiceRequestReader::Curve& c) {
        QVector<double> values;
        for (double v : c.values)
            if (std::isfinite(v) && (!c.isInLogAxis || v > 0))
                values.append(c.isInLogAxis ? std::log10(v) : v);
        const double m = percentile(values, 0.5);
        return c.isInLogAxis ? std::pow(10.0, m) : m;
    };
    result.yaxis.insert(QStringLiteral("startCurve"), moving.name);
    result.yaxis.insert(QStringLiteral("endCurve"), reference.name);
    result.yaxis.insert(QStringLiteral("YaxisRange"), QJsonArray{level(moving), level(reference)});
    result.yaxis.insert(QStringLiteral("PosRange"), QJsonArray{s.first(), s.last()});
    result.yaxis.insert(QStringLiteral("actionId"), 0);
    return result;
}

} // namespace

QString StandinAligner::dashId(const QString& name)
{
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? name : name.mid(dash + 1);
}

QString StandinAligner::element(const QString& name)
{
    return name.section(QLatin1Char('-'), 0, 0);
}

StandinAligner::Result StandinAligner::align(const QVector<ServiceRequestReader::Curve>& curves,
                                             int threads)
{
    Result result;
    if (curves.isEmpty())
        return result;
    const QString referenceId = dashId(curves.first().name);
    // The reference curve of each element, the first usable one, found in
    // one pass.
    QHash<QString, int> referenceOf;
    QVector<bool> isReference(curves.size(), false);
    for (int r = 0; r < curves.size(); ++r) {
        if (dashId(curves[r].name) != referenceId)
            continue;
        isReference[r] = true;
        const QString e = element(curves[r].name);
        if (!referenceOf.contains(e) && usable(curves[r]))
            referenceOf.insert(e, r);
    }
    QVector<QPair<int, int>> pairs;
    for (int m = 0; m < curves.size(); ++m) {
        if (isReference[m])
            continue;
        const auto found = referenceOf.constFind(element(curves[m].name));
        if (found != referenceOf.constEnd() && usable(curves[m]))
            pairs.append({m, found.value()});
    }
    QVector<PairResult> results(pairs.size());
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < pairs.size(); i = next++)
            results[i] = alignPair(curves[pairs[i].first], curves[pairs[i].second]);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::clamp(threads, 1, 16); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    for (const PairResult& r : results) {
        if (!r.skipped.isEmpty())
            result.skipped.append(r.skipped);
        for (const QJsonValue& arrow : r.arrows)
            result.arrowList.append(arrow);
        if (!r.yaxis.isEmpty())
            result.yaxisList.append(r.yaxis);
    }
    return result;
}
