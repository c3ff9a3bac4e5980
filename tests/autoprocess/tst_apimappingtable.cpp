// The API mapping table file read into the two curve-name tables, and the
// step curves renamed by them.
#include <QFile>
#include <QJsonObject>
#include <QTest>

#include "autoprocess/apimappingtable.h"

namespace {

// A file that cannot be opened gives an empty array, not an error. decode() takes empty bytes as a
// recognized table without entries, so a missing fixture gets past the recognized check in
// examplesFile() and shows up only when the names are compared. The path is joined at compile
// time, so the macro must expand to a string literal.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TESSALINE_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "local|service" per entry, so blanks at either end stay visible.
QStringList pairsOf(const ApiMappingTable::Content& content)
{
    // Entries keep their file order and their repeated service names, so one QCOMPARE of this list
    // checks order, text and number together.
    QStringList pairs;
    for (const ApiMappingTable::Entry& entry : content.entries)
        pairs.append(entry.localName + QLatin1Char('|') + entry.apiName);
    return pairs;
}

} // namespace

// Reading and filling are tested as two stages: decode() turns bytes into entries and a skip
// count, addTo() writes the entries into two JSON objects owned by the caller, one per direction,
// and localName() looks a curve up in the service-to-local one. Each test builds its own objects,
// so no state passes from slot to slot.
class TestApiMappingTable : public QObject
{
    Q_OBJECT
private slots:
    void examplesFile();
    // QtTest finds the rows of a test by the "_data" suffix, so both slots have to be renamed
    // together.
    void firstLineAndFields_data();
    void firstLineAndFields();
    void laterFileAddsToTheTables();
    void everyNameIsFoundInALargeTable();
    void namesOfEveryKindKeepTheirText_data();
    void namesOfEveryKindKeepTheirText();
    void localNames_data();
    void localNames();
};

void TestApiMappingTable::examplesFile()
{
    const ApiMappingTable::Content content =
        ApiMappingTable::decode(fixture("mapping_table_examples.txt"));
    QVERIFY(content.recognized);
    // decode() does not merge: both lines of SI_S1 come through, and the choice between them is
    // left to addTo().
    QCOMPARE(pairsOf(content),
             (QStringList{"Al-1|AL_S1", "Si-1|SI_S1", "Si-2|SI_S1", "B-1 | B_S1", "Ga-1|GA_S1"}));
    // The empty line and the line without ",".
    QCOMPARE(content.skippedLines, 2);

    QJsonObject apiToLocal;
    QJsonObject localToApi;
    ApiMappingTable::addTo(content.entries, &apiToLocal, &localToApi);
    QCOMPARE(apiToLocal.value("AL_S1").toString(), QStringLiteral("Al-1"));
    QCOMPARE(localToApi.value("Al-1").toString(), QStringLiteral("AL_S1"));
    // The later local name of one service name wins.
    QCOMPARE(apiToLocal.value("SI_S1").toString(), QStringLiteral("Si-2"));
    // Replacing Si-1 under SI_S1 leaves the Si-1 key of the other table alone, so the two tables
    // are not inverses of each other.
    QCOMPARE(localToApi.value("Si-1").toString(), QStringLiteral("SI_S1"));
    // Blanks beside the comma belong to the names.
    QCOMPARE(apiToLocal.value(" B_S1").toString(), QStringLiteral("B-1 "));
    QVERIFY(!apiToLocal.contains("B_S1"));
    QCOMPARE(localToApi.value("B-1 ").toString(), QStringLiteral(" B_S1"));
    // Five entries leave four keys because SI_S1 occurs twice. QJsonObject returns its keys
    // sorted, and a blank sorts before letters, so " B_S1" leads.
    QCOMPARE(apiToLocal.keys(), (QStringList{" B_S1", "AL_S1", "GA_S1", "SI_S1"}));
}

