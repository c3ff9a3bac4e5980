#pragma once

#include <QJsonObject>
#include <QString>

#include "files/projectdocument.h"
#include "files/regularfile.h"

class OpenedFile;

// Reading the program's JSON files, plain or encrypted with the data-file
// cipher. Files are bounded in size; a file that does not open, does not
// decrypt or parse, or holds no object gives nothing, and the caller decides.
class JsonFileReader
{
public:
    static constexpr qint64 maxFileSize = qint64(1536) << 20;

    enum class Outcome { Read, CannotOpen, TooLarge, NotAnObject };

    // The file's top-level object; with doDecode the bytes are decrypted first.
    // With splitCurveData the point lists of "curveList" come apart (see
    // ProjectDocument::parse).
    // A file named by another file is read with links NotFollowed.
    static Outcome read(const QString& filePath, bool doDecode, bool splitCurveData,
                        ProjectDocument::Parsed* result,
                        RegularFile::Links links = RegularFile::Links::Followed);
    // The same over a file already read: with doDecode it is decrypted (in
    // place, once); without it, its bytes as they are now are parsed.
    static Outcome parse(OpenedFile& file, bool doDecode, bool splitCurveData,
                         ProjectDocument::Parsed* result);
};

// The top-level object of a JSON file, empty when the file yields none.
QJsonObject readJsonObject_fromFile(const QString& filePath, bool doDecode,
                                    RegularFile::Links links = RegularFile::Links::Followed);
