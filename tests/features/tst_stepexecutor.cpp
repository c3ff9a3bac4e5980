#include <QCheckBox>
#include <QTest>
#include <functional>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

// A stand-in for the auto-process helper: sends steps and records the answers.
class FakeStepHost : public QObject
{
    Q_OBJECT
public:
    // The start announcement as it arrived. historySize is read inside the slot, so it tells
    // whether the snapshot already existed when the step was announced.
    struct Before
    {
        int id, autoProcessId, undoStackPointer, historySize;
    };
    // A reply as it arrived. undoPaused is the pause level at that moment; read after play() it
    // would already be back at its old value.
    struct Done
    {
        int id, autoProcessId;
        QString message;
        int undoPaused;
    };
    // The window is only borrowed and must outlive each step played through this host.
    explicit FakeStepHost(VorlixWorkbench* wb) : m_wb(wb) {}

    // Every step is sent under helper id 1, which the replies must bring back. The three texts go
    // in the order source, process, destination. The tests read the records straight after this
    // call, so a queued connection would leave them empty.
    void play(int id, const QString& src, const QString& process, const QString& des)
    {
        emit manipulateExecute(id, 1, {src, process, des});
    }

    // Both lists keep the order of arrival. An empty list is a result of its own here: no start
    // means the step was refused, no reply means the process gave none.
    QList<Before> befores;
    QList<Done> dones;
    // Runs inside the reply, as a helper that plays the next step does.
    std::function<void()> onDone;

signals:
    // The executor is handed differing kinds of helper and looks for this signal and the two slots
    // on them, so names and parameter types are part of the agreement.
    void manipulateExecute(int manipulate_id, int autoProcess_id, QStringList manipulateDetail);

public slots:
    // The history size is asked for here rather than by the test, because it has to be the value
    // at the time of the announcement.
    void setVorlix_BeforeDone_State(int manipulate_id, int autoProcess_id, int undoStackPointer)
    {
        befores.append({manipulate_id, autoProcess_id, undoStackPointer, m_wb->get_undoStack_Size()});
    }
    void setVorlix_Done_Message(int manipulate_id, int autoProcess_id, QString doneMessage)
    {
        dones.append({manipulate_id, autoProcess_id, doneMessage, m_wb->undo.pauseLevel()});
        // The callback is moved out and cleared before it runs. It may play another step, whose
        // reply enters this slot again while the first is still running; a callback left in place
        // would then start steps without end. The explicit nullptr is needed because a moved-from
        // std::function has no specified state.
        if (onDone) {
            auto next = std::move(onDone);
            onDone = nullptr;
            next();
        }
    }

private:
    VorlixWorkbench* m_wb;
};

// A helper that sends steps but lacks the slot for the step's start.
class HalfStepHost : public QObject
{
    Q_OBJECT
signals:
    void manipulateExecute(int manipulate_id, int autoProcess_id, QStringList manipulateDetail);

public slots:
    // The reply slot is there but the one for the start is not, so a check of the reply slot alone
    // would accept this helper.
    void setVorlix_Done_Message(int, int, QString) {}
};

class TestStepExecutor : public WorkbenchTest
{
    Q_OBJECT
public:
    TestStepExecutor() : WorkbenchTest(cEngineer) {}

private slots:
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void unlockedMqwAlignIsNotChecked();
    void missingCurvesThatMayBeMissing();
    void unknownProcessSendsNoReply_data();
    void unknownProcessSendsNoReply();
    void oneSnapshotForAWholeStep();
    void pauseStaysWhereItWasInsideAPausedBlock_data();
    void pauseStaysWhereItWasInsideAPausedBlock();
    void aStepPlayedFromTheReplyRunsPaused();
    void customerEditionKeepsNoSnapshot();
    void crossPointsStepWithUnequalCountsMovesNothing();
    void crossPointsStepAligns();
    void replaceAndMergePassesTheResultOn();
    void rowsWithoutAReply_data();
    void rowsWithoutAReply();
    void serviceRowsWithoutServiceDataSayIt_data();
    void serviceRowsWithoutServiceDataSayIt();
    void anchorsAlignUsesUpTheCollection();
    void stepStartsWithoutTheSplitLine();
    void theHelperWindowPlaysSteps();
    void attachingTwiceAnswersOnce();
    void aHelperWithoutBothAnswerSlotsIsRefused();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    QCPGraph* curve(const QString& name, const QVector<double>& keys, const QVector<double>& values)
    {
        return addCurve(wb(), name, keys, values);
    }
    // A fresh stand-in helper and three curves; every test starts with it.
    void prepare()
    {
        // Replacing the host destroys the one of the previous test, and Qt drops a destroyed
        // object's connections, so no old host answers.
        m_host.reset(new FakeStepHost(wb()));
        QVERIFY(wb()->featureAlignment().executor().attachHost(m_host.get()));
        curve(QStringLiteral("Al-1"), {0, 10, 20}, {1, 3, 1});
        // Al-2 has the shape of Al-1 with its keys stretched by 1.2, which the cross-points test
        // builds on.
        curve(QStringLiteral("Al-2"), {0, 12, 24}, {1, 3, 1});
        curve(QStringLiteral("In-1"), {0, 10, 20}, {5, 6, 5});
    }
    std::unique_ptr<FakeStepHost> m_host;
};

