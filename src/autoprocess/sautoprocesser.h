#pragma once

#include <QMap>
#include <QStringList>
#include <QWidget>

class VorlixWorkbench;

// The auto-process helper window. Placeholder until its subsystem lands: it
// opens with its id and the legend's curve names, deletes itself when
// closed and says so, so that the main window lets another one open.
class SAutoProcesser : public QWidget
{
    Q_OBJECT
public:
    SAutoProcesser(VorlixWorkbench* vorlix, int autoProcessId, QStringList curveNames);

    int autoProcess_id = 0;
    QStringList curveNames;

    // (least form) The main window's answers to this helper's steps: the
    // undo stamp of the step being played and its reply text.
    int lastBeforeDoneManipulateId = -1;
    int lastUndoStackPointer = -1;
    int lastDoneManipulateId = -1;
    QString lastDoneMessage;

    // (least form) The source curve names of this helper's steps by step id,
    // until the helper holds step rows of its own.
    QMap<int, QString> stepSourceNames;
    // The dash id of the source curve of a step; "N/A" for a step it does not hold.
    QString getSrcCurveId_byActionId(int actionId) const;

public slots:
    void Vorlix_Renewed_LegendNameList(QStringList nameList);
    void changeWindowStaysOnTopFlag(QString status);
    // (least form) Answers meant for another helper are left alone.
    void setVorlix_BeforeDone_State(int manipulate_id, int autoProcess_id, int undoStackPointer);
    void setVorlix_Done_Message(int manipulate_id, int autoProcess_id, QString doneMessage);

signals:
    void sAutoProcesserClosed(int autoProcess_id);
    void manipulateExecute(int manipulate_id, int autoProcess_id, QStringList manipulateDetail);

protected:
    void closeEvent(QCloseEvent* event) override;
};
