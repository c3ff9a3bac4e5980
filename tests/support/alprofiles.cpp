#include "support/alprofiles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/vorlixworkbench.h"
#include "support/chartfixtures.h"

namespace {
// Samples value(true depth, point index) on the measurement's grid.
ProfilePoints sampled(const LayerStack& stack, const Measurement& m,
                      const std::function<double(double, int)>& value)
{
    ProfilePoints points;
    const double last = measuredDepth(stack.end, m);
    for (int i = 0; i * m.step <= last; ++i) {
        const double key = i * m.step;
        points.keys.append(key);
        points.values.append(value((key - m.offset) / m.scale, i) * m.valueScale);
    }
    return points;
}

// 1 on a top of half width top, falling linearly to 0 over the ramp.
double trapezoid(double distance, double top, double ramp)
{
    return std::clamp((top + ramp - std::abs(distance)) / ramp, 0.0, 1.0);
}
} // namespace

ProfilePoints alProfilePoints(const LayerStack& stack, const Measurement& m)
{
    return sampled(stack, m, [&](double depth, int i) {
        const double background = std::log10(30.0 + i % 3);
        double level = background;
        for (int p = 0; p < stack.alPeaks.size(); ++p) {
            const double top = std::log10(stack.alHeights.value(p, 1e5));
            const double share =
                trapezoid(depth - stack.alPeaks[p], stack.alTopHalfWidth, stack.alRampWidth);
            level = std::max(level, background + (top - background) * share);
        }
        return std::pow(10.0, level);
    });
}

ProfilePoints gaProfilePoints(const LayerStack& stack, const Measurement& m)
{
    return sampled(stack, m, [&](double depth, int) {
        if (depth < stack.gaSurfaceDepth)
            return 5e21;
        for (double hole : stack.gaHoles)
            if (std::abs(depth - hole) <= stack.gaHoleHalfWidth)
                return 2e20;
        return 2e22;
    });
}

ProfilePoints inProfilePoints(const LayerStack& stack, const Measurement& m)
{
    return sampled(stack, m, [&](double depth, int i) {
        double level = 10.0 + i % 3;
        for (double well : stack.inWells) {
            const double distance = std::abs(depth - well);
            level = std::max(level, distance <= 3 ? 1e4 : (distance <= 6 ? 500.0 : 0.0));
        }
        return level;
    });
}

ProfilePoints cProfilePoints(const LayerStack& stack, const Measurement& m)
{
    return sampled(stack, m, [&](double depth, int) {
        double decades = 0;
        for (int d = 0; d < stack.cDips.size(); ++d)
            decades = std::max(decades, stack.cDipDecades.value(d, 1.0) *
                                            trapezoid(depth - stack.cDips[d], 0, 6));
        return 1e17 * std::pow(10.0, -decades) * (1 + 1e-6 * depth);
    });
}

QList<QCPGraph*> addMeasurement(VorlixWorkbench* wb, const QString& id, const LayerStack& stack,
                                const Measurement& m, const QStringList& elements, bool grouped)
{
    QList<QCPGraph*> curves;
    for (const QString& element : elements) {
        const ProfilePoints points = element == QLatin1String("Al")   ? alProfilePoints(stack, m)
                                     : element == QLatin1String("In") ? inProfilePoints(stack, m)
                                     : element == QLatin1String("Ga") ? gaProfilePoints(stack, m)
                                                                      : cProfilePoints(stack, m);
        curves.append(addCurve(wb, element + QLatin1Char('-') + id, points.keys, points.values));
    }
    if (grouped && curves.size() > 1) {
        wb->deSelectAll();
        for (QCPGraph* curve : curves)
            wb->setCurveSelected(curve, true);
        wb->setGroup();
        wb->deSelectAll();
    }
    return curves;
}
