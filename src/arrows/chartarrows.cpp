/*
 * Turns key presses, stored results and file objects into arrows on the chart, and moves, hides or
 * deletes them. New arrows come from createItem(), which lets the store build them with the host's
 * pens; the callers then fill in names and marks and put the ends on their curves. The press count
 * and hovered curve name in the store tie moveHoverMarker() to onKeyA(): the first names the curve
 * under the mouse, the second uses that name for the arrow's ends. A change shows only after the
 * host's redraw, which the file-drawing helpers leave to their caller.
 */
#include "arrows/chartarrows.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <limits>
#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrowcurves.h"
#include "arrows/chartarrowshost.h"
#include "arrows/mqwanchorpairing.h"
#include "arrows/serviceresultreaders.h"
#include "arrows/startendcurvesettingwindow.h"
#include "chart/axisrangemath.h"
#include "chart/curvestore.h"
#include "features/graphpoints.h"
#include "numerics/curvesampling.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"

// Store, curves and notices are kept by reference and must outlive this object. The host is owned
// here and used without a null test, so one must be given.
ChartArrows::ChartArrows(QCustomPlot* plot, ArrowStore& store, const CurveStore& curves,
                         WorkbenchSignals& notices, std::unique_ptr<ChartArrowsHost> host)
    : m_plot(plot), m_store(store), m_curves(curves), m_notices(notices), m_host(std::move(host))
{
}

// Defaulted here because the header only declares ChartArrowsHost, and unique_ptr needs the full
// type to delete it.
ChartArrows::~ChartArrows() = default;

void ChartArrows::redraw()
{
    m_host->redraw();
}

void ChartArrows::warn(const QString& text)
{
    m_host->warn(text);
}

void ChartArrows::showMqwPairNote()
{
    m_host->showMqwPairNote();
}

// --- Items ---

ArrowData* ChartArrows::createItem(double startX, double startY, double endX, double endY,
                                   bool redrawNow, const QString& arrowId)
{
    // The store builds the arrow and the caller fills in the rest through the returned pointer.
    // Callers that draw many pass redrawNow as false and leave one redraw for the end.
    ArrowData* arrow = m_store.createArrowItem(startX, startY, endX, endY, arrowId,
                                               m_host->arrowPen(), m_host->selectedArrowPen());
    if (redrawNow)
        m_host->redraw();
    return arrow;
}

// Reads each curve at the arrow's own key, so the keys must be set before. The value is in the
// units of that curve's value axis: without a matching stickToCurveAxes() an end from a Y2 curve
// could be placed by the scale of Y1.
void ChartArrows::stickToCurveLines(ArrowData* arrow, QCPGraph* startCurve,
                                    QCPGraph* endCurve) const
{
    if (!arrow)
        return;
    const ChartArrowCurves& curves = m_store.chartCurves();
    if (startCurve)
        arrow->setStartValue(curves.valueAt(startCurve, arrow->getStartKey()));
    if (endCurve)
        arrow->setEndValue(curves.valueAt(endCurve, arrow->getEndKey()));
}

void ChartArrows::stickToCurveAxes(ArrowData* arrow, QCPGraph* startCurve, QCPGraph* endCurve)
{
    if (!arrow)
        return;
    if (startCurve)
        arrow->setStartAxes(startCurve->keyAxis(), startCurve->valueAxis());
    if (endCurve)
        arrow->setEndAxes(endCurve->keyAxis(), endCurve->valueAxis());
}

