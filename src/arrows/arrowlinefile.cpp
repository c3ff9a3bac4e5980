#include "arrows/arrowlinefile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>
#include <cmath>

#include "arrows/arrowdata.h"
#include "platform/textcodec.h"

namespace {

bool failShape(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
    return false;
}

bool isFiniteNumber(const QJsonValue& value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

bool isPositionArray(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    return value.isArray() && array.size() == 2 && isFiniteNumber(array.at(0)) &&
           isFiniteNumber(array.at(1));
}

bool isTraitArray(const QJsonValue& value)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    if (array.size() > 2 * ArrowLineFile::maxTraitPoints)
        return false;
    for (const QJsonValue& number : array)
        if (!isFiniteNumber(number))
            return false;
    return true;
}

// Pairs of key and value; an odd last entry gets the value 0.
NumericPoints traitPointsOf(const QJsonArray& array)
{
    NumericPoints points;
    points.reserve((array.size() + 1) / 2);
    for (int i = 0; i < array.size(); i += 2)
        points.append(NumericPoint{array.at(i).toDouble(),
                                   i + 1 < array.size() ? array.at(i + 1).toDouble() : 0.0});
    return points;
}

bool manualFlag(const QJsonObject& object)
{
    const QJsonValue flag = object.value(QStringLiteral("isCreatedManually"));
    return flag.isBool() && flag.toBool();
}

int firstTraitLength(const QJsonArray& arrows)
{
    return arrows.isEmpty()
               ? 0
               : arrows.first().toObject().value(QStringLiteral("startTraitPoints")).toArray().size();
}

} // namespace

bool ArrowLineFile::readDocument(const QString& path, QJsonObject* document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "File cannot open: " + path;
        return false;
    }
    if (file.size() > maxFileSize) {
        qDebug().noquote() << "File too large: " + path;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(file.readAll(), &error);
    if (!parsed.isObject())
        return false;
    *document = parsed.object();
    return true;
}

bool ArrowLineFile::writeDocument(const QString& path, const QJsonObject& document,
                                  qint64* bytesWritten)
{
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    if (!TextCodec::writeFile(path, bytes))
        return false;
    if (bytesWritten)
        *bytesWritten = bytes.size();
    return true;
}

bool ArrowLineFile::isArrowLineJsonPath(const QString& path)
{
    return path.contains(QLatin1String(".json")) &&
           (path.contains(QLatin1String("UserRevisedApiArrowData")) ||
            path.contains(QLatin1String("apiArrowData")) ||
            path.contains(QLatin1String("ArrowLineData")));
}

QJsonArray ArrowLineFile::readJsonArray(const QString& path, const QString& listName)
{
    QJsonObject document;
    if (!isArrowLineJsonPath(path) || !readDocument(path, &document))
        return QJsonArray();
    return document.value(listName).toArray();
}

bool ArrowLineFile::isValidArrowObject(const QJsonObject& object, QString* problem)
{
    for (const char* key : {"startPos", "endPos"})
        if (!isPositionArray(object.value(QLatin1String(key))))
            return failShape(problem, QStringLiteral("\"%1\" is not two finite numbers").arg(key));
    for (const char* key : {"startTraitPoints", "endTraitPoints"})
        if (!isTraitArray(object.value(QLatin1String(key))))
            return failShape(problem, QStringLiteral("\"%1\" is not a list of at most %2 finite numbers")
                                          .arg(key)
                                          .arg(2 * maxTraitPoints));
    for (const char* key : {"actionId", "mqwSerialNum"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isUndefined() && !(isFiniteNumber(value) && std::abs(value.toDouble()) < 2e9))
            return failShape(problem, QStringLiteral("\"%1\" is not a whole number").arg(key));
    }
    for (const char* key : {"arrowId", "startCurve", "endCurve", "arrowCreator", "creatorColor"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isString())
            return failShape(problem, QStringLiteral("\"%1\" is not a text").arg(key));
    }
    return true;
}

