#pragma once

#include <QString>
#include <QWidget>

class VorlixWorkbench;

// The frame of the rework windows, as far as the undo history goes: the
// window takes an undo stamp when it opens, keeps it naming the same
// snapshot while the history drops its oldest ones, and its close box
// cancels the rework by loading back the chart saved before it started.
class ReworkWindow : public QWidget
{
    Q_OBJECT
public:
    // mainWindow is the main window whose curves are reworked.
    explicit ReworkWindow(QWidget* mainWindow, QWidget* parent = nullptr);

    VorlixWorkbench* vorlix() const { return m_vorlix; }
    int undoStamp = -1;

public slots:
    void undoStamp_minus_one();
    void set_undoStamp(int undoStamp);

signals:
    void reworkWindow_closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A new window opens by the main window's bars, not over them.
    void showEvent(QShowEvent* event) override;

private:
    VorlixWorkbench* m_vorlix = nullptr;
};