// Starts and ends are sorted apart from each other, so equal indexes need not mean the same arrow:
// arrows 1 to 9 and 2 to 5 give starts 1, 2 and ends 5, 9.
QList<double> ChartArrows::sortedStartKeys() const
{
    QList<double> keys = m_store.singleActionArrowList.getStartKeyList();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QList<double> ChartArrows::sortedEndKeys() const
{
    QList<double> keys = m_store.singleActionArrowList.getEndKeyList();
    std::sort(keys.begin(), keys.end());
    return keys;
}

void ChartArrows::setAllVisible(bool visible)
{
    m_store.singleActionArrowList.setVisible(visible);
    m_host->redraw();
}

void ChartArrows::deleteByMemo(const QString& memo)
{
    m_store.singleActionArrowList.removeArrowData_byArrowMemo(memo, m_plot);
    m_host->redraw();
}

void ChartArrows::deleteByCreator(const QString& creator)
{
    m_store.singleActionArrowList.removeArrowData_byArrowCreator(creator, m_plot);
    m_host->redraw();
}

void ChartArrows::deleteSelected()
{
    m_store.singleActionArrowList.deleteSelectedArrowData(m_plot);
    m_host->redraw();
}

void ChartArrows::deleteAllItems()
{
    m_store.singleActionArrowList.removeArrowItemsFromPlot(m_plot);
    m_host->redraw();
}

void ChartArrows::deselectAllItems()
{
    for (int i = 0; i < m_plot->itemCount(); ++i)
        m_plot->item(i)->setSelected(false);
    m_host->redraw();
}

void ChartArrows::setPointMarkerVisible(bool visible)
{
    // No redraw here; the change shows at the next replot.
    if (QCPItemTracer* marker = m_host->pointMarker())
        marker->setVisible(visible);
}

void ChartArrows::createStartAnchor()
{
    // The old mark goes first, as the store has room for one pointer only.
    deleteStartAnchor();
    auto* anchor = new QCPItemLine(m_plot);
    const QPointF mouse = m_host->mousePosition();
    const double x = mouse.x();
    const double y = mouse.y();
    // One key unit to each side, not pixels: a mouse at x = 5 gives a mark from 4 to 6, whose
    // width on screen follows the zoom.
    anchor->start->setCoords(x - 1, y);
    anchor->end->setCoords(x + 1, y);
    QPen pen = m_host->arrowPen();
    pen.setWidth(4);
    anchor->setPen(pen);
    m_store.arrowStartAnchor = anchor;
    m_host->redraw();
}

void ChartArrows::deleteStartAnchor()
{
    if (QCPItemLine* anchor = m_store.arrowStartAnchor)
        m_plot->removeItem(anchor);
    // removeItem() deletes the line, so the store must not keep pointing at it.
    m_store.arrowStartAnchor = nullptr;
    m_host->redraw();
}

// --- Keys ---

void ChartArrows::onKeyA()
{
    if (!m_host->isArrowReworkOpen())
        return;
    ArrowStore& store = m_store;
    QCPItemCurve* preview = m_host->previewArrow();
    const QPointF mouse = m_host->mousePosition();
    // The coordinates are the mouse's own, not the marker's; the name is the one moveHoverMarker()
    // last left in the store.
    const ArrowStore::KeyAPoint here{mouse.x(), mouse.y(), store.hoveredCurveName};
    // An even count waits for a start, an odd one for an end: 0 becomes 1 on the start press and 2
    // on an accepted end. moveHoverMarker() reads the same parity to choose its candidates.
    if (store.keyAPressCount % 2 == 0) {
        store.keyAStartPoint = here;
        if (preview) {
            // Fetched at each start, so the preview follows a theme changed since the last arrow.
            preview->setPen(m_host->arrowPen());
            preview->setSelectedPen(m_host->selectedArrowPen());
            preview->setVisible(true);
        }
        ++store.keyAPressCount;
        return;
    }
    store.keyAEndPoint = here;
    // Both presses over one curve (or over none): the next press is the end again.
    if (store.keyAEndPoint.curveName == store.keyAStartPoint.curveName)
        return;
    const ArrowStore::KeyAPoint& start = store.keyAStartPoint;
    const ArrowStore::KeyAPoint& end = store.keyAEndPoint;
    // Two curves can meet under the mouse. The same point twice makes no arrow, yet the press
    // counts and the next one is a start again.
    if (start.key != end.key || start.value != end.value) {
        ArrowData* arrow = createItem(start.key, start.value, end.key, end.value, true, QString());
        arrow->setIsCreatedManually(true);
        arrow->setArrowCreator(QStringLiteral("User"));
        arrow->setCreatorColor(QColor(Qt::red).name());
        arrow->setMatchScore(1e20);
        arrow->setDeduped(false);
        arrow->setArrowSource(QStringLiteral("Manually"));
        arrow->setStartCurveName(start.curveName);
        arrow->setEndCurveName(end.curveName);
        // Emitted after the names and marks are set, so a directly connected listener finds them
        // filled in.
        emit m_notices.arrowCreated_byKeyA();
        if (preview)
            preview->setVisible(false);
        m_host->redraw();
    }
    ++store.keyAPressCount;
}

void ChartArrows::onKeyR()
{
    if (m_host->isArrowReworkOpen())
        emit m_notices.arrowRewind_byKeyR();
}

void ChartArrows::onKeyShiftR()
{
    if (m_host->isArrowReworkOpen())
        emit m_notices.arrowShiftRewind_byKeyShiftR();
}

void ChartArrows::moveHoverMarker()
{
    ArrowStore& store = m_store;
    QCustomPlot* plot = m_plot;
    const QPointF mouse = m_host->mousePosition();
    const double mouseX = mouse.x();
    const double mouseY1 = mouse.y();
    const bool startPlaced = store.keyAPressCount % 2 != 0;
    QCPItemCurve* preview = m_host->previewArrow();
    if (startPlaced && preview) {
        const ArrowStore::KeyAPoint& start = store.keyAStartPoint;
        preview->start->setCoords(start.key, start.value);
        // With both direction points on the start, the cubic curve runs as a straight line.
        preview->startDir->setCoords(start.key, start.value);
        preview->endDir->setCoords(start.key, start.value);
        preview->end->setCoords(mouseX, mouseY1);
    }
    // Before the start is placed the arrow starts on a rework curve; after
    // it, it ends on another curve.
    const QPoint mousePixel(qRound(plot->xAxis->coordToPixel(mouseX)),
                            qRound(plot->yAxis->coordToPixel(mouseY1)));
    QCPGraph* winner = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (QCPGraph* curve : m_curves.shownCurves()) {
        // A curve is skipped when both sides agree: before the start (false) those that are not
        // rework curves, after it (true) the rework curves. An empty curve has no nearest point to
        // look up.
        if (store.isReworkCurve(curve) == startPlaced || curve->data()->isEmpty())
            continue;
        const CurveView view = curveView(curve);
        const int i = CurveSampling::nearestPointIndex(view, mouseX);
        // Compared in pixels through the curve's own axes, since values on Y1 and Y2 share no
        // common scale.
        const QPoint pointPixel(int(curve->keyAxis()->coordToPixel(view.key(i))),
                                int(curve->valueAxis()->coordToPixel(view.value(i))));
        const double distance = SMath::getPixelDistance(pointPixel, mousePixel);
        // Strictly less, so at equal distance the curve that comes earlier in shownCurves() stays.
        if (distance < nearest) {
            nearest = distance;
            winner = curve;
        }
    }
    QCPItemTracer* marker = m_host->pointMarker();
    if (!winner) {
        if (marker)
            marker->setVisible(false);
        return;
    }
    // The nearest point only chose the curve; the marker slides along it at the mouse's key, held
    // between its first and last key. With keys 0 to 10 and the mouse at 12 it stays at 10.
    const double key = std::clamp(mouseX, firstKey(winner), lastKey(winner));
    double value = store.chartCurves().valueAt(winner, key);
    // The marker is placed by Y1 below, so a value read on Y2 is first carried over using both
    // ranges.
    const bool onY2 = winner->valueAxis() == plot->yAxis2;
    if (onY2) {
        const QCPRange y1 = plot->yAxis->range();
        const QCPRange y2 = plot->yAxis2->range();
        value = SMath::get_LogInterpolation_xPos(value, y1.lower, y1.upper, y2.lower, y2.upper);
    }
    m_host->showHoverPoint(key, value, winner);
    // Stored before the marker test, because onKeyA() needs the name even when the host has no
    // marker.
    store.hoveredCurveName = winner->name();
    if (!marker)
        return;
    const QPen pen(QBrush(winner->pen().color()), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    marker->setPen(pen);
    marker->setSelectedPen(pen);
    marker->setBrush(Qt::NoBrush);
    marker->setSelectedBrush(Qt::NoBrush);
    // A tracer tied to a graph takes its position from that graph; untied, it keeps the
    // coordinates set below.
    marker->setGraph(nullptr);
    marker->position->setAxes(plot->xAxis, plot->yAxis);
    marker->position->setCoords(key, value);
    marker->setVisible(true);
}

// --- Views of the step ---

void ChartArrows::showShortVersion()
{
    QCPAxis* y1 = m_plot->yAxis;
    const QList<ArrowData*>& list = m_store.singleActionArrowList.arrowList;
    for (int n = 0; n < list.size(); ++n) {
        ArrowData* arrow = list.at(n);
        const double level = MqwAnchorPairing::shortVersionLevel(n);
        // A fixed value taken from Y1's range at this moment. After a zoom the arrows no longer
        // sit at their levels until this runs again. It overwrites the arrow's values, which
        // showStickyVersion() reads anew from the curves.
        const double height = AxisRangeMath::atFraction(y1->range().lower, y1->range().upper, level,
                                                        isLogScaleAxis(y1));
        qCDebug(lcTrace) << "percent:" << level << "startValue:" << height;
        arrow->setStartValue(height);
        arrow->setStartAxes(m_plot->xAxis, y1);
        arrow->setEndValue(height);
        arrow->setEndAxes(m_plot->xAxis, y1);
        // A horizontal arrow needs a direction.
        if (arrow->getStartKey() == arrow->getEndKey())
            arrow->setEndKey(arrow->getEndKey() + 1e-9);
    }
    m_host->redraw();
}

void ChartArrows::showStickyVersion()
{
    for (ArrowData* arrow : m_store.singleActionArrowList.arrowList) {
        // Curves are looked up by name at each call. An end whose curve is not found keeps its
        // present value and axes, as both helpers skip a null curve.
        QCPGraph* startCurve = m_curves.find(arrow->getStartCurveName());
        QCPGraph* endCurve = m_curves.find(arrow->getEndCurveName());
        stickToCurveLines(arrow, startCurve, endCurve);
        stickToCurveAxes(arrow, startCurve, endCurve);
    }
    m_host->redraw();
}

// --- MQW arrows ---

QList<QList<double>> ChartArrows::mqwAnchorPairs(QList<ArrowData*>* given)
{
    QList<ArrowData*> mqwArrows = m_store.singleActionArrowList.getMQWArrowList();
    // Another list is copied, so the sort below leaves the caller's order alone; null means the
    // step's own arrows.
    if (given && *given != mqwArrows)
        mqwArrows = *given;
    // Neighbours after this sort become partners, so the serial number decides the pairs: 3, 1, 4,
    // 2 gives (1, 2) and (3, 4). Arrows with equal numbers keep their list order.
    std::stable_sort(mqwArrows.begin(), mqwArrows.end(), arrowDataLessThan_byMqwSerialNum);
    qCDebug(lcTrace) << "mqwArrowDataList.count():" << mqwArrows.size();
    if (mqwArrows.size() % 2 != 0) {
        qCDebug(lcTrace) << "return because mqwArrowDataList.count() % 2 != 0";
        // An empty result here, but two empty lists when there are no MQW arrows, since 0 is even.
        // Callers must check the size before they read index 0 or 1.
        return {};
    }
    QList<double> startAnchors;
    QList<double> endAnchors;
    for (int i = 0; i + 1 < mqwArrows.size(); i += 2) {
        // The first arrow of a pair gives the peaks on its start curve, the second the peaks on
        // its end curve.
        const QList<double> a = mqwAnchors(mqwArrows.at(i), 1);
        const QList<double> b = mqwAnchors(mqwArrows.at(i + 1), 0);
        qCDebug(lcTrace) << "pair" << i / 2 << "anchor counts" << a.size() << b.size();
        QList<double> matchedA;
        QList<double> matchedB;
        if (!MqwAnchorPairing::matchPair(a, b, &matchedA, &matchedB)) {
            qCDebug(lcTrace) << "pair" << i / 2 << "left out: a proportional position is no number";
            // Neither list grows for a skipped pair, so start and end anchors stay matched by
            // index.
            continue;
        }
        startAnchors += matchedA;
        endAnchors += matchedB;
    }
    return {startAnchors, endAnchors};
}

QList<double> ChartArrows::mqwAnchors(ArrowData* arrow, int isStartArrow)
{
    if (!arrow)
        return {};
    qCDebug(lcTrace) << "MQW anchors: startCurveName:" << arrow->getStartCurveName()
                     << "endCurveName:" << arrow->getEndCurveName();
    QCPGraph* startCurve = m_curves.find(arrow->getStartCurveName());
    QCPGraph* endCurve = m_curves.find(arrow->getEndCurveName());
    if (!startCurve || !endCurve) {
        qCDebug(lcTrace) << "MQW anchors: no" << (startCurve ? "end" : "start") << "curve";
        return {};
    }
    const int ns = startCurve->data()->size(), ne = endCurve->data()->size();
    // The denser curve gets the larger gap: with 1000 start points and 250 end points m is 250, so
    // the gap is 4 on the start curve and 1 on the end curve. The lower bound of 1 keeps an empty
    // curve from causing a division by zero.
    const int m = std::max(1, std::min(ns, ne));
    QCPGraph* curve = isStartArrow ? startCurve : endCurve;
    const int gap = (isStartArrow ? ns : ne) / m;
    // Only a start curve with C-II in its name is searched for downward peaks; an end curve is
    // searched upward whatever its name.
    const QString direction = isStartArrow && startCurve->name().contains(QLatin1String("C-II"))
                                  ? QStringLiteral("pointDown")
                                  : QStringLiteral("pointUp");
    return m_host->peakKeys(curve, arrow->getStartKey(), arrow->getEndKey(), gap, direction);
}

// --- Arrows drawn from results and files ---

void ChartArrows::drawServiceArrows(const QString& curveId, const QString& creator)
{
    const ArrowList& total = m_store.totalArrowList;
    if (total.isEmpty())
        return;
    for (const ArrowData* source :
         ServiceResultReaders::arrowsStartingOn(total, curveId, creator)) {
        qCDebug(lcTrace).noquote() << source->getArrowInfo();
        // A copy: the total list keeps its own arrow.
        ArrowData* arrow = createItem(source->getStartKey(), source->getStartValue(),
                                      source->getEndKey(), source->getEndValue(), false, QString());
        arrow->setStartCurveName(source->getStartCurveName());
        arrow->setEndCurveName(source->getEndCurveName());
        arrow->setMatchScore(source->getMatchScore());
        arrow->setDeduped(source->isDeduped());
        arrow->setArrowSource(source->getArrowSource());
        arrow->setArrowCreator(source->getArrowCreator());
        arrow->setArrowMemo(source->getArrowMemo());
        arrow->setCreatorColor(source->getCreatorColor());
        // Ends without axes of their own stay on the chart's main axes.
        if (source->getStartKeyAxis() && source->getStartValueAxis())
            arrow->setStartAxes(source->getStartKeyAxis(), source->getStartValueAxis());
        if (source->getEndKeyAxis() && source->getEndValueAxis())
            arrow->setEndAxes(source->getEndKeyAxis(), source->getEndValueAxis());
        QCPGraph* startCurve = m_curves.find(source->getStartCurveName());
        QCPGraph* endCurve = m_curves.find(source->getEndCurveName());
        // Where a curve is found, its value and axes replace those copied above. The copied ones
        // last only for an end whose curve the curve store does not find.
        stickToCurveLines(arrow, startCurve, endCurve);
        stickToCurveAxes(arrow, startCurve, endCurve);
    }
    m_host->redraw();
}

void ChartArrows::drawFileArrow(const QJsonObject& object, int actionId)
{
    QString problem;
    // A scratch arrow, freed on return. The one on the chart is made anew below and takes over the
    // fields one by one, so a new field of the file has to be copied here too.
    const std::unique_ptr<ArrowData> read(
        ArrowLineFile::arrowFromJsonObject(object, ArrowLineFile::AllKeys, &problem));
    if (!read) {
        qCDebug(lcTrace).noquote() << "arrow object left out:" << problem;
        return;
    }
    // Objects of other steps leave before anything is added to the chart.
    if (read->getActionId() != actionId)
        return;
    QCPGraph* startCurve = m_curves.find(read->getStartCurveName());
    QCPGraph* endCurve = m_curves.find(read->getEndCurveName());
    const double startKey = read->getStartKey();
    const double endKey = read->getEndKey();
    // Ends whose curve is on the chart sit on it, whatever the file says.
    const ChartArrowCurves& curves = m_store.chartCurves();
    const double startValue =
        startCurve ? curves.valueAt(startCurve, startKey) : read->getStartValue();
    const double endValue = endCurve ? curves.valueAt(endCurve, endKey) : read->getEndValue();
    ArrowData* arrow =
        createItem(startKey, startValue, endKey, endValue, false, read->getArrowId());
    arrow->setStartTraitPoints(read->getTraitPoints(QStringLiteral("startTrait")));
    arrow->setEndTraitPoints(read->getTraitPoints(QStringLiteral("endTrait")));
    arrow->setStartCurveName(read->getStartCurveName());
    arrow->setEndCurveName(read->getEndCurveName());
    // Only the axes are left to set: the values passed to createItem() were already read from the
    // curves.
    stickToCurveAxes(arrow, startCurve, endCurve);
    arrow->setStartCurveInLogAxis(read->isCurveInLogAxis(QStringLiteral("startTrait")));
    arrow->setEndCurveInLogAxis(read->isCurveInLogAxis(QStringLiteral("endTrait")));
    // mqwAnchorPairs() sorts by this number, so the pairs of a file depend on it.
    arrow->setMqwSerialNum(read->getMqwSerialNum());
    // A missing key reads as false, which leaves the arrow in its ordinary style.
    if (object.value(QStringLiteral("isMQWAlignArrow")).toBool()) {
        arrow->setIsMQWAlignArrow(true);
        arrow->setMQWArrowStyle();
    }
    arrow->setIsCreatedManually(false);
    arrow->setArrowCreator(object.value(QStringLiteral("arrowCreator")).toString());
}

void ChartArrows::drawFileArrows(int actionId, const QString& creator)
{
    const QString path = m_store.lineDataFileName(creator);
    // Both texts must occur somewhere in the path, in this exact case; otherwise no file is read.
    if (!path.contains(QLatin1String("ArrowLineData")) || !path.contains(QLatin1String(".json")))
        return;
    // Entries that are not objects are passed over. Nothing is redrawn here, so the caller redraws
    // once after the whole file.
    for (const QJsonValue& value : ArrowLineFile::readJsonArray(path))
        if (value.isObject())
            drawFileArrow(value.toObject(), actionId);
}

void ChartArrows::showFileArrowsOfStep(int actionId)
{
    drawFileArrows(actionId, QStringLiteral("User"));
    // Taken from all arrows now in the step's list, not just those read above. With no curves
    // found, the set of shown curves is left as it is.
    const QList<QCPGraph*> curves = m_store.curvesOf(m_store.singleActionArrowList);
    if (!curves.isEmpty())
        m_host->showOnly(curves);
    m_host->redraw();
}

void ChartArrows::openStartEndCurveWindow(ArrowData* arrow)
{
    if (!arrow)
        return;
    // The window gets this object by reference and the arrow by pointer, so both must outlive its
    // use of them. show() returns at once: modality blocks input to the other windows, not this
    // code.
    auto* window = new StartEndCurveSettingWindow(*this, arrow);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}
