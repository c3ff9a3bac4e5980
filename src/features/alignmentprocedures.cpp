// Level matchings, anchor-by-anchor stretches and the anchors-align history
// file. The stretches are planned on the anchors' depths
// first (AnchorStretchPlan), so a refused anchor moves no curve, and each
// curve then takes its stretches in one pass over its keys.
#include "features/alignmentprocedures.h"

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentstate.h"

#include <QDebug>
#include <QHash>
#include <QLineEdit>
#include <cmath>
#include <memory>
#include <optional>

#include "features/anchorshistoryfile.h"
#include "features/anchorstretch.h"
#include "features/graphkeystretch.h"
#include "features/graphpoints.h"
#include "features/levelmatching.h"
#include "features/peakshape.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

// The curves a stretch of a curve moves: its group, or the curve alone,
// without the protected ones. A protected curve is a group of its own that
// no stretch moves.
class AnchorStretchGroups
{
public:
    explicit AnchorStretchGroups(AlignmentProcedures& workbench) : m_wb(workbench) {}

    // Returns the index of the curve's group in m_members and registers the group on first use.
    // Two curves of one group get the same key, so a plan can tell that moving one of them moves
    // the other.
    int keyOf(QCPGraph* curve)
    {
        const auto known = m_keys.constFind(curve);
        if (known != m_keys.constEnd())
            return *known;
        // Must be read before the list is appended below, as it is the position that list will
        // take.
        const int key = m_members.size();
        QList<QCPGraph*> members;
        if (!isProtected(curve)) {
            const int id = m_wb.host().curveRegistry().groupId(curve);
            // An id of 0 or less means the curve has no group; the empty list then makes the loop
            // below fall back to the curve alone.
            const QList<QCPGraph*> group =
                id > 0 ? m_wb.host().curveRegistry().groupMembersInPlotOrder(id)
                       : QList<QCPGraph*>();
            // A member that already has a key is left out, so no curve stands in two lists and
            // gets stretched twice in one pass over the groups.
            for (QCPGraph* member : group.isEmpty() ? QList<QCPGraph*>{curve} : group)
                if (member && !isProtected(member) && !m_keys.contains(member))
                    members.append(member);
        }
        // For a protected curve the list is empty but still takes a key: its anchors can enter the
        // plan with their depths while a stretch of that key has nothing to move.
        m_members.append(members);
        // Inserted separately because a protected curve is missing from its own member list;
        // without this each call would register it again under a new key.
        m_keys.insert(curve, key);
        for (QCPGraph* member : members)
            m_keys.insert(member, key);
        return key;
    }
    bool isProtected(QCPGraph* curve) const
    {
        return m_wb.host().curveRecords().isProtected(curve);
    }
    // The reference points into m_members, which keyOf() may reallocate, so use it only once all
    // the keys have been handed out.
    const QList<QCPGraph*>& members(int key) const { return m_members[key]; }
    int count() const { return m_members.size(); }

private:
    AlignmentProcedures& m_wb;
    // Also holds protected curves, but only those asked for through keyOf() themselves, not those
    // skipped as members of a group.
    QHash<QCPGraph*, int> m_keys;
    QVector<QList<QCPGraph*>> m_members;
};

namespace {
// Six significant digits for the messages: 1234.5678 reads as 1234.57.
QString depthText(double depth)
{
    return QString::number(depth, 'g', 6);
}

// Anchor indices are stored as doubles. The sign is tested before the cast because int(-0.5) would
// be 0 and pass; a fraction is cut off, so 3.7 is checked as 3, just as the callers then read it.
// An empty curve holds no index.
bool holdsIndex(const QCPGraph* curve, double index)
{
    return curve && index >= 0 && int(index) < curve->data()->size();
}
} // namespace

AlignmentProcedures::AlignmentProcedures(AlignmentHost& host, AlignmentState& state)
    : m_host(host), m_state(state)
{
}

bool AlignmentProcedures::isXlogMode()
{
    return isLogScaleAxis(m_host.plot().xAxis);
}

// Looks at the Y1 axis only. The level matchings ask the source curve's own value axis instead,
// which can have another mode.
bool AlignmentProcedures::isYlogMode()
{
    return isLogScaleAxis(m_host.plot().yAxis);
}

