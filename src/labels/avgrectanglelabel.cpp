/*
 * Draws a label made of a rectangle, a two-way arrow and two texts, and ties it to a list of Mtx
 * curves that can be checked one by one. The rectangle is the base of the layout: the arrow's
 * height and the places of both texts are worked out from it, so it is written first and the rest
 * is renewed after it. Parallel lists hold curve, name, SR, RSF and check by the same index. A
 * change of the checks ends in refreshMtxState, while drags, JSON and the quantitative calculation
 * move the edges.
 */
#include "labels/avgrectanglelabel.h"

#include <QDebug>
#include <QJsonArray>
#include <QMenu>
#include <cmath>

#include "labels/avgrectanglegeometry.h"
#include "labels/avgrectanglemtxmath.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"

namespace {
// Used for both the normal and the selected colour, so a label being tuned looks the same in
// either state.
const QColor fineTuningRed(255, 0, 0, 255);

QCPLineEnding spikeEnding()
{
    return QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false);
}
} // namespace

// The four items are created on the plot, which owns them, and the label keeps pointers to them.
// No curve is known yet, so the reference axis is the plot's yAxis and the two renew calls place
// the texts without writing any content.
AvgRectangleLabel::AvgRectangleLabel(QCustomPlot* parentPlot, QCPGraphData topLeftPoint,
                                     QCPGraphData bottomRightPoint, QString labelUnit)
    : Label(parentPlot, nullptr), soloLabelColor(QStringLiteral("CornflowerBlue")),
      hybridLabelColor(QStringLiteral("SeaGreen")), disabledLabelColor(QStringLiteral("Grey"))
{
    twoWayArrow = new QCPItemLine(parentPlot);
    avgRectangle = new QCPItemRect(parentPlot);
    areaTypeText = new QCPItemText(parentPlot);
    mtxListText = new QCPItemText(parentPlot);
    unit = labelUnit;
    // All four parts report to one slot, so selecting any of them selects the label.
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{
             twoWayArrow, avgRectangle, areaTypeText, mtxListText}) {
        addItem(item);
        connect(item, &QCPAbstractItem::selectionChanged, this,
                &AvgRectangleLabel::avgRectangleLabel_selectionChanged);
    }
    twoWayArrow->setHead(spikeEnding());
    twoWayArrow->setTail(spikeEnding());
    avgRectangle->topLeft->setCoords(topLeftPoint.key, topLeftPoint.value);
    avgRectangle->bottomRight->setCoords(bottomRightPoint.key, bottomRightPoint.value);
    redraw();
    // Comes after the corners are set, because the arrow's height is read back from the rectangle.
    setTwoWayArrowBoundaries(topLeftPoint.key, bottomRightPoint.key);
    renewAreaTypeText();
    renewMtxListText();
}

AvgRectangleLabel::~AvgRectangleLabel()
{
    // The menu has no parent, so the label deletes it. The guarded pointer is null when the menu
    // has already deleted itself on closing, and deleting null does nothing.
    delete mtxsApplyStateMenu.data();
}

// --- Reference axis and geometry ---

QCPAxis* AvgRectangleLabel::referenceValueAxis() const
{
    // The first curve decides, checked or not. With an empty list, a curve that cannot be found or
    // a curve without a value axis, the plot's yAxis stands in.
    if (QCPGraph* first = mtxGraphList.isEmpty() ? nullptr : mtxGraphAt(0))
        if (first->valueAxis())
            return first->valueAxis();
    return customPlot ? customPlot->yAxis : nullptr;
}

