#include "features/anchorstretch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/curvetransform.h"

std::optional<AnchorStretch> AnchorStretch::make(double s, double d, double line, bool xLog)
{
    if (line < 0)
        line = 0;
    if (!std::isfinite(s) || !std::isfinite(d) || !std::isfinite(line) || !(s > line) ||
        !(d > line))
        return std::nullopt;
    AnchorStretch stretch;
    stretch.line = line;
    if (xLog) {
        // A distance of one from the line has the logarithm 0; one that
        // rounding has moved off it would give a power that flattens the curve.
        const double logS = std::log10(s - line), logD = std::log10(d - line);
        const double flat = 1e-9;
        if (std::abs(logS) < flat || std::abs(logD) < flat)
            return std::nullopt;
        stretch.power = logS / logD;
        if (!std::isfinite(stretch.power) || !(stretch.power > 0))
            return std::nullopt;
    } else {
        stretch.magnify = (s - line) / (d - line);
        if (!std::isfinite(stretch.magnify) || !(stretch.magnify > 0))
            return std::nullopt;
    }
    return stretch;
}

double AnchorStretch::map(double key) const
{
    return CurveTransform::scaleKey(key, power, magnify, line);
}

void AnchorStretch::mapAscending(QVector<double>& keys) const
{
    // Keys left of the line stay: start at the first key at or right of it.
    for (auto k = std::lower_bound(keys.begin(), keys.end(), line); k != keys.end(); ++k)
        *k = map(*k);
}

bool AnchorStretchPlan::plan(const QVector<Anchor>& anchors, double startLine, NextLine rule,
                             bool xLog)
{
    m_steps.clear();
    m_refused = -1;
    m_line = startLine;
    for (int i = 0; i < anchors.size(); ++i) {
        const Anchor& anchor = anchors[i];
        const double s = mappedUpTo(anchor.srcGroup, anchor.srcKey, m_steps.size());
        const double d = mappedUpTo(anchor.desGroup, anchor.desKey, m_steps.size());
        if (m_line > s)
            continue;
        const bool right = rule == NextLine::Alternating && i % 2 == 1;
        // An anchor already in place needs no stretch, also on the line.
        if (s == d) {
            m_line = right ? s + 1 : s - 1;
            continue;
        }
        const std::optional<AnchorStretch> stretch = AnchorStretch::make(s, d, m_line, xLog);
        if (!stretch) {
            m_steps.clear();
            m_line = startLine;
            m_refused = i;
            return false;
        }
        m_steps.append({anchor.srcGroup, *stretch});
        const double placed = stretch->map(s);
        m_line = right ? placed + 1 : placed - 1;
    }
    return true;
}

double AnchorStretchPlan::mappedUpTo(int group, double key, int stepCount) const
{
    for (int i = 0; i < stepCount; ++i)
        if (m_steps[i].group == group)
            key = m_steps[i].stretch.map(key);
    return key;
}

namespace {
// The stretches of a linear depth axis compose to one increasing piecewise
// affine map: a * key + b from a piece's start on. Built from the steps in
// a few operations per step, it moves each key once instead of once per step.
struct AffinePiece
{
    double from;
    double a;
    double b;
};

QVector<AffinePiece> composeLinear(const QVector<AnchorStretchPlan::Step>& steps, int group)
{
    QVector<AffinePiece> pieces{{-std::numeric_limits<double>::infinity(), 1.0, 0.0}};
    for (const AnchorStretchPlan::Step& step : steps) {
        if (step.group != group)
            continue;
        const double line = step.stretch.line, m = step.stretch.magnify;
        // The piece whose image holds the line, and the key that maps onto it.
        int j = pieces.size() - 1;
        while (j > 0 && pieces[j].a * pieces[j].from + pieces[j].b > line)
            --j;
        const double at = (line - pieces[j].b) / pieces[j].a;
        if (at > pieces[j].from) {
            pieces.insert(j + 1, {at, pieces[j].a, pieces[j].b});
            ++j;
        }
        for (int i = j; i < pieces.size(); ++i) {
            pieces[i].a /= m;
            pieces[i].b = line + (pieces[i].b - line) / m;
        }
    }
    return pieces;
}
} // namespace

void AnchorStretchPlan::mapKeys(int group, QVector<double>& keys) const
{
    const bool linear = std::all_of(m_steps.cbegin(), m_steps.cend(), [group](const Step& step) {
        return step.group != group || step.stretch.power == 1.0;
    });
    if (!linear) {
        for (const Step& step : m_steps)
            if (step.group == group)
                step.stretch.mapAscending(keys);
        return;
    }
    const QVector<AffinePiece> pieces = composeLinear(m_steps, group);
    if (pieces.size() == 1)
        return;
    int piece = 0;
    for (double& key : keys) {
        while (piece + 1 < pieces.size() && key >= pieces[piece + 1].from)
            ++piece;
        key = pieces[piece].a * key + pieces[piece].b;
    }
}
