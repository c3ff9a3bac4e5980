#pragma once

#include <QColor>
#include <QList>

#include "labels/label.h"
#include "plot/chartwidget.h"

// An average rectangle over a depth range of the matrix ("Mtx") curves: a
// rectangle filled with a sparse dot pattern, a horizontal two-way arrow
// across it at its vertical middle, a text above it (the mean Mtx value, or
// "Hybrid Area") and a text below it (the names of the Mtx curves that apply
// to the range). The user drags its corners and the arrow's ends. Windows
// that want a bare level line hide the rectangle and both texts and read
// the arrow's ends and the middle value.
//
// Positions are the caller's: the rectangle's top left holds the left key
// and the upper value, its bottom right the right key and the lower value,
// and nothing reorders them. Values are measured on the reference value
// axis: the value axis of the first Mtx curve, or the chart's first value
// axis without one.
class AvgRectangleLabel : public Label
{
    Q_OBJECT
public:
    AvgRectangleLabel(QCustomPlot* parentPlot, QCPGraphData topLeftPoint,
                      QCPGraphData bottomRightPoint, QString unit);

    bool isLabelEnabled() override;
    void setAxes(QCPAxis* keyAxis, QCPAxis* valueAxis) override;
    void setFineTuningHasSet_returnToFalse() override;
    QCPAxis* getValueAxis() override;
    QString getLabelInfo() override;
    QColor getColor() override;
    void shiftDelta(double xShift, double yShift, double xMagnified, double yMagnified) override;
    void enterFineTuningMode(QPoint pos, LabelHost* host) override;
    void leaveFineTuningMode() override;
    void fineTuning(QPoint pos) override;
    void disableLabel() override;
    void enableLabel() override;
    void setLabelVisible(bool visible) override;
    void transformXPos_byUnitFactor(double factor) override;

    void showRectangle();
    void hideRectangle();
    void showAreaTypeText();
    void hideAreaTypeText();
    void showMtxListText();
    void hideMtxListText();
    void setTwoWayArrowVisible(bool visible);
    void setAvgRectangle(QCPGraphData topLeftPoint, QCPGraphData bottomRightPoint);
    // The arrow from left to right (in that order) at the rectangle's middle value.
    void setTwoWayArrowBoundaries(double left, double right);
    double getRectangleMidValue();
    void renewAreaTypeText();
    void renewMtxListText();
    void renewColor();

    // The Mtx curves, each with its sputter rate, its RSF and whether it
    // applies to the range; the lists only grow.
    void appendMtxGraph(QCPGraph* mtxGraph, double sr, double rsf);
    int getCheckedCount() const;
    // The mean value of the one checked Mtx curve's points inside the
    // rectangle's key range (no number when none lies in it); 0 unless
    // exactly one curve is checked.
    double getMtxAverage() const;
    QList<QCPGraph*> getMtxGraphList() const { return mtxGraphList; }
    QList<bool> getCheckedList() const { return checkedList; }

    double getArrowLeftKey() const;
    double getArrowRightKey() const;
    double getArrowValue() const;
    QPointF getTopLeft() const;
    QPointF getBottomRight() const;
    QCPItemLine* getTwoWayArrow() const { return twoWayArrow; }
    QCPItemRect* getAvgRectangle() const { return avgRectangle; }
    QCPItemText* getAreaTypeText() const { return areaTypeText; }
    QCPItemText* getMtxListText() const { return mtxListText; }
    QColor getSoloLabelColor() const { return soloLabelColor; }
    QColor getHybridLabelColor() const { return hybridLabelColor; }
    QColor getDisabledLabelColor() const { return disabledLabelColor; }

signals:
    void finetuningPointRenewed(QString pointName, QCPGraphData point);

public slots:
    void setSoloLabelColor(QColor color);
    void setColor(QColor color, QColor selectedColor = Qt::blue, bool rememberThisColor = true);
    void setFontSize(int fontSize) override;
    void setFontBigger() override;
    void setFontSmaller() override;
    void avgRectangleLabel_selectionChanged(bool selected);

private:
    // The reference value axis, and whether it is logarithmic.
    QCPAxis* referenceValueAxis() const;
    bool isReferenceLog() const;
    double textHeightOf(QCPItemText* text) const;
    void emitPoint(const QString& name, double key, double value);

    QCPItemLine* twoWayArrow = nullptr;
    QCPItemRect* avgRectangle = nullptr;
    QCPItemText* areaTypeText = nullptr;
    QCPItemText* mtxListText = nullptr;

    QList<QCPGraph*> mtxGraphList;
    QList<double> srList;
    QList<double> rsfList;
    QList<bool> checkedList;

    QColor soloLabelColor;
    QColor hybridLabelColor;
    QColor disabledLabelColor;
};
