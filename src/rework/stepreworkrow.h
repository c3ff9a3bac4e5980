#pragma once

#include <QString>

class QObject;

// What a step rework needs of the step row that asked for it and of the
// row's helper: the row's filter box, focus, state icon and undo pointer,
// the step's snapshot file, the analysis windows of the special processes,
// playing on after the step, and the helper's arrow settings.
class StepReworkRow
{
public:
    virtual ~StepReworkRow() = default;

    // The row's object: connections to it end when the row goes.
    virtual QObject* rowObject() = 0;

    virtual void uncheckFilterBox() = 0;
    virtual void setRowFocus(bool focus) = 0;
    virtual void showDoneIcon() = 0;
    // The snapshot that the row returns to.
    virtual void setUndoPointer(int undoStamp) = 0;

    // The step's snapshot file: loaded (the chart before the step; a step
    // never played saves the present curves as its snapshot), or written
    // from the present curves.
    virtual void loadStepSnapshot() = 0;
    virtual void saveStepSnapshot() = 0;

    // Processes whose Rwk opens an analysis window instead.
    virtual bool isSpecialProcess(const QString& process) = 0;
    virtual void openSpecialReworkWindow(const QString& process) = 0;

    // Play the steps after this one, or the first service point-to-point
    // step skipping the other such steps.
    virtual void playFollowingSteps() = 0;
    virtual void playFirstServiceStep() = 0;

    // The helper's save-arrow decision (0 means do not save), its Dedupe
    // box and match-score threshold, and a new decision from the window.
    virtual int saveArrowDecision() = 0;
    virtual bool isDedupeChecked() = 0;
    virtual double matchScoreThreshold() = 0;
    virtual void passSaveArrowDecision(int state) = 0;
};
