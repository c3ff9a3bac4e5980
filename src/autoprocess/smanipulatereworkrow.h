#pragma once

#include <QObject>
#include <QPointer>

#include "rework/steprework.h"
#include "rework/stepreworkrow.h"

class AutoProcessHost;
class SAutoProcesser;
class SManipulate;

// A step row and its helper as the step rework sees them: the row's Rwk
// opens the rework window of its step through the rework tools, and the
// window's three ends come back to the row through these.
class SManipulateReworkRow : public QObject, public StepReworkRow
{
public:
    SManipulateReworkRow(SManipulate* row, SAutoProcesser* helper, QObject* parent = nullptr);

    // Rwk of the row, on the main window the host stands for.
    static void rework(SManipulate* row, SAutoProcesser* helper, AutoProcessHost* host);
    // The step as the row holds it.
    static StepRework::Step stepOf(SManipulate* row);

    QObject* rowObject() override;
    void uncheckFilterBox() override;
    void setRowFocus(bool focus) override;
    void showDoneIcon() override;
    void setUndoPointer(int undoStamp) override;
    void loadStepSnapshot() override;
    void saveStepSnapshot() override;
    bool isSpecialProcess(const QString& process) override;
    void openSpecialReworkWindow(const QString& process) override;
    void playFollowingSteps() override;
    void playFirstServiceStep() override;
    int saveArrowDecision() override;
    bool isDedupeChecked() override;
    double matchScoreThreshold() override;
    void passSaveArrowDecision(int state) override;

private:
    QPointer<SManipulate> m_row;
    QPointer<SAutoProcesser> m_helper;
};
