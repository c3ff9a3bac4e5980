#pragma once

#include <QList>
#include <QSet>
#include <QVector>

#include "numerics/curveview.h"
#include "numerics/numericpoint.h"
#include "plot/chartwidget.h"

// Curve data of the chart: one point per key, the later point winning where
// a key repeats, set in bulk.

inline bool isLogScaleAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

// Sets the graph's data from parallel key and value vectors (the shorter
// length counts). Points without a number as key are dropped.
void setGraphData(QCPGraph* graph, const QVector<double>& keys, const QVector<double>& values);
// The same from points; the vector is taken over.
void setGraphPoints(QCPGraph* graph, QVector<QCPGraphData> points);
void setGraphPoints(QCPGraph* graph, const NumericPoints& points);
// Room for `count` points of the chart, for a calculation to write its
// result into in place (PointSpan) and hand on with setGraphPoints. The
// points are not filled: every one must be written before it is read.
QVector<QCPGraphData> pointRoom(int count);
// Whether the graph's points are its own alone, so that a write in place
// changes no copy that an undo step or a data version shares.
bool pointsWritableInPlace(const QCPGraph* graph);
// Whether the plottable is named `name`, without the copy of its name that
// name() hands out (a look-up by name compares every curve of the chart).
bool isNamed(const QCPAbstractPlottable* plottable, const QString& name);
// The points in key order with one point per key, the later one of equal keys kept.
QVector<QCPGraphData> uniqueKeyPoints(QVector<QCPGraphData> points);

// A view of the graph's points for the core's searches, without copying;
// valid while the graph's data stays unchanged. Empty for a null graph.
CurveView curveView(const QCPGraph* graph, bool xLog = false, bool yLog = false);

// A copy of the graph's points, in key order.
QVector<QCPGraphData> graphPoints(const QCPGraph* graph);

// The smallest and the largest key of a graph that holds points.
double firstKey(const QCPGraph* graph);
double lastKey(const QCPGraph* graph);

// The version of a graph's points: which container holds them and which
// buffer. The buffer is held here, so while a version is kept every write to
// the points, in place or by replacement, leaves them in another buffer: a
// version that is still current means points that have not changed, known
// without reading them.
class CurveDataVersion
{
public:
    CurveDataVersion() = default;
    explicit CurveDataVersion(const QCPGraph* graph);
    bool isCurrentFor(const QCPGraph* graph) const;

private:
    QSharedPointer<QCPGraphDataContainer> m_container;
    // Shares the buffer with the graph's container.
    QCPGraphDataContainer m_points;
};

// Working copies are graphs that operations keep on the chart behind the
// scenes: they stay off the legend and out of every curve list.
void markWorkingCopy(QCPGraph* graph);
bool isWorkingCopy(const QCPAbstractPlottable* plottable);
// The working copies of one chart as they stand, for a walk over its graphs
// that would otherwise ask the chart once for every graph.
class WorkingCopySet
{
public:
    explicit WorkingCopySet(const QCustomPlot* plot);
    bool contains(const QCPAbstractPlottable* plottable) const
    {
        return !m_copies.isEmpty() && m_copies.contains(quintptr(plottable));
    }
    int size() const { return m_copies.size(); }

private:
    QSet<quintptr> m_copies;
};
// How many working copies the chart holds.
int workingCopyCount(const QCustomPlot* plot);
// A new, empty working copy on the source's axes: hidden, not selectable,
// named name. The chart owns it.
QCPGraph* newWorkingCopy(const QCPGraph* source, const QString& name);

// The chart's graphs in plot order without the working copies: the one walk
// of the curve store.
QList<QCPGraph*> curveGraphs(const QCustomPlot* plot);
