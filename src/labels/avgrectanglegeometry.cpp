/*
 * Does the label's arithmetic without touching the plot: the caller passes in numbers read from
 * the chart items and writes the results back. A height from textHeight goes into aboveValue or
 * belowValue with the same axis flag, since it is a difference in one case and a ratio in the
 * other. The name that nearestHandle picks is what moved branches on.
 */
#include "labels/avgrectanglegeometry.h"

#include <QMap>
#include <cmath>

const QStringList AvgRectangleGeometry::handleNames = {
    QStringLiteral("topLeftPoint"),    QStringLiteral("bottomRightPoint"),
    QStringLiteral("arrowLeftPoint"),  QStringLiteral("arrowRightPoint"),
    QStringLiteral("bottomLeftPoint"), QStringLiteral("topRightPoint")};

// For 1000 and 10 a logarithmic axis gives 100 and a linear one 505; the logarithmic case needs
// positive inputs.
double AvgRectangleGeometry::midValue(double top, double bottom, bool logAxis)
{
    if (logAxis)
        return std::pow(10.0, (std::log10(top) + std::log10(bottom)) * 0.5);
    return (top + bottom) * 0.5;
}

double AvgRectangleGeometry::textHeight(double topEdgeValue, double bottomEdgeValue, bool logAxis)
{
    if (logAxis)
        return std::pow(10.0, std::log10(topEdgeValue) - std::log10(bottomEdgeValue));
    return topEdgeValue - bottomEdgeValue;
}

double AvgRectangleGeometry::aboveValue(double top, double height, bool logAxis)
{
    return logAxis ? top * height : top + height;
}

double AvgRectangleGeometry::belowValue(double bottom, double height, bool logAxis)
{
    return logAxis ? bottom / height : bottom - height;
}

QString AvgRectangleGeometry::nearestHandle(const std::array<double, 6>& distances)
{
    // QMap sorts by distance, and inserting an equal key replaces the earlier name, which settles
    // ties. With no usable distance the result is empty.
    QMap<double, QString> byDistance;
    for (int i = 0; i < 6; ++i)
        if (!std::isnan(distances[i])) // a handle with no pixel place is never the nearest
            byDistance.insert(distances[i], handleNames.at(i));
    return byDistance.isEmpty() ? QString() : byDistance.first();
}

AvgRectangleGeometry::Shape AvgRectangleGeometry::moved(const Shape& shape, const QString& handle,
                                                        double mouseKey, double mouseValue)
{
    Shape s = shape;
    if (handle == QLatin1String("topLeftPoint")) {
        s.topLeftKey = mouseKey;
        s.topLeftValue = mouseValue;
    } else if (handle == QLatin1String("bottomRightPoint")) {
        s.bottomRightKey = mouseKey;
        s.bottomRightValue = mouseValue;
    } else if (handle == QLatin1String("arrowLeftPoint")) {
        s.arrowLeft = mouseKey;
    } else if (handle == QLatin1String("arrowRightPoint")) {
        s.arrowRight = mouseKey;
    } else if (handle == QLatin1String("bottomLeftPoint")) {
        // This corner has no stored point: its key belongs to the top left and its value to the
        // bottom right.
        s.topLeftKey = mouseKey;
        s.bottomRightValue = mouseValue;
    } else if (handle == QLatin1String("topRightPoint")) {
        s.topLeftValue = mouseValue;
        s.bottomRightKey = mouseKey;
    }
    return s;
}
