// Every save dialog of the program, in every edition that offers it: a name
// typed without a suffix gets the dialog filter's, the dialog starts from a
// name of its own kind, and the file lands under the completed name.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <clocale>
#include <functional>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "autoprocess/sautoprocesser.h"
#include "calibration/embeddedworkbench.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {

// What an action gets to work on. It holds references only, so the environment and the workbench
// must outlive it; the tests declare both first and pass them in member order.
struct Run
{
    TestEnvironment& env;
    TestWorkbench& wb;
    VorlixWorkbench* w() const { return wb.window; }
    ScriptedPrompter* prompter() const { return wb.prompter; }
};

using Action = std::function<void(Run&)>;

// A menu entry of the main window, which must be on offer in its edition.
Action entry(const char* objectName)
{
    // Only the pointer is captured, so the name must live as long as the action; the table passes
    // string literals. The lookup waits until the action runs because the table is built without
    // any window.
    return [objectName](Run& run) {
        QAction* action = run.w()->findChild<QAction*>(QLatin1String(objectName));
        // A failed check returns from this lambda alone, not from the test function that called
        // it. That is why tests look at QTest::currentTestFailed() after running an action.
        QVERIFY2(action && action->isVisible(), objectName);
        action->trigger();
    };
}

// More curves on the chart before the save.
Action withCurves(const QStringList& names, Action save)
{
    // The names and the wrapped action are captured by copy, since the returned action outlives
    // the arguments it was made from.
    return [names, save](Run& run) {
        for (const QString& name : names)
            addCurve(run.w(), name, {1, 2, 3}, {4, 5, 6});
        save(run);
    };
}

// The chart's curve selected before the save.
Action selected(Action save)
{
    return [save](Run& run) {
        // Needs a curve named B-1, so a test running such a row has to add it beforehand.
        selectWhole(run.w()->findGraph(QStringLiteral("B-1")));
        save(run);
    };
}

// A TOF-SIMS window with a spectrum in its third plot.
TOF_SIMS_AnalysisWindow* tofSimsWindow(Run& run)
{
    TOF_SIMS_AnalysisWindow* window = run.w()->on_actionTOF_SIMS_AnalysisWindow_triggered();
    QByteArray text = "TOF-SIMS spectrum\r\nChannel\tm/z\tIntensity\r\n";
    // Writes 21 rows, from channel 1 at m/z 0 to channel 21 at m/z 20, all with intensity 100.
    // Tabs and CRLF line ends match the header above.
    for (int i = 0; i <= 20; ++i)
        text += QByteArray::number(i + 1) + '\t' + QByteArray::number(i) + "\t100\r\n";
    // Index 2 is the third plot, so the window must already hold at least three when the file is
    // loaded.
    window->loadFileToLocalVorlix(run.env.writeFile(QStringLiteral("data/A-spectrum.txt"), text),
                                  window->vorlixList.at(2));
    window->frame()->show();
    return window;
}

// A curve on the chart, and the last file the user saved is a curve file.
void curveSavedLast(Run& run)
{
    addCurve(run.w(), QStringLiteral("B-1"), {1, 2, 3}, {4, 5, 6});
    // Only the path is remembered; no file is written here. Its stem is what the table's start
    // names build on: quan_b2.txt becomes quan_b2.tsl for a .tsl dialog and quan_b2.xlsx for an
    // Excel one.
    run.w()->setSaveFilePath(run.env.filePath(QStringLiteral("quan_b2.txt")));
}

// One row of the table that the four tests share. A row says which edition to start, how to reach
// the dialog and what to expect of it, so a new save dialog needs only a new row here.
struct SaveDialogCase
{
    const char* row;
    UserCharacter edition;
    // Includes the dot; the test looks for it after a star, as in "*.tsl", in the recorded filter
    // text.
    const char* suffix;  // the dialog filter's
    const char* start;   // the name the dialog starts from
    // Each "%1" is replaced, so "%1/%1.tsl" with the name "typed" gives typed/typed.tsl, a file
    // inside a folder of the same name.
    const char* written; // what the save leaves ("%1": the typed name)
    // Must open exactly one save dialog per run and must bear being run twice in one window,
    // because the cancel test does so for rows that start from quan_b2.
    Action save;
    // Whether a name with another suffix is refused: the files that are
    // known by their suffix alone.
    bool otherSuffixRefused = false;
};

