/*
 * Holds the AES class to published test vectors and pins its own rules for padding, cut input,
 * initialisation vectors and key expansion. The tests share one plaintext, three keys and one
 * vector, kept as hex text and turned into bytes by hex(). Each test builds its own constant
 * QAESEncryption, so nothing carries over from one to the next. Levels, modes and paddings are
 * often given as plain numbers, which also fixes the numbering of the enumerations.
 */
#include <QTest>

#include "files/qaesencryption.h"

namespace {
// Four blocks of 16 bytes, one to a line. As the length is a multiple of 16, ISO padding adds
// nothing, and the cipher texts are as long as the published ones.
const char* const plainHex = "6bc1bee22e409f96e93d7e117393172a"
                             "ae2d8a571e03ac9c9eb76fac45af8e51"
                             "30c81c46a35ce411e5fbc1191a0a52ef"
                             "f69f2445df4f9b17ad2b417be66c3710";
const char* const key128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char* const key192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
const char* const key256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const char* const iv = "000102030405060708090a0b0c0d0e0f";

QByteArray hex(const char* text)
{
    // fromHex() skips characters that are no hex digits, so a mistyped constant gives wrong or
    // fewer bytes rather than an error.
    return QByteArray::fromHex(text);
}
} // namespace

class TestAesEncryption : public QObject
{
    Q_OBJECT
private slots:
    void knownAnswers_data();
    void knownAnswers();
    void isoPadding_data();
    void isoPadding();
    void removePadding_data();
    void removePadding();
    void cutCipherTextInCfb();
    void initialisationVectorIsChecked_data();
    void initialisationVectorIsChecked();
    void keyExpansion();
};

// NIST SP 800-38A, appendix F: the four blocks of every mode and key size.
void TestAesEncryption::knownAnswers_data()
{
    // Levels 0, 1 and 2 mean keys of 128, 192 and 256 bits. Modes 0 to 3 mean ECB, CBC, CFB and
    // OFB.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");

    QTest::newRow("F.1.1 ECB-AES128") << 0 << 0 << hex(key128)
        << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
               "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
    QTest::newRow("F.1.3 ECB-AES192") << 1 << 0 << hex(key192)
        << hex("bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
               "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e");
    QTest::newRow("F.1.5 ECB-AES256") << 2 << 0 << hex(key256)
        << hex("f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
               "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");
    QTest::newRow("F.2.1 CBC-AES128") << 0 << 1 << hex(key128)
        << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
               "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    QTest::newRow("F.2.3 CBC-AES192") << 1 << 1 << hex(key192)
        << hex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
               "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd");
    QTest::newRow("F.2.5 CBC-AES256") << 2 << 1 << hex(key256)
        << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
               "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    QTest::newRow("F.3.13 CFB128-AES128") << 0 << 2 << hex(key128)
        << hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
               "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6");
    QTest::newRow("F.3.15 CFB128-AES192") << 1 << 2 << hex(key192)
        << hex("cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
               "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff");
    QTest::newRow("F.3.17 CFB128-AES256") << 2 << 2 << hex(key256)
        << hex("dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
               "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471");
    // The first block equals that of CFB with the same key, because both modes begin by encrypting
    // the vector. They part at the second block, where CFB feeds back cipher text and OFB the key
    // stream.
    QTest::newRow("F.4.1 OFB-AES128") << 0 << 3 << hex(key128)
        << hex("3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
               "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e");
    QTest::newRow("F.4.3 OFB-AES192") << 1 << 3 << hex(key192)
        << hex("cdc80d6fddf18cab34c25909c99a4174fcc28b8d4c63837c09e81700c1100401"
               "8d9a9aeac0f6596f559c6d4daf59a5f26d9f200857ca6c3e9cac524bd9acc92a");
    QTest::newRow("F.4.5 OFB-AES256") << 2 << 3 << hex(key256)
        << hex("dc7e84bfda79164b7ecd8486985d38604febdc6740d20b3ac88f6ad82a4fb08d"
               "71ab47a086e86eedf39d1c5bba97c4080126141d67f37be8538f5a8be740e484");
}

void TestAesEncryption::knownAnswers()
{
    QFETCH(int, level);
    QFETCH(int, mode);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QAESEncryption aes(level, mode, QAESEncryption::ISO);
    // The vector is passed in ECB mode as well, where it must not change the result. Comparing hex
    // keeps a failure readable.
    QCOMPARE(aes.encode(hex(plainHex), key, hex(iv)).toHex(), cipher.toHex());
    // Decoding starts from the published cipher text and not from the result of encode(), so two
    // errors that cancel each other out in a round trip would still show.
    QCOMPARE(aes.decode(cipher, key, hex(iv)).toHex(), hex(plainHex).toHex());
}

void TestAesEncryption::isoPadding_data()
{
    // The cipher length is the plain length rounded up to a multiple of 16. A text that already
    // fills its blocks gets no further block: 17 becomes 32, but 32 stays 32.
    QTest::addColumn<int>("plainLength");
    QTest::addColumn<int>("cipherLength");
    QTest::newRow("empty to empty") << 0 << 0;
    QTest::newRow("16 to 16, no padding block") << 16 << 16;
    QTest::newRow("17 to 32") << 17 << 32;
    QTest::newRow("31 to 32") << 31 << 32;
    QTest::newRow("32 to 32") << 32 << 32;
}

