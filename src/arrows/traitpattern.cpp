/*
 * Scores a run of curve points against an arrow end's trait points, and interpolates between the
 * points of the run.
 */
#include "arrows/traitpattern.h"

#include "arrows/arrowdata.h"
#include "arrows/traitscorer.h"
#include "numerics/smath.h"

void TraitPattern::compareToArrowData(const ArrowData* arrowData, QString traitArea)
{
    // A count mismatch leaves the score as it was.
    if (!arrowData || arrowData->getTraitPointsCount(traitArea) != points.size())
        return;
    const TraitScorer scorer(arrowData->getTraitPoints(traitArea),
                             arrowData->isCurveInLogAxis(traitArea));
    const QVector<double> plain = valuesOf(points);
    if (!isValueInLogAxis) {
        score = scorer.score(plain.constData(), plain.constData());
        return;
    }
    // The scorer gets the plain values as well as their log10, so 1000 is compared as 3.
    QVector<double> compared = plain;
    for (double& v : compared)
        v = std::log10(v);
    score = scorer.score(plain.constData(), compared.constData());
}

NumericPoint TraitPattern::interpolateValueAt(double x) const
{
    // With keys 10, 20 and 30, x = 20 falls in the first segment. Keys must ascend for a segment
    // to match.
    for (int k = 1; k < points.size(); ++k) {
        const NumericPoint& left = points[k - 1];
        const NumericPoint& right = points[k];
        if (left.key <= x && x <= right.key)
            return NumericPoint{x, SMath::getInterpolation_yPos(left, right, x, false,
                                                                isValueInLogAxis)};
    }
    return NumericPoint{invalidValue, invalidValue};
}
