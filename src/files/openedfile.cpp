/*
 * Reads a regular file whole into memory, up to a limit, and decrypts it there on demand. read()
 * clears the old state, opens the file and passes its bytes, copied or mapped, to setBytes(),
 * which also restarts the decryption state. decrypt() then changes these same bytes, so what
 * bytes() and beginsLikeJson() see depends on whether it ran before. The two atomic counters are
 * shared by the whole process.
 */
#include "files/openedfile.h"

#include <QFile>
#include <algorithm>
#include <atomic>

#include "files/datafilecipher.h"
#include "files/qaesencryption.h"
#include "platform/freshmemory.h"

namespace {
constexpr int rawHeadSize = 64 * 1024;
std::atomic<quint64> reads{0};
std::atomic<quint64> decryptions{0};
} // namespace

OpenedFile::OpenedFile() = default;
OpenedFile::~OpenedFile() = default;

OpenedFile::Status OpenedFile::read(const QString& path, qint64 maxSize, RegularFile::Links links,
                                    Access access)
{
    // The old bytes may still point into the mapped pages, so they are dropped before the mapping
    // goes.
    setBytes(QByteArray());
    m_mapped.reset();
    m_tooLarge = false;
    auto file = std::make_unique<QFile>();
    m_refusal = RegularFile::open(path, links, file.get());
    if (m_refusal != RegularFile::Refusal::None)
        return Status::CannotOpen;
    const qint64 size = file->size();
    if (size > maxSize) {
        m_tooLarge = true;
        return Status::TooLarge;
    }
    ++reads;
    if (access == Access::Mapped && size > 0) {
        if (const uchar* pages = file->map(0, size)) {
            m_mapped = std::move(file);
            setBytes(QByteArray::fromRawData(reinterpret_cast<const char*>(pages), int(size)));
            return Status::Read;
        }
    }
    // The size is only where the reading starts: a file may grow while it
    // is read, and some report none at all, so at most maxSize + 1 bytes are
    // ever taken. One request into memory prepared for it is cheaper than
    // mapping the file, whose pages are then each touched for the first time.
    const qint64 limit = maxSize + 1;
    // One byte more than the reported size leaves room for the read that meets the end, so a file
    // of steady size needs no growth.
    QByteArray bytes(int(std::min(limit, std::max<qint64>(size + 1, 64 * 1024))),
                     Qt::Uninitialized);
    FreshMemory::prepareForWriting(bytes.constData(), bytes.constData() + bytes.size());
    qint64 done = 0;
    while (done < limit) {
        if (done == bytes.size())
            bytes.resize(int(std::min(limit, qint64(bytes.size()) * 2)));
        const qint64 got = file->read(bytes.data() + done, bytes.size() - done);
        if (got <= 0)
            break;
        done += got;
    }
    // The one byte taken beyond maxSize tells a file that grew past it from one that fits exactly.
    if (done > maxSize) {
        m_tooLarge = true;
        return Status::TooLarge;
    }
    bytes.truncate(int(done));
    setBytes(bytes);
    return Status::Read;
}

bool OpenedFile::refusedForItsKind() const
{
    return m_refusal != RegularFile::Refusal::None && m_refusal != RegularFile::Refusal::Missing &&
           m_refusal != RegularFile::Refusal::CannotOpen;
}

QString OpenedFile::problem(const QString& path) const
{
    if (m_tooLarge)
        return QStringLiteral("File is too large to open\n") + path;
    if (m_refusal == RegularFile::Refusal::None)
        return QString();
    return RegularFile::message(m_refusal, path);
}

void OpenedFile::setBytes(const QByteArray& bytes)
{
    m_bytes = bytes;
    m_rawHead = bytes.left(rawHeadSize);
    m_decrypted = false;
    m_decryptionFailed = false;
}

bool OpenedFile::decrypt()
{
    if (m_decrypted || m_decryptionFailed)
        return m_decrypted;
    ++decryptions;
    // data() gives m_bytes its own copy when it shares memory with m_rawHead or the mapped pages,
    // so neither of them is changed.
    if (!m_bytes.isEmpty() && !decodeDataBytesInPlace(m_bytes.data(), m_bytes.size())) {
        m_decryptionFailed = true;
        return false;
    }
    // The padding can be told only from the plain bytes, so the cut comes after the decoding.
    m_bytes.truncate(QAESEncryption::unpaddedSize(m_bytes, QAESEncryption::ISO));
    m_decrypted = true;
    return true;
}

bool OpenedFile::beginsLikeJson() const
{
    for (const char c : m_bytes) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        return c == '{';
    }
    return false;
}

quint64 OpenedFile::readCount()
{
    return reads;
}

quint64 OpenedFile::decryptionCount()
{
    return decryptions;
}