ArrowData* ArrowLineFile::arrowFromJsonObject(const QJsonObject& object, KeysTaken keys,
                                              QString* problem)
{
    if (!isValidArrowObject(object, problem))
        return nullptr;
    const bool all = keys == AllKeys;
    auto* arrow = new ArrowData(int(object.value(QStringLiteral("actionId")).toDouble()), nullptr,
                                object.value(QStringLiteral("startCurve")).toString(),
                                object.value(QStringLiteral("endCurve")).toString(),
                                all ? object.value(QStringLiteral("arrowId")).toString() : QString());
    const QJsonArray start = object.value(QStringLiteral("startPos")).toArray();
    const QJsonArray end = object.value(QStringLiteral("endPos")).toArray();
    arrow->setStartKey(start.at(0).toDouble());
    arrow->setStartValue(start.at(1).toDouble());
    arrow->setEndKey(end.at(0).toDouble());
    arrow->setEndValue(end.at(1).toDouble());
    arrow->setStartTraitPoints(traitPointsOf(object.value(QStringLiteral("startTraitPoints")).toArray()));
    arrow->setEndTraitPoints(traitPointsOf(object.value(QStringLiteral("endTraitPoints")).toArray()));
    arrow->setStartCurveInLogAxis(object.value(QStringLiteral("startCurveInLogAxis")).toBool());
    arrow->setEndCurveInLogAxis(object.value(QStringLiteral("endCurveInLogAxis")).toBool());
    arrow->setMqwSerialNum(int(object.value(QStringLiteral("mqwSerialNum")).toDouble()));
    if (all) {
        arrow->setIsMQWAlignArrow(object.value(QStringLiteral("isMQWAlignArrow")).toBool());
        arrow->setIsCreatedManually(manualFlag(object));
        if (object.contains(QStringLiteral("arrowCreator")))
            arrow->setArrowCreator(object.value(QStringLiteral("arrowCreator")).toString());
        arrow->setCreatorColor(object.value(QStringLiteral("creatorColor")).toString());
    }
    return arrow;
}

QList<ArrowData*> ArrowLineFile::readArrows(const QString& path, const QString& listName,
                                            KeysTaken keys, int* rejected)
{
    const QJsonArray array = readJsonArray(path, listName);
    QList<ArrowData*> arrows;
    arrows.reserve(array.size());
    int wrong = 0;
    for (const QJsonValue& value : array) {
        QString problem;
        ArrowData* arrow = value.isObject()
                               ? arrowFromJsonObject(value.toObject(), keys, &problem)
                               : nullptr;
        if (arrow) {
            arrows.append(arrow);
            continue;
        }
        ++wrong;
        qDebug().noquote() << "Arrow " + QString::number(arrows.size() + wrong - 1) + " of " + path +
                                  " left out: " + (problem.isEmpty() ? QStringLiteral("not an object") : problem);
    }
    if (rejected)
        *rejected = wrong;
    return arrows;
}

ArrowLineFile::MergeResult ArrowLineFile::mergeManualArrows(const QString& srcPath,
                                                            const QString& desPath)
{
    MergeResult result;
    const auto namesArrowLineData = [](const QString& path) {
        return path.contains(QLatin1String("ArrowLineData")) && path.contains(QLatin1String(".json"));
    };
    if (!namesArrowLineData(srcPath) || !namesArrowLineData(desPath))
        return result;

    const QJsonArray source = readJsonArray(srcPath);
    QJsonObject destination;
    if (QFileInfo(desPath).isFile() && !readDocument(desPath, &destination)) {
        result.outcome = MergeResult::UnreadableDestination;
        return result;
    }
    QJsonArray arrows = destination.value(QStringLiteral("arrowList")).toArray();

    const int sourceLength = firstTraitLength(source);
    const int destinationLength = firstTraitLength(arrows);
    if (sourceLength != destinationLength) {
        qDebug().noquote() << "srcJsonObject['startTraitPoints'].toArray().count(): " +
                                  QString::number(sourceLength);
        qDebug().noquote() << "desJsonObject['startTraitPoints'].toArray().count(): " +
                                  QString::number(destinationLength);
        qDebug() << "The jsonObject['startTraitPoints'] count in mismatch";
        result.outcome = MergeResult::Incompatible;
        return result;
    }

    QSet<QString> ids;
    for (const QJsonValue& arrow : arrows)
        ids.insert(arrow.toObject().value(QStringLiteral("arrowId")).toString());
    ids.remove(QString());
    for (const QJsonValue& value : source) {
        const QJsonObject arrow = value.toObject();
        if (!manualFlag(arrow))
            continue;
        const QString id = arrow.value(QStringLiteral("arrowId")).toString();
        if ((!id.isEmpty() && ids.contains(id)) || !isValidArrowObject(arrow)) {
            ++result.skipped;
            continue;
        }
        arrows.append(arrow);
        ids.insert(id);
        ++result.appended;
    }
    qDebug().noquote() << "appendJsonObjectCount: " + QString::number(result.appended);

    destination.insert(QStringLiteral("type"), QStringLiteral("arrowList"));
    destination.insert(QStringLiteral("arrowList"), arrows);
    result.outcome = writeDocument(desPath, destination) ? MergeResult::Merged : MergeResult::WriteFailed;
    return result;
}
