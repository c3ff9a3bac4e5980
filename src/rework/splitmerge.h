#pragma once

#include <QString>
#include <memory>

class CurveAttributeStore;
class CurveOperations;
class CurveStore;
class InteractionState;
class QCPGraph;
class ReferenceLineSet;
class SplitMergeHost;
class TessalinePlot;
class UndoService;

// The split of curves into pieces and the merge of pieces back into one.
//
// Split: the left piece keeps the graph as name + "`L", the split point and
// all later points go to a new graph name + "`R" (a name that holds a grave
// accent already gains only the letter). A split cuts at the red data point;
// the split line places that point on each selected curve it crosses. The
// silicon split finds its point from the silicon level.
//
// Merge: the pieces of one split chain go back under the name before the
// first split, in name order; overlapping pieces are refused (or resolved
// when overlaps are discarded), and the recorded length of the merged curve
// is the sum of its pieces'. The E key extends the curves of a group up to
// the split line; replace-and-merge builds a new curve from two.
class SplitMerge
{
public:
    SplitMerge(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
               CurveOperations& operations, const ReferenceLineSet& lines,
               InteractionState& interaction, UndoService& undo,
               std::unique_ptr<SplitMergeHost> host);
    ~SplitMerge();
    SplitMerge(const SplitMerge&) = delete;
    SplitMerge& operator=(const SplitMerge&) = delete;

    // --- Split ---
    // The one selected curve at the red point, which must lie on it.
    void splitAtRedPoint(QCPGraph* curve);
    // In the point mode only: the undo note, then the first selected curve.
    void splitSelectedAtRedPoint();
    // Whether the split line lies strictly inside the curve's keys; a
    // missing curve or an unchecked split-line box is refused with a warning.
    bool isCutBySplitLine(QCPGraph* curve);
    // Every selected curve the split line crosses, one undo step, the
    // pieces regrouped.
    void splitSelectedAtSplitLine();
    // The curve's group at x, through the split line and its field.
    void splitGroupAt(QCPGraph* curve, double x);
    // The curve alone (with whatever else is selected) at x.
    void splitAloneAt(QCPGraph* curve, double x);
    // The piece of the named curve that the line at pos cuts, split with its group.
    void splitNamedAt(const QString& curveName, double pos);
    // The silicon split: walking left from the end over the points between
    // startLine and 1000, the first point above the silicon level after one
    // at or below it, moved right two points at a time while it is above the
    // point three places on.
    void splitSilicon(QCPGraph* curve, double startLine);
    // The level of the silicon split.
    double siSplitLevel = 1.54363e18;

    // --- Merge ---
    // The slave's points join the master's (a slave point replaces a master
    // point of its key) and the slave leaves the chart; returns the master.
    QCPGraph* merge(QCPGraph* master, QCPGraph* slave);
    // The two selected alone, then merged.
    QCPGraph* mergeAlone(QCPGraph* first, QCPGraph* second);
    // The two selected curves, when exactly two are.
    void mergeSelectedPair();
    // The overlap of the master past the slave's first key is cut off and as
    // many of the slave's last points are repeated after its end; the count
    // is kept in overlapCount.
    void trimOverlap(QCPGraph* master, QCPGraph* slave);
    // The master's last overlapCount points are repeated after its end;
    // overlapCount goes back to 0.
    void reconnect(QCPGraph* master, QCPGraph* slave);
    int overlapCount = 0;
    // The chain of pieces of the one selected curve.
    void mergeChainOfSelected();
    // The chains of the selected pieces' group: "done", "not done" or an error.
    QString mergeSelectedGroups();
    // The same for the curve alone selected.
    QString mergePiecesOf(QCPGraph* curve);
    void mergeEachSplitCurve();
    // Every piece on the chart, one undo step.
    void mergeAll();
    // The curves of the legend-clicked curve's group extended at their last
    // step and value up to the split line.
    void extendToSplitLine();
    // A curve "<base>-MERGED" of the first curve with the parts of the second
    // outside it: "done" or why not.
    QString replaceAndMerge(QCPGraph* first, QCPGraph* second);

private:
    void splitSelectedAt(double x);

    TessalinePlot* m_plot;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    CurveOperations& m_operations;
    const ReferenceLineSet& m_lines;
    InteractionState& m_interaction;
    UndoService& m_undo;
    std::unique_ptr<SplitMergeHost> m_host;
};
