/*
 * Keeps track of which file belongs to which plot in plain strings, and works out the names,
 * ranges, sizes and label places the window needs. The plot's position is written into each
 * record's file name, so inserting, deleting or exchanging plots means rewriting those numbers,
 * which goes through one shared renumbering step. Files named by a saved arrangement are judged by
 * their content first and by their name only when they hold no document. The functions share no
 * state: lists and buffers belong to the caller and are changed through the pointers passed in.
 */
#include "calibration/tofsimsrecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>

#include "files/datafilecipher.h"
#include "files/jsonfilereader.h"
#include "files/openedfile.h"
#include "files/regularfile.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace TofSimsRecords {

namespace {
// Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is the name.
QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A bare name gives ".", so a record rebuilt from one begins with "./".
QString folderOf(const QString& path)
{
    return QFileInfo(path).path();
}

// Moves every record whose number satisfies `from` to the number `to` gives.
template <typename Pick, typename Move> void renumber(QStringList* records, Pick from, Move to)
{
    for (QString& r : *records) {
        if (!hasIndex(r))
            continue;
        // The old number is read once and each record is visited once, so in an exchange of 0 and
        // 2 a record just moved to 2 is not moved back.
        const int index = indexOfRecord(r);
        if (from(index))
            r = withIndex(r, to(index));
    }
}
} // namespace

QString record(const QString& folder, int index, const QString& fileName)
{
    return folder + QLatin1Char('/') + QString::number(index) + separator + fileName;
}

// The result 0 has two meanings: "0___a.txt" and "a.txt" both give it. Code that must tell them
// apart asks hasIndex first, as renumber and removed do.
int indexOfFileName(const QString& name)
{
    return name.split(separator).first().toInt();
}

int indexOfRecord(const QString& record)
{
    return indexOfFileName(fileNameOf(record));
}

// Both the separator and a number in front of it are needed: "12" and "ab___x.txt" carry no index,
// "12___x.txt" does.
bool hasIndex(const QString& record)
{
    const QString name = fileNameOf(record);
    if (!name.contains(separator))
        return false;
    bool ok = false;
    name.split(separator).first().toInt(&ok);
    return ok;
}

QString originalFileName(const QString& name)
{
    return name.split(separator).last();
}

QString originalFilePath(const QString& record)
{
    return folderOf(record) + QLatin1Char('/') + originalFileName(fileNameOf(record));
}

QString withIndex(const QString& record, int index)
{
    // The parameter named record hides the function of that name, hence the qualified call.
    return TofSimsRecords::record(folderOf(record), index, originalFileName(fileNameOf(record)));
}

// A record that contains both words counts as a spectrum, since that test comes first.
QStringList sorted(const QStringList& records)
{
    QStringList spectra, peakLists, others;
    for (const QString& r : records) {
        if (r.contains(QLatin1String("spectrum")))
            spectra.append(r);
        else if (r.contains(QLatin1String("peak list")))
            peakLists.append(r);
        else
            others.append(r);
    }
    return spectra + peakLists + others;
}

void exchange(QStringList* records, int index1, int index2)
{
    if (index1 == index2)
        return;
    renumber(
        records, [&](int i) { return i == index1 || i == index2; },
        [&](int i) { return i == index1 ? index2 : index1; });
}

// Inserting at 1 turns the numbers 0, 1, 2 into 0, 2, 3. Records of the new plot have to be added
// afterwards, or they would move along with the old ones.
void inserted(QStringList* records, int index)
{
    renumber(
        records, [&](int i) { return i >= index; }, [](int i) { return i + 1; });
}

void removed(QStringList* records, int index)
{
    // The loop runs backwards so that removeAt does not shift entries still to be visited.
    // Deleting has to come before renumbering: with plot 1 gone, the records of plot 2 become 1
    // and would otherwise be deleted too.
    for (int i = records->size() - 1; i >= 0; --i)
        if (hasIndex(records->at(i)) && indexOfRecord(records->at(i)) == index)
            records->removeAt(i);
    renumber(
        records, [&](int i) { return i > index; }, [](int i) { return i - 1; });
}

QStringList shifted(const QStringList& records, int offset)
{
    QStringList out;
    for (const QString& r : records)
        out.append(withIndex(r, indexOfRecord(r) + offset));
    return out;
}

