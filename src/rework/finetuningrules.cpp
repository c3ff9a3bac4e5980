#include "rework/finetuningrules.h"

#include <QDebug>
#include <cmath>
#include <limits>

#include "rework/depthstretchlimit.h"

const QString LocalFineTuningRules::keepInsideMessage =
    QStringLiteral("please keep green line inside of bluelines");
const QString LocalFineTuningRules::scaleTooSmallMessage =
    QStringLiteral("scale is too small, please keep green line inside of bluelines");
const QString LocalFineTuningRules::scaleTooBigMessage =
    QStringLiteral("scale is too big, be careful.");

namespace {
int lineSlot(LocalFineTuningRules::Line line)
{
    return int(line);
}
} // namespace

LocalFineTuningRules::LocalFineTuningRules(double openingPosition,
                                           std::function<double()> curveLastKey)
    : m_curveLastKey(std::move(curveLastKey)), m_anchor(0.0),
      m_magnifyEnd(std::numeric_limits<double>::infinity())
{
    for (int i = 0; i < 3; ++i)
        m_position[i] = m_label[i] = openingPosition;
}

double LocalFineTuningRules::position(Line line) const
{
    return m_position[lineSlot(line)];
}

QString LocalFineTuningRules::scaleText() const
{
    // The window opens at the curve's own scale, 1: the row shows a number
    // from the start, never a placeholder.
    return QString::number(m_accumulatedScale, 'g', 4);
}

QStringList LocalFineTuningRules::takeMessages()
{
    QStringList messages;
    messages.swap(m_messages);
    return messages;
}

bool LocalFineTuningRules::isLineInCurve() const
{
    const double last = m_curveLastKey ? m_curveLastKey() : std::nan("");
    return last >= position(Line::Start);
}

void LocalFineTuningRules::placeLines(double pos)
{
    typeLine(Line::Start, pos);
    typeLine(Line::Inbetween, pos + inbetweenOffset);
    typeLine(Line::End, pos + endOffset);
}

// A typed position first returns the panel's slider to 0, which reports the
// line as set, and then moves the line.
void LocalFineTuningRules::typeLine(Line line, double pos)
{
    settled(line);
    moved(line, pos);
}

void LocalFineTuningRules::dragLine(Line line, double pos)
{
    moved(line, pos);
}

void LocalFineTuningRules::releaseLine(Line line)
{
    settled(line);
}

void LocalFineTuningRules::pressLine(Line line)
{
    if (line != Line::Inbetween)
        m_lineOutsideAtPress = !isLineInCurve();
}

// A line was set (Enter or slider release): the in-between point is taken
// again from where the in-between line's panel shows it, and the magnify
// panel restarts from the curves as they are, counting its scale from 1
// while the total is kept.
void LocalFineTuningRules::settled(Line)
{
    m_anchor = m_label[lineSlot(Line::Inbetween)];
    restartMagnify();
}

void LocalFineTuningRules::restartMagnify()
{
    ++m_restarts;
    if (isLineInCurve()) {
        m_scaleValue = m_accumulatedScale;
        m_magnifyScale = 1.0;
    }
}

void LocalFineTuningRules::moved(Line line, double result)
{
    const int i = lineSlot(line);
    m_label[i] = result;
    double reported = result;
    if (result >= leftMostLimit)
        m_position[i] = result;
    else
        reported = leftMostLimit;
    switch (line) {
    case Line::Start:
        m_magnifyEffect = reported;
        checkStart();
        break;
    case Line::Inbetween:
        m_anchor = reported;
        checkInbetween();
        break;
    case Line::End:
        m_magnifyEnd = reported;
        checkEnd();
        break;
    }
}

// A repair moves a line as if typed, which raises the checks again; inside
// a repair they stop at once.
bool LocalFineTuningRules::stillOutsideAfterCorrection() const
{
    if (!m_isCorrecting)
        return false;
    const double l = position(Line::Start), m = position(Line::Inbetween), r = position(Line::End);
    if (l > m || m > r)
        qWarning().noquote() << QStringLiteral(
                                    "LocalFineTuningController: green line still outside the blue "
                                    "lines after the correction, recursion stopped (left %1, "
                                    "in-between %2, right %3)")
                                    .arg(l, 0, 'g', 17)
                                    .arg(m, 0, 'g', 17)
                                    .arg(r, 0, 'g', 17);
    return true;
}

void LocalFineTuningRules::correct(Line line, double pos)
{
    m_isCorrecting = true;
    typeLine(line, pos);
    m_isCorrecting = false;
    m_messages.append(keepInsideMessage);
}

void LocalFineTuningRules::checkStart()
{
    if (stillOutsideAfterCorrection())
        return;
    const double m = position(Line::Inbetween);
    if (position(Line::Start) > m)
        correct(Line::Start, m - repairOffset);
}

void LocalFineTuningRules::checkInbetween()
{
    if (stillOutsideAfterCorrection())
        return;
    const double l = position(Line::Start), m = position(Line::Inbetween), r = position(Line::End);
    if (l > m)
        correct(Line::Inbetween, l);
    else if (m > r)
        correct(Line::Inbetween, r);
}

void LocalFineTuningRules::checkEnd()
{
    if (stillOutsideAfterCorrection())
        return;
    const double m = position(Line::Inbetween);
    if (position(Line::End) < m)
        correct(Line::End, m + repairOffset);
}

bool LocalFineTuningRules::setScale(double scale)
{
    if (!DepthStretchLimit::isValid(scale))
        return false;
    // Where the magnify panel would carry the in-between point: beyond the
    // end line, or left of the start line, part of the curve turns round.
    const double image = m_magnifyEffect + scale * (m_anchor - m_magnifyEffect);
    if (image > m_magnifyEnd) {
        m_messages.append(scaleTooBigMessage);
        return false;
    }
    if (image < m_magnifyEffect) {
        m_messages.append(scaleTooSmallMessage);
        return false;
    }
    const double l = position(Line::Start);
    const double followed = l + (m_anchor - l) * scale;
    const double r = position(Line::End);
    const bool follows = isLineInCurve() && !m_lineOutsideAtPress;
    if (follows && (followed < l || followed > r)) {
        m_messages.append(followed < l ? scaleTooSmallMessage : scaleTooBigMessage);
        return false;
    }
    m_magnifyScale = scale;
    if (!isLineInCurve())
        return true;
    if (m_lineOutsideAtPress) {
        m_lineOutsideAtPress = false;
        return true;
    }
    m_accumulatedScale = scale * m_scaleValue;
    // The in-between line follows without signals; its panel shows where it is.
    if (followed >= leftMostLimit)
        m_position[lineSlot(Line::Inbetween)] = followed;
    m_label[lineSlot(Line::Inbetween)] = m_position[lineSlot(Line::Inbetween)];
    return true;
}
