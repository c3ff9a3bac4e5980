#pragma once

#include <QString>

#include "arrows/slopevariety.h"
#include "arrows/traitpattern.h"

class ArrowData;
class ArrowHost;
struct ArrowCurve;

// The refinements of one arrow against its curves (found by the arrow's
// curve names):
// - by trait patterns: each end moves onto the place of its own curve that
//   looks most like its trait points (the fifty-point ones), and a
//   correlation test of the whole curves throws out doubtful arrows;
// - by slope variety: each end moves onto the window of curve points whose
//   neighbour slopes best match its (nine) trait points, and the two slope
//   differences become the arrow's optimizedScore (lower is better).
// An end moves through the arrow's setters, so a drawn arrow follows.
class ArrowOptimiser
{
public:
    // --- Trait patterns ---

    // Moves the selected end to the place in the pattern that matches its
    // place within its trait points, taking the pattern curve's axes when it
    // has both. False, and the end stays, when that place lies outside the
    // pattern (the end lies outside its trait points).
    static bool relocatePoint_byTraitPattern(ArrowData& arrow, const TraitPattern& pattern,
                                             QString traitArea);
    // Both ends onto their best patterns; true when both moved. Nothing
    // moves unless both best scores are above 0 and both ends lie within
    // their trait points.
    static bool optimizeArrowItem_byTalvik88Method(ArrowData& arrow, const ArrowHost& host);
    // Correlation of the two whole curves; with "After Align" (exactly) the
    // start curve's copy is first stretched from key 0 so that the arrow's
    // start key lands on its end key. 0 when a curve is missing.
    static double getCorrelation(const ArrowData& arrow, const ArrowHost& host,
                                 QString alignTiming);
    // Passes when aligning by the arrow changes the correlation by less than
    // 0.06 either way; fails for a correlation of exactly 0 or no number.
    static bool correlationTest_byTalvik88Method(const ArrowData& arrow, const ArrowHost& host);
    // -0.06 < after - before < 0.06.
    static bool correlationChangePasses(double before, double after);

    // --- Slope variety ---

    // False when an end finds no window (the arrow is unchanged); true and
    // nothing changed when a curve is missing.
    static bool optimizeArrowItem(ArrowData& arrow, const ArrowHost& host);
    // The end's key at its first move is remembered and places every later
    // move by the same ratio within the trait points.
    static void moveStartPoint_bySlopeVariety(ArrowData& arrow, const SlopeVariety& candidate,
                                              const ArrowCurve& curve);
    static void moveEndPoint_bySlopeVariety(ArrowData& arrow, const SlopeVariety& candidate,
                                            const ArrowCurve& curve);
    // The best windows of the curve for the trait points, best first: the
    // ten of the smallest slope difference, less those whose represent depth
    // lies more than the depth tolerance from the trait points'. `spacing`
    // is the key spacing of neighbouring window points. Windows whose slope
    // difference is no number are left out.
    static QList<SlopeVariety> slopeVarietyCandidates(const ArrowCurve& curve,
                                                      const NumericPoints& traitPoints,
                                                      double spacing);
};
