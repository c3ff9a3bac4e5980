#pragma once

#include <QList>
#include <QString>

#include "plot/chartwidget.h"

#include "numerics/curvestatistics.h"
#include "numerics/numericpoint.h"

// Statistics of one chart curve for the profile statistics and analysis
// windows; the computation is CurveStatistics, read in place on the curve's
// points. A null curve reads as a curve without points.
class CurveInfo
{
public:
    CurveInfo(QCPGraph* graph, double leftBoundary, double rightBoundary);

    QCPGraph* getGraph() const { return m_graph; }
    void setGraph(QCPGraph* graph) { m_graph = graph; }
    double getLeftBoundary() const { return m_leftBoundary; }
    void setLeftBoundary(double x) { m_leftBoundary = x; }
    double getRightBoundary() const { return m_rightBoundary; }
    void setRightBoundary(double x) { m_rightBoundary = x; }

    static int getDigitCount(double x, int offset);

    double getMin(double a, double b) const;
    double getMax(double a, double b) const;
    double getMean(double a, double b) const;
    double getSD(double a, double b) const;
    double getRSD(double a, double b) const;
    QList<QCPGraphData> getDataListBetween(double a, double b) const;
    // The point whose key is nearest to key; (-1, -1) for a curve without points.
    QCPGraphData getNearestPoint(double key) const;
    double getDecayLength(double a, double b) const;
    // smoothedGraph, when given, supplies the points on which the crossings
    // and the Cp centre are searched; the horizon comes from this curve.
    QList<double> getRp_LRPosList(double leftBoundary, double rightBoundary, double percentage,
                                  int lShift, int rShift, QCPGraph* smoothedGraph) const;
    double getRp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, QCPGraph* smoothedGraph) const;
    double getCp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, QCPGraph* smoothedGraph) const;
    double getDose(double a, double b, double background, QString unit) const;

    QString getMinString(double a, double b) const;
    QString getMaxString(double a, double b) const;
    QString getMeanString(double a, double b) const;
    QString getSDString(double a, double b) const;
    QString getRSDString(double a, double b) const;
    QString getRpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph, QString unit) const;
    QString getCpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph) const;
    QString getDoseString(double a, double b, double background, QString unit) const;
    // The same three with the smoothed curve given as its points (the dose
    // window keeps smoothed points of its own, off the chart).
    QList<double> getRp_LRPosList(double leftBoundary, double rightBoundary, double percentage,
                                  int lShift, int rShift, const NumericPoints& smoothed) const;
    QString getRpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const NumericPoints& smoothed, QString unit) const;
    QString getCpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const NumericPoints& smoothed) const;
    QString getDecayLengthString(double a, double b, QString unit) const;

private:
    using Statistics = CurveStatistics<QCPGraphData>;
    static Statistics statisticsOf(const QCPGraph* graph);
    Statistics stats() const { return statisticsOf(m_graph); }
    class Smoothed;

    QCPGraph* m_graph;
    double m_leftBoundary;
    double m_rightBoundary;
};
