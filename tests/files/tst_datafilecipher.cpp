/*
 * Checks the encryption of data files: its bytes against the openssl tool, work in pieces against
 * work in one go, and the conversion and replacement of files on disk. The key and vector come
 * from two phrases that the cipher takes from the settings file named in TESSALINE_SETTINGS.
 * init() writes that file and sets the variable before each test, and cleanup() clears it again,
 * so a test may point it elsewhere. The file tests also look at what is left on disk after a
 * failure, not just at the returned result.
 */
#include <QTest>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "files/datafilecipher.h"
#include "files/datafilechunkwriter.h"
#include "files/qaesencryption.h"
#include "platform/appsettings.h"
#include "platform/textcodec.h"
#include "support/peers.h"

namespace {
// The lengths of the phrases are free, since hashing brings them to the 32 bytes of the key and
// the 16 of the vector.
const QString keyPhrase = QStringLiteral("chosen-key-phrase!");
const QString ivPhrase = QStringLiteral("chosen-initial-vector23");

// A file that a write is to replace.
bool writeOlderData(const QString& path)
{
    // The file closes when this local goes out of scope, so the ten bytes are on disk when the
    // caller goes on.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("older data") == 10;
}

// Pads to whole blocks of 16 bytes with 0x80 and then zeros: 5 bytes get 0x80 and ten zeros, 15
// bytes get 0x80 alone. Whole blocks and empty input stay as they are.
QByteArray isoPadded(QByteArray bytes)
{
    if (bytes.size() % 16 != 0) {
        bytes.append(char(0x80));
        while (bytes.size() % 16 != 0)
            bytes.append('\0');
    }
    return bytes;
}
} // namespace

class TestDataFileCipher : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void agreesWithOpensslEnc_data();
    void agreesWithOpensslEnc();
    void defaultPhrasesWithoutSettingsFile();
    void textPairStopsAtNul();
    void emptyStaysEmpty();
    void piecesEncryptAsAWhole_data();
    void piecesEncryptAsAWhole();
    void convertToTsl_data();
    void convertToTsl();
    void convertKeepsAnExistingTarget();
    void convertOfMissingFile();
    void writerGivesTheWholeTextsBytes_data();
    void writerGivesTheWholeTextsBytes();
    void unfinishedWriterKeepsTheOldFile();
    void failedPutFailsTheWriter();

private:
    // Shared by all tests of the run and deleted with the test object. Tests that list a folder or
    // expect a file to be absent by a common name use a folder of their own.
    QTemporaryDir m_dir;
    // Returns an empty string on success and a message otherwise; output is set only on success.
    QString runOpenssl(const QStringList& arguments, const QByteArray& input, QByteArray* output);
};

void TestDataFileCipher::init()
{
    const QString settings = m_dir.filePath(QStringLiteral("cipher.ini"));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[cipher]\ndataKeyPhrase=" + keyPhrase.toUtf8() + "\ndataIvPhrase=" + ivPhrase.toUtf8() + "\n");
    // Closing flushes the buffered text; the settings are read through the path, not through this
    // object.
    file.close();
    qputenv("TESSALINE_SETTINGS", settings.toUtf8());
}

void TestDataFileCipher::cleanup()
{
    qunsetenv("TESSALINE_SETTINGS");
}

QString TestDataFileCipher::runOpenssl(const QStringList& arguments, const QByteArray& input,
                                       QByteArray* output)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForStarted())
        return QStringLiteral("openssl did not start");
    openssl.write(input);
    // The tool reads until its input ends. With the channel left open it would wait for more, and
    // waitForFinished() would run into its timeout.
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        return QString::fromLocal8Bit(openssl.readAllStandardError());
    *output = openssl.readAllStandardOutput();
    return QString();
}

void TestDataFileCipher::agreesWithOpensslEnc_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("one block") << QByteArray("0123456789abcdef");
    // 28 bytes, so four bytes of padding bring it to 32. The row above is exactly one block and
    // gets none.
    QTest::newRow("ragged tail") << QByteArray("{\n    \"type\": \"curveList\"\n}\n");
    QTest::newRow("multi-byte text") << QString::fromUtf8("x_XU\u00C5_XU\tSi-1\t\r\n1\t2\t\r\n").toUtf8();
}