bool AvgRectangleLabel::isReferenceLog() const
{
    QCPAxis* axis = referenceValueAxis();
    // Without an axis the label counts as linear.
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

// The result follows the scale of the reference axis: a rectangle from 10 to 1000 has its middle
// at 100 on a logarithmic axis and at 505 on a linear one.
double AvgRectangleLabel::getRectangleMidValue()
{
    return AvgRectangleGeometry::midValue(avgRectangle->topLeft->value(),
                                          avgRectangle->bottomRight->value(), isReferenceLog());
}

// Turns the text's pixel edges into axis values, so the result depends on the current zoom. On a
// linear axis with 10 units per pixel, a text 20 pixels high gives 200. On a logarithmic axis the
// result is a factor, to be used with aboveValue and belowValue.
double AvgRectangleLabel::textHeightOf(QCPItemText* text) const
{
    QCPAxis* axis = referenceValueAxis();
    if (!axis)
        return 0;
    const double top = axis->pixelToCoord(text->top->pixelPosition().y());
    const double bottom = axis->pixelToCoord(text->bottom->pixelPosition().y());
    return AvgRectangleGeometry::textHeight(top, bottom, isReferenceLog());
}

double AvgRectangleLabel::getArrowLeftKey() const
{
    return twoWayArrow->start->key();
}

double AvgRectangleLabel::getArrowRightKey() const
{
    return twoWayArrow->end->key();
}

double AvgRectangleLabel::getArrowValue() const
{
    return twoWayArrow->start->value();
}

QPointF AvgRectangleLabel::getTopLeft() const
{
    return avgRectangle->topLeft->coords();
}

QPointF AvgRectangleLabel::getBottomRight() const
{
    return avgRectangle->bottomRight->coords();
}

void AvgRectangleLabel::emitPoint(const QString& name, double key, double value)
{
    QCPGraphData point;
    point.key = key;
    point.value = value;
    emit finetuningPointRenewed(name, point);
}

// Puts both ends at the rectangle's middle value, which keeps the arrow level, and announces both
// points. The signals go out for any caller, not just for a mouse drag. The two keys are taken as
// given, so left may be greater than right.
void AvgRectangleLabel::setTwoWayArrowBoundaries(double left, double right)
{
    const double middle = getRectangleMidValue();
    twoWayArrow->start->setCoords(left, middle);
    twoWayArrow->end->setCoords(right, middle);
    emitPoint(QStringLiteral("arrowLeftPoint"), left, middle);
    emitPoint(QStringLiteral("arrowRightPoint"), right, middle);
    redraw();
}

// Moves the corners and nothing else. The arrow's height and the texts keep their places until
// setTwoWayArrowBoundaries and the two renew methods run again.
void AvgRectangleLabel::setAvgRectangle(QCPGraphData topLeftPoint, QCPGraphData bottomRightPoint)
{
    avgRectangle->topLeft->setCoords(topLeftPoint.key, topLeftPoint.value);
    avgRectangle->bottomRight->setCoords(bottomRightPoint.key, bottomRightPoint.value);
    redraw();
}

// --- Texts ---

void AvgRectangleLabel::renewAreaTypeText()
{
    // The key middle is the plain mean of the two edges; the logarithmic handling here concerns
    // values.
    const double middleKey =
        (avgRectangle->topLeft->key() + avgRectangle->bottomRight->key()) * 0.5;
    const bool log = isReferenceLog();
    areaTypeText->position->setCoords(
        middleKey, AvgRectangleGeometry::aboveValue(avgRectangle->topLeft->value(),
                                                    textHeightOf(areaTypeText), log));
    // The label's own position follows the rectangle's centre, not the text above it.
    xPos = middleKey;
    yPos = getRectangleMidValue();
    redraw();
    // Without curves there is nothing to average, so the text keeps its content and has merely
    // been moved.
    if (mtxGraphList.isEmpty())
        return;
    // One checked curve shows its average in scientific form, 12345.678 as 1.2346e+04. Several
    // checked curves, and none at all, show the hybrid wording.
    areaTypeText->setText(getCheckedCount() == 1 ? QString::number(getMtxAverage(), 'e', 4)
                                                 : QStringLiteral("Hybrid Area"));
    redraw();
}

void AvgRectangleLabel::renewMtxListText()
{
    const double middleKey =
        (avgRectangle->topLeft->key() + avgRectangle->bottomRight->key()) * 0.5;
    // The text hangs from the rectangle's bottom edge, one text height lower, as the counterpart
    // of the area text above the top edge.
    mtxListText->position->setCoords(
        middleKey, AvgRectangleGeometry::belowValue(avgRectangle->bottomRight->value(),
                                                    textHeightOf(mtxListText), isReferenceLog()));
    redraw();
    if (mtxGraphList.isEmpty())
        return;
    QString names;
    for (int i = 0; i < checkedList.size(); ++i) {
        // Unchecked curves and curves that can no longer be found are left out of the list.
        if (!checkedList.at(i) || !mtxGraphAt(i))
            continue;
        names += mtxGraphAt(i)->name();
        if (i != checkedList.size() - 1)
            names += QLatin1Char('\n');
    }
    mtxListText->setText(names);
    redraw();
}

// --- Colours, fonts and visibility ---

void AvgRectangleLabel::setColor(QColor newColor, QColor selectedColor, bool rememberThisColor)
{
    color = newColor;
    avgRectangle->setPen(QPen(newColor));
    avgRectangle->setSelectedPen(QPen(selectedColor));
    // The sparse pattern lets what lies beneath the rectangle show through.
    avgRectangle->setBrush(QBrush(newColor, Qt::Dense6Pattern));
    avgRectangle->setSelectedBrush(QBrush(selectedColor, Qt::Dense6Pattern));
    twoWayArrow->setPen(QPen(newColor));
    twoWayArrow->setSelectedPen(QPen(selectedColor));
    for (QCPItemText* text : {areaTypeText, mtxListText}) {
        text->setColor(newColor);
        text->setSelectedColor(selectedColor);
    }
    // Fine tuning passes false here, so its red is shown without replacing the colours to go back
    // to.
    if (rememberThisColor) {
        rememberedColor = newColor;
        rememberedSelectedColor = selectedColor;
    }
    redraw();
}

// Stores the colour without repainting; it shows at the next renewColor with exactly one curve
// checked.
void AvgRectangleLabel::setSoloLabelColor(QColor newColor)
{
    soloLabelColor = newColor;
}

// The disabled state is tested first and wins over the checks. The hybrid colour also covers a
// label with no checked curve. The chosen colour is remembered, so it is the one that returns
// after fine tuning.
void AvgRectangleLabel::renewColor()
{
    if (!isLabelEnabled())
        setColor(disabledLabelColor, Qt::blue, true);
    else if (getCheckedCount() == 1)
        setColor(soloLabelColor, Qt::blue, true);
    else
        setColor(hybridLabelColor, Qt::blue, true);
}

// Reads what is on the chart now, so during fine tuning it returns the red and not the remembered
// colour.
QColor AvgRectangleLabel::getColor()
{
    return areaTypeText->color();
}

QString AvgRectangleLabel::getLabelInfo()
{
    return areaTypeText->text();
}

// The selected font is set as well, so a text does not change its size when it is selected.
void AvgRectangleLabel::setFontSize(int fontSize)
{
    font.setPointSize(fontSize);
    for (QCPItemText* text : {areaTypeText, mtxListText}) {
        text->setFont(font);
        text->setSelectedFont(font);
    }
}

void AvgRectangleLabel::setFontBigger()
{
    // The area text's size is the base for both texts; setFontSize then brings the two to the same
    // size.
    setFontSize(areaTypeText->font().pointSize() + 1);
}

void AvgRectangleLabel::setFontSmaller()
{
    setFontSize(areaTypeText->font().pointSize() - 1);
}

// The show and hide methods for single parts set the flag and request no redraw, unlike
// setTwoWayArrowVisible and setLabelVisible.
void AvgRectangleLabel::showRectangle()
{
    avgRectangle->setVisible(true);
}

void AvgRectangleLabel::hideRectangle()
{
    avgRectangle->setVisible(false);
}

void AvgRectangleLabel::showAreaTypeText()
{
    areaTypeText->setVisible(true);
}

void AvgRectangleLabel::hideAreaTypeText()
{
    areaTypeText->setVisible(false);
}

void AvgRectangleLabel::showMtxListText()
{
    mtxListText->setVisible(true);
}

void AvgRectangleLabel::hideMtxListText()
{
    mtxListText->setVisible(false);
}

void AvgRectangleLabel::setTwoWayArrowVisible(bool visible)
{
    twoWayArrow->setVisible(visible);
    redraw();
}

// Sets the listed items alike, so showing the label also brings back a part that was hidden on its
// own.
void AvgRectangleLabel::setLabelVisible(bool visible)
{
    for (QCPAbstractItem* item : itemList)
        item->setVisible(visible);
    redraw();
}

bool AvgRectangleLabel::isLabelEnabled()
{
    return labelEnabled;
}

// The disabled colour is set as the remembered one, replacing the solo or hybrid colour;
// enableLabel works that out again from the checks.
void AvgRectangleLabel::disableLabel()
{
    labelEnabled = false;
    setColor(disabledLabelColor, Qt::blue, true);
    setLabelVisible(false);
}

void AvgRectangleLabel::enableLabel()
{
    // The flag has to change before renewColor, which would otherwise choose the disabled colour.
    labelEnabled = true;
    renewColor();
    setLabelVisible(true);
}

void AvgRectangleLabel::avgRectangleLabel_selectionChanged(bool selected)
{
    setSelected(selected);
}

// --- Axes, view shifts and units ---

void AvgRectangleLabel::setAxes(QCPAxis* keyAxis, QCPAxis* valueAxis)
{
    // The positions keep their key and value numbers and are read against the new axes, so the
    // label can appear elsewhere on the chart.
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{twoWayArrow, avgRectangle,
                                                                         areaTypeText, mtxListText})
        for (QCPItemPosition* position : item->positions())
            position->setAxes(keyAxis, valueAxis);
}

