/*
 * Turns bytes or text into the program's encrypted form and back, at once, in pieces or as a whole
 * file on disk. The whole-buffer functions share one constant cipher object, while
 * DataFileEncryptor drives OpenSSL with the same key and vector and carries the cipher state from
 * piece to piece. Pieces must therefore arrive in text order, with finish() last, since its
 * padding depends on the length counted so far.
 */
#include "files/datafilecipher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <openssl/evp.h>

#include "files/openedfile.h"
#include "files/qaesencryption.h"
#include "platform/appsettings.h"

namespace {

constexpr qint64 maxConvertedFileSize = qint64(1) << 30;

QByteArray dataKey()
{
    return QCryptographicHash::hash(AppSettings::dataKeyPhrase().toLocal8Bit(),
                                    QCryptographicHash::Sha256);
}

// An MD5 digest has 16 bytes, the one AES block CFB needs as its vector; SHA-256 likewise gives
// the 32 bytes of an AES-256 key.
QByteArray dataIv()
{
    return QCryptographicHash::hash(AppSettings::dataIvPhrase().toLocal8Bit(),
                                    QCryptographicHash::Md5);
}

const QAESEncryption& dataCipher()
{
    static const QAESEncryption cipher(QAESEncryption::AES_256, QAESEncryption::CFB,
                                       QAESEncryption::ISO);
    return cipher;
}

} // namespace

QByteArray encodeDataBytes(const QByteArray& bytes)
{
    return dataCipher().encode(bytes, dataKey(), dataIv());
}

QByteArray encodeDataText(const QString& text)
{
    return encodeDataBytes(text.toLocal8Bit());
}

QByteArray decodeDataBytes(const QByteArray& bytes)
{
    QByteArray plain = dataCipher().decode(bytes, dataKey(), dataIv());
    plain.truncate(QAESEncryption::unpaddedSize(plain, QAESEncryption::ISO));
    return plain;
}

bool decodeDataBytesInPlace(char* data, qsizetype size)
{
    return dataCipher().decodeCfbInPlace(data, size, dataKey(), dataIv());
}

DataFileEncryptor::DataFileEncryptor() : m_context(EVP_CIPHER_CTX_new())
{
    const QByteArray key = dataKey();
    const QByteArray iv = dataIv();
    if (m_context
        && EVP_EncryptInit_ex(m_context, EVP_aes_256_cfb128(), nullptr,
                              reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(iv.constData()))
               != 1) {
        // A null context marks the failed set-up: ok() then stays false and encryptPiece writes
        // nothing.
        EVP_CIPHER_CTX_free(m_context);
        m_context = nullptr;
    }
}

DataFileEncryptor::~DataFileEncryptor()
{
    EVP_CIPHER_CTX_free(m_context);
}

namespace {
// Encrypts size bytes from data into out (which may be data), in slices EVP
// takes; the number of bytes written.
qsizetype encryptPiece(evp_cipher_ctx_st* context, const char* data, qsizetype size, char* out)
{
    qsizetype written = 0;
    while (context && written < size) {
        // EVP takes an int length, so 2.5 GiB goes through as slices of 1, 1 and 0.5 GiB; the
        // context continues the cipher stream across them.
        const int n = int(qMin<qsizetype>(size - written, 1 << 30));
        int outLength = 0;
        if (EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(out) + written, &outLength,
                              reinterpret_cast<const unsigned char*>(data) + written, n) != 1)
            return -1;
        written += outLength;
    }
    return written;
}
} // namespace

const QByteArray& DataFileEncryptor::update(const char* data, qsizetype size)
{
    // One buffer for all pieces: fresh large buffers cost a page fault per page.
    m_out.resize(int(size));
    const qsizetype written = encryptPiece(m_context, data, size, m_out.data());
    // Without a context written is 0, not -1, so m_failed stays as it was; ok() reports that case
    // through its null check.
    m_failed = m_failed || written < 0;
    // Counts plain bytes for finish(): after 21 bytes the padding adds 11 to reach 32, a multiple
    // of the 16-byte block.
    m_length += size;
    m_out.resize(int(qMax<qsizetype>(0, written)));
    return m_out;
}

bool DataFileEncryptor::updateInPlace(char* data, qsizetype size)
{
    const qsizetype written = encryptPiece(m_context, data, size, data);
    m_failed = m_failed || written != size;
    m_length += size;
    return ok();
}

QByteArray DataFileEncryptor::padding(qint64 length)
{
    return dataCipher().padding(length);
}

const QByteArray& DataFileEncryptor::finish()
{
    const QByteArray tail = padding(m_length);
    return update(tail.constData(), tail.size());
}

QString decodeDataText(const QByteArray& bytes)
{
    const QByteArray plain = decodeDataBytes(bytes);
    const qsizetype nul = plain.indexOf('\0');
    return QString::fromUtf8(plain.constData(), nul < 0 ? plain.size() : nul);
}

QString convertDataFileToTsl(const QString& path, const QString& tag)
{
    // The suffix is the file name's: a "." in a folder name is none.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // In "a.b/data" the dot at 1 lies before the slash at 3, so there is no suffix; with neither
    // character, -1 > -1 is false too.
    const bool hasSuffix = dot > path.lastIndexOf(QLatin1Char('/'));
    if (hasSuffix && path.mid(dot + 1).toLower() == QLatin1String("tsl"))
        return path;

    OpenedFile source;
    if (source.read(path, maxConvertedFileSize) != OpenedFile::Status::Read)
        return QStringLiteral("Error: File cannot be opened.\n") + path;
    const QByteArray& bytes = source.bytes();
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray encrypted =
        encodeDataText(QString::fromUtf8(bytes.constData(), nul < 0 ? bytes.size() : nul));

    // "run.txt" with the tag "-1" becomes "run-1.tsl", and so does a bare "run".
    const QString newPath = (hasSuffix ? path.left(dot) : path) + tag + QStringLiteral(".tsl");
    const QString cannotSave = QStringLiteral("Error: file cannot be saved:\n");
    if (QFileInfo::exists(newPath) && QFileInfo(newPath) != QFileInfo(path))
        return cannotSave + newPath;

    // QSaveFile writes to a temporary file until commit(), so a short write leaves nothing under
    // the new name.
    QSaveFile target(newPath);
    if (!target.open(QIODevice::WriteOnly) || target.write(encrypted) != encrypted.size()
        || !target.commit())
        return cannotSave + path;
    // When both names lead to one file, removing path would delete the result. If the removal
    // fails, the encrypted file stays beside the original.
    if (QFileInfo(newPath) != QFileInfo(path) && !QFile::remove(path))
        return QStringLiteral("Error: file cannot be removed after converting:\n") + path;
    return newPath;
}

bool namesEncryptedDataFile(const QString& name)
{
    // Without a dot, lastIndexOf gives -1 and the whole name is searched. "tsl2" matches, the
    // mixed case "Tsl" does not.
    const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
    return suffix.contains(QLatin1String("tsl")) || suffix.contains(QLatin1String("TSL"));
}
