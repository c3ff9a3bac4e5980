/*
 * Works out where a package goes for a chosen path, and carries files between folders with a
 * reason for each one that stays behind. layoutFor turns the path into a name and folder by
 * splitting it at "/" alone, touching the disk just to check a placeholder. The transfers go file
 * by file through copyPlainFile, whose answer is empty for success, and collect the answers in a
 * FileTransfer. The functions share no changing state, and folders passed as text must end in "/"
 * where a name is simply appended to them.
 */
#include "files/resultpackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "files/regularfile.h"
#include "platform/textcodec.h"
#include "platform/workingspace.h"

namespace ResultPackage {

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would be local to this file. Each suffix is appended straight to the
// package name, so it brings its own " - ".
const QString anchorsHistorySuffix = QStringLiteral(" - AnchorsAlignHistory.txt");
const QString certainSuffix = QStringLiteral(" - Certain.txt");
const QString totalSuffix = QStringLiteral(" - Total.txt");
const QString arrowLineDataSuffix = QStringLiteral(" - ArrowLineData.json");
const QString serviceArrowsSuffix = QStringLiteral(" - UserRevisedApiArrowData.json");
const QString analysisWindowSuffix = QStringLiteral(" - AnalysisWindowData.json");
const QString actionListSuffix = QStringLiteral(" - ActionList.txt");
const QString placeholderName = QStringLiteral("replace.txt");
const QByteArray placeholderText = QByteArrayLiteral("dummy File");

namespace {

// Puts a slash after each part, the last included, so a file name can follow directly: {"",
// "data"} gives "/data/". An empty list gives an empty text, which leaves a bare file name
// relative.
QString joinedWithSlashes(const QStringList& parts)
{
    QString joined;
    for (const QString& part : parts)
        joined += part + QLatin1Char('/');
    return joined;
}

// A package's placeholder: a plain file (no link) that begins with the
// placeholder text.
bool isPlaceholder(const QString& path)
{
    QFile file;
    // The read happens only after a successful open. It asks for 10 bytes, the length of the
    // placeholder text, so a longer file with that beginning passes and a shorter one fails the
    // comparison.
    return RegularFile::open(path, RegularFile::Links::NotFollowed, &file) ==
               RegularFile::Refusal::None &&
           file.read(placeholderText.size()) == placeholderText;
}

} // namespace

bool layoutFor(const QString& chosen, Layout* layout, QString* error)
{
    // Cleared first, because false with an empty error is how the caller knows there is nothing to
    // report. A cancelled dialog's empty path leaves that way at the next test.
    error->clear();
    if (!chosen.contains(QLatin1String(".txt"), Qt::CaseInsensitive))
        return false;
    QStringList parts = chosen.split(QLatin1Char('/'));
    QString name = parts.takeLast();
    QString folder = joinedWithSlashes(parts);
    Layout result;
    // For "/data/Old/replace.txt" the parts are "", "data" and "Old", so the replaced folder is
    // "/data/Old". Fewer than two parts, as in "/replace.txt", would mean replacing a root or a
    // folder with no named parent, and an empty last part, as in "/data//replace.txt", names no
    // folder; both are refused.
    if (name.compare(placeholderName, Qt::CaseInsensitive) == 0) {
        // The old package is the folder that holds the placeholder; it must
        // be one, below some parent, before anything of it is removed.
        const QString replaced = parts.join(QLatin1Char('/'));
        // (The typed letter case need not be the stored one.)
        if (parts.size() < 2 || parts.last().isEmpty() ||
            !(isPlaceholder(chosen) ||
              isPlaceholder(replaced + QLatin1Char('/') + placeholderName))) {
            *error = QStringLiteral("%1 is not the placeholder of a result package, so its "
                                    "folder is not replaced.")
                         .arg(chosen);
            return false;
        }
        result.replaceMode = true;
        result.replacedFolder = replaced;
        // The old folder's own name becomes the package name and its parent the new base, so
        // "/data/Old/replace.txt" goes on as "Old.txt" in "/data/" and the package is rebuilt as
        // "/data/Old/".
        name = parts.takeLast() + QStringLiteral(".txt");
        folder = joinedWithSlashes(parts);
    }
    // The name ends at the first dot, not the last: "/data/Case7.v2.txt" gives the name "Case7"
    // and the folder "/data/Case7/".
    result.name = name.section(QLatin1Char('.'), 0, 0);
    // With an empty name, as from ".txt", the package folder would be the parent itself and its
    // files would land among unrelated ones.
    if (result.name.isEmpty()) {
        *error = QStringLiteral("The package needs a name before its first \".\": %1").arg(chosen);
        return false;
    }
    // The caller's layout is assigned only after this last step, so a refusal leaves it as it was.
    result.folder = folder + result.name + QLatin1Char('/');
    *layout = result;
    return true;
}

QStringList certainCurveNames(Variant variant)
{
    switch (variant) {
    case Normal:
        return {QStringLiteral("Si-1"), QStringLiteral("Ga-1"), QStringLiteral("In-4"),
                QStringLiteral("Al-MERGED"), QStringLiteral("Mg-MERGED")};
    case Negtive:
        return {
            QStringLiteral("H-MERGED"),  QStringLiteral("C-MERGED"),  QStringLiteral("O-MERGED"),
            QStringLiteral("Mg-MERGED"), QStringLiteral("Al-MERGED"), QStringLiteral("Si-MERGED"),
            QStringLiteral("N-I"),       QStringLiteral("Ga-1"),      QStringLiteral("In-4")};
    // With no names, the export's curve lookup passes and nothing gets selected; the certain file
    // is then still requested, for an empty selection.
    case FourYuan:
        return {};
    }
    return {};
}

bool writesAnchorsHistory(Variant variant)
{
    return variant != Negtive;
}

bool writesAnalysisWindows(Variant variant)
{
    return variant == FourYuan;
}

bool savesCertainInListedOrder(Variant variant)
{
    return variant == Negtive;
}

QStringList FileTransfer::leftOutNames() const
{
    QStringList names;
    for (const LeftOut& file : leftOut)
        names.append(file.name);
    return names;
}

QString FileTransfer::leftOutLines() const
{
    QStringList lines;
    for (const LeftOut& file : leftOut) {
        // Works on a copy, so the stored name stays exact. A line break is legal in a Unix file
        // name and would otherwise spread one entry over two lines of the message.
        QString shown = file.name;
        for (QChar& c : shown)
            if (c.category() == QChar::Other_Control)
                c = QChar::ReplacementCharacter;
        lines.append(shown + QStringLiteral(": ") + file.reason);
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The batch transfers compare a reason with this text to tell an absent file from a failed one, so
// no other refusal may use the same words.
const QString missingReason = QStringLiteral("missing");
// 1048576 bytes, the most that one read of a copy asks for, so a large file is not held in memory
// whole.
constexpr qint64 copyPiece = qint64(1) << 20;

// Opens a plain file for reading without following a link and without
// waiting for a writer on a FIFO; the reason, in the package's words, when
// it is no plain file.
QString openPlainFile(const QString& path, QFile* file)
{
    switch (RegularFile::open(path, RegularFile::Links::NotFollowed, file)) {
    case RegularFile::Refusal::None:
        return QString();
    case RegularFile::Refusal::Missing:
        return missingReason;
    case RegularFile::Refusal::Link:
        return QStringLiteral("a link");
    case RegularFile::Refusal::CannotOpen:
        return QStringLiteral("cannot be read");
    // Folders, FIFOs, devices, sockets and the remaining irregular kinds share one wording.
    default:
        return QStringLiteral("not a plain file");
    }
}

// exists() follows a link and is false when its target is gone, so the second test is needed to
// count a dangling link as present.
bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString copyPlainFile(const QString& source, const QString& target, Existing existing,
                      Written written)
{
    QFile in;
    // The source is opened before the target is looked at, so a missing or refused source leaves
    // the target untouched.
    const QString refusal = openPlainFile(source, &in);
    if (!refusal.isEmpty())
        return refusal;
    const QFileInfo there(target);
    if (there.exists() || there.isSymLink()) {
        if (existing == Existing::Kept)
            return QStringLiteral("already there");
        // The new file takes the place of a link, never of what it points at.
        if (there.isDir() && !there.isSymLink())
            return QStringLiteral("cannot be written");
        // A link to a folder comes here too, since the folder test above excludes links; only the
        // link is removed, not the folder.
        if (there.isSymLink() && !QFile::remove(target))
            return QStringLiteral("cannot be written");
    }
    bool readFailed = false;
    // Feeds the writer piece by piece: a file of 2.5 MiB comes as 1, 1 and 0.5 MiB, then an empty
    // piece ends the loop with true. An empty source never calls put and still counts as read.
    const auto pieces = [&in, &readFailed](const TextCodec::Put& put) {
        QByteArray piece;
        do {
            piece = in.read(copyPiece);
            // read() returns an empty piece both at the end and on an error; without this test a
            // broken read would pass for a complete, shorter file.
            if (piece.isEmpty() && in.error() != QFileDevice::NoError) {
                readFailed = true;
                return false;
            }
            if (!piece.isEmpty() && !put(piece))
                return false;
        } while (!piece.isEmpty());
        return true;
    };
    QString failure;
    if (TextCodec::writeFileInPieces(target, pieces, &failure,
                                     written == Written::Scratch ? TextCodec::Durability::Scratch
                                                                 : TextCodec::Durability::Kept))
        return QString();
    // readFailed was set inside the callback, and it alone tells a failing source from a failing
    // target here.
    return readFailed ? QStringLiteral("cannot be read") : QStringLiteral("cannot be written");
}

FileTransfer copyStepSnapshots(const QString& from, const QString& to, const QList<int>& stepIds,
                               Existing existing, Written written)
{
    QDir().mkdir(to);
    FileTransfer transfer;
    // An id listed twice is copied twice. Under Existing::Kept the second round finds the first
    // one's copy and reports it as "already there"; under Replaced the name appears twice in done.
    for (int id : stepIds) {
        const QString name = WorkingSpace::stepFileName(id);
        const QString reason = copyPlainFile(from + name, to + name, existing, written);
        if (reason.isEmpty())
            transfer.done.append(name);
        else if (reason != missingReason)
            transfer.leftOut.append({name, reason});
    }
    return transfer;
}

namespace {

// Every entry of fromFolder whose name holds keyWord, links and all that
// is not a plain file included, so that they can be named.
FileTransfer transferFilesContaining(const QString& fromFolder, const QString& toFolder,
                                     const QString& keyWord, bool move, Existing existing,
                                     Written written)
{
    FileTransfer transfer;
    // The listing is complete before the first copy, and its order becomes the order of done. That
    // matters to autoSavedDestination, which takes the last match of the names it is given.
    const QStringList names =
        QDir(fromFolder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (!name.contains(keyWord))
            continue;
        if (!WorkingSpace::isSafeFileName(name)) {
            transfer.leftOut.append({name, QStringLiteral("not a safe file name")});
            continue;
        }
        const QString source = QDir(fromFolder).filePath(name);
        const QString reason =
            copyPlainFile(source, QDir(toFolder).filePath(name), existing, written);
        // The name was in the listing, so the file has vanished since then and there is nothing
        // left to name.
        if (reason == missingReason)
            continue;
        if (!reason.isEmpty()) {
            transfer.leftOut.append({name, reason});
            continue;
        }
        // Reached only once the copy is made, so a failure cannot lose the source. The name goes
        // into done because the target has the file, whatever the removal answers.
        if (move)
            QFile::remove(source);
        transfer.done.append(name);
    }
    return transfer;
}

} // namespace

FileTransfer copyFilesContaining(const QString& fromFolder, const QString& toFolder,
                                 const QString& keyWord, Existing existing, Written written)
{
    return transferFilesContaining(fromFolder, toFolder, keyWord, false, existing, written);
}

FileTransfer moveFilesContaining(const QString& fromFolder, const QString& toFolder,
                                 const QString& keyWord, Existing existing, Written written)
{
    return transferFilesContaining(fromFolder, toFolder, keyWord, true, existing, written);
}

QString destinationInPackage(const QString& recorded, const QString& packageFolder)
{
    if (recorded.isEmpty() || isThere(recorded))
        return recorded;
    // Both separators count, since the path may have been recorded on another platform. For
    // "D:\old\set.json" the cut is 6 and the name "set.json"; without a separator the cut is -1
    // and mid(0) keeps the whole text.
    const int cut =
        std::max(recorded.lastIndexOf(QLatin1Char('/')), recorded.lastIndexOf(QLatin1Char('\\')));
    const QString name = recorded.mid(cut + 1);
    if (!WorkingSpace::isSafeFileName(name))
        return recorded;
    const QFileInfo copy(packageFolder + name);
    // isFile() looks through a link, so links are excluded separately and the recorded path stands
    // instead.
    if (!copy.isFile() || copy.isSymLink())
        return recorded;
    return packageFolder + name;
}

QString autoSavedDestination(const QStringList& autoSavedFileNames, const QString& process,
                             const QString& folder)
{
    // The four-element window's settings file carries its long name
    // (FourYuanDepthCalibrationAnalysisWindow); one named by its class
    // matches too.
    static const QList<QPair<QString, QString>> windows = {
        {QStringLiteral("FourYuanDepthCalibrationAnalysisWindow"),
         QStringLiteral("Four Yuan Depth Calibration")},
        {QStringLiteral("FourYuanAnalysisWindow"), QStringLiteral("Four Yuan Depth Calibration")},
        {QStringLiteral("PcorVcselAnalysisWindow"), QStringLiteral("Pcor Vcsel Analysis")},
        {QStringLiteral("VcselAlConcentrationCalibrationAnalysisWindow"),
         QStringLiteral("Vcsel Al Concentration")},
        {QStringLiteral("VcselAlDepthCalibrationAnalysisWindow"), QStringLiteral("Vcsel Al Depth")},
        {QStringLiteral("RSFQuantificationCalibrationAnalysisWindow"),
         QStringLiteral("Vcsel Al RSF")}};
    // The file name and the process must match the same row of the table, letter case included.
    // The loops do not stop at a match, so a later file name overwrites an earlier one.
    QString destination;
    for (const QString& fileName : autoSavedFileNames)
        for (const auto& window : windows)
            if (fileName.contains(window.first) && process.contains(window.second))
                destination = folder + fileName;
    return destination;
}

} // namespace ResultPackage
