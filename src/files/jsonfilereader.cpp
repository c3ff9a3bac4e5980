#include "files/jsonfilereader.h"

#include <QDebug>
#include <QFile>

#include "files/datafilecipher.h"
#include "files/qaesencryption.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// The bytes of a file in memory of their own. Large files go into anonymous
// memory with huge pages, where the system allows them, since a fault per
// small page costs more than reading the file.
class FileBytes
{
public:
    ~FileBytes()
    {
#ifdef Q_OS_LINUX
        if (m_mapped)
            munmap(m_mapped, size_t(m_capacity));
#endif
    }

    bool read(QFile& file)
    {
        const qint64 size = file.size();
#ifdef Q_OS_LINUX
        if (size >= (qint64(16) << 20)) {
            void* memory = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory != MAP_FAILED) {
                madvise(memory, size_t(size), MADV_HUGEPAGE);
                m_mapped = static_cast<char*>(memory);
                m_capacity = size;
                m_size = 0;
                while (m_size < size) {
                    const qint64 n = file.read(m_mapped + m_size, size - m_size);
                    if (n <= 0)
                        break;
                    m_size += n;
                }
                return m_size == size;
            }
        }
#endif
        m_bytes = file.readAll();
        return true;
    }

    char* data() { return m_mapped ? m_mapped : m_bytes.data(); }
    qint64 size() const { return m_mapped ? m_size : m_bytes.size(); }
    void truncate(qint64 size)
    {
        if (m_mapped)
            m_size = size;
        else
            m_bytes.truncate(int(size));
    }
    // A view of the bytes, valid while this object lives.
    QByteArray view() { return m_mapped ? QByteArray::fromRawData(m_mapped, int(m_size)) : m_bytes; }

private:
    QByteArray m_bytes;
    char* m_mapped = nullptr;
    qint64 m_capacity = 0;
    qint64 m_size = 0;
};

} // namespace

JsonFileReader::Outcome JsonFileReader::read(const QString& filePath, bool doDecode,
                                             bool splitCurveData, ProjectDocument::Parsed* result)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "File cannot open: " + filePath;
        return Outcome::CannotOpen;
    }
    if (file.size() > maxFileSize)
        return Outcome::TooLarge;
    FileBytes bytes;
    if (!bytes.read(file))
        return Outcome::CannotOpen;
    file.close();
    if (doDecode && bytes.size() > 0) {
        if (!decodeDataBytesInPlace(bytes.data(), bytes.size()))
            return Outcome::NotAnObject;
        bytes.truncate(QAESEncryption::unpaddedSize(bytes.view(), QAESEncryption::ISO));
    }
    if (!ProjectDocument::parse(bytes.view(), result, splitCurveData))
        return Outcome::NotAnObject;
    return Outcome::Read;
}

QJsonObject readJsonObject_fromFile(const QString& filePath, bool doDecode)
{
    ProjectDocument::Parsed parsed;
    if (JsonFileReader::read(filePath, doDecode, false, &parsed) != JsonFileReader::Outcome::Read)
        return QJsonObject();
    return parsed.top;
}
