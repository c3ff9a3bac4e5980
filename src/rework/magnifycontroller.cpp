/*
 * Stretches a curve by a factor taken from a text field and a slider. The panel holds working
 * copies of the curve and its group, taken at construction and again in resetCurve(), and
 * calculateResult() applies each factor to these copies, so successive factors do not pile up.
 * Field and slider both lead to calculateResult(), which changes the curves, inverts the pen
 * colour and emits resultValueChanged. On the x axis the depths of the whole group are stretched
 * relative to three lines set from outside; on the y axis the values of one curve are scaled.
 */
#include "rework/magnifycontroller.h"

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <limits>
#include <memory>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "files/undoservice.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/chartwidget.h"
#include "rework/magnifyfactor.h"
#include "rework/reworkaxes.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"

// Both lines start at infinity, so until the setters supply real depths the stretch has no finite
// in-between or end line.
MagnifyController::MagnifyController(ReworkHost* reworkHost, QString name, QString axisName,
                                     bool readOnly)
    : ReworkController(reworkHost), curveName(std::move(name)), axis(std::move(axisName)),
      inbetweenLine(std::numeric_limits<double>::infinity()),
      endLine(std::numeric_limits<double>::infinity()), inputReadOnly(readOnly)
{
    setWindowTitle(QStringLiteral("Magnify Controller - ") + curveName);
    if (!host)
        return;
    reworkCurve = host->curves().find(curveName);
    if (!reworkCurve) {
        host->prompts().warn(QStringLiteral("cannot find ") + curveName, QStringLiteral("Warning"));
        return;
    }
    // The colour a release of the slider restores until a reset takes another.
    originalColor = reworkCurve->pen().color();
    takeCopies(reworkCurve);
    m_anchorsAlignHistory = host->alignments()->getAnchorsAlignHistory();
    createUI();
}

// The copies are extra graphs made for this panel, so they go when it goes.
MagnifyController::~MagnifyController()
{
    removeCopies();
}

void MagnifyController::takeCopies(QCPGraph* curve)
{
    // The old copies are removed first, since the members that point to them are about to be
    // overwritten. From here on the curve's present shape is what factor 1 stands for.
    removeCopies();
    originalCurve = host->curves().workingCopy(curve);
    // The two lists are owned here and freed on return; the graphs they point to are not, and the
    // copies live on in originalGroupCurves.
    const std::unique_ptr<QList<QCPGraph*>> group(host->curves().groupOf(curve));
    const std::unique_ptr<QList<QCPGraph*>> copies(host->curves().workingCopies(group.get()));
    for (QCPGraph* copy : *copies) {
        originalGroupCurves.append(copy);
        // Remembered for the x axis alone, where calculateResult() hands m_copyKeys to the
        // stretch.
        if (axis.contains(QLatin1String("xAxis")))
            m_copyKeys.take(copy);
    }
}

void MagnifyController::removeCopies()
{
    removeReworkGraph(originalCurve);
    originalCurve = nullptr;
    for (const QPointer<QCPGraph>& copy : originalGroupCurves)
        removeReworkGraph(copy);
    originalGroupCurves.clear();
    m_copyKeys.clear();
}

QCPGraph* MagnifyController::originalCopy() const
{
    return originalCurve;
}

QList<QCPGraph*> MagnifyController::originalGroupCopies() const
{
    QList<QCPGraph*> copies;
    // A copy deleted elsewhere has become a null QPointer and is left out, so callers receive only
    // graphs that still exist.
    for (const QPointer<QCPGraph>& copy : originalGroupCurves)
        if (copy)
            copies.append(copy);
    return copies;
}

