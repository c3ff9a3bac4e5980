// The RSF quantification calibration window on a bare chart: rows, the
// boundary lines of the focused row, counts, Linked, Calculate, the refusals
// of Save and the auto-saved file it writes when it closes.
#include <QTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <qcustomplot.h>
#include <memory>

#include "analysis/windowregistry.h"
#include "calibration/fouryuananalysiswindow.h"
#include "files/jsonfilereader.h"
#include "interaction/referencelineset.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationinputwidget.h"
#include "quantification/scombobox.h"
#include "quantification/slineedit.h"
#include "support/chartfixtures.h"
#include "support/saverefusals.h"
#include "support/fakeanalysishost.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

using Window = RSFQuantificationCalibrationAnalysisWindow;
using Row = RSFQuantificationCalibrationInputWidget;

// The host without a working space; it counts the list files it is asked
// to write.
class NoWorkingSpaceHost : public FakeAnalysisHost
{
public:
    using FakeAnalysisHost::FakeAnalysisHost;
    // A null folder leaves a closing window nothing to put in front of its auto-save file name.
    QString workingFolder() override { return QString(); }
    QString writeWindowList(QString fileName, QJsonArray windows) override
    {
        // The name is recorded before the call is passed on, so even a write that fails in the
        // base class counts as an attempt.
        writes.append(fileName);
        return FakeAnalysisHost::writeWindowList(fileName, windows);
    }
    // File names in the order of the calls. Nothing clears the list, so it covers the whole life
    // of the host.
    QStringList writes;
};

// Each test drives the window's own edits, buttons and slots against a fake host. The host's
// prompter answers file dialogs from a script and records the messages, so an answer has to be
// queued before the call that asks for it. Expected counts are means of the curve values inside a
// range, worked out from the two curves of profile().
class TestRsfQuantificationWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test calls init() before each test function and again for each data row, so curves,
        // lines and message counts start afresh and a check such as messageCount() == 0 needs no
        // reset.
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeAnalysisHost>(cManager);
    }
    void cleanup()
    {
        // Torn down in the reverse order of init(): the host goes while the environment still
        // stands. The order of the two members gives the same sequence if the fixture itself is
        // destroyed.
        m_host.reset();
        m_env.reset();
    }

    void calculate_data();
    void calculate();
    void missingCurveIsSaidAndKeepsTheRsf_data();
    void missingCurveIsSaidAndKeepsTheRsf();
    void countsFollowTheBoundaries();
    void focusShowsOnlyTheFocusedPair();
    void linkedReferenceFollowsTheElement();
    void dragWritesTheVisibleLines();
    void deletedRowTakesItsLines();
    void saveRefusals_data();
    void saveRefusals();
    void closeWritesTheAutoSavedSettings();
    void closeWithoutWorkingSpaceWritesNothing_data();
    void closeWithoutWorkingSpaceWritesNothing();
    void engineerStepWindowSavesNothing();

private:
    FakeAnalysisHost* host() const { return m_host.get(); }
    ScriptedPrompter* prompter() const { return &m_host->prompter; }
    Window* openWindow() { return m_host->openWindow<Window>(); }
    // E-1 at keys 0 ... 3000 (values 1, 2, 3, 4) and R-1 at 5e22 on the same keys.
    void profile()
    {
        // The four values differ so that a mean tells which points were taken: 0 ... 2000 gives 2,
        // 1000 ... 3000 gives 3 and the whole range gives 2.5.
        host()->addCurve(QStringLiteral("E-1"), {0, 1000, 2000, 3000}, {1, 2, 3, 4});
        // A flat reference has the mean 5e22 over any range that holds a point, so in these tests
        // the RSF varies with the element range and the concentration alone.
        host()->addCurve(QStringLiteral("R-1"), {0, 1000, 2000, 3000}, {5e22, 5e22, 5e22, 5e22});
    }
    // Curve names go in before the boundaries. A count is worked out as soon as both boundary
    // texts of a pair are there, and by then it needs the curve it averages. Calculate is not
    // pressed here, so the RSF field stays as it was.
    static void fill(Row* row, const QString& element, const QString& lb, const QString& rb,
                     const QString& ref, const QString& refLb, const QString& refRb,
                     const QString& conc)
    {
        row->elementComboBox->setCurrentText(element);
        row->refComboBox->setCurrentText(ref);
        row->elementLeftLineEdit->setText(lb);
        row->elementRightLineEdit->setText(rb);
        row->refLeftLineEdit->setText(refLb);
        row->refRightLineEdit->setText(refRb);
        row->concentrationLineEdit->setText(conc);
    }
    // Calls the window's slot directly instead of giving the edit keyboard focus, which would
    // depend on the platform activating the window.
    static void focus(Window* window, SLineEdit* edit)
    {
        window->showCorrespondingBoundariesHideOthers(edit);
    }
    // A boundary line is itself a graph, and the key of its first point is taken as its position.
    // The line must exist and hold data, so callers check the pointer first.
    static double linePos(const QCPGraph* line) { return line->data()->constBegin()->key; }
    // Tests compare this with a count taken earlier in the same test, not with zero, so lines that
    // were already there do not matter.
    int unRemovableLines() const { return m_host->lineSet()->unRemovableLines().size(); }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeAnalysisHost> m_host;
};

