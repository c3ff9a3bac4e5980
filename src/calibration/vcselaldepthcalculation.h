#pragma once

#include <QString>
#include <QVector>

#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// The arithmetic of one engineer row of the VCSEL Al depth calibration on
// plain curve views. The sputter rate at point i is a x P_i + b (P the
// percentage curve, paired with the element E by point index). The rates
// are scaled so that the reference layer LB <= x <= RB of E gets exactly the
// thickness D, and integrated over the whole profile: X_i = sum over j <= i
// of dx_j x k_j, with dx_j = x_j - x_(j-1) (dx_0 = x_0) and k_j the scaled
// rate. The other curves of E's group are rebuilt with E's k at the same
// index and their own steps; their values stay.
class VcselAlDepthCalculation
{
public:
    struct Inputs
    {
        QString elementName;
        QString percentName;
        CurveView element;
        CurveView percent;
        QVector<CurveView> others;
        double a = 0.0;
        double b = 0.0;
        double depth = 0.0;
        double lb = 0.0;
        double rb = 0.0;
    };

    struct Result
    {
        // Empty when the row was calculated; else why not (no points then).
        QString refusal;
        // Sum of dx x rate over the reference layer, and depth / that sum.
        double layerSum = 0.0;
        double factor = 0.0;
        NumericPoints element;
        // One list per other curve, in input order; a curve with more points
        // than E keeps only its first ones.
        QVector<NumericPoints> others;
    };
    static Result calculate(const Inputs& in);

    // The name of a rebuilt curve.
    static QString resultName(const QString& curveName);
};
