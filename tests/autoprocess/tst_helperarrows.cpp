// The helper's API mapping table, its p2p Forward over the user's
// arrow-line file and the conversion of the service arrows into that file,
// as the analyst meets them: through the helper's buttons, the prompter and
// the curves on the chart.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstore.h"
#include "autoprocess/alignmentservicepanel.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "service/alignmentservice.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {

using Doubles = QVector<double>;
// Nine keys at a pitch of 50, so index i holds 50 * i: index 2 is key 100 and index 8 is key 400.
// The tests use the list twice, as the starting keys of every curve and as the expected result for
// a curve that must not have moved.
const Doubles kKeys{0, 50, 100, 150, 200, 250, 300, 350, 400};
// These two texts decide how a step is treated: the conversion turns the second into the first.
// They are compared letter by letter in the step rows, so a changed wording in the program shows
// up here.
const QString p2p = QStringLiteral("point-to-point align");
const QString p2pApi = QStringLiteral("API point-to-point align");
const QString question =
    QStringLiteral("Please confirm whether you want to change the ActionList ?");
const QString forwardDone =
    QStringLiteral("p2p Forward completed successfully!.\nIf you are not satisfied, please press "
                   "[Ctrl+Z]");

// The macro has to be a string literal, since it is pasted to the slash at compile time. The file
// is not checked for existence, which lets one row ask for a table that cannot be opened.
QString dataFile(const char* name)
{
    return QStringLiteral(TESSALINE_TEST_DATA "/") + QLatin1String(name);
}

} // namespace

