// Elementary operations on curve data: working copies and their write-back,
// the duplicate, the marker-less rename, the reflection, and the in-place
// shift, scale and mirror for one curve, the selection or a group.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/curvepoints.h"
#include "numerics/curvetransform.h"
#include "app/workbenchderivedcurves.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
constexpr double wholeRange = 1e20;

bool isLogAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}
} // namespace

// --- Helpers ---

void VorlixWorkbench::chartRedraw()
{
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

bool VorlixWorkbench::isProtectedCurve(QCPGraph* graph) const
{
    return curveAttributes()->isProtected(graph);
}

QList<QCPGraph*> VorlixWorkbench::selectedCurves() const
{
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected())
            selected.append(graph);
    return selected;
}

void VorlixWorkbench::runOnGroup(QCPGraph* curve, const std::function<void(QCPGraph*)>& operation)
{
    if (!curve)
        return;
    // A clean selection first, which records the snapshot the group edit is
    // undone to; then the curve with its group is the selection.
    deSelectAll();
    select_Curve_And_Item(curve, true);
    for (QCPGraph* member : selectedCurves())
        operation(member);
    select_Curve_And_Item(curve, false);
    chartRedraw();
}

// --- Copies and data replacement ---

QCPGraph* VorlixWorkbench::copyGraph(QCPGraph* graph)
{
    if (!graph)
        return nullptr;
    QCPGraph* copy = WorkbenchDerivedCurves(this).workingCopy(graph, graph->name());
    curveAttributes()->copy(graph, copy);
    return copy;
}

QList<QCPGraph*>* VorlixWorkbench::copyGraphs(QList<QCPGraph*>* groupedGraphs)
{
    auto* copies = new QList<QCPGraph*>;
    if (groupedGraphs)
        for (QCPGraph* graph : *groupedGraphs)
            copies->append(copyGraph(graph));
    return copies;
}

void VorlixWorkbench::coverGraph(QCPGraph* graph1, QCPGraph* graph2)
{
    if (!graph1 || !graph2 || graph1 == graph2)
        return;
    // Copied into the covered curve's own memory, which it keeps: sharing
    // the points measured slower, as the next change of either curve then
    // copies them into memory touched for the first time.
    graph2->data()->set(*graph1->data());
    curveAttributes()->copy(graph1, graph2);
    replot();
}

void VorlixWorkbench::coverGraphs(QList<QCPGraph*>* graphList1, QList<QCPGraph*>* graphList2)
{
    if (!graphList1 || !graphList2 || graphList1->size() != graphList2->size())
        return;
    for (int i = 0; i < graphList1->size(); ++i) {
        if (!graphList1->at(i) || !graphList2->at(i))
            return;
        coverGraph(graphList1->at(i), graphList2->at(i));
    }
}

void VorlixWorkbench::replaceDataList(QCPGraph* graph, QList<QCPGraphData> dataList)
{
    if (!graph)
        return;
    setGraphPoints(graph, dataList.toVector());
    replot();
}

// --- New chart curves from existing ones ---

QCPGraph* VorlixWorkbench::duplicate_a_Graph_and_DrawOnCustomplot(QString curveName, QColor color,
                                                                   QString dupGraphName)
{
    return WorkbenchDerivedCurves(this).duplicate(findGraph(curveName), color, dupGraphName);
}

void VorlixWorkbench::createHideCurve_Operation(QCPGraph* createdCurve, QString curveName,
                                                int scatterStyle)
{
    if (!createdCurve)
        return;
    createdCurve->setName(curveName);
    // The shape is recorded for a later display of the markers; the curve
    // itself is drawn without them.
    setCurve_scatterStyle(createdCurve, scatterStyle);
    setBareOperation(createdCurve);
    chartRedraw();
}

QCPGraph* VorlixWorkbench::getReverseCurve(QCPGraph* graph)
{
    if (!graph)
        return nullptr;
    const double ref = getLowestPoint(graph).value;
    QCPGraph* reversed = addGraph();
    qCDebug(lcTrace) << "VorlixWorkbench::getReverseCurve() addGraph()";
    reversed->setName(QString());
    setFinitePoints(reversed, CurveTransform::reflectValues(curvePoints(graph), ref));
    return reversed;
}

// --- Shift ---

void VorlixWorkbench::shiftCurve_in_yAxis(QCPGraph* graph, double delta, double boundaryLeft,
                                          double boundaryRight)
{
    if (!graph || isProtectedCurve(graph))
        return;
    shiftValuesInPlace(graph, delta, boundaryLeft, boundaryRight, isLogAxis(graph->valueAxis()));
    chartRedraw();
}

