/*
 * Formats chart coordinates as text; axisNumber() fixes the number form and the other functions
 * only join its results.
 */
#include "interaction/chartmousetext.h"

namespace ChartMouseText {

// 1234.567 gives "1.2346e+03" on a logarithmic axis and "1234.57" on a linear one.
QString axisNumber(double value, bool logScale)
{
    return logScale ? QString::number(value, 'e', 4) : QString::number(value, 'f', 2);
}

QString statusText(const MousePlace& p)
{
    QString text = QStringLiteral("        X: ") + axisNumber(p.x, p.xLog) + QStringLiteral(", Y1: ")
                   + axisNumber(p.y1, p.y1Log) + QStringLiteral(", Y2: ") + axisNumber(p.y2, p.y2Log);
    // While the third axis is hidden, p.y3 is not read and the text goes straight on to the
    // pixels.
    if (p.y3Shown)
        text += QStringLiteral(", Y3: ") + axisNumber(p.y3, p.y2Log);
    return text + QStringLiteral(", Px: ") + QString::number(p.pixelX) + QStringLiteral(", Py: ")
           + QString::number(p.pixelY);
}

QString pointText(double key, double value, bool keyLog, bool valueLog)
{
    return QLatin1Char('(') + axisNumber(key, keyLog) + QStringLiteral(", ") + axisNumber(value, valueLog)
           + QLatin1Char(')');
}

QString redPointText(double key, double value)
{
    return pointText(key, value, false, true);
}

} // namespace ChartMouseText
