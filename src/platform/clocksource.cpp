/*
 * Hands out scripted times until the list runs dry, then the system clock; a scripted entry serves
 * one now() call.
 */
#include "platform/clocksource.h"

ClockSource& ClockSource::instance()
{
    static ClockSource source;
    return source;
}

QDateTime ClockSource::now()
{
    if (!m_scripted.isEmpty())
        return m_scripted.takeFirst();
    return QDateTime::currentDateTime();
}

void ClockSource::script(const QVector<QDateTime>& times)
{
    m_scripted = times;
}

void ClockSource::clearScript()
{
    m_scripted.clear();
}
