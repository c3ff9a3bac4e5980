/*
 * Decides which factors and constants may be used, applies them to points, and turns panel inputs
 * into constants, names and texts. The methods are static and share no state: applied runs apply
 * on a copy of the opening points, and factorOfAverages uses the same factor test as apply.
 */
#include "rework/backgroundvaluerule.h"

#include <cmath>

#include "features/backgroundadjustment.h"

bool BackgroundValueRule::isUsableFactor(double factor)
{
    return std::isfinite(factor) && factor != 0.0;
}

BackgroundValueRule::Status BackgroundValueRule::apply(NumericPoints& points, double factor,
                                                       double constant, const QList<double>& lefts,
                                                       const QList<double>& rights)
{
    // The checks all come before the loop, so a refused call leaves the points untouched.
    if (!isUsableFactor(factor))
        return Status::FactorNotUsable;
    if (!std::isfinite(constant))
        return Status::ConstantNotFinite;
    if (lefts.size() != rights.size())
        return Status::IntervalsMismatch;
    // With factor 2 and constant 3 a value of 10 becomes 17; inside a second interval it goes on
    // to 31. The factor is passed inverted, which is why 0 must be refused first.
    for (int i = 0; i < lefts.size(); ++i)
        BackgroundAdjustment::applyFormula(points, 1.0 / factor, constant, lefts.at(i),
                                           rights.at(i));
    return Status::Applied;
}

std::optional<NumericPoints> BackgroundValueRule::applied(const NumericPoints& openingPoints,
                                                          double factor, double constant,
                                                          const QList<double>& lefts,
                                                          const QList<double>& rights)
{
    NumericPoints points = openingPoints;
    if (apply(points, factor, constant, lefts, rights) != Status::Applied)
        return std::nullopt;
    return points;
}

std::optional<double> BackgroundValueRule::factorOfAverages(double movedAverage,
                                                            double openingAverage)
{
    // Dividing by 0 gives infinity or NaN here, which the next test turns away. Averages of 30 and
    // 20 give 1.5.
    const double factor = movedAverage / openingAverage;
    if (openingAverage == 0.0 || !isUsableFactor(factor))
        return std::nullopt;
    return factor;
}

double BackgroundValueRule::constantOfExponent(double exponent, bool negativeChecked)
{
    const double c = std::pow(10.0, exponent);
    return negativeChecked ? -std::abs(c) : std::abs(c);
}

double BackgroundValueRule::constantForSignBox(double constant, int checkState)
{
    // In Qt 2 is checked and 0 unchecked; a partly checked box leaves the constant alone.
    if ((checkState == 2 && constant > 0) || (checkState == 0 && constant < 0))
        return -constant;
    return constant;
}

double BackgroundValueRule::tempCurveConstant(double constant)
{
    return constant == 1.0 ? 0.0 : constant;
}

QString BackgroundValueRule::tempCurveName(const QString& reworkCurveName)
{
    // A name without "-" is taken whole.
    return reworkCurveName.section(QLatin1Char('-'), 0, 0) + QStringLiteral("-TEMP");
}

std::optional<QString> BackgroundValueRule::thresholdWarning(const QString& thresholdText,
                                                             double lowestValue)
{
    // Text that is no number counts as 0, and a lowest value equal to the threshold gives no
    // warning.
    if (thresholdText.toDouble() > lowestValue)
        return QStringLiteral("lowest value below ") + thresholdText;
    return std::nullopt;
}

QString BackgroundValueRule::factorText(double factor)
{
    // Large values switch to exponent form: 12345.6 becomes "1.235e+04", while constantText keeps
    // "12345.6".
    return QString::number(factor, 'g', 4);
}

QString BackgroundValueRule::shortConstantText(double constant)
{
    return QString::number(constant, 'g', 4);
}

QString BackgroundValueRule::constantText(double constant)
{
    return QString::number(constant, 'g', 6);
}
