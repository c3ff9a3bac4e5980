#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The API mapping table file: the alignment service knows the curves under
// names of its own. The first line reads "API Mapping Table" (compared
// simplified); every later line is "local name,service name", split at ","
// with both fields taken as they stand, blanks included. Read with LF or
// CRLF line ends, as UTF-8 or, when the bytes are not UTF-8, as
// Windows-1252 (files written on Windows installations).
class ApiMappingTable
{
public:
    static const QString firstLine; // "API Mapping Table"
    // Larger files are not read: no table of curve names comes near it.
    static constexpr qsizetype maxFileSize = 4 * 1024 * 1024;

    struct Entry
    {
        QString localName;
        QString apiName;
    };
    struct Content
    {
        // False when the first line is not the table's; an empty file
        // counts as a table without entries.
        bool recognized = false;
        QList<Entry> entries;
        // Lines with fewer than two fields (an empty line, a line without
        // ","), which name no pair and are left out.
        int skippedLines = 0;
    };
    // Fields after the second are ignored.
    static Content decode(const QByteArray& bytes);

    // The entries join the two tables (service name to local name, local
    // name to service name); a later entry replaces the value of an earlier
    // one with the same key, and keys the entries do not name stay.
    static void addTo(const QList<Entry>& entries, QJsonObject* apiToLocal,
                      QJsonObject* localToApi);
    // A step's curve in local terms: the table's value when the name is one
    // of its keys, else the name as it stands.
    static QString localName(const QJsonObject& apiToLocal, const QString& curveName);
};
