/*
 * Runs the insert of a usage record against a fresh SQLite file and checks the connection text for
 * ODBC as plain text, so no database server is needed. The SQLite store is given only a connection
 * name; init() registers and opens the database under that name, and cleanup() takes it out of
 * Qt's registry again. Both stores answer with a string, "done" or a text that begins with
 * "Failed: ", and the tests compare or search that string.
 */
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include "service/usagerecordstore.h"

// The usage-record store: the product's prepared INSERT run against SQLite,
// and the ODBC connection text with its brace-quoted values.
class TestUsageRecordStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertKeepsEveryValueIntact_data();
    void insertKeepsEveryValueIntact();
    void insertOnClosedConnectionFails();
    void connectionValuesStayInsideTheirBraces_data();
    void connectionValuesStayInsideTheirBraces();
    void nulValueIsRefusedWithoutRepeatingIt();
    void connectionSettingsAndDefaults();
    void failedConnectionNeverRepeatsThePassword();

private:
    // Held by pointer because Qt Test runs all tests on one object, and each needs an empty
    // directory of its own.
    std::unique_ptr<QTemporaryDir> m_dir;
    const QString m_connection = QStringLiteral("tst_usagerecords");
};

void TestUsageRecordStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_dir->filePath("usage.sqlite"));
    QVERIFY(db.open());
    QSqlQuery create(db);
    // The prepared INSERT relies on these table and column names. All columns are TEXT, so dates
    // come back exactly as they were written.
    QVERIFY(create.exec("CREATE TABLE TimeRecord (filePath TEXT, openDatetime TEXT, "
                        "saveDatetime TEXT, funcName TEXT, ver TEXT, userCharacter TEXT)"));
}

void TestUsageRecordStore::cleanup()
{
    {
        // The handle lives in its own block because it must be gone before removeDatabase(), or Qt
        // warns that the connection is still in use. The false keeps a connection that a test has
        // closed from being opened again.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    // The directory goes last, since some systems cannot delete a database file that is still
    // open.
    m_dir.reset();
}

void TestUsageRecordStore::insertKeepsEveryValueIntact_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("funcName");
    // Both rows hold characters that would end or change a statement pasted together from text. As
    // bound values they are plain data.
    QTest::newRow("semicolon and closing brace") << "D:/cases/run;7}/1.txt"
                                                 << "TEST;}";
    QTest::newRow("statement end and quote") << "x'); DROP TABLE TimeRecord; --"
                                             << "{\"a\"}";
}

void TestUsageRecordStore::insertKeepsEveryValueIntact()
{
    QFETCH(QString, filePath);
    QFETCH(QString, funcName);
    SqlUsageRecordStore store(m_connection);
    const UsageRecord record{
        filePath, "04-20-2020 10:17:30", "04-22-2020 10:17:30", funcName, "v.0.0.0", "cCustomer"};
    QCOMPARE(store.insert(record), QString("done"));

    QSqlQuery read(QSqlDatabase::database(m_connection));
    QVERIFY(read.exec("SELECT filePath, openDatetime, saveDatetime, funcName, ver, userCharacter "
                      "FROM TimeRecord"));
    QVERIFY(read.next());
    QCOMPARE(read.value(0).toString(), filePath);
    QCOMPARE(read.value(1).toString(), QString("04-20-2020 10:17:30"));
    QCOMPARE(read.value(2).toString(), QString("04-22-2020 10:17:30"));
    QCOMPARE(read.value(3).toString(), funcName);
    QCOMPARE(read.value(4).toString(), QString("v.0.0.0"));
    QCOMPARE(read.value(5).toString(), QString("cCustomer"));
    // Exactly one row was written, and the table is still there to be read.
    QVERIFY(!read.next());
}

// The store does not open the connection itself; it reports the state it finds. An empty record is
// enough, as its values play no part.
void TestUsageRecordStore::insertOnClosedConnectionFails()
{
    QSqlDatabase::database(m_connection).close();
    SqlUsageRecordStore store(m_connection);
    QCOMPARE(store.insert(UsageRecord{}), QString("Failed: the usage-record database is not open"));
}