class TestHelperArrows : public WorkbenchTest
{
    Q_OBJECT
public:
    TestHelperArrows() : WorkbenchTest(cDeveloper) {}

private slots:
    // Qt Test finds the tests as private slots, and a slot ending in _data supplies the rows for
    // the slot of the same name without that ending. Renaming one of a pair without the other
    // leaves the test without its rows.
    void mappingTableYesRenamesTheSteps();
    void mappingTableNoKeepsTheStepNames();
    void mappingTableLoadsWithoutATable_data();
    void mappingTableLoadsWithoutATable();
    void secondMappingTableAddsToTheFirst();
    void forwardHandsEachStepItsRun();
    void forwardWithActionIdsOutOfStepOrder();
    void forwardWithoutUsableFile_data();
    void forwardWithoutUsableFile();
    void forwardReportsSkippedAndFailedSteps();
    void conversionWritesTheFileAndBindsTheSteps();
    void failedConversionWriteChangesNothing();
    void conversionWithoutServiceArrowsChangesNothing();
    void queriesOfTheOpenHelper();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    AlignmentService* service() const { return wb()->alignmentService(); }
    SAutoProcesser* openHelper() { return wb()->on_actionAuto_Process_Helper_2_triggered(); }
    SManipulate* addStep(SAutoProcesser* helper, const QString& src, const QString& process,
                         const QString& des)
    {
        return addHelperStep(helper, src, process, des);
    }
    // One "source,process,target" string per step, in row order. Nothing is trimmed or escaped, so
    // a blank inside a curve name stays visible to the comparison.
    static QStringList chain(const SAutoProcesser* helper)
    {
        QStringList rows;
        for (SManipulate* row : helper->steps())
            rows.append(row->getManipulate_SrcCurve() + QLatin1Char(',') +
                        row->getManipulate_Process() + QLatin1Char(',') +
                        row->getManipulate_DesCurve());
        return rows;
    }
    // Loads the mapping table file through the button, answering the question.
    void loadMappingTable(SAutoProcesser* helper, const QString& file, int answer)
    {
        // Both answers have to be in place before the click, because the click runs the file
        // dialog and the question through before it returns. An answer is also set when the load
        // ends before the question comes up.
        prompter()->answerFile(file);
        prompter()->answerButton(answer);
        helper->servicePanel()->mappingTableButton()->click();
    }
    // The project folder whose auto-process file the main window opened last.
    QString useProjectFolder()
    {
        // Only the folder is created; steps.txt need not exist, because the program takes just the
        // folder from this path when it looks for or writes arrow-line files.
        QDir(m_env->path()).mkpath(QStringLiteral("case"));
        wb()->lastOpenAutoProcessorPath = m_env->filePath(QStringLiteral("case/steps.txt"));
        return m_env->filePath(QStringLiteral("case"));
    }
    void writeUserArrowFile(const QByteArray& text)
    {
        // The folder must exist before the file can be written into it, and the same call points
        // the main window at it. The file name carries a "run - " prefix here, while the
        // conversion writes plain ArrowLineData.json.
        useProjectFolder();
        m_env->writeFile(QStringLiteral("case/run - ArrowLineData.json"), text);
    }
    // B-1 aligns to B-2 and C-1 to C-2; every curve holds points every 50
    // from 0 to 400.
    void fourCurves()
    {
        for (const char* name : {"B-1", "B-2", "C-1", "C-2"})
            addCurve(wb(), QLatin1String(name), kKeys, Doubles(kKeys.size(), 5));
    }
    // The four curves and a helper whose steps 2 (B-1 onto B-2, plain) and 4
    // (C-1 onto C-2, the given process) align by arrows; 1 and 3 do not.
    SAutoProcesser* stepsTwoAndFour(const QString& fourthProcess)
    {
        fourCurves();
        // Action ids are the row positions counted from 1, so the order of these four calls is
        // what makes the arrow steps 2 and 4. Adding a row in between would shift the ids the
        // arrow files refer to.
        SAutoProcesser* helper = openHelper();
        addStep(helper, "B-1", "peak align", "B-2");
        addStep(helper, "B-1", p2p, "B-2");
        addStep(helper, "C-1", "a.u. align", "C-2");
        addStep(helper, "C-1", fourthProcess, "C-2");
        return helper;
    }
    // Al-1, Al-2 and Al-3 on the chart, service arrows onto Al-1 from Al-2
    // (two) and Al-3 (one), and a helper whose first step is the service
    // step of Al-2, its Play button disabled; the second step of Al-3 is a
    // plain point-to-point step.
    SManipulate* conversionCase(SAutoProcesser** helper)
    {
        for (const char* name : {"Al-1", "Al-2", "Al-3"})
            addCurve(wb(), QLatin1String(name), kKeys, Doubles(kKeys.size(), 5));
        // The arrows die when this function returns, yet the tests read the total list afterwards.
        // The fixture therefore depends on appendToTotal keeping arrows of its own; storing these
        // pointers would leave them dangling.
        std::vector<std::unique_ptr<ArrowData>> owned;
        ArrowList list;
        // The Al-2 arrows come in falling order, 300 before 100, so a test can tell the order of
        // adding from the order by start key that the conversion writes. Each end key lies 20
        // above its start, giving 300 to 320, 100 to 120 and 150 to 170.
        for (const auto& [start, key] : std::vector<std::pair<const char*, double>>{
                 {"Al-2", 300}, {"Al-2", 100}, {"Al-3", 150}}) {
            owned.emplace_back(new ArrowData(0, nullptr, start, "Al-1", QString()));
            owned.back()->setStartKey(key);
            owned.back()->setEndKey(key + 20);
            owned.back()->setArrowCreator(QStringLiteral("RoRuz"));
            list.append(owned.back().get());
        }
        wb()->arrows()->appendToTotal(list);
        *helper = openHelper();
        SManipulate* first = addStep(*helper, "Al-2", p2pApi, "Al-1");
        addStep(*helper, "Al-3", p2p, "Al-1");
        // Disabled by hand so that a conversion has something to change: success must enable the
        // button again, and a failed write must leave it disabled.
        first->setPlayButtonEnabled(false);
        return first;
    }
    // Keys come in list order, unsorted, so the result also shows whether the total list was
    // reordered.
    QList<double> totalStartKeys() const
    {
        QList<double> keys;
        for (const ArrowData* arrow : wb()->arrows()->totalArrowList.arrowList)
            keys.append(arrow->getStartKey());
        return keys;
    }
};

