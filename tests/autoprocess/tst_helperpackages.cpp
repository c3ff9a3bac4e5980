// Result packages on the helper's side: "File" > "Export" puts the step
// snapshots, the step list and the auto-saved window settings into the
// package (an export into the same package replaces them), and loading the
// package's step list brings its plain files back into the working space,
// wherever the package was moved to.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <sys/stat.h>

#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "platform/workbenchsignals.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// The export is expected to tie the first file to the step "Four Yuan Depth Calibration" and the
// second to "Vcsel Al RSF", although the second name shares little more than "RSF" with its step.
const QString fourYuanSettings =
    QStringLiteral("AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json");
const QString rsfSettings =
    QStringLiteral("AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json");
} // namespace

// The tests drive a workbench window and compare two folders on disk: the working space, ws(), and
// the package, package(). The prompter answers the file dialog and records the messages, so a test
// can also check that nothing was reported.
class TestHelperPackages : public WorkbenchTest
{
    Q_OBJECT
public:
    TestHelperPackages() : WorkbenchTest(cManager) {}

private slots:
    void exportHoldsTheStepsFiles();
    void exportingAgainReplacesTheFirstFiles();
    void stepsPointOnlyAtSettingsFilesOfThePackage();
    void loadingThePackageBringsItsFilesBack();
    void loadingAnotherStepListBringsNothingBack();
    void loadingAPackageTakesOnlyItsPlainFiles();
    void movedPackageStepsTakeThePackagesCopies();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // File names are appended to this path directly, so it has to end with a separator.
    QString ws() const { return wb()->getDummyPath(); }
    // The export is answered with cases/Run7.txt, and its package is expected in a folder of the
    // same base name beside that file. The closing slash matters: names are appended directly, and
    // the step list is compared with this very string.
    QString package() const { return m_env->filePath("cases/Run7/"); }
    // A file that cannot be opened reads as empty bytes, so a comparison with expected content
    // fails for a missing file as it does for a wrong one.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        // An existing file is cut to nothing first. A failed QVERIFY marks the test as failed but
        // returns from this helper alone, so the calling test runs on. The bytes are on disk on
        // return, because the destructor closes the file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The step lines of the package's step list, without their line ends.
    QList<QByteArray> stepListLines() const
    {
        // mid(1) drops the header line, so index 0 is step 1. Trimming takes off the "\r" that
        // split('\n') leaves behind. A line end at the end of the file yields an empty last entry,
        // which is why callers pick entries by position and do not compare the whole list.
        QList<QByteArray> lines = read(package() + "Run7 - ActionList.txt").split('\n').mid(1);
        for (QByteArray& line : lines)
            line = line.trimmed();
        return lines;
    }
    static QStringList entries(const QString& folder)
    {
        // QDir::Files alone does not list FIFOs, which would need QDir::System, but it does list
        // links to files.
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    // Steps 1 to 3 (the second and third analysis steps), their snapshots and
    // the settings files of two analysis windows in the working space.
    SAutoProcesser* helperWithSnapshots()
    {
        SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
        // The analysis steps start with Ga-1 as their destination. An export that finds a matching
        // settings file puts that file's path in its place, so a Ga-1 left in the exported list
        // shows that no file was found.
        const QString chain =
            m_env->writeFile("chain/steps.txt", "auto-process file\r\n1,In-4,a.u. align,Ga-1\r\n"
                                                "2,Path,Four Yuan Depth Calibration,Ga-1\r\n"
                                                "3,Path,Vcsel Al RSF,Ga-1\r\n");
        helper->Load_ButtonClicked(chain);
        // Written only after the list is loaded: loading a list empties the working space, and
        // files put there earlier would be lost.
        for (int id : {1, 2, 3})
            write(ws() + QString::number(id) + ".txt", "snapshot " + QByteArray::number(id));
        write(ws() + fourYuanSettings, "four");
        write(ws() + rsfSettings, "rsf");
        return helper;
    }
    void exportNormal()
    {
        // A test may export twice in the same workbench, so a curve is added only when it is not
        // there yet.
        for (const char* name : {"Si-1", "Ga-1", "In-4", "Al-MERGED", "Mg-MERGED"})
            if (!wb()->findGraph(QString(name)))
                addCurve(wb(), name, {1, 2, 3}, {10, 20, 30});
        QDir().mkpath(m_env->filePath("cases"));
        // The answer has to be in place before the action is triggered, because the action asks
        // for the file while it runs.
        prompter()->answerFile(m_env->filePath("cases/Run7.txt"));
        wb()->on_actionNormal_triggered();
    }
};

void TestHelperPackages::exportHoldsTheStepsFiles()
{
    helperWithSnapshots();
    exportNormal();
    const QStringList files = entries(package());
    // Checked name by name and not as a whole list, so other files that the export writes into the
    // package do no harm here.
    for (const QString& name : {QString("1.txt"), QString("2.txt"), QString("3.txt"),
                                fourYuanSettings, rsfSettings, QString("Run7 - ActionList.txt")})
        QVERIFY2(files.contains(name), qPrintable(name));
    QCOMPARE(read(package() + "3.txt"), QByteArray("snapshot 3"));
    QCOMPARE(read(package() + rsfSettings), QByteArray("rsf"));
    // Settings files are moved and not copied: after the export they are in the package and gone
    // from the working space.
    QVERIFY(!QFileInfo::exists(ws() + fourYuanSettings));
    QVERIFY(!QFileInfo::exists(ws() + rsfSettings));
    // The analysis steps point at their settings at their place in the package.
    QCOMPARE(read(package() + "Run7 - ActionList.txt").split('\n').mid(1, 3),
             (QList<QByteArray>{"1,In-4,a.u. align,Ga-1\r",
                                "2,Path,Four Yuan Depth Calibration," + package().toUtf8() +
                                    fourYuanSettings.toUtf8() + "\r",
                                "3,Path,Vcsel Al RSF," + package().toUtf8() + rsfSettings.toUtf8() +
                                    "\r"}));
}

void TestHelperPackages::exportingAgainReplacesTheFirstFiles()
{
    helperWithSnapshots();
    exportNormal();
    // One snapshot and one settings file change between the two exports; the other files show what
    // happens to those that stay as they were.
    write(ws() + "1.txt", "snapshot 1, later");
    write(ws() + fourYuanSettings, "four, later");
    exportNormal();
    QCOMPARE(read(package() + "1.txt"), QByteArray("snapshot 1, later"));
    QCOMPARE(read(package() + "2.txt"), QByteArray("snapshot 2"));
    QCOMPARE(read(package() + fourYuanSettings), QByteArray("four, later"));
    // The first export moved this file out of the working space, so the second one finds none to
    // bring. The package has to keep the copy it got the first time.
    QCOMPARE(read(package() + rsfSettings), QByteArray("rsf"));
    QVERIFY(!QFileInfo::exists(ws() + fourYuanSettings));
    // value(1) is step 2 and gives empty bytes when the list is too short, so the comparison fails
    // without stopping the program.
    QCOMPARE(stepListLines().value(1), "2,Path,Four Yuan Depth Calibration," + package().toUtf8() +
                                           fourYuanSettings.toUtf8());
    // Replacing files is the normal course and must not be reported as files left out. With no
    // messages at all the loop passes.
    for (const ScriptedPrompter::Call& call : prompter()->callsOf("message"))
        QVERIFY2(!call.text.contains("package"), qPrintable(call.text));
}

void TestHelperPackages::stepsPointOnlyAtSettingsFilesOfThePackage()
{
    helperWithSnapshots();
    QVERIFY(QFile::remove(ws() + fourYuanSettings));
    // Not a settings file: the names are told apart by letter case.
    write(ws() + "autosaved_FourYuanDepthCalibrationAnalysisWindow.json", "lower case");
    exportNormal();
    // Step 2 has no settings file left and keeps its Ga-1, while step 3 still gets its path: a
    // missing file for one step does not affect the next.
    QCOMPARE(
        stepListLines().mid(0, 3),
        (QList<QByteArray>{"1,In-4,a.u. align,Ga-1", "2,Path,Four Yuan Depth Calibration,Ga-1",
                           "3,Path,Vcsel Al RSF," + package().toUtf8() + rsfSettings.toUtf8()}));
    QVERIFY(
        !QFileInfo::exists(package() + "autosaved_FourYuanDepthCalibrationAnalysisWindow.json"));
}

void TestHelperPackages::loadingThePackageBringsItsFilesBack()
{
    SAutoProcesser* helper = helperWithSnapshots();
    exportNormal();
    helper->close();
    // The loading helper ends up with 1 + 3 = 4 steps, so 4.txt counts as a step's snapshot
    // although the package's own list stops at 3. notes.txt bears no step number and has to stay
    // behind.
    write(package() + "4.txt", "snapshot 4");
    write(package() + "notes.txt", "not a step's");
    // Deletions put off with deleteLater() wait for an event loop, which this test body does not
    // return to. Sending them here clears away the closed helper before the next trigger asks for
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A fresh helper holding one step of its own loads the package's three.
    SAutoProcesser* fresh = wb()->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(fresh);
    fresh->Load_ButtonClicked(
        m_env->writeFile("other/own.txt", "auto-process file\r\n1,Al-2,peak align,Al-1\r\n"));
    // Written after the first load, which would have removed it, so that its absence later is the
    // work of the second load.
    write(ws() + "stale.txt", "of another chain");
    fresh->Load_ButtonClicked(package() + "Run7 - ActionList.txt");
    // Loaded steps are added to those already there and do not replace them: 1 + 3 = 4.
    QCOMPARE(fresh->steps().size(), 4);

    // The working space was emptied, then took the snapshot of every step,
    // old and new, and the package's settings files; the package keeps its files.
    QCOMPARE(entries(ws()).filter(
                 QRegularExpression("^(\\d+\\.txt|AutoSaved.*|stale\\.txt|notes\\.txt)$")),
             (QStringList{"1.txt", "2.txt", "3.txt", "4.txt", fourYuanSettings, rsfSettings}));
    QCOMPARE(read(ws() + "4.txt"), QByteArray("snapshot 4"));
    QCOMPARE(read(ws() + "1.txt"), QByteArray("snapshot 1"));
    QCOMPARE(read(ws() + fourYuanSettings), QByteArray("four"));
    for (const QString& name : {QString("1.txt"), QString("4.txt"), fourYuanSettings, rsfSettings})
        QVERIFY2(QFileInfo::exists(package() + name), qPrintable(name));
}

void TestHelperPackages::loadingAnotherStepListBringsNothingBack()
{
    const QString folder = m_env->filePath("chain/");
    QDir().mkpath(folder);
    write(folder + "1.txt", "snapshot 1");
    // The folder holds a snapshot and a settings file just as a package would, but its list is
    // plain steps.txt and did not come from an export. Lying beside the list is not enough for a
    // file to be brought in.
    write(folder + rsfSettings, "rsf");
    write(ws() + "stale.txt", "of another chain");
    SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
    helper->Load_ButtonClicked(
        m_env->writeFile("chain/steps.txt", "auto-process file\r\n1,Al-2,peak align,Al-1\r\n"));
    QCOMPARE(helper->steps().size(), 1);
    // The working space is emptied for this list too; what is left out is the copying that follows
    // for a package.
    QVERIFY(!QFileInfo::exists(ws() + "stale.txt"));
    QVERIFY(!QFileInfo::exists(ws() + "1.txt"));
    QVERIFY(!QFileInfo::exists(ws() + rsfSettings));
}

// A package that holds a link, FIFOs and names the working space does not
// take: loading its step list brings in its plain files only, never hangs,
// and names in one message what it left out.
void TestHelperPackages::loadingAPackageTakesOnlyItsPlainFiles()
{
    SAutoProcesser* helper = helperWithSnapshots();
    exportNormal();
    helper->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    write(m_env->filePath("secret.txt"), "any readable file");
    QVERIFY(QFile::remove(package() + "1.txt"));
    QVERIFY(QFile::link(m_env->filePath("secret.txt"), package() + "1.txt"));
    QVERIFY(QFile::remove(package() + "2.txt"));
    // Opening a FIFO for reading waits until someone writes to it, so the load has to look at the
    // kind of entry before it opens it. Otherwise this test would hang and not fail.
    QCOMPARE(::mkfifo(QFile::encodeName(package() + "2.txt").constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(package() + "AutoSaved_wait.json").constData(), 0600), 0);
    QVERIFY(QFile::link(m_env->filePath("secret.txt"), package() + "AutoSaved_secret.json"));
    write(package() + "AutoSaved_..x.json", "dots");
    // The hex escape ends at "[", which is no hex digit, so the name holds one ESC character. The
    // message has to show it as U+FFFD and not pass it on.
    write(package() + QString("AutoSaved_\x1b[2J.json"), "escape");

    SAutoProcesser* fresh = wb()->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(fresh);
    // Counted just before the load, so messages from the export above do not enter the comparison.
    const int messages = prompter()->messageCount();
    fresh->Load_ButtonClicked(package() + "Run7 - ActionList.txt");
    // Files left out do not stop the list itself from loading.
    QCOMPARE(fresh->steps().size(), 3);
    QCOMPARE(prompter()->messageCount(), messages + 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // The snapshots come first by step number, then the settings files by name. The order follows
    // the real names: ESC sorts before ".", although the U+FFFD shown in its place would sort
    // after it.
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("These files of the package were left out of the working space (only "
                            "plain files with safe names are taken):\n"
                            "1.txt: a link\n"
                            "2.txt: not a plain file\n"
                            "AutoSaved_\uFFFD[2J.json: not a safe file name\n"
                            "AutoSaved_..x.json: not a safe file name\n"
                            "AutoSaved_secret.json: a link\n"
                            "AutoSaved_wait.json: not a plain file"));
    QCOMPARE(entries(ws()).filter(QRegularExpression("^(\\d+\\.txt|AutoSaved.*)$")),
             (QStringList{"3.txt", fourYuanSettings, rsfSettings}));
}

// The step list keeps where its settings files were; loaded from the
// folder the package was moved to, the analysis steps take the package's
// own copies, and Rwk reopens the saved window.
void TestHelperPackages::movedPackageStepsTakeThePackagesCopies()
{
    SAutoProcesser* helper = helperWithSnapshots();
    auto* x = wb()->on_actionElement_Conc_xAxis_triggered();
    // Replaces the placeholder text "four" with the state of a real window, since Rwk has to
    // rebuild a window from this file later. The window saved is an element concentration one,
    // although the file name speaks of another.
    QVERIFY(wb()->saveAnalysisWindowData_inJsonFormat(ws() + fourYuanSettings,
                                                      QJsonArray{x->toJsonObject()}) == "done");
    closeAndDelete(x->frame());
    exportNormal();
    helper->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QDir::rename() does not create the parent folder of the new place.
    QVERIFY(QDir().mkpath(m_env->filePath("elsewhere")));
    const QString moved = m_env->filePath("elsewhere/Run7/");
    // From here on the paths in the step list lead to files that no longer exist.
    QVERIFY(QDir().rename(package(), moved));

    SAutoProcesser* fresh = wb()->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(fresh);
    const int messages = prompter()->messageCount();
    fresh->Load_ButtonClicked(moved + "Run7 - ActionList.txt");
    QCOMPARE(prompter()->messageCount(), messages);
    const QList<SManipulate*> rows = fresh->steps();
    QCOMPARE(rows.size(), 3);
    // Step 1 is no analysis step; its destination is a curve name and must not be turned into a
    // path.
    QCOMPARE(rows[0]->getManipulate_DesCurve(), QStringLiteral("Ga-1"));
    QCOMPARE(rows[1]->getManipulate_DesCurve(), moved + fourYuanSettings);
    QCOMPARE(rows[2]->getManipulate_DesCurve(), moved + rsfSettings);

    QList<AnalyzeWindow*> announced;
    // Connected before the click, because the window is announced while click() is still running,
    // as the count right after it shows.
    connect(wb()->workbenchSignals(), &WorkbenchSignals::specialReworkWindowCreated, this,
            [&announced](AnalyzeWindow* window) { announced << window; });
    rows[1]->reworkButton()->click();
    QCOMPARE(prompter()->messageCount(), messages);
    QCOMPARE(announced.size(), 1);
    // The kind of window comes from the saved content: neither the step's name nor the file's name
    // speaks of element concentration.
    QVERIFY(qobject_cast<AdjustElementConcentration_xAxis_AnalysisWindow*>(announced.first()));
    closeAndDelete(announced.first()->frame());
    QCOMPARE(rows[1]->stateShown(), QStringLiteral("done"));
}

QTEST_MAIN(TestHelperPackages)
#include "tst_helperpackages.moc"
