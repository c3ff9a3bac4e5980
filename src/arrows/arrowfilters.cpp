/*
 * Runs trait extraction, optimisation and conflict filtering over a whole arrow list. Both
 * pipelines wrap the host in a curve cache, sort by centre key and walk the list backwards,
 * removing the arrows that fail. The slope-variety pipeline then settles conflicts, crossing
 * arrows first and near neighbours second, using the scores stored on the arrows. Both filters
 * delete the losers themselves and only afterwards rebuild the list from the survivors, so until
 * that last step the list still holds pointers to deleted arrows and must not be read.
 */
#include "arrows/arrowfilters.h"

#include <QDebug>
#include <QVector>
#include <cmath>
#include <limits>

#include "arrows/arrowcurvecache.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowhost.h"
#include "arrows/arrowlist.h"
#include "arrows/arrowoptimiser.h"
#include "arrows/arrowtraits.h"
#include "platform/debugchannel.h"

namespace {

// Start or end keys within this distance make two neighbours one arrow.
constexpr double identicalArrowTolerance = 10.0;

void discardArrow(ArrowData* arrow, QCustomPlot* plot)
{
    // The chart item has to go first: deleting the record releases only its handle and would leave
    // the arrow drawn on the chart.
    if (!arrow)
        return;
    arrow->removeArrowItemFromPlot(plot);
    delete arrow;
}

// Lower is better; a score that is no number loses to every other.
bool betterOptimizedScore(double score, double best)
{
    // The strict comparison makes the earlier of two equal scores stay.
    return !std::isnan(score) && (std::isnan(best) || score < best);
}

// A kept arrow with the keys the crossing test reads again and again.
struct KeptArrow
{
    ArrowData* arrow;
    double start;
    double end;
};

bool arrowsCross(const KeptArrow& kept, const KeptArrow& cur, bool curIsMqw)
{
    // An MQW arrow claims the open interval between its keys. One at 100 to 120 hits a kept arrow
    // at 90 to 110, because 110 lies inside, though the plain test below would not count that pair
    // as crossing.
    if (curIsMqw)
        return (cur.start < kept.start && kept.start < cur.end) ||
               (cur.start < kept.end && kept.end < cur.end);
    // Two arrows cross when their start order is the reverse of their end order: 10 to 30 and 20
    // to 25 cross, since 10 < 20 but 30 > 25. Arrows that share a start or an end key do not
    // cross.
    return (kept.start > cur.start && kept.end < cur.end) ||
           (kept.start < cur.start && kept.end > cur.end);
}

// Start keys or end keys within the tolerance, bounds included.
bool arrowsClose(const ArrowData* pre, const ArrowData* cur)
{
    return pre->isStartEndKeyClose(cur, identicalArrowTolerance) ||
           pre->isStartKeyClose(cur, identicalArrowTolerance) ||
           pre->isEndKeyClose(cur, identicalArrowTolerance);
}

} // namespace

void ArrowFilters::extractArrowProfileTraits_byTalvik88Method(ArrowList& list,
                                                              const ArrowHost& host)
{
    // The leading :: reaches the free function for one arrow; without it the name would resolve to
    // this member, which takes a list.
    for (ArrowData* arrow : list.arrowList)
        ::extractArrowProfileTraits_byTalvik88Method(arrow, host);
}

void ArrowFilters::optimizeArrowItems_byTalvik88Method(ArrowList& list, ArrowHost& outside)
{
    // Many arrows share a few curves: each is found, and its levels taken, once.
    const ArrowCurveCache host(outside);
    list.sortByCenterKey();
    // Going down, a removal shifts only entries that have already been handled.
    for (int i = list.count() - 1; i >= 0; --i) {
        ArrowData* arrow = list.at(i);
        if (!arrow)
            continue;
        // Both always run, the test on the arrow as the optimisation left it.
        const bool optimised = ArrowOptimiser::optimizeArrowItem_byTalvik88Method(*arrow, host);
        const bool passed = ArrowOptimiser::correlationTest_byTalvik88Method(*arrow, host);
        if (!(optimised && passed)) {
            qCDebug(lcTrace).noquote() << QStringLiteral("arrow %1 deleted (optimised %2, correlation test %3)")
                                      .arg(arrow->getArrowId())
                                      .arg(optimised)
                                      .arg(passed);
            list.removeArrowData_byIndex(i, host.plot());
        }
    }
}

ArrowData* ArrowFilters::extractMinOptimizeScoreArrowData(const QList<ArrowData*>& candidates,
                                                          QCustomPlot* plot)
{
    if (candidates.isEmpty())
        return nullptr;
    int best = 0;
    for (int i = 1; i < candidates.size(); ++i)
        if (betterOptimizedScore(candidates[i]->getOptimizedScore(),
                                 candidates[best]->getOptimizedScore()))
            best = i;
    qCDebug(lcTrace) << "minimum optimizedScore kept:" << candidates[best]->getOptimizedScore() << "of"
             << candidates.size() << "close arrows";
    // The caller's list still holds the deleted pointers afterwards, so it has to be cleared or
    // dropped; only the returned arrow may be used.
    for (int i = candidates.size() - 1; i >= 0; --i)
        if (i != best)
            discardArrow(candidates[i], plot);
    return candidates[best];
}

