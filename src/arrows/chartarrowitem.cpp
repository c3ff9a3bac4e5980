/*
 * Passes reads and writes of an arrow's coordinates, axes, selection and look on to the curve item
 * behind m_item. The methods test that pointer first: once the chart has deleted the item, getters
 * give 0, null, false or an invalid colour, and setters do nothing. position() makes no such test,
 * so every call to it sits behind one.
 */
#include "arrows/chartarrowitem.h"

#include <QPen>

QCPItemPosition* ChartArrowItem::position(Position position) const
{
    switch (position) {
    case Start:
        return m_item->start;
    case StartDirection:
        return m_item->startDir;
    case EndDirection:
        return m_item->endDir;
    // End shares the return after the switch, so every path gives back a position.
    case End:
        break;
    }
    return m_item->end;
}

double ChartArrowItem::key(Position which) const
{
    // A 0 can be a real key or a deleted item; chartItem() tells the two apart.
    return m_item ? position(which)->key() : 0;
}

double ChartArrowItem::value(Position which) const
{
    return m_item ? position(which)->value() : 0;
}

void ChartArrowItem::setCoords(Position which, double key, double value)
{
    if (m_item)
        position(which)->setCoords(key, value);
}

QCPAxis* ChartArrowItem::keyAxis(Position which) const
{
    return m_item ? position(which)->keyAxis() : nullptr;
}

QCPAxis* ChartArrowItem::valueAxis(Position which) const
{
    return m_item ? position(which)->valueAxis() : nullptr;
}

void ChartArrowItem::setAxes(Position which, QCPAxis* keyAxis, QCPAxis* valueAxis)
{
    if (m_item)
        position(which)->setAxes(keyAxis, valueAxis);
}

bool ChartArrowItem::isSelected() const
{
    return m_item && m_item->selected();
}

void ChartArrowItem::setSelected(bool selected)
{
    if (m_item)
        m_item->setSelected(selected);
}

void ChartArrowItem::setVisible(bool visible)
{
    if (m_item)
        m_item->setVisible(visible);
}

QColor ChartArrowItem::penColor() const
{
    return m_item ? m_item->pen().color() : QColor();
}

// The pens keep their widths, caps and joins; only colour and line style change.
void ChartArrowItem::setPenColors(const QColor& color, const QColor& selectedColor)
{
    if (!m_item)
        return;
    QPen pen = m_item->pen();
    pen.setColor(color);
    pen.setStyle(Qt::SolidLine);
    m_item->setPen(pen);
    QPen selected = m_item->selectedPen();
    selected.setColor(selectedColor);
    selected.setStyle(Qt::SolidLine);
    m_item->setSelectedPen(selected);
}

void ChartArrowItem::setStyle(Style style)
{
    if (!m_item)
        return;
    if (style == MqwArrow) {
        m_item->setHead(QCPLineEnding(QCPLineEnding::esDisc, 6, 10));
        m_item->setTail(QCPLineEnding(QCPLineEnding::esDisc, 6, 10));
    } else {
        // Both ends are set in each branch, so the tail disc of an earlier MqwArrow goes away.
        m_item->setHead(QCPLineEnding(QCPLineEnding::esLineArrow, 8, 6.928203230275509));
        m_item->setTail(QCPLineEnding(QCPLineEnding::esNone));
    }
}

bool ChartArrowItem::removeFromPlot(QCustomPlot* plot)
{
    if (!m_item)
        return false;
    if (!plot)
        plot = m_item->parentPlot();
    const bool removed = plot && plot->removeItem(m_item.data());
    // Dropped even when the removal failed, so a second call returns false and touches no plot.
    m_item.clear();
    return removed;
}
