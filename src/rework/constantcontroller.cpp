/*
 * Builds a panel of input, slider and result label, and keeps the label at the input plus the
 * slider's offset. A typed value runs through runEditingFinishedChain, which zeroes the slider
 * before calculating; a slider move calculates directly. The result is stored nowhere but in the
 * label's text, which get_constant parses back. Without a known orientation the widgets stay null,
 * which the slots check for.
 */
#include "rework/constantcontroller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "rework/constantvalue.h"

ConstantController::ConstantController(ReworkHost* reworkHost, QString orientationName)
    : ReworkController(reworkHost), orientation(std::move(orientationName))
{
    setWindowTitle(QStringLiteral("Rework Controller | Constant Controller"));
    if (orientation == QLatin1String("vertical") || orientation == QLatin1String("horizon"))
        createUI();
}

void ConstantController::createUI()
{
    m_input = new QLineEdit(QStringLiteral("0.0"));
    m_resultLabel = new QLabel;
    fitNumberWidth(m_input);
    fitNumberWidth(m_resultLabel);
    if (orientation == QLatin1String("vertical")) {
        m_slider = new QSlider(Qt::Vertical);
        m_slider->setMinimumHeight(250);
        m_layout = new QVBoxLayout;
    } else {
        m_slider = new QSlider(Qt::Horizontal);
        m_slider->setMinimumWidth(250);
        m_layout = new QHBoxLayout;
    }
    // With a resolution of 100 the slider covers offsets from -5 to 5.
    m_slider->setRange(-500, 500);
    m_layout->addWidget(m_input);
    m_layout->addWidget(m_slider);
    m_layout->addWidget(m_resultLabel);
    // The widgets were made without a parent; setting the layout hands them to this panel, which
    // then owns them.
    setLayout(m_layout);

    connect(m_input, &QLineEdit::editingFinished, this,
            &ConstantController::runEditingFinishedChain);
    connect(m_slider, &QSlider::valueChanged, this, &ConstantController::calculateResult);
    connect(m_input, &QLineEdit::cursorPositionChanged, this,
            &ConstantController::inputCursorPositionChanged);
    connect(m_slider, &QSlider::sliderPressed, this, &ConstantController::sliderIsPressed);
}

// Zeroing the slider calculates through valueChanged only if it stood elsewhere, so the explicit
// call covers a slider already at 0.
void ConstantController::runEditingFinishedChain()
{
    setSlidertoZero();
    calculateResult();
}

double ConstantController::get_constant()
{
    return m_resultLabel ? m_resultLabel->text().toDouble() : 0.0;
}

// The label is not recalculated here; it shows the old resolution's result until the next
// calculateResult.
void ConstantController::set_resolution(double value)
{
    // A resolution of 0 or no number would make every offset infinite.
    if (ConstantValue::isValidResolution(value))
        resolution = value;
}

void ConstantController::set_input_text(double value)
{
    if (!m_input)
        return;
    m_input->setText(QString::number(value, 'g', 6));
    runEditingFinishedChain();
}

// The slider and the result stay as they are, so get_constant returns the earlier number until
// something calculates again.
void ConstantController::set_input_text_withoutEditingFinished(double value)
{
    if (m_input)
        m_input->setText(QString::number(value, 'g', 6));
}

void ConstantController::reset_toResultValue()
{
    if (!m_input)
        return;
    // The result becomes the base before the slider is zeroed, so the number holds: input 10,
    // slider 50 and resolution 100 give 10.5, then input 10.5 and slider 0 give 10.5 again.
    m_input->setText(m_resultLabel->text());
    runEditingFinishedChain();
}

void ConstantController::set_slider_minimum_width(int width)
{
    if (m_slider)
        m_slider->setMinimumWidth(width);
}

void ConstantController::set_result_label_maximum_width(int width)
{
    if (m_resultLabel)
        m_resultLabel->setMaximumWidth(width);
}

void ConstantController::setSlidertoZero()
{
    if (m_slider)
        m_slider->setValue(0);
}

void ConstantController::calculateResult()
{
    if (!m_input)
        return;
    const double value = ConstantValue::value(m_input->text(), m_slider->value(), resolution);
    // The label and the text signal carry six significant digits, the number signal the unrounded
    // value: 1234.5678 is shown as 1234.57.
    const QString text = QString::number(value, 'g', 6);
    m_resultLabel->setText(text);
    emit resultValueChanged(text);
    emit resultValueChanged(value);
}

void ConstantController::inputCursorPositionChanged()
{
    emit gotFocus();
}

void ConstantController::sliderIsPressed()
{
    emit gotFocus();
}
