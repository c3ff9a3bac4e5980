// Arrows drawn on the main chart: their items, the arrow a user draws with
// key A while the arrows rework window is in use, the keys R and Shift+R,
// the hover marker of that mode, and the operations that show, hide, select
// and delete the items of the step's arrows.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "app/ui_vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "interaction/chartmousetext.h"
#include "interaction/interactionstate.h"
#include "numerics/curvesampling.h"
#include "numerics/smath.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {

// The key handlers for A, R and Shift+R compare reworkwindow_inUse_Name with this text and do
// nothing on a mismatch, so it must stay equal to the name the rework window registers.
const char* const arrowsReworkWindowName = "ArrowsAlignReworkWindow";

// A null axis counts as linear, so callers need no check of their own.
bool isLogAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

} // namespace

// --- Items ---

ArrowData* VorlixWorkbench::createArrowItem(double startX, double startY, double endX,
                                            double endY, bool showImmediately, QString arrowId)
{
    // The store makes the arrow with both theme pens, the normal one and the transparent one, so
    // the caller need not set them.
    ArrowData* arrow = arrows()->createArrowItem(startX, startY, endX, endY, arrowId,
                                                 get_arrowPen_dependOnCurrenTheme(),
                                                 get_arrowPenTransparent_dependOnCurrenTheme());
    // A caller that creates many arrows passes false and redraws once at the end, as
    // loadArrowData_from88TotalArrowList does.
    if (showImmediately)
        replot();
    return arrow;
}

// Each end keeps its key and takes the value fx reads from its curve at that key. A null curve
// leaves its end as it was, so one end can be moved alone.
void VorlixWorkbench::haveArrowPointStickyOnCurveLine(ArrowData* arrowData, QCPGraph* startCurve,
                                                      QCPGraph* endCurve)
{
    if (!arrowData)
        return;
    if (startCurve)
        arrowData->setStartValue(fx(startCurve, arrowData->getStartKey()));
    if (endCurve)
        arrowData->setEndValue(fx(endCurve, arrowData->getEndKey()));
}

// The companion of haveArrowPointStickyOnCurveLine: values read from a curve are in that curve's
// own axes, so the end has to be measured against the same axes. With only the value set, an end
// on a yAxis2 curve would be drawn at the height that number has on the old axis.
void VorlixWorkbench::haveArrowPointStickyOnCurveAxis(ArrowData* arrowData, QCPGraph* startCurve,
                                                      QCPGraph* endCurve)
{
    if (!arrowData)
        return;
    if (startCurve)
        arrowData->setStartAxes(startCurve->keyAxis(), startCurve->valueAxis());
    if (endCurve)
        arrowData->setEndAxes(endCurve->keyAxis(), endCurve->valueAxis());
}

