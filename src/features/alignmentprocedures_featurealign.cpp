// Gallium feature-point alignment (the pot holes of Ga-1 onto the half-height
// centres of the aluminium peaks) and the carbon shift onto the last In peak.
#include "features/alignmentprocedures.h"

#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "platform/workbenchsignals.h"

#include <QDebug>
#include <cmath>

#include "features/graphpoints.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

// Stretches the whole group of srcCurve so that the pot hole found from the right meets the
// half-height centre at index 1, the second peak, of desCurve. False means that nothing was moved.
bool AlignmentProcedures::do_Ga_feture_point_align(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!graphHoldsPoints(srcCurve) || !graphHoldsPoints(desCurve))
        return false;
    const double a = getPotHoleCenter_FromRight(srcCurve);
    const double b = getCenter_of_HHW(desCurve, get_Al_threshold(desCurve, 0, 4000), 1, 300);
    // The power serves a logarithmic depth axis and a / b a linear one. A centre at exactly 1 has
    // logarithm 0, which makes the power infinite, so the check below has to cover more than
    // missing points.
    const double power = std::log(a) / std::log(b);
    // A pot hole or centre that is not there (0) would stretch by nothing or without end.
    if (!(a > 0) || !(b > 0) || !std::isfinite(power) || !(power > 0)) {
        qCDebug(lcTrace) << "feature-point align: no stretch of" << a << "onto" << b;
        return false;
    }
    m_host.scaleGroupKeys(srcCurve, power, a / b, firstKey(srcCurve));
    return true;
}

// Settles the tail of Ga-1 behind its last pot hole: that part is cut off, moved so that both
// curves end at the same depth, and merged back. Without both curves or without a pot hole nothing
// happens.
void AlignmentProcedures::do_Ga_fineTune()
{
    QCPGraph* al1 = m_host.curveRegistry().find(QStringLiteral("Al-1"));
    QCPGraph* ga1 = m_host.curveRegistry().find(QStringLiteral("Ga-1"));
    if (!graphHoldsPoints(al1) || !graphHoldsPoints(ga1))
        return;
    const QList<double> holes = get_All_PotHoleCenter_FromLeft(ga1);
    if (holes.isEmpty())
        return;
    // The end keys and the group id are read before the split, because afterwards the curve exists
    // as two pieces and ga1 must no longer be used.
    const double g = lastKey(ga1), a = lastKey(al1);
    const int group = m_host.curveRegistry().groupId(ga1);
    // The cut lies halfway between the last hole and the end, so the holes already aligned stay in
    // the left piece and keep their place. With a hole at 800 and the end at 1000 the cut is at
    // 900; if Al-1 ends at 950, the right piece is shifted by 50.
    m_host.splitCurveAt(ga1, QCPGraphData((holes.last() + g) * 0.5, 0));
    // The right piece's last point goes onto Al-1's last point.
    m_host.shiftKeys(m_host.curveRegistry().find(QStringLiteral("Ga-1`R")), g - a);
    // The shifted piece can reach back over the left one, so overlap handling is switched on for
    // this merge and off again right after it. A return put between the two calls would leave it
    // on for later merges.
    m_host.setDiscardOverlapped(true);
    if (QCPGraph* left = m_host.curveRegistry().find(QStringLiteral("Ga-1`L")))
        m_host.mergePieces(left);
    m_host.setDiscardOverlapped(false);
    // A curve split alone comes back from the merge in a group of its own.
    if (group > 0)
        m_host.curveRegistry().setGroupId(m_host.curveRegistry().find(QStringLiteral("Ga-1")),
                                          group);
}

// Walks down from the curve's own number to Al-1 and takes the first curve with enough peaks. For
// Al-3 and index 1 a curve needs at least 3 peaks: an Al-3 with 2 is passed over and an Al-2 with
// 4 is returned.
QCPGraph* AlignmentProcedures::select_Proper_FeatureAlign_Ga_Curve_from(QCPGraph* Al_Curve,
                                                                        int peak_of_interest_ID)
{
    if (!Al_Curve)
        return nullptr;
    const QString name = Al_Curve->name();
    // Takes the digits behind the first dash. A suffix that is no number gives 0, the loop does
    // not run and the answer is null.
    const int n = name.mid(name.indexOf(QLatin1Char('-')) + 1).toInt();
    for (int k = n; k >= 1; --k) {
        QCPGraph* candidate =
            m_host.curveRegistry().find(QStringLiteral("Al-") + QString::number(k));
        if (!candidate)
            continue;
        // A negative count is a failed peak check, which ends the search instead of moving on to
        // the next lower curve.
        const int count = get_Al_peakPoints_counts(candidate);
        if (count < 0)
            return nullptr;
        // Hole i is aligned with the peak at index i + 1, so that index has to lie within the
        // count.
        if (count > peak_of_interest_ID + 1)
            return candidate;
    }
    return nullptr;
}

