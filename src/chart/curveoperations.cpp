#include "chart/curveoperations.h"

#include <QHash>
#include <cmath>

#include "chart/curveattributestore.h"
#include "chart/curveoperationshost.h"
#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "numerics/curvepoints.h"
#include "numerics/curvesampling.h"
#include "numerics/curvetransform.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
constexpr double wholeRange = 1e20;

// The value of the curve's lowest point; -1 for a curve without points.
double lowestValue(const QCPGraph* graph)
{
    if (!graph)
        return -1.0;
    const int i = CurveSampling::lowestIndex(curveView(graph));
    if (i < 0 || i >= graph->data()->size())
        return -1.0;
    return (graph->data()->constBegin() + i)->value;
}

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

CurveOperations::CurveOperations(TessalinePlot* plot, CurveStore& curves,
                                 CurveAttributeStore& attributes, ReferenceLineSet& lines,
                                 std::unique_ptr<CurveOperationsHost> host)
    : m_plot(plot), m_curves(curves), m_attributes(attributes), m_lines(lines),
      m_host(std::move(host))
{
}

CurveOperations::~CurveOperations() = default;

bool CurveOperations::isProtected(QCPGraph* curve) const
{
    return m_attributes.isProtected(curve);
}

void CurveOperations::chartRedraw()
{
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Shift ---

void CurveOperations::shiftValues(QCPGraph* curve, double delta, double fromKey, double toKey)
{
    if (!curve || isProtected(curve))
        return;
    shiftValuesInPlace(curve, delta, fromKey, toKey, isLogScaleAxis(curve->valueAxis()));
    chartRedraw();
}

void CurveOperations::shiftValues(QCPGraph* curve, double delta, QList<double>* fromKeys,
                                  QList<double>* toKeys)
{
    if (!fromKeys || !toKeys || fromKeys->isEmpty() || fromKeys->size() != toKeys->size())
        return;
    for (int i = 0; i < fromKeys->size(); ++i)
        shiftValues(curve, delta, fromKeys->at(i), toKeys->at(i));
}

void CurveOperations::shiftSelectedValues(double delta)
{
    for (QCPGraph* curve : m_curves.selectedCurves())
        shiftValues(curve, delta, -wholeRange, wholeRange);
}

void CurveOperations::shiftKeys(QCPGraph* curve, double delta)
{
    if (!curve || isProtected(curve))
        return;
    // A vertical line keeps both its points ("Move To", the arrow keys):
    // the curve shift keeps one point per key.
    if (ReferenceLineSet::isVertical(curve)) {
        m_lines.moveVertical(curve, curve->data()->constBegin()->key - delta);
        m_host->redraw();
        return;
    }
    shiftKeysInPlace(curve, delta);
    m_host->redraw();
}

void CurveOperations::shiftSelectedKeys(double delta)
{
    for (QCPGraph* curve : m_curves.selectedCurves())
        shiftKeys(curve, delta);
}

// The group shifts run at every step of a shift panel's slider on long
// groups: the members are moved straight, without selecting the group
// (which would measure every member for the curve information panel), and
// the chart is redrawn once.
void CurveOperations::shiftGroup(QCPGraph* curve, Qt::Orientation along, double delta)
{
    if (!curve)
        return;
    // A clean selection first, which records the snapshot the group edit is
    // undone to.
    m_host->unselectAll();
    const bool keys = along == Qt::Horizontal;
    for (QCPGraph* member : m_curves.groupOfInPlotOrder(curve)) {
        if (!member || isProtected(member))
            continue;
        if (keys)
            shiftKeysInPlace(member, delta);
        else
            shiftValuesInPlace(member, delta, -wholeRange, wholeRange,
                               isLogScaleAxis(member->valueAxis()));
    }
    if (keys)
        m_host->redraw();
    else
        chartRedraw();
}

// --- Scale ---

void CurveOperations::scaleValues(QCPGraph* curve, double power, double factor)
{
    if (!curve || isProtected(curve))
        return;
    const bool logMode = isLogScaleAxis(m_plot->yAxis);
    const double p = logMode ? std::abs(power) : 1.0;
    const double f = logMode ? 1.0 : std::abs(factor);
    const double low0 = lowestValue(curve);
    const NumericPoints before = curvePoints(curve);
    if (installTransformedPoints(curve, before, CurveTransform::scaleValues(before, p, f))) {
        // On a logarithmic value axis the lowest point goes back where it was.
        // A linear axis keeps the plain factor: subtracting the ratio of the
        // lowest points there would only offset the curve.
        const double low1 = lowestValue(curve);
        if (low0 != 0 && isLogScaleAxis(curve->valueAxis()))
            shiftValues(curve, low1 / low0, -wholeRange, wholeRange);
    }
    chartRedraw();
}

void CurveOperations::scaleKeys(QCPGraph* curve, double power, double factor, double line)
{
    if (!curve || isProtected(curve))
        return;
    const bool logMode = isLogScaleAxis(m_plot->xAxis);
    const double p = logMode ? power : 1.0;
    const double f = logMode ? 1.0 : factor;
    const NumericPoints before = curvePoints(curve);
    installTransformedPoints(curve, before, CurveTransform::scaleKeys(before, p, f, line));
    chartRedraw();
}

// --- Magnify ---

void CurveOperations::magnifyValues(QCPGraph* source, const QString& targetName, double scale)
{
    QCPGraph* target = m_curves.find(targetName);
    if (!target || !source)
        return;
    const double factor = isLogScaleAxis(m_plot->yAxis) ? scale : 1.0;
    const double low0 = lowestValue(target);
    const NumericPoints points = curvePoints(source);
    if (installTransformedPoints(target, points,
                                 CurveTransform::powerValues(points, scale, factor))) {
        // On a logarithmic value axis the lowest point goes back to where the
        // target had it, which also cancels the factor.
        const double low1 = lowestValue(target);
        if (low0 != 0 && target->valueAxis()->scaleType() == QCPAxis::stLogarithmic)
            shiftValues(target, low1 / low0, -1e20, 1e20);
    }
    chartRedraw();
}

void CurveOperations::magnifyGroupValues(QList<QCPGraph*>* sources, double scale)
{
    forEachGroupedSource(sources, [=](QCPGraph* source, const QString& target) {
        magnifyValues(source, target, scale);
    });
}

void CurveOperations::magnifyKeysAbout(QCPGraph* source, const QString& targetName,
                                       double scale, double line)
{
    QCPGraph* target = m_curves.find(targetName);
    if (!target || !source)
        return;
    // Straight from the source's points into the target's: the peak panels
    // rebuild long groups at every slider step.
    const QCPGraphDataContainer* points = source->data().data();
    const auto pivot = points->findBegin(line, false);
    const double pivotKey = pivot == points->constEnd() ? line : pivot->key;
    installMappedKeys(target, source, CurveTransform::OneLineKeyMap(scale, line, pivotKey));
}

void CurveOperations::magnifyGroupKeys(QList<QCPGraph*>* sources, double scale, double line)
{
    forEachGroupedSource(sources, [=](QCPGraph* source, const QString& target) {
        magnifyKeysAbout(source, target, scale, line);
    });
}

void CurveOperations::magnifyKeys(QCPGraph* curve, double scale, double effectLine,
                                  double endLine)
{
    if (!curve)
        return;
    const NumericPoints before = curvePoints(curve);
    installTransformedPoints(
        curve, before, CurveTransform::magnifyKeysTwoLines(before, scale, effectLine, endLine));
    chartRedraw();
}

void CurveOperations::magnifyEachKeys(QList<QCPGraph*>* curves, double scale, double effectLine,
                                      double endLine)
{
    if (!curves)
        return;
    for (QCPGraph* curve : *curves)
        magnifyKeys(curve, scale, effectLine, endLine);
}

void CurveOperations::magnifyKeysBetween(QCPGraph* source, const QString& targetName,
                                         double scale, double effectLine, double inbetweenLine,
                                         double endLine)
{
    QCPGraph* target = m_curves.find(targetName);
    if (!target || !source)
        return;
    // Straight from the source's points into the target's: a magnify panel
    // rebuilds long groups at every slider step.
    installMappedKeys(target, source,
                      CurveTransform::ThreeLineKeyMap(scale, effectLine, inbetweenLine, endLine));
    chartRedraw();
}

void CurveOperations::magnifyGroupKeysBetween(QList<QCPGraph*>* sources, double scale,
                                              double effectLine, double inbetweenLine,
                                              double endLine, const KeyColumns* copyKeys)
{
    // The group's curves are written side by side and drawn once.
    // A curve named twice takes the later source, as when written in turn.
    QVector<MappedCurve> curves;
    QHash<QCPGraph*, int> listed;
    forEachGroupedSource(sources, [&](QCPGraph* source, const QString& target) {
        QCPGraph* graph = m_curves.find(target);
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
                      CurveTransform::ThreeLineKeyMap(scale, effectLine, inbetweenLine, endLine));
    chartRedraw();
}

// --- Pieces of split curves ---

QCPGraph* CurveOperations::pieceBeside(const QString& curveName, QCPGraph* splitLine) const
{
    if (!splitLine || splitLine->data()->isEmpty())
        return nullptr;
    return pieceBeside(curveName, splitLine->data()->constBegin()->key);
}

QCPGraph* CurveOperations::pieceBeside(const QString& curveName, double linePos) const
{
    QCPGraph* nearest = nullptr;
    double best = 1e10;
    for (QCPGraph* graph : m_curves.graphs()) {
        if (!graph->name().contains(curveName) || graph->data()->isEmpty())
            continue;
        const double distance = std::abs(graph->data()->constBegin()->key - linePos);
        if (distance < best) {
            best = distance;
            nearest = graph;
        }
    }
    return nearest;
}

QCPGraph* CurveOperations::pieceCutBy(const QString& curveName, double linePos) const
{
    for (QCPGraph* graph : m_curves.graphs()) {
        if (!graph->name().contains(curveName) || graph->data()->isEmpty())
            continue;
        if (graph->data()->constBegin()->key < linePos
            && linePos < (graph->data()->constEnd() - 1)->key)
            return graph;
    }
    return nullptr;
}

int CurveOperations::cutIndex(const QString& curveName, double pos) const
{
    QCPGraph* graph = m_curves.find(curveName);
    if (!graph)
        return 0;
    return int(graph->data()->findBegin(pos, false) - graph->data()->constBegin());
}

// --- New curves ---

QCPGraph* CurveOperations::duplicate(const QString& curveName, const QColor& color,
                                     const QString& newName)
{
    return m_host->copyOf(m_curves.find(curveName), color, newName);
}

void CurveOperations::dressAsHidden(QCPGraph* curve, const QString& name, int scatterStyle)
{
    if (!curve)
        return;
    curve->setName(name);
    // The shape is recorded for a later display of the markers; the curve
    // itself is drawn without them.
    m_host->drawWithoutMarkers(curve, scatterStyle);
    chartRedraw();
}

QCPGraph* CurveOperations::addSplitPieceRight(QCPGraph* curve, const QString& name,
                                             QVector<QCPGraphData> points)
{
    qCDebug(lcTrace) << "VorlixWorkbench::curveSplit addGraph()";
    QCPGraph* right = m_plot->addGraph(m_plot->xAxis, curve->valueAxis());
    right->setName(name);
    right->setLineStyle(QCPGraph::lsLine);
    right->setScatterStyle(curve->scatterStyle());
    right->setPen(curve->pen());
    right->setVisible(curve->visible());
    right->data()->set(points, true);
    right->selectionDecorator()->setPen(QPen(m_attributes.highlightColor(curve)));
    // The piece is the curve's own: every attribute goes along.
    m_attributes.copy(curve, right);
    return right;
}
