// Aluminium peak alignment by magnify and the multi-quantum-well alignment of
// indium curves: whole-group stretches along the depth axis that bring one
// or two characteristic points of the source onto the destination's.
#include "features/alignmentprocedures.h"

#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentstate.h"
#include "platform/prompter.h"
#include "platform/workbenchsignals.h"

#include <QDebug>
#include <cmath>
#include <memory>

#include "features/graphpoints.h"
#include "features/mqwblock.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
// log10(a) / log10(b), 1 when that is no number (the MQW align's rule).
double mqwPower(double a, double b)
{
    // A negative argument gives no number and so becomes 1. Two arguments of 1 give 0 / 0 and also
    // 1, which fits, as nothing has to move. An infinite result passes through and is left to the
    // caller's check.
    const double power = std::log10(a) / std::log10(b);
    return std::isnan(power) ? 1.0 : power;
}

const QStringList& numeralIds()
{
    // Each id stands at the index of its own value, which lets callers turn an id into a number
    // with indexOf and back with a subscript.
    static const QStringList ids{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return ids;
}

const QStringList& romanIds()
{
    // The O at the front keeps index and value equal, so IV is found at 4.
    static const QStringList ids{"O", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return ids;
}

// The Al threshold of a curve and its peaks merged over 300, passed through
// the peak-count check; false when the user cancels it.
bool checkedAlPeaks(AlignmentProcedures& wb, QCPGraph* curve, double* threshold,
                    QList<QCPGraphData>* peaks)
{
    *threshold = wb.get_Al_threshold(curve, 0, 4000);
    *peaks = wb.getPeakPoints_AboveThreshold(curve, *threshold, 300);
    // The peaks are merged over a fixed 300, while the check works with the tuned gap tolerance.
    // Threshold and peaks are filled in even when the answer is false.
    return wb.peakCountsChecking(curve, peaks, *threshold,
                                 wb.state().tuning.peakAlign_gapTolerance);
}

// The two pieces a split leaves of the curve `name` (null when not there).
struct SplitHalves
{
    // Both pointers are good until the pieces are merged again; after that the curve has to be
    // looked up by its plain name.
    QCPGraph* left;
    QCPGraph* right;
};

SplitHalves splitHalvesOf(AlignmentProcedures& wb, const QString& name)
{
    // Takes the name instead of the curve, so callers must save it before they split.
    return {wb.host().curveRegistry().find(name + QStringLiteral("`L")),
            wb.host().curveRegistry().find(name + QStringLiteral("`R"))};
}
} // namespace

// Counts the peaks with the tuned gap and lets the check confirm them. -1 stands for a null curve
// or a failed check, while 0 is a real count, so callers test for less than 0.
int AlignmentProcedures::get_Al_peakPoints_counts(QCPGraph* Al_Curve)
{
    if (!Al_Curve)
        return -1;
    const double gap = m_state.tuning.peakAlign_gapTolerance;
    const double threshold = get_Al_threshold(Al_Curve, 0, 4000);
    QList<QCPGraphData> peaks = getPeakPoints_AboveThreshold(Al_Curve, threshold, gap);
    if (!peakCountsChecking(Al_Curve, &peaks, threshold, gap))
        return -1;
    return peaks.size();
}

// Looks for a reference below the curve's own number, beginning with the one directly before it,
// that has the peak of interest. Unlike the choice for Ga holes it leaves out the curve itself.
QCPGraph* AlignmentProcedures::select_Proper_PeakAlign_Al_Curve_for(QCPGraph* Al_Curve,
                                                                    int peak_of_interest_index)
{
    if (!Al_Curve)
        return nullptr;
    const QString name = Al_Curve->name();
    // The id is whatever follows the first dash and may be a plain or a Roman number.
    const QString id = name.mid(name.indexOf(QLatin1Char('-')) + 1);
    bool whole = false;
    const int value = id.toInt(&whole);
    const QStringList& ids = whole ? numeralIds() : romanIds();
    // Al-IV becomes 4 and is followed by III, II and I. Al-12 is past the list and keeps its value
    // 12, so 11 is tried as a plain number and 10 comes from the list. An unknown text becomes 0
    // and finds nothing.
    const int n = ids.contains(id) ? int(ids.indexOf(id)) : (whole ? value : 0);
    for (int i = n - 1; i >= 1; --i) {
        // Ids past the lists' end are plain numbers.
        const QString candidateId = i < ids.size() ? ids[i] : QString::number(i);
        QCPGraph* candidate = m_host.curveRegistry().find(QStringLiteral("Al-") + candidateId);
        if (!candidate)
            continue;
        const int count = get_Al_peakPoints_counts(candidate);
        // A failed check ends the search with null, so no lower curve is tried after it.
        if (count < 0)
            return nullptr;
        // The index counts from 0, so the count has to be greater for that peak to exist.
        if (count > peak_of_interest_index)
            return candidate;
    }
    return nullptr;
}

// Stretches the source's group from its first point by the ratio of the second peaks' centres. The
// first peaks play no part in the factor.
QString AlignmentProcedures::do_PeakAlign_by_Magnify(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!graphHoldsPoints(srcCurve) || !graphHoldsPoints(desCurve))
        return QStringLiteral("fail__ peak align by magnify needs two curves with points");
    const double srcThreshold = get_Al_threshold(srcCurve, 0, 4000);
    const double desThreshold = get_Al_threshold(desCurve, 0, 4000);
    const int count = get_Al_peakPoints_counts(srcCurve);
    if (count < 0)
        return QStringLiteral(" Al-2 peaks counts checking failed");
    // Without a second peak there is nothing to stretch by, which counts as done and not as a
    // failure.
    if (count < 2)
        return QStringLiteral("done");
    // The centres of the second peaks.
    const double h = getCenter_of_HHW(srcCurve, srcThreshold, 1, 300);
    const double o = getCenter_of_HHW(desCurve, desThreshold, 1, 300);
    if (!(h > 0) || !(o > 0))
        return QStringLiteral("HHW must > 0, HHW_of_srcCurve=") + QString::number(h, 'g', 6) +
               QStringLiteral(", HHW_of_desCurve=") + QString::number(o, 'g', 6);
    // On a linear depth axis the power is not checked, so a centre at 1, where a logarithm is 0,
    // is refused just in logarithmic mode.
    const double power = std::log(h) / std::log(o);
    if (isXlogMode() && !(std::isfinite(power) && power > 0))
        return QStringLiteral("fail__ peak align by magnify cannot stretch ") +
               QString::number(h, 'g', 6) + QStringLiteral(" onto ") + QString::number(o, 'g', 6);
    // Centres at 1100 and 1000 give 1.1, and 1100 divided by it is 1000.
    m_host.scaleGroupKeys(srcCurve, power, h / o, firstKey(srcCurve));
    return QStringLiteral("done");
}

