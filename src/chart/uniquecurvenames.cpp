/*
 * Splits names into a stem and a count of trailing "~", so that finding a free name is a search
 * over integers. The constructor records the counts in use, and take adds each count it gives out.
 */
#include "chart/uniquecurvenames.h"

namespace {
int trailingTildes(const QString& name)
{
    int count = 0;
    for (int i = name.size() - 1; i >= 0 && name.at(i) == QLatin1Char('~'); --i)
        ++count;
    return count;
}
} // namespace

UniqueCurveNames::UniqueCurveNames(const QStringList& namesInUse)
{
    for (const QString& name : namesInUse) {
        const int tildes = trailingTildes(name);
        m_inUse[name.left(name.size() - tildes)].insert(tildes);
    }
}

QString UniqueCurveNames::take(const QString& name)
{
    const int asked = trailingTildes(name);
    const QString stem = name.left(name.size() - asked);
    const QPair<QString, int> key(stem, asked);
    QSet<int>& inUse = m_inUse[stem];
    // Every count of added "~" below the counter is known to be taken.
    int added = m_tildesTaken.value(key, 0);
    // With "a" and "a~" in use, asking for "a" stops at added = 2 and returns "a~~"; the counter
    // then starts at 3.
    while (inUse.contains(asked + added))
        ++added;
    m_tildesTaken.insert(key, added + 1);
    inUse.insert(asked + added);
    QString candidate = stem;
    candidate.resize(stem.size() + asked + added, QLatin1Char('~'));
    return candidate;
}