// These lists are initialised before main() runs, and the table that copies them is built on its
// first use, so they are filled by then.
const QStringList normalCurves{"Si-1", "Ga-1", "In-4", "Al-MERGED", "Mg-MERGED"};
const QStringList negtiveCurves{"H-MERGED",  "C-MERGED", "O-MERGED", "Mg-MERGED", "Al-MERGED",
                                "Si-MERGED", "N-I",      "Ga-1",     "In-4"};

const QList<SaveDialogCase>& saveDialogCases()
{
    // Built once and kept, so an index stored by a _data function still means the same row when
    // the test function fetches it.
    static const QList<SaveDialogCase> cases{
        // The delivered edition.
        {"customer Save All(.tsl)", cCustomer, ".tsl", "quan_b2.tsl", "%1.tsl",
         entry("actionSave_All_tslx")},
        {"customer Save Selected(.tsl)", cCustomer, ".tsl", "quan_b2.tsl", "%1.tsl",
         selected(entry("actionSave_Selected_tslx"))},
        {"customer Save Showed Only(.tsl)", cCustomer, ".tsl", "quan_b2.tsl", "%1.tsl",
         entry("actionSave_Showed_tsl")},
        {"customer to Excel", cCustomer, ".xlsx", "quan_b2.xlsx", "%1.xlsx",
         entry("actionData_to_Excel")},
        {"customer label export", cCustomer, ".tsl", "quan_b2.tsl", "%1.tsl",
         entry("actionExportLabel")},
        {"customer TOF-SIMS Save", cCustomer, ".tsl", "quan_b2.tsl", "%1/%1.tsl",
         [](Run& run) { tofSimsWindow(run)->saveButtonClicked(); }, true},
        {"customer TOF-SIMS Screen Shot", cCustomer, ".png", "quan_b2.png", "%1.png",
         [](Run& run) { tofSimsWindow(run)->screenshotButtonClicked(); }},
        // The other editions' main-window saves.
        {"manager Save All", cManager, ".txt", "quan_b2.txt", "%1.txt", entry("actionSave")},
        {"manager Save Selected", cManager, ".txt", "quan_b2.txt", "%1.txt",
         selected(entry("actionSave_selected"))},
        {"manager Save Showed Only", cManager, ".txt", "quan_b2.txt", "%1.txt",
         entry("actionSave_Showed")},
        {"manager Save All(.tsl)", cManager, ".tsl", "quan_b2.tsl", "%1.tsl",
         entry("actionSave_All_tslx")},
        {"manager Save Selected(.tsl)", cManager, ".tsl", "quan_b2.tsl", "%1.tsl",
         selected(entry("actionSave_Selected_tslx"))},
        {"manager to Excel", cManager, ".xlsx", "quan_b2.xlsx", "%1.xlsx",
         entry("actionData_to_Excel")},
        {"manager to Png", cManager, ".png", "quan_b2.png", "%1.png",
         [](Run& run) {
             // The size prompt comes up during the action, so its answer has to be waiting before
             // the trigger. It is queued on each run, which keeps a second run answered too.
             run.prompter()->answerText(QStringLiteral("600, 100"));
             entry("actionTo_Png")(run);
         }},
        {"manager label export", cManager, ".tsl", "quan_b2.tsl", "%1.tsl",
         entry("actionExportLabel")},
        {"manager reference lines to Json", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) {
             // The line is added first, so the export that follows has a reference line to write.
             entry("actionVertical_Line")(run);
             entry("actionReferenceLineExport")(run);
         }},
        {"manager reference lines to Excel", cManager, ".xlsx", "quan_b2.xlsx", "%1.xlsx",
         [](Run& run) {
             entry("actionVertical_Line")(run);
             // The Excel export asks for an item on top of the file name; this answer is separate
             // from the file answer that the test queues.
             run.prompter()->answerItem(QStringLiteral("All"));
             entry("actionReferenceLineExportExcel")(run);
         }},
        {"manager Export Normal", cManager, ".txt", "quan_b2.txt", "%1/%1 - Total.txt",
         withCurves(normalCurves, entry("actionNormal"))},
        {"manager Export Negtive", cManager, ".txt", "quan_b2.txt", "%1/%1 - Total.txt",
         withCurves(negtiveCurves, entry("actionNegtive"))},
        {"manager Export Four Yuan", cManager, ".txt", "quan_b2.txt", "%1/%1 - Total.txt",
         entry("actionFour_Yuan")},
        {"engineer Save All", cEngineer, ".txt", "quan_b2.txt", "%1.txt", entry("actionSave")},
        {"developer to Json", cDeveloper, ".json", "quan_b2.json", "%1.json",
         entry("actionData_to_Json")},
        {"internal data file", cManager, ".vlx", "quan_b2.vlx", "%1.vlx",
         [](Run& run) { run.w()->saveAllGraphs_withFormat(fVlx); }},
        // The analysis windows' Save buttons.
        {"Quantitative Analysis Save", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) {
             run.w()->on_actionQuantitative_Analysis_triggered();
             // The window is not taken from the slot here but from the registry, where the last
             // one of its type is used as the one just opened.
             run.w()->windows()->all<QuantitativeAnalysisWindow>().last()->saveButtonClicked();
         },
         true},
        {"RSF Quantification Save", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) { run.w()->on_actionRSF_Quantification_triggered()->saveButtonClicked(); },
         true},
        {"Element Conc xAxis Save", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) { run.w()->on_actionElement_Conc_xAxis_triggered()->saveButtonClicked(); },
         true},
        {"Element Conc yAxis Save of the window", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) {
             // This window has two save buttons, one for itself and one for its controller, hence
             // two rows with the same expectations and different calls.
             run.w()->on_actionElement_Conc_yAxis_triggered()->saveFileButtonClicked();
         },
         true},
        {"Element Conc yAxis Save of the controller", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) {
             run.w()->on_actionElement_Conc_yAxis_triggered()->saveControllerButtonClicked();
         },
         true},
        {"Four Yuan Depth Calibration Save", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) { run.w()->on_actionFour_Yuan_Analysis_triggered()->saveButtonClicked(); },
         true},
        {"Pcor Vcsel Analysis Save", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) { run.w()->on_actionPcor_Vcsel_Analysis_triggered()->saveButtonClicked(); },
         true},
        {"Vcsel Al Concentration Save", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) {
             run.w()->on_actionVcsel_Al_Concentration_triggered()->saveButtonClicked();
         },
         true},
        {"Vcsel Al Depth Save", cManager, ".json", "quan_b2.json", "%1.json",
         [](Run& run) { run.w()->on_actionVcsel_Al_Depth_triggered()->saveButtonClicked(); }, true},
        // The helper starts from the auto-process file opened last.
        {"Auto-Process Helper Save", cManager, ".txt", "steps.txt", "%1.txt",
         [](Run& run) {
             run.w()->openFile(run.env.writeFile(
                 QStringLiteral("steps.txt"), "auto-process file\r\n1,Al-2,peak align,Al-1\r\n"));
             // Stops the action if opening the file made no processor, since first() on an empty
             // list is not valid.
             QCOMPARE(run.w()->autoProcessorList.size(), 1);
             run.w()->autoProcessorList.first()->Save_ButtonClicked();
         }},
    };
    return cases;
}

} // namespace

