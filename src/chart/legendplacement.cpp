#include "chart/legendplacement.h"

bool LegendPlacement::isGone(const QRectF& inset)
{
    return inset.x() + inset.width() < 0.28 || inset.x() > 1 || inset.y() + inset.height() < 0
           || inset.y() > 1;
}

std::optional<double> LegendPlacement::grabbedTop(int cellCount, double top)
{
    if (cellCount * 0.05 + top <= -0.1)
        return 0.1;
    return std::nullopt;
}

QPointF LegendPlacement::bottomShownTopLeft(int curveCount, QPointF homeTopLeft,
                                            QPointF homeBottomLeft, double height)
{
    if (curveCount < 15)
        return homeTopLeft;
    return QPointF(homeBottomLeft.x(), homeBottomLeft.y() - 0.055 * (curveCount - 15) - height);
}
