#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>

#include "plot/chartwidget.h"

// One undo snapshot: each curve's key (its name and whole state, see
// SnapshotKey) to its points. A curve that did not change since the
// snapshot before shares that snapshot's points, so a long history of an
// unchanged chart costs about one copy of the curves. Stored points are
// never changed; a restore gives each new graph its own copy.
struct UndoSnapshot
{
    QMap<QString, QSharedPointer<const QCPGraphDataContainer>> curves;
    int indexWidth = 3; // of the index in front of every key
};