// Brings the pot holes onto their peaks one by one from the left, then fine-tunes the tail. A
// curve without pot holes counts as done. When a later hole fails, the stretches made before it
// remain and the fine tuning is skipped.
QString AlignmentProcedures::do_Ga1_FeaturePointAlign_Al3(QCPGraph* Ga1_Curve, QCPGraph* Al3_Curve)
{
    if (!Ga1_Curve || (Ga1_Curve->name() != QLatin1String("Ga-1") &&
                       Ga1_Curve->name() != QLatin1String("Ga-MERGED")))
        return QStringLiteral("Ga-1' name is not 'Ga-1' nor 'Ga-MERGED");
    if (!Al3_Curve || Al3_Curve->name() != QLatin1String("Al-3"))
        return QStringLiteral("Al-3' name is not 'Al-3'");
    if (get_All_PotHoleCenter_FromLeft(Ga1_Curve).isEmpty())
        return QStringLiteral("done");
    for (int i = 0;; ++i) {
        // The reference is chosen anew for each hole, since a later hole needs a curve with more
        // peaks.
        QCPGraph* reference = select_Proper_FeatureAlign_Ga_Curve_from(Al3_Curve, i);
        if (!reference)
            return QStringLiteral(
                "somthing wrong: select_Proper_FeatureAlign_Ga_Curve_from is nullptr");
        // The earlier stretches moved the holes.
        const QList<double> holes = get_All_PotHoleCenter_FromLeft(Ga1_Curve);
        if (i >= holes.size())
            break;
        const double h = holes[i];
        const double t =
            getCenter_of_HHW(reference, get_Al_threshold(reference, 0, 4000), i + 1, 300);
        // 0 means that the reference has no such centre. The loop ends there, but the holes
        // aligned so far still get their fine tuning.
        if (t == 0)
            break;
        const double line = ((i == 0 ? 0.0 : holes[i - 1]) + h) * 0.5;
        const double magnify = (h - line) / (t - line);
        const double power = std::log(h - line) / std::log(t - line);
        // A target left of the line makes magnify negative and is refused. The power matters just
        // on a logarithmic depth axis, so a linear one accepts any value of it.
        if (!std::isfinite(magnify) || !(magnify > 0) || (isXlogMode() && !(power > 0)))
            return QStringLiteral("fail__ pot hole ") + QString::number(i) +
                   QStringLiteral(" of Ga-1 cannot be stretched onto ") +
                   QString::number(t, 'g', 6);
        m_host.scaleKeys(Ga1_Curve, power, magnify, line);
        // Has to leave here after the last hole: another round would first ask for a reference
        // with yet more peaks, and a null answer would turn a finished align into an error.
        if (i == holes.size() - 1)
            break;
    }
    do_Ga_fineTune();
    return QStringLiteral("done");
}

