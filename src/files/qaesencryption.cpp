/*
 * Encrypts and decrypts byte arrays with AES through OpenSSL's EVP, with the padding worked out
 * here. Encoding checks key and vector, chooses a cipher from key length and mode, and sends the
 * input and its padding through one EVP pass. Decoding takes the same pass for ECB, CBC and OFB,
 * while CFB is rebuilt from ECB encryption in place. Decoding leaves the padding on, so a caller
 * that wants the bare text removes it afterwards. A null result means a refused key or vector or a
 * failed EVP call; an empty one that is not null means an unknown mode or nothing to process.
 */
#include "files/qaesencryption.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

// Null for an unknown mode, which encode and decode turn into an empty result. Any key length
// other than 32 or 24 falls to the 128-bit cipher, so the length has to be checked before.
const EVP_CIPHER* cipherFor(int keyLength, int mode)
{
    switch (mode) {
    case QAESEncryption::ECB:
        return keyLength == 32 ? EVP_aes_256_ecb() : keyLength == 24 ? EVP_aes_192_ecb() : EVP_aes_128_ecb();
    case QAESEncryption::CBC:
        return keyLength == 32 ? EVP_aes_256_cbc() : keyLength == 24 ? EVP_aes_192_cbc() : EVP_aes_128_cbc();
    // The cfb128 variants feed back whole 16-byte blocks, which is what decodeCfbInPlace undoes; a
    // variant with a smaller feedback would give text it could not read.
    case QAESEncryption::CFB:
        return keyLength == 32 ? EVP_aes_256_cfb128()
               : keyLength == 24 ? EVP_aes_192_cfb128() : EVP_aes_128_cfb128();
    case QAESEncryption::OFB:
        return keyLength == 32 ? EVP_aes_256_ofb() : keyLength == 24 ? EVP_aes_192_ofb() : EVP_aes_128_ofb();
    default:
        return nullptr;
    }
}

// One pass of EVP over the whole input, padding off (the padding is ours).
// The tail (the padding) follows the input without a copy of the input.
QByteArray runCipher(const EVP_CIPHER* cipher, bool encrypt, const QByteArray& input,
                     const QByteArray& tail, const QByteArray& key, const QByteArray& iv)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx)
        return QByteArray();
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    // Only ECB gets here with a vector of another size, since usable() has refused it for the
    // other modes; ECB takes none.
    const auto* ivBytes = iv.size() == QAESEncryption::blockLength
                              ? reinterpret_cast<const unsigned char*>(iv.constData())
                              : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return QByteArray();
    // EVP pads by default, which would add a second padding on encryption and check and strip one
    // on decryption.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // One block more than the input and tail, because an update may write out bytes held back from
    // an earlier one.
    QByteArray out(input.size() + tail.size() + QAESEncryption::blockLength, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    qsizetype written = 0;
    // EVP takes int lengths; large inputs go in slices of whole blocks.
    constexpr qsizetype slice = qsizetype(1) << 30;
    // EVP keeps an unfinished block between updates, so the tail completes it: in ECB, 20 input
    // bytes give 16 at first, and the 12 tail bytes then bring out the second block.
    for (const QByteArray* piece : {&input, &tail}) {
        const auto* in = reinterpret_cast<const unsigned char*>(piece->constData());
        for (qsizetype pos = 0; pos < piece->size(); pos += slice) {
            const int n = int(qMin(slice, piece->size() - pos));
            int outLength = 0;
            if (EVP_CipherUpdate(ctx.get(), outBytes + written, &outLength, in + pos, n) != 1)
                return QByteArray();
            written += outLength;
        }
    }
    // With padding off, a block mode fails here if bytes of a partial block remain; encode pads to
    // whole blocks and decode cuts to them beforehand.
    int finalLength = 0;
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalLength) != 1)
        return QByteArray();
    written += finalLength;
    out.truncate(written);
    return out;
}

// Read by ExpandKey alone; encryption and decryption leave the substitution to EVP.
const unsigned char sbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16};

int keyLengthOf(int level)
{
    return level == QAESEncryption::AES_256 ? 32 : level == QAESEncryption::AES_192 ? 24 : 16;
}

} // namespace

