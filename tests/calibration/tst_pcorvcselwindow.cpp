// The VCSEL correction window on a real main window: the "Pcor_" curves of
// Calculate in either theme and the one redraw they cost, the MAX1 picked
// from the pointer's read-out, and its settings through the encrypted
// analysis-window file, also the one auto-saved when it closes, opened again.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/engineerinputwidget.h"
#include "calibration/inputwidget.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "chart/xaxisunit.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "quantification/slineedit.h"
#include "support/calibrationrows.h"
#include "support/chartfixtures.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Each test first puts its curves on the chart with addCurves, then opens the window, because rows
// name their curves and MAX1 is read from the curve REF1 names. The main window and the scripted
// prompter come from the base through m_wb, the file folder through m_env.
class TestPcorVcselWindow : public WorkbenchTest
{
    Q_OBJECT
public:
    TestPcorVcselWindow() : WorkbenchTest(cManager) {}

private slots:
    // Qt Test runs the test of the same name once for each row this function adds.
    void calculateMakesTheCorrectedCurve_data();
    void calculateMakesTheCorrectedCurve();
    void calculateRedrawsTheChartOnce();
    void pickedPointGoesIntoLastFocusedMax1();
    void saveAndRestore();
    void closeAutoSavesTheSettings();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    // Stands in for the dialogs: a test gives the file answer beforehand and afterwards reads
    // which calls and messages came. A message count of 0 means the window had nothing to complain
    // about.
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // Opens the window through the slot of the menu action, which also returns it.
    PcorVcselAnalysisWindow* openWindow() { return wb()->on_actionPcor_Vcsel_Analysis_triggered(); }
    // Ga-3 (20, 40, 60, 80) and its reference Al-3 (8, 8, 16, 4) at 10 ... 40,
    // and Al-4 of another measurement.
    void addCurves();
};

void TestPcorVcselWindow::addCurves()
{
    addCurve(wb(), QStringLiteral("Ga-3"), {10, 20, 30, 40}, {20, 40, 60, 80}, QColor(0, 0, 255));
    addCurve(wb(), QStringLiteral("Al-3"), {10, 20, 30, 40}, {8, 8, 16, 4}, QColor(255, 0, 0));
    addCurve(wb(), QStringLiteral("Al-4"), {10, 20, 30, 40}, {1, 2, 3, 4}, QColor(0, 128, 0));
}

void TestPcorVcselWindow::calculateMakesTheCorrectedCurve_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("resultGroupId");
    // The result's group is the element's plus 100, so an ungrouped element (0) gives 100 and
    // group 7 gives 107.
    QTest::newRow("light theme, ungrouped") << false << 0 << 100;
    QTest::newRow("dark theme, grouped") << true << 7 << 107;
}

void TestPcorVcselWindow::calculateMakesTheCorrectedCurve()
{
    QFETCH(bool, dark);
    QFETCH(int, groupId);
    QFETCH(int, resultGroupId);
    addCurves();
    wb()->ui->actionDarkTheme->setChecked(dark);
    QCPGraph* element = wb()->findGraph(QStringLiteral("Ga-3"));
    wb()->setGroupId(element, groupId);
    // The second value axis is set on the element alone, so finding it on the result shows that
    // the result takes its axis from the element.
    element->setValueAxis(wb()->getCustomPlot()->yAxis2);
    // Read after the theme is set and before Calculate, so the expected colour is derived from the
    // pen the calculation starts with.
    const QColor pen = element->pen().color();
    PcorVcselAnalysisWindow* window = openWindow();
    // The block's a = 2 and b = 0.5 are the 2 and 0.5 in the formula below. At 10, where Ga-3 is
    // 20 and Al-3 is 8, this gives 2 * (0.125 * 8 * 2 + 0.5) = 5; at 30, with 60 and 16, it gives
    // 6 * 4.5 = 27.
    addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QCPGraph* result = wb()->findGraph(QStringLiteral("Pcor_Ga-3"));
    QVERIFY(result);
    QCOMPARE(keysOf(result), (QVector<double>{10, 20, 30, 40}));
    // (v / 10) * ((0.125 * r * 2 + 0.5) * 1)
    QCOMPARE(valuesOf(result), (QVector<double>{5, 10, 27, 12}));
    // The shade moves away from the background: lighter than the element's on the dark theme,
    // darker on the light one.
    QCOMPARE(result->pen().color(), dark ? pen.lighter(150) : pen.darker(200));
    QCOMPARE(wb()->getGroupId(result), resultGroupId);
    QCOMPARE(result->valueAxis(), wb()->getCustomPlot()->yAxis2);
    // The sources stay as they were.
    QCOMPARE(valuesOf(element), (QVector<double>{20, 40, 60, 80}));
}

