#pragma once

#include <QJsonObject>
#include <QList>

#include "analysis/settingsrow.h"

class AnalysisHost;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SLineEdit;
class VcselAlDepthCalibrationEngineerInputWidget;

// One block of the VCSEL Al depth calibration: the manager's column with
// the coefficients of "y = ax + b" (hidden in the engineer edition, where
// they come only from loaded settings) and the engineer rows that use them.
class VcselAlDepthCalibrationInputWidget : public SettingsRow
{
    Q_OBJECT
public:
    VcselAlDepthCalibrationInputWidget(QWidget* window, AnalysisHost* host);

    // The rows in layout order.
    QList<VcselAlDepthCalibrationEngineerInputWidget*> engineerInputWidgets() const;
    // Every row with this block's a and b.
    void calculate();
    QJsonObject getParameters() const { return rowSettings(); }
    void loadJsonObject(const QJsonObject& object) { loadRowSettings(object); }
    void renewBoundariesInput_byMouseDragging();

    QPushButton* deleteButton = nullptr;
    QLabel* formulaLabel = nullptr;
    QComboBox* elementBaseComboBox = nullptr;
    QLabel* aLabel = nullptr;
    QLabel* bLabel = nullptr;
    QLineEdit* aLineEdit = nullptr;
    QLineEdit* bLineEdit = nullptr;
    QVBoxLayout* engineerInputListLayout = nullptr;
    QPushButton* addEngineerInputButton = nullptr;

public slots:
    QVBoxLayout* createManagerLayout();
    QHBoxLayout* createManagerInputLayout();
    QVBoxLayout* createEngineerLayout();
    QComboBox* createCurvesComboBox(QWidget* widget);
    VcselAlDepthCalibrationEngineerInputWidget* addEnginnerInputButtonClicked();
    void deleteInputButtonClicked();
    void closeAllEngineerInputWidget();
    // Only the row of this block whose LB or RB has the focus shows its lines.
    void showCorrespondingBoundariesHideOthers(SLineEdit* focusedBoundaryLineEdit);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AnalysisHost* m_host;
};
