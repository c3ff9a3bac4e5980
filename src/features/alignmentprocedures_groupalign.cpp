// Group aligns carried over several steps: one aluminium peak or one silicon
// area per "grouped align" step, each by anchor stretches from the line the
// previous one left (groupAlign_splitLine).
#include "features/alignmentprocedures.h"

#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentstate.h"

#include <QDebug>
#include <cmath>
#include <functional>
#include <memory>

#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
using AnchorList = std::unique_ptr<QList<double>>;
} // namespace

// Compares the measurement of the previous step with this one, then either starts a new group
// align or passes on to the Al or Si routine. The split line and the two pointers in m_state carry
// the progress from call to call.
QString AlignmentProcedures::do_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve,
                                           int autoProcess_id, int manipulate_id)
{
    const std::optional<QString> previous =
        m_host.previousStepSourceCurveId(autoProcess_id, manipulate_id);
    // An empty optional and the text N/A are two separate failures: the first reports a missing
    // processor, the second a missing manipulator.
    if (!previous)
        return QStringLiteral("cannot find corosponding auto_processor");
    const QString previousId = *previous;
    if (previousId == QLatin1String("N/A"))
        return QStringLiteral("cannot find corosponding smanipulater");
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    AlignmentState& features = m_state;
    // A step on another measurement before this one: a new group align begins.
    if (previousId != CurveStore::curveId(srcCurve->name())) {
        // The step that starts a group just resets the progress and stretches nothing. The first
        // real stretch comes with the next step on the same measurement. Without the reset it
        // would go on at the peak and line of the measurement before.
        features.groupAlign_splitLine = 0.0;
        features.Al_groupAlign_pointer = 0;
        features.Si_groupAlign_pointer = 0;
        qCDebug(lcTrace) << "grouped align starts anew on" << srcCurve->name();
        return QStringLiteral("done");
    }
    const QString base = CurveStore::curveBase(srcCurve->name());
    if (base == QLatin1String("Al"))
        return do_Al_GroupAlign(srcCurve, desCurve);
    if (base == QLatin1String("Si"))
        return do_Si_GroupAlign(srcCurve, desCurve);
    return QStringLiteral("fail__ grouped align works on Al and Si curves, not on ") +
           srcCurve->name();
}

// Handles one peak per call, the one Al_groupAlign_pointer names, and pairs it with the peak of
// the same index on desCurve.
QString AlignmentProcedures::do_Al_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    AlignmentState& features = m_state;
    const double gap = features.tuning.peakAlign_gapTolerance;
    // Each curve gets its own threshold, so curves of different height still have their peaks and
    // anchors found at matching levels.
    const double srcThreshold = get_Al_threshold(srcCurve, 0, 4000);
    const double desThreshold = get_Al_threshold(desCurve, 0, 4000);
    const QList<QCPGraphData> srcPeaks = getPeakPoints_AboveThreshold(srcCurve, srcThreshold, gap);
    const QList<QCPGraphData> desPeaks = getPeakPoints_AboveThreshold(desCurve, desThreshold, gap);
    const int p = features.Al_groupAlign_pointer;
    // When either curve runs out of peaks the pointer stays where it is, and further calls give
    // the same answer until a new group align resets it.
    if (p >= srcPeaks.size())
        return QStringLiteral("Al_groupAlign_pointer > srcCurve_PeakPointsList.count()");
    if (p >= desPeaks.size())
        return QStringLiteral("Al_groupAlign_pointer > desCurve_PeakPointsList.count()");
    qCDebug(lcTrace) << "groupAlign_splitLine" << features.groupAlign_splitLine;
    // The anchor finders return lists the caller has to free; the unique_ptr does so on return,
    // while the calls below just borrow the pointers.
    const AnchorList srcAnchors(get_4_AnchorIndices(srcCurve, srcPeaks[p].key, srcThreshold));
    show_curveAnchors(srcCurve->name(), srcAnchors.get());
    const AnchorList desAnchors(get_4_AnchorIndices(desCurve, desPeaks[p].key, desThreshold));
    show_curveAnchors(desCurve->name(), desAnchors.get());
    const QString result =
        do_bowlCover_Align(srcCurve, srcAnchors.get(), desCurve, desAnchors.get(),
                           features.groupAlign_splitLine, QStringLiteral("full"));
    // Moves on whatever the result was: a refused peak is not tried again, and the next call takes
    // the following one.
    ++features.Al_groupAlign_pointer;
    return result;
}

