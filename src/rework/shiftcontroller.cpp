/*
 * Runs a panel whose input and slider place a curve or a helper line on the chart. The constructor
 * picks the mode from the curve name, finds or draws the target and calls createUI. Typed numbers
 * go through runEditingFinishedChain and slider moves through two connected slots; both reach
 * calculateResult, which adds input and slider, moves the target and emits resultValueChanged.
 * Some setters write the input and run that same chain, others touch only the line or only the
 * widgets. Graphs are held in QPointers, which turn null when a graph is deleted, so target() is
 * asked for the current one.
 */
#include "rework/shiftcontroller.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSlider>
#include <cmath>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "files/undoservice.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/chartwidget.h"
#include "rework/reworkaxes.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/shifttarget.h"
#include "rework/valuecorrection.h"

namespace {
// Horizontal lines of 1e8 or more belong on the Y1 axis, smaller ones on Y2.
constexpr double shiftY1LineLevel = 1e8;
} // namespace

ShiftController::ShiftController(ReworkHost* reworkHost, QString name, QString axisName,
                                 bool lockBoxShown)
    : ReworkController(reworkHost), curveName(std::move(name)), axis(std::move(axisName)),
      showLockBox(lockBoxShown)
{
    setWindowTitle(QStringLiteral("Shift Controller - ") + curveName);
    lineColor = defaultLineColor;
    // Without a host no widgets are made and their pointers stay null, which is why so many
    // methods test them first.
    if (!host)
        return;
    if (curveName == QLatin1String("vertical")) {
        m_mode = Mode::Vertical;
        double position = host->axes().keyCentre();
        // On a logarithmic axis the line is placed by its exponent: a centre of 1000 gives 3. A
        // centre below 1 gives a negative exponent, which is raised to 0.
        if (host->axes().isKeyAxisLog())
            position = std::log10(position);
        if (position < 0)
            position = 0;
        verticalLine =
            drawPanelLine(*host, nullptr, position, QStringLiteral("vertical"), lineColor);
        reworkCurve = verticalLine;
    } else if (curveName == QLatin1String("horizon")) {
        m_mode = Mode::Horizon;
        double position = host->axes().valueCentre();
        if (host->axes().isValueAxisLog())
            position = std::log10(position);
        horizonLine = drawPanelLine(*host, nullptr, position, QStringLiteral("horizon"), lineColor);
        reworkCurve = horizonLine;
    } else {
        reworkCurve = host->curves().find(curveName);
        if (reworkCurve)
            originalCurve = host->curves().workingCopy(reworkCurve);
    }
    if (reworkCurve) {
        // The boundaries must be set before createUI, which looks for the highest point between
        // them; this also fills the boundary lists handed to the y shift.
        setFirstBoundary(0, 1e20);
        createUI();
        return;
    }
    const QString what = m_mode == Mode::Curve ? QStringLiteral("ShiftController: cannot find ")
                                               : QStringLiteral("ShiftController: cannot create ");
    host->prompts().warn(what + curveName, QStringLiteral("Warning"));
}

ShiftController::~ShiftController()
{
    // The working copy is this panel's alone; it goes with the panel so that
    // opening and closing windows leaves nothing behind on the chart.
    removeReworkGraph(originalCurve);
    removeReworkGraph(verticalLine);
    removeReworkGraph(horizonLine);
}

