/*
 * Turns the depths of peaks and runs into the point indices that an alignment brings together, on
 * one curve or on a source and destination pair. The single-peak functions ask PeakFinders for the
 * edges around a depth; the aluminium functions build four anchors per peak or run on both curves
 * and join the two lists, source first. sourceHalf and destinationHalf split such a list again,
 * and push stores its pairs in a collection owned by the caller. Thresholds and gaps come from the
 * tuning behind m_finders, and no result is kept between calls. The scans need curve keys in
 * ascending order.
 */
#include "features/anchorfinders.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "features/peakshape.h"
#include "numerics/curvesampling.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"

namespace {
// The index of a key: the first point at or right of it.
inline double anchorIndexOf(const CurveView& view, double key)
{
    return CurveSampling::firstIndexAtOrRight(view, key);
}

// The index of a found point, by its key.
inline double anchorIndexOfPoint(const CurveView& view, int i)
{
    // Looking the key up again applies the same rule to points as to depths: of several points
    // with equal keys the first one counts, whichever of them the finder returned.
    return anchorIndexOf(view, view.key(i));
}

// Guards two, three and four before they call the edge finders. A peak position of 0 passes; the
// operation text only names the caller in the trace.
bool peakAnchorsPossible(const CurveView& view, double peakPos, const char* operation)
{
    if (peakPos < 0) {
        qCDebug(lcTrace) << operation << " peakPos < 0";
        return false;
    }
    if (view.isEmpty()) {
        qCDebug(lcTrace) << operation << " cannot find curve";
        return false;
    }
    return true;
}
} // namespace

// --- Anchors of one peak ---

AnchorFinders::Indices AnchorFinders::one(const CurveView& view, double peakPos)
{
    if (peakPos < 0)
        return {};
    return {anchorIndexOf(view, peakPos)};
}

AnchorFinders::Indices AnchorFinders::two(const CurveView& view, double peakPos, double threshold)
{
    if (!peakAnchorsPossible(view, peakPos, "get_2_AnchorIndices"))
        return {};
    return {anchorIndexOfPoint(view, PeakFinders::risingEdgeBottom(view, peakPos, threshold)),
            anchorIndexOfPoint(view, PeakFinders::fallingEdgeBottom(view, peakPos, threshold))};
}

AnchorFinders::Indices AnchorFinders::three(const CurveView& view, double peakPos,
                                            double threshold)
{
    if (!peakAnchorsPossible(view, peakPos, "get_3_AnchorIndices"))
        return {};
    qCDebug(lcTrace) << "in get_3_AnchorIndices: peakPos: " << peakPos;
    return {anchorIndexOfPoint(view, PeakFinders::risingEdgeBottom(view, peakPos, threshold)),
            anchorIndexOf(view, peakPos),
            anchorIndexOfPoint(view, PeakFinders::fallingEdgeBottom(view, peakPos, threshold))};
}

// The indices run from left to right across the peak. fourByThreshold keeps the same order per
// run, so entry i of a source list and entry i of a destination list describe the same part of the
// peak.
AnchorFinders::Indices AnchorFinders::four(const CurveView& view, double peakPos, double threshold)
{
    if (!peakAnchorsPossible(view, peakPos, "get_4_AnchorIndices"))
        return {};
    return {anchorIndexOfPoint(view, PeakFinders::risingEdgeBottom(view, peakPos, threshold)),
            anchorIndexOfPoint(view, PeakFinders::risingEdgeTop(view, peakPos, threshold)),
            anchorIndexOfPoint(view, PeakFinders::fallingEdgeTop(view, peakPos, threshold)),
            anchorIndexOfPoint(view, PeakFinders::fallingEdgeBottom(view, peakPos, threshold))};
}

// --- Runs above a threshold ---

