#pragma once

#include <QJsonObject>

#include "analysis/settingsrow.h"
#include "calibration/rowboundarylines.h"

class AnalysisHost;
class QComboBox;
class QLineEdit;
class QPushButton;
class SLineEdit;
class VcselAlDepthCalibrationInputWidget;

// One engineer row of the VCSEL Al depth calibration: the element curve,
// its percentage curve, the reference layer's thickness and its bounds LB
// and RB, with the two boundary lines on the chart.
class VcselAlDepthCalibrationEngineerInputWidget : public SettingsRow
{
    Q_OBJECT
public:
    VcselAlDepthCalibrationEngineerInputWidget(VcselAlDepthCalibrationInputWidget* block,
                                               AnalysisHost* host);

    // Makes or refills the "VcselAlDepth_" curves of the element's group,
    // or warns why not.
    void calculate(double a, double b);
    // Both lines, made at the element's first and last key (or 200 nm
    // either side of the axis centre) when LB and RB are empty.
    void showBoundaries();
    void hideBoundaries();
    bool isBoundaryEdit(const SLineEdit* edit) const;
    void renewBoundariesInput_byMouseDragging();
    QJsonObject getParameters() const { return rowSettings(); }
    void loadJsonObject(const QJsonObject& object) { loadRowSettings(object); }
    const RowBoundaryLines& boundaryLines() const { return m_lines; }

    QPushButton* deleteButton = nullptr;
    QComboBox* elementComboBox = nullptr;
    QComboBox* percentCurveComboBox = nullptr;
    QLineEdit* depthLineEdit = nullptr;
    SLineEdit* leftBoundaryLineEdit = nullptr;
    SLineEdit* rightBoundaryLineEdit = nullptr;

public slots:
    void renewLeftBoundary_byEditingFinished();
    void renewRightBoundary_byEditingFinished();
    QComboBox* createCurvesComboBox(QWidget* widget);
    void deleteEngineerInputButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AnalysisHost* m_host;
    RowBoundaryLines m_lines;
};
