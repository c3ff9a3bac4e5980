#pragma once

#include <QString>
#include <QVector>

#include "features/alignmenttuning.h"
#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// Levels and characteristic points of one depth profile: thresholds from a
// curve's highest point, the first-counts level and the cut point, peaks
// above a threshold, bottom peaks, windowed peaks and valleys, local extremes
// and the bottoms and tops of falling and rising edges.
//
// Everything reads a CurveView; its yLog flag says whether the main value
// axis is logarithmic (then values compare and average as log10), its xLog
// flag whether the key axis is. Points are answered as indices into the view,
// -1 standing for no point; lists of indices are in key order. The curve's
// name decides the kind of curve where a rule depends on it ("Al", "In",
// "InN", case-sensitive). Nothing here changes a curve.
class PeakFinders
{
public:
    explicit PeakFinders(const AlignmentTuning& tuning) : m_tuning(tuning) {}

    // --- Thresholds ---

    // slideDown decades below the peak on a logarithmic value axis, 0.8 of
    // the peak on a linear one.
    static double thresholdByPeakValue(double peakValue, double slideDown, bool yLog);
    // 1.5 decades below the highest point for "InN" curves, 2 for other
    // indium curves (0.8 of it on a linear axis); NaN for an empty curve.
    double inThreshold(const CurveView& view, const QString& name) const;
    // One decade below (0.8 of) the highest point of [start, end]; NaN for
    // an empty curve.
    double alThreshold(const CurveView& view, double start = 0, double end = 4000) const;
    // The Al rule for names holding "Al", else the In rule for names holding
    // "In", else -1.
    double threshold(const CurveView& view, const QString& name) const;

    // --- First counts and the cut point ---

    // The most frequent value above 1 of the curve's back half (the smallest
    // of equally frequent ones), the curve's floor value left out; -1 when
    // there is none.
    static double firstCountsLevel(const CurveView& view);
    // The index of the first point of the last cluster of points whose value
    // equals the threshold exactly, clusters parted by key gaps above 20; 0
    // when no point has that value.
    static int cutPointIndex(const CurveView& view, double threshold);

    // --- Peaks ---

    // Peaks at keys above 20 that reach the threshold, stand above their
    // neighbours and, on dense curves, above the points three places away,
    // with one of those above the curve's base level. Candidates closer than
    // gapTolerance merge into their highest. A noisy curve stops the search
    // at 100 candidates, answered unmerged. On "InN" curves the peaks in the
    // back half are dropped.
    QVector<int> peaksAboveThreshold(const CurveView& view, const QString& name, double threshold,
                                     double gapTolerance = 300) const;
    // Points at or above the threshold that lie no higher than both
    // neighbours, thinned so that kept ones are at least gapTolerance apart
    // (the first kept); 100 candidates stop the search unthinned.
    static QVector<int> bottomPeaksAboveThreshold(const CurveView& view, double threshold,
                                                  double gapTolerance = 100);
    // The peak points of an indium source list that has fewer peaks than its
    // destination: searched again with the In threshold and the In peak gap,
    // and the back half's peaks dropped. A list at least as long as the
    // destination's stays.
    void inPeakComparison(const CurveView& src, const QString& srcName, NumericPoints& srcPeaks,
                          int desPeakCount) const;
    // Removes the entries right of the middle of the curve's key range.
    static void deleteTailNoisePeaks(const CurveView& view, NumericPoints& peaks);

    // The middle points of the windows (q, q + g, q + 2g) that lie inside the
    // boundaries and stand strictly above ("pointUp") or below (any other
    // type) both ends.
    static QVector<int> windowedPeaks(const CurveView& view, double boundaryLeft = -1e20,
                                      double boundaryRight = 1e20, int iterationGap = 1,
                                      const QString& peakType = QStringLiteral("pointUp"));
    // Valley points reached after a drop of more than the tolerance.
    static QVector<int> valleysWithTolerance(const CurveView& view, double tolerance);
    // Left ends of flat tops; strict valleys.
    static QVector<int> localMaxima(const CurveView& view);
    static QVector<int> localMinima(const CurveView& view);
    // Walks from the first point at or right of startLine in steps of
    // |direction| (rightwards for a positive direction) to the first point
    // no higher than its neighbours (the simple search) or than the points
    // one and two places away; -1 when the walk reaches the curve's end
    // first. Direction 0 answers the start point.
    static int searchLocalMinimumSimple(const CurveView& view, double startLine,
                                        int direction = 1);
    static int searchLocalMinimum(const CurveView& view, double startLine, int direction = 1);
    // The first highest point from the second point on with key in
    // [startPos, endPos] and value above -1; -1 when none.
    static int localHighPoint(const CurveView& view, double startPos = 0, double endPos = 1e10);
    // The highest point walking left from the last point while keys are at
    // least startLine (never the first point), the rightmost of equals.
    static int siFirstLocalHigh(const CurveView& view, double startLine);
    // Whether the curve's lowest point lies below the threshold.
    static bool isBelowThreshold(const CurveView& view, double threshold);

    // --- Edges ---

    // A corner is a point whose angle to its neighbours is below 160 degrees.
    static bool isCorner(const CurveView& view, int i);
    // The first corner at or right of startKey at or below the threshold;
    // the last point when none.
    static int fallingEdgeBottom(const CurveView& view, double startKey, double threshold);
    // The first corner at or left of startKey at or below the threshold,
    // walking left; the second point when none.
    static int risingEdgeBottom(const CurveView& view, double startKey, double threshold);
    // The top of the falling edge right of startKey.
    static int fallingEdgeTop(const CurveView& view, double startKey, double threshold);
    // The top of the rising edge left of startKey.
    static int risingEdgeTop(const CurveView& view, double startKey, double threshold);
    // Climbs (edgeTop) or descends (edgeBottom) from the first point at or
    // right of pos, in the direction its neighbours point, until the next
    // step changes less than 0.05 decades (1000 on a linear axis) or the
    // curve's second or last point; -1 when the neighbours are equal.
    static int edgeTop(const CurveView& view, double pos);
    static int edgeBottom(const CurveView& view, double pos);

    // --- Helpers ---

    // The points of the indices.
    static NumericPoints pointsAt(const CurveView& view, const QVector<int>& indices);
    // The index of the first point with the highest value of [start, end]; when
    // the range holds none, the first point at or right of start (the first
    // point when there is none); -1 for an empty curve.
    static int highestIndexFrom(const CurveView& view, double start, double end);

    const AlignmentTuning& tuning() const { return m_tuning; }

private:
    const AlignmentTuning& m_tuning;
};
