#pragma once

#include "labels/textitemlabel.h"

// The label of an analysis result (range statistics, dose with Rp and Cp,
// dose statistics, decay length): one text item. It keeps a record of its
// text in the label data, rewrites the text from that record when the depth
// unit changes, and reopens the window that made it on a double click.
class CurveInfoLabel : public TextItemLabel
{
    Q_OBJECT
public:
    CurveInfoLabel(QCustomPlot* customPlot, QString curveInfo);

    QMap<QString, QString> getLabelInfoMap() override;
    void enterFineTuningMode(QPoint pos, LabelHost* host) override;
    void transformXPos_byUnitFactor(double factor) override;
    void transformLabelContent_byUnit(QString toUnit) override;
    void recordLabelData() override;
    QJsonObject toJsonObject() override;

    virtual void setBoundaries(double leftBoundary, double rightBoundary);
    virtual QList<QString> getCorrespondingCurveNames();
    // -1 while unset; the left boundary for "L", the right one for any other side.
    virtual double getBoundary(QString side);

    void setText(QString text);
    QJsonObject parseRangeInfoString(QString rangeInfo);
    void recordRangeAnalysisLabelData();
    void recordDoseAnalysisLabelData();
    void recordSlopeAnalysisLabelData();
    void recordDoseStatisticsLabelData();
    void transformDoseStatisticsLabelContent_byUnit(QString toUnit);
    void transformDoseAnalysisLabelContent_byUnit(QString toUnit);
    void transformRangeAnalysisLabelContent_byUnit(QString toUnit);
    void transformSlopeAnalysisLabelContent_byUnit(QString toUnit);
    QString getCorrespondingCurveName();
    QList<QString> getDoseStatisticsCurveNames();

private:
    double leftBoundary;
    double rightBoundary;
};
