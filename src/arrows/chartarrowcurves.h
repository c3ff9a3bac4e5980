#pragma once

#include <QList>

#include "arrows/arrowhost.h"
#include "arrows/traitpattern.h"

class ArrowData;
class ArrowStoreHost;
class CurveStore;
class QCPGraph;

// The chart's curves as the arrow optimisations, trait extractions and
// pattern searches see them: found by name in the curve store (none without
// one), with the log modes of each curve's own axes, warnings through the
// store's host.
class ChartArrowCurves : public ArrowHost
{
public:
    ChartArrowCurves(QCustomPlot* plot, const CurveStore* curves, ArrowStoreHost& host)
        : m_plot(plot), m_curves(curves), m_host(host)
    {
    }

    // The curve's view with the log modes of its key and value axes.
    static ArrowCurve curveOf(const QCPGraph* graph);
    // The curve's value at key, interpolated in the scales of the chart's x
    // axis and the curve's value axis; -1 for no curve.
    double valueAt(const QCPGraph* graph, double key) const;

    // TraitPatternSearch over these curves; no arrow gives no patterns.
    static NumericPoints resampledByDotDistance(const QCPGraph* graph, double dotDistance);
    QList<TraitPattern> traitPatterns(const ArrowData* arrow, const QString& compareArea) const;
    TraitPattern bestTraitPattern(const ArrowData* arrow, const QString& compareArea) const;

    ArrowCurve findCurve(const QString& name) const override;
    QCustomPlot* plot() const override { return m_plot; }
    void warn(const QString& msg, const QString& title) override;

private:
    QCustomPlot* m_plot;
    const CurveStore* m_curves;
    ArrowStoreHost& m_host;
};