// The axis the rectangle is attached to, which can differ from referenceValueAxis, since that one
// follows the first curve in the list.
QCPAxis* AvgRectangleLabel::getValueAxis()
{
    return avgRectangle->topLeft->valueAxis();
}

void AvgRectangleLabel::shiftDelta(double xShiftTotal, double yShiftTotal, double xMagnifiedTotal,
                                   double yMagnifiedTotal)
{
    Label::shiftDelta(xShiftTotal, yShiftTotal, xMagnifiedTotal, yMagnifiedTotal);
    // The texts are placed anew from the rectangle once the base class has applied the shift.
    renewAreaTypeText();
    renewMtxListText();
}

// Scales the keys and leaves the values. With factor 60 a rectangle from 10 to 20 becomes 600 to
// 1200 and an arrow from 5 to 25 becomes 300 to 1500.
void AvgRectangleLabel::transformXPos_byUnitFactor(double factor)
{
    avgRectangle->topLeft->setCoords(factor * avgRectangle->topLeft->key(),
                                     avgRectangle->topLeft->value());
    avgRectangle->bottomRight->setCoords(factor * avgRectangle->bottomRight->key(),
                                         avgRectangle->bottomRight->value());
    redraw();
    // Both arguments are read from the arrow before the call changes it, so each key is scaled
    // once.
    setTwoWayArrowBoundaries(factor * getArrowLeftKey(), factor * getArrowRightKey());
    renewAreaTypeText();
    renewMtxListText();
}

