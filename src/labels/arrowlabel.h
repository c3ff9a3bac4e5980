#pragma once

#include "labels/label.h"

class QCPItemCurve;

// An arrow from a start point to an end point in plot coordinates, drawn as
// a straight chart curve item with a head at the end. In fine-tuning mode it
// turns red and the end nearer to the mouse at the start of a drag follows it.
class ArrowLabel : public Label
{
    Q_OBJECT
public:
    ArrowLabel(QCustomPlot* customPlot, double xPos, double yPos, double x2Pos, double y2Pos);

    void setCoords(double xPos, double yPos) override;
    void setAxes(QCPAxis* keyAxis, QCPAxis* valueAxis) override;
    void setFineTuningHasSet_returnToFalse() override;
    QCPAxis* getValueAxis() override;
    QString getLabelInfo() override;
    QList<double> getPosList() override;
    void enterFineTuningMode(QPoint pos, LabelHost* host) override;
    void leaveFineTuningMode() override;
    void fineTuning(QPoint pos) override;
    void transformXPos_byUnitFactor(double factor) override;
    QJsonObject toJsonObject() override;

    using Label::setColor;
    virtual void setColor(QColor color, QColor selectedColor, bool rememberThisColor);
    virtual void setPoints(double xPos, double yPos, double x2Pos, double y2Pos);

    QCPItemCurve* getArrowItem() const { return arrowItem; }
    QColor getSelectedColor() const;

public slots:
    void arrowLabel_selectionChanged(bool selected);

private:
    QCPItemCurve* arrowItem = nullptr;
    QCPAxis* valueAxis = nullptr;
};
