/*
 * Helper functions for batch runs over folders of cases: they pick out each case's input files,
 * build the names of requests, pictures, curve files and failures, and turn the collected arrow
 * statistics into report lines. They keep no state between calls, so there is no order to observe
 * beyond passing one result on, as a BatchCase goes from batchCases to requestFileName. Two of
 * them list directories; the others work on text and JSON alone. Nothing here creates a folder or
 * writes a file, so a returned path need not exist yet.
 */
#include "service/developerbatch.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

#include "arrows/arrowstatistics.h"

namespace DeveloperBatch {

// Holds the word "fail", by which firstFailure recognises it among the results.
const QString apiTimeoutText = QStringLiteral("fail__API timeout");

namespace {

// Counts entries, not distinct values: {1, 1, 2} against {2} gives 2.
int missingFrom(const QList<int>& from, const QList<int>& other)
{
    const QSet<int> present(other.cbegin(), other.cend());
    int count = 0;
    for (int value : from)
        if (!present.contains(value))
            ++count;
    return count;
}

// The category test adds the control characters from 0x80 to 0x9f to the ASCII ones.
bool hasControl(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return true;
    return false;
}

// The file whose name is exactly the wanted one, else the first (or the
// last) whose name holds it.
QString findFile(const QFileInfoList& files, const QString& wanted, bool lastWins)
{
    // An exact match returns at once, wherever it stands in the list; a partial one is only
    // remembered. For "1.txt", both "case_1.txt" and "21.txt" are partial matches. The comparison
    // is case-sensitive, and the result is empty if nothing matches.
    QString found;
    for (const QFileInfo& file : files) {
        if (file.fileName() == wanted)
            return file.filePath();
        if (file.fileName().contains(wanted) && (found.isEmpty() || lastWins))
            found = file.filePath();
    }
    return found;
}

} // namespace

// Entries of list1 that list2 lacks: {1, 2, 3} against {2, 3, 4, 5} gives 1.
int getDeleteCount_ofTwoList(const QList<int>& list1, const QList<int>& list2)
{
    return missingFrom(list1, list2);
}

// The same count the other way round: {1, 2, 3} against {2, 3, 4, 5} gives 2.
int getAddCount_ofTwoList(const QList<int>& list1, const QList<int>& list2)
{
    return missingFrom(list2, list1);
}

// Accepts text that adds exactly one level to a path. Both kinds of slash are refused on every
// platform, and "." and ".." only as the whole name, so "a..b" passes.
bool isSafeSegment(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !hasControl(name);
}

// Replaces character by character, so "a/b\c" becomes "a_b_c". Different texts can end up with the
// same name, and an empty text stays empty.
QString fileNamePart(const QString& text)
{
    QString part = text;
    for (QChar& c : part)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || hasControl(QString(c)))
            c = QLatin1Char('_');
    return part;
}

// The first word gives the case, the second the subfolder, and everything after the first blank
// the file name. "rewind_A12 run 3.txt" becomes presetFolder/A12/run/run 3.txt. The result is
// empty without "rewind" or a blank in the name, and also for two blanks in a row after the first
// word, which make the subfolder empty.
QString rewindTarget(const QString& presetFolder, const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const int blank = name.indexOf(QLatin1Char(' '));
    if (!name.contains(QLatin1String("rewind")) || blank < 0)
        return QString();
    const QStringList words = name.split(QLatin1Char(' '));
    const QString caseName = words.value(0).remove(QStringLiteral("rewind_"));
    const QString subFolder = words.value(1);
    const QString rest = name.mid(blank + 1);
    if (!isSafeSegment(caseName) || !isSafeSegment(subFolder) || !isSafeSegment(rest))
        return QString();
    return presetFolder + QLatin1Char('/') + caseName + QLatin1Char('/') + subFolder +
           QLatin1Char('/') + rest;
}