// Many rows make one redraw of the chart (with its pass over every curve's
// theme), not one for each row.
void TestPcorVcselWindow::calculateRedrawsTheChartOnce()
{
    addCurves();
    addCurve(wb(), QStringLiteral("As-3"), {10, 20, 30, 40}, {5, 6, 7, 8}, QColor(0, 0, 0));
    PcorVcselAnalysisWindow* window = openWindow();
    InputWidget* block = addBlock(window, "2", "0.5");
    addRow(block, "Ga-3", "Al-3");
    addRow(block, "As-3", "Al-3");
    // A second block, so the single redraw has to cover the blocks together and not one block at a
    // time.
    addRow(addBlock(window, "1", "0"), "Al-4", "Al-4");
    window->calculateButtonClicked();
    // Counted only after a first Calculate, so whatever making the result curves costs stays out
    // of the number. The second run goes through three rows in two blocks and may add just one
    // pass.
    const int passes = wb()->ui->customPlot->themePasses();
    window->calculateButtonClicked();
    QCOMPARE(wb()->ui->customPlot->themePasses(), passes + 1);
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestPcorVcselWindow::pickedPointGoesIntoLastFocusedMax1()
{
    addCurves();
    wb()->getCustomPlot()->xAxis->setRange(-100, 100);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    // A second row in the same block, so a picked point has two MAX1 inputs it could land in.
    EngineerInputWidget* second = addRow(first->parentInputWidget(), "Ga-3", "Al-3");
    // Nothing focused yet: the point goes nowhere.
    wb()->renew_mPointInfo(20, 99);
    // Both rows still show the MAX1 they were given; the 99 was written to neither.
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"4", "4"}));
    focusInput(second->max1LineEdit);
    // Focus moves on to an input that is not a MAX1. The target must stay the second row's MAX1,
    // the last one that had focus.
    focusInput(first->max1LBLineEdit);
    wb()->renew_mPointInfo(20, 123456);
    // Only the point's value is taken, not its position 20, and it is written with five
    // significant digits: 123456 becomes 1.2346e+05.
    QCOMPARE(second->max1LineEdit->text(), QStringLiteral("1.2346e+05"));
    // The cursor goes to the start, so a narrow input shows the leading digits and not the
    // exponent.
    QCOMPARE(second->max1LineEdit->cursorPosition(), 0);
    // The first row's MAX1 came from its REF1 in the window its focus set.
    QCOMPARE(first->max1LBLineEdit->text(), QStringLiteral("-200"));
    // 16 is the largest of Al-3's values 8, 8, 16, 4, so the picked 123456 did not reach this row.
    QCOMPARE(first->max1LineEdit->text(), QStringLiteral("16"));
    // A deleted input is forgotten.
    second->deleteEngineerInputButtonClicked();
    // Runs the pending deferred deletes now; without an event loop in between, the deleted row
    // would still exist at the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Must read as null once its input is gone, or the next picked point would be written into a
    // destroyed widget.
    QVERIFY(!window->focusedLineEdit);
    wb()->renew_mPointInfo(20, 5);
    QCOMPARE(first->max1LineEdit->text(), QStringLiteral("16"));
}

