#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"

class QLabel;
class QLineEdit;
class QSlider;

// The MQW ratio panel: the threshold ratio at which the MQW align matches
// the rework curve's MQW block to the reference curve's, typed in its input
// or set with its slider (600 to 1000 standing for the ratio × 1000). Each
// change aligns again through the main window's MQW align with undo pushes
// paused, and the read-out shows the rework curve's length over its length
// when the panel was made.
class MQWAlignController : public ReworkController
{
    Q_OBJECT
public:
    static constexpr int sliderMinimum = 600;
    static constexpr int sliderMaximum = 1000;
    static constexpr double sliderDivisor = 1000.0;

    MQWAlignController(ReworkHost* host, QString reworkCurveName, QString referenceCurveName);

    void createUI() override;

    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* ratioInput() const { return m_ratioInput; }
    QSlider* ratioSlider() const { return m_ratioSlider; }
    QLabel* magnifyValueLabel() const { return m_magnifyValueLabel; }

    QString reworkCurveName;
    QString referenceCurveName;

public slots:
    // The slider's ratio goes into the input, then the curves align.
    void ratioSliderChanged(int value);
    // The typed ratio moves the slider, then the curves align.
    void ratioInputEditingFinished();
    // Aligns at the ratio and renews the read-out; the main window's answer.
    QString align(const QString& ratio);

signals:
    void aligned(QString result);

private:
    void renewMagnifyValue();

    QPointer<QCPGraph> m_reworkCurve;
    // The rework curve's key span when the panel was made.
    double m_initialLength = 0.0;

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_ratioInput = nullptr;
    QSlider* m_ratioSlider = nullptr;
    QLabel* m_magnifyValueLabel = nullptr;
};
