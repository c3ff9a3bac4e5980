/*
 * Drives two commands of the workbench window from end to end: cloning the curve named in
 * contextMenuCurveName, and switching two dash ids through a dialog. Each test opens its own
 * environment and window, fills the chart with three-point curves, queues any user answers on a
 * scripted prompter and then calls the command. Afterwards it checks the recorded prompts, the
 * names and points of the curves, or the undo stack with its recording hold. Answers have to be
 * queued first, because the command asks for them while it runs.
 */
#include <QSignalSpy>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "files/undorecordinghold.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
const QString kClonePrompt = QStringLiteral("Please input cloned curve's name: **Si-1**");
const QString kSwitchTitle = QStringLiteral("Choose a type for reference");
} // namespace

class TestClone : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void clone_data();
    void clone();
    void cloneOfAnEmptyNameAsksNothing();
    void cloneKeepsAnOuterSuppression();
    void cloneOfAMissingCurve();
    void dashIdSwitch_data();
    void dashIdSwitch();
    void switchRefusesAMissingId_data();
    void switchRefusesAMissingId();

private:
    // Each test calls this itself, since the edition differs between tests; until then m_wb is
    // null and wb(), prompter() and curve() would dereference it.
    void open(UserCharacter edition);
    // The start value tells curves apart by their points: 5 gives the values 5, 6, 7 and 50 gives
    // 50, 51, 52.
    QCPGraph* curve(const QString& name, double value = 5)
    {
        return addCurve(wb(), name, {1, 2, 3}, {value, value + 1, value + 2}, QColor(10, 20, 30));
    }
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // Declared before m_wb, so that the window is destroyed first here too, in the same order as
    // in cleanup().
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestClone::open(UserCharacter edition)
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(edition));
}

void TestClone::cleanup()
{
    // The window goes before the environment it was opened in, the reverse of open().
    m_wb.reset();
    m_env.reset();
}

void TestClone::clone_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("nameTaken");
    // The name the clone must end up with; empty means that no clone may be made.
    QTest::addColumn<QString>("made");
    QTest::newRow("accepted") << QStringList{"my Si-1"} << false << "my Si-1";
    // "copy" does not contain the source name Si-1 and is refused, so these two answers lead to
    // two prompts.
    QTest::newRow("asked again") << QStringList{"copy", "my Si-1"} << false << "my Si-1";
    // A taken name is not refused: the clone gets a tilde appended to it.
    QTest::newRow("name taken") << QStringList{"my Si-1"} << true << "my Si-1~";
    // Once "copy" is refused the queue is empty, and the second prompt counts as cancelled.
    QTest::newRow("cancelled") << QStringList{"copy"} << false << "";
}

void TestClone::clone()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, nameTaken);
    QFETCH(QString, made);
    open(cDeveloper);
    QCPGraph* source = curve(QStringLiteral("Si-1"));
    if (nameTaken)
        curve(QStringLiteral("my Si-1"), 50);
    // Counted after the optional second curve, so it is 2 in the "name taken" row and 1 in the
    // others.
    const int graphsBefore = wb()->plotGraphs().size();
    for (const QString& answer : answers)
        prompter()->answerText(answer);
    wb()->contextMenuCurveName = QStringLiteral("Si-1");
    // Created after the curves were added, so that only signals of the clone itself are counted.
    QSignalSpy legendChanged(wb()->workbenchSignals(), &WorkbenchSignals::legendChangedSignal);

    wb()->duplicate_a_Graph_from_contextMenu();

    // Every prompt offers the proposal again, not the rejected text.
    const QList<ScriptedPrompter::Call> prompts = prompter()->callsOf(QStringLiteral("text"));
    // A cancelled run shows one prompt more than it has answers: "copy" answers the first, nothing
    // answers the second.
    QCOMPARE(prompts.size(), made.isEmpty() ? answers.size() + 1 : answers.size());
    for (const ScriptedPrompter::Call& prompt : prompts) {
        QCOMPARE(prompt.title, QStringLiteral("Cloning a curve"));
        QCOMPARE(prompt.text, kClonePrompt);
        QCOMPARE(prompt.initialText, QStringLiteral("(Clone)Si-1"));
    }
    if (made.isEmpty()) {
        QCOMPARE(wb()->plotGraphs().size(), graphsBefore);
        // A cancelled clone must not leave an undo step that would undo nothing.
        QCOMPARE(wb()->get_undoStack_Size(), 0);
        return;
    }
    QCOMPARE(wb()->plotGraphs().size(), graphsBefore + 1);
    // The clone is expected at the end of the list, behind the source and the curve that took the
    // name.
    QCPGraph* copy = wb()->plotGraphs().last();
    QCOMPARE(copy->name(), made);
    QCOMPARE(pointsOf(copy), pointsOf(source));
    QCOMPARE(legendChanged.size(), 1);
    QVERIFY(legendChanged.last().at(0).toStringList().contains(made));
    // The clone leaves exactly one snapshot, and no suppression behind it.
    QCOMPARE(stackNotes(wb()), QStringList{"duplicate curve Si-1"});
    QCOMPARE(wb()->undo.recordingHold(), 0);
}

