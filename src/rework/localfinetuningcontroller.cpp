/*
 * Ties three line panels and a magnify panel to one LocalFineTuningRules object. A signal from a
 * panel reaches a slot that passes the event to the rules; except after a press, follow() then
 * writes the resulting positions, scale text and messages back to the widgets. While follow()
 * writes, m_following is set and the slots ignore what the panels emit, which prevents a loop.
 * createUI() makes the line panels before the rules, because the rules' opening position is read
 * from one of them.
 */
#include "rework/localfinetuningcontroller.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <cmath>

#include "chart/curvestore.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/graphdata.h"
#include "rework/magnifycontroller.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"

namespace {
const QColor blueSlider(30, 144, 255, 150);
const QColor greenSlider(102, 205, 170, 255);
const QColor blueLine(30, 144, 255, 255);
const QColor greenLine(102, 205, 170, 255);
} // namespace

LocalFineTuningController::LocalFineTuningController(ReworkHost* reworkHost, QString name)
    : ReworkController(reworkHost), reworkCurveName(std::move(name))
{
    if (!host)
        return;
    // When the curve is missing, createUI() does not run and m_rules stays null. The public
    // functions that need the rules test for this.
    if (!host->curves().find(reworkCurveName)) {
        qCDebug(lcTrace) << "reworkCurve == nullptr";
        host->prompts().warn(QStringLiteral("cannot find reworkCurve"), QStringLiteral("Warning"));
        return;
    }
    createUI();
}

LocalFineTuningController::~LocalFineTuningController() = default;

void LocalFineTuningController::createUI()
{
    m_start = new ShiftController(host, QStringLiteral("vertical"), QStringLiteral("xAxis"), true);
    m_inbetween =
        new ShiftController(host, QStringLiteral("vertical"), QStringLiteral("xAxis"), true);
    m_end = new ShiftController(host, QStringLiteral("vertical"), QStringLiteral("xAxis"), true);
    m_magnify = new MagnifyController(host, reworkCurveName, QStringLiteral("xAxis"), false);
    m_originalScaleLabel = new QLabel(QStringLiteral("original scale: "));
    m_originalScaleValueLabel = new QLabel(QString::number(1.0, 'g', 4));
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addStretch();
    scaleRow->addWidget(m_originalScaleLabel);
    scaleRow->addWidget(m_originalScaleValueLabel);
    scaleRow->addStretch();
    auto* outer = new QVBoxLayout;
    for (QWidget* panel :
         {static_cast<QWidget*>(m_start.data()), static_cast<QWidget*>(m_inbetween.data()),
          static_cast<QWidget*>(m_end.data()), static_cast<QWidget*>(m_magnify.data())})
        outer->addWidget(panel);
    outer->addLayout(scaleRow);
    setLayout(outer);

    // The three lines were first drawn at one place, the middle of the depth
    // range; the rules start from there.
    m_rules = std::make_unique<LocalFineTuningRules>(m_start->getVerticalPos(), [this] {
        // The curve is looked up at each call, so the rules get its last depth as it is after
        // earlier stretches. A missing or empty curve gives NaN and not 0, which would pass for a
        // real depth.
        const QCPGraph* curve = host ? host->curves().find(reworkCurveName) : nullptr;
        return curve && !curve->data()->isEmpty() ? lastKey(curve) : std::nan("");
    });
    // Connected only now that m_rules exists: what the panels emitted while they were being built
    // does not count as a user action.
    for (Line line : {Line::Start, Line::Inbetween, Line::End})
        connectLine(line);
    connect(m_magnify, &MagnifyController::resultValueChanged, this,
            &LocalFineTuningController::scaleChanged);

    m_start->setSliderColor(blueSlider);
    m_end->setSliderColor(blueSlider);
    m_inbetween->setSliderColor(greenSlider);
    m_start->setVerticalColor(blueLine);
    m_end->setVerticalColor(blueLine);
    m_inbetween->setVerticalColor(greenLine);
    m_start->setControllerName(QStringLiteral("start"));
    m_inbetween->setControllerName(QStringLiteral("inbetween"));
    m_end->setControllerName(QStringLiteral("end"));
}

ShiftController* LocalFineTuningController::startLineController() const
{
    return m_start;
}

ShiftController* LocalFineTuningController::inbetweenLineController() const
{
    return m_inbetween;
}

ShiftController* LocalFineTuningController::endLineController() const
{
    return m_end;
}

MagnifyController* LocalFineTuningController::get_magnifyController() const
{
    return m_magnify;
}

// Lets the slots and follow() treat the three lines alike. The result can be null, since the
// members are QPointers and lose their target when a panel is deleted.
ShiftController* LocalFineTuningController::panelOf(Line line) const
{
    switch (line) {
    case Line::Start:
        return m_start;
    case Line::Inbetween:
        return m_inbetween;
    case Line::End:
        return m_end;
    }
    return nullptr;
}

void LocalFineTuningController::connectLine(Line line)
{
    ShiftController* panel = panelOf(line);
    // Each lambda carries its line along, so one slot serves three panels. With this as the
    // context object, the connections end when the controller is destroyed.
    connect(panel, &ShiftController::resultValueChanged, this, [this, line] { lineMoved(line); });
    connect(panel, &ShiftController::value_isSet, this, [this, line] { lineSet(line); });
    connect(panel, &ShiftController::slider_isPressed, this, [this, line] { linePressed(line); });
}