std::optional<QVector<double>> AnchorFinders::runsAboveThreshold(const CurveView& view,
                                                                 const QString& name,
                                                                 double threshold) const
{
    const AlignmentTuning& tuning = m_finders.tuning();
    double gap = 0;
    // "Al" is tested first, so a name that contains both texts takes the aluminium gap.
    if (name.contains(QLatin1String("Al")))
        gap = tuning.peakAlign_gapTolerance;
    else if (name.contains(QLatin1String("In")))
        gap = tuning.relationship_bottomPeakGap;
    else
        return std::nullopt;

    QVector<double> above;
    for (int i = 0; i < view.count(); ++i)
        if (view.value(i) >= threshold)
            above.append(view.key(i));
    QVector<double> runs;
    if (above.isEmpty())
        return runs;
    runs.append(above.first());
    // Only the distance between points above the threshold splits a run, so a short dip below it
    // does not. With a gap of 100, the keys 10, 50, 300, 340 give 10, 50, 300, 340 (two runs),
    // while 10, 50, 150 give 10, 150: a distance of exactly 100 still joins.
    for (int i = 1; i < above.size(); ++i) {
        if (above[i] - above[i - 1] > gap) {
            runs.append(above[i - 1]);
            runs.append(above[i]);
        }
    }
    // Closes the last run, which keeps the list even in length, as the pairwise loop in
    // fourByThreshold needs. A run of a single point stands in the list as the same key twice.
    runs.append(above.last());
    // A curve that starts above the threshold: its first run starts a few
    // points in, past the start-up of the measurement.
    if (runs.first() == view.key(0))
        runs.first() = view.key(std::min(5, view.count() - 1));
    return runs;
}

std::optional<AnchorFinders::Indices>
AnchorFinders::fourByThreshold(const CurveView& view, const QString& name, double threshold) const
{
    if (view.isEmpty()) {
        qCDebug(lcTrace) << "get_4_AnchorIndices_by_threshold Oh Man, this curve is a nullptr";
        return Indices();
    }
    const std::optional<QVector<double>> runs = runsAboveThreshold(view, name, threshold);
    Indices anchors;
    // A curve with neither text in its name ends here with an empty list, like a curve without
    // runs; nullopt is kept for an edge that was not found.
    if (!runs)
        return anchors;
    // Each step takes one run, s being its first key and e its last. The rising edge is searched
    // from s and the falling edge from e.
    for (int r = 0; r + 1 < runs->size(); r += 2) {
        const double s = runs->at(r), e = runs->at(r + 1);
        const int risingBottom = PeakFinders::edgeBottom(view, s);
        const int risingTop = PeakFinders::edgeTop(view, s);
        const int fallingTop = PeakFinders::edgeTop(view, e);
        const int fallingBottom = PeakFinders::edgeBottom(view, e);
        const char* missing = risingBottom < 0    ? "risingEdgeBotton_iter"
                              : risingTop < 0     ? "risingEdgeTop_iter"
                              : fallingTop < 0    ? "fallingEdgeTop_iter"
                              : fallingBottom < 0 ? "fallingEdgeBotton_iter"
                                                  : nullptr;
        // One missing edge gives up the whole curve, including anchors already gathered from
        // earlier runs. Skipping just this run would shift the later ones against the other
        // curve's runs, since anchors are paired by position.
        if (missing) {
            qCDebug(lcTrace) << "wuu that was close, I was almost dead by" << missing;
            return std::nullopt;
        }
        // One point inwards from each edge, kept on the curve.
        const int last = view.count() - 1;
        // Bottom and top of an edge move towards each other: a rising edge at 10 and 14 with a
        // falling edge at 30 and 35 gives 11, 13, 31, 34.
        anchors << std::min(risingBottom + 1, last) << std::max(risingTop - 1, 0)
                << std::min(fallingTop + 1, last) << std::max(fallingBottom - 1, 0);
    }
    return anchors;
}

// --- Anchors of two curves ---

AnchorFinders::Indices AnchorFinders::aluminium(const CurveView& src, const QString& srcName,
                                                const CurveView& des,
                                                const QString& desName) const
{
    const double gap = m_finders.tuning().peakAlign_gapTolerance;
    const double srcThreshold = m_finders.alThreshold(src, 0, 4000);
    const double desThreshold = m_finders.alThreshold(des, 0, 4000);
    const QVector<int> srcPeaks = m_finders.peaksAboveThreshold(src, srcName, srcThreshold, gap);
    const QVector<int> desPeaks = m_finders.peaksAboveThreshold(des, desName, desThreshold, gap);
    Indices srcHalf, desHalf;
    // Peaks are paired by their order from the left, not by depth, and surplus peaks of the longer
    // list are dropped. Three source peaks and two destination peaks give two pairs, so eight
    // indices per half.
    for (int i = 0; i < srcPeaks.size() && i < desPeaks.size(); ++i) {
        srcHalf << four(src, src.key(srcPeaks[i]), srcThreshold);
        desHalf << four(des, des.key(desPeaks[i]), desThreshold);
    }
    return srcHalf + desHalf;
}