// --- Fine tuning ---

void AvgRectangleLabel::enterFineTuningMode(QPoint pos, LabelHost* host)
{
    Label::enterFineTuningMode(pos, host);
    // The last argument keeps the remembered colours, which leaveFineTuningMode puts back.
    setColor(fineTuningRed, fineTuningRed, false);
}

void AvgRectangleLabel::leaveFineTuningMode()
{
    Label::leaveFineTuningMode();
    setColor(rememberedColor, rememberedSelectedColor, true);
}

// Has to run between two drags; otherwise the next one goes on moving the handle of the last.
void AvgRectangleLabel::setFineTuningHasSet_returnToFalse()
{
    finetuning_hasSet = false;
}

// One step of a drag. It turns the mouse pixel into plot coordinates, finds the handle on the
// first step, lets AvgRectangleGeometry compute the new shape and writes that back to the items.
// Without a plot or a value axis nothing changes.
void AvgRectangleLabel::fineTuning(QPoint pos)
{
    qCDebug(lcTrace) << "void AvgRectangleLabel::fineTuning(QPoint pos) START";
    QCPAxis* valueAxis = referenceValueAxis();
    if (!customPlot || !valueAxis)
        return;
    const double mouseKey = customPlot->xAxis->pixelToCoord(pos.x());
    const double mouseValue = valueAxis->pixelToCoord(pos.y());
    const QPointF mouse(pos);
    const auto distanceTo = [&mouse](const QPointF& pixel) {
        return getDistance(mouse.x(), mouse.y(), pixel.x(), pixel.y());
    };
    // The order must match AvgRectangleGeometry::handleNames, because the index is the sole link
    // between a distance and its name.
    const std::array<double, 6> distances{distanceTo(avgRectangle->topLeft->pixelPosition()),
                                          distanceTo(avgRectangle->bottomRight->pixelPosition()),
                                          distanceTo(twoWayArrow->start->pixelPosition()),
                                          distanceTo(twoWayArrow->end->pixelPosition()),
                                          distanceTo(avgRectangle->bottomLeft->pixelPosition()),
                                          distanceTo(avgRectangle->topRight->pixelPosition())};
    // Within one drag the handle chosen first stays chosen.
    if (!finetuning_hasSet) {
        // The name may be empty when no handle has a pixel place. It is then kept for the drag as
        // well, and moved returns the shape unchanged.
        finetuningPointName = AvgRectangleGeometry::nearestHandle(distances);
        finetuning_hasSet = true;
    }
    AvgRectangleGeometry::Shape shape;
    shape.topLeftKey = avgRectangle->topLeft->key();
    shape.topLeftValue = avgRectangle->topLeft->value();
    shape.bottomRightKey = avgRectangle->bottomRight->key();
    shape.bottomRightValue = avgRectangle->bottomRight->value();
    shape.arrowLeft = getArrowLeftKey();
    shape.arrowRight = getArrowRightKey();
    qCDebug(lcTrace) << "topLeft:" << shape.topLeftKey << shape.topLeftValue
                     << "bottomRight:" << shape.bottomRightKey << shape.bottomRightValue
                     << "bottomLeft distance:" << distances[4]
                     << "topRight distance:" << distances[5] << "handle:" << finetuningPointName;
    const AvgRectangleGeometry::Shape next =
        AvgRectangleGeometry::moved(shape, finetuningPointName, mouseKey, mouseValue);
    // The rectangle goes first, because setTwoWayArrowBoundaries takes the arrow's height from it.
    // Dragging a corner up or down therefore moves the arrow too, while its keys stay.
    avgRectangle->topLeft->setCoords(next.topLeftKey, next.topLeftValue);
    avgRectangle->bottomRight->setCoords(next.bottomRightKey, next.bottomRightValue);
    redraw();
    setTwoWayArrowBoundaries(next.arrowLeft, next.arrowRight);
    renewAreaTypeText();
    renewMtxListText();
    // Goes out after the two arrow signals and carries the raw mouse point. When an arrow end is
    // dragged, its name is reported twice, first with the middle value and then with the mouse
    // value.
    emitPoint(finetuningPointName, mouseKey, mouseValue);
    qCDebug(lcTrace) << "void AvgRectangleLabel::fineTuning(QPoint pos) END";
}