void ShiftController::createUI()
{
    m_nameLabel = new QLabel(curveName);
    m_input = new QLineEdit;
    m_resultLabel = new QLabel;
    m_lockBox = new QCheckBox(QStringLiteral("lock"));
    m_lockBox->setVisible(showLockBox);
    m_hideLineBox = new QCheckBox(QStringLiteral("Hide Line"));
    // At least 50 wide, and as wide as its name ("inbetween").
    m_nameLabel->setMinimumWidth(50);
    for (QWidget* w : {static_cast<QWidget*>(m_input), static_cast<QWidget*>(m_resultLabel)})
        fitNumberWidth(w);
    // Read once here for the first input text; calculateResult measures the curve afresh and does
    // not update this field.
    curveHighValue = highestValue(reworkCurve);

    const bool xAxis = axis == QLatin1String("xAxis");
    const bool yAxis = axis == QLatin1String("yAxis");
    if (!xAxis && !yAxis)
        return;
    if (xAxis) {
        // On the x axis the reference point is the first data point, on the y axis the highest
        // one. An empty curve counts as 0.
        const double first =
            reworkCurve->data()->isEmpty() ? 0.0 : reworkCurve->data()->constBegin()->key;
        m_input->setText(number(ShiftTarget::shownPosition(first, host->axes().isKeyAxisLog())));
        m_slider = new QSlider(Qt::Horizontal);
        m_slider->setMinimumWidth(500);
        m_layout = new QHBoxLayout;
    } else {
        m_input->setText(
            number(ShiftTarget::shownPosition(curveHighValue, host->axes().isValueAxisLog())));
        m_slider = new QSlider(Qt::Vertical);
        m_slider->setMinimumHeight(250);
        m_layout = new QVBoxLayout;
    }
    // The range reaches 1000 units either way on a linear axis, but one decade either way on a
    // logarithmic one, where a step is a thousandth of a decade.
    m_slider->setRange(-1000, 1000);
    m_layout->addWidget(m_nameLabel);
    m_layout->addWidget(m_input);
    m_layout->addWidget(m_slider);
    m_layout->addWidget(m_resultLabel);
    m_layout->addWidget(m_lockBox);
    m_layout->addWidget(m_hideLineBox);
    m_hideLineBox->setVisible(verticalLine || horizonLine);
    setLayout(m_layout);
    // The narrow input shows the beginning of the number, not its last digits.
    m_input->setCursorPosition(0);

    connect(m_input, &QLineEdit::editingFinished, this, &ShiftController::runEditingFinishedChain);
    // Qt calls slots in the order they were connected, so before_calculating goes out before the
    // calculation that the same slider move starts.
    connect(m_slider, &QSlider::valueChanged, this, &ShiftController::user_is_submitting_input);
    connect(m_slider, &QSlider::valueChanged, this, &ShiftController::calculateResult);
    connect(m_slider, &QSlider::sliderReleased, this, &ShiftController::slider_is_released);
    connect(m_slider, &QSlider::sliderPressed, this, &ShiftController::slider_is_pressed);
    connect(m_lockBox, &QCheckBox::stateChanged, this, &ShiftController::lockBox_stateChanged);
    connect(m_hideLineBox, &QCheckBox::stateChanged, this,
            &ShiftController::hideCheckBox_stateChanged);
}

// --- Lookups ---

QCPGraph* ShiftController::target()
{
    if (m_mode == Mode::Vertical)
        return verticalLine;
    if (m_mode == Mode::Horizon)
        return horizonLine;
    // A click on another panel may have rebuilt the chart from a snapshot.
    if (!reworkCurve && host)
        reworkCurve = host->curves().find(curveName);
    return reworkCurve;
}

bool ShiftController::ownAxisIsLog()
{
    if (!host)
        return false;
    if (axis.contains(QLatin1String("xAxis")))
        return host->axes().isKeyAxisLog();
    if (axis.contains(QLatin1String("yAxis")))
        return host->axes().isValueAxisLog();
    return false;
}

double ShiftController::highestValue(QCPGraph* graph)
{
    if (!host || !graph || graph->data()->isEmpty())
        return 0.0;
    // Searches only the first boundary pair; pairs added by addOtherBoundaries limit the shift but
    // not this search.
    return host->alignments()->getHighestPointBetween(graph, boundaryLeft, boundaryRight).value;
}

QString ShiftController::number(double value) const
{
    return QString::number(value, 'g', precision);
}

// --- Positions and settings ---

double ShiftController::getVerticalPos()
{
    // The -1 tells the caller that there is no line to read.
    if (!verticalLine || verticalLine->data()->isEmpty())
        return -1;
    return verticalLine->data()->constBegin()->key;
}

double ShiftController::getHorizonPos()
{
    if (!horizonLine || horizonLine->data()->isEmpty())
        return -1;
    return horizonLine->data()->constBegin()->value;
}

void ShiftController::setVerticalLeftMostLimit(double pos)
{
    verticalLeftMostLimit = pos;
}

void ShiftController::setVerticalPos(double pos)
{
    if (!verticalLine || !m_input)
        return;
    // Setting the text does not make a QLineEdit emit editingFinished, so the chain is run by
    // hand.
    m_input->setText(number(pos));
    runEditingFinishedChain();
}

