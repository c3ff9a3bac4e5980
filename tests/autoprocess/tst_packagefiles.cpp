// The file rules of result packages without a chart: which settings file an
// analysis step points at, and the copy of the settings files, which passes
// over links and never replaces a file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files/resultpackage.h"

using namespace ResultPackage;

class TestPackageFiles : public QObject
{
    Q_OBJECT
private slots:
    void settingsFileOfAnAnalysisStep_data();
    void settingsFileOfAnAnalysisStep();
    void copyOfTheSettingsFiles();
};

void TestPackageFiles::settingsFileOfAnAnalysisStep_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("destination");
    const QString fourYuan = "AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json";
    const QString rsf = "AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json";
    QTest::newRow("four-element window") << QStringList{fourYuan} << "Four Yuan Depth Calibration"
                                         << "/p/" + fourYuan;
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
    QTest::newRow("no settings file of the window")
        << QStringList{rsf} << "Four Yuan Depth Calibration" << QString();
    QTest::newRow("no analysis step") << QStringList{fourYuan, rsf} << "a.u. align" << QString();
}

void TestPackageFiles::settingsFileOfAnAnalysisStep()
{
    QFETCH(QStringList, files);
    QFETCH(QString, process);
    QFETCH(QString, destination);
    QCOMPARE(autoSavedDestination(files, process, "/p/"), destination);
}

void TestPackageFiles::copyOfTheSettingsFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = dir.filePath("pkg") + "/";
    const QString to = dir.filePath("ws") + "/";
    QVERIFY(QDir().mkpath(from) && QDir().mkpath(to));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(from + "AutoSaved_A.json", "a");
    write(from + "AutoSaved_B.json", "b");
    write(from + "1.txt", "step");
    write(to + "AutoSaved_B.json", "kept");
    write(dir.filePath("outside.json"), "outside");
    QVERIFY(QFile::link(dir.filePath("outside.json"), from + "AutoSaved_link.json"));

    QCOMPARE(copyFilesContaining(from, to, "AutoSaved"), QStringList{"AutoSaved_B.json"});
    QCOMPARE(QDir(to).entryList(QDir::Files | QDir::System, QDir::Name),
             (QStringList{"AutoSaved_A.json", "AutoSaved_B.json"}));
    QFile kept(to + "AutoSaved_B.json");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    // The source keeps its files.
    QVERIFY(QFile::exists(from + "AutoSaved_A.json"));
}

QTEST_GUILESS_MAIN(TestPackageFiles)
#include "tst_packagefiles.moc"