double LocalFineTuningController::accumulatedScale() const
{
    return m_rules ? m_rules->accumulatedScale() : 1.0;
}

double LocalFineTuningController::inbetweenLine_pos() const
{
    return m_rules ? m_rules->inbetweenAnchor() : 0.0;
}

void LocalFineTuningController::set_SplitLinePos(double pos)
{
    if (!m_rules)
        return;
    // m_following is off here, so whatever a panel emits during its move goes through the rules
    // and follow() before the next line is moved. Changing the order changes which line the rules
    // see first.
    m_start->setVerticalPos(pos);
    m_inbetween->setVerticalPos(pos + LocalFineTuningRules::inbetweenOffset);
    m_end->setVerticalPos(pos + LocalFineTuningRules::endOffset);
}

bool LocalFineTuningController::isLine_in_Curve()
{
    const QCPGraph* curve = host ? host->curves().find(reworkCurveName) : nullptr;
    // The limit itself counts as inside: with the curve's last depth at 950, a start line at 950
    // gives true and one at 951 gives false.
    return curve && !curve->data()->isEmpty() && m_start &&
           lastKey(curve) >= m_start->getVerticalPos();
}

void LocalFineTuningController::lineMoved(Line line)
{
    if (m_following || !m_rules)
        return;
    // The panel's result label holds what the user asked for, also where
    // the line may not go.
    m_rules->dragLine(line, panelOf(line)->getResultLabelValue());
    // Needed even when the rules leave the line where it was, because the panel may already show
    // another position.
    follow();
}

void LocalFineTuningController::lineSet(Line line)
{
    if (m_following || !m_rules)
        return;
    // No position goes along, so the rules have to work from what lineMoved() reported earlier.
    m_rules->releaseLine(line);
    follow();
}

void LocalFineTuningController::linePressed(Line line)
{
    if (m_following || !m_rules)
        return;
    // A press moves nothing, so follow() is not called; it only affects how the next scale treats
    // the in-between line.
    m_rules->pressLine(line);
}

void LocalFineTuningController::scaleChanged(double scale)
{
    if (m_following || !m_rules)
        return;
    if (!m_rules->setScale(scale)) {
        // The magnify panel has already stretched the curves: the scale in
        // force before is applied again, from the same copies.
        m_following = true;
        // set_scale() runs the panel's full calculation and emits resultValueChanged again. With
        // m_following set, that signal stops at the top of this slot and does not reach the rules
        // as a new entry.
        m_magnify->set_scale(m_rules->magnifyScale());
        m_following = false;
    }
    follow();
}

void LocalFineTuningController::follow()
{
    if (!host)
        return;
    m_following = true;
    for (Line line : {Line::Start, Line::Inbetween, Line::End}) {
        ShiftController* panel = panelOf(line);
        const double pos = m_rules->position(line);
        if (!panel || panel->getVerticalPos() == pos)
            continue;
        // Moved without its signals: the rules have already taken the move.
        const QSignalBlocker block(panel);
        panel->setVerticalPos_programmatically(pos);
        panel->setVerticalUI_programmatically(panel->getVerticalPos());
    }
    // The bounds go in before the input is reset further down, because that reset can start a
    // calculation, which reads them.
    m_magnify->set_effectLine(m_rules->magnifyEffectLine());
    m_magnify->set_inbetweenLine(m_rules->magnifyInbetweenLine());
    m_magnify->set_endLine(m_rules->magnifyEndLine());
    // Comparing counters folds several restarts since the last follow() into one, and a message or
    // redraw without a restart leaves the copies alone.
    if (m_rules->magnifyRestarts() != m_restartsSeen) {
        m_restartsSeen = m_rules->magnifyRestarts();
        // The magnify panel starts again from the curves as they are now,
        // and from the curve's own colour, not the one a typed scale left.
        m_magnify->setReworkCurveOriginalColor();
        // resetCurve() keeps the pen colour it finds as the one to restore later, so the colour
        // has to be put back first. The test here avoids the warning resetCurve() shows for an
        // unknown name.
        if (host->curves().find(reworkCurveName))
            m_magnify->resetCurve(reworkCurveName);
        // New copies already contain the earlier stretch. If the field still read 1.2, the next
        // calculation would apply that factor a second time, so it goes back to 1.
        if (m_rules->magnifyScale() == 1.0 && isLine_in_Curve())
            m_magnify->updateInputText();
    }
    m_originalScaleValueLabel->setText(m_rules->scaleText());
    m_following = false;
    host->redraw();
    // Shown last, when the widgets agree with the rules and m_following is off again, so that
    // events arriving while a warning is open are handled as usual.
    for (const QString& message : m_rules->takeMessages())
        host->prompts().warn(message, QStringLiteral("Warning"));
}

void LocalFineTuningController::closeEvent(QCloseEvent* event)
{
    // A scale typed last leaves the curve in its complementary colour.
    if (m_magnify)
        m_magnify->setReworkCurveOriginalColor();
    // The panels are null when the constructor stopped early, hence the test before each close.
    for (QWidget* panel :
         {static_cast<QWidget*>(m_magnify.data()), static_cast<QWidget*>(m_start.data()),
          static_cast<QWidget*>(m_inbetween.data()), static_cast<QWidget*>(m_end.data())})
        if (panel)
            panel->close();
    event->accept();
}
