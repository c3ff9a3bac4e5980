#pragma once

#include <QString>

#include "features/helperstep.h"

class ReworkWindow;
class StepReworkRow;
class ReworkHost;

// The Rwk of an auto-process step row: the present curves are saved as
// "undo_temp.txt", the step's snapshot comes back on the chart and the
// rework window of the step's process opens (titled, shown and placed),
// or the reason it cannot is shown. Its three ends reach the row: Continue
// plays on, Finished keeps the window's undo stamp as the row's undo
// pointer, the close box only clears the row's filter box.
class StepRework
{
public:
    using Step = HelperStep;

    // The window that opened; none when Rwk was refused or opened an
    // analysis window. While a rework window of the main window is open,
    // Rwk is refused with a warning and nothing is written.
    static ReworkWindow* rework(ReworkHost* host, const Step& step, StepReworkRow* row);

    // What the row does at each end of the window.
    static void continued(StepReworkRow* row, const Step& step);
    static void finished(StepReworkRow* row, int undoStamp);
    static void closed(StepReworkRow* row);
};
