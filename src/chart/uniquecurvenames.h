#pragma once

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// Makes curve names unique against the names in use: a name already taken
// gets "~" appended until it is free (the fewest that free it), and the name
// given out is taken from then on. A counter per name remembers how many "~"
// are already taken, so a thousand columns of one name cost a thousand
// look-ups, not a million comparisons. Names are kept as the text before
// their trailing "~" and the count of those, so that names of thousands of
// "~" are never hashed or compared whole.
class UniqueCurveNames
{
public:
    explicit UniqueCurveNames(const QStringList& namesInUse = {});

    QString take(const QString& name);

private:
    QHash<QString, QSet<int>> m_inUse;          // text before the "~" -> counts of "~" in use
    QHash<QPair<QString, int>, int> m_tildesTaken; // asked name -> "~" added below which all are taken
};