// Chooses the method by the number of peaks on Al-2: two or more allow a stretch by the second
// peak, fewer leave the alignment to the In curves.
QString AlignmentProcedures::do_Al2_PeakAlign_Al1(QCPGraph* Al2_Curve, QCPGraph* Al1_Curve,
                                                  QString mqwRatio)
{
    qCDebug(lcTrace) << "QString VorlixWorkbench::do_Al2_PeakAlign_Al1(QCPGraph*, QCPGraph*, QString) "
                "{ START";
    const int count = get_Al_peakPoints_counts(Al2_Curve);
    qCDebug(lcTrace) << "1. Al-2 peaks:" << count;
    QString result;
    if (count < 0)
        result = QStringLiteral(" Al-2 peaks counts checking failed");
    else if (count < 2)
        result = doMQWAlign(m_host.curveRegistry().find(QStringLiteral("In-2")),
                            m_host.curveRegistry().find(QStringLiteral("In-1")), mqwRatio);
    else
        result = do_PeakAlign_by_Magnify(Al2_Curve, Al1_Curve);
    qCDebug(lcTrace) << "2. result:" << result;
    qCDebug(lcTrace)
        << "QString VorlixWorkbench::do_Al2_PeakAlign_Al1(QCPGraph*, QCPGraph*, QString) { END";
    return result;
}

