#pragma once

#include <QList>

#include "analysis/analyzewindow.h"

class QCheckBox;
class QVBoxLayout;
class CurveInfo;

// The common base of the windows that measure several curves over one depth
// range (range statistics and dose): one check box and one CurveInfo per
// curve, "[All]", and the "Data", "Analysis" and "Property" sections around
// the base rows. Subclasses build it with createUI and their own createUI.
class CurveInfoLabelWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    CurveInfoLabelWindow(AnalysisHost* host, QList<QCPGraph*> curveList, const QString& title,
                         Registration registration);
    ~CurveInfoLabelWindow() override;

    void createUI() override;

    // "(" + left + unit + " ~ " + right + unit + ")", two decimals, the
    // depth unit in force.
    QString getBoundaryRangeString(double leftBoundary, double rightBoundary);
    // The curve of a CurveInfo while it is still on the chart.
    QCPGraph* curveOf(const CurveInfo* curveInfo) const;
    // The curve's name as the window was given it.
    QString curveNameOf(const CurveInfo* curveInfo) const;

    QVBoxLayout* mainLayout = nullptr;
    QList<CurveInfo*>* curveInfoList = nullptr;
    QList<QCheckBox*>* curveNames_checkBoxList = nullptr;
    QCheckBox* checkAll_checkBox = nullptr;

public slots:
    void setCurveInfoList(QList<QCPGraph*> curveList);
    QList<CurveInfo*> getCurveInfoList();
    int getNumber_of_curveInfo();
    QList<CurveInfo*> getCheckedCurves_curveInfoList();
    QList<CurveInfo*> getUnCheckedCurves_curveInfoList();
    QList<QCheckBox*> getCheckBoxList_curveInfoList();
    QList<QCheckBox*>* getCurveNames_checkBoxList();
    QString curveNames_labelString();
    void curveNames_checkBoxStateChanged();
    void checkAll_checkBox_stateChanged();
    void useCurveColor_checkBox_stateChanged() override;
    void addLabelButton_clicked() override;
    virtual void createCurveInfoLabels();

signals:
    void curveNames_checkBoxStateChangedSignal();

private:
    // The names the curves had when the window was made: the check boxes
    // show them, and a curve gone from the chart is still named by them.
    QList<QString> m_curveNames;
    QList<QPointer<QCPGraph>> m_curves;
};