// The stored format is the one the standard tool writes and reads, with the
// key and vector that the two phrases give.
void TestDataFileCipher::agreesWithOpensslEnc()
{
    QFETCH(QByteArray, plain);
    TESSALINE_REQUIRE_PEER(!opensslProgram().isEmpty(), "openssl");
    // SHA-256 gives the 32 bytes that AES-256 needs as key, and MD5 the 16 bytes of one block for
    // the vector.
    const QByteArray key = QCryptographicHash::hash(keyPhrase.toLocal8Bit(), QCryptographicHash::Sha256);
    const QByteArray iv = QCryptographicHash::hash(ivPhrase.toLocal8Bit(), QCryptographicHash::Md5);
    // -K and -iv hand over the raw key and vector, so the tool derives nothing from a password and
    // writes no salt before the data.
    const QStringList common{QStringLiteral("-aes-256-cfb"), QStringLiteral("-K"), QString::fromLatin1(key.toHex()),
                             QStringLiteral("-iv"), QString::fromLatin1(iv.toHex())};

    QByteArray byTool;
    // In CFB mode the tool adds no padding and its output is as long as its input, so the padding
    // is put on beforehand.
    QString error = runOpenssl(QStringList{QStringLiteral("enc"), QStringLiteral("-e")} + common,
                               isoPadded(plain), &byTool);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QByteArray ours = encodeDataBytes(plain);
    QCOMPARE(ours.toHex(), byTool.toHex());
    QCOMPARE(decodeDataBytes(byTool), plain);

    QByteArray decodedByTool;
    error = runOpenssl(QStringList{QStringLiteral("enc"), QStringLiteral("-d")} + common, ours, &decodedByTool);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // For the same reason the tool leaves the padding on when it decrypts, whereas
    // decodeDataBytes() takes it off.
    QCOMPARE(decodedByTool, isoPadded(plain));
}

void TestDataFileCipher::defaultPhrasesWithoutSettingsFile()
{
    const QByteArray withChosen = encodeDataBytes("same text");
    // Changing the variable between two calls works because the phrases are looked up again for
    // each call. A settings file that does not exist gives the default phrases.
    qputenv("TESSALINE_SETTINGS", m_dir.filePath(QStringLiteral("missing.ini")).toUtf8());
    QCOMPARE(AppSettings::dataKeyPhrase().size(), 18);
    QCOMPARE(AppSettings::dataIvPhrase().size(), 23);
    const QByteArray withDefaults = encodeDataBytes("same text");
    QVERIFY(withDefaults != withChosen);
    QCOMPARE(decodeDataBytes(withDefaults), QByteArray("same text"));
    // A wrong key is not reported: decoding simply gives other bytes.
    QVERIFY(decodeDataBytes(withChosen) != QByteArray("same text"));
}

void TestDataFileCipher::textPairStopsAtNul()
{
    // The length is passed because the array would otherwise end at the NUL. The text form stops
    // there, while the byte form returns all 12 bytes.
    const QByteArray cipher = encodeDataBytes(QByteArray("before\0after", 12));
    QCOMPARE(decodeDataText(cipher), QStringLiteral("before"));
    QCOMPARE(decodeDataBytes(cipher), QByteArray("before\0after", 12));
    QCOMPARE(decodeDataText(encodeDataText(QStringLiteral("x\tSi\t\r\n"))), QStringLiteral("x\tSi\t\r\n"));
}

void TestDataFileCipher::emptyStaysEmpty()
{
    // Empty input gets no block of padding, so an empty text makes an empty file.
    QVERIFY(encodeDataBytes(QByteArray()).isEmpty());
    QVERIFY(decodeDataBytes(QByteArray()).isEmpty());
    QVERIFY(decodeDataText(QByteArray()).isEmpty());
}