QString AlignmentProcedures::unmergedPiecesFailure(const QStringList& names)
{
    // Looks up whole-curve names: a curve still in pieces is not found under its own name. With A
    // and B both missing, the reply names "A and B".
    QStringList unmerged;
    for (const QString& name : names)
        if (!m_host.curveRegistry().find(name))
            unmerged << name;
    if (unmerged.isEmpty())
        return QString();
    return QStringLiteral("fail__ the pieces of ") + unmerged.join(QStringLiteral(" and ")) +
           QStringLiteral(" overlap and were not merged");
}

QString AlignmentProcedures::mergeBackFailure(QCPGraph* left, const QString& name)
{
    // Any answer but "done" is passed on unchanged, with no "fail__" put in front, so callers must
    // test for an empty text and not for the prefix.
    const QString merged = m_host.mergePieces(left);
    if (merged != QLatin1String("done"))
        return merged;
    return unmergedPiecesFailure({name});
}

// --- Level matching ---

QString AlignmentProcedures::doGroupNormalize(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    // firstKey() and lastKey() below need at least one point on each curve.
    if (!graphHoldsPoints(srcCurve) || !graphHoldsPoints(desCurve))
        return QStringLiteral("fail__ group normalize needs two curves with points");
    // From the smaller first key to the smaller last key.
    const double left = std::min(firstKey(srcCurve), firstKey(desCurve));
    // Source keys 0 to 500 and destination keys 20 to 400 give the window 0 to 400. Both averages
    // use this same window, though a curve that starts later has no points in its first part.
    const double right = std::min(lastKey(srcCurve), lastKey(desCurve));
    const double srcLevel = get_avg_between(srcCurve, left, right);
    const double desLevel = get_avg_between(desCurve, left, right);
    // The source's axis decides between ratio and difference, because it is the source's values
    // that move.
    const bool logAxis = isLogScaleAxis(srcCurve->valueAxis());
    const double shift = levelShift(srcLevel, desLevel, logAxis);
    qCDebug(lcTrace) << "group normalize" << srcCurve->name() << srcLevel << "onto" << desCurve->name()
             << desLevel << "between" << left << right;
    // A ratio must be above zero, while a difference on a linear axis may well be zero or
    // negative. Stopping here leaves the group untouched when a level is missing.
    if (!std::isfinite(shift) || (logAxis && !(shift > 0)))
        return QStringLiteral("fail__ group normalize has no level between ") + depthText(left) +
               QStringLiteral(" and ") + depthText(right);
    // The shift measured on srcCurve alone goes to its group, whereas doAtomicUnitAlign moves just
    // the one curve.
    m_host.shiftGroupValues(srcCurve, shift);
    return QStringLiteral("done");
}

