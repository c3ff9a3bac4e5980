#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>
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

    // The inset rectangle of a legend whose own size, in fractions of the
    // plot area, is size. A legend at its home column (x at homeX, or where
    // the home put it for its previous width, 1 - width) stays inside the
    // plot: its right edge at most at the plot's right edge and, when it is
    // not taller than the plot, its whole height inside. A legend placed
    // anywhere else keeps its corner.
    static QRectF fitted(const QRectF& current, QSizeF size, double homeX);

    // How the rows of the legend are drawn: the normal form while the entries
    // fit the plot's height, else tighter rows and then smaller text.
    struct RowForm
    {
        int iconHeight;
        int rowSpacing;
        int pointSize;
    };
    static constexpr int normalPointSize = 10;
    static QVector<RowForm> rowForms();
    // The legend's height in pixels for count rows of rowHeight each.
    static int height(int count, int rowHeight, int rowSpacing, int frame);
    // The fewest columns in which count entries of rowHeight each fit a
    // legend at most areaHeight high (one row per column at least).
    static int columnsToFit(int count, int rowHeight, int rowSpacing, int frame, int areaHeight);
};
