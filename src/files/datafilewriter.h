#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class DataFileEncryptor;

// A file written through QSaveFile from pieces that its maker hands over in
// order, encrypted with the data-file cipher (padding and all) or as they
// are. The writer encrypts on one thread of its own and writes on another
// while the maker makes the next piece, so a large document costs about the
// longest of the three rather than all; the bytes are those of the whole
// text encrypted at once. Nothing is kept of a file that is not committed.
class DataFileWriter
{
public:
    DataFileWriter(const QString& path, bool encrypt);
    ~DataFileWriter();
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    bool open();
    // Takes the piece's bytes and leaves an empty buffer of at least the
    // piece's capacity in their place. False once a piece failed.
    bool write(QByteArray& piece);
    // Ends the text, waits for every piece and commits: whether the whole
    // file is written.
    bool commit();

private:
    void encryptPieces();
    void writePieces();
    // Lets the threads finish the pieces handed over and waits for them.
    void stop();
    // A buffer of at least the capacity for the maker's next piece.
    QByteArray spareBuffer(int capacity);

    QSaveFile m_file;
    std::unique_ptr<DataFileEncryptor> m_encryptor;
    qint64 m_length = 0;
    std::thread m_cipherThread;
    std::thread m_diskThread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Pieces on their way: to be encrypted, to be written, and written
    // (to be filled again).
    std::deque<QByteArray> m_toEncrypt;
    std::deque<QByteArray> m_toWrite;
    std::vector<QByteArray> m_spare;
    bool m_made = false;
    bool m_encrypted = false;
    bool m_failed = false;
};
