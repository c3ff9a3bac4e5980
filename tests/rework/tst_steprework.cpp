/*
 * Drives the rework of a played step from opening its window to each way the window can end, on a
 * real workbench with a row that only logs what it is asked. stepPlayed() puts curves on the
 * chart, saves them as the step's snapshot and then changes the chart, so the two states can be
 * told apart. rework() then loads the snapshot, and the tests compare the chart, the files in the
 * working directory, the prompter's messages and the order of the row's calls. A test that ends a
 * window clears the log after opening it, so that only the calls of the ending remain. The factory
 * tests skip the row and build windows straight from a ReworkChoice.
 */
#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <QFileInfo>
#include <QTest>

#include "analysis/toolwindowplacement.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/xaxisunit.h"
#include "plot/graphdata.h"
#include "rework/adjustbackgroundreworkwindow.h"
#include "rework/all_to_one_aualignreworkwindow.h"
#include "rework/anchorsalignreworkwindow.h"
#include "rework/apiaualignreworkwindow.h"
#include "rework/arrowsalignreworkwindow.h"
#include "rework/aualigncontroller.h"
#include "rework/aualignreworkwindow.h"
#include "rework/averagehorizoncrosspointalignreworkwindow.h"
#include "rework/localfinetuningreworkwindow.h"
#include "rework/mqwalignreworkwindow.h"
#include "rework/replaceandmergereworkwindow.h"
#include "rework/reworkchoice.h"
#include "rework/reworkwindowfactory.h"
#include "rework/shiftcontroller.h"
#include "rework/steprework.h"
#include "rework/stepreworkrow.h"
#include "rework/tabadjustbackgroundreworkwindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {

// A step row that records what the rework asks of it; its snapshot file is
// the working space's step id + ".txt", as the helper's rows keep it.
class RecordingRow : public QObject, public StepReworkRow
{
public:
    // The workbench is not owned. The id has to be the one given to stepPlayed(), since it names
    // the snapshot file that loadStepSnapshot() reads.
    RecordingRow(VorlixWorkbench* wb, int id) : m_wb(wb), m_id(id) {}

    // Holds the calls in the order they came; the tests compare the whole list, so an extra call
    // or a changed order fails too. The queries further down, such as isSpecialProcess() and
    // matchScoreThreshold(), leave no entry.
    QStringList calls;
    // Starts at a value that is neither a valid stamp, which is 0 or more, nor the -1 of a dropped
    // one. Finding -7 afterwards proves that setUndoPointer() was not called.
    int undoPointer = -7;
    // The number is a check state of Qt: 2 is Qt::Checked, so the arrows window opens with its
    // save box ticked.
    int saveDecision = 2;
    bool dedupe = true;
    // Its third digit matters: the slider of the arrows window has to show 85, which tells cutting
    // off from rounding to 86.
    double matchScore = 0.857;
    // Empty unless a test fills it, so a process counts as special only where a test says so.
    QStringList specialProcesses;

    // Gives the rework the QObject side of the row, which the StepReworkRow interface is used
    // without.
    QObject* rowObject() override { return this; }
    void uncheckFilterBox() override { calls << QStringLiteral("uncheck filter"); }
    void setRowFocus(bool focus) override
    {
        calls << (focus ? QStringLiteral("focus") : QStringLiteral("unfocus"));
    }
    void showDoneIcon() override { calls << QStringLiteral("done icon"); }
    void setUndoPointer(int stamp) override
    {
        undoPointer = stamp;
        calls << QStringLiteral("undo pointer %1").arg(stamp);
    }
    // Unlike the other calls this one really changes the chart: it reads back the file that
    // stepPlayed() saved. The log entry comes first, so it is there whatever the loading does.
    void loadStepSnapshot() override
    {
        calls << QStringLiteral("load snapshot");
        m_wb->get_undoData_from_dummyFile(QString::number(m_id) + QStringLiteral(".txt"));
    }
    // Only logged; no file is written, so the snapshot from stepPlayed() stays as it was.
    void saveStepSnapshot() override { calls << QStringLiteral("save snapshot"); }
    bool isSpecialProcess(const QString& process) override
    {
        return specialProcesses.contains(process);
    }
    void openSpecialReworkWindow(const QString& process) override
    {
        calls << QStringLiteral("special ") + process;
    }
    void playFollowingSteps() override { calls << QStringLiteral("play following"); }
    void playFirstServiceStep() override { calls << QStringLiteral("play first service step"); }
    int saveArrowDecision() override { return saveDecision; }
    bool isDedupeChecked() override { return dedupe; }
    double matchScoreThreshold() override { return matchScore; }
    void passSaveArrowDecision(int state) override
    {
        // The state is kept in the text, so a test can tell 0, unchecked, from 2, checked.
        calls << QStringLiteral("save arrow decision %1").arg(state);
    }

private:
    VorlixWorkbench* m_wb;
    int m_id;
};

} // namespace

