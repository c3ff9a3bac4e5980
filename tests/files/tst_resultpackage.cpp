/*
 * Tests the rules behind a result package without opening a window. layoutFor() turns a chosen
 * path into a name, a folder and, for a placeholder file, the folder to replace; a false result
 * comes with an error text, or with an empty one when there is nothing to tell the user. Further
 * tests fix what each variant requires and writes, how step snapshots are copied and where
 * auto-saved files go. The tests write below one temporary folder, so files left by one row are
 * still there for the next.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "files/resultpackage.h"

using namespace ResultPackage;

// Where a result package goes for the chosen file, and the files it copies.
class TestResultPackage : public QObject
{
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void replaceNeedsThePlaceholderOfAPackage_data();
    void replaceNeedsThePlaceholderOfAPackage();
    void variants();
    void stepSnapshotsNeverReplaceAFile();
    void autoSavedDestinations();

private:
    // Writes a file below the test folder, making its parent folders first, and returns the full
    // path. An existing file is overwritten.
    QString write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

// "@" stands for the temporary folder, whose path is known only at run time. An empty "replaced"
// column marks an ordinary export.
void TestResultPackage::layouts_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("Run7.txt") << "/data/Run7.txt"
                              << "Run7"
                              << "/data/Run7/"
                              << "";
    // The name ends at the first dot, not the last: "Run7.final.txt" gives "Run7", and the package
    // folder is made from that name next to the chosen file.
    QTest::newRow("Run7.final.txt") << "/data/Run7.final.txt"
                                    << "Run7"
                                    << "/data/Run7/"
                                    << "";
    QTest::newRow("replace.txt") << "@/Run7/replace.txt"
                                 << "Run7"
                                 << "@/Run7/"
                                 << "@/Run7";
    // The placeholder's name is matched without regard to case.
    QTest::newRow("REPLACE.TXT") << "@/Run7/REPLACE.TXT"
                                 << "Run7"
                                 << "@/Run7/"
                                 << "@/Run7";
    // In replace mode the name comes from the folder that holds the placeholder and is cut at its
    // first dot too. "Run 1.5" gives "Run 1", so the folder written and the folder replaced differ
    // here.
    QTest::newRow("folder with a dot") << "@/Run 1.5/replace.txt"
                                       << "Run 1"
                                       << "@/Run 1/"
                                       << "@/Run 1.5";
}

void TestResultPackage::layouts()
{
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, replaced);
    // The root is also used below to turn the chosen path back into a relative one: cutting its
    // length plus one for the slash leaves "Run7/replace.txt", which is what write() expects.
    const QString root = m_dir.path();
    chosen.replace("@", root);
    folder.replace("@", root);
    replaced.replace("@", root);
    // A package to replace holds the placeholder.
    if (!replaced.isEmpty())
        write(chosen.mid(root.size() + 1), placeholderText);
    Layout layout;
    QString error;
    QVERIFY(layoutFor(chosen, &layout, &error));
    QCOMPARE(error, QString());
    QCOMPARE(layout.name, name);
    QCOMPARE(layout.folder, folder);
    QCOMPARE(layout.replaceMode, !replaced.isEmpty());
    QCOMPARE(layout.replacedFolder, replaced);
    // For "/data/Run7.txt" this is "/data/Run7/Run7 - Certain.txt": the folder ends in a slash and
    // the name comes again before the suffix.
    QCOMPARE(layout.file(certainSuffix), folder + name + " - Certain.txt");
}

// In each row layoutFor() must fail. An empty error means it ends without a word, as after a
// cancelled dialog; the others hold the full text shown to the user.
void TestResultPackage::replaceNeedsThePlaceholderOfAPackage_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("cancelled") << "" << QByteArray() << "";
    QTest::newRow("no .txt") << "@/Run7.json" << QByteArray() << "";
    QTest::newRow("no name before the dot")
        << "@/.txt" << QByteArray() << "The package needs a name before its first \".\": @/.txt";
    QTest::newRow("not the placeholder") << "@/home/replace.txt" << QByteArray("my notes")
                                         << "@/home/replace.txt is not the placeholder of a result "
                                            "package, so its folder is not replaced.";
    // With no content the test writes no file for this row. An earlier row may have left a
    // replace.txt in the same folder, but it holds "my notes", so the refusal is the same either
    // way.
    QTest::newRow("typed, not there") << "@/home/REPLACE.txt" << QByteArray()
                                      << "@/home/REPLACE.txt is not the placeholder of a result "
                                         "package, so its folder is not replaced.";
    QTest::newRow("at the top") << "/replace.txt" << QByteArray()
                                << "/replace.txt is not the placeholder of a result package, so "
                                   "its folder is not replaced.";
}

void TestResultPackage::replaceNeedsThePlaceholderOfAPackage()
{
    QFETCH(QString, chosen);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    chosen.replace("@", m_dir.path());
    error.replace("@", m_dir.path());
    // Only a row with content puts a file on disk; the paths outside the temporary folder have
    // none and must not be written.
    if (!content.isEmpty())
        write(chosen.mid(m_dir.path().size() + 1), content);
    Layout layout;
    QString refusal;
    QVERIFY(!layoutFor(chosen, &layout, &refusal));
    QCOMPARE(refusal, error);
}

void TestResultPackage::variants()
{
    // The order counts as well as the names: Negtive saves its curves in this order, and warnings
    // about missing curves follow it.
    QCOMPARE(certainCurveNames(Normal),
             QStringList({"Si-1", "Ga-1", "In-4", "Al-MERGED", "Mg-MERGED"}));
    QCOMPARE(certainCurveNames(Negtive),
             QStringList({"H-MERGED", "C-MERGED", "O-MERGED", "Mg-MERGED", "Al-MERGED", "Si-MERGED",
                          "N-I", "Ga-1", "In-4"}));
    // An empty list means that no curve is required, so this variant can be exported from any
    // chart.
    QCOMPARE(certainCurveNames(FourYuan), QStringList());
    QVERIFY(writesAnchorsHistory(Normal) && !writesAnchorsHistory(Negtive) &&
            writesAnchorsHistory(FourYuan));
    QVERIFY(!writesAnalysisWindows(Normal) && !writesAnalysisWindows(Negtive) &&
            writesAnalysisWindows(FourYuan));
    QVERIFY(!savesCertainInListedOrder(Normal) && savesCertainInListedOrder(Negtive));
}

void TestResultPackage::stepSnapshotsNeverReplaceAFile()
{
    // The slash is added by hand because filePath() returns none and the helper is given folders
    // that end in one.
    const QString workingSpace = m_dir.filePath("ws") + "/";
    write("ws/1.txt", "step one");
    write("ws/2.txt", "step two");
    write("pkg/2.txt", "kept");
    const QString folder = m_dir.filePath("pkg") + "/";
    // The three steps cover the three outcomes: 1 is copied, 2 already exists in the package and
    // is left alone, 3 has no snapshot.
    const FileTransfer transfer = copyStepSnapshots(workingSpace, folder, {1, 2, 3});
    // Step 3 has no snapshot: nothing to copy, nothing to name.
    QCOMPARE(transfer.done, QStringList({"1.txt"}));
    QCOMPARE(transfer.leftOutLines(), QString("2.txt: already there"));
    QVERIFY(!QFileInfo::exists(folder + "3.txt"));
    // Reading both files back shows that "2.txt" still holds the package's own text and not the
    // working space's "step two".
    QFile one(folder + "1.txt"), two(folder + "2.txt");
    QVERIFY(one.open(QIODevice::ReadOnly) && two.open(QIODevice::ReadOnly));
    QCOMPARE(one.readAll(), QByteArray("step one"));
    QCOMPARE(two.readAll(), QByteArray("kept"));
}

void TestResultPackage::autoSavedDestinations()
{
    // The process of a step selects the file by its kind of window, though the wording differs:
    // "Vcsel Al Depth" finds the name with "VcselAlDepthCalibration". A process without such a
    // file, like "a.u. align", gives an empty path.
    const QStringList files = {"AutoSaved_FourYuanAnalysisWindow.json",
                               "AutoSaved_VcselAlDepthCalibrationAnalysisWindow.json"};
    QCOMPARE(autoSavedDestination(files, "Four Yuan Depth Calibration", "/p/"),
             QString("/p/AutoSaved_FourYuanAnalysisWindow.json"));
    QCOMPARE(autoSavedDestination(files, "Vcsel Al Depth", "/p/"),
             QString("/p/AutoSaved_VcselAlDepthCalibrationAnalysisWindow.json"));
    QCOMPARE(autoSavedDestination(files, "a.u. align", "/p/"), QString());
}

QTEST_GUILESS_MAIN(TestResultPackage)
#include "tst_resultpackage.moc"
