#include "files/openedfile.h"

#include <QFile>
#include <atomic>

#include "files/datafilecipher.h"
#include "files/qaesencryption.h"
#include "platform/freshmemory.h"

namespace {
constexpr int rawHeadSize = 64 * 1024;
std::atomic<quint64> reads{0};
std::atomic<quint64> decryptions{0};
} // namespace

OpenedFile::Status OpenedFile::read(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::CannotOpen;
    const qint64 size = file.size();
    if (size > maxSize)
        return Status::TooLarge;
    ++reads;
    if (size <= 0) {
        // Files of unknown size (pipes, special files) are read as they come.
        setBytes(file.readAll());
        return Status::Read;
    }
    // One request into memory prepared for it: cheaper than mapping the
    // file, whose pages are then each touched for the first time.
    QByteArray bytes(int(size), Qt::Uninitialized);
    FreshMemory::prepareForWriting(bytes.constData(), bytes.constData() + size);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(bytes.data() + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(int(done));
    setBytes(bytes);
    return Status::Read;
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
    if (!m_bytes.isEmpty() && !decodeDataBytesInPlace(m_bytes.data(), m_bytes.size())) {
        m_decryptionFailed = true;
        return false;
    }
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
