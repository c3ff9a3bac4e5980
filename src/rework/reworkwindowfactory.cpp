/*
 * Turns a rework choice into the matching window, passing on the host and the source and
 * destination names. A few kinds need more than their constructor takes, and get it set on the new
 * window before it is returned. The step id reaches only the API a.u. align and arrows align
 * windows.
 */
#include "rework/reworkwindowfactory.h"

#include "rework/adjustbackgroundreworkwindow.h"
#include "rework/all_to_one_aualignreworkwindow.h"
#include "rework/anchorsalignreworkwindow.h"
#include "rework/apiaualignreworkwindow.h"
#include "rework/arrowsalignreworkwindow.h"
#include "rework/aualigncontroller.h"
#include "rework/aualignreworkwindow.h"
#include "rework/averagehorizoncrosspointalignreworkwindow.h"
#include "rework/interfacealignreworkwindow.h"
#include "rework/localfinetuningreworkwindow.h"
#include "rework/mqwalignreworkwindow.h"
#include "rework/peakalignreworkwindow.h"
#include "rework/replaceandmergereworkwindow.h"
#include "rework/shiftcontroller.h"
#include "rework/tabadjustbackgroundreworkwindow.h"

// The window has no parent widget and deletes itself after it ends, so a caller that keeps the
// pointer should hold it in a QPointer. The host is passed on unchecked, null included.
ReworkWindow* ReworkWindowFactory::create(const ReworkChoice& choice, ReworkHost* host,
                                          const QString& source, const QString& destination,
                                          int stepId)
{
    using K = ReworkChoice::Kind;
    switch (choice.kind) {
    case K::MQWAlign:
        return new MQWAlignReworkWindow(host, source, destination, choice.argument);
    case K::PeakAlign:
        return new PeakAlignReworkWindow(host, source, destination);
    case K::AUAlign: {
        auto* window = new AUAlignReworkWindow(host, source, destination);
        // The shift controller sits two levels down, and either pointer may be null; the window is
        // then returned without the group shift switched on.
        if (choice.shiftWholeGroup && window->auAlignController &&
            window->auAlignController->curveShiftController)
            window->auAlignController->curveShiftController->setIsNeedShiftGroupCurve_in_yAxis(
                true);
        return window;
    }
    case K::APIAUAlign: {
        auto* window = new APIAUAlignReworkWindow(host, source, destination);
        window->setActionId(stepId);
        return window;
    }
    case K::AllToOneAUAlign:
        return new All_to_One_AUAlignReworkWindow(host, source, destination);
    case K::ReplaceAndMerge:
        return new ReplaceAndMergeReworkWindow(host, source, destination);
    case K::AdjustBackground:
        // An empty argument selects the constructor call without it, whereas the MQW and tabbed
        // background windows are given the argument even when it is empty.
        if (!choice.argument.isEmpty())
            return new AdjustBackGroundReworkWindow(host, source, destination, choice.argument);
        return new AdjustBackGroundReworkWindow(host, source, destination);
    case K::AnchorsAlign:
        return new AnchorsAlignReworkWindow(host, source, destination, choice.anchorsFlag);
    case K::LocalFineTuning:
        return new LocalFineTuningReworkWindow(host, source, destination);
    case K::TabAdjustBackground:
        return new TabAdjustBackgroundReworkWindow(host, source, destination, choice.argument);
    case K::AverageHorizonCrossPointAlign:
        return new AverageHorizonCrossPointAlignReworkWindow(host, source, destination);
    case K::ArrowsAlign: {
        auto* window = new ArrowsAlignReworkWindow(host, source, destination);
        window->setActionId(stepId);
        // Set after construction, so the window's constructor cannot depend on it.
        window->rewindOnContinue = choice.serviceArrowStep;
        return window;
    }
    case K::InterfaceAlign:
        return new InterfaceAlignReworkWindow(host, source, destination);
    case K::None:
        break;
    }
    // Reached for None, and for a kind that has no case above, so callers must be ready for null.
    return nullptr;
}
