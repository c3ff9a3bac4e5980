#pragma once

#include <QHash>
#include <QVector>

class QCPGraph;

// The keys of curves that stay as they are (a panel's working copies), each
// curve's keys side by side in one block. A pass that maps them into the
// curves drawn from those copies reads 8 bytes a point instead of a copy's
// 16, and, knowing they are numbers in order, checks a map at a few keys
// instead of at every one.
class KeyColumns
{
public:
    struct Column
    {
        QVector<double> keys;
        // Every key a number and none below the one before it.
        bool ordered = false;
    };

    // Keeps the graph's keys as they are now, in place of any kept before.
    void take(const QCPGraph* graph);
    void clear();
    // The keys kept of the graph, while it still has as many points; else null.
    const Column* find(const QCPGraph* graph) const;

private:
    QHash<const QCPGraph*, Column> m_columns;
};
