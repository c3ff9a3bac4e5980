// Anchor finders and the anchors collection: the
// chart-facing forms of AnchorFinders. Every list a finder answers is new and
// owned by the caller.
#include "features/alignmentprocedures.h"

#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentstate.h"

#include <QDebug>
#include <algorithm>

#include "features/anchorfinders.h"
#include "features/graphpoints.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
// Copies the finder's result onto the heap. An empty Indices still gives a non-null, empty list,
// so callers can tell "nothing found" from the nullptr that several methods below answer when they
// are refused their input.
QList<double>* newAnchorList(const AnchorFinders::Indices& indices)
{
    return new QList<double>(indices);
}
} // namespace

QList<double>* AlignmentProcedures::get_1_AnchorIndices(QCPGraph* curve, double peakPos)
{
    // A missing curve answers an empty list here, whereas get_touchPos_of_threshold and the
    // two-curve finders answer nullptr.
    if (!curve) {
        qCDebug(lcTrace) << "get_1_AnchorIndices cannot find curve";
        return new QList<double>();
    }
    // A negative position is only logged; the search still runs with it.
    if (peakPos < 0)
        qCDebug(lcTrace) << "get_1_AnchorIndices peakPos < 0";
    return newAnchorList(AnchorFinders::one(curveView(curve), peakPos));
}

// This finder and its 3- and 4-anchor siblings depend only on the curve and the caller's
// threshold. They read neither m_state.tuning nor the axis modes, unlike
// get_4_AnchorIndices_by_threshold.
QList<double>* AlignmentProcedures::get_2_AnchorIndices(QCPGraph* curve, double peakPos,
                                                        double threshold)
{
    return newAnchorList(AnchorFinders::two(curveView(curve), peakPos, threshold));
}

QList<double>* AlignmentProcedures::get_3_AnchorIndices(QCPGraph* curve, double peakPos,
                                                        double threshold)
{
    return newAnchorList(AnchorFinders::three(curveView(curve), peakPos, threshold));
}

QList<double>* AlignmentProcedures::get_4_AnchorIndices(QCPGraph* curve, double peakPos,
                                                        double threshold)
{
    return newAnchorList(AnchorFinders::four(curveView(curve), peakPos, threshold));
}

// Test the answer for nullptr before reading it: null means no curve or no result from the finder,
// while a result without entries arrives as an empty list.
QList<double>* AlignmentProcedures::get_touchPos_of_threshold(QCPGraph* curve, double threshold)
{
    if (!curve)
        return nullptr;
    const std::optional<QVector<double>> runs =
        AnchorFinders(m_state.tuning)
            .runsAboveThreshold(curveView(curve), curve->name(), threshold);
    return runs ? new QList<double>(runs->toList()) : nullptr;
}

QList<double>* AlignmentProcedures::get_4_AnchorIndices_by_threshold(QCPGraph* curve,
                                                                     double threshold)
{
    // The two failures differ: no curve gives an empty list, while a finder without an answer
    // gives nullptr at the end. A caller has to handle both.
    if (!curve) {
        qCDebug(lcTrace) << "get_4_AnchorIndices_by_threshold Oh Man, this curve is a nullptr";
        return new QList<double>();
    }
    // The view carries the current log modes of both axes, so switching an axis between two calls
    // can change the anchors found.
    const std::optional<AnchorFinders::Indices> anchors =
        AnchorFinders(m_state.tuning)
            .fourByThreshold(curveView(curve, isXlogMode(), isYlogMode()), curve->name(),
                             threshold);
    return anchors ? newAnchorList(*anchors) : nullptr;
}

QList<double>* AlignmentProcedures::get_Al_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    // Both names are read below, so both curves must exist. Nullptr therefore means a missing
    // curve, never an unsuccessful search.
    if (!srcCurve || !desCurve)
        return nullptr;
    // The modes are read once and shared, so both curves are compared on the same scale.
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    return newAnchorList(AnchorFinders(m_state.tuning)
                             .aluminium(curveView(srcCurve, xLog, yLog), srcCurve->name(),
                                        curveView(desCurve, xLog, yLog), desCurve->name()));
}

QList<double>* AlignmentProcedures::get_Al_AnchorIndices_by_threshold(QCPGraph* srcCurve,
                                                                      QCPGraph* desCurve)
{
    if (!srcCurve || !desCurve)
        return nullptr;
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    return newAnchorList(
        AnchorFinders(m_state.tuning)
            .aluminiumByThreshold(curveView(srcCurve, xLog, yLog), srcCurve->name(),
                                  curveView(desCurve, xLog, yLog), desCurve->name()));
}

QList<double>* AlignmentProcedures::get_C_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve || !desCurve)
        return nullptr;
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    // Only the destination's name reaches the carbon finder; the aluminium finders take both
    // names.
    return newAnchorList(AnchorFinders(m_state.tuning)
                             .carbon(curveView(srcCurve, xLog, yLog),
                                     curveView(desCurve, xLog, yLog), desCurve->name()));
}

