#pragma once

#include "app/vorlixworkbench.h"

// Keeps the main window's undo pushes paused while a panel calculates, so
// that dragging a slider adds no undo snapshots; every way out of the
// calculation resumes them.
class ReworkUndoPause
{
public:
    explicit ReworkUndoPause(VorlixWorkbench* vorlix) : m_vorlix(vorlix)
    {
        if (m_vorlix)
            m_vorlix->setUndoPause(true);
    }
    ~ReworkUndoPause()
    {
        if (m_vorlix)
            m_vorlix->setUndoPause(false);
    }
    ReworkUndoPause(const ReworkUndoPause&) = delete;
    ReworkUndoPause& operator=(const ReworkUndoPause&) = delete;

private:
    VorlixWorkbench* m_vorlix;
};
