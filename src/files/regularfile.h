#pragma once

#include <QString>

class QFile;

// The one way a file is opened for reading. Only a regular file is taken: a
// FIFO, a device, a socket or a folder is refused before anything is read,
// and opening never waits (a FIFO without a writer would block for ever).
// A file the user chose may be reached through a link; a file named by
// another file (a list's entries, a package's steps, an arrangement's
// spectra) is opened only as it stands, never through a link.
class RegularFile
{
public:
    enum class Links { Followed, NotFollowed };
    enum class Refusal { None, Missing, CannotOpen, Link, Folder, Fifo, Device, Socket, NotRegular };

    // Opens `path` for reading into `file` (which owns the descriptor after
    // a success); the reason when it is refused.
    static Refusal open(const QString& path, Links links, QFile* file);
    // The same, handing out the raw descriptor (closed by the caller), for a
    // library that reads the file itself; -1 when refused.
    static int openDescriptor(const QString& path, Links links, Refusal* refusal);

    // The refusal as a clause that follows the file's name in a message:
    // "is a FIFO, not a regular file", "does not exist", ...
    static QString reason(Refusal refusal);
    // The message that names the file: "File cannot be opened\n<path>", and
    // the reason on a line of its own where there is more to say.
    static QString message(Refusal refusal, const QString& path);
};
