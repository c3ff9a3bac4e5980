#pragma once

#include <QByteArray>
#include <QString>

// The data-file cipher: every encrypted file of the program (encrypted data
// files, internal data files, encrypted projects, analysis-window lists,
// label exports) is its plain bytes run through AES-256-CFB with ISO/IEC
// 7816-4 padding, the key being the SHA-256 digest and the initialisation
// vector the MD5 digest of the two configured pass phrases (AppSettings).
// An encrypted body is the raw cipher text, with no header.

// The text in the local 8-bit encoding, encrypted.
QByteArray encodeDataText(const QString& text);
QByteArray encodeDataBytes(const QByteArray& bytes);
// Decrypted, padding removed; the text up to the first NUL byte, as UTF-8.
QString decodeDataText(const QByteArray& bytes);
// Decrypted, padding removed.
QByteArray decodeDataBytes(const QByteArray& bytes);
// The same where the bytes are, for large files; the padding stays.
bool decodeDataBytesInPlace(char* data, qsizetype size);

struct evp_cipher_ctx_st;

// encodeDataBytes in pieces: the concatenated results of update() and
// finish() equal encodeDataBytes of the concatenated input, so a large
// document is encrypted as it is written.
class DataFileEncryptor
{
public:
    DataFileEncryptor();
    ~DataFileEncryptor();
    DataFileEncryptor(const DataFileEncryptor&) = delete;
    DataFileEncryptor& operator=(const DataFileEncryptor&) = delete;

    // The cipher bytes of the piece, valid until the next call.
    const QByteArray& update(const char* data, qsizetype size);
    // The same where the bytes are: no second buffer for a large piece.
    bool updateInPlace(char* data, qsizetype size);
    // Encrypts the padding; nothing may follow.
    const QByteArray& finish();
    // The padding that ends a plain text of the length.
    static QByteArray padding(qint64 length);
    // Whether every piece so far was encrypted.
    bool ok() const { return m_context && !m_failed; }

private:
    evp_cipher_ctx_st* m_context = nullptr;
    qint64 m_length = 0;
    QByteArray m_out;
    bool m_failed = false;
};

// Encrypts a plain text data file and gives it the suffix tag + ".tsl": the
// new path on success, the path unchanged when it already ends in ".tsl"
// (any case), else a text that begins with "Error: ". The encrypted file is
// written completely before the original goes; an existing file of the new
// name is never overwritten.
QString convertDataFileToTsl(const QString& path, const QString& tag = QString());

// Whether the open action reads a file of this name as an encrypted data
// file: "tsl" or "TSL" in what follows its last ".".
bool namesEncryptedDataFile(const QString& name);
