#pragma once

#include <QColor>

class QCPAbstractItem;
class QCPAxis;
class QCustomPlot;

// The chart item that draws one arrow, as the arrow record sees it: a cubic
// curve item with four positions, owned by the chart. The record reads and
// moves it through this interface, so the record itself needs no chart; the
// chart's own form is ChartArrowItem.
class ArrowItem
{
public:
    enum Position { Start, StartDirection, EndDirection, End };
    enum Style { NormalArrow, MqwArrow };

    virtual ~ArrowItem() = default;

    // The chart's item (null once the chart has deleted it); compared, never
    // used, by the record.
    virtual QCPAbstractItem* chartItem() const = 0;

    virtual double key(Position position) const = 0;
    virtual double value(Position position) const = 0;
    virtual void setCoords(Position position, double key, double value) = 0;
    // Null when the axis no longer exists.
    virtual QCPAxis* keyAxis(Position position) const = 0;
    virtual QCPAxis* valueAxis(Position position) const = 0;
    virtual void setAxes(Position position, QCPAxis* keyAxis, QCPAxis* valueAxis) = 0;

    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual QColor penColor() const = 0;
    // Solid pens of these colours for the item and its selected state.
    virtual void setPenColors(const QColor& color, const QColor& selectedColor) = 0;
    virtual void setStyle(Style style) = 0;
    // Asks the chart to remove the item, which deletes it; null stands for
    // the item's own chart. Whether the chart held it.
    virtual bool removeFromPlot(QCustomPlot* plot) = 0;
};
