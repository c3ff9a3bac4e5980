#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QCPGraph;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class CurveInfo;
class DoseAnalysisWindow;
class RpWidget;

// The inputs of the dose window: Cp and Rp switches, the horizon percentage
// of the Rp search, the smoothing passes, the background subtraction with
// one horizontal background line per curve, and one RpWidget row per curve.
// Every change asks the window to recompute its live result.
class SDoseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SDoseWidget(DoseAnalysisWindow* doseWindow);

    bool isCpChecked() const;
    bool isRpChecked() const;
    // The horizon fraction: the percentage divided by 100.
    double getPercentage() const;
    // 0 while smoothing is switched off.
    int getSmoothTimes() const;
    int getLShift(QString curveName) const;
    int getRShift(QString curveName) const;
    void setRpWidgetVisible(QString curveName, bool visible);
    void setRpTracersVisible(QString curveName, bool visible);
    void setRpPosition(QString curveName, double rpL, double rpR);
    RpWidget* rpWidget(const QString& curveName) const;
    QCPGraph* substractLine(CurveInfo* curveInfo) const;
    // Takes the background lines off the chart; the rows take their
    // tracers with them. Run when the dose window closes.
    void releaseChartItems();

    QCheckBox* dose_checkBox = nullptr;
    QCheckBox* cp_checkBox = nullptr;
    QCheckBox* rp_checkBox = nullptr;
    QCheckBox* substract_checkBox = nullptr;
    QDoubleSpinBox* percentage_spinBox = nullptr;
    QLabel* percent_label = nullptr;
    QCheckBox* smooth_checkBox = nullptr;
    QSpinBox* smooth_spinBox = nullptr;
    QLabel* smoothTimes_label = nullptr;
    QList<RpWidget*> rpWidgetList;
    QMap<CurveInfo*, QPointer<QCPGraph>> substractLineMap;

public slots:
    double getSubstractBoundary(CurveInfo* curveInfo);
    QString getSubstractBoundaryString(CurveInfo* curveInfo);
    void displaySubstractBoundaries();
    void smoothCheckBox_stateChanged(int status);

private:
    DoseAnalysisWindow* m_doseWindow = nullptr;
};
