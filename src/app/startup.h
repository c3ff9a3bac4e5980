#pragma once

class VorlixWorkbench;

// Shows the main window of the process and, at the first start (the settings
// file never recorded it), the about page.
void showMainWindowAtStart(VorlixWorkbench& window);
