// The helper's analysis steps: Rwk of an element-concentration step without
// a file refills a new window with the rows the other adjustment window
// saved when it closed; Rwk of a step with a file reopens the file's
// windows, above the helper, and they mark the step done when they close;
// a destination that is no saved analysis window file opens nothing; a file
// step without a file asks for one; Apply All leaves analysis steps to
// their Rwk and says so on the row.
#include <QTest>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <sys/stat.h>

#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "platform/workbenchsignals.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/scombobox.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/sinputwidget.h"
#include "quantification/slineedit.h"
#include "support/chartfixtures.h"
#include "support/debuglines.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// These texts select the step's kind, so they must match the helper's process names exactly. The
// tests also compare against them to pick the matching window.
const QString xStep = QStringLiteral("adjust Element concentration xAxis");
const QString yStep = QStringLiteral("adjust Element concentration yAxis");

// Fills the list through the same add button handler the user has, which returns the new row. The
// texts must agree with savedRows below, which the reading tests compare with.
void fillRows(SInputListWidget* list)
{
    list->element1ComboBox->setCurrentText("Al-3");
    const QList<QStringList> rows{{"10", "20", "2", "Cap"}, {"20", "35", "0.5", "Well"}};
    for (const QStringList& texts : rows) {
        SInputWidget* row = list->addInputButtonClicked();
        row->LBLineEdit->setText(texts[0]);
        row->RBLineEdit->setText(texts[1]);
        row->lineEdit1->setText(texts[2]);
        row->tagLineEdit->setText(texts[3]);
    }
}

// Joins each row into one text, for example "10|20|2|Cap", so that a single comparison covers the
// row count, the order and every box. The element above the rows is not included and is compared
// separately.
QStringList rowTexts(const SInputListWidget* list)
{
    QStringList texts;
    for (const SInputWidget* row : list->inputWidgets())
        texts << QStringList{row->LBLineEdit->text(), row->RBLineEdit->text(),
                             row->lineEdit1->text(), row->tagLineEdit->text()}
                     .join('|');
    return texts;
}

const QStringList savedRows{"10|20|2|Cap", "20|35|0.5|Well"};
} // namespace

class TestAnalysisSteps : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAnalysisSteps() : WorkbenchTest(cDeveloper) {}

private slots:
    void xStepTakesTheRowsTheYWindowSaved();
    void yStepTakesTheRowsTheXWindowSaved();
    void stepWithoutSavedSettingsOpensAnEmptyWindow_data();
    void stepWithoutSavedSettingsOpensAnEmptyWindow();
    void stepWithAFileReopensItsWindow_data();
    void stepWithAFileReopensItsWindow();
    void fileStepWithoutAFileAsksForFiles();
    void laterWindowsFromFilesAreNotTheSteps();
    void destinationThatIsNoAnalysisWindowFile_data();
    void destinationThatIsNoAnalysisWindowFile();
    void stepWindowOpensAboveTheHelper();
    void stepFileOfManyWindowsOpensTheListsLimit();
    void rwkOnAnEmptyChartSavesNothingFirst_data();
    void rwkOnAnEmptyChartSavesNothingFirst();
    void applyAllLeavesAnAnalysisStepToItsRwk_data();
    void applyAllLeavesAnAnalysisStepToItsRwk();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // The helper empties the working space when it opens, so it opens
    // before the windows whose saved settings a test uses.
    SAutoProcesser* helper()
    {
        // Opened on first use and then shared by the steps of a test. m_helper is a QPointer, so a
        // helper that has been destroyed is opened anew.
        if (!m_helper) {
            // Rwk keeps the chart's curves first: give it some.
            addCurve(wb(), QStringLiteral("Al-3"), {10, 20, 30}, {1, 2, 3});
            addCurve(wb(), QStringLiteral("Si-1"), {10, 20, 30}, {4, 5, 6});
            m_helper = wb()->on_actionAuto_Process_Helper_2_triggered();
        }
        return m_helper;
    }
    // Adds a row at the end of the helper and sets it up as a user would. For an analysis step the
    // destination is the path of its window file, and an empty one means that the step has no
    // file.
    SManipulate* step(const QString& process, const QString& destination = QString())
    {
        helper();
        // Step numbers start at 1, so the first row of a new helper gets 0 + 1.
        m_helper->addManipulate(m_helper->steps().size() + 1);
        SManipulate* row = m_helper->steps().last();
        row->setManipulate_Process(process);
        row->setManipulate_DesCurve(destination);
        return row;
    }
    // An analysis-window list file of one adjustment window with the rows.
    QString savedWindowFile(bool xAxis, const QString& name);

    QPointer<SAutoProcesser> m_helper;
};