// Replies are compared character by character. A missing destination is reported with a blank
// before the step id, a missing source without one, and both belong to the expected text.
void TestStepExecutor::refusalsChangeNothing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("des");
    QTest::addColumn<QString>("reply");
    // Both curves exist, so only the rule for this process can refuse the step: the source name
    // must contain "In".
    QTest::newRow("MQW align without In") << 7 << "Al-1" << "MQW align" << "Al-2"
                                          << "fail__7 MQW align srcCurve should contains In_Al-1";
    QTest::newRow("no source curve") << 3 << "Al-9" << "concurrent" << "Al-2"
                                     << "Warning__3 cannot find srcCurve_Al-9";
    QTest::newRow("both missing: the source is reported")
        << 4 << "Al-9" << "concurrent" << "Al-8" << "Warning__4 cannot find srcCurve_Al-9";
    // Asterisks are no file-name characters: each becomes "__".
    QTest::newRow("a pattern as destination")
        << 2 << "Al-1" << "concurrent" << "*-*" << "Warning__ 2 cannot find desCurve___-__";
    // This step breaks two rules, as Al-1 is no indium curve either. The missing curve is looked
    // for first and decides the reply.
    QTest::newRow("missing curves before the mismatch")
        << 5 << "Al-1" << "MQW align" << "Al-9" << "Warning__ 5 cannot find desCurve_Al-9";
}