AnchorFinders::Indices AnchorFinders::aluminiumByThreshold(const CurveView& src,
                                                           const QString& srcName,
                                                           const CurveView& des,
                                                           const QString& desName) const
{
    // A curve whose edges are not found counts as an empty list here. equalizeLength then empties
    // the other half too, so the combined result is empty rather than lopsided.
    Indices srcHalf =
        fourByThreshold(src, srcName, m_finders.alThreshold(src, 0, 4000)).value_or(Indices());
    Indices desHalf =
        fourByThreshold(des, desName, m_finders.alThreshold(des, 0, 4000)).value_or(Indices());
    equalizeLength(srcHalf, desHalf);
    return srcHalf + desHalf;
}

AnchorFinders::Indices AnchorFinders::carbon(const CurveView& src, const CurveView& des,
                                             const QString& desName) const
{
    const QVector<int> peaks = m_finders.peaksAboveThreshold(
        des, desName, m_finders.inThreshold(des, desName),
        m_finders.tuning().relationship_bottomPeakGap);
    if (peaks.size() >= 5) {
        const int n = peaks.size();
        qCDebug(lcTrace) << "(back_gap - fore_gap)"
                 << std::abs(des.key(peaks[n - 1]) - des.key(peaks[n - 2])) -
                        std::abs(des.key(peaks[3]) - des.key(peaks[4]));
    }
    qCDebug(lcTrace) << "start finding C anchors";
    if (peaks.size() < 2)
        return {};
    // The last two destination peaks serve as depths on the source curve as well: the minima are
    // searched in src from the destination's keys k1 and k2.
    const double k1 = des.key(peaks[peaks.size() - 2]);
    const double k2 = des.key(peaks.last());
    const double g = std::abs(k2 - k1);

    const int a = PeakFinders::searchLocalMinimum(src, k2, -1);
    const int b = PeakFinders::searchLocalMinimum(src, k1, 1);
    const int c = PeakFinders::searchLocalMinimum(src, k1, -1);
    if (a < 0 || b < 0 || c < 0)
        return {};
    // l and r lie one peak distance g left of a and right of b. With k1 = 300 and k2 = 340, g is
    // 40; a minimum a at 330 puts l at 290, and a minimum b at 310 puts r at 350.
    const int l = CurveSampling::firstIndexAtOrRight(src, src.key(a) - g);
    const int r = CurveSampling::firstIndexAtOrRight(src, src.key(b) + g);
    const auto close = [&](int i, int j) {
        return CurveSampling::isReallyClose(src.value(i), src.value(j), src.yLog);
    };

    Indices srcHalf;
    // The first pair of points at nearly the same level decides which two source points are used,
    // so the order of these tests matters. The check of r against the count must come before
    // close(b, r), which reads the value at r.
    if (close(a, b)) {
        srcHalf = {double(c), double(a)};
    } else if (r < src.count() && close(b, r)) {
        srcHalf = {double(b),
                   anchorIndexOf(src, CurveSampling::centerOfFlatBowl(src, r)) - 1};
    } else if (close(l, a)) {
        srcHalf = {double(l), double(a)};
    } else {
        return {};
    }
    return srcHalf + Indices{anchorIndexOf(des, k1), anchorIndexOf(des, k2)};
}

// --- Halves and lengths ---

void AnchorFinders::equalizeLength(Indices& a, Indices& b)
{
    // Entries are cut from the end, so the pairs that remain keep their positions. Lists of 12 and
    // 8 lose the last four of the longer one.
    while (a.size() > b.size())
        a.removeLast();
    while (b.size() > a.size())
        b.removeLast();
}

