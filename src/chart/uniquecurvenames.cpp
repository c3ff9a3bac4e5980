#include "chart/uniquecurvenames.h"

UniqueCurveNames::UniqueCurveNames(const QStringList& namesInUse)
    : m_inUse(namesInUse.cbegin(), namesInUse.cend())
{
}

QString UniqueCurveNames::take(const QString& name)
{
    // Every count of "~" below the counter is known to be taken.
    int tildes = m_tildesTaken.value(name, 0);
    QString candidate = name + QString(tildes, QLatin1Char('~'));
    while (m_inUse.contains(candidate)) {
        candidate += QLatin1Char('~');
        ++tildes;
    }
    m_tildesTaken.insert(name, tildes + 1);
    m_inUse.insert(candidate);
    return candidate;
}
