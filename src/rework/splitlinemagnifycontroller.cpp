/*
 * Joins a shift panel and a magnify panel into one window and keeps their total scale in m_scale.
 * A moved line is passed on as the magnify panel's effect line; a line that is set starts a new
 * round, with fresh copies and the total so far as base. Each factor the magnify panel then
 * reports is multiplied by that base, shown, and recorded for the line's position.
 * isLine_in_Curve() decides in each round whether scales are recorded at all.
 */
#include "rework/splitlinemagnifycontroller.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "chart/curvestore.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/chartwidget.h"
#include "rework/magnifycontroller.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"

SplitLineMagnifyController::SplitLineMagnifyController(ReworkHost* reworkHost, QString curveName,
                                                       bool originalScaleInput)
    : ReworkController(reworkHost), showOriginalScaleInput(originalScaleInput),
      reworkCurveName(std::move(curveName))
{
    // With no host or no curve the constructor leaves before createUI(), so both child panels stay
    // null. That is why the slots below test them before use.
    if (!host)
        return;
    reworkCurve = host->curves().find(reworkCurveName);
    if (!reworkCurve) {
        qCDebug(lcTrace) << "reworkCurve == nullptr";
        host->prompts().warn(QStringLiteral("cannot find reworkCurve"), QStringLiteral("Warning"));
        return;
    }
    createUI();
}

void SplitLineMagnifyController::createUI()
{
    shiftController =
        new ShiftController(host, QStringLiteral("vertical"), QStringLiteral("xAxis"), false);
    magnifyController = new MagnifyController(host, reworkCurveName, QStringLiteral("xAxis"),
                                              showOriginalScaleInput);
    originalScaleLabel = new QLabel(QStringLiteral("original scale: "));
    // The scale the window opens at, until a stretch changes it.
    originalScaleValueLabel =
        new QLabel(SplitLineMagnifyScale::scaleText(m_scale.accumulatedScale()));
    auto* readOut = new QHBoxLayout;
    readOut->setAlignment(Qt::AlignCenter);
    readOut->addWidget(originalScaleLabel);
    readOut->addWidget(originalScaleValueLabel);

    auto* outer = new QVBoxLayout;
    // Once the layout is set, this window becomes the parent of both panels and deletes them with
    // itself. The guarded pointers turn null if a panel goes earlier.
    outer->addWidget(shiftController);
    outer->addWidget(magnifyController);
    outer->addLayout(readOut);
    if (showOriginalScaleInput) {
        setOriginalScaleLabel = new QLabel(QStringLiteral("set original scale value: "));
        setOriginalScaleLabel->setFixedWidth(120);
        originalScaleInput = new QLineEdit(QString::number(m_scale.scaleValue(), 'g', 6));
        originalScaleInput->setFixedWidth(50);
        auto* inputRow = new QHBoxLayout;
        inputRow->setAlignment(Qt::AlignLeft);
        inputRow->addWidget(setOriginalScaleLabel);
        inputRow->addWidget(originalScaleInput);
        outer->addLayout(inputRow);
    }
    setLayout(outer);

    // These connections carry the whole cooperation: neither child panel is handed a pointer to
    // the other, and the line position reaches the magnify panel only through this class.
    connect(shiftController, &ShiftController::resultValueChanged, this,
            &SplitLineMagnifyController::set_magniftyEffectLine);
    connect(shiftController, &ShiftController::value_isSet, this,
            &SplitLineMagnifyController::resetCurveForMagnifyController);
    connect(shiftController, &ShiftController::slider_isPressed, this,
            &SplitLineMagnifyController::detectPosition);
    connect(magnifyController, &MagnifyController::resultValueChanged, this,
            &SplitLineMagnifyController::multiplyScaleValue);
    // The input exists only when the original-scale row was asked for, so the pointer is null in
    // the other layout.
    if (originalScaleInput)
        connect(originalScaleInput, &QLineEdit::editingFinished, this,
                &SplitLineMagnifyController::calculateResult);
}

void SplitLineMagnifyController::set_magniftyEffectLine(double effectLine)
{
    if (magnifyController)
        magnifyController->set_effectLine(effectLine);
}

void SplitLineMagnifyController::changeScaleValue() {}