// Aligns the quantum well block in two phases. The first stretch starts from depth 0 and brings
// the first anchor into place, the second starts just before it and brings in the last anchor.
// When phase 2 fails, the stretch of phase 1 stays applied.
QString AlignmentProcedures::doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString mqwRatio)
{
    qCDebug(lcTrace) << "QString VorlixWorkbench::doMQWAlign(QCPGraph*, QCPGraph*, QString) { START";
    if (!srcCurve || !desCurve)
        return QStringLiteral("[warning] srcCurve or desCurve is nullptr");
    // The beginning of the failure text; the lambdas below add the reason, and the failing paths
    // after them return it.
    QString text = QStringLiteral("Oops! somthing wrong \n[MQWAlign] \n");
    const AlignmentTuning& tuning = m_state.tuning;
    bool ok = false;
    double ratio = mqwRatio.toDouble(&ok);
    // A text that is no number, or a value not strictly between 0 and 1, falls back to the tuned
    // ratio: 0.5 is used as given, while 1 or an empty text is replaced.
    if (!ok || !(ratio > 0 && ratio < 1))
        ratio = tuning.In_thresholdRatio;
    // Both thresholds are found once, so the two phases measure at the same levels.
    const double srcThreshold = get_In_Threshold(srcCurve, ratio);
    const double desThreshold = get_In_Threshold(desCurve, ratio);
    const double gap = tuning.relationship_bottomPeakGap;
    // The left and right boundaries stand for the peak centres onto In-1 and from InN-VII.
    const bool byBoundaries = desCurve->name().contains(QLatin1String("In-1")) ||
                              srcCurve->name().contains(QLatin1String("InN-VII"));

    // One anchor of the block on both curves: the first or the last.
    const auto anchorPair = [&](bool last, double* srcKey, double* desKey) {
        // Boundaries and peaks are measured anew on each call, because phase 1 moves the source
        // before the last anchor is read.
        const QList<double> srcBounds = getBoundaryPos_of_threshold(srcCurve, srcThreshold, -1);
        const QList<double> desBounds = getBoundaryPos_of_threshold(desCurve, desThreshold, -1);
        qCDebug(lcTrace) << "MQW boundaries" << srcBounds << desBounds;
        QList<QCPGraphData> srcPeaks = getPeakPoints_AboveThreshold(srcCurve, srcThreshold, gap);
        // Peaks are required even when the boundaries supply the anchors.
        if (!peakCountsChecking(srcCurve, &srcPeaks, srcThreshold, gap) || srcPeaks.isEmpty()) {
            text += srcCurve->name() + QStringLiteral(" cannot get peaks");
            return false;
        }
        QList<QCPGraphData> desPeaks = getPeakPoints_AboveThreshold(desCurve, desThreshold, gap);
        if (!peakCountsChecking(desCurve, &desPeaks, desThreshold, gap) || desPeaks.isEmpty()) {
            text += desCurve->name() + QStringLiteral(" cannot get peaks");
            return false;
        }
        // A list that is too short gives 0 here. As a destination anchor in phase 1 that makes the
        // factor infinite or no number, and the check refuses it.
        if (byBoundaries) {
            *srcKey = srcBounds.value(last ? 1 : 0);
            *desKey = desBounds.value(last ? 1 : 0);
        } else {
            *srcKey = getCenter_of_HHW_by_localMaxima(srcCurve,
                                                      last ? srcPeaks.last() : srcPeaks.first());
            *desKey = getCenter_of_HHW_by_localMaxima(desCurve,
                                                      last ? desPeaks.last() : desPeaks.first());
        }
        return true;
    };

    // The centre finders answer a negative code when a peak has no valley
    // on a side; two such codes would make a factor of two failures.
    const auto neither = [&](double srcKey, double desKey, const QString& which) {
        // One negative code alone is let through, because it makes the factor negative and the
        // check on the factor refuses that. Two would cancel out to a positive one.
        if (!(srcKey < 0 && desKey < 0))
            return false;
        text += srcCurve->name() + QStringLiteral(" and ") + desCurve->name() +
                QStringLiteral(" have no centre of their ") + which + QStringLiteral(" peak \n");
        return true;
    };
    double cs = 0, cd = 0;
    if (!anchorPair(false, &cs, &cd) || neither(cs, cd, QStringLiteral("first")))
        return text;
    // Anchors at 220 and 200 give 1.1.
    const double magnify1 = cs / cd;
    const double power1 = mqwPower(cs, cd);
    qCDebug(lcTrace) << "phase 1:" << cs << cd << "power" << power1 << "magnify" << magnify1;
    // A factor that is not a finite positive number would turn the group
    // over or away (the power on a logarithmic depth axis, else the magnify).
    const bool xLog = isXlogMode();
    const auto unusable = [xLog](double magnify, double power) {
        // Written as a negated comparison so that a factor that is no number is refused too.
        return !(magnify > 0) || !std::isfinite(magnify) ||
               (xLog && !(std::isfinite(power) && power > 0));
    };
    if (unusable(magnify1, power1))
        return text + QStringLiteral("Phase 1 align: scale_magnify < 0 \n"
                                     "Let us skip this action by doing nothing, okay? : | \n");
    m_host.scaleGroupKeys(srcCurve, power1, magnify1, 0);

    double es = 0, ed = 0;
    if (!anchorPair(true, &es, &ed) || neither(es, ed, QStringLiteral("last")))
        return text;
    // The source's first anchor now lies on cd, so the second stretch starts 1 to the left of it.
    // With cd 200 the line is 199; anchors at 519 and 479 give 320 / 280, about 1.14, and the
    // first anchor's distance of 1 becomes 0.875. It moves by an eighth while the last moves by
    // 40.
    const double line = cd - 1;
    const double magnify2 = (es - line) / (ed - line);
    // Taken from the distances to the line, not from the keys. A distance of 1 stays 1 under any
    // power, so on a logarithmic axis the first anchor holds its place.
    const double power2 = mqwPower(es - line, ed - line);
    qCDebug(lcTrace) << "phase 2:" << es << ed << "line" << line << "power" << power2 << "magnify"
             << magnify2;
    if (unusable(magnify2, power2))
        return text + QStringLiteral("Phase 2: scale_magnify < 0 \n"
                                     "Phase 2 align: scale_magnify < 0 \n"
                                     "Let us skip this action for now but don't forget to check "
                                     "it later. \n");
    m_host.scaleGroupKeys(srcCurve, power2, magnify2, line);
    qCDebug(lcTrace) << "QString VorlixWorkbench::doMQWAlign(QCPGraph*, QCPGraph*, QString) { END";
    return QStringLiteral("done");
}

