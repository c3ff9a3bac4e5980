#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "files/regularfile.h"

class QFile;

// A file as the readers take it: its bytes read once, in one request, and
// decrypted with the data-file cipher at most once, where they lie, so that
// trying a file as an encrypted project and then as encrypted curve text
// costs one read and one decryption.
//
// Every reader of the program takes its file through read(): only a regular
// file (RegularFile), and never more than the reader's limit + 1 bytes,
// whatever the file's size says.
class OpenedFile
{
public:
    enum class Status { Read, CannotOpen, TooLarge };
    // Mapped: the bytes are the file's pages, for a reader that only scans
    // them; they are copied on the first change (decrypt()).
    enum class Access { Copied, Mapped };

    OpenedFile();
    ~OpenedFile();

    // Reads the whole file; a file larger than maxSize is not read.
    Status read(const QString& path, qint64 maxSize,
                RegularFile::Links links = RegularFile::Links::Followed,
                Access access = Access::Copied);
    // Why the last read() gave CannotOpen.
    RegularFile::Refusal refusal() const { return m_refusal; }
    // Whether it was refused for what it is (a folder, FIFO, device, socket
    // or link), not because it is missing or unreadable: readers that stay
    // quiet about a missing file still name such a one.
    bool refusedForItsKind() const;
    // What the last read() met, as a message naming the file: empty after a
    // read, else e.g. "File cannot be opened\n<path>\nIt is a FIFO, not a
    // regular file." or "File is too large to open\n<path>".
    QString problem(const QString& path) const;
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
    std::unique_ptr<QFile> m_mapped;
    RegularFile::Refusal m_refusal = RegularFile::Refusal::None;
    bool m_tooLarge = false;
    QByteArray m_bytes;
    QByteArray m_rawHead;
    bool m_decrypted = false;
    bool m_decryptionFailed = false;
};