void TestRsfQuantificationWindow::calculate_data()
{
    QTest::addColumn<QString>("lb");
    QTest::addColumn<QString>("rb");
    QTest::addColumn<QString>("refLb");
    QTest::addColumn<QString>("refRb");
    QTest::addColumn<QString>("conc");
    QTest::addColumn<QString>("elementCount");
    QTest::addColumn<QString>("rsf");
    // Element mean (1 + 2 + 3) / 3 = 2 over 0 ... 2000, both ends included.
    QTest::newRow("typical") << "0"
                             << "2000"
                             << "0"
                             << "3000"
                             << "1e17"
                             << "2"
                             << "2.5e+39";
    // The nearest keys, 0 and 1000, both lie outside 100 ... 900. The mean of no points is shown
    // as nan, and it carries through the division into the RSF.
    QTest::newRow("range without points") << "100"
                                          << "900"
                                          << "0"
                                          << "3000"
                                          << "1e17"
                                          << "nan"
                                          << "nan";
    // A text that does not parse counts as 0, so the RSF is 0 * 5e22 / 2 = 0. The element mean
    // does not depend on the concentration and stays 2.
    QTest::newRow("concentration that is no number") << "0"
                                                     << "2000"
                                                     << "0"
                                                     << "3000"
                                                     << "x"
                                                     << "2"
                                                     << "0";
}

void TestRsfQuantificationWindow::calculate()
{
    QFETCH(QString, lb);
    QFETCH(QString, rb);
    QFETCH(QString, refLb);
    QFETCH(QString, refRb);
    QFETCH(QString, conc);
    QFETCH(QString, elementCount);
    QFETCH(QString, rsf);
    profile();
    Window* window = openWindow();
    Row* row = window->addInputButtonClicked();
    fill(row, "E-1", lb, rb, "R-1", refLb, refRb, conc);
    // Both counts are there before Calculate is clicked, because they follow the boundary texts;
    // the RSF waits for the button.
    QCOMPARE(row->elementCountLineEdit->text(), elementCount);
    QCOMPARE(row->refCountLineEdit->text(), QStringLiteral("5e+22"));
    row->calculateButton->click();
    QCOMPARE(row->rsfLineEdit->text(), rsf);
    // An empty range and an unreadable concentration are shown through the result itself, without
    // a message.
    QCOMPARE(prompter()->messageCount(), 0);
    // Only displayed values: no curve was added.
    QCOMPARE(host()->curveNames(), (QStringList{"E-1", "R-1"}));
}

void TestRsfQuantificationWindow::missingCurveIsSaidAndKeepsTheRsf_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("ref");
    QTest::newRow("reference missing") << "E-1"
                                       << "Nope";
    QTest::newRow("element missing") << "Gone-2"
                                     << "R-1";
    // An empty element name is treated like an unknown one, and the message then has nothing
    // between its colon and "or".
    QTest::newRow("both missing") << ""
                                  << "Nope";
}

