// Elementary operations on curve data: the data replacement, the reflection,
// the mirror and the group scales, with the slots of the duplicate, the
// marker-less rename, the shift and the scale that the curve operations
// (src/chart/curveoperations.h) carry out, and the threshold and division
// slots of CurveFormulas.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curveoperations.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/curvepoints.h"
#include "numerics/curvetransform.h"
#include "numerics/thresholdformula.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"
#include "chart/curvestore.h"
#include "rework/curveformulas.h"

namespace {
// Runs the operation on each curve of the curve's group.
void runOnGroup(VorlixWorkbench& w, QCPGraph* curve,
                const std::function<void(QCPGraph*)>& operation)
{
    // Checked before the selection is touched, so a null curve leaves the user's selection as it
    // was.
    if (!curve)
        return;
    // A clean selection first, which records the snapshot the group edit is
    // undone to; then the curve with its group is the selection.
    w.deSelectAll();
    // Switched on here and off again after the loop with the same curve. In between, the chart
    // selection itself is the list of members, so the operation must not change it.
    w.select_Curve_And_Item(curve, true);
    for (QCPGraph* member : w.curveStore()->selectedCurves())
        operation(member);
    w.select_Curve_And_Item(curve, false);
    // A queued replot is drawn once control is back in the event loop, and several requests made
    // before that are merged into one.
    w.ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}
} // namespace

// --- Data replacement ---

void VorlixWorkbench::replaceDataList(QCPGraph* graph, QList<QCPGraphData> dataList)
{
    // A null graph is ignored without a replot. Otherwise the whole point list is exchanged, not
    // merged with the old one.
    if (!graph)
        return;
    setGraphPoints(graph, dataList.toVector());
    replot();
}

// --- New chart curves from existing ones ---

QCPGraph* VorlixWorkbench::duplicate_a_Graph_and_DrawOnCustomplot(QString curveName, QColor color,
                                                                   QString dupGraphName)
{
    // Callers have to be ready for null, and the source is looked up by name, so with repeated
    // names it need not be the graph they had in mind.
    return m_curveOperations->duplicate(curveName, color, dupGraphName);
}

void VorlixWorkbench::createHideCurve_Operation(QCPGraph* createdCurve, QString curveName,
                                                int scatterStyle)
{
    m_curveOperations->dressAsHidden(createdCurve, curveName, scatterStyle);
}

QCPGraph* VorlixWorkbench::getReverseCurve(QCPGraph* graph)
{
    if (!graph)
        return nullptr;
    // The curve's own lowest value is the reference for the reflection. It is taken from the
    // source, which stays unchanged; the result goes into a new graph.
    const double ref = getLowestPoint(graph).value;
    QCPGraph* reversed = addGraph();
    qCDebug(lcTrace) << "VorlixWorkbench::getReverseCurve() addGraph()";
    // The new graph is left without a name, so it cannot be found by one; the caller has to keep
    // the returned pointer.
    reversed->setName(QString());
    setFinitePoints(reversed, CurveTransform::reflectValues(curvePoints(graph), ref));
    return reversed;
}

// --- Shift ---

void VorlixWorkbench::shiftCurve_in_yAxis(QCPGraph* graph, double delta, double boundaryLeft,
                                          double boundaryRight)
{
    // This form takes a single pair of boundaries, and the overload below takes lists of them. The
    // work is done in the curve operations, so a change of the rule belongs there.
    m_curveOperations->shiftValues(graph, delta, boundaryLeft, boundaryRight);
}

void VorlixWorkbench::shiftCurve_in_yAxis(QCPGraph* graph, double delta,
                                          QList<double>* boundariesLeft,
                                          QList<double>* boundariesRight)
{
    // The lists are passed on as pointers, so they stay the caller's and must live at least until
    // the call returns.
    m_curveOperations->shiftValues(graph, delta, boundariesLeft, boundariesRight);
}

void VorlixWorkbench::shiftSelectedCurve_in_yAxis(double delta)
{
    m_curveOperations->shiftSelectedValues(delta);
}

void VorlixWorkbench::shiftCurve_in_xAxis(QCPGraph* graph, double delta)
{
    m_curveOperations->shiftKeys(graph, delta);
}

void VorlixWorkbench::shiftSelectedCurve_in_xAxis(double delta)
{
    m_curveOperations->shiftSelectedKeys(delta);
}

// --- Scale ---

