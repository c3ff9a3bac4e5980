/*
 * Draws an arrow label with one QCPItemCurve and lets the mouse drag either of its ends. Changes
 * of position go through setPoints, which updates the item and the label's own coordinates
 * together, and changes of colour go through setColor. A drag is a run of fineTuning calls that
 * share finetuning_hasSet and finetuningPointName; setFineTuningHasSet_returnToFalse has to come
 * between two drags so that the end is chosen anew.
 */
#include "labels/arrowlabel.h"

#include <QDebug>

#include "plot/chartwidget.h"
#include "platform/debugchannel.h"

ArrowLabel::ArrowLabel(QCustomPlot* customPlot, double x1, double y1, double x2, double y2)
    : Label(customPlot, nullptr)
{
    // The plot owns the item; the label keeps a plain pointer to it.
    arrowItem = new QCPItemCurve(customPlot);
    arrowItem->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    arrowItem->setTail(QCPLineEnding(QCPLineEnding::esNone));
    valueAxis = customPlot->yAxis;
    addItem(arrowItem);
    setPoints(x1, y1, x2, y2);
    // Blue is remembered here, so leaving fine-tuning has a valid colour to return to.
    setColor(Qt::blue, Qt::blue, true);
    connect(arrowItem, &QCPItemCurve::selectionChanged, this, &ArrowLabel::arrowLabel_selectionChanged);
}

void ArrowLabel::arrowLabel_selectionChanged(bool selected)
{
    setSelected(selected);
    // Deselecting an arrow ends its fine-tuning and gives it its colours back.
    if (!selected)
        leaveFineTuningMode();
}

// An arrow moves only by its points.
void ArrowLabel::setCoords(double, double) {}

void ArrowLabel::setAxes(QCPAxis* keyAxis, QCPAxis* newValueAxis)
{
    // The points keep their key and value numbers, so on an axis with another range or scale the
    // arrow appears elsewhere.
    for (QCPItemPosition* position : arrowItem->positions())
        position->setAxes(keyAxis, newValueAxis);
    valueAxis = newValueAxis;
    keyAxisName = getAxisName(keyAxis);
    valueAxisName = getAxisName(newValueAxis);
    redraw();
}

void ArrowLabel::setFineTuningHasSet_returnToFalse()
{
    finetuning_hasSet = false;
}

QCPAxis* ArrowLabel::getValueAxis()
{
    return arrowItem->start->valueAxis();
}

QString ArrowLabel::getLabelInfo()
{
    // The coordinates go to the trace channel; the caller gets an empty string.
    qCDebug(lcTrace).noquote() << QStringLiteral("This is an arrowLabel start: (") << arrowItem->start->key() << ", "
                       << arrowItem->start->value() << "), end: (" << arrowItem->end->key() << ", "
                       << arrowItem->end->value() << ")";
    return QString();
}

QList<double> ArrowLabel::getPosList()
{
    return {arrowItem->start->key(), arrowItem->start->value(), arrowItem->end->key(), arrowItem->end->value()};
}

void ArrowLabel::enterFineTuningMode(QPoint pos, LabelHost* host)
{
    Label::enterFineTuningMode(pos, host);
    // Passing false leaves the remembered colours alone, which leaveFineTuningMode needs to undo
    // the red.
    setColor(QColor(255, 0, 0, 255), QColor(255, 0, 0, 255), false);
}

void ArrowLabel::leaveFineTuningMode()
{
    Label::leaveFineTuningMode();
    setColor(rememberedColor, rememberedSelectedColor, true);
}

void ArrowLabel::fineTuning(QPoint pos)
{
    const double key = customPlot->xAxis->pixelToCoord(pos.x());
    const double value = valueAxis ? valueAxis->pixelToCoord(pos.y()) : customPlot->yAxis->pixelToCoord(pos.y());
    const QPointF startPixel = arrowItem->start->pixelPosition();
    const QPointF endPixel = arrowItem->end->pixelPosition();
    const double toStart = getDistance(pos.x(), pos.y(), startPixel.x(), startPixel.y());
    const double toEnd = getDistance(pos.x(), pos.y(), endPixel.x(), endPixel.y());
    // The end is chosen once per drag, so it keeps following the mouse.
    if (!finetuning_hasSet) {
        // At equal distances the comparison fails and the end point is taken.
        finetuningPointName = toEnd > toStart ? QStringLiteral("startPoint") : QStringLiteral("endPoint");
        finetuning_hasSet = true;
    }
    if (finetuningPointName == QLatin1String("startPoint"))
        setPoints(key, value, arrowItem->end->key(), arrowItem->end->value());
    else
        setPoints(arrowItem->start->key(), arrowItem->start->value(), key, value);
}

void ArrowLabel::transformXPos_byUnitFactor(double factor)
{
    const QList<double> p = getPosList();
    // Keys scale and values stay: keys 2 and 5 with factor 10 become 20 and 50.
    setPoints(p.at(0) * factor, p.at(1), p.at(2) * factor, p.at(3));
}

QJsonObject ArrowLabel::toJsonObject()
{
    QJsonObject object = Label::toJsonObject();
    // An arrow saved while it is red for fine-tuning keeps its own colour.
    if (fineTuningMode && rememberedColor.isValid())
        object.insert(QStringLiteral("color"), rememberedColor.name());
    return object;
}

void ArrowLabel::setColor(QColor newColor, QColor selectedColor, bool rememberThisColor)
{
    color = newColor;
    arrowItem->setPen(QPen(newColor, 2));
    arrowItem->setSelectedPen(QPen(selectedColor, 2));
    if (rememberThisColor) {
        rememberedColor = newColor;
        rememberedSelectedColor = selectedColor;
    }
    redraw();
}

void ArrowLabel::setPoints(double x1, double y1, double x2, double y2)
{
    arrowItem->start->setCoords(x1, y1);
    // With both direction handles on the start point the Bezier curve runs straight, and the head
    // points along the line from start to end.
    arrowItem->startDir->setCoords(x1, y1);
    arrowItem->endDir->setCoords(x1, y1);
    arrowItem->end->setCoords(x2, y2);
    xPos = x1;
    yPos = y1;
    x2Pos = x2;
    y2Pos = y2;
}

QColor ArrowLabel::getSelectedColor() const
{
    return arrowItem->selectedPen().color();
}
