#pragma once

#include <QJsonObject>
#include <QString>

#include "analysis/settingsrow.h"

class AnalysisHost;
class AnalyzeWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class SBoundaryLineEdit;
class SInputListWidget;

// One input block of the y-axis adjustment window. Its Controller rows try a
// correction of the values on a test curve ("*-TEST") and show the preview
// ("-TEMP") alone beside a reference curve ("*-OLD"); its Sample rows correct
// an element curve into its "-adjustYAxis" curve, which a threshold test
// then checks over a depth range. With both lists locked, the factors and
// constants of tagged Controller rows go into the Sample rows of the tag.
class AdjustElementConcentration_yAxis_InputWidget : public SettingsRow
{
    Q_OBJECT
public:
    AdjustElementConcentration_yAxis_InputWidget(AnalyzeWindow* parentWindow, AnalysisHost* host);

    AnalyzeWindow* parentWindow = nullptr;
    AnalysisHost* host = nullptr;
    QLabel* managerLabel = nullptr;
    QLabel* numberLabel = nullptr;
    SInputListWidget* controllerListWidget = nullptr;
    SInputListWidget* inputListWidget = nullptr;
    QLineEdit* thresholdLineEdit = nullptr;
    SBoundaryLineEdit* thresholdLBLineEdit = nullptr;
    SBoundaryLineEdit* thresholdRBLineEdit = nullptr;
    QPushButton* thresholdCalculateButton = nullptr;
    bool bothLocked = false;
    QLabel* lockedArrowLabel = nullptr;

    // "C_TESTCorrection", "inputListWidget" (only for options "default"),
    // "threshold", "thresholdLB", "thresholdRB".
    QJsonObject toJsonObject(QString options) const;
    void loadJsonObject(QJsonObject object) { loadRowSettings(object); }

public slots:
    // The preview of the Controller rows.
    void calculateButton1Clicked();
    // The correction of the Sample element, then the threshold test.
    void calculateButton2Clicked();
    void deleteInputButtonClicked();
    void renewBothLockedStatus();
    void synchronizeinputListWidgetFactor(QString tag, QString text, QString widget);

protected:
    // The lists' and the threshold's boundary lines leave the chart.
    void closeEvent(QCloseEvent* event) override;
};