// Moves the line alone: the input, the result label and the listeners are not told. When no line
// comes back from the drawing, the old pointer is kept.
void ShiftController::setVerticalPos_programmatically(double pos)
{
    if (!verticalLine || !host)
        return;
    if (QCPGraph* line =
            drawPanelLine(*host, verticalLine, pos, QStringLiteral("vertical"), lineColor))
        verticalLine = line;
}

void ShiftController::setVerticalUI_programmatically(double pos)
{
    if (!m_input)
        return;
    // The text has to change before the slider. If the slider stood away from 0, resetting it
    // starts calculateResult, which then reads the new position and an offset of 0.
    m_input->setText(number(pos));
    m_slider->setValue(0);
    m_resultLabel->setText(number(pos));
}

void ShiftController::setSliderWidth(int w)
{
    if (m_slider)
        m_slider->setMinimumWidth(w);
}

void ShiftController::applyHorizonAxis()
{
    if (!curveName.contains(QLatin1String("horizon")) || !horizonLine || !host ||
        horizonLine->data()->isEmpty())
        return;
    // The level itself counts as Y1: a line at 2.5e8 gets the Y1 axis and colours, one at 3e4
    // those of Y2.
    const bool y1 = horizonLine->data()->constBegin()->value >= shiftY1LineLevel;
    host->axes().drawAgainstSecondAxis(horizonLine, !y1);
    host->recolour(horizonLine, y1 ? y1LineColor : y2LineColor);
    setSliderColor(y1 ? y1SliderColor : y2SliderColor);
}

void ShiftController::setInputText(double val)
{
    if (!m_input)
        return;
    // This looks at where the line stands now; calculateResult does it again once the line has
    // moved.
    applyHorizonAxis();
    m_input->setText(number(val));
    runEditingFinishedChain();
}

void ShiftController::setInputText_withoutEditingFinished(double val)
{
    if (!m_input)
        return;
    // Here the value comes in plain units, so 1e6 is shown as 6 on a logarithmic y axis.
    // setInputText takes a number that is already in the form the input shows.
    if (axis == QLatin1String("yAxis") && host && host->axes().isValueAxisLog())
        val = std::log10(val);
    applyHorizonAxis();
    m_input->setText(number(val));
}

void ShiftController::setSliderColor(QColor color)
{
    if (!m_slider)
        return;
    // Without the auto fill Qt would not paint the palette's window colour behind the slider.
    m_slider->setAutoFillBackground(true);
    QPalette pal = m_slider->palette();
    pal.setColor(QPalette::All, QPalette::Window, color);
    m_slider->setPalette(pal);
}

void ShiftController::setVerticalColor(QColor color)
{
    if (host && verticalLine)
        host->recolour(verticalLine, color);
    // Kept even when there is no line yet, because later drawings take their colour from here.
    lineColor = color;
}

void ShiftController::setControllerName(QString name)
{
    // Changes the label only; the curve is still looked up by curveName. The label does matter to
    // calculateResult, which treats infinity differently under the name "inbetween".
    if (m_nameLabel)
        m_nameLabel->setText(name);
}

void ShiftController::setLockBox(bool lock_it)
{
    if (m_lockBox)
        m_lockBox->setChecked(lock_it);
}

// The colour lasts until the next calculation, which sets the label back to black.
void ShiftController::setResultLabelColor(QColor color)
{
    if (!m_resultLabel)
        return;
    QPalette pal = m_resultLabel->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, color);
    m_resultLabel->setPalette(pal);
}

void ShiftController::setIsNeedShiftGroupCurve_in_yAxis(bool isNeed)
{
    isNeedShiftGroupCurve_in_yAxis = isNeed;
}

void ShiftController::updateInputText()
{
    if (!m_input || !host)
        return;
    const double high = highestValue(target());
    // The text is set before the slider goes to 0, so a calculation started by that reset aims at
    // the height the curve already has, to the digits shown.
    m_input->setText(number(ShiftTarget::shownPosition(high, host->axes().isValueAxisLog())));
    m_input->setCursorPosition(0);
    setSlidertoZero();
}

void ShiftController::updateVerticalToResultPos()
{
    // Folds the slider's share into the input: input 50 with slider 20 shows 70, and afterwards
    // the input is 70 and the slider 0.
    if (m_resultLabel)
        setInputText(m_resultLabel->text().toDouble());
}

