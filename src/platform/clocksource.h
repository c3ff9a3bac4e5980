#pragma once

#include <QDateTime>
#include <QVector>

// The one source of the wall-clock time that files record (the time stamps of
// the arrow statistics). Scripted times come first, in order, so that tests
// write byte-comparable files; then the local time.
class ClockSource
{
public:
    static ClockSource& instance();

    QDateTime now();

    void script(const QVector<QDateTime>& times);
    void clearScript();

private:
    QVector<QDateTime> m_scripted;
};
