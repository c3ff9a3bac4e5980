/*
 * Reads arrow records from JSON documents, writes them back as indented JSON, and finds or merges
 * such documents. Reading goes from a check of the path through the document to its list, and an
 * object must pass isValidArrowObject before a record is made from it. Writing has two routes to
 * the same layout: from a finished JSON object, or from records streamed straight into text, where
 * the member order is kept by hand. The merge stays with JSON objects and makes no records, so
 * members that records do not know survive it.
 */
#include "arrows/arrowlinefile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "arrows/arrowdata.h"
#include "files/jsonfilereader.h"
#include "files/projectdocument.h"
#include "platform/textcodec.h"
#include "platform/debugchannel.h"

namespace {

// Returns false so that a check can give its reason and fail in one statement. A null problem
// means the caller does not want the text.
bool failArrowShape(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
    return false;
}

bool isFiniteJsonNumber(const QJsonValue& value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

bool isArrowPositionArray(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    return value.isArray() && array.size() == 2 && isFiniteJsonNumber(array.at(0)) &&
           isFiniteJsonNumber(array.at(1));
}

bool isArrowTraitArray(const QJsonValue& value)
{
    // A missing member is accepted and later gives no points, but a JSON null is not undefined and
    // fails the array test.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    // Twice the point limit, because key and value are separate entries. An odd count passes;
    // traitPointsOfJson completes the last pair.
    if (array.size() > 2 * ArrowLineFile::maxTraitPoints)
        return false;
    for (const QJsonValue& number : array)
        if (!isFiniteJsonNumber(number))
            return false;
    return true;
}

// Pairs of key and value; an odd last entry gets the value 0.
NumericPoints traitPointsOfJson(const QJsonArray& array)
{
    NumericPoints points;
    // Rounded up for an odd entry: 5 numbers give 3 points, the last with value 0.
    points.reserve((array.size() + 1) / 2);
    for (int i = 0; i < array.size(); i += 2)
        points.append(NumericPoint{array.at(i).toDouble(),
                                   i + 1 < array.size() ? array.at(i + 1).toDouble() : 0.0});
    return points;
}

bool isManualArrowObject(const QJsonObject& object)
{
    const QJsonValue flag = object.value(QStringLiteral("isCreatedManually"));
    // A JSON true is required; 1 or "true" counts as not manual.
    return flag.isBool() && flag.toBool();
}

int firstArrowTraitLength(const QJsonArray& arrows)
{
    // Counts numbers, not points, so 10 points give 20. An empty list and a first entry without
    // trait points both give 0.
    return arrows.isEmpty() ? 0
                            : arrows.first()
                                  .toObject()
                                  .value(QStringLiteral("startTraitPoints"))
                                  .toArray()
                                  .size();
}

// The indented form of QJsonDocument for arrow documents, streamed from the
// arrows without building their JSON objects: members in key order, four
// blanks per level.
class ArrowDocumentText
{
public:
    explicit ArrowDocumentText(qsizetype expectedSize) { m_out.reserve(int(expectedSize)); }

    QByteArray take() { return std::move(m_out); }

    // blanks() holds 64 blanks, so level must not go above 16. The deepest level used here is 4,
    // for the numbers inside an arrow's arrays.
    void indent(int level) { m_out.append(blanks(), 4 * level); }
    // The name goes in without escaping, so it has to be a plain literal; member names taken from
    // a document go through value() instead.
    void key(int level, const char* name)
    {
        indent(level);
        m_out.append('"').append(name).append("\": ");
    }
    void end(bool last) { m_out.append(last ? "\n" : ",\n"); }
    void append(const char* text) { m_out.append(text); }
    void value(const QJsonValue& value, int level)
    {
        ProjectDocument::appendValue(m_out, value, level);
    }

    // No JSON object sorts these members, so a new one must be put at its sorted place by hand,
    // capitals before small letters. For a start at (1, 2) and an end at (3, 4), yaxis gives
    // PosRange [1, 3] and YaxisRange [2, 4]; otherwise startPos is [1, 2] and endPos is [3, 4].
    void arrow(const ArrowData& arrow, int level, bool yaxis)
    {
        const int in = level + 1;
        m_out.append("{\n");
        if (yaxis) {
            pairMember(in, "PosRange", arrow.storedStartKey(), arrow.storedEndKey());
            pairMember(in, "YaxisRange", arrow.storedStartValue(), arrow.storedEndValue());
        }
        numberMember(in, "actionId", arrow.getActionId());
        textMember(in, "arrowCreator", arrow.getArrowCreator());
        textMember(in, "arrowId", arrow.getArrowId());
        textMember(in, "creatorColor", arrow.getCreatorColor());
        textMember(in, "endCurve", arrow.getEndCurveName());
        boolMember(in, "endCurveInLogAxis", arrow.isCurveInLogAxis(QStringLiteral("endTrait")));
        if (!yaxis)
            pairMember(in, "endPos", arrow.storedEndKey(), arrow.storedEndValue());
        traitMember(in, "endTraitPoints", arrow.getTraitPoints(QStringLiteral("endTrait")));
        boolMember(in, "isCreatedManually", arrow.isCreatedManually());
        boolMember(in, "isMQWAlignArrow", arrow.mqwAlignArrowFlagValue());
        numberMember(in, "mqwSerialNum", arrow.getMqwSerialNum());
        textMember(in, "startCurve", arrow.getStartCurveName());
        boolMember(in, "startCurveInLogAxis", arrow.isCurveInLogAxis(QStringLiteral("startTrait")));
        if (!yaxis)
            pairMember(in, "startPos", arrow.storedStartKey(), arrow.storedStartValue());
        // Written without traitMember, which like the other member helpers ends with a comma: this
        // is the object's last member.
        key(in, "startTraitPoints");
        traitArray(arrow.getTraitPoints(QStringLiteral("startTrait")), in);
        m_out.append('\n');
        indent(level);
        m_out.append('}');
    }

private:
    static const char* blanks()
    {
        static const QByteArray spaces(4 * 16, ' ');
        return spaces.constData();
    }
    void number(double value) { ProjectDocument::appendNumber(m_out, value); }
    void numberMember(int level, const char* name, double value)
    {
        key(level, name);
        number(value);
        end(false);
    }
    void textMember(int level, const char* name, const QString& text)
    {
        key(level, name);
        ProjectDocument::appendString(m_out, text);
        end(false);
    }
    void boolMember(int level, const char* name, bool value)
    {
        key(level, name);
        m_out.append(value ? "true" : "false");
        end(false);
    }
    void pairMember(int level, const char* name, double first, double second)
    {
        key(level, name);
        m_out.append("[\n");
        indent(level + 1);
        number(first);
        m_out.append(",\n");
        indent(level + 1);
        number(second);
        m_out.append('\n');
        indent(level);
        m_out.append(']');
        end(false);
    }
    void traitMember(int level, const char* name, const NumericPoints& points)
    {
        key(level, name);
        traitArray(points, level);
        end(false);
    }
    // Flattened key, value, ...; only runs of more than two points.
    void traitArray(const NumericPoints& points, int level)
    {
        m_out.append("[\n");
        // One or two points give the same empty array as none, and traitPointsOfJson reads that
        // back as no points.
        if (points.size() > 2) {
            for (int i = 0; i < points.size(); ++i) {
                indent(level + 1);
                number(points[i].key);
                m_out.append(",\n");
                indent(level + 1);
                number(points[i].value);
                m_out.append(i + 1 < points.size() ? ",\n" : "\n");
            }
        }
        indent(level);
        m_out.append(']');
    }

    QByteArray m_out;
};

// About the bytes an arrow takes in the indented form.
qsizetype expectedArrowBytes(const QList<ArrowData*>& arrows)
{
    // An estimate for reserve(), so a wrong value costs time or memory but does not change the
    // text. One arrow with 10 points at either end gives 4096 + 1200 + 72 * 20 = 6736.
    qsizetype size = 4096;
    for (const ArrowData* arrow : arrows)
        size += 1200 + 72 * (arrow->getTraitPointsCount(QStringLiteral("startTrait")) +
                             arrow->getTraitPointsCount(QStringLiteral("endTrait")));
    return size;
}

} // namespace

bool ArrowLineFile::readDocument(const QString& path, QJsonObject* document)
{
    ProjectDocument::Parsed parsed;
    // The caller's object is replaced on success alone; a failed read leaves it as it was.
    if (JsonFileReader::read(path, false, false, &parsed) != JsonFileReader::Outcome::Read)
        return false;
    *document = parsed.top;
    return true;
}

bool ArrowLineFile::writeDocument(const QString& path, const QJsonObject& document,
                                  qint64* bytesWritten)
{
    // The indented form of QJsonDocument, written in one pass.
    QByteArray bytes;
    ProjectDocument::appendValue(bytes, document, 0);
    bytes.append('\n');
    if (!TextCodec::writeFile(path, bytes))
        return false;
    // Set after a successful write; on failure the caller's number is unchanged.
    if (bytesWritten)
        *bytesWritten = bytes.size();
    return true;
}

QByteArray ArrowLineFile::documentText(const QJsonObject& members, const QString& listName,
                                       const QList<ArrowData*>& arrows, ObjectForm form)
{
    ArrowDocumentText text(expectedArrowBytes(arrows));
    text.append("{\n");
    // The list takes its place among the members in key order.
    QStringList names = members.keys();
    // A member that already has the list's name gives way to the arrows. keys() comes sorted, so
    // lower_bound finds the place that keeps the order: with "type" and "version" as members,
    // "arrowList" goes to index 0.
    names.removeAll(listName);
    names.insert(std::lower_bound(names.begin(), names.end(), listName) - names.begin(), listName);
    for (int n = 0; n < names.size(); ++n) {
        text.indent(1);
        text.value(names[n], 1);
        text.append(": ");
        if (names[n] == listName) {
            text.append("[\n");
            for (int i = 0; i < arrows.size(); ++i) {
                text.indent(2);
                text.arrow(*arrows[i], 2, form == YaxisForm);
                text.end(i + 1 == arrows.size());
            }
            text.indent(1);
            text.append("]");
        } else {
            text.value(members.value(names[n]), 1);
        }
        // names holds at least listName, so the object has a last member, which ends without a
        // comma.
        text.end(n + 1 == names.size());
    }
    text.append("}\n");
    return text.take();
}

bool ArrowLineFile::writeDocument(const QString& path, const QJsonObject& members,
                                  const QString& listName, const QList<ArrowData*>& arrows,
                                  ObjectForm form, qint64* bytesWritten)
{
    const QByteArray bytes = documentText(members, listName, arrows, form);
    if (!TextCodec::writeFile(path, bytes))
        return false;
    if (bytesWritten)
        *bytesWritten = bytes.size();
    return true;
}

bool ArrowLineFile::isArrowLineJsonPath(const QString& path)
{
    // The tests search the whole path and heed case, so a folder name can satisfy them too.
    return path.contains(QLatin1String(".json")) &&
           (path.contains(QLatin1String("UserRevisedApiArrowData")) ||
            path.contains(QLatin1String("apiArrowData")) ||
            path.contains(QLatin1String("ArrowLineData")));
}

QJsonArray ArrowLineFile::readJsonArray(const QString& path, const QString& listName)
{
    QJsonObject document;
    // A path that fails the name test is not opened. That case, a failed read and a missing list
    // look alike to the caller: an empty array.
    if (!isArrowLineJsonPath(path) || !readDocument(path, &document))
        return QJsonArray();
    return document.value(listName).toArray();
}

QString ArrowLineFile::searchFolderOf(const QString& autoProcessFilePath)
{
    const QString start = autoProcessFilePath.isEmpty()
                              ? QDir::currentPath()
                              : QFileInfo(autoProcessFilePath).absoluteFilePath();
    // Works on the text of the path: "/data/run/auto.json" gives "/data/run". With no file given,
    // the current folder is the start, so the result is its parent.
    return QDir::cleanPath(start + QStringLiteral("/.."));
}

bool ArrowLineFile::fileNameMatchesCreator(const QString& fileName, const QString& creator)
{
    // Both names are needed, since the match heeds case: "UserRevisedApiArrowData.json" does not
    // contain "apiArrowData.json".
    if (creator == QLatin1String("UserRevisedAPIArrow"))
        return fileName.contains(QLatin1String("apiArrowData.json")) ||
               fileName.contains(QLatin1String("UserRevisedApiArrowData.json"));
    // Names with "Qor" are kept out here, so one file cannot match both "User" and "Qor".
    if (creator == QLatin1String("User"))
        return (fileName.contains(QLatin1String("ArrowLineData.json")) ||
                fileName.contains(QLatin1String("ArrowLineData.txt"))) &&
               !fileName.contains(QLatin1String("Qor"));
    if (creator == QLatin1String("Qor"))
        return fileName.contains(QLatin1String("Qor")) &&
               fileName.contains(QLatin1String("ArrowLineData.json"));
    return false;
}

QString ArrowLineFile::findCreatorFile(const QString& folder, const QString& creator)
{
    // Sorted by name, so that the choice among several matches does not depend on the order in
    // which the file system lists them.
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    QString firstMatch;
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (!fileNameMatchesCreator(name, creator))
            continue;
        // An older text file of the user's arrows, or a copy whose name only
        // holds the JSON name ("….json.bak"), only stands in for a missing
        // JSON one.
        if (creator == QLatin1String("User") && !name.endsWith(QLatin1String("ArrowLineData.json"))) {
            // The search goes on after this: with "a_ArrowLineData.txt" and "b_ArrowLineData.json"
            // the JSON file is returned although it comes second.
            if (firstMatch.isEmpty())
                firstMatch = file.absoluteFilePath();
            continue;
        }
        return file.absoluteFilePath();
    }
    return firstMatch;
}

