/*
 * Picks a starting folder from the documents folder, the home folder or a remembered path.
 */
#include "platform/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserFolders::defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString UserFolders::folderOf(const QString& rememberedPath)
{
    if (rememberedPath.isEmpty())
        return defaultFolder();
    const QFileInfo info(rememberedPath);
    if (info.isDir() || rememberedPath.endsWith(QLatin1Char('/')))
        return rememberedPath;
    // A path that does not exist counts as a file only with a suffix: "/data/run.txt" gives
    // "/data", "/data/run" comes back unchanged.
    if (info.exists() || !info.suffix().isEmpty())
        return info.path();
    return rememberedPath;
}
