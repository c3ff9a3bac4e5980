#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "features/stepprocesses.h"

class AlignmentHost;
class AlignmentProcedures;
class ArrowAlignment;
class QCPGraph;
class QObject;
class StepReplySink;
class UndoService;
struct AlignmentState;

// Runs one auto-process step: looks the two curves up, refuses steps whose
// curves are missing or do not fit the process, records one undo snapshot for
// the whole step, announces it, runs the process of the fixed table and
// answers. The undo pause is on while the procedure and the reply run, and
// is where it was before the step once the step returns, whatever way it ends.
//
// The helper side: any object that declares
//   signal manipulateExecute(int manipulate_id, int autoProcess_id, QStringList manipulateDetail)
//   slot   setVorlix_BeforeDone_State(int manipulate_id, int autoProcess_id, int undoStackPointer)
//   slot   setVorlix_Done_Message(int manipulate_id, int autoProcess_id, QString doneMessage)
// plays steps once attached. The auto-process helper window connects itself
// through the main window's doManipulateExecute and the two notices of its
// WorkbenchSignals; the reply sink is what sends them.
class StepExecutor
{
public:
    StepExecutor(AlignmentHost& chart, AlignmentProcedures& procedures,
                 ArrowAlignment& arrowAlignment, UndoService& undo, StepReplySink& replies);

    // Connects a helper's step requests to the executor and the replies back.
    // False when the helper lacks one of the three.
    bool attachHost(QObject* host);

    void run(int manipulate_id, int autoProcess_id, const QStringList& manipulateDetail);

private:
    struct Step
    {
        int id = 0;
        int autoProcessId = 0;
        QString srcName;
        QString processName;
        QString desName;
        // Null once a procedure deletes the curve, for what the step reads after it.
        QPointer<QCPGraph> src;
        QPointer<QCPGraph> des;
    };

    // The procedure's reply; none for the rows and cases that send no reply.
    std::optional<QString> dispatch(StepProcesses::Process process, const Step& step);
    // Splits a finder's combined list into the two curves' anchors and adds
    // them to the anchors collection; the list is taken over.
    std::optional<QString> collectAnchors(const Step& step, QList<double>* combined);
    // The same with the destination's anchors carried over from the
    // source's along the warping path of the two curves (narrowed for the
    // silicon Area3 step), closed by an anchor pair at the end that comes first.
    std::optional<QString> collectWarpedAnchors(const Step& step, bool siliconArea3);
    void reply(const Step& step, const QString& text);

    AlignmentState& state();

    AlignmentHost& m_chart;
    AlignmentProcedures& m_procedures;
    ArrowAlignment& m_arrowAlignment;
    UndoService& m_undo;
    StepReplySink& m_replies;
};
