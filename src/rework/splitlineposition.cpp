/*
 * Adds the slider offset to the typed base, writes the sum as the label and tells the caller
 * whether to place or remove the line.
 */
#include "rework/splitlineposition.h"

#include <algorithm>

SplitLinePosition::LineUpdate SplitLinePosition::setSplitLinePos(double pos)
{
    return editInput(text(pos));
}

SplitLinePosition::LineUpdate SplitLinePosition::editInput(const QString& inputText)
{
    m_input = inputText;
    m_slider = 0;
    return recalculate();
}

SplitLinePosition::LineUpdate SplitLinePosition::moveSlider(int value)
{
    m_slider = std::clamp(value, sliderMinimum, sliderMaximum);
    return recalculate();
}

SplitLinePosition::LineUpdate SplitLinePosition::recalculate()
{
    if (m_closing)
        return {};
    const double position = m_input.toDouble() + m_slider;
    m_label = text(position);
    // The caller gets the unrounded sum: input 1234.567 with slider 5 answers 1239.567, though the
    // label reads 1239.57.
    return {position >= 0 ? LineAction::Place : LineAction::Remove, position};
}

QString SplitLinePosition::text(double value)
{
    return QString::number(value, 'g', 6);
}
