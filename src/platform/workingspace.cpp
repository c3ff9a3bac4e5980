/*
 * Finds, locks and empties the folder in which a running program keeps its working files. acquire
 * turns a root into a per-user folder, takes the first instance whose lock file is free and hands
 * the caller a shared hold on it; the lock lasts until the last hold is gone. Later calls for the
 * same root in this process share that folder. filePath then builds names inside it, and clear
 * empties it without removing it.
 */
#include "platform/workingspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

// acquire creates the folder under this name and clear refuses any other, so both must use the
// same constant.
const QString WorkingSpace::folderName = QStringLiteral("WorkingSpace_DO_NOT_STORE_DATA_HERE");

namespace {
// Enough for several windows' worth of running programs of one user.
constexpr int maxInstances = 32;

// Destroying this releases the lock, since QLockFile unlocks in its destructor.
struct LockedFolder
{
    QString folder;
    std::unique_ptr<QLockFile> lock;
};

// The folders this process holds, by root; a folder is let go with its last hold.
QHash<QString, std::weak_ptr<LockedFolder>>& lockedFolders()
{
    // The weak pointers do not keep a lock alive. An expired entry stays until acquire replaces it
    // for the same root.
    static QHash<QString, std::weak_ptr<LockedFolder>> folders;
    return folders;
}

// A link where the folder belongs is removed, never followed.
bool makeRealFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() && !QFile::remove(folder))
        return false;
    // Checked again after mkpath, so that success means a real folder stands there and not a link.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink();
}

// Each removal is called before "&& ok", so one failure does not stop the rest; the result is true
// only if everything went. The folder itself stays.
bool removeContents(const QString& folder)
{
    bool ok = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        // A link to a folder is removed as a link and not entered, so what it points to keeps its
        // contents.
        if (entry.isSymLink() || !entry.isDir()) {
            ok = QFile::remove(path) && ok;
        } else {
            ok = removeContents(path) && ok;
            ok = QDir(folder).rmdir(entry.fileName()) && ok;
        }
    }
    return ok;
}

QString withoutTrailingSlash(QString path)
{
    // A single "/" is kept, as it is the file system's root.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

// The environment variable wins over the configured root, and the application data folder serves
// when both are empty.
QString WorkingSpace::root(const QString& configuredRoot)
{
    const QString fromEnvironment = qEnvironmentVariable("TESSALINE_WORKSPACE_ROOT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (!configuredRoot.isEmpty())
        return configuredRoot;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString WorkingSpace::safeSegment(const QString& text)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString segment;
    segment.reserve(text.size());
    for (const QChar c : text)
        segment +=
            (c.category() == QChar::Other_Control || reserved.contains(c)) ? QLatin1Char('_') : c;
    // Trimming comes before the test, so " .. " is caught as well; "a/b" becomes "a_b".
    segment = segment.trimmed();
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
        return QStringLiteral("user");
    return segment;
}

QString WorkingSpace::userSegment()
{
    QString user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    return safeSegment(user);
}

QString WorkingSpace::acquire(const QString& root, std::shared_ptr<void>* hold, QString* error)
{
    // One spelling per folder: "/data/ws/" and "/data/x/../ws" must find the same entry, or this
    // process would lock a second instance.
    const QString rootPath = QDir::cleanPath(QDir(root).absolutePath());
    auto& folders = lockedFolders();
    if (const std::shared_ptr<LockedFolder> known = folders.value(rootPath).lock()) {
        // Someone may have removed it meanwhile.
        makeRealFolder(known->folder);
        // The caller has to keep the hold for as long as it uses the folder; once the last one
        // goes, another process may take it.
        if (hold)
            *hold = known;
        return known->folder + QLatin1Char('/');
    }

    const QString base = rootPath + QLatin1Char('/') + userSegment() + QStringLiteral("/Tessaline");
    for (int instance = 1; instance <= maxInstances; ++instance) {
        // The first instance uses base itself, the second base + "/Instance2", and so on up to
        // maxInstances.
        const QString parent =
            instance == 1 ? base : base + QStringLiteral("/Instance") + QString::number(instance);
        if (!QDir().mkpath(parent))
            break;
        auto lock = std::make_unique<QLockFile>(parent + QStringLiteral("/WorkingSpace.lock"));
        lock->setStaleLockTime(0); // only a lock of a process that ended is stale
        // tryLock(0) does not wait: a folder in use sends the search on to the next instance,
        // whereas a folder that cannot be created ends it.
        if (!lock->tryLock(0))
            continue;
        const QString folder = parent + QLatin1Char('/') + folderName;
        if (!makeRealFolder(folder))
            break;
        auto locked = std::make_shared<LockedFolder>(LockedFolder{folder, std::move(lock)});
        folders.insert(rootPath, locked);
        if (hold)
            *hold = locked;
        return folder + QLatin1Char('/');
    }
    if (error)
        *error = QStringLiteral("The working space below %1 cannot be created or is in use.")
                     .arg(QDir::toNativeSeparators(rootPath));
    return QString();
}

// Only a path whose last part is folderName is emptied, so a wrong argument cannot wipe some other
// folder. A missing folder is created.
bool WorkingSpace::clear(const QString& folder)
{
    const QString path = withoutTrailingSlash(folder);
    if (path.isEmpty() || QFileInfo(path).fileName() != folderName)
        return false;
    if (!makeRealFolder(path))
        return false;
    return removeContents(path);
}

bool WorkingSpace::isSafeFileName(const QString& name)
{
    // ".." is refused anywhere in the name, so "a..b" fails too.
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString WorkingSpace::stepFileName(int stepId)
{
    return QString::number(stepId) + QStringLiteral(".txt");
}

// Takes the folder with or without its closing "/": "/ws/" and "7.txt" give "/ws/7.txt". A null
// string means an empty folder or a refused name, so callers must test for it before opening a
// file.
QString WorkingSpace::filePath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || !isSafeFileName(name))
        return QString();
    return withoutTrailingSlash(folder) + QLatin1Char('/') + name;
}
