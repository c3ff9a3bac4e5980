#pragma once

#include "arrows/arrowitem.h"

// An arrow item without chart: it keeps the positions, axes, pens and style
// that the arrow record gives it. Its chart item and axes are stand-in
// addresses, only ever compared.
class FakeArrowItem : public ArrowItem
{
public:
    QCPAbstractItem* chartItem() const override
    {
        return removedFromPlot ? nullptr
                               : reinterpret_cast<QCPAbstractItem*>(const_cast<char*>(&m_tag));
    }
    double key(Position position) const override { return m_keys[position]; }
    double value(Position position) const override { return m_values[position]; }
    void setCoords(Position position, double key, double value) override
    {
        m_keys[position] = key;
        m_values[position] = value;
    }
    QCPAxis* keyAxis(Position position) const override { return m_keyAxes[position]; }
    QCPAxis* valueAxis(Position position) const override { return m_valueAxes[position]; }
    void setAxes(Position position, QCPAxis* keyAxis, QCPAxis* valueAxis) override
    {
        m_keyAxes[position] = keyAxis;
        m_valueAxes[position] = valueAxis;
    }
    bool isSelected() const override { return selected; }
    void setSelected(bool value) override { selected = value; }
    void setVisible(bool value) override { visible = value; }
    QColor penColor() const override { return color; }
    void setPenColors(const QColor& pen, const QColor& selectedPen) override
    {
        color = pen;
        selectedColor = selectedPen;
    }
    void setStyle(Style value) override { style = value; }
    bool removeFromPlot(QCustomPlot*) override
    {
        removedFromPlot = true;
        if (removedFlag)
            *removedFlag = true;
        return true;
    }

    // A stand-in axis address, 1 to 4.
    QCPAxis* axis(int n) const { return reinterpret_cast<QCPAxis*>(const_cast<char*>(&m_axes[n])); }

    bool selected = false;
    bool visible = true;
    bool removedFromPlot = false;
    // Set on removal too; the arrow drops its item handle right after.
    bool* removedFlag = nullptr;
    QColor color;
    QColor selectedColor;
    Style style = NormalArrow;

private:
    char m_tag = 0;
    char m_axes[5] = {};
    double m_keys[4] = {};
    double m_values[4] = {};
    QCPAxis* m_keyAxes[4] = {};
    QCPAxis* m_valueAxes[4] = {};
};