// --- Feature points of the MQW block ---

double AlignmentProcedures::getCenter_of_MQW(QCPGraph* graph, double peakThreshold, int peakGap)
{
    // A curve without points, a failed peak check and a block without peaks all answer 0, so
    // callers cannot tell them apart.
    if (!graphHoldsPoints(graph))
        return 0;
    QList<QCPGraphData> peaks = getPeakPoints_AboveThreshold(graph, peakThreshold, peakGap);
    if (!peakCountsChecking(graph, &peaks, peakThreshold, peakGap) || peaks.isEmpty())
        return 0;
    // With a single peak the first and the last are the same point, and the block is searched
    // around it.
    const double center = MqwBlock::center(curveView(graph, isXlogMode(), isYlogMode()),
                                           {peaks.first().key, peaks.first().value},
                                           {peaks.last().key, peaks.last().value}, peakThreshold);
    // 0 is the not-found answer of the block finders.
    return std::isfinite(center) ? center : 0;
}

// Gives the positions where the block reaches bottom_threshold outside its outermost peaks. An
// empty list stands for each failure.
QList<double> AlignmentProcedures::get_MQWBottomPos_of_threshold(QCPGraph* In_Curve,
                                                                 double bottom_threshold)
{
    if (!In_Curve) {
        qCDebug(lcTrace) << "oops! In_Curve is NUL";
        return {};
    }
    // Matches the substring, so InN curves are accepted too.
    if (!In_Curve->name().contains(QLatin1String("In"))) {
        qCDebug(lcTrace) << "ouch! Curve is not In-*";
        return {};
    }
    const double gap = m_state.tuning.relationship_bottomPeakGap;
    // Two levels are at work: the one from 0.66667 finds the peaks that mark the block, while
    // bottom_threshold is used for the positions themselves.
    const double threshold = get_In_Threshold(In_Curve, 0.66667);
    QList<QCPGraphData> peaks = getPeakPoints_AboveThreshold(In_Curve, threshold, gap);
    qCDebug(lcTrace) << "In peaks:" << peaks.size();
    if (!peakCountsChecking(In_Curve, &peaks, threshold, gap) || peaks.isEmpty()) {
        qCDebug(lcTrace) << "oh~ peak counts checking failed";
        return {};
    }
    return MqwBlock::bottomPositions(curveView(In_Curve, isXlogMode(), isYlogMode()),
                                     peaks.first().key, peaks.last().key, bottom_threshold)
        .toList();
}

// --- Peak align of two Al or two Si curves ---

