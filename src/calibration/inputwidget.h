#pragma once

#include <QJsonObject>
#include <QList>

#include "analysis/settingsrow.h"

class AnalysisHost;
class EngineerInputWidget;
class PcorVcselAnalysisWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class ResultBatch;

// One manager block of the VCSEL correction window: a calibration
// "y = ax + b" with its relative sensitivity factor, and the engineer rows
// that apply it, one per element curve to correct. In the engineer edition
// a and b are not shown: they come from a manager's saved settings.
class InputWidget : public SettingsRow
{
    Q_OBJECT
public:
    InputWidget(AnalysisHost* host, PcorVcselAnalysisWindow* parentWindow);

    // Kept with the settings; the calculation does not read it.
    QComboBox* elementBaseComboBox = nullptr;
    QLineEdit* aLineEdit = nullptr;
    QLineEdit* bLineEdit = nullptr;
    QLineEdit* RSFLineEdit = nullptr;
    // The rows, in display order.
    QVBoxLayout* engineerInputListLayout = nullptr;

    PcorVcselAnalysisWindow* parentWindow() const { return m_window; }
    AnalysisHost* host() const { return m_host; }
    QList<EngineerInputWidget*> rows() const;

    // Both a and b typed (RSF may be empty).
    bool hasManagerParameters() const;
    // Every row in display order with this block's a, b and RSF, its points
    // written when `batch` runs.
    void calculate(ResultBatch& batch);
    QJsonObject getParameters() const { return rowSettings(); }
    void loadJsonObject(const QJsonObject& settings) { loadRowSettings(settings); }

public slots:
    EngineerInputWidget* addEnginnerInputLayoutButtonClicked();
    // Closes the rows (their lines leave the chart), then the block, and deletes it.
    void deleteInputButtonClicked();
    QComboBox* createCurvesComboBox(QWidget* widget);

signals:
    void focusedLineEditSetted(QLineEdit* lineEdit);

private:
    void createUI();

    AnalysisHost* m_host = nullptr;
    PcorVcselAnalysisWindow* m_window = nullptr;
    QLabel* m_managerLabel = nullptr;
    QLabel* m_formulaLabel = nullptr;
    QLabel* m_aLabel = nullptr;
    QLabel* m_bLabel = nullptr;
};
