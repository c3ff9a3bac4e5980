#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include "numerics/keycolumns.h"
#include "rework/depthstretchfactor.h"
#include "rework/reworkcontroller.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QSlider;

// The panel that stretches one curve by a factor typed in its input and
// fine-tuned with its slider: on the y axis the values are raised to the
// power of the factor, on the x axis the keys of every curve of the curve's
// group are stretched between the effect, in-between and end lines. Every
// calculation starts again from the copies taken when the panel was made or
// last reset, so the factor is absolute; on the x axis a step writes the
// keys alone wherever the curves keep their points, and the values stay the
// curves' own. While the slider is held the curve is drawn in its
// complementary colour.
class MagnifyController : public ReworkController
{
    Q_OBJECT
public:
    MagnifyController(ReworkHost* host, QString curveName, QString axis, bool inputReadOnly);
    ~MagnifyController() override;

    void createUI() override;

    // Records split position -> scale for every curve of the group.
    void multiplyScaleValue(double scale, double splitPosition);
    QMap<QString, QMap<double, double>> anchorsAlignHistory() const
    {
        return m_anchorsAlignHistory;
    }
    // The input's text and the slider's value, set with no further effect.
    void setInputTextDirectly(const QString& text);
    void setSliderValueDirectly(int value);

    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* input() const { return m_input; }
    QSlider* slider() const { return m_slider; }
    QLabel* resultLabel() const { return m_resultLabel; }
    QCPGraph* originalCopy() const;
    QList<QCPGraph*> originalGroupCopies() const;

    QString curveName;
    QString axis;
    double effectLine = 0;
    double inbetweenLine;
    double endLine;
    bool inputReadOnly = false;
    QColor originalColor;

signals:
    void resultValueChanged(double factor);
    void slider_isReleased();

public slots:
    void resetCurve(QString curveName);
    void resetControllerName(QString curveName);
    void updateInputText();
    void set_scale(double scale);
    void set_effectLine(double effectLine);
    void set_inbetweenLine(double inbetweenLine);
    void set_endLine(double endLine);
    void set_input_readonly(bool readonly);
    void set_input_available(bool available);
    QString get_MagnifyCurve();
    void calculateResult();
    void setInputValueBetweenCorrectValue();
    void setSlidertoZero();
    void sliderReleased();
    void sliderPressed();
    void setCurveWidth(int width);
    void setReworkCurveEasyFollowColor();
    void setReworkCurveOriginalColor();

private:
    // The copies every calculation starts from; the ones they replace go at once.
    void takeCopies(QCPGraph* curve);
    void removeCopies();
    // The curve the name label shows.
    QCPGraph* shownCurve();
    void runEditingFinishedChain();

    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> originalCurve;
    QList<QPointer<QCPGraph>> originalGroupCurves;
    // The group copies' keys, for an x stretch: each step rewrites the keys
    // of the group's curves where they are, reading these.
    KeyColumns m_copyKeys;
    QMap<QString, QMap<double, double>> m_anchorsAlignHistory;
    // The depth stretch in force: a factor below 0.001 or no finite number
    // leaves the last valid one.
    DepthStretchFactor m_xFactor;

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_input = nullptr;
    QLabel* m_resultLabel = nullptr;
    QSlider* m_slider = nullptr;
    QBoxLayout* m_layout = nullptr;
};
