#pragma once

#include <QPointer>

#include "analysis/analyzewindow.h"
#include "interaction/pointerwindows.h"

class QMouseEvent;
class JunctionDepthLabel;
class JunctionDepthWidget;

// "Junction Depth Window": where one curve crosses a given concentration.
// The measuring row draws the level and marks every crossing; a click on
// the chart or the Left and Right keys select another crossing, and "Add
// Label" writes the selected junction depth on the chart. Opened from a
// junction depth label it replaces that label.
class JunctionDepthWindow : public AnalyzeWindow, public NeighbourPointStepper
{
    Q_OBJECT
public:
    // A null curve: the main window's legend-clicked curve.
    JunctionDepthWindow(AnalysisHost* host, QCPGraph* graph = nullptr);
    int dragPlace(DragMoment) const override { return 120; }
    // The concentration input follows its line; at the release the
    // junction point under the pointer is chosen as well.
    void followDragStep() override;
    void followDragRelease(QMouseEvent* event) override;

    void createUI() override;
    void setFineTuningInterface_forLabel(Label* label) override;
    virtual void setFineTuningInterface_forLabel(JunctionDepthLabel* junctionDepthLabel);

    // The measured curve while it is on the chart.
    QCPGraph* getJunctionCurve() const;
    JunctionDepthWidget* getJunctionDepthWidget() const { return junctionDepthWidget; }
    // The unremovable horizontal line of the level, on the curve's axis.
    QCPGraph* createConcentrationLine(double concentration);
    bool isJunctionCurveOnY1();
    QString getY2CenterText();

    QLabel* curveName_label = nullptr;
    QCheckBox* concentration_checkBox = nullptr;
    QCheckBox* concentrationLine_checkBox = nullptr;
    // The label being replaced; null in add mode or once it is deleted.
    QPointer<JunctionDepthLabel> editedLabel;

public slots:
    virtual void renewConcentrationInput_byConcentrationLine();
    virtual void concentrationInput_editingFinished();
    void renewJunctionInfo();
    virtual void selectJunctionPoint_byMouse(QMouseEvent* event);
    void selectNeighbourJunctionPoint(int direction) override;
    void replaceLabelButton_clicked() override;
    void addLabelButton_clicked() override;

protected:
    void windowClosing() override;

private:
    // Where a label of the crossing goes: a decade (log axis) or ten units
    // (linear axis) above the junction point.
    double labelHeightAbove(QCPGraph* curve, double value) const;

    QPointer<QCPGraph> junctionCurve;
    JunctionDepthWidget* junctionDepthWidget = nullptr;
};
