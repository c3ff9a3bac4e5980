/*
 * Puts one curve's two checkboxes in a row and turns their state changes into on and off signals
 * that carry the row itself. The row never touches the chart; whoever receives the signals acts on
 * them. The texts come from the curve's name and are set again when the curve reports a new one.
 * The curve is held weakly, so a row can outlive it.
 */
#include "analysis/togglecontroller.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>

#include "analysis/offsetcurve.h"
#include "platform/fonts.h"
#include "platform/usercharacter.h"
#include "platform/debugchannel.h"

ToggleController::ToggleController(OffsetCurve* offsetCurve) : QWidget(nullptr), m_curve(offsetCurve)
{
    loadCustomFonts();
    const QFont font(widgetFontFamily, widgetFontSize);
    m_single = new QCheckBox(this);
    m_sameElement = new QCheckBox(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 0, 0, 0);
    for (QCheckBox* box : {m_single, m_sameElement}) {
        box->setFont(font);
        layout->addWidget(box);
    }
    // Sets both texts for the first time; without a curve they are empty and "-all".
    setElementName(getOffsetCurveName());
    connect(m_single, &QCheckBox::stateChanged, this,
            &ToggleController::singleToggleCheckBoxStateChanged);
    connect(m_sameElement, &QCheckBox::stateChanged, this,
            &ToggleController::sameElementToggleCheckBoxStateChanged);
    if (m_curve)
        connect(m_curve, &OffsetCurve::curveNameResetSignal, this,
                &ToggleController::setElementName);
}

QString ToggleController::elementOf(const QString& curveName)
{
    // "abc-1-2" gives "abc", a name without a dash is returned whole, and "-1" gives an empty
    // element.
    return curveName.section(QLatin1Char('-'), 0, 0);
}

void ToggleController::setElementName(QString elementName)
{
    m_single->setText(elementName);
    m_sameElement->setText(elementOf(elementName) + QStringLiteral("-all"));
}

void ToggleController::singleToggleCheckBoxStateChanged()
{
    if (m_single->isChecked())
        emit singleElementToggleOnSignal(this);
    else
        emit singleElementToggleOffSignal(this);
}

void ToggleController::sameElementToggleCheckBoxStateChanged()
{
    qCDebug(lcTrace) << "void ToggleController::sameElementToggleCheckBoxStateChanged() { START";
    if (m_sameElement->isChecked())
        emit sameElementToggleOnSignal(this);
    else
        emit sameElementToggleOffSignal(this);
    qCDebug(lcTrace) << "void ToggleController::sameElementToggleCheckBoxStateChanged() { END";
}

QString ToggleController::getOffsetCurveFileName() const
{
    // Once the curve is deleted the file name reads as empty, so the row no longer matches its
    // file.
    return m_curve ? m_curve->getFileName() : QString();
}

QString ToggleController::getOffsetCurveName() const
{
    return m_curve ? m_curve->getCurveName() : QString();
}

bool ToggleController::isSelected() const
{
    return m_single->isChecked();
}

void ToggleController::setSelected(bool selected)
{
    // A change made here emits the same signals as a click, so the list's slots run for it too.
    m_single->setChecked(selected);
}
