#pragma once

#include <QString>
#include <QVector>

#include "features/stepprocesses.h"

// The processes a step of the Auto-Process Helper may name, one row each:
// the name, its place in a step row's process box, the step executor's
// entry (whose order is the executor's), the kind of step, the rule that
// picks the step's rework window, and whether the engineer edition may play
// it. The row's vocabulary, the executor's dispatch and the rework choice
// read this table; nothing else lists processes. Names are compared as whole
// texts, case and blanks included.
class ProcessTable
{
public:
    enum class Kind {
        // Play sends the step to the step executor.
        Executed,
        // The row keeps the step's arrow list filter itself.
        Filter,
        // The row opens an analysis window for the step.
        Analysis,
    };

    // The rule of the rework choice that decides a process's window, in the
    // order the choice tries them; None: Rwk opens no window.
    enum class Rework {
        MagnifyPeakAlign = 1,
        PeakAlign,
        MqwAlign,
        AtomicUnitAlign,
        ApiAtomicUnitAlign,
        GroupNormalize,
        FeaturePointAlign,
        AllToOneAtomicUnitAlign,
        ReplaceAndMerge,
        CBackground,
        ElementBackground,
        AnchorsAlign,
        LocalFineTuning,
        OBackground,
        ElementConcentration,
        VcselConcentration,
        AverageHorizon,
        AverageHorizonByIn2,
        PointToPoint,
        InterfaceAlign,
        None,
    };

    struct Row
    {
        QString name;
        // From 1 in the order of the process box (after its empty entry);
        // 0 for a process the box does not offer (a file may still name it).
        int boxOrder = 0;
        // The executor's row; None for a process it does not run.
        StepProcesses::Process executor = StepProcesses::None;
        Kind kind = Kind::Executed;
        Rework rework = Rework::None;
        // Play runs no procedure and sends no reply: the step is done in its
        // rework window.
        bool reworkWindowOnly = false;
        // The engineer edition's Play button is enabled.
        bool engineerPlay = true;
    };

    // Every row, in box order, the processes the box does not offer last.
    static const QVector<Row>& rows();
    // The row of that name; null for a name that is no process.
    static const Row* find(const QString& processName);

    // The names of the rows of a kind that the box offers, in box order.
    static QStringList boxNames(Kind kind);
    // The names of the executor's rows, in the executor's order.
    static QStringList executorNames();

    static bool isFilterStep(const QString& processName);
    // Filter and analysis steps: the row handles them itself.
    static bool isSpecialProcess(const QString& processName);
    // "88 point-to-point align" and "API point-to-point align": the steps
    // whose arrows come from the alignment service.
    static bool isPointToPointServiceStep(const QString& processName);

    // The texts and icons of a step row's buttons for a process.
    struct Buttons
    {
        QString playText;
        QString playIcon;
        QString reworkText;
        QString reworkIcon;
        // A special step's source box reads "Path".
        bool sourceIsPath = false;
    };
    static Buttons buttonsOf(const QString& processName);
};
