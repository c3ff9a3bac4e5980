#pragma once

#include <QString>

#include "rework/reworkchoice.h"

class ReworkWindow;
class ReworkHost;

// The one place that makes the rework window of a step's process: the kind
// and further arguments come from the choice, the curves and the step id
// from the step. The window is built and not yet shown.
class ReworkWindowFactory
{
public:
    // None for a choice that opens no window.
    static ReworkWindow* create(const ReworkChoice& choice, ReworkHost* host, const QString& source,
                                const QString& destination, int stepId);
};
