// The element-concentration adjustment along x on a bare chart: its layout,
// the "adjustXAxis_" curves of Calculate for the element's group, the silent
// end without an element, the encrypted file written on close, the hand-over
// of its rows to the y-axis window and the refusals of Save.
#include <QTest>

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <qcustomplot.h>
#include <memory>

#include "analysis/windowregistry.h"
#include "files/jsonfilereader.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/scombobox.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/sinputwidget.h"
#include "quantification/slineedit.h"
#include "support/chartfixtures.h"
#include "support/fakeanalysishost.h"
#include "support/debuglines.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Every test row gets a new environment and a new host with manager rights. Tests open the window
// through the host, work its widgets or slots, and read the outcome from the host's curves, the
// prompter's record and the files written.
class TestAdjustXAxisWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeAnalysisHost>(cManager);
    }
    // The host, with its windows and chart, goes before the environment, the reverse of the order
    // in init().
    void cleanup()
    {
        m_host.reset();
        m_env.reset();
    }

    void opensEmptyWithItsLayout();
    void calculateAdjustsTheGroup();
    void recalculationRefillsTheSameCurves();
    void curveWithoutGroupGoesToGroup100();
    void missingElementChangesNothing();
    void factorThatIsNoFiniteNumberIsRefused_data();
    void factorThatIsNoFiniteNumberIsRefused();
    void closeWritesTheAutoSavedSettings();
    void transferWithoutYWindowWarns();
    void transferAddsABlockToTheYWindow();
    void saveRefusals_data();
    void saveRefusals();
    void engineerStepWindowSavesNothing();

private:
    FakeAnalysisHost* host() const { return m_host.get(); }
    // The prompter is part of the host, so message counts start at zero in every test row.
    ScriptedPrompter* prompter() const { return &m_host->prompter; }
    AdjustElementConcentration_xAxis_AnalysisWindow* openWindow()
    {
        return m_host->openWindow<AdjustElementConcentration_xAxis_AnalysisWindow>();
    }
    // Gives the window of this class that the host's registry holds: the one opened last, or null
    // once it has been closed.
    AdjustElementConcentration_xAxis_AnalysisWindow* registered() const
    {
        return m_host->openWindows().open<AdjustElementConcentration_xAxis_AnalysisWindow>();
    }
    // E-1 (keys 0 ... 40 every 10) and S-1 (keys 0 ... 30 every 15) in
    // group 5, F-1 in group 7; the window's element E-1 with the row
    // [10, 30) factor 2.
    AdjustElementConcentration_xAxis_AnalysisWindow* groupAndRow();

    // Members are destroyed in reverse order of declaration, so this order also keeps the
    // environment alive longer than the host if cleanup() has not run.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeAnalysisHost> m_host;
};

namespace {


// The name is appended to workingFolder() with no separator between them.
const QString autoSavedName =
    QStringLiteral("AutoSaved_AdjustElementConcentration_xAxis_AnalysisWindow.json");
} // namespace

// The curves and their groups exist before the window opens. E-1 and S-1 share a group but have
// different keys, which shows whether each is adjusted by its own steps; F-1 is the control that
// must get no result.
AdjustElementConcentration_xAxis_AnalysisWindow* TestAdjustXAxisWindow::groupAndRow()
{
    QCPGraph* e = host()->addCurve("E-1", {0, 10, 20, 30, 40}, {1, 2, 3, 4, 5}, Qt::blue);
    QCPGraph* s = host()->addCurve("S-1", {0, 15, 30}, {7, 8, 9}, Qt::red);
    QCPGraph* f = host()->addCurve("F-1", {0, 10, 20}, {1, 1, 1}, Qt::green);
    host()->assignGroup(e, 5);
    host()->assignGroup(s, 5);
    host()->assignGroup(f, 7);
    AdjustElementConcentration_xAxis_AnalysisWindow* window = openWindow();
    window->inputListWidget->element1ComboBox->setCurrentText("E-1");
    addInputRow(window->inputListWidget, "10", "30", "2");
    return window;
}

