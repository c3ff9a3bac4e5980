#pragma once

#include <QJsonObject>
#include <QList>

#include "analysis/settingsrowlistwindow.h"

class QScrollArea;
class VcselAlConcentrationCalibrationInputWidget;
class SLineEdit;

// Converts element curves of a VCSEL depth profile into calibrated
// concentration curves. Each row names an element, two sensitivity factors
// RSF1 and RSF2, a reference curve REF1 with a range [LB, RB] and a
// normalising curve REF2; "Calculate" makes "VcselAl%_" + element of every
// row. The window sits in a scroll area that is its visible frame; closing
// it auto-saves the settings in the working-space folder and takes the
// rows' boundary lines off the chart.
class VcselAlConcentrationCalibrationAnalysisWindow : public SettingsRowListWindow
{
    Q_OBJECT
public:
    explicit VcselAlConcentrationCalibrationAnalysisWindow(AnalysisHost* host);
    int dragPlace(DragMoment) const override { return 20; }

    void createUI() override;
    // The rows in layout order.
    QList<VcselAlConcentrationCalibrationInputWidget*> inputWidgets() const;

    QVBoxLayout* inputListLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QPushButton* addInputButton = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* saveButton = nullptr;

public slots:
    VcselAlConcentrationCalibrationInputWidget* addInputButtonClicked();
    // Only the row whose LB or RB has the focus shows its REF1 lines.
    void showCorrespondingRef1BoundariesHideOthers(SLineEdit* focusedBoundaryLineEdit);
    void calculateButtonClicked();
    void saveButtonClicked();
    void saveAnalysisWindowData_byFileName(QString fileName);
    QJsonObject getParameters() const;
    QJsonObject toJsonObject() const;
    // Appends one row per saved row; rows already there stay.
    void loadJsonObject(QJsonObject analysisWindowObject);
    void renewBoundariesInput_byMouseDragging() override;

protected:
    SettingsRow* newRow() override;
};
