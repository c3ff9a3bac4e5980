/*
 * Derives the names of a replace-and-merge result and builds its points by copying from both
 * curves. Callers test the line with isSplitMerge and splice only when it holds.
 */
#include "rework/replacemerge.h"

#include <cmath>

#include "numerics/curvesampling.h"

QString ReplaceMerge::baseName(const QString& curveName)
{
    QString name = curveName;
    // Each cut removes at most 100 characters, as split names never carry more.
    for (const QChar mark : {QLatin1Char('`'), QLatin1Char('-')}) {
        // The accent is cut first, then the dash is sought in what is left: "C-12`3" becomes
        // "C-12", then "C".
        const int pos = name.lastIndexOf(mark);
        if (pos >= 0)
            name.remove(pos, 100);
    }
    return name;
}

QString ReplaceMerge::tempCurveName(const QString& reworkCurveName)
{
    return baseName(reworkCurveName) + QStringLiteral("-TEMP");
}

QString ReplaceMerge::mergedCurveName(const QString& reworkCurveName)
{
    return baseName(reworkCurveName) + QStringLiteral("-MERGED");
}

bool ReplaceMerge::isSplitMerge(const CurveView& rework, const CurveView& reference, double line)
{
    // The empty test comes first because key(0) needs a point. The first and last keys stand for
    // the range, so keys must ascend.
    const auto within = [line](const CurveView& c) {
        return !c.isEmpty() && c.key(0) <= line && line <= c.key(c.count() - 1);
    };
    return std::isfinite(line) && within(rework) && within(reference);
}

NumericPoints ReplaceMerge::splice(const CurveView& rework, const CurveView& reference, double line)
{
    const int leftCount = CurveSampling::firstIndexAtOrRight(rework, line);
    const int rightStart = CurveSampling::firstIndexAtOrRight(reference, line);
    NumericPoints points;
    points.reserve(leftCount + reference.count() - rightStart);
    for (int i = 0; i < leftCount; ++i)
        points.append({rework.key(i), rework.value(i)});
    for (int i = rightStart; i < reference.count(); ++i)
        points.append({reference.key(i), reference.value(i)});
    return points;
}
