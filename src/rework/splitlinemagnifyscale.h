#pragma once

#include <QString>
#include <optional>

// The accumulated scale of the split-line magnify panel. The magnify panel
// stretches from the split line to the right, each time from copies taken
// when the line was last set; this keeps the total of all those stretches
// since the panel opened. Every operation takes whether the split line
// lies within the rework curve (its last depth at or right of the line):
// a line beyond the curve neither records nor resets anything.
class SplitLineMagnifyScale
{
public:
    static constexpr double sliderDivisor = 1000.0;
    static constexpr int sliderMinimum = -1000;
    static constexpr int sliderMaximum = 1000;

    static bool isLineInCurve(double curveLastKey, double linePosition)
    {
        return curveLastKey >= linePosition;
    }

    // The accumulated scale when the split line was last set: the base the
    // magnify panel's factor multiplies.
    double scaleValue() const { return m_scaleValue; }
    // The accumulated scale after the latest magnification.
    double accumulatedScale() const { return m_accumulatedScale; }
    // The read-out: 'g' with 4 significant digits.
    static QString scaleText(double scale);

    // The split line was set. True when the magnify panel is to restart its
    // input (input 1, slider 0): the line lies within the curve, and the
    // latest total becomes the new base.
    bool lineSet(bool lineInCurve);
    // The split line's slider was pressed: with the line beyond the curve
    // the next magnification is not recorded.
    void sliderPressed(bool lineInCurve) { m_lineOutsideAtPress = !lineInCurve; }
    // The magnify panel applied a factor. Returns the new total to show and
    // to record for the split position; none when nothing is recorded (line
    // beyond the curve, the one magnification after such a press, or a
    // factor that is no valid depth stretch).
    std::optional<double> magnified(double magnifyValue, bool lineInCurve);

    // The absolute scale a typed in the original-scale input, as the two
    // slider positions the magnify panel takes in turn: back to the scale
    // at opening (none while the base is 1), then a / base - 1 in slider
    // steps; both truncated and within the slider's range. None for a
    // scale that is no valid depth stretch.
    struct SliderSteps
    {
        std::optional<int> toOpeningScale;
        int toScale = 0;
    };
    std::optional<SliderSteps> slidersForScale(double absoluteScale) const;

private:
    double m_scaleValue = 1.0;
    double m_accumulatedScale = 1.0;
    bool m_lineOutsideAtPress = false;
};
