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

AxisStep axisStep(double now, double reference)
{
    AxisStep step;
    step.d = now - reference;
    if (!std::isfinite(step.d))
        step.d = 0;
    if (reference != 0) {
        step.r = now / reference;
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

Factors shiftFactors(Factors f, const Scales& scales)
{
    if (scales.xLog)
        f.dx = 0;
    else
        f.rx = 1;
    if (scales.y1Log)
        f.dy1 = 0;
    else
        f.ry1 = 1;
    if (scales.y2Log)
        f.dy2 = 0;
    else
        f.ry2 = 1;
    f.ex = f.ey1 = f.ey2 = 1;
    return f;
}

Factors magnifyFactors(Factors f, const Scales& scales)
{
    if (scales.xLog)
        f.rx = 1;
    else
        f.ex = 1;
    if (scales.y1Log)
        f.ry1 = 1;
    else
        f.ey1 = 1;
    if (scales.y2Log)
        f.ry2 = 1;
    else
        f.ey2 = 1;
    f.dx = f.dy1 = f.dy2 = 0;
    return f;
}

} // namespace DragStep
