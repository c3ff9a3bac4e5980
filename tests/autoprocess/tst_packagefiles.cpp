// The file rules of result packages without a chart: which settings file an
// analysis step points at, the copies into and out of a package, which take
// plain files only and name what they leave out, and where an analysis step
// of a moved package finds its settings.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/stat.h>

#include "files/resultpackage.h"

using namespace ResultPackage;

// Calls the ResultPackage functions directly on names and on a temporary folder, without a
// workbench. A slot ending in _data fills the rows for the slot of the same name, and Qt Test runs
// init() again before each row.
class TestPackageFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void settingsFileOfAnAnalysisStep_data();
    void settingsFileOfAnAnalysisStep();
    void copyOfTheSettingsFiles();
    void packageEntriesThatAreNotPlainFiles();
    void replacingCopies();
    void destinationOfAMovedPackage_data();
    void destinationOfAMovedPackage();

private:
    // A fresh folder per test with a package folder and a working space in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Both paths end with "/", because the tests and the functions under test append file names to
    // them.
    QString m_package;
    QString m_ws;
    // A path beside the package and the working space, used mainly for the targets of links that
    // lead out of the package.
    QString outside(const QString& name) const { return m_dir->filePath(name); }
};

void TestPackageFiles::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which removes its folder with
    // the files of the last test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_package = m_dir->filePath("pkg") + "/";
    m_ws = m_dir->filePath("ws") + "/";
    QVERIFY(QDir().mkpath(m_package) && QDir().mkpath(m_ws));
}

void TestPackageFiles::settingsFileOfAnAnalysisStep_data()
{
    // The function gets the file names as a list and "/p/" as a mere prefix, so no such files need
    // to exist on disk.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("destination");
    const QString fourYuan = "AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json";
    const QString rsf = "AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json";
    QTest::newRow("four-element window") << QStringList{fourYuan} << "Four Yuan Depth Calibration"
                                         << "/p/" + fourYuan;
    // The first file in the list belongs to another window; the choice goes by name and not by
    // position.
    QTest::newRow("RSF window") << QStringList{fourYuan, rsf} << "Vcsel Al RSF"
                                << "/p/" + rsf;
    QTest::newRow("VCSEL correction")
        << QStringList{"AutoSaved_PcorVcselAnalysisWindow.json"} << "Pcor Vcsel Analysis"
        << "/p/AutoSaved_PcorVcselAnalysisWindow.json";
    QTest::newRow("aluminium concentration")
        << QStringList{"AutoSaved_VcselAlConcentrationCalibrationAnalysisWindow.json"}
        << "Vcsel Al Concentration"
        << "/p/AutoSaved_VcselAlConcentrationCalibrationAnalysisWindow.json";
    // Sorted by name ignoring case, the last match stays.
    QTest::newRow("two matches, the last stays")
        << QStringList{"AutoSaved_FourYuanAnalysisWindow.json", fourYuan}
        << "Four Yuan Depth Calibration"
        << "/p/" + fourYuan;
    // A settings file of another window is no substitute: the result is empty and the step has no
    // path to point at.
    QTest::newRow("no settings file of the window")
        << QStringList{rsf} << "Four Yuan Depth Calibration" << QString();
    // A step that is no analysis step gets nothing, even with settings files at hand.
    QTest::newRow("no analysis step") << QStringList{fourYuan, rsf} << "a.u. align" << QString();
}

void TestPackageFiles::settingsFileOfAnAnalysisStep()
{
    QFETCH(QStringList, files);
    QFETCH(QString, process);
    QFETCH(QString, destination);
    QCOMPARE(autoSavedDestination(files, process, "/p/"), destination);
}