// The Rwk of a step row: "undo_temp.txt" and the step's snapshot, the window
// the factory makes for the process with its title and place, the refusals,
// the three ends as the row hears them, and one rework window at a time.
class TestStepRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestStepRework() : WorkbenchTest(cEngineer) {}

private slots:
    void factoryMakesTheWindowOfTheChoice_data();
    void factoryMakesTheWindowOfTheChoice();
    void factorySettingsOfTheSteps();
    void reworkSavesLoadsTitlesAndPlaces_data();
    void reworkSavesLoadsTitlesAndPlaces();
    void refusals_data();
    void refusals();
    void specialProcessOpensItsAnalysisWindow();
    void finishedSetsTheUndoPointer();
    void finishedWithADroppedStampKeepsThePointer();
    void continuePlaysOn_data();
    void continuePlaysOn();
    void closeBoxRestoresTheChartBeforeRwk();
    void arrowsWindowTakesTheHelpersSettings();
    void secondRworkWhileAWindowIsOpenIsRefused();
    void rowGoneBeforeTheWindowEnds();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // The name is appended without a separator, so the path has to end with its own.
    QString workingFile(const QString& name) const { return wb()->getDummyPath() + name; }
    QByteArray fileBytes(const QString& name) const
    {
        QFile file(workingFile(name));
        // A file that cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Al-3 and Al-2, C-1, O-1, Ga-2 and Si-1; the step's snapshot holds them
    // as they were, the chart then moves on (Al-3 shifted).
    void stepPlayed(int id, bool siHidden = false)
    {
        // The two curves share their keys and differ only in the peak at 10, which is 500 here and
        // 400 for Al-2. These numbers are what later checks look for on the chart.
        addCurve(wb(), QStringLiteral("Al-3"), {0, 10, 20, 30}, {10, 500, 20, 10}, Qt::red);
        addCurve(wb(), QStringLiteral("Al-2"), {0, 10, 20, 30}, {10, 400, 20, 10}, Qt::blue);
        for (const char* name : {"C-1", "O-1", "Ga-2", "Si-1"})
            addCurve(wb(), QString::fromLatin1(name), {0, 1}, {5, 6});
        // Hidden before the snapshot is saved. refusals() uses it to see which process makes the
        // curve visible again.
        if (siHidden)
            wb()->setCurveHidden_forGraph(wb()->findGraph(QStringLiteral("Si-1")));
        // Saving has to come before the shift. The file then holds Al-3 with its peak at 500 while
        // the chart does not, so finding 500 after the rework shows that the snapshot was loaded.
        wb()->saveCurves(workingFile(QString::number(id) + QStringLiteral(".txt")));
        wb()->shiftCurve_in_yAxis(wb()->findGraph(QStringLiteral("Al-3")), -100.0);
    }
    ReworkWindow* rework(RecordingRow& row, int id, const QString& source, const QString& process,
                         const QString& destination)
    {
        StepRework::Step step;
        step.id = id;
        step.source = source;
        step.process = process;
        step.destination = destination;
        // Returns null when the rework is refused or when a special process opens its own window.
        // The row is passed by address and receives the calls of the window's end.
        return StepRework::rework(wb()->reworkHost(), step, &row);
    }
};