// Works through the silicon curve in three areas, one per call: the high point between the first
// and last In-4 peaks, the high point between the last In-4 peak and the wall, and then the wall
// with what lies beyond it.
QString AlignmentProcedures::do_Si_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    AlignmentState& features = m_state;
    qCDebug(lcTrace) << "Si_groupAlign_pointer" << features.Si_groupAlign_pointer;
    // One anchor per curve at the position the finder gives for it.
    const auto stretchAt = [&](const std::function<double(QCPGraph*)>& position, double line) {
        const AnchorList srcAnchors(get_1_AnchorIndices(srcCurve, position(srcCurve)));
        const AnchorList desAnchors(get_1_AnchorIndices(desCurve, position(desCurve)));
        return do_bowlCover_Align(srcCurve, srcAnchors.get(), desCurve, desAnchors.get(), line,
                                  QStringLiteral("full"));
    };
    switch (features.Si_groupAlign_pointer) {
    case 0: {
        QCPGraph* in4 = m_host.curveRegistry().find(QStringLiteral("In-4"));
        // The window of the first area comes from In-4, and without that curve the pointer stays
        // at 0 so the step can be repeated.
        if (!in4)
            return QStringLiteral("need In-4 to do Si_GroupAlign");
        // Both curves are searched in the same window, bounded by the first and last In-4 peaks.
        const double first = get_In_FirstPeakPoint(in4).key;
        const double last = get_In_LastPeak(QStringLiteral("In-4"));
        const QString result =
            stretchAt([&](QCPGraph* curve) { return get_LocalHighPoint(curve, first, last).key; },
                      features.groupAlign_splitLine);
        ++features.Si_groupAlign_pointer;
        return result;
    }
    case 1: {
        const double last = get_In_LastPeak(QStringLiteral("In-4"));
        // Finds the wall bottom right of the last In peak, the high point before it, and one
        // anchor on each side at the level derived from that high point with 0.4. The limit 1e10
        // stands for no right end.
        const auto twoAnchors = [&](QCPGraph* curve) {
            const double wall = get_Si_WallBottomPos(curve, last, 1e10);
            const QCPGraphData high = get_LocalHighPoint(curve, last, wall);
            AnchorList anchors(
                get_2_AnchorIndices(curve, high.key, get_threshold_by_peakValue(high.value, 0.4)));
            show_curveAnchors(curve->name(), anchors.get());
            return anchors;
        };
        const AnchorList srcAnchors = twoAnchors(srcCurve);
        const AnchorList desAnchors = twoAnchors(desCurve);
        // The offset of 2 applies to this call alone and is not stored here, unlike the additions
        // in the next case.
        const QString result =
            do_bowlCover_Align(srcCurve, srcAnchors.get(), desCurve, desAnchors.get(),
                               features.groupAlign_splitLine + 2, QStringLiteral("full"));
        ++features.Si_groupAlign_pointer;
        return result;
    }
    case 2: {
        // Three stretches in a row: wall bottom, wall top, then the highest point right of the
        // line. Each must succeed before the next, since it starts from the line the earlier ones
        // left.
        QString result =
            stretchAt([&](QCPGraph* curve) { return get_Si_WallBottomPos(curve, 0, 1e10); },
                      features.groupAlign_splitLine);
        // A refusal leaves the pointer at 2, so the next call repeats this area from the wall
        // bottom.
        if (result != QLatin1String("done"))
            return result;
        // Moves the stored line on by 2 before the next stretch. It has to be changed before the
        // call, because stretchAt takes its value as an argument.
        features.groupAlign_splitLine += 2;
        result = stretchAt([&](QCPGraph* curve) { return get_Si_WallTopPos(curve, 0, 1e10); },
                           features.groupAlign_splitLine);
        if (result != QLatin1String("done"))
            return result;
        features.groupAlign_splitLine += 2;
        result = stretchAt(
            [&](QCPGraph* curve) {
                // The features are captured by reference, so the search begins at the line as it
                // stands after both additions.
                return get_LocalHighPoint(curve, features.groupAlign_splitLine, 1e10).key;
            },
            features.groupAlign_splitLine);
        if (result != QLatin1String("done"))
            return result;
        // With 3 the next call lands in the default branch, which sets the pointer back to 0 and
        // answers with a message instead of done.
        features.Si_groupAlign_pointer = 3;
        return QStringLiteral("done");
    }
    default:
        features.Si_groupAlign_pointer = 0;
        return QStringLiteral("Si_groupAlign_pointer > 2, reset to 0");
    }
}

