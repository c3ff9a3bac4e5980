#pragma once

#include <QMap>
#include <QVector>

#include "features/anchorfinders.h"

// Characteristic points of silicon profiles: the position of the highest
// points, whether a silicon curve must be split before its peak aligns, the
// centre of the peak at the silicon level, the top and bottom of the silicon
// wall (its steep rise), the first silicon maximum inside a block of quantum
// wells, and the silicon anchors of the three areas of a silicon alignment.
class SiliconFinders
{
public:
    explicit SiliconFinders(const AlignmentTuning& tuning) : m_tuning(tuning), m_anchors(tuning) {}

    // The offsets and the flatness tolerance (decades) of the wall finders,
    // by the curve's number of points.
    struct WallBand
    {
        int k1 = 1;
        int k2 = 2;
        double tolerance = 0.05;
    };
    WallBand wallBand(int pointCount) const;

    // --- The highest points ---

    // The mean of the first point with the given value and up to ten
    // neighbours on each side, each side ending at a step of 30000 or more;
    // the value itself when no point has it.
    static double highestAverage(const CurveView& view, double highestValue);
    // Every point by its value; of equal values the smaller key comes later.
    static QMultiMap<double, NumericPoint> pointsByValue(const CurveView& view);
    // The mean key of the highest point and those of the second and third
    // highest that lie less than 30 from it; NaN for an empty curve.
    static double highestAverageKey(const CurveView& view);

    // --- The silicon peak ---

    // Whether a point of [startLine, 1000] (the last point excluded) lies
    // above the silicon level, or at or below it with the point three places
    // right also at or below it.
    bool needsSplit(const CurveView& view, double startLine) const;
    // The centre of the silicon peak at the silicon level, between the
    // leftmost rising and the last falling crossing around the first local
    // high; NaN without a crossing on a side.
    double centerOfPeak(const CurveView& view, double startLine) const;

    // --- The silicon wall (keys, -1 when not found) ---

    double wallTop(const CurveView& view, double startPos = 0, double endPos = 1e10) const;
    double wallBottom(const CurveView& view, double startPos = 0, double endPos = 1e10) const;

    // --- Quantum-well index helpers ---

    // The index of the list point nearest to the start key among the first
    // one at or right of it and the one before (the later on a tie); -1 when
    // the start lies right of every point.
    static int mqwBottomPeakIndex(double startKey, const NumericPoints& bottomPeaks);
    // The index in the maxima of the first one at or right of the first
    // bottom peak; -1 when there is none.
    static int firstLocalHighInMqw(const NumericPoints& maxima, const NumericPoints& bottomPeaks);

    // --- Silicon anchors ---

    // The anchors of one curve for one silicon step, one slot per anchor,
    // -1 where the curve lacks the anchor. lastInPeak and firstInPeak are the
    // keys of the last and first peaks of the indium reference curve.
    enum Area { Area1, Area2Two, Area2PeakValue, Area2HalfHeight, Area3, GroupAlign };
    QVector<int> anchorSlots(const CurveView& view, Area area, double lastInPeak,
                             double firstInPeak) const;
    // The combined anchor list of two curves: the anchors that both have,
    // an anchor that either lacks dropped on both.
    AnchorFinders::Indices anchors(const CurveView& src, const CurveView& des, Area area,
                                   double lastInPeak, double firstInPeak) const;

private:
    const AlignmentTuning& m_tuning;
    AnchorFinders m_anchors;
};