void TestRsfQuantificationWindow::missingCurveIsSaidAndKeepsTheRsf()
{
    QFETCH(QString, element);
    QFETCH(QString, ref);
    profile();
    Row* row = openWindow()->addInputButtonClicked();
    // A good calculation first, so that the last check can tell an RSF that was kept from a field
    // that never held one.
    fill(row, "E-1", "0", "2000", "R-1", "0", "3000", "1e17");
    row->calculateButton->click();
    QCOMPARE(row->rsfLineEdit->text(), QStringLiteral("2.5e+39"));
    // The message can quote these texts only if the combo boxes accept names that are not in their
    // lists.
    row->elementComboBox->setCurrentText(element);
    row->refComboBox->setCurrentText(ref);
    row->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 1);
    // Both names are quoted whichever of them is missing, so the text is the same for one missing
    // curve as for two.
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Cannot find graph: ") + element + QStringLiteral(" or ") + ref);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Nothing is derived without both curves: the RSF from before stays.
    QCOMPARE(row->rsfLineEdit->text(), QStringLiteral("2.5e+39"));
}

void TestRsfQuantificationWindow::countsFollowTheBoundaries()
{
    profile();
    Row* row = openWindow()->addInputButtonClicked();
    row->elementComboBox->setCurrentText("E-1");
    row->elementLeftLineEdit->setText("1000");
    // One boundary empty: no count yet.
    QCOMPARE(row->elementCountLineEdit->text(), QString());
    row->elementRightLineEdit->setText("3000");
    // Keys 1000, 2000 and 3000 are inside: (2 + 3 + 4) / 3 = 3.
    QCOMPARE(row->elementCountLineEdit->text(), QStringLiteral("3"));
    row->elementRightLineEdit->setText("1000");
    // A range of zero width still holds the point that sits on it, since both ends are included:
    // the value at 1000 is 2.
    QCOMPARE(row->elementCountLineEdit->text(), QStringLiteral("2"));
    // Emptied again: the last count stays.
    row->elementLeftLineEdit->clear();
    QCOMPARE(row->elementCountLineEdit->text(), QStringLiteral("2"));
}

void TestRsfQuantificationWindow::focusShowsOnlyTheFocusedPair()
{
    profile();
    Window* window = openWindow();
    Row* first = window->addInputButtonClicked();
    Row* second = window->addInputButtonClicked();
    first->refComboBox->setCurrentText("R-1");
    second->refComboBox->setCurrentText("R-1");
    // Taken once both rows exist, so the differences below count just the lines that focusing
    // creates.
    const int before = unRemovableLines();

    focus(window, first->elementLeftLineEdit);
    // The first focus fills empty boundaries with the ends of the key range, here 0 and 3000, and
    // draws the two lines there.
    QCOMPARE(first->elementLeftLineEdit->text(), QStringLiteral("0"));
    QCOMPARE(first->elementRightLineEdit->text(), QStringLiteral("3000"));
    QVERIFY(first->elementLeftLine() && first->elementRightLine());
    QCOMPARE(linePos(first->elementLeftLine()), 0.0);
    QCOMPARE(linePos(first->elementRightLine()), 3000.0);
    QVERIFY(first->elementLeftLine()->visible() && first->elementRightLine()->visible());
    // Lines are created on demand. The reference pair of this row and the element pair of the
    // other row are still null, so code that uses them has to test the pointer.
    QVERIFY(!first->refLeftLine() && !second->elementLeftLine());
    QCOMPARE(unRemovableLines(), before + 2);

    // Focusing one edit of a pair brings up both its lines, here through the right edit. The pair
    // shown before is hidden, not deleted.
    focus(window, second->refRightLineEdit);
    QVERIFY(!first->elementLeftLine()->visible() && !first->elementRightLine()->visible());
    QVERIFY(second->refLeftLine() && second->refRightLine());
    QVERIFY(second->refLeftLine()->visible() && second->refRightLine()->visible());
    QCOMPARE(second->refRightLineEdit->text(), QStringLiteral("3000"));

    // Back to the first row: its lines show again where they were, none is added.
    focus(window, first->elementRightLineEdit);
    QVERIFY(first->elementLeftLine()->visible() && first->elementRightLine()->visible());
    QVERIFY(!second->refLeftLine()->visible());
    // Four lines in all: the element pair of the first row and the reference pair of the second.
    // Coming back to a pair uses its existing lines again.
    QCOMPARE(unRemovableLines(), before + 4);

    // A typed boundary redraws its line there.
    first->elementLeftLineEdit->setText("1500");
    // setText() does not emit editingFinished, so the test emits it as pressing Enter or leaving
    // the field would. The line count checked below stays the same after the redraw.
    emit first->elementLeftLineEdit->editingFinished();
    QCOMPARE(linePos(first->elementLeftLine()), 1500.0);
    QCOMPARE(unRemovableLines(), before + 4);
}

