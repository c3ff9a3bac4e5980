#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVector>
#include <optional>

#include "features/peakfinders.h"

// Anchors: pairs of characteristic points, one on a source curve and one on
// a destination curve, that an alignment brings together, handed over as
// point indices. A combined list holds the source's indices followed by the
// destination's, both halves of equal length; entry i of each forms anchor i.
// The index of a key is the index of the first point at or right of it.
//
// The anchors collection gathers anchors across auto-process steps until
// "anchors align" uses them: by the source anchor's depth, the four numbers
// [source chart index, source point index, destination chart index,
// destination point index]. An anchor stored at a depth already held
// replaces the earlier one.
class AnchorFinders
{
public:
    using Indices = QList<double>;
    using Collection = QMap<double, QList<double>>;

    explicit AnchorFinders(const AlignmentTuning& tuning) : m_finders(tuning) {}

    // --- Anchors of one peak (empty for a negative peak position) ---

    // [index of peakPos]
    static Indices one(const CurveView& view, double peakPos);
    // [rising-edge bottom, falling-edge bottom]
    static Indices two(const CurveView& view, double peakPos, double threshold);
    // [rising-edge bottom, peak, falling-edge bottom]
    static Indices three(const CurveView& view, double peakPos, double threshold);
    // [rising-edge bottom, rising-edge top, falling-edge top, falling-edge bottom]
    static Indices four(const CurveView& view, double peakPos, double threshold);

    // --- Runs above a threshold ---

    // The first and last key of every run of points at or above the
    // threshold, runs parted by key gaps above the peak gap ("Al" curves) or
    // the In peak gap ("In" curves). A curve that starts above the threshold
    // has its first run start at its sixth point. Nothing for other curves.
    std::optional<QVector<double>> runsAboveThreshold(const CurveView& view, const QString& name,
                                                      double threshold) const;
    // Four anchors per run, from the edges at its bounds; nothing when an
    // edge is not found, an empty list when there is no run.
    std::optional<Indices> fourByThreshold(const CurveView& view, const QString& name,
                                           double threshold) const;

    // --- Anchors of two curves (combined lists) ---

    // Four anchors at each aluminium peak that both curves have.
    Indices aluminium(const CurveView& src, const QString& srcName, const CurveView& des,
                      const QString& desName) const;
    // Four anchors per run above each curve's Al threshold, the longer half cut.
    Indices aluminiumByThreshold(const CurveView& src, const QString& srcName,
                                 const CurveView& des, const QString& desName) const;
    // Carbon minima beside the last two indium peaks of the destination; an
    // empty list when there are no anchors.
    Indices carbon(const CurveView& src, const CurveView& des, const QString& desName) const;

    // --- Halves and lengths ---

    static void equalizeLength(Indices& a, Indices& b);
    // The first floor(n/2) entries (none for n < 2), and the rest.
    static Indices sourceHalf(const Indices& combined);
    static Indices destinationHalf(const Indices& combined);
    // The destination index of each ascending source index along a warping
    // path of (source, destination) index pairs.
    static Indices destinationByWarping(const Indices& srcIndices, const QVector<QPoint>& path);

    // --- The anchors collection ---

    // Adds one entry per anchor, keyed by the source point's key (0 for an
    // index outside the source). Nothing when the halves differ in length
    // or a chart index is -1.
    static void push(Collection& collection, int srcChartIndex, const CurveView& src,
                     const Indices& srcIndices, int desChartIndex, const Indices& desIndices);

    // --- Other position helpers ---

    // The points between the aluminium peaks (the falling-edge bottom of
    // every peak but the last) or between gallium pot holes; none for other curves.
    NumericPoints cutPoints(const CurveView& view, const QString& name) const;
    // The summed distance of curve1's points from curve2 over their shared
    // range, curve2 interpolated at curve1's keys; 0 for equal curves.
    static double similarityScore(const CurveView& curve1, const CurveView& curve2);

    const PeakFinders& finders() const { return m_finders; }

private:
    PeakFinders m_finders;
};