void TestApiMappingTable::firstLineAndFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("recognized");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("skipped");
    QTest::newRow("empty file") << QByteArray() << true << QStringList() << 0;
    QTest::newRow("first line alone")
        << QByteArray("API Mapping Table") << true << QStringList() << 0;
    // The title matches once outer whitespace is dropped and inner runs shrink to one blank; its
    // case still has to match, as the next row shows.
    QTest::newRow("blanks and a tab simplified")
        << QByteArray("\tAPI  Mapping Table \nAl-1,AL\n") << true << QStringList{"Al-1|AL"} << 0;
    QTest::newRow("other case") << QByteArray("api mapping table\nAl-1,AL\n") << false
                                << QStringList() << 0;
    // The title counts on the first line alone and is not searched for further down. An
    // unrecognized file reports no skipped lines either, although none of its lines was used.
    QTest::newRow("first line empty")
        << QByteArray("\nAPI Mapping Table\nAl-1,AL\n") << false << QStringList() << 0;
    QTest::newRow("CRLF ends kept off the names")
        << QByteArray("API Mapping Table\r\nAl-1,AL\r\nSi-1,SI\r\n") << true
        << QStringList{"Al-1|AL", "Si-1|SI"} << 0;
    // One comma is enough for an entry, even with nothing on either side. The final line break
    // starts no further line, or the skip count would be 1 here.
    QTest::newRow("empty fields count") << QByteArray("API Mapping Table\n,AL\nSi-1,\n,\n") << true
                                        << QStringList{"|AL", "Si-1|", "|"} << 0;
    // The empty line, the line of blanks and "Al-1" make the 3; the title line is not counted.
    QTest::newRow("lines without two fields")
        << QByteArray("API Mapping Table\n\n   \nAl-1\n") << true << QStringList() << 3;
    // 0xc5 followed by "-" is not valid UTF-8, so the byte has to be read as Windows-1252, where
    // it is the letter that UTF-8 writes as c3 85.
    QTest::newRow("Windows-1252 name") << QByteArray("API Mapping Table\n\xc5-1,A_S1\n") << true
                                       << QStringList{QString::fromUtf8("\xc3\x85-1|A_S1")} << 0;
}

void TestApiMappingTable::firstLineAndFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, recognized);
    QFETCH(QStringList, pairs);
    QFETCH(int, skipped);
    const ApiMappingTable::Content content = ApiMappingTable::decode(bytes);
    QCOMPARE(content.recognized, recognized);
    QCOMPARE(pairsOf(content), pairs);
    QCOMPARE(content.skippedLines, skipped);
}

void TestApiMappingTable::laterFileAddsToTheTables()
{
    QJsonObject apiToLocal;
    QJsonObject localToApi;
    // The order of the two calls decides the result: both files name AL_S1, and swapping them
    // would leave Al-1 there. GA_S1 survives the second call because addTo() does not clear its
    // targets.
    ApiMappingTable::addTo(ApiMappingTable::decode(fixture("mapping_table_examples.txt")).entries,
                           &apiToLocal, &localToApi);
    ApiMappingTable::addTo(ApiMappingTable::decode(fixture("mapping_table_second.txt")).entries,
                           &apiToLocal, &localToApi);
    QCOMPARE(apiToLocal.value("AL_S1").toString(), QStringLiteral("Al-9"));
    QCOMPARE(apiToLocal.value("IN_S1").toString(), QStringLiteral("In-1"));
    QCOMPARE(apiToLocal.value("GA_S1").toString(), QStringLiteral("Ga-1"));
    // Both local names of AL_S1 keep their entry in the other table.
    QCOMPARE(localToApi.value("Al-1").toString(), QStringLiteral("AL_S1"));
    QCOMPARE(localToApi.value("Al-9").toString(), QStringLiteral("AL_S1"));
}

void TestApiMappingTable::everyNameIsFoundInALargeTable()
{
    // Names of several scripts and cases, in no order, some twice: the
    // tables are built in one go, and every key must still be found.
    const QStringList bases{
        "Al", "al", QString::fromUtf8("Å"), "Z", QString::fromUtf8("é"), QString::fromUtf8("日本"),
        "",   " B"};
    QByteArray text = "API Mapping Table\n";
    // The 8 bases divide 3000 evenly, so lines i and i + 3000 share base and number: 4999 and 1999
    // both give " B-1999". The 5000 lines therefore hold 3000 different names, 2000 of them twice.
    // With a count of bases that does not divide 3000, the sizes checked below would no longer
    // hold.
    for (int i = 4999; i >= 0; --i) {
        const QString base = bases.at(i % bases.size());
        // This text has to be decoded as UTF-8, unlike the single-byte name in
        // firstLineAndFields_data(). Chaining arg() works because no base holds a "%" that the
        // second call could take for a place marker.
        text += QStringLiteral("%1-%2,%1_S%2\n").arg(base).arg(i % 3000).toUtf8();
    }
    // Al_S8 also comes from the text, at i = 8, where 8 % 8 picks "Al"; OLD_S1 does not. Hence the
    // sizes are 3000 + 1 and not 3000 + 2.
    QJsonObject apiToLocal{{"OLD_S1", "Old-1"}, {"Al_S8", "kept?"}};
    QJsonObject localToApi{{"Old-1", "OLD_S1"}};
    ApiMappingTable::addTo(ApiMappingTable::decode(text).entries, &apiToLocal, &localToApi);
    QCOMPARE(apiToLocal.size(), 3000 + 1);
    QCOMPARE(localToApi.size(), 3000 + 1);
    QCOMPARE(apiToLocal.value("OLD_S1").toString(), QStringLiteral("Old-1"));
    // A later line replaces what the table held.
    QCOMPARE(apiToLocal.value("Al_S8").toString(), QStringLiteral("Al-8"));
    for (int i = 0; i < 3000; ++i) {
        // The last line of key i % 3000 is the one of the lowest i.
        const QString base = bases.at(i % bases.size());
        const QString api = QStringLiteral("%1_S%2").arg(base).arg(i);
        QCOMPARE(apiToLocal.value(api).toString(), QStringLiteral("%1-%2").arg(base).arg(i));
        QCOMPARE(ApiMappingTable::localName(apiToLocal, api),
                 QStringLiteral("%1-%2").arg(base).arg(i));
        QCOMPARE(localToApi.value(QStringLiteral("%1-%2").arg(base).arg(i)).toString(), api);
    }
}