void TestHelperArrows::mappingTableYesRenamesTheSteps()
{
    // The blank in " B_S1" is part of the name that is looked up. That target is found and becomes
    // "B-1 ", with its own blank at the end, while "B_S1" in the third step has no entry and
    // stays. Si-1 is a local name already and is left alone.
    SAutoProcesser* helper = openHelper();
    addStep(helper, "AL_S1", p2pApi, "Si-1");
    addStep(helper, "GA_S1", "peak align", " B_S1");
    addStep(helper, "SI_S1", "a.u. align", "B_S1");
    loadMappingTable(helper, dataFile("mapping_table_examples.txt"), QMessageBox::Yes);

    const QLabel* label = helper->servicePanel()->mappingTableLabel();
    QVERIFY(label->isVisibleTo(helper));
    QCOMPARE(label->text(), dataFile("mapping_table_examples.txt"));
    const QList<ScriptedPrompter::Call> open = prompter()->callsOf("open");
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first().title, QStringLiteral("Load Mapping Table file"));
    QCOMPARE(open.first().text, QStringLiteral("Mapping Table Files (*.txt)"));
    QCOMPARE(open.first().initialText, QString());
    // The file dialog is not counted as a message, so the single one is the question about the
    // steps.
    QCOMPARE(prompter()->messageCount(), 1);
    const ScriptedPrompter::Call asked = prompter()->lastMessage();
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.title, QStringLiteral("Warning"));
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.buttons, QMessageBox::No | QMessageBox::Yes);

    // Service names become local names; other names and blanks stay as they are.
    QCOMPARE(chain(helper), (QStringList{"Al-1," + p2pApi + ",Si-1", "Ga-1,peak align,B-1 ",
                                         "Si-2,a.u. align,B_S1"}));
    QCOMPARE(service()->localToApiTable.value("Al-1").toString(), QStringLiteral("AL_S1"));
    QCOMPARE(service()->apiToLocalTable.value("SI_S1").toString(), QStringLiteral("Si-2"));
    QCOMPARE(service()->apiToLocalTable.size(), 4);

    // The tables go with the helper.
    helper->close();
    QCOMPARE(service()->apiToLocalTable.size(), 0);
    QCOMPARE(service()->localToApiTable.size(), 0);
}

void TestHelperArrows::mappingTableNoKeepsTheStepNames()
{
    // Answering No affects the step names only. The tables are filled in both directions all the
    // same, which the last two checks show.
    SAutoProcesser* helper = openHelper();
    addStep(helper, "AL_S1", p2pApi, "GA_S1");
    loadMappingTable(helper, dataFile("mapping_table_examples.txt"), QMessageBox::No);
    QCOMPARE(prompter()->lastMessage().text, question);
    QCOMPARE(chain(helper), QStringList{"AL_S1," + p2pApi + ",GA_S1"});
    QCOMPARE(service()->apiToLocalTable.value("AL_S1").toString(), QStringLiteral("Al-1"));
    QCOMPARE(service()->localToApiTable.value("Ga-1").toString(), QStringLiteral("GA_S1"));
}

void TestHelperArrows::mappingTableLoadsWithoutATable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("labelShown");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<bool>("tablesKept");
    QTest::addColumn<bool>("asked");
    // An empty path plays the cancelled dialog. Cancelling is not a way to keep the earlier table:
    // both tables are emptied and the label is hidden, just as for a file that cannot be opened.
    QTest::newRow("dialog cancelled") << QString() << false << QString() << false << false;
    QTest::newRow("file cannot be opened")
        << dataFile("no_such_mapping_table.txt") << false << QString() << false << false;
    // With a wrong first line the label stays visible but shows the complaint in place of the
    // path. The tables are emptied and no question follows.
    QTest::newRow("wrong first line") << dataFile("mapping_table_wrong_first_line.txt") << true
                                      << "not API Mapping Table" << false << false;
    // An empty file passes as a table without rows rather than as a wrong one: the label shows its
    // path, the entries of the earlier load stay, and the question is asked.
    QTest::newRow("empty file") << dataFile("empty_file.txt") << true << dataFile("empty_file.txt")
                                << true << true;
}

