#pragma once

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

public slots:
    void Vorlix_Renewed_LegendNameList(QStringList nameList);
    void changeWindowStaysOnTopFlag(QString status);

signals:
    void sAutoProcesserClosed(int autoProcess_id);
    void manipulateExecute(int manipulate_id, int autoProcess_id, QStringList manipulateDetail);

protected:
    void closeEvent(QCloseEvent* event) override;
};