void MagnifyController::createUI()
{
    m_nameLabel = new QLabel(curveName);
    m_input = new QLineEdit(QStringLiteral("1"));
    m_input->setReadOnly(inputReadOnly);
    m_resultLabel = new QLabel;
    // At least 50 wide, and as wide as its name ("inbetween").
    m_nameLabel->setMinimumWidth(50);
    for (QWidget* w : {static_cast<QWidget*>(m_input), static_cast<QWidget*>(m_resultLabel)})
        fitNumberWidth(w);
    if (axis == QLatin1String("xAxis")) {
        m_slider = new QSlider(Qt::Horizontal);
        m_slider->setMinimumWidth(500);
        m_layout = new QHBoxLayout;
    } else if (axis == QLatin1String("yAxis")) {
        m_slider = new QSlider(Qt::Vertical);
        m_slider->setMinimumHeight(250);
        m_layout = new QVBoxLayout;
    } else {
        return;
    }
    // The range is symmetric about 0, the position setSlidertoZero() returns to after a typed
    // entry.
    m_slider->setRange(-1000, 1000);
    m_layout->addWidget(m_nameLabel);
    m_layout->addWidget(m_input);
    m_layout->addWidget(m_slider);
    m_layout->addWidget(m_resultLabel);
    setLayout(m_layout);

    // editingFinished can also come when the field loses focus, so leaving it may run the chain
    // without Enter.
    connect(m_input, &QLineEdit::editingFinished, this,
            &MagnifyController::runEditingFinishedChain);
    // valueChanged also fires when code moves the slider, so setSlidertoZero() can start a
    // calculation.
    connect(m_slider, &QSlider::valueChanged, this, &MagnifyController::calculateResult);
    connect(m_slider, &QSlider::sliderReleased, this, &MagnifyController::sliderReleased);
    connect(m_slider, &QSlider::sliderPressed, this, &MagnifyController::sliderPressed);
}

void MagnifyController::runEditingFinishedChain()
{
    // The order matters. With the slider at 250, moving it to 0 already runs calculateResult()
    // through valueChanged, so the text must be clamped by then. With the slider at 0 no signal
    // comes, and the explicit last call does the work.
    setInputValueBetweenCorrectValue();
    setSlidertoZero();
    calculateResult();
}

QCPGraph* MagnifyController::shownCurve()
{
    if (!host || !m_nameLabel)
        return nullptr;
    // The label's text decides which curve is recoloured or widened, and resetControllerName() can
    // change it without changing curveName. Callers test for null, as no curve may bear that name.
    return host->curves().find(m_nameLabel->text());
}

// --- Slots ---

void MagnifyController::resetCurve(QString name)
{
    if (!host)
        return;
    QCPGraph* curve = host->curves().find(name);
    if (!curve) {
        // Without the curve there is nothing to copy or to stretch: the
        // panel stays on the curve it had.
        host->prompts().warn(QStringLiteral("cannot find ") + name, QStringLiteral("Warning"));
        return;
    }
    curveName = std::move(name);
    reworkCurve = curve;
    if (m_nameLabel)
        m_nameLabel->setText(curveName);
    // Whatever colour the pen has now becomes the one to restore, so a caller must undo the
    // inverted colour before calling resetCurve().
    originalColor = curve->pen().color();
    takeCopies(curve);
    // The old object's state belonged to factors applied to the previous copies, so it starts
    // afresh with the new ones.
    m_xFactor = DepthStretchFactor();
}

void MagnifyController::resetControllerName(QString name)
{
    if (m_nameLabel)
        m_nameLabel->setText(name);
}

void MagnifyController::updateInputText()
{
    if (!m_input)
        return;
    // Set before the slider moves, because a slider leaving another position runs
    // calculateResult(), which reads this text.
    m_input->setText(QStringLiteral("1"));
    setSlidertoZero();
    qCDebug(lcTrace) << "MagnifyController::updateInputText() updateInputText ";
    // Comes last, since a calculation started by the slider ends with the inverted colour.
    setReworkCurveOriginalColor();
}

void MagnifyController::set_scale(double scale)
{
    if (!m_input)
        return;
    // Six significant digits are kept: 1.2345678 enters the field as 1.23457. The chain then
    // treats it like typed input, including clamping and the signal.
    m_input->setText(QString::number(scale, 'g', 6));
    runEditingFinishedChain();
}

// This and the next two setters only store a depth; the curves change at the next
// calculateResult().
void MagnifyController::set_effectLine(double line)
{
    effectLine = line;
}

void MagnifyController::set_inbetweenLine(double line)
{
    inbetweenLine = line;
}

void MagnifyController::set_endLine(double line)
{
    endLine = line;
}

void MagnifyController::set_input_readonly(bool readonly)
{
    if (m_input)
        m_input->setReadOnly(readonly);
}

void MagnifyController::set_input_available(bool available)
{
    if (m_input)
        m_input->setEnabled(available);
}

QString MagnifyController::get_MagnifyCurve()
{
    return curveName;
}

