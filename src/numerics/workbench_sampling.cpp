// Sampling helpers of the main window: chart-facing forms of CurveSampling.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <cmath>
#include <limits>

#include "numerics/curvesampling.h"

double VorlixWorkbench::get_Interpolation_yPos(double x1, double y1, double x2, double y2, double x)
{
    // The axis mode is read at every call, so the same two points can give another y after a
    // switch between linear and log.
    return CurveSampling::interpolationYPos(x1, y1, x2, y2, x, isYlogMode());
}

QCPGraphData VorlixWorkbench::getLowestPointBetween(QCPGraph* graph, double start, double end)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // checkNull() has to come first, as it keeps a null graph from being dereferenced. NaN in both
    // members tells the caller that there is no point.
    if (!checkNull(graph) || graph->data()->isEmpty())
        return QCPGraphData(nan, nan);
    const QCPGraphData* points = graph->data()->constBegin();
    const int i = CurveSampling::lowestIndexBetween(points, graph->data()->size(), start, end);
    // A negative index falls back to the curve's first point, which may lie outside start to end.
    return i < 0 ? points[0] : points[i];
}

int VorlixWorkbench::binarySearchNearest(QList<double> list, double key)
{
    return CurveSampling::nearestIndex(list.toVector(), key);
}

bool VorlixWorkbench::checkNull(QCPGraph* graph)
{
    if (graph)
        return true;
    qDebug() << "graph == nullptr";
    return false;
}

double VorlixWorkbench::positive(double x)
{
    return std::abs(x);
}

double VorlixWorkbench::max(double a, double b)
{
    return a > b ? a : b;
}
