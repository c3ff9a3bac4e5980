#pragma once

#include <QString>
#include <QVector>

#include "files/undohistory.h"
#include "files/undorecordinghold.h"
#include "files/undosnapshot.h"

// The undo state of a main window: the snapshot history, the pause level,
// the disabled and restoring flags, the multi-curve and recording holds,
// and the entries of the history menu. Taking and restoring snapshots is
// the chart's work; this class decides whether a snapshot is recorded and
// keeps what is recorded.
class UndoService
{
public:
    UndoHistory<UndoSnapshot> history;

    // --- Pauses: each pause() opens one, each resume() closes one ---
    int pauseLevel() const { return m_pauseLevel; }
    bool paused() const { return m_pauseLevel > 0; }
    void pause() { ++m_pauseLevel; }
    void resume()
    {
        if (m_pauseLevel > 0)
            --m_pauseLevel;
    }
    // A restore brings the chart back to a recorded state: a pause left open
    // by a failed operation must not keep the history shut for good.
    void endAllPauses() { m_pauseLevel = 0; }

    // Opens one pause for as long as it lives and then puts the level back to
    // the one it found, whatever way the scope is left and whatever the code
    // inside did to the level (a restore ends every pause; a forgotten
    // resume() holds one too many).
    class PauseScope
    {
    public:
        explicit PauseScope(UndoService& undo) : m_undo(undo), m_found(undo.m_pauseLevel)
        {
            m_undo.pause();
        }
        ~PauseScope() { m_undo.m_pauseLevel = m_found; }
        int levelFound() const { return m_found; }
        PauseScope(const PauseScope&) = delete;
        PauseScope& operator=(const PauseScope&) = delete;

    private:
        UndoService& m_undo;
        const int m_found;
    };

    // --- Flags and holds ---
    bool disabled = false;
    // Set while a snapshot is put back on the chart.
    bool restoring = false;
    // Held by operations that loop over several curves, so that the pushes
    // of their single steps are skipped.
    bool multiCurveOperating = false;
    // Held by compound edits while they call operations that would record
    // their own snapshots; taken with an UndoRecordingHold.
    int& recordingHold() { return m_recordingHold; }
    int recordingHoldDepth() const { return m_recordingHold; }

    // Whether a snapshot asked for now is recorded.
    bool records() const
    {
        return !disabled && m_pauseLevel == 0 && !multiCurveOperating && m_recordingHold == 0 &&
               !restoring;
    }

    // --- The history menu: newest first, the current one checked ---
    struct MenuEntry
    {
        QString text;
        int index = 0;
        bool current = false;
    };
    QVector<MenuEntry> menuEntries() const;
    // The action text recorded with the snapshot at that index.
    QString actionTextAt(int index) const;

private:
    int m_pauseLevel = 0;
    int m_recordingHold = 0;
};