void MagnifyController::calculateResult()
{
    if (!m_input || !m_slider || !host)
        return;
    qCDebug(lcTrace) << "start of [calculateResult] in magnifyController";
    // Lives until the function returns, so it also covers slots that resultValueChanged calls
    // directly.
    const UndoService::PauseScope pause(host->undo());
    // The inversion at the end starts from the pen it finds. Without going back to the original
    // colour first, every second calculation would cancel the highlight.
    setReworkCurveOriginalColor();
    double factor = MagnifyFactor::factor(m_input->text(), m_slider->value());
    if (axis.contains(QLatin1String("yAxis")))
        factor = MagnifyFactor::yFactor(factor, host->axes().isValueAxisLog());
    else if (axis.contains(QLatin1String("xAxis")))
        factor = m_xFactor.accept(factor);
    // From here on the label, the stretch and the signal all use the converted or accepted factor,
    // which need not equal the typed number.
    m_resultLabel->setText(QString::number(factor, 'g', 6));
    if (axis.contains(QLatin1String("yAxis")) && originalCurve)
        host->edits().magnifyValues(originalCurve, curveName, factor);
    if (axis.contains(QLatin1String("xAxis"))) {
        // Working from the copies makes a factor replace the one before: 2 followed by 1.5 gives
        // 1.5 times the original stretch, not 3 times.
        QList<QCPGraph*> copies = originalGroupCopies();
        host->edits().magnifyGroupKeysBetween(&copies, factor, effectLine, inbetweenLine, endLine,
                                              &m_copyKeys);
    }
    setReworkCurveEasyFollowColor();
    // Sent when the curves have already changed. A receiver that refuses the factor has to apply
    // the earlier one again through set_scale(), as LocalFineTuningController does.
    emit resultValueChanged(factor);
    qCDebug(lcTrace) << "end of [calculateResult] in magnifyController";
}

void MagnifyController::setInputValueBetweenCorrectValue()
{
    qCDebug(lcTrace) << "void MagnifyController::setInputValueBetweenCorrectValue() START";
    if (m_input)
        m_input->setText(MagnifyFactor::clampedInput(m_input->text()));
    qCDebug(lcTrace) << "void MagnifyController::setInputValueBetweenCorrectValue() END";
}

void MagnifyController::setSlidertoZero()
{
    qCDebug(lcTrace) << "void MagnifyController::setSlidertoZero() { START";
    if (m_slider)
        m_slider->setValue(0);
    qCDebug(lcTrace) << "void MagnifyController::setSlidertoZero() { END";
}

void MagnifyController::sliderReleased()
{
    // Each calculation during the drag left the curve inverted; the release ends that before
    // others are told.
    setReworkCurveOriginalColor();
    emit slider_isReleased();
}

void MagnifyController::sliderPressed()
{
    setReworkCurveEasyFollowColor();
}

void MagnifyController::setCurveWidth(int width)
{
    if (QCPGraph* curve = shownCurve())
        host->setCurveWidth(curve, width);
}

void MagnifyController::setReworkCurveEasyFollowColor()
{
    QCPGraph* curve = shownCurve();
    if (!curve)
        return;
    const QColor pen = curve->pen().color();
    // A pen of (200, 30, 0) becomes (55, 225, 255), and inverting that gives (200, 30, 0) again.
    // The colour in originalColor is not touched.
    host->recolour(curve, QColor(255 - pen.red(), 255 - pen.green(), 255 - pen.blue()));
}

void MagnifyController::setReworkCurveOriginalColor()
{
    QCPGraph* curve = shownCurve();
    // originalColor stays invalid when the constructor found no curve, and then nothing is
    // recoloured.
    if (curve && originalColor.isValid())
        host->recolour(curve, originalColor);
}

// --- Plain members ---

void MagnifyController::multiplyScaleValue(double scale, double splitPosition)
{
    // A factor no depth stretch may take keeps the entry recorded before.
    const bool valid = DepthStretchLimit::isValid(scale);
    QStringList names;
    for (const QPointer<QCPGraph>& copy : originalGroupCurves) {
        if (!copy)
            continue;
        names << copy->name();
        // The scale is stored as passed, under the copy's name and the split position; it is not
        // combined here with an earlier one.
        if (valid)
            m_anchorsAlignHistory[copy->name()].insert(splitPosition, scale);
    }
    // One trace line for the whole group, not one per curve.
    qCDebug(lcTrace) << "curveName=" + names.join(QLatin1Char(','));
    qCDebug(lcTrace) << m_anchorsAlignHistory;
}

// setText() does not emit editingFinished, so the text is neither clamped nor applied until
// something else starts a calculation.
void MagnifyController::setInputTextDirectly(const QString& text)
{
    if (m_input)
        m_input->setText(text);
}

void MagnifyController::setSliderValueDirectly(int value)
{
    if (!m_slider)
        return;
    // The value alone: no calculation follows.
    const QSignalBlocker block(m_slider);
    m_slider->setValue(value);
}
