#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The numbers of the average-rectangle label: the rectangle's vertical
// middle, the texts' clearance above and below it, and the mouse fine tuning
// of its six handles (the rectangle's four corners and the two-way arrow's
// two ends). Values follow the label's reference value axis: on a
// logarithmic one middles are geometric and clearances are ratios.
class AvgRectangleGeometry
{
public:
    // The handles in the order they are weighed.
    static const QStringList handleNames;

    // (top + bottom) / 2; on a logarithmic axis 10^((log10 top + log10 bottom) / 2).
    static double midValue(double top, double bottom, bool logAxis);
    // A text's height as a value span from the values of its top and bottom
    // edges: their difference, or their ratio on a logarithmic axis.
    static double textHeight(double topEdgeValue, double bottomEdgeValue, bool logAxis);
    // Where the text above the rectangle stands (one height over the top) and
    // the one below it (one height under the bottom).
    static double aboveValue(double top, double height, bool logAxis);
    static double belowValue(double bottom, double height, bool logAxis);

    // The handle nearest to the mouse, from the pixel distances in the order
    // of handleNames: the smallest distance wins, and of equal distances the
    // later handle (so an arrow end wins over a corner it shares a pixel
    // with, and the bottom-left and top-right corners win over an arrow end).
    static QString nearestHandle(const std::array<double, 6>& distances);

    struct Shape
    {
        double topLeftKey = 0.0;
        double topLeftValue = 0.0;
        double bottomRightKey = 0.0;
        double bottomRightValue = 0.0;
        double arrowLeft = 0.0;
        double arrowRight = 0.0;
    };
    // The shape after the handle was dragged to the mouse point: a corner
    // moves the rectangle and leaves the arrow's ends, an arrow end moves
    // only its end's key. Nothing is reordered. An unknown name changes nothing.
    static Shape moved(const Shape& shape, const QString& handle, double mouseKey,
                       double mouseValue);
};