void TestAesEncryption::isoPadding()
{
    QFETCH(int, plainLength);
    QFETCH(int, cipherLength);
    QByteArray plain;
    for (int i = 0; i < plainLength; ++i)
        plain.append(char('a' + i % 26));
    const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CFB, QAESEncryption::ISO);
    const QByteArray cipher = aes.encode(plain, hex(key256), hex(iv));
    // A null result is how encode() reports a refusal, so the cipher text of an empty plaintext
    // has to be empty without being null.
    QVERIFY(!cipher.isNull());
    QCOMPARE(cipher.size(), cipherLength);
    const QByteArray decoded = aes.decode(cipher, hex(key256), hex(iv));
    // decode() leaves the padding in place, and the caller takes it off with removePadding().
    QCOMPARE(decoded.size(), cipherLength);
    // The padding begins with 0x80 right after the text: with 17 bytes of text it stands at index
    // 17, and zeros fill up to 32.
    if (cipherLength > plainLength)
        QCOMPARE(decoded.at(plainLength), char(0x80));
    // For the lengths 0, 16 and 32 there is no padding to remove. The text comes back whole
    // because it consists of letters and cannot end in 0x80.
    QCOMPARE(aes.removePadding(decoded), plain);
}

void TestAesEncryption::removePadding_data()
{
    // 0 is zero padding, 1 is PKCS7 and 2 is ISO. Any other number, such as 7 below, must leave
    // the input as it is.
    QTest::addColumn<int>("padding");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("iso: 0x80 and zeros go") << 2 << hex("41428000000000") << hex("4142");
    // Padding and text cannot be told apart here, which matters for texts of whole blocks, as they
    // are stored without padding.
    QTest::newRow("iso: a text ending in 0x80 loses it") << 2 << hex("414280") << hex("4142");
    // Trailing zeros count as padding only when an 0x80 stands before them.
    QTest::newRow("iso: no 0x80 keeps all") << 2 << hex("41420000") << hex("41420000");
    QTest::newRow("iso: all zero stays") << 2 << hex("0000") << hex("0000");
    QTest::newRow("iso: empty") << 2 << QByteArray() << QByteArray();
    // The last byte tells how many bytes to drop: 3 of the 5, which leaves 2.
    QTest::newRow("pkcs7: three of three") << 1 << hex("4142030303") << hex("4142");
    // The last byte asks for 9 bytes to be dropped from an input of 2, so the input is kept.
    QTest::newRow("pkcs7: value beyond the length") << 1 << hex("4109") << hex("4109");
    // 0xff is -1 when read as a signed char, and cutting by a negative count has to be avoided.
    QTest::newRow("pkcs7: negative value") << 1 << hex("41ff") << hex("41ff");
    QTest::newRow("zero: trailing zeros go") << 0 << hex("41000000") << hex("41");
    QTest::newRow("zero: all zero becomes empty") << 0 << hex("0000") << QByteArray();
    QTest::newRow("unknown padding keeps all") << 7 << hex("418000") << hex("418000");
}

void TestAesEncryption::removePadding()
{
    QFETCH(int, padding);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(QAESEncryption::removePadding(input, padding).toHex(), expected.toHex());
}

// A cipher text cut after whole blocks and a few bytes decodes, in CFB, to
// the plaintext of those blocks followed by as many correct bytes.
void TestAesEncryption::cutCipherTextInCfb()
{
    const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CFB, QAESEncryption::ISO);
    const QByteArray cipher = aes.encode(hex(plainHex), hex(key256), hex(iv));
    // 37 bytes are two whole blocks and 5 bytes of the third. CFB combines the cipher text with a
    // key stream byte by byte, so a partial block can still be decoded.
    const QByteArray cut = cipher.left(2 * 16 + 5);
    QCOMPARE(aes.decode(cut, hex(key256), hex(iv)).toHex(), hex(plainHex).left(37).toHex());
}

void TestAesEncryption::initialisationVectorIsChecked_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("iv");
    // True when both encode() and decode() must refuse the vector by returning a null array.
    QTest::addColumn<bool>("null");
    QTest::newRow("CFB without vector") << 2 << QByteArray() << true;
    QTest::newRow("CBC with 15 bytes") << 1 << QByteArray(15, 'a') << true;
    QTest::newRow("OFB with 17 bytes") << 3 << QByteArray(17, 'a') << true;
    QTest::newRow("ECB needs none") << 0 << QByteArray() << false;
}

void TestAesEncryption::initialisationVectorIsChecked()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, iv);
    QFETCH(bool, null);
    const QAESEncryption aes(QAESEncryption::AES_256, mode, QAESEncryption::ISO);
    QCOMPARE(aes.encode(QByteArray("some text"), hex(key256), iv).isNull(), null);
    // One whole block is used, so the vector is the only thing in the input that could cause a
    // refusal.
    QCOMPARE(aes.decode(QByteArray(16, 'x'), hex(key256), iv).isNull(), null);
}

// FIPS-197 appendix A: the last words of the expanded keys.
void TestAesEncryption::keyExpansion()
{
    QCOMPARE(QAESEncryption::ExpandKey(0, hex(key128)).right(4).toHex(), QByteArray("b6630ca6"));
    // AES-128 has 10 rounds and needs 11 round keys of 16 bytes, which makes 176. AES-256 has 14
    // rounds, so 15 times 16 gives the 240 below.
    QCOMPARE(QAESEncryption::ExpandKey(0, hex(key128)).size(), 176);
    QCOMPARE(QAESEncryption::ExpandKey(1, hex(key192)).right(4).toHex(), QByteArray("01002202"));
    QCOMPARE(QAESEncryption::ExpandKey(2, hex(key256)).right(4).toHex(), QByteArray("706c631e"));
    QCOMPARE(QAESEncryption::ExpandKey(2, hex(key256)).size(), 240);
    // Level 2 needs a key of 32 bytes. One of 16 is refused with a null array instead of being
    // filled up.
    QVERIFY(QAESEncryption::ExpandKey(2, hex(key128)).isNull());
}

QTEST_APPLESS_MAIN(TestAesEncryption)
#include "tst_aesencryption.moc"