void TestRsfQuantificationWindow::linkedReferenceFollowsTheElement()
{
    profile();
    Window* window = openWindow();
    Row* row = window->addInputButtonClicked();
    row->refComboBox->setCurrentText("R-1");
    // Creates the reference lines before linking, so that a linked change has a line to move. It
    // also fills the reference boundaries with 0 and 3000, which Linked then overwrites with 100
    // and 2000.
    focus(window, row->refLeftLineEdit);
    QVERIFY(row->refLeftLine());
    row->elementLeftLineEdit->setText("100");
    row->elementRightLineEdit->setText("2000");

    // click() emits clicked as well as toggled, as a user's click does; setChecked() would emit
    // toggled alone.
    row->linkedCheckBox->click();
    QVERIFY(!row->refLeftLineEdit->isEnabled() && !row->refRightLineEdit->isEnabled());
    QCOMPARE(row->refLeftLineEdit->text(), QStringLiteral("100"));
    QCOMPARE(row->refRightLineEdit->text(), QStringLiteral("2000"));

    // While the box is ticked a plain text change is enough: the copy does not wait for
    // editingFinished.
    row->elementLeftLineEdit->setText("150");
    QCOMPARE(row->refLeftLineEdit->text(), QStringLiteral("150"));
    QVERIFY(row->refLeftLine());
    QCOMPARE(linePos(row->refLeftLine()), 150.0);
    // The copy moves the reference line to 150 but leaves it hidden, although that pair was the
    // one focused last.
    QVERIFY(!row->refLeftLine()->visible());

    // Unlinking gives the reference edits back with the values they took over; it does not bring
    // back 0 and 3000. The 300 typed next therefore stays on the element side.
    row->linkedCheckBox->click();
    QVERIFY(row->refLeftLineEdit->isEnabled() && row->refRightLineEdit->isEnabled());
    row->elementLeftLineEdit->setText("300");
    QCOMPARE(row->refLeftLineEdit->text(), QStringLiteral("150"));
}

void TestRsfQuantificationWindow::dragWritesTheVisibleLines()
{
    profile();
    Window* window = openWindow();
    Row* row = window->addInputButtonClicked();
    row->elementComboBox->setCurrentText("E-1");
    row->refComboBox->setCurrentText("R-1");
    focus(window, row->elementLeftLineEdit);
    // Moves the line itself, as a drag does. The row's text changes only when the window reads its
    // lines back in the next call.
    host()->lineSet()->moveVertical(row->elementRightLine(), 2000);
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(row->elementRightLineEdit->text(), QStringLiteral("2000"));
    // The written text goes the same way as a typed one, so the mean follows: 2.5 over 0 ... 3000
    // becomes 2 over 0 ... 2000.
    QCOMPARE(row->elementCountLineEdit->text(), QStringLiteral("2"));

    // A hidden line writes nothing.
    focus(window, row->refLeftLineEdit);
    // The element pair is hidden since the reference pair took the focus. Its line now stands at
    // 1000 while the text has to stay at 2000.
    host()->lineSet()->moveVertical(row->elementRightLine(), 1000);
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(row->elementRightLineEdit->text(), QStringLiteral("2000"));
}

void TestRsfQuantificationWindow::deletedRowTakesItsLines()
{
    profile();
    Window* window = openWindow();
    Row* row = window->addInputButtonClicked();
    const int before = unRemovableLines();
    focus(window, row->elementLeftLineEdit);
    QCOMPARE(unRemovableLines(), before + 2);
    row->deleteButton->click();
    // A deferred delete waits for the event loop to run. Delivering it here lets the checks below
    // see the chart and the settings after the row is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->rows().isEmpty());
    QCOMPARE(unRemovableLines(), before);
    QCOMPARE(window->toJsonObject().value("inputWidgetList").toArray().size(), 0);
}

void TestRsfQuantificationWindow::saveRefusals_data()
{
    addSaveRefusalRows();
}

