#include "quantification/rsfcalibration.h"

#include "numerics/curvesampling.h"

namespace RsfCalibration {

double number(const QString& text)
{
    return text.toDouble();
}

QString text(double value)
{
    return QString::number(value, 'g', 6);
}

double rsf(double concentration, double referenceMean, double elementMean)
{
    return concentration * referenceMean / elementMean;
}

double meanBetween(const CurveView& curve, double left, double right)
{
    return CurveSampling::averageBetween(curve, left, right);
}

Range defaultRange(const CurveView* reference, double axisCentre, double nmToUnit)
{
    Range range;
    if (reference && !reference->isEmpty()) {
        range.left = reference->key(0);
        range.right = reference->key(reference->count() - 1);
        return range;
    }
    const double half = defaultHalfWidthNm * nmToUnit;
    range.left = axisCentre - half;
    range.right = axisCentre + half;
    return range;
}

} // namespace RsfCalibration
