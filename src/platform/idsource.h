#pragma once

#include <QString>
#include <QStringList>

// The one source of new unique ids (arrow ids): the 36-character text form of
// a random universally unique identifier, lower-case, without braces.
// Scripted ids come first, in order, so that tests write byte-comparable files.
class IdSource
{
public:
    static IdSource& instance();

    QString newId();

    void script(const QStringList& ids);
    void clearScript();

private:
    QStringList m_scripted;
};
