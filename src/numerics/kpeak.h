#pragma once

#include <QList>

#include "plot/chartwidget.h"

// A peak found on a curve, comparable with a peak on another curve by the
// shape of the two curves' derivatives around the peaks.
class KPeak
{
public:
    KPeak(QCPGraph* curve, QCPGraphData peakPoint);

    QCPGraph* getCurve() const { return m_curve; }
    double getPosition() const { return m_position; }
    QCPGraphData getPeakPoint() const { return m_peakPoint; }

    // e^(0.05 * distance of the two positions)
    double positionWeight(const KPeak& other) const;

    // Similarity in [-1, 1] of the derivative values within window points of
    // each peak (derivative1 and keys1 belong to this peak's curve); -1 for a
    // peak outside its curve or lists that cannot be compared.
    double similarityBetween(const KPeak& other, int window, QCPGraph* derivative1,
                             QCPGraph* derivative2, QList<double> keys1, QList<double> keys2) const;
    // The same with the curves brought to one density and their derivatives
    // taken on their points (PeakSimilarity::ofCurves), in the log mode of
    // the chart's first value axis.
    double similarityBetween(const KPeak& other, int window) const;

private:
    bool liesOnItsCurve() const;

    QCPGraphData m_peakPoint;
    double m_position;
    QCPGraph* m_curve;
};
