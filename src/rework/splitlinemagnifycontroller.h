#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"
#include "rework/splitlinemagnifyscale.h"

class MagnifyController;
class QLabel;
class QLineEdit;
class ShiftController;

// A split line (a shift panel) and a magnify panel working together: the
// magnification acts from the split line to the right, each time from
// copies taken when the line was last set, and the panel keeps the
// accumulated scale of every magnification since it opened. With the
// original-scale input the user types that total directly (the magnify
// panel's own input is then read-only).
class SplitLineMagnifyController : public ReworkController
{
    Q_OBJECT
public:
    SplitLineMagnifyController(ReworkHost* host, QString reworkCurveName,
                               bool showOriginalScaleInput);

    void createUI() override;

    double scaleValue() const { return m_scale.scaleValue(); }
    double accumulatedScale() const { return m_scale.accumulatedScale(); }

    double magnifySliderDivisor = SplitLineMagnifyScale::sliderDivisor;
    bool showOriginalScaleInput = false;
    QString reworkCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<ShiftController> shiftController;
    QPointer<MagnifyController> magnifyController;
    QLabel* originalScaleLabel = nullptr;
    QLabel* originalScaleValueLabel = nullptr;
    QLabel* setOriginalScaleLabel = nullptr;
    QLineEdit* originalScaleInput = nullptr;

public slots:
    void set_magniftyEffectLine(double effectLine);
    void changeScaleValue();
    void resetCurveForMagnifyController();
    void set_SplitLinePos(double pos);
    void set_SplitLineLeftLimit(double pos);
    MagnifyController* getMagnifyController();
    ShiftController* getShiftController();
    bool isLine_in_Curve();
    void detectPosition();
    void multiplyScaleValue(double magnifyValue);
    void calculateResult();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SplitLineMagnifyScale m_scale;
};