// --- Mtx curves ---

void AvgRectangleLabel::refreshMtxState()
{
    // Texts and colour both depend on which curves are checked, so the methods that change the
    // checks finish here.
    renewAreaTypeText();
    renewMtxListText();
    renewColor();
}

// Adds one entry to each of the five parallel lists, which must stay equally long because they are
// read by a common index. A new curve starts checked, and the label moves to its axes. A null
// curve gets an empty name and no axes.
void AvgRectangleLabel::appendMtxGraph(QCPGraph* mtxGraph, double sr, double rsf)
{
    mtxGraphList.append(mtxGraph);
    mtxNameList.append(mtxGraph ? mtxGraph->name() : QString());
    srList.append(sr);
    rsfList.append(rsf);
    checkedList.append(true);
    if (mtxGraph)
        setAxes(mtxGraph->keyAxis(), mtxGraph->valueAxis());
    refreshMtxState();
}

// Returns the curve at a valid index, or null. Although const, it writes a curve found again by
// name back into the list, so later calls get it directly.
QCPGraph* AvgRectangleLabel::mtxGraphAt(int i) const
{
    QPointer<QCPGraph>& graph = mtxGraphList[i];
    // An entry stored without a name is not searched for, since it could match an unrelated
    // unnamed curve. Among curves of the same name the first one wins.
    if (!graph && customPlot && !mtxNameList.at(i).isEmpty()) {
        // The curve left the chart: one of its name opened since (the same
        // file opened again) takes its place.
        for (QCPGraph* curve : curveGraphs(customPlot)) {
            if (curve->name() == mtxNameList.at(i)) {
                graph = curve;
                break;
            }
        }
    }
    return graph.data();
}

// Checks the entries that hold the given curve and unchecks the others. Null unchecks everything
// and leaves the axes as they are. A curve that is not in the list also unchecks everything, but
// the label still moves to its axes.
void AvgRectangleLabel::setMtxGraphDeSelectOthers(QCPGraph* graph)
{
    qCDebug(lcTrace) << "void AvgRectangleLabel::setMtxGraphDeSelectOthers(QCPGraph* graph) START";
    for (int i = 0; i < mtxGraphList.size(); ++i) {
        // The test for null comes first, so an entry whose curve is gone does not count as a match
        // for a null argument.
        checkedList[i] = graph && mtxGraphAt(i) == graph;
        if (checkedList.at(i)) {
            qCDebug(lcTrace) << "got match!: " << graph->name();
            qCDebug(lcTrace) << "checkedList[i] has set to true: " << i;
        }
    }
    if (graph)
        setAxes(graph->keyAxis(), graph->valueAxis());
    refreshMtxState();
    qCDebug(lcTrace) << "void AvgRectangleLabel::setMtxGraphDeSelectOthers(QCPGraph* graph) END";
}

QMenu* AvgRectangleLabel::createMtxsApplyStateMenu()
{
    // Only the latest menu is kept: its actions may stand in a context menu
    // that is still closing, so the previous one goes at the next turn.
    if (mtxsApplyStateMenu)
        mtxsApplyStateMenu->deleteLater();
    mtxsApplyStateMenu = new QMenu(QStringLiteral("Mtxs Apply State"));
    // The menu deletes itself when it closes, and the guarded pointer then becomes null.
    mtxsApplyStateMenu->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < mtxGraphList.size(); ++i) {
        // A curve that cannot be found still gets an action, with empty text, because
        // renewCheckedState matches actions to entries by position.
        QAction* action =
            mtxsApplyStateMenu->addAction(mtxGraphAt(i) ? mtxGraphAt(i)->name() : QString());
        action->setCheckable(true);
        action->setChecked(checkedList.at(i));
        // Connected to triggered, which setChecked does not emit, so a change made by code does
        // not come back as a user's choice.
        connect(action, &QAction::triggered, this, &AvgRectangleLabel::renewCheckedState);
    }
    return mtxsApplyStateMenu;
}

