#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The ordering rules of the local fine-tuning panel. Three vertical lines
// bound the stretch: the start and end lines (blue) and the in-between line
// (green) that marks a point inside it. The magnify panel scales the part
// from the start line to the in-between line about the start line and fits
// the rest up to the end line, which stays; the in-between line follows the
// scale so that it stays on the point it marked, and the panel keeps the
// total scale since it opened. Lines moved out of the order start <=
// in-between <= end are put back with a message. A scale that is no valid
// depth stretch, or one that would carry the in-between point outside the
// blue lines (turning part of the curve round), is refused: the curves and
// the lines stay, and the scale in force is the one before.
//
// The panel's widgets report to it what the user did; after each event the
// window reads where the lines, the magnify panel's lines and its scale now
// stand, whether the magnify panel is to take new copies, and the messages.
class LocalFineTuningRules
{
public:
    enum class Line { Start, Inbetween, End };

    // Repairs move a line this far from the line it passed; at opening the
    // in-between and end lines stand this far right of the start line.
    static constexpr double repairOffset = 100.0;
    static constexpr double inbetweenOffset = 300.0;
    static constexpr double endOffset = 400.0;
    // No line goes left of this depth: a move there leaves the line where it
    // is and reports the limit.
    static constexpr double leftMostLimit = 0.0;

    static const QString keepInsideMessage;
    static const QString scaleTooSmallMessage;
    static const QString scaleTooBigMessage;

    // openingPosition: where the three line panels first draw their lines
    // (the centre of the depth range). curveLastKey: the rework curve's last
    // depth as it is now (no number when it has none: every line then lies
    // beyond it).
    LocalFineTuningRules(double openingPosition, std::function<double()> curveLastKey);

    double position(Line line) const;
    // The in-between position the scale moves: where the user last set the
    // in-between line.
    double inbetweenAnchor() const { return m_anchor; }
    // What the magnify panel stretches between, and its factor relative to
    // its copies.
    double magnifyEffectLine() const { return m_magnifyEffect; }
    double magnifyInbetweenLine() const { return m_anchor; }
    double magnifyEndLine() const { return m_magnifyEnd; }
    double magnifyScale() const { return m_magnifyScale; }
    // Counts every time the magnify panel is to take new copies of the
    // curves as they are now (after a line was set).
    int magnifyRestarts() const { return m_restarts; }
    // The total scale since the panel opened, and the scale row's text
    // ('g' with 4 significant digits, "1" at the opening).
    double accumulatedScale() const { return m_accumulatedScale; }
    QString scaleText() const;
    // The messages since the last call, in order (title "Warning").
    QStringList takeMessages();

    // The window puts the lines at pos, pos + 300 and pos + 400, one after
    // the other, each as if typed.
    void placeLines(double pos);
    // Enter in a line panel (also a move the panel itself makes).
    void typeLine(Line line, double pos);
    // One step of a line panel's slider, and its release.
    void dragLine(Line line, double pos);
    void releaseLine(Line line);
    // The start or end line's slider was grabbed: with the start line beyond
    // the curve's last point the next scale does not move the in-between line.
    void pressLine(Line line);
    // The magnify panel's factor changed. False when it is refused.
    bool setScale(double scale);

private:
    bool isLineInCurve() const;
    void settled(Line line);
    void moved(Line line, double result);
    void restartMagnify();
    bool stillOutsideAfterCorrection() const;
    void checkStart();
    void checkInbetween();
    void checkEnd();
    void correct(Line line, double pos);

    std::function<double()> m_curveLastKey;
    double m_position[3];
    // What each line panel's result label shows: the last result it computed.
    double m_label[3];
    double m_anchor;
    double m_magnifyEffect = 0.0;
    double m_magnifyEnd;
    double m_magnifyScale = 1.0;
    double m_scaleValue = 1.0;
    double m_accumulatedScale = 1.0;
    bool m_lineOutsideAtPress = false;
    bool m_isCorrecting = false;
    int m_restarts = 0;
    QStringList m_messages;
};
