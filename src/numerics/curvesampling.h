#pragma once

#include <QList>
#include <QVector>
#include <cmath>

#include "numerics/curveview.h"

// Read-only sampling of curves in ascending key order: nearest keys, the
// points beside a vertical line, averages, extremes and the small point
// arithmetic that the feature finders stand on. Searches that keep a best
// point replace it only by a strictly better one, so the first of equals wins.
class CurveSampling
{
public:
    // --- Interpolation ---

    // y at x on the straight line through (x1, y1) and (x2, y2); with yLog
    // the line runs through the log10 values and the result is a power of ten.
    static double interpolationYPos(double x1, double y1, double x2, double y2, double x,
                                    bool yLog);
    // (Y(v1) - Y(v2)) / (k1 - k2), Y = log10 with valueLog.
    static double slope(double k1, double v1, double k2, double v2, bool valueLog);

    // --- Nearest keys ---

    // Index of the key nearest to x (the lower index on a tie); -1 for an
    // empty view.
    static int nearestPointIndex(const CurveView& view, double x);
    static int nearestIndex(const QVector<double>& sortedKeys, double x);
    // The two points that bracket x: at or left of the first key the first
    // point twice, right of the last key the last point twice; otherwise the
    // nearest point and its left neighbour when x lies at or left of it, else
    // the nearest point and its right neighbour. False for an empty view.
    static bool nearestInterval(const CurveView& view, double x, int* first, int* second);
    // The curve's value at x on the segment that brackets it (x taken as
    // log10 on a logarithmic key axis, values as log10 on a logarithmic value
    // axis); the end point's value outside the curve; -1 for an empty view.
    static double valueAt(const CurveView& view, double x);

    // --- Points beside a vertical line ---

    // Index of the first point with key >= x; the point count when none.
    static int firstIndexAtOrRight(const CurveView& view, double x);
    // Index of the first point with key > line, which is the number of points
    // at or left of the line.
    static int firstIndexRightOf(const CurveView& view, double line);
    // Index of the last point with key <= line; -1 when none.
    static int lastIndexAtOrLeft(const CurveView& view, double line);

    // --- Averages and extremes ---

    // Mean value of the points with left <= key <= right; NaN when none.
    static double averageBetween(const CurveView& view, double left, double right);
    // Index of the highest (lowest) point: the first point, replaced only by
    // a strictly higher (lower) one, so a first value that is no number
    // stays; -1 for an empty view.
    static int highestIndex(const CurveView& view);
    static int lowestIndex(const CurveView& view);
    // Index of the highest (lowest) point with start <= key <= end, values
    // that are no numbers left out; -1 when the range holds no such point.
    static int highestIndexBetween(const CurveView& view, double start, double end);
    static int lowestIndexBetween(const CurveView& view, double start, double end);
    template <class P>
    static int lowestIndexBetween(const P* points, int count, double start, double end)
    {
        return lowestIndexBetween(CurveView::ofPoints(points, count), start, end);
    }
    // The lowest value with every value below 1 taken as 1 (so never below
    // 1, and log10 of it is never negative); NaN for an empty view.
    static double lowestValue(const CurveView& view);

    // --- Small arithmetic ---

    // |log10 a - log10 b| on a logarithmic axis, |a - b| on a linear one.
    static double verticalGap(double a, double b, bool yLog);
    // The gap is at most 0.05 decades (logarithmic) or 5 (linear).
    static bool isReallyClose(double a, double b, bool yLog);
    // Mean key of point i and its `times` left neighbours (fewer near the
    // curve's start); -1 for a negative count or an index outside the curve.
    static double nearbyPosAverage(const CurveView& view, int i, int times);
    // Key in the middle of the flat bowl that starts at point i: the bowl
    // takes the next points (at most nine) that lie really close to and not
    // above point i's value; the first point that does not, or the tenth,
    // ends it, and the curve's last point ends it at the latest. NaN for an
    // index outside the curve.
    static double centerOfFlatBowl(const CurveView& view, int i);
    // The angle at B of the triangle ABC in degrees, on linear coordinates of
    // which every one below 1 counts as 1; 180 for a straight line, NaN when
    // A or C coincides with B.
    static double angle(double ax, double ay, double bx, double by, double cx, double cy);
    // Mean of the values; NaN for an empty list.
    static double mean(const QVector<double>& values);
};
