/*
 * Turns two positions into a difference, a ratio and an exponent per axis, then reduces them to
 * the one part that suits the axis scale. stepFactors() computes all parts and applies the lock;
 * shiftFactors() or magnifyFactors() then selects, leaving the others at values that change
 * nothing.
 */
#include "interaction/dragstep.h"

#include "interaction/interactionstate.h"

namespace DragStep {

namespace {
struct AxisStep
{
    double d = 0;
    double r = 1;
    double e = 1;
};

// From 10 to 100: d = 90, r = 10, e = 2. A zero reference keeps r and e at 1.
AxisStep axisStep(double now, double reference)
{
    AxisStep step;
    step.d = now - reference;
    if (!std::isfinite(step.d))
        step.d = 0;
    if (reference != 0) {
        step.r = now / reference;
        // A reference of 1 divides by zero and a negative position gives NaN; both fall back to 1
        // below.
        step.e = std::log(now) / std::log(reference);
    }
    if (!std::isfinite(step.r))
        step.r = 1;
    if (!std::isfinite(step.e))
        step.e = 1;
    return step;
}
} // namespace

Factors stepFactors(const Position& now, const Position& reference, int lockState)
{
    const AxisStep x = axisStep(now.x, reference.x);
    const AxisStep y1 = axisStep(now.y1, reference.y1);
    const AxisStep y2 = axisStep(now.y2, reference.y2);
    Factors f{x.d, y1.d, y2.d, x.r, y1.r, y2.r, x.e, y1.e, y2.e};
    if (lockState == InteractionState::lockVertical)
        f = detail::withoutX(f);
    else if (lockState == InteractionState::lockHorizontal)
        f = detail::withoutY2(detail::withoutY1(f));
    return f;
}

namespace {
enum AxisPart { Difference, Ratio, Exponent };

// Keeps one of an axis's three step parts and sets the others to identity.
void keepOnly(double& d, double& r, double& e, AxisPart part)
{
    if (part != Difference)
        d = 0;
    if (part != Ratio)
        r = 1;
    if (part != Exponent)
        e = 1;
}

Factors keepPerScale(Factors f, const Scales& scales, AxisPart onLog, AxisPart onLinear)
{
    keepOnly(f.dx, f.rx, f.ex, scales.xLog ? onLog : onLinear);
    keepOnly(f.dy1, f.ry1, f.ey1, scales.y1Log ? onLog : onLinear);
    keepOnly(f.dy2, f.ry2, f.ey2, scales.y2Log ? onLog : onLinear);
    return f;
}
} // namespace

Factors shiftFactors(Factors f, const Scales& scales)
{
    // Logarithmic x from 10 to 100 keeps rx = 10 and resets dx to 0 and ex to 1.
    return keepPerScale(f, scales, Ratio, Difference);
}

Factors magnifyFactors(Factors f, const Scales& scales)
{
    return keepPerScale(f, scales, Exponent, Ratio);
}

} // namespace DragStep
