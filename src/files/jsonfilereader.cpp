/*
 * Loads a file's bytes up to a size limit, then optionally decrypts them and parses them into the
 * caller's result. The second stage also serves callers that already hold the bytes.
 */
#include "files/jsonfilereader.h"

#include <QDebug>

#include "files/openedfile.h"
#include "platform/debugchannel.h"

JsonFileReader::Outcome JsonFileReader::read(const QString& filePath, bool doDecode,
                                             bool splitCurveData, ProjectDocument::Parsed* result,
                                             RegularFile::Links links)
{
    OpenedFile file;
    // The limit is 1536 * 1048576 = 1610612736 bytes, or 1.5 GiB.
    switch (file.read(filePath, maxFileSize, links)) {
    case OpenedFile::Status::CannotOpen:
        qCDebug(lcTrace).noquote() << "File cannot be opened: " + filePath;
        return Outcome::CannotOpen;
    case OpenedFile::Status::TooLarge:
        return Outcome::TooLarge;
    case OpenedFile::Status::Read:
        break;
    }
    return parse(file, doDecode, splitCurveData, result);
}

JsonFileReader::Outcome JsonFileReader::parse(OpenedFile& file, bool doDecode, bool splitCurveData,
                                              ProjectDocument::Parsed* result)
{
    // Decryption must come first, because the parser takes whatever bytes the file then holds. Its
    // failure shares an outcome with unparsable content, so callers cannot tell them apart.
    if (doDecode && !file.decrypt())
        return Outcome::NotAnObject;
    if (!ProjectDocument::parse(file.bytes(), result, splitCurveData))
        return Outcome::NotAnObject;
    return Outcome::Read;
}

QJsonObject readJsonObject_fromFile(const QString& filePath, bool doDecode,
                                    RegularFile::Links links)
{
    ProjectDocument::Parsed parsed;
    // Every failure collapses to an empty object here, so an unopenable file looks the same as one
    // holding {}.
    if (JsonFileReader::read(filePath, doDecode, false, &parsed, links) !=
        JsonFileReader::Outcome::Read)
        return QJsonObject();
    return parsed.top;
}
