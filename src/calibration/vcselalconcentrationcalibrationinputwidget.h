#pragma once

#include <QJsonObject>

#include "analysis/settingsrow.h"
#include "calibration/rowboundarylines.h"

class AnalysisHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultBatch;
class SLineEdit;
class VcselAlConcentrationCalibrationAnalysisWindow;

// One row of the VCSEL Al concentration calibration: element, RSF1, RSF2,
// REF1 with its range LB and RB (and the range's average, highest and
// lowest REF1 value, kept hidden for the settings object), and REF2.
class VcselAlConcentrationCalibrationInputWidget : public SettingsRow
{
    Q_OBJECT
public:
    VcselAlConcentrationCalibrationInputWidget(
        VcselAlConcentrationCalibrationAnalysisWindow* window, AnalysisHost* host);

    // Where REF1's range is read: both REF1 lines, made at REF1's ends (or
    // 200 nm either side of the axis centre) when LB and RB are empty.
    void showRef1Boundaries();
    void hideRef1Boundaries();
    bool isBoundaryEdit(const SLineEdit* edit) const;
    // Makes "VcselAl%_" + element if it is not there and adds the refill of
    // its points to `batch`, or warns why not.
    void calculate(ResultBatch& batch);
    // Each line's position into LB or RB while it is dragged.
    void renewBoundariesInput_byMouseDragging();
    QJsonObject getParameters() const { return rowSettings(); }
    void loadJsonObject(const QJsonObject& object) { loadRowSettings(object); }
    const RowBoundaryLines& ref1Lines() const { return m_lines; }

    QPushButton* deleteButton = nullptr;
    QComboBox* elementComboBox = nullptr;
    QLineEdit* rsf1LineEdit = nullptr;
    QLineEdit* rsf2LineEdit = nullptr;
    QComboBox* ref1ComboBox = nullptr;
    QLabel* ref1AvgLabel = nullptr;
    QLabel* ref1MaxLabel = nullptr;
    QLabel* ref1MinLabel = nullptr;
    SLineEdit* leftBoundaryLineEdit = nullptr;
    SLineEdit* rightBoundaryLineEdit = nullptr;
    QComboBox* ref2ComboBox = nullptr;

public slots:
    void renewRef1LeftBoundary_byEditingFinished();
    void renewRef1RightBoundary_byEditingFinished();
    void renewRef1ValLabel_byBoundaries();
    QComboBox* createCurvesComboBox(QWidget* widget);
    void deleteInputButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AnalysisHost* m_host;
    VcselAlConcentrationCalibrationAnalysisWindow* m_window;
    RowBoundaryLines m_lines;
};
