#pragma once

#include <QVector>
#include <cmath>

#include "arrows/arrowcurvetable.h"
#include "arrows/arrowdata.h"

// Generated depth profiles for the arrow optimisation tests: a background
// with peaks of different heights and widths, so every feature has a shape
// of its own, optionally shifted in depth.
struct ProfilePeak
{
    double centre;
    double height;
    double width;
};

inline QVector<ProfilePeak> standardPeaks()
{
    return {{120, 8e18, 6}, {260, 3e18, 14}, {400, 6e18, 9}, {560, 1.5e18, 20}, {700, 9e18, 4}};
}

// count points from key 0 at the given spacing; the peaks sit at
// centre + shift.
inline ArrowCurveTable::Curve profileCurve(int count, double spacing, double shift,
                                           bool yLog = true,
                                           const QVector<ProfilePeak>& peaks = standardPeaks())
{
    ArrowCurveTable::Curve curve;
    curve.keys.resize(count);
    curve.values.resize(count);
    for (int i = 0; i < count; ++i) {
        const double key = i * spacing;
        double value = 1e16 * (1.0 + 0.3 * std::sin((key - shift) / 37.0));
        for (const ProfilePeak& peak : peaks) {
            const double u = (key - shift - peak.centre) / peak.width;
            value += peak.height * std::exp(-u * u);
        }
        curve.keys[i] = key;
        curve.values[i] = value;
    }
    curve.yLog = yLog;
    return curve;
}

// The start curve "Al-1" and the end curve "Al-2": the standard profile of
// 900 points each, their peaks moved by the given shifts.
inline ArrowCurveTable movedProfiles(double startShift, double endShift)
{
    ArrowCurveTable curves;
    curves.setCurve(QStringLiteral("Al-1"), profileCurve(900, 1.0, startShift));
    curves.setCurve(QStringLiteral("Al-2"), profileCurve(900, 1.0, endShift));
    return curves;
}

inline ArrowCurveTable::Curve plainCurve(const QVector<double>& keys, const QVector<double>& values,
                                         bool yLog = false)
{
    ArrowCurveTable::Curve curve;
    curve.keys = keys;
    curve.values = values;
    curve.yLog = yLog;
    return curve;
}

inline ArrowData* profileArrow(double startKey, double endKey,
                               const QString& start = QStringLiteral("Al-1"),
                               const QString& end = QStringLiteral("Al-2"))
{
    auto* arrow = new ArrowData(1, nullptr, start, end, QString());
    arrow->setStartKey(startKey);
    arrow->setEndKey(endKey);
    return arrow;
}
