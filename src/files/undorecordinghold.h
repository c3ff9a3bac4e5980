#pragma once

// Keeps undo recording off for as long as it lives. Holds count: an inner
// compound edit that takes and drops its own hold leaves an outer one in
// force, and every way out of a scope gives back exactly what it took.
class UndoRecordingHold
{
public:
    explicit UndoRecordingHold(int& depth) : m_depth(depth) { ++m_depth; }
    ~UndoRecordingHold()
    {
        if (m_depth > 0)
            --m_depth;
    }
    UndoRecordingHold(const UndoRecordingHold&) = delete;
    UndoRecordingHold& operator=(const UndoRecordingHold&) = delete;

private:
    int& m_depth;
};
