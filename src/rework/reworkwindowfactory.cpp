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

ReworkWindow* ReworkWindowFactory::create(const ReworkChoice& choice, ReworkHost* vorlix,
                                          const QString& source, const QString& destination,
                                          int stepId)
{
    using K = ReworkChoice::Kind;
    switch (choice.kind) {
    case K::MQWAlign:
        return new MQWAlignReworkWindow(vorlix, source, destination, choice.argument);
    case K::PeakAlign:
        return new PeakAlignReworkWindow(vorlix, source, destination);
    case K::AUAlign: {
        auto* window = new AUAlignReworkWindow(vorlix, source, destination);
        if (choice.shiftWholeGroup && window->auAlignController &&
            window->auAlignController->curveShiftController)
            window->auAlignController->curveShiftController->setIsNeedShiftGroupCurve_in_yAxis(
                true);
        return window;
    }
    case K::APIAUAlign: {
        auto* window = new APIAUAlignReworkWindow(vorlix, source, destination);
        window->setActionId(stepId);
        return window;
    }
    case K::AllToOneAUAlign:
        return new All_to_One_AUAlignReworkWindow(vorlix, source, destination);
    case K::ReplaceAndMerge:
        return new ReplaceAndMergeReworkWindow(vorlix, source, destination);
    case K::AdjustBackground:
        if (!choice.argument.isEmpty())
            return new AdjustBackGroundReworkWindow(vorlix, source, destination, choice.argument);
        return new AdjustBackGroundReworkWindow(vorlix, source, destination);
    case K::AnchorsAlign:
        return new AnchorsAlignReworkWindow(vorlix, source, destination, choice.anchorsFlag);
    case K::LocalFineTuning:
        return new LocalFineTuningReworkWindow(vorlix, source, destination);
    case K::TabAdjustBackground:
        return new TabAdjustBackgroundReworkWindow(vorlix, source, destination, choice.argument);
    case K::AverageHorizonCrossPointAlign:
        return new AverageHorizonCrossPointAlignReworkWindow(vorlix, source, destination);
    case K::ArrowsAlign: {
        auto* window = new ArrowsAlignReworkWindow(vorlix, source, destination);
        window->setActionId(stepId);
        window->rewindOnContinue = choice.serviceArrowStep;
        return window;
    }
    case K::InterfaceAlign:
        return new InterfaceAlignReworkWindow(vorlix, source, destination);
    case K::None:
        break;
    }
    return nullptr;
}
