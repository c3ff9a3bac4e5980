#pragma once

#include <QPointer>

#include "arrows/arrowitem.h"
#include "plot/chartwidget.h"

// The chart's form of an arrow item: a cubic curve item of the chart, held
// by a guarded pointer, so an item the chart has deleted reads as gone.
class ChartArrowItem : public ArrowItem
{
public:
    explicit ChartArrowItem(QCPItemCurve* item) : m_item(item) {}

    QCPItemCurve* curveItem() const { return m_item.data(); }

    QCPAbstractItem* chartItem() const override { return m_item.data(); }
    double key(Position position) const override;
    double value(Position position) const override;
    void setCoords(Position position, double key, double value) override;
    QCPAxis* keyAxis(Position position) const override;
    QCPAxis* valueAxis(Position position) const override;
    void setAxes(Position position, QCPAxis* keyAxis, QCPAxis* valueAxis) override;
    bool isSelected() const override;
    void setSelected(bool selected) override;
    void setVisible(bool visible) override;
    QColor penColor() const override;
    void setPenColors(const QColor& color, const QColor& selectedColor) override;
    void setStyle(Style style) override;
    bool removeFromPlot(QCustomPlot* plot) override;

private:
    QCPItemPosition* position(Position position) const;

    QPointer<QCPItemCurve> m_item;
};
