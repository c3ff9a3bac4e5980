#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands local files to the desktop's viewer. Only an existing local PDF is
// handed over, always by its absolute path, so no text of a file name can
// make the desktop open anything else. Tests install a recorder instead of
// the desktop.
class DesktopOpener
{
public:
    // The absolute path of fileName in folder, when it names an existing PDF
    // file there; empty otherwise.
    static QString pdfPath(const QString& folder, const QString& fileName);
    // Opens fileName of the current directory; false when it is no existing
    // PDF or the desktop refused it.
    static bool openPdf(const QString& fileName);

    using Opener = std::function<bool(const QUrl&)>;
    // Null restores the desktop's own opener.
    static void setOpener(Opener opener);
};
