/*
 * Cuts a settings object down to a row limit by a recursive walk that rebuilds it. boundObject()
 * looks for row lists and nested objects, boundList() goes through a list's entries, and the two
 * call each other. One Walk is passed by reference through the whole recursion, so its budget and
 * counts span every list reached.
 */
#include "analysis/settingsrowlimit.h"

#include <QJsonArray>
#include <QJsonValue>

namespace SettingsRowLimit {

namespace {
struct Walk
{
    const QStringList& keys;
    int budget;
    int brought = 0;
    int kept = 0;
};

QJsonObject boundObject(QJsonObject object, Walk& walk, int depth);

QJsonArray boundList(const QJsonArray& rows, Walk& walk, int depth)
{
    QJsonArray kept;
    for (const QJsonValue& row : rows) {
        ++walk.brought;
        // With limit 3, a block of three rows followed by a plain row ends as brought 5, kept 3:
        // the block and its first two rows use up the budget.
        if (walk.budget <= 0) {
            // Left out, but its own rows are still counted for the message.
            if (row.isObject())
                boundObject(row.toObject(), walk, depth + 1);
            continue;
        }
        --walk.budget;
        ++walk.kept;
        kept.append(row.isObject() ? QJsonValue(boundObject(row.toObject(), walk, depth + 1))
                                   : row);
    }
    return kept;
}

QJsonObject boundObject(QJsonObject object, Walk& walk, int depth)
{
    // The settings object itself is depth 0, and each nested object or row adds one. Past depth 8
    // an object is returned whole, its lists included.
    if (depth > maximumDepth)
        return object;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        // An array under any other key stays as it is, and objects inside it are not searched.
        if (value.isArray() && walk.keys.contains(it.key()))
            it.value() = boundList(value.toArray(), walk, depth);
        else if (value.isObject())
            it.value() = boundObject(value.toObject(), walk, depth + 1);
    }
    return object;
}
} // namespace

const QStringList& rowListKeys()
{
    static const QStringList keys{QStringLiteral("inputWidgetList"),
                                  QStringLiteral("engineerInputList")};
    return keys;
}

Bounded bound(const QJsonObject& settings, int limit, const QStringList& listKeys)
{
    Walk walk{listKeys, limit};
    Bounded result;
    result.settings = boundObject(settings, walk, 0);
    result.brought = walk.brought;
    result.kept = walk.kept;
    return result;
}

QString leftOutMessage(const QString& windowTitle, int limit, int brought, const QString& rowNoun)
{
    return QStringLiteral("The %1 opens at most %2 %3 from one settings file; this one brings "
                          "%4. The first %2 are opened, the other %5 are left out.")
        .arg(windowTitle)
        .arg(limit)
        .arg(rowNoun)
        .arg(brought)
        .arg(brought - limit);
}

} // namespace SettingsRowLimit
