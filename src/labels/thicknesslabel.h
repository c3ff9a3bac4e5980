#pragma once

#include "labels/label.h"

class QCPItemLine;
class QCPItemStraightLine;
class QCPItemText;

// A layer thickness on the chart: two vertical lines at the left and right
// depth, the thickness with its unit between them and two arrows from the
// text to the lines. A text wider than the gap stands upright without arrows.
class ThicknessLabel : public Label
{
    Q_OBJECT
public:
    ThicknessLabel(QCustomPlot* plot, double leftBoundaryPos, double rightBoundaryPos, QString unit);

    void setCoords(double xPos, double yPos) override;
    int getFontSize() override;
    QString getLabelInfo() override;
    QColor getColor() override;
    void shiftDelta(double xShift, double yShift, double xMagnified, double yMagnified) override;
    void enterFineTuningMode(QPoint pos, LabelHost* host) override;
    void setLabelVisible(bool visible) override;
    void transformXPos_byUnitFactor(double factor) override;
    void transformLabelContent_byUnit(QString toUnit) override;
    QJsonObject toJsonObject() override;

    double getLeftBoundary() const;
    double getRightBoundary() const;
    QCPItemText* getTextItem() const { return thicknessText; }
    QCPItemLine* getLeftArrow() const { return leftArrow; }
    QCPItemLine* getRightArrow() const { return rightArrow; }

public slots:
    void setColor(QColor color) override;
    void setFontSize(int fontSize) override;
    void setFontBigger() override;
    void setFontSmaller() override;
    void setText(QString text);
    void setThicknessText();
    void setLeftBoundary(double leftBoundaryPos);
    void setRightBoundary(double rightBoundaryPos);
    void thicknessLabel_selectionChanged(bool selected);

private:
    QCPItemStraightLine* leftBoundaryLine = nullptr;
    QCPItemStraightLine* rightBoundaryLine = nullptr;
    QCPItemLine* leftArrow = nullptr;
    QCPItemLine* rightArrow = nullptr;
    QCPItemText* thicknessText = nullptr;
};