namespace {
// Needs the folder to exist, so tests create their folders first. Writing to a link would change
// the file it leads to.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty; the tests below expect non-empty bytes throughout,
// so a missing file cannot pass for a right one.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestPackageFiles::copyOfTheSettingsFiles()
{
    const QString& from = m_package;
    const QString& to = m_ws;
    // A.json is free to copy, B.json meets a file of the same name, 1.txt does not match the text
    // asked for, and the link matches but is no plain file.
    write(from + "AutoSaved_A.json", "a");
    write(from + "AutoSaved_B.json", "b");
    write(from + "1.txt", "step");
    write(to + "AutoSaved_B.json", "kept");
    write(outside("outside.json"), "outside");
    QVERIFY(QFile::link(outside("outside.json"), from + "AutoSaved_link.json"));

    // No rule for existing files is given here, and the default is to keep them.
    const FileTransfer transfer = copyFilesContaining(from, to, "AutoSaved");
    QCOMPARE(transfer.done, QStringList{"AutoSaved_A.json"});
    // 1.txt is missing from both lists: a name that does not match is no candidate and so is not
    // reported as left out.
    QCOMPARE(transfer.leftOutNames(), (QStringList{"AutoSaved_B.json", "AutoSaved_link.json"}));
    QCOMPARE(transfer.leftOutLines(),
             QString("AutoSaved_B.json: already there\nAutoSaved_link.json: a link"));
    // QDir::System adds FIFOs and broken links to the listing, so an entry of that kind would show
    // up too.
    QCOMPARE(QDir(to).entryList(QDir::Files | QDir::System, QDir::Name),
             (QStringList{"AutoSaved_A.json", "AutoSaved_B.json"}));
    QCOMPARE(read(to + "AutoSaved_B.json"), QByteArray("kept"));
    // The source keeps its files.
    QVERIFY(QFile::exists(from + "AutoSaved_A.json"));
}

// A package folder made to bring in what is not its own: a step snapshot
// that links to any readable file, FIFOs named like a snapshot and like a
// settings file (whose copy would wait for a writer for ever), and names
// that the working space does not take.
void TestPackageFiles::packageEntriesThatAreNotPlainFiles()
{
    const QString& package = m_package;
    const QString& ws = m_ws;
    write(outside("secret.txt"), "not the package's");
    QVERIFY(QFile::link(outside("secret.txt"), package + "1.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(package + "2.txt").constData(), 0600), 0);
    write(package + "3.txt", "snapshot 3");
    QCOMPARE(::mkfifo(QFile::encodeName(package + "AutoSaved_fifo.json").constData(), 0600), 0);
    QVERIFY(QFile::link(outside("secret.txt"), package + "AutoSaved_link.json"));
    write(package + "AutoSaved_..x.json", "dots");
    // The string is split because a hex escape takes in as many hex digits as follow: "\x01b"
    // would be the single character 0x1b and not 0x01 followed by "b".
    write(package + QString("AutoSaved_a\x01"
                            "b.json"),
          "control");
    // A folder can match the text as well and has to be turned down like a FIFO.
    QVERIFY(QDir().mkpath(package + "AutoSaved_folder"));
    write(package + "AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json", "rsf");

    // Step 4 has no file in the package. That is no error: 4.txt appears neither among the copied
    // names nor among those left out.
    const FileTransfer snapshots =
        copyStepSnapshots(package, ws, {1, 2, 3, 4}, Existing::Kept, Written::Scratch);
    QCOMPARE(snapshots.done, QStringList{"3.txt"});
    QCOMPARE(snapshots.leftOutLines(), QString("1.txt: a link\n2.txt: not a plain file"));
    const FileTransfer settings =
        copyFilesContaining(package, ws, "AutoSaved", Existing::Kept, Written::Scratch);
    QCOMPARE(settings.done,
             QStringList{"AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json"});
    // Sorted by name, with the reason after each one. The control character is shown as U+FFFD,
    // and the link is reported as a link although its target is a plain file.
    QCOMPARE(settings.leftOutLines(), QString("AutoSaved_..x.json: not a safe file name\n"
                                              "AutoSaved_a\uFFFDb.json: not a safe file name\n"
                                              "AutoSaved_fifo.json: not a plain file\n"
                                              "AutoSaved_folder: not a plain file\n"
                                              "AutoSaved_link.json: a link"));
    // The filter also covers folders and FIFOs, so this shows that nothing but the two plain files
    // arrived.
    QCOMPARE(QDir(ws).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
             (QStringList{"3.txt", "AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json"}));
    QCOMPARE(read(ws + "3.txt"), QByteArray("snapshot 3"));
}

void TestPackageFiles::replacingCopies()
{
    const QString& ws = m_ws;
    const QString& package = m_package;
    write(ws + "AutoSaved_A.json", "new a");
    write(ws + "AutoSaved_B.json", "new b");
    write(ws + "1.txt", "new snapshot");
    write(package + "AutoSaved_A.json", "old a");
    write(package + "1.txt", "old snapshot");
    // A link where a file of the package goes is replaced, not written through.
    write(outside("elsewhere.json"), "elsewhere");
    QVERIFY(QFile::link(outside("elsewhere.json"), package + "AutoSaved_B.json"));

    // A.json meets an older plain file in the package and B.json meets a link; both count as
    // existing and are replaced.
    const FileTransfer moved =
        moveFilesContaining(ws, package, "AutoSaved", Existing::Replaced, Written::Kept);
    QCOMPARE(moved.done, (QStringList{"AutoSaved_A.json", "AutoSaved_B.json"}));
    QVERIFY(moved.leftOut.isEmpty());
    QCOMPARE(read(package + "AutoSaved_A.json"), QByteArray("new a"));
    QCOMPARE(read(package + "AutoSaved_B.json"), QByteArray("new b"));
    // isSymLink() looks at the entry itself, so this tells a new plain file from a link whose
    // target was overwritten. The next check shows the target unchanged.
    QVERIFY(!QFileInfo(package + "AutoSaved_B.json").isSymLink());
    QCOMPARE(read(outside("elsewhere.json")), QByteArray("elsewhere"));
    QVERIFY(!QFileInfo::exists(ws + "AutoSaved_A.json"));
    // Snapshots are copied and not moved. Step 2 has no file in the working space and is passed
    // over.
    QCOMPARE(copyStepSnapshots(ws, package, {1, 2}, Existing::Replaced).done, QStringList{"1.txt"});
    QCOMPARE(read(package + "1.txt"), QByteArray("new snapshot"));
    // The whole list is compared, so a leftover from replacing a file would be noticed here.
    QCOMPARE(QDir(package).entryList(QDir::Files, QDir::Name),
             (QStringList{"1.txt", "AutoSaved_A.json", "AutoSaved_B.json"}));

    // A copy that cannot be written leaves its source where it is.
    write(ws + "AutoSaved_C.json", "c");
    // A folder with the name of the file blocks the copy; Existing::Replaced replaces files and
    // links but not a folder.
    QVERIFY(QDir().mkpath(package + "AutoSaved_C.json"));
    const FileTransfer refused =
        moveFilesContaining(ws, package, "AutoSaved", Existing::Replaced, Written::Kept);
    QCOMPARE(refused.leftOutLines(), QString("AutoSaved_C.json: cannot be written"));
    // A move may delete its source only once the copy is written, or a failed move would lose the
    // settings.
    QCOMPARE(read(ws + "AutoSaved_C.json"), QByteArray("c"));
}

void TestPackageFiles::destinationOfAMovedPackage_data()
{
    // "@" stands for the temporary folder. Qt Test fills the rows before init() creates the folder
    // of a row, so the path can be put in only by the test itself.
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("destination");
    const QString settings = "AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json";
    // A recorded file that still exists wins, even though the package has a file of the same name.
    QTest::newRow("still there") << "@/old/" + settings << "@/old/" + settings;
    QTest::newRow("moved") << "@/gone/" + settings << "@/pkg/" + settings;
    // The backslashes have to count as separators on other platforms too, or the whole string
    // would be taken as the file name.
    QTest::newRow("moved from a Windows path")
        << "C:\\cases\\Run7\\" + settings << "@/pkg/" + settings;
    // With no match in the package the recorded path comes back unchanged and not empty.
    QTest::newRow("not in the package") << "@/gone/AutoSaved_Other.json"
                                        << "@/gone/AutoSaved_Other.json";
    // Links and folders in the package do not count as its files, so these two rows also keep the
    // recorded path.
    QTest::newRow("a link in the package") << "@/gone/AutoSaved_link.json"
                                           << "@/gone/AutoSaved_link.json";
    QTest::newRow("a folder in the package") << "@/gone/sub"
                                             << "@/gone/sub";
    // The last part is "..", which appended to the package would lead to its parent folder.
    QTest::newRow("up one folder") << "@/gone/.."
                                   << "@/gone/..";
    // Only the name counts: the package's own file, never a file beside it.
    QTest::newRow("relative") << "../" + settings << "@/pkg/" + settings;
    // An empty destination stays empty and does not become the package folder.
    QTest::newRow("empty") << QString() << QString();
}

void TestPackageFiles::destinationOfAMovedPackage()
{
    QFETCH(QString, recorded);
    QFETCH(QString, destination);
    const QString settings = "AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json";
    // The folder "gone" of the rows is not created, so paths below it are missing for certain.
    QVERIFY(QDir().mkpath(outside("old")) && QDir().mkpath(m_package + "sub"));
    write(outside("old/") + settings, "old");
    write(m_package + settings, "package");
    QVERIFY(QFile::link(outside("old/") + settings, m_package + "AutoSaved_link.json"));
    // The Windows row has no "@" in its recorded path, so only its destination changes here.
    recorded.replace("@", m_dir->path());
    destination.replace("@", m_dir->path());
    QCOMPARE(destinationInPackage(recorded, m_package), destination);
}

// The file functions need no graphical application, so a core application object is enough and the
// test runs without a display.
QTEST_GUILESS_MAIN(TestPackageFiles)
#include "tst_packagefiles.moc"
