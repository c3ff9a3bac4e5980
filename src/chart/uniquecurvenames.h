#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Makes curve names unique against the names in use: a name already taken
// gets "~" appended until it is free (the fewest that free it), and the name
// given out is taken from then on. A counter per name remembers how many "~"
// are already taken, so a thousand columns of one name cost a thousand
// look-ups, not a million comparisons.
class UniqueCurveNames
{
public:
    explicit UniqueCurveNames(const QStringList& namesInUse = {});

    QString take(const QString& name);

private:
    QSet<QString> m_inUse;
    QHash<QString, int> m_tildesTaken;
};