void ArrowFilters::filterCrossedArrowItem(ArrowList& list, QCustomPlot* plot)
{
    QVector<KeptArrow> kept;
    kept.reserve(list.count());
    QVector<int> crossed;
    for (ArrowData* arrow : list.arrowList) {
        if (!arrow)
            continue;
        const KeptArrow cur{arrow, arrow->getStartKey(), arrow->getEndKey()};
        const bool mqw = arrow->isMQWAlignArrow();
        crossed.clear();
        double crossedScores = 0.0;
        // The new arrow is tested against the survivors so far, so the outcome depends on list
        // order.
        for (int k = kept.size() - 1; k >= 0; --k) {
            if (arrowsCross(kept[k], cur, mqw)) {
                crossed.append(k);
                crossedScores += kept[k].arrow->getOptimizedScore();
            }
        }
        const double score = arrow->getOptimizedScore();
        // A newcomer has to beat the sum, not each score: 3 replaces two crossed arrows of 2 and 2
        // (3 < 4) but loses to a single one of 2. A score or sum that is no number fails the
        // comparison, so the newcomer is dropped.
        const bool wins = mqw || crossed.isEmpty() ||
                          (score != std::numeric_limits<double>::infinity() &&
                           score < crossedScores);
        if (!wins) {
            qCDebug(lcTrace) << "crossing arrow deleted, score" << score << "against" << crossedScores;
            discardArrow(arrow, plot);
            continue;
        }
        // `crossed` runs from the last kept arrow down, so erasing keeps
        // the remaining indices right.
        for (int k : crossed) {
            qCDebug(lcTrace) << "crossed arrow deleted, score" << kept[k].arrow->getOptimizedScore();
            discardArrow(kept[k].arrow, plot);
            kept.remove(k);
        }
        kept.append(cur);
    }
    list.arrowList.clear();
    for (const KeptArrow& k : kept)
        list.arrowList.append(k.arrow);
}

void ArrowFilters::filterIdenticalArrowItem(ArrowList& list, QCustomPlot* plot)
{
    // Entries must not be null here; the crossing filter, when run first, has already left nulls
    // out.
    const QList<ArrowData*> arrows = list.arrowList;
    if (arrows.size() < 2)
        return;
    QList<ArrowData*> result;
    QList<ArrowData*> close;
    // pre ends a run: alone it stays, else the best of the run does.
    const auto settle = [&](ArrowData* pre) {
        if (close.isEmpty()) {
            result.append(pre);
            return;
        }
        close.append(pre);
        result.append(extractMinOptimizeScoreArrowData(close, plot));
        close.clear();
    };
    const int last = arrows.size() - 1;
    for (int i = 1; i <= last; ++i) {
        ArrowData* pre = arrows[i - 1];
        ArrowData* cur = arrows[i];
        // These flags are taken before settle, which may delete pre; the code after it uses only
        // the flags and cur.
        const bool preMqw = pre->isMQWAlignArrow();
        const bool curMqw = cur->isMQWAlignArrow();
        const bool near = arrowsClose(pre, cur);
        if (preMqw)
            result.append(pre);
        else if (curMqw || !near)
            settle(pre);
        else
            close.append(pre);
        // The last arrow never becomes pre, so it is placed here. After an MQW pre it stands
        // alone; a near MQW arrow finds the run already settled and is the sole candidate, so it
        // stays.
        if (i == last) {
            if (preMqw) {
                result.append(cur);
            } else if (near) {
                close.append(cur);
                result.append(extractMinOptimizeScoreArrowData(close, plot));
                close.clear();
            } else {
                result.append(cur);
            }
        }
    }
    list.arrowList = result;
}

QString ArrowFilters::traitCountWarning(int count)
{
    return QStringLiteral("The trait points' count in an arrow is not enough or mismatch(") +
           QString::number(count) + QStringLiteral(" points),\nplease change your ArrowLineData.json file\nthat supports ") +
           QString::number(ArrowData::getDefaultTraitPointsCount()) + QStringLiteral(" points.");
}

void ArrowFilters::optimizeArrowItems(ArrowList& list, ArrowHost& outside)
{
    if (list.isEmpty())
        return;
    ArrowCurveCache host(outside);
    list.sortByCenterKey();
    // Only the arrow that the sort put first is measured; it stands for the whole list.
    const int count = list.at(0)->getTraitPointsCount(QStringLiteral("startTrait"));
    if (count < ArrowData::getDefaultTraitPointsCount()) {
        host.warn(traitCountWarning(count), QStringLiteral("Warning"));
        return;
    }
    for (int i = list.count() - 1; i >= 0; --i) {
        ArrowData* arrow = list.at(i);
        if (arrow && !ArrowOptimiser::optimizeArrowItem(*arrow, host)) {
            qCDebug(lcTrace) << "arrow deleted, no slope-variety window:" << arrow->getArrowId();
            list.removeArrowData_byIndex(i, host.plot());
        }
    }
    // The crossing filter comes first because it also drops null entries, which the neighbour
    // filter would dereference.
    filterCrossedArrowItem(list, host.plot());
    filterIdenticalArrowItem(list, host.plot());
}
