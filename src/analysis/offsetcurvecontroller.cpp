/*
 * Builds one row of inputs for an offset curve and carries values both ways between the two. An
 * edit goes from an input through its editing-finished slot into the curve, and the curve's
 * changed signals bring the value it settled on back as text. The check box is the row's single
 * switch: clicks, setSelected and closing the row all change its state, and the one state slot
 * then selects the curve and opens or locks the inputs. The curve may be deleted before the row,
 * so each use of it tests the pointer first.
 */
#include "analysis/offsetcurvecontroller.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/offsetcurve.h"
#include "platform/fonts.h"
#include "platform/usercharacter.h"

namespace {
QString inputText(double value)
{
    // Six significant digits: 1234567 becomes "1.23457e+06", a form that inputValue can read back.
    return QString::number(value, 'g', 6);
}

// Text that is not a number reads as 0.
double inputValue(const QLineEdit* input)
{
    return input->text().trimmed().toDouble();
}
} // namespace

OffsetCurveController::OffsetCurveController(OffsetCurve* offsetCurve)
    : QWidget(nullptr), m_curve(offsetCurve)
{
    loadCustomFonts();
    const QFont font(widgetFontFamily, widgetFontSize);
    m_enable = new QCheckBox(getOffsetCurveName(), this);
    m_start = new QLineEdit(this);
    m_offset = new QLineEdit(this);
    m_multiplier = new QLineEdit(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_enable);
    for (QLineEdit* input : {m_start, m_offset, m_multiplier}) {
        input->setFont(font);
        input->setAlignment(Qt::AlignRight);
        // The inputs start locked to match the box, which starts unchecked;
        // enableCheckBoxStateChanged opens them.
        input->setEnabled(false);
        layout->addWidget(input);
    }
    m_reset = new QPushButton(QStringLiteral("Reset"), this);
    m_reset->setMaximumSize(50, 50);
    m_reset->setEnabled(false);
    layout->addWidget(m_reset);
    if (m_curve) {
        // The signals report later changes only, so the values the curve already has are written
        // in once here.
        setStartInputText(m_curve->getStartLinePos());
        setOffsetInputText(m_curve->getOffset());
        setMultiplierInputText(m_curve->getMultiplier());
        connect(m_curve, &OffsetCurve::startLinePosChanged, this,
                &OffsetCurveController::setStartInputText);
        connect(m_curve, &OffsetCurve::offsetChanged, this,
                &OffsetCurveController::setOffsetInputText);
        connect(m_curve, &OffsetCurve::multiplierChanged, this,
                &OffsetCurveController::setMultiplierInputText);
    }
    // stateChanged also fires when code changes the box, which setSelected and closeEvent rely on;
    // clicked would miss them.
    connect(m_enable, &QCheckBox::stateChanged, this,
            &OffsetCurveController::enableCheckBoxStateChanged);
    connect(m_start, &QLineEdit::editingFinished, this,
            &OffsetCurveController::startInputEditingFinished);
    connect(m_offset, &QLineEdit::editingFinished, this,
            &OffsetCurveController::offsetInputEditingFinished);
    connect(m_multiplier, &QLineEdit::editingFinished, this,
            &OffsetCurveController::multiplierInputEditingFinished);
    connect(m_reset, &QPushButton::clicked, this, &OffsetCurveController::resetButtonClicked);
}

void OffsetCurveController::enableCheckBoxStateChanged()
{
    const bool b = m_enable->isChecked();
    // The curve is told before the signal goes out, so receivers act after the selection was
    // passed on.
    if (m_curve)
        m_curve->setSelected(b);
    // The casts give the list one element type; without them the loop could not deduce it from
    // three line edits and a button.
    for (QWidget* w : {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_offset),
                       static_cast<QWidget*>(m_multiplier), static_cast<QWidget*>(m_reset)})
        w->setEnabled(b);
    emit offsetCurveControllerEnabled(b, getOffsetCurveName());
}

void OffsetCurveController::startInputEditingFinished()
{
    if (m_curve)
        m_curve->setStartLinePos(inputValue(m_start), false, true, false);
}

void OffsetCurveController::offsetInputEditingFinished()
{
    if (m_curve)
        m_curve->setOffset(inputValue(m_offset), true);
}

void OffsetCurveController::multiplierInputEditingFinished()
{
    if (m_curve)
        m_curve->setMultiplier(inputValue(m_multiplier), true);
}

void OffsetCurveController::resetButtonClicked()
{
    // The neutral multiplier depends on the kind of value axis, so the curve is asked for it at
    // each reset.
    if (m_curve)
        m_curve->setStartLinePos_Offset_Multiplier(0, 0, m_curve->neutralMultiplier());
}

void OffsetCurveController::set_xSettingEnabled(bool enable)
{
    // An unchecked row stays locked whatever is asked here. Checking it later opens all inputs, so
    // a narrower choice has to be applied again after that.
    if (!m_enable->isChecked())
        return;
    m_start->setEnabled(enable);
    m_offset->setEnabled(enable);
}

void OffsetCurveController::set_ySettingEnabled(bool enable)
{
    if (m_enable->isChecked())
        m_multiplier->setEnabled(enable);
}

void OffsetCurveController::setSelected(bool selected)
{
    // Setting the state the box already has emits nothing, so a repeated call does not reach the
    // curve.
    m_enable->setChecked(selected);
}

QString OffsetCurveController::getOffsetCurveFileName() const
{
    return m_curve ? m_curve->getFileName() : QString();
}

QString OffsetCurveController::getOffsetCurveName() const
{
    return m_curve ? m_curve->getCurveName() : QString();
}

bool OffsetCurveController::isSelected() const
{
    return m_enable->isChecked();
}

void OffsetCurveController::setStartInputText(double startLinePos)
{
    // setText does not emit editingFinished, so showing the curve's value never sends it back as
    // an edit.
    m_start->setText(inputText(startLinePos));
}

void OffsetCurveController::setOffsetInputText(double offset)
{
    m_offset->setText(inputText(offset));
}

void OffsetCurveController::setMultiplierInputText(double multiplier)
{
    m_multiplier->setText(inputText(multiplier));
}

void OffsetCurveController::closeEvent(QCloseEvent* event)
{
    // Unchecking runs enableCheckBoxStateChanged, which deselects the curve and tells the
    // listeners.
    m_enable->setChecked(false);
    QWidget::closeEvent(event);
}
