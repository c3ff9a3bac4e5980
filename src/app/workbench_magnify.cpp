// Magnify transforms: a power of the values, or a linear stretch of the keys
// about one, two or three lines. The source-and-target forms read an
// untouched source and write the named chart curve; the two-line form
// rewrites the curve it is given.
#include "app/vorlixworkbench.h"

#include <QHash>

#include "numerics/curvepoints.h"
#include "numerics/curvetransform.h"

namespace {
// A grouped curve named "A:B" writes into the chart curve B.
QString magnifyTargetName(const QString& name)
{
    const int colon = name.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// Runs a source-and-target magnify for each source of the list, in order.
template <typename Magnify> void forEachGroupedSource(QList<QCPGraph*>* sources, Magnify magnify)
{
    if (!sources)
        return;
    for (QCPGraph* source : *sources)
        if (source)
            magnify(source, magnifyTargetName(source->name()));
}
} // namespace

void VorlixWorkbench::setMagnify_for_Curve_yAxis(QCPGraph* originalCurve, QString curveName,
                                                 double scale_y)
{
    QCPGraph* target = findGraph(curveName);
    if (!target || !originalCurve)
        return;
    const double factor = isYlogMode() ? scale_y : 1.0;
    const double low0 = getLowestPoint(target).value;
    const NumericPoints source = curvePoints(originalCurve);
    if (installTransformedPoints(target, source,
                                 CurveTransform::powerValues(source, scale_y, factor))) {
        // On a logarithmic value axis the lowest point goes back to where the
        // target had it, which also cancels the factor.
        const double low1 = getLowestPoint(target).value;
        if (low0 != 0 && target->valueAxis()->scaleType() == QCPAxis::stLogarithmic)
            shiftCurve_in_yAxis(target, low1 / low0, -1e20, 1e20);
    }
    chartRedraw();
}

void VorlixWorkbench::setMagnify_for_GroupedCurve_yAxis(QList<QCPGraph*>* originalCurve,
                                                        double scale_y)
{
    forEachGroupedSource(originalCurve, [=](QCPGraph* source, const QString& target) {
        setMagnify_for_Curve_yAxis(source, target, scale_y);
    });
}

void VorlixWorkbench::setMagnify_for_Curve_xAxis(QCPGraph* originalCurve, QString curveName,
                                                 double scaleX, double effectLine)
{
    QCPGraph* target = findGraph(curveName);
    if (!target || !originalCurve)
        return;
    // Straight from the source's points into the target's: the peak panels
    // rebuild long groups at every slider step.
    const QCPGraphDataContainer* source = originalCurve->data().data();
    const auto pivot = source->findBegin(effectLine, false);
    const double pivotKey = pivot == source->constEnd() ? effectLine : pivot->key;
    installMappedKeys(target, originalCurve,
                      CurveTransform::OneLineKeyMap(scaleX, effectLine, pivotKey));
}

void VorlixWorkbench::setMagnify_for_GroupedCurve_xAxis(QList<QCPGraph*>* originalCurve,
                                                        double scale_x, double line)
{
    forEachGroupedSource(originalCurve, [=](QCPGraph* source, const QString& target) {
        setMagnify_for_Curve_xAxis(source, target, scale_x, line);
    });
}

void VorlixWorkbench::setMagnify_for_Curve_xAxis_twoLines(QCPGraph* curveGoingToBeChanged,
                                                          double scaleX, double effectLine,
                                                          double endLine)
{
    if (!curveGoingToBeChanged)
        return;
    const NumericPoints before = curvePoints(curveGoingToBeChanged);
    installTransformedPoints(
        curveGoingToBeChanged, before,
        CurveTransform::magnifyKeysTwoLines(before, scaleX, effectLine, endLine));
    chartRedraw();
}

void VorlixWorkbench::setMagnify_for_GroupedCurve_xAxis_twoLines(QList<QCPGraph*>* curves,
                                                                 double scaleX, double effectLine,
                                                                 double endLine)
{
    if (!curves)
        return;
    for (QCPGraph* curve : *curves)
        setMagnify_for_Curve_xAxis_twoLines(curve, scaleX, effectLine, endLine);
}

void VorlixWorkbench::setMagnify_for_Curve_xAxis_threeLines(QCPGraph* originalCurve,
                                                            QString curveName, double scale_x,
                                                            double effectLine, double inbetweenLine,
                                                            double endLine)
{
    QCPGraph* target = findGraph(curveName);
    if (!target || !originalCurve)
        return;
    // Straight from the source's points into the target's: a magnify panel
    // rebuilds long groups at every slider step.
    installMappedKeys(target, originalCurve,
                      CurveTransform::ThreeLineKeyMap(scale_x, effectLine, inbetweenLine, endLine));
    chartRedraw();
}

void VorlixWorkbench::setMagnify_for_GroupedCurve_xAxis_threeLines(
    QList<QCPGraph*>* originalCurve, double scale_x, double effectLine, double inbetweenLine,
    double endLine, const KeyColumns* copyKeys)
{
    // The group's curves are written side by side and drawn once.
    // A curve named twice takes the later source, as when written in turn.
    QVector<MappedCurve> curves;
    QHash<QCPGraph*, int> listed;
    forEachGroupedSource(originalCurve, [&](QCPGraph* source, const QString& target) {
        QCPGraph* graph = findGraph(target);
        if (!graph)
            return;
        const KeyColumns::Column* keys = copyKeys ? copyKeys->find(source) : nullptr;
        if (listed.contains(graph)) {
            curves[listed.value(graph)].source = source;
            curves[listed.value(graph)].sourceKeys = keys;
            return;
        }
        listed.insert(graph, curves.size());
        curves.append(MappedCurve{graph, source, keys});
    });
    installMappedKeys(curves,
                      CurveTransform::ThreeLineKeyMap(scale_x, effectLine, inbetweenLine, endLine));
    chartRedraw();
}