// Aligns a single pot hole with undo steps and notices for the interface. A negative splitLine_pos
// asks for a split halfway between the hole and its predecessor.
QString AlignmentProcedures::auto_featureAlign(QCPGraph* Ga1_Curve, QCPGraph* Al3_Curve,
                                               int Ga_interestPeak_index, double splitLine_pos)
{
    if (!Ga1_Curve)
        return QStringLiteral("Ga1_Curve is nullptr");
    if (get_All_PotHoleCenter_FromLeft(Ga1_Curve).isEmpty())
        return QStringLiteral("done");
    const int k = Ga_interestPeak_index;
    QCPGraph* reference = select_Proper_FeatureAlign_Ga_Curve_from(Al3_Curve, k);
    if (!reference)
        return QStringLiteral(
            "somthing wrong: select_Proper_FeatureAlign_Ga_Curve_from is nullptr");
    const QString name = Ga1_Curve->name();
    const QList<double> holes = get_All_PotHoleCenter_FromLeft(Ga1_Curve);
    // Keeps holes[k] and, for later holes, holes[k - 1] in range.
    if (k < 0 || k >= holes.size())
        return QStringLiteral("fail__ ") + name + QStringLiteral(" has no pot hole ") +
               QString::number(k);
    const double h = holes[k];
    const double t = getCenter_of_HHW(reference, get_Al_threshold(reference, 0, 4000), k + 1, 300);
    // 0 is the centre that is not there; a stretch onto it would squeeze the curve.
    if (t == 0)
        return QStringLiteral("fail__ no half-height centre of peak ") + QString::number(k + 1) +
               QStringLiteral(" on ") + reference->name();
    const double power = std::log(h) / std::log(t);

    // Hole 0 stretches the whole curve from its first point; a later hole
    // stretches the piece right of a split between it and the hole before.
    QCPGraph* moving = Ga1_Curve;
    // Stays null for hole 0, which tells the code after the stretch that there is nothing to merge
    // back.
    QCPGraph* left = nullptr;
    int group = 0;
    if (k == 0) {
        emit m_host.notices().peakAlign_undoStamp(
            0, m_host.beginCompoundEdit(QStringLiteral("Peak 0")));
        emit m_host.notices().record_AllCutPointIndex();
    } else {
        // Holes at 120 and 260 give a split at 190 when the caller names none.
        const double split = splitLine_pos >= 0 ? splitLine_pos : (holes[k - 1] + holes[k]) * 0.5;
        emit m_host.notices().peakSplit_undoStamp(
            splitLine_pos, m_host.beginCompoundEdit(QStringLiteral("Line ") + QString::number(k)));
        // The cut index is asked for while the curve is still whole under its name.
        emit m_host.notices().peakSplit_got_cutPointIndex(
            splitLine_pos, m_host.cutPointIndex(name, splitLine_pos));
        group = m_host.curveRegistry().groupId(Ga1_Curve);
        m_host.splitCurveAt(Ga1_Curve, QCPGraphData(split, 0));
        // The split is an undo step of its own, closed before its result is checked, so the
        // failure return below leaves no edit open.
        m_host.endCompoundEdit();
        left = m_host.curveRegistry().find(name + QStringLiteral("`L"));
        moving = m_host.curveRegistry().find(name + QStringLiteral("`R"));
        if (!left || !graphHoldsPoints(moving))
            return QStringLiteral("fail__ ") + name + QStringLiteral(" could not be split at ") +
                   QString::number(split, 'g', 6);
        emit m_host.notices().peakAlign_undoStamp(
            k, m_host.beginCompoundEdit(QStringLiteral("Peak ") + QString::number(k + 1)));
    }
    // The undo pause opened for the stretch is closed on every way out.
    const double line = firstKey(moving);
    const double magnify = (line - h) / (line - t);
    if (magnify < 0) {
        m_host.endCompoundEdit();
        return QStringLiteral("error: sacle_magnify < 0");
    }
    if (!std::isfinite(magnify) || magnify == 0 || (isXlogMode() && !(power > 0))) {
        m_host.endCompoundEdit();
        return QStringLiteral("fail__ pot hole ") + QString::number(k) + QStringLiteral(" of ") +
               name + QStringLiteral(" cannot be stretched onto ") + QString::number(t, 'g', 6);
    }
    m_host.scaleKeys(moving, power, magnify, line);
    if (left) {
        // An empty text means that the pieces are one curve again. The merge has to come before
        // the group id is restored, since the lookup by name needs the merged curve.
        const QString unmerged = mergeBackFailure(left, name);
        if (!unmerged.isEmpty()) {
            m_host.endCompoundEdit();
            return unmerged;
        }
        // A curve split alone comes back from the merge in a group of its own.
        if (group > 0)
            m_host.curveRegistry().setGroupId(m_host.curveRegistry().find(name), group);
    }
    emit m_host.notices().renew_SplitLines();
    // Reports the inverse of magnify, the factor by which distances grow: a magnify of 1.25 is
    // shown as 0.8. Peaks are counted from 1 here.
    emit m_host.notices().renew_MagnifyValue(k + 1, 1 / magnify);
    m_host.endCompoundEdit();
    return QStringLiteral("done");
}

// Finds the two neighbouring minima of the carbon curve that enclose the last In peak and shifts
// the curve so that the nearer one falls on the peak.
QString AlignmentProcedures::shift_C_to_localMinima_closet_to_In(QCPGraph* Curve_C,
                                                                 QCPGraph* Curve_In)
{
    if (!Curve_C)
        return QStringLiteral("cannot find srcCurve");
    if (!Curve_In)
        return QStringLiteral("cannot find desCurve");
    const QList<QCPGraphData> minima = get_all_localMinima(Curve_C);
    const double peak = get_In_LastPeak(Curve_In->name());
    if (peak == 0)
        return QStringLiteral("cannot find ") + Curve_In->name();
    // Starts at 1 because minima are taken in pairs; with fewer than two the loop is skipped and
    // the closing message is returned.
    for (int i = 1; i < minima.size(); ++i) {
        const QCPGraphData& before = minima[i - 1];
        const QCPGraphData& after = minima[i];
        // The left end is included and the right one is not, so a peak exactly on a shared minimum
        // belongs to one pair.
        if (!(before.key <= peak && peak < after.key))
            continue;
        // A tie takes the left minimum.
        const QCPGraphData& chosen =
            std::abs(peak - before.key) <= std::abs(peak - after.key) ? before : after;
        // Minima at 100 and 180 with the peak at 150 choose 180, which is 30 away against 50, and
        // the shift is 30.
        m_host.shiftKeys(Curve_C, chosen.key - peak);
        m_host.redraw();
        return QStringLiteral("done");
    }
    return QStringLiteral("cannot find first local minima beyond In-4 peak");
}
