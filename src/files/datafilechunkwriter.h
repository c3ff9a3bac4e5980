#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/textcodec.h"

class DataFileEncryptor;

// Hands the pieces of a file, made in order by its maker, to put (such as
// TextCodec::writeFileInPieces gives), encrypted with the data-file cipher
// (padding and all) or as they are. The writer encrypts on one thread of its
// own and puts on another while the maker makes the next piece, so a large
// document costs about the longest of the three rather than all of them; the
// bytes are those of the whole text encrypted at once.
class DataFileChunkWriter
{
public:
    DataFileChunkWriter(TextCodec::Put put, bool encrypt);
    // What is still on its way is dropped.
    ~DataFileChunkWriter();
    DataFileChunkWriter(const DataFileChunkWriter&) = delete;
    DataFileChunkWriter& operator=(const DataFileChunkWriter&) = delete;

    // Takes the piece's bytes and leaves an empty buffer of at least the
    // piece's capacity in their place. False once a piece failed.
    bool write(QByteArray& piece);
    // Ends the text and waits for every piece: whether all were put.
    bool finish();

private:
    void encryptPieces();
    void putPieces();
    // Lets the threads finish the pieces handed over and waits for them.
    void stop();
    // A buffer of at least the capacity for the maker's next piece.
    QByteArray spareBuffer(int capacity);

    TextCodec::Put m_put;
    std::unique_ptr<DataFileEncryptor> m_encryptor;
    qint64 m_length = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Pieces on their way: to be encrypted, to be put, and put (to be
    // filled again).
    std::deque<QByteArray> m_toEncrypt;
    std::deque<QByteArray> m_toPut;
    std::vector<QByteArray> m_spare;
    bool m_made = false;
    bool m_encrypted = false;
    bool m_failed = false;
    // Last: they start once everything above is made.
    std::thread m_cipherThread;
    std::thread m_putThread;
};