void TestHelperArrows::mappingTableLoadsWithoutATable()
{
    QFETCH(QString, file);
    QFETCH(bool, labelShown);
    QFETCH(QString, labelText);
    QFETCH(bool, tablesKept);
    QFETCH(bool, asked);
    SAutoProcesser* helper = openHelper();
    addStep(helper, "AL_S1", p2pApi, "Al-2");
    // This first load gives the second one something to keep or drop. Answering No leaves AL_S1 in
    // the step, so a later renaming can be seen.
    loadMappingTable(helper, dataFile("mapping_table_examples.txt"), QMessageBox::No);
    // Counted after the first load, whose own question would otherwise be taken for one asked by
    // the second.
    const int messagesBefore = prompter()->messageCount();

    prompter()->answerFile(file);
    prompter()->answerButton(QMessageBox::Yes);
    helper->servicePanel()->mappingTableButton()->click();
    const QLabel* label = helper->servicePanel()->mappingTableLabel();
    QCOMPARE(label->isVisibleTo(helper), labelShown);
    if (labelShown)
        QCOMPARE(label->text(), labelText);
    // The two directions differ in size, 4 against 5, because several local names may share one
    // service name, while a service name leads to just one local name.
    QCOMPARE(service()->apiToLocalTable.size(), tablesKept ? 4 : 0);
    QCOMPARE(service()->localToApiTable.size(), tablesKept ? 5 : 0);
    QCOMPARE(prompter()->messageCount() - messagesBefore, asked ? 1 : 0);
    // Yes renames by the tables as they stand.
    QCOMPARE(chain(helper).first(),
             (asked ? "Al-1," : "AL_S1,") + p2pApi + QStringLiteral(",Al-2"));
}

void TestHelperArrows::secondMappingTableAddsToTheFirst()
{
    SAutoProcesser* helper = openHelper();
    addStep(helper, "GA_S1", p2pApi, "AL_S1");
    addStep(helper, "IN_S1", p2pApi, "AL_S1");
    // No is needed here: with Yes the steps would already read Al-1, and the second load would
    // find no service name to rename.
    loadMappingTable(helper, dataFile("mapping_table_examples.txt"), QMessageBox::No);
    loadMappingTable(helper, dataFile("mapping_table_second.txt"), QMessageBox::Yes);
    QCOMPARE(helper->servicePanel()->mappingTableLabel()->text(),
             dataFile("mapping_table_second.txt"));
    // For AL_S1 the later file wins, so the steps get Al-9 and not Al-1. In the other direction
    // nothing is replaced: Al-1 and Al-9 both lead back to AL_S1.
    QCOMPARE(chain(helper), (QStringList{"Ga-1," + p2pApi + ",Al-9", "In-1," + p2pApi + ",Al-9"}));
    QCOMPARE(service()->localToApiTable.value("Al-1").toString(), QStringLiteral("AL_S1"));
    QCOMPARE(service()->localToApiTable.value("Al-9").toString(), QStringLiteral("AL_S1"));
}

