/*
 * Runs chart work over folders of measurement cases: loading data files, asking a service for
 * arrows, and writing pictures, requests, curve files and reports. The key handlers are thin
 * entries that lead into the named tools, which test off() before doing anything. Chart, dialogs
 * and service are reached through m_host, while file names, case lists and report text come from
 * the DeveloperBatch functions. The chart is shared between cases, so the loops load one case,
 * write its output and clear the chart before the next. The rewind steps depend on order: step 2
 * makes folders into which step 3 copies.
 */
#include "service/developertools.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

#include "platform/prompter.h"
#include "arrows/arrowdata.h"
#include "files/jsonfilereader.h"
#include "platform/appsettings.h"
#include "platform/debugchannel.h"
#include "service/developertoolshost.h"
#include "service/servicearrows.h"
#include "service/usagerecordstore.h"

using namespace DeveloperBatch;

namespace {

// Upper bound of one waiting slice, and so roughly the longest delay before a wait notices that
// the service flag has been set.
constexpr int sliceMs = 100;

// QSaveFile collects the bytes in a temporary file and replaces the target only in commit(), so a
// failure leaves an earlier file of that name untouched.
bool writeJson(const QString& fileName, const QJsonObject& object)
{
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    QSaveFile file(fileName);
    // A short write counts as a failure too: fewer bytes than the document holds would leave
    // cut-off JSON.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The key is the bare name: "statisticsFolder" is looked up as "developer/statisticsFolder".
QString setting(const char* key)
{
    return AppSettings::value(QStringLiteral("developer/") + QLatin1String(key));
}

} // namespace

// Takes ownership of the host, which must not be null because the tools use it without a check.
// Settings are read once here; a later change to the settings file has no effect on this object,
// but the public fields can be assigned directly.
DeveloperTools::DeveloperTools(std::unique_ptr<DeveloperToolsHost> host, bool releaseBuild)
    : m_host(std::move(host)), m_release(releaseBuild)
{
    bool ok = false;
    const double minutes = setting("serviceWaitMinutes").toDouble(&ok);
    // Minutes become milliseconds: "2.5" gives 150000. Text that is no number, zero and negative
    // values fall back to 15 minutes, 900000 ms.
    serviceWaitLimitMs = qint64((ok && minutes > 0 ? minutes : 15.0) * 60000.0);
    statisticsFolder = setting("statisticsFolder");
    presetRewindFolder = setting("presetRewindFolder");
    batchBrowseFolder = setting("batchBrowseFolder");
    batchOutputFolder = setting("batchOutputFolder");
}

// Defined here and not in the header, because unique_ptr needs the complete DeveloperToolsHost
// type to delete it and the header only declares that name.
DeveloperTools::~DeveloperTools() = default;

// An empty result stands for both a cancelled dialog and a host without a prompter. Callers must
// test for it before building a QDir, since QDir of an empty path means the current folder.
QString DeveloperTools::chooseFolder(const QString& caption, const QString& start)
{
    Prompter* prompter = m_host->prompts();
    return prompter ? prompter->getExistingDirectory(nullptr, caption, start) : QString();
}

// --- Keys ---

void DeveloperTools::press_key_0()
{
    if (off())
        return;
    // The target is the process's current directory, so it depends on how the program was started;
    // an earlier request.json there is replaced.
    const QString fileName = QDir::current().filePath(QStringLiteral("request.json"));
    if (!writeJson(fileName, m_host->requestForAllCurves()))
        qWarning().noquote() << "request not written: " + fileName;
}

void DeveloperTools::press_key_1()
{
    if (off())
        return;
    m_host->showArrowLinesOfStep(2);
    m_host->redraw();
}

void DeveloperTools::press_key_7()
{
    if (off())
        return;
    buildRewindArrowDataAndCoppespondingFolderStructure();
}

// Needs the folder tree that key 7 builds, because the copy in this step makes no folders itself.
void DeveloperTools::press_key_8()
{
    if (off())
        return;
    moveRewindedArrowDataToPresetDirectory();
}

void DeveloperTools::press_key_9()
{
    if (off())
        return;
    const QString folder = chooseFolder(
        QStringLiteral("Select PngPrintScreen folder that contains all 100 cases with 1.txt"),
        QString());
    if (folder.isEmpty())
        return;
    // Without NoDotAndDotDot the listing also holds "." and "..", besides hidden and system
    // entries.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        qCDebug(lcTrace).noquote() << "filePath: " + entry.filePath();
}

void DeveloperTools::test()
{
    if (off())
        return;
    // The empty folder list makes the batch ask for a folder, which then serves as both input and
    // output base.
    saveAPI_Result_In_PNG({QStringLiteral("Pruv")}, {});
}

// --- The rewind chain ---

void DeveloperTools::buildRewindArrowDataAndCoppespondingFolderStructure()
{
    if (off())
        return;
    // A failed rewind only warns. Step 2 can still run because it works from the case folders' own
    // 8.txt and takes nothing from this call.
    if (!m_host->rewindArrowFiles())
        qWarning() << "the arrow rewind of step 1 is not available";
    createRewindArrowDirectoryStructure();
    m_host->showWarning(QStringLiteral("Step1, Step2 Done"));
}

void DeveloperTools::createRewindArrowDirectoryStructure()
{
    if (off())
        return;
    const QString chosen = chooseFolder(
        QStringLiteral("Step 2: select the folder that contains all 100 cases with "), QString());
    if (chosen.isEmpty())
        return;
    // Pairs a case folder with the folder its 8.txt is copied to, so that copying and drawing can
    // wait until the whole tree exists.
    struct Target
    {
        QString caseFolder, caseFolderCopy;
    };
    QList<Target> targets;
    // This list is a snapshot taken before any group folder is made. The new folders land in the
    // same chosen folder, and would be taken for cases if they were picked up during the loop.
    const QFileInfoList entries =
        QDir(chosen).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        // The test covers the whole path, so a dot-folder anywhere above the entry excludes it as
        // well. Symbolic links are left out too.
        if (entry.filePath().contains(QLatin1String("/.")) || entry.isSymLink())
            continue;
        QString group, caseWord;
        if (!rewindCaseWords(entry.fileName(), &group, &caseWord)) {
            qCDebug(lcTrace).noquote() << "no group and case in the name: " + entry.filePath();
            continue;
        }
        // A folder "A x 12" in "/d" has the first word "A" and the last word "12", which gives
        // "/d/A/12".
        const QString groupFolder = entry.path() + QLatin1Char('/') + group;
        // mkdir creates a single level, so the group folder has to come first. Its result is
        // ignored because a folder left from an earlier run or another case of the group is fine.
        QDir().mkdir(groupFolder);
        QDir().mkdir(groupFolder + QLatin1Char('/') + caseWord);
        targets.append({entry.filePath(), groupFolder + QLatin1Char('/') + caseWord});
    }
    for (const Target& target : targets) {
        // Cases with equal first and last words share one target folder; the first to copy its
        // 8.txt supplies the file, and the later ones draw that same copy.
        const QString copy = target.caseFolderCopy + QStringLiteral("/8.txt");
        // An existing copy is kept as it is.
        if (!QFileInfo::exists(copy))
            QFile::copy(target.caseFolder + QStringLiteral("/8.txt"), copy);
        // A case without an 8.txt ends up with no copy, and its folder stays without pictures.
        if (QFileInfo(copy).isFile())
            printScreenAlignTask_byActionId(copy);
    }
}

