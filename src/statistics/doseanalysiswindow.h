#pragma once

#include "statistics/doseresults.h"

#include <QList>
#include <QPointer>
#include <memory>

#include "analysis/curveinfolabelwindow.h"
#include "numerics/numericpoint.h"

class QCPItemTracer;
class QLabel;
class QPushButton;
class CurveInfoLabel;
class SDoseWidget;
class SmoothedCopies;
class TextLabel;

// Dose, projected range Rp and peak concentration Cp of the checked curves
// between the window's boundaries, recomputed live while the boundary lines
// are dragged. The results go to the statistics tab, to the live dose table
// on the chart ("realTimeDoseLabel"), to one dose label per curve, or into
// the dose label the window was reopened for.
class DoseAnalysisWindow : public CurveInfoLabelWindow
{
    Q_OBJECT
public:
    DoseAnalysisWindow(AnalysisHost* host, QList<QCPGraph*> curves);
    int dragPlace(DragMoment) const override { return 90; }
    // The boundary inputs, then the result.
    void followDragStep() override;
    ~DoseAnalysisWindow() override;

    void createUI() override;
    void setParentTabWindow(TabDoseAnalysisWindow* tabWindow) override;
    virtual void setFineTuningInterface_forLabel(CurveInfoLabel* curveInfoLabel);
    void setFineTuningInterface_forLabel(Label* label) override;

    // The result of one curve: name, then the dose, Cp, Rp, depth and
    // background parts that are asked for, each ending in a line end.
    QString getIntegratedInfoString(CurveInfo* curveInfo, bool needDepthInfo, bool needSubstractInfo,
                                    bool needDoseInfo);
    QString getDoseResultTableString(QString resultText, bool withHeader);
    // The live result at its widest: every curve with Cp and Rp, on as many
    // lines as the result may take.
    QString widestResultText();

    // Services of the input panel.
    QCPItemTracer* createRpTracer(QColor color);
    QCPGraph* createSubstractLine(CurveInfo* curveInfo);
    void deleteSubstractLine(QCPGraph* line);

    SDoseWidget* getDoseWidget() const { return doseWidget; }
    TextLabel* getRealTimeTextLabel() const;
    CurveInfoLabel* getReplacedCurveInfoLabel() const;

    // The smoothed copies this window shows on the chart; the main window
    // asks by name whether a graph is one of them.
    QList<QPointer<QCPGraph>> garbageGraphList;

    QPointer<TabDoseAnalysisWindow> parentTabWindow;
    SDoseWidget* doseWidget = nullptr;
    QLabel* resultLabel = nullptr;
    QPushButton* addToStatistics_button = nullptr;
    QPushButton* addRealTimeTextLabel_button = nullptr;
    QPushButton* appendRealTimeTextLabel_button = nullptr;
    QPushButton* disappendRealTimeTextLabel_button = nullptr;

public slots:
    void renewBoundariesInput_byMouseDragging() override;
    virtual void renewRealTimeDoseResult();
    void resetVisible_rpWidget();
    void replaceLabelButton_clicked() override;
    void disappendRealTimeTextLabelButton_pressed();
    void appendRealTimeTextLabelButton_pressed();
    void addRealTimeTextLabelButton_pressed();
    void addToStatisticsButton_pressed();
    void createCurveInfoLabels() override;

protected:
    void windowClosing() override;

private:
    // The result text of one curve with its smoothed points given (null: none).
    QString integratedInfoString(CurveInfo* curveInfo, bool needDepthInfo, bool needSubstractInfo,
                                 bool needDoseInfo, const NumericPoints* smoothed);
    // The same in three steps: what the window's inputs say of the curve, the
    // computation (which reads the points only, so curves can share threads),
    // and the text with the Rp marks set.
    struct DoseJob;
    bool prepareDoseJob(CurveInfo* curveInfo, const NumericPoints* smoothed, DoseJob* job);
    static void computeDoseJob(DoseJob* job);
    static DoseResults::ResultParts resultPartsOf(const DoseJob& job);
    QString finishDoseJob(const DoseJob& job, bool needDepthInfo, bool needSubstractInfo,
                          bool needDoseInfo);
    const NumericPoints* smoothedPointsOf(CurveInfo* curveInfo);
    void refreshGarbageGraphList();
    bool warnWithoutCheckedCurve(const QList<CurveInfo*>& checked);
    // The live dose label, found by its id when the window does not hold it yet.
    TextLabel* findRealTimeTextLabel();
    TextLabel* realTimeTextLabelForWriting(const QString& text);
    void showRealTimeTextLabel(TextLabel* label);
    void labelRemoved(Label* label);

    QPointer<TextLabel> realTimeTextLabel;
    QPointer<CurveInfoLabel> replacedCurveInfoLabel;
    std::unique_ptr<SmoothedCopies> m_smoothedCopies;
};
