#pragma once

#include <QJsonObject>
#include <QList>

#include "analysis/settingsrowlistwindow.h"

class QScrollArea;
class VcselAlDepthCalibrationInputWidget;

// Rebuilds the depth scale of a VCSEL depth profile whose sputter rate
// depends on the aluminium content: the rate at a point is a x p + b, p the
// value of a percentage curve. Each block holds a manager's coefficients a
// and b and any number of engineer rows; a row names an element curve, its
// percentage curve, a reference layer [LB, RB] and the layer's known
// thickness, and "Calculate" writes the new depths into "VcselAlDepth_"
// copies of the element and of the other curves of its group. The window
// sits in a scroll area that is its visible frame; closing it auto-saves the
// settings in the working-space folder and takes the rows' boundary lines
// off the chart.
class VcselAlDepthCalibrationAnalysisWindow : public SettingsRowListWindow
{
    Q_OBJECT
public:
    explicit VcselAlDepthCalibrationAnalysisWindow(AnalysisHost* host);
    int dragPlace(DragMoment) const override { return 30; }

    void createUI() override;
    // The blocks in layout order.
    QList<VcselAlDepthCalibrationInputWidget*> inputWidgets() const;

    QVBoxLayout* inputListLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QPushButton* addInputButton = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* saveButton = nullptr;

public slots:
    VcselAlDepthCalibrationInputWidget* addInputButtonClicked();
    void calculateButtonClicked();
    void saveButtonClicked();
    void saveAnalysisWindowData_byFileName(QString fileName);
    QJsonObject getParameters() const;
    QJsonObject toJsonObject() const;
    // Appends one block per saved block; blocks already there stay.
    void loadJsonObject(QJsonObject analysisWindowObject);
    void renewBoundariesInput_byMouseDragging() override;

protected:
    SettingsRow* newRow() override;
};