void DeveloperTools::printScreenAlignTask_byActionId(const QString& filePath)
{
    if (off())
        return;
    // The file is loaded once and each curve set is then shown in turn, giving up to two pictures
    // per set: one beside the file, one in the shared Step2 tree.
    m_host->openDataFile(filePath);
    const QString folder = QFileInfo(filePath).path();
    for (const QString& set : pictureCurveSets()) {
        m_host->showOnly(set.split(QLatin1Char(',')));
        if (!m_host->savePicture(folder + QLatin1Char('/') + set + QStringLiteral(".png"), 0, 0))
            qWarning().noquote() << "picture not written: " + folder + "/" + set + ".png";
        QString step2Folder, step2Name;
        if (!step2Picture(filePath, set, &step2Folder, &step2Name)) {
            // Only the second picture of this set is dropped; the one beside the file has already
            // been attempted.
            qCDebug(lcTrace).noquote() << "no Step2_Choose100Case folder above " + filePath;
            continue;
        }
        // One level is enough, since the set's folder lies directly in the Step2_Choose100Case
        // folder that was found. For "Step2_Choose100Case/A/12/8.txt" the picture's name there is
        // "A 12 .png".
        QDir().mkdir(step2Folder);
        if (!m_host->savePicture(step2Folder + QLatin1Char('/') + step2Name, 0, 0))
            qWarning().noquote() << "picture not written: " + step2Folder + "/" + step2Name;
    }
    // Empties the chart so that the next file the rewind loop opens does not mix with the curves
    // of this one.
    m_host->removeAllCurves();
    m_host->removeAllLabels();
    m_host->redraw();
}

