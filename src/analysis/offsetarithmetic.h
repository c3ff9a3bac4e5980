#pragma once

#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "numerics/numericpoint.h"

// The arithmetic of offset curves: a curve split at its start line, whose
// part at or right of the line moves along x by the offset, and whose values
// change by the multiplier: multiplied on a logarithmic value axis, added on
// a linear one. So the neutral multiplier differs between the two kinds of axis.
namespace OffsetArithmetic {

// 1 on a logarithmic axis, 0 on a linear one.
inline double neutralMultiplier(bool logAxis)
{
    return logAxis ? 1.0 : 0.0;
}

inline double applyMultiplier(double value, double multiplier, bool logAxis)
{
    return logAxis ? value * multiplier : value + multiplier;
}

// The multiplier that turns the copied value into the displayed one.
inline double multiplierBetween(double displayed, double copied, bool logAxis)
{
    return logAxis ? displayed / copied : displayed - copied;
}

// Whether a value can be taken back from its multiplied form: a factor of 0
// on a logarithmic axis leaves nothing to divide.
inline bool isMultiplierReversible(double multiplier, bool logAxis)
{
    return std::isfinite(multiplier) && (!logAxis || multiplier != 0);
}

inline double removeMultiplier(double value, double multiplier, bool logAxis)
{
    return logAxis ? value / multiplier : value - multiplier;
}

// The untouched points of one drawn part: its keys less the offset when the
// part was moved, its values without the multiplier.
inline NumericPoints untouchedPart(const NumericPoints& drawn, bool keysMoved, double offset,
                                   double multiplier, bool logAxis)
{
    NumericPoints out(drawn.size());
    for (int i = 0; i < drawn.size(); ++i)
        out[i] = NumericPoint{keysMoved ? drawn[i].key - offset : drawn[i].key,
                              removeMultiplier(drawn[i].value, multiplier, logAxis)};
    return out;
}

// The number of points left of the start line (keys strictly smaller).
inline int leftCount(const NumericPoints& original, double startLinePos)
{
    const auto at =
        std::lower_bound(original.cbegin(), original.cend(), startLinePos,
                         [](const NumericPoint& p, double line) { return p.key < line; });
    return int(at - original.cbegin());
}

// Writes the points [from, to) of the untouched points (in key order) into
// out[0 .. to - from): each key moved by keyShift (0 keeps it as it is),
// each value following the multiplier. Out is any point type with key and
// value, such as the chart's own data, written in place.
template <class Out>
void writePart(const NumericPoints& original, int from, int to, double keyShift, double multiplier,
               bool logAxis, Out* out)
{
    const NumericPoint* in = original.constData();
    // Each point as one pair: (key, value) * (1, factor) + (shift, addend).
    // Adding -0 leaves every number as it is, -0 included, so a key that
    // does not move and a value on a log axis keep their exact bits.
    const double factor = logAxis ? multiplier : 1.0;
    const double shift = keyShift == 0 ? -0.0 : keyShift;
    const double addend = logAxis ? -0.0 : multiplier;
#if defined(__SSE2__)
    if constexpr (sizeof(Out) == 2 * sizeof(double) && std::is_standard_layout_v<Out> &&
                  offsetof(Out, key) == 0 && offsetof(Out, value) == sizeof(double)) {
        static_assert(sizeof(NumericPoint) == 2 * sizeof(double), "a point is a key and a value");
        const __m128d scale = _mm_set_pd(factor, 1.0);
        const __m128d add = _mm_set_pd(addend, shift);
        double* target = reinterpret_cast<double*>(out);
        const double* source = reinterpret_cast<const double*>(in + from);
        for (int i = 0, n = to - from; i < n; ++i)
            _mm_storeu_pd(target + 2 * i,
                          _mm_add_pd(_mm_mul_pd(_mm_loadu_pd(source + 2 * i), scale), add));
        return;
    }
#endif
    for (int i = from; i < to; ++i, ++out) {
        out->key = in[i].key * 1.0 + shift;
        out->value = in[i].value * factor + addend;
    }
}

// Fills the two parts from the untouched points (in key order): the left part
// keeps its keys, the right part's keys move by the offset, and every value
// follows the multiplier. Out is any point type built from (key, value), such
// as the chart's own data, so that the parts go to the chart without a copy.
template <class Out>
void fillParts(const NumericPoints& original, double startLinePos, double offset, double multiplier,
               bool logAxis, QVector<Out>* left, QVector<Out>* right)
{
    const int split = leftCount(original, startLinePos);
    const int n = original.size();
    // One point made and copied in: a sized vector of the chart's points
    // would run an out-of-line constructor for every element.
    Out p{};
    left->clear();
    left->reserve(split);
    for (int i = 0; i < split; ++i) {
        writePart(original, i, i + 1, 0, multiplier, logAxis, &p);
        left->append(p);
    }
    right->clear();
    right->reserve(n - split);
    for (int i = split; i < n; ++i) {
        writePart(original, i, i + 1, offset, multiplier, logAxis, &p);
        right->append(p);
    }
}

// The points mirrored about maxX (key -> maxX - key), in key order again.
inline NumericPoints mirrored(const NumericPoints& points, double maxX)
{
    NumericPoints out(points.size());
    for (int i = 0, n = points.size(); i < n; ++i)
        out[n - 1 - i] = NumericPoint{maxX - points[i].key, points[i].value};
    return out;
}

} // namespace OffsetArithmetic