QString AlignmentProcedures::doAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    double srcLevel = 0.0, desLevel = 0.0;
    // Only the source's name picks the rule, by a case-sensitive substring, and the destination is
    // then measured the same way.
    if (!srcCurve->name().contains(QLatin1String("Al"))) {
        srcLevel = getHighestPoint(srcCurve).value;
        desLevel = getHighestPoint(desCurve).value;
    } else {
        // The maximum of the first peak: up to the midpoint of the first
        // two peaks, or the whole curve when it has one.
        const double gap = m_state.tuning.peakAlign_gapTolerance;
        // Gives each curve its own end, since the first peaks may lie at different depths: peaks
        // at 300 and 700 end the search at 500. False means no peak was settled on.
        const auto firstPeakEnd = [&](QCPGraph* curve, double* end) {
            const double threshold = get_Al_threshold(curve, 0, 4000);
            QList<QCPGraphData> peaks = getPeakPoints_AboveThreshold(curve, threshold, gap);
            // May ask the user for another threshold and refill the list in place, so the peaks
            // must be read after it. The empty test guards peaks[0].
            if (!peakCountsChecking(curve, &peaks, threshold, gap) || peaks.isEmpty())
                return false;
            *end = peaks.size() >= 2 ? (peaks[0].key + peaks[1].key) * 0.5 : lastKey(curve);
            return true;
        };
        double srcEnd = 0.0, desEnd = 0.0;
        // Both ends are found before anything moves, so giving up on either curve changes nothing
        // on the chart.
        if (!firstPeakEnd(srcCurve, &srcEnd))
            return QStringLiteral("cannot get src Al's first peak pos");
        if (!firstPeakEnd(desCurve, &desEnd))
            return QStringLiteral("cannot get des Al's first peak pos");
        srcLevel = getHighestPointBetween(srcCurve, 0, srcEnd).value;
        desLevel = getHighestPointBetween(desCurve, 0, desEnd).value;
    }
    const bool logAxis = isLogScaleAxis(srcCurve->valueAxis());
    const double shift = levelShift(srcLevel, desLevel, logAxis);
    qCDebug(lcTrace) << "a.u. align" << srcCurve->name() << srcLevel << "onto" << desCurve->name()
             << desLevel;
    // The reply names the source when its level is not a positive finite number, such as the -1 of
    // the default point, and the destination otherwise.
    if (!std::isfinite(shift) || (logAxis && !(shift > 0)))
        return QStringLiteral("fail__ a.u. align has no maximum to match on ") +
               (std::isfinite(srcLevel) && srcLevel > 0 ? desCurve->name() : srcCurve->name());
    // The bounds are wide enough to take in the whole curve; the rest of its group stays where it
    // is.
    m_host.shiftValues(srcCurve, shift, -1e20, 1e20);
    m_host.classifyCurves();
    return QStringLiteral("done");
}

QString AlignmentProcedures::do_All_to_One_AtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    Q_UNUSED(srcCurve)
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    // The caller owns the returned list, so it is held here and freed on every way out. The curves
    // come from the destination's base name, which is why srcCurve plays no part.
    const std::unique_ptr<QList<QCPGraph*>> curves(
        m_host.curveRegistry().withSameBase(desCurve->name()));
    QString result = QStringLiteral("done");
    for (QCPGraph* curve : *curves) {
        if (!curve)
            continue;
        // The first failure ends the loop and is returned; curves levelled before it keep their
        // shift. With no curve in the list the answer is "done".
        result = doAtomicUnitAlign(curve, desCurve);
        if (result != QLatin1String("done"))
            break;
    }
    return result;
}

// In-4 is levelled through the a.u. align panel, whose Adjust Background
// then brings the part after the cut point back to the first-counts level;
// the pieces it leaves are merged here.
QString AlignmentProcedures::doAtomicUnitAlign_forIn_4(QString srcCurveName, QString desCurveName)
{
    return m_host.alignAtomicUnitsByPanel(srcCurveName, desCurveName);
}

QString AlignmentProcedures::doFallingEdgeAlign(QCPGraph* srcCurve, QCPGraph* desCurve,
                                                double high_threshold, double low_threshold)
{
    if (!graphHoldsPoints(srcCurve) || !graphHoldsPoints(desCurve))
        return QStringLiteral("fail__ falling-edge align needs two curves with points");
    const PeakShape shape(m_state.tuning);
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    // The search runs on a view of the curve in the chart's current axis modes and returns a point
    // index, negative when no bottom is found.
    const int srcBottom = shape.quantumWellBottom(curveView(srcCurve, xLog, yLog), srcCurve->name(),
                                                  high_threshold, low_threshold);
    const int desBottom = shape.quantumWellBottom(curveView(desCurve, xLog, yLog), desCurve->name(),
                                                  high_threshold, low_threshold);
    // A bottom that is not there would move the group by a whole depth.
    for (const auto& [index, curve] :
         {std::make_pair(srcBottom, srcCurve), std::make_pair(desBottom, desCurve)})
        if (index < 0)
            return QStringLiteral("fail__ no quantum-well bottom on ") + curve->name();
    // The amount passed is source minus destination: bottoms at 520 and 500 give 20, and a source
    // lying shallower gives a negative value.
    m_host.shiftGroupKeys(srcCurve, graphPointAt(srcCurve, srcBottom).key -
                                        graphPointAt(desCurve, desBottom).key);
    return QStringLiteral("done");
}

// --- Anchor stretches ---

