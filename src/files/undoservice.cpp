/*
 * Builds the history menu from the recorded snapshots, reading each entry's text back out of the
 * snapshot's first curve key.
 */
#include "files/undoservice.h"

#include "files/snapshotkey.h"

QString UndoService::actionTextAt(int index) const
{
    if (!history.contains(index))
        return QString();
    const UndoSnapshot& snapshot = history.at(index);
    return snapshot.curves.isEmpty()
               ? QString()
               : SnapshotKey::actionTextOf(snapshot.curves.firstKey(), snapshot.indexWidth);
}

QVector<UndoService::MenuEntry> UndoService::menuEntries() const
{
    QVector<MenuEntry> entries;
    entries.reserve(history.count());
    // Right after a third snapshot is pushed the pointer is 3, so entries 2, 1 and 0 are all
    // unmarked.
    for (int i = history.count() - 1; i >= 0; --i)
        entries.append({actionTextAt(i), i, i == history.pointer()});
    return entries;
}