void TestPcorVcselWindow::saveAndRestore()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    InputWidget* block = addBlock(window, "2.5", "0.125", "3");
    block->elementBaseComboBox->setCurrentText(QStringLiteral("Ga-3"));
    EngineerInputWidget* row = addRow(block, "Ga-3", "Al-3", "40", "4", "10");
    row->ref2ComboBox->setCurrentText(QStringLiteral("Al-4"));
    row->max1LBLineEdit->setText(QStringLiteral("5"));
    row->max1RBLineEdit->setText(QStringLiteral("25"));
    // No point of Al-3 has this value, so it tells a MAX1 taken from the file from one read off
    // the curve after reopening.
    row->max1LineEdit->setText(QStringLiteral("777"));
    // Gone-4 is not on the chart, so there is nothing to read its MAX1 from, and its 6 has to
    // survive the round trip.
    addRow(addBlock(window, "1", "0"), "Al-4", "Gone-4", "40", "6", "7");

    const QJsonObject settings = window->getAnalysisWindowJsonObject();
    QCOMPARE(settings.value("type").toString(), QStringLiteral("Pcor Vcsel Analysis Window"));
    const QJsonArray blocks = settings.value("inputWidgetList").toArray();
    QCOMPARE(blocks.size(), 2);
    const QJsonObject first = blocks.at(0).toObject();
    // The block's a, b and RSF are stored as numbers, whereas a row's inputs are stored as the
    // text typed.
    QCOMPARE(first.value("a").toDouble(), 2.5);
    QCOMPARE(first.value("b").toDouble(), 0.125);
    QCOMPARE(first.value("RSF").toDouble(), 3.0);
    QCOMPARE(first.value("elementBase").toString(), QStringLiteral("Ga-3"));
    const QJsonObject firstRow = first.value("engineerInputList").toArray().at(0).toObject();
    // The comparison is strict about types and keys: a number in place of "40", or one key more or
    // less, fails.
    const QJsonObject expectedRow{{"element", "Ga-3"},        {"REF1", "Al-3"},
                                  {"percentage", "40"},       {"MAX1", "777"},
                                  {"MAX1LeftBoundary", "5"},  {"MAX1RightBoundary", "25"},
                                  {"REF2", "Al-4"},           {"MAX2", "10"}};
    QCOMPARE(firstRow, expectedRow);

    const QString path = m_env->filePath(QStringLiteral("vcsel run.json"));
    // Has to come before the click, which asks for the file name at once.
    prompter()->answerFile(path);
    window->saveButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The settings' type begins with "Pcor", so a file written as plain JSON would contain it.
    QVERIFY(!file.readAll().contains("Pcor"));
    file.close();
    // The first window has to be gone, so that the one found after openPaths can only be the one
    // made from the file.
    closeAndDelete(window->frame());
    QVERIFY(!wb()->windows()->open<PcorVcselAnalysisWindow>());

    wb()->openPaths({path});
    PcorVcselAnalysisWindow* restored = wb()->windows()->open<PcorVcselAnalysisWindow>();
    QVERIFY(restored);
    // The title is the file's name without its extension, followed by the window's type.
    QCOMPARE(restored->frame()->windowTitle(),
             QStringLiteral("vcsel run - Pcor Vcsel Analysis Window"));
    QCOMPARE(restored->blocks().size(), 2);
    InputWidget* back = restored->blocks().first();
    QCOMPARE(back->aLineEdit->text(), QStringLiteral("2.5"));
    QCOMPARE(back->bLineEdit->text(), QStringLiteral("0.125"));
    // The stored number 3.0 comes back as "3", without trailing zeros.
    QCOMPARE(back->RSFLineEdit->text(), QStringLiteral("3"));
    QCOMPARE(back->elementBaseComboBox->currentText(), QStringLiteral("Ga-3"));
    const QList<EngineerInputWidget*> rows = restored->engineerRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]->elementComboBox->currentText(), QStringLiteral("Ga-3"));
    QCOMPARE(rows[0]->ref2ComboBox->currentText(), QStringLiteral("Al-4"));
    QCOMPARE(rows[0]->max2LineEdit->text(), QStringLiteral("10"));
    // The shared window spread, and MAX1 is read afresh where REF1 is on the
    // chart: Al-3 between 5 and 25 is 8; Gone-4 is not, so its MAX1 stays.
    QCOMPARE(texts(rows, &EngineerInputWidget::max1LBLineEdit), QStringList({"5", "5"}));
    QCOMPARE(texts(rows, &EngineerInputWidget::max1RBLineEdit), QStringList({"25", "25"}));
    // The 16 at 30 lies outside 5 to 25, leaving the 8 at 10 and at 20; the saved 777 is replaced.
    QCOMPARE(texts(rows, &EngineerInputWidget::max1LineEdit), QStringList({"8", "6"}));
    QCOMPARE(texts(rows, &EngineerInputWidget::percentageLineEdit), QStringList({"40", "40"}));
}

void TestPcorVcselWindow::closeAutoSavesTheSettings()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    // Focus on a boundary input puts the row's two boundary lines on the chart, which closing has
    // to take away again.
    focusInput(row->max1LBLineEdit);
    // Copied out now because the row goes with its window; the guarded pointers turn null if the
    // lines are deleted, where plain ones would dangle.
    const QList<QPointer<QCPGraph>> lines{row->max1LeftBoundaryLine, row->max1RightBoundaryLine};
    const QString autoSaved =
        QDir(wb()->getDummyPath()).filePath(QStringLiteral("AutoSaved_PcorVcselAnalysisWindow.json"));
    // Makes sure the file found after closing was written by that close.
    QVERIFY(!QFile::exists(autoSaved));
    closeAndDelete(window->frame());
    QVERIFY(!wb()->windows()->open<PcorVcselAnalysisWindow>());
    for (const QPointer<QCPGraph>& line : lines)
        QVERIFY(!wb()->findGraph(line.data()));
    QVERIFY(QFile::exists(autoSaved));
    QFile file(autoSaved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("Pcor"));
    file.close();

    // The file is an analysis-window list like any saved one.
    wb()->openPaths({autoSaved});
    // The first window was closed above, so this one comes from the auto-saved file.
    PcorVcselAnalysisWindow* restored = wb()->windows()->open<PcorVcselAnalysisWindow>();
    QVERIFY(restored);
    QCOMPARE(restored->engineerRows().size(), 1);
    QCOMPARE(restored->engineerRows().first()->ref1ComboBox->currentText(), QStringLiteral("Al-3"));
    QCOMPARE(restored->blocks().first()->bLineEdit->text(), QStringLiteral("0.5"));
}

QTEST_MAIN(TestPcorVcselWindow)
#include "tst_pcorvcselwindow.moc"