QString AlignmentProcedures::do_bowlCover_Align(QCPGraph* srcCurve,
                                                QList<double>* srcAnchorPointsIndices,
                                                QCPGraph* desCurve,
                                                QList<double>* desAnchorPointsIndices,
                                                double startLine, QString type)
{
    if (type != QLatin1String("half_L") && type != QLatin1String("half_R") &&
        type != QLatin1String("full"))
        return QStringLiteral(" type cannot be reconigzed in do_bowlCover_Align()");
    if (!srcCurve)
        return QStringLiteral("srcCurve cannot be found");
    if (!desCurve)
        return QStringLiteral("desCurve cannot be found");
    // Anchors are paired by position, so the lists must be equally long even when only half of
    // them is used.
    if (!srcAnchorPointsIndices || !desAnchorPointsIndices ||
        srcAnchorPointsIndices->size() != desAnchorPointsIndices->size())
        return QStringLiteral("src_anchors counts and des_anchors counts mis-match");
    const int count = srcAnchorPointsIndices->size();
    // With four anchors, "half_L" takes 0 and 1, "half_R" takes 2 and 3, and "full" takes all
    // four. With two or fewer, "half_R" leaves no anchor to plan.
    const int first = type == QLatin1String("half_R") ? 2 : 0;
    const int end = type == QLatin1String("half_L") ? std::min(2, count) : count;

    AnchorStretchGroups groups(*this);
    QVector<AnchorStretchPlan::Anchor> anchors;
    for (int i = first; i < end; ++i) {
        const double s = srcAnchorPointsIndices->at(i), d = desAnchorPointsIndices->at(i);
        if (!holdsIndex(srcCurve, s) || !holdsIndex(desCurve, d))
            return QStringLiteral("fail__ bowl cover anchor ") + QString::number(i) +
                   QStringLiteral(" lies outside its curve");
        // Depths are read from the curves before any stretch; following them as earlier steps move
        // the groups is left to the plan.
        anchors.append({groups.keyOf(srcCurve), graphPointAt(srcCurve, int(s)).key,
                        groups.keyOf(desCurve), graphPointAt(desCurve, int(d)).key});
    }
    AnchorStretchPlan plan;
    // The plan starts from the caller's line and has to accept every anchor before a curve is
    // touched. Its refused index counts from the first anchor used, so "first" is added back:
    // index 1 under "half_R" is reported as anchor 3.
    if (!plan.plan(anchors, startLine, AnchorStretchPlan::NextLine::Alternating, isXlogMode()))
        return QStringLiteral("fail__ bowl cover anchor ") +
               QString::number(first + plan.refusedAnchor()) +
               QStringLiteral(" cannot be stretched (equal, falling or on the line)");
    // Each step gets its own snapshot before it moves anything, so the anchors can be undone one
    // at a time; do_AnchorsAlign takes a single snapshot for all.
    for (const AnchorStretchPlan::Step& step : plan.steps()) {
        m_host.pushSnapshot(QStringLiteral("test stack push"));
        stretchGraphKeys(groups.members(step.group),
                         [&step](QVector<double>& k) { step.stretch.mapAscending(k); });
    }
    // Shared with the other group-align steps. A refused plan has returned by now and leaves the
    // old line in place.
    m_state.groupAlign_splitLine = plan.finalLine();
    m_host.refresh();
    return QStringLiteral("done");
}