void DeveloperTools::moveRewindedArrowDataToPresetDirectory()
{
    if (off())
        return;
    // Without the preset folder the targets would start at the top of the drive.
    if (presetRewindFolder.isEmpty()) {
        m_host->showWarning(QStringLiteral(
            "No preset rewind folder is set: presetRewindFolder under [developer] in the "
            "settings file."));
        return;
    }
    Prompter* prompter = m_host->prompts();
    const QStringList files =
        prompter
            ? prompter->getOpenFileNames(
                  nullptr, QStringLiteral("Select RewindedAroowData created from Step1 Folder"),
                  m_host->fileDialogFolder(), QStringLiteral("Data Files (*.json)"))
            : QStringList();
    for (const QString& file : files) {
        // Other files in the selection are passed over without a warning. The test looks at the
        // file name alone, so a folder called "rewind" does not let a file through.
        if (!QFileInfo(file).fileName().contains(QLatin1String("rewind")))
            continue;
        // With the preset "/p", "rewind_A 12 x.json" goes to "/p/A/12/x.json". QFile::copy fails
        // when that folder is absent or the file exists, and the loop then carries on with the
        // next file.
        const QString target = rewindTarget(presetRewindFolder, file);
        // The folders come from step 2; a copy never replaces a file.
        if (target.isEmpty())
            qWarning().noquote() << "not copied (no case and sub-folder in its name): " + file;
        else if (!QFile::copy(file, target))
            qWarning().noquote() << "not copied: " + file + " to " + target;
    }
    qCDebug(lcTrace) << "done";
    m_host->showWarning(QStringLiteral("Step3 Done"));
}

// --- Listings, statistics, usage records ---

void DeveloperTools::printFileName_byRandomTargetList(const QStringList& srcFolderList,
                                                      const QList<int>& randomTargetList)
{
    if (off())
        return;
    for (const QString& line : randomTargetLines(srcFolderList, randomTargetList))
        qCDebug(lcTrace).noquote() << line;
}