// Runs the table through four rules on save dialogs. The rows carry just an index, and each test
// function builds its own environment and workbench from it, so no saved path, file or queued
// answer passes from one row to the next. The usual order is to set the remembered file, queue the
// typed name, run the action and then read the recorded dialogs.
class TestSaveDialogs : public QObject
{
    Q_OBJECT
private slots:
    // On Unix, creating the application adopts the user's locale, where the decimal sign may be a
    // comma. Setting it back afterwards keeps the C library's number conversions on the point.
    void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }
    void typedNameGetsTheFilterSuffix_data();
    void typedNameGetsTheFilterSuffix();
    void otherSuffixIsRefusedWithAWarning_data();
    void otherSuffixIsRefusedWithAWarning();
    void nameAfterAnAnalysisWindowSave_data();
    void nameAfterAnAnalysisWindowSave();
    void cancelledDialogLeavesTheNextOnesStart_data();
    void cancelledDialogLeavesTheNextOnesStart();
};

void TestSaveDialogs::typedNameGetsTheFilterSuffix_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < saveDialogCases().size(); ++i)
        QTest::newRow(saveDialogCases().at(i).row) << i;
}

void TestSaveDialogs::typedNameGetsTheFilterSuffix()
{
    QFETCH(int, index);
    const SaveDialogCase& c = saveDialogCases().at(index);
    TestEnvironment env;
    // Declared after the environment, so it is destroyed first and the window is gone before the
    // environment goes.
    TestWorkbench wb(c.edition);
    Run run{env, wb};
    curveSavedLast(run);
    // The answer has no suffix, and it must be queued before the action because the dialog is
    // answered while the action runs.
    wb.prompter->answerFile(env.filePath(QStringLiteral("typed")));

    c.save(run);
    // A check that failed inside the action ended only the action; without this the test would go
    // on to dialogs that may never have opened.
    if (QTest::currentTestFailed())
        return;

    const QList<ScriptedPrompter::Call> dialogs = wb.prompter->callsOf(QStringLiteral("save"));
    QCOMPARE(dialogs.size(), 1);
    QVERIFY2(dialogs.first().text.contains(QLatin1Char('*') + QLatin1String(c.suffix)),
             qPrintable(dialogs.first().text));
    // The whole path is compared, so both the folder and the name are checked: quan_b2 under the
    // dialog's own suffix, beside the file remembered as saved last.
    QCOMPARE(dialogs.first().initialText, env.filePath(QLatin1String(c.start)));
    const QString written =
        env.filePath(QString::fromLatin1(c.written).arg(QStringLiteral("typed")));
    // An empty file does not count as saved, hence the size check.
    QVERIFY2(QFileInfo(written).isFile() && QFileInfo(written).size() > 0, qPrintable(written));
    // Asks for a file and not for mere existence, because rows written as "%1/%1..." rightly leave
    // a folder called "typed".
    QVERIFY(!QFileInfo(env.filePath(QStringLiteral("typed"))).isFile());
    // Other messages may appear during a save; only one that reports a failed save breaks the row.
    for (const ScriptedPrompter::Call& message : wb.prompter->callsOf(QStringLiteral("message")))
        QVERIFY2(!message.text.contains(QLatin1String("cannot be saved")),
                 qPrintable(message.text));
}

