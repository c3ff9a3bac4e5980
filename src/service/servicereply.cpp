/*
 * Covers a service reply from its raw bytes to the lists the program uses, along with the failure
 * texts and the saving of JSON files. A body is parsed, its status read, its items checked against
 * the names that were sent, and its curve names then turned into local ones. The check belongs
 * before the renaming, because afterwards the items no longer carry the service's names. The
 * checks return an empty text when they find nothing wrong, while the save methods return "done"
 * on success and a message otherwise.
 */
#include "service/servicereply.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>
#include <cstdio>

#include "platform/debugchannel.h"

// A body that is not valid JSON, or whose top level is not an object, gives an empty object. That
// has no status, so status() reports it as Failed.
QJsonObject ServiceReply::parse(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

ServiceReply::Status ServiceReply::status(const QJsonObject& reply)
{
    const QString text = reply.value(QStringLiteral("status")).toString();
    // "DONE" may be part of a longer text, while "PROCESSING" must be the whole text. A missing
    // status and any other wording count as Failed, which means that a new waiting state would
    // need its own case here.
    if (text.contains(QStringLiteral("DONE")))
        return Done;
    if (text == QLatin1String("PROCESSING"))
        return Processing;
    return Failed;
}

namespace {

bool isFiniteNumber(const QJsonValue& value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

// A position or range: a non-empty array of finite numbers. A missing key
// reads as 0 and passes.
bool isNumberArray(const QJsonObject& item, const QString& key)
{
    if (!item.contains(key))
        return true;
    // A key that is present must be right: null, a single number or [] fails here, although
    // leaving the key out passes.
    const QJsonValue value = item.value(key);
    if (!value.isArray() || value.toArray().isEmpty())
        return false;
    for (const QJsonValue& number : value.toArray())
        if (!isFiniteNumber(number))
            return false;
    return true;
}

bool isOptional(const QJsonObject& item, const QString& key, QJsonValue::Type type)
{
    return !item.contains(key) || item.value(key).type() == type;
}

// Stops at the first fault and names the item by its index from 0, for example "invalid reply:
// arrow 2 is not an object". A reply without the list passes.
QString checkItems(const QJsonObject& reply, const QString& listKey, const QString& itemName,
                   const QStringList& rangeKeys, const QSet<QString>& sentNames)
{
    if (!reply.contains(listKey))
        return QString();
    const QString prefix = QStringLiteral("invalid reply: ");
    const QJsonValue list = reply.value(listKey);
    if (!list.isArray())
        return prefix + QLatin1Char('"') + listKey + QStringLiteral("\" is not an array");
    const QJsonArray items = list.toArray();
    // Tested before the loop, so an oversized list is refused without looking at its items.
    if (items.size() > ServiceReply::maxItems)
        return prefix + QStringLiteral("more than %1 items in \"%2\"")
                            .arg(ServiceReply::maxItems)
                            .arg(listKey);
    for (int i = 0; i < items.size(); ++i) {
        const QString which = itemName + QLatin1Char(' ') + QString::number(i);
        if (!items.at(i).isObject())
            return prefix + which + QStringLiteral(" is not an object");
        const QJsonObject item = items.at(i).toObject();
        for (const QString& key : {QStringLiteral("startCurve"), QStringLiteral("endCurve")}) {
            const QJsonValue name = item.value(key);
            // Both names are required, unlike the other keys: a missing one is undefined, not a
            // string, and fails the first half of the test.
            if (!name.isString() || !sentNames.contains(name.toString()))
                return prefix + which + QStringLiteral(" names a curve that was not sent");
        }
        for (const QString& key : rangeKeys)
            if (!isNumberArray(item, key))
                return prefix + which + QStringLiteral(" has no finite \"") + key +
                       QLatin1Char('"');
        const QJsonValue actionId = item.value(QStringLiteral("actionId"));
        // The limit is the largest 32-bit int, because the value is later read as an int:
        // 2147483647 passes and 2147483648 is refused.
        if (item.contains(QStringLiteral("actionId")) &&
            (!isFiniteNumber(actionId) || std::fabs(actionId.toDouble()) > 2147483647.0))
            return prefix + which + QStringLiteral(" has no integer \"actionId\"");
        if (item.contains(QStringLiteral("matchScore")) &&
            !isFiniteNumber(item.value(QStringLiteral("matchScore"))))
            return prefix + which + QStringLiteral(" has no finite \"matchScore\"");
        // These keys may be left out, but a present key must have its exact type; null or a 1 for
        // "deduped" is refused.
        if (!isOptional(item, QStringLiteral("deduped"), QJsonValue::Bool) ||
            !isOptional(item, QStringLiteral("arrowSource"), QJsonValue::String) ||
            !isOptional(item, QStringLiteral("arrowCreator"), QJsonValue::String) ||
            !isOptional(item, QStringLiteral("creatorColor"), QJsonValue::String))
            return prefix + which + QStringLiteral(" has a key of the wrong type");
    }
    return QString();
}

} // namespace

QString ServiceReply::untrustedReason(const QJsonObject& reply, const QSet<QString>& sentNames)
{
    // A reply that is still processing or has failed is not checked, so an empty reason says
    // nothing about its lists. Look at status() as well.
    if (status(reply) != Done)
        return QString();
    QString reason = checkItems(reply, QStringLiteral("arrowList"), QStringLiteral("arrow"),
                                {QStringLiteral("startPos"), QStringLiteral("endPos")}, sentNames);
    // The second list is checked after the first one passes, so the earlier reason is kept.
    if (reason.isEmpty())
        reason = checkItems(reply, QStringLiteral("YaxisList"), QStringLiteral("Y-axis item"),
                            {QStringLiteral("YaxisRange"), QStringLiteral("PosRange")}, sentNames);
    return reason;
}

bool ServiceReply::isValidRequestId(const QString& requestId)
{
    // The anchors and the character set keep "/", "?", "#" and "%" out of the id, and the length
    // is 1 to 128, so an empty id fails too.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._~-]{1,128}$"));
    // "." and ".." are path words: appended to the poll path they would name
    // another resource.
    if (requestId == QLatin1String(".") || requestId == QLatin1String(".."))
        return false;
    return pattern.match(requestId).hasMatch();
}

// Plain joining, so queryUrl must already end in "/": ".../return/" and "ab12" give
// ".../return/ab12". Ids that pass isValidRequestId hold characters that percent-encoding leaves
// as they are.
QString ServiceReply::pollUrl(const QString& queryUrl, const QString& requestId)
{
    return queryUrl + QString::fromLatin1(QUrl::toPercentEncoding(requestId));
}

namespace {

QJsonArray itemsWithLocalNames(const QJsonArray& items, const QJsonObject& apiToLocalTable)
{
    QJsonArray mapped;
    for (const QJsonValue& value : items) {
        QJsonObject item = value.toObject();
        for (const QString& key : {QStringLiteral("startCurve"), QStringLiteral("endCurve")}) {
            const QJsonValue name = item.value(key);
            const QString text = name.toString();
            // A name in the table is replaced by its local name, an unknown one is kept, and a
            // missing one is written as null. Each item therefore leaves with both keys present.
            item.insert(key, apiToLocalTable.contains(text) ? apiToLocalTable.value(text)
                             : name.isUndefined()           ? QJsonValue(QJsonValue::Null)
                                                            : name);
        }
        mapped.append(item);
    }
    return mapped;
}

} // namespace

QJsonObject ServiceReply::toLocalNames(QJsonObject reply, const QJsonObject& apiToLocalTable)
{
    // A list the reply lacks is not added, so its absence can still be seen afterwards.
    for (const QString& key : {QStringLiteral("arrowList"), QStringLiteral("YaxisList")})
        if (reply.contains(key))
            reply.insert(key, itemsWithLocalNames(reply.value(key).toArray(), apiToLocalTable));
    return reply;
}

QJsonArray ServiceReply::stamped(QJsonArray items, const QString& creator, const QString& colorName)
{
    for (int i = 0; i < items.size(); ++i) {
        QJsonObject item = items.at(i).toObject();
        item.insert(QStringLiteral("arrowCreator"), creator);
        // An empty colour leaves an existing "creatorColor" as it was, whereas the creator is
        // overwritten in any case.
        if (!colorName.isEmpty())
            item.insert(QStringLiteral("creatorColor"), colorName);
        // at() hands out a copy, so the changed object has to be put back into the array.
        items.replace(i, item);
    }
    return items;
}

QString ServiceReply::failureReport(const QString& creator, const QString& errorMessage,
                                    const QString& requestId)
{
    return QStringLiteral("Status: FAIL\nAPI_Creator: ") + creator +
           QStringLiteral("\nErrorMessage: ") + errorMessage + QStringLiteral("\nRequestId: ") +
           requestId;
}

// 125 gives "2 min 5 sec", 60 gives "1 min 0 sec" and 59 gives "59 sec".
QString ServiceReply::respondTime(int elapsedSeconds)
{
    const int minutes = elapsedSeconds / 60;
    const int seconds = elapsedSeconds % 60;
    if (minutes > 0)
        return QString::number(minutes) + QStringLiteral(" min ") + QString::number(seconds) +
               QStringLiteral(" sec");
    return QString::number(seconds) + QStringLiteral(" sec");
}

QString ServiceReply::invalidRequestIdMessage()
{
    return QStringLiteral("invalid requestId");
}

QString ServiceReply::timeoutMessage(int seconds)
{
    return QStringLiteral("no answer within %1 s").arg(seconds);
}

QString ServiceReply::tooLargeMessage(qint64 capBytes)
{
    const qint64 mib = 1024 * 1024;
    // Whole MiB are shown as such, other sizes in bytes, so that the division does not round:
    // 67108864 reads "64 MiB", 1500000 reads "1500000 bytes".
    return capBytes % mib == 0 ? QStringLiteral("reply larger than %1 MiB").arg(capBytes / mib)
                               : QStringLiteral("reply larger than %1 bytes").arg(capBytes);
}

QString ServiceReply::requestTooLargeMessage()
{
    return QStringLiteral("request larger than 2 GiB");
}

QString ServiceReply::unsupportedAddressMessage()
{
    return QStringLiteral("service address is not http:// or https://");
}

QString ServiceReply::saveJson(const QByteArray& json, const QString& fileName)
{
    // An exchange record, not the user's data: written in place, without
    // waiting for the disk (a request can be hundreds of megabytes).
    QFile file(fileName);
    // Truncate empties an existing file as soon as it opens, so a write that fails later does not
    // leave the former content. Use saveJsonInPlace where the old file should survive a failed
    // write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("File cannot be saved:\n") + fileName;
    // QFile buffers its output, so a full disk may show up in flush() and not in write(); both
    // must succeed.
    if (file.write(json) != json.size() || !file.flush()) {
        qCDebug(lcTrace).noquote()
            << "Talvik88P2P::saveArrowList_inJsonFormat" << file.errorString();
        return QStringLiteral("Talvik88P2P::saveArrowList_inJsonFormat\nError occurs");
    }
    return QStringLiteral("done");
}

QString ServiceReply::saveJsonInPlace(const QByteArray& json, const QString& fileName)
{
    // The new content goes to a file beside the target, since a rename within one folder stays on
    // one file system. The random part keeps two saves of the same target apart.
    const QString part = fileName + QLatin1Char('.') +
                         QString::number(QRandomGenerator::global()->generate64(), 16) +
                         QStringLiteral(".part");
    QFile file(part);
    // NewOnly makes the open fail when the name exists, so no other file is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("File cannot be saved:\n") + fileName;
    const bool written = file.write(json) == json.size() && file.flush();
    // Closed before the rename, because Windows does not normally rename a file that is still
    // open.
    file.close();
    if (!written) {
        qCDebug(lcTrace).noquote()
            << "Talvik88P2P::saveArrowList_inJsonFormat" << file.errorString();
        // The target has not been touched at this point; removing the part file leaves the folder
        // as it was.
        QFile::remove(part);
        return QStringLiteral("Talvik88P2P::saveArrowList_inJsonFormat\nError occurs");
    }
    // Renaming replaces the old file at once where the system allows it;
    // elsewhere the old one goes first.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(fileName).constData()) !=
            0 &&
        (!QFile::remove(fileName) || !QFile::rename(part, fileName))) {
        QFile::remove(part);
        return QStringLiteral("File cannot be saved:\n") + fileName;
    }
    return QStringLiteral("done");
}

QString ServiceReply::saveJson(const QJsonObject& object, const QString& fileName)
{
    // Goes through the byte overload, so it writes directly into the target and returns the same
    // texts.
    return saveJson(QJsonDocument(object).toJson(QJsonDocument::Indented), fileName);
}