// Numbers the subfolders from 1 on, through all source folders without starting again, and lists
// those whose number is in targets. With 3 and 2 subfolders and target 4, the lines are "#1", a
// tab, "| 4:" with the folder's name, and "count: 5".
QStringList randomTargetLines(const QStringList& srcFolders, const QList<int>& targets)
{
    QStringList lines;
    int index = 0;
    int printed = 1;
    for (const QString& folder : srcFolders) {
        // Sorted by name, so that a number means the same folder as long as the folders do not
        // change.
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries) {
            if (!entry.isDir())
                continue;
            ++index;
            // The folder name is filled in last, since a "%1" inside it would otherwise be
            // replaced by a later arg.
            if (targets.contains(index))
                lines << QStringLiteral("#%1\t| %2:%3")
                             .arg(printed++)
                             .arg(index)
                             .arg(entry.fileName());
        }
    }
    lines << QStringLiteral("count: %1").arg(index);
    return lines;
}

// Keeps the first two parts: "a-b-c" gives "a-b", and a name without a hyphen stays whole.
QString statisticsCaseName(const QString& folderName)
{
    const QStringList parts = folderName.split(QLatin1Char('-'));
    if (parts.size() < 2)
        return folderName;
    return parts[0] + QLatin1Char('-') + parts[1];
}

// One case for each direct subfolder, in the order the file system lists them. skipped must not be
// null; folders lacking a needed file are appended to it and what it held before stays.
QList<BatchCase> batchCases(const QString& collection, bool actionLists, QStringList* skipped)
{
    QList<BatchCase> cases;
    const QFileInfoList folders =
        QDir(collection).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& folder : folders) {
        const QFileInfoList files =
            QDir(folder.filePath()).entryInfoList(QDir::Files, QDir::NoSort);
        BatchCase c;
        c.folder = folder.filePath();
        c.name = folder.fileName();
        // Among partial matches the first curve file counts, but the last action list.
        c.curveFile = findFile(files, QStringLiteral("1.txt"), false);
        if (actionLists)
            c.actionList = findFile(files, QStringLiteral("ActionList.txt"), true);
        if (c.curveFile.isEmpty() || (actionLists && c.actionList.isEmpty())) {
            skipped->append(c.folder);
            continue;
        }
        cases.append(c);
    }
    return cases;
}

// Beside the curve file, "c_1.txt" gives "c_1_request.json". A desFolder is put in front as it
// stands, so it must end with its slash.
QString requestFileName(const BatchCase& batchCase, const QString& desFolder)
{
    if (desFolder.isEmpty()) {
        // Only the file's own name changes: the folders stay where they are.
        const QFileInfo curve(batchCase.curveFile);
        QString name = curve.fileName();
        name.replace(QStringLiteral("1.txt"), QStringLiteral("1_request.json"));
        return curve.path() + QLatin1Char('/') + name;
    }
    return desFolder + fileNamePart(batchCase.name) + QStringLiteral("_request.json");
}

// The position in the list is the client id of AlignmentService, so the order must stay the same
// as there. An unknown creator gives -1.
int apiIdOfCreator(const QString& creator)
{
    static const QStringList creators = {QStringLiteral("RoRuz"), QStringLiteral("Qor"),
                                         QStringLiteral("ZiDaraza"), QStringLiteral("Pruv")};
    return creators.indexOf(creator);
}

// The order of the tests decides, as a name can match several. "-B" or "-b" rules a curve out
// first; then "SiN-IV" falls in the O group through "Si" before its "N" is looked at, while
// "Al-II" reaches the Al group. Upper and lower case differ.
PictureGroup pictureGroup(const QString& curveName)
{
    if (curveName.contains(QLatin1String("-B")) || curveName.contains(QLatin1String("-b")))
        return PictureGroup::None;
    for (const char* part : {"O", "C", "Si"})
        if (curveName.contains(QLatin1String(part)))
            return PictureGroup::O;
    for (const char* part : {"Al", "N", "Ga"})
        if (curveName.contains(QLatin1String(part)))
            return PictureGroup::Al;
    return PictureGroup::None;
}

// Prefix and case name are joined as given, so a slash in either would lead to another folder.
QString ServiceOutput::alPicture(const QString& prefix, const QString& caseName) const
{
    return pictureFolder + QLatin1Char('/') + prefix + caseName + QStringLiteral("_Al.png");
}