void VorlixWorkbench::shiftCurve_in_yAxis(QCPGraph* graph, double delta,
                                          QList<double>* boundariesLeft,
                                          QList<double>* boundariesRight)
{
    if (!boundariesLeft || !boundariesRight || boundariesLeft->isEmpty()
        || boundariesLeft->size() != boundariesRight->size())
        return;
    for (int i = 0; i < boundariesLeft->size(); ++i)
        shiftCurve_in_yAxis(graph, delta, boundariesLeft->at(i), boundariesRight->at(i));
}

void VorlixWorkbench::shiftSelectedCurve_in_yAxis(double delta)
{
    for (QCPGraph* graph : selectedCurves())
        shiftCurve_in_yAxis(graph, delta, -wholeRange, wholeRange);
}

void VorlixWorkbench::shiftCurve_in_xAxis(QCPGraph* graph, double delta)
{
    if (!graph || isProtectedCurve(graph))
        return;
    // A vertical line keeps both its points ("Move To", the arrow keys):
    // the curve shift keeps one point per key.
    if (isReferenceLineVertical(graph)) {
        referenceLines()->moveVertical(graph, graph->data()->constBegin()->key - delta);
        replot();
        return;
    }
    shiftKeysInPlace(graph, delta);
    replot();
}

void VorlixWorkbench::shiftSelectedCurve_in_xAxis(double delta)
{
    for (QCPGraph* graph : selectedCurves())
        shiftCurve_in_xAxis(graph, delta);
}

// --- Scale ---

void VorlixWorkbench::scaleCurve_in_yAxis(QCPGraph* graph, double scale_power,
                                          double scale_magnify)
{
    if (!graph || isProtectedCurve(graph))
        return;
    const bool logMode = isYlogMode();
    const double power = logMode ? std::abs(scale_power) : 1.0;
    const double factor = logMode ? 1.0 : std::abs(scale_magnify);
    const double low0 = getLowestPoint(graph).value;
    const NumericPoints before = curvePoints(graph);
    if (installTransformedPoints(graph, before,
                                 CurveTransform::scaleValues(before, power, factor))) {
        // On a logarithmic value axis the lowest point goes back where it was.
        // A linear axis keeps the plain factor: subtracting the ratio of the
        // lowest points there would only offset the curve.
        const double low1 = getLowestPoint(graph).value;
        if (low0 != 0 && isLogAxis(graph->valueAxis()))
            shiftCurve_in_yAxis(graph, low1 / low0, -wholeRange, wholeRange);
    }
    chartRedraw();
}

void VorlixWorkbench::scaleCurve_in_xAxis(QCPGraph* graph, double scale_power,
                                          double scale_magnify, double line)
{
    if (!graph || isProtectedCurve(graph))
        return;
    const bool logMode = isXlogMode();
    const double power = logMode ? scale_power : 1.0;
    const double factor = logMode ? 1.0 : scale_magnify;
    const NumericPoints before = curvePoints(graph);
    installTransformedPoints(graph, before,
                             CurveTransform::scaleKeys(before, power, factor, line));
    chartRedraw();
}

// --- Mirror ---

void VorlixWorkbench::setCurveMirrorOperation(QCPGraph* graph, double mirrorLine)
{
    if (!graph)
        return;
    const NumericPoints before = curvePoints(graph);
    // An empty curve has no last key to mirror about; only its name changes.
    installTransformedPoints(graph, before, CurveTransform::mirrorKeys(before, mirrorLine));
    graph->setName(CurveTransform::mirrorName(graph->name()));
    replot();
}

// --- Group variants ---

// The group shifts run at every step of a shift panel's slider on long
// groups: the members are moved straight, without selecting the group
// (which would measure every member for the curve information panel), and
// the chart is redrawn once.
void VorlixWorkbench::shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta)
{
    if (!curve)
        return;
    // A clean selection first, which records the snapshot the group edit is
    // undone to.
    deSelectAll();
    for (QCPGraph* member : getGroupedGraphs_obj(curve))
        if (member && !isProtectedCurve(member))
            shiftValuesInPlace(member, delta, -wholeRange, wholeRange,
                               isLogAxis(member->valueAxis()));
    chartRedraw();
}

void VorlixWorkbench::shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta)
{
    if (!curve)
        return;
    deSelectAll();
    for (QCPGraph* member : getGroupedGraphs_obj(curve))
        if (member && !isProtectedCurve(member))
            shiftKeysInPlace(member, delta);
    replot();
}

void VorlixWorkbench::scaleGroupCurve_in_yAxis(QCPGraph* graph, double scale_power,
                                               double scale_magnify)
{
    runOnGroup(graph, [=](QCPGraph* member) {
        scaleCurve_in_yAxis(member, scale_power, scale_magnify);
    });
}

void VorlixWorkbench::scaleGroupCurve_in_xAxis(QCPGraph* graph, double scale_power,
                                               double scale_magnify, double line)
{
    runOnGroup(graph, [=](QCPGraph* member) {
        scaleCurve_in_xAxis(member, scale_power, scale_magnify, line);
    });
}
