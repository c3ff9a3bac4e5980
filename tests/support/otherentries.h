#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/resource.h>
#include <sys/stat.h>

// What a file name can stand for besides a regular file a reader can take,
// made in a folder for a test: "FIFO", "link to /dev/zero", "folder", or
// "over its limit" (a sparse file one byte over `limit`, costing nothing on
// disk). Returns the entry's path.
inline QString makeSpecialEntry(const QString& folder, const QString& fileName, const QString& kind,
                                qint64 limit)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    if (kind == QLatin1String("FIFO")) {
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    } else if (kind == QLatin1String("link to /dev/zero")) {
        QFile::link(QStringLiteral("/dev/zero"), path);
    } else if (kind == QLatin1String("folder")) {
        QDir(folder).mkdir(fileName);
    } else {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.resize(limit + 1);
    }
    return path;
}

// The most memory the process has held so far, in kilobytes: a reader fed
// such an entry takes nothing of its claimed size (or of a device's
// endless bytes) into memory.
inline long peakKilobytes()
{
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
