// Silicon feature points and the indium frame of the
// silicon anchors: the chart-facing forms of SiliconFinders.
#include "features/alignmentprocedures.h"

#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentstate.h"
#include "platform/prompter.h"

#include <QDebug>
#include <limits>

#include "features/graphpoints.h"
#include "features/siliconfinders.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

// Only the value of highestPoint is used, not its key; without a graph that value comes back
// unchanged.
double AlignmentProcedures::getHighestAverage(QCPGraph* graph, QCPGraphData highestPoint)
{
    if (!graph)
        return highestPoint.value;
    return SiliconFinders::highestAverage(curveView(graph), highestPoint.value);
}

// The map is keyed by value, not by depth, and sorts ascending, so the highest points stand at its
// end. Points of equal value are all kept.
QMultiMap<double, QCPGraphData>
AlignmentProcedures::collect_Curve_HighestPeak_Y_value(QCPGraph* curve)
{
    QMultiMap<double, QCPGraphData> map;
    if (!curve)
        return map;
    const QMultiMap<double, NumericPoint> byValue = SiliconFinders::pointsByValue(curveView(curve));
    for (auto it = byValue.constBegin(); it != byValue.constEnd(); ++it)
        map.insert(it.key(), QCPGraphData(it.value().key, it.value().value));
    return map;
}

// Gives a depth, where getHighestAverage gives a value. NaN marks a null curve.
double AlignmentProcedures::getHighestAverage_xPos(QCPGraph* curve)
{
    if (!curve)
        return std::numeric_limits<double>::quiet_NaN();
    return SiliconFinders::highestAverageKey(curveView(curve));
}

// The finder is built anew on each call from the tuning held in the state, so a changed setting
// takes effect at the next call. The view is made without the plot's axis modes, unlike those for
// the peak centre and the walls below.
bool AlignmentProcedures::Si_NeedSplit(QCPGraph* Si_Curve, double startLine)
{
    if (!Si_Curve)
        return false;
    return SiliconFinders(m_state.tuning).needsSplit(curveView(Si_Curve), startLine);
}

double AlignmentProcedures::get_Si_Center_of_Peak(QCPGraph* Si_L_Curve, double startLine)
{
    // NaN is the mark for no curve here, while the two wall methods below use -1; a caller that
    // handles all three has to test for both.
    if (!Si_L_Curve)
        return std::numeric_limits<double>::quiet_NaN();
    return SiliconFinders(m_state.tuning)
        .centerOfPeak(curveView(Si_L_Curve, isXlogMode(), isYlogMode()), startLine);
}

// Looks only between startPos and endPos and reads the curve in the plot's present axis modes, so
// switching an axis to log can change the result.
double AlignmentProcedures::get_Si_WallTopPos(QCPGraph* curve, double startPos, double endPos)
{
    if (!curve)
        return -1;
    return SiliconFinders(m_state.tuning)
        .wallTop(curveView(curve, isXlogMode(), isYlogMode()), startPos, endPos);
}

double AlignmentProcedures::get_Si_WallBottomPos(QCPGraph* curve, double startPos, double endPos)
{
    if (!curve) {
        qCDebug(lcTrace) << "in VorlixWorkbench::get_Si_WallBottomPos";
        qCDebug(lcTrace) << "return by begin of function";
        return -1;
    }
    return SiliconFinders(m_state.tuning)
        .wallBottom(curveView(curve, isXlogMode(), isYlogMode()), startPos, endPos);
}

// Only the key of Si_StartPoint matters; its value is ignored.
int AlignmentProcedures::get_MQW_BottomPeakIndex(QCPGraphData Si_StartPoint,
                                                 QList<QCPGraphData> MQW_BottomPeakPoints_List)
{
    return SiliconFinders::mqwBottomPeakIndex(Si_StartPoint.key,
                                              numericPointsOf(MQW_BottomPeakPoints_List));
}

// The found index is applied to the original list, which works because the converted points keep
// its order. If nothing is found the user gets a warning and the result is the point (0, 0), so
// callers must take that point as no result.
QCPGraphData
AlignmentProcedures::get_Si_FirstLocalHigh_in_MQW(QList<QCPGraphData> Si_LocalMaxima_List,
                                                  QList<QCPGraphData> MQW_BottomPeakPoints_List)
{
    const int i = SiliconFinders::firstLocalHighInMqw(numericPointsOf(Si_LocalMaxima_List),
                                                      numericPointsOf(MQW_BottomPeakPoints_List));
    if (i < 0) {
        m_host.prompts().message(QMessageBox::Warning, QStringLiteral("Warning"),
                                 QStringLiteral("Si_StartPoint not found"));
        return QCPGraphData(0, 0);
    }
    return Si_LocalMaxima_List[i];
}

// Joins the two methods above: the first local high is found, then its key is located among the
// same peaks. If there is no high, the warning appears and the lookup runs with key 0.
int AlignmentProcedures::get_Si_FirstLocalHigh_Index_in_InN_MQW(
    QList<QCPGraphData> Si_LocalMaxima_List, QList<QCPGraphData> InN_BottomPeakPoints_List)
{
    return get_MQW_BottomPeakIndex(
        get_Si_FirstLocalHigh_in_MQW(Si_LocalMaxima_List, InN_BottomPeakPoints_List),
        InN_BottomPeakPoints_List);
}

// --- The indium frame ---