AnchorFinders::Indices AnchorFinders::sourceHalf(const Indices& combined)
{
    return combined.mid(0, combined.size() / 2);
}

AnchorFinders::Indices AnchorFinders::destinationHalf(const Indices& combined)
{
    return combined.mid(combined.size() / 2);
}

AnchorFinders::Indices AnchorFinders::destinationByWarping(const Indices& srcIndices,
                                                           const QVector<QPoint>& path)
{
    Indices found;
    if (path.isEmpty())
        return found;
    // The search resumes where the last index was found, so one pass over the path serves the
    // whole list; this is why the source indices must ascend. For the path (0,0), (1,1), (1,2),
    // (2,3) the indices 1 and 2 give 1 and 3: the first step that reaches an index wins.
    int from = 0;
    for (double index : srcIndices) {
        const int d = int(index);
        int j = from;
        while (j < path.size() && path[j].x() < d)
            ++j;
        // An index beyond the path's end takes its last step, so the result has as many entries as
        // srcIndices.
        if (j == path.size())
            j = path.size() - 1;
        found.append(path[j].y());
        from = j;
    }
    return found;
}

// --- The anchors collection ---

void AnchorFinders::push(Collection& collection, int srcChartIndex, const CurveView& src,
                         const Indices& srcIndices, int desChartIndex, const Indices& desIndices)
{
    // Entries are paired by position, so lists of unequal length are refused as a whole before
    // anything is inserted.
    if (srcIndices.size() != desIndices.size() || srcChartIndex < 0 || desChartIndex < 0)
        return;
    for (int i = 0; i < srcIndices.size(); ++i) {
        const int p = int(srcIndices[i]);
        const double key = p >= 0 && p < src.count() ? src.key(p) : 0.0;
        collection.insert(key, {double(srcChartIndex), srcIndices[i], double(desChartIndex),
                                desIndices[i]});
    }
}

// --- Other position helpers ---

NumericPoints AnchorFinders::cutPoints(const CurveView& view, const QString& name) const
{
    NumericPoints points;
    if (name.contains(QLatin1String("Al"))) {
        const double t = m_finders.alThreshold(view, 0, 4000);
        const QVector<int> peaks = m_finders.peaksAboveThreshold(view, name, t, 100);
        // A cut needs a following peak: three peaks give two cuts, and one peak or none gives an
        // empty list.
        for (int i = 0; i + 1 < peaks.size(); ++i) {
            const int bottom = PeakFinders::fallingEdgeBottom(view, view.key(peaks[i]), t);
            points.append({view.key(bottom), view.value(bottom)});
        }
    } else if (name.contains(QLatin1String("Ga"))) {
        // Each cut lies midway between two neighbouring centres, so centres at 100 and 200 give
        // 150.
        const QVector<double> centers = PeakShape::allPotHoleCentersFromLeft(view);
        for (int i = 1; i < centers.size(); ++i) {
            const double middle = (centers[i - 1] + centers[i]) / 2;
            points.append({middle, middle});
        }
    }
    return points;
}

double AnchorFinders::similarityScore(const CurveView& curve1, const CurveView& curve2)
{
    if (curve2.isEmpty())
        return 0;
    double sum = 0;
    int r = 0;
    for (int i = 0; i < curve1.count(); ++i) {
        const double k = curve1.key(i);
        // Skipping keys at or left of curve2's first key also guarantees that r is at least 1
        // after the loop below, so r - 1 is a valid index.
        if (!(k > curve2.key(0)))
            continue;
        // r only moves forward because the keys of curve1 ascend, so both curves are walked once.
        while (r < curve2.count() && curve2.key(r) < k)
            ++r;
        // No point of curve2 lies at or right of k any more, and later keys are larger still, so
        // the shared range has ended.
        if (r >= curve2.count())
            break;
        const double at = SMath::getInterpolation_yPos({curve2.key(r - 1), curve2.value(r - 1)},
                                                       {curve2.key(r), curve2.value(r)}, k,
                                                       curve2.xLog, curve2.yLog);
        // A plain sum, not a mean: distances of 2 and 3 give 5, and more shared points raise the
        // score. Lower means more alike.
        sum += std::abs(at - curve1.value(i));
    }
    return sum;
}
