#pragma once

#include "labels/textitemlabel.h"

class QCPGraph;
class QCPItemCurve;
class QCPItemTracer;

// The free text label: one text item, in plot coordinates or in another
// position type its maker chooses (file names stand in axis-rect ratio),
// optionally tied by a dotted indicator line to a tracer on a curve.
class TextLabel : public TextItemLabel
{
    Q_OBJECT
public:
    TextLabel(QCustomPlot* plot, QString text);
    ~TextLabel() override;

    int getPositionType() override;
    QColor getColor() override;
    void shiftDelta(double xShift, double yShift, double xMagnified, double yMagnified) override;
    void enterFineTuningMode(QPoint pos, LabelHost* host) override;
    void transformXPos_byUnitFactor(double factor) override;
    QJsonObject toJsonObject() override;

    virtual QString getEditableText();

    // Replaces the text; no redraw.
    void setText(QString text);
    // 0 absolute pixels, 1 viewport ratio, 2 axis-rect ratio, 3 plot coordinates.
    void setPositionType(int type);
    // In axis-rect ratio: the text's right edge on the right edge of the
    // axis rectangle, its top 2.5 % of the rectangle's height below the top
    // (the place of the live dose table).
    void placeAtTopRight();
    // Ties the text to a tracer on a curve; the label owns the tracer from now on.
    void setIndicatorArrow(QCPItemTracer* target);
    void setIndicatorTargetTracerKey(double key) { indicatorTargetTracerKey = key; }
    double getIndicatorTargetTracerKey() const { return indicatorTargetTracerKey; }
    double getIndicatorTargetTracerValue() const { return indicatorTargetTracerValue; }
    QCPItemCurve* getIndicatorArrow() const { return indicatorArrow; }
    QCPItemTracer* getIndicatorTargetTracer() const { return indicatorTargetTracer; }

    // Written by the code that ties a text to a peak, which also reads them back.
    double peakValue = 0;
    double peakKey = 0;
    // 0 moves along x only, 1 along y only, 2 both.
    int moveMode = 2;
    double peakY1RangeLower = 0;
    double peakY1RangeUpper = 0;

private:
    QCPItemCurve* indicatorArrow = nullptr;
    QCPItemTracer* indicatorTargetTracer = nullptr;
    double indicatorTargetTracerKey = 0;
    double indicatorTargetTracerValue = 0;
};

// An invisible tracer on the curve's data point nearest to key (no
// interpolation), on the curve's chart: the point a text label's indicator
// line is tied to with setIndicatorArrow.
QCPItemTracer* createIndicatorTarget(QCPGraph* curve, double key);
