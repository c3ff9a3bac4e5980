#pragma once

class TessalinePlot;

// The look of a plot of the TOF-SIMS window, drawn on its own chart: the
// light theme's colours and backgrounds, small axis fonts, compact axes
// (no axis labels, paddings or inner ticks), linear Y1 and logarithmic Y2
// tickers, no legend or grid, the ranges x 0..100 and Y1 1..100000, and
// with lockedRanges no mouse drag or zoom. It is the look a main window's
// chart takes when it is embedded as such a plot.
class TofSimsPlotLook
{
public:
    static constexpr double xLower = 0, xUpper = 100;
    static constexpr double y1Lower = 1, y1Upper = 100000;

    static void apply(TessalinePlot* chart, int edition, bool lockedRanges);
};