void TestApiMappingTable::namesOfEveryKindKeepTheirText_data()
{
    // A name as it stands in the tables, whatever JSON makes of its
    // characters; the table held a name of its own before.
    QTest::addColumn<QString>("name");
    QTest::newRow("quote") << QStringLiteral("Al \"S1\"");
    QTest::newRow("backslash") << QStringLiteral("Al\\S1\\");
    QTest::newRow("control characters") << QStringLiteral("Al\tS1\x01\x1f");
    QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("Al");
    // Each of the two characters is a surrogate pair in a QString and four bytes in UTF-8, so the
    // pair must stay together.
    QTest::newRow("outside the basic plane") << QString::fromUtf8("Al-\xf0\x9f\x98\x80-\xf0\x90\x80\x80");
    QTest::newRow("high surrogate alone") << QStringLiteral("Al-") + QChar(0xd83d);
    QTest::newRow("low surrogate alone") << QChar(0xde00) + QStringLiteral("-Al");
    // Both halves are there but in the wrong order, so they form no pair and each counts as a lone
    // surrogate.
    QTest::newRow("surrogates reversed") << QStringLiteral("Al") + QChar(0xde00) + QChar(0xd83d);
}

void TestApiMappingTable::namesOfEveryKindKeepTheirText()
{
    QFETCH(QString, name);
    // Gives the tables a key with the same characters before the call, so that old content is
    // checked along with the new entries.
    const QString earlier = QStringLiteral("Earlier ") + name;
    QJsonObject apiToLocal{{earlier, "Old-1"}, {"SI_S1", "Si-1"}};
    QJsonObject localToApi{{"Old-1", earlier}};
    // Each entry is the local name, then the service name. The second and fourth share the service
    // name, so name + name must replace "Ga-1" there.
    const QList<ApiMappingTable::Entry> entries{
        {name, "AL_S1"}, {"Ga-1", name}, {"Si-2", "SI_S1"}, {name + name, name}};
    ApiMappingTable::addTo(entries, &apiToLocal, &localToApi);

    QCOMPARE(apiToLocal.size(), 4);
    QCOMPARE(apiToLocal.value("AL_S1").toString(), name);
    QCOMPARE(apiToLocal.value(name).toString(), name + name);
    QCOMPARE(apiToLocal.value(earlier).toString(), QStringLiteral("Old-1"));
    QCOMPARE(apiToLocal.value("SI_S1").toString(), QStringLiteral("Si-2"));
    QCOMPARE(ApiMappingTable::localName(apiToLocal, name), name + name);
    // No local name repeats, so the four entries add four keys to "Old-1"; in the other table
    // SI_S1 is replaced and only two keys are new.
    QCOMPARE(localToApi.size(), 5);
    QCOMPARE(localToApi.value(name).toString(), QStringLiteral("AL_S1"));
    QCOMPARE(localToApi.value("Ga-1").toString(), name);
    QCOMPARE(localToApi.value(name + name).toString(), name);
    QCOMPARE(localToApi.value("Old-1").toString(), earlier);
    QCOMPARE(localToApi.value("Si-2").toString(), QStringLiteral("SI_S1"));
    // Every key is found where the object's order puts it.
    for (const QJsonObject& table : {apiToLocal, localToApi})
        for (const QString& key : table.keys())
            QVERIFY2(table.contains(key), qPrintable(key));
}

void TestApiMappingTable::localNames_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("local");
    QTest::newRow("service name") << "AL_S1"
                                  << "Al-1";
    QTest::newRow("local name stays") << "Al-1"
                                      << "Al-1";
    QTest::newRow("no trimming to match") << "AL_S1 "
                                          << "AL_S1 ";
    QTest::newRow("empty key") << ""
                               << "Si-1";
}

void TestApiMappingTable::localNames()
{
    QFETCH(QString, curve);
    QFETCH(QString, local);
    // "Al-1" is a value here and not a key, so it comes back unchanged like any name the table
    // lacks.
    const QJsonObject apiToLocal{{"AL_S1", "Al-1"}, {"", "Si-1"}};
    QCOMPARE(ApiMappingTable::localName(apiToLocal, curve), local);
}

QTEST_APPLESS_MAIN(TestApiMappingTable)
#include "tst_apimappingtable.moc"
