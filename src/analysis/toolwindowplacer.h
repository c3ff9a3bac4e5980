#pragma once

class QWidget;

// Places a new top-level tool window by the main window that opens it (see
// ToolWindowPlacement), on the main window's screen.
namespace ToolWindowPlacer {

// Moves the window once, before it is first shown; a window placed already
// (by its own code or by an earlier showing) keeps its place.
void placeNew(QWidget* window, const QWidget* mainWindow);

// The desktop row below the main window's menu bar and tool bars.
int barsBottom(const QWidget* mainWindow);

} // namespace ToolWindowPlacer