// Null before the first menu is created and again after the latest one has been deleted.
QMenu* AvgRectangleLabel::getMtxsApplyStateMenu() const
{
    return mtxsApplyStateMenu.data();
}

void AvgRectangleLabel::renewCheckedState()
{
    if (!mtxsApplyStateMenu)
        return;
    const QList<QAction*> actions = mtxsApplyStateMenu->actions();
    // Curves appended after the menu was built have no action; the smaller count leaves their
    // checks as they are.
    const int count = std::min(int(actions.size()), int(checkedList.size()));
    int checkedActions = 0;
    for (int k = 0; k < count; ++k)
        checkedActions += actions.at(k)->isChecked() ? 1 : 0;
    // Unticking the last curve is not taken over: the label keeps its earlier checks, so the menu
    // cannot leave it without a curve.
    if (checkedActions == 0)
        return;
    for (int k = 0; k < count; ++k) {
        checkedList[k] = actions.at(k)->isChecked();
        // Runs for each checked curve in turn, so the label ends on the axes of the last one.
        if (checkedList.at(k) && mtxGraphAt(k))
            setAxes(mtxGraphAt(k)->keyAxis(), mtxGraphAt(k)->valueAxis());
    }
    refreshMtxState();
}

// Takes saved checks by position. When the counts differ the positions cannot be matched, and the
// present checks stay.
void AvgRectangleLabel::setCheckedList_byJsonArray(QJsonArray checkedList_jsonArray)
{
    if (checkedList_jsonArray.count() != checkedList.count()) {
        qCDebug(lcTrace) << "checkedList_jsonArray.count(): " << checkedList_jsonArray.count();
        qCDebug(lcTrace) << "this->checkedList.count(): " << checkedList.count();
        return;
    }
    // Index of the last checked entry, whose axes the label takes: true, false, true gives 2. With
    // nothing checked it stays 0 and the first curve's axes are used.
    int last = 0;
    for (int i = 0; i < checkedList.size(); ++i) {
        // An entry that is not a boolean counts as unchecked.
        checkedList[i] = checkedList_jsonArray.at(i).toBool(false);
        if (checkedList.at(i))
            last = i;
    }
    // Without Mtx curves there are no axes to take: the label keeps its own.
    if (!mtxGraphList.isEmpty() && mtxGraphAt(last))
        setAxes(mtxGraphAt(last)->keyAxis(), mtxGraphAt(last)->valueAxis());
    refreshMtxState();
}

// Looks the values up again by the curves' names. A curve that cannot be found gets 0 and keeps
// its place, so the index still fits the other lists. The texts are not renewed here.
void AvgRectangleLabel::regetSRList(MtxRateSource* source)
{
    if (!source)
        return;
    for (int i = 0; i < mtxGraphList.size(); ++i)
        srList[i] = mtxGraphAt(i) ? source->getSR_byMtxName(mtxGraphAt(i)->name()) : 0;
}

void AvgRectangleLabel::regetRSFList(MtxRateSource* source)
{
    if (!source)
        return;
    for (int i = 0; i < mtxGraphList.size(); ++i)
        rsfList[i] = mtxGraphAt(i) ? source->getRSF_byMtxName(mtxGraphAt(i)->name()) : 0;
}

QList<QCPGraph*> AvgRectangleLabel::getMtxGraphList() const
{
    QList<QCPGraph*> graphs;
    // Null stays in for a curve that cannot be found, so indexes agree with the parallel lists.
    // Callers have to test for it.
    for (int i = 0; i < mtxGraphList.size(); ++i)
        graphs.append(mtxGraphAt(i));
    return graphs;
}

// Counts curves that are checked and can still be found, so a checked curve that has left the
// chart can turn a hybrid label into a solo one.
int AvgRectangleLabel::getCheckedCount() const
{
    return getCheckedMtxGraphList().size();
}

// Drops unchecked and vanished curves, so a position in the result is not an index into the
// parallel lists.
QList<QCPGraph*> AvgRectangleLabel::getCheckedMtxGraphList() const
{
    QList<QCPGraph*> graphs;
    for (int i = 0; i < mtxGraphList.size(); ++i)
        if (checkedList.at(i) && mtxGraphAt(i))
            graphs.append(mtxGraphAt(i));
    return graphs;
}

QList<double> AvgRectangleLabel::getCheckedSRList() const
{
    QList<double> values;
    for (int i = 0; i < mtxGraphList.size(); ++i)
        if (checkedList.at(i) && mtxGraphAt(i))
            values.append(srList.at(i));
    return values;
}