// The dialogs whose files are known by their suffix alone refuse a name with
// another one, and say so.
void TestSaveDialogs::otherSuffixIsRefusedWithAWarning_data()
{
    QTest::addColumn<int>("index");
    // Keeps the index of the full table, not a position among the chosen rows, because the test
    // function looks it up there.
    for (int i = 0; i < saveDialogCases().size(); ++i)
        if (saveDialogCases().at(i).otherSuffixRefused)
            QTest::newRow(saveDialogCases().at(i).row) << i;
}

void TestSaveDialogs::otherSuffixIsRefusedWithAWarning()
{
    QFETCH(int, index);
    const SaveDialogCase& c = saveDialogCases().at(index);
    TestEnvironment env;
    TestWorkbench wb(c.edition);
    Run run{env, wb};
    // None of the dialogs in the table uses .dat, so the name is wrong for every chosen row. No
    // curve is added first, as these rows save from analysis windows.
    const QString typed = env.filePath(QStringLiteral("typed.dat"));
    wb.prompter->answerFile(typed);

    c.save(run);

    // The pattern also catches a completed name such as typed.dat.json or a folder made for the
    // save, so a refusal must leave nothing behind under the typed name.
    QCOMPARE(QDir(env.path()).entryList({QStringLiteral("typed*")}), QStringList());
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    // The message must give the full path as typed, not a completed one, together with the suffix
    // the dialog wants.
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("File cannot be saved:\n") + typed +
                                                  QStringLiteral("\nThe file name must end in ") +
                                                  QLatin1String(c.suffix));
}

// A profile opened from one folder, an analysis window's settings saved in
// another: the next main-window save dialog starts from that file, under
// its own suffix, where it was saved (not nameless in the opened file's
// folder).
void TestSaveDialogs::nameAfterAnAnalysisWindowSave_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < saveDialogCases().size(); ++i) {
        const SaveDialogCase& c = saveDialogCases().at(i);
        // The analysis windows are left out of the delivered edition; the
        // helper starts from its own files.
        if (c.edition != cCustomer && !c.otherSuffixRefused &&
            QLatin1String(c.start).startsWith(QLatin1String("quan_b2")))
            QTest::newRow(c.row) << i;
    }
}