QString AlignmentProcedures::doPeakAlign(QCPGraph* movableCurve, QCPGraph* freezeCurve,
                                         double peak_threshold)
{
    if (!graphHoldsPoints(movableCurve) || !graphHoldsPoints(freezeCurve))
        return QStringLiteral("fail__ peak align needs two curves with points");
    // Both first peaks are measured at the one threshold the caller gives, not at a level of their
    // own.
    const double moving = getCenter_of_HHW(movableCurve, peak_threshold, 0, 300);
    const double fixed = getCenter_of_HHW(freezeCurve, peak_threshold, 0, 300);
    // 0 stands for a first peak that is not there: a move by it would carry
    // the group off by a whole depth.
    if (moving == 0 || fixed == 0 || !std::isfinite(moving) || !std::isfinite(fixed))
        return QStringLiteral("fail__ no half-height centre of a first peak above ") +
               QString::number(peak_threshold, 'g', 6) + QStringLiteral(" on ") +
               (moving == 0 || !std::isfinite(moving) ? movableCurve->name() : freezeCurve->name());
    // A move without a stretch: centres at 520 and 500 give 20, the amount by which the group lies
    // too far right.
    m_host.shiftGroupKeys(movableCurve, moving - fixed);
    return QStringLiteral("done");
}

// Aligns two Al curves by cutting each at its quantum well bottom and moving the source's halves
// separately, so the left and right peaks can both meet their counterparts. The destination is cut
// and merged again as well.
bool AlignmentProcedures::do_Al_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString* failure)
{
    if (!graphHoldsPoints(srcCurve) || !graphHoldsPoints(desCurve))
        return false;
    const AlignmentTuning& tuning = m_state.tuning;
    double srcThreshold = 0, desThreshold = 0;
    QList<QCPGraphData> srcPeaks, desPeaks;
    // The second curve is not checked when the first fails, so a user who cancels is not asked
    // again.
    if (!checkedAlPeaks(*this, srcCurve, &srcThreshold, &srcPeaks) ||
        !checkedAlPeaks(*this, desCurve, &desThreshold, &desPeaks))
        return false;
    // Both bottoms are found before anything is cut, so a missing one leaves both curves
    // untouched.
    const QCPGraphData srcBottom =
        getQW_BottomPoint(srcCurve, srcThreshold, tuning.peakAlign_QWBottomLowThreshold);
    const QCPGraphData desBottom =
        getQW_BottomPoint(desCurve, desThreshold, tuning.peakAlign_QWBottomLowThreshold);
    // (0, 0) is the bottom that is not there; splitting there would align nothing.
    if ((srcBottom.key == 0 && srcBottom.value == 0) ||
        (desBottom.key == 0 && desBottom.value == 0))
        return false;
    // The names outlive the split. They lead to the halves below and later to the check that both
    // curves are whole again.
    const QString srcName = srcCurve->name(), desName = desCurve->name();
    m_host.splitGroupAt(srcCurve, srcBottom);
    m_host.splitGroupAt(desCurve, desBottom);
    const auto [srcLeft, srcRight] = splitHalvesOf(*this, srcName);
    const auto [desLeft, desRight] = splitHalvesOf(*this, desName);
    // Both halves take the source's threshold. Their four centres are found
    // before either half moves, so a half without a peak leaves the whole
    // group where it was.
    const auto centred = [&](QCPGraph* piece) {
        const double centre = piece ? getCenter_of_HHW(piece, srcThreshold, 0, 300) : 0;
        return centre != 0 && std::isfinite(centre);
    };
    // Both texts stay empty when a centre is missing, which makes the final comparison false
    // although the merges still run.
    QString left, right;
    if (centred(srcLeft) && centred(desLeft) && centred(srcRight) && centred(desRight)) {
        left = doPeakAlign(srcLeft, desLeft, srcThreshold);
        right = doPeakAlign(srcRight, desRight, srcThreshold);
    }
    qCDebug(lcTrace) << "Al peak align halves:" << left << right;
    // The merges stand before every return that follows the split; leaving earlier would keep the
    // curves in pieces.
    if (srcLeft)
        m_host.mergePieces(srcLeft);
    if (desLeft)
        m_host.mergePieces(desLeft);
    // Halves that now overlap are not merged: the align has failed.
    const QString unmerged = unmergedPiecesFailure({srcName, desName});
    if (!unmerged.isEmpty()) {
        // The text is optional and written just for a failed merge. A caller that gets false with
        // an unchanged text knows that the align failed for another reason.
        if (failure)
            *failure = unmerged;
        return false;
    }
    return left == QLatin1String("done") && right == QLatin1String("done");
}

