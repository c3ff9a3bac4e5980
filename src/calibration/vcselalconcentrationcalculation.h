#pragma once

#include <QString>
#include <QStringList>

#include "numerics/curveview.h"
#include "numerics/pointspan.h"

// The arithmetic of one row of the VCSEL Al concentration calibration on
// plain curve views. REF1 gives point by point the ratio R = REF1 / (Max -
// Min), Max and Min its highest and lowest value over [LB, RB]; the element
// is normalised by REF2 and multiplied by the mixed sensitivity factor
// R x RSF1 + (1 - R) x RSF2. The three curves are paired by point index,
// not by depth, so REF1 and REF2 must hold at least as many points as the
// element.
class VcselAlConcentrationCalculation
{
public:
    // REF1 over LB <= key <= RB (both ends included, not reordered).
    struct Ref1Range
    {
        bool found = false; // false when no point with a number lies there
        double average = 0.0;
        double maximum = 0.0;
        double minimum = 0.0;
    };
    static Ref1Range ref1Range(const CurveView& ref1, double lb, double rb);
    // REF1's highest and lowest value over the same points, without the
    // average: false when no point with a number lies there.
    static bool ref1Extremes(const CurveView& ref1, double lb, double rb, double* maximum,
                             double* minimum);

    struct Inputs
    {
        QString elementName;
        QString ref1Name;
        QString ref2Name;
        CurveView element;
        CurveView ref1;
        CurveView ref2;
        double lb = 0.0;
        double rb = 0.0;
        double rsf1 = 0.0;
        double rsf2 = 0.0;
    };

    // Whether the row can be calculated: why not, or REF1's spread (its
    // highest less its lowest value over [LB, RB]) that every ratio uses.
    struct Check
    {
        QString refusal;
        double spread = 0.0;
    };
    static Check check(const Inputs& in);

    struct Result
    {
        // The points written: one per element point with a finite value, at
        // the element's key, in its order.
        int count = 0;
        // Element points left out because their value is no finite number
        // (REF2 is 0 there, or an input value is no number).
        int leftOut = 0;
    };
    // Writes the row's points into `out`, room for the element's points, in
    // one pass, with the spread of a check() that found nothing to refuse.
    static Result calculate(const Inputs& in, double spread, const PointSpan& out);

    // The name of the row's result curve.
    static QString resultName(const QString& elementName);
    // The note that goes with a result that left points out; empty when none.
    static QString leftOutMessage(const Inputs& in, const Result& result);
};
