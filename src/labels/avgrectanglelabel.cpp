#include "labels/avgrectanglelabel.h"

#include <QDebug>
#include <cmath>

#include "labels/avgrectanglegeometry.h"
#include "platform/debugchannel.h"

namespace {
const QColor fineTuningRed(255, 0, 0, 255);

QCPLineEnding spikeEnding()
{
    return QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false);
}
} // namespace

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
    setTwoWayArrowBoundaries(topLeftPoint.key, bottomRightPoint.key);
    renewAreaTypeText();
    renewMtxListText();
}

// --- Reference axis and geometry ---

QCPAxis* AvgRectangleLabel::referenceValueAxis() const
{
    if (!mtxGraphList.isEmpty() && mtxGraphList.first() && mtxGraphList.first()->valueAxis())
        return mtxGraphList.first()->valueAxis();
    return customPlot ? customPlot->yAxis : nullptr;
}

bool AvgRectangleLabel::isReferenceLog() const
{
    QCPAxis* axis = referenceValueAxis();
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

double AvgRectangleLabel::getRectangleMidValue()
{
    return AvgRectangleGeometry::midValue(avgRectangle->topLeft->value(),
                                          avgRectangle->bottomRight->value(), isReferenceLog());
}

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

void AvgRectangleLabel::setTwoWayArrowBoundaries(double left, double right)
{
    const double middle = getRectangleMidValue();
    twoWayArrow->start->setCoords(left, middle);
    twoWayArrow->end->setCoords(right, middle);
    emitPoint(QStringLiteral("arrowLeftPoint"), left, middle);
    emitPoint(QStringLiteral("arrowRightPoint"), right, middle);
    redraw();
}

void AvgRectangleLabel::setAvgRectangle(QCPGraphData topLeftPoint, QCPGraphData bottomRightPoint)
{
    avgRectangle->topLeft->setCoords(topLeftPoint.key, topLeftPoint.value);
    avgRectangle->bottomRight->setCoords(bottomRightPoint.key, bottomRightPoint.value);
    redraw();
}

// --- Texts ---

void AvgRectangleLabel::renewAreaTypeText()
{
    const double middleKey =
        (avgRectangle->topLeft->key() + avgRectangle->bottomRight->key()) * 0.5;
    const bool log = isReferenceLog();
    areaTypeText->position->setCoords(
        middleKey, AvgRectangleGeometry::aboveValue(avgRectangle->topLeft->value(),
                                                    textHeightOf(areaTypeText), log));
    xPos = middleKey;
    yPos = getRectangleMidValue();
    redraw();
    if (mtxGraphList.isEmpty())
        return;
    areaTypeText->setText(getCheckedCount() == 1 ? QString::number(getMtxAverage(), 'e', 4)
                                                 : QStringLiteral("Hybrid Area"));
    redraw();
}

void AvgRectangleLabel::renewMtxListText()
{
    const double middleKey =
        (avgRectangle->topLeft->key() + avgRectangle->bottomRight->key()) * 0.5;
    mtxListText->position->setCoords(
        middleKey, AvgRectangleGeometry::belowValue(avgRectangle->bottomRight->value(),
                                                    textHeightOf(mtxListText), isReferenceLog()));
    redraw();
    if (mtxGraphList.isEmpty())
        return;
    QString names;
    for (int i = 0; i < checkedList.size(); ++i) {
        if (!checkedList.at(i))
            continue;
        names += mtxGraphList.at(i) ? mtxGraphList.at(i)->name() : QString();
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
    avgRectangle->setBrush(QBrush(newColor, Qt::Dense6Pattern));
    avgRectangle->setSelectedBrush(QBrush(selectedColor, Qt::Dense6Pattern));
    twoWayArrow->setPen(QPen(newColor));
    twoWayArrow->setSelectedPen(QPen(selectedColor));
    for (QCPItemText* text : {areaTypeText, mtxListText}) {
        text->setColor(newColor);
        text->setSelectedColor(selectedColor);
    }
    if (rememberThisColor) {
        rememberedColor = newColor;
        rememberedSelectedColor = selectedColor;
    }
    redraw();
}

void AvgRectangleLabel::setSoloLabelColor(QColor newColor)
{
    soloLabelColor = newColor;
}

void AvgRectangleLabel::renewColor()
{
    if (!isLabelEnabled())
        setColor(disabledLabelColor, Qt::blue, true);
    else if (getCheckedCount() == 1)
        setColor(soloLabelColor, Qt::blue, true);
    else
        setColor(hybridLabelColor, Qt::blue, true);
}

QColor AvgRectangleLabel::getColor()
{
    return areaTypeText->color();
}

QString AvgRectangleLabel::getLabelInfo()
{
    return areaTypeText->text();
}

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
    setFontSize(areaTypeText->font().pointSize() + 1);
}

void AvgRectangleLabel::setFontSmaller()
{
    setFontSize(areaTypeText->font().pointSize() - 1);
}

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

void AvgRectangleLabel::disableLabel()
{
    labelEnabled = false;
    setColor(disabledLabelColor, Qt::blue, true);
    setLabelVisible(false);
}

void AvgRectangleLabel::enableLabel()
{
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
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{twoWayArrow, avgRectangle,
                                                                         areaTypeText, mtxListText})
        for (QCPItemPosition* position : item->positions())
            position->setAxes(keyAxis, valueAxis);
}