void TestHelperArrows::forwardHandsEachStepItsRun()
{
    // The longer process text checks that a step counts as point-to-point with " - unlocked"
    // behind the name too.
    SAutoProcesser* helper = stepsTwoAndFour(QStringLiteral("point-to-point align - unlocked"));
    // Step 2's two arrows in falling order, then step 4's one.
    writeUserArrowFile(arrowLineFile({arrowLineObject(2, 300, 260, "B-1", "B-2"),
                                      arrowLineObject(2, 100, 130, "B-1", "B-2"),
                                      arrowLineObject(4, 100, 150, "C-1", "C-2")}));
    const QStringList notesBefore = stackNotes(wb());

    helper->P2pForward_ButtonClicked();
    QCOMPARE(prompter()->lastMessage().title,
             QStringLiteral("p2p Forward completed successfully!"));
    QCOMPARE(prompter()->lastMessage().text, forwardDone);
    // Arrows 100 to 130 and 300 to 260 put indexes 2 and 6 exactly on their ends. Below the first
    // arrow keys scale from zero, so 50 becomes 50 * 130 / 100 = 65. The falling order in the file
    // does no harm, so the arrows are sorted before aligning.
    const Doubles b1 = keysOf(wb()->findGraph("B-1"));
    QCOMPARE(b1.at(2), 130.0);
    QCOMPARE(b1.at(6), 260.0);
    QCOMPARE(b1.at(1), 65.0);
    // With the single arrow 100 to 150 the factor 1.5 holds for the whole curve: 50 goes to 75,
    // and 400, well past the arrow, goes to 600.
    const Doubles c1 = keysOf(wb()->findGraph("C-1"));
    QCOMPARE(c1.at(1), 75.0);
    QCOMPARE(c1.at(2), 150.0);
    QCOMPARE(c1.at(8), 600.0);
    QCOMPARE(keysOf(wb()->findGraph("B-2")), kKeys);
    QCOMPARE(keysOf(wb()->findGraph("C-2")), kKeys);

    // One snapshot, before both steps: undo brings back both curves.
    const QStringList notes = stackNotes(wb());
    QCOMPARE(notes.size(), notesBefore.size() + 1);
    QVERIFY(notes.last().contains("SAutoProcesser::P2pForward_ButtonClicked()"));
    wb()->z_stackUndo();
    QCOMPARE(keysOf(wb()->findGraph("B-1")), kKeys);
    QCOMPARE(keysOf(wb()->findGraph("C-1")), kKeys);
}

void TestHelperArrows::forwardWithActionIdsOutOfStepOrder()
{
    SAutoProcesser* helper = stepsTwoAndFour(p2p);
    // The same kind of arrows as in the test before, but with id 4 ahead of id 2. Forward goes
    // through the file once and does not turn back for a step that comes too early.
    writeUserArrowFile(arrowLineFile(
        {arrowLineObject(4, 100, 150, "C-1", "C-2"), arrowLineObject(2, 100, 130, "B-1", "B-2")}));
    helper->P2pForward_ButtonClicked();
    // Step 2 meets step 4's arrow first and takes none; step 4 takes it; the
    // arrow of step 2 is left, which the user is told.
    QCOMPARE(keysOf(wb()->findGraph("B-1")), kKeys);
    QCOMPARE(keysOf(wb()->findGraph("C-1")).at(2), 150.0);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("p2p Forward did not align every step:\n"
                            "1 arrow(s) of the file not used: each step takes the arrows of its id "
                            "where the step before it stopped\n"
                            "If you are not satisfied, please press [Ctrl+Z]"));
}

void TestHelperArrows::forwardWithoutUsableFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    // A null array means that no file is written at all, which the test tells apart with isNull.
    // The other rows do write a file, one with valid JSON but no arrows and one that is no JSON.
    QTest::newRow("no arrow-line file")
        << QByteArray() << "Cannot do the [p2p Forward] without arrowLindData.json. : |";
    QTest::newRow("empty arrow list")
        << arrowLineFile({}) << "Something wrong with the content of arrowLindData.json. : |";
    QTest::newRow("not JSON") << QByteArray("arrowList")
                              << "Something wrong with the content of arrowLindData.json. : |";
}

void TestHelperArrows::forwardWithoutUsableFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    // Curves and step are usable, so the file alone can be the reason for the refusal.
    fourCurves();
    SAutoProcesser* helper = openHelper();
    addStep(helper, "B-1", p2p, "B-2");
    if (file.isNull())
        useProjectFolder();
    else
        writeUserArrowFile(file);
    // A refused Forward must not take a snapshot, or the user's next undo would step back to an
    // identical state.
    const int snapshots = stackNotes(wb()).size();
    helper->P2pForward_ButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, text);
    QCOMPARE(stackNotes(wb()).size(), snapshots);
}

