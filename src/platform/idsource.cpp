/*
 * Hands out ids from a queue that each call shortens and script() replaces whole, falling back to
 * random ones.
 */
#include "platform/idsource.h"

#include <QUuid>

IdSource& IdSource::instance()
{
    static IdSource source;
    return source;
}

QString IdSource::newId()
{
    if (!m_scripted.isEmpty())
        return m_scripted.takeFirst();
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void IdSource::script(const QStringList& ids)
{
    m_scripted = ids;
}

void IdSource::clearScript()
{
    m_scripted.clear();
}