void TestDataFileCipher::piecesEncryptAsAWhole_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieceSize");
    // 142 pieces of 7 bytes and one of 6, so the encryptor has to carry parts of blocks from call
    // to call. The 1000 bytes are padded to 1008.
    QTest::newRow("ragged pieces, ragged end") << 1000 << 7;
    QTest::newRow("block pieces, whole end") << 4096 << 16;
    QTest::newRow("beyond one decoding slice") << (3 << 20) + 5 << (1 << 20);
}

// Large projects are encrypted while written and decrypted where they lie;
// both give the bytes of the one-piece operations.
void TestDataFileCipher::piecesEncryptAsAWhole()
{
    QFETCH(int, size);
    QFETCH(int, pieceSize);
    QByteArray plain(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        plain[i] = char('a' + (i * 7) % 26);
    DataFileEncryptor encryptor;
    QByteArray pieces;
    for (int pos = 0; pos < size; pos += pieceSize)
        pieces += encryptor.update(plain.constData() + pos, qMin(pieceSize, size - pos));
    pieces += encryptor.finish();
    const QByteArray whole = encodeDataBytes(plain);
    QCOMPARE(pieces.size(), whole.size());
    QVERIFY(pieces == whole);
    QByteArray inPlace = whole;
    // Decrypting in place cannot shorten the buffer, so the padding is still there afterwards and
    // is removed as a separate step.
    QVERIFY(decodeDataBytesInPlace(inPlace.data(), inPlace.size()));
    QVERIFY(QAESEncryption::removePadding(inPlace, QAESEncryption::ISO) == plain);
}

void TestDataFileCipher::convertToTsl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("txt becomes tsl") << "run1.txt" << "" << "run1.tsl";
    QTest::newRow("only the last suffix goes") << "a.b.txt" << "" << "a.b.tsl";
    QTest::newRow("tag before the suffix") << "run1.txt" << "_b" << "run1_b.tsl";
    // Here the expected name equals the given one, which the test takes as the sign that the file
    // must stay untouched.
    QTest::newRow("tsl in any case stays") << "a.TSL" << "" << "a.TSL";
    QTest::newRow("a name without suffix in a folder with a dot")
        << "my.data/run1" << "" << "my.data/run1.tsl";
}

void TestDataFileCipher::convertToTsl()
{
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // One row's name contains a folder, which has to exist before the file can be created.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray text("x\tSi-1\t\r\n1\t2\t\r\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    const QString result = convertDataFileToTsl(path, tag);
    QCOMPARE(result, dir.filePath(expected));
    QFile converted(result);
    QVERIFY(converted.open(QIODevice::ReadOnly));
    // A file already named tsl is returned as it is: not encrypted and not deleted. In the other
    // case the new file holds the encrypted text and the original is gone.
    if (expected == name) {
        QCOMPARE(converted.readAll(), text);
    } else {
        QCOMPARE(decodeDataText(converted.readAll()), QString::fromUtf8(text));
        QVERIFY(!QFile::exists(path));
    }
}

// A file of the new name is someone's data: it is not overwritten, and the
// original stays as it was.
void TestDataFileCipher::convertKeepsAnExistingTarget()
{
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("run1.txt")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("x\tSi\t\r\n");
    source.close();
    QFile target(dir.filePath(QStringLiteral("run1.tsl")));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("older data");
    target.close();

    const QString result = convertDataFileToTsl(source.fileName(), QString());
    // Errors come back in the same string as the new path, so a caller has to look at the text to
    // tell them apart.
    QCOMPARE(result, QStringLiteral("Error: file cannot be saved:\n") + target.fileName());
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("older data"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(source.readAll(), QByteArray("x\tSi\t\r\n"));
}

void TestDataFileCipher::convertOfMissingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("absent.txt"));
    QCOMPARE(convertDataFileToTsl(path, QString()),
             QStringLiteral("Error: File cannot be opened.\n") + path);
}

