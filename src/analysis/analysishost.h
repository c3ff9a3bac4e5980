#pragma once

#include "analysis/analysischarthost.h"
#include "analysis/analysiscurveshost.h"
#include "analysis/analysismessageshost.h"
#include "analysis/analysiswindowshost.h"

// What the analysis and marker windows need of the main window, by role:
// its curves, its chart and the items on it, messages and dialogs, and the
// windows' home (parent, edition, registry, settings files). The windows are
// told of drags and releases by the chart (DragFollower). The main window's
// form is WorkbenchAnalysisHost.
class AnalysisHost
{
public:
    virtual ~AnalysisHost() = default;

    virtual AnalysisCurvesHost& curveSet() = 0;
    virtual AnalysisChartHost& chartItems() = 0;
    virtual AnalysisMessagesHost& messages() = 0;
    virtual AnalysisWindowsHost& home() = 0;
};