// The number keeps copies of one file opened in two plots apart: "run.a.txt" becomes "run.a0.txt"
// for plot 0 and "run.a2.txt" for plot 2.
QString copyName(const QString& fileName, int index)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (fileName.mid(dot + 1) == QLatin1String("tsl"))
        return fileName;
    if (dot < 0)
        return fileName + QString::number(index);
    return fileName.left(dot) + QString::number(index) + fileName.mid(dot);
}

QString spectrumStem(const QString& fileName)
{
    const int cut = fileName.indexOf(QLatin1String("-spectrum"));
    return cut >= 0 ? fileName.left(cut) : fileName;
}

// "run-spectrum-1.txt" with index 2 gives "run-label2.tsl". A name without "-spectrum" keeps its
// extension inside the stem: "run.txt" gives "run.txt-label2.tsl".
QString labelFileName(const QString& fileName, int index)
{
    return spectrumStem(fileName) + QStringLiteral("-label") + QString::number(index) +
           QStringLiteral(".tsl");
}

QString savedEntryKey(int index, const QString& kind)
{
    return QString::number(index) + separator + kind;
}

Range mappedXRange(double plotMin, double plotMax, double windowMin, double windowMax, double xMin,
                   double xMax)
{
    // A plot that takes the window's limits gets scale 1 below, so the typed range reaches it
    // unchanged.
    if (plotMin == 0 && plotMax == 0) {
        plotMin = windowMin;
        plotMax = windowMax;
    }
    // Equal window limits would divide by zero, so the typed range is passed on as it is.
    if (windowMax == windowMin)
        return {xMin, xMax};
    // For a plot from 100 to 300 in a window from 0 to 100 the scale is 2, and a typed 10 to 50
    // becomes 120 to 200.
    const double scale = (plotMax - plotMin) / (windowMax - windowMin);
    return {plotMin + scale * (xMin - windowMin), plotMin + scale * (xMax - windowMin)};
}

// Only the first failure is reported: with limits 0 to 100, a typed -5 to 200 names xMin alone. A
// reversed range inside the limits gives a message but no resetText, as neither box passed a
// limit.
XRangeCheck checkXRange(double xMin, double xMax, double windowMin, double windowMax)
{
    XRangeCheck check;
    if (windowMin > xMin) {
        check.resetText = QString::number(windowMin, 'g', 6);
        check.message = QStringLiteral("Oops! xMin should >= ") + check.resetText;
        check.resetsMin = true;
    } else if (xMax > windowMax) {
        check.resetText = QString::number(windowMax, 'g', 6);
        check.message = QStringLiteral("Oops! xMax should <= ") + check.resetText;
    } else if (xMin >= xMax) {
        check.message = QStringLiteral("Warning! xMin >= xMax ");
    }
    return check;
}

QString plotLimitText()
{
    return QStringLiteral("A TOF-SIMS window holds at most ") + QString::number(maxPlotCount) +
           QStringLiteral(" plots.");
}

int plotHeight(int plotCount)
{
    // Eight plots get 85 pixels each instead of 75, which makes the column 680 high. The test for
    // zero plots also keeps the division valid.
    return plotCount > 0 ? std::max(minPlotHeight, 600 / plotCount) : 600;
}

PlotView plotView(int plotsHeight, int captionHeight, int rest, int available)
{
    const int whole = plotsHeight + captionHeight;
    int height = std::min(plotsHeight, 600) + captionHeight;
    // The cut to the screen comes before the minimum, so the minimum wins on a very low screen.
    // Ten plots (850) with a caption of 20 and a rest of 100 show 600 when 700 are available, and
    // 105 when only 150 are.
    height = std::min(height, available - rest);
    height = std::max(height, std::min(whole, minPlotHeight + captionHeight));
    return {height, height < whole};
}

// std::clamp requires lowest <= highest, so the reversed case is handled apart from it.
double movedLabelY(double start, double lowest, double highest,
                   const std::function<bool(double)>& covers, int maxSteps)
{
    // A plot lower than the label keeps it at its top.
    const double first = lowest <= highest ? std::clamp(start, lowest, highest) : highest;
    if (!covers(first))
        return first;
    double y = first;
    // The bound is tested before the step, so y never passes highest: from 100 with highest 130 it
    // tries 110 and 121 and stops. At zero or below, multiplying would not raise the label, hence
    // y > 0.
    for (int step = 0; step < maxSteps && y > 0 && y * 1.1 <= highest; ++step) {
        y *= 1.1;
        if (!covers(y))
            return y;
    }
    // The way down starts again from the first place and has its own maxSteps: from 100 it tries
    // about 90.9, then 82.6.
    y = first;
    for (int step = 0; step < maxSteps && y > 0 && y / 1.1 >= lowest; ++step) {
        y /= 1.1;
        if (!covers(y))
            return y;
    }
    return first;
}

