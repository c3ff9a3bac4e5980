/*
 * Drives the developer tools on a whole workbench window and checks what they leave behind: files,
 * messages, the clipboard, a database row, and the window's curves and arrows. Qt Test runs init
 * and cleanup around each test function and each data row, so a test starts with a new environment
 * and a new window. Answers to file dialogs are given to the scripted prompter before the call
 * that asks for them, and messages() is read afterwards. The batch tests write a case folder
 * holding a curve file and an action list, run saveAPI_Result_In_PNG on its parent folder and
 * compare the resulting file names, which carry the outcome of the case.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "service/alignmentservice.h"
#include "service/developertools.h"
#include "service/fakepanel.h"
#include "service/talvik88p2p.h"
#include "service/usagerecordstore.h"
#include "app/workbenchdeveloperhost.h"
#include "support/alprofiles.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/standinprocess.h"
#include "support/testenvironment.h"

// The developer tools of the main window: nothing at all in the delivered
// build, and with the release flag clear the request dump, the waits, the
// rewind chain, the listings, the usage record and the batches, the service
// batch against the real stand-in service.
class TestDeveloperTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void deliveredBuildDoesNothing();
    void keyZeroWritesTheRequestOfAllCurves();
    void earlierArrowReader_data();
    void earlierArrowReader();
    void earlierRequestBuilder();
    void dbTestInsertsTheTestRow();
    void serviceWaitIsBounded();
    void dieSecZeroHandlesNoEvents();
    void rewoundFilesGoIntoThePresetTree();
    void requestBatchWritesBesideOrIntoAFolder();
    void statisticsReportRefreshesTheStartTime();
    void statisticsReportEndsAtAStartFileWithoutArrowFile();
    void rewindTreeAndPictures();
    void serviceBatchAgainstTheStandin();
    void serviceBatchWithTheHelpersPanel_data();
    void serviceBatchWithTheHelpersPanel();
    void serviceBatchRefusesAnUnknownCreator();
    void serviceBatchWithoutPanelFailsTheCase();

private:
    // Looked up through m_wb on each call, so it stays right when a test swaps the workbench, as
    // deliveredBuildDoesNothing does.
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // Each call makes a new object, so fields such as batchOutputFolder or serviceWaitLimitMs do
    // not carry over from one call to the next. A test that sets them must keep the returned
    // pointer.
    std::unique_ptr<DeveloperTools> tools()
    {
        auto t = std::make_unique<DeveloperTools>(std::make_unique<WorkbenchDeveloperHost>(*wb()),
                                                  false);
        // Two minutes in place of the configured limit, which is a quarter of an hour by default,
        // so a service that never answers does not hold a test for that long.
        t->serviceWaitLimitMs = 120000;
        return t;
    }
    // The texts come in the order they were shown and pile up over the test. After a second run,
    // either look at last() or clear prompter()->calls first.
    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Call& call : prompter()->callsOf("message"))
            texts << call.text;
        return texts;
    }
    // Lists folders as well as files, with paths relative to the given folder, so an empty folder
    // left behind shows up too. Names are compared, not contents; a folder that does not exist
    // gives an empty list.
    QStringList everyFile(const QString& folder) const
    {
        QStringList files;
        QDir dir(folder);
        for (const QFileInfo& e : dir.entryInfoList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            files << dir.relativeFilePath(e.filePath());
            if (e.isDir())
                for (const QString& inner : everyFile(e.filePath()))
                    files << e.fileName() + "/" + inner;
        }
        // The recursion puts a folder's contents right after the folder, which is not plain string
        // order. With a folder a holding x and a file a.txt, the walk gives a, a/x, a.txt, while
        // sorting gives a, a.txt, a/x because the dot comes before the slash. Expected lists must
        // be written in the sorted order.
        files.sort();
        return files;
    }
    // Two measurements of Al, In, Ga and C saved as one curve text file.
    QString writeCaseCurves(const QString& relative)
    {
        const QString path = m_env->filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        const LayerStack stack;
        // Only the offset is set, so the second set of curves has a shift against the first for an
        // alignment to work on. The measurement number ends up in the curve names: Al-1 and In-1
        // from the first, Al-2 and In-2 from the second.
        Measurement m2;
        m2.offset = 23.4;
        addMeasurement(wb(), "1", stack, Measurement(), {"Al", "In", "Ga", "C"});
        addMeasurement(wb(), "2", stack, m2, {"Al", "In", "Ga", "C"});
        wb()->saveAllGraphs_withFormat(fTxt, path);
        // Leaves the window empty, so that curves found there later can only come from the tool
        // under test opening the file itself.
        wb()->on_actionRemove_ALL_triggered();
        return path;
    }
    // Gives every name the same three points, for tests that care about names and files and not
    // about shapes. It ends with an empty window, so a test that needs curves on the chart must
    // add them after this call.
    QString writeCurves(const QString& relative, const QStringList& names)
    {
        for (const QString& name : names)
            addCurve(wb(), name, {10, 20, 30}, {1e17, 2e17, 3e17});
        const QString path = m_env->filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        wb()->saveAllGraphs_withFormat(fTxt, path);
        wb()->on_actionRemove_ALL_triggered();
        return path;
    }
    // A file that cannot be opened reads as no bytes, which parses to an empty JSON object. The
    // checks on sizes and fields that follow then fail, so a missing file does not need a check of
    // its own.
    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before m_wb so that, as members are destroyed in reverse order, the window goes
    // before the environment it runs in. cleanup keeps the same order.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

namespace {

// The stand-in on free ports, ending by itself after four minutes.
class DeveloperStandin : public StandinProcess
{
public:
    // The knobs are handed on as command-line options, for example --fail with a message as its
    // value. The 240 seconds outlast the 60-second waits that the batch tests allow.
    explicit DeveloperStandin(const QStringList& knobs = {})
        : StandinProcess(QStringLiteral(ALIGN_STANDIN), knobs, 240)
    {
    }
};

// A panel that only hears the progress: none of the batch's hooks.
class BarePanel : public QObject, public ServicePanel
{
    Q_OBJECT
    Q_INTERFACES(ServicePanel)
public:
    void setApiProgressBarState(QString, int) override {}
    void setApiRespondLabelText(QString, int) override {}
    void setApiRespondTimeLabelText(QString, int) override {}
    bool isBatchMode() const override { return false; }
    void addFailedStep(int, QString) override {}
};

} // namespace

// The environment holds the settings file and the case folders, so it has to stand before the
// window is built.
void TestDeveloperTools::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_wb = std::make_unique<TestWorkbench>(cManager);
}

void TestDeveloperTools::cleanup()
{
    m_wb.reset();
    m_env.reset();
}

// Keys and calls by name alike: no dialog, no message, no file.
void TestDeveloperTools::deliveredBuildDoesNothing()
{
    // This test calls the window's own slots instead of tools(), whose flag is always clear, so
    // the build itself decides whether they act.
    if (!isReleaseBuild)
        QSKIP("a debug build runs the developer tools");
    // Replaces the manager window from init with a customer's. The new window is built before the
    // assignment destroys the old one, so the two exist side by side for a moment.
    m_wb = std::make_unique<TestWorkbench>(cCustomer);
    const QString cases = m_env->filePath("cases");
    const QString curves = writeCurves("cases/Run7/1.txt", {"Al-1", "Si-1"});
    m_env->writeFile("cases/Run7/Run7 - ActionList.txt", "auto-process file\r\n");
    addCurve(wb(), "Al-1", {1, 2}, {3, 4});
    // Taken after all the fixtures are written and before the first key, so any later difference
    // is the work of a tool.
    const QStringList before = everyFile(m_env->path());

    // The digit keys have the codes of their characters, so QChar(key) gives the matching text:
    // Key_5 is 0x35, which is the character 5. sendEvent delivers at once, so whatever a key set
    // off has happened when the loop ends.
    for (int key : {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_7, Qt::Key_8, Qt::Key_9}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        QCoreApplication::sendEvent(wb(), &press);
    }
    // invokeMethod returns false when the window has no invokable method of that name, so this
    // also pins the names themselves: renaming a slot breaks the test, and the failure message
    // tells which one.
    for (const char* slot :
         {"press_key_0", "press_key_1", "press_key_7", "press_key_8", "press_key_9", "test",
          "buildRewindArrowDataAndCoppespondingFolderStructure",
          "createRewindArrowDirectoryStructure", "moveRewindedArrowDataToPresetDirectory",
          "printStatisticsResult", "updateTimeRecord"})
        QVERIFY2(QMetaObject::invokeMethod(wb(), slot), slot);
    // Starts with a text no tool returns, so the empty answer must have been written by the call
    // and is not just the variable's initial state.
    QString reply = "not called";
    QVERIFY(QMetaObject::invokeMethod(wb(), "DBTest", Q_RETURN_ARG(QString, reply)));
    QCOMPARE(reply, QString());
    QVERIFY(QMetaObject::invokeMethod(wb(), "dieUntilAPIReady", Q_RETURN_ARG(QString, reply)));
    QCOMPARE(reply, QString());
    QVERIFY(
        QMetaObject::invokeMethod(wb(), "printScreenAlignTask_byActionId", Q_ARG(QString, curves)));
    QVERIFY(QMetaObject::invokeMethod(wb(), "generateRequestJsonFile",
                                      Q_ARG(QList<QString>, QList<QString>{cases})));
    QVERIFY(QMetaObject::invokeMethod(wb(), "saveAPI_Result_In_PNG",
                                      Q_ARG(QStringList, QStringList{"Pruv"}),
                                      Q_ARG(QStringList, QStringList{cases})));
    QVERIFY(QMetaObject::invokeMethod(wb(), "printFileName_byRandomTargetList",
                                      Q_ARG(QList<QString>, QList<QString>{cases}),
                                      Q_ARG(QList<int>, QList<int>{1})));
    QVERIFY(QMetaObject::invokeMethod(wb(), "dieSec", Q_ARG(int, 30)));
    // A non-null marker for the same purpose as the text in reply. It is compared with nullptr and
    // must never be dereferenced.
    ArrowData* arrow = reinterpret_cast<ArrowData*>(1);
    // The type given to Q_RETURN_ARG and Q_ARG is matched by name against the slot's signature, so
    // it must be spelled as declared there. The extra parentheses around the JSON object are
    // needed because the preprocessor splits macro arguments at commas inside braces.
    QVERIFY(QMetaObject::invokeMethod(
        wb(), "createArrowData_byTalvik88JsonObject", Q_RETURN_ARG(ArrowData*, arrow),
        Q_ARG(QJsonObject, (QJsonObject{{"startCurve", "Al-2"}, {"endCurve", "Al-1"}}))));
    QCOMPARE(arrow, nullptr);
    QJsonObject request{{"not", "called"}};
    QVERIFY(QMetaObject::invokeMethod(wb(), "getTalvik88RequestObj",
                                      Q_RETURN_ARG(QJsonObject, request)));
    QCOMPARE(request, QJsonObject());

    // Counts every kind of call to the prompter, file dialogs included, and not only the messages.
    QCOMPARE(prompter()->calls.size(), 0);
    QCOMPARE(everyFile(m_env->path()), before);
    QCOMPARE(curveNames(wb()), QStringList{"Al-1"});
    QVERIFY(wb()->autoProcessorList.isEmpty());
    // The counting helpers change nothing and answer as ever.
    int count = -1;
    // Called on the same delivered window, so this helper must answer whatever the build is. The
    // count starts at -1, which the expected 2 cannot be confused with.
    QVERIFY(QMetaObject::invokeMethod(wb(), "getDeleteCount_ofTwoList", Q_RETURN_ARG(int, count),
                                      Q_ARG(QList<int>, (QList<int>{1, 2, 2, 5})),
                                      Q_ARG(QList<int>, (QList<int>{2, 3}))));
    QCOMPARE(count, 2);
}

void TestDeveloperTools::keyZeroWritesTheRequestOfAllCurves()
{
    addCurve(wb(), "Al-1", {1, 2}, {3, 4});
    addCurve(wb(), "Si-2", {1, 2, 3}, {5, 6, 7});
    tools()->press_key_0();
    const QJsonObject written =
        QJsonDocument::fromJson(read(m_env->filePath("request.json"))).object();
    // The expected object comes from the client itself, so this test follows changes in the
    // request format. The size check after it rules out that the two sides agree only because both
    // are empty.
    QCOMPARE(written, wb()->getTalvik88P2P()->getTalvik88RequestObj(wb()->getAllCurves()));
    QCOMPARE(written["requestData"].toObject()["curveList"].toArray().size(), 2);
}

// The earlier reader of a reply's arrow object: seven keys, the names as
// they stand, the chart's main axes, action id 0 and a new arrow's creator.
void TestDeveloperTools::earlierArrowReader_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("fields");
    // The end position has three numbers, and the expected end is 10 and 2e+17: the key is read
    // from the first element and the value from the last, not from the second. The creator, its
    // colour and the action id in the object must leave no trace, hence 0 and N/A after the bar.
    QTest::newRow("every key") << QJsonObject{{"startCurve", "Al-2"},
                                              {"endCurve", "Al-1"},
                                              {"startPos", QJsonArray{12.5, 3e17}},
                                              {"endPos", QJsonArray{10, 7, 2e17}},
                                              {"matchScore", 2.5},
                                              {"deduped", true},
                                              {"arrowSource", "dtw"},
                                              {"arrowCreator", "RoRuz"},
                                              {"creatorColor", "#e65c00"},
                                              {"actionId", 4}}
                               << true << "12.5 3e+17 10 2e+17 Al-2 Al-1 2.5 1 dtw | 0 N/A";
    // With one number in startPos, the first and the last element are the same, so key and value
    // both read 5. The absent endPos gives 0 0. Absent texts are empty and leave two spaces in a
    // row in the expected string.
    QTest::newRow("missing keys read as nothing")
        << QJsonObject{{"startCurve", "Al-2"}, {"startPos", QJsonArray{5}}} << true
        << "5 5 0 0 Al-2  0 0  | 0 N/A";
    // An arrow needs two different curve names. With no names at all both are empty and therefore
    // equal, so the next row gives no arrow either.
    QTest::newRow("same curve at both ends")
        << QJsonObject{{"startCurve", "Al-1"}, {"endCurve", "Al-1"}} << false << "";
    QTest::newRow("no names at all") << QJsonObject{{"startPos", QJsonArray{1, 2}}} << false << "";
}

void TestDeveloperTools::earlierArrowReader()
{
    QFETCH(QJsonObject, object);
    QFETCH(bool, made);
    QFETCH(QString, fields);
    // A mapping table of the service does not touch the names.
    wb()->alignmentService()->apiToLocalTable = QJsonObject{{"Al-2", "Si-9"}};
    // Follows the change of the table for client 0. A reader that used the mapping would return
    // Si-9 where the rows expect Al-2.
    wb()->setTalvik88APIMappingTable(0);
    // The caller owns the arrow it gets, so the unique_ptr deletes it; a refused object comes back
    // as null.
    std::unique_ptr<ArrowData> arrow(tools()->createArrowData_byTalvik88JsonObject(object));
    QCOMPARE(arrow != nullptr, made);
    if (!arrow)
        return;
    // One string for all fields, so a mismatch shows the whole arrow at once. Numbers use the
    // default six digits, which turns 3e17 into 3e+17, and booleans print as 1 or 0.
    const QString read = QStringList{QString::number(arrow->getStartKey()),
                                     QString::number(arrow->getStartValue()),
                                     QString::number(arrow->getEndKey()),
                                     QString::number(arrow->getEndValue()),
                                     arrow->getStartCurveName(),
                                     arrow->getEndCurveName(),
                                     QString::number(arrow->getMatchScore()),
                                     QString::number(arrow->isDeduped()),
                                     arrow->getArrowSource(),
                                     "|",
                                     QString::number(arrow->getActionId()),
                                     arrow->getArrowCreator()}
                             .join(' ');
    QCOMPARE(read, fields);
    // Compared with a newly made arrow instead of a fixed colour, so the test holds if the default
    // changes and still fails when creatorColor from the object is taken over.
    QCOMPARE(arrow->getCreatorColor(), ArrowData(0, nullptr, "", "", "").getCreatorColor());
    QCustomPlot* plot = wb()->getCustomPlot();
    QCOMPARE(arrow->getStartKeyAxis(), plot->xAxis);
    QCOMPARE(arrow->getStartValueAxis(), plot->yAxis);
    QCOMPARE(arrow->getEndKeyAxis(), plot->xAxis);
    QCOMPARE(arrow->getEndValueAxis(), plot->yAxis);
}

// The earlier request: every curve in chart order under its name as shown,
// no "isInLogAxis", reference lines left out.
void TestDeveloperTools::earlierRequestBuilder()
{
    // An empty chart still gives the full frame with an empty curveList, not an empty object.
    QCOMPARE(tools()->getTalvik88RequestObj(),
             QJsonObject({{"requestData", QJsonObject{{"curveList", QJsonArray()}}}}));
    addCurve(wb(), "Al-2", {1, 2}, {3e17, 4e17});
    addCurve(wb(), "Si-1", {0.5}, {7});
    // The logarithmic axis and the name mapping are both set before the request is built, since
    // these are the two things the earlier request ignores and the client's own request carries.
    wb()->getCustomPlot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
    wb()->alignmentService()->localToApiTable = QJsonObject{{"Al-2", "Al-1"}};
    wb()->setTalvik88APIMappingTable(0);
    const QJsonObject expected{
        {"requestData",
         QJsonObject{
             {"curveList",
              QJsonArray{QJsonObject{{"curveData", QJsonObject{{"x", QJsonArray{1, 2}},
                                                               {"y", QJsonArray{3e17, 4e17}}}},
                                     {"name", "Al-2"}},
                         QJsonObject{{"curveData",
                                      QJsonObject{{"x", QJsonArray{0.5}}, {"y", QJsonArray{7}}}},
                                     {"name", "Si-1"}}}}}}};
    // Comparing JSON objects disregards the order of keys, but arrays compare element by element,
    // so this also checks that Al-2 comes before Si-1.
    QCOMPARE(tools()->getTalvik88RequestObj(), expected);
    // The client's own request maps the name and tells the axis.
    const QJsonObject own = wb()->getTalvik88P2P()->getTalvik88RequestObj(wb()->getAllCurves());
    const QJsonObject first = own["requestData"].toObject()["curveList"].toArray()[0].toObject();
    QCOMPARE(first["name"].toString(), QString("Al-1"));
    QCOMPARE(first["isInLogAxis"].toBool(), true);
}

// The inner block is there for the end of the test: the database handle, the query and the store
// must be gone before removeDatabase, or Qt warns that the connection is still in use and its
// queries stop working.
void TestDeveloperTools::dbTestInsertsTheTestRow()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_developertools");
        db.setDatabaseName(m_env->filePath("usage.sqlite"));
        QVERIFY(db.open());
        QSqlQuery(db).exec("CREATE TABLE TimeRecord (filePath TEXT, openDatetime TEXT, "
                           "saveDatetime TEXT, funcName TEXT, ver TEXT, userCharacter TEXT)");
        SqlUsageRecordStore store("tst_developertools");
        auto t = tools();
        // The tools hold a plain pointer to the store. The store is declared before t and is
        // therefore destroyed after it.
        t->usageRecordStore = &store;
        QCOMPARE(t->DBTest(), QString("done"));
        QSqlQuery row(db);
        QVERIFY(row.exec("SELECT openDatetime, saveDatetime, funcName, ver, userCharacter FROM "
                         "TimeRecord"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QString("04-20-2020 10:17:30"));
        QCOMPARE(row.value(1).toString(), QString("04-22-2020 10:17:30"));
        QCOMPARE(row.value(2).toString(), QString("TEST"));
        QCOMPARE(row.value(3).toString(), QString("v.0.0.0"));
        // The window was built for cManager, so this value belongs to the test row and is not the
        // role of the running user.
        QCOMPARE(row.value(4).toString(), QString("cCustomer"));
        db.close();
    }
    QSqlDatabase::removeDatabase("tst_developertools");
}

void TestDeveloperTools::serviceWaitIsBounded()
{
    auto t = tools();
    // Nothing sets isAPIReady in this part, so the wait must run out and report it in its return
    // value.
    t->serviceWaitLimitMs = 300;
    QCOMPARE(t->dieUntilAPIReady(), QString("fail__API timeout"));

    t->serviceWaitLimitMs = 120000;
    // The timer can fire only while the wait handles events, so the result done shows that the
    // wait keeps the event loop going. It also sets the flag after the wait was called, not
    // before.
    QTimer::singleShot(0, wb(), [this]() { wb()->alignmentService()->isAPIReady = true; });
    QCOMPARE(t->dieUntilAPIReady(), QString("done"));
    // A successful wait takes the flag down again. If it stayed up, the wait of the next case
    // would end before that case had its answer.
    QVERIFY(!wb()->alignmentService()->isAPIReady);

    // The default limit is a quarter of an hour, and a setting changes it.
    const auto configuredLimit = [this]() {
        return DeveloperTools(std::make_unique<WorkbenchDeveloperHost>(*wb()), false)
            .serviceWaitLimitMs;
    };
    QCOMPARE(configuredLimit(), qint64(15 * 60000));
    // A second environment takes over the settings lookup from here on. Half a minute is 0.5 *
    // 60000 = 30000 milliseconds, so fractions of a minute count.
    TestEnvironment otherSettings;
    otherSettings.writeFile("tessaline.ini", "[developer]\nserviceWaitMinutes=0.5\n");
    QCOMPARE(configuredLimit(), qint64(30000));
}

void TestDeveloperTools::dieSecZeroHandlesNoEvents()
{
    bool handled = false;
    // Queued for the next round of the event loop, so handled tells whether dieSec let events
    // through: not for zero seconds, but within the one second that follows.
    QTimer::singleShot(0, wb(), [&handled]() { handled = true; });
    tools()->dieSec(0);
    QVERIFY(!handled);
    tools()->dieSec(1);
    QVERIFY(handled);
}

void TestDeveloperTools::rewoundFilesGoIntoThePresetTree()
{
    auto t = tools();
    // Called before a preset folder is set, to get the message that names the missing setting.
    t->moveRewindedArrowDataToPresetDirectory();
    QCOMPARE(messages(), QStringList{"No preset rewind folder is set: presetRewindFolder under "
                                     "[developer] in the settings file."});

    const QString preset = m_env->filePath("preset/tree");
    // The target folder is made beforehand. The name rewind_CaseA-12 II ArrowLineData.json loses
    // its prefix, its first two words become the folders CaseA-12/II, and the file lands there as
    // II ArrowLineData.json.
    QVERIFY(QDir().mkpath(preset + "/CaseA-12/II"));
    const QString rewound = m_env->writeFile("step1/rewind_CaseA-12 II ArrowLineData.json", "{}");
    // Read as folders, this name would lead to preset/tree/../tree, which exists. The file
    // therefore stays out because of the two dots in its name and not because a folder is lacking.
    const QString outward = m_env->writeFile("step1/rewind_.. tree escaped.json", "{}");
    // Lacks the rewind_ prefix and is passed over, although its folders exist in the preset tree.
    const QString plain = m_env->writeFile("step1/CaseA-12 II other.json", "{}");
    prompter()->answerFiles({rewound, outward, plain});
    t->presetRewindFolder = preset;
    t->moveRewindedArrowDataToPresetDirectory();
    QCOMPARE(prompter()->callsOf("openFiles").last().title,
             QString("Select RewindedAroowData created from Step1 Folder"));
    QCOMPARE(messages().last(), QString("Step3 Done"));
    QCOMPARE(everyFile(m_env->filePath("preset")),
             QStringList({"tree", "tree/CaseA-12", "tree/CaseA-12/II",
                          "tree/CaseA-12/II/II ArrowLineData.json"}));
}

void TestDeveloperTools::requestBatchWritesBesideOrIntoAFolder()
{
    const QString curves = writeCurves("src/Run7/1.txt", {"Al-1", "Si-1"});
    m_env->writeFile("src/No curves/notes.txt", "x");
    // With an empty output folder the request goes next to its curve file and takes that file's
    // name: 1.txt gives 1_request.json. The folder without curves is passed over without a
    // message.
    tools()->generateRequestJsonFile({m_env->filePath("src")}, QString());
    const QJsonObject beside =
        QJsonDocument::fromJson(read(m_env->filePath("src/Run7/1_request.json"))).object();
    QCOMPARE(beside["requestData"].toObject()["curveList"].toArray().size(), 2);
    QCOMPARE(curveNames(wb()), QStringList());

    QDir().mkpath(m_env->filePath("out"));
    tools()->generateRequestJsonFile({m_env->filePath("src")}, m_env->filePath("out") + "/");
    QCOMPARE(everyFile(m_env->filePath("out")), QStringList{"Run7_request.json"});
    QCOMPARE(QJsonDocument::fromJson(read(m_env->filePath("out/Run7_request.json"))).object(),
             beside);
    QCOMPARE(prompter()->messageCount(), 0);
    Q_UNUSED(curves);
}

void TestDeveloperTools::statisticsReportRefreshesTheStartTime()
{
    // The last change of this file is what the report takes as the start of the work, in place of
    // the startTime stored in the arrow file.
    const QString start = m_env->writeFile("stats/CaseA-12-run/1.txt", "curves");
    const QJsonObject document{
        {"type", "arrowList"},
        {"arrowList", QJsonArray()},
        {"arrowStatistics",
         QJsonObject{{"time", QJsonObject{{"timeStamp", QJsonArray{QJsonObject{
                                                            {"startTime", "2000.01.01 00:00:00"},
                                                            {"endTime", "2100.01.01 00:00:00"}}}}}},
                     {"version", "v10.6.30"},
                     {"resultAnalysis", QJsonObject{{"Qor", "100%"}, {"User", "0%"}}},
                     {"addCountAnalysis", QJsonObject{{"In", 1}}}}}};
    const QString arrows = m_env->writeFile("stats/CaseA-12-run/UserRevisedApiArrowData.json",
                                            QJsonDocument(document).toJson());
    // A case without a start file. Its name still appears in the report's first line, but the
    // second line has no total for it.
    m_env->writeFile("stats/CaseB-3/notes.txt", "x");
    prompter()->answerFile(m_env->filePath("stats"));
    auto t = tools();
    t->statisticsFolder = m_env->filePath("stats");
    t->printStatisticsResult();

    QCOMPARE(prompter()->callsOf("directory").last().title, QString("Open Directory"));
    const QJsonObject stamp = QJsonDocument::fromJson(read(arrows))
                                  .object()["arrowStatistics"]
                                  .toObject()["time"]
                                  .toObject()["timeStamp"]
                                  .toArray()[0]
                                  .toObject();
    // Uses the same format as the stored stamps, which has whole seconds, so fractions in the file
    // time do not matter.
    const QString startTime = QFileInfo(start).lastModified().toString("yyyy.MM.dd hh:mm:ss");
    QCOMPARE(stamp["startTime"].toString(), startTime);
    const QJsonObject time = QJsonDocument::fromJson(read(arrows))
                                 .object()["arrowStatistics"]
                                 .toObject()["time"]
                                 .toObject();
    // Six significant digits, as in the report, since the total is compared as text. It is
    // positive on any ordinary day because the stored end lies in the year 2100.
    const QString total = QString::number(time["totalTime"].toDouble(), 'g', 6);
    QVERIFY(time["totalTime"].toDouble() > 0);
    // One line of case names and one of totals, each entry followed by a comma and a space. Only
    // the first two parts of a folder name count: CaseA-12-run is listed as CaseA-12.
    QCOMPARE(QGuiApplication::clipboard()->text(), "CaseA-12, CaseB-3, \n" + total + ", \n");
}

// A case with its start file but no arrow file has nothing to rewrite: the
// report ends there, later cases stay untouched and nothing is copied.
void TestDeveloperTools::statisticsReportEndsAtAStartFileWithoutArrowFile()
{
    m_env->writeFile("stats/CaseA-1/1.txt", "curves");
    m_env->writeFile("stats/CaseB-2/1.txt", "curves");
    // Compared byte for byte afterwards, so even writing the same JSON back in another layout
    // would be noticed.
    const QByteArray untouched = "{\"arrowStatistics\": {\"time\": {\"timeStamp\": []}}}";
    const QString arrows =
        m_env->writeFile("stats/CaseB-2/UserRevisedApiArrowData.json", untouched);
    // A known text on the clipboard, so that copying nothing can be told from copying an empty
    // report.
    QGuiApplication::clipboard()->setText("before");
    prompter()->answerFile(m_env->filePath("stats"));
    tools()->printStatisticsResult();
    QCOMPARE(read(arrows), untouched);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestDeveloperTools::rewindTreeAndPictures()
{
    const QString step2 = m_env->filePath("Step2_Choose100Case");
    // The case folder's name is split at the space, so the tree gets GaN/012. The curve file is
    // copied there and the original stays in place.
    writeCurves("Step2_Choose100Case/GaN 012/8.txt", {"Al-II", "Al-MERGED", "Si-II", "Si-1"});
    prompter()->answerFile(step2);
    tools()->createRewindArrowDirectoryStructure();
    QCOMPARE(prompter()->callsOf("directory").last().title,
             QString("Step 2: select the folder that contains all 100 cases with "));
    // The curve sets the tool draws, which also serve as file and folder names. The sets may name
    // curves the case lacks: the last one shares none with the file above and still gets its
    // pictures.
    const QStringList sets = {"Al-II,Al-MERGED,Si-II,Si-1", "Al-I,Al-MERGED,Si-I,Si-II",
                              "SiN-IV,Si-II,Si-1", "Si-III,SiN-IV"};
    for (const QString& set : sets) {
        // The size of a missing file is 0, so this checks both that the picture exists and that
        // something was written. Each picture is stored twice, by case and by set, and the second
        // name has a space before its ending.
        QVERIFY2(QFileInfo(step2 + "/GaN/012/" + set + ".png").size() > 0, qPrintable(set));
        QVERIFY2(QFileInfo(step2 + "/" + set + "/GaN 012 .png").size() > 0, qPrintable(set));
    }
    QCOMPARE(read(step2 + "/GaN/012/8.txt"), read(step2 + "/GaN 012/8.txt"));
    QCOMPARE(curveNames(wb()), QStringList());
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestDeveloperTools::serviceBatchAgainstTheStandin()
{
    DeveloperStandin standin;
    QVERIFY(standin.isReady());
    const QString caseCurves = writeCaseCurves("cases/Run7/1.txt");
    m_env->writeFile("cases/Run7/Run7 - ActionList.txt",
                     "auto-process file\r\n1,In-2,a.u. align,In-1\r\n");
    // A folder with curves but no action list is not a case, so the output below holds files for
    // Run7 alone.
    writeCurves("cases/only curves/1.txt", {"Al-1"});
    FakePanel panel;
    // Attached before the batch starts. It stays the panel that the batch talks to, even though
    // the batch opens a helper for the case.
    wb()->alignmentService()->attachPanel(&panel);
    // Opening the case's helper points clients 2 and 3 at the align method's
    // addresses from the settings; the stand-in listens on ports of its own,
    // so client 3 is pointed at it as its box is checked.
    panel.onCheck = [this, &standin](int apiId) {
        // The address has to be set here, between the opening of the helper and the request on the
        // next line. Set any earlier, it would be overwritten.
        wb()->setTalvik88RequestAPI_url(3, standin.url(4001, "/pred"));
        wb()->getTalvik88TotalArrowList(apiId);
    };

    auto t = tools();
    t->batchOutputFolder = m_env->filePath("out");
    t->serviceWaitLimitMs = 60000;
    QDir().mkpath(t->batchOutputFolder);
    t->saveAPI_Result_In_PNG({"Pruv"}, {m_env->filePath("cases")});

    const QString day = QDate::currentDate().toString("yyyy_MM_dd");
    const QString png = "Batch_AutoRun/output_" + day + "_Pruv_PNG";
    const QString txt = "Batch_AutoRun/output_" + day + "_Pruv_TXT";
    // Each case gives two pictures and one curve file, in separate folders named after the day and
    // the creator. A case that went well has no prefix before its name.
    QCOMPARE(everyFile(t->batchOutputFolder),
             QStringList({"Batch_AutoRun", png, png + "/Run7_Al.png", png + "/Run7_O.png", txt,
                          txt + "/Run7.txt"}));
    QCOMPARE(messages(), QStringList{"Done"});
    QVERIFY(panel.calls.contains("check 3"));
    QVERIFY(panel.calls.contains("batch on"));
    QVERIFY(!wb()->alignmentService()->isAPIReady);
    // The answer came during the wait; closing the helper took the service
    // arrows off again, and their copy stays.
    QVERIFY(panel.calls.contains("DONE 3"));
    QVERIFY(QFileInfo(m_env->filePath("cases/Run7/respond_Pruv.json")).size() > 0);
    QVERIFY(wb()->arrows()->totalArrowList.arrowList.isEmpty());
    const QList<ArrowData*> arrows = wb()->arrows()->originalTotalArrowList.arrowList;
    QVERIFY(!arrows.isEmpty());
    for (ArrowData* arrow : arrows)
        QCOMPARE(arrow->getArrowCreator(), QString("Pruv"));
    QVERIFY(wb()->autoProcessorList.isEmpty());
    QCOMPARE(curveNames(wb()), QStringList());
    const QString saved = QString::fromUtf8(read(t->batchOutputFolder + "/" + txt + "/Run7.txt"));
    // The first line of the saved text holds the curve names. Finding names of both measurements
    // there shows that the whole chart was saved.
    for (const char* name : {"Al-1", "In-2", "C-2"})
        QVERIFY2(saved.section("\r\n", 0, 0).contains(name), name);

    // Qor has no address here: in batch mode the refusal is the case's
    // failure at once, recorded and not shown, and its files say so.
    prompter()->calls.clear();
    t->saveAPI_Result_In_PNG({"Qor"}, {m_env->filePath("cases")});
    const QString refused = "Batch_AutoRun/output_" + day +
                            "_Qor_PNG/FAILED_Status: FAIL_API_Creator: Qor_ErrorMessage: The "
                            "alignment service of Qor is not configured: set its host under "
                            "[service]__";
    QVERIFY(QFileInfo(t->batchOutputFolder + "/" + refused + "Run7_Al.png").isFile());
    QVERIFY(QFileInfo(t->batchOutputFolder + "/" + refused + "Run7_O.png").isFile());
    QCOMPARE(messages(), QStringList{"Done"});

    // A client that was asked but never answers: the case fails with the
    // time-out.
    panel.onCheck = [](int) {};
    t->serviceWaitLimitMs = 300;
    t->saveAPI_Result_In_PNG({"ZiDaraza"}, {m_env->filePath("cases")});
    const QString failed =
        "Batch_AutoRun/output_" + day + "_ZiDaraza_PNG/FAILED_fail__API timeout__";
    QVERIFY(QFileInfo(t->batchOutputFolder + "/" + failed + "Run7_Al.png").isFile());
    QVERIFY(QFileInfo(t->batchOutputFolder + "/" + failed + "Run7_O.png").isFile());
    // The messages of the Qor run are still in the list, so only the last one is looked at.
    QCOMPARE(messages().last(), QString("Done"));
    Q_UNUSED(caseCurves);
}

// The batch through the case's own helper: its service panel checks the
// "RoRuz Arrow" box, the stand-in answers (or fails, which in batch mode is
// recorded and not shown), Apply All plays the service step on the arrows,
// and the case's pictures and curves land under their names.
void TestDeveloperTools::serviceBatchWithTheHelpersPanel_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("answered") << QStringList() << "" << QStringList{"Done"};
    // The step that found no arrows still says so, as steps do.
    QTest::newRow("failed") << QStringList{"--fail", "model crashed"}
                            << "FAILED_Status: FAIL_API_Creator: RoRuz_ErrorMessage: model "
                               "crashed_RequestId: "
                            << QStringList{"fail__API ArrowList is empty", "Done"};
}

void TestDeveloperTools::serviceBatchWithTheHelpersPanel()
{
    QFETCH(QStringList, knobs);
    QFETCH(QString, prefix);
    QFETCH(QStringList, shown);
    DeveloperStandin standin(knobs);
    QVERIFY(standin.isReady());
    writeCaseCurves("cases/Run7/1.txt");
    m_env->writeFile("cases/Run7/Run7 - ActionList.txt",
                     "auto-process file\r\n1,Al-2,88 point-to-point align,Al-1\r\n");
    // Client 0 keeps the addresses it is given: the helper re-points 2 and 3 only.
    wb()->setTalvik88RequestAPI_url(0, standin.url(8080, "/key"));
    wb()->setTalvik88QueryAPI_url(0, standin.url(8080, "/return/"));
    // The last depth of the moving curve tells whether it moved.
    const auto lastKey = [this](const QString& name) {
        QCPGraph* graph = wb()->findGraph(name);
        return graph ? QString::number((graph->data()->constEnd() - 1)->key) : QString();
    };
    // The value before the batch is also read from a saved file, so both sides of the later
    // comparison went through the same text format. The window is emptied again before the batch
    // runs.
    wb()->openFile(m_env->filePath("cases/Run7/1.txt"));
    const QString beforeAl2 = lastKey("Al-2");
    wb()->on_actionRemove_ALL_triggered();

    auto t = tools();
    t->batchOutputFolder = m_env->filePath("out");
    t->serviceWaitLimitMs = 60000;
    QDir().mkpath(t->batchOutputFolder);
    t->saveAPI_Result_In_PNG({"RoRuz"}, {m_env->filePath("cases")});

    QCOMPARE(messages(), shown);
    QVERIFY(wb()->autoProcessorList.isEmpty());
    QCOMPARE(curveNames(wb()), QStringList());
    const QString day = QDate::currentDate().toString("yyyy_MM_dd");
    const QString png = t->batchOutputFolder + "/Batch_AutoRun/output_" + day + "_RoRuz_PNG";
    const QString txt = t->batchOutputFolder + "/Batch_AutoRun/output_" + day + "_RoRuz_TXT";
    const QStringList pictures = QDir(png).entryList(QDir::Files, QDir::Name);
    QCOMPARE(pictures.size(), 2);
    QVERIFY2(pictures[0].startsWith(prefix) && pictures[0].endsWith("Run7_Al.png"),
             qPrintable(pictures[0]));
    QVERIFY2(pictures[1].startsWith(prefix) && pictures[1].endsWith("Run7_O.png"),
             qPrintable(pictures[1]));
    // Cutting off the case's own part leaves the prefix including the request id, which must be
    // the same for both pictures. The curve file below is held to the same prefix.
    QCOMPARE(pictures[0].chopped(int(qstrlen("Run7_Al.png"))),
             pictures[1].chopped(int(qstrlen("Run7_O.png"))));
    const QStringList curveFiles = QDir(txt).entryList(QDir::Files);
    QCOMPARE(curveFiles.size(), 1);
    QCOMPARE(curveFiles[0], pictures[1].chopped(int(qstrlen("Run7_O.png"))) + "Run7.txt");
    QVERIFY(QFileInfo(png + "/" + pictures[0]).size() > 0);

    // The saved curves: moved onto the reference by the service's arrows when
    // it answered, as they were when it failed.
    wb()->openFile(txt + "/" + curveFiles[0]);
    // The reference curve must be in the file as well. Otherwise an empty result could pass for a
    // curve that has moved.
    QVERIFY(wb()->findGraph("Al-1"));
    const QString afterAl2 = lastKey("Al-2");
    // The reply is kept in the case folder in both outcomes, under respond_ when the service
    // answered and errorRespond_ when it failed.
    if (prefix.isEmpty()) {
        QVERIFY2(afterAl2 != beforeAl2, qPrintable(afterAl2));
        QVERIFY(QFileInfo(m_env->filePath("cases/Run7/respond_RoRuz.json")).size() > 0);
    } else {
        QCOMPARE(afterAl2, beforeAl2);
        QVERIFY(QFileInfo(m_env->filePath("cases/Run7/errorRespond_RoRuz.json")).size() > 0);
    }
}

void TestDeveloperTools::serviceBatchRefusesAnUnknownCreator()
{
    writeCaseCurves("cases/Run7/1.txt");
    m_env->writeFile("cases/Run7/Run7 - ActionList.txt", "auto-process file\r\n");
    auto t = tools();
    t->batchOutputFolder = m_env->filePath("out");
    t->saveAPI_Result_In_PNG({"Nobody"}, {m_env->filePath("cases")});
    // The unknown name is refused before the output folders are made, and the closing Done message
    // does not appear either.
    QCOMPARE(messages(), QStringList{"No creator named: Nobody"});
    QVERIFY(!QFileInfo::exists(m_env->filePath("out/Batch_AutoRun")));
}

// The panel the service talks to offers no arrow-source boxes: the case
// fails at once, without waiting for a service nobody asked, and its files
// say why.
void TestDeveloperTools::serviceBatchWithoutPanelFailsTheCase()
{
    writeCaseCurves("cases/Run7/1.txt");
    m_env->writeFile("cases/Run7/Run7 - ActionList.txt", "auto-process file\r\n");
    BarePanel bare;
    // The attached panel is the one asked, so the case fails although the helper that the batch
    // opens could offer the boxes.
    wb()->alignmentService()->attachPanel(&bare);
    auto t = tools();
    t->batchOutputFolder = m_env->filePath("out");
    QDir().mkpath(t->batchOutputFolder);
    t->saveAPI_Result_In_PNG({"Pruv"}, {m_env->filePath("cases")});
    const QString png = "Batch_AutoRun/output_" + QDate::currentDate().toString("yyyy_MM_dd") +
                        "_Pruv_PNG/FAILED_fail__no service panel to ask Pruv__Run7_";
    QVERIFY(QFileInfo(t->batchOutputFolder + "/" + png + "Al.png").isFile());
    QVERIFY(QFileInfo(t->batchOutputFolder + "/" + png + "O.png").isFile());
    // A failed case does not stop the batch: it still ends with Done, and the reason is found only
    // in the file names.
    QCOMPARE(messages(), QStringList{"Done"});
    QVERIFY(wb()->autoProcessorList.isEmpty());
}

// The moc include after this line is needed because classes with Q_OBJECT are declared in this
// source file and not in a header; without it their meta-object code is missing at link time.
QTEST_MAIN(TestDeveloperTools)
#include "tst_developertools.moc"