void TestStepRework::factoryMakesTheWindowOfTheChoice_data()
{
    // The argument column is the text expected in processName or elementName for the windows that
    // have one of them. For the other windows it is empty and is not compared.
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("argument");
    QTest::newRow("peak align by magnify") << "peak align by magnify"
                                           << "Al-3"
                                           << "MQWAlignReworkWindow"
                                           << "peak align by magnify";
    // The same class as the row before, but its processName stays empty; only the magnify process
    // passes its text on.
    QTest::newRow("MQW align") << "MQW align"
                               << "Al-3"
                               << "MQWAlignReworkWindow"
                               << "";
    QTest::newRow("a.u. align") << "a.u. align"
                                << "Al-3"
                                << "AUAlignReworkWindow"
                                << "";
    QTest::newRow("API a.u. align") << "API a.u. align"
                                    << "Al-3"
                                    << "APIAUAlignReworkWindow"
                                    << "";
    // Gives the same class as the a.u. align. What sets the two apart is the group shift, which
    // factorySettingsOfTheSteps() checks.
    QTest::newRow("group normalize") << "group normalize"
                                     << "Al-3"
                                     << "AUAlignReworkWindow"
                                     << "";
    QTest::newRow("feature-point align") << "feature-point align"
                                         << "Al-3"
                                         << "PeakAlignReworkWindow"
                                         << "";
    QTest::newRow("all-to-one a.u. align") << "all-to-one a.u. align"
                                           << "Al-3"
                                           << "All_to_One_AUAlignReworkWindow"
                                           << "";
    QTest::newRow("replace & merge") << "replace & merge"
                                     << "Al-3"
                                     << "ReplaceAndMergeReworkWindow"
                                     << "";
    // The source has to be a C curve here, and an O curve in the next row; with Si-1 both are
    // turned away, as refusals() shows.
    QTest::newRow("adjust C background") << "adjust C background"
                                         << "C-1"
                                         << "AdjustBackGroundReworkWindow"
                                         << "";
    QTest::newRow("adjust O background") << "adjust O background"
                                         << "O-1"
                                         << "AdjustBackGroundReworkWindow"
                                         << "";
    // The element is taken from the source name: Ga-2 gives Ga. The C and O rows leave it empty.
    QTest::newRow("adjust Element background") << "adjust Element background"
                                               << "Ga-2"
                                               << "AdjustBackGroundReworkWindow"
                                               << "Ga";
    QTest::newRow("anchors align") << "anchors align"
                                   << "Al-3"
                                   << "AnchorsAlignReworkWindow"
                                   << "";
    QTest::newRow("local fine-tuning") << "local fine-tuning"
                                       << "Al-3"
                                       << "LocalFineTuningReworkWindow"
                                       << "";
    // Two processes share this class and are told apart only by the process text that the window
    // keeps.
    QTest::newRow("adjust Element concentration") << "adjust Element concentration"
                                                  << "Al-3"
                                                  << "TabAdjustBackgroundReworkWindow"
                                                  << "adjust Element concentration";
    QTest::newRow("adjust VCSEL concentration") << "adjust VCSEL concentration"
                                                << "Al-3"
                                                << "TabAdjustBackgroundReworkWindow"
                                                << "adjust VCSEL concentration";
    QTest::newRow("average horizon cross points align")
        << "average horizon cross points align"
        << "Al-3"
        << "AverageHorizonCrossPointAlignReworkWindow"
        << "";
    // The longer text leads to another class than the row before, although both begin alike, so
    // matching on the beginning alone would pick the wrong window.
    QTest::newRow("average horizon cross points align(by In-2)")
        << "average horizon cross points align(by In-2)"
        << "Al-3"
        << "MQWAlignReworkWindow"
        << "";
    QTest::newRow("point-to-point align") << "point-to-point align"
                                          << "Al-3"
                                          << "ArrowsAlignReworkWindow"
                                          << "";
    QTest::newRow("interface align") << "interface align"
                                     << "Al-3"
                                     << "InterfaceAlignReworkWindow"
                                     << "";
}

