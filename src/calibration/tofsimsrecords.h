#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "files/projectdocument.h"

class OpenedFile;

// The bookkeeping of the TOF-SIMS window, as plain text and numbers: the
// records of spectrum files opened into its plots ("<folder>/<k>___<name>",
// k the plot's 0-based position), the names of the files a save writes, and
// the mapping of the common x range onto a plot's own limits.
namespace TofSimsRecords {

inline const QString separator = QStringLiteral("___");

// "<folder>/<index>___<fileName>".
QString record(const QString& folder, int index, const QString& fileName);
// The number in front of a record's file name (0 when it is no number).
int indexOfRecord(const QString& record);
// The same for a bare file name.
int indexOfFileName(const QString& name);
// Whether a record carries a number at all (a record read from a file may not).
bool hasIndex(const QString& record);
// The text after the last separator (the name itself when it holds none).
QString originalFileName(const QString& name);
// The path of the real file behind a record.
QString originalFilePath(const QString& record);
// The record with a new number; only the part after the last separator stays.
QString withIndex(const QString& record, int index);

// Spectrum records first, then peak lists, then the rest, each in input order.
QStringList sorted(const QStringList& records);

// Exchanging two plots: every record of either plot takes the other's
// number. A plot without records is no error.
void exchange(QStringList* records, int index1, int index2);
// A plot inserted at position `index`: records at or below it move down one.
void inserted(QStringList* records, int index);
// The plot at `index` deleted: its records go, those below it move up one.
void removed(QStringList* records, int index);
// Records appended from a merged window, their numbers raised by `offset`.
QStringList shifted(const QStringList& records, int offset);

// The encrypted copy's name in the save folder: a file that is no ".tsl"
// carries the record's number before its last ".".
QString copyName(const QString& fileName, int index);
// The file name up to "-spectrum" (all of it when it holds none).
QString spectrumStem(const QString& fileName);
// The label file's name: the stem, "-label", the number and ".tsl".
QString labelFileName(const QString& fileName, int index);
// "<index>___openedFile" and "<index>___labelFile".
QString savedEntryKey(int index, const QString& kind);

// The typed range mapped into a plot's own limits. A plot whose own limits
// are both 0 has none of its own and takes the window's.
struct Range
{
    double lower;
    double upper;
};
Range mappedXRange(double plotMin, double plotMax, double windowMin, double windowMax, double xMin,
                   double xMax);

// The check of a typed x range against the window's limits (the customer
// edition): an empty message when it passes. resetText, when not empty,
// is the limit that the box named by resetsMin passed, as the message gives it.
struct XRangeCheck
{
    QString message;
    QString resetText;
    bool resetsMin = false;
};
XRangeCheck checkXRange(double xMin, double xMax, double windowMin, double windowMax);

// The most plots one window holds: each is a chart of its own, so a list
// file asking for more is refused beyond this count.
constexpr int maxPlotCount = 48;
// "A TOF-SIMS window holds at most 48 plots."
QString plotLimitText();

// The lowest plot height whose tick labels stand apart: that of seven plots.
constexpr int minPlotHeight = 85;
// Plot height in a column of n plots: 600 / n, integer division, and never
// below minPlotHeight (more plots than seven scroll).
int plotHeight(int plotCount);

// How much of the plot column the window shows: the whole column while its
// plots take 600 pixels or less (seven plots and fewer), else 600 pixels of
// plots and the x caption, scrolled; never so much that the window (rest:
// its height without the column, its frame included) passes the screen's
// available height, but always one plot and the caption.
struct PlotView
{
    int height = 0;
    bool scrolls = false;
};
PlotView plotView(int plotsHeight, int captionHeight, int rest, int available);

// Where "Move to" puts a label on its new plot, as a value on Y1. It starts
// where a peak's label starts (halfway between its peak and the top of Y1)
// and, while it covers another label, rises by 10 % a step, as peak labels
// do; a place is taken only where the label lies wholly inside the plot,
// between `lowest` (its bottom at the bottom of the plot) and `highest` (its
// top at the top). With no free place above (a tall peak leaves little
// room over it), it steps down by 10 % a step instead; with none free at
// all it stays at the start, brought inside.
double movedLabelY(double start, double lowest, double highest,
                   const std::function<bool(double)>& covers, int maxSteps);

// What a file named by a saved arrangement holds, read as a plot's restore
// takes it: a regular file only, no link followed, at most maxSavedFileSize
// bytes. The whole file tells its kind: a JSON document, plain or encrypted
// and wherever its "{" begins, is a label file when it holds labels alone
// and none of the three otherwise (an analysis window list, a project);
// any other file is a spectrum or a peak list by its name, as the open
// action tells text files apart. A plot opens spectra, peak lists and label
// files; anything else is left out, and `what` says why.
enum class SavedFileKind { Spectrum, PeakList, LabelFile, Other };
struct SavedFileCheck
{
    SavedFileKind kind = SavedFileKind::Other;
    QString what;
    // A spectrum or peak list stored encrypted (a ".tsl" file).
    bool encrypted = false;
};
constexpr qint64 maxSavedFileSize = qint64(1) << 30;
// The file read into `file` (decrypted in place when it is stored
// encrypted) and, for a label file, its document in `parsed`.
SavedFileCheck readSavedFile(const QString& path, OpenedFile* file,
                             ProjectDocument::Parsed* parsed);
SavedFileCheck checkSavedFile(const QString& path);

// The most saved files one window restores: the entries of a list beyond
// it are left out.
constexpr int maxSavedFiles = 1000;

// Lines for a message: at most `atMost` of them, then "and N more".
QString listed(const QStringList& lines, int atMost = 20);

// The staging folders that earlier saves of `baseName` in `folder` left
// when they were cut short ("<baseName>-saving-XXXXXX", folders of plain
// files alone, no link): they are removed, and nothing else.
void removeStaleStagingFolders(const QString& folder, const QString& baseName);
// Where the save dialog starts. An arrangement is saved as the folder
// "<folder>/<name>/" holding the list file "<name>.tsl" and the files it
// names: a window restored from a list starts beside the list's folder,
// under the list's name; any other starts from the dialog path (a file
// there gives its name, a folder takes `name`), but never inside an
// arrangement's folder, which it leaves for the folder's parent under the
// folder's name.
QString proposedSavePath(const QString& restoredFrom, const QString& dialogPath,
                         const QString& name);
// The staging folder's name pattern, for QTemporaryDir.
QString stagingFolderTemplate(const QString& folder, const QString& baseName);

} // namespace TofSimsRecords
