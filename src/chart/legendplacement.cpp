/*
 * Stateless arithmetic that brings a strayed legend back into the plot and picks the row and
 * column layout that fits its height. Positions are fractions of the plot area, while the row and
 * column sums are in pixels.
 */
#include "chart/legendplacement.h"

#include <algorithm>
#include <cmath>

bool LegendPlacement::isGone(const QRectF& inset)
{
    return inset.x() + inset.width() < 0.28 || inset.x() > 1 || inset.y() + inset.height() < 0
           || inset.y() > 1;
}

std::optional<double> LegendPlacement::grabbedTop(int cellCount, double top)
{
    // Ten entries at top -0.7 give 0.5 - 0.7 = -0.2, so the legend returns to 0.1.
    if (cellCount * 0.05 + top <= -0.1)
        return 0.1;
    return std::nullopt;
}

QPointF LegendPlacement::bottomShownTopLeft(int curveCount, QPointF homeTopLeft,
                                            QPointF homeBottomLeft, double height)
{
    if (curveCount < 15)
        return homeTopLeft;
    // With 20 curves the bottom is raised by 0.275, and subtracting the height turns it into a
    // top.
    return QPointF(homeBottomLeft.x(), homeBottomLeft.y() - 0.055 * (curveCount - 15) - height);
}

QRectF LegendPlacement::fitted(const QRectF& current, QSizeF size, double homeX)
{
    QRectF rect(current.topLeft(), size);
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    // The second test recognises a wide legend that was shifted left, so it can return to homeX
    // once it narrows.
    const bool atHome = near(current.x(), homeX) || near(current.x(), std::min(homeX, 1 - current.width()));
    if (!atHome)
        return rect;
    rect.moveLeft(std::max(0.0, std::min(homeX, 1 - size.width())));
    if (size.height() <= 1)
        rect.moveTop(std::clamp(current.y(), 0.0, 1 - size.height()));
    return rect;
}

QVector<LegendPlacement::RowForm> LegendPlacement::rowForms()
{
    // The chart library's own icon and spacing first.
    return {{18, 3, normalPointSize}, {12, 0, normalPointSize}, {10, 0, 9}, {10, 0, 8}, {8, 0, 7}};
}

int LegendPlacement::height(int count, int rowHeight, int rowSpacing, int frame)
{
    return count <= 0 ? frame : count * rowHeight + (count - 1) * rowSpacing + frame;
}

int LegendPlacement::columnsToFit(int count, int rowHeight, int rowSpacing, int frame,
                                  int areaHeight)
{
    if (count <= 0)
        return 1;
    // The last row has no spacing after it, hence the added rowSpacing: area 200, frame 10, rows
    // 18 + 3 give 193 / 21 = 9 rows.
    const int rows =
        std::max(1, (areaHeight - frame + rowSpacing) / std::max(1, rowHeight + rowSpacing));
    return (count + rows - 1) / rows;
}
