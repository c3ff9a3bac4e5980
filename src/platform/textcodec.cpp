/*
 * Tells UTF-8 from Windows-1252, decodes either into a QString, splits bytes into lines and writes
 * files by way of a temporary one. decode runs isValidUtf8 over the whole input first, since one
 * bad sequence switches all of it to Windows-1252. writeFile is writeFileInPieces with a single
 * piece; there, Kept files go through QSaveFile, while Scratch files on Unix take a temporary file
 * and a rename without a wait. Nothing is remembered between calls: nextLine carries its position
 * in the caller's pos.
 */
#include "platform/textcodec.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#endif

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five holes map to
// the C1 controls, as Windows' own conversion does.
const char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

bool TextCodec::isValidUtf8(const char* data, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    while (p < end) {
        // Plain ASCII runs, eight bytes at a time.
        while (end - p >= 8) {
            // memcpy, because p need not be aligned for a quint64. A set top bit in any of the
            // eight bytes means a non-ASCII byte among them, and the code below goes on byte by
            // byte.
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned int codePoint;
        // C0 and C1 could only start overlong forms, F5 and above lie beyond U+10FFFF, and 80 to
        // BF are continuation bytes, so none of these may lead a sequence.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            codePoint = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            codePoint = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            codePoint = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the data is invalid; the test also keeps p[i] below
        // inside the buffer.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC,
            // the euro sign.
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
        if ((extra == 2 && codePoint < 0x800) || (extra == 3 && codePoint < 0x10000) ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
            return false;
        p += extra + 1;
    }
    return true;
}

QString TextCodec::decodeWindows1252(const char* data, qsizetype size)
{
    QString text(int(size), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        // One byte gives one character, so the sizes match: 0x80 takes table entry 0 (U+20AC),
        // while 0xC5 stays U+00C5.
        out[i] = (c >= 0x80 && c < 0xA0) ? QChar(cp1252High[c - 0x80]) : QChar(c);
    }
    return text;
}

QString TextCodec::decode(const char* data, qsizetype size)
{
    if (!isValidUtf8(data, size))
        return decodeWindows1252(data, size);
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        data += 3;
        size -= 3;
    }
    return QString::fromUtf8(data, int(size));
}

// The line is not copied: lineBegin points into bytes and holds only while bytes is unchanged. For
// "a\r\nb" the first call gives "a" and moves pos to 3, the second gives "b" and moves it to 4,
// the third returns false. No empty line is reported after a final line end.
bool TextCodec::nextLine(const QByteArray& bytes, qsizetype& pos, const char** lineBegin,
                         qsizetype* lineSize)
{
    const qsizetype size = bytes.size();
    if (pos >= size)
        return false;
    const char* begin = bytes.constData() + pos;
    const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', size_t(size - pos)));
    qsizetype length = newline ? newline - begin : size - pos;
    pos += newline ? length + 1 : length;
    if (length > 0 && begin[length - 1] == '\r')
        --length;
    *lineBegin = begin;
    *lineSize = length;
    return true;
}

void TextCodec::endLinesAtLoneCarriageReturns(QByteArray& bytes)
{
    // Searching through constData avoids a detach; only bytes.data() further down may copy, once a
    // lone CR is known to exist.
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    const char* p = begin;
    while ((p = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p))))) {
        if (p + 1 == end || p[1] != '\n')
            break;
        p += 2;
    }
    if (!p)
        return;
    // The first lone CR is at p; from there on every lone one changes.
    char* data = bytes.data() + (p - begin);
    char* const last = bytes.data() + bytes.size();
    // data[1] has not been changed yet when it is looked at, so CR CR LF becomes LF CR LF and the
    // pair stays whole.
    for (; data < last; ++data)
        if (*data == '\r' && (data + 1 == last || data[1] != '\n'))
            *data = '\n';
}

// The last line gets its line end too; an empty list gives empty bytes.
QByteArray TextCodec::crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool TextCodec::writeFile(const QString& path, const QByteArray& bytes, QString* error,
                          Durability durability)
{
    return writeFileInPieces(
        path, [&bytes](const Put& put) { return put(bytes); }, error, durability);
}

bool TextCodec::writeFileInPieces(const QString& path,
                                  const std::function<bool(const Put&)>& pieces, QString* error,
                                  Durability durability)
{
    // A piece counts as put only when the file took all of its bytes.
    const auto putInto = [](QFileDevice& file) {
        return [&file](const QByteArray& piece) { return file.write(piece) == piece.size(); };
    };
#ifdef Q_OS_UNIX
    if (durability == Durability::Scratch) {
        // The same new file and rename as QSaveFile, without its wait for the disk.
        QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
        // The temporary file lies beside path, so the rename stays within one folder. On any
        // failure the destructor removes it and the old file is untouched.
        const bool written = file.open() && pieces(putInto(file)) && file.flush();
        if (written) {
            file.close();
            if (::rename(QFile::encodeName(file.fileName()).constData(),
                         QFile::encodeName(path).constData()) == 0) {
                // The file now belongs under path, so the temporary object must give up removing
                // it.
                file.setAutoRemove(false);
                return true;
            }
        }
        // A failed rename leaves its reason in errno, a failed open or write in the file object.
        if (error)
            *error = written || file.error() == QFileDevice::NoError
                         ? QString::fromLocal8Bit(std::strerror(errno))
                         : file.errorString();
        return false;
    }
#else
    Q_UNUSED(durability)
#endif
    QSaveFile file(path);
    const auto fail = [&]() {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    const auto put = [&file](const QByteArray& piece) {
        if (file.write(piece) != piece.size())
            return false;
#if defined(Q_OS_LINUX)
        // The disk starts on each piece at once, so that the commit's wait
        // for it is for the last piece only, not for the whole file.
        if (file.handle() >= 0)
            ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        return true;
    };
    // The error text is taken before cancelWriting, which sets an error of its own.
    if (!pieces(put)) {
        fail();
        file.cancelWriting();
        return false;
    }
    // Only commit replaces the old file; fail runs, and fills error, just when commit returns
    // false.
    return file.commit() || fail();
}

bool TextCodec::moveOver(const QString& from, const QString& target)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    // Reached where rename does not replace an existing file. QFile::rename refuses to overwrite,
    // so the target has to go first; if it cannot be removed, from is not moved.
    return (!QFileInfo::exists(target) || QFile::remove(target)) && QFile::rename(from, target);
}