// Shifts the silicon group, in two parts when the source needs a split at the last In-4 peak and
// as a whole otherwise. True means that the align was carried through, not that a shift took
// place.
bool AlignmentProcedures::do_Si_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!graphHoldsPoints(srcCurve) || !graphHoldsPoints(desCurve))
        return false;
    // The last In-4 peak is needed even if no split follows, since it decides whether there is
    // one.
    const double lastInPeak = get_In_LastPeak(QStringLiteral("In-4"));
    if (lastInPeak == 0)
        return false;
    // A centre that is no number (no crossing of the Si level) moves nothing.
    const auto shiftBy = [this](QCPGraph* curve, double a, double b) {
        if (curve && std::isfinite(a) && std::isfinite(b))
            m_host.shiftGroupKeys(curve, a - b);
    };
    // The source alone decides. The destination is then cut at the same depth, so that the halves
    // cover matching parts.
    if (Si_NeedSplit(srcCurve, lastInPeak)) {
        const QString srcName = srcCurve->name(), desName = desCurve->name();
        m_host.splitSilicon(srcCurve, lastInPeak);
        m_host.splitSilicon(desCurve, lastInPeak);
        const auto [srcLeft, srcRight] = splitHalvesOf(*this, srcName);
        const auto [desLeft, desRight] = splitHalvesOf(*this, desName);
        // The left halves are compared by their peak centres and the right ones by the position of
        // their highest average. A missing half skips its own shift and leaves the other to go
        // ahead.
        if (srcLeft && desLeft)
            shiftBy(srcLeft, get_Si_Center_of_Peak(srcLeft, lastInPeak),
                    get_Si_Center_of_Peak(desLeft, lastInPeak));
        if (srcRight && desRight)
            shiftBy(srcRight, getHighestAverage_xPos(srcRight), getHighestAverage_xPos(desRight));
        if (srcLeft)
            m_host.mergePieces(srcLeft);
        if (desLeft)
            m_host.mergePieces(desLeft);
    } else {
        // Without a split the whole curve follows the measure used for right halves.
        shiftBy(srcCurve, getHighestAverage_xPos(srcCurve), getHighestAverage_xPos(desCurve));
    }
    m_host.redraw();
    return true;
}

// Stretches a single Al peak by four anchors per curve, beginning at startLine. Missing curves, a
// bad index or type and failed checks return their own text.
QString AlignmentProcedures::do_Al_SinglePeakAlign(QCPGraph* src_Al_Curve, QCPGraph* des_Al_Curve,
                                                   int peakIndex, double startLine, QString type)
{
    if (!src_Al_Curve)
        return QStringLiteral("src_Al_Curve cannot be found");
    if (!des_Al_Curve)
        return QStringLiteral("des_Al_Curve cannot be found");
    if (peakIndex < 0)
        return QStringLiteral("peakIndex < 0");
    // Checked before the peaks are measured, so a wrong type does not bring up the peak check
    // first.
    if (type != QLatin1String("half_L") && type != QLatin1String("half_R") &&
        type != QLatin1String("full"))
        return QStringLiteral(" type cannot be reconigzed in do_Al_SinglePeakAlign()");
    double srcThreshold = 0, desThreshold = 0;
    QList<QCPGraphData> srcPeaks, desPeaks;
    if (!checkedAlPeaks(*this, src_Al_Curve, &srcThreshold, &srcPeaks))
        return QStringLiteral("src peak counts checking faild in do_Al_SinglePeakAlign");
    if (!checkedAlPeaks(*this, des_Al_Curve, &desThreshold, &desPeaks))
        return QStringLiteral("des peak counts checking faild in do_Al_SinglePeakAlign");
    // The two lists can differ in length, so the index has to fit both.
    if (peakIndex >= srcPeaks.size())
        return QStringLiteral(
            "peakIndex > srcCurve_PeakPointsList.count() in do_Al_SinglePeakAlign");
    if (peakIndex >= desPeaks.size())
        return QStringLiteral(
            "peakIndex > desCurve_PeakPointsList.count() in do_Al_SinglePeakAlign");
    // The thresholds found above just locate the peaks; the anchors of both curves are taken at
    // this one tuned level.
    const double anchorThreshold = m_state.tuning.singlePeakAlign_anchorThreshold;
    // The list comes back as a raw pointer that has to be freed here, also on the way out after a
    // refused stretch.
    const std::unique_ptr<QList<double>> srcAnchors(
        get_4_AnchorIndices(src_Al_Curve, srcPeaks[peakIndex].key, anchorThreshold));
    const std::unique_ptr<QList<double>> desAnchors(
        get_4_AnchorIndices(des_Al_Curve, desPeaks[peakIndex].key, anchorThreshold));
    const QString result = do_bowlCover_Align(src_Al_Curve, srcAnchors.get(), des_Al_Curve,
                                              desAnchors.get(), startLine, type);
    // The user sees the refusal; the caller goes on with its next peak.
    if (result != QLatin1String("done"))
        m_host.prompts().message(QMessageBox::Warning, QStringLiteral("Warning"), result);
    return QStringLiteral("done");
}

