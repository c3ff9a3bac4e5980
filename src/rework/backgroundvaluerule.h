#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "numerics/numericpoint.h"

// The arithmetic of the background adjustment window. Inside every depth
// interval (bounds included) a value becomes value x factor - constant;
// points outside every interval keep their value. The factor comes from the
// moved average of the rework curve over its opening average, from a typed
// number or from the formula; a factor of 0 or one that is no finite number
// would leave values that are no numbers, so it changes nothing and the
// caller warns.
class BackgroundValueRule
{
public:
    // A factor other than 0 and finite.
    static bool isUsableFactor(double factor);

    enum class Status {
        Applied,
        FactorNotUsable,   // nothing changed
        ConstantNotFinite, // nothing changed
        IntervalsMismatch, // the two position lists differ in length; nothing changed
    };
    // The rule on points in ascending key order, each interval in turn (a
    // point inside two intervals is changed twice), computed as the main
    // window's C background formula with 1 / factor so that both give the
    // same numbers.
    static Status apply(NumericPoints& points, double factor, double constant,
                        const QList<double>& lefts, const QList<double>& rights);
    // The apply button: always from the opening points, so pressing it again
    // with the same numbers gives the same curve.
    static std::optional<NumericPoints> applied(const NumericPoints& openingPoints, double factor,
                                                double constant, const QList<double>& lefts,
                                                const QList<double>& rights);

    // moved / opening average; none when that is no usable factor (an
    // opening average of 0, a moved average that is no number).
    static std::optional<double> factorOfAverages(double movedAverage, double openingAverage);

    // The constant panel's value v is an exponent of ten: 10^v, negative when
    // the sign box is checked, positive when it is not.
    static double constantOfExponent(double exponent, bool negativeChecked);
    // The sign box changed (Qt check state): checked turns a positive c
    // negative, unchecked turns a negative c positive; otherwise c stays.
    static double constantForSignBox(double constant, int checkState);
    // The temp curve takes a constant of exactly 1 (a constant panel
    // standing at 0) as 0.
    static double tempCurveConstant(double constant);

    // The temp curve of a rework curve: its name up to the first "-", then
    // "-TEMP" ("C-TEST" gives "C-TEMP").
    static QString tempCurveName(const QString& reworkCurveName);

    // "lowest value below " + the threshold text when the threshold's number
    // is greater than the reference curve's lowest value between tL and tR.
    static std::optional<QString> thresholdWarning(const QString& thresholdText,
                                                   double lowestValue);

    // The inputs' texts: the factor and the constants written by the sign and
    // constant operations with 4 significant digits, a constant set from
    // outside with 6.
    static QString factorText(double factor);
    static QString shortConstantText(double constant);
    static QString constantText(double constant);
};