QString AlignmentProcedures::do_AnchorsAlign(QMap<double, QList<double>>* anchorsMap)
{
    if (!anchorsMap)
        return QStringLiteral("cannot find collection of anchors");
    if (anchorsMap->isEmpty())
        return QStringLiteral("collection of anchors is empty");
    // The stored curve numbers are positions in this list, so they hold only while the chart has
    // the same curves in the same order as when the anchors were collected.
    const QList<QCPGraph*> graphs = m_host.curveRegistry().graphs();
    AnchorStretchGroups groups(*this);
    QVector<AnchorStretchPlan::Anchor> anchors;
    anchors.reserve(anchorsMap->size());
    for (auto entry = anchorsMap->cbegin(); entry != anchorsMap->cend(); ++entry) {
        const QList<double>& stored = entry.value();
        // An entry is source curve, source point, destination curve, destination point: {2, 140,
        // 0, 133} brings point 140 of curve 2 to the depth of point 133 of curve 0. Another size
        // or an unknown curve number gives null, which holdsIndex() turns down.
        QCPGraph* src = stored.size() == 4 ? graphs.value(int(stored[0])) : nullptr;
        QCPGraph* des = stored.size() == 4 ? graphs.value(int(stored[2])) : nullptr;
        if (!holdsIndex(src, stored.value(1)) || !holdsIndex(des, stored.value(3)))
            return QStringLiteral("fail__ the anchor at depth ") + depthText(entry.key()) +
                   QStringLiteral(" names no point of the chart's curves");
        // The depths come from the points as they are now; the map's key only sets the order,
        // shallowest first, and labels the messages.
        anchors.append({groups.keyOf(src), graphPointAt(src, int(stored[1])).key, groups.keyOf(des),
                        graphPointAt(des, int(stored[3])).key});
    }
    AnchorStretchPlan plan;
    // Starts from 0 whatever the shared group-align line holds, and leaves that line alone. One
    // anchor was appended per map entry, so the refused index is also the entry's position in the
    // map.
    if (!plan.plan(anchors, 0.0, AnchorStretchPlan::NextLine::OneLeft, isXlogMode()))
        return QStringLiteral("fail__ the anchor at depth ") +
               depthText((anchorsMap->cbegin() + plan.refusedAnchor()).key()) +
               QStringLiteral(" cannot be stretched (equal, falling or on the line)");
    m_host.pushSnapshot(QStringLiteral("test stack push"));
    // All stretches of a group are applied to its keys together, so each curve is rewritten once
    // however many anchors it has.
    for (int group = 0; group < groups.count(); ++group)
        stretchGraphKeys(groups.members(group),
                         [&plan, group](QVector<double>& k) { plan.mapKeys(group, k); });
    m_host.refresh();
    return QStringLiteral("done");
}