void TestClone::cloneOfAnEmptyNameAsksNothing()
{
    open(cCustomer);
    curve(QStringLiteral("Si-1"));
    wb()->contextMenuCurveName.clear();

    wb()->duplicate_a_Graph_from_contextMenu();

    // No prompt of any kind may appear, not just no text prompt.
    QVERIFY(prompter()->calls.isEmpty());
    QCOMPARE(wb()->plotGraphs().size(), 1);
}

void TestClone::cloneKeepsAnOuterSuppression()
{
    open(cDeveloper);
    curve(QStringLiteral("Si-1"));
    wb()->contextMenuCurveName = QStringLiteral("Si-1");
    prompter()->answerText(QStringLiteral("Si-1 again"));
    {
        // The hold works on the counter it is given and raises it to 1 for this block. The clone
        // may add and release holds of its own, but must bring the counter back to 1, not to 0.
        const UndoRecordingHold outer(wb()->undo.recordingHold());
        wb()->duplicate_a_Graph_from_contextMenu();
        QCOMPARE(wb()->undo.recordingHold(), 1);
        wb()->z_stackPush(QStringLiteral("inside the outer edit"));
        // While the counter is above zero a push records nothing, and that covers the clone's own
        // snapshot as well.
        QCOMPARE(wb()->get_undoStack_Size(), 0);
    }
    QVERIFY(wb()->findGraph(QStringLiteral("Si-1 again")));
    QCOMPARE(wb()->undo.recordingHold(), 0);
    wb()->z_stackPush(QStringLiteral("after"));
    // Only the push made after the block is listed; the two suppressed ones are not caught up on
    // later.
    QCOMPARE(stackNotes(wb()), QStringList{"after"});
}

void TestClone::cloneOfAMissingCurve()
{
    open(cDeveloper);
    curve(QStringLiteral("B-1"));
    wb()->contextMenuCurveName = QStringLiteral("Si-1");
    // Queued so that a prompt, if one comes, gets an acceptable name; the clone must then fail for
    // want of the curve alone.
    prompter()->answerText(QStringLiteral("my Si-1"));

    wb()->duplicate_a_Graph_from_contextMenu();

    QCOMPARE(wb()->plotGraphs().size(), 1);
    QCOMPARE(wb()->undo.recordingHold(), 0);
    // A hold left behind by the failed clone would swallow this push.
    wb()->z_stackPush(QStringLiteral("next edit"));
    QCOMPARE(wb()->undo.history.count(), 2);
}

