#pragma once

#include <QFileInfo>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>

class AnalyzeWindow;
class VorlixWorkbench;

// The notices of one main window that other windows follow: step answers,
// legend changes, the peak-align stamps and split lines, a full undo stack,
// the rework window restored from a list file, the TOF-SIMS files opened,
// the arrow keys and the file dialogs opening and closing. The main window
// owns one and emits through it; its hosts hand it out, so receivers connect
// to these signals by type without taking the main window.
class WorkbenchSignals : public QObject
{
    Q_OBJECT
public:
    explicit WorkbenchSignals(QObject* parent = nullptr);
    ~WorkbenchSignals() override;

signals:
    // A step of the auto-process helper has run (the reply text) and is
    // about to run (the undo-stack pointer before it).
    void vorlixExecute_Done(int manipulate_id, int autoProcess_id, QString warningMessage);
    void vorlixBefore_Excute(int manipulate_id, int autoProcess_id, int undoStackPointer);
    // The legend's curve names after curves came or went.
    void legendChangedSignal(QStringList candidateList);
    // Peak align: the undo stamp of a peak and of a split line, the cut point
    // found at a split line, and the rework window's lines and factors.
    void peakAlign_undoStamp(int interest_peakID, int undoStamp);
    void peakSplit_undoStamp(double splitLine_pos, int undoStamp);
    void peakSplit_got_cutPointIndex(double splitLine_pos, int cutPoint_index);
    void renew_SplitLines();
    void renew_MagnifyValue(int, double);
    void record_AllCutPointIndex();
    // The undo stack dropped its oldest snapshot: every stored stack pointer
    // moves down by one.
    void undoStack_full();
    void save_all_actions(QString path);
    void specialReworkWindowCreated(AnalyzeWindow*);
    void TOF_SIMS_FileOpened(QFileInfo, VorlixWorkbench*);
    void TOF_SIMS_PeakAssignmentOpened(QJsonArray assignmentJsonArray, VorlixWorkbench* initialVorlix);
    // The arrow keys A, R and Shift+R of the arrows window.
    void arrowCreated_byKeyA();
    void arrowRewind_byKeyR();
    void arrowShiftRewind_byKeyShiftR();
    // "Opening" before a file or folder dialog of the main window, "Closing"
    // after it: tool windows step down from the top meanwhile.
    void openSaveWarningDialogStatus(QString);
};