QCPAxis* AvgRectangleLabel::getValueAxis()
{
    return avgRectangle->topLeft->valueAxis();
}

void AvgRectangleLabel::shiftDelta(double xShiftTotal, double yShiftTotal, double xMagnifiedTotal,
                                   double yMagnifiedTotal)
{
    Label::shiftDelta(xShiftTotal, yShiftTotal, xMagnifiedTotal, yMagnifiedTotal);
    renewAreaTypeText();
    renewMtxListText();
}

void AvgRectangleLabel::transformXPos_byUnitFactor(double factor)
{
    avgRectangle->topLeft->setCoords(factor * avgRectangle->topLeft->key(),
                                     avgRectangle->topLeft->value());
    avgRectangle->bottomRight->setCoords(factor * avgRectangle->bottomRight->key(),
                                         avgRectangle->bottomRight->value());
    redraw();
    setTwoWayArrowBoundaries(factor * getArrowLeftKey(), factor * getArrowRightKey());
    renewAreaTypeText();
    renewMtxListText();
}

// --- Fine tuning ---

void AvgRectangleLabel::enterFineTuningMode(QPoint pos, LabelHost* host)
{
    Label::enterFineTuningMode(pos, host);
    setColor(fineTuningRed, fineTuningRed, false);
}

void AvgRectangleLabel::leaveFineTuningMode()
{
    Label::leaveFineTuningMode();
    setColor(rememberedColor, rememberedSelectedColor, true);
}

void AvgRectangleLabel::setFineTuningHasSet_returnToFalse()
{
    finetuning_hasSet = false;
}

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
    const std::array<double, 6> distances{distanceTo(avgRectangle->topLeft->pixelPosition()),
                                          distanceTo(avgRectangle->bottomRight->pixelPosition()),
                                          distanceTo(twoWayArrow->start->pixelPosition()),
                                          distanceTo(twoWayArrow->end->pixelPosition()),
                                          distanceTo(avgRectangle->bottomLeft->pixelPosition()),
                                          distanceTo(avgRectangle->topRight->pixelPosition())};
    // Within one drag the handle chosen first stays chosen.
    if (!finetuning_hasSet) {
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
             << "bottomLeft distance:" << distances[4] << "topRight distance:" << distances[5]
             << "handle:" << finetuningPointName;
    const AvgRectangleGeometry::Shape next =
        AvgRectangleGeometry::moved(shape, finetuningPointName, mouseKey, mouseValue);
    avgRectangle->topLeft->setCoords(next.topLeftKey, next.topLeftValue);
    avgRectangle->bottomRight->setCoords(next.bottomRightKey, next.bottomRightValue);
    redraw();
    setTwoWayArrowBoundaries(next.arrowLeft, next.arrowRight);
    renewAreaTypeText();
    renewMtxListText();
    emitPoint(finetuningPointName, mouseKey, mouseValue);
    qCDebug(lcTrace) << "void AvgRectangleLabel::fineTuning(QPoint pos) END";
}

// --- Mtx curves ---

void AvgRectangleLabel::appendMtxGraph(QCPGraph* mtxGraph, double sr, double rsf)
{
    mtxGraphList.append(mtxGraph);
    srList.append(sr);
    rsfList.append(rsf);
    checkedList.append(true);
    if (mtxGraph)
        setAxes(mtxGraph->keyAxis(), mtxGraph->valueAxis());
    renewAreaTypeText();
    renewMtxListText();
    renewColor();
}

int AvgRectangleLabel::getCheckedCount() const
{
    return int(checkedList.count(true));
}

double AvgRectangleLabel::getMtxAverage() const
{
    if (getCheckedCount() != 1)
        return 0;
    QCPGraph* graph = mtxGraphList.at(checkedList.indexOf(true));
    if (!graph)
        return std::nan("");
    const double left = avgRectangle->topLeft->key();
    const double right = avgRectangle->bottomRight->key();
    double sum = 0;
    int count = 0;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        if (left <= it->key && it->key <= right) {
            sum += it->value;
            ++count;
        }
    return sum / count;
}