void TestRsfQuantificationWindow::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // A plain file of this name, so that a path which takes it for a folder cannot be created.
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    Window* window = openWindow();
    // An empty name becomes a null path, as from a cancelled dialog. Passing it to filePath()
    // would give the environment's folder instead.
    const QString path = name.isEmpty() ? QString() : m_env->filePath(name);
    prompter()->answerFile(path);
    window->saveButtonClicked();
    verifySaveRefused(*prompter(), path, message);
}

void TestRsfQuantificationWindow::closeWritesTheAutoSavedSettings()
{
    const QString autoSaved =
        host()->workingFolder() +
        QStringLiteral("AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json");
    Window* window = openWindow();
    closeAndDelete(window->frame());
    // A window without rows writes its file too, and its row list is an empty array, not a missing
    // key.
    QVERIFY(QFile::exists(autoSaved));
    // The file wraps the window's object in a list under "analysisWindowList", so the settings are
    // its first entry.
    const QJsonObject object = readJsonObject_fromFile(autoSaved, true)
                                   .value("analysisWindowList")
                                   .toArray()
                                   .first()
                                   .toObject();
    QCOMPARE(object.value("type").toString(),
             QStringLiteral("RSF Quantification Calibration Analysis Window"));
    QVERIFY(object.value("inputWidgetList").isArray());
    QCOMPARE(object.value("inputWidgetList").toArray().size(), 0);

    // A window with a row that shows its lines: the file holds the row, the
    // lines leave the chart.
    profile();
    const int before = unRemovableLines();
    // The second window closes into the same file name. The single row found below shows that the
    // file was replaced with this window's settings.
    window = openWindow();
    Row* row = window->addInputButtonClicked();
    row->refComboBox->setCurrentText("R-1");
    // Focus alone fills the empty reference boundaries from the chart; the 3000 looked up in the
    // file at the end comes from here.
    focus(window, row->refLeftLineEdit);
    QCOMPARE(unRemovableLines(), before + 2);
    closeAndDelete(window->frame());
    QCOMPARE(unRemovableLines(), before);
    const QJsonArray rows = readJsonObject_fromFile(autoSaved, true)
                                .value("analysisWindowList")
                                .toArray()
                                .first()
                                .toObject()
                                .value("inputWidgetList")
                                .toArray();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().toObject().value("REF_RB").toString(), QStringLiteral("3000"));
}

void TestRsfQuantificationWindow::closeWithoutWorkingSpaceWritesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("RSF calibration") << 0;
    QTest::newRow("x-axis adjustment") << 1;
    QTest::newRow("y-axis adjustment") << 2;
    QTest::newRow("four-element depth calibration") << 3;
}

void TestRsfQuantificationWindow::closeWithoutWorkingSpaceWritesNothing()
{
    QFETCH(int, kind);
    // Without a working space the auto-saved name alone would land in the
    // current folder: the window writes nothing.
    NoWorkingSpaceHost host(cManager);
    AnalyzeWindow* window = nullptr;
    // A kind other than 0, 1 or 2 falls through to the four-element window, so a new data row
    // needs a branch of its own.
    if (kind == 0)
        window = new Window(&host);
    else if (kind == 1)
        window = new AdjustElementConcentration_xAxis_AnalysisWindow(&host);
    else if (kind == 2)
        window = new AdjustElementConcentration_yAxis_AnalysisWindow(&host);
    else
        window = new FourYuanAnalysisWindow(&host);
    window->frame()->show();
    // The window holds a pointer to the host, which lives in this function's scope, so it has to
    // be gone before the function returns.
    closeAndDelete(window->frame());
    // The host records attempts, so an empty list means that no write was asked for, not that one
    // failed.
    QCOMPARE(host.writes, QStringList());
}

void TestRsfQuantificationWindow::engineerStepWindowSavesNothing()
{
    FakeAnalysisHost engineer(cEngineer);
    Window* window = engineer.openWindow<Window>();
    // Has to be set before Save is pressed. It marks the window as opened by an automatic process,
    // here under the engineer role.
    window->openedForAutoProcess = true;
    const QString path = m_env->filePath(QStringLiteral("step.json"));
    // A usable path is ready, so a file that is not written cannot be put down to a missing
    // answer.
    engineer.prompter.answerFile(path);
    window->saveButtonClicked();
    verifyStepWindowSavedNothing(engineer.prompter, path);
}

// Widgets need a QApplication, which QTEST_MAIN creates. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestRsfQuantificationWindow)
#include "tst_rsfquantificationwindow.moc"