// The rounds follow from the key words: 16, 24 and 32 bytes give 10, 12 and 14. An unknown level
// counts as AES-128, and an unknown mode is noticed only when encoding or decoding.
QAESEncryption::QAESEncryption(int level, int mode, int padding)
    : m_level(level), m_mode(mode), m_padding(padding), m_keyLength(keyLengthOf(level)),
      m_rounds(keyLengthOf(level) / 4 + 6)
{
}

bool QAESEncryption::usable(const QByteArray& key, const QByteArray& iv) const
{
    return key.size() == m_keyLength && (m_mode == ECB || (!iv.isNull() && iv.size() == blockLength));
}

QByteArray QAESEncryption::padding(qsizetype length) const
{
    // The outer remainder turns a full block into none: length 20 gives 12, length 32 gives 16 and
    // then 0.
    const int k = int((blockLength - length % blockLength) % blockLength);
    switch (m_padding) {
    case PKCS7: {
        // PKCS7 adds a whole block to a text that already fits, so that the last byte is a pad
        // count whatever the length: length 32 gets 16 bytes of value 16.
        const int n = k == 0 ? blockLength : k;
        return QByteArray(n, char(n));
    }
    case ISO:
        return k == 0 ? QByteArray() : char(0x80) + QByteArray(k - 1, '\0');
    default:
        return QByteArray(k, '\0');
    }
}

QByteArray QAESEncryption::encode(const QByteArray& input, const QByteArray& key,
                                  const QByteArray& iv) const
{
    if (!usable(key, iv))
        return QByteArray();
    const EVP_CIPHER* cipher = cipherFor(m_keyLength, m_mode);
    if (!cipher)
        return QByteArray("");
    const QByteArray tail = padding(input.size());
    // Empty input ends here under ISO or zero padding; under PKCS7 it has a 16-byte tail and is
    // encrypted.
    if (input.isEmpty() && tail.isEmpty())
        return QByteArray("");
    return runCipher(cipher, true, input, tail, key, iv);
}

QByteArray QAESEncryption::decode(const QByteArray& input, const QByteArray& key,
                                  const QByteArray& iv) const
{
    if (!usable(key, iv))
        return QByteArray();
    const EVP_CIPHER* cipher = cipherFor(m_keyLength, m_mode);
    if (!cipher)
        return QByteArray("");
    QByteArray text = input;
    // Block modes see whole blocks only; a ragged tail cannot be decrypted.
    if (m_mode == ECB || m_mode == CBC)
        text.truncate(text.size() - text.size() % blockLength);
    if (text.isEmpty())
        return QByteArray("");
    if (m_mode == CFB) {
        // The text still shares its bytes with the input, so it needs its own copy before being
        // overwritten. The cipher chosen above serves CFB only as the check for a known mode.
        text.detach();
        return decodeCfbInPlace(text.data(), text.size(), key, iv) ? text : QByteArray();
    }
    return runCipher(cipher, false, text, QByteArray(), key, iv);
}

// CFB decryption needs only the encryption of known blocks (the vector and
// the cipher text shifted by one block), so whole slices go through ECB at
// once instead of one block at a time; the last block may be short. Works in
// place, from the last slice back, so every slice still finds the cipher
// block before it, and one key-stream buffer serves all slices.
bool QAESEncryption::decodeCfbInPlace(char* data, qsizetype size, const QByteArray& key,
                                      const QByteArray& iv) const
{
    if (!usable(key, iv))
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx
        || EVP_EncryptInit_ex(ctx.get(), cipherFor(m_keyLength, ECB), nullptr,
                              reinterpret_cast<const unsigned char*>(key.constData()), nullptr)
               != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    constexpr qsizetype slice = qsizetype(1) << 20;
    QByteArray keyStream(slice + blockLength, Qt::Uninitialized);
    auto* k = reinterpret_cast<unsigned char*>(keyStream.data());
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    // Starts at the last slice: 2.5 MiB is done from 2 MiB, then 1 MiB, then 0. A size of 0 gives
    // the single position 0 and changes no byte.
    for (qsizetype pos = (size - 1) / slice * slice; pos >= 0; pos -= slice) {
        const qsizetype n = qMin(slice, size - pos);
        // Rounded up because ECB takes whole blocks: 40 bytes need 48 of key stream, of which the
        // last 8 go unused.
        const int whole = int((n + blockLength - 1) / blockLength * blockLength);
        int length = 0;
        bool ok = true;
        // The first slice has no cipher block before it, so the encrypted vector is its first
        // key-stream block. For 40 bytes, the other 32 come from encrypting bytes 0 to 31.
        if (pos == 0) {
            ok = EVP_EncryptUpdate(ctx.get(), k, &length, reinterpret_cast<const unsigned char*>(iv.constData()),
                                   blockLength) == 1;
            if (ok && whole > blockLength)
                ok = EVP_EncryptUpdate(ctx.get(), k + blockLength, &length, bytes, whole - blockLength) == 1;
        } else {
            // Reading starts one block early and ends before the slice does, so the rounding up
            // never reaches past the data.
            ok = EVP_EncryptUpdate(ctx.get(), k, &length, bytes + pos - blockLength, whole) == 1;
        }
        // Later slices may already be decrypted by now, so after a false the buffer is neither the
        // old cipher text nor the full plain text; decode drops it.
        if (!ok)
            return false;
        // This overwrites the cipher text, so it must wait until the slice's whole key stream has
        // been made from it.
        for (qsizetype i = 0; i < n; ++i)
            bytes[pos + i] ^= k[i];
    }
    return true;
}

