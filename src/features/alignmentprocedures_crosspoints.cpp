// Cross points: the crossings of CrossPoints in the four
// shapes its callers take.
#include "features/alignmentprocedures.h"

#include "features/alignmenthost.h"

#include <QJsonObject>

#include "features/crosspoints.h"
#include "plot/graphdata.h"

namespace {
// Crossing keys interpolate in log10 of the values while the first value
// axis is logarithmic.
QVector<CrossPoint> crossingsOf(AlignmentProcedures* wb, QCPGraph* graph, double level, double left,
                                double right, bool countTouching)
{
    // A null graph yields no crossings, so the wrappers below hand back an empty list or array for
    // it.
    if (!graph)
        return {};
    CrossPoints::Options options;
    options.left = left;
    options.right = right;
    options.countTouching = countTouching;
    // The key axis is passed as linear even in logarithmic depth mode; just the value axis mode is
    // forwarded. It is read at each call, so switching the axis can move the crossings slightly.
    return CrossPoints::find(curveView(graph, false, wb->isYlogMode()), level, options);
}
} // namespace

QList<double>* AlignmentProcedures::getCrossPoints_posX_List(QCPGraph* graph, double horizonPos,
                                                             double boundaryLeft,
                                                             double boundaryRight,
                                                             bool countTouching)
{
    // The list is allocated with new and handed over: the caller has to delete it. It is non-null
    // even when there are no crossings.
    return new QList<double>(
        getCrossPoints_xList(graph, horizonPos, boundaryLeft, boundaryRight, countTouching));
}

QList<double> AlignmentProcedures::getCrossPoints_xList(QCPGraph* graph, double horizonPos,
                                                        double boundaryLeft, double boundaryRight,
                                                        bool countTouching)
{
    return CrossPoints::keys(
               crossingsOf(this, graph, horizonPos, boundaryLeft, boundaryRight, countTouching))
        .toList();
}

QList<QCPGraphData> AlignmentProcedures::getCrossPointsList(QCPGraph* graph, double horizonPos,
                                                            double boundaryLeft,
                                                            double boundaryRight,
                                                            bool countTouching)
{
    QList<QCPGraphData> points;
    // The points carry the level itself as their value, because a crossing lies on it by
    // definition. A crossing of level 50 at key 120 becomes (120, 50).
    for (double key :
         getCrossPoints_xList(graph, horizonPos, boundaryLeft, boundaryRight, countTouching))
        points.append(QCPGraphData(key, horizonPos));
    return points;
}

QJsonArray AlignmentProcedures::getCrossPointsJsonList(QCPGraph* graph, double horizonPos,
                                                       double boundaryLeft, double boundaryRight,
                                                       bool countTouching)
{
    QJsonArray array;
    // Works on the crossings directly instead of on the key list, since the slope is lost once
    // they are reduced to keys. The graph's name is read inside the loop, which a null graph does
    // not reach.
    for (const CrossPoint& c :
         crossingsOf(this, graph, horizonPos, boundaryLeft, boundaryRight, countTouching)) {
        QJsonObject object;
        object.insert(QStringLiteral("graphName"), graph->name());
        object.insert(QStringLiteral("xPos"), c.key);
        object.insert(QStringLiteral("yPos"), horizonPos);
        object.insert(QStringLiteral("slope"), c.slope);
        array.append(object);
    }
    return array;
}
