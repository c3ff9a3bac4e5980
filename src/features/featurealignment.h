#pragma once

#include <QObject>

#include "features/alignmentprocedures.h"
#include "features/alignmentstate.h"
#include "features/stepexecutor.h"
#include "features/workbenchalignmenthost.h"

class VorlixWorkbench;

// The feature points and the automatic alignment of one main window: the
// state that lives across steps, the procedures working on the chart through
// the main window's adapter, and the step executor.
class FeatureAlignment : public QObject, public AlignmentState
{
public:
    explicit FeatureAlignment(VorlixWorkbench& workbench);

    AlignmentProcedures& procedures() { return m_procedures; }
    StepExecutor& executor() { return m_executor; }

private:
    WorkbenchAlignmentHost m_host;
    AlignmentProcedures m_procedures;
    StepExecutor m_executor;
};