QString ArrowLineFile::sideFileJsonPath(const QString& renamedPath)
{
    if (!renamedPath.endsWith(QLatin1String(".txt")))
        return renamedPath;
    // The 4 is the length of ".txt": "run.txt" becomes "run.json".
    return renamedPath.left(renamedPath.size() - 4) + QStringLiteral(".json");
}

bool ArrowLineFile::isValidArrowObject(const QJsonObject& object, QString* problem)
{
    // Both positions are required, while the checks below accept a missing member. The first
    // failure ends the checks, so problem names a single member.
    for (const char* key : {"startPos", "endPos"})
        if (!isArrowPositionArray(object.value(QLatin1String(key))))
            return failArrowShape(problem,
                                  QStringLiteral("\"%1\" is not two finite numbers").arg(key));
    for (const char* key : {"startTraitPoints", "endTraitPoints"})
        if (!isArrowTraitArray(object.value(QLatin1String(key))))
            return failArrowShape(
                problem, QStringLiteral("\"%1\" is not a list of at most %2 finite numbers")
                             .arg(key)
                             .arg(2 * maxTraitPoints));
    for (const char* key : {"actionId", "mqwSerialNum"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        // The limit keeps the value within the range of a 32-bit int, which arrowFromJsonObject
        // relies on when it casts.
        if (!value.isUndefined() &&
            !(isFiniteJsonNumber(value) && std::abs(value.toDouble()) < 2e9))
            return failArrowShape(problem, QStringLiteral("\"%1\" is not a whole number").arg(key));
    }
    // The flags are not checked here; arrowFromJsonObject takes a flag that is not a JSON boolean
    // as false.
    for (const char* key : {"arrowId", "startCurve", "endCurve", "arrowCreator", "creatorColor"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isString())
            return failArrowShape(problem, QStringLiteral("\"%1\" is not a text").arg(key));
    }
    return true;
}

ArrowData* ArrowLineFile::arrowFromJsonObject(const QJsonObject& object, KeysTaken keys,
                                              QString* problem)
{
    // Checked before the record is created, so at(0) and at(1) below find their entries and
    // nothing has to be freed on failure.
    if (!isValidArrowObject(object, problem))
        return nullptr;
    const bool all = keys == AllKeys;
    // The caller owns the new record, which has no chart item yet. The cast keeps the whole part
    // of a number with a fraction, where toInt() would give 0.
    auto* arrow =
        new ArrowData(int(object.value(QStringLiteral("actionId")).toDouble()), nullptr,
                      object.value(QStringLiteral("startCurve")).toString(),
                      object.value(QStringLiteral("endCurve")).toString(),
                      all ? object.value(QStringLiteral("arrowId")).toString() : QString());
    const QJsonArray start = object.value(QStringLiteral("startPos")).toArray();
    const QJsonArray end = object.value(QStringLiteral("endPos")).toArray();
    arrow->setStartKey(start.at(0).toDouble());
    arrow->setStartValue(start.at(1).toDouble());
    arrow->setEndKey(end.at(0).toDouble());
    arrow->setEndValue(end.at(1).toDouble());
    arrow->setStartTraitPoints(
        traitPointsOfJson(object.value(QStringLiteral("startTraitPoints")).toArray()));
    arrow->setEndTraitPoints(
        traitPointsOfJson(object.value(QStringLiteral("endTraitPoints")).toArray()));
    arrow->setStartCurveInLogAxis(object.value(QStringLiteral("startCurveInLogAxis")).toBool());
    arrow->setEndCurveInLogAxis(object.value(QStringLiteral("endCurveInLogAxis")).toBool());
    arrow->setMqwSerialNum(int(object.value(QStringLiteral("mqwSerialNum")).toDouble()));
    // Without AllKeys the id is passed as empty, and the alignment flag, manual flag, creator and
    // colour keep what the record began with.
    if (all) {
        arrow->setIsMQWAlignArrow(object.value(QStringLiteral("isMQWAlignArrow")).toBool());
        arrow->setIsCreatedManually(isManualArrowObject(object));
        // A missing creator leaves the record's initial one in place, whereas a missing colour is
        // set to an empty text.
        if (object.contains(QStringLiteral("arrowCreator")))
            arrow->setArrowCreator(object.value(QStringLiteral("arrowCreator")).toString());
        arrow->setCreatorColor(object.value(QStringLiteral("creatorColor")).toString());
    }
    return arrow;
}

QList<ArrowData*> ArrowLineFile::readArrows(const QString& path, const QString& listName,
                                            KeysTaken keys, int* rejected)
{
    // A file that cannot be read gives an empty array, so the result is empty and rejected is 0,
    // as for a file without arrows.
    const QJsonArray array = readJsonArray(path, listName);
    QList<ArrowData*> arrows;
    arrows.reserve(array.size());
    int wrong = 0;
    for (const QJsonValue& value : array) {
        QString problem;
        ArrowData* arrow =
            value.isObject() ? arrowFromJsonObject(value.toObject(), keys, &problem) : nullptr;
        if (arrow) {
            arrows.append(arrow);
            continue;
        }
        ++wrong;
        // The number is the entry's index in the list, counted from 0: after 2 good arrows the
        // first bad one logs 2 + 1 - 1 = 2.
        qCDebug(lcTrace).noquote() << "Arrow " + QString::number(arrows.size() + wrong - 1) + " of " +
                                  path + " left out: " +
                                  (problem.isEmpty() ? QStringLiteral("not an object") : problem);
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
        return path.contains(QLatin1String("ArrowLineData")) &&
               path.contains(QLatin1String(".json"));
    };
    // When either name does not fit, the result goes back in its initial state and neither file is
    // read.
    if (!namesArrowLineData(srcPath) || !namesArrowLineData(desPath))
        return result;

    const QJsonArray source = readJsonArray(srcPath);
    QJsonObject destination;
    // A destination that does not exist starts as an empty document. One that exists but cannot be
    // read ends the merge here, before a write could replace its content.
    if (QFileInfo(desPath).isFile() && !readDocument(desPath, &destination)) {
        result.outcome = MergeResult::UnreadableDestination;
        return result;
    }
    QJsonArray arrows = destination.value(QStringLiteral("arrowList")).toArray();

    const int sourceLength = firstArrowTraitLength(source);
    const int destinationLength = firstArrowTraitLength(arrows);
    // The first arrow stands for its whole list in this comparison, and a mismatch ends the merge
    // with the destination file unchanged.
    if (sourceLength != destinationLength) {
        qCDebug(lcTrace).noquote() << "srcJsonObject['startTraitPoints'].toArray().count(): " +
                                  QString::number(sourceLength);
        qCDebug(lcTrace).noquote() << "desJsonObject['startTraitPoints'].toArray().count(): " +
                                  QString::number(destinationLength);
        qCDebug(lcTrace) << "The jsonObject['startTraitPoints'] count in mismatch";
        result.outcome = MergeResult::Incompatible;
        return result;
    }

    QSet<QString> ids;
    for (const QJsonValue& arrow : arrows)
        ids.insert(arrow.toObject().value(QStringLiteral("arrowId")).toString());
    ids.remove(QString());
    for (const QJsonValue& value : source) {
        const QJsonObject arrow = value.toObject();
        if (!isManualArrowObject(arrow))
            continue;
        const QString id = arrow.value(QStringLiteral("arrowId")).toString();
        // An arrow without an id cannot be recognised as a duplicate, so it is appended if valid.
        // skipped counts known ids and invalid objects; arrows not made by hand were passed over
        // above without being counted.
        if ((!id.isEmpty() && ids.contains(id)) || !isValidArrowObject(arrow)) {
            ++result.skipped;
            continue;
        }
        arrows.append(arrow);
        // Catches an id that occurs twice in the source: the second arrow is skipped.
        ids.insert(id);
        ++result.appended;
    }
    qCDebug(lcTrace).noquote() << "appendJsonObjectCount: " + QString::number(result.appended);

    destination.insert(QStringLiteral("type"), QStringLiteral("arrowList"));
    destination.insert(QStringLiteral("arrowList"), arrows);
    // The file is written even when nothing was appended, and the document's other members are
    // kept. After WriteFailed the counts still tell what was merged in memory.
    result.outcome =
        writeDocument(desPath, destination) ? MergeResult::Merged : MergeResult::WriteFailed;
    return result;
}