void ShiftController::updateVerticalToInputPos()
{
    // Drops the slider's share instead: input 50 with slider 20 goes back to 50.
    if (m_input)
        setInputText(m_input->text().toDouble());
}

void ShiftController::resetCurve(QString name)
{
    // Only the name and the moved curve change; the working copy, the boundaries and the input
    // text stay as they were.
    curveName = std::move(name);
    reworkCurve = host ? host->curves().find(curveName) : nullptr;
}

void ShiftController::setOriginalCurve(QCPGraph* curve)
{
    if (!host)
        return;
    // One working copy: the one it replaces goes at once.
    removeReworkGraph(originalCurve);
    originalCurve = host->curves().workingCopy(curve);
}

void ShiftController::setFirstBoundary(double left, double right)
{
    boundaryLeft = left;
    boundaryRight = right;
    // Starts the lists anew, so pairs added earlier are lost; addOtherBoundaries has to be called
    // after this.
    boundariesLeft = {left};
    boundariesRight = {right};
}

void ShiftController::addOtherBoundaries(QList<double>* lefts, QList<double>* rights)
{
    // Left and right belong together by position, so lists of unequal length are ignored as a
    // whole.
    if (!lefts || !rights || lefts->size() != rights->size() || lefts->isEmpty())
        return;
    boundariesLeft.append(*lefts);
    boundariesRight.append(*rights);
}

void ShiftController::user_is_submitting_input()
{
    emit before_calculating();
}

double ShiftController::getResultLabelValue()
{
    // Reads the number back from the label, so it is rounded to the shown digits: with a precision
    // of 7, 12345678.9 comes back as 12345680.
    return m_resultLabel ? m_resultLabel->text().toDouble() : 0.0;
}

double ShiftController::getcurveHighValue()
{
    return curveHighValue;
}

QCPGraph* ShiftController::getOriginalCurve()
{
    return originalCurve;
}

QCPGraph* ShiftController::getReworkCurve()
{
    return target();
}

void ShiftController::lockBox_stateChanged(int state)
{
    if (!m_input || state == Qt::PartiallyChecked)
        return;
    const bool locked = state == Qt::Checked;
    m_input->setEnabled(!locked);
    m_slider->setEnabled(!locked);
}

void ShiftController::hideCheckBox_stateChanged(int state)
{
    const bool visible = state != Qt::Checked;
    for (QCPGraph* line : {verticalLine.data(), horizonLine.data()})
        if (line)
            line->setVisible(visible);
    if (host)
        host->redraw();
}

void ShiftController::inputEditingFinished()
{
    if (!m_input)
        return;
    // Walks the cursor back towards the start, so that the narrow input shows the leading digits.
    for (int i = 0; i < 5; ++i)
        m_input->cursorWordBackward(false);
}

void ShiftController::runEditingFinishedChain()
{
    user_is_submitting_input();
    // The slider goes to 0 first, or its old offset would be added to the typed number. If it was
    // away from 0, this already calculates once; the call below is needed when it was at 0 and
    // sends no change. Running twice does no harm, since both runs aim at the same position.
    setSlidertoZero();
    calculateResult();
    inputEditingFinished();
}

void ShiftController::refuseCorrection()
{
    qCDebug(lcTrace) << "ShiftController: no finite shift for" << curveName;
    if (m_refusalShown || !host)
        return;
    // Set before the prompt, so a calculation started while it is open does not warn again.
    m_refusalShown = true;
    host->prompts().warn(ValueCorrection::notFiniteMessage, QStringLiteral("Warning"));
}

// --- The calculation ---

