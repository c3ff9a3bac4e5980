#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QPoint>
#include <QString>

#include "numerics/numericpoint.h"

// "No result" of the numeric helpers: means of empty lists, comparisons of
// lists of different lengths, the arrows' "no point" markers and the hidden
// third axis's mouse position. Callers compare with it exactly, so it is the
// same everywhere.
constexpr double invalidValue = 5124244324.0;

// Stateless numeric helpers: interpolation with linear or log10 axes,
// distances, list statistics and the ordering of JSON points.
class SMath
{
public:
    // offset + the number of decimal digits of the integer part of x
    // (1 digit for x == 0, none for 0 < x < 1 and for negative x).
    static int getDigitCount(double x, int offset);

    // x at which the line through p1 and p2 reaches y; an infinite logarithm
    // of an end point's y counts as -100.
    static double getInterpolation_xPos(NumericPoint p1, NumericPoint p2, double y, bool xLog,
                                        bool yLog);
    // y of the line through p1 and p2 at x.
    static double getInterpolation_yPos(NumericPoint p1, NumericPoint p2, double x, bool xLog,
                                        bool yLog);

    static double absoluteValue(double x);
    // Distance with y taken as log10.
    static double getLogDistance(NumericPoint p1, NumericPoint p2);
    static double getPixelDistance(QPoint p1, QPoint p2);
    // abs(log10 y1 - log10 y2)
    static double getLogDifference(NumericPoint p1, NumericPoint p2);
    // Fixed-point text with the given number of decimals.
    static QString numberToString(double x, int decimals);

    // y at x, and x at y, on the straight line in log-log coordinates
    // through (x1, y1) and (x2, y2).
    static double get_LogInterpolation_yPos(double x, double x1, double x2, double y1, double y2);
    static double get_LogInterpolation_xPos(double y, double x1, double x2, double y1, double y2);

    // Order of two JSON points by their "xPos" member.
    static bool jsonPointLessThanFunc(QJsonValue jsonPoint1, QJsonValue jsonPoint2);
    // Merge of two arrays sorted by "xPos"; on equal "xPos" points2 comes first.
    static QJsonArray mergeSortedJsonPoints(QJsonArray points1, QJsonArray points2);

    // Mean; invalidValue for an empty list.
    static double getAverage(QList<double> list);
    static QList<double> getValueList(QList<NumericPoint> list);
    // Pearson correlation of the y values; invalidValue for lists of
    // different lengths, NaN where the deviations vanish.
    static double getCorrelation(QList<NumericPoint> list1, QList<NumericPoint> list2);
    // The same on n values read in place.
    static double getCorrelation(const double* values1, const double* values2, int n);
    static QList<NumericPoint> toLog10DataList(QList<NumericPoint> list);
    // Mean absolute difference of the y values about their means, so an
    // offset in y between the lists does not count; invalidValue for lists
    // of different lengths.
    static double getDifference(QList<NumericPoint> list1, QList<NumericPoint> list2);
    // Writes the list to the debug output.
    static void printList(QList<double> list);
};