double AlignmentProcedures::get_In_LastPeak(QString In_CurveName)
{
    // Walks from the last graph to the first, so the latest matching curve wins. The name only has
    // to contain In_CurveName: with "In-4", "InN" and "In-4 b" in the list, a search for "In-4"
    // takes "In-4 b". Names containing "InN" are passed over.
    const QList<QCPGraph*> graphs = m_host.curveRegistry().graphs();
    for (int i = graphs.size() - 1; i >= 0; --i) {
        QCPGraph* curve = graphs[i];
        if (curve->name().contains(QLatin1String("InN")) || !curve->name().contains(In_CurveName))
            continue;
        const AlignmentTuning& tuning = m_state.tuning;
        const double threshold = get_In_Threshold(curve, tuning.In_thresholdRatio);
        QList<QCPGraphData> peaks =
            getPeakPoints_AboveThreshold(curve, threshold, tuning.relationship_bottomPeakGap);
        // The check receives the list by pointer, so peaks is read only afterwards; last() also
        // needs a list that is not empty.
        if (peakCountsChecking(curve, &peaks, threshold, tuning.relationship_bottomPeakGap))
            return peaks.last().key;
        // Only the first match is examined; when its peaks fail the check the search ends with 0
        // and no earlier curve is tried.
        return 0;
    }
    qCDebug(lcTrace) << ": cannot find " << In_CurveName;
    return 0;
}

// Mirrors get_In_LastPeak at the other end of the peak list, but returns the whole point and works
// on a given curve instead of a name. (0, 0) stands for no curve or for peaks that fail the check.
QCPGraphData AlignmentProcedures::get_In_FirstPeakPoint(QCPGraph* In_Curve)
{
    if (!In_Curve)
        return QCPGraphData(0, 0);
    const double gap = m_state.tuning.relationship_bottomPeakGap;
    // The ratio is fixed at 0.8 here, while get_In_LastPeak takes its own from the tuning, so
    // changing In_thresholdRatio moves the last peak but not the first.
    const double threshold = get_In_Threshold(In_Curve, 0.8);
    QList<QCPGraphData> peaks = getPeakPoints_AboveThreshold(In_Curve, threshold, gap);
    if (peakCountsChecking(In_Curve, &peaks, threshold, gap))
        return peaks.first();
    return QCPGraphData(0, 0);
}

// --- Silicon anchors ---

namespace {
// Common path of the six anchor methods below: it finds the indium peaks, reads both curves in the
// present axis modes and lets the finder choose the anchors for the area. The result is null when
// a curve is missing, so callers must test the pointer before the contents; otherwise they own the
// list.
QList<double>* siliconAnchorList(AlignmentProcedures& wb, QCPGraph* src, QCPGraph* des,
                                 SiliconFinders::Area area, bool needsIn4)
{
    if (!src || !des)
        return nullptr;
    double firstInPeak = 0;
    // Only areas that use the first indium peak insist on the In-4 curve. For the others
    // firstInPeak stays 0.
    if (needsIn4) {
        QCPGraph* in4 = wb.host().curveRegistry().find(QStringLiteral("In-4"));
        if (!in4)
            return nullptr;
        firstInPeak = wb.get_In_FirstPeakPoint(in4).key;
    }
    // This lookup matches part of a name and so may settle on another curve than the registry
    // search above. Finding none gives 0 and does not stop the anchors.
    const double lastInPeak = wb.get_In_LastPeak(QStringLiteral("In-4"));
    const bool xLog = wb.isXlogMode(), yLog = wb.isYlogMode();
    const AnchorFinders::Indices anchors =
        SiliconFinders(wb.state().tuning)
            .anchors(curveView(src, xLog, yLog), curveView(des, xLog, yLog), area, lastInPeak,
                     firstInPeak);
    return new QList<double>(anchors);
}
} // namespace

// Needs the first indium peak, so without an In-4 curve the result is null.
QList<double>* AlignmentProcedures::get_Si_Area1_AnchorIndices(QCPGraph* srcCurve,
                                                               QCPGraph* desCurve)
{
    return siliconAnchorList(*this, srcCurve, desCurve, SiliconFinders::Area1, true);
}

// This and the next two methods treat the same area and differ only in the rule handed to the
// finder: two anchors here, then one anchor by peak value, then one by half height.
QList<double>* AlignmentProcedures::get_Si_Area2_AnchorIndices(QCPGraph* srcCurve,
                                                               QCPGraph* desCurve)
{
    return siliconAnchorList(*this, srcCurve, desCurve, SiliconFinders::Area2Two, false);
}

QList<double>*
AlignmentProcedures::get_Si_Area2_AnchorIndices_OneAnchor_LocalMaxima(QCPGraph* srcCurve,
                                                                      QCPGraph* desCurve)
{
    return siliconAnchorList(*this, srcCurve, desCurve, SiliconFinders::Area2PeakValue, false);
}

QList<double>* AlignmentProcedures::get_Si_Area2_AnchorIndices_OneAnchor_HHW(QCPGraph* srcCurve,
                                                                             QCPGraph* desCurve)
{
    return siliconAnchorList(*this, srcCurve, desCurve, SiliconFinders::Area2HalfHeight, false);
}

QList<double>* AlignmentProcedures::get_Si_Area3_AnchorIndices(QCPGraph* srcCurve,
                                                               QCPGraph* desCurve)
{
    return siliconAnchorList(*this, srcCurve, desCurve, SiliconFinders::Area3, false);
}

// Like area 1, and unlike areas 2 and 3, this gives null when there is no In-4 curve.
QList<double>* AlignmentProcedures::get_Si_GroupAlign_Indices(QCPGraph* srcCurve,
                                                              QCPGraph* desCurve)
{
    return siliconAnchorList(*this, srcCurve, desCurve, SiliconFinders::GroupAlign, true);
}