void DeveloperTools::printStatisticsResult()
{
    if (off())
        return;
    const QString dir = chooseFolder(QStringLiteral("Open Directory"), statisticsFolder);
    qCDebug(lcTrace).noquote() << "dir: " + dir;
    // A cancelled dialog rewrites nothing (it is not the current folder).
    if (dir.isEmpty())
        return;
    QList<StatisticsCase> cases;
    const QFileInfoList folders = QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                          QDir::Name | QDir::IgnoreCase);
    // Plain files are listed here as well; they contain no files of their own and so become cases
    // without an arrow file.
    for (const QFileInfo& folder : folders) {
        StatisticsCase c;
        c.name = statisticsCaseName(folder.fileName());
        QString startFile;
        const QFileInfoList files =
            QDir(folder.filePath()).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            // A later match overwrites an earlier one, so the last name in case-insensitive order
            // counts. The test is for a part of the name: "11.txt" matches too.
            if (file.fileName().contains(QLatin1String("1.txt")))
                startFile = file.filePath();
            // Both spellings are needed because the comparison is case-sensitive and
            // "UserRevisedApiArrowData.json" has a capital A. If a folder holds both plain names,
            // the revised file sorts later and wins.
            if (file.fileName().contains(QLatin1String("apiArrowData.json")) ||
                file.fileName().contains(QLatin1String("UserRevisedApiArrowData.json")))
                c.arrowFile = file.filePath();
        }
        if (!startFile.isEmpty()) {
            // The start file's modification time serves as the start of work, so copying or
            // touching that file changes the reported times. The form is 24-hour, such as
            // "2021.03.04 09:05:07".
            const QString startTime =
                QFileInfo(startFile).lastModified().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
            const QJsonObject refreshed =
                withStartTime(readJsonObject_fromFile(c.arrowFile, false), startTime);
            // A failed write ends the report and is always reported; the
            // file on disk stays as it was.
            if (c.arrowFile.isEmpty() || !writeJson(c.arrowFile, refreshed)) {
                qWarning().noquote() << "File cannot be saved (in func: "
                                        "ArrowList::saveArrowData_inJsonFormat) "
                                     << (c.arrowFile.isEmpty() ? folder.filePath() : c.arrowFile);
                // A folder with a start file but no arrow file also ends the run here. The
                // clipboard is then not filled, though arrow files of earlier folders have already
                // been rewritten.
                return;
            }
            qCDebug(lcTrace) << "END";
        }
        if (c.arrowFile.isEmpty()) {
            qCDebug(lcTrace).noquote() << "not found: " + folder.filePath();
        } else {
            qCDebug(lcTrace).noquote() << "userRevisedAPIJsonFilePath: " + c.arrowFile;
            // Read again from disk, so the report uses the times just recomputed. A document
            // without "arrowStatistics" yields an empty object.
            c.arrowStatistics = readJsonObject_fromFile(c.arrowFile, false)
                                    .value(QStringLiteral("arrowStatistics"))
                                    .toObject();
        }
        cases.append(c);
    }
    const StatisticsReport report = statisticsReport(cases);
    // Splits the report at this heading so the clipboard step falls between the two printed parts.
    // The text must match the line statisticsReport writes exactly: indexOf gives -1 otherwise,
    // which is no valid start for the second loop.
    const int countLines = report.lines.indexOf(QStringLiteral("addCount Analysis"));
    for (int i = 0; i < countLines; ++i)
        qCDebug(lcTrace).noquote() << report.lines[i];
    m_host->copyToClipboard(report.clipboardText);
    qCDebug(lcTrace) << "copyText copied";
    for (int i = countLines; i < report.lines.size(); ++i)
        qCDebug(lcTrace).noquote() << report.lines[i];
}

void DeveloperTools::updateTimeRecord()
{
    if (off())
        return;
    chooseFolder(QStringLiteral("Open Directory"), statisticsFolder);
}

QString DeveloperTools::DBTest()
{
    if (off())
        return QString();
    const UsageRecord record{QStringLiteral("D:/Users/TEST/Tessaline/test.tsl"),
                             QStringLiteral("04-20-2020 10:17:30"),
                             QStringLiteral("04-22-2020 10:17:30"),
                             QStringLiteral("TEST"),
                             QStringLiteral("v.0.0.0"),
                             QStringLiteral("cCustomer")};
    // A store set from outside takes precedence. Otherwise an ODBC store is made from the settings
    // and lives just for this one insert.
    if (usageRecordStore)
        return usageRecordStore->insert(record);
    OdbcUsageRecordStore store(OdbcUsageRecordStore::fromSettings());
    return store.insert(record);
}

// --- Batches ---

void DeveloperTools::generateRequestJsonFile(const QStringList& srcFolderList,
                                             const QString& desFolderPath)
{
    if (off())
        return;
    // Runs on across all source folders, so the logged number is the total so far and not the
    // position in one folder.
    int count = 0;
    for (const QString& source : srcFolderList) {
        QStringList skipped;
        const QList<BatchCase> cases = batchCases(source, false, &skipped);
        for (const QString& folder : skipped)
            qCDebug(lcTrace).noquote() << "found: " + folder << false;
        for (const BatchCase& c : cases) {
            qCDebug(lcTrace).noquote() << "folderPath: " + c.folder + " folderName: " + c.name;
            qCDebug(lcTrace).noquote() << "\tpath: " + c.curveFile;
            m_host->openDataFile(c.curveFile);
            qCDebug(lcTrace).noquote()
                << "count: " + QString::number(++count) + " done: " + c.curveFile;
            // With no target folder, "/d/A/1.txt" gives "/d/A/1_request.json". With "/out/" case A
            // gives "/out/A_request.json"; the final slash must be part of the argument, as none
            // is added.
            const QString fileName = requestFileName(c, desFolderPath);
            if (!writeJson(fileName, m_host->requestForAllCurves())) {
                qCDebug(lcTrace) << "File cannot be saved (in func: ArrowList::saveData())";
                qWarning().noquote() << "request not written: " + fileName;
            }
            // The request covers all curves on the chart, so a case left loaded would turn up in
            // the next case's request. This runs after a failed write as well.
            m_host->removeAllCurves();
        }
    }
}

