#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The parts of the developer batch tools that need no chart: case folders
// and their files, the names of everything the batches write, the rewound
// arrow files' places, the listings and the arrow statistics report.
namespace DeveloperBatch {

// The answer of a wait for the service that ran out of time.
extern const QString apiTimeoutText; // "fail__API timeout"

// Entries of list1 (with repetitions) that list2 lacks, and the reverse.
int getDeleteCount_ofTwoList(const QList<int>& list1, const QList<int>& list2);
int getAddCount_ofTwoList(const QList<int>& list1, const QList<int>& list2);

// One folder or file name: not empty, not "." or "..", without "/", "\" or
// control characters.
bool isSafeSegment(const QString& name);
// A text made fit to stand inside a file name: "/", "\" and control
// characters become "_".
QString fileNamePart(const QString& text);

// Where a rewound arrow file "rewind_<case> <sub-folder> <rest>" goes under
// the preset rewind folder: preset + "/" + case + "/" + sub-folder + "/" +
// rest. Empty for a name without "rewind" or a blank, or with a part that is
// no safe folder name.
QString rewindTarget(const QString& presetFolder, const QString& fileName);

// The lines of the random-target listing: every case folder of the source
// folders (by name, ignoring case) numbered from 1, the numbers in targets
// printed as "#" + count + "\t| " + number + ":" + name, then "count: " +
// the number of folders seen.
QStringList randomTargetLines(const QStringList& srcFolders, const QList<int>& targets);

// The first two "-"-separated parts of a case folder's name, joined by "-"
// (the whole name when it has fewer).
QString statisticsCaseName(const QString& folderName);

// --- The service and request batches ---

struct BatchCase
{
    QString folder;     // path of the case folder
    QString name;       // its name
    QString curveFile;  // the first file whose path holds "1.txt"
    QString actionList; // the last file whose path holds "ActionList.txt"
};

// The case folders of one collection (entries other than "." and "..", files
// as the file system lists them). Without actionLists only the curve file is
// needed. Folders missing what is needed go to *skipped (their paths).
QList<BatchCase> batchCases(const QString& collection, bool actionLists, QStringList* skipped);

// The request file of a case: the curve file's path with every "1.txt"
// turned into "1_request.json" when desFolder is empty, else desFolder (as
// given) + case name + "_request.json".
QString requestFileName(const BatchCase& batchCase, const QString& desFolder);

// The client of a creator ("RoRuz" 0, "Qor" 1, "ZiDaraza" 2, "Pruv" 3), -1
// for another name.
int apiIdOfCreator(const QString& creator);

enum class PictureGroup { None, Al, O };
// Names holding "-B" or "-b" join none; then "O", "C" or "Si" the O group;
// then "Al", "N" or "Ga" the Al group.
PictureGroup pictureGroup(const QString& curveName);

struct ServiceOutput
{
    QString batchFolder;
    QString pictureFolder;
    QString curveFolder;
    // prefix: "" for a case that ran through, failurePrefix otherwise.
    QString alPicture(const QString& prefix, const QString& caseName) const;
    QString oPicture(const QString& prefix, const QString& caseName) const;
    QString curveFile(const QString& prefix, const QString& caseName) const;
};
// The folders of creator C on day D under base B: B + "/Batch_AutoRun",
// then "/output_" + D ("yyyy_MM_dd") + "_" + C + "_PNG" and "_TXT".
ServiceOutput serviceOutput(const QString& base, const QString& creator, const QDate& day);
// "FAILED_" + the failure text (fit for a file name, its first
// maxFailureNameBytes bytes of UTF-8 at most) + "__".
constexpr int maxFailureNameBytes = 120;
QString failurePrefix(const QString& failureText);
// The first result that holds "fail", "FAIL" or "Fail"; empty when none.
QString firstFailure(const QStringList& results);

// --- The rewind-and-picture batch ---

// The four fixed curve sets of the picture tool, each a comma-separated list.
QStringList pictureCurveSets();
// The second picture of a set: the folder "Step2_Choose100Case/<set>" at the
// nearest folder of that name above the file, and the file name made of the
// folder names below it, each followed by a blank, + ".png". False when no
// folder above the file has that name.
bool step2Picture(const QString& filePath, const QString& curveSet, QString* folder,
                  QString* fileName);
// The first and last blank-separated words of a case folder's name; false
// when either is no safe folder name.
bool rewindCaseWords(const QString& folderName, QString* group, QString* caseWord);

// --- The arrow statistics report ---

// The document with "startTime" of every time stamp set to startTime and
// the total and accumulated times recomputed.
QJsonObject withStartTime(const QJsonObject& document, const QString& startTime);

struct StatisticsReport
{
    QStringList lines;
    QString clipboardText;
};
struct StatisticsCase
{
    QString name;
    // Empty when the case has no arrow file.
    QString arrowFile;
    QJsonObject arrowStatistics;
};
// The report over the cases (in order): a line per case with an arrow file,
// the clipboard table (names line and total-time line), and the counts of
// the add and delete analysis keys.
StatisticsReport statisticsReport(const QList<StatisticsCase>& cases);

} // namespace DeveloperBatch
