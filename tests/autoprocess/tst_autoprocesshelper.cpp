/*
 * Drives the helper window inside a real workbench and checks its rows, the files it writes and
 * the chart. A test opens the helper, adds step rows and clicks or calls their actions; where the
 * fake executor is installed, a played step reaches it by signal, is recorded, and its answer goes
 * back through the workbench's signals to the row. Dialogs and messages go to a scripted prompter,
 * so a file answer has to be queued before the action that asks for it. openHelper comes before
 * useFakeExecutor and before any change to the fake's answers, since it resets them. Deletions
 * that wait for the event loop are forced through before a test checks that a window or row is
 * gone.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <functional>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "autoprocess/processvocabulary.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/aualigncontroller.h"
#include "rework/aualignreworkwindow.h"
#include "rework/shiftcontroller.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Stands in for the main window's step executor: records each step the
// helper sends, whether its snapshot file was there when it came, and
// answers as told.
struct FakeExecutor
{
    // The three lists grow together, so one index describes one step in all of them, in the order
    // in which the steps were sent.
    QList<int> played;
    QList<bool> snapshotThere;
    QList<QStringList> details;
    // A null string means that the executor stays silent; an empty one would still be sent as an
    // answer.
    QString answer = QStringLiteral("done");
    // Added to the helper id in the answer. With 1 the answer is addressed to a different helper,
    // and this helper's row has to ignore it.
    int answerHelperOffset = 0;
};

// The Auto-Process Helper window: its steps, Play and the results, Apply
// All and the continuations, the filter view and the auto-process file.
class TestAutoProcessHelper : public WorkbenchTest
{
    Q_OBJECT
public:
    // The rows here are tested in the developer edition; the engineer test at the end makes a
    // workbench of its own, because that edition locks parts of the window.
    TestAutoProcessHelper() : WorkbenchTest(cDeveloper) {}

private slots:
    void newHelperAddsAndInserts();
    void addWithTextThatIsNoId_data();
    void addWithTextThatIsNoId();
    void deleteRenumbersTheSteps();
    void playWritesTheSnapshotBeforeTheStepRuns();
    void results_data();
    void results();
    void applyAllStopsAtAnIncompleteStep();
    void applyAllPlaysEveryStepNotPlayedYet();
    void continuationsAfterAStep();
    void specialStepsAndRework();
    void reworkThroughTheRow();
    void filterViewShowsTheStepAndRestores();
    void filterViewFollowsAFullHistory_data();
    void filterViewFollowsAFullHistory();
    void saveWritesTheFileAndLoadsIntoAFreshHelper();
    void saveAndLoadGiveTheSameSteps_data();
    void saveAndLoadGiveTheSameSteps();
    void saveAddsTheFilterSuffix();
    void saveRefusesNamesThatBreakTheLine();
    void saveOfAnIncompleteChainAsksNothing();
    void failedSavesAreReportedOnlyWhenAskedFor();
    void loadAppendsStepsWithMixedLineEnds();
    void loadOfShortLinesFlagsTheRows();
    void loadOfAForeignFileChangesOnlyTheTitle();
    void loadOfAFileInTheOldEncoding();
    void openActionOpensTheHelper();
    void engineerEditionRestrictsTheRows();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    QString dataFile(const QString& name) const
    {
        return QStringLiteral(TESSALINE_TEST_DATA "/") + name;
    }
    SAutoProcesser* openHelper()
    {
        // One test object runs all the slots, so steps and answers recorded by an earlier test
        // would otherwise still be here.
        m_fake = FakeExecutor();
        SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
        m_helper = helper;
        return helper;
    }
    // The helper's steps go to the fake executor instead of the main window's.
    void useFakeExecutor(SAutoProcesser* helper)
    {
        // Left connected, the workbench's own slot would run the step beside the fake: the chart
        // would change and a second answer could reach the row.
        QObject::disconnect(helper, SIGNAL(manipulateExecute(int, int, QStringList)), wb(),
                            SLOT(doManipulateExecute(int, int, QStringList)));
        // Read once, at connection time. The lambda keeps a copy and goes on looking in this
        // folder for the snapshots.
        const QString folder = wb()->getDummyPath();
        QObject::connect(helper, &SAutoProcesser::manipulateExecute, wb(),
                         [this, folder](int id, int helperId, QStringList detail) {
                             // Recording comes before the signals: a step that gets started from
                             // inside an answer is then still listed after this one. The snapshot
                             // is looked up here, while the step is being sent, which is what
                             // proves that it was written first.
                             m_fake.played.append(id);
                             m_fake.details.append(detail);
                             m_fake.snapshotThere.append(
                                 QFileInfo::exists(folder + QString::number(id) + ".txt"));
                             // Tells the row its place in the undo history before the result
                             // comes. The 7 is arbitrary; playWritesTheSnapshotBeforeTheStepRuns
                             // reads it back from the row.
                             emit wb()->workbenchSignals()->vorlixBefore_Excute(id, helperId, 7);
                             if (!m_fake.answer.isNull())
                                 emit wb()->workbenchSignals()->vorlixExecute_Done(
                                     id, helperId + m_fake.answerHelperOffset, m_fake.answer);
                         });
    }
    SManipulate* addStep(SAutoProcesser* helper, const QString& src, const QString& process,
                         const QString& des)
    {
        // One past the last step is the place for appending, so the new row is the last one in the
        // list. With two steps this is 3.
        helper->addManipulate(helper->steps().size() + 1);
        SManipulate* row = helper->steps().last();
        row->setManipulate_SrcCurve(src);
        // The process goes between the two curves because choosing one can fill in a curve box:
        // "API Arrow Include Filter" turns the empty source into "Path". Setting the empty source
        // afterwards would undo that.
        row->setManipulate_Process(process);
        row->setManipulate_DesCurve(des);
        return row;
    }
    static QStringList comboItems(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }
    static QStringList sources(const SAutoProcesser* helper)
    {
        // An entry joins id and source, as in "2:B", so a single comparison checks the order of
        // the rows and their numbering. A row without a source reads "2:".
        QStringList names;
        for (SManipulate* row : helper->steps())
            names.append(QString::number(row->getID()) + QLatin1Char(':') +
                         row->getManipulate_SrcCurve());
        return names;
    }
    void twoCurves()
    {
        // Both curves have the values 1, 3, 1, with the peak at 10 in Al-1 and at 12 in Al-2.
        // Expected values further down, such as 3, 5, 3, are these plus a shift.
        addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20}, {1, 3, 1});
        addCurve(wb(), QStringLiteral("Al-2"), {0, 12, 24}, {1, 3, 1});
    }

    FakeExecutor m_fake;
    // Becomes null by itself when the helper is destroyed, so a test can check that closing the
    // window really deletes it.
    QPointer<SAutoProcesser> m_helper;
};

void TestAutoProcessHelper::newHelperAddsAndInserts()
{
    SAutoProcesser* helper = openHelper();
    QVERIFY(helper);
    QCOMPARE(helper->helperWindow()->windowTitle(), QStringLiteral("Auto-Process Helper"));
    QVERIFY(helper->helperWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    // The box offers an empty entry and the places where a step can go, up to one past the last
    // step. Without steps that is just 1; after the first Add it is 1 and 2.
    QCOMPARE(comboItems(helper->idComboBox()), (QStringList{"", "1"}));
    helper->addButton()->click();
    QCOMPARE(helper->steps().size(), 1);
    SManipulate* first = helper->steps().first();
    QCOMPARE(first->getID(), 1);
    QCOMPARE(first->getManipulate_SrcCurve(), QString());
    QCOMPARE(first->getManipulate_Process(), QString());
    QCOMPARE(first->sourceBox()->lineEdit()->placeholderText(), QStringLiteral("choose"));
    QCOMPARE(first->processBox()->lineEdit()->placeholderText(), QStringLiteral("choose process"));
    // The count is fixed here, so an entry added to or taken from the process box has to be
    // followed by a change of this number.
    QCOMPARE(first->processBox()->count(), 50);
    QCOMPARE(comboItems(helper->idComboBox()), (QStringList{"", "1", "2"}));

    helper->steps().first()->setManipulate_SrcCurve(QStringLiteral("A"));
    addStep(helper, QStringLiteral("B"), QString(), QString());
    addStep(helper, QStringLiteral("C"), QString(), QString());
    // Choosing 2 inserts in front of the step that is now number 2: the blank row takes 2, B moves
    // to 3 and C to 4.
    helper->idComboBox()->setCurrentText(QStringLiteral("2"));
    helper->addButton()->click();
    QCOMPARE(sources(helper), (QStringList{"1:A", "2:", "3:B", "4:C"}));
    // get_Manipulate looks a row up by its number counted from 1; getManipulate_ID gives the
    // number as text, and it has to follow the renumbering too.
    QCOMPARE(helper->get_Manipulate(4)->getManipulate_ID(), QStringLiteral("4"));
    QCOMPARE(comboItems(helper->idComboBox()), (QStringList{"", "1", "2", "3", "4", "5"}));
}

void TestAutoProcessHelper::addWithTextThatIsNoId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    // There are two steps, so places 1 to 3 are on offer. Zero and plain text count as no choice
    // and append a row as number 3.
    QTest::newRow("0 appends") << "0" << QStringList{"1:A", "2:B", "3:"};
    QTest::newRow("text appends") << "abc" << QStringList{"1:A", "2:B", "3:"};
    QTest::newRow("negative adds nothing") << "-1" << QStringList{"1:A", "2:B"};
    // With two steps, 3 would still append; 4 would leave a gap, so nothing is added, just as for
    // a negative number.
    QTest::newRow("beyond the items adds nothing") << "4" << QStringList{"1:A", "2:B"};
}

void TestAutoProcessHelper::addWithTextThatIsNoId()
{
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    SAutoProcesser* helper = openHelper();
    addStep(helper, QStringLiteral("A"), QString(), QString());
    addStep(helper, QStringLiteral("B"), QString(), QString());
    // Puts in text that is not among the box's items, as a user could by typing.
    helper->idComboBox()->setEditText(text);
    helper->Add_ButtonClicked();
    QCOMPARE(sources(helper), after);
}

void TestAutoProcessHelper::deleteRenumbersTheSteps()
{
    SAutoProcesser* helper = openHelper();
    for (const char* name : {"A", "B", "C", "D"})
        addStep(helper, QString::fromLatin1(name), QString(), QString());
    // Watches the row without keeping it alive, so the test can see the moment at which it is
    // deleted.
    QPointer<SManipulate> second = helper->get_Manipulate(2);
    second->deleteButton()->click();
    // B is gone, C moves from 3 to 2 and D from 4 to 3. Ids stay without gaps, which the look-up
    // by number and the places offered in the id box depend on.
    QCOMPARE(sources(helper), (QStringList{"1:A", "2:C", "3:D"}));
    QCOMPARE(helper->get_Manipulate(3)->idLabel()->text(), QStringLiteral("3"));
    QCOMPARE(comboItems(helper->idComboBox()), (QStringList{"", "1", "2", "3", "4"}));
    // The row goes when events run, not inside its own click.
    QVERIFY(second);
    // No event loop runs inside a test, so a pending deleteLater has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    // The label alone changes with setManipulate_ID.
    helper->get_Manipulate(2)->setManipulate_ID(QStringLiteral("7"));
    QCOMPARE(helper->get_Manipulate(2)->getID(), 2);
}

void TestAutoProcessHelper::playWritesTheSnapshotBeforeTheStepRuns()
{
    twoCurves();
    SAutoProcesser* helper = openHelper();
    useFakeExecutor(helper);
    // Step 1 is complete but never played. It is there to show that playing step 2 sends that step
    // alone and writes no 1.txt.
    addStep(helper, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    SManipulate* row = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"),
                               QStringLiteral("Al-1"));
    row->playButton()->click();
    QCOMPARE(m_fake.played, QList<int>{2});
    QCOMPARE(m_fake.snapshotThere, QList<bool>{true});
    QCOMPARE(m_fake.details.first(), (QStringList{"Al-2", "peak align", "Al-1"}));
    QVERIFY(!QFileInfo::exists(wb()->getDummyPath() + QStringLiteral("1.txt")));
    // The snapshot holds the chart as it was.
    QFile snapshot(wb()->getDummyPath() + QStringLiteral("2.txt"));
    QVERIFY(snapshot.open(QIODevice::ReadOnly));
    // The first line of a snapshot names its curves; both must be there, not just the one the step
    // works on.
    const QByteArray header = snapshot.readLine();
    QVERIFY2(header.contains("Al-1") && header.contains("Al-2"), header.constData());
    // A played step cannot be played again by its button. Apply All uses the same button state to
    // tell which steps are left.
    QVERIFY(!row->isPlayButtonEnabled());
    QCOMPARE(row->get_undoStackPointer(), 7);
    QCOMPARE(row->stateShown(), QStringLiteral("done"));
    QCOMPARE(prompter()->messageCount(), 0);
    // An incomplete step sends nothing.
    SManipulate* empty = addStep(helper, QStringLiteral("Al-2"), QString(), QStringLiteral("Al-1"));
    // The return value tells the caller that nothing was sent, and the list of played steps stays
    // as it was.
    QCOMPARE(empty->playAction(), QStringLiteral("not done"));
    QCOMPARE(m_fake.played, QList<int>{2});
}

void TestAutoProcessHelper::results_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("helperOffset");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastResult");
    // The columns are the executor's answer, the offset of its helper id, then the icon, the
    // message box text and the stored result that must follow from them.
    QTest::newRow("done") << "done" << 0 << "done" << QString() << "done";
    // An answer that starts with "fail" sets the warning icon and also brings up a message box
    // with its full text.
    QTest::newRow("failure") << "fail__1 MQW align srcCurve should contains In_Al-1" << 0
                             << "warning"
                             << "fail__1 MQW align srcCurve should contains In_Al-1"
                             << "fail__1 MQW align srcCurve should contains In_Al-1";
    // A missing curve sets the warning icon and is stored as the last result, but brings up no
    // message box.
    QTest::newRow("missing source") << "Warning__1 cannot find srcCurve_Al-9" << 0 << "warning"
                                    << QString() << "Warning__1 cannot find srcCurve_Al-9";
    // This text has a space before the step number, unlike the one for a missing source; both
    // forms have to count as a warning.
    QTest::newRow("missing destination")
        << "Warning__ 1 cannot find desCurve_Al-9" << 0 << "warning" << QString()
        << "Warning__ 1 cannot find desCurve_Al-9";
    // The answer carries the right step id but another helper's id, so the row must show nothing
    // and store nothing.
    QTest::newRow("for another helper") << "done" << 1 << QString() << QString() << QString();
    QTest::newRow("no answer") << QString() << 0 << QString() << QString() << QString();
}

void TestAutoProcessHelper::results()
{
    QFETCH(QString, answer);
    QFETCH(int, helperOffset);
    QFETCH(QString, state);
    QFETCH(QString, message);
    QFETCH(QString, lastResult);
    twoCurves();
    SAutoProcesser* helper = openHelper();
    useFakeExecutor(helper);
    m_fake.answer = answer;
    m_fake.answerHelperOffset = helperOffset;
    SManipulate* row = addStep(helper, QStringLiteral("Al-1"), QStringLiteral("MQW align"),
                               QStringLiteral("Al-2"));
    // Has the same process as the first row, so an answer applied by process instead of by step id
    // would show up here.
    SManipulate* other = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("MQW align"),
                                 QStringLiteral("Al-1"));
    // "done" means that the step was sent, not that it worked: it is returned for the failures and
    // for the missing answer too. The outcome has to be read from stateShown and lastResult.
    QCOMPARE(row->playAction(), QStringLiteral("done"));
    QCOMPARE(row->stateShown(), state);
    QCOMPARE(row->lastResult, lastResult);
    QCOMPARE(other->stateShown(), QString());
    QCOMPARE(other->lastResult, QString());
    QCOMPARE(prompter()->messageCount(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(prompter()->lastMessage().text, message);
    }
    // An edit hides the icon.
    row->setManipulate_DesCurve(QStringLiteral("Al-1"));
    QCOMPARE(row->stateShown(), QString());
}

void TestAutoProcessHelper::applyAllStopsAtAnIncompleteStep()
{
    twoCurves();
    SAutoProcesser* helper = openHelper();
    useFakeExecutor(helper);
    SManipulate* first = addStep(helper, QStringLiteral("Al-1"), QStringLiteral("concurrent"),
                                 QStringLiteral("Al-2"));
    // The gap is in the middle, with complete steps on both sides of it.
    SManipulate* second =
        addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"), QString());
    SManipulate* third = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("a.u. align"),
                                 QStringLiteral("Al-1"));
    helper->applyAllButton()->click();
    // The chain is checked as a whole before anything is sent. Step 1 is complete, and yet it is
    // neither played nor marked, and no snapshot is written for it.
    QVERIFY(m_fake.played.isEmpty());
    QCOMPARE(second->stateShown(), QStringLiteral("warning"));
    QCOMPARE(first->stateShown(), QString());
    QCOMPARE(third->stateShown(), QString());
    QVERIFY(!QFileInfo::exists(wb()->getDummyPath() + QStringLiteral("1.txt")));
    QCOMPARE(prompter()->messageCount(), 0);
    // Apply All runs once per helper, also after it stopped.
    QVERIFY(!helper->applyAllButton()->isEnabled());
    // The gap is filled first, so the incomplete step can no longer be the reason why nothing
    // plays. The slot is called directly because the button is off; the limit of one run has to
    // hold without the button as well.
    second->setManipulate_DesCurve(QStringLiteral("Al-1"));
    helper->ApplyAll_ButtonClicked();
    QVERIFY(m_fake.played.isEmpty());
}

void TestAutoProcessHelper::applyAllPlaysEveryStepNotPlayedYet()
{
    twoCurves();
    SAutoProcesser* helper = openHelper();
    useFakeExecutor(helper);
    addStep(helper, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    SManipulate* played = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"),
                                  QStringLiteral("Al-1"));
    // A disabled Play button is the mark of a step already played, so Apply All has to pass over
    // step 2.
    played->setPlayButtonEnabled(false);
    addStep(helper, QStringLiteral("Al-2"), QStringLiteral("a.u. align"), QStringLiteral("Al-1"));
    // A filter step is complete without curves and is not sent.
    addStep(helper, QString(), QStringLiteral("88 Arrow Include Filter"), QString());
    // Its button is switched off as well, which leaves steps 1 and 3 of the four to be sent.
    helper->steps().last()->setPlayButtonEnabled(false);
    // An anchor and a focused row are planted here so that the checks below can show that Apply
    // All clears both; without them the checks would hold even if it did nothing.
    wb()->featureAlignment().anchorsCollection.insert(1.0, {2.0});
    helper->setFocus_for_manipulateID(3);
    helper->ApplyAll_ButtonClicked();
    QCOMPARE(m_fake.played, (QList<int>{1, 3}));
    QCOMPARE(m_fake.snapshotThere, (QList<bool>{true, true}));
    QVERIFY(wb()->featureAlignment().anchorsCollection.isEmpty());
    for (SManipulate* row : helper->steps())
        QVERIFY(!row->isFocused());
}

void TestAutoProcessHelper::continuationsAfterAStep()
{
    twoCurves();
    SAutoProcesser* helper = openHelper();
    useFakeExecutor(helper);
    SManipulate* peak = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"),
                                QStringLiteral("Al-1"));
    SManipulate* service =
        addStep(helper, QStringLiteral("Al-2"), QStringLiteral("88 point-to-point align"),
                QStringLiteral("Al-1"));
    // Steps 2 and 3 are both service steps, which gives a first and a last one that differ.
    addStep(helper, QStringLiteral("Al-2"), QStringLiteral("88 point-to-point align"),
            QStringLiteral("Al-1"));
    // These two curves are not on the chart. The step is still sent, since completeness asks for
    // names and not for curves; finding the curves is left to the executor.
    addStep(helper, QStringLiteral("In-2"), QStringLiteral("MQW align"), QStringLiteral("In-1"));
    QCOMPARE(helper->firstArrowStepId(), 2);
    // Continue after step 1: of the service steps only the first plays.
    peak->do_the_following_smanipulate();
    QCOMPARE(m_fake.played, (QList<int>{2, 4}));
    // Step 1 is marked done by the continuation although it was never sent: it does not appear
    // among the played steps.
    QCOMPARE(peak->stateShown(), QStringLiteral("done"));
    // Continue after a service step: the step after the first service
    // step, then the steps after the last one.
    m_fake.played.clear();
    service->do_the_following_smanipulate();
    // The first service step is 2, so the step after it is 3; the last service step is 3, so 4
    // follows. Unlike the continuation from step 1, step 3 is played this time.
    QCOMPARE(m_fake.played, (QList<int>{3, 4}));
}

void TestAutoProcessHelper::specialStepsAndRework()
{
    twoCurves();
    SAutoProcesser* helper = openHelper();
    useFakeExecutor(helper);
    SManipulate* filter =
        addStep(helper, QString(), QStringLiteral("API Arrow Include Filter"), QString());
    // Choosing the process fills the source with "Path", although the step was added with both
    // curve names empty.
    QCOMPARE(filter->getManipulate_SrcCurve(), QStringLiteral("Path"));
    filter->playButton()->click();
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("No Play Operation for this action"));
    filter->reworkButton()->click();
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("No Play/Rework Operation for this Action"));
    // An analysis step's Play chooses its settings file as the destination.
    SManipulate* analysis = addStep(helper, QString(), QStringLiteral("Vcsel Al Depth"), QString());
    QCOMPARE(analysis->playButton()->text(), QStringLiteral("Set"));
    analysis->playButton()->click();
    // No answer is queued for the file dialog yet, so the destination stays empty.
    QCOMPARE(analysis->getManipulate_DesCurve(), QString());
    prompter()->answerFiles({QStringLiteral("/data/a.json"), QStringLiteral("/data/b.json")});
    analysis->playButton()->click();
    QCOMPARE(prompter()->callsOf(QStringLiteral("openFiles")).last().title,
             QStringLiteral("Select an Analysis Window File"));
    // Two files were chosen and the first one is taken.
    QCOMPARE(analysis->getManipulate_DesCurve(), QStringLiteral("/data/a.json"));
    // Play stays on, so another settings file can be chosen later; nothing was sent to the
    // executor either.
    QVERIFY(analysis->isPlayButtonEnabled());
    QVERIFY(m_fake.played.isEmpty());
    // Rwk: a missing destination is named; a process without a window says so.
    SManipulate* step = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"),
                                QStringLiteral("Al-9"));
    step->reworkButton()->click();
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("cannot find Al-9"));
    QVERIFY(!ReworkWindow::openWindowOf(wb()->reworkHost()));
    step->setManipulate_Process(QStringLiteral("collect C anchors"));
    step->setManipulate_DesCurve(QStringLiteral("Al-1"));
    // Messages pile up during the test, so the count before the click is kept to show that exactly
    // one is added.
    const int messages = prompter()->messageCount();
    step->reworkButton()->click();
    QCOMPARE(prompter()->messageCount(), messages + 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("not avalilable: hey, function doesn't exist..."));
    QVERIFY(!ReworkWindow::openWindowOf(wb()->reworkHost()));
    // Neither of the refused reworks may add or remove a curve on the chart.
    QCOMPARE(curveNames(wb()), (QStringList{"Al-1", "Al-2"}));
}

// Rwk through a step row: the window of the step's process on the step's
// input, and its three ends as the row shows them.
void TestAutoProcessHelper::reworkThroughTheRow()
{
    // The expected values below are plain sums, such as 1 + 2 = 3, so the axis is set to linear
    // before any shift.
    wb()->ui->customPlot->yAxis->setScaleType(QCPAxis::stLinear);
    twoCurves();
    SAutoProcesser* helper = openHelper();
    useFakeExecutor(helper);
    SManipulate* step = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("a.u. align"),
                                QStringLiteral("Al-1"));
    // Has no part in the first two reworks; it gives Continue something to play at the end.
    addStep(helper, QStringLiteral("Al-2"), QStringLiteral("MQW align"), QStringLiteral("Al-1"));
    step->playButton()->click();
    QCOMPARE(m_fake.played, QList<int>{1});
    // The fake executor changes no curve, so the values after Play are still the step's input: 1,
    // 3, 1.
    const QVector<double> input = valuesOf(wb()->findGraph(QStringLiteral("Al-2")));
    // What the step did: Al-2 levelled.
    wb()->shiftCurve_in_yAxis(wb()->findGraph(QStringLiteral("Al-2")), -1.0);
    wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("beforeRwk.txt"));
    // Two saved charts are compared as whole files, so anything saveCurves writes has to agree,
    // not just the values of one curve.
    const auto fileBytes = [this](const char* name) {
        QFile file(wb()->getDummyPath() + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // Finished: the reworked curves stay; the row is done and keeps the stamp.
    step->reworkButton()->click();
    // The click hands nothing back, so the window is fetched from its host. The cast gives null
    // for another kind of window, so the next check also proves that the process "a.u. align"
    // opened the right one.
    auto* window =
        qobject_cast<AUAlignReworkWindow*>(ReworkWindow::openWindowOf(wb()->reworkHost()));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Rework Window 01 - a.u. align"));
    QVERIFY(window->isVisible());
    // Rework starts from the step's input and not from its result: the shift by -1 had made the
    // curve 0, 2, 0, and it is back at 1, 3, 1.
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Al-2"))), input);
    // The chart as it was before the click is kept in undo_temp.txt, with the step's result still
    // in it.
    QCOMPARE(fileBytes("undo_temp.txt"), fileBytes("beforeRwk.txt"));
    // A second Rwk waits for this window.
    step->reworkButton()->click();
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Please finish or close the current rework window first\n"
                            "before opening another one."));
    // Raises the curve by 2, from 1, 3, 1 to the 3, 5, 3 checked after Finished.
    window->auAlignController->curveShiftController->slider()->setValue(2);
    // Read before Finished is clicked, because the window is deleted afterwards. The row has to
    // take over this very number.
    const int stamp = window->undoStamp;
    QVERIFY(stamp >= 0);
    window->finishedButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(step->stateShown(), QStringLiteral("done"));
    QCOMPARE(step->undoStackPointer, stamp);
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Al-2"))), (QVector<double>{3, 5, 3}));

    // The close box: the chart before Rwk comes back; the pointer stays.
    wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("beforeRwk.txt"));
    step->reworkButton()->click();
    // The earlier window no longer exists, so the pointer has to be fetched anew.
    window = qobject_cast<AUAlignReworkWindow*>(ReworkWindow::openWindowOf(wb()->reworkHost()));
    QVERIFY(window);
    // Changes the curve so that closing has something to take back.
    window->auAlignController->curveShiftController->slider()->setValue(-1);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("afterClose.txt"));
    QCOMPARE(fileBytes("afterClose.txt"), fileBytes("beforeRwk.txt"));
    QCOMPARE(step->undoStackPointer, stamp);

    // Continue plays the steps after this one.
    m_fake.played.clear();
    step->reworkButton()->click();
    window = qobject_cast<AUAlignReworkWindow*>(ReworkWindow::openWindowOf(wb()->reworkHost()));
    QVERIFY(window);
    window->continueButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_fake.played, QList<int>{2});
    QCOMPARE(step->stateShown(), QStringLiteral("done"));
    QVERIFY(!ReworkWindow::openWindowOf(wb()->reworkHost()));
}

void TestAutoProcessHelper::filterViewShowsTheStepAndRestores()
{
    twoCurves();
    addCurve(wb(), QStringLiteral("Ga-3"), {0, 10}, {5, 5});
    SAutoProcesser* helper = openHelper();
    SManipulate* first = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"),
                                 QStringLiteral("Al-1"));
    SManipulate* second = addStep(helper, QStringLiteral("Ga-3"), QStringLiteral("a.u. align"),
                                  QStringLiteral("Al-1"));
    // Set on the last step on purpose, where there is no following step whose snapshot could show
    // the result.
    second->set_filterChecked(true);
    // Step 2's next step has no snapshot yet: its own snapshot is taken and
    // its curves shown.
    QVERIFY(QFileInfo::exists(wb()->getDummyPath() + QStringLiteral("2.txt")));
    QVERIFY(!wb()->findGraph(QStringLiteral("Al-2"))->visible());
    QVERIFY(wb()->findGraph(QStringLiteral("Ga-3"))->visible());
    // No pause of the undo history may be left over once the view is up; otherwise later changes
    // would go unrecorded.
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    // One filter at a time.
    first->set_filterChecked(true);
    QVERIFY(!second->isFilterChecked());
    QVERIFY(wb()->findGraph(QStringLiteral("Al-2"))->visible());
    // Removed while the view is on. The curve comes back when the view is switched off, which
    // shows that the chart is restored from a snapshot and not merely made visible again.
    wb()->removeGraphFromCustomPlot(wb()->findGraph(QStringLiteral("Ga-3")));
    first->set_filterChecked(false);
    QCOMPARE(curveNames(wb()), (QStringList{"Al-1", "Al-2", "Ga-3"}));
    for (const QString& name : curveNames(wb()))
        QVERIFY(wb()->findGraph(name)->visible());
}

void TestAutoProcessHelper::filterViewFollowsAFullHistory_data()
{
    QTest::addColumn<int>("pushes");
    QTest::addColumn<bool>("restored");
    // Five pushes onto a full history drop its five oldest entries: a snapshot at 97 moves to 92
    // and can still be restored.
    QTest::newRow("snapshot kept") << 5 << true;
    // A hundred pushes move it from 97 to -3. An id below zero means that the snapshot has dropped
    // out of the history.
    QTest::newRow("snapshot dropped") << 100 << false;
}

void TestAutoProcessHelper::filterViewFollowsAFullHistory()
{
    QFETCH(int, pushes);
    QFETCH(bool, restored);
    twoCurves();
    // Fills the history, so that a later push makes the ids of the entries before it go down by
    // one.
    for (int i = 0; i < 100; ++i)
        wb()->z_stackPush(QString::number(i));
    SAutoProcesser* helper = openHelper();
    SManipulate* row = addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"),
                               QStringLiteral("Al-1"));
    row->set_filterChecked(true);
    // Showing the step's curves may record snapshots of its own after it.
    const int saved = row->snapshotId_before_filter;
    // The range allows for those extra snapshots: the id lies near the top of the history but need
    // not be 99.
    QVERIFY2(saved > 90 && saved <= 99, qPrintable(QString::number(saved)));
    for (int i = 0; i < pushes; ++i)
        wb()->z_stackPush(QStringLiteral("later ") + QString::number(i));
    // The row has to follow the shifting history; with its old id it would restore a later,
    // unrelated snapshot.
    QCOMPARE(row->snapshotId_before_filter, saved - pushes);
    wb()->removeGraphFromCustomPlot(wb()->findGraph(QStringLiteral("Al-1")));
    wb()->findGraph(QStringLiteral("Al-2"))->setVisible(false);
    row->set_filterChecked(false);
    // Al-1 was removed while the view was on and comes back only from the snapshot. If that is
    // gone, the chart keeps what it has, and Al-2 is still made visible again.
    QCOMPARE(curveNames(wb()), restored ? QStringList({"Al-1", "Al-2"}) : QStringList({"Al-2"}));
    QVERIFY(wb()->findGraph(QStringLiteral("Al-2"))->visible());
}

void TestAutoProcessHelper::saveWritesTheFileAndLoadsIntoAFreshHelper()
{
    SAutoProcesser* helper = openHelper();
    // No curve is on the chart: saving works on the names in the rows, so a chain can be saved
    // without its data.
    addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"), QStringLiteral("Al-1"));
    addStep(helper, QStringLiteral("In-2"), QStringLiteral("a.u. align"), QStringLiteral("In-1"));
    const QString path = m_env->filePath(QStringLiteral("chain.txt"));
    prompter()->answerFile(path);
    helper->saveButton()->click();
    QCOMPARE(prompter()->callsOf(QStringLiteral("save")).last().title,
             QStringLiteral("Save Auto Process"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The align method was never touched, so the first item of its box is written.
    QCOMPARE(file.readAll(),
             QByteArray("auto-process file\r\n"
                        "1,Al-2,peak align,Al-1\r\n"
                        "2,In-2,a.u. align,In-1\r\n"
                        "auto align method:Negative ions - \xe8\xb2\xa0\xe9\x9b\xa2\xe5\xad\x90\r\n"
                        "Use API method:\r\n"));
    file.close();
    QCOMPARE(helper->helperWindow()->windowTitle(),
             QStringLiteral("Auto-Process Helper - chain.txt"));
    helper->setApiModel(QStringLiteral("Qor"));
    // Neither value is the default, so finding both again in the fresh helper shows that they came
    // from the file.
    helper->alignMethodComboBox()->setCurrentIndex(2);
    prompter()->answerFile(path);
    // The same path is written a second time; the title gains the service model only now, since
    // the first save had none.
    helper->Save_ButtonClicked();
    QCOMPARE(helper->helperWindow()->windowTitle(),
             QStringLiteral("Auto-Process Helper - chain.txt - Qor"));

    // A fresh helper reads the chain back.
    helper->close();
    // Delivers the pending deletion. The old helper has to be gone before the next one is opened,
    // which the null pointer confirms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_helper);
    SAutoProcesser* fresh = openHelper();
    QVERIFY(fresh);
    prompter()->answerFile(path);
    fresh->Load_ButtonClicked();
    QCOMPARE(sources(fresh), (QStringList{"1:Al-2", "2:In-2"}));
    QCOMPARE(fresh->get_Manipulate(2)->getManipulate_Process(), QStringLiteral("a.u. align"));
    QCOMPARE(fresh->get_Manipulate(2)->getManipulate_DesCurve(), QStringLiteral("In-1"));
    QCOMPARE(fresh->alignMethodComboBox()->currentIndex(), 2);
    QCOMPARE(fresh->helperWindow()->windowTitle(),
             QStringLiteral("Auto-Process Helper - chain.txt - Qor"));
}

// A loaded chain is the chain that was saved, whatever its steps' processes
// do to the curve boxes when they are chosen.
void TestAutoProcessHelper::saveAndLoadGiveTheSameSteps_data()
{
    QTest::addColumn<QString>("process");
    // The rows come from the vocabulary itself, so a new process name is covered without a change
    // here. The empty name is left out because a step without a process is incomplete and could
    // not be saved.
    for (const QString& process : ProcessVocabulary::processNames())
        if (!process.isEmpty())
            QTest::newRow(process.toUtf8().constData()) << process;
}

void TestAutoProcessHelper::saveAndLoadGiveTheSameSteps()
{
    QFETCH(QString, process);
    // Both steps have the same process but different curves, so a curve taken over from the other
    // row, or replaced by the process, would show up in the saved bytes.
    const QByteArray steps =
        ("1,Al-2," + process + ",Al-1\r\n2,In-3," + process + ",In-1\r\n").toUtf8();
    const QString saved =
        m_env->writeFile(QStringLiteral("saved.txt"), "auto-process file\r\n" + steps);
    SAutoProcesser* helper = openHelper();
    helper->Load_ButtonClicked(saved);
    QCOMPARE(helper->steps().size(), 2);
    const QString again = m_env->filePath(QStringLiteral("again.txt"));
    prompter()->answerFile(again);
    helper->Save_ButtonClicked();
    QFile file(again);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Just the beginning is compared: saving adds the align method and API lines, which the loaded
    // file did not have.
    QVERIFY2(written.startsWith("auto-process file\r\n" + steps), written.constData());
    helper->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAutoProcessHelper::saveAddsTheFilterSuffix()
{
    SAutoProcesser* helper = openHelper();
    addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"), QStringLiteral("Al-1"));
    // The name is given without a suffix; the file on disk and the window title must both use
    // "chain1.txt", and no plain "chain1" may appear.
    prompter()->answerFile(m_env->filePath(QStringLiteral("chain1")));
    helper->Save_ButtonClicked();
    QVERIFY(QFileInfo::exists(m_env->filePath(QStringLiteral("chain1.txt"))));
    QVERIFY(!QFileInfo::exists(m_env->filePath(QStringLiteral("chain1"))));
    QCOMPARE(helper->helperWindow()->windowTitle(),
             QStringLiteral("Auto-Process Helper - chain1.txt"));
}

void TestAutoProcessHelper::saveRefusesNamesThatBreakTheLine()
{
    SAutoProcesser* helper = openHelper();
    addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"), QStringLiteral("Al-1"));
    addStep(helper, QStringLiteral("Al,2"), QStringLiteral("a.u. align"), QStringLiteral("Al-1"));
    const QString path = m_env->filePath(QStringLiteral("chain.txt"));
    // The answer is ready, yet the dialog must never open: the names are checked before the user
    // is asked for a path.
    prompter()->answerFile(path);
    helper->Save_ButtonClicked();
    QVERIFY(prompter()->callsOf(QStringLiteral("save")).isEmpty());
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Checks the beginning only; the full wording is pinned by the test of the file format.
    QVERIFY(prompter()->lastMessage().text.startsWith(QLatin1String("Step 2: \"Al,2\"")));
    QVERIFY(!QFileInfo::exists(path));
    // The package export writes nothing either.
    QVERIFY(!helper->Save(path));
    QVERIFY(!QFileInfo::exists(path));
}

void TestAutoProcessHelper::saveOfAnIncompleteChainAsksNothing()
{
    SAutoProcesser* helper = openHelper();
    SManipulate* row = addStep(helper, QStringLiteral("Al-2"), QString(), QStringLiteral("Al-1"));
    helper->Save_ButtonClicked();
    QVERIFY(prompter()->callsOf(QStringLiteral("save")).isEmpty());
    QCOMPARE(prompter()->messageCount(), 0);
    // The row is marked so that the user can see why no dialog came.
    QCOMPARE(row->stateShown(), QStringLiteral("warning"));
    // A special step needs no curves.
    row->setManipulate_Process(QStringLiteral("Vcsel Al Depth"));
    QVERIFY(!helper->manipulateList_inCompleteTest());
}

void TestAutoProcessHelper::failedSavesAreReportedOnlyWhenAskedFor()
{
    SAutoProcesser* helper = openHelper();
    addStep(helper, QStringLiteral("Al-2"), QStringLiteral("peak align"), QStringLiteral("Al-1"));
    // A parent path that is a regular file fails for root too.
    const QString blocker = m_env->writeFile(QStringLiteral("blocker"), "x");
    const QString path = blocker + QStringLiteral("/chain.txt");
    // Save tells of a failure by its return value alone; the message box belongs to
    // Save_ButtonClicked, which the next lines go through with the same path.
    QVERIFY(!helper->Save(path));
    QCOMPARE(prompter()->messageCount(), 0);
    prompter()->answerFile(path);
    helper->Save_ButtonClicked();
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("File cannot be saved:\n") + path);
    // The title must not take the name of a file that was not written.
    QCOMPARE(helper->helperWindow()->windowTitle(), QStringLiteral("Auto-Process Helper"));
}

void TestAutoProcessHelper::loadAppendsStepsWithMixedLineEnds()
{
    SAutoProcesser* helper = openHelper();
    // A step that is already there shifts the loaded ones: the three steps of the file become 2, 3
    // and 4.
    addStep(helper, QStringLiteral("Si-2"), QStringLiteral("concurrent"), QStringLiteral("Si-1"));
    const QString stale = wb()->getDummyPath() + QStringLiteral("1.txt");
    // Leaves a file where the snapshot of step 1 would be, as if that step had been played before
    // the load.
    QFile staleFile(stale);
    QVERIFY(staleFile.open(QIODevice::WriteOnly));
    staleFile.close();
    const QString path = dataFile(QStringLiteral("autoprocess_mixed_line_ends.txt"));
    helper->Load_ButtonClicked(path);
    QCOMPARE(sources(helper), (QStringList{"1:Si-2", "2:Al-2", "3:In-2", "4:Ga-2"}));
    QCOMPARE(helper->get_Manipulate(4)->getManipulate_Process(), QStringLiteral("group normalize"));
    QCOMPARE(helper->alignMethodComboBox()->currentIndex(), 3);
    // The service model of the file appears in the title although apiModel() stays empty, as
    // checked below.
    QCOMPARE(helper->helperWindow()->windowTitle(),
             QStringLiteral("Auto-Process Helper - autoprocess_mixed_line_ends.txt - Qor"));
    QCOMPARE(helper->recentLoadPath(), QStringLiteral(TESSALINE_TEST_DATA "/"));
    // The working space starts anew; the service model is the panel's own.
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo(wb()->getDummyPath()).isDir());
    QCOMPARE(helper->apiModel(), QString());
    QCOMPARE(comboItems(helper->idComboBox()).last(), QStringLiteral("5"));
    // Loading again appends the steps again.
    helper->Load_ButtonClicked(path);
    // One step from the start and twice three from the file make 7.
    QCOMPARE(helper->steps().size(), 7);
    QCOMPARE(helper->get_Manipulate(7)->getManipulate_SrcCurve(), QStringLiteral("Ga-2"));
}

void TestAutoProcessHelper::loadOfShortLinesFlagsTheRows()
{
    SAutoProcesser* helper = openHelper();
    helper->Load_ButtonClicked(dataFile(QStringLiteral("autoprocess_short_lines.txt")));
    // The first line of this file has the id 3, but its row gets 1: ids come from the place in the
    // list and not from the file.
    QCOMPARE(sources(helper), (QStringList{"1:Al-2", "2:"}));
    QCOMPARE(helper->alignMethodComboBox()->currentIndex(), 1);
    // Rows with missing fields are loaded all the same and can be completed by hand; until then
    // saving stops before its dialog, and the attempt marks the rows.
    helper->Save_ButtonClicked();
    QVERIFY(prompter()->callsOf(QStringLiteral("save")).isEmpty());
    for (SManipulate* row : helper->steps())
        QCOMPARE(row->stateShown(), QStringLiteral("warning"));
}

void TestAutoProcessHelper::loadOfAForeignFileChangesOnlyTheTitle()
{
    SAutoProcesser* helper = openHelper();
    const QString path = m_env->writeFile(QStringLiteral("table.txt"),
                                          "API Mapping Table\r\n1,Al-2,peak align,Al-1\r\n");
    // Moved away from the default, so that a reset of the method by the load would be noticed.
    helper->alignMethodComboBox()->setCurrentIndex(1);
    helper->Load_ButtonClicked(path);
    QVERIFY(helper->steps().isEmpty());
    QCOMPARE(helper->alignMethodComboBox()->currentIndex(), 1);
    QCOMPARE(helper->helperWindow()->windowTitle(),
             QStringLiteral("Auto-Process Helper - table.txt"));
    // A file that is not there changes nothing, the title included.
    helper->Load_ButtonClicked(m_env->filePath(QStringLiteral("missing.txt")));
    QCOMPARE(helper->helperWindow()->windowTitle(),
             QStringLiteral("Auto-Process Helper - table.txt"));
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestAutoProcessHelper::loadOfAFileInTheOldEncoding()
{
    SAutoProcesser* helper = openHelper();
    helper->Load_ButtonClicked(dataFile(QStringLiteral("autoprocess_big5_method.txt")));
    QCOMPARE(sources(helper), QStringList{"1:Al-2"});
    // The Chinese part cannot be compared in this encoding, so item 3 is found by the words before
    // the dash.
    QCOMPARE(helper->alignMethodComboBox()->currentIndex(), 3);
}

void TestAutoProcessHelper::openActionOpensTheHelper()
{
    const QString path = dataFile(QStringLiteral("autoprocess_mixed_line_ends.txt"));
    // The path is set beforehand so that the Open action has its file; the content is an
    // auto-process chain, and the action must open the helper for it.
    wb()->set_readFileName(path);
    wb()->on_actionOpen_triggered();
    QCOMPARE(wb()->autoProcessorList.size(), 1);
    SAutoProcesser* helper = wb()->autoProcessorList.first();
    // Set by hand because this helper did not come from openHelper.
    m_helper = helper;
    QCOMPARE(helper->steps().size(), 3);
    QCOMPARE(wb()->getLastOpenedAutoProcessorPath(), path);
    // A second one is refused; the first stays as it is.
    wb()->set_readFileName(path);
    wb()->on_actionOpen_triggered();
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral(
                 "Please close the current auto processor first\nbefore calling another one."));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb()->autoProcessorList.size(), 1);
    QCOMPARE(helper->steps().size(), 3);
    // The step executor's look-ups of the helper and its rows.
    QCOMPARE(wb()->get_AutoProcessor(helper->autoProcess_id), helper);
    // An unknown helper id, a row number past the last step and a null helper all give null, so
    // the caller has to check the result before using it.
    QCOMPARE(wb()->get_AutoProcessor(helper->autoProcess_id + 1), nullptr);
    QCOMPARE(wb()->getManipulate(helper, 2), helper->steps().at(1));
    QCOMPARE(wb()->getManipulate(helper, 4), nullptr);
    QCOMPARE(wb()->getManipulate(nullptr, 1), nullptr);
    // Kept in a local, since the helper can no longer be asked after it is closed. The look-up by
    // this id must then give null and not a dangling pointer.
    const int id = helper->autoProcess_id;
    helper->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(wb()->get_AutoProcessor(id), nullptr);
}

void TestAutoProcessHelper::engineerEditionRestrictsTheRows()
{
    // A workbench of its own, since the one from the base class runs in the developer edition.
    TestWorkbench engineer(cEngineer);
    SAutoProcesser* helper = engineer->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper);
    // isHidden asks whether the widget itself was hidden. isVisible would also be false merely
    // because a parent window is not shown.
    QVERIFY(helper->addButton()->isHidden());
    QVERIFY(helper->idComboBox()->isHidden());
    // The Add button is hidden, but rows can still be added by code.
    helper->addManipulate(1);
    SManipulate* row = helper->get_Manipulate(1);
    QVERIFY(row->deleteButton()->isHidden());
    QVERIFY(!row->sourceBox()->isEnabled());
    QVERIFY(!row->destinationBox()->isEnabled());
    row->setManipulate_Process(QStringLiteral("all-to-one a.u. align"));
    // This process opens the destination box alone. The source follows from the destination
    // instead: "Al-3" gives "Al-*".
    QVERIFY(row->destinationBox()->isEnabled());
    QVERIFY(!row->sourceBox()->isEnabled());
    row->setManipulate_DesCurve(QStringLiteral("Al-3"));
    QCOMPARE(row->getManipulate_SrcCurve(), QStringLiteral("Al-*"));
    row->setManipulate_Process(QStringLiteral("Pcor Vcsel Analysis"));
    // In this edition Play is off for an analysis step, while its label and the "Path" source are
    // set as usual.
    QVERIFY(!row->isPlayButtonEnabled());
    QCOMPARE(row->playButton()->text(), QStringLiteral("Set"));
    QCOMPARE(row->getManipulate_SrcCurve(), QStringLiteral("Path"));
    row->setManipulate_Process(QStringLiteral("adjust Element concentration yAxis"));
    // Play comes back with the next process, so the lock belongs to the process chosen and not to
    // the row.
    QVERIFY(row->isPlayButtonEnabled());
    // The helper is closed and its deletion delivered while its workbench still exists; the
    // workbench goes at the end of this scope.
    helper->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Widgets need a QApplication, which this macro creates. The moc include below is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAutoProcessHelper)
#include "tst_autoprocesshelper.moc"
