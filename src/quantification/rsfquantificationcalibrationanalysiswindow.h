#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "analysis/settingsrowlistwindow.h"

class RSFQuantificationCalibrationInputWidget;
class SLineEdit;

// Derives relative sensitivity factors from a measured profile: each row
// takes an element curve and a reference curve with a depth range on each
// and the element's known concentration, and computes RSF = concentration
// × mean(REF in its range) / mean(element in its range). Only the row whose
// boundary input has the focus shows its lines on the chart. The rows are
// saved and restored as the window's settings object (its Save, projects,
// and the auto-saved settings written into the working space on close). The
// window creates no curves.
class RSFQuantificationCalibrationAnalysisWindow : public SettingsRowListWindow
{
    Q_OBJECT
public:
    // "RSF Quantification Calibration Analysis Window"
    static const QString windowTitleText;
    // "AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json", written
    // into the working space when the window closes.
    static const QString autoSavedFileName;

    explicit RSFQuantificationCalibrationAnalysisWindow(AnalysisHost* host);
    int dragPlace(DragMoment) const override { return 40; }

    void createUI() override;
    // The rows in order, without the ones deleted meanwhile.
    QList<RSFQuantificationCalibrationInputWidget*> rows() const;

public slots:
    RSFQuantificationCalibrationInputWidget* addInputButtonClicked();
    void showCorrespondingBoundariesHideOthers(SLineEdit* focused);
    void saveButtonClicked();
    // The settings object as a one-window list file, encrypted; "done" or
    // why it could not be written.
    QString saveAnalysisWindowData_byFileName(QString fileName);
    QJsonObject getParameters() const;
    QJsonObject toJsonObject() const;
    void loadJsonObject(QJsonObject analysisWindowObject);
    void renewBoundariesInput_byMouseDragging() override;

protected:
    SettingsRow* newRow() override;
    void closeRows() override;

private:
    bool m_built = false;
};