namespace {
// Whether the bytes, decrypted, may begin like a document: the cipher
// decrypts a head on its own, and a head of white space alone leaves the
// question to the whole file.
bool mayBeEncryptedDocument(const QByteArray& rawHead)
{
    // An empty file holds no document and is left to be judged by its name.
    if (rawHead.isEmpty())
        return false;
    for (const char c : decodeDataBytes(rawHead)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        return c == '{';
    }
    return true;
}

// Labels are tested for first. A document that is neither labels nor a window list is reported as
// a project, even when it has no type.
SavedFileCheck ofDocument(const ProjectDocument::Parsed& parsed)
{
    if (ProjectDocument::holdsLabelsAlone(parsed.top))
        return {SavedFileKind::LabelFile, QString()};
    if (parsed.top.value(QStringLiteral("type")).toString() == QLatin1String("analysisWindowList"))
        return {SavedFileKind::Other, QStringLiteral("is an analysis window list")};
    return {SavedFileKind::Other, QStringLiteral("is a project")};
}
} // namespace

SavedFileCheck readSavedFile(const QString& path, OpenedFile* file, ProjectDocument::Parsed* parsed)
{
    switch (file->read(path, maxSavedFileSize, RegularFile::Links::NotFollowed)) {
    case OpenedFile::Status::CannotOpen:
        return {SavedFileKind::Other, RegularFile::reason(file->refusal())};
    case OpenedFile::Status::TooLarge:
        return {SavedFileKind::Other, QStringLiteral("is too large to open")};
    case OpenedFile::Status::Read:
        break;
    }
    const QString name = fileNameOf(path);
    const bool encrypted = namesEncryptedDataFile(name);
    // A document whose "{" comes after any amount of white space is still a
    // document: the whole file is looked at, plain and then decrypted.
    const auto parses = [&](OpenedFile& bytes) {
        return JsonFileReader::parse(bytes, false, false, parsed) == JsonFileReader::Outcome::Read;
    };
    // Once the content begins like JSON its name no longer counts: a broken document is refused
    // even if it is called a spectrum.
    const auto documentKind = [&] {
        return parses(*file)
                   ? ofDocument(*parsed)
                   : SavedFileCheck{SavedFileKind::Other, QStringLiteral("cannot be read")};
    };
    if (file->beginsLikeJson())
        return documentKind();
    if (encrypted) {
        // Noted before decrypt changes the bytes in place. A file that was empty from the start is
        // not refused for being empty afterwards; one that lost its content is.
        const bool hadBytes = !file->bytes().isEmpty();
        if (!file->decrypt())
            return {SavedFileKind::Other, QStringLiteral("cannot be decrypted")};
        if (file->beginsLikeJson())
            return documentKind();
        // As the open action reads it: the text ends at the first NUL byte.
        if (hadBytes && (file->bytes().isEmpty() || file->bytes().startsWith('\0')))
            return {SavedFileKind::Other, QStringLiteral("cannot be decrypted")};
    } else if (mayBeEncryptedDocument(file->rawHead())) {
        // A plain name may still hold an encrypted document; plain text
        // decrypted gives bytes that do not parse, and stays text.
        OpenedFile decrypted;
        // Decrypting works on a second object, so when the attempt fails, file still holds the
        // plain text for the caller. When it succeeds, the document comes back through parsed
        // alone.
        decrypted.setBytes(file->bytes());
        if (decrypted.decrypt() && decrypted.beginsLikeJson() && parses(decrypted))
            return ofDocument(*parsed);
    }
    // The open action tells the two apart by these names, in this order.
    if (name.contains(QLatin1String("spectrum")))
        return {SavedFileKind::Spectrum, QString(), encrypted};
    if (name.contains(QLatin1String("peak list")))
        return {SavedFileKind::PeakList, QString(), encrypted};
    return {SavedFileKind::Other, QStringLiteral("is no spectrum, peak list or label file")};
}

// This reads the whole file just as readSavedFile does and keeps only the verdict.
SavedFileCheck checkSavedFile(const QString& path)
{
    OpenedFile file;
    ProjectDocument::Parsed parsed;
    return readSavedFile(path, &file, &parsed);
}

QString listed(const QStringList& lines, int atMost)
{
    // With 25 lines and a limit of 20, the result has 21 lines, the last being "and 5 more".
    QStringList shown = lines.mid(0, atMost);
    if (lines.size() > atMost)
        shown.append(QStringLiteral("and ") + QString::number(lines.size() - atMost) +
                     QStringLiteral(" more"));
    return shown.join(QLatin1Char('\n'));
}