// Opens a real window, fills it, and writes its JSON through the workbench's own save, so the file
// has the form that the step expects. Returns an empty path if saving fails. Closing the window
// also leaves its automatically saved settings behind, which matters to a test that relies on
// there being none.
QString TestAnalysisSteps::savedWindowFile(bool xAxis, const QString& name)
{
    const QString path = m_env->filePath(name);
    QJsonObject object;
    if (xAxis) {
        auto* x = wb()->on_actionElement_Conc_xAxis_triggered();
        fillRows(x->inputListWidget);
        // Taken while the window is still open, because closing it leads to its deletion.
        object = x->toJsonObject();
        x->frame()->close();
    } else {
        auto* y = wb()->on_actionElement_Conc_yAxis_triggered();
        // The rows of this window sit inside blocks, so a block has to be added before there is a
        // list to fill.
        fillRows(y->addInputButtonClicked()->inputListWidget);
        object = y->toJsonObject();
        y->frame()->close();
    }
    // Delivers the pending deletions now. Otherwise the closed window could still be found when a
    // test asks whether a step opened one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The array holds one window, so a step with this file opens exactly one.
    if (wb()->saveAnalysisWindowData_inJsonFormat(path, QJsonArray{object}) != "done")
        return QString();
    return path;
}

void TestAnalysisSteps::xStepTakesTheRowsTheYWindowSaved()
{
    // Has to come before the other window closes: opening the helper later would wipe the settings
    // that the step is to read.
    helper();
    AdjustElementConcentration_yAxis_AnalysisWindow* y = wb()->on_actionElement_Conc_yAxis_triggered();
    fillRows(y->addInputButtonClicked()->inputListWidget);
    // A second block's rows are not the ones taken.
    y->addInputButtonClicked()->inputListWidget->addInputButtonClicked();
    // Closing is what saves the rows; there is no explicit save in this test.
    closeAndDelete(y->frame());

    SManipulate* row = step(xStep);
    // The step has no destination, so it falls back on the settings saved by the other window.
    row->reworkButton()->click();
    AdjustElementConcentration_xAxis_AnalysisWindow* x =
        wb()->getAdjustElementConcentration_xAxis_AnalysisWindow();
    QVERIFY(x);
    QVERIFY(x->frame()->isVisible());
    QCOMPARE(rowTexts(x->inputListWidget), savedRows);
    QCOMPARE(x->inputListWidget->element1ComboBox->currentText(), QStringLiteral("Al-3"));
    QCOMPARE(prompter()->messageCount(), 0);
    // A window opened without a file is not the step's: closing it marks nothing.
    QVERIFY(!x->openedForAutoProcess);
    closeAndDelete(x->frame());
    // The row would read "done" if the closed window had been taken for the step's own.
    QCOMPARE(row->stateShown(), QString());
}

void TestAnalysisSteps::yStepTakesTheRowsTheXWindowSaved()
{
    helper();
    AdjustElementConcentration_xAxis_AnalysisWindow* x = wb()->on_actionElement_Conc_xAxis_triggered();
    fillRows(x->inputListWidget);
    // The mirror of the test above: here the x window's flat list of rows is the source.
    closeAndDelete(x->frame());

    step(yStep)->reworkButton()->click();
    AdjustElementConcentration_yAxis_AnalysisWindow* y =
        wb()->getAdjustElementConcentration_yAxis_AnalysisWindow();
    QVERIFY(y);
    // The saved rows need a block to live in, so the new window is given one, numbered 1.
    QCOMPARE(y->inputWidgets().size(), 1);
    AdjustElementConcentration_yAxis_InputWidget* block = y->inputWidgets().first();
    QCOMPARE(block->numberLabel->text(), QStringLiteral("1"));
    QCOMPARE(rowTexts(block->inputListWidget), savedRows);
    QCOMPARE(block->inputListWidget->element1ComboBox->currentText(), QStringLiteral("Al-3"));
    // The rows go into the input list only; the block's second list stays empty.
    QVERIFY(block->controllerListWidget->inputWidgets().isEmpty());
}

