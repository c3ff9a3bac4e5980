#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

// The replies of the outside alignment service and the texts the client
// makes of them. Every reply is one JSON object whose "status" decides: a
// text containing "DONE" is the result, exactly "PROCESSING" is work in
// progress, anything else (a missing key, an empty or non-JSON body) is a
// failure quoting "errorMessage" and "requestId".
//
// A reply comes from outside and is checked before anything reads it: the
// shape of its lists, finite numbers, curve names that the request sent, a
// bounded number of items; a request id must be safe in the poll URL.
class ServiceReply
{
public:
    enum Status { Done, Processing, Failed };

    static constexpr int maxItems = 100000;
    static constexpr qint64 defaultSizeCap = 64ll * 1024 * 1024;

    // The body's object; an empty object for a body that is no JSON object.
    static QJsonObject parse(const QByteArray& body);
    static Status status(const QJsonObject& reply);

    // Empty when the reply may be read; otherwise why not, as the failure
    // report's error message. Only a result's lists are read, so only they
    // are checked, against the names as sent.
    static QString untrustedReason(const QJsonObject& reply, const QSet<QString>& sentNames);

    // [A-Za-z0-9._~-]{1,128}, but not "." or "..".
    static bool isValidRequestId(const QString& requestId);
    // The poll URL: the query prefix followed by the percent-encoded id.
    static QString pollUrl(const QString& queryUrl, const QString& requestId);

    // The reply with the curve names of its arrow and Y-axis objects mapped
    // back to local names; both name keys are written into every element.
    static QJsonObject toLocalNames(QJsonObject reply, const QJsonObject& apiToLocalTable);

    // Writes the creator (and, for arrows, the colour name) into every element.
    static QJsonArray stamped(QJsonArray items, const QString& creator,
                              const QString& colorName = QString());

    // "Status: FAIL", "API_Creator: ", "ErrorMessage: ", "RequestId: ", one a line.
    static QString failureReport(const QString& creator, const QString& errorMessage,
                                 const QString& requestId);
    // "m min s sec", or "s sec" below a minute.
    static QString respondTime(int elapsedSeconds);

    // The error messages of the failures that the client finds itself.
    static QString invalidRequestIdMessage();
    static QString timeoutMessage(int seconds);
    static QString tooLargeMessage(qint64 capBytes);
    static QString requestTooLargeMessage();
    static QString unsupportedAddressMessage();

    // Writes indented JSON to the file, replacing what it held: "done", or
    // "File cannot be saved:\n" + the name when it cannot be opened, or the
    // writer's error text when writing fails. The text is written as given.
    static QString saveJson(const QByteArray& json, const QString& fileName);
    static QString saveJson(const QJsonObject& object, const QString& fileName);
    // The same, written first to a new file beside it and put in its place
    // once complete, so that whoever reads the file finds a whole text (the
    // last one, or the one before). Safe on any thread.
    static QString saveJsonInPlace(const QByteArray& json, const QString& fileName);
};