void VorlixWorkbench::scaleCurve_in_yAxis(QCPGraph* graph, double scale_power,
                                          double scale_magnify)
{
    m_curveOperations->scaleValues(graph, scale_power, scale_magnify);
}

void VorlixWorkbench::scaleCurve_in_xAxis(QCPGraph* graph, double scale_power,
                                          double scale_magnify, double line)
{
    // Scaling the keys takes one argument more than scaling the values: line, which is handed on
    // unchanged.
    m_curveOperations->scaleKeys(graph, scale_power, scale_magnify, line);
}

// --- Mirror ---

void VorlixWorkbench::setCurveMirrorOperation(QCPGraph* graph, double mirrorLine)
{
    if (!graph)
        return;
    // The points are read once and passed on twice, as the state before and as the input of the
    // mirroring, so both refer to the same data.
    const NumericPoints before = curvePoints(graph);
    // An empty curve has no last key to mirror about; only its name changes.
    installTransformedPoints(graph, before, CurveTransform::mirrorKeys(before, mirrorLine));
    // The new name is derived from the present one and set even when there were no points to
    // mirror.
    graph->setName(CurveTransform::mirrorName(graph->name()));
    replot();
}

// --- Group variants ---

void VorlixWorkbench::shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta)
{
    // Both group shifts end in the same function and differ only in the orientation: vertical
    // moves the values, horizontal the keys.
    m_curveOperations->shiftGroup(curve, Qt::Vertical, delta);
}

void VorlixWorkbench::shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta)
{
    m_curveOperations->shiftGroup(curve, Qt::Horizontal, delta);
}

void VorlixWorkbench::scaleGroupCurve_in_yAxis(QCPGraph* graph, double scale_power,
                                               double scale_magnify)
{
    // The lambda copies the numbers, so each member of the group is scaled with the same power and
    // factor. runOnGroup handles a null graph and the selection around the loop.
    runOnGroup(*this, graph, [=](QCPGraph* member) {
        scaleCurve_in_yAxis(member, scale_power, scale_magnify);
    });
}

void VorlixWorkbench::scaleGroupCurve_in_xAxis(QCPGraph* graph, double scale_power,
                                               double scale_magnify, double line)
{
    // All members share the same line as well; it is not worked out anew for each curve.
    runOnGroup(*this, graph, [=](QCPGraph* member) {
        scaleCurve_in_xAxis(member, scale_power, scale_magnify, line);
    });
}

// --- Threshold and division: forwarders to CurveFormulas (src/rework/curveformulas.h) ---

CurveFormulas& VorlixWorkbench::curveFormulas() const
{
    // Dereferenced without a check, so the object must exist before anyone asks for it. The slots
    // below depend on it in the same way.
    return *m_curveFormulas;
}

QString VorlixWorkbench::showPreviewDialog()
{
    m_curveFormulas->showPreviewDialog();
    // The string is empty on every call. The user's formula does not come back this way but
    // through the slots that follow.
    return QString();
}

void VorlixWorkbench::previewThresholdCurve(QString parameterString)
{
    m_curveFormulas->previewThreshold(parameterString);
}

void VorlixWorkbench::previewDialogFinished(int result)
{
    // The dialog's result code is passed on as it is; what acceptance or cancelling leads to is
    // decided in CurveFormulas.
    m_curveFormulas->previewDialogFinished(result);
}

void VorlixWorkbench::calculateThresholdGraphs_andShowOnCustomplot(QString parameterString)
{
    m_curveFormulas->applyThreshold(parameterString);
}

bool VorlixWorkbench::compare(double n1, QString op, double n2)
{
    // Calls ThresholdFormula directly and not m_curveFormulas: the comparison depends on its three
    // arguments alone and needs no state of the window.
    return ThresholdFormula::compare(n1, op, n2);
}

double VorlixWorkbench::opCalculate(double n1, QString op, double n2)
{
    return ThresholdFormula::opCalculate(n1, op, n2);
}

QCPGraphData VorlixWorkbench::createDataPoint(double x, double y)
{
    return QCPGraphData(x, y);
}

void VorlixWorkbench::calculateDevideGraphs_andShowOnCustomplot()
{
    m_curveFormulas->divideSelected();
}

QCPGraph* VorlixWorkbench::createDevideGraph(QCPGraph* graphA, QCPGraph* graphB)
{
    // The order matters: graphA is the numerator and graphB the denominator, so swapping them
    // gives the reciprocal curve.
    return m_curveFormulas->divide(graphA, graphB);
}
