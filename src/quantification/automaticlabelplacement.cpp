#include "quantification/automaticlabelplacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/curvesampling.h"

namespace {

const double kLevelStepSlope = 0.003;

NumericPoint placementPointAt(const CurveView& curve, int index)
{
    return NumericPoint{curve.key(index), curve.value(index)};
}

} // namespace

double AutomaticLabelPlacement::thresholdOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

QVector<int> AutomaticLabelPlacement::areaTypes(const QVector<CurveView>& mtxCurves,
                                                double threshold)
{
    QVector<int> types;
    if (mtxCurves.isEmpty())
        return types;
    int count = mtxCurves.first().count();
    const int curveCount = mtxCurves.size();
    QVector<double> maxima(curveCount, -std::numeric_limits<double>::infinity());
    for (int k = 0; k < curveCount; ++k) {
        const CurveView& curve = mtxCurves[k];
        count = std::min(count, curve.count());
        for (int j = 0; j < curve.count(); ++j)
            if (curve.value(j) > maxima[k])
                maxima[k] = curve.value(j);
    }
    types.resize(count);
    QVector<double> scaled(curveCount);
    for (int j = 0; j < count; ++j) {
        double sum = 0;
        for (int k = 0; k < curveCount; ++k) {
            scaled[k] = mtxCurves[k].value(j) / maxima[k];
            sum += scaled[k];
        }
        int dominant = -1;
        for (int k = 0; k < curveCount && dominant < 0; ++k)
            if (scaled[k] / sum > threshold)
                dominant = k;
        types[j] = dominant;
    }
    return types;
}

QVector<AutomaticLabelPlacement::Run> AutomaticLabelPlacement::runs(const QVector<int>& areaTypes)
{
    QVector<Run> result;
    const int count = areaTypes.size();
    if (count < 2)
        return result;
    int begin = 0;
    // A change at the very last index joins that point to the run before.
    for (int e = 0; e + 2 < count; ++e)
        if (areaTypes[e + 1] != areaTypes[e]) {
            result.append(Run{begin, e, areaTypes[begin]});
            begin = e + 1;
        }
    result.append(Run{begin, count - 1, areaTypes[begin]});
    return result;
}

NumericPoint AutomaticLabelPlacement::minKeyPoint(const QVector<CurveView>& curves, int index)
{
    const double infinity = std::numeric_limits<double>::infinity();
    NumericPoint best{infinity, infinity};
    for (const CurveView& curve : curves)
        if (index >= 0 && index < curve.count() && curve.key(index) < best.key)
            best = placementPointAt(curve, index);
    return best;
}

NumericPoint AutomaticLabelPlacement::maxKeyPoint(const QVector<CurveView>& curves, int index)
{
    const double infinity = std::numeric_limits<double>::infinity();
    NumericPoint best{-infinity, -infinity};
    for (const CurveView& curve : curves)
        if (index >= 0 && index < curve.count() && curve.key(index) > best.key)
            best = placementPointAt(curve, index);
    return best;
}

QVector<AutomaticLabelPlacement::BoxInterval>
AutomaticLabelPlacement::extractConcentrationLevelList(NumericPoint leftPoint,
                                                       NumericPoint rightPoint,
                                                       const CurveView& curve)
{
    QVector<BoxInterval> result{BoxInterval{leftPoint, rightPoint}};
    const int count = curve.count();
    if (count == 0)
        return result;
    // The first boundary starts at the last point and the last at the first,
    // so that the first and the last point in range replace them.
    int first = count - 1;
    int last = 0;
    QVector<int> steps;
    for (int i = std::max(1, CurveSampling::firstIndexAtOrRight(curve, leftPoint.key));
         i < count && curve.key(i) <= rightPoint.key; ++i) {
        const double key = curve.key(i);
        if (key < leftPoint.key)
            continue;
        if (key < curve.key(first))
            first = i;
        if (key > curve.key(last))
            last = i;
        const double slope = CurveSampling::slope(key, curve.value(i), curve.key(i - 1),
                                                  curve.value(i - 1), curve.yLog);
        if (std::abs(slope) > kLevelStepSlope)
            steps.append(i);
    }
    if (steps.isEmpty())
        return result;
    QVector<int> listed;
    listed.reserve(steps.size() + 2);
    listed.append(first);
    listed += steps;
    listed.append(last);
    // Of two neighbours on one key the first goes; the one kept is not
    // compared again.
    QVector<int> boundaries;
    boundaries.reserve(listed.size());
    for (int j = 0; j < listed.size(); ++j) {
        if (j + 1 < listed.size() && curve.key(listed[j]) == curve.key(listed[j + 1])) {
            boundaries.append(listed[j + 1]);
            ++j;
        } else {
            boundaries.append(listed[j]);
        }
    }
    for (int j = 1; j < boundaries.size(); ++j) {
        const int start = boundaries[j - 1];
        const int end = j == boundaries.size() - 1 ? boundaries[j] : boundaries[j] - 1;
        if (end < 0 || !(curve.key(start) < curve.key(end)))
            continue;
        const double upper = std::max(curve.value(start), curve.value(end));
        const double lower = std::min(curve.value(start), curve.value(end));
        result.append(BoxInterval{NumericPoint{curve.key(start), upper},
                                  NumericPoint{curve.key(end), lower}});
    }
    if (result.size() > 1)
        result.removeFirst();
    return result;
}

QVector<AutomaticLabelPlacement::PlannedLabel>
AutomaticLabelPlacement::planLabels(const QVector<CurveView>& mtxCurves, const CurveView& element,
                                    double threshold)
{
    QVector<PlannedLabel> planned;
    QVector<CurveView> all = mtxCurves;
    all.append(element);
    for (const Run& run : runs(areaTypes(mtxCurves, threshold))) {
        NumericPoint left = minKeyPoint(all, run.begin);
        NumericPoint right = maxKeyPoint(all, run.end);
        if (left.value < right.value)
            std::swap(left.value, right.value);
        if (run.mtxIndex < 0) {
            planned.append(PlannedLabel{left, right, -1});
            continue;
        }
        for (const BoxInterval& box :
             extractConcentrationLevelList(left, right, mtxCurves[run.mtxIndex]))
            planned.append(PlannedLabel{box.topLeftPoint, box.bottomRightPoint, run.mtxIndex});
    }
    return planned;
}