// --- Check relationship ---

int AlignmentProcedures::get_InPeakIndex_where_SiLoacted()
{
    // Answers which In bottom peak belongs to the first silicon high, measured on the three VII
    // curves. The answer is -1 when a curve is missing or the peak check fails.
    QCPGraph* si = m_host.curveRegistry().find(QStringLiteral("Si-VII"));
    QCPGraph* siN = m_host.curveRegistry().find(QStringLiteral("SiN-VII"));
    QCPGraph* inN = m_host.curveRegistry().find(QStringLiteral("InN-VII"));
    if (!si || !siN || !inN) {
        qCDebug(lcTrace) << "get_InPeakIndex_where_SiLoacted: graph == nullptr";
        return -1;
    }
    const AlignmentTuning& tuning = m_state.tuning;
    QList<QCPGraphData> bottoms = getBottomPeakPoints_AboveThreshold(inN, tuning.InPeak_threshold,
                                                                     tuning.InPeak_gapTolerance);
    // The list goes in by pointer, so what follows uses it as the check leaves it.
    if (!peakCountsChecking(inN, &bottoms, tuning.InPeak_threshold, tuning.InPeak_gapTolerance))
        return -1;
    return get_Si_FirstLocalHigh_Index_in_InN_MQW(get_all_localMaxima(si), bottoms);
}

// Moves the silicon curve so that its first high in the quantum well block sits at the same In
// bottom peak as on the VII curves. Just the part left of the last In bottom peak is stretched.
QString AlignmentProcedures::do_checkRelationship(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    // A substring test, so SiN curves pass as well, and InN curves pass the one below.
    if (!srcCurve->name().contains(QLatin1String("Si")))
        return QStringLiteral("srcCurve is not Si");
    if (!desCurve->name().contains(QLatin1String("In")))
        return QStringLiteral("desCurve is not In");
    // A failed lookup gives -1 and is reported by the range check further down.
    const int u = get_InPeakIndex_where_SiLoacted();
    const AlignmentTuning& tuning = m_state.tuning;
    QList<QCPGraphData> bottoms = getBottomPeakPoints_AboveThreshold(
        desCurve, tuning.relationship_bottomPeakThreshold, tuning.relationship_bottomPeakGap);
    // The test for an empty list protects bottoms.last() at the split.
    if (!peakCountsChecking(desCurve, &bottoms, tuning.relationship_bottomPeakThreshold,
                            tuning.relationship_bottomPeakGap) ||
        bottoms.isEmpty())
        return QStringLiteral("problem: In_BottomPeakPoints_List");
    // The reference measurement names an In bottom peak this curve must have.
    if (u < 0 || u >= bottoms.size())
        return QStringLiteral("fail__ check relationship: In bottom peak ") + QString::number(u) +
               QStringLiteral(" is not one of the ") + QString::number(bottoms.size()) +
               QStringLiteral(" of ") + desCurve->name();
    // The piece's name is built before the split, while srcCurve can still be asked for it.
    const QString leftName = srcCurve->name() + QStringLiteral("`L");
    m_host.splitGroupAt(srcCurve, bottoms.last());
    QCPGraph* left = m_host.curveRegistry().find(leftName);
    if (!left)
        return QStringLiteral("fail__ check relationship could not split ") + srcCurve->name();
    // The high is looked for in the left piece alone, so silicon beyond the last In bottom peak
    // cannot be chosen.
    const double q = get_Si_FirstLocalHigh_in_MQW(get_all_localMaxima(left), bottoms).key;
    const double t = bottoms[u].key;
    const double power = std::log(q) / std::log(t);
    // A high at 330 and a bottom peak at 300 give 1.1. Both factors have to be usable here,
    // whichever depth axis is shown.
    const double magnify = q / t;
    if (std::isfinite(power) && power > 0 && std::isfinite(magnify) && magnify > 0)
        m_host.scaleGroupKeys(left, power, magnify, firstKey(left));
    else
        qCDebug(lcTrace) << "check relationship: no stretch of" << q << "onto" << t;
    // Merges even when no stretch was possible, so the curve does not stay in two pieces. That is
    // why the failure is reported after this line.
    m_host.mergePieces(left);
    if (!(std::isfinite(power) && power > 0 && std::isfinite(magnify) && magnify > 0))
        return QStringLiteral("fail__ check relationship cannot stretch ") +
               QString::number(q, 'g', 6) + QStringLiteral(" onto ") + QString::number(t, 'g', 6);
    return QStringLiteral("done");
}
