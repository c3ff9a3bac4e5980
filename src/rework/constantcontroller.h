#pragma once

#include <QString>

#include "rework/reworkcontroller.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QSlider;

// The panel that makes one number of a typed base value and a slider
// offset: input + slider / resolution. It touches no curve; its window
// reads the value or listens to its signals.
class ConstantController : public ReworkController
{
    Q_OBJECT
public:
    // orientation "vertical" or "horizon"; any other text leaves the panel
    // without widgets.
    ConstantController(ReworkHost* host, QString orientation);

    void createUI() override;

    QLineEdit* input() const { return m_input; }
    QSlider* slider() const { return m_slider; }
    QLabel* resultLabel() const { return m_resultLabel; }
    double getResolution() const { return resolution; }

    QString orientation;

signals:
    void resultValueChanged(double value);
    void resultValueChanged(QString value);
    void gotFocus();

public slots:
    double get_constant();
    void set_resolution(double resolution);
    void set_input_text(double value);
    void set_input_text_withoutEditingFinished(double value);
    void reset_toResultValue();
    void set_slider_minimum_width(int width);
    void set_result_label_maximum_width(int width);
    void setSlidertoZero();
    void calculateResult();
    void inputCursorPositionChanged();
    void sliderIsPressed();

private:
    void runEditingFinishedChain();

    double resolution = 1.0;
    QLineEdit* m_input = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_resultLabel = nullptr;
    QBoxLayout* m_layout = nullptr;
};
