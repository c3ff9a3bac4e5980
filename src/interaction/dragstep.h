#pragma once

#include <QVector>
#include <cmath>
#include <cstddef>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "interaction/referencelinerules.h"
#include "platform/parallelwork.h"

// The arithmetic of one mouse-drag step over the selected curves: the step
// factors from the mouse position and the reference position, the axis lock
// and the axis scales, and the moved points of every curve, or the refusal
// of the step. The point functions work on any point type with `key` and
// `value` members, so the chart's own points are read in place.
namespace DragStep {

// A place on the x, Y1 and Y2 axes.
struct Position
{
    double x = 0;
    double y1 = 0;
    double y2 = 0;
};

// What a step does on each axis: add d, multiply by r, raise to e.
struct Factors
{
    double dx = 0, dy1 = 0, dy2 = 0;
    double rx = 1, ry1 = 1, ry2 = 1;
    double ex = 1, ey1 = 1, ey2 = 1;
};

struct Scales
{
    bool xLog = false;
    bool y1Log = false;
    bool y2Log = false;
};

enum Kind { Shift, Magnify };

// The differences, ratios and exponents of now against the reference, with
// the lock applied (1: x frozen, 2: y frozen). A ratio or exponent that is no
// finite number (a reference of 0, ln of 1) is the identity for its axis.
Factors stepFactors(const Position& now, const Position& reference, int lockState);

// A shift uses the ratio on a logarithmic axis and the difference on a linear one.
Factors shiftFactors(Factors f, const Scales& scales);
// A magnification uses the exponent on a logarithmic axis and the ratio on a linear one.
Factors magnifyFactors(Factors f, const Scales& scales);

// One curve of the step: its points in key order, whether it is drawn on
// Y1 (any other value axis takes the Y2 factors), the key a magnification
// keeps in place, and whether it is a reference line (never refused).
template <class P> struct Curve
{
    const P* points = nullptr;
    int count = 0;
    bool onY1 = true;
    double pivot = 0;
    bool referenceLine = false;
};

template <class P> struct Outcome
{
    // The anti-negative band refused the step: no curve changes.
    bool refused = false;
    // The moved points of each curve, in the order given.
    QVector<QVector<P>> points;
    // Whether the moved keys still rise strictly; others need sorting.
    QVector<bool> ordered;
};

// What a step will do, settled before any point is written: the factors with
// the identities in force, the band's refusal, and whether each curve's
// moved keys still rise strictly.
struct Plan
{
    Factors factors;
    bool refused = false;
    QVector<bool> ordered;
};

namespace detail {
inline double raise(double base, double exponent)
{
    return exponent == 1 ? base : std::pow(base, exponent);
}

// Calls visit(i, key, value, point) with the moved place of every point of
// the curve, in order; visit may overwrite the point it is given.
template <class P, class Visit>
void visitMoved(Kind kind, const Factors& f, const Curve<P>& curve, Visit&& visit)
{
    const double r = curve.onY1 ? f.ry1 : f.ry2;
    const double d = curve.onY1 ? f.dy1 : f.dy2;
    const double e = curve.onY1 ? f.ey1 : f.ey2;
    if (kind == Shift) {
        for (int i = 0; i < curve.count; ++i) {
            const P& p = curve.points[i];
            visit(i, f.rx * p.key + f.dx, r * p.value + d, p);
        }
        return;
    }
    // The pivot key maps onto itself; keys at or below 0 stay.
    const double c = curve.pivot - raise(curve.pivot, f.ex) * f.rx;
    for (int i = 0; i < curve.count; ++i) {
        const P& p = curve.points[i];
        if (p.key > 0)
            visit(i, raise(p.key, f.ex) * f.rx + c, raise(p.value, e) * r, p);
        else
            visit(i, p.key, p.value, p);
    }
}

struct Checks
{
    bool keysFinite = true;
    bool y1Finite = true;
    bool y2Finite = true;
};

// What the plan needs to know of one curve's moved points.
struct CurveCheck
{
    bool keysOk = true, valuesOk = true, ordered = true;
    // The smallest moved key; NaN when the first moved key is none.
    double first = std::nan("");
};

// The checks of any step, one moved point after another.
template <class P> CurveCheck checkMoved(Kind kind, const Factors& f, const Curve<P>& curve)
{
    CurveCheck check;
    double previous = 0;
    visitMoved(kind, f, curve, [&](int i, double key, double value, const P& p) {
        check.keysOk &= std::isfinite(key) || !std::isfinite(p.key);
        check.valuesOk &= std::isfinite(value) || !std::isfinite(p.value);
        if (i == 0) {
            check.first = key;
        } else {
            check.ordered &= previous < key;
            if (key < check.first)
                check.first = key;
        }
        previous = key;
    });
    return check;
}

// The checks of a shift, the step of every drag in shift mode: one pass over
// the points whose key and value are moved and checked as one pair, without
// branches. Each moved key is compared with the one before it, and the
// smallest is kept as `key < first ? key : first`, as the plain walk does.
template <class P> CurveCheck checkShift(const Factors& f, const Curve<P>& curve)
{
    CurveCheck check;
    if (curve.count <= 0)
        return check;
    const double r = curve.onY1 ? f.ry1 : f.ry2;
    const double d = curve.onY1 ? f.dy1 : f.dy2;
    const P* points = curve.points;
    const int n = curve.count;
#if defined(__SSE2__)
    if constexpr (sizeof(P) == 2 * sizeof(double) && std::is_standard_layout_v<P> &&
                  offsetof(P, key) == 0 && offsetof(P, value) == sizeof(double)) {
        const double* in = reinterpret_cast<const double*>(points);
        const __m128d scale = _mm_set_pd(r, f.rx), add = _mm_set_pd(d, f.dx);
        const auto moved = [&](int i) {
            return _mm_add_pd(_mm_mul_pd(_mm_loadu_pd(in + 2 * i), scale), add);
        };
        // x - x is 0 exactly for a finite x, and no number for the others.
        const auto finiteMask = [](__m128d x) {
            return _mm_cmpeq_pd(_mm_sub_pd(x, x), _mm_setzero_pd());
        };
        const auto madeInfinite = [&](int i, __m128d now) {
            return _mm_andnot_pd(finiteMask(now), finiteMask(_mm_loadu_pd(in + 2 * i)));
        };
        // Lane 0 the key, lane 1 the value.
        __m128d previous = moved(0), first = previous;
        __m128d bad = madeInfinite(0, previous), unordered = _mm_setzero_pd();
        for (int i = 1; i < n; ++i) {
            const __m128d now = moved(i);
            bad = _mm_or_pd(bad, madeInfinite(i, now));
            // minsd keeps its second operand unless the first is less.
            first = _mm_min_sd(now, first);
            unordered = _mm_or_pd(unordered, _mm_cmpnlt_sd(previous, now));
            previous = now;
        }
        const int badBits = _mm_movemask_pd(bad);
        check.keysOk = !(badBits & 1);
        check.valuesOk = !(badBits & 2);
        check.ordered = !(_mm_movemask_pd(unordered) & 1);
        check.first = _mm_cvtsd_f64(first);
        return check;
    }
#endif
    return checkMoved(Shift, f, curve);
}

inline Factors withoutX(Factors f)
{
    f.dx = 0;
    f.rx = 1;
    f.ex = 1;
    return f;
}

inline Factors withoutY1(Factors f)
{
    f.dy1 = 0;
    f.ry1 = 1;
    f.ey1 = 1;
    return f;
}

inline Factors withoutY2(Factors f)
{
    f.dy2 = 0;
    f.ry2 = 1;
    f.ey2 = 1;
    return f;
}
} // namespace detail

// Below this many points a step runs on one thread.
constexpr qint64 parallelPoints = 200000;

// Plans the step over every curve without writing a point. Where an axis
// would give any point a result that is no finite number, that axis keeps
// its identity in this step. In anti-negative mode the step is refused when
// a curve that is no reference line would start below 0.
template <class P>
Plan plan(Kind kind, Factors f, const QVector<Curve<P>>& curves, bool antiNegative)
{
    Plan result;
    QVector<double> firstKeys(curves.size());
    QVector<bool> reference(curves.size());
    result.ordered.resize(curves.size());
    qint64 points = 0;
    for (const Curve<P>& curve : curves)
        points += curve.count;
    QVector<char> keysFinite(curves.size()), valuesFinite(curves.size());
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each curve is looked at on its own, so long curves share the threads.
        ParallelWork::forEach(
            curves.size(),
            [&](int c) {
                const detail::CurveCheck check = kind == Shift
                                                     ? detail::checkShift(f, curves[c])
                                                     : detail::checkMoved(kind, f, curves[c]);
                keysFinite[c] = check.keysOk;
                valuesFinite[c] = check.valuesOk;
                result.ordered[c] = check.ordered;
                firstKeys[c] = check.first;
            },
            points, parallelPoints);
        detail::Checks checks;
        for (int c = 0; c < curves.size(); ++c) {
            checks.keysFinite &= bool(keysFinite[c]);
            (curves[c].onY1 ? checks.y1Finite : checks.y2Finite) &= bool(valuesFinite[c]);
            reference[c] = curves[c].referenceLine;
        }
        if (checks.keysFinite && checks.y1Finite && checks.y2Finite)
            break;
        // The identities leave every result finite, so one retry is enough.
        if (!checks.keysFinite)
            f = detail::withoutX(f);
        if (!checks.y1Finite)
            f = detail::withoutY1(f);
        if (!checks.y2Finite)
            f = detail::withoutY2(f);
    }
    result.factors = f;
    if (antiNegative && ReferenceLineRules::anyCurveStartsNegative(firstKeys, reference)) {
        result.refused = true;
        result.ordered.clear();
    }
    return result;
}

// Writes the moved points of one curve to out, which may be the curve's
// own points: each point is read before its place is written.
template <class P> void movePoints(Kind kind, const Factors& f, const Curve<P>& curve, P* out)
{
    detail::visitMoved(kind, f, curve, [out](int i, double key, double value, const P&) {
        out[i].key = key;
        out[i].value = value;
    });
}

// The planned step with the moved points in new vectors.
template <class P>
Outcome<P> run(Kind kind, Factors f, const QVector<Curve<P>>& curves, bool antiNegative)
{
    const Plan planned = plan(kind, f, curves, antiNegative);
    Outcome<P> outcome;
    outcome.refused = planned.refused;
    if (planned.refused)
        return outcome;
    outcome.ordered = planned.ordered;
    outcome.points.resize(curves.size());
    for (int c = 0; c < curves.size(); ++c) {
        outcome.points[c] = QVector<P>(curves[c].points, curves[c].points + curves[c].count);
        movePoints(kind, planned.factors, curves[c], outcome.points[c].data());
    }
    return outcome;
}

} // namespace DragStep
