#pragma once

#include <QString>

// One row of the usage-record table TimeRecord, its six columns in order.
struct UsageRecord
{
    QString filePath;
    QString openDatetime;
    QString saveDatetime;
    QString funcName;
    QString ver;
    QString userCharacter;
};

// Where usage records go. insert answers "done" or the failure text.
class UsageRecordStore
{
public:
    virtual ~UsageRecordStore() = default;
    virtual QString insert(const UsageRecord& record) = 0;

    // The one statement every store runs, with its six named placeholders.
    static const QString insertStatement;
};

// A store over an open Qt SQL connection (by its connection name): the
// prepared INSERT with every value bound, never spliced into the text.
class SqlUsageRecordStore : public UsageRecordStore
{
public:
    explicit SqlUsageRecordStore(const QString& connectionName);
    QString insert(const UsageRecord& record) override;

private:
    QString m_connectionName;
};

// The product's store: an ODBC connection. The driver name, server, database
// and user are settings ([usageRecords] odbcDriver, server, database, user);
// the password is read from the environment variable
// TESSALINE_USAGE_DB_PASSWORD when a record is written, and never written
// to any output.
class OdbcUsageRecordStore : public UsageRecordStore
{
public:
    struct Connection
    {
        QString driver;
        QString server;
        QString database;
        QString user;
    };
    static const QString passwordVariable; // "TESSALINE_USAGE_DB_PASSWORD"

    // From the settings file; driver "SQL Server Native Client 11.0" and
    // database "VorlixDB" unless set.
    static Connection fromSettings();
    // "Driver={...};SERVER={...};Database={...};UID={...};PWD={...};", each
    // value in braces with "}" doubled, so ";", "{" and "}" stay inside it.
    // Empty, with the reason in *error, when a value holds a NUL character.
    static QString connectionString(const Connection& connection, const QString& password,
                                    QString* error);
    // A value in braces as the connection string carries it.
    static QString braced(const QString& value);

    explicit OdbcUsageRecordStore(const Connection& connection);
    QString insert(const UsageRecord& record) override;

private:
    Connection m_connection;
};
