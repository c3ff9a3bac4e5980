/*
 * Turns chart graphs into the curve views that the arrow searches work on, adding the axes and
 * their log modes. Names are resolved through the curve store, pattern searches receive this
 * object as their host, and warnings pass on to the store's host.
 */
#include "arrows/chartarrowcurves.h"

#include "arrows/arrowdata.h"
#include "arrows/arrowstorehost.h"
#include "arrows/traitpatternsearch.h"
#include "chart/curvestore.h"
#include "features/graphpoints.h"
#include "numerics/curvesampling.h"
#include "plot/graphdata.h"

ArrowCurve ChartArrowCurves::curveOf(const QCPGraph* graph)
{
    ArrowCurve curve;
    if (!graph)
        return curve;
    // Set only for a real graph; callers test found before using the view.
    curve.found = true;
    curve.keyAxis = graph->keyAxis();
    curve.valueAxis = graph->valueAxis();
    curve.view = curveView(graph, isLogScaleAxis(curve.keyAxis), isLogScaleAxis(curve.valueAxis));
    return curve;
}

double ChartArrowCurves::valueAt(const QCPGraph* graph, double key) const
{
    if (!graph)
        return -1.0;
    // Unlike curveOf, this takes the key scale from the chart's x axis, not from the graph's own
    // key axis. As -1 can also be a real value, callers should check the graph themselves.
    return CurveSampling::valueAt(
        curveView(graph, isLogScaleAxis(m_plot->xAxis), isLogScaleAxis(graph->valueAxis())), key);
}

NumericPoints ChartArrowCurves::resampledByDotDistance(const QCPGraph* graph, double dotDistance)
{
    return TraitPatternSearch::resamplingCurveByDotDistance(curveOf(graph).view, dotDistance);
}

QList<TraitPattern> ChartArrowCurves::traitPatterns(const ArrowData* arrow,
                                                    const QString& compareArea) const
{
    if (!arrow)
        return {};
    return TraitPatternSearch::getTraitPatternList_compareToArrowData(*arrow, *this, compareArea);
}

TraitPattern ChartArrowCurves::bestTraitPattern(const ArrowData* arrow,
                                                const QString& compareArea) const
{
    if (!arrow)
        return TraitPattern();
    return TraitPatternSearch::extractBestPattern_compareToArrowData(*arrow, *this, compareArea);
}

ArrowCurve ChartArrowCurves::findCurve(const QString& name) const
{
    // Without a curve store the result is a default ArrowCurve, just as for a null graph.
    return m_curves ? curveOf(m_curves->find(name)) : ArrowCurve();
}

void ChartArrowCurves::warn(const QString& msg, const QString& title)
{
    m_host.warn(msg, title);
}
