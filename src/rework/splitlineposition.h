#pragma once

#include <QString>

// The numbers of the split line panel: a base position typed in the input,
// an offset of -50 to 50 depth units from the slider, and the resulting
// position in the label, which is the panel's position for everything else.
// Every change answers what happens to the panel's line on the chart.
class SplitLinePosition
{
public:
    static constexpr int sliderMinimum = -50;
    static constexpr int sliderMaximum = 50;

    enum class LineAction {
        None,   // the panel is closing: the chart is left alone
        Place,  // draw (or move) the line at `position`
        Remove, // a position below 0: the main window draws no line there
    };
    struct LineUpdate
    {
        LineAction action = LineAction::None;
        double position = 0.0;
    };

    QString inputText() const { return m_input; }
    int slider() const { return m_slider; }
    QString labelText() const { return m_label; }
    bool isClosing() const { return m_closing; }
    // The label read as a number; text that is no number counts as 0.
    double position() const { return m_label.toDouble(); }
    // Whether the label's number equals pos exactly: only then does the line
    // take an undo stamp or a cut-point index reported for pos.
    bool labelEquals(double pos) const { return position() == pos; }

    // The input is set to pos and taken as if Enter was pressed: the slider
    // returns to 0 and the label and line move to the new base position.
    LineUpdate setSplitLinePos(double pos);
    // Enter in the input: the slider returns to 0, then the position follows.
    LineUpdate editInput(const QString& text);
    // The slider moved (kept within its range).
    LineUpdate moveSlider(int value);
    // From now on positions draw nothing; only the input still changes.
    void close() { m_closing = true; }

    // Positions as the panel writes them: 'g' with 6 significant digits.
    static QString text(double value);

private:
    LineUpdate recalculate();

    QString m_input = QStringLiteral("0");
    int m_slider = 0;
    QString m_label = QStringLiteral("0");
    bool m_closing = false;
};
