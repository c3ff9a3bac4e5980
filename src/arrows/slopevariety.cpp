/*
 * Measures how alike two windows of curve points are in shape and how far apart they lie in depth.
 * The differences are stored in the window on which the setters are called. Two of the sort
 * predicates read only those stored numbers, so the matching setter has to run on each window
 * before sorting.
 */
#include "arrows/slopevariety.h"

#include <QDebug>
#include <cmath>
#include <limits>

#include "numerics/curvesampling.h"
#include "platform/debugchannel.h"

double SlopeVariety::slope(NumericPoint p1, NumericPoint p2) const
{
    return CurveSampling::slope(p1.key, p1.value, p2.key, p2.value, isValueInLogAxis);
}

double SlopeVariety::compareSlope(const SlopeVariety& other) const
{
    if (points.size() != other.points.size()) {
        qCDebug(lcTrace) << "count mismatch";
        return std::numeric_limits<double>::infinity();
    }
    // The sum is not averaged, so longer windows gather more difference. Slopes 1 and 2 against
    // 1.5 and 1.8 give 0.5 + 0.2 = 0.7.
    double sum = 0.0;
    for (int i = 1; i < points.size(); ++i)
        sum += std::abs(slope(points[i - 1], points[i]) -
                        slope(other.points[i - 1], other.points[i]));
    return sum;
}

bool SlopeVariety::isSlopeSimilar(const SlopeVariety& other) const
{
    const double difference = compareSlope(other);
    // NaN fails the first test and the infinity of a count mismatch fails the second, so neither
    // counts as similar.
    return difference >= 0 && difference < slopeTolerance;
}

double SlopeVariety::getRepresentDepth() const
{
    return CurveSampling::mean(keysOf(points));
}

void SlopeVariety::setDepthDifference(const SlopeVariety& other)
{
    depthDifference = std::abs(getRepresentDepth() - other.getRepresentDepth());
}

void SlopeVariety::printDifference(const SlopeVariety& other) const
{
    const QString rule(50, QLatin1Char('-'));
    qCDebug(lcTrace).noquote() << "Difference: " + QString::number(compareSlope(other));
    qCDebug(lcTrace).noquote() << rule;
    qCDebug(lcTrace).noquote() << rule;
}

void SlopeVariety::printSlopes() const
{
    qCDebug(lcTrace).noquote() << "representDepth: " + QString::number(getRepresentDepth());
    for (int i = 0; i + 1 < points.size(); i += 2)
        qCDebug(lcTrace).noquote() << "slope " + QString::number(i / 2) + ": " +
                                  QString::number(slope(points[i], points[i + 1]));
    qCDebug(lcTrace).noquote() << QString(50, QLatin1Char('-'));
}

bool slopeVarietyLessThan_bySlopeDifference(const SlopeVariety& a, const SlopeVariety& b)
{
    return a.getSlopeDifference() < b.getSlopeDifference();
}

bool slopeVarietyLessThan_byDepthDifference(const SlopeVariety& a, const SlopeVariety& b)
{
    return a.getDepthDifference() < b.getDepthDifference();
}

bool slopeVarietyLessThan_byRepresentDepth(const SlopeVariety& a, const SlopeVariety& b)
{
    // The mean is worked out anew on each comparison, so no setter has to run first.
    return a.getRepresentDepth() < b.getRepresentDepth();
}

void DoubleList::print() const
{
    for (double value : list)
        qCDebug(lcTrace).noquote() << "doubleList val: " + QString::number(value);
    qCDebug(lcTrace).noquote() << "--------- END ---------";
}