QByteArray QAESEncryption::removePadding(const QByteArray& input) const
{
    return removePadding(input, m_padding);
}

QByteArray QAESEncryption::removePadding(const QByteArray& input, int padding)
{
    return input.left(unpaddedSize(input, padding));
}

qsizetype QAESEncryption::unpaddedSize(const QByteArray& input, int padding)
{
    if (input.isEmpty())
        return 0;
    switch (padding) {
    // Skips zeros from the end and cuts at the 0x80 marker: "ab", 0x80, 0, 0 keeps 2 bytes.
    // Without a marker, even for all zeros, the full length stays.
    case ISO: {
        qsizetype i = input.size() - 1;
        while (i >= 0 && input.at(i) == '\0')
            --i;
        if (i >= 0 && static_cast<unsigned char>(input.at(i)) == 0x80)
            return i;
        return input.size();
    }
    case PKCS7: {
        // The last byte alone decides: 16 bytes ending in 4 keep 12. Read as signed, values from
        // 0x80 up are negative and, like 0 or a count above the size, remove nothing.
        const int v = static_cast<signed char>(input.at(input.size() - 1));
        return v >= 1 && v <= input.size() ? input.size() - v : input.size();
    }
    // Zeros that belonged to the text itself go too, and an input of zeros alone gives 0.
    case ZERO: {
        qsizetype n = input.size();
        while (n > 0 && input.at(n - 1) == '\0')
            --n;
        return n;
    }
    default:
        return input.size();
    }
}

QByteArray QAESEncryption::ExpandKey(int level, const QByteArray& key)
{
    const int nk = keyLengthOf(level) / 4;
    if (key.size() != nk * 4)
        return QByteArray();
    // Four words for each round key, one more than the rounds: a 16-byte key gives 44 words or 176
    // bytes, a 32-byte key 60 words or 240 bytes.
    const int words = 4 * (nk + 7);
    QByteArray w(words * 4, '\0');
    auto* out = reinterpret_cast<unsigned char*>(w.data());
    std::copy(key.constBegin(), key.constEnd(), w.begin());
    unsigned char rcon = 0x01;
    for (int i = nk; i < words; ++i) {
        unsigned char t[4] = {out[4 * (i - 1)], out[4 * (i - 1) + 1], out[4 * (i - 1) + 2],
                              out[4 * (i - 1) + 3]};
        // The first word of each key-length group is rotated by one byte, substituted and mixed
        // with the round constant; the old first byte is saved because it is overwritten before
        // its turn.
        if (i % nk == 0) {
            const unsigned char first = t[0];
            t[0] = sbox[t[1]] ^ rcon;
            t[1] = sbox[t[2]];
            t[2] = sbox[t[3]];
            t[3] = sbox[first];
            // Doubling in the AES field: 0x40 gives 0x80, and 0x80 overflows the byte and gives
            // 0x1b.
            rcon = static_cast<unsigned char>((rcon << 1) ^ ((rcon & 0x80) ? 0x1b : 0));
        } else if (nk > 6 && i % nk == 4) {
            for (unsigned char& b : t)
                b = sbox[b];
        }
        for (int j = 0; j < 4; ++j)
            out[4 * i + j] = out[4 * (i - nk) + j] ^ t[j];
    }
    return w;
}