void TestStepRework::factoryMakesTheWindowOfTheChoice()
{
    QFETCH(QString, process);
    QFETCH(QString, source);
    QFETCH(QString, className);
    QFETCH(QString, argument);
    stepPlayed(1);
    // The element background row needs this curve on the chart; without it the choice is a
    // refusal. stepPlayed() leaves it out so that refusals() can test that case.
    addCurve(wb(), QStringLiteral("Ga-OLD"), {0, 1}, {5, 6});
    ReworkChoice::Chart chart;
    chart.curveExists = [this](const QString& name) { return wb()->findGraph(name); };
    // The choice is checked on its own before a window is made from it, so a failure shows whether
    // the choosing or the creating went wrong.
    const ReworkChoice choice =
        ReworkChoice::choose(process, source, QStringLiteral("Al-2"), chart);
    QCOMPARE(ReworkChoice::kindName(choice.kind), className);
    // The QPointer turns null once the window is destroyed, which the last check of this test
    // relies on. The 7 is the action id.
    QPointer<ReworkWindow> window =
        ReworkWindowFactory::create(choice, wb()->reworkHost(), source, QStringLiteral("Al-2"), 7);
    QVERIFY(window);
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), className);
    // Each cast gives null for a window of another class, so a data row runs only the blocks that
    // fit it. For a window without a block here, the class name is the check.
    if (auto* arrows = qobject_cast<ArrowsAlignReworkWindow*>(window)) {
        QCOMPARE(arrows->srcCurveName, source);
        QCOMPARE(arrows->desCurveName, QStringLiteral("Al-2"));
    }
    if (auto* api = qobject_cast<APIAUAlignReworkWindow*>(window)) {
        QCOMPARE(api->reworkCurveName, source);
        QCOMPARE(api->referenceCurveName, QStringLiteral("Al-2"));
    }
    if (auto* au = qobject_cast<AUAlignReworkWindow*>(window)) {
        QCOMPARE(au->reworkCurveName, source);
        QCOMPARE(au->referenceCurveName, QStringLiteral("Al-2"));
    }
    if (auto* fine = qobject_cast<LocalFineTuningReworkWindow*>(window)) {
        QCOMPARE(fine->reworkCurveName, source);
        QCOMPARE(fine->referenceCurveName, QStringLiteral("Al-2"));
    }
    if (auto* horizon = qobject_cast<AverageHorizonCrossPointAlignReworkWindow*>(window)) {
        QCOMPARE(horizon->reworkCurveName, source);
        QCOMPARE(horizon->referenceCurveName, QStringLiteral("Al-2"));
    }
    if (auto* merge = qobject_cast<ReplaceAndMergeReworkWindow*>(window)) {
        QCOMPARE(merge->reworkCurveName, source);
        QCOMPARE(merge->referenceCurveName, QStringLiteral("Al-2"));
    }
    if (auto* anchors = qobject_cast<AnchorsAlignReworkWindow*>(window)) {
        QCOMPARE(anchors->reworkCurveName, source);
        QCOMPARE(anchors->referenceCurveName, QStringLiteral("Al-2"));
    }
    if (auto* allToOne = qobject_cast<All_to_One_AUAlignReworkWindow*>(window))
        QCOMPARE(allToOne->referenceCurveName, QStringLiteral("Al-2"));
    // In the MQW align row the expected text is empty, so this also proves that the process is not
    // passed on there.
    if (auto* mqw = qobject_cast<MQWAlignReworkWindow*>(window))
        QCOMPARE(mqw->processName, argument);
    if (auto* background = qobject_cast<AdjustBackGroundReworkWindow*>(window))
        QCOMPARE(background->elementName, argument);
    if (auto* tab = qobject_cast<TabAdjustBackgroundReworkWindow*>(window))
        QCOMPARE(tab->processName, argument);
    if (auto* anchors = qobject_cast<AnchorsAlignReworkWindow*>(window))
        QVERIFY(!anchors->reworkSelectedCurve);
    // Creating a window does not show it; after StepRework::rework() the window is visible.
    QVERIFY(!window->isVisible());
    // Ends the window without any of the three ends that are tested elsewhere. The pointer has to
    // be null after closeAndDelete().
    window->vanishedSilently();
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestStepRework::factorySettingsOfTheSteps()
{
    stepPlayed(1);
    ReworkChoice::Chart chart;
    chart.curveExists = [this](const QString& name) { return wb()->findGraph(name); };
    // Source, destination and action id stay the same for each window, so the differences checked
    // below come from the process text alone.
    const auto make = [&](const char* process) {
        return ReworkWindowFactory::create(
            ReworkChoice::choose(QString::fromLatin1(process), QStringLiteral("Al-3"),
                                 QStringLiteral("Al-2"), chart),
            wb()->reworkHost(), QStringLiteral("Al-3"), QStringLiteral("Al-2"), 7);
    };
    // The cast is not checked for null, so this may be called only on windows of the a.u. align
    // class.
    const auto groupShift = [](ReworkWindow* window) {
        return qobject_cast<AUAlignReworkWindow*>(window)
            ->auAlignController->curveShiftController->isNeedShiftGroupCurve();
    };
    // Several windows exist side by side here. That works because the factory is called directly;
    // the limit of one open window is kept by StepRework::rework().
    QList<ReworkWindow*> made;
    // Group normalize and a.u. align give the same class; the first shifts the whole group of the
    // curve, the second does not.
    made << make("group normalize");
    QVERIFY(groupShift(made.last()));
    made << make("a.u. align");
    QVERIFY(!groupShift(made.last()));
    made << make("API a.u. align");
    QCOMPARE(qobject_cast<APIAUAlignReworkWindow*>(made.last())->getActionId(), 7);
    // Both of these rewind, and they are the two for which continuePlaysOn() expects the first
    // service step to be played instead of the following ones.
    for (const char* process : {"88 point-to-point align", "API point-to-point align"}) {
        made << make(process);
        auto* arrows = qobject_cast<ArrowsAlignReworkWindow*>(made.last());
        QCOMPARE(arrows->getActionId(), 7);
        QVERIFY(arrows->rewindOnContinue);
    }
    made << make("point-to-point align - unlocked");
    QVERIFY(!qobject_cast<ArrowsAlignReworkWindow*>(made.last())->rewindOnContinue);
    // A choice made by the default constructor names no window, and the factory answers it with
    // null.
    QVERIFY(
        !ReworkWindowFactory::create(ReworkChoice(), wb()->reworkHost(), QString(), QString(), 1));
    for (ReworkWindow* window : made)
        window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestStepRework::reworkSavesLoadsTitlesAndPlaces_data()
{
    // k is the number that sets the window's place relative to the main window; it differs by
    // process. The titles show the id with at least two digits: 3 becomes 03 and 12 stays as it
    // is.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("k");
    QTest::newRow("a.u. align") << 3 << "a.u. align"
                                << "Rework Window 03 - a.u. align" << 10;
    QTest::newRow("interface align") << 12 << "interface align"
                                     << "Rework Window 12 - interface align" << 4;
}

void TestStepRework::reworkSavesLoadsTitlesAndPlaces()
{
    QFETCH(int, id);
    QFETCH(QString, process);
    QFETCH(QString, title);
    QFETCH(int, k);
    // Done before the rework, since the expected place is worked out from the main window's
    // position.
    wb()->move(40, 30);
    stepPlayed(id);
    // Taken after the shift in stepPlayed(), so it differs from the step's snapshot and shows
    // which of the two states undo_temp.txt received.
    wb()->saveCurves(workingFile(QStringLiteral("beforeRwk.txt")));
    RecordingRow row(wb(), id);
    QPointer<ReworkWindow> window =
        rework(row, id, QStringLiteral("Al-3"), process, QStringLiteral("Al-2"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->isVisible());
    // The sizes the constructor gave: the base's 50 x 50; then kept on the screen.
    const QRect main(wb()->x(), wb()->y(), wb()->width(), wb()->height());
    const QRect screen = window->screen()->availableGeometry();
    // The expected place is worked out in two steps: first from the main window, the 50 x 50 size
    // and k, then moved so that the real frame fits on the screen.
    QCOMPARE(window->pos(),
             ToolWindowPlacement::inside(ReworkChoice::windowPosition(main, QSize(50, 50), k),
                                         window->frameGeometry().size(), screen));
    // The a.u. window is taller than the room left below its place (its
    // bottom would be at 749 on the 600 pixels of the screen).
    if (window->frameGeometry().width() <= screen.width())
        QVERIFY(screen.contains(window->frameGeometry()));
    // The filter is switched off before the snapshot is loaded, and the row loses its focus last.
    QCOMPARE(row.calls, (QStringList{"uncheck filter", "load snapshot", "unfocus"}));
    QCOMPARE(prompter()->messageCount(), 0);
    // "undo_temp.txt" holds the chart before Rwk; the chart is the step's input.
    QCOMPARE(fileBytes(QStringLiteral("undo_temp.txt")),
             fileBytes(QStringLiteral("beforeRwk.txt")));
    // 500 is the value in the snapshot; the shifted chart from stepPlayed() would show another
    // one.
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Al-3"))), (QVector<double>{10, 500, 20, 10}));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestStepRework::refusals_data()
{
    // The last column tells how far the rework got. With a missing curve it stops before the row
    // loses its focus; in the other refusals the row has already lost it.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("unfocused");
    QTest::newRow("C background on Si") << "Si-1"
                                        << "adjust C background"
                                        << "Al-2"
                                        << "not avalilable: Need C-XXX Curve(left side)" << true;
    QTest::newRow("O background on Si") << "Si-1"
                                        << "adjust O background"
                                        << "Al-2"
                                        << "not avalilable: Need O-XXX Curve(left side)" << true;
    // Ga-2 is a fitting source, so the missing Ga-OLD is the sole reason for this refusal.
    QTest::newRow("element background without Ga-OLD")
        << "Ga-2"
        << "adjust Element background"
        << "Al-2"
        << "not avalilable: Ga-OLD must be in legend" << true;
    QTest::newRow("no window for the process")
        << "Si-1"
        << "collect C anchors"
        << "Al-2"
        << "not avalilable: hey, function doesn't exist..." << true;
    // Only one of the two curves is missing in this row and in the next, so the message shows that
    // each of them is looked up by its own name.
    QTest::newRow("missing destination") << "Al-3"
                                         << "a.u. align"
                                         << "Gone-2"
                                         << "cannot find Gone-2" << false;
    QTest::newRow("missing source") << "Gone-1"
                                    << "a.u. align"
                                    << "Al-2"
                                    << "cannot find Gone-1" << false;
}

void TestStepRework::refusals()
{
    QFETCH(QString, source);
    QFETCH(QString, process);
    QFETCH(QString, destination);
    QFETCH(QString, message);
    QFETCH(bool, unfocused);
    // Si-1 starts hidden, so that the last check of the test can tell whether the process made it
    // visible.
    stepPlayed(4, true);
    RecordingRow row(wb(), 4);
    QVERIFY(!rework(row, 4, source, process, destination));
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text, message);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // A refusal must not leave a window registered, since that would block the next rework.
    QVERIFY(!ReworkWindow::openWindowOf(wb()->reworkHost()));
    // The step's snapshot is on the chart; the state before Rwk in "undo_temp.txt".
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Al-3"))), (QVector<double>{10, 500, 20, 10}));
    // The file stays after a refusal, while a special process removes it again.
    QVERIFY(fileBytes(QStringLiteral("undo_temp.txt")).contains("Al-3"));
    QStringList expected{"uncheck filter", "load snapshot"};
    if (unfocused)
        expected << QStringLiteral("unfocus");
    QCOMPARE(row.calls, expected);
    // Only the element background shows every curve first.
    QCOMPARE(wb()->findGraph(QStringLiteral("Si-1"))->visible(),
             process == QLatin1String("adjust Element background"));
}

void TestStepRework::specialProcessOpensItsAnalysisWindow()
{
    stepPlayed(2);
    RecordingRow row(wb(), 2);
    // Makes the row claim this process, which sends the rework to openSpecialReworkWindow()
    // instead of the factory.
    row.specialProcesses << QStringLiteral("Four Yuan Depth Calibration");
    // The destination Gone-2 is not on the chart, yet no message is expected: a special process is
    // recognised before the curves are looked up.
    QVERIFY(!rework(row, 2, QStringLiteral("Al-3"), QStringLiteral("Four Yuan Depth Calibration"),
                    QStringLiteral("Gone-2")));
    // The row keeps its focus here, as there is no "unfocus" in the list.
    QCOMPARE(row.calls, (QStringList{"uncheck filter", "load snapshot",
                                     "special Four Yuan Depth Calibration"}));
    QCOMPARE(prompter()->messageCount(), 0);
    // No rework window opened, so nothing would restore the chart kept aside.
    QVERIFY(!QFileInfo::exists(wb()->getDummyPath() + QStringLiteral("undo_temp.txt")));
}

void TestStepRework::finishedSetsTheUndoPointer()
{
    stepPlayed(3);
    // Set to another unit first, so that the nm found below must come from the rework.
    wb()->getXAxisUnit()->setUnit(QStringLiteral("um"));
    RecordingRow row(wb(), 3);
    QPointer<ReworkWindow> window = rework(row, 3, QStringLiteral("Al-3"),
                                           QStringLiteral("a.u. align"), QStringLiteral("Al-2"));
    // Rwk works in nanometres.
    QCOMPARE(wb()->getXAxisUnit()->getUnit(QString()), QStringLiteral("nm"));
    // Copied before the window ends, because the window may not be used once it is deleted. A
    // stamp of 0 or more is valid.
    const int stamp = window->undoStamp;
    QVERIFY(stamp >= 0);
    // Drops the calls made while opening, so the next comparison sees only those of the finish.
    row.calls.clear();
    window->finished_and_stop();
    QCOMPARE(row.calls, (QStringList{"done icon", QStringLiteral("undo pointer %1").arg(stamp),
                                     "uncheck filter"}));
    QCOMPARE(row.undoPointer, stamp);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestStepRework::finishedWithADroppedStampKeepsThePointer()
{
    stepPlayed(3);
    RecordingRow row(wb(), 3);
    QPointer<ReworkWindow> window =
        rework(row, 3, QStringLiteral("Al-3"), QStringLiteral("MQW align"), QStringLiteral("Al-2"));
    // -1 marks a stamp that no longer exists. The finish still shows the done icon, but it must
    // not hand -1 to the row.
    window->set_undoStamp(-1);
    row.calls.clear();
    window->finished_and_stop();
    QCOMPARE(row.calls, (QStringList{"done icon", "uncheck filter"}));
    // Still the starting value, neither -1 nor the stamp the window had before.
    QCOMPARE(row.undoPointer, -7);
    closeAndDelete(nullptr);
}

void TestStepRework::continuePlaysOn_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QStringList>("calls");
    // The following steps are played first; only then does the row lose its focus, get its icon
    // and have its filter switched off.
    QTest::newRow("a.u. align") << "a.u. align"
                                << QStringList{"play following", "unfocus", "done icon",
                                               "uncheck filter"};
    // The snapshot is saved before the following steps are played. The a.u. align saves none.
    QTest::newRow("adjust Element concentration")
        << "adjust Element concentration"
        << QStringList{"save snapshot", "play following", "unfocus", "done icon", "uncheck filter"};
    // The first service step is played in place of the following steps, for this process and the
    // next.
    QTest::newRow("API point-to-point align")
        << "API point-to-point align"
        << QStringList{"play first service step", "unfocus", "done icon", "uncheck filter"};
    QTest::newRow("88 point-to-point align")
        << "88 point-to-point align"
        << QStringList{"play first service step", "unfocus", "done icon", "uncheck filter"};
}

void TestStepRework::continuePlaysOn()
{
    QFETCH(QString, process);
    QFETCH(QStringList, calls);
    stepPlayed(5);
    RecordingRow row(wb(), 5);
    QPointer<ReworkWindow> window =
        rework(row, 5, QStringLiteral("Al-3"), process, QStringLiteral("Al-2"));
    QVERIFY(window);
    row.calls.clear();
    window->finished_and_continue();
    // The order counts as much as the calls themselves, since the whole list is compared.
    QCOMPARE(row.calls, calls);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestStepRework::closeBoxRestoresTheChartBeforeRwk()
{
    stepPlayed(6);
    // Saved after the shift in stepPlayed(), so this is the state that closing has to bring back,
    // not the step's snapshot.
    wb()->saveCurves(workingFile(QStringLiteral("beforeRwk.txt")));
    RecordingRow row(wb(), 6);
    QPointer<ReworkWindow> window = rework(row, 6, QStringLiteral("Al-3"),
                                           QStringLiteral("a.u. align"), QStringLiteral("Al-2"));
    auto* au = qobject_cast<AUAlignReworkWindow*>(window);
    // The loaded snapshot alone already makes the chart differ from beforeRwk.txt; moving the
    // shift slider adds work done in the window itself.
    au->auAlignController->curveShiftController->slider()->setValue(250);
    row.calls.clear();
    window->close();
    // Closing gives neither a done icon nor an undo pointer, so the step does not count as
    // finished.
    QCOMPARE(row.calls, QStringList{"uncheck filter"});
    // Saving again and comparing the bytes covers everything the file format holds, not just the
    // values of one curve.
    wb()->saveCurves(workingFile(QStringLiteral("afterClose.txt")));
    QCOMPARE(fileBytes(QStringLiteral("afterClose.txt")),
             fileBytes(QStringLiteral("beforeRwk.txt")));
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestStepRework::arrowsWindowTakesTheHelpersSettings()
{
    stepPlayed(8);
    RecordingRow row(wb(), 8);
    auto* window = qobject_cast<ArrowsAlignReworkWindow*>(
        rework(row, 8, QStringLiteral("Al-3"), QStringLiteral("88 point-to-point align"),
               QStringLiteral("Al-2")));
    QVERIFY(window);
    QCOMPARE(window->getActionId(), 8);
    // This and the next two checks mirror the row's defaults: saveDecision 2 is checked, dedupe is
    // true, and matchScore 0.857 is 85.7 percent, cut off to 85.
    QVERIFY(window->saveArrowCheckbox->isChecked());
    QVERIFY(window->filterDedupedCheckBox->isChecked());
    QCOMPARE(window->matchScoreSlider->value(), 85);
    QVERIFY(window->rewindOnContinue);
    // Only changes after the window opened go back to the helper.
    QVERIFY(!row.calls.join(QLatin1Char(',')).contains(QLatin1String("save arrow decision")));
    // Unchecking sends the state 0, Qt::Unchecked, back to the row.
    window->saveArrowCheckbox->setChecked(false);
    QVERIFY(row.calls.contains(QStringLiteral("save arrow decision 0")));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestStepRework::secondRworkWhileAWindowIsOpenIsRefused()
{
    stepPlayed(3);
    RecordingRow first(wb(), 3);
    QPointer<ReworkWindow> window = rework(first, 3, QStringLiteral("Al-3"),
                                           QStringLiteral("a.u. align"), QStringLiteral("Al-2"));
    QVERIFY(window);
    // Kept to show that the refused second rework does not write the file again; overwriting it
    // would lose the state that closing the first window restores.
    const QByteArray saved = fileBytes(QStringLiteral("undo_temp.txt"));
    // Changes the chart while the first window is open. Had the second rework saved the chart
    // again, the file would now hold this single point for Al-2 and differ from the bytes kept
    // above.
    setGraphData(wb()->findGraph(QStringLiteral("Al-2")), {1}, {2});
    RecordingRow second(wb(), 4);
    QVERIFY(!rework(second, 4, QStringLiteral("Al-3"), QStringLiteral("interface align"),
                    QStringLiteral("Al-2")));
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Please finish or close the current rework window first\n"
                            "before opening another one."));
    // Refused before anything is asked of the row: the filter is not touched and no snapshot is
    // loaded.
    QVERIFY(second.calls.isEmpty());
    QCOMPARE(fileBytes(QStringLiteral("undo_temp.txt")), saved);
    QCOMPARE(ReworkWindow::openWindowOf(wb()->reworkHost()), window.data());
    // The open window's close box still restores the chart before its Rwk.
    window->close();
    // The peak of 400 is back and the single point is gone, so the file still held the chart from
    // before the first rework.
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Al-2"))), (QVector<double>{10, 400, 20, 10}));
    closeAndDelete(nullptr);
}

void TestStepRework::rowGoneBeforeTheWindowEnds()
{
    stepPlayed(3);
    // On the heap, unlike the rows of the other tests, so that it can be deleted while its window
    // is still open.
    auto* row = new RecordingRow(wb(), 3);
    QPointer<ReworkWindow> window = rework(*row, 3, QStringLiteral("Al-3"),
                                           QStringLiteral("a.u. align"), QStringLiteral("Al-2"));
    delete row;
    // The finish would normally call the row for its icon, undo pointer and filter. With the row
    // deleted it has to get by without those calls, and the window must still go away.
    window->finished_and_stop();
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

// The workbench and the rework windows are widgets, so this macro's application object has to
// exist before a test runs.
QTEST_MAIN(TestStepRework)
#include "tst_steprework.moc"
