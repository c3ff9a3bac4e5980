#pragma once

#include <QString>

class QObject;

// Where the step executor reports a step to the helper that sent it: once
// the step's undo snapshot is taken (the undo stack pointer the helper
// returns to on the step's undo), and with the step's answer. The main
// window's form sends them as its two step signals.
class StepReplySink
{
public:
    virtual ~StepReplySink() = default;

    virtual void stepStarted(int manipulateId, int autoProcessId, int undoStackPointer) = 0;
    virtual void stepDone(int manipulateId, int autoProcessId, const QString& reply) = 0;

    // Connects a helper's step requests to the executor and these replies
    // back to it. False when the helper lacks one of the three.
    virtual bool attachHelper(QObject* helper) = 0;
};