QList<double> AvgRectangleLabel::getCheckedRSFList() const
{
    QList<double> values;
    for (int i = 0; i < mtxGraphList.size(); ++i)
        if (checkedList.at(i) && mtxGraphAt(i))
            values.append(rsfList.at(i));
    return values;
}

double AvgRectangleLabel::getSingleSR() const
{
    const QList<double> values = getCheckedSRList();
    // With nothing checked the result is 1.0, which changes nothing when used as a factor. With
    // several checked curves it is the first one's value.
    return values.isEmpty() ? 1.0 : values.first();
}

double AvgRectangleLabel::getSingleRSF() const
{
    const QList<double> values = getCheckedRSFList();
    return values.isEmpty() ? 1.0 : values.first();
}

double AvgRectangleLabel::rectangleLeftKey() const
{
    // The stored corner, not the smaller key: after a corner was dragged past the other, left can
    // be greater than right.
    return avgRectangle->topLeft->key();
}

double AvgRectangleLabel::rectangleRightKey() const
{
    return avgRectangle->bottomRight->key();
}

// Averages over the rectangle's width, while the hybrid lists use the span of the arrow. Unless
// exactly one curve is checked the result is 0.
double AvgRectangleLabel::getMtxAverage() const
{
    const QList<QCPGraph*> checked = getCheckedMtxGraphList();
    if (checked.size() != 1)
        return 0;
    return AvgRectangleMtxMath::spanAverage(curveView(checked.first()), rectangleLeftKey(),
                                            rectangleRightKey());
}

QVector<CurveView> AvgRectangleLabel::checkedViews() const
{
    QVector<CurveView> views;
    // A label of one Mtx curve has no per-point lists, checked or not.
    if (mtxGraphList.size() == 1)
        return views;
    // The views follow the order of getCheckedMtxGraphList, so they line up with the SR and RSF
    // lists passed along with them.
    for (QCPGraph* graph : getCheckedMtxGraphList())
        views.append(curveView(graph));
    return views;
}

QList<QList<double>> AvgRectangleLabel::getHybridRatioList() const
{
    return AvgRectangleMtxMath::hybridRatios(checkedViews(), getArrowLeftKey(), getArrowRightKey());
}

QList<double> AvgRectangleLabel::getHybridAvgList() const
{
    // The three hybrid getters each compute the whole set and return one part of it; quantValues
    // computes it once for all three.
    return AvgRectangleMtxMath::hybridValues(checkedViews(), getCheckedSRList(),
                                             getCheckedRSFList(), getArrowLeftKey(),
                                             getArrowRightKey())
        .averages;
}

QList<double> AvgRectangleLabel::getHybridSRList() const
{
    return AvgRectangleMtxMath::hybridValues(checkedViews(), getCheckedSRList(),
                                             getCheckedRSFList(), getArrowLeftKey(),
                                             getArrowRightKey())
        .srs;
}

QList<double> AvgRectangleLabel::getHybridRSFList() const
{
    return AvgRectangleMtxMath::hybridValues(checkedViews(), getCheckedSRList(),
                                             getCheckedRSFList(), getArrowLeftKey(),
                                             getArrowRightKey())
        .rsfs;
}

// --- JSON and the quantitative calculation ---

namespace {
QJsonObject keyValueObject(double key, double value)
{
    QJsonObject object;
    object.insert(QStringLiteral("key"), key);
    object.insert(QStringLiteral("value"), value);
    return object;
}
} // namespace

// Saves the corners, the arrow's two keys, the checks and the axis. The arrow's value is left out
// because it follows from the rectangle. The checks carry no curve names, so they fit a label
// whose curves were appended in the same order.
QJsonObject AvgRectangleLabel::toJsonObject()
{
    QJsonObject rectangle;
    rectangle.insert(QStringLiteral("topLeftPoint"),
                     keyValueObject(avgRectangle->topLeft->key(), avgRectangle->topLeft->value()));
    rectangle.insert(
        QStringLiteral("bottomRightPoint"),
        keyValueObject(avgRectangle->bottomRight->key(), avgRectangle->bottomRight->value()));
    QJsonObject arrow;
    arrow.insert(QStringLiteral("leftBoundary"), getArrowLeftKey());
    arrow.insert(QStringLiteral("rightBoundary"), getArrowRightKey());
    QJsonArray checked;
    for (bool flag : checkedList)
        checked.append(flag);
    QJsonObject object;
    object.insert(QStringLiteral("avgRectangle"), rectangle);
    object.insert(QStringLiteral("twoWayArrow"), arrow);
    object.insert(QStringLiteral("checkedList"), checked);
    // An axis other than the plot's yAxis is written as yAxis2, and so is a label without a plot.
    object.insert(QStringLiteral("valueAxis"), customPlot && getValueAxis() == customPlot->yAxis
                                                   ? QStringLiteral("yAxis1")
                                                   : QStringLiteral("yAxis2"));
    return object;
}

