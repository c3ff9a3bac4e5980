#pragma once

#include <QString>
#include <array>
#include <cmath>

#include "numerics/numericpoint.h"

// The point arithmetic of the in-place curve transforms: shift, scale,
// mirror, reflection and magnify, on points in ascending key order. Each
// returns the new points in the old order; the caller sorts them again and
// keeps one point per key.
class CurveTransform
{
public:
    // Values of keys in [left, right] divided by delta on a logarithmic axis,
    // reduced by delta on a linear one.
    static NumericPoints shiftValues(NumericPoints points, double delta, double left,
                                     double right, bool logAxis);
    // key - delta: a positive delta moves the curve to the left.
    static NumericPoints shiftKeys(NumericPoints points, double delta);
    // value^(1/power) / factor.
    static NumericPoints scaleValues(NumericPoints points, double power, double factor);
    // Keys at or right of the line (a negative line counts as 0):
    // key^(1/power) / factor + (line - line^(1/power) / factor), so the line stays.
    static NumericPoints scaleKeys(NumericPoints points, double power, double factor, double line);
    // The same for one key, the line already at or above 0.
    static double scaleKey(double key, double power, double factor, double line)
    {
        if (key < line)
            return key;
        // The plain magnification of a linear depth axis, without the powers.
        if (power == 1.0)
            return line + (key - line) / factor;
        return std::pow(key, 1.0 / power) / factor + (line - std::pow(line, 1.0 / power) / factor);
    }
    // line - key; a line of exactly 0 is the last key.
    static NumericPoints mirrorKeys(NumericPoints points, double line);
    // Takes "(mirror)" off the front (the text after its last occurrence) or puts it there.
    static QString mirrorName(const QString& name);
    // 2 * ref - value.
    static NumericPoints reflectValues(NumericPoints points, double ref);
    // value^power * factor.
    static NumericPoints powerValues(NumericPoints points, double power, double factor);

    // Keys from the first key at or right of the line are stretched about that key.
    static NumericPoints magnifyKeysOneLine(NumericPoints points, double scale, double line);
    // The key map of magnifyKeysOneLine for one key at a time; `pivot` is the
    // curve's first key at or right of the line.
    class OneLineKeyMap
    {
    public:
        OneLineKeyMap(double scale, double line, double pivot)
            : m_scale(scale), m_line(line), m_pivot(pivot)
        {
        }
        double operator()(double key) const
        {
            return key < m_line ? key : m_pivot + (key - m_pivot) * m_scale;
        }
        // The keys where the map changes its form, in the order it tests
        // them (a key below the first takes the first form, and so on).
        // Each form alone never reverses the order of two keys.
        std::array<double, 1> formLimits() const { return {m_line}; }

    private:
        double m_scale, m_line, m_pivot;
    };
    // Keys in [effect, end] stretched about the effect line; keys beyond the end
    // move rigidly with the end line's image.
    static NumericPoints magnifyKeysTwoLines(NumericPoints points, double scale, double effect,
                                             double end);
    // Keys in [effect, between) stretched about the effect line, keys in
    // [between, end) fitted between the in-between line's image and the end
    // line, the end line and beyond fixed. A negative between or end is no
    // line; without an end line the keys from the in-between line on move
    // rigidly with its image.
    static NumericPoints magnifyKeysThreeLines(NumericPoints points, double scale, double effect,
                                               double between, double end);
    // The key map of magnifyKeysThreeLines for one key at a time.
    class ThreeLineKeyMap
    {
    public:
        ThreeLineKeyMap(double scale, double effect, double between, double end);
        double operator()(double key) const
        {
            if (key < m_effect)
                return key;
            if (key < m_between)
                return m_effect + (key - m_effect) * m_scale;
            if (key < m_end)
                return m_fitted ? m_end - (m_end - key) * m_u : key + (m_betweenImage - m_between);
            return key;
        }
        // As OneLineKeyMap's.
        std::array<double, 3> formLimits() const { return {m_effect, m_between, m_end}; }

    private:
        double m_scale, m_effect, m_between, m_end, m_betweenImage, m_u;
        bool m_fitted;
    };
    // The value shift of shiftValues for one value.
    static double shiftValue(double value, double delta, bool logAxis)
    {
        return logAxis ? value / delta : value - delta;
    }

    // Whether every point that was finite before is finite after (same index):
    // a transform that would turn a number into infinity or NaN is not applied.
    static bool keepsFinite(const NumericPoints& before, const NumericPoints& after);
};
