/*
 * Takes one stretch factor from the curve with the largest last key and applies it to every curve
 * of the group, writing nothing until that factor has been accepted.
 */
#include "rework/magnifysplitlinealign.h"

#include "numerics/curvetransform.h"
#include "rework/depthstretchlimit.h"

std::optional<double> MagnifySplitLineAlign::factor(double endLine, double firstRightKey,
                                                    double lastKey)
{
    // With the end line at 100, the first right key at 60 and the last key at 110, the factor is
    // 40 / 50 = 0.8. Equal keys divide by zero, which gives no finite number for isValid to
    // accept.
    const double f = (endLine - firstRightKey) / (lastKey - firstRightKey);
    if (!DepthStretchLimit::isValid(f))
        return std::nullopt;
    return f;
}

std::optional<double> MagnifySplitLineAlign::align(QVector<NumericPoints>& group, double splitLine,
                                                   double endLine)
{
    // The longest curve: the one whose last key is largest (the first of equals).
    int longest = -1;
    for (int i = 0; i < group.size(); ++i)
        if (!group.at(i).isEmpty() &&
            (longest < 0 || group.at(i).last().key > group.at(longest).last().key))
            longest = i;
    if (longest < 0)
        return std::nullopt;
    const NumericPoints& g = group.at(longest);
    int e = 0;
    while (e < g.size() && g.at(e).key < splitLine)
        ++e;
    if (e == g.size())
        return std::nullopt;
    const std::optional<double> f = factor(endLine, g.at(e).key, g.last().key);
    if (!f)
        return std::nullopt;
    for (NumericPoints& points : group)
        points = CurveTransform::magnifyKeysOneLine(points, *f, splitLine);
    return f;
}
