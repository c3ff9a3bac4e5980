#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A result package: one folder that archives a processed case (curves,
// arrows, anchors-align history, action list, step snapshots, auto-saved
// window settings and the placeholder "replace.txt"). This is the part
// without the chart: where the package goes for a chosen file, which curves
// each export variant needs, and the files it copies.
namespace ResultPackage {

// The three entries of "File" > "Export".
enum Variant { Normal, Negtive, FourYuan };

extern const QString anchorsHistorySuffix; // " - AnchorsAlignHistory.txt"
extern const QString certainSuffix;        // " - Certain.txt"
extern const QString totalSuffix;          // " - Total.txt"
extern const QString arrowLineDataSuffix;  // " - ArrowLineData.json"
extern const QString serviceArrowsSuffix;  // " - UserRevisedApiArrowData.json"
extern const QString analysisWindowSuffix; // " - AnalysisWindowData.json"
extern const QString actionListSuffix;     // " - ActionList.txt"
extern const QString placeholderName;      // "replace.txt"
extern const QByteArray placeholderText;   // "dummy File"

struct Layout
{
    // The package name and its folder (ending in "/"); every file of the
    // package is folder + its name.
    QString name;
    QString folder;
    // Replace mode: the chosen file was a package's "replace.txt", and
    // replacedFolder (that package) is rebuilt as folder.
    bool replaceMode = false;
    QString replacedFolder;

    QString file(const QString& suffix) const { return folder + name + suffix; }
};

// The package of the file chosen in the save dialog. False when the answer
// names no package: silently (empty *error) for a cancelled dialog or an
// answer without ".txt", with the reason in *error for a name that makes no
// folder of its own (empty before its first ".") and for a "replace.txt"
// that is not the placeholder of a package folder (only such a folder is
// ever removed).
bool layoutFor(const QString& chosen, Layout* layout, QString* error);

// The curves that the certain file needs, in the order they are selected
// (none for Four Yuan).
QStringList certainCurveNames(Variant variant);
bool writesAnchorsHistory(Variant variant);
bool writesAnalysisWindows(Variant variant);
// Negtive saves its certain curves in the listed order; the others save the
// selection in chart order.
bool savesCertainInListedOrder(Variant variant);

// A file that a transfer left where it was, and why ("a link", "not a
// plain file", "not a safe file name", "already there", "cannot be read",
// "cannot be written").
struct LeftOut
{
    QString name;
    QString reason;
    bool operator==(const LeftOut& other) const
    {
        return name == other.name && reason == other.reason;
    }
};

// What a transfer of several files did: the names carried across, in order,
// and the ones left where they were. A file that is not there (a step never
// played has no snapshot) is neither.
struct FileTransfer
{
    QStringList done;
    QList<LeftOut> leftOut;
    QStringList leftOutNames() const;
    // One line per file left out: "name: reason", a control character of a
    // name shown as U+FFFD.
    QString leftOutLines() const;
};

// Whether a file that is there already at the target keeps its place (the
// transfer leaves the source's file out) or is replaced.
enum class Existing { Kept, Replaced };
// How the new files are written: a package keeps them; the working space's
// are scratch copies.
enum class Written { Kept, Scratch };

// Copies one file, only a plain file with a safe name: a link is never
// followed, and a FIFO or device is never opened, so the copy neither hangs
// nor reads what a link points at. The new file is written beside the target
// and then takes its place; a link at the target is replaced, never written
// through. Empty when done, else the reason (as in LeftOut); "missing" when
// the source is not there.
QString copyPlainFile(const QString& source, const QString& target, Existing existing,
                      Written written);

// Copies from + id + ".txt" to to + id + ".txt" for every step id (folders
// ending in "/"), creating to when it is missing.
FileTransfer copyStepSnapshots(const QString& from, const QString& to, const QList<int>& stepIds,
                               Existing existing = Existing::Kept, Written written = Written::Kept);

// Copies every entry of fromFolder whose name holds keyWord (case-sensitive)
// into toFolder (both ending in "/"), by copyPlainFile's rules.
FileTransfer copyFilesContaining(const QString& fromFolder, const QString& toFolder,
                                 const QString& keyWord, Existing existing = Existing::Kept,
                                 Written written = Written::Kept);

// The same files moved: each leaves fromFolder once its copy is made, and
// one whose copy failed stays.
FileTransfer moveFilesContaining(const QString& fromFolder, const QString& toFolder,
                                 const QString& keyWord, Existing existing = Existing::Kept,
                                 Written written = Written::Kept);

// The destination an analysis step of a package's step list takes when the
// package is loaded from packageFolder (ending in "/"): the recorded one
// while it is there; else, when the package holds a plain file of the
// recorded file's name (after the last "/" or "\\", a safe name), that copy
// (the package was moved since it was written); else the recorded one.
QString destinationInPackage(const QString& recorded, const QString& packageFolder);

// The new destination of an analysis step whose process is the given text:
// folder + the last of the auto-saved file names that holds the key of the
// window the process names (the name part of that window's auto-saved
// file); empty when none does.
QString autoSavedDestination(const QStringList& autoSavedFileNames, const QString& process,
                             const QString& folder);

} // namespace ResultPackage