void ShiftController::calculateResult()
{
    if (!m_input || !host)
        return;
    qCDebug(lcTrace) << "ShiftController::calculateResult() START";
    // The pause lasts as long as this object, so it covers the shifts, the line drawing and the
    // slots called by the signal at the end.
    const UndoService::PauseScope pause(host->undo());
    const bool inbetween = m_nameLabel->text() == QLatin1String("inbetween");
    const double inputNumber = ShiftTarget::inputValue(m_input->text(), inbetween);
    const bool logAxis = ownAxisIsLog();
    if (logAxis && axis.contains(QLatin1String("xAxis")))
        qCDebug(lcTrace) << "void ShiftController::calculateResult() { chooseX_and_XisLog";
    else if (logAxis)
        qCDebug(lcTrace) << "void ShiftController::calculateResult() { chhoseY_and_YisLog";
    // On a logarithmic axis both parts are exponents: input 6 and slider 300 give 6.3, a target of
    // about 1.995e6.
    const double result = inputNumber + ShiftTarget::sliderOffset(m_slider->value(), logAxis);
    m_resultLabel->setText(number(result));
    setResultLabelColor(Qt::black);
    double reported = result;

    switch (m_mode) {
    case Mode::Curve: {
        QCPGraph* curve = target();
        if (!curve || curve->data()->isEmpty())
            break;
        if (axis.contains(QLatin1String("yAxis"))) {
            // The delta is taken from where the curve stands now, not from the previous input, so
            // repeated runs do not add up. On a linear axis a top of 120 and a result of 150 give
            // -30, and subtracting that yields 150.
            const double current = highestValue(curve);
            const std::optional<double> delta =
                ShiftTarget::yDelta(current, ShiftTarget::target(result, logAxis), logAxis);
            if (!delta) {
                refuseCorrection();
                // Leaves only the switch: the curve stays, but the label keeps the result and the
                // signal below still goes out.
                break;
            }
            m_refusalShown = false;
            if (isNeedShiftGroupCurve_in_yAxis)
                host->edits().shiftGroup(curve, Qt::Vertical, *delta);
            else
                host->edits().shiftValues(curve, *delta, &boundariesLeft, &boundariesRight);
        } else if (axis.contains(QLatin1String("xAxis"))) {
            const double current = curve->data()->constBegin()->key;
            // Even on a logarithmic axis the x delta is a difference in plain units: first key 100
            // and result 3 give 100 - 1000 = -900.
            const std::optional<double> delta =
                ShiftTarget::xDelta(current, ShiftTarget::target(result, logAxis));
            if (!delta) {
                refuseCorrection();
                break;
            }
            m_refusalShown = false;
            host->edits().shiftGroup(curve, Qt::Horizontal, *delta);
        }
        break;
    }
    case Mode::Horizon:
        // A position the main window refuses (below 0) leaves the line.
        if (QCPGraph* line =
                drawPanelLine(*host, horizonLine, result, QStringLiteral("horizon"), lineColor))
            horizonLine = line;
        applyHorizonAxis();
        break;
    case Mode::Vertical:
        // A result left of the limit does not move the line, and listeners get the limit instead:
        // with a limit of 10, a result of 4 is reported as 10.
        if (verticalLeftMostLimit <= result) {
            if (QCPGraph* line = drawPanelLine(*host, verticalLine, result,
                                               QStringLiteral("vertical"), lineColor))
                verticalLine = line;
        } else {
            reported = verticalLeftMostLimit;
        }
        m_slider->setMinimumWidth(host->windowFrame().width() / 2);
        break;
    }

    if (QCPGraph* named = host->curves().find(curveName))
        host->showInfo(named);
    // Sent after the move, so a listener that asks for the line's position reads the new one.
    emit resultValueChanged(reported);
    qCDebug(lcTrace) << "ShiftController::calculateResult() END";
}

void ShiftController::setSlidertoZero()
{
    if (!m_slider)
        return;
    m_slider->setValue(0);
    // Both signals go out even if the slider already stood at 0, so listeners hear of each
    // finished input; slider_is_released sends the same pair.
    emit abnormal_input_editingFinished();
    emit value_isSet();
}

void ShiftController::setSlidertoZeroProgrammatically()
{
    // Leaves out the two signals of setSlidertoZero, but a slider that really moves still starts a
    // calculation.
    if (m_slider)
        m_slider->setValue(0);
}

void ShiftController::slider_is_released()
{
    emit abnormal_input_editingFinished();
    emit value_isSet();
}

void ShiftController::slider_is_pressed()
{
    emit slider_isPressed();
}

// --- End ---

void ShiftController::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The lines leave the chart at once, while the panel itself lives until the event loop carries
    // out deleteLater. The destructor then removes the working copy, and pointers to the panel
    // must not be used after that.
    removeReworkGraph(verticalLine);
    removeReworkGraph(horizonLine);
    verticalLine = nullptr;
    horizonLine = nullptr;
    if (host)
        host->redraw();
    deleteLater();
}

void ShiftController::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}
