#pragma once

#include "labels/label.h"

class QCPItemLine;
class QCPItemText;

// A measured junction depth of one curve: "Xj " + name + ": " + depth + unit
// above the junction point, optionally with the concentration appended and a
// horizontal line at the concentration from depth 0 to the junction.
class JunctionDepthLabel : public Label
{
    Q_OBJECT
public:
    JunctionDepthLabel(QCustomPlot* plot, QCPGraph* curve, double junctionDepthXPos, double junctionDepthYPos,
                       double concentrationPos, QString unit);

    void renewAxes() override;
    // Places the label at the junction: the text and the line's end.
    void setCoords(double xPos, double yPos) override;
    void setFontSize(int fontSize) override;
    void setColor(QColor color) override;
    QCPAxis* getValueAxis() override;
    double getWidth() override;
    double getHeight() override;
    double getXPos() override;
    double getYPos() override;
    double getPixelCenterY() override;
    int getFontSize() override;
    QColor getColor() override;
    QList<double> getPosList() override;
    void shiftDelta(double xShift, double yShift, double xMagnified, double yMagnified) override;
    void enterFineTuningMode(QPoint pos, LabelHost* host) override;
    void transformXPos_byUnitFactor(double factor) override;
    void transformLabelContent_byUnit(QString toUnit) override;
    QJsonObject toJsonObject() override;

    // Moves the text alone; the measured junction stays.
    void setTextCoords(double xPos, double yPos);
    void setConcentrationVisible(bool visible);
    bool isConcentrationVisible() const;
    void appendConcentrationText();
    bool hasConcentrationText() const;
    QCPItemText* getTextItem() const { return junctionDepthText; }
    QCPItemLine* getConcentrationLine() const { return concentrationLineItem; }
    double getJunctionDepth() const { return junctionDepthXPos; }

public slots:
    void initialJunctionDepthText();
    void junctionDepthLabel_selectionChanged(bool selected);

private:
    void placeConcentrationLine();

    QCPItemText* junctionDepthText = nullptr;
    QCPItemLine* concentrationLineItem = nullptr;
    double junctionDepthXPos = 0;
    double junctionDepthYPos = 0;
    double concentrationPos = 0;
};
