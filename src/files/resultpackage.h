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

// Copies workingSpace + id + ".txt" to folder + id + ".txt" for every step
// id; a copy never replaces a file. The ids whose copy failed.
QList<int> copyStepSnapshots(const QString& workingSpace, const QString& folder,
                             const QList<int>& stepIds);

// Copies every file of fromFolder whose name holds keyWord into toFolder
// (both ending in "/"); links are passed over and a copy never replaces a
// file. The names whose copy failed.
QStringList copyFilesContaining(const QString& fromFolder, const QString& toFolder,
                                const QString& keyWord);

// The same files moved: each leaves fromFolder once its copy is made, and
// one whose copy failed stays. The names moved and the names kept.
struct FileTransfer
{
    QStringList done;
    QStringList failed;
};
FileTransfer moveFilesContaining(const QString& fromFolder, const QString& toFolder,
                                 const QString& keyWord);

// The new destination of an analysis step whose process is the given text:
// folder + the last of the auto-saved file names that holds the key of the
// window the process names (the name part of that window's auto-saved
// file); empty when none does.
QString autoSavedDestination(const QStringList& autoSavedFileNames, const QString& process,
                             const QString& folder);

} // namespace ResultPackage
