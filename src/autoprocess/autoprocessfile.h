#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The auto-process file: the first line "auto-process file", one line per
// step ("id,source,process,destination"), then "auto align method:" with the
// align method's text and "Use API method:" with the service model. Written
// as UTF-8, every line ended by an explicit "\r\n"; read with any line ends,
// each line simplified, as UTF-8 or, when the bytes are not UTF-8, as
// Windows-1252. Fields are not quoted, so a field holding "," or a line
// break cannot be written.
class AutoProcessFile
{
public:
    static const QString firstLine; // "auto-process file"
    static const QString methodKey; // "auto align method:"
    static const QString modelKey;  // "Use API method:"
    // Larger files are not read.
    static constexpr qsizetype maxFileSize = 4 * 1024 * 1024;

    struct Step
    {
        QString id;
        QString source;
        QString process;
        QString destination;
    };

    // The refusal of a chain that cannot be written: names the first step
    // with a field holding "," or a line break; empty when all can be.
    static QString refusal(const QList<Step>& steps);
    // The file's bytes; call refusal() first.
    static QByteArray encode(const QList<Step>& steps, const QString& alignMethod,
                             const QString& apiModel);

    struct Content
    {
        // False when the first line is not "auto-process file"; an empty
        // file counts as one, with nothing in it.
        bool recognized = false;
        QList<Step> steps;
        bool hasAlignMethod = false;
        QString alignMethod;
        bool hasApiModel = false;
        QString apiModel;
        // The bytes were not UTF-8 and were read as Windows-1252.
        bool legacyEncoding = false;
    };
    // Empty lines are skipped; a step line with fewer than four fields gets
    // empty texts for the missing ones; reading ends at the model line.
    static Content decode(const QByteArray& bytes);

    // The align-method item a file's text selects: the first item that
    // begins with the text; for a file in the old encoding, whose non-Latin
    // part is garbled, the first item whose text before " - " equals the
    // text's. -1 when none matches.
    static int alignMethodIndex(const QStringList& items, const QString& text, bool legacyEncoding);
};
