#pragma once

#include <QPointer>

#include "analysis/analyzewindow.h"

class ThicknessLabel;

// "Thickness Marker": two boundary lines the user drags or types, and "Add
// Label" puts a thickness label between them. Opened from a thickness label
// it replaces that label: the label is hidden while the window is open and
// comes back when it closes.
class ThicknessLabelWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    // A null curve: the main window's legend-clicked curve.
    ThicknessLabelWindow(AnalysisHost* host, QCPGraph* graph = nullptr);
    int dragPlace(DragMoment) const override { return 100; }

    void createUI() override;
    void setFineTuningInterface_forLabel(Label* label) override;
    virtual void setFineTuningInterface_forLabel(ThicknessLabel* thicknessLabel);

    QLabel* curveName_label = nullptr;
    // The label being replaced; null in add mode or once it is deleted.
    QPointer<ThicknessLabel> editedLabel;

public slots:
    void replaceLabelButton_clicked() override;
    void addLabelButton_clicked() override;

protected:
    void windowClosing() override;

private:
    // Both line positions, the smaller first.
    void orderedBoundaries(double* left, double* right);
};