// Nothing is returned, so the caller's own two lists carry the result. If either is null, the
// other is left as it was.
void AlignmentProcedures::equlalize_Src_Des_AnchorIndices_Length(
    QList<double>* src_Al_Curve_AnchorIndices_Collection,
    QList<double>* des_Al_Curve_AnchorIndices_Collection)
{
    if (src_Al_Curve_AnchorIndices_Collection && des_Al_Curve_AnchorIndices_Collection)
        AnchorFinders::equalizeLength(*src_Al_Curve_AnchorIndices_Collection,
                                      *des_Al_Curve_AnchorIndices_Collection);
}

// Gives a second list and leaves the combined one alone, so the caller then has both to delete.
// Null input gives an empty list.
QList<double>* AlignmentProcedures::get_src_AnchorIndices(QList<double>* src_des_AnchorIndices)
{
    return newAnchorList(src_des_AnchorIndices ? AnchorFinders::sourceHalf(*src_des_AnchorIndices)
                                               : AnchorFinders::Indices());
}

QList<double>* AlignmentProcedures::get_des_AnchorIndices(QList<double>* src_des_AnchorIndices)
{
    return newAnchorList(src_des_AnchorIndices
                             ? AnchorFinders::destinationHalf(*src_des_AnchorIndices)
                             : AnchorFinders::Indices());
}

// Maps source anchors to destination anchors along the warping path. Both inputs stay with the
// caller, and the path is copied into a vector for the finder.
QList<double>*
AlignmentProcedures::get_des_AnchorIndices_by_Warping_Indices(QList<double>* src_AnchorIndices,
                                                              QList<QPoint>* warpingPath_indices)
{
    if (!src_AnchorIndices || !warpingPath_indices)
        return new QList<double>();
    return newAnchorList(
        AnchorFinders::destinationByWarping(*src_AnchorIndices, warpingPath_indices->toVector()));
}

void AlignmentProcedures::push_to_AncohorsMap(QString src_Curve,
                                              QList<double>* src_Si_AnchorIndices,
                                              QString des_Curve,
                                              QList<double>* des_Si_AnchorIndices,
                                              QMap<double, QList<double>>* anchorsMap)
{
    if (!anchorsMap || !src_Si_AnchorIndices || !des_Si_AnchorIndices)
        return;
    // The curves come by name, so their registry index and points are looked up here. The argument
    // order matters: source index, source points and source anchors, then destination index and
    // destination anchors.
    AnchorFinders::push(*anchorsMap, m_host.curveRegistry().indexOf(src_Curve),
                        curveView(m_host.curveRegistry().find(src_Curve)), *src_Si_AnchorIndices,
                        m_host.curveRegistry().indexOf(des_Curve), *des_Si_AnchorIndices);
}

// Answers a copy; edits to it reach the stored state only through setAnchorsAlignHistory.
QMap<QString, QMap<double, double>> AlignmentProcedures::getAnchorsAlignHistory()
{
    return m_state.anchorsAlignHistory;
}

// Replaces the whole history instead of merging into it, so add to the map from
// getAnchorsAlignHistory to keep older entries.
void AlignmentProcedures::setAnchorsAlignHistory(
    QMap<QString, QMap<double, double>> anchorsAlignHistory)
{
    m_state.anchorsAlignHistory = std::move(anchorsAlignHistory);
}

QList<QCPGraphData> AlignmentProcedures::get_Curve_CutPointsList(QCPGraph* curve)
{
    QList<QCPGraphData> points;
    // A curve that fails this check gives an empty list by value, so there is nothing to delete
    // and no null to test.
    if (!graphHoldsPoints(curve))
        return points;
    const NumericPoints cuts =
        AnchorFinders(m_state.tuning)
            .cutPoints(curveView(curve, isXlogMode(), isYlogMode()), curve->name());
    for (const NumericPoint& p : cuts)
        points.append(QCPGraphData(p.key, p.value));
    return points;
}

double AlignmentProcedures::get_similarityScore(QCPGraph* curve1, QCPGraph* curve2)
{
    // -1 marks a missing curve, so check for it before ranking scores.
    if (!curve1 || !curve2)
        return -1;
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    return AnchorFinders::similarityScore(curveView(curve1, xLog, yLog),
                                          curveView(curve2, xLog, yLog));
}

void AlignmentProcedures::show_curveAnchors(QString curveName, QList<double>* AnchorIndices)
{
    if (!AnchorIndices)
        return;
    // Anchors are indices stored as doubles, and int() drops any fraction: an entry of 12.7 is
    // logged as 12.7 but its position is looked up at index 12.
    for (int i = 0; i < AnchorIndices->size(); ++i)
        qCDebug(lcTrace) << "AnchorIndices " << i << ": " << AnchorIndices->at(i)
                 << " pos: " << get_pointPos_by_index(curveName, int(AnchorIndices->at(i)));
}