// Loads a case, waits for the service's arrows, applies them, then saves two pictures and the
// curves. A service failure does not stop the output: the files are written with a failure prefix
// and the result is still true. Only an unknown creator gives false, which ends the whole batch.
bool DeveloperTools::runServiceCase(const QString& creator, const BatchCase& c, const QString& base)
{
    m_host->openDataFile(c.curveFile);
    m_host->openDataFile(c.actionList);
    m_host->setFileDialogFolder(QFileInfo(c.curveFile).path() + QLatin1Char('/'));
    const int apiId = apiIdOfCreator(creator);
    if (apiId < 0) {
        m_host->showWarning(QStringLiteral("No creator named: ") + creator);
        return false;
    }
    // Empty means success all the way down; each failing branch puts its text here, and the file
    // prefix is derived from it.
    QString failure;
    // Batch mode first: a client that cannot be asked fails at once, unseen.
    m_host->setHelperBatchMode(true);
    if (!m_host->hasHelper() || !m_host->checkArrowSource(apiId)) {
        failure = QStringLiteral("fail__no service panel to ask ") + creator;
    } else {
        // Handles events until the answer is there. Any text but "done" is kept as the failure,
        // and the steps are then not applied.
        const QString waited = dieUntilAPIReady();
        if (waited != QLatin1String("done")) {
            failure = waited;
        } else {
            m_host->applyAllSteps();
            const QStringList results = m_host->helperFailures();
            for (const QString& result : results)
                qCDebug(lcTrace).noquote() << "msg: " + result;
            failure = firstFailure(results);
        }
    }
    // A timeout, "fail__API timeout", gives the prefix "FAILED_fail__API timeout__", so failed
    // cases can be told apart by file name.
    const QString prefix = failure.isEmpty() ? QString() : failurePrefix(failure);
    if (!failure.isEmpty())
        qCDebug(lcTrace) << "isFaled == true";

    // The date is taken anew for each case, so a batch running past midnight continues in the
    // folders of the next day.
    const ServiceOutput out = serviceOutput(base, creator, QDate::currentDate());
    // The picture and curve folders lie inside the batch folder, so it must be made first. The
    // base itself has to exist already, because mkdir adds no missing parents.
    QDir().mkdir(out.batchFolder);
    QDir().mkdir(out.pictureFolder);
    QDir().mkdir(out.curveFolder);
    QStringList al, o;
    // Curves that belong to neither group appear in neither picture.
    for (const QString& name : m_host->chartGraphNames()) {
        const PictureGroup group = pictureGroup(name);
        if (group == PictureGroup::Al)
            al << name;
        else if (group == PictureGroup::O)
            o << name;
    }
    // The largest key is taken over both groups, so the two pictures share one key axis and can be
    // compared. A largest key of 200 gives 0 to 220, leaving a tenth of free space.
    m_host->setRanges(0, 1.1 * m_host->largestKey(al + o), 1e13, 1e25);
    const QString alFile = out.alPicture(prefix, c.name);
    const QString oFile = out.oPicture(prefix, c.name);
    const QString txtFile = out.curveFile(prefix, c.name);
    qCDebug(lcTrace).noquote() << "pngAlFileName: " + alFile;
    qCDebug(lcTrace).noquote() << "pngOFileName: " + oFile;
    qCDebug(lcTrace).noquote() << "txtFileName: " + txtFile;
    m_host->showOnly(al);
    if (!m_host->savePicture(alFile, 1200, 600))
        qWarning().noquote() << "picture not written: " + alFile;
    m_host->showOnly(o);
    if (!m_host->savePicture(oFile, 1200, 600))
        qWarning().noquote() << "picture not written: " + oFile;
    if (!m_host->saveAllCurves(txtFile))
        qWarning().noquote() << "curves not written: " + txtFile;
    // Clears what this case put on the chart and closes its helpers, so the next case or creator
    // starts without them.
    m_host->removeAllCurvesLabelsAndLines();
    m_host->closeHelpers();
    return true;
}

