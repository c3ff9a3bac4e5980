#pragma once

#include <QRect>
#include <QSize>

// Placement of the chart and the control panel inside the central widget,
// set by hand over the form's layout whenever the window is resized.
class WindowLayout
{
public:
    // (10, 10, W - 20, H - controlPanelHeight - chartBottomGap)
    static QRect chartRect(QSize central, int controlPanelHeight, int chartBottomGap);
    // (10, H - controlPanelHeight, W - 20, 300): the panel is always 300 high
    // and is clipped at the bottom of the central widget.
    static QRect controlPanelRect(QSize central, int controlPanelHeight);
};
