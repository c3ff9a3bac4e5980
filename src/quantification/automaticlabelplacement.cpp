#include "quantification/automaticlabelplacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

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
        double maximum = maxima[k];
        for (int j = 0; j < curve.count(); ++j)
            if (curve.value(j) > maximum)
                maximum = curve.value(j);
        maxima[k] = maximum;
    }
    // Whole-curve passes over plain arrays: the scaled values of every
    // curve, their sums per index in curve order, then each index's
    // verdict, the curves taken from the last to the first so that the
    // first one above the threshold stays.
    const std::unique_ptr<double[]> scaled(new double[std::size_t(curveCount) * count]);
    const std::unique_ptr<double[]> sums(new double[std::size_t(count)]);
    double* sum = sums.get();
    for (int k = 0; k < curveCount; ++k) {
        const CurveView& curve = mtxCurves[k];
        double* row = scaled.get() + std::size_t(k) * count;
        const double maximum = maxima[k];
        for (int j = 0; j < count; ++j)
            row[j] = curve.value(j) / maximum;
        // Each sum starts from 0, as a running sum does.
        if (k == 0)
            for (int j = 0; j < count; ++j)
                sum[j] = 0.0 + row[j];
        else
            for (int j = 0; j < count; ++j)
                sum[j] += row[j];
    }
    types.fill(-1, count);
    int* type = types.data();
    for (int k = curveCount - 1; k >= 0; --k) {
        const double* row = scaled.get() + std::size_t(k) * count;
        for (int j = 0; j < count; ++j)
            type[j] = row[j] / sum[j] > threshold ? k : type[j];
    }
    return types;
}

QVector<AutomaticLabelPlacement::Run> AutomaticLabelPlacement::runs(const QVector<int>& areaTypes)
{
    QVector<Run> result;
    const int count = areaTypes.size();
    if (count < 2)
        return result;
    const int* type = areaTypes.constData();
    int changes = 0;
    for (int e = 0; e + 2 < count; ++e)
        changes += type[e + 1] != type[e];
    result.reserve(changes + 1);
    int begin = 0;
    // A change at the very last index joins that point to the run before.
    for (int e = 0; e + 2 < count; ++e)
        if (type[e + 1] != type[e]) {
            result.append(Run{begin, e, type[begin]});
            begin = e + 1;
        }
    result.append(Run{begin, count - 1, type[begin]});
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

namespace {

// The concentration levels of extractConcentrationLevelList, each handed to
// `level` as it is found; `steps` is room for the step indices, kept from
// call to call.
template <class Level>
void concentrationLevels(NumericPoint leftPoint, NumericPoint rightPoint, const CurveView& curve,
                         std::vector<int>& steps, const Level& level)
{
    using BoxInterval = AutomaticLabelPlacement::BoxInterval;
    const BoxInterval range{leftPoint, rightPoint};
    const int count = curve.count();
    if (count == 0) {
        level(range);
        return;
    }
    // The first boundary starts at the last point and the last at the first,
    // so that the first and the last point in range replace them.
    int first = count - 1;
    int last = 0;
    steps.clear();
    int i = std::max(1, CurveSampling::firstIndexAtOrRight(curve, leftPoint.key));
    if (i < count) {
        // The slope of each point against the one before, as
        // CurveSampling::slope takes it; the value before is taken over
        // from the last point.
        const bool log = curve.yLog;
        double previousKey = curve.key(i - 1);
        double previousValue = log ? std::log10(curve.value(i - 1)) : curve.value(i - 1);
        double firstKey = curve.key(first);
        double lastKey = curve.key(last);
        for (; i < count; ++i) {
            const double key = curve.key(i);
            if (!(key <= rightPoint.key))
                break;
            const double value = log ? std::log10(curve.value(i)) : curve.value(i);
            if (key >= leftPoint.key) {
                if (key < firstKey) {
                    first = i;
                    firstKey = key;
                }
                if (key > lastKey) {
                    last = i;
                    lastKey = key;
                }
                if (std::abs((value - previousValue) / (key - previousKey)) > kLevelStepSlope)
                    steps.push_back(i);
            }
            previousKey = key;
            previousValue = value;
        }
    }
    if (steps.empty()) {
        level(range);
        return;
    }
    // The boundaries: the first point, the steps and the last point, where
    // of two neighbours on one key the first goes and the one kept is not
    // compared again. A stretch runs from one boundary to the point before
    // the next, the last one to the last boundary itself.
    const int listed = int(steps.size()) + 2;
    const auto listedAt = [&](int j) {
        return j == 0 ? first : j == listed - 1 ? last : steps[std::size_t(j - 1)];
    };
    bool found = false;
    bool started = false;
    int start = 0;
    for (int j = 0; j < listed;) {
        int boundary = listedAt(j);
        if (j + 1 < listed && curve.key(boundary) == curve.key(listedAt(j + 1))) {
            boundary = listedAt(j + 1);
            j += 2;
        } else {
            ++j;
        }
        if (started) {
            const int end = j >= listed ? boundary : boundary - 1;
            if (end >= 0 && curve.key(start) < curve.key(end)) {
                const double upper = std::max(curve.value(start), curve.value(end));
                const double lower = std::min(curve.value(start), curve.value(end));
                level(BoxInterval{NumericPoint{curve.key(start), upper},
                                  NumericPoint{curve.key(end), lower}});
                found = true;
            }
        }
        start = boundary;
        started = true;
    }
    if (!found)
        level(range);
}

} // namespace

QVector<AutomaticLabelPlacement::BoxInterval>
AutomaticLabelPlacement::extractConcentrationLevelList(NumericPoint leftPoint,
                                                       NumericPoint rightPoint,
                                                       const CurveView& curve)
{
    QVector<BoxInterval> result;
    std::vector<int> steps;
    concentrationLevels(leftPoint, rightPoint, curve, steps,
                        [&result](const BoxInterval& box) { result.append(box); });
    return result;
}

QVector<AutomaticLabelPlacement::PlannedLabel>
AutomaticLabelPlacement::planLabels(const QVector<CurveView>& mtxCurves, const CurveView& element,
                                    double threshold)
{
    QVector<PlannedLabel> planned;
    QVector<CurveView> all = mtxCurves;
    all.append(element);
    const QVector<Run> found = runs(areaTypes(mtxCurves, threshold));
    planned.reserve(found.size());
    std::vector<int> steps;
    for (const Run& run : found) {
        NumericPoint left = minKeyPoint(all, run.begin);
        NumericPoint right = maxKeyPoint(all, run.end);
        if (left.value < right.value)
            std::swap(left.value, right.value);
        if (run.mtxIndex < 0) {
            planned.append(PlannedLabel{left, right, -1});
            continue;
        }
        concentrationLevels(
            left, right, mtxCurves[run.mtxIndex], steps, [&](const BoxInterval& box) {
                planned.append(PlannedLabel{box.topLeftPoint, box.bottomRightPoint, run.mtxIndex});
            });
    }
    return planned;
}
