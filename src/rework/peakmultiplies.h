#pragma once

#include <QString>
#include <QVector>
#include <optional>

// The stretches of the peaks of the peak align rework window. Each peak has
// its own stretch factor (its magnify value, 1 until the automatic alignment
// or the user sets one); the accumulated multiply of peak i is the product
// of the magnify values of peaks 1 to i, its total stretch. Peaks are
// numbered from 1, as the peak panels are. A value that is no valid depth
// stretch (not finite, below 0.001) is refused and the last valid one stays.
class PeakMultiplies
{
public:
    // Slider steps of the peak panel per unit of factor.
    static constexpr double sliderDivisor = 1000.0;
    static constexpr int sliderMinimum = -250;
    static constexpr int sliderMaximum = 250;

    explicit PeakMultiplies(int peakCount = 0);

    int peakCount() const { return m_magnify.size(); }
    // 1 for a peak outside 1..peakCount.
    double magnifyValue(int peakId) const;
    // False, and nothing changes, for a refused value or an unknown peak.
    bool setMagnifyValue(int peakId, double magnifyValue);

    // The accumulated multiplies of all peaks as the window shows them
    // after an automatic alignment: peak 1 its magnify value, every later
    // peak the product v_i x ... x v_1 rounded to 3 significant digits.
    QVector<double> accumulated() const;

    // The user entered the accumulated multiply of a peak: its magnify
    // value becomes am divided by the product of the magnify values of the
    // peaks before it. Returns the new magnify value; none, and nothing
    // changes, when am or the result is no valid stretch.
    std::optional<double> setAccumulated(int peakId, double accumulatedMultiply);

    // The accumulated multiply a peak panel's input and slider give:
    // input + slider / 1000 (input text that is no number counts as 0);
    // none when that is no valid stretch.
    static std::optional<double> accumulatedOfInput(const QString& inputText, int slider);
    // The slider position for an input number v with 0 <= v <= 3: v x 1000
    // truncated, within the slider's range; none otherwise.
    static std::optional<int> sliderOfInput(double v);

    // The panel's texts: the input (3 significant digits), the accumulated
    // multiply label (6) and the magnify value derived from an accumulated
    // multiply (10).
    static QString inputText(double value);
    static QString accumulatedText(double value);
    static QString magnifyResultText(double value);

private:
    bool isPeak(int peakId) const { return peakId >= 1 && peakId <= m_magnify.size(); }
    QVector<double> m_magnify;
};
