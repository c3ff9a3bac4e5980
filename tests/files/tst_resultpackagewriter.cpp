/*
 * Runs the three export actions of a real workbench and checks the packages they leave on disk. A
 * test fills the chart, arrows, history or helper as needed, queues the chosen file with the
 * scripted prompter and then triggers the action, which takes that answer. It then compares
 * messages, status bar text, folder entries and file contents. Besides full packages, the tests
 * cover missing curves, failed writes, a folder that cannot be made and the replacing of an
 * earlier package. The last test is about the offer to merge arrow data.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "features/alignmentprocedures.h"
#include "features/featurealignment.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The result packages of "File" > "Export", written into a temporary folder.
class TestResultPackageWriter : public WorkbenchTest
{
    Q_OBJECT
public:
    TestResultPackageWriter() : WorkbenchTest(cManager) {}

private slots:
    void normalPackageHoldsEveryFile();
    void negtiveSavesItsCurvesInListedOrder();
    void fourYuanCertainHoldsOneLineEnd();
    void missingCurvesEndTheExportBeforeAnythingIsMade_data();
    void missingCurvesEndTheExportBeforeAnythingIsMade();
    void failedWritesAreReportedAndTheExportGoesOn();
    void folderThatCannotBeMadeIsReported();
    void replaceRebuildsThePackageAndKeepsServiceArrows();
    void replaceRefusesAFolderWithoutThePlaceholder();
    void mergeOfferOnlyWhenActivated();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // Only the path: a test that needs the folder to exist makes it first.
    QString cases() const { return m_env->filePath("cases"); }
    // A file that cannot be opened reads as empty, so a missing file and an empty one look alike
    // here. Checks for absence use exists() instead.
    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Comparing the whole sorted list also catches files that should not be there. Capitals sort
    // before small letters, which is why "replace.txt" comes last in the expected lists.
    QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The texts of message calls only; file and button prompts are left out. An empty list means
    // that the export gave no warning.
    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Call& call : prompter()->callsOf("message"))
            texts << call.text;
        return texts;
    }
    // The curves share the same three points, since these tests tell them apart by name alone.
    void addCurves(const QStringList& names)
    {
        for (const QString& name : names)
            addCurve(wb(), name, {1, 2, 3}, {10, 20, 30});
    }
    // Fills the lists behind both arrow files. The arrow in exportArrowList ends up in
    // "ArrowLineData.json"; those in totalArrowList and totalYaxisList go to
    // "UserRevisedApiArrowData.json".
    void addArrows()
    {
        auto* user = new ArrowData(1, nullptr, "In-4", "Ga-1", QString());
        user->setStartKey(1);
        user->setEndKey(2);
        wb()->arrows()->exportArrowList.append(user);
        auto* service = new ArrowData(1, nullptr, "Al-MERGED", "Ga-1", QString());
        service->setArrowCreator("Qor");
        service->setStartKey(2);
        service->setEndKey(3);
        wb()->arrows()->totalArrowList.append(service);
        auto* yaxis = new ArrowData(1, nullptr, "Al-MERGED", "Ga-1", QString());
        yaxis->setArrowCreator("Qor");
        wb()->arrows()->totalYaxisList.append(yaxis);
    }
    // A helper with steps 1 and 2, their snapshots and one auto-saved
    // window file in the working space.
    void openHelperWithSnapshots()
    {
        SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
        // The last field of step 2 starts as "Ga-1". The export has to replace it with the path of
        // the analysis window file, while step 1 keeps its own.
        const QString chain = m_env->writeFile(
            "chain/steps.txt",
            "auto-process file\r\n1,In-4,a.u. align,Ga-1\r\n2,Path,Four Yuan Depth "
            "Calibration,Ga-1\r\n");
        helper->Load_ButtonClicked(chain);
        // File names are appended directly below, so this path has to end in a slash.
        const QString ws = wb()->getDummyPath();
        for (const char* name : {"1.txt", "2.txt"}) {
            QFile f(ws + QString(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("snapshot ") + name);
        }
        // The files close when they go out of scope, so their bytes are on disk before an export
        // copies them.
        QFile autoSaved(ws + "AutoSaved_FourYuanAnalysisWindow.json");
        QVERIFY(autoSaved.open(QIODevice::WriteOnly));
        autoSaved.write("{}");
    }
    // Sets one anchor curve with two pairs and six axis limits, the input of the history file.
    // Only variants that write a history use it.
    void setHistory()
    {
        QMap<QString, QMap<double, double>> history;
        history["Al-2"] = {{10.5, 12.25}, {300, 301.125}};
        wb()->featureAlignment().procedures().setAnchorsAlignHistory(history);
        // The limits are kept as typed: "1e6" appears unchanged in the file's line "Max:
        // 0,1e6,100", in the order X, Y, Y2.
        wb()->ui->lineEdit_Xaxis_max->setText("0");
        wb()->ui->lineEdit_Yaxis_max->setText("1e6");
        wb()->ui->lineEdit_Y2axis_max->setText("100");
        wb()->ui->lineEdit_Xaxis_min->setText("-1");
        wb()->ui->lineEdit_Yaxis_min->setText("2");
        wb()->ui->lineEdit_Y2axis_min->setText("3");
    }
    // The text before the first line end, which is the line of column names.
    QString headerOf(const QString& path) const
    {
        return QString::fromUtf8(read(path)).section("\r\n", 0, 0);
    }
    // Must match the curves the Normal variant requires; without one of them the export stops with
    // a warning.
    const QStringList normalCurves = {"Si-1", "Ga-1", "In-4", "Al-MERGED", "Mg-MERGED"};
};

void TestResultPackageWriter::normalPackageHoldsEveryFile()
{
    // "B-2" is not a required curve. It shows the difference between the two data files: it
    // belongs in "Total" and must be absent from "Certain".
    addCurves(normalCurves + QStringList{"B-2"});
    // A new helper starts the kept export arrows anew: it comes first.
    openHelperWithSnapshots();
    addArrows();
    setHistory();
    QDir().mkpath(cases());
    // The chosen name has two dots, yet the package is called "Run7", because the name ends at the
    // first one.
    prompter()->answerFile(cases() + "/Run7.final.txt");
    wb()->on_actionNormal_triggered();

    QCOMPARE(messages(), QStringList());
    const QString folder = cases() + "/Run7/";
    // The export ends by saying where the package went.
    QCOMPARE(wb()->ui->statusBar->currentMessage(), "Package saved in " + folder);
    QCOMPARE(entries(folder),
             QStringList({"1.txt", "2.txt", "AutoSaved_FourYuanAnalysisWindow.json",
                          "Run7 - ActionList.txt", "Run7 - AnchorsAlignHistory.txt",
                          "Run7 - ArrowLineData.json", "Run7 - Certain.txt", "Run7 - Total.txt",
                          "Run7 - UserRevisedApiArrowData.json", "replace.txt"}));
    // The history as one exact text: the limits come first, then one line per curve with its pairs
    // as "10.5, 12.25; 300, 301.125; ".
    QCOMPARE(read(folder + "Run7 - AnchorsAlignHistory.txt"),
             QByteArray("actions process history file\r\n\nMax: 0,1e6,100\r\n"
                        "Min: -1,2,3\r\n\r\nAl-2: 10.5, 12.25; 300, 301.125; \r\n"));
    QCOMPARE(read(folder + "replace.txt"), QByteArray("dummy File"));
    QCOMPARE(read(folder + "1.txt"), QByteArray("snapshot 1.txt"));
    QCOMPARE(read(folder + "AutoSaved_FourYuanAnalysisWindow.json"), QByteArray("{}"));
    // The auto-saved window file is moved into the package and not just copied, so it has to be
    // gone from the working space.
    QVERIFY(!QFileInfo::exists(wb()->getDummyPath() + "AutoSaved_FourYuanAnalysisWindow.json"));

    const QString certain = headerOf(folder + "Run7 - Certain.txt");
    for (const QString& name : normalCurves)
        QVERIFY2(certain.contains(name), qPrintable(certain));
    QVERIFY(!certain.contains("B-2"));
    QVERIFY(headerOf(folder + "Run7 - Total.txt").contains("B-2"));

    // The service file holds its two lists under separate keys, one arrow in each, and keeps the
    // creator set on the arrow.
    const QJsonObject service =
        QJsonDocument::fromJson(read(folder + "Run7 - UserRevisedApiArrowData.json")).object();
    QCOMPARE(service["type"].toString(), QString("arrowList"));
    QCOMPARE(service["arrowList"].toArray().size(), 1);
    QCOMPARE(service["arrowList"].toArray()[0].toObject()["arrowCreator"].toString(),
             QString("Qor"));
    QCOMPARE(service["YaxisList"].toArray().size(), 1);
    // The user's arrow is recognised by its start curve "In-4"; the service arrow starts at
    // "Al-MERGED".
    const QJsonObject user =
        QJsonDocument::fromJson(read(folder + "Run7 - ArrowLineData.json")).object();
    QCOMPARE(user["arrowList"].toArray()[0].toObject()["startCurve"].toString(), QString("In-4"));

    // The action list points the analysis step at the package's copy.
    const QString actionList = QString::fromUtf8(read(folder + "Run7 - ActionList.txt"));
    QVERIFY2(actionList.startsWith("auto-process file\r\n1,In-4,a.u. align,Ga-1\r\n"
                                   "2,Path,Four Yuan Depth Calibration," +
                                   folder + "AutoSaved_FourYuanAnalysisWindow.json\r\n"),
             qPrintable(actionList));
    // The export also leaves the chart tidy: the point tracer is hidden and no graph stays
    // selected.
    QVERIFY(!wb()->mPointTracer->visible());
    for (QCPGraph* graph : wb()->plotGraphs())
        QVERIFY(!graph->selected());
}

void TestResultPackageWriter::negtiveSavesItsCurvesInListedOrder()
{
    const QStringList negtive = {"H-MERGED",  "C-MERGED", "O-MERGED", "Mg-MERGED", "Al-MERGED",
                                 "Si-MERGED", "N-I",      "Ga-1",     "In-4"};
    QStringList chartOrder = negtive;
    // The curves go into the chart in reverse, so the listed order in the file cannot come from
    // the chart's own order.
    std::reverse(chartOrder.begin(), chartOrder.end());
    addCurves(chartOrder);
    setHistory();
    prompter()->answerFile(cases() + "/Neg.txt");
    QDir().mkpath(cases());
    wb()->on_actionNegtive_triggered();
    QCOMPARE(messages(), QStringList());
    const QString folder = cases() + "/Neg/";
    // A history was set above, so the file is absent because of the variant and not for lack of
    // data.
    QVERIFY(!QFileInfo::exists(folder + "Neg - AnchorsAlignHistory.txt"));
    const QStringList columns = headerOf(folder + "Neg - Certain.txt").split('\t');
    // Collects the curve names in column order. A heading may hold more than the name, hence
    // startsWith(), and a curve with several columns is counted once, at its first.
    QStringList named;
    for (const QString& column : columns)
        for (const QString& name : negtive)
            if (column.startsWith(name) && !named.contains(name))
                named << name;
    QCOMPARE(named, negtive);
    // No arrows were added and no helper was opened, so the package has no arrow files, action
    // list or snapshots.
    QCOMPARE(entries(folder), QStringList({"Neg - Certain.txt", "Neg - Total.txt", "replace.txt"}));
}

void TestResultPackageWriter::fourYuanCertainHoldsOneLineEnd()
{
    // This variant requires no curve, so a single curve with any name is enough to export.
    addCurves({"B-1"});
    // These entries are the source of "AnalysisWindowData.json". The export empties the array once
    // they are written, as checked below.
    wb()->quantitativeAnalysisWindowJsonArray =
        QJsonArray{QJsonObject{{"type", "Quantitative Analysis"}}};
    QDir().mkpath(cases());
    prompter()->answerFile(cases() + "/Four.txt");
    wb()->on_actionFour_Yuan_triggered();
    QCOMPARE(messages(), QStringList());
    const QString folder = cases() + "/Four/";
    // With no curves listed for this variant, the file is a single line end and nothing else.
    QCOMPARE(read(folder + "Four - Certain.txt"), QByteArray("\r\n"));
    QVERIFY(QFileInfo(folder + "Four - AnalysisWindowData.json").size() > 0);
    QVERIFY(wb()->quantitativeAnalysisWindowJsonArray.isEmpty());
    // An empty history writes no history file.
    QVERIFY(!QFileInfo::exists(folder + "Four - AnchorsAlignHistory.txt"));
}

// The required curves are looked up first: no folder, no file, and one
// warning that names every missing curve.
void TestResultPackageWriter::missingCurvesEndTheExportBeforeAnythingIsMade_data()
{
    // The warning lists missing curves in the variant's own order, not the chart's. In the second
    // row "Si-1" opens the Normal list and "Mg-MERGED" closes it, so both ends are checked.
    QTest::addColumn<bool>("negtive");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QString>("warning");
    QTest::newRow("Normal, one missing")
        << false << QStringList{"Si-1", "Ga-1", "Al-MERGED", "Mg-MERGED"}
        << "cannot find curve: In-4";
    QTest::newRow("Normal, the first and the last missing")
        << false << QStringList{"Ga-1", "In-4", "Al-MERGED"}
        << "cannot find curve: Si-1, Mg-MERGED";
    QTest::newRow("Negtive, several missing")
        << true << QStringList{"H-MERGED", "C-MERGED", "O-MERGED", "Si-MERGED", "Ga-1", "In-4"}
        << "cannot find curve: Mg-MERGED, Al-MERGED, N-I";
}

void TestResultPackageWriter::missingCurvesEndTheExportBeforeAnythingIsMade()
{
    QFETCH(bool, negtive);
    QFETCH(QStringList, curves);
    QFETCH(QString, warning);
    addCurves(curves);
    // Arrows and a history are there to be saved, so an export that went on past the warning would
    // leave files behind.
    addArrows();
    setHistory();
    QDir().mkpath(cases());
    prompter()->answerFile(cases() + "/Run7.txt");
    if (negtive)
        wb()->on_actionNegtive_triggered();
    else
        wb()->on_actionNormal_triggered();
    // One message holds all the missing names; a warning for each curve would make this list
    // longer.
    QCOMPARE(messages(), QStringList{warning});
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // The test made this folder itself, so an empty listing shows that the export added neither
    // file nor folder.
    QCOMPARE(entries(cases()), QStringList());
}

void TestResultPackageWriter::failedWritesAreReportedAndTheExportGoesOn()
{
    addCurves(normalCurves);
    addArrows();
    // Folders where files should be: no write can replace them, root or not.
    QVERIFY(QDir().mkpath(cases() + "/Run7/Run7 - UserRevisedApiArrowData.json"));
    QVERIFY(QDir().mkpath(cases() + "/Run7/replace.txt"));
    prompter()->answerFile(cases() + "/Run7.txt");
    wb()->on_actionNormal_triggered();
    // The same text is expected twice although only one arrow file is blocked;
    // "ArrowLineData.json" is checked below as a file that was written.
    const QString arrowFailure =
        "File cannot be saved (in func: ArrowList::saveArrowData_inJsonFormat)";
    QCOMPARE(messages(), QStringList({arrowFailure, arrowFailure,
                                      "File cannot be saved:\n" + cases() + "/Run7/replace.txt"}));
    // The files beside the blocked ones must still be written: a failure is reported and the
    // remaining steps go on.
    QVERIFY(QFileInfo(cases() + "/Run7/Run7 - Total.txt").isFile());
    QVERIFY(QFileInfo(cases() + "/Run7/Run7 - ArrowLineData.json").isFile());
    // The final text changes to "incomplete" after a failure, so the status bar does not claim a
    // full package.
    QCOMPARE(wb()->ui->statusBar->currentMessage(),
             "Package saved, incomplete, in " + cases() + "/Run7/");
}

void TestResultPackageWriter::folderThatCannotBeMadeIsReported()
{
    // The required curves have to be present, since they are checked before the folder is made;
    // otherwise this test would end at that warning.
    addCurves(normalCurves);
    // A plain file stands where a parent folder is needed, so "blocker/Run7/" cannot be created.
    m_env->writeFile("cases/blocker", "a file, not a folder");
    prompter()->answerFile(cases() + "/blocker/Run7.txt");
    wb()->on_actionNormal_triggered();
    QCOMPARE(messages(),
             QStringList{"The package folder cannot be made:\n" + cases() + "/blocker/Run7/"});
}

void TestResultPackageWriter::replaceRebuildsThePackageAndKeepsServiceArrows()
{
    // The first export makes a genuine package with its placeholder, which the second one needs in
    // order to replace it.
    addCurves(normalCurves);
    addArrows();
    QDir().mkpath(cases());
    prompter()->answerFile(cases() + "/Run7.txt");
    wb()->on_actionNormal_triggered();
    // A stray file that no export writes. It has to vanish, which shows that the folder is rebuilt
    // and not just written over.
    m_env->writeFile("cases/Run7/old notes.txt", "old");

    // Chosen in capitals although the export wrote "replace.txt": the placeholder is recognised
    // without regard to case.
    prompter()->answerFile(cases() + "/Run7/REPLACE.TXT");
    wb()->on_actionNormal_triggered();
    QCOMPARE(messages(), QStringList());
    const QString folder = cases() + "/Run7/";
    QVERIFY(!QFileInfo::exists(folder + "old notes.txt"));
    QCOMPARE(entries(folder),
             QStringList({"Run7 - ArrowLineData.json", "Run7 - Certain.txt", "Run7 - Total.txt",
                          "Run7 - UserRevisedApiArrowData.json", "replace.txt"}));
    // The kept file's statistics carry over: two saves, two time stamps.
    const QJsonObject service =
        QJsonDocument::fromJson(read(folder + "Run7 - UserRevisedApiArrowData.json")).object();
    // One time stamp would mean that the old file was lost with its folder and the statistics
    // began anew.
    QCOMPARE(service["arrowStatistics"].toObject()["time"].toObject()["timeStamp"].toArray().size(),
             2);
    // The working space must not keep a copy of the service arrow file after the rebuild.
    QVERIFY(!QFileInfo::exists(wb()->getDummyPath() + "Run7 - UserRevisedApiArrowData.json"));
}

void TestResultPackageWriter::replaceRefusesAFolderWithoutThePlaceholder()
{
    addCurves(normalCurves);
    // The name fits the placeholder but the content does not, so the folder may be the user's own
    // and must survive with both files.
    m_env->writeFile("cases/notes/replace.txt", "my notes");
    m_env->writeFile("cases/notes/keep.txt", "keep");
    prompter()->answerFile(cases() + "/notes/replace.txt");
    wb()->on_actionNormal_triggered();
    QCOMPARE(messages(), QStringList{cases() + "/notes/replace.txt is not the placeholder of a "
                                               "result package, so its folder is not replaced."});
    QCOMPARE(entries(cases() + "/notes"), QStringList({"keep.txt", "replace.txt"}));
    // Checks that no new package folder was made next to the refused one.
    QCOMPARE(entries(cases()), QStringList{"notes"});
}

void TestResultPackageWriter::mergeOfferOnlyWhenActivated()
{
    // Without arguments there is no prompt; the offer needs both a file name and true as second
    // argument.
    wb()->askUserForMergingArrowData();
    QVERIFY(prompter()->calls.isEmpty());
    // Calls the slot by name with the file alone, as a connection that passes one string would. It
    // must be found in that form and still ask nothing.
    QVERIFY(
        QMetaObject::invokeMethod(wb(), "askUserForMergingArrowData", Q_ARG(QString, "x.json")));
    QVERIFY(prompter()->calls.isEmpty());
    // The answer is queued first because the next call opens the prompt and takes it at once.
    prompter()->answerButton(QMessageBox::No);
    wb()->askUserForMergingArrowData("x.json", true);
    QCOMPARE(prompter()->calls.size(), 1);
    QCOMPARE(prompter()->calls[0].text,
             QString("Merging arrow line data can accumulate your effort and increase accuracy."));
    QCOMPARE(prompter()->calls[0].informativeText,
             QString("Would you like to merge this arrow line data to another one?"));
}

// The workbench is made of widgets, so this test needs the full application object.
QTEST_MAIN(TestResultPackageWriter)
#include "tst_resultpackagewriter.moc"