void TestAdjustXAxisWindow::opensEmptyWithItsLayout()
{
    AdjustElementConcentration_xAxis_AnalysisWindow* window = openWindow();
    QCOMPARE(registered(), window);
    QVERIFY(window->scrollArea);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(window->frame(), static_cast<QWidget*>(window->scrollArea));
    QCOMPARE(window->scrollArea->windowTitle(),
             QStringLiteral("Adjust Element Concentration xAxis Analysis Window"));
    QVERIFY(window->scrollArea->isVisible());
    QVERIFY(window->scrollArea->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window->scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(window->transferButton->text(),
             QStringLiteral("Transfer setting to Adjust Element Concentration yAxis"));
    QCOMPARE(window->calculateButton->text(), QStringLiteral("Calculate"));
    QCOMPARE(window->saveButton->text(), QStringLiteral("Save"));
    SInputListWidget* list = window->getInputListWidget();
    QVERIFY(list->inputWidgets().isEmpty());
    // isHidden() asks whether the widget itself was hidden, whatever the state of its parents, so
    // it suits parts of a window better than isVisible() does.
    QVERIFY(list->titleLabel->isHidden());
    QCOMPARE(list->element1Label->text(), QStringLiteral("Element"));
    QVERIFY(list->element2ComboBox->isHidden());
    // A new row asks for its factor alone, and starts without one.
    SInputWidget* row = list->addInputButtonClicked();
    QCOMPARE(row->label1->text(), QStringLiteral("Factor"));
    QCOMPARE(row->lineEdit1->text(), QString());
    QVERIFY(row->lineEdit2->isHidden());
    QVERIFY(!row->lineEdit1->isHidden());
    // Opening another one makes it the registered one; the first stays.
    AdjustElementConcentration_xAxis_AnalysisWindow* second = openWindow();
    QCOMPARE(registered(), second);
    QVERIFY(window->scrollArea->isVisible());
}

// A result starts at the source's first key and adds up the steps between neighbouring keys. A
// step is multiplied by the factor when the key it starts from lies in the row's half-open range.
void TestAdjustXAxisWindow::calculateAdjustsTheGroup()
{
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    QCPGraph* e = host()->find(QStringLiteral("E-1"));
    // E-1 moves to the second value axis while S-1 stays, so that the axis checks below can tell
    // an inherited axis from a fixed one.
    e->setValueAxis(host()->plot()->yAxis2);
    window->calculateButtonClicked();
    QCPGraph* eResult = host()->find(QStringLiteral("adjustXAxis_E-1"));
    QCPGraph* sResult = host()->find(QStringLiteral("adjustXAxis_S-1"));
    QVERIFY(eResult);
    QVERIFY(sResult);
    QVERIFY(!host()->find(QStringLiteral("adjustXAxis_F-1")));
    // The steps from 10 and 20 double; the values stay.
    QCOMPARE(keysOf(eResult), (QVector<double>{0, 10, 30, 50, 60}));
    QCOMPARE(valuesOf(eResult), (QVector<double>{1, 2, 3, 4, 5}));
    // Each curve from its own keys: only the step from 15 lies in [10, 30).
    QCOMPARE(keysOf(sResult), (QVector<double>{0, 15, 45}));
    QCOMPARE(valuesOf(sResult), (QVector<double>{7, 8, 9}));
    // The sources are untouched.
    QCOMPARE(keysOf(e), (QVector<double>{0, 10, 20, 30, 40}));
    // The result's group is the source's plus 100, so results of one group stay together and apart
    // from their sources.
    QCOMPARE(host()->group(eResult), 105);
    QCOMPARE(host()->group(sResult), 105);
    QCOMPARE(eResult->valueAxis(), host()->plot()->yAxis2);
    QCOMPARE(sResult->valueAxis(), host()->find(QStringLiteral("S-1"))->valueAxis());
    const QColor blue(Qt::blue);
    // The result's colour is derived from the source's pen: lighter on a dark theme, darker on a
    // light one.
    QCOMPARE(eResult->pen().color(),
             host()->isDarkTheme() ? blue.lighter(150) : blue.darker(200));
}

// Calculating again has to find the result curves by name and fill them, not add more. Equal name
// lists rule out extra curves, and the equal pointer shows that the curve was not replaced.
void TestAdjustXAxisWindow::recalculationRefillsTheSameCurves()
{
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    window->calculateButtonClicked();
    const QStringList names = host()->curveNames();
    QCPGraph* first = host()->find(QStringLiteral("adjustXAxis_E-1"));
    window->inputListWidget->inputWidgets().first()->lineEdit1->setText("3");
    window->calculateButtonClicked();
    QCOMPARE(host()->curveNames(), names);
    QCOMPARE(host()->find(QStringLiteral("adjustXAxis_E-1")), first);
    // Worked out from the source keys with factor 3: 10 + 30 = 40, 40 + 30 = 70, 70 + 10 = 80. Had
    // the earlier result been adjusted again, the keys would differ.
    QCOMPARE(keysOf(first), (QVector<double>{0, 10, 40, 70, 80}));
}

void TestAdjustXAxisWindow::curveWithoutGroupGoesToGroup100()
{
    host()->addCurve("E-1", {0, 10, 20}, {1, 2, 3}, Qt::blue);
    // This second curve has no group either, and serves to show that curves without a group are
    // not treated as one common group.
    host()->addCurve("G-1", {0, 10, 20}, {1, 2, 3}, Qt::blue);
    AdjustElementConcentration_xAxis_AnalysisWindow* window = openWindow();
    window->inputListWidget->element1ComboBox->setCurrentText("E-1");
    addInputRow(window->inputListWidget, "0", "10", "0.5");
    window->calculateButtonClicked();
    QCPGraph* result = host()->find(QStringLiteral("adjustXAxis_E-1"));
    QVERIFY(result);
    // Only the step from 0 lies in [0, 10) and shrinks to 5. The step from 10 keeps its length,
    // which gives 15.
    QCOMPARE(keysOf(result), (QVector<double>{0, 5, 15}));
    QCOMPARE(host()->group(result), 100);
    // A curve without a group is corrected alone.
    QVERIFY(!host()->find(QStringLiteral("adjustXAxis_G-1")));
}

void TestAdjustXAxisWindow::missingElementChangesNothing()
{
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    window->inputListWidget->element1ComboBox->setCurrentText("Gone-1");
    const QStringList names = host()->curveNames();
    // Has to exist before Calculate is called, so that the debug line written during the call is
    // caught.
    DebugLines debug;
    window->calculateButtonClicked();
    QCOMPARE(host()->curveNames(), names);
    QVERIFY(debug.lines().contains(QStringLiteral("return because of (element == nullptr)")));
    // An element that is not on the chart ends the calculation without a message box; the debug
    // line is its only trace here.
    QCOMPARE(prompter()->messageCount(), 0);
}

// The first text is well formed but beyond the largest double, about 1.8e308. The other two are
// words that number parsing can accept, so a test for successful parsing alone would not stop
// them.
void TestAdjustXAxisWindow::factorThatIsNoFiniteNumberIsRefused_data()
{
    QTest::addColumn<QString>("factor");
    QTest::newRow("too large for a number") << "1e400";
    QTest::newRow("no number") << "nan";
    QTest::newRow("infinite") << "-inf";
}

void TestAdjustXAxisWindow::factorThatIsNoFiniteNumberIsRefused()
{
    QFETCH(QString, factor);
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    window->calculateButtonClicked();
    QCPGraph* result = host()->find(QStringLiteral("adjustXAxis_E-1"));
    const QStringList names = host()->curveNames();
    // The bad factor is in the second row, after a valid one. Rows must therefore be checked
    // before any curve is changed, or the first row would already have been applied.
    addInputRow(window->inputListWidget, "30", "40", factor, QString(), "Cap");
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Rows are counted from 1 in the message, and the factor is quoted as it was typed.
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("The factor of row 2, \"%1\", is no finite number.\n"
                            "Nothing was adjusted.")
                 .arg(factor));
    // The curves of the calculation before stay as they were.
    QCOMPARE(host()->curveNames(), names);
    QCOMPARE(keysOf(result), (QVector<double>{0, 10, 30, 50, 60}));
}