namespace {
// The folder's own arrangement, when it is an arrangement's folder: its
// parent, the folder's name and ".tsl".
QString arrangementOfFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString name = info.fileName();
    if (name.isEmpty() ||
        !QFileInfo(folder + QLatin1Char('/') + name + QStringLiteral(".tsl")).isFile())
        return QString();
    // The path lies beside the folder, not in it: "/data/run" holding "run.tsl" gives
    // "/data/run.tsl".
    return info.path() + QLatin1Char('/') + name + QStringLiteral(".tsl");
}
} // namespace

QString proposedSavePath(const QString& restoredFrom, const QString& dialogPath,
                         const QString& name)
{
    // A list file lies in its arrangement's folder, beside the files it names.
    if (!restoredFrom.isEmpty()) {
        const QFileInfo list(restoredFrom);
        // Two steps up from the list file: "/data/run/run.tsl" proposes "/data/run.tsl", so saving
        // again does not nest a folder inside the old one.
        return QFileInfo(list.path()).path() + QLatin1Char('/') + list.baseName() +
               QStringLiteral(".tsl");
    }
    if (dialogPath.isEmpty())
        return name + QStringLiteral(".tsl");
    const QFileInfo dialog(dialogPath);
    // cleanPath drops a trailing slash, which would otherwise leave arrangementOfFolder with an
    // empty folder name.
    const QString folder = dialog.isDir() ? QDir::cleanPath(dialogPath) : dialog.path();
    const QString own = arrangementOfFolder(folder);
    if (!own.isEmpty())
        return own;
    return dialog.isDir() ? folder + QLatin1Char('/') + name + QStringLiteral(".tsl") : dialogPath;
}

QString stagingFolderTemplate(const QString& folder, const QString& baseName)
{
    // The "-saving-" part and the six X's must agree with the pattern in
    // removeStaleStagingFolders, or leftovers are no longer found.
    return folder + QLatin1Char('/') + baseName + QStringLiteral("-saving-XXXXXX");
}

namespace {
// Removes the folder `name` in the open folder `parent` when it holds plain
// files alone, by their descriptors: neither the folder nor an entry is
// followed should it be a link, so nothing outside it goes.
bool removePlainFolder(int parent, const QByteArray& name)
{
#ifdef Q_OS_UNIX
    const int fd =
        ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // From here on the directory stream owns fd, and closedir closes it. The descriptor is closed
    // by hand only when fdopendir fails.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // Names are gathered first and deleted only after the whole listing proved plain, so a single
    // subfolder or link leaves every file in place.
    QList<QByteArray> files;
    bool plain = true;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (entryName == "." || entryName == "..")
            continue;
        struct stat status;
        if (::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode)) {
            plain = false;
            break;
        }
        files.append(entryName);
    }
    bool removed = plain;
    // The unlink stands in front of "&& removed", so the remaining files are still tried after one
    // of them failed.
    for (int i = 0; plain && i < files.size(); ++i)
        removed = ::unlinkat(fd, files.at(i).constData(), 0) == 0 && removed;
    ::closedir(dir);
    // AT_REMOVEDIR removes only an empty folder, so an entry added in the meantime makes this fail
    // and the folder stays.
    return removed && ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0;
#else
    Q_UNUSED(parent)
    Q_UNUSED(name)
    return false;
#endif
}
} // namespace

// Has to run before a save creates its own staging folder, whose name has the same form and which
// would be removed as well. The base name is escaped, so a dot in it matches only a dot.
void removeStaleStagingFolders(const QString& folder, const QString& baseName)
{
    // QTemporaryDir puts six letters or digits in place of the X's.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(baseName) +
                                     QStringLiteral("-saving-[A-Za-z0-9]{6}$"));
#ifdef Q_OS_UNIX
    const int parent =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    // Hidden is included because a base name that begins with a dot gives a hidden staging folder.
    const QStringList names =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    // A folder of that name holding anything but plain files (a save
    // stages nothing else) is no staging folder of ours, and stays; so does
    // one that cannot be removed.
    for (const QString& name : names)
        if (pattern.match(name).hasMatch())
            removePlainFolder(parent, QFile::encodeName(name));
    ::close(parent);
#else
    Q_UNUSED(folder)
    Q_UNUSED(pattern)
#endif
}

} // namespace TofSimsRecords
