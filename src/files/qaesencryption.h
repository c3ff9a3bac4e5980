#pragma once

#include <QByteArray>
#include <QObject>

// AES (FIPS-197) with three key sizes, four modes and three paddings. The
// block work is OpenSSL's EVP; this class adds the padding rules and the
// mode conventions that stored files rely on (CFB with whole-block feedback,
// ISO/IEC 7816-4 padding only when the length is not a multiple of 16).
// Objects live for one call and share nothing.
class QAESEncryption : public QObject
{
    Q_OBJECT
public:
    enum Aes { AES_128 = 0, AES_192 = 1, AES_256 = 2 };
    enum Mode { ECB = 0, CBC = 1, CFB = 2, OFB = 3 };
    enum Padding { ZERO = 0, PKCS7 = 1, ISO = 2 };

    static constexpr int blockLength = 16;

    QAESEncryption(int level, int mode, int padding = ISO);

    // Pads by the object's padding and encrypts. Null when the mode needs an
    // initialisation vector and iv is not 16 bytes, or when the key is not
    // the level's key length; empty for an unknown mode.
    QByteArray encode(const QByteArray& input, const QByteArray& key,
                      const QByteArray& iv = QByteArray()) const;
    // Decrypts; the padding stays. CFB and OFB give exactly as many bytes as
    // the input has; ECB and CBC work on whole blocks only.
    QByteArray decode(const QByteArray& input, const QByteArray& key,
                      const QByteArray& iv = QByteArray()) const;
    // CFB decoding of the bytes where they are; false for a wrong key or vector.
    bool decodeCfbInPlace(char* data, qsizetype size, const QByteArray& key, const QByteArray& iv) const;
    QByteArray removePadding(const QByteArray& input) const;
    static QByteArray removePadding(const QByteArray& input, int padding);
    // The length that removePadding keeps.
    static qsizetype unpaddedSize(const QByteArray& input, int padding);

    // The FIPS-197 key schedule: (rounds + 1) * 16 bytes; null for a key of
    // the wrong length.
    static QByteArray ExpandKey(int level, const QByteArray& key);

    int keyLength() const { return m_keyLength; }
    int rounds() const { return m_rounds; }
    // The bytes that pad a text of the given length.
    QByteArray padding(qsizetype length) const;

private:
    // The key has the level's length and the vector is there where the mode needs one.
    bool usable(const QByteArray& key, const QByteArray& iv) const;

    int m_level;
    int m_mode;
    int m_padding;
    int m_keyLength;
    int m_rounds;
};
