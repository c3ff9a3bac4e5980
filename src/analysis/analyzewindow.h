#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QScrollArea;
class VorlixWorkbench;

// The frame of the tool and analysis windows that the main window opens.
// Each is a top-level window owned by its main window (so none outlives the
// chart it works on) and tells the main window when it closes, through the
// clearing slot of its registry entry. A window either carries its own title
// or sits in a scroll area that is its visible frame.
class AnalyzeWindow : public QWidget
{
    Q_OBJECT
public:
    enum Frame { OwnFrame, ScrollFrame };
    enum CloseBehaviour { DeleteOnClose, HideOnClose };

    // clearingSlot: the main-window slot the close handler calls (null: none).
    AnalyzeWindow(VorlixWorkbench* vorlix, const QString& title, const char* clearingSlot,
                  Frame frame = OwnFrame, CloseBehaviour behaviour = DeleteOnClose);

    VorlixWorkbench* vorlix() const { return m_vorlix; }
    // The top-level widget that carries the window title.
    QWidget* frame() const;
    // The settings object last given to loadJsonObject.
    QJsonObject loadedSettings() const { return m_loadedSettings; }

    void setParentTabWindow(AnalyzeWindow* tabWindow) { m_parentTabWindow = tabWindow; }
    AnalyzeWindow* parentTabWindow() const { return m_parentTabWindow; }

public slots:
    // Shows the visible frame.
    void showFrame();
    void loadJsonObject(QJsonObject settings);
    // "Opening": a dialog of the main window opens, so this window goes
    // below it; "Closing": it comes back on top.
    virtual void changeWindowStaysOnTopFlag(QString status);
    void disconnectOpenSaveWarningDialogStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs once when the frame closes, before it goes.
    virtual void windowClosing();

private:
    VorlixWorkbench* m_vorlix = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    const char* m_clearingSlot = nullptr;
    QJsonObject m_loadedSettings;
    QPointer<AnalyzeWindow> m_parentTabWindow;
};
