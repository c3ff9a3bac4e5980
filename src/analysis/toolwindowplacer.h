#pragma once

#include <QSize>
#include <QString>

class QScrollArea;
class QWidget;

// Places a new top-level tool window by the main window that opens it (see
// ToolWindowPlacement), on the main window's screen.
namespace ToolWindowPlacer {

// Moves the window once, before it is first shown; a window placed already
// (by its own code or by an earlier showing) keeps its place. From then on
// the window keeps itself inside the screen's available area when it grows
// or gets its frame (keepInside).
void placeNew(QWidget* window, const QWidget* mainWindow);

// The desktop row below the main window's menu bar and tool bars.
int barsBottom(const QWidget* mainWindow);

// A window that grows past the screen's available area (panels shown,
// boxes ticked) is moved back inside it, as far as it fits. Installed once
// per window; mainWindow gives the frame size of a window not framed yet.
void keepInside(QWidget* window, const QWidget* mainWindow);

// A window that scrolls its content (`frame`, a scroll area that is a
// top-level window) opens at `least` or at the size of its content where
// that is larger and the room of the screen's available area allows, and
// grows with its content from then on (a block or a row added, a panel
// shown); a window the user made larger keeps its size. Beyond the room the
// content scrolls: down, and across when it is wider. Installed once per
// frame.
void growWithContent(QScrollArea* frame, const QWidget* mainWindow, QSize least);

// The window that scrolls `inside` fits its content at once, where a row
// was just added, without waiting for the next layout pass. Nothing for a
// window that does not grow with its content.
void fitContent(QWidget* inside);

// Around the main window's file dialogs ("Opening", then "Closing") a tool
// window steps below the dialog and back on top, at the place where it was;
// a hidden window stays hidden. Other texts change nothing.
void restack(QWidget* window, const QString& status);

} // namespace ToolWindowPlacer
