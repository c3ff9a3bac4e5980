#pragma once

#include <QVector>
#include <cmath>

#include "interaction/referencelinerules.h"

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

namespace detail {
struct Checks
{
    bool keysFinite = true;
    bool y1Finite = true;
    bool y2Finite = true;
};

inline double raise(double base, double exponent)
{
    return exponent == 1 ? base : std::pow(base, exponent);
}

// Moves the points of one curve into out; records any axis where a point
// that was a finite number would no longer be one.
template <class P>
void movePoints(Kind kind, const Factors& f, const Curve<P>& curve, P* out, Checks* checks)
{
    const double r = curve.onY1 ? f.ry1 : f.ry2;
    const double d = curve.onY1 ? f.dy1 : f.dy2;
    const double e = curve.onY1 ? f.ey1 : f.ey2;
    bool keysFinite = true, valuesFinite = true;
    if (kind == Shift) {
        for (int i = 0; i < curve.count; ++i) {
            const P& p = curve.points[i];
            const double key = f.rx * p.key + f.dx;
            const double value = r * p.value + d;
            keysFinite &= std::isfinite(key) || !std::isfinite(p.key);
            valuesFinite &= std::isfinite(value) || !std::isfinite(p.value);
            out[i].key = key;
            out[i].value = value;
        }
    } else {
        // The pivot key maps onto itself.
        const double c = curve.pivot - raise(curve.pivot, f.ex) * f.rx;
        keysFinite = std::isfinite(c);
        for (int i = 0; i < curve.count; ++i) {
            const P& p = curve.points[i];
            if (!(p.key > 0)) {
                out[i].key = p.key;
                out[i].value = p.value;
                continue;
            }
            const double key = raise(p.key, f.ex) * f.rx + c;
            const double value = raise(p.value, e) * r;
            keysFinite &= std::isfinite(key) || !std::isfinite(p.key);
            valuesFinite &= std::isfinite(value) || !std::isfinite(p.value);
            out[i].key = key;
            out[i].value = value;
        }
    }
    checks->keysFinite &= keysFinite;
    (curve.onY1 ? checks->y1Finite : checks->y2Finite) &= valuesFinite;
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

// The step over every curve. Where an axis would give any point a result
// that is no finite number, that axis keeps its identity in this step. In
// anti-negative mode the step is refused when a curve that is no reference
// line would start below 0.
template <class P>
Outcome<P> run(Kind kind, Factors f, const QVector<Curve<P>>& curves, bool antiNegative)
{
    Outcome<P> outcome;
    outcome.points.resize(curves.size());
    for (int attempt = 0; attempt < 2; ++attempt) {
        detail::Checks checks;
        for (int c = 0; c < curves.size(); ++c) {
            outcome.points[c].resize(curves[c].count);
            detail::movePoints(kind, f, curves[c], outcome.points[c].data(), &checks);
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

    QVector<double> firstKeys;
    QVector<bool> reference;
    outcome.ordered.resize(curves.size());
    for (int c = 0; c < curves.size(); ++c) {
        const QVector<P>& moved = outcome.points[c];
        bool ordered = true;
        double first = moved.isEmpty() ? std::nan("") : moved[0].key;
        for (int i = 1; i < moved.size(); ++i) {
            if (!(moved[i - 1].key < moved[i].key))
                ordered = false;
            if (moved[i].key < first)
                first = moved[i].key;
        }
        outcome.ordered[c] = ordered;
        firstKeys.append(first);
        reference.append(curves[c].referenceLine);
    }
    if (antiNegative && ReferenceLineRules::anyCurveStartsNegative(firstKeys, reference)) {
        outcome.refused = true;
        outcome.points.clear();
        outcome.ordered.clear();
    }
    return outcome;
}

} // namespace DragStep
