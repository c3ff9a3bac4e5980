/*
 * Writes one usage record as a database row and returns "done" or a text starting with "Failed: ".
 * OdbcUsageRecordStore builds a connection string, opens a connection under a fresh name for each
 * record, and lets SqlUsageRecordStore run the insert on it by that name. SqlUsageRecordStore
 * works only on a connection that is already open and leaves it open, so opening, closing and
 * unregistering stay with the caller.
 */
#include "service/usagerecordstore.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "platform/appsettings.h"
#include "platform/debugchannel.h"

// No columns are listed, so the values go in by position: the placeholders must keep the order and
// number of the table's columns.
const QString UsageRecordStore::insertStatement =
    QStringLiteral("INSERT INTO TimeRecord VALUES (:filePath, :openDatetime, :saveDatetime, "
                   ":funcName, :ver, :userCharacter);");

SqlUsageRecordStore::SqlUsageRecordStore(const QString& connectionName)
    : m_connectionName(connectionName)
{
}

QString SqlUsageRecordStore::insert(const UsageRecord& record)
{
    // The false keeps Qt from opening the connection by itself. A closed or unknown name then ends
    // in the failure text below.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen())
        return QStringLiteral("Failed: the usage-record database is not open");
    QSqlQuery query(db);
    if (!query.prepare(insertStatement))
        return QStringLiteral("Failed: ") + query.lastError().text();
    // Bound by name, so the order of these lines is free, but each name must match a placeholder
    // in insertStatement.
    query.bindValue(QStringLiteral(":filePath"), record.filePath);
    query.bindValue(QStringLiteral(":openDatetime"), record.openDatetime);
    query.bindValue(QStringLiteral(":saveDatetime"), record.saveDatetime);
    query.bindValue(QStringLiteral(":funcName"), record.funcName);
    query.bindValue(QStringLiteral(":ver"), record.ver);
    query.bindValue(QStringLiteral(":userCharacter"), record.userCharacter);
    if (!query.exec())
        return QStringLiteral("Failed: ") + query.lastError().text();
    return QStringLiteral("done");
}

const QString OdbcUsageRecordStore::passwordVariable =
    QStringLiteral("TESSALINE_USAGE_DB_PASSWORD");

OdbcUsageRecordStore::Connection OdbcUsageRecordStore::fromSettings()
{
    Connection c;
    c.driver = AppSettings::value(QStringLiteral("usageRecords/odbcDriver"),
                                  QStringLiteral("SQL Server Native Client 11.0"));
    c.server = AppSettings::value(QStringLiteral("usageRecords/server"));
    c.database =
        AppSettings::value(QStringLiteral("usageRecords/database"), QStringLiteral("VorlixDB"));
    c.user = AppSettings::value(QStringLiteral("usageRecords/user"));
    return c;
}

// For example, a}b;c becomes {a}}b;c}. An opening brace inside needs no doubling, because only a
// closing one can end the value.
QString OdbcUsageRecordStore::braced(const QString& value)
{
    QString inside = value;
    inside.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + inside + QLatin1Char('}');
}

// error must point to a string, and it is written only on failure. An empty value still appears,
// as in UID={};, so a successful result is never empty and the caller can take empty as failure.
QString OdbcUsageRecordStore::connectionString(const Connection& connection,
                                               const QString& password, QString* error)
{
    const QList<QPair<QString, QString>> parts = {{QStringLiteral("Driver"), connection.driver},
                                                  {QStringLiteral("SERVER"), connection.server},
                                                  {QStringLiteral("Database"), connection.database},
                                                  {QStringLiteral("UID"), connection.user},
                                                  {QStringLiteral("PWD"), password}};
    QString text;
    for (const auto& part : parts) {
        // A NUL could end the text early for an interface that reads C strings, cutting off the
        // values behind it.
        if (part.second.contains(QChar(0))) {
            // The name only: a refused password is not repeated anywhere.
            *error = QStringLiteral("The usage-record connection value %1 holds a NUL character.")
                         .arg(part.first);
            return QString();
        }
        text += part.first + QLatin1Char('=') + braced(part.second) + QLatin1Char(';');
    }
    return text;
}

OdbcUsageRecordStore::OdbcUsageRecordStore(const Connection& connection) : m_connection(connection)
{
}

QString OdbcUsageRecordStore::insert(const UsageRecord& record)
{
    // Connection names are shared by the whole process, and adding a name again replaces the
    // earlier connection. The atomic counter gives each call its own, from
    // tessaline_usage_records_0 up, across threads and stores.
    static std::atomic<int> next{0};
    const QString name = QStringLiteral("tessaline_usage_records_%1").arg(next++);
    // Read anew for each record, so a changed variable counts at the next insert; an unset one
    // gives an empty password.
    const QString password = qEnvironmentVariable(passwordVariable.toLatin1().constData());
    QString error;
    const QString connectionText = connectionString(m_connection, password, &error);
    if (connectionText.isEmpty())
        return QStringLiteral("Failed: ") + error;
    QString result;
    {
        // The inner block ends the life of db before removeDatabase runs, since Qt expects no
        // handle to a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(connectionText);
        if (!db.open()) {
            // Masked before its two uses, the trace and the returned text. An empty password is
            // left out because replacing an empty string would put *** between all characters.
            QString text = db.lastError().text();
            // A driver may echo what it was given; the password never leaves.
            if (!password.isEmpty())
                text.replace(password, QStringLiteral("***"));
            qCDebug(lcTrace).noquote() << "Failed: " + QString::number(db.lastError().type());
            qCDebug(lcTrace).noquote() << "msg: " + text;
            result = QStringLiteral("Failed: ") + text;
        } else {
            qCDebug(lcTrace) << "connected Success";
            result = SqlUsageRecordStore(name).insert(record);
            db.close();
        }
    }
    // Also reached when opening failed; otherwise every insert would leave another name
    // registered.
    QSqlDatabase::removeDatabase(name);
    return result;
}