void TestAnalysisSteps::stepWithoutSavedSettingsOpensAnEmptyWindow_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("debugLine");
    // Each step reads the settings of the opposite window, so the x step reports the y settings as
    // empty and the other way round.
    QTest::newRow("x") << xStep << "return because ySetting is empty";
    QTest::newRow("y") << yStep << "return because xSetting is empty";
}

void TestAnalysisSteps::stepWithoutSavedSettingsOpensAnEmptyWindow()
{
    QFETCH(QString, process);
    QFETCH(QString, debugLine);
    // Opened before the file is written, because the helper would clear it away with the rest of
    // the working space.
    helper();
    // A file that does not decrypt counts as none.
    QFile broken(wb()->getDummyPath() +
                 (process == xStep
                      ? "AutoSaved_AdjustElementConcentration_yAxis_AnalysisWindow.json"
                      : "AutoSaved_AdjustElementConcentration_xAxis_AnalysisWindow.json"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Plain, cut-off JSON where an encrypted file is expected, so reading it fails and the step
    // goes on as if nothing had been saved.
    broken.write("{\"analysisWindowList\": [");
    broken.close();
    // Must exist before the click in order to catch the line written during it.
    DebugLines debug;
    step(process)->reworkButton()->click();
    QVERIFY(debug.lines().contains(debugLine));
    if (process == xStep) {
        QVERIFY(wb()->getAdjustElementConcentration_xAxis_AnalysisWindow());
        QVERIFY(wb()->getAdjustElementConcentration_xAxis_AnalysisWindow()
                    ->inputListWidget->inputWidgets().isEmpty());
    } else {
        QVERIFY(wb()->getAdjustElementConcentration_yAxis_AnalysisWindow());
        QVERIFY(wb()->getAdjustElementConcentration_yAxis_AnalysisWindow()->inputWidgets().isEmpty());
    }
    // Missing settings are a normal case: they leave a debug line but do not bother the user.
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestAnalysisSteps::stepWithAFileReopensItsWindow_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<bool>("xAxisFile");
    QTest::newRow("x step") << xStep << true;
    QTest::newRow("y step") << yStep << false;
    // The file decides which windows open, not the step's process.
    QTest::newRow("Vcsel Al Depth") << "Vcsel Al Depth" << true;
}

void TestAnalysisSteps::stepWithAFileReopensItsWindow()
{
    QFETCH(QString, process);
    QFETCH(bool, xAxisFile);
    const QString path = savedWindowFile(xAxisFile, QStringLiteral("layers.json"));
    QVERIFY(!path.isEmpty());
    QList<AnalyzeWindow*> announced;
    // The signal hands over each window that the Rwk opens, so the test sees their number and type
    // without asking for one kind of window.
    connect(wb()->workbenchSignals(), &WorkbenchSignals::specialReworkWindowCreated, this,
            [&announced](AnalyzeWindow* window) { announced << window; });
    SManipulate* row = step(process, path);
    row->reworkButton()->click();
    QCOMPARE(announced.size(), 1);
    AnalyzeWindow* window = announced.first();
    // This flag ties the window to its step and is what makes closing it count.
    QVERIFY(window->openedForAutoProcess);
    // The title begins with the file's name without its suffix: "layers" for layers.json.
    QVERIFY(window->frame()->windowTitle().startsWith(QStringLiteral("layers - ")));
    if (xAxisFile) {
        auto* x = qobject_cast<AdjustElementConcentration_xAxis_AnalysisWindow*>(window);
        QVERIFY(x);
        QCOMPARE(rowTexts(x->inputListWidget), savedRows);
    } else {
        auto* y = qobject_cast<AdjustElementConcentration_yAxis_AnalysisWindow*>(window);
        QVERIFY(y);
        QCOMPARE(y->inputWidgets().size(), 1);
        QCOMPARE(rowTexts(y->inputWidgets().first()->inputListWidget), savedRows);
    }
    // Opening the window is not enough. The row stays unmarked until the window closes, as the
    // next two lines show.
    QCOMPARE(row->stateShown(), QString());
    closeAndDelete(window->frame());
    QCOMPARE(row->stateShown(), QStringLiteral("done"));
}

void TestAnalysisSteps::fileStepWithoutAFileAsksForFiles()
{
    // Counted before the step is made, so the check below is for one more dialog and not for a
    // fixed total.
    const int dialogs = prompter()->callsOf("openFiles").size();
    // No files are queued in the prompter, so the dialog comes back empty, and the step ends
    // without a warning.
    step(QStringLiteral("Vcsel Al Concentration"))->reworkButton()->click();
    QCOMPARE(prompter()->callsOf("openFiles").size(), dialogs + 1);
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestAnalysisSteps::laterWindowsFromFilesAreNotTheSteps()
{
    const QString path = savedWindowFile(true, QStringLiteral("depth.json"));
    SManipulate* row = step(QStringLiteral("Vcsel Al Concentration"), path);
    row->reworkButton()->click();
    closeAndDelete(wb()->getAdjustElementConcentration_xAxis_AnalysisWindow()->frame());
    QCOMPARE(row->stateShown(), QStringLiteral("done"));
    // Clears the mark from the first round. Without this, the later checks could not tell an old
    // "done" from a new one.
    row->hideWarning_or_PlayingIcon();
    QCOMPARE(row->stateShown(), QString());
    // A window that the open action makes from a file later, without the
    // row, is not the step's.
    wb()->openPaths({path});
    AdjustElementConcentration_xAxis_AnalysisWindow* later =
        wb()->getAdjustElementConcentration_xAxis_AnalysisWindow();
    QVERIFY(later);
    QVERIFY(!later->openedForAutoProcess);
    closeAndDelete(later->frame());
    // The row still names the same file, yet closing the window leaves it unmarked: the tie comes
    // from the Rwk and not from the path.
    QCOMPARE(row->stateShown(), QString());
    // The step's next Rwk ties its own window again.
    row->reworkButton()->click();
    AdjustElementConcentration_xAxis_AnalysisWindow* again =
        wb()->getAdjustElementConcentration_xAxis_AnalysisWindow();
    QVERIFY(again && again->openedForAutoProcess);
    closeAndDelete(again->frame());
    QCOMPARE(row->stateShown(), QStringLiteral("done"));
}

void TestAnalysisSteps::destinationThatIsNoAnalysisWindowFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // The warning is followed directly by the path and then by the reason, so the texts end in a
    // line break and the reasons begin with one.
    QTest::addColumn<QString>("warning");
    // What follows the path: why the file was not read.
    QTest::addColumn<QString>("reason");
    const QString notOne =
        QStringLiteral("This is not a saved analysis window file, so the step opens nothing:\n");
    // Readable text in the wrong format gets no extra reason, because the file could be read and
    // simply is not a window list.
    QTest::newRow("curve text") << "curves.txt" << QByteArray("Depth\tAl-9\n1\t2\n2\t3\n") << notOne
                                << QString();
    // An auto-process file opened here would set the folder that the
    // service-arrow conversion writes into.
    QTest::newRow("auto-process file")
        << "steps.txt" << QByteArray("auto-process file\r\n1,Al-3,peak align,Si-1\r\n") << notOne
        << QString();
    // The type and the list are right, but the file was not written by the encrypting save, so it
    // is refused too.
    QTest::newRow("unencrypted list")
        << "plain.json"
        << QByteArray("{\"type\": \"analysisWindowList\", \"analysisWindowList\": [{\"type\": "
                      "\"Adjust Element Concentration xAxis Analysis Window\"}]}")
        << notOne << QString();
    QTest::newRow("folder") << "folder" << QByteArray() << notOne
                            << QStringLiteral("\nIt is a folder, not a file.");
    // Opening a FIFO for reading would block until someone writes to it, so the kind of file has
    // to be found out first.
    QTest::newRow("FIFO") << "fifo.json" << QByteArray() << notOne
                          << QStringLiteral("\nIt is a FIFO, not a regular file.");
    // The step names its file: a link in its place is not followed, not
    // even to a saved window file.
    QTest::newRow("link to a saved window file")
        << "link-to-list.json" << QByteArray() << notOne
        << QStringLiteral("\nIt is a link, which is not followed.");
    // Reading /dev/zero never reaches an end, so following this link would keep the step reading
    // without limit.
    QTest::newRow("link to /dev/zero") << "link-to-zero.json" << QByteArray() << notOne
                                       << QStringLiteral("\nIt is a link, which is not followed.");
    QTest::newRow("missing") << "missing.json" << QByteArray()
                             << QStringLiteral("The analysis window file of this step cannot be "
                                               "found:\n")
                             << QString();
}

void TestAnalysisSteps::destinationThatIsNoAnalysisWindowFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QFETCH(QString, reason);
    const QString path = m_env->filePath(name);
    // The name picks what is placed at the path. The "missing" row matches no branch and has no
    // content, so nothing is created for it.
    if (name == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (name.startsWith(QLatin1String("fifo")))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (name == QLatin1String("link-to-list.json"))
        QVERIFY(QFile::link(savedWindowFile(true, QStringLiteral("layers.json")), path));
    else if (name == QLatin1String("link-to-zero.json"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (!content.isEmpty())
        m_env->writeFile(name, content);
    SManipulate* row = step(QStringLiteral("Vcsel Al Depth"), path);
    // Taken after step(), which opens the helper and adds two curves. Taken earlier, the list
    // would differ without the Rwk having done anything.
    const QStringList curvesBefore = curveNames(wb());
    const QString autoProcessPathBefore = wb()->getLastOpenedAutoProcessorPath();
    QList<AnalyzeWindow*> announced;
    connect(wb()->workbenchSignals(), &WorkbenchSignals::specialReworkWindowCreated, this,
            [&announced](AnalyzeWindow* window) { announced << window; });
    // The warning is checked as one more message, whatever came up while the step was prepared.
    const int messages = prompter()->messageCount();
    row->reworkButton()->click();
    QCOMPARE(prompter()->messageCount(), messages + 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, warning + path + reason);
    QVERIFY(announced.isEmpty());
    // Matters most for the link to a saved window file: its target would open this window if the
    // link were followed.
    QVERIFY(!wb()->getAdjustElementConcentration_xAxis_AnalysisWindow());
    QCOMPARE(curveNames(wb()), curvesBefore);
    // Checked because an auto-process file opened as a normal file would replace this path.
    QCOMPARE(wb()->getLastOpenedAutoProcessorPath(), autoProcessPathBefore);
    QCOMPARE(row->stateShown(), QString());
}

void TestAnalysisSteps::stepWindowOpensAboveTheHelper()
{
    const QString path = savedWindowFile(true, QStringLiteral("layers.json"));
    SManipulate* row = step(QStringLiteral("Vcsel Al Depth"), path);
    // The helper stays on top of normal windows, so a step's window without the same flag would
    // open hidden behind it.
    QVERIFY(m_helper->helperWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    // The helper is made active first, so the frame can only become active through the Rwk.
    m_helper->helperWindow()->activateWindow();
    row->reworkButton()->click();
    AdjustElementConcentration_xAxis_AnalysisWindow* window =
        wb()->getAdjustElementConcentration_xAxis_AnalysisWindow();
    QVERIFY(window);
    QWidget* frame = window->frame();
    QVERIFY(frame->isVisible());
    QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // The window system activates windows in its own time, so the check waits for up to ten
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), frame, 10000);
}

// A step's file is a list like any other: it opens at most the list's
// windows, and the rest are named in one warning.
void TestAnalysisSteps::stepFileOfManyWindowsOpensTheListsLimit()
{
    QJsonArray windows;
    // Ten more than the limit of 50. The type alone is enough for an entry to open its window.
    for (int i = 0; i < 60; ++i)
        windows.append(QJsonObject{{"type", "Pcor Vcsel Analysis Window"}});
    const QString path = m_env->filePath(QStringLiteral("windows.json"));
    QCOMPARE(wb()->saveAnalysisWindowData_inJsonFormat(path, windows), QStringLiteral("done"));
    QList<AnalyzeWindow*> announced;
    connect(wb()->workbenchSignals(), &WorkbenchSignals::specialReworkWindowCreated, this,
            [&announced](AnalyzeWindow* window) { announced << window; });
    step(QStringLiteral("Pcor Vcsel Analysis"), path)->reworkButton()->click();
    // The first 50 of the 60 open. The remaining 60 - 50 = 10 are given in the warning by type and
    // number, not one by one.
    QCOMPARE(announced.size(), 50);
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(prompter()->lastMessage().text.endsWith(
        QStringLiteral("this one lists 60:\n%1\n50 are opened, these are left out:\n"
                       "Pcor Vcsel Analysis Window: 10")
            .arg(path)));
}

// An analysis step opens windows and changes no curve: its Rwk on an empty
// chart opens them without a word about saving the chart.
void TestAnalysisSteps::rwkOnAnEmptyChartSavesNothingFirst_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("Vcsel Al Depth with its file") << "Vcsel Al Depth" << true;
    QTest::newRow("x step without a file") << xStep << false;
    QTest::newRow("Vcsel Al Concentration, no file chosen") << "Vcsel Al Concentration" << false;
}

void TestAnalysisSteps::rwkOnAnEmptyChartSavesNothingFirst()
{
    QFETCH(QString, process);
    QFETCH(bool, withFile);
    // Opened directly and not through helper(), which would add two curves. step() then finds
    // m_helper set and leaves the chart empty.
    m_helper = wb()->on_actionAuto_Process_Helper_2_triggered();
    const QString path =
        withFile ? savedWindowFile(true, QStringLiteral("layers.json")) : QString();
    // Guards the premise of the test: neither opening the helper nor saving the window file may
    // have added a curve.
    QVERIFY(curveNames(wb()).isEmpty());
    SManipulate* row = step(process, path);
    row->reworkButton()->click();
    QCOMPARE(prompter()->messageCount(), 0);
    // The file of the first row and the x step of the second both lead to an x window. The third
    // row asks for files, gets none and opens nothing.
    QCOMPARE(bool(wb()->getAdjustElementConcentration_xAxis_AnalysisWindow()),
             process != "Vcsel Al Concentration");
    // The name for the chart kept before step 1. An empty chart leaves nothing to keep, so the
    // file must not appear.
    QVERIFY(!QFileInfo::exists(wb()->getDummyPath() + QStringLiteral("1.txt")));
}

void TestAnalysisSteps::applyAllLeavesAnAnalysisStepToItsRwk_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("with a file") << true;
    QTest::newRow("without a file") << false;
}

void TestAnalysisSteps::applyAllLeavesAnAnalysisStepToItsRwk()
{
    QFETCH(bool, withFile);
    const QString path =
        withFile ? savedWindowFile(true, QStringLiteral("layers.json")) : QString();
    SManipulate* row = step(QStringLiteral("Pcor Vcsel Analysis"), path);
    const QString snapshot = wb()->getDummyPath() + QStringLiteral("1.txt");
    // Makes sure that the file found after Apply All was written by it and not by the preparation.
    QVERIFY(!QFileInfo::exists(snapshot));
    m_helper->ApplyAll_ButtonClicked();
    // The warning is the same with and without a file: Apply All does not get as far as asking for
    // one.
    QCOMPARE(row->stateShown(), QStringLiteral("warning"));
    QCOMPARE(row->stateIcon()->toolTip(),
             QStringLiteral("An analysis step is not played with the others: press Rwk to open "
                            "its analysis window."));
    QCOMPARE(prompter()->messageCount(), 0);
    // The chart before the step is kept for its Rwk.
    QVERIFY(QFileInfo::exists(snapshot));
    // The row with a file names a list that holds an x window, so this shows that Apply All did
    // not open it.
    QVERIFY(!wb()->getAdjustElementConcentration_xAxis_AnalysisWindow());
}

QTEST_MAIN(TestAnalysisSteps)
#include "tst_analysissteps.moc"