void TestHelperArrows::forwardReportsSkippedAndFailedSteps()
{
    fourCurves();
    SAutoProcesser* helper = openHelper();
    addStep(helper, "B-7", p2p, "B-2");
    addStep(helper, "B-1", p2p, "B-2");
    addStep(helper, "C-1", p2p, "C-2");
    // Each step meets a different trouble. Step 1 names B-7, which is not on the chart, yet its
    // arrow is passed over so that step 2 can reach its own. Step 2 has two arrows starting at
    // 100, which breaks the rule of rising keys. Step 3 has one good arrow and one entry without
    // usable positions, and aligns by the good one.
    writeUserArrowFile(arrowLineFile(
        {arrowLineObject(1, 100, 130, "B-7", "B-2"), arrowLineObject(2, 100, 130, "B-1", "B-2"),
         arrowLineObject(2, 100, 150, "B-1", "B-2"), arrowLineObject(3, 100, 150, "C-1", "C-2"),
         "{\"actionId\": 3, \"startPos\": [1]}"}));
    helper->P2pForward_ButtonClicked();
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("p2p Forward did not align every step:\n"
                            "Step 1 skipped: B-7 or B-2 is not on the chart\n"
                            "Step 2 not aligned: VorlixWorkbench::verticalList_align verticalList "
                            "not increasing\n"
                            "Step 3: 1 arrow(s) of the file left out, they are not arrows\n"
                            "If you are not satisfied, please press [Ctrl+Z]"));
    // The failed step stays; the step after it aligns all the same.
    QCOMPARE(keysOf(wb()->findGraph("B-1")), kKeys);
    QCOMPARE(keysOf(wb()->findGraph("C-1")).at(2), 150.0);
}

void TestHelperArrows::conversionWritesTheFileAndBindsTheSteps()
{
    // The folder has to be set before converting, since the new file goes next to the auto-process
    // file opened last.
    const QString folder = useProjectFolder();
    SAutoProcesser* helper = nullptr;
    SManipulate* first = conversionCase(&helper);

    helper->servicePanel()->apiToManualButton()->click();
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("Transformation success!"));
    const QString written = folder + QStringLiteral("/ArrowLineData.json");
    QVERIFY(QFileInfo(written).isFile());
    // Starting at -1 makes the later check for 0 prove that the reader really set the count.
    int rejected = -1;
    const QList<ArrowData*> read =
        ArrowLineFile::readArrows(written, "arrowList", ArrowLineFile::AllKeys, &rejected);
    QStringList arrows;
    for (const ArrowData* arrow : read)
        arrows.append(QStringLiteral("%1:%2>%3:%4")
                          .arg(arrow->getActionId())
                          .arg(arrow->getStartCurveName())
                          .arg(arrow->getStartKey())
                          .arg(arrow->getEndKey()));
    // The caller owns the arrows that were read; they can go now because the strings above hold
    // all that is compared.
    qDeleteAll(read);
    QCOMPARE(rejected, 0);
    // In step order, each action's arrows by start key; the Al-3 arrow has
    // no service step of its id.
    QCOMPARE(arrows, (QStringList{"1:Al-2>100:120", "1:Al-2>300:320", "0:Al-3>150:170"}));

    QCOMPARE(chain(helper), (QStringList{"Al-2," + p2p + ",Al-1", "Al-3," + p2p + ",Al-1"}));
    QVERIFY(first->isPlayButtonEnabled());
    // After success the arrows live in the file alone. The chart's total list is emptied,
    // including the Al-3 arrow that was written with id 0.
    QVERIFY(wb()->arrows()->totalArrowList.isEmpty());
    // The file is now the user's arrow-line file of the project.
    QCOMPARE(wb()->getArrowLineDataFileName("User"), written);
}

