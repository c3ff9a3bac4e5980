/*
 * Applies the curve transforms to a list of points taken by value: a loop rewrites keys or values
 * and the result goes back with its indices unchanged. Nothing here sorts or removes points, so
 * mirrored keys come back descending and stretched ones can collide. The magnify functions with
 * one and three lines build a key map first and then run each key through it. keepsFinite compares
 * the lists before and after by index, so it belongs between the transform and any sorting.
 */
#include "numerics/curvetransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool isFinitePoint(const NumericPoint& p)
{
    return std::isfinite(p.key) && std::isfinite(p.value);
}
} // namespace

// Dividing by delta moves a logarithmic curve down by log10(delta), so the neutral delta is 1
// there and 0 on a linear axis.
NumericPoints CurveTransform::shiftValues(NumericPoints points, double delta, double left,
                                          double right, bool logAxis)
{
    for (NumericPoint& p : points)
        if (left <= p.key && p.key <= right)
            p.value = shiftValue(p.value, delta, logAxis);
    return points;
}

NumericPoints CurveTransform::shiftKeys(NumericPoints points, double delta)
{
    for (NumericPoint& p : points)
        p.key -= delta;
    return points;
}

NumericPoints CurveTransform::scaleValues(NumericPoints points, double power, double factor)
{
    for (NumericPoint& p : points)
        p.value = std::pow(p.value, 1.0 / power) / factor;
    return points;
}

NumericPoints CurveTransform::scaleKeys(NumericPoints points, double power, double factor,
                                        double line)
{
    // Keys below the line pass through unchanged, so a line of at least 0 keeps negative keys out
    // of the fractional power, which would give NaN.
    if (line < 0)
        line = 0;
    for (NumericPoint& p : points)
        p.key = scaleKey(p.key, power, factor, line);
    return points;
}

NumericPoints CurveTransform::mirrorKeys(NumericPoints points, double line)
{
    if (points.isEmpty())
        return points;
    if (line == 0)
        line = points.last().key;
    for (NumericPoint& p : points)
        p.key = line - p.key;
    return points;
}

// A toggle: "(mirror)a" becomes "a" and "a" becomes "(mirror)a"; text ahead of the last tag is
// dropped with it.
QString CurveTransform::mirrorName(const QString& name)
{
    const QString tag = QStringLiteral("(mirror)");
    const int at = name.lastIndexOf(tag);
    return at < 0 ? tag + name : name.mid(at + tag.size());
}

NumericPoints CurveTransform::reflectValues(NumericPoints points, double ref)
{
    for (NumericPoint& p : points)
        p.value = 2.0 * ref - p.value;
    return points;
}

NumericPoints CurveTransform::powerValues(NumericPoints points, double power, double factor)
{
    for (NumericPoint& p : points)
        p.value = std::pow(p.value, power) * factor;
    return points;
}

NumericPoints CurveTransform::magnifyKeysOneLine(NumericPoints points, double scale, double line)
{
    const auto first = std::find_if(points.cbegin(), points.cend(),
                                    [line](const NumericPoint& p) { return !(p.key < line); });
    if (first == points.cend())
        return points;
    // The map copies the pivot key before the loop overwrites the points.
    const OneLineKeyMap map(scale, line, first->key);
    for (NumericPoint& p : points)
        p.key = map(p.key);
    return points;
}

NumericPoints CurveTransform::magnifyKeysTwoLines(NumericPoints points, double scale,
                                                  double effect, double end)
{
    for (NumericPoint& p : points) {
        if (p.key < effect)
            continue;
        if (p.key <= end)
            p.key = effect + (p.key - effect) * scale;
        else
            p.key -= (end - effect) * (1.0 - scale);
    }
    return points;
}

CurveTransform::ThreeLineKeyMap::ThreeLineKeyMap(double scale, double effect, double between,
                                                 double end)
    : m_scale(scale), m_effect(effect), m_between(between), m_end(end)
{
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite limit lets the map's plain comparisons cover a line that is absent.
    if (m_between < 0)
        m_between = inf;
    if (m_end < 0)
        m_end = inf;
    m_betweenImage = m_effect + (m_between - m_effect) * m_scale;
    m_fitted = std::isfinite(m_end) && std::isfinite(m_between);
    m_u = m_fitted ? std::abs(m_end - m_betweenImage) / std::abs(m_end - m_between) : 1.0;
}

NumericPoints CurveTransform::magnifyKeysThreeLines(NumericPoints points, double scale,
                                                    double effect, double between, double end)
{
    const ThreeLineKeyMap map(scale, effect, between, end);
    for (NumericPoint& p : points)
        p.key = map(p.key);
    return points;
}

bool CurveTransform::keepsFinite(const NumericPoints& before, const NumericPoints& after)
{
    if (before.size() != after.size())
        return false;
    for (int i = 0; i < before.size(); ++i)
        if (isFinitePoint(before[i]) && !isFinitePoint(after[i]))
            return false;
    return true;
}