// Start and end keys are sorted independently of each other, so the same index in this list and in
// the one from getNormalArrowItems_endPos need not belong to one arrow. Arrows from 5 to 9 and
// from 7 to 8 give starts 5, 7 and ends 8, 9.
QList<double> VorlixWorkbench::getNormalArrowItems_startPos()
{
    QList<double> keys = arrows()->singleActionArrowList.getStartKeyList();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QList<double> VorlixWorkbench::getNormalArrowItems_endPos()
{
    QList<double> keys = arrows()->singleActionArrowList.getEndKeyList();
    std::sort(keys.begin(), keys.end());
    return keys;
}

void VorlixWorkbench::setAllArrowItemsVisible(bool visible)
{
    arrows()->singleActionArrowList.setVisible(visible);
    replot();
}

void VorlixWorkbench::deleteAllArrowItemsByArrowMemo(QString arrowMemo)
{
    arrows()->singleActionArrowList.removeArrowData_byArrowMemo(arrowMemo, ui->customPlot);
    replot();
}

void VorlixWorkbench::deleteAllArrowItemsByCreator(QString arrowCreator)
{
    arrows()->singleActionArrowList.removeArrowData_byArrowCreator(arrowCreator, ui->customPlot);
    replot();
}

void VorlixWorkbench::deleteSelectedArrowItems()
{
    arrows()->singleActionArrowList.deleteSelectedArrowData(ui->customPlot);
    replot();
}

void VorlixWorkbench::deleteAllArrowItems()
{
    arrows()->singleActionArrowList.removeArrowItemsFromPlot(ui->customPlot);
    replot();
}

// The loop runs over every item on the plot, not over the step's arrows, so a selected marker or
// anchor line loses its selection too.
void VorlixWorkbench::deSelectAllItems()
{
    QCustomPlot* plot = ui->customPlot;
    for (int i = 0; i < plot->itemCount(); ++i)
        plot->item(i)->setSelected(false);
    replot();
}

// There is no redraw here; the change shows at the chart's next replot.
void VorlixWorkbench::setShowInfoPointVisible(bool visible)
{
    if (infoPointTracer)
        infoPointTracer->setVisible(visible);
}

// The old anchor is deleted first, so the store's single pointer never loses track of a line still
// on the chart. The line is horizontal and two key units wide around the mouse: at x 350 it runs
// from 349 to 351.
void VorlixWorkbench::createArrowStartAnchor()
{
    deleteArrowStartAnchor();
    QCustomPlot* plot = ui->customPlot;
    auto* anchor = new QCPItemLine(plot);
    const double x = getMouse_X_pos();
    const double y = getMouse_Y1_pos();
    anchor->start->setCoords(x - 1, y);
    anchor->end->setCoords(x + 1, y);
    QPen pen = get_arrowPen_dependOnCurrenTheme();
    pen.setWidth(4);
    anchor->setPen(pen);
    arrows()->arrowStartAnchor = anchor;
    replot();
}

// removeItem deletes the line, so the store's pointer is cleared at once and a second call finds
// nothing to remove.
void VorlixWorkbench::deleteArrowStartAnchor()
{
    if (QCPItemLine* anchor = arrows()->arrowStartAnchor)
        ui->customPlot->removeItem(anchor);
    arrows()->arrowStartAnchor = nullptr;
    replot();
}

// --- Keys ---

void VorlixWorkbench::createArrow_byShortCutKey_A()
{
    if (reworkwindow_inUse_Name != QLatin1String(arrowsReworkWindowName))
        return;
    ArrowStore* store = arrows();
    // Position and hovered curve are taken together; the name is the one
    // moveHoverMarker_inArrowMode stored last.
    const ArrowStore::KeyAPoint here{getMouse_X_pos(), getMouse_Y1_pos(), store->hoveredCurveName};
    // The parity of the press count is the whole state: an even count waits for a start, an odd
    // one for an end. From 0 the first press sets the start and makes it 1, and the second sets
    // the end and makes it 2.
    if (store->keyAPressCount % 2 == 0) {
        store->keyAStartPoint = here;
        if (arrowPreviewItem) {
            arrowPreviewItem->setPen(get_arrowPen_dependOnCurrenTheme());
            arrowPreviewItem->setSelectedPen(get_arrowPenTransparent_dependOnCurrenTheme());
            arrowPreviewItem->setVisible(true);
        }
        ++store->keyAPressCount;
        return;
    }
    store->keyAEndPoint = here;
    // Both presses over one curve (or over none): the next press is the end again.
    if (store->keyAEndPoint.curveName == store->keyAStartPoint.curveName)
        return;
    const ArrowStore::KeyAPoint& start = store->keyAStartPoint;
    const ArrowStore::KeyAPoint& end = store->keyAEndPoint;
    // Two identical points make no arrow, yet the count still goes up below, so the next press
    // sets a new start.
    if (start.key != end.key || start.value != end.value) {
        ArrowData* arrow = createArrowItem(start.key, start.value, end.key, end.value, true, QString());
        arrow->setIsCreatedManually(true);
        arrow->setArrowCreator(QStringLiteral("User"));
        arrow->setCreatorColor(QColor(Qt::red).name());
        // Far above 3.00, the highest threshold the service panel's slider can send.
        arrow->setMatchScore(1e20);
        arrow->setDeduped(false);
        arrow->setArrowSource(QStringLiteral("Manually"));
        arrow->setStartCurveName(start.curveName);
        arrow->setEndCurveName(end.curveName);
        // Emitted once the creator, score and curve names are set, so a directly connected slot
        // sees the finished arrow. The press count is still odd at this moment.
        emit workbenchSignals()->arrowCreated_byKeyA();
        if (arrowPreviewItem)
            arrowPreviewItem->setVisible(false);
        replot();
    }
    ++store->keyAPressCount;
}

void VorlixWorkbench::createArrow_byShortCutKey_N() {}

void VorlixWorkbench::rewindArrow_byShortCutKey_R()
{
    if (reworkwindow_inUse_Name == QLatin1String(arrowsReworkWindowName))
        emit workbenchSignals()->arrowRewind_byKeyR();
}

void VorlixWorkbench::shiftRewindArrow_byShortCutKey_ShiftR()
{
    if (reworkwindow_inUse_Name == QLatin1String(arrowsReworkWindowName))
        emit workbenchSignals()->arrowShiftRewind_byKeyShiftR();
}

// --- The hover marker in arrow mode ---

void VorlixWorkbench::moveHoverMarker_inArrowMode()
{
    // Finds the shown curve nearest to the mouse in pixels, writes its name and reading into the
    // line edits and puts the marker on it. It shares keyAPressCount, keyAStartPoint and
    // hoveredCurveName with the A key handler, which relies on the name left here.
    ArrowStore* store = arrows();
    TessalinePlot* plot = ui->customPlot;
    const InteractionState* s = interaction();
    const bool startPlaced = store->keyAPressCount % 2 != 0;
    // With both direction handles on the start point the preview is a straight line from the
    // placed start to the mouse.
    if (startPlaced && arrowPreviewItem) {
        const ArrowStore::KeyAPoint& start = store->keyAStartPoint;
        arrowPreviewItem->start->setCoords(start.key, start.value);
        arrowPreviewItem->startDir->setCoords(start.key, start.value);
        arrowPreviewItem->endDir->setCoords(start.key, start.value);
        arrowPreviewItem->end->setCoords(s->mouseXPos, s->mouseY1Pos);
    }
    // Before the start is placed the arrow starts on a rework curve; after
    // it, it ends on another curve.
    const QPoint mousePixel(qRound(plot->xAxis->coordToPixel(s->mouseXPos)),
                            qRound(plot->yAxis->coordToPixel(s->mouseY1Pos)));
    QCPGraph* winner = nullptr;
    // Starting at infinity lets the first usable curve win; the strict comparison below keeps the
    // earlier curve on a tie.
    double nearest = std::numeric_limits<double>::infinity();
    for (QCPGraph* curve : getShowedGraphList()) {
        // The equality drops the wrong kind in both phases: with no start placed, curves that are
        // not rework curves are skipped, and with a start placed, the rework curves are. Empty
        // curves are skipped because the code below reads a point by index.
        if (store->isReworkCurve(curve) == startPlaced || curve->data()->isEmpty())
            continue;
        const CurveView view = curveView(curve);
        // One point stands for each curve, looked up by the mouse's x position alone; only then
        // are the curves compared by pixel distance, which makes curves on different value axes
        // comparable.
        const int i = CurveSampling::nearestPointIndex(view, s->mouseXPos);
        const QPoint pointPixel(int(curve->keyAxis()->coordToPixel(view.key(i))),
                                int(curve->valueAxis()->coordToPixel(view.value(i))));
        const double distance = SMath::getPixelDistance(pointPixel, mousePixel);
        if (distance < nearest) {
            nearest = distance;
            winner = curve;
        }
    }
    QCPItemTracer* marker = infoPointTracer;
    if (!winner) {
        if (marker)
            marker->setVisible(false);
        return;
    }
    // Keeps the reading within the curve's own keys: for a curve from 0 to 100, a mouse at 120
    // reads the value at 100.
    const double key = std::clamp(s->mouseXPos, firstKey(winner), lastKey(winner));
    double value = fx(winner, key);
    const bool onY2 = winner->valueAxis() == plot->yAxis2;
    // The marker is placed on xAxis and yAxis, so a value read against yAxis2 is first converted
    // with the ranges of both value axes.
    if (onY2) {
        const QCPRange y1 = plot->yAxis->range();
        const QCPRange y2 = plot->yAxis2->range();
        value = SMath::get_LogInterpolation_xPos(value, y1.lower, y1.upper, y2.lower, y2.upper);
    }
    ui->lineEdit_curveDescription->setText(ChartMouseText::pointText(
        key, value, isLogAxis(plot->xAxis), isLogAxis(winner->valueAxis())));
    ui->lineEdit_curve_name->setText(winner->name());
    // The next press of A takes this name as the curve of its point.
    store->hoveredCurveName = winner->name();
    if (!marker)
        return;
    const QPen pen(QBrush(winner->pen().color()), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    marker->setPen(pen);
    marker->setSelectedPen(pen);
    marker->setBrush(Qt::NoBrush);
    marker->setSelectedBrush(Qt::NoBrush);
    // A tracer bound to a graph takes its position from that graph, so it is unbound before the
    // coordinates are set by hand.
    marker->setGraph(nullptr);
    marker->position->setAxes(plot->xAxis, plot->yAxis);
    marker->position->setCoords(key, value);
    marker->setVisible(true);
}