void TestAdjustXAxisWindow::closeWritesTheAutoSavedSettings()
{
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    QPointer<SInputWidget> row = window->inputListWidget->inputWidgets().first();
    // A row whose boundary shows its line on the chart.
    emit row->LBLineEdit->gotFocus(row->LBLineEdit);
    QVERIFY(row->LBLineEdit->boundaryLine);
    // A guarded pointer, because closing may delete the line; it then reads as null instead of
    // dangling.
    QPointer<QCPGraph> line = row->LBLineEdit->boundaryLine.data();
    window->calculateButtonClicked();
    // The settings are taken before the close, since the window can no longer be asked afterwards.
    const QJsonObject settings = window->toJsonObject();
    const QString path = host()->workingFolder() + autoSavedName;
    // Calculate has not written the file, so the one found below comes from closing.
    QVERIFY(!QFile::exists(path));
    closeAndDelete(window->frame());
    QVERIFY(!registered());
    // Either the line object is gone or it is no longer on the chart. The null test comes first so
    // that no lookup is made with a deleted line.
    QVERIFY(!line || !host()->find(line.data()));
    // Encrypted, in the analysis-window list form.
    QVERIFY(readJsonObject_fromFile(path, false).isEmpty());
    const QJsonObject saved = readJsonObject_fromFile(path, true);
    QCOMPARE(saved.value("type").toString(), QStringLiteral("analysisWindowList"));
    QCOMPARE(saved.value("analysisWindowList").toArray(), QJsonArray{settings});
    // The result curves of a calculation stay.
    QVERIFY(host()->find(QStringLiteral("adjustXAxis_E-1")));
}

void TestAdjustXAxisWindow::transferWithoutYWindowWarns()
{
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    // The click goes through the button's connection, which the direct calls to the slot in the
    // next test do not cover.
    window->transferButton->click();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Please open Adjust Element Concentration yAxis First"));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
}

