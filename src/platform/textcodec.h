#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text as the program reads and writes it: files are written as UTF-8, and a
// file that is not valid UTF-8 (older files from Windows installations) is
// read as Windows-1252, so a unit such as "Å" survives. Lines written with
// CRLF get an explicit "\r\n" on every platform.
class TextCodec
{
public:
    static bool isValidUtf8(const char* data, qsizetype size);
    static bool isValidUtf8(const QByteArray& bytes)
    {
        return isValidUtf8(bytes.constData(), bytes.size());
    }
    // UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is
    // dropped), else Windows-1252.
    static QString decode(const char* data, qsizetype size);
    static QString decode(const QByteArray& bytes)
    {
        return decode(bytes.constData(), bytes.size());
    }
    static QString decodeWindows1252(const char* data, qsizetype size);

    // The next line of bytes from pos, without its "\n" or "\r\n"; pos moves past the line end.
    // Returns false when pos is already at the end.
    static bool nextLine(const QByteArray& bytes, qsizetype& pos, const char** lineBegin,
                         qsizetype* lineSize);

    // Turns every CR that no LF follows into an LF, so that old Mac files
    // (lines ended by a lone CR) read line by line like the others. Leaves
    // the bytes untouched, and unshared, when they hold no lone CR.
    static void endLinesAtLoneCarriageReturns(QByteArray& bytes);

    // Text with each line ended by "\r\n", as UTF-8.
    static QByteArray crlfLines(const QStringList& lines);

    // How a written file is kept: a file the user keeps waits until the disk
    // holds it; a scratch copy of the working space (often a hundred
    // megabytes, written before every step) waits for nothing.
    enum class Durability { Kept, Scratch };
    // Writes the bytes as a new file that then takes the old one's place, so
    // a failed write leaves an old file as it was.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                          Durability durability = Durability::Kept);
    // The same for bytes made piece by piece: pieces(put) hands each piece to
    // put in order (from any thread, one at a time) and returns whether all
    // were made; the file is written as they come.
    using Put = std::function<bool(const QByteArray&)>;
    static bool writeFileInPieces(const QString& path,
                                  const std::function<bool(const Put&)>& pieces,
                                  QString* error = nullptr,
                                  Durability durability = Durability::Kept);
    // A file written in full elsewhere on the same disk takes the place of
    // target (at once where the system allows it; elsewhere the old one goes
    // first). False, with the new file left where it was, on failure.
    static bool moveOver(const QString& from, const QString& target);
};
