/*
 * Checks the conversion between bytes and text: recognising UTF-8, decoding with Windows-1252 as
 * the fallback, splitting and joining lines, and writing files. The data rows are raw bytes, since
 * the cases differ in single bytes that a text literal would hide. Most of it works in memory;
 * writeFile uses a temporary folder that is removed afterwards.
 */
#include <QDir>
#include <QTest>

#include "platform/textcodec.h"

class TestTextCodec : public QObject
{
    Q_OBJECT
private slots:
    void validUtf8_data();
    void validUtf8();
    void decode_data();
    void decode();
    void lines_data();
    void lines();
    void crlfLines();
    void writeFile_data();
    void writeFile();
    void loneCarriageReturns_data();
    void loneCarriageReturns();
};

void TestTextCodec::validUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii longer than a word") << QByteArray("x_XUnm_XU\tSi-1\t0123456789") << true;
    QTest::newRow("two-byte A ring") << QByteArray("x_XU\xc3\x85_XU") << true;
    QTest::newRow("three-byte euro") << QByteArray("\xe2\x82\xac") << true;
    QTest::newRow("four-byte") << QByteArray("abcdefgh\xf0\x9f\x98\x80") << true;
    // 0xC5 is the A ring in Windows-1252, but in UTF-8 it opens a two-byte sequence, and '_'
    // cannot continue one.
    QTest::newRow("windows-1252 A ring") << QByteArray("x_XU\xc5_XU") << false;
    // Packs '/' (0x2F) into two bytes. UTF-8 allows only the shortest form, so this is refused, as
    // is the three-byte form below.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf") << false;
    // These bytes would stand for U+D800, half of a UTF-16 pair and no character of its own.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    // Would be U+110000, the first value past the end of Unicode.
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("truncated at the end") << QByteArray("abc\xe2\x82") << false;
    QTest::newRow("lone continuation") << QByteArray("\x80") << false;
}

void TestTextCodec::validUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(TextCodec::isValidUtf8(bytes), valid);
}

void TestTextCodec::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8") << QByteArray("\xc3\x85 nm") << QStringLiteral("\u00C5 nm");
    QTest::newRow("byte-order mark dropped")
        << QByteArray("\xef\xbb\xbfSi") << QStringLiteral("Si");
    QTest::newRow("windows-1252 A ring") << QByteArray("\xc5") << QStringLiteral("\u00C5");
    // 0x80, 0x8A and 0x9F are where Windows-1252 and Latin-1 part: Latin-1 has control characters
    // there, not the euro sign and the two letters.
    QTest::newRow("windows-1252 high range")
        << QByteArray("\x80\x8a\x9f\xb5\xff") << QStringLiteral("\u20AC\u0160\u0178\u00B5\u00FF");
}

void TestTextCodec::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextCodec::decode(bytes), text);
}

void TestTextCodec::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // A line end closes its line and opens no further one, so there is no empty third entry.
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QByteArray("\r\n\na") << QStringList{"", "", "a"};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void TestTextCodec::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QStringList got;
    // The position is carried from call to call, and each call hands out one line as a start and a
    // size, without its line end.
    qsizetype pos = 0;
    const char* begin = nullptr;
    qsizetype size = 0;
    while (TextCodec::nextLine(bytes, pos, &begin, &size))
        got << QString::fromUtf8(begin, int(size));
    QCOMPARE(got, lines);
}

void TestTextCodec::crlfLines()
{
    // Every line gets its CR LF, the last one and an empty one included, hence two line ends in a
    // row.
    QCOMPARE(TextCodec::crlfLines({QStringLiteral("\u00C5"), QString()}),
             QByteArray("\xc3\x85\r\n\r\n"));
}

void TestTextCodec::writeFile_data()
{
    QTest::addColumn<int>("durability");
    // The enum travels as an int, which needs no metatype registration; the test casts it back.
    QTest::newRow("a file the user keeps") << int(TextCodec::Durability::Kept);
    QTest::newRow("a scratch copy of the working space") << int(TextCodec::Durability::Scratch);
}

// Both kinds are written as a new file that takes the old one's place: the
// old file is replaced whole, nothing is left beside it, and a file that
// cannot be written is reported.
void TestTextCodec::writeFile()
{
    QFETCH(int, durability);
    const auto kind = TextCodec::Durability(durability);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QVERIFY(TextCodec::writeFile(path, "old old old", nullptr, kind));
    // The second text is shorter than the first, so writing over the old bytes without cutting
    // them off would leave "ld old" at the end.
    QVERIFY(TextCodec::writeFile(path, "new\r\n", nullptr, kind));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new\r\n"));
    // Hidden files are listed too, so a temporary file with a leading dot would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});

    QString error;
    QVERIFY(!TextCodec::writeFile(dir.filePath(QStringLiteral("no/such/folder/x.txt")), "x", &error,
                                  kind));
    QVERIFY(!error.isEmpty());
    // A parent that is a file: refused also for root.
    QVERIFY(!TextCodec::writeFile(path + QStringLiteral("/x.txt"), "x", &error, kind));
    // The earlier readAll left the position at the end, so the file is rewound before it is read
    // again.
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll(), QByteArray("new\r\n"));
}

void TestTextCodec::loneCarriageReturns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("old Mac") << QByteArray("a\rb\rc") << QByteArray("a\nb\nc");
    QTest::newRow("CR at the end") << QByteArray("a\r\nb\r") << QByteArray("a\r\nb\n");
    // In "d", CR, CR, LF only the first CR stands alone and becomes LF; the second belongs to its
    // LF and stays.
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd\r\r\n") << QByteArray("a\r\nb\nc\nd\n\r\n");
    QTest::newRow("CR LF untouched") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestTextCodec::loneCarriageReturns()
{
    QFETCH(QByteArray, bytes);
    const QByteArray original = bytes;
    QByteArray shared = bytes;
    TextCodec::endLinesAtLoneCarriageReturns(shared);
    // QTEST compares with the column "lines" directly, so it needs no QFETCH.
    QTEST(shared, "lines");
    QCOMPARE(bytes, original); // a shared copy is never written through
}

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
