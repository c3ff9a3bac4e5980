#pragma once

#include <QString>

// The texts the chart's mouse handlers show: the position in the status bar,
// the point under the hover marker, and the red point's coordinates.
namespace ChartMouseText {

// A coordinate as the status bar writes it: exponent form with 4 decimals on
// a logarithmic axis, fixed form with 2 decimals on a linear one.
QString axisNumber(double value, bool logScale);

struct MousePlace
{
    double x = 0, y1 = 0, y2 = 0, y3 = 0;
    bool xLog = false, y1Log = false, y2Log = false;
    // The third value axis is shown; its number takes the Y2 axis's form.
    bool y3Shown = false;
    int pixelX = 0, pixelY = 0;
};

QString statusText(const MousePlace& place);

// "(key, value)" in the forms of the key axis and of the curve's value axis.
QString pointText(double key, double value, bool keyLog, bool valueLog);

// "(12.50, 3.2000e+18)": the red point's coordinates, whatever the scales.
QString redPointText(double key, double value);

} // namespace ChartMouseText
