#pragma once

#include <QString>

#include "numerics/numericpoint.h"

class ArrowData;
class QCPAxis;

// A candidate for one arrow end: a run of a curve's points, resampled at the
// spacing of the end's trait points, with the score of its likeness to them
// (higher is better; -1000 until scored or when the counts differ).
class TraitPattern
{
public:
    static constexpr double unscored = -1000.0;

    TraitPattern() = default;
    TraitPattern(NumericPoints points, bool isValueInLogAxis, QCPAxis* keyAxis,
                 QCPAxis* valueAxis)
        : points(std::move(points)), isValueInLogAxis(isValueInLogAxis), keyAxis(keyAxis),
          valueAxis(valueAxis)
    {
    }

    double getScore() const { return score; }
    // Scores the pattern against the selected end's trait points, only when
    // it has as many points as they do. Equal to the trait points, or off
    // by a constant (by a constant factor where both sides are
    // logarithmic), it scores 1.
    void compareToArrowData(const ArrowData* arrowData, QString traitArea);
    // The pattern's value at x, on the first segment holding x (log10
    // values on a logarithmic axis); both coordinates invalidValue (SMath)
    // when no segment does.
    NumericPoint interpolateValueAt(double x) const;

    NumericPoints points;
    bool isValueInLogAxis = true;
    // The axes of the curve the points come from; not owned.
    QCPAxis* keyAxis = nullptr;
    QCPAxis* valueAxis = nullptr;
    double score = unscored;
};
