#include "files/regularfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
RegularFile::Refusal refusalOf(mode_t mode)
{
    if (S_ISREG(mode))
        return RegularFile::Refusal::None;
    if (S_ISDIR(mode))
        return RegularFile::Refusal::Folder;
    if (S_ISFIFO(mode))
        return RegularFile::Refusal::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return RegularFile::Refusal::Device;
    if (S_ISSOCK(mode))
        return RegularFile::Refusal::Socket;
    return RegularFile::Refusal::NotRegular;
}
#endif
} // namespace

int RegularFile::openDescriptor(const QString& path, Links links, Refusal* refusal)
{
    *refusal = Refusal::None;
    if (path.isEmpty()) {
        *refusal = Refusal::Missing;
        return -1;
    }
#ifdef Q_OS_UNIX
    // O_NONBLOCK: the open of a FIFO returns at once instead of waiting for
    // a writer; the kind is then read from the opened descriptor itself, so
    // nothing can be swapped in between the check and the read.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::NotFollowed)
        flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            *refusal = Refusal::Missing;
        else if (errno == ELOOP && links == Links::NotFollowed)
            *refusal = Refusal::Link;
        else if (errno == ENXIO)
            *refusal = Refusal::Socket;
        else
            *refusal = Refusal::CannotOpen;
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        *refusal = Refusal::CannotOpen;
        return -1;
    }
    *refusal = refusalOf(status.st_mode);
    if (*refusal != Refusal::None) {
        ::close(fd);
        return -1;
    }
    // Reads of a regular file block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
#else
    Q_UNUSED(links)
    *refusal = Refusal::CannotOpen;
    return -1;
#endif
}

RegularFile::Refusal RegularFile::open(const QString& path, Links links, QFile* file)
{
#ifdef Q_OS_UNIX
    Refusal refusal = Refusal::None;
    const int fd = openDescriptor(path, links, &refusal);
    if (fd < 0)
        return refusal;
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refusal::CannotOpen;
    }
    // A descriptor-opened QFile has no name; callers that map or report it
    // still know the path they asked for.
    return Refusal::None;
#else
    const QFileInfo info(path);
    if (links == Links::NotFollowed && info.isSymLink())
        return Refusal::Link;
    if (!info.exists())
        return Refusal::Missing;
    if (info.isDir())
        return Refusal::Folder;
    if (!info.isFile())
        return Refusal::NotRegular;
    file->setFileName(path);
    return file->open(QIODevice::ReadOnly) ? Refusal::None : Refusal::CannotOpen;
#endif
}

QString RegularFile::reason(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return QString();
    case Refusal::Missing:
        return QStringLiteral("does not exist");
    case Refusal::CannotOpen:
        return QStringLiteral("cannot be opened");
    case Refusal::Link:
        return QStringLiteral("is a link, which is not followed");
    case Refusal::Folder:
        return QStringLiteral("is a folder, not a file");
    case Refusal::Fifo:
        return QStringLiteral("is a FIFO, not a regular file");
    case Refusal::Device:
        return QStringLiteral("is a device, not a regular file");
    case Refusal::Socket:
        return QStringLiteral("is a socket, not a regular file");
    case Refusal::NotRegular:
        return QStringLiteral("is not a regular file");
    }
    return QString();
}

QString RegularFile::message(Refusal refusal, const QString& path)
{
    const QString message = QStringLiteral("File cannot be opened\n") + path;
    // A missing or unreadable file is named alone, as it always was.
    if (refusal == Refusal::None || refusal == Refusal::Missing ||
        refusal == Refusal::CannotOpen)
        return message;
    return message + QStringLiteral("\nIt ") + reason(refusal) + QLatin1Char('.');
}
