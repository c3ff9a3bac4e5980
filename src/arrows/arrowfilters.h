#pragma once

#include <QList>
#include <QString>

class ArrowData;
class ArrowHost;
class ArrowList;
class QCustomPlot;

// The operations that act on every arrow of a list at once: trait points
// for all, the two optimisation pipelines, and the two filters that settle
// conflicts between arrows (crossing arrows, and near neighbours) by their
// optimizedScore (lower is better). An arrow they drop is taken off the
// chart and deleted; the list's record list is left alone.
class ArrowFilters
{
public:
    // The fifty-point trait points of every arrow whose two curves exist.
    static void extractArrowProfileTraits_byTalvik88Method(ArrowList& list, const ArrowHost& host);
    // Sorted by centre key, then every arrow is moved by its trait patterns
    // and must pass the correlation test; the others are deleted.
    static void optimizeArrowItems_byTalvik88Method(ArrowList& list, ArrowHost& host);
    // Keeps the first candidate of the smallest score (a score that is no
    // number counts as the worst; all alike, the first) and deletes the
    // others. Null for no candidates.
    static ArrowData* extractMinOptimizeScoreArrowData(const QList<ArrowData*>& candidates,
                                                       QCustomPlot* plot);
    // An arrow that crosses kept arrows stays only with a score below their
    // sum, and an MQW arrow deletes every kept arrow with a key strictly
    // between its two keys.
    static void filterCrossedArrowItem(ArrowList& list, QCustomPlot* plot);
    // Runs of neighbours (in list order) whose start or end keys lie within
    // 10 of each other collapse to the best of them; MQW arrows always stay
    // and end a run.
    static void filterIdenticalArrowItem(ArrowList& list, QCustomPlot* plot);
    // Sorted by centre key, every arrow optimised by slope variety (failures
    // deleted), then both filters. Refused with the trait-count warning,
    // changing nothing, when the first arrow has fewer start trait points
    // than the default count.
    static void optimizeArrowItems(ArrowList& list, ArrowHost& host);
    static QString traitCountWarning(int count);
};
