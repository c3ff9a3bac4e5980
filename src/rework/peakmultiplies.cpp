/*
 * Keeps one stretch factor per peak and derives the running products on demand, so they are not
 * stored and cannot drift from the factors. Setters check the peak number and the value before
 * they write.
 */
#include "rework/peakmultiplies.h"

#include <algorithm>
#include <cmath>

#include "rework/depthstretchlimit.h"

PeakMultiplies::PeakMultiplies(int peakCount) : m_magnify(std::max(0, peakCount), 1.0) {}

double PeakMultiplies::magnifyValue(int peakId) const
{
    return isPeak(peakId) ? m_magnify.at(peakId - 1) : 1.0;
}

bool PeakMultiplies::setMagnifyValue(int peakId, double magnifyValue)
{
    if (!isPeak(peakId) || !DepthStretchLimit::isValid(magnifyValue))
        return false;
    m_magnify[peakId - 1] = magnifyValue;
    return true;
}

QVector<double> PeakMultiplies::accumulated() const
{
    QVector<double> result;
    double product = 1.0;
    for (int i = 0; i < m_magnify.size(); ++i) {
        // The product runs on unrounded; only the appended copy is rounded. Factors 1.234 and 1.1
        // give 1.3574, appended as 1.36, and a third peak multiplies 1.3574.
        product *= m_magnify.at(i);
        // The shown value is the one the input then holds: 3 digits.
        result.append(i == 0 ? product : inputText(product).toDouble());
    }
    return result;
}

std::optional<double> PeakMultiplies::setAccumulated(int peakId, double accumulatedMultiply)
{
    if (!isPeak(peakId) || !DepthStretchLimit::isValid(accumulatedMultiply))
        return std::nullopt;
    // Stays 1 for peak 1. With factors 2 and 1.5 before it, 6 entered for peak 3 gives 6 / 3 = 2.
    double before = 1.0;
    for (int i = 0; i < peakId - 1; ++i)
        before *= m_magnify.at(i);
    const double own = accumulatedMultiply / before;
    if (!DepthStretchLimit::isValid(own))
        return std::nullopt;
    m_magnify[peakId - 1] = own;
    return own;
}

std::optional<double> PeakMultiplies::accumulatedOfInput(const QString& inputText, int slider)
{
    const double a = inputText.toDouble() + slider / sliderDivisor;
    if (!DepthStretchLimit::isValid(a))
        return std::nullopt;
    return a;
}

std::optional<int> PeakMultiplies::sliderOfInput(double v)
{
    // Written as a negated range test so that NaN is refused too.
    if (!(v >= 0 && v <= 3))
        return std::nullopt;
    // An input of 0.1 gives 100, while 2 gives 2000 and is clamped to 250.
    const int steps = int(std::trunc(v * sliderDivisor));
    return std::clamp(steps, sliderMinimum, sliderMaximum);
}

QString PeakMultiplies::inputText(double value)
{
    return QString::number(value, 'g', 3);
}

QString PeakMultiplies::accumulatedText(double value)
{
    return QString::number(value, 'g', 6);
}

QString PeakMultiplies::magnifyResultText(double value)
{
    return QString::number(value, 'g', 10);
}