void TestStepExecutor::refusalsChangeNothing()
{
    prepare();
    QFETCH(int, id);
    QFETCH(QString, src);
    QFETCH(QString, process);
    QFETCH(QString, des);
    QFETCH(QString, reply);
    // An entry of its own is pushed first, so that an unwanted snapshot or a removed entry would
    // show in the count.
    wb()->z_stackPush(QStringLiteral("start"));
    const int history = wb()->get_undoStack_Size();
    m_host->play(id, src, process, des);
    QCOMPARE(m_host->dones.size(), 1);
    QCOMPARE(m_host->dones[0].id, id);
    QCOMPARE(m_host->dones[0].autoProcessId, 1);
    QCOMPARE(m_host->dones[0].message, reply);
    // A refusal is sent before the pause begins. A step that runs replies at level 1.
    QCOMPARE(m_host->dones[0].undoPaused, 0);
    // A refused step is not announced, so a helper gets no snapshot index to go back to.
    QVERIFY(m_host->befores.isEmpty());
    QCOMPARE(wb()->get_undoStack_Size(), history);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestStepExecutor::unlockedMqwAlignIsNotChecked()
{
    prepare();
    m_host->play(7, QStringLiteral("Al-1"), QStringLiteral("MQW align - unlocked"),
                 QStringLiteral("Al-2"));
    // The announcement shows that the step got past the check that refuses the same curves under
    // "MQW align".
    QCOMPARE(m_host->befores.size(), 1);
    QCOMPARE(m_host->dones.size(), 1);
    // Al-1 has no indium peaks: the MQW align itself answers.
    QVERIFY(m_host->dones[0].message.startsWith(QLatin1String("Oops! somthing wrong")));
    // The check returns true when source and process fit together.
    QVERIFY(wb()->misMatch_checking(QStringLiteral("In-1"), QStringLiteral("MQW align"), QString()));
    QVERIFY(!wb()->misMatch_checking(QStringLiteral("Al-1"), QStringLiteral("MQW align"), QString()));
}

void TestStepExecutor::missingCurvesThatMayBeMissing()
{
    prepare();
    // "*" or "pass" in the source name, "pass" in the destination name: the
    // step goes on without that curve.
    m_host->play(1, QStringLiteral("*-*"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    m_host->play(2, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("pass"));
    // Both steps were announced, so the search for curves let them through. The failure comes from
    // the action itself, which cannot group a single curve, and so reads "fail" and not "Warning".
    QCOMPARE(m_host->befores.size(), 2);
    QCOMPARE(m_host->dones.size(), 2);
    QCOMPARE(m_host->dones[0].message,
             QStringLiteral("fail__1 concurrent needs both srcCurve and desCurve"));
    QCOMPARE(m_host->dones[1].message,
             QStringLiteral("fail__2 concurrent needs both srcCurve and desCurve"));
    // Group id 0 means that the curve belongs to no group.
    QCOMPARE(wb()->getGroupId(wb()->findGraph(QStringLiteral("Al-1"))), 0);
}

// Process names are matched exactly, so a capital letter or a trailing blank makes a name unknown.
// The last row makes sure the text is not used to call a slot of that name.
void TestStepExecutor::unknownProcessSendsNoReply_data()
{
    QTest::addColumn<QString>("process");
    QTest::newRow("capital letter") << "Peak align";
    QTest::newRow("trailing blank") << "peak align ";
    QTest::newRow("a slot name") << "deSelectAll";
}

void TestStepExecutor::unknownProcessSendsNoReply()
{
    prepare();
    QFETCH(QString, process);
    const int history = wb()->get_undoStack_Size();
    m_host->play(9, QStringLiteral("Al-1"), process, QStringLiteral("Al-2"));
    // That no process matches shows only after the step has started, so the announcement and the
    // snapshot are there while the reply is not. The pause must still be lifted.
    QVERIFY(m_host->dones.isEmpty());
    QCOMPARE(m_host->befores.size(), 1);
    QCOMPARE(wb()->get_undoStack_Size(), history + 1);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestStepExecutor::oneSnapshotForAWholeStep()
{
    prepare();
    // The size before the step is also the index that the new snapshot will get, because indexes
    // count from 0. With 1 entry before, the snapshot is entry 1 and the size becomes 2.
    const int history = wb()->get_undoStack_Size();
    m_host->play(6, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    QCOMPARE(m_host->dones.size(), 1);
    QCOMPARE(m_host->dones[0].message, QStringLiteral("done"));
    // The reply goes out while the pause is on; afterwards it is off again.
    QCOMPARE(m_host->dones[0].undoPaused, 1);
    // The pause keeps the changes made by the action out of the history, which is why the whole
    // step adds exactly one entry.
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    QCOMPARE(wb()->get_undoStack_Size(), history + 1);
    QCOMPARE(stackNotes(wb()).last(), QStringLiteral(" manipulate list | before action 6"));
    // Announced once the snapshot exists, with its index.
    QCOMPARE(m_host->befores.size(), 1);
    QCOMPARE(m_host->befores[0].id, 6);
    // The index is what a helper needs to return to the state before the step.
    QCOMPARE(m_host->befores[0].undoStackPointer, history);
    QCOMPARE(m_host->befores[0].historySize, history + 1);
    QCPGraph* a = wb()->findGraph(QStringLiteral("Al-1"));
    QCPGraph* b = wb()->findGraph(QStringLiteral("Al-2"));
    QVERIFY(wb()->getGroupId(a) != 0);
    QCOMPARE(wb()->getGroupId(a), wb()->getGroupId(b));
    QCOMPARE(wb()->getGroupId(wb()->findGraph(QStringLiteral("In-1"))), 0);
    QVERIFY(!a->selected());

    // Undoing the step takes the group away again.
    wb()->z_stackUndo();
    // The curve is looked up again instead of using the pointer from before the undo.
    QCOMPARE(wb()->getGroupId(wb()->findGraph(QStringLiteral("Al-1"))), 0);
}

// One row for each way a step can end: refused at the start, failed in its action, ended without a
// reply, and completed. "peak Align" is unknown because of its capital letter.
void TestStepExecutor::pauseStaysWhereItWasInsideAPausedBlock_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("des");
    QTest::newRow("a refused step") << "Al-9" << "concurrent" << "Al-2";
    QTest::newRow("a failing step") << "Al-1" << "grouped align" << "Al-2";
    QTest::newRow("a step without reply") << "Al-1" << "peak Align" << "Al-2";
    QTest::newRow("a step that runs") << "Al-1" << "concurrent" << "Al-2";
}

void TestStepExecutor::pauseStaysWhereItWasInsideAPausedBlock()
{
    prepare();
    QFETCH(QString, src);
    QFETCH(QString, process);
    QFETCH(QString, des);
    // Stands for a caller that has already paused the history. The pause is a level and not a
    // switch, so a step has to put back the level it found; setting it to 0 would end the caller's
    // pause too early.
    wb()->setUndoPause(true);
    const int history = wb()->get_undoStack_Size();
    m_host->play(3, src, process, des);
    QCOMPARE(wb()->undo.pauseLevel(), 1);
    // Inside the block nothing is recorded.
    QCOMPARE(wb()->get_undoStack_Size(), history);
    wb()->setUndoPause(false);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

// Plays the second step while the first one is still inside its reply, as a helper that runs its
// list through does.
void TestStepExecutor::aStepPlayedFromTheReplyRunsPaused()
{
    prepare();
    const int history = wb()->get_undoStack_Size();
    // The host clears this callback before running it, so the reply to step 2 does not play step 2
    // again.
    m_host->onDone = [this] {
        m_host->play(2, QStringLiteral("In-1"), QStringLiteral("concurrent"),
                     QStringLiteral("Al-2"));
    };
    m_host->play(1, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    QCOMPARE(m_host->dones.size(), 2);
    QCOMPARE(m_host->dones[0].id, 1);
    QCOMPARE(m_host->dones[1].id, 2);
    // The outer step holds level 1 and the nested one adds its own, which makes 2. After both have
    // returned the level is 0 again.
    QCOMPARE(m_host->dones[1].undoPaused, 2);
    // The nested step's own snapshot is not recorded: one for both.
    QCOMPARE(wb()->get_undoStack_Size(), history + 1);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

void TestStepExecutor::customerEditionKeepsNoSnapshot()
{
    prepare();
    // Changed only after prepare(), so the host and curves are set up as in the other tests and
    // the step alone runs as the customer's.
    wb()->userCharacter = cCustomer;
    const int history = wb()->get_undoStack_Size();
    m_host->play(4, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    QCOMPARE(wb()->get_undoStack_Size(), history);
    QCOMPARE(m_host->befores.size(), 1);
    // With no new snapshot the announcement carries the index of the last entry there is. With 1
    // entry that is 0, where an engineer's step would have announced 1.
    QCOMPARE(m_host->befores[0].undoStackPointer, history - 1);
    QCOMPARE(m_host->dones.size(), 1);
    QCOMPARE(m_host->dones[0].message, QStringLiteral("done"));
    // The pause goes on and off all the same.
    QCOMPARE(m_host->dones[0].undoPaused, 1);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

// The crossings are paired one to one, so unequal counts leave no pairing. The step must find that
// out before it moves a point.
void TestStepExecutor::crossPointsStepWithUnequalCountsMovesNothing()
{
    prepare();
    // Al-1 crosses its mean twice, the rising In-3 once.
    curve(QStringLiteral("In-3"), {0, 10, 20}, {1, 2, 9});
    const QString before = pointsOf(wb()->findGraph(QStringLiteral("Al-1")));
    m_host->play(8, QStringLiteral("Al-1"), QStringLiteral("average horizon cross points align"),
                 QStringLiteral("In-3"));
    QCOMPARE(m_host->dones.size(), 1);
    // The action's own text is passed on as it is, without the step id that other failures carry.
    QCOMPARE(m_host->dones[0].message,
             QStringLiteral("srcCurve & desCurve crossData_posX_List.count() mismatch"));
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("Al-1"))), before);
}

// The crossings pair up as 3.33 with 4 and 16.67 with 20, both a factor of 1.2. The axis is set to
// linear because the mean, and with it the crossings, follows the scale of the axis.
void TestStepExecutor::crossPointsStepAligns()
{
    prepare();
    // On linear values Al-1 crosses its mean (5 / 3) at 3.33 and 16.67, Al-2
    // at 4 and 20: a stretch by 1.2 from 0.
    wb()->ui->customPlot->yAxis->setScaleType(QCPAxis::stLinear);
    m_host->play(8, QStringLiteral("Al-1"), QStringLiteral("average horizon cross points align"),
                 QStringLiteral("Al-2"));
    QCOMPARE(m_host->dones.size(), 1);
    QCOMPARE(m_host->dones[0].message, QStringLiteral("done"));
    const QVector<double> keys = keysOf(wb()->findGraph(QStringLiteral("Al-1")));
    // 10 * 1.2 = 12 and 20 * 1.2 = 24, so the points now lie exactly where those of Al-2 are.
    QCOMPARE(keys[1], 12.0);
    QCOMPARE(keys[2], 24.0);
    // Nothing to move without In-2.
    m_host->play(9, QStringLiteral("Al-1"),
                 QStringLiteral("average horizon cross points align(by In-2)"),
                 QStringLiteral("Al-2"));
    // Index 1 because the host keeps the reply to the first step as well.
    QCOMPARE(m_host->dones[1].message, QStringLiteral("no In-2, not done"));
}

void TestStepExecutor::replaceAndMergePassesTheResultOn()
{
    prepare();
    // "pass" lets the step start without a destination, so it is the action that notices the lack.
    // Its text arrives unchanged, with neither prefix nor step id.
    m_host->play(5, QStringLiteral("Al-1"), QStringLiteral("replace & merge"), QStringLiteral("pass"));
    QCOMPARE(m_host->dones.size(), 1);
    QCOMPARE(m_host->dones[0].message, QStringLiteral("cannot find desCurve"));
}

// These names are known, unlike those in the test of unknown processes. In the first two rows the
// action has a branch for certain elements only, and indium is not among them.
void TestStepExecutor::rowsWithoutAReply_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("process");
    QTest::newRow("peak align on neither Al nor Si") << "In-1" << "peak align";
    QTest::newRow("feature-point align on neither Ga nor C") << "In-1" << "feature-point align";
    QTest::newRow("the background rework") << "In-1" << "adjust Element background";
}

void TestStepExecutor::rowsWithoutAReply()
{
    prepare();
    QFETCH(QString, src);
    QFETCH(QString, process);
    m_host->play(2, src, process, QStringLiteral("Al-2"));
    // Started but not answered: a helper that waits for the reply before it goes on would wait in
    // vain, and only the announcement tells it that the step was taken up. The pause is lifted all
    // the same.
    QCOMPARE(m_host->befores.size(), 1);
    QVERIFY(m_host->dones.isEmpty());
    QCOMPARE(wb()->undo.pauseLevel(), 0);
}

// Both arrow processes share one reply, as both work from the same list of arrows; the level
// process has a list of its own.
void TestStepExecutor::serviceRowsWithoutServiceDataSayIt_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("reply");
    QTest::newRow("API a.u. align") << "API a.u. align"
                                    << "fail__API YaxisList is empty";
    QTest::newRow("88 point-to-point align") << "88 point-to-point align"
                                             << "fail__API ArrowList is empty";
    QTest::newRow("API point-to-point align") << "API point-to-point align"
                                              << "fail__API ArrowList is empty";
}

void TestStepExecutor::serviceRowsWithoutServiceDataSayIt()
{
    // Only curves are set up and nothing from the service, so the empty lists are what the steps
    // run into.
    prepare();
    QFETCH(QString, process);
    QFETCH(QString, reply);
    if (!wb()->findGraph(QStringLiteral("Al-1")))
        curve(QStringLiteral("Al-1"), {0, 10, 20}, {5, 6, 5});
    m_host->play(4, QStringLiteral("Al-1"), process, QStringLiteral("Al-2"));
    QCOMPARE(m_host->dones.size(), 1);
    QCOMPARE(m_host->dones[0].message, reply);
}

// The anchors serve for one step only. Left in the collection, they would be applied again by the
// next one.
void TestStepExecutor::anchorsAlignUsesUpTheCollection()
{
    prepare();
    FeatureAlignment& features = wb()->featureAlignment();
    features.anchorsCollection.insert(10.0, {0, 1, 1, 1});
    // The anchors name no curve, so both names are "pass" and the step goes on without them.
    m_host->play(3, QStringLiteral("pass"), QStringLiteral("anchors align"), QStringLiteral("pass"));
    QVERIFY(features.anchorsCollection.isEmpty());
    // Filled again, because the step has just emptied it and clearing an empty collection would
    // prove nothing.
    features.anchorsCollection.insert(10.0, {0, 1, 1, 1});
    wb()->clear_AnchorsCollection();
    QVERIFY(features.anchorsCollection.isEmpty());
}

void TestStepExecutor::stepStartsWithoutTheSplitLine()
{
    prepare();
    // setChecked does not emit clicked, so the slot has to be called by hand for the line to be
    // drawn. The box is set first to match the state passed on.
    wb()->ui->checkBox_LinePos->setChecked(true);
    wb()->on_checkBox_LinePos_clicked(true);
    const int withLine = graphNames(wb()).size();
    m_host->play(1, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    QVERIFY(!wb()->ui->checkBox_LinePos->isChecked());
    // The split line counts as a graph on the chart, and grouping adds none, so one graph fewer
    // means that the line alone has gone.
    QCOMPARE(graphNames(wb()).size(), withLine - 1);
}

void TestStepExecutor::theHelperWindowPlaysSteps()
{
    prepare();
    SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper);
    helper->addManipulate(1);
    SManipulate* row = helper->get_Manipulate(1);
    QVERIFY(row);
    row->setManipulate_SrcCurve(QStringLiteral("Al-1"));
    row->setManipulate_Process(QStringLiteral("concurrent"));
    row->setManipulate_DesCurve(QStringLiteral("Al-2"));
    // The result is returned by playAction and also kept in the row and shown as its state; all
    // three have to agree.
    QCOMPARE(row->playAction(), QStringLiteral("done"));
    QCOMPARE(row->lastResult, QStringLiteral("done"));
    QCOMPARE(row->stateShown(), QStringLiteral("done"));
    // The snapshot of this step is the newest entry, hence size - 1.
    QCOMPARE(row->get_undoStackPointer(), wb()->get_undoStack_Size() - 1);
    // Answers for another helper's steps are left alone.
    emit wb()->workbenchSignals()->vorlixExecute_Done(1, helper->autoProcess_id + 1,
                                                      QStringLiteral("other"));
    // The signal reaches each helper that is attached, so a row must compare the helper id as well
    // as its own. The answer above carries the right step id 1 but a foreign helper id.
    QCOMPARE(row->lastResult, QStringLiteral("done"));
    helper->close();
}

// Opening the same helper again must do no harm. With doubled connections one emit would run the
// step twice and leave two announcements.
void TestStepExecutor::attachingTwiceAnswersOnce()
{
    prepare();
    // The connections are unique: a second attach adds none.
    wb()->featureAlignment().executor().attachHost(m_host.get());
    m_host->play(6, QStringLiteral("Al-1"), QStringLiteral("concurrent"), QStringLiteral("Al-2"));
    QCOMPARE(m_host->befores.size(), 1);
    QCOMPARE(m_host->dones.size(), 1);
    QCOMPARE(m_host->dones[0].message, QStringLiteral("done"));
}

// A helper is accepted only if it can take both the announcement and the reply. The refusal comes
// back as false, so a caller can tell that its steps would not be played; a null helper is refused
// in the same way.
void TestStepExecutor::aHelperWithoutBothAnswerSlotsIsRefused()
{
    HalfStepHost half;
    QVERIFY(!wb()->featureAlignment().executor().attachHost(&half));
    QVERIFY(!wb()->featureAlignment().executor().attachHost(nullptr));
}

// Supplies main with the application that the windows need. The moc output follows because it
// covers the three QObject classes defined above.
QTEST_MAIN(TestStepExecutor)
#include "tst_stepexecutor.moc"
