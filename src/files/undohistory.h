#pragma once

#include <QString>
#include <QVector>

// The list of undo snapshots and its pointer. Index 0 is the oldest. Right
// after a push the pointer is one past the newest (the chart shows a state
// that is not stored); after a restore it names the restored snapshot.
template <typename Snapshot> class UndoHistory
{
public:
    static constexpr int capacity = 100;

    int count() const { return m_snapshots.size(); }
    int pointer() const { return m_pointer; }
    bool isEmpty() const { return m_snapshots.isEmpty(); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    const Snapshot& at(int index) const { return m_snapshots.at(index); }
    const Snapshot& newest() const { return m_snapshots.constLast(); }

    // Drops the snapshots above the pointer (the pointer's own stays), makes
    // room by dropping the oldest when full, appends, and points one past
    // the newest. Returns whether the oldest was dropped.
    bool push(Snapshot snapshot)
    {
        while (m_pointer < count() - 1)
            m_snapshots.removeLast();
        const bool droppedOldest = count() >= capacity;
        if (droppedOldest)
            m_snapshots.removeFirst();
        m_snapshots.append(std::move(snapshot));
        m_pointer = count();
        return droppedOldest;
    }

    // One less for "Undo", one more for anything else; no bounds.
    int step(const QString& op)
    {
        m_pointer += op == QLatin1String("Undo") ? -1 : 1;
        return m_pointer;
    }
    bool canUndo() const { return m_pointer > 0; }
    bool canRedo() const { return m_pointer < count() - 1; }

    void setPointer(int pointer) { m_pointer = pointer; }
    // Only to an existing snapshot; returns whether it moved.
    bool setPointerWithin(int pointer)
    {
        if (!contains(pointer))
            return false;
        m_pointer = pointer;
        return true;
    }

    void removeNewest()
    {
        if (!m_snapshots.isEmpty())
            m_snapshots.removeLast();
    }
    void clear()
    {
        m_snapshots.clear();
        m_pointer = 0;
    }

private:
    QVector<Snapshot> m_snapshots;
    int m_pointer = 0;
};