void DeveloperTools::saveAPI_Result_In_PNG(const QStringList& apiCreatorList,
                                           const QStringList& folderInputList)
{
    if (off())
        return;
    QStringList collections = folderInputList;
    QString base = batchOutputFolder;
    // An empty list means asking the user, with the output going under the chosen folder. A given
    // list needs batchOutputFolder instead, and without it nothing runs.
    if (collections.isEmpty()) {
        const QString chosen = chooseFolder(QStringLiteral("Open Directory"), batchBrowseFolder);
        qCDebug(lcTrace).noquote() << "userChoosePath: " + chosen;
        // A cancelled dialog runs nothing (it is not the current folder).
        if (chosen.isEmpty())
            return;
        collections = QStringList{chosen};
        base = chosen;
    } else if (base.isEmpty()) {
        m_host->showWarning(QStringLiteral("No batch output folder is set: batchOutputFolder "
                                           "under [developer] in the settings file."));
        return;
    }
    qCDebug(lcTrace).noquote() << "folderInputList count: " + QString::number(collections.size());
    int counter = 0;
    for (const QString& collection : collections) {
        QStringList skipped;
        // The cases are collected before any of them runs, so an output folder made inside a
        // chosen collection is not among them.
        const QList<BatchCase> cases = batchCases(collection, true, &skipped);
        for (const QString& folder : skipped)
            qCDebug(lcTrace).noquote() << "not found: " + folder;
        // One creator goes through all cases of the collection before the next begins: two
        // creators and three cases make six runs.
        for (const QString& creator : apiCreatorList)
            for (const BatchCase& c : cases) {
                qCDebug(lcTrace).noquote()
                    << QString::number(++counter) + " filePath: " + c.curveFile;
                if (!runServiceCase(creator, c, base))
                    return;
            }
    }
    m_host->showWarning(QStringLiteral("Done"));
}

// --- The earlier forms of the reader and builder ---

ArrowData* DeveloperTools::createArrowData_byTalvik88JsonObject(const QJsonObject& arrowObject)
{
    if (off())
        return nullptr;
    ArrowData* arrow = ServiceArrows::measuredArrowFromObject(arrowObject);
    if (arrow) {
        // The reader is given only the JSON object and knows no chart, so both ends are tied to
        // the main axes here.
        arrow->setStartAxes(m_host->mainKeyAxis(), m_host->mainValueAxis());
        arrow->setEndAxes(m_host->mainKeyAxis(), m_host->mainValueAxis());
    }
    return arrow;
}

QJsonObject DeveloperTools::getTalvik88RequestObj()
{
    return off() ? QJsonObject() : m_host->plainRequestForAllCurves();
}

// --- Waiting ---

void DeveloperTools::waitSlice(int ms)
{
    // A nested event loop: replies, timers and user input are handled during the slice, so another
    // tool may be started while one is still waiting. Callers must expect chart state to change
    // across this call.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void DeveloperTools::dieSec(int sec)
{
    if (off() || sec <= 0)
        return;
    // Widened before multiplying, because an int product would overflow above 2147483 seconds.
    QDeadlineTimer end(qint64(sec) * 1000);
    // The last slice shrinks to the time left: with 40 ms to go it waits 40, not 100. The lower
    // bound of 1 covers a deadline that passes between the test and this line.
    while (!end.hasExpired())
        waitSlice(int(std::min<qint64>(sliceMs, std::max<qint64>(1, end.remainingTime()))));
}

QString DeveloperTools::dieUntilAPIReady()
{
    if (off())
        return QString();
    QDeadlineTimer end(serviceWaitLimitMs);
    // The flag is tested before the deadline, so an answer that is already there counts even with
    // a limit of 0.
    while (!m_host->isServiceReady()) {
        if (end.hasExpired()) {
            qWarning().noquote() << "no answer of the alignment service within " +
                                        QString::number(serviceWaitLimitMs / 1000) + " s";
            return apiTimeoutText;
        }
        waitSlice(int(std::min<qint64>(sliceMs, std::max<qint64>(1, end.remainingTime()))));
    }
    // The flag is used up here; left set, it would make the next case's wait return at once
    // without an answer of its own.
    m_host->clearServiceReady();
    return QStringLiteral("done");
}
