#pragma once

#include <QList>
#include <QPointer>

#include "plot/chartwidget.h"

class VorlixWorkbench;

// Makes derived curves from one curve of the main window's chart: smoothed
// and normalised chart curves, and hidden working copies holding the
// derivative, enhancement, baseline, baseline removal or a spline
// resampling. Every operation is the derived-curve layer's, the one the main
// window's own derived curves use; this class only holds the curve.
class GraphOperator
{
public:
    GraphOperator(QCPGraph* graph, VorlixWorkbench* mainWindow);

    void setGraph(QCPGraph* graph) { m_graph = graph; }
    QCPGraph* graph() const { return m_graph; }

    // A new chart curve "(smooth)" + name; null without a curve.
    QCPGraph* smoothOperation(int smoothTimes);
    // A new chart curve "(normalize)" + name; null without a curve.
    QCPGraph* normalizeOperation();
    // A new chart curve named like source with all its points.
    void copyOperation(QCPGraph* source);
    // A hidden working copy "(copied)" + name on the source's axes; null for
    // a null source.
    QCPGraph* copyGraph(QCPGraph* source);

    // Working copies; null without a curve.
    QCPGraph* derivativeOperation(int passes);
    QCPGraph* enhanceOperation(double factor);
    // Null for a window of 0 or less.
    QCPGraph* baseLineOperation(double windowSize);
    // Null for a null baseline or end keys that differ from the curve's.
    QCPGraph* baseLineAdjustmentOperation(QCPGraph* baseLine);
    // count even steps through the curve's natural cubic spline; null for a
    // count below 2 or a curve the spline refuses (fewer than three points).
    QCPGraph* splineInterpolation(int count);
    // The two curves with the denser one replaced by the resampling of this
    // operator's curve at the sparser one's density.
    QList<QCPGraph*> splineInterpolationDefault(QCPGraph* curve1, QCPGraph* curve2);

    // Index of the point whose key is nearest to x (the lower on a tie); -1
    // for an empty list.
    static int getNearestIndex(const QList<QCPGraphData>& list, double x);
    // Last key less first key; 0 for an empty curve.
    static double keyLength(const QCPGraph* graph);
    // A copy of the curve's points in key order.
    QList<QCPGraphData> getDataList() const;
    void notImplemented();

private:
    // Null once the curve is deleted: every operation then makes nothing.
    QPointer<QCPGraph> m_graph;
    VorlixWorkbench* m_mainWindow;
};
