/*
 * Computes the two rectangles from the central widget's size, leaving 10 at the left and right of
 * both.
 */
#include "chart/windowlayout.h"

QRect WindowLayout::chartRect(QSize central, int controlPanelHeight, int chartBottomGap)
{
    return QRect(10, 10, central.width() - 20,
                 central.height() - controlPanelHeight - chartBottomGap);
}

QRect WindowLayout::controlPanelRect(QSize central, int controlPanelHeight)
{
    return QRect(10, central.height() - controlPanelHeight, central.width() - 20, 300);
}