// --- Peak by peak onto a reference Al curve ---

namespace {
// The stretch of a peak align from a line: (line - h) / (line - g), 1 when
// negative, and the ratio of the logarithms.
struct PeakStretch
{
    // The defaults describe no stretch at all, but usable starts as false, so an unfilled result
    // is not applied.
    double magnify = 1.0;
    double power = 1.0;
    bool usable = false;
};

PeakStretch peakStretchFrom(double line, double h, double g, bool xLog)
{
    PeakStretch s;
    s.magnify = (line - h) / (line - g);
    // Centres on different sides of the line would turn the curve over. With 1 a linear axis
    // leaves the keys in place and the step still counts as usable.
    if (s.magnify < 0)
        s.magnify = 1;
    s.power = std::log10(line - h) / std::log10(line - g);
    // A logarithmic depth axis takes the power, which is no number when the
    // centres lie right of the line: keys raised to it would be lost.
    s.usable = std::isfinite(s.magnify) && s.magnify > 0 &&
               (!xLog || (std::isfinite(s.power) && s.power > 0));
    return s;
}
} // namespace

// Brings one peak onto the same peak of a reference curve. Peak 0 stretches the whole group; a
// later one stretches the part right of a split behind the peak before it. A negative
// splitLine_pos has the split found from the curve.
QString AlignmentProcedures::auto_peakAlign(QCPGraph* Al3_Curve, int interest_peak_index,
                                            double splitLine_pos, QCPGraph* designateGraph)
{
    if (!Al3_Curve)
        return QStringLiteral("Al3_Curve is nullptr");
    const double gap = m_state.tuning.peakAlign_gapTolerance;
    const double threshold = get_Al_threshold(Al3_Curve, 0, 4000);
    QList<QCPGraphData> peaks = getPeakPoints_AboveThreshold(Al3_Curve, threshold, gap);
    if (!peakCountsChecking(Al3_Curve, &peaks, threshold, gap))
        return QStringLiteral(" Al-3 peaks counts checking failed");
    // A designated curve counts just when it is named Al-MERGED. With another name it is ignored
    // and a lower-numbered Al curve is looked for.
    QCPGraph* reference =
        designateGraph && designateGraph->name() == QLatin1String("Al-MERGED")
            ? designateGraph
            : select_Proper_PeakAlign_Al_Curve_for(Al3_Curve, interest_peak_index);
    if (!reference)
        return QStringLiteral("somthing wrong: select_Proper_PeakAlign_Al_Curve_for is nullptr");
    const int k = interest_peak_index;
    const double h = getCenter_of_HHW(Al3_Curve, threshold, k, 300);
    const double g = getCenter_of_HHW(reference, get_Al_threshold(reference, 0, 4000), k, 300);
    // The bound is there for peaks[k - 1] below, so k equal to the count passes it; whether peak k
    // itself exists is told by its centre.
    if (h == 0 || g == 0 || k > peaks.size())
        return QStringLiteral("fail__ no half-height centre of peak ") + QString::number(k) +
               QStringLiteral(" on ") + (h == 0 ? Al3_Curve->name() : reference->name());

    if (k == 0) {
        const double first = firstKey(Al3_Curve);
        // Calculated before an edit is opened or a notice sent, so a refusal leaves no entry in
        // the undo history.
        const PeakStretch s = peakStretchFrom(first, h, g, isXlogMode());
        if (!s.usable)
            return QStringLiteral("fail__ peak 0 of ") + Al3_Curve->name() +
                   QStringLiteral(" cannot be stretched from its first point");
        emit m_host.notices().peakAlign_undoStamp(
            0, m_host.beginCompoundEdit(QStringLiteral("Peak 0")));
        // Sent before the stretch, while the keys are still the old ones.
        emit m_host.notices().record_AllCutPointIndex();
        m_host.scaleGroupKeys(Al3_Curve, s.power, s.magnify, first);
        emit m_host.notices().renew_SplitLines();
        // The notice takes the inverse: a magnify of 1.25, which draws distances together, is
        // reported as 0.8.
        emit m_host.notices().renew_MagnifyValue(1, 1 / s.magnify);
        m_host.endCompoundEdit();
        return QStringLiteral("done");
    }

    QCPGraphData split(splitLine_pos, 0);
    if (splitLine_pos < 0) {
        // The split goes to the foot of the falling edge of the preceding peak, which keeps that
        // peak, already aligned, in the left piece.
        split = getFallingEdgeBottonPoint(Al3_Curve, peaks[k - 1], threshold);
        // A foot at the curve's last point would leave nothing to the right to stretch.
        if (split.key == lastKey(Al3_Curve))
            return QStringLiteral("Oh no!! I cannot recongize this Al curve : (");
    }
    // Saved for finding the halves and for the messages, since the curve is replaced by the split.
    const QString name = Al3_Curve->name();
    emit m_host.notices().peakSplit_undoStamp(
        splitLine_pos, m_host.beginCompoundEdit(QStringLiteral("Line ") + QString::number(k)));
    emit m_host.notices().peakSplit_got_cutPointIndex(splitLine_pos,
                                                      m_host.cutPointIndex(name, splitLine_pos));
    m_host.splitGroupAt(Al3_Curve, split);
    // Closes the split as its own undo step, so it can be undone apart from the stretch and a
    // failed split returns with no edit open.
    m_host.endCompoundEdit();
    const auto [left, right] = splitHalvesOf(*this, name);
    if (!left || !right)
        return QStringLiteral("fail__ ") + name + QStringLiteral(" could not be split at ") +
               QString::number(split.key, 'g', 6);
    emit m_host.notices().peakAlign_undoStamp(
        k, m_host.beginCompoundEdit(QStringLiteral("Peak ") + QString::number(k + 1)));
    const PeakStretch s = peakStretchFrom(firstKey(right), h, g, isXlogMode());
    // An unusable stretch is skipped without returning, because the halves still have to be
    // merged.
    if (s.usable)
        m_host.scaleGroupKeys(right, s.power, s.magnify, split.key);
    const QString unmerged = mergeBackFailure(left, name);
    if (!unmerged.isEmpty()) {
        // From here on each return has to close the edit opened for the stretch.
        m_host.endCompoundEdit();
        return unmerged;
    }
    // A centre on the split point gives no stretch: the pieces are whole
    // again, but the peak did not move.
    if (!s.usable) {
        m_host.endCompoundEdit();
        return QStringLiteral("fail__ peak ") + QString::number(k) + QStringLiteral(" of ") + name +
               QStringLiteral(" cannot be stretched from ") + QString::number(split.key, 'g', 6);
    }
    // The notices go out after the merge, when the whole curve can be found under its name again.
    emit m_host.notices().renew_SplitLines();
    emit m_host.notices().renew_MagnifyValue(k + 1, 1 / s.magnify);
    m_host.endCompoundEdit();
    return QStringLiteral("done");
}

// Aligns the peaks one after another from the left. The first failure ends the run with its text,
// and the peaks moved before it stay moved.
QString AlignmentProcedures::do_Al3_PeakAlign_Al2(QCPGraph* Al3_Curve, QCPGraph* Al2_Curve)
{
    if (!Al3_Curve)
        return QStringLiteral("Al3_Curve is nullptr");
    const QString name = Al3_Curve->name();
    // Counted once before the loop. The stretches change where peaks lie, and the loop relies on
    // their number staying the same.
    const int count = get_Al_peakPoints_counts(Al3_Curve);
    if (count < 0)
        return QStringLiteral(" Al-3 peaks counts checking failed");
    // The splits and merges replace the curve: look it up again for each peak.
    for (int i = 0; i < count; ++i) {
        // The -1 has each split found from the curve itself. Al2_Curve is passed as the designated
        // reference.
        const QString result = auto_peakAlign(m_host.curveRegistry().find(name), i, -1, Al2_Curve);
        if (result != QLatin1String("done"))
            return result;
    }
    return QStringLiteral("done");
}
