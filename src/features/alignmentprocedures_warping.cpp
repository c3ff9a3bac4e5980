// Dynamic time warping: the chart-facing forms of
// DynamicTimeWarping and the list conversions around them.
#include "features/alignmentprocedures.h"

#include "features/alignmenthost.h"
#include "features/alignmentstate.h"

#include <QDebug>

#include "features/anchorfinders.h"
#include "features/dynamictimewarping.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
QVector<double> warpVector(const QList<double>& list)
{
    return list.toVector();
}

QList<QPoint> warpPairs(const DynamicTimeWarping::Path& path)
{
    return path.pairs.toList();
}
} // namespace

// Compares bare values, so the y axis mode has no influence; the overloads that take positions do
// pass it on. The table grows with the product of both lengths, 1000 by 1000 points being a
// million cells, which is why the limit from the tuning goes along.
QVarLengthArray<QVarLengthArray<QString>>
AlignmentProcedures::retrieve_DynamicTimeWarping_BackTrackTable(QList<double> curve1,
                                                                QList<double> curve2)
{
    return DynamicTimeWarping::textTable(DynamicTimeWarping::table(
        warpVector(curve1), warpVector(curve2), m_state.tuning.warpingCellLimit));
}

// Each curve comes as two parallel lists, where entry i of x and entry i of y form one point.
QVarLengthArray<QVarLengthArray<QString>>
AlignmentProcedures::retrieve_DynamicTimeWarping_BackTrackTable(QList<double> c1_x,
                                                                QList<double> c1_y,
                                                                QList<double> c2_x,
                                                                QList<double> c2_y)
{
    return DynamicTimeWarping::textTable(
        DynamicTimeWarping::table(warpVector(c1_x), warpVector(c1_y), warpVector(c2_x),
                                  warpVector(c2_y), isYlogMode(), m_state.tuning.warpingCellLimit));
}

// The lists are only read and stay with the caller; if either is null the table is empty.
QVarLengthArray<QVarLengthArray<QString>>
AlignmentProcedures::retrieve_DynamicTimeWarping_BackTrackTable(QList<QPointF>* c1,
                                                                QList<QPointF>* c2)
{
    if (!c1 || !c2)
        return {};
    return DynamicTimeWarping::textTable(DynamicTimeWarping::table(
        c1->toVector(), c2->toVector(), isYlogMode(), m_state.tuning.warpingCellLimit));
}

// Works on a table fetched earlier from one of the methods above, so a caller can show the table
// and trace its path without computing the costs twice.
QList<QPoint> AlignmentProcedures::retrieve_WarpingPath_elements(
    QVarLengthArray<QVarLengthArray<QString>> backtrackArray)
{
    return warpPairs(DynamicTimeWarping::path(backtrackArray));
}

// Goes straight from the curves to the path, without the text table. In each pair x is an index
// into the source curve and y one into the destination curve.
QList<QPoint> AlignmentProcedures::get_warpingPath_Indices(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve || !desCurve)
        return {};
    qCDebug(lcTrace) << "get_warpingPath_Indices 1";
    const DynamicTimeWarping::Path path = DynamicTimeWarping::warp(
        curveView(srcCurve, isXlogMode(), isYlogMode()),
        curveView(desCurve, isXlogMode(), isYlogMode()), m_state.tuning.warpingCellLimit);
    qCDebug(lcTrace) << "get_warpingPath_Indices 5 warpingPath_index: " << path.pairs.size();
    return warpPairs(path);
}

// Takes single values without an axis mode; the two overloads below compare points and depend on
// the plot's y mode.
double AlignmentProcedures::local_Cost_Measure(double signal_1, double signal_2)
{
    return DynamicTimeWarping::localCost(signal_1, signal_2);
}

double AlignmentProcedures::local_Cost_Measure(double s1_x, double s1_y, double s2_x, double s2_y)
{
    return DynamicTimeWarping::localCost(s1_x, s1_y, s2_x, s2_y, isYlogMode());
}