// Expects the curves to be appended already, because the checks are taken over when their number
// matches. The saved valueAxis is not read here; the axes come from the last checked curve.
// Missing numbers load as 0.
void AvgRectangleLabel::loadJsonObject(QJsonObject avgRectangleLabelObject)
{
    qCDebug(lcTrace) << "void AvgRectangleLabel::loadJsonObject(QJsonObject) START";
    const QJsonObject rectangle =
        avgRectangleLabelObject.value(QStringLiteral("avgRectangle")).toObject();
    const QJsonObject topLeft = rectangle.value(QStringLiteral("topLeftPoint")).toObject();
    const QJsonObject bottomRight = rectangle.value(QStringLiteral("bottomRightPoint")).toObject();
    const QJsonObject arrow =
        avgRectangleLabelObject.value(QStringLiteral("twoWayArrow")).toObject();
    avgRectangle->topLeft->setCoords(topLeft.value(QStringLiteral("key")).toDouble(),
                                     topLeft.value(QStringLiteral("value")).toDouble());
    avgRectangle->bottomRight->setCoords(bottomRight.value(QStringLiteral("key")).toDouble(),
                                         bottomRight.value(QStringLiteral("value")).toDouble());
    redraw();
    // The rectangle has to be loaded by now, as the arrow's height is taken from it.
    setTwoWayArrowBoundaries(arrow.value(QStringLiteral("leftBoundary")).toDouble(),
                             arrow.value(QStringLiteral("rightBoundary")).toDouble());
    renewAreaTypeText();
    renewMtxListText();
    const QJsonArray checked =
        avgRectangleLabelObject.value(QStringLiteral("checkedList")).toArray();
    qCDebug(lcTrace) << "checkedList_jsonArray count: " << checked.count();
    // Comes last and renews texts and colour again, now with the saved checks. If the counts
    // differ, the texts written just above remain.
    setCheckedList_byJsonArray(checked);
    qCDebug(lcTrace) << "void AvgRectangleLabel::loadJsonObject(QJsonObject) END";
}

// The edges are passed as stored, without sorting, so setQuantEdges can compare them with the
// label and write them back.
QuantitativeCalculation::LabelEdges AvgRectangleLabel::quantEdges() const
{
    QuantitativeCalculation::LabelEdges edges;
    edges.arrowStart = getArrowLeftKey();
    edges.arrowEnd = getArrowRightKey();
    edges.rectLeft = rectangleLeftKey();
    edges.rectRight = rectangleRightKey();
    return edges;
}

void AvgRectangleLabel::setQuantEdges(const QuantitativeCalculation::LabelEdges& edges)
{
    // Unchanged arrow ends are not written again, which also avoids emitting
    // finetuningPointRenewed for nothing.
    if (edges.arrowStart != getArrowLeftKey() || edges.arrowEnd != getArrowRightKey())
        setTwoWayArrowBoundaries(edges.arrowStart, edges.arrowEnd);
    if (edges.rectLeft != rectangleLeftKey() || edges.rectRight != rectangleRightKey()) {
        // The calculation moves the edges sideways only; the top and bottom values are carried
        // over.
        QCPGraphData topLeft(edges.rectLeft, avgRectangle->topLeft->value());
        QCPGraphData bottomRight(edges.rectRight, avgRectangle->bottomRight->value());
        setAvgRectangle(topLeft, bottomRight);
    }
}

QuantitativeCalculation::LabelValues AvgRectangleLabel::quantValues() const
{
    QuantitativeCalculation::LabelValues values;
    // The ends may have been dragged past each other: with 30 on the left and 12 on the right the
    // result is 30.
    values.arrowEnd = std::max(getArrowLeftKey(), getArrowRightKey());
    values.single = getCheckedCount() == 1;
    values.sr = getSingleSR();
    values.rsf = getSingleRSF();
    values.average = getMtxAverage();
    // For a single curve the lists stay empty. With nothing checked this branch runs too, and the
    // single values set above are 1.0, 1.0 and 0.
    if (!values.single) {
        const AvgRectangleMtxMath::HybridValues hybrid = AvgRectangleMtxMath::hybridValues(
            checkedViews(), getCheckedSRList(), getCheckedRSFList(), getArrowLeftKey(),
            getArrowRightKey());
        values.averageList = hybrid.averages;
        values.srList = hybrid.srs;
        values.rsfList = hybrid.rsfs;
    }
    return values;
}