QString ServiceOutput::oPicture(const QString& prefix, const QString& caseName) const
{
    return pictureFolder + QLatin1Char('/') + prefix + caseName + QStringLiteral("_O.png");
}

QString ServiceOutput::curveFile(const QString& prefix, const QString& caseName) const
{
    return curveFolder + QLatin1Char('/') + prefix + caseName + QStringLiteral(".txt");
}

// Day and creator are in both folder names, so runs for one creator on the same day share their
// folders.
ServiceOutput serviceOutput(const QString& base, const QString& creator, const QDate& day)
{
    ServiceOutput out;
    out.batchFolder = base + QStringLiteral("/Batch_AutoRun");
    const QString stem = out.batchFolder + QStringLiteral("/output_") +
                         day.toString(QStringLiteral("yyyy_MM_dd")) + QLatin1Char('_') + creator;
    out.pictureFolder = stem + QStringLiteral("_PNG");
    out.curveFolder = stem + QStringLiteral("_TXT");
    return out;
}

QString failurePrefix(const QString& failureText)
{
    // A long service message would make a name the file system refuses; its
    // start tells the failure.
    QString part = fileNamePart(failureText);
    // Measured in UTF-8 bytes, as one character can take up to four. Chopping the second half of a
    // surrogate pair leaves the first half at the end, which then goes too. The limit covers this
    // part alone, not the "FAILED_" and "__" around it.
    while (part.toUtf8().size() > maxFailureNameBytes) {
        part.chop(1);
        if (!part.isEmpty() && part.at(part.size() - 1).isHighSurrogate())
            part.chop(1);
    }
    return QStringLiteral("FAILED_") + part + QStringLiteral("__");
}

// Looks for the word anywhere in a result, in these three spellings only, and returns the first
// such result whole. A null string means that none failed.
QString firstFailure(const QStringList& results)
{
    for (const QString& result : results)
        if (result.contains(QLatin1String("fail")) || result.contains(QLatin1String("FAIL")) ||
            result.contains(QLatin1String("Fail")))
            return result;
    return QString();
}

QStringList pictureCurveSets()
{
    return {QStringLiteral("Al-II,Al-MERGED,Si-II,Si-1"),
            QStringLiteral("Al-I,Al-MERGED,Si-I,Si-II"), QStringLiteral("SiN-IV,Si-II,Si-1"),
            QStringLiteral("Si-III,SiN-IV")};
}

// Walks up from the file to the nearest Step2_Choose100Case folder and makes the picture's name
// from the levels passed. /d/Step2_Choose100Case/a/b/1.txt with set S gives the folder
// /d/Step2_Choose100Case/S and the name "a b .png". Without that folder it returns false and
// leaves both outputs untouched.
bool step2Picture(const QString& filePath, const QString& curveSet, QString* folder,
                  QString* fileName)
{
    QStringList folders = QFileInfo(filePath).path().split(QLatin1Char('/'));
    QStringList dropped;
    while (!folders.isEmpty() && folders.last() != QLatin1String("Step2_Choose100Case"))
        dropped.prepend(folders.takeLast());
    if (folders.isEmpty())
        return false;
    *folder = folders.join(QLatin1Char('/')) + QLatin1Char('/') + curveSet;
    QString name;
    for (const QString& part : dropped)
        name += part + QLatin1Char(' ');
    *fileName = name + QStringLiteral(".png");
    return true;
}

// Takes the first and last words and ignores those between; a single word serves as both. The
// outputs are written only on success.
bool rewindCaseWords(const QString& folderName, QString* group, QString* caseWord)
{
    const QStringList words = folderName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || !isSafeSegment(words.first()) || !isSafeSegment(words.last()))
        return false;
    *group = words.first();
    *caseWord = words.last();
    return true;
}