// In a braced value only the closing brace is special and is doubled. The password "p;w}d" becomes
// {p;w}}d}, while the user "a{b" keeps its single opening brace. A semicolon inside braces does
// not start a new key.
void TestUsageRecordStore::connectionValuesStayInsideTheirBraces_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "db.example"
                           << "vorlix"
                           << "pw"
                           << "Driver={SQL Server Native Client 11.0};SERVER={db.example};"
                              "Database={VorlixDB};UID={vorlix};PWD={pw};";
    QTest::newRow("semicolon, braces and a second key")
        << "db;Trusted_Connection=yes"
        << "a{b"
        << "p;w}d"
        << "Driver={SQL Server Native Client 11.0};SERVER={db;Trusted_Connection=yes};"
           "Database={VorlixDB};UID={a{b};PWD={p;w}}d};";
    // Two closing braces become four, and the one that ends the value makes five. An empty server
    // still gets its pair of braces.
    QTest::newRow("closing brace at the end") << ""
                                              << "}"
                                              << "}}"
                                              << "Driver={SQL Server Native Client 11.0};SERVER={};"
                                                 "Database={VorlixDB};UID={}}};PWD={}}}}};";
}

void TestUsageRecordStore::connectionValuesStayInsideTheirBraces()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    const OdbcUsageRecordStore::Connection connection{"SQL Server Native Client 11.0", server,
                                                      "VorlixDB", user};
    QString error;
    QCOMPARE(OdbcUsageRecordStore::connectionString(connection, password, &error), expected);
    QCOMPARE(error, QString());
}

// A value with a NUL yields no connection text at all. The error names the key but not the value,
// so it can be shown or logged without giving away the password.
void TestUsageRecordStore::nulValueIsRefusedWithoutRepeatingIt()
{
    const OdbcUsageRecordStore::Connection connection{"SQL Server Native Client 11.0", "db",
                                                      "VorlixDB", "u"};
    QString error;
    // Built from parts because a literal with a NUL inside would be cut off there when converted
    // to QString.
    const QString password = QString("sec") + QChar(0) + "ret";
    QCOMPARE(OdbcUsageRecordStore::connectionString(connection, password, &error), QString());
    QCOMPARE(error, QString("The usage-record connection value PWD holds a NUL character."));
}

void TestUsageRecordStore::connectionSettingsAndDefaults()
{
    const QByteArray previous = qgetenv("TESSALINE_SETTINGS");
    // No such file exists in the fresh directory, so this call has to return the defaults. The
    // server has none and stays empty.
    qputenv("TESSALINE_SETTINGS", m_dir->filePath("none.ini").toUtf8());
    OdbcUsageRecordStore::Connection c = OdbcUsageRecordStore::fromSettings();
    QCOMPARE(c.driver, QString("SQL Server Native Client 11.0"));
    QCOMPARE(c.database, QString("VorlixDB"));
    QCOMPARE(c.server, QString());

    QFile ini(m_dir->filePath("usage.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[usageRecords]\nodbcDriver=ODBC Driver 18 for SQL Server\nserver=db.example\n"
              "database=Usage\nuser=vorlix\n");
    // Closing writes out the buffered text; before that the settings reader could find an
    // incomplete file.
    ini.close();
    qputenv("TESSALINE_SETTINGS", m_dir->filePath("usage.ini").toUtf8());
    // The variable is read again on each call, so the new path takes effect at once.
    c = OdbcUsageRecordStore::fromSettings();
    QCOMPARE(c.driver, QString("ODBC Driver 18 for SQL Server"));
    QCOMPARE(c.server, QString("db.example"));
    QCOMPARE(c.database, QString("Usage"));
    QCOMPARE(c.user, QString("vorlix"));
    qputenv("TESSALINE_SETTINGS", previous);
}

// Whether or not an ODBC driver is there, the failure text holds no password.
void TestUsageRecordStore::failedConnectionNeverRepeatsThePassword()
{
    const QByteArray password = "Pa55;}word";
    // The password comes from the environment and is not a field of the connection. It stays set
    // until insert() has returned, so it does not matter when the store reads it.
    qputenv("TESSALINE_USAGE_DB_PASSWORD", password);
    OdbcUsageRecordStore store({"No Such Driver", "127.0.0.1", "VorlixDB", "u"});
    const QString result = store.insert(UsageRecord{});
    qunsetenv("TESSALINE_USAGE_DB_PASSWORD");
    QVERIFY(result.startsWith("Failed: "));
    QVERIFY(!result.contains(QString::fromLatin1(password)));
}

// No widgets are used here, so an application object without a GUI is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(TestUsageRecordStore)
#include "tst_usagerecordstore.moc"
