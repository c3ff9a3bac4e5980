#pragma once

class VorlixWorkbench;

// Shows the main window of the process and, at the first start (the settings
// file never recorded it), the about page over the middle of the main window,
// below its bars, so that their buttons stay free.
void showMainWindowAtStart(VorlixWorkbench& window);
