#pragma once

#include <QJsonObject>
#include <QString>
#include <QVector>

#include "numerics/curveview.h"
#include "numerics/pointspan.h"

// The arithmetic of the four-element depth calibration. Every point's depth
// step is scaled by a factor that follows the Base curve's signal relative to
// its mean over an averaging range (the reciprocal of that ratio inside the
// "inverse" ranges), times a sputter rate. The rate is typed in, or solved so
// that a depth range of the Base ends at a known depth.
//
// The settings are the window's object: numbers are kept as the texts the
// user typed, and a text that is no number reads as 0.
class FourYuanDepthCorrection
{
public:
    // A depth range in which the ratio is inverted; both ends belong to it.
    struct InverseRange
    {
        double left = 0;
        double right = 0;
    };

    // Factors of one calculation, or why there are none.
    struct Factors
    {
        QVector<double> values;
        // Empty when the factors can be used.
        QString problem;
    };

    // The settings' text under key as a number.
    static double numberOf(const QJsonObject& settings, const QString& key);
    // The rows of "inverseInputList" → "inputWidgetList" as ranges from "LB"
    // to "RB"; an "RB" that reads as 0 (also an empty one) reaches to 1e20.
    // None while "inverseChecked" is off.
    static QVector<InverseRange> inverseRangesInForce(const QJsonObject& settings);
    // Whether one of the ranges holds x.
    static bool inInverseRange(double x, const QVector<InverseRange>& ranges);

    // One factor per Base point, in key order: C / mean × rate, or mean / C ×
    // rate inside an inverse range, with the mean of the Base values between
    // left and right (both included). A problem instead when no Base point
    // lies in that range, the mean is 0, or a factor is no finite number.
    static Factors correctionFactors(const QString& baseName, const CurveView& base, double left,
                                     double right, double rate,
                                     const QVector<InverseRange>& inverse);

    // The curve rebuilt with the factors, written into `out` in one pass:
    // its values at new depths, where the first point's step is its own
    // depth, every later one its distance from the point before, each scaled
    // by the factor of its index and summed up. Points beyond the factors or
    // the room are left out.
    static void rebuild(const CurveView& curve, const QVector<double>& factors,
                        const PointSpan& out);

    // The Base's rebuilt depth over [left, right] at rate 1: the first point
    // inside adds its whole depth, every later one its distance from the
    // point before it, each scaled by its factor.
    static double depthAtUnitRate(const CurveView& base, const QVector<double>& unitFactors,
                                  double left, double right);

    // The sputter rate at which the depth range of the Base spans `depth`,
    // as the text that the SR input shows (6 significant digits); empty,
    // with the problem set, when the range gives no usable rate.
    static QString solvedRateText(const QString& baseName, double depth, double unitRateDepth,
                                  double left, double right, QString* problem);
};