// Returns a changed copy. JSON objects are values, so each level taken out has to be inserted
// again on the way back up, or the change would be lost. Levels that were absent are created.
QJsonObject withStartTime(const QJsonObject& document, const QString& startTime)
{
    QJsonObject statistics = document.value(QStringLiteral("arrowStatistics")).toObject();
    QJsonObject time = statistics.value(QStringLiteral("time")).toObject();
    QJsonArray stamps = time.value(QStringLiteral("timeStamp")).toArray();
    for (int i = 0; i < stamps.size(); ++i) {
        QJsonObject stamp = stamps[i].toObject();
        stamp.insert(QStringLiteral("startTime"), startTime);
        stamps[i] = stamp;
    }
    // The time figures are derived anew from the changed stamps and laid over the old ones; keys
    // that arrowTimeObject does not return keep their values.
    const QJsonObject fresh = arrowTimeObject(stamps);
    for (auto it = fresh.constBegin(); it != fresh.constEnd(); ++it)
        time.insert(it.key(), it.value());
    statistics.insert(QStringLiteral("time"), time);
    QJsonObject result = document;
    result.insert(QStringLiteral("arrowStatistics"), statistics);
    return result;
}

StatisticsReport statisticsReport(const QList<StatisticsCase>& cases)
{
    StatisticsReport report;
    QString namesLine;
    QString totalTimeLine;
    QMap<QString, int> addCounts;
    QMap<QString, int> deleteCounts;
    for (const StatisticsCase& c : cases) {
        namesLine += c.name + QStringLiteral(", ");
        // A case without an arrow file appears in the clipboard's line of names and nowhere else.
        if (c.arrowFile.isEmpty())
            continue;
        const QJsonObject& statistics = c.arrowStatistics;
        const QJsonObject shares = statistics.value(QStringLiteral("resultAnalysis")).toObject();
        QString line = c.name + QLatin1Char(' ');
        // The object iterates in key order. Shares of "100%" for Qor and "0%" for User give "[Qor,
        // 100] [User, 0] "; other keys keep their percent sign.
        for (auto it = shares.constBegin(); it != shares.constEnd(); ++it) {
            QString value = it.value().toString();
            if (it.key() == QLatin1String("Qor") || it.key() == QLatin1String("User"))
                value.remove(QLatin1Char('%'));
            line +=
                QLatin1Char('[') + it.key() + QStringLiteral(", ") + value + QStringLiteral("] ");
        }
        bool isInteger = false;
        const int qor = shares.value(QStringLiteral("Qor"))
                            .toString()
                            .remove(QLatin1Char('%'))
                            .toInt(&isInteger);
        // The flag is 1 only for a whole number equal to 100. "99.5%" does not parse as an integer
        // and a missing share is empty text, so both give 0.
        const QString flag = isInteger && qor == 100 ? QStringLiteral("1") : QStringLiteral("0");
        const QString totalTime = QString::number(statistics.value(QStringLiteral("time"))
                                                      .toObject()
                                                      .value(QStringLiteral("totalTime"))
                                                      .toDouble(),
                                                  'g', 6);
        const QString version = statistics.value(QStringLiteral("version")).toString();
        line += flag + QLatin1Char(' ') + totalTime + QLatin1Char(' ') + version + QLatin1Char(' ');
        report.lines << line;
        totalTimeLine += totalTime + QStringLiteral(", ");
        // Counts in how many cases a key occurs; the value stored under it is not read. A key
        // present in two cases is reported as 2.
        for (const QString& key :
             statistics.value(QStringLiteral("addCountAnalysis")).toObject().keys())
            ++addCounts[key];
        for (const QString& key :
             statistics.value(QStringLiteral("deleteCountAnalysis")).toObject().keys())
            ++deleteCounts[key];
    }
    report.clipboardText = namesLine + QLatin1Char('\n') + totalTimeLine + QLatin1Char('\n');
    report.lines << QStringLiteral("addCount Analysis");
    for (auto it = addCounts.constBegin(); it != addCounts.constEnd(); ++it)
        report.lines << it.key() + QStringLiteral(", ") + QString::number(it.value());
    report.lines << QStringLiteral("deleteCount Analysis");
    for (auto it = deleteCounts.constBegin(); it != deleteCounts.constEnd(); ++it)
        report.lines << it.key() + QStringLiteral(", ") + QString::number(it.value());
    return report;
}

} // namespace DeveloperBatch