// The two C-II minima beside the last two In-4 peaks go onto those peaks.
// Which minima they are depends on whether the walks from the two peaks
// meet in one valley; each placed minimum is one anchor stretch of C-II's
// group from the group-align line. The minima found first are followed
// through the stretches; the line after a placed minimum goes one left of
// the minimum's depth before its stretch.
void AlignmentProcedures::Align_C_II_LocalMinima_SearchFromIn_4()
{
    QCPGraph* carbon = m_host.curveRegistry().find(QStringLiteral("C-II"));
    QCPGraph* indium = m_host.curveRegistry().find(QStringLiteral("In-4"));
    // Leaves the group-align line as it was, unlike the later exits, which reset it to 0.
    if (!graphHoldsPoints(carbon) || !graphHoldsPoints(indium))
        return;
    const AlignmentTuning& tuning = m_state.tuning;
    const double threshold = get_In_Threshold(indium, tuning.In_thresholdRatio);
    qCDebug(lcTrace) << "In_Threshold" << threshold;
    const QList<QCPGraphData> peaks =
        getPeakPoints_AboveThreshold(indium, threshold, tuning.relationship_bottomPeakGap);
    is_In_lastPeak_exist(peaks);
    // A reference, so that each assignment moves the shared line and the stretch lambda below
    // picks up the new value on its next call.
    double& line = m_state.groupAlign_splitLine;
    // Without two peaks there is no pair of minima to place.
    if (peaks.size() < 2) {
        qCDebug(lcTrace) << "C-II minima align: In-4 has" << peaks.size() << "peaks";
        line = 0.0;
        return;
    }
    const double last = peaks.last().key;
    const double before = peaks[peaks.size() - 2].key;
    const double width = std::abs(last - before);
    // Turns a null iterator into "no point" and copies the point otherwise, so its depth stays the
    // one from before any stretch.
    const auto pointOf = [](QCPGraphDataContainer::const_iterator i) {
        return i ? std::optional<QCPGraphData>(*i) : std::nullopt;
    };
    // The walks go left from the last peak and right from the one before it, both into the space
    // between the two peaks, where they may end in the same valley.
    const std::optional<QCPGraphData> nL = pointOf(search_localMinima(carbon, last, -1));
    const std::optional<QCPGraphData> nP = pointOf(search_localMinima(carbon, before, 1));
    if (!nL || !nP) {
        qCDebug(lcTrace) << "C-II minima align: no minimum beside the last In-4 peaks";
        line = 0.0;
        return;
    }
    // Looks one peak spacing further out. With peaks at 700 and 900 and minima nL at 860 and nP at
    // 740, nA is the first point right of 660 and nB the first right of 940.
    const std::optional<QCPGraphData> nA =
        pointOf(firstRightPoint_curveDataIterator(carbon, nL->key - width));
    const std::optional<QCPGraphData> nB =
        pointOf(firstRightPoint_curveDataIterator(carbon, nP->key + width));
    // The depths of the minima found so far, moved along with every stretch.
    QVector<double> followed{nP->key};
    // One anchor stretch of the group; one that cannot be made moves nothing.
    const auto stretch = [&](double s, double d) {
        // Uses the line as it stands at the time of the call, so callers set a new line after a
        // stretch, not before it.
        const std::optional<AnchorStretch> made = AnchorStretch::make(s, d, line, isXlogMode());
        if (!made) {
            qCDebug(lcTrace) << "C-II minima align: no stretch of" << s << "onto" << d << "from" << line;
            return;
        }
        m_host.scaleGroupKeys(carbon, made->power, made->magnify, made->line);
        // Depths left of the line stay put, as the stretch does not reach them.
        for (double& key : followed)
            key = key >= made->line ? made->map(key) : key;
    };
    // Taken after the early exits, so a run that finds no peaks or minima adds no undo entry.
    m_host.pushSnapshot(QStringLiteral("test stack push"));
    // Compares the levels of the two minima, not their depths.
    if (twoValue_isReallyClose(nL->value, nP->value)) {
        // Both walks met the same valley: the minima left of each peak.
        if (const std::optional<QCPGraphData> m1 =
                pointOf(search_localMinima(carbon, before, -1))) {
            // A minimum at 680 is stretched onto a peak at 700, then the line goes to 679, so the
            // next stretch leaves the part left of it alone. The line moves even if this stretch
            // was refused.
            stretch(m1->key, before);
            line = m1->key - 1;
        }
        // Searched again on the curve as the first stretch left it, so the depth is already the
        // moved one.
        if (const std::optional<QCPGraphData> m2 = pointOf(search_localMinima(carbon, last, -1)))
            stretch(m2->key, last);
    } else {
        if (nA && twoValue_isReallyClose(nA->value, nL->value))
            stretch(nA->key, before);
        // Stretches change keys only, so these values from before the first stretch can still be
        // compared.
        if (nB && twoValue_isReallyClose(nP->value, nB->value)) {
            // nP is a copy and may be out of date after the stretch of nA; followed[0] holds where
            // that minimum lies now.
            stretch(followed[0], before);
            line = nP->key - 1;
            if (const std::optional<QCPGraphData> m3 = pointOf(search_localMinima(carbon, last, 0)))
                stretch(m3->key, last);
        }
    }
    // The line served only as a working value here; the next group align starts from 0 again.
    line = 0.0;
    m_host.refresh();
}

// --- Anchors-align history file ---

QString AlignmentProcedures::saveAnchorsAlignHistory_toTxtFile(QString fileName)
{
    if (m_state.anchorsAlignHistory.isEmpty())
        return QStringLiteral("done");
    const AnchorsHistoryFile::AxisRanges ranges = m_host.axisRangeTexts();
    // The failure text carries no "fail__" prefix, so callers have to compare with "done".
    if (!AnchorsHistoryFile::write(fileName, ranges, m_state.anchorsAlignHistory))
        return QStringLiteral("File cannot be saved:\n") + fileName;
    return QStringLiteral("done");
}

QString AlignmentProcedures::create_txtFile(QString fileName)
{
    // Written without looking at the history, so it makes a file even when there are no anchors to
    // save.
    if (!AnchorsHistoryFile::writePlaceholder(fileName))
        return QStringLiteral("File cannot be saved:\n") + fileName;
    return QStringLiteral("done");
}
