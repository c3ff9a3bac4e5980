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
};
