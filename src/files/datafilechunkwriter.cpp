/*
 * Passes a document's pieces to a put function on a separate thread, so the caller can prepare the
 * next piece meanwhile. With encryption on, another thread first encrypts each piece in place.
 * Pieces move through queues guarded by one mutex and condition variable, and their buffers return
 * to the caller for reuse. finish() must follow the last write(): it adds the padding, waits for
 * the threads and reports whether all went well.
 */
#include "files/datafilechunkwriter.h"

#include "files/datafilecipher.h"

namespace {
// Pieces handed over and not yet put: enough to keep every side busy, few
// enough that a large document never sits in memory.
constexpr std::size_t pendingLimit = 3;
} // namespace

DataFileChunkWriter::DataFileChunkWriter(TextCodec::Put put, bool encrypt)
    : m_put(std::move(put)), m_encryptor(encrypt ? std::make_unique<DataFileEncryptor>() : nullptr)
{
    // Set before the threads start, since they read it; a failed encryptor makes write() return
    // false from the first piece.
    m_failed = m_encryptor && !m_encryptor->ok();
    if (m_encryptor)
        m_cipherThread = std::thread([this] { encryptPieces(); });
    m_putThread = std::thread([this] { putPieces(); });
}

DataFileChunkWriter::~DataFileChunkWriter()
{
    {
        // Without a finish(), pieces still queued are dropped: the threads drain them, neither
        // encrypting nor putting them.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failed = true;
    }
    stop();
}

// Call with m_mutex held: the put thread adds to m_spare.
QByteArray DataFileChunkWriter::spareBuffer(int capacity)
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

bool DataFileChunkWriter::write(QByteArray& piece)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The limit counts queued pieces only; each thread may hold one more.
    m_changed.wait(lock, [this] {
        return m_failed || m_made || m_toEncrypt.size() + m_toPut.size() < pendingLimit;
    });
    if (m_failed || m_made)
        return false;
    if (piece.isEmpty())
        return true;
    // Counts bytes before encryption, as finish() derives the padding from this length.
    m_length += piece.size();
    const int capacity = piece.capacity();
    (m_encryptor ? m_toEncrypt : m_toPut).push_back(std::move(piece));
    piece = spareBuffer(capacity);
    lock.unlock();
    m_changed.notify_all();
    return true;
}

// The cipher is the cipher thread's alone, put the put thread's; each piece
// goes through the two in the order it came.
void DataFileChunkWriter::encryptPieces()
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
        // After a failure pieces still pass through, unencrypted, so that the queues empty and the
        // threads end. m_failed is never cleared, so the put thread drops them.
        const bool ok = failed || m_encryptor->updateInPlace(piece.data(), piece.size());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failed = m_failed || !ok;
            m_toPut.push_back(std::move(piece));
        }
        m_changed.notify_all();
    }
    m_changed.notify_all();
}

void DataFileChunkWriter::putPieces()
{
    // With a cipher, m_made is not enough: the cipher thread may still hold a piece while m_toPut
    // is empty.
    const auto lastCame = [this] { return m_encryptor ? m_encrypted : m_made; };
    for (;;) {
        QByteArray piece;
        bool failed;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [&] { return lastCame() || !m_toPut.empty(); });
            if (m_toPut.empty())
                return;
            piece = std::move(m_toPut.front());
            m_toPut.pop_front();
            failed = m_failed;
        }
        const bool ok = failed || m_put(piece);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failed = m_failed || !ok;
            m_spare.push_back(std::move(piece));
        }
        m_changed.notify_all();
    }
}

void DataFileChunkWriter::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_made = true;
    }
    m_changed.notify_all();
    for (std::thread* thread : {&m_cipherThread, &m_putThread})
        if (thread->joinable())
            thread->join();
}

bool DataFileChunkWriter::finish()
{
    if (m_encryptor) {
        // Has to precede stop(), after which write() refuses pieces.
        QByteArray tail = DataFileEncryptor::padding(m_length);
        if (!write(tail))
            return false;
    }
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_failed;
}
