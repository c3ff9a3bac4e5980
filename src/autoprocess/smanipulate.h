#pragma once

#include <QWidget>

class VorlixWorkbench;

// A step row of the auto-process helper, as far as the undo history and the
// working space go: the step's undo pointer follows the history when its
// oldest snapshots are dropped, and the chart before the step is kept in the
// working space as the step id + ".txt".
class SManipulate : public QWidget
{
    Q_OBJECT
public:
    SManipulate(VorlixWorkbench* mainWindow, int manipulateId, QWidget* parent = nullptr);

    int manipulate_id = 0;
    int undoStackPointer = -1;

public slots:
    void undoStackPointer_minus_one();
    void saveCurrentCurvesStatus_toDummyFile();
    void get_undoData_from_dummyFile(int id);

private:
    VorlixWorkbench* m_vorlix = nullptr;
};
