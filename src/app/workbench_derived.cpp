// Derived curves: smoothed copy, derivative, normalised curve, baseline,
// baseline removal, enhancement and the K-align chain, all made by the
// derived-curve layer. Each result is a new curve (a hidden working copy,
// the normalised curve a chart curve); the sources stay as they are.
#include "app/vorlixworkbench.h"

#include "app/workbenchderivedcurves.h"

QCPGraph* VorlixWorkbench::smoothOperation(QCPGraph* graph, int smoothTimes)
{
    return WorkbenchDerivedCurves(this).smooth(graph, smoothTimes);
}

QCPGraph* VorlixWorkbench::derivativeOperation(QCPGraph* graph, int derivativeTimes)
{
    return WorkbenchDerivedCurves(this).derivative(graph, derivativeTimes);
}

QCPGraph* VorlixWorkbench::normalizeOperation(QCPGraph* graph)
{
    return WorkbenchDerivedCurves(this).normalize(graph);
}

QCPGraph* VorlixWorkbench::getBaseLine(QCPGraph* graph, double windowSize)
{
    return WorkbenchDerivedCurves(this).baseLine(graph, windowSize);
}

QCPGraph* VorlixWorkbench::graphMinusGraph(QCPGraph* graph1, QCPGraph* graph2)
{
    return WorkbenchDerivedCurves(this).baseLineAdjustment(graph1, graph2);
}

QCPGraph* VorlixWorkbench::enhanceOperation(QCPGraph* graph, double factor)
{
    // The second derivative stays behind as a working copy of its own, as
    // the windows that read it expect.
    return WorkbenchDerivedCurves(this).enhanceKeepingSecondDerivative(graph, factor);
}

QCPGraph* VorlixWorkbench::KAlign_Preprocessing(QCPGraph* graph)
{
    QCPGraph* smoothed = smoothOperation(graph, 2);
    QCPGraph* enhanced = enhanceOperation(smoothed, 1.0);
    QCPGraph* baseLine = getBaseLine(enhanced, 500);
    return normalizeOperation(graphMinusGraph(enhanced, baseLine));
}
