#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a new tool window opens on the desktop: never over the main window's
// menu and tool bars (a window that stays on top there would keep the menus
// from being clicked) and inside the screen. All in desktop pixels.
class ToolWindowPlacement
{
public:
    // Room left between windows and from the main window's edges.
    static constexpr int gap = 10;

    // The top-left corner of a window of size `window` opened by the main
    // window whose frame is `mainFrame` and whose bars end above the row
    // `barsBottom`, on the screen area `screen`. Beside the main window at
    // the height of its bars' bottom where the screen has room at its right;
    // else below the bars, at the main window's right edge; then moved into
    // the screen, the bars' bottom kept where the screen leaves room for it.
    static QPoint topLeft(const QRect& mainFrame, int barsBottom, QSize window,
                          const QRect& screen);

    // The corner moved just enough that the window lies inside the screen
    // (its top-left corner inside it when it is larger than the screen).
    static QPoint inside(QPoint topLeft, QSize window, const QRect& screen);

    // What a window that scrolls its content needs to show it: `content`
    // (with the scroll area's own frame), a scroll bar of `bar` pixels on
    // each side that does not fit into `room`, and the bar's width again on
    // the other side when that bar makes the content too tall or too wide.
    struct Scrolled
    {
        QSize size;
        bool scrollsDown = false;
        bool scrollsAcross = false;
    };
    static Scrolled scrolled(QSize content, QSize room, int bar);
    // The size of such a window: the content's whole size where `room` (the
    // screen's available area less the window frame) allows, and never
    // smaller than `least`, the size the window opens at.
    static QSize scrolledSize(QSize content, QSize least, QSize room, int bar);
};
