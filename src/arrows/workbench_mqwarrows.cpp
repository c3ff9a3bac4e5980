// The MQW arrows of the step, turned into one-to-one anchor lists; the short
// view of the step's arrows near the top of the chart and the sticky view
// that puts them back onto their curves; and the count of MQW arrows marked
// in the start/end curve windows.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <algorithm>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "arrows/mqwanchorpairing.h"
#include "features/featurealignment.h"
#include "platform/debugchannel.h"

// The result holds two lists, the start anchors and then the end anchors, or is itself empty when
// the arrows cannot be paired. Callers must check its size before indexing.
QList<QList<double>> VorlixWorkbench::getMQWArrowItems_anchors(QList<ArrowData*>* MQWArrowList)
{
    const ArrowList& single = arrows()->singleActionArrowList;
    QList<ArrowData*> mqwArrows = single.getMQWArrowList();
    // The caller's list replaces the step's MQW arrows when it differs from them; with a null
    // pointer the step's own are used.
    if (MQWArrowList && *MQWArrowList != mqwArrows)
        mqwArrows = *MQWArrowList;
    // Neighbours in serial number order form a pair, so the sort must come before the pairing.
    // Being stable, it keeps arrows with equal numbers in their given order.
    std::stable_sort(mqwArrows.begin(), mqwArrows.end(), arrowDataLessThan_byMqwSerialNum);
    qCDebug(lcTrace) << "mqwArrowDataList.count():" << mqwArrows.size();
    // An odd count would leave one arrow without a partner, so no anchors are returned at all.
    if (mqwArrows.size() % 2 != 0) {
        qCDebug(lcTrace) << "return because mqwArrowDataList.count() % 2 != 0";
        return {};
    }
    QList<double> startAnchors;
    QList<double> endAnchors;
    for (int i = 0; i + 1 < mqwArrows.size(); i += 2) {
        // The first arrow of a pair supplies peaks on its start curve, the second supplies peaks
        // on its end curve.
        const QList<double> a = getMQWAnchors(mqwArrows.at(i), 1);
        const QList<double> b = getMQWAnchors(mqwArrows.at(i + 1), 0);
        qCDebug(lcTrace) << "pair" << i / 2 << "anchor counts" << a.size() << b.size();
        QList<double> matchedA;
        QList<double> matchedB;
        // A failed pair adds to neither list, so the anchors of the other pairs stay lined up.
        if (!MqwAnchorPairing::matchPair(a, b, &matchedA, &matchedB)) {
            qCDebug(lcTrace) << "pair" << i / 2 << "left out: a proportional position is no number";
            continue;
        }
        startAnchors += matchedA;
        endAnchors += matchedB;
    }
    return {startAnchors, endAnchors};
}

// Only heights and axes are overwritten, apart from the tiny key shift below. Curve names are
// kept, and from them changeSingleActionArrowListToStickyVersion can work out the heights again.
void VorlixWorkbench::changeSingleActionArrowListToShortVersion()
{
    QCustomPlot* plot = getCustomPlot();
    const QList<ArrowData*>& list = arrows()->singleActionArrowList.arrowList;
    for (int n = 0; n < list.size(); ++n) {
        ArrowData* arrow = list.at(n);
        // The level depends on the arrow's place in the list and is then turned into a height on
        // the main value axis.
        const double level = MqwAnchorPairing::shortVersionLevel(n);
        const double height = get_rangePercent_yAxis(level, plot->yAxis);
        qCDebug(lcTrace) << "percent:" << level << "startValue:" << height;
        arrow->setStartValue(height);
        arrow->setStartAxes(plot->xAxis, plot->yAxis);
        arrow->setEndValue(height);
        arrow->setEndAxes(plot->xAxis, plot->yAxis);
        // A horizontal arrow needs a direction.
        if (arrow->getStartKey() == arrow->getEndKey())
            arrow->setEndKey(arrow->getEndKey() + 1e-9);
    }
    replot();
}

// An end whose curve is not found keeps its present height and axes.
void VorlixWorkbench::changeSingleActionArrowListToStickyVersion()
{
    for (ArrowData* arrow : arrows()->singleActionArrowList.arrowList) {
        QCPGraph* startCurve = findGraph(arrow->getStartCurveName());
        QCPGraph* endCurve = findGraph(arrow->getEndCurveName());
        haveArrowPointStickyOnCurveLine(arrow, startCurve, endCurve);
        haveArrowPointStickyOnCurveAxis(arrow, startCurve, endCurve);
    }
    replot();
}

void VorlixWorkbench::mqwArrowCountPlusOne()
{
    ++arrows()->mqwArrowCount;
}

void VorlixWorkbench::mqwArrowCountMinusOne()
{
    --arrows()->mqwArrowCount;
}

int VorlixWorkbench::getMQWArrowCount()
{
    return arrows()->mqwArrowCount;
}

// Returns the keys of the peaks found between the arrow's start and end keys, on the start curve
// when isStartArrowData is nonzero and on the end curve otherwise.
QList<double> VorlixWorkbench::getMQWAnchors(ArrowData* arrowData, int isStartArrowData)
{
    qCDebug(lcTrace) << "QList<double> VorlixWorkbench::getMQWAnchors(ArrowData*, int) { START";
    QList<double> keys;
    if (!arrowData)
        return keys;
    qCDebug(lcTrace) << "startCurveName: " << arrowData->getStartCurveName()
             << "endCurveName: " << arrowData->getEndCurveName();
    const double s = arrowData->getStartKey();
    const double e = arrowData->getEndKey();
    QCPGraph* startCurve = findGraph(arrowData->getStartCurveName());
    QCPGraph* endCurve = findGraph(arrowData->getEndCurveName());
    if (!startCurve)
        qCDebug(lcTrace) << " (startCurve == nullptr)";
    if (!endCurve)
        qCDebug(lcTrace) << " (endCurve == nullptr)";
    if (!startCurve && !endCurve)
        qCDebug(lcTrace) << "return because startCurve == nullptr && endCurve == nullptr";
    // Both curves are needed although only one is searched, because the step g below compares
    // their sizes.
    if (!startCurve || !endCurve)
        return keys;
    const int ns = startCurve->data()->size(), ne = endCurve->data()->size();
    // At least 1, so an empty curve cannot cause a division by zero.
    const int m = std::max(1, std::min(ns, ne));
    QCPGraph* curve = isStartArrowData ? startCurve : endCurve;
    // The whole-number ratio of the searched curve's size to the smaller one: with 4000 and 1000
    // points it is 4 for the denser curve and 1 for the other, and 2500 against 1000 gives 2.
    const int g = (isStartArrowData ? ns : ne) / m;
    // Downward peaks are searched only on a start curve whose name contains C-II, matched by case;
    // an end curve gets pointUp whatever its name.
    const QString type = isStartArrowData && startCurve->name().contains(QLatin1String("C-II"))
                             ? QStringLiteral("pointDown")
                             : QStringLiteral("pointUp");
    for (const QCPGraphData& p : featureAlignment().procedures().getPeakPoints(curve, s, e, g, type))
        keys.append(p.key);
    qCDebug(lcTrace) << "QList<double> VorlixWorkbench::getMQWAnchors(ArrowData*, int) { END";
    return keys;
}