void TestDataFileCipher::writerGivesTheWholeTextsBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<bool>("encrypt");
    for (const bool encrypt : {true, false}) {
        const char* form = encrypt ? "encrypted" : "plain";
        // With size 0 no piece is written at all and finish() alone has to produce the right,
        // empty file.
        QTest::addRow("%s, empty", form) << 0 << 1 << encrypt;
        QTest::addRow("%s, one short piece", form) << 5 << 5 << encrypt;
        // 4099 is 256 blocks and 3 bytes, so the piece borders move through the block. The end is
        // ragged too: 100003 bytes are padded to 100016.
        QTest::addRow("%s, pieces across blocks", form) << 100003 << 4099 << encrypt;
        // More pieces than the writer holds at once.
        QTest::addRow("%s, pieces of 1 MiB", form) << (9 << 20) + 7 << (1 << 20) << encrypt;
    }
}

// Pieces handed over while the writer encrypts and writes the ones before
// give the bytes of the whole text encrypted at once, in place of the old file.
void TestDataFileCipher::writerGivesTheWholeTextsBytes()
{
    QFETCH(int, size);
    QFETCH(int, pieceSize);
    QFETCH(bool, encrypt);
    QByteArray plain(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        plain[i] = char('a' + (i * 7) % 26);
    const QString path = m_dir.filePath(QStringLiteral("written.tsl"));
    QVERIFY(writeOlderData(path));

    bool handedBack = true;
    const bool written = TextCodec::writeFileInPieces(path, [&](const TextCodec::Put& put) {
        DataFileChunkWriter writer(put, encrypt);
        for (int pos = 0; pos < size; pos += pieceSize) {
            QByteArray piece = plain.mid(pos, pieceSize);
            piece.reserve(pieceSize + 16);
            // Taken after reserve(), which may give more than was asked for.
            const int capacity = piece.capacity();
            if (!writer.write(piece))
                return false;
            // write() takes the full buffer and leaves an empty one of at least the same capacity
            // in its place, so a maker can fill it again without allocating.
            handedBack = handedBack && piece.isEmpty() && piece.capacity() >= capacity;
        }
        // The result decides what happens to the file: true puts the new bytes in place, false
        // leaves the old file.
        return writer.finish();
    });
    QVERIFY(written);
    QVERIFY(handedBack);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), encrypt ? encodeDataBytes(plain).size() : size);
    QVERIFY(bytes == (encrypt ? encodeDataBytes(plain) : plain));
}

// A maker that stops half-way leaves the old file as it was, and nothing beside it.
void TestDataFileCipher::unfinishedWriterKeepsTheOldFile()
{
    // A folder of its own, so that the listing at the end shows just what this test left behind.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.tsl"));
    QVERIFY(writeOlderData(path));
    QFile old(path);
    bool pieces = false;
    const bool written = TextCodec::writeFileInPieces(path, [&](const TextCodec::Put& put) {
        DataFileChunkWriter writer(put, true);
        bool handedOver = true;
        for (int i = 0; i < 5; ++i) {
            QByteArray piece(1 << 20, 'x');
            // write() stands before the &&, so all five pieces are handed over even if one fails.
            handedOver = writer.write(piece) && handedOver;
        }
        // The maker gives up before the end of the text.
        pieces = handedOver;
        // finish() is not called, so the writer is destroyed with its text incomplete.
        return false;
    });
    QVERIFY(pieces);
    QVERIFY(!written);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older data"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.tsl")});
}

// A piece that cannot be put fails the pieces after it and the end.
void TestDataFileCipher::failedPutFailsTheWriter()
{
    int puts = 0;
    DataFileChunkWriter writer(
        [&puts](const QByteArray&) {
            ++puts;
            return false;
        },
        true);
    QByteArray piece(1 << 16, 'x');
    // Handing over succeeds, because the piece is put later; the failure shows at finish().
    QVERIFY(writer.write(piece));
    QVERIFY(!writer.finish());
    // One attempt in all: after the failed put, nothing more is offered.
    QCOMPARE(puts, 1);
    QByteArray later("text");
    QVERIFY(!writer.write(later));
}

// Gives the tests a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TestDataFileCipher)
#include "tst_datafilecipher.moc"