// A transfer appends a new block on each call. It does not fill the empty block that is already
// there, nor overwrite the block of the transfer before.
void TestAdjustXAxisWindow::transferAddsABlockToTheYWindow()
{
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    addInputRow(window->inputListWidget, "30", "40", "1.5", QString(), "Cap");
    AdjustElementConcentration_yAxis_AnalysisWindow* yWindow = host()->openWindow<AdjustElementConcentration_yAxis_AnalysisWindow>();
    // Creates the empty block that must stay as it is; the transferred ones then get the numbers 2
    // and 3.
    yWindow->addInputButtonClicked();
    window->transferButtonClicked();
    window->transferButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    const QList<AdjustElementConcentration_yAxis_InputWidget*> blocks = yWindow->inputWidgets();
    QCOMPARE(blocks.size(), 3);
    QCOMPARE(blocks[1]->numberLabel->text(), QStringLiteral("2"));
    QCOMPARE(blocks[2]->numberLabel->text(), QStringLiteral("3"));
    for (AdjustElementConcentration_yAxis_InputWidget* block : {blocks[1], blocks[2]}) {
        QCOMPARE(inputRowTexts(block->inputListWidget), inputRowTexts(window->inputListWidget));
        QCOMPARE(block->inputListWidget->element1ComboBox->currentText(), QStringLiteral("E-1"));
        // The transfer brings the rows and the element along, but no controller rows.
        QVERIFY(block->controllerListWidget->inputWidgets().isEmpty());
    }
    QVERIFY(blocks[0]->inputListWidget->inputWidgets().isEmpty());
}

// An empty message means that no message box is expected, which holds for both a successful save
// and a cancelled dialog. An empty name stands for cancelling.
void TestAdjustXAxisWindow::saveRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("saved") << "rows.json" << QString();
    QTest::newRow("not a .json name") << "rows.tsl" << notJsonNameRefusal;
    // The extension is compared with regard to case, so .JSON is refused like a foreign one.
    QTest::newRow("upper-case extension") << "rows.JSON" << notJsonNameRefusal;
    QTest::newRow("cancelled") << QString() << QString();
    // A parent path that is a regular file: no one can write there.
    QTest::newRow("cannot be written") << "blocker/rows.json" << "File cannot be saved:\n%1";
}

void TestAdjustXAxisWindow::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    AdjustElementConcentration_xAxis_AnalysisWindow* window = groupAndRow();
    // A regular file takes the name of the folder in the last row's path, so creating a file below
    // it fails whatever the user's rights are.
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    const QString path = name.isEmpty() ? QString() : m_env->filePath(name);
    // With no answer scripted, the save dialog counts as cancelled, yet the call is still
    // recorded.
    if (!path.isEmpty())
        prompter()->answerFile(path);
    window->saveButton->click();
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    // The row is recognised by its name, so renaming it in the table means changing this text too.
    const bool saved = QString(QTest::currentDataTag()) == QLatin1String("saved");
    // A refused save must also leave no file behind at the chosen path.
    QCOMPARE(!path.isEmpty() && QFile::exists(path), saved);
    if (saved)
        QCOMPARE(readJsonObject_fromFile(path, true).value("analysisWindowList").toArray(),
                 QJsonArray{window->toJsonObject()});
    if (message.isEmpty()) {
        QCOMPARE(prompter()->messageCount(), 0);
    } else {
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(prompter()->lastMessage().text, message.arg(path));
    }
}

void TestAdjustXAxisWindow::engineerStepWindowSavesNothing()
{
    // A second host with engineer rights, beside the manager's host from init(); it is destroyed
    // at the end of this function, before cleanup().
    FakeAnalysisHost engineer(cEngineer);
    AdjustElementConcentration_xAxis_AnalysisWindow* window =
        engineer.openWindow<AdjustElementConcentration_xAxis_AnalysisWindow>();
    const QString path = m_env->filePath(QStringLiteral("step.json"));
    // Opened from the menu, the engineer saves as anyone.
    engineer.prompter.answerFile(path);
    window->saveButtonClicked();
    // Removing the file proves that the first save wrote it, and clears the path so that a file
    // found later could only come from the second save.
    QVERIFY(QFile::remove(path));
    // From here on the window counts as a step of an automatic process. The same user, window and
    // slot now have to save nothing, so this flag alone makes the difference.
    window->openedForAutoProcess = true;
    // A valid answer is supplied again, so that a missing file cannot be put down to a cancelled
    // dialog.
    engineer.prompter.answerFile(path);
    window->saveButtonClicked();
    verifyStepWindowSavedNothing(engineer.prompter, path, 1);
}

QTEST_MAIN(TestAdjustXAxisWindow)
#include "tst_adjustxaxiswindow.moc"
