#include "files/datafilewriter.h"

#include "files/datafilecipher.h"

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#endif

namespace {
// Pieces handed over and not yet written: enough to keep every side busy,
// few enough that a large document never sits in memory.
constexpr std::size_t pendingLimit = 3;
} // namespace

DataFileWriter::DataFileWriter(const QString& path, bool encrypt)
    : m_file(path), m_encryptor(encrypt ? std::make_unique<DataFileEncryptor>() : nullptr)
{
}

DataFileWriter::~DataFileWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // What is still on its way is not written: the file is dropped.
        m_failed = true;
    }
    stop();
}

bool DataFileWriter::open()
{
    if (m_encryptor && !m_encryptor->ok())
        return false;
    if (!m_file.open(QIODevice::WriteOnly))
        return false;
    if (m_encryptor)
        m_cipherThread = std::thread([this] { encryptPieces(); });
    m_diskThread = std::thread([this] { writePieces(); });
    return true;
}

QByteArray DataFileWriter::spareBuffer(int capacity)
{
    QByteArray buffer;
    if (!m_spare.empty()) {
        buffer = std::move(m_spare.back());
        m_spare.pop_back();
    }
    // A reserved buffer keeps its memory when emptied.
    if (buffer.capacity() < capacity)
        buffer.reserve(capacity);
    buffer.resize(0);
    return buffer;
}

bool DataFileWriter::write(QByteArray& piece)
{
    if (!m_diskThread.joinable())
        return false;
    if (piece.isEmpty())
        return true;
    m_length += piece.size();
    const int capacity = piece.capacity();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(
        lock, [this] { return m_failed || m_toEncrypt.size() + m_toWrite.size() < pendingLimit; });
    if (m_failed)
        return false;
    (m_encryptor ? m_toEncrypt : m_toWrite).push_back(std::move(piece));
    piece = spareBuffer(capacity);
    lock.unlock();
    m_changed.notify_all();
    return true;
}

// The cipher is the cipher thread's alone while it runs, the file the disk
// thread's; each piece goes through the two in the order it came.
void DataFileWriter::encryptPieces()
{
    for (;;) {
        QByteArray piece;
        bool failed;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_made || !m_toEncrypt.empty(); });
            if (m_toEncrypt.empty()) {
                m_encrypted = true;
                break;
            }
            piece = std::move(m_toEncrypt.front());
            m_toEncrypt.pop_front();
            failed = m_failed;
        }
        const bool ok = failed || m_encryptor->updateInPlace(piece.data(), piece.size());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failed = m_failed || !ok;
            m_toWrite.push_back(std::move(piece));
        }
        m_changed.notify_all();
    }
    m_changed.notify_all();
}

void DataFileWriter::writePieces()
{
    for (;;) {
        QByteArray piece;
        bool failed;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            const auto lastCame = [this] { return m_encryptor ? m_encrypted : m_made; };
            m_changed.wait(lock, [&] { return lastCame() || !m_toWrite.empty(); });
            if (m_toWrite.empty())
                return;
            piece = std::move(m_toWrite.front());
            m_toWrite.pop_front();
            failed = m_failed;
        }
        const bool ok = failed || m_file.write(piece) == piece.size();
#if defined(Q_OS_LINUX)
        // The disk starts on what is written at once, so that the commit's
        // sync waits for the last piece only, not for the whole file.
        if (ok && !failed && m_file.handle() >= 0)
            ::sync_file_range(m_file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failed = m_failed || !ok;
            m_spare.push_back(std::move(piece));
        }
        m_changed.notify_all();
    }
}

void DataFileWriter::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_made = true;
    }
    m_changed.notify_all();
    for (std::thread* thread : {&m_cipherThread, &m_diskThread})
        if (thread->joinable())
            thread->join();
}

bool DataFileWriter::commit()
{
    if (!m_diskThread.joinable())
        return false;
    if (m_encryptor) {
        QByteArray tail = DataFileEncryptor::padding(m_length);
        if (!write(tail))
            return false;
    }
    stop();
    if (m_failed)
        return false;
    return m_file.commit();
}
