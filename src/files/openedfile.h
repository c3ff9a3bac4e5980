#pragma once

#include <QByteArray>
#include <QString>

// A file as the readers take it: its bytes read once, in one request, and
// decrypted with the data-file cipher at most once, where they lie, so that
// trying a file as an encrypted project and then as encrypted curve text
// costs one read and one decryption.
class OpenedFile
{
public:
    enum class Status { Read, CannotOpen, TooLarge };

    // Reads the whole file; a file larger than maxSize is not read.
    Status read(const QString& path, qint64 maxSize);
    // A file already in memory.
    void setBytes(const QByteArray& bytes);

    // The bytes as they are now: the file's, or after decrypt() the plain
    // bytes without the cipher's padding.
    const QByteArray& bytes() const { return m_bytes; }
    // The first bytes of the file as it was read, kept when it is decrypted.
    QByteArray rawHead() const { return m_rawHead; }
    bool isDecrypted() const { return m_decrypted; }
    // Decrypts the bytes in place, the first time only; false when the cipher fails.
    bool decrypt();
    // Whether the bytes as they are now begin like a JSON document ("{"
    // after white space).
    bool beginsLikeJson() const;

    // Reads and decryptions of whole files since the process started.
    static quint64 readCount();
    static quint64 decryptionCount();

private:
    QByteArray m_bytes;
    QByteArray m_rawHead;
    bool m_decrypted = false;
    bool m_decryptionFailed = false;
};