void SplitLineMagnifyController::resetCurveForMagnifyController()
{
    if (!magnifyController)
        return;
    // A magnification typed in the input leaves the curve in its drag
    // colour: the curve's own colour comes back before the new copies take it.
    magnifyController->setReworkCurveOriginalColor();
    // New copies are taken even when the line lies beyond the curve; in that case the base and the
    // input below are left as they are.
    magnifyController->resetCurve(reworkCurveName);
    // The total so far becomes the base before the magnify panel's input
    // returns to 1: a slider that moves back to 0 on the way then records
    // that same total, not 1.
    if (!m_scale.lineSet(isLine_in_Curve()))
        return;
    // With a total of 1.2 the base is now 1.2 and the input starts again at 1. A next factor of
    // 1.5, if accepted, gives 1.8 in multiplyScaleValue().
    magnifyController->updateInputText();
}

void SplitLineMagnifyController::set_SplitLinePos(double pos)
{
    if (shiftController)
        shiftController->setVerticalPos(pos);
}

void SplitLineMagnifyController::set_SplitLineLeftLimit(double pos)
{
    if (shiftController)
        shiftController->setVerticalLeftMostLimit(pos);
}

MagnifyController* SplitLineMagnifyController::getMagnifyController()
{
    return magnifyController;
}

ShiftController* SplitLineMagnifyController::getShiftController()
{
    return shiftController;
}

bool SplitLineMagnifyController::isLine_in_Curve()
{
    if (!host || !shiftController)
        return false;
    // Looked up by name each time, so a curve that was removed or replaced since the last call is
    // not read through an old pointer.
    reworkCurve = host->curves().find(reworkCurveName);
    if (!reworkCurve || reworkCurve->data()->isEmpty())
        return false;
    // The points are sorted by key, so the one before constEnd() is the deepest; the empty test
    // above guarantees that it exists. Only the right end counts: a line left of the first point
    // is still within the curve.
    return SplitLineMagnifyScale::isLineInCurve((reworkCurve->data()->constEnd() - 1)->key,
                                                shiftController->getVerticalPos());
}

void SplitLineMagnifyController::detectPosition()
{
    // Keeps the answer for the line's position at this moment. It holds back one later
    // magnification, even if the line has come within the curve by then.
    m_scale.sliderPressed(isLine_in_Curve());
}

void SplitLineMagnifyController::multiplyScaleValue(double magnifyValue)
{
    // Without a total, the read-out, the accumulated scale and the recorded scales all stay as
    // they were.
    const std::optional<double> total = m_scale.magnified(magnifyValue, isLine_in_Curve());
    if (!total)
        return;
    if (originalScaleValueLabel)
        originalScaleValueLabel->setText(SplitLineMagnifyScale::scaleText(*total));
    // The record receives the unrounded total, whereas the read-out above shows it with four
    // significant digits.
    if (magnifyController && shiftController)
        magnifyController->multiplyScaleValue(*total, shiftController->getVerticalPos());
}

void SplitLineMagnifyController::calculateResult()
{
    if (!originalScaleInput || !magnifyController || !magnifyController->slider())
        return;
    // Text that is no number is read as 0 and goes through the same validity check as a typed
    // scale.
    const std::optional<SplitLineMagnifyScale::SliderSteps> steps =
        m_scale.slidersForScale(originalScaleInput->text().toDouble());
    if (!steps) {
        // A scale no depth stretch may take: the input shows the one in force.
        originalScaleInput->setText(QString::number(m_scale.accumulatedScale(), 'g', 6));
        return;
    }
    magnifyController->setInputTextDirectly(QStringLiteral("1"));
    if (steps->toOpeningScale) {
        qCDebug(lcTrace) << "this->scaleValue=" + QString::number(m_scale.scaleValue(), 'g', 6);
        // The slider works relative to the base, so it first goes to the step that undoes the
        // base. With base 2 and a typed scale of 3 it moves to -500, a factor of 0.5, and then to
        // 500, a factor of 1.5, which makes 3 in total.
        magnifyController->slider()->setValue(*steps->toOpeningScale);
    }
    // A slider that already stands at this value emits no valueChanged; the explicit
    // calculateResult() below makes the panel calculate in that case too.
    magnifyController->slider()->setValue(steps->toScale);
    magnifyController->calculateResult();
}

void SplitLineMagnifyController::closeEvent(QCloseEvent* event)
{
    // Closing a window sends no close event to its child widgets, so both panels are closed
    // explicitly to let their own closing code run.
    if (shiftController)
        shiftController->close();
    if (magnifyController) {
        // The curve keeps its own colour, whichever way it was magnified.
        magnifyController->setReworkCurveOriginalColor();
        magnifyController->close();
    }
    event->accept();
    deleteLater();
}
