#pragma once

#include <QColor>

// The pen of a result curve made from a curve drawn in `sourceColor`:
// lighter on the dark theme, darker on the light one, so that result and
// source tell apart on either background.
inline QColor resultCurveColor(const QColor& sourceColor, bool darkTheme)
{
    return darkTheme ? sourceColor.lighter(150) : sourceColor.darker(200);
}
