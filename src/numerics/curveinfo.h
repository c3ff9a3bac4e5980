#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "plot/chartwidget.h"

#include "numerics/curvestatistics.h"
#include "numerics/numericpoint.h"

// Statistics of one chart curve for the profile statistics and analysis
// windows; the computation is CurveStatistics, read in place on the curve's
// points. A null curve reads as a curve without points, and so does one
// deleted while the window keeps this object.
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

    using Statistics = CurveStatistics<QCPGraphData>;
    // The range statistics, decay length and dose of the curve, read in place
    // on its points: use it within the expression, while the points stand.
    Statistics statistics() const { return statisticsOf(m_graph); }

    // The point whose key is nearest to key; (-1, -1) for a curve without points.
    QCPGraphData getNearestPoint(double key) const;
    // smoothedGraph, when given, supplies the points on which the crossings
    // and the Cp centre are searched; the horizon comes from this curve.
    QList<double> getRp_LRPosList(double leftBoundary, double rightBoundary, double percentage,
                                  int lShift, int rShift, QCPGraph* smoothedGraph) const;
    double getRp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, QCPGraph* smoothedGraph) const;
    double getCp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, QCPGraph* smoothedGraph) const;
    QString getRpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph, QString unit) const;
    QString getCpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph) const;
    // The same three with the smoothed curve given as its points (the dose
    // window keeps smoothed points of its own, off the chart).
    QList<double> getRp_LRPosList(double leftBoundary, double rightBoundary, double percentage,
                                  int lShift, int rShift, const NumericPoints& smoothed) const;
    QString getRpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const NumericPoints& smoothed, QString unit) const;
    QString getCpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const NumericPoints& smoothed) const;

    // Rp, Cp and the keys of the two Rp points from one search, on the
    // smoothed points when given (null: this curve's own).
    Statistics::RpResult getRpResult(double leftBoundary, double rightBoundary, double percentage,
                                     int lShift, int rShift, const NumericPoints* smoothed) const;

private:
    static Statistics statisticsOf(const QCPGraph* graph);
    class Smoothed;

    QPointer<QCPGraph> m_graph;
    double m_leftBoundary;
    double m_rightBoundary;
};
