/*
 * Checks that a bare file name is an existing PDF in a folder, then passes its URL to an installed
 * opener or to the desktop. openPdf() relies on pdfPath() for the check and stops on its empty
 * result.
 */
#include "platform/desktopopener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {
DesktopOpener::Opener& installedOpener()
{
    static DesktopOpener::Opener opener;
    return opener;
}
} // namespace

QString DesktopOpener::pdfPath(const QString& folder, const QString& fileName)
{
    // A bare file name only: a folder part would leave the given folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.contains(QLatin1Char('\\')))
        return QString();
    const QFileInfo info(QDir(folder).absoluteFilePath(fileName));
    // Folders and missing files fail isFile(); the suffix test ignores case, so "plot.PDF" passes.
    if (!info.isFile() || info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return QString();
    return info.absoluteFilePath();
}

bool DesktopOpener::openPdf(const QString& fileName)
{
    const QString path = pdfPath(QDir::currentPath(), fileName);
    if (path.isEmpty())
        return false;
    const QUrl url = QUrl::fromLocalFile(path);
    // An empty std::function tests false, which leaves the desktop in charge.
    if (installedOpener())
        return installedOpener()(url);
    return QDesktopServices::openUrl(url);
}

void DesktopOpener::setOpener(Opener opener)
{
    installedOpener() = std::move(opener);
}
