#pragma once

#include <optional>

#include "plot/tessalineplot.h"

class AnalysisHost;

// The chart redrawn once for work over many rows rather than once for each
// (a calculation of many rows, a window closing its rows): while this lives
// the redraws asked for are only noted, and one is made when it goes.
class OneRedraw
{
public:
    explicit OneRedraw(AnalysisHost* host);

private:
    std::optional<TessalinePlot::RedrawHold> m_hold;
};
