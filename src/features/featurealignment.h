#pragma once

#include <QObject>
#include <memory>

#include "features/alignmentprocedures.h"
#include "features/alignmentstate.h"
#include "features/arrowalignment.h"
#include "features/stepexecutor.h"

class AlignmentHost;
class ArrowAlignmentHost;
class StepReplySink;
class UndoService;

// The feature points and the automatic alignment of one main window: the
// state that lives across steps, the procedures working on the chart through
// the alignment host, the alignment by arrows and the step executor. The
// alignment host is owned; the arrow host and the reply sink may be the same
// object and must live as long as it.
class FeatureAlignment : public QObject, public AlignmentState
{
public:
    FeatureAlignment(std::unique_ptr<AlignmentHost> host, ArrowAlignmentHost& arrowHost,
                     StepReplySink& replies, UndoService& undo, QObject* parent);
    ~FeatureAlignment() override;

    AlignmentProcedures& procedures() { return m_procedures; }
    ArrowAlignment& arrowAlignment() { return m_arrowAlignment; }
    StepExecutor& executor() { return m_executor; }

private:
    std::unique_ptr<AlignmentHost> m_host;
    AlignmentProcedures m_procedures;
    ArrowAlignment m_arrowAlignment;
    StepExecutor m_executor;
};
