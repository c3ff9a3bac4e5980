#pragma once

#include <QString>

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

// Around the main window's file dialogs ("Opening", then "Closing") a tool
// window steps below the dialog and back on top, at the place where it was;
// a hidden window stays hidden. Other texts change nothing.
void restack(QWidget* window, const QString& status);

} // namespace ToolWindowPlacer
