/*
 * Works out tool window positions and sizes from plain rectangles, without touching a widget.
 * topLeft() chooses a side and leaves the final clamping to inside(); scrolledSize() limits what
 * scrolled() asks for.
 */
#include "analysis/toolwindowplacement.h"

#include <algorithm>

QPoint ToolWindowPlacement::topLeft(const QRect& mainFrame, int barsBottom, QSize window,
                                    const QRect& screen)
{
    const int top = barsBottom + gap;
    // QRect::right() is the last pixel inside: a frame from 0 with width 1000 ends at 999, so the
    // window starts at 1010.
    const QPoint beside(mainFrame.right() + 1 + gap, top);
    if (beside.x() + window.width() - 1 <= screen.right())
        return inside(beside, window, screen);
    return inside(QPoint(mainFrame.right() + 1 - gap - window.width(), top), window, screen);
}

QPoint ToolWindowPlacement::inside(QPoint topLeft, QSize window, const QRect& screen)
{
    // The outer max lets the left edge win when the window is wider than the screen.
    const int x =
        std::max(screen.left(), std::min(topLeft.x(), screen.right() + 1 - window.width()));
    const int y =
        std::max(screen.top(), std::min(topLeft.y(), screen.bottom() + 1 - window.height()));
    return QPoint(x, y);
}

ToolWindowPlacement::Scrolled ToolWindowPlacement::scrolled(QSize content, QSize room, int bar)
{
    Scrolled result;
    QSize need = content;
    result.scrollsDown = need.height() > room.height();
    if (result.scrollsDown)
        need.rwidth() += bar;
    // Tested with the down bar included: content 300 by 500, room 310 by 400 and bar 15 widen to
    // 315, so both bars appear and the size is 315 by 515.
    result.scrollsAcross = need.width() > room.width();
    if (result.scrollsAcross) {
        need.rheight() += bar;
        if (!result.scrollsDown && need.height() > room.height()) {
            result.scrollsDown = true;
            need.rwidth() += bar;
        }
    }
    result.size = need;
    return result;
}

QSize ToolWindowPlacement::scrolledSize(QSize content, QSize least, QSize room, int bar)
{
    // The least size is applied last, so it wins even over the room.
    return scrolled(content, room, bar).size.boundedTo(room).expandedTo(least);
}
