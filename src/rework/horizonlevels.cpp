/*
 * Works out where a curve's level line lies, finds the depths where the curve crosses it, and
 * judges whether two lists of such depths can be paired. The functions share no state: the span
 * and level from levelLine() fit the arguments of crossings(), and two results of crossings() fit
 * check().
 */
#include "rework/horizonlevels.h"

#include "features/crosspoints.h"
#include "features/positionlists.h"
#include "numerics/curvesampling.h"

HorizonLevels::LevelLine HorizonLevels::levelLine(double visibleLower, double visibleUpper,
                                                  const CurveView& curve)
{
    LevelLine line;
    // A visible range of 100 to 500 gives centre 300, left (300 + 100) / 2 = 200 and right (300 +
    // 500) / 2 = 400.
    line.centre = (visibleLower + visibleUpper) / 2;
    line.left = (line.centre + visibleLower) / 2;
    line.right = (line.centre + visibleUpper) / 2;
    line.level = CurveSampling::averageBetween(curve, -1e20, 1e20);
    return line;
}

QList<double> HorizonLevels::crossings(const CurveView& curve, double level, double left,
                                       double right)
{
    CrossPoints::Options options;
    options.left = left;
    options.right = right;
    return CrossPoints::keys(CrossPoints::find(curve, level, options)).toList();
}

HorizonLevels::Check HorizonLevels::check(const QList<double>& reworkCrossings,
                                          const QList<double>& referenceCrossings)
{
    if (reworkCrossings.size() != referenceCrossings.size())
        return Check::CountMismatch;
    // The leading 0.0 makes the stretch from depth 0 to the first crossing count as a gap too. A
    // first crossing at 0 or below therefore fails strictlyIncreasing().
    const QList<double> source = QList<double>{0.0} + reworkCrossings;
    const QList<double> destination = QList<double>{0.0} + referenceCrossings;
    if (!PositionLists::strictlyIncreasing(source) ||
        !PositionLists::strictlyIncreasing(destination) ||
        !PositionLists::usableFactors(
            PositionLists::factors(PositionLists::gaps(source), PositionLists::gaps(destination))))
        return Check::NotAlignable;
    return Check::Alignable;
}

std::optional<QString> HorizonLevels::countMismatchMessage(int reworkCount, int referenceCount)
{
    if (reworkCount == referenceCount)
        return std::nullopt;
    return QStringLiteral("counts mis-match\nreworkCurve count: %1\nreferenceCurve count: %2")
        .arg(reworkCount)
        .arg(referenceCount);
}
