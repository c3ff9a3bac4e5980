/*
 * Extends the single text item with drag limits, unit conversion, saving and an optional dotted
 * line to a point on a curve. createIndicatorTarget makes the tracer, and setIndicatorArrow takes
 * it over and hangs a curve item between text and tracer. Those two items stay outside the base
 * class's item list, so this class removes them from the chart itself.
 */
#include "labels/textlabel.h"

#include <cmath>

#include "labels/labelhost.h"
#include "plot/chartwidget.h"

TextLabel::TextLabel(QCustomPlot* plot, QString text) : TextItemLabel(plot, text)
{
    // Both fonts are set alike so that selecting the text does not change its size or layout.
    textItem->setFont(font);
    textItem->setSelectedFont(font);
}

TextLabel::~TextLabel()
{
    // The indicator and its tracer are not in the item list.
    if (indicatorArrow && customPlot)
        customPlot->removeItem(indicatorArrow);
    if (indicatorTargetTracer && customPlot)
        customPlot->removeItem(indicatorTargetTracer);
    indicatorArrow = nullptr;
    indicatorTargetTracer = nullptr;
}

int TextLabel::getPositionType()
{
    return textItem->position->typeX();
}

QString TextLabel::getEditableText()
{
    return textItem->text();
}

QColor TextLabel::getColor()
{
    return textItem->color();
}

void TextLabel::shiftDelta(double xShiftTotal, double yShiftTotal, double xMagnifiedTotal, double yMagnifiedTotal)
{
    // Only the shifts are masked; the magnification totals pass through in either mode. With
    // moveMode 0, a drag of (5, 3) reaches the base class as (5, 0).
    if (moveMode == 0)
        yShiftTotal = 0;
    else if (moveMode == 1)
        xShiftTotal = 0;
    Label::shiftDelta(xShiftTotal, yShiftTotal, xMagnifiedTotal, yMagnifiedTotal);
}

void TextLabel::enterFineTuningMode(QPoint, LabelHost* host)
{
    if (host)
        host->openTextLabelWindow(this);
}

void TextLabel::transformXPos_byUnitFactor(double factor)
{
    // A text placed by its ratio of the axis rect does not stand at a depth.
    if (getPositionType() == QCPItemPosition::ptAxisRectRatio)
        return;
    // Only the key is scaled: a text at key 250 with factor 0.001 moves to 0.25 and keeps its
    // value.
    const double x = textItem->position->key() * factor;
    const double y = textItem->position->value();
    textItem->position->setCoords(x, y);
    xPos = x;
    yPos = y;
}

QJsonObject TextLabel::toJsonObject()
{
    QJsonObject object = Label::toJsonObject();
    object.insert(QStringLiteral("editableText"), getEditableText());
    object.insert(QStringLiteral("positionType"), getPositionType());
    object.insert(QStringLiteral("isSelectable"), isSelectable());
    object.insert(QStringLiteral("id"), id);
    object.insert(QStringLiteral("indicatorTargetTracerKey"), indicatorTargetTracerKey);
    return object;
}

void TextLabel::setText(QString text)
{
    textItem->setText(text);
}

void TextLabel::placeAtTopRight()
{
    if (!customPlot)
        return;
    const QCPRange x = customPlot->xAxis->range();
    const QCPRange y = customPlot->yAxis->range();
    const double pixelHeight =
        std::abs(customPlot->yAxis->coordToPixel(y.upper) - customPlot->yAxis->coordToPixel(y.lower));
    // The width is used in key units and the height in pixels. For a range of 0 to 200 and a width
    // of 40, xRatio is (200 - 20) / 200 = 0.9, the centre of a text whose right edge is at 1.
    const double width = getWidth();
    const double height = getHeight();
    // A chart not laid out yet has no height to measure against.
    const double xRatio = x.size() > 0 ? (x.upper - 0.5 * width - x.lower) / (x.upper - x.lower) : 1.0;
    // Ratios count down from the top: a height of 40 in 400 pixels gives 0.05 + 0.025 = 0.075. The
    // position type must already be axis-rect ratio, as it is not set here.
    const double yRatio = (pixelHeight > 0 ? 0.5 * height / pixelHeight : 0.0) + 0.025;
    setCoords(xRatio, yRatio);
}

void TextLabel::setPositionType(int type)
{
    // Numbers outside the enum are ignored and the present type stays, so the cast below cannot
    // yield an undefined type.
    if (type < QCPItemPosition::ptAbsolute || type > QCPItemPosition::ptPlotCoords)
        return;
    textItem->position->setType(static_cast<QCPItemPosition::PositionType>(type));
}

void TextLabel::setIndicatorArrow(QCPItemTracer* target)
{
    if (!indicatorArrow)
        indicatorArrow = new QCPItemCurve(customPlot);
    // A replaced tracer is removed from the chart, but passing the same tracer again must not
    // delete it.
    if (indicatorTargetTracer && indicatorTargetTracer != target)
        customPlot->removeItem(indicatorTargetTracer);
    indicatorTargetTracer = target;
    if (target) {
        indicatorTargetTracerKey = target->position->key();
        indicatorTargetTracerValue = target->position->value();
    }

    indicatorArrow->setPen(QPen(Qt::blue, QPen().widthF(), Qt::DotLine));
    indicatorArrow->setHead(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
    indicatorArrow->setTail(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
    // Pixel offsets from their anchors, so the line follows text and tracer.
    auto attach = [](QCPItemPosition* position, QCPItemAnchor* anchor, double dy) {
        // The order matters: attaching a parent anchor resets the coordinates, so the offset has
        // to be set last.
        position->setType(QCPItemPosition::ptAbsolute);
        position->setParentAnchor(anchor);
        position->setCoords(0, dy);
    };
    // Pixel y grows downward, so the line starts 5 pixels below the text with its direction point
    // at 10.
    attach(indicatorArrow->start, textItem->bottom, 5);
    attach(indicatorArrow->startDir, indicatorArrow->start, 5);
    if (target) {
        attach(indicatorArrow->end, target->position, -5);
        attach(indicatorArrow->endDir, indicatorArrow->end, -5);
    }
    redraw();
}

QCPItemTracer* createIndicatorTarget(QCPGraph* curve, double key)
{
    auto* tracer = new QCPItemTracer(curve->parentPlot());
    tracer->setGraph(curve);
    tracer->setGraphKey(key);
    tracer->setInterpolating(false);
    tracer->setStyle(QCPItemTracer::tsNone);
    // Without this the position would stay unset until the next draw, and setIndicatorArrow reads
    // its key and value at once.
    tracer->updatePosition();
    return tracer;
}