void TestHelperArrows::failedConversionWriteChangesNothing()
{
    const QString folder = useProjectFolder();
    // A folder where the file would go: it cannot be written.
    QVERIFY(QDir(folder).mkdir(QStringLiteral("ArrowLineData.json")));
    SAutoProcesser* helper = nullptr;
    SManipulate* first = conversionCase(&helper);

    helper->apiArrow_to_manualArrow_transform();
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("The service arrows were not converted: File cannot be saved (in func: "
                            "ArrowList::saveArrowData_inJsonFormat)\n") +
                 folder + QStringLiteral("/ArrowLineData.json"));
    // Everything the conversion would change is checked for its old value: process text, Play
    // button, the order 300, 100, 150 and the ids. On success the Al-2 arrows are written with id
    // 1, so the 0 here shows that no new id is left behind in the list.
    QCOMPARE(chain(helper), (QStringList{"Al-2," + p2pApi + ",Al-1", "Al-3," + p2p + ",Al-1"}));
    QVERIFY(!first->isPlayButtonEnabled());
    QCOMPARE(totalStartKeys(), (QList<double>{300, 100, 150}));
    for (const ArrowData* arrow : wb()->arrows()->totalArrowList.arrowList)
        QCOMPARE(arrow->getActionId(), 0);
    QCOMPARE(wb()->arrows()->originalTotalArrowList.count(), 3);
}

void TestHelperArrows::conversionWithoutServiceArrowsChangesNothing()
{
    const QString folder = useProjectFolder();
    addCurve(wb(), "Al-1", kKeys, Doubles(kKeys.size(), 5));
    addCurve(wb(), "Al-2", kKeys, Doubles(kKeys.size(), 5));
    SAutoProcesser* helper = openHelper();
    // The service step is there but no arrow is, so the conversion has nothing to write and must
    // leave both the step and the folder as they were.
    addStep(helper, "Al-2", p2pApi, "Al-1");
    helper->apiArrow_to_manualArrow_transform();
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Only the beginning of the message is compared; whatever follows it may change without
    // breaking the test.
    QVERIFY(prompter()->lastMessage().text.startsWith(
        "The service arrows were not converted: no service arrow belongs to a point-to-point "
        "step"));
    QCOMPARE(chain(helper), QStringList{"Al-2," + p2pApi + ",Al-1"});
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/ArrowLineData.json")));
}

void TestHelperArrows::queriesOfTheOpenHelper()
{
    // Only Al-2 is put on the chart. The missing Al-3 then shows how the list query answers for a
    // source curve it cannot find.
    addCurve(wb(), "Al-2", kKeys, Doubles(kKeys.size(), 5));
    SAutoProcesser* helper = openHelper();
    addStep(helper, "Al-2", p2pApi, "Al-1");
    addStep(helper, "Al-3", "88 point-to-point align", "Al-1");
    addStep(helper, "Si-4", "API Arrow Include Filter", "Si-1");
    // The second step counts although its process text begins with "88 ", so the name is looked
    // for inside the text. The filter step is not a point-to-point step and adds no entry.
    QCOMPARE(helper->getPointToPointSrcCurveIdList(), (QStringList{"2", "Curve-3_NotFound"}));
    // The lookup goes by the source curve's number and returns the step id: Si-4 belongs to step
    // 3, a service step. Number 3 occurs only in step 2, which is no service step, so the answer
    // is 0, meaning none.
    QCOMPARE(helper->findApiStepId("4"), 3);
    QCOMPARE(helper->findApiStepId("3"), 0);
    // Here the number comes from the step's source name, so Al-3 gives "3" even though the curve
    // is not on the chart. Action 9 lies beyond the three steps and gives "N/A".
    QCOMPARE(helper->getSrcCurveId_byActionId(2), QStringLiteral("3"));
    QCOMPARE(helper->getSrcCurveId_byActionId(9), QStringLiteral("N/A"));
    QCOMPARE(helper->firstArrowStepId(), 1);
    QCOMPARE(helper->getArrowIncludeFilterList(),
             (QJsonArray{QJsonObject{{"startCurveName", "Si-4"}, {"endCurveName", "Si-1"}}}));
    // The main window asks the open helper for the curve id of an action.
    QCOMPARE(wb()->reviseCurveId_byActionId("Al-7", 2), QStringLiteral("Al-3"));
}

// Q_OBJECT sits in a source file here, so the moc output has to be included below the class;
// without it the test does not link.
QTEST_MAIN(TestHelperArrows)
#include "tst_helperarrows.moc"
