#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>

#include "labels/label.h"
#include "labels/mtxratesource.h"
#include "plot/chartwidget.h"
#include "quantification/quantitativecalculation.h"

class QMenu;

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
    ~AvgRectangleLabel() override;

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
    // applies to the range; entries are only appended. A curve that left the
    // chart is looked up by its name again, so a curve of that name opened
    // since takes its place; without one it counts as absent: it is never
    // checked, listed or walked.
    void appendMtxGraph(QCPGraph* mtxGraph, double sr, double rsf);
    // Checks that curve only (none when it is not in the list) and takes its axes.
    void setMtxGraphDeSelectOthers(QCPGraph* graph);
    // "Mtxs Apply State": one checkable action per Mtx curve, triggering
    // renewCheckedState(). The label keeps (and owns) the latest menu only.
    QMenu* createMtxsApplyStateMenu();
    // The flags from a saved array of the same length; any other length is ignored.
    void setCheckedList_byJsonArray(QJsonArray checkedList);

    // Checked entries: curves that are on the chart and whose flag is true.
    int getCheckedCount() const;
    QList<QCPGraph*> getCheckedMtxGraphList() const;
    QList<double> getCheckedSRList() const;
    QList<double> getCheckedRSFList() const;
    // The mean value of the one checked Mtx curve's points inside the
    // rectangle's key range (no number when none lies in it); 0 unless
    // exactly one curve is checked.
    double getMtxAverage() const;
    // The SR and RSF of the first checked curve; 1 when none is checked.
    double getSingleSR() const;
    double getSingleRSF() const;
    // Per point of the first checked curve inside the arrow: the raw shares
    // of the checked curves, and the weighted average, SR and RSF. Empty when
    // the label holds one Mtx curve or none is checked.
    QList<QList<double>> getHybridRatioList() const;
    QList<double> getHybridAvgList() const;
    QList<double> getHybridSRList() const;
    QList<double> getHybridRSFList() const;

    // Exactly "avgRectangle", "twoWayArrow", "checkedList", "valueAxis".
    QJsonObject toJsonObject() override;
    // Rectangle, arrow and flags from such an object ("valueAxis" is not read).
    void loadJsonObject(QJsonObject avgRectangleLabelObject);

    // The label for the quantitative calculation: its edges, and what it
    // applies to its points; setQuantEdges moves the arrow and the rectangle
    // where they differ from the given edges.
    QuantitativeCalculation::LabelEdges quantEdges() const;
    void setQuantEdges(const QuantitativeCalculation::LabelEdges& edges);
    QuantitativeCalculation::LabelValues quantValues() const;

    QList<QCPGraph*> getMtxGraphList() const;
    QList<bool> getCheckedList() const { return checkedList; }
    QList<double> getSRList() const { return srList; }
    QList<double> getRSFList() const { return rsfList; }
    QMenu* getMtxsApplyStateMenu() const;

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
    // The SRs (RSFs) of the Mtx curves, re-read by name from their source;
    // neither refreshes nor redraws.
    void regetSRList(MtxRateSource* source);
    void regetRSFList(MtxRateSource* source);
    void avgRectangleLabel_selectionChanged(bool selected);
    // The flags from the "Mtxs Apply State" actions; unchecking the last
    // checked one changes nothing.
    void renewCheckedState();

private:
    // Texts and colour after a change of the lists or flags.
    void refreshMtxState();
    // Views of the checked curves that are on the chart, in list order.
    QVector<CurveView> checkedViews() const;
    double rectangleLeftKey() const;
    double rectangleRightKey() const;

    // The reference value axis, and whether it is logarithmic.
    QCPAxis* referenceValueAxis() const;
    bool isReferenceLog() const;
    double textHeightOf(QCPItemText* text) const;
    void emitPoint(const QString& name, double key, double value);

    QCPItemLine* twoWayArrow = nullptr;
    QCPItemRect* avgRectangle = nullptr;
    QCPItemText* areaTypeText = nullptr;
    QCPItemText* mtxListText = nullptr;

    // The curve of entry i, or the chart's first curve of its name when it left.
    QCPGraph* mtxGraphAt(int i) const;

    mutable QList<QPointer<QCPGraph>> mtxGraphList;
    QStringList mtxNameList;
    QList<double> srList;
    QList<double> rsfList;
    QList<bool> checkedList;
    QPointer<QMenu> mtxsApplyStateMenu;

    QColor soloLabelColor;
    QColor hybridLabelColor;
    QColor disabledLabelColor;
};