void TestSaveDialogs::nameAfterAnAnalysisWindowSave()
{
    QFETCH(int, index);
    const SaveDialogCase& c = saveDialogCases().at(index);
    TestEnvironment env;
    TestWorkbench wb(c.edition);
    Run run{env, wb};
    // Opening this file makes "profiles" the folder last opened from, distinct from "results", so
    // a dialog that starts from the wrong one shows up in the path.
    wb->openFile(env.writeFile(QStringLiteral("profiles/boron.txt"),
                               "x\tB11-1\t\r\n0 \t1e15 \t\r\n100 \t1e20 \t\r\n400 \t1e15 \t\r\n"));
    QVERIFY(QDir().mkpath(env.filePath(QStringLiteral("results"))));
    wb.prompter->answerFile(env.filePath(QStringLiteral("results/quan.json")));
    wb->on_actionRSF_Quantification_triggered()->saveButtonClicked();
    // Makes sure the first save really happened; otherwise the dialog checked below would have no
    // saved file to start from.
    QVERIFY(QFileInfo(env.filePath(QStringLiteral("results/quan.json"))).isFile());
    // Added only now, for the rows that select B-1 before they save.
    addCurve(wb.window, QStringLiteral("B-1"), {1, 2, 3}, {4, 5, 6});
    // Queued after the first dialog has used its own answer, so this one goes to the save under
    // test.
    wb.prompter->answerFile(env.filePath(QStringLiteral("results/typed")));

    c.save(run);
    if (QTest::currentTestFailed())
        return;

    const QList<ScriptedPrompter::Call> dialogs = wb.prompter->callsOf(QStringLiteral("save"));
    // One dialog comes from the analysis window and one from the row's action; last() below is the
    // latter.
    QCOMPARE(dialogs.size(), 2);
    // Cuts the suffix from the start name: in "quan_b2.xlsx" the last dot is at index 7, which
    // leaves ".xlsx" and an expected start of results/quan.xlsx.
    const QString suffix = QLatin1String(c.start).mid(QLatin1String(c.start).lastIndexOf('.'));
    QCOMPARE(dialogs.last().initialText, env.filePath(QStringLiteral("results/quan") + suffix));
}

// A dialog the user cancels forgets nothing: the next one starts from the
// same name, not from the platform's default place.
void TestSaveDialogs::cancelledDialogLeavesTheNextOnesStart_data()
{
    QTest::addColumn<int>("index");
    // The helper's row is left out, as it starts from steps.txt and not from the remembered curve
    // file.
    for (int i = 0; i < saveDialogCases().size(); ++i)
        if (QLatin1String(saveDialogCases().at(i).start).startsWith(QLatin1String("quan_b2")))
            QTest::newRow(saveDialogCases().at(i).row) << i;
}

void TestSaveDialogs::cancelledDialogLeavesTheNextOnesStart()
{
    QFETCH(int, index);
    const SaveDialogCase& c = saveDialogCases().at(index);
    TestEnvironment env;
    TestWorkbench wb(c.edition);
    Run run{env, wb};
    curveSavedLast(run);

    c.save(run); // no answer: the dialog is cancelled
    if (QTest::currentTestFailed())
        return;
    // The same action runs again in the same window, this time with an answer, so any state
    // changed by the cancelled dialog would show in the second one.
    wb.prompter->answerFile(env.filePath(QStringLiteral("typed")));
    c.save(run);
    if (QTest::currentTestFailed())
        return;

    const QList<ScriptedPrompter::Call> dialogs = wb.prompter->callsOf(QStringLiteral("save"));
    // Asks for at least two dialogs, the cancelled and the answered one; last() is then the one
    // from the second run.
    QVERIFY(dialogs.size() >= 2);
    QCOMPARE(dialogs.last().initialText, env.filePath(QLatin1String(c.start)));
    const QString written =
        env.filePath(QString::fromLatin1(c.written).arg(QStringLiteral("typed")));
    // The completed file shows that the cancelled attempt did not keep the next save from working
    // either.
    QVERIFY2(QFileInfo(written).isFile(), qPrintable(written));
}

// Supplies main() with an application object for the widgets. The moc file is included after it
// because the test class, with its Q_OBJECT, is defined in this source and not in a header.
QTEST_MAIN(TestSaveDialogs)
#include "tst_savedialogs.moc"
