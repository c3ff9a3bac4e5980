/*
 * Makes, lists, fills and deletes upload folders straight on disk and keeps no state between
 * calls. createFolder and deleteFolder both get their path from targetFolder, which applies
 * nameRefusal, so neither works on a path that is not a direct child of the base. copyInto and
 * hasMarker take a ready path and do not compare it with the base. The marker createFolder writes
 * is what deleteFolder later demands.
 */
#include "arrows/uploadfolders.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/debugchannel.h"

namespace UploadFolders {

// On Unix the leading dot makes the file hidden, which keeps it out of visibleEntries and so out
// of removeContent's reach. Folders made under one name are not recognised after the name is
// changed.
const QString markerFileName = QStringLiteral(".tessaline_upload");

namespace {

bool isLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

// Every entry but the hidden ones, broken links included, in the file
// system's order.
QFileInfoList visibleEntries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::NoSort);
}

// Works depth first, since rmdir takes only empty folders. It stops at the first failure, and what
// was removed until then stays removed. A hidden entry in a sub-folder is not listed, so that
// folder's rmdir fails and the whole call with it.
bool removeContent(const QString& folder)
{
    for (const QFileInfo& entry : visibleEntries(folder)) {
        // A link is removed itself, whatever it points at.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!removeContent(entry.filePath()))
                return false;
            if (!QDir().rmdir(entry.filePath())) {
                qCDebug(lcTrace).noquote() << QStringLiteral("刪除資料夾失敗:") + entry.filePath();
                return false;
            }
            continue;
        }
        if (!QFile::remove(entry.filePath())) {
            qCDebug(lcTrace).noquote()
                << QStringLiteral("刪除檔案失敗:") + entry.absoluteFilePath();
            return false;
        }
    }
    return true;
}

} // namespace

// An empty name is not refused here, so callers must test for it themselves. The ".." test matches
// anywhere, so "a..b" is refused as well.
QString nameRefusal(const QString& name)
{
    bool control = false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            control = true;
    // A name with control characters is replaced by a fixed text in the message instead of being
    // shown.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")) || name == QLatin1String(".") || control)
        return QStringLiteral("The folder name \"%1\" cannot be used. Please type one folder "
                              "name without \"/\", \"\\\", \"..\" or control characters.")
            .arg(control ? QStringLiteral("(with control characters)") : name);
    return QString();
}

QString targetFolder(const QString& base, const QString& name)
{
    if (name.isEmpty() || !nameRefusal(name).isEmpty())
        return QString();
    // Both sides are cleaned before they are compared: base "/data/up/" and name "a" give
    // "/data/up" and "/data/up/a", whose parent is "/data/up" again. An uncleaned base with its
    // trailing slash would never match.
    const QString cleanBase = QDir::cleanPath(base);
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (cleanBase.isEmpty() || QFileInfo(target).path() != cleanBase)
        return QString();
    return target;
}

QStringList folderNames(const QString& base)
{
    QStringList names;
    if (base.isEmpty())
        return names;
    const QFileInfoList entries =
        QDir(base).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    // QDir::Dirs also lists links that point at folders, hence the extra test.
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink())
            names.append(entry.fileName());
    return names;
}

bool createFolder(const QString& base, const QString& name, QString* error)
{
    const QString refusal = nameRefusal(name);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const QString target = targetFolder(base, name);
    if (target.isEmpty() || !QDir().mkpath(base)) {
        *error = QStringLiteral("The upload folder cannot be made:\n") + base;
        return false;
    }
    // exists() follows links and is false for a broken one, so the link test is needed to catch
    // that case.
    if (QFileInfo::exists(target) || isLink(target)) {
        *error = QStringLiteral("The folder name is repeated. Please refresh the check.");
        return false;
    }
    // mkdir makes just this one level; mkpath would also report success for a folder that is
    // already there.
    if (!QDir().mkdir(target)) {
        *error = QStringLiteral("The folder cannot be made:\n") + target;
        return false;
    }
    QSaveFile marker(target + QLatin1Char('/') + markerFileName);
    const QByteArray text("Tessaline upload folder\r\n");
    // A short write counts as failure, and the marker appears under its own name only when
    // commit() succeeds.
    if (!marker.open(QIODevice::WriteOnly) || marker.write(text) != text.size() ||
        !marker.commit()) {
        QDir().rmdir(target);
        *error = QStringLiteral("The folder cannot be made:\n") + target;
        return false;
    }
    return true;
}

bool copyInto(const QString& sourceFile, const QString& folder)
{
    const QString destination = folder + QLatin1Char('/') + QFileInfo(sourceFile).fileName();
    // A second source file with the same file name is refused here too, and the first copy stays.
    if (QFileInfo::exists(destination) || isLink(destination))
        return false;
    return QFile::copy(sourceFile, destination);
}

bool hasMarker(const QString& folder)
{
    const QFileInfo marker(folder + QLatin1Char('/') + markerFileName);
    return marker.isFile() && !marker.isSymLink();
}

DeleteResult deleteFolder(const QString& base, const QString& name)
{
    // A refused name yields an empty path and is reported as Missing, before anything on disk is
    // touched.
    const QString path = targetFolder(base, name);
    const QFileInfo folder(path);
    if (path.isEmpty() || (!folder.exists() && !folder.isSymLink())) {
        qCDebug(lcTrace).noquote()
            << QStringLiteral("資料夾不存在:") + base + QLatin1Char('/') + name;
        return DeleteResult::Missing;
    }
    // A link counts as NoMarker even when the folder it points at carries a marker.
    if (folder.isSymLink() || !folder.isDir() || !hasMarker(path)) {
        qCDebug(lcTrace).noquote() << "not made by the upload window, kept: " + path;
        return DeleteResult::NoMarker;
    }
    if (!removeContent(path))
        return DeleteResult::Failed;
    // The marker goes last, so a folder that could not be emptied (hidden
    // entries are not removed) keeps it.
    const QStringList left =
        QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // The marker must be the only entry left, hidden ones included; otherwise it is not removed
    // and the folder can still be recognised in a later attempt.
    if (left != QStringList{markerFileName} ||
        !QFile::remove(path + QLatin1Char('/') + markerFileName) || !QDir().rmdir(path)) {
        qCDebug(lcTrace).noquote() << QStringLiteral("刪除資料夾失敗:") + path;
        return DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}

} // namespace UploadFolders
