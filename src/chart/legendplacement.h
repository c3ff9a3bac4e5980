#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>

// Where the legend goes when it has strayed. Positions are the legend's inset
// rectangle in fractions of the plot area: (0, 0) top left, y downwards.
class LegendPlacement
{
public:
    // Gone: right edge left of 0.28, left edge beyond 1, bottom above 0 or
    // top below 1.
    static bool isGone(const QRectF& inset);
    // The new top of a legend of cellCount entries that has been pushed above
    // the plot (cellCount * 0.05 + top <= -0.1), or nothing when it is visible.
    static std::optional<double> grabbedTop(int cellCount, double top);
    // Top-left corner that keeps the bottom of a long legend in view: home
    // below 15 curves, else the home bottom raised 0.055 per curve beyond 15.
    static QPointF bottomShownTopLeft(int curveCount, QPointF homeTopLeft, QPointF homeBottomLeft,
                                      double height);
};