double AlignmentProcedures::local_Cost_Measure(QPointF signal_1, QPointF signal_2)
{
    return DynamicTimeWarping::localCost(signal_1, signal_2, isYlogMode());
}

// Builds n rows of m cells. Each row is a list of its own, so writing to one leaves the others
// alone. The caller owns the outer list and every row; deleting the outer list does not free the
// rows, so they must be deleted first.
QList<QList<double>*>* AlignmentProcedures::createMatrix(int n, int m, double initialValue)
{
    auto* rows = new QList<QList<double>*>();
    for (int i = 0; i < n; ++i) {
        auto* row = new QList<double>();
        // m may be negative; the row then stays empty, and the reserve is kept from getting a
        // negative size.
        row->reserve(std::max(m, 0));
        for (int j = 0; j < m; ++j)
            row->append(initialValue);
        rows->append(row);
    }
    return rows;
}

// Drops the depths but keeps the order, so index i in the list is point i of the curve.
QList<double> AlignmentProcedures::QCPDataMap_to_QList(QCPGraphDataContainer* qcpData)
{
    QList<double> values;
    if (!qcpData)
        return values;
    values.reserve(qcpData->size());
    for (auto it = qcpData->constBegin(); it != qcpData->constEnd(); ++it)
        values.append(it->value);
    return values;
}

// Writes all keys first and then all values: the points (1, 10) and (2, 20) become 1, 2, 10, 20.
// With n points, the value for the key at i stands at i + n.
QList<double>
AlignmentProcedures::QCPDataMap_to_QList_with_point_xy_info(QCPGraphDataContainer* qcpData)
{
    QList<double> combined;
    if (!qcpData)
        return combined;
    combined.reserve(2 * qcpData->size());
    for (auto it = qcpData->constBegin(); it != qcpData->constEnd(); ++it)
        combined.append(it->key);
    for (auto it = qcpData->constBegin(); it != qcpData->constEnd(); ++it)
        combined.append(it->value);
    return combined;
}

// Never returns null: a null container gives an empty list, which the caller must delete as well.
QList<QPointF>* AlignmentProcedures::QCPDataMap_to_QPointFList(QCPGraphDataContainer* qcpData)
{
    auto* points = new QList<QPointF>();
    if (!qcpData)
        return points;
    points->reserve(qcpData->size());
    for (auto it = qcpData->constBegin(); it != qcpData->constEnd(); ++it)
        points->append(QPointF(it->key, it->value));
    return points;
}

// In a combined anchor list the source entries come first and the destination entries second;
// get_backHalf_QList takes the latter.
QList<double> AlignmentProcedures::get_foreHalf_QList(QList<double> dataList)
{
    return AnchorFinders::sourceHalf(dataList);
}

QList<double> AlignmentProcedures::get_backHalf_QList(QList<double> dataList)
{
    return AnchorFinders::destinationHalf(dataList);
}

// Repeats are kept, as one source point may be matched to several destination points: the path (0,
// 0), (1, 0), (1, 1) gives 0, 1, 1. Entry i here therefore still belongs to entry i of
// wrapingPath_to_desAnchorIndices.
QList<double> AlignmentProcedures::wrapingPath_to_srcAnchorIndices(QList<QPoint> warpingPath_index)
{
    QList<double> xs;
    xs.reserve(warpingPath_index.size());
    for (const QPoint& p : warpingPath_index)
        xs.append(p.x());
    return xs;
}

// For the same path this gives 0, 0, 1. Dropping repeats in only one of the two lists would break
// the pairing.
QList<double> AlignmentProcedures::wrapingPath_to_desAnchorIndices(QList<QPoint> warpingPath_index)
{
    QList<double> ys;
    ys.reserve(warpingPath_index.size());
    for (const QPoint& p : warpingPath_index)
        ys.append(p.y());
    return ys;
}
