// Result packages on the helper's side: "File" > "Export" puts the step
// snapshots, the step list and the auto-saved window settings into the
// package, and loading the package's step list brings them back into the
// working space.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
const QString fourYuanSettings =
    QStringLiteral("AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json");
const QString rsfSettings =
    QStringLiteral("AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json");
} // namespace

class TestHelperPackages : public WorkbenchTest
{
    Q_OBJECT
public:
    TestHelperPackages() : WorkbenchTest(cManager) {}

private slots:
    void exportHoldsTheStepsFiles();
    void exportingAgainKeepsTheFirstSnapshots();
    void loadingThePackageBringsItsFilesBack();
    void loadingAnotherStepListBringsNothingBack();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    QString ws() const { return wb()->getDummyPath(); }
    QString package() const { return m_env->filePath("cases/Run7/"); }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    // Steps 1 to 3 (the second and third analysis steps), their snapshots and
    // the settings files of two analysis windows in the working space.
    SAutoProcesser* helperWithSnapshots()
    {
        SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
        const QString chain =
            m_env->writeFile("chain/steps.txt", "auto-process file\r\n1,In-4,a.u. align,Ga-1\r\n"
                                                "2,Path,Four Yuan Depth Calibration,Ga-1\r\n"
                                                "3,Path,Vcsel Al RSF,Ga-1\r\n");
        helper->Load_ButtonClicked(chain);
        for (int id : {1, 2, 3})
            write(ws() + QString::number(id) + ".txt", "snapshot " + QByteArray::number(id));
        write(ws() + fourYuanSettings, "four");
        write(ws() + rsfSettings, "rsf");
        return helper;
    }
    void exportNormal()
    {
        for (const char* name : {"Si-1", "Ga-1", "In-4", "Al-MERGED", "Mg-MERGED"})
            if (!wb()->findGraph(QString(name)))
                addCurve(wb(), name, {1, 2, 3}, {10, 20, 30});
        QDir().mkpath(m_env->filePath("cases"));
        prompter()->answerFile(m_env->filePath("cases/Run7.txt"));
        wb()->on_actionNormal_triggered();
    }
};

void TestHelperPackages::exportHoldsTheStepsFiles()
{
    helperWithSnapshots();
    exportNormal();
    const QStringList files = entries(package());
    for (const QString& name : {QString("1.txt"), QString("2.txt"), QString("3.txt"),
                                fourYuanSettings, rsfSettings, QString("Run7 - ActionList.txt")})
        QVERIFY2(files.contains(name), qPrintable(name));
    QCOMPARE(read(package() + "3.txt"), QByteArray("snapshot 3"));
    QCOMPARE(read(package() + rsfSettings), QByteArray("rsf"));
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

void TestHelperPackages::exportingAgainKeepsTheFirstSnapshots()
{
    helperWithSnapshots();
    exportNormal();
    write(ws() + "1.txt", "snapshot 1, later");
    exportNormal();
    QCOMPARE(read(package() + "1.txt"), QByteArray("snapshot 1"));
}

void TestHelperPackages::loadingThePackageBringsItsFilesBack()
{
    SAutoProcesser* helper = helperWithSnapshots();
    exportNormal();
    helper->close();
    write(package() + "4.txt", "snapshot 4");
    write(package() + "notes.txt", "not a step's");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A fresh helper holding one step of its own loads the package's three.
    SAutoProcesser* fresh = wb()->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(fresh);
    fresh->Load_ButtonClicked(
        m_env->writeFile("other/own.txt", "auto-process file\r\n1,Al-2,peak align,Al-1\r\n"));
    write(ws() + "stale.txt", "of another chain");
    fresh->Load_ButtonClicked(package() + "Run7 - ActionList.txt");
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
    write(folder + rsfSettings, "rsf");
    write(ws() + "stale.txt", "of another chain");
    SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
    helper->Load_ButtonClicked(
        m_env->writeFile("chain/steps.txt", "auto-process file\r\n1,Al-2,peak align,Al-1\r\n"));
    QCOMPARE(helper->steps().size(), 1);
    QVERIFY(!QFileInfo::exists(ws() + "stale.txt"));
    QVERIFY(!QFileInfo::exists(ws() + "1.txt"));
    QVERIFY(!QFileInfo::exists(ws() + rsfSettings));
}

QTEST_MAIN(TestHelperPackages)
#include "tst_helperpackages.moc"
