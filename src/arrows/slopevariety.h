#pragma once

#include <QList>

#include "numerics/numericpoint.h"

// A window of a curve's points, compared with an arrow end's trait points by
// the local slopes between neighbouring points, and by where it lies (its
// represent depth, the mean key).
class SlopeVariety
{
public:
    SlopeVariety() = default;
    SlopeVariety(NumericPoints points, bool isValueInLogAxis)
        : points(std::move(points)), isValueInLogAxis(isValueInLogAxis)
    {
    }

    NumericPoints getPoints() const { return points; }
    int getCount() const { return points.size(); }
    bool isEmpty() const { return points.isEmpty(); }
    double getSlopeTolerance() const { return slopeTolerance; }
    double getDepthTolerance() const { return depthTolerance; }
    double getSlopeDifference() const { return slopeDifference; }
    double getDepthDifference() const { return depthDifference; }
    // Slope between points k and k + 1; needs k + 2 points.
    double getSlope_0_1() const { return slope(points.at(0), points.at(1)); }
    double getSlope_1_2() const { return slope(points.at(1), points.at(2)); }
    double getSlope_2_3() const { return slope(points.at(2), points.at(3)); }
    double getSlope_3_4() const { return slope(points.at(3), points.at(4)); }
    // (value difference) / (key difference), on log10 of the values with
    // this window's log flag.
    double slope(NumericPoint p1, NumericPoint p2) const;
    // The sum of the absolute differences of the neighbour slopes, both
    // windows' slopes taken with this window's log flag; +infinity for
    // windows of different sizes, 0 for fewer than two points.
    double compareSlope(const SlopeVariety& other) const;
    bool isSlopeSimilar(const SlopeVariety& other) const;
    double getRepresentDepth() const;
    void setSlopeDifference(const SlopeVariety& other) { slopeDifference = compareSlope(other); }
    void setDepthDifference(const SlopeVariety& other);
    void printDifference(const SlopeVariety& other) const;
    void printSlopes() const;

    NumericPoints points;
    bool isValueInLogAxis = true;
    double slopeTolerance = 0.002;
    // In key units (depth).
    double depthTolerance = 100.0;
    double slopeDifference = 0.0;
    double depthDifference = 0.0;
};

bool slopeVarietyLessThan_bySlopeDifference(const SlopeVariety& a, const SlopeVariety& b);
bool slopeVarietyLessThan_byDepthDifference(const SlopeVariety& a, const SlopeVariety& b);
bool slopeVarietyLessThan_byRepresentDepth(const SlopeVariety& a, const SlopeVariety& b);

// A list of numbers that prints itself to the debug output.
class DoubleList
{
public:
    void print() const;

    QList<double> list;
};