void TestClone::dashIdSwitch_data()
{
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("references");
    const QString promptFor1 = QStringLiteral(
        "Please enter the *-dashId that you desired to switched with *-1 curves.\n"
        "Example: for switch with *-II, please enter II  ");
    // Ids 1 and II change places in every base name: Si-1 becomes Si-II, B-1 becomes B-II and the
    // old Si-II becomes Si-1. That last curve arrives at the clicked id 1, so it gets the
    // reference Si-1_Ref, added at the end.
    QTest::newRow("two files") << QStringList{"Si-1", "B-1", "Si-II"} << "Si-1" << "II"
                               << promptFor1 << QStringList{"Si-II", "B-II", "Si-1", "Si-1_Ref"}
                               << QStringList{"Si-1_Ref"};
    // The middle part is dropped on renaming: Si-x-3 becomes Si-II. B-II takes over id 3 and,
    // having arrived there, is copied as B-3_Ref.
    QTest::newRow("only base and id remain")
        << QStringList{"Si-x-3", "B-II"} << "Si-x-3" << "II"
        << QStringLiteral("Please enter the *-dashId that you desired to switched with *-3 "
                          "curves.\nExample: for switch with *-II, please enter II  ")
        << QStringList{"Si-II", "B-3", "B-3_Ref"} << QStringList{"B-3_Ref"};
    // Switching an id with itself changes no name and makes no reference, without any message.
    QTest::newRow("own dash id") << QStringList{"Si-1", "Si-II"} << "Si-1" << "1" << promptFor1
                                 << QStringList{"Si-1", "Si-II"} << QStringList{};
}

void TestClone::dashIdSwitch()
{
    QFETCH(QStringList, curves);
    QFETCH(QString, current);
    QFETCH(QString, answer);
    QFETCH(QString, prompt);
    QFETCH(QStringList, after);
    QFETCH(QStringList, references);
    open(cDeveloper);
    QStringList data;
    double value = 5;
    for (const QString& name : curves) {
        curve(name, value);
        // Steps of 10 keep the points distinct: 5, 6, 7, then 15, 16, 17, then 25, 26, 27.
        value += 10;
    }
    for (const QString& name : curves)
        data << pointsOf(wb()->findGraph(name));
    wb()->legendClickedGraph = wb()->findGraph(current);
    prompter()->answerText(answer);

    wb()->showSwitchGraphDialog();

    const QList<ScriptedPrompter::Call> prompts = prompter()->callsOf(QStringLiteral("text"));
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.first().title, kSwitchTitle);
    QCOMPARE(prompts.first().text, prompt);
    // The proposal is II in every row, whatever the id of the clicked curve.
    QCOMPARE(prompts.first().initialText, QStringLiteral("II"));
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(graphNames(wb()), after);
    // The renamed curves keep their points; each reference is a copy of the
    // curve that arrived at the legend-clicked curve's id.
    for (int i = 0; i < curves.size(); ++i)
        QCOMPARE(pointsOf(wb()->plotGraphs().at(i)), data.at(i));
    // -1 stands for no reference seen yet; all references of one switch must share a single group
    // with an id above zero.
    int referenceGroup = -1;
    for (const QString& name : references) {
        QCPGraph* reference = wb()->findGraph(name);
        QVERIFY(reference);
        QString sourceName = name;
        // Cuts off "_Ref", so Si-1_Ref leads back to Si-1, looked up under its name after the
        // switch.
        sourceName.chop(4);
        QCOMPARE(pointsOf(reference), pointsOf(wb()->findGraph(sourceName)));
        const int id = wb()->getGroupId(reference);
        QVERIFY(id > 0);
        QVERIFY(referenceGroup == -1 || referenceGroup == id);
        referenceGroup = id;
    }
}

void TestClone::switchRefusesAMissingId_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("no such dash id") << "III" << false;
    // II does exist on the chart, so only the cancelling can keep the names as they are.
    QTest::newRow("cancelled") << "II" << true;
}

void TestClone::switchRefusesAMissingId()
{
    QFETCH(QString, answer);
    QFETCH(bool, cancel);
    open(cDeveloper);
    curve(QStringLiteral("Si-1"));
    curve(QStringLiteral("Si-II"));
    wb()->legendClickedGraph = wb()->findGraph(QStringLiteral("Si-1"));
    prompter()->answerText(answer, !cancel);

    wb()->showSwitchGraphDialog();

    QCOMPARE(graphNames(wb()), (QStringList{"Si-1", "Si-II"}));
    if (cancel) {
        QCOMPARE(prompter()->messageCount(), 0);
        return;
    }
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Only the "no such dash id" row gets here, hence the fixed III in the text.
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("Cannot find *-III"));
}

QTEST_MAIN(TestClone)
#include "tst_clone.moc"
