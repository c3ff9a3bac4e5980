// The VCSEL correction window on a real main window: its frame, the
// "Pcor_" curves of Calculate with their checks and warnings, the shared
// MAX1 depth window and percentage, the MAX1 lines and what they take from
// the chart, and its settings through the encrypted analysis-window file,
// also the one auto-saved when it closes.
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
#include "support/chartfixtures.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
const QString warningTitle = QStringLiteral("Warning");

InputWidget* addBlock(PcorVcselAnalysisWindow* window, const QString& a, const QString& b,
                      const QString& rsf = QStringLiteral("1"))
{
    InputWidget* block = window->addInputButtonClicked();
    block->aLineEdit->setText(a);
    block->bLineEdit->setText(b);
    block->RSFLineEdit->setText(rsf);
    return block;
}

EngineerInputWidget* addRow(InputWidget* block, const QString& element, const QString& ref1,
                            const QString& percentage = QStringLiteral("50"),
                            const QString& max1 = QStringLiteral("4"),
                            const QString& max2 = QStringLiteral("10"))
{
    EngineerInputWidget* row = block->addEnginnerInputLayoutButtonClicked();
    row->elementComboBox->setCurrentText(element);
    row->ref1ComboBox->setCurrentText(ref1);
    row->percentageLineEdit->setText(percentage);
    row->max1LineEdit->setText(max1);
    row->max2LineEdit->setText(max2);
    return row;
}

double linePosition(const QCPGraph* line)
{
    return line->data()->constBegin()->key;
}

QStringList texts(const QList<EngineerInputWidget*>& rows, SLineEdit* EngineerInputWidget::*edit)
{
    QStringList all;
    for (const EngineerInputWidget* row : rows)
        all << (row->*edit)->text();
    return all;
}
} // namespace

class TestPcorVcselWindow : public WorkbenchTest
{
    Q_OBJECT
public:
    TestPcorVcselWindow() : WorkbenchTest(cManager) {}

private slots:
    void opensInItsScrollArea();
    void calculateMakesTheCorrectedCurve_data();
    void calculateMakesTheCorrectedCurve();
    void recalculationRefillsTheSameCurve();
    void laterRowReadsAnEarlierRowsResult();
    void calculateRedrawsTheChartOnce();
    void rowWarnings_data();
    void rowWarnings();
    void shortReferenceIsRefused();
    void blockWithoutCalibrationStopsEveryBlock_data();
    void blockWithoutCalibrationStopsEveryBlock();
    void boundariesAreSharedAndMax1FollowsOwnReference();
    void max1FromTheWholeReference();
    void focusPlacesTheLines_data();
    void focusPlacesTheLines();
    void typedBoundaryMovesOnlyOwnLine();
    void percentageIsSharedByUncheckedRows();
    void newRowTakesTheSharedInputs();
    void pickedPointGoesIntoLastFocusedMax1();
    void draggedLineUpdatesEveryRow();
    void deletingRowsAndBlocksTakesTheirLines();
    void saveAndRestore();
    void saveRefusals_data();
    void saveRefusals();
    void closeAutoSavesTheSettings();
    void engineerEdition();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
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

void TestPcorVcselWindow::opensInItsScrollArea()
{
    PcorVcselAnalysisWindow* window = openWindow();
    auto* frame = qobject_cast<QScrollArea*>(window->frame());
    QVERIFY(frame);
    QCOMPARE(window->scrollArea, frame);
    QCOMPARE(frame->widget(), window);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Pcor Vcsel Analysis Window"));
    QCOMPARE(frame->size(), QSize(800, 400));
    QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(frame->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(frame->widgetResizable());
    QVERIFY(window->blocks().isEmpty());
    // A window without blocks calculates nothing and says nothing.
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestPcorVcselWindow::calculateMakesTheCorrectedCurve_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("resultGroupId");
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
    element->setValueAxis(wb()->getCustomPlot()->yAxis2);
    const QColor pen = element->pen().color();
    PcorVcselAnalysisWindow* window = openWindow();
    addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QCPGraph* result = wb()->findGraph(QStringLiteral("Pcor_Ga-3"));
    QVERIFY(result);
    QCOMPARE(keysOf(result), (QVector<double>{10, 20, 30, 40}));
    // (v / 10) * ((0.125 * r * 2 + 0.5) * 1)
    QCOMPARE(valuesOf(result), (QVector<double>{5, 10, 27, 12}));
    QCOMPARE(result->pen().color(), dark ? pen.lighter(150) : pen.darker(200));
    QCOMPARE(wb()->getGroupId(result), resultGroupId);
    QCOMPARE(result->valueAxis(), wb()->getCustomPlot()->yAxis2);
    // The sources stay as they were.
    QCOMPARE(valuesOf(element), (QVector<double>{20, 40, 60, 80}));
}

void TestPcorVcselWindow::recalculationRefillsTheSameCurve()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    window->calculateButtonClicked();
    QCPGraph* result = wb()->findGraph(QStringLiteral("Pcor_Ga-3"));
    QVERIFY(result);
    result->setPen(QPen(QColor(1, 2, 3)));
    const int curves = curveNames(wb()).size();
    row->max2LineEdit->setText(QStringLiteral("5"));
    window->calculateButtonClicked();
    QCOMPARE(curveNames(wb()).size(), curves);
    QCOMPARE(wb()->findGraph(QStringLiteral("Pcor_Ga-3")), result);
    QCOMPARE(valuesOf(result), (QVector<double>{10, 20, 54, 24}));
    QCOMPARE(result->pen().color(), QColor(1, 2, 3));
}

// A row whose element is an earlier row's result reads it as that row has
// just made it.
void TestPcorVcselWindow::laterRowReadsAnEarlierRowsResult()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    InputWidget* block = addBlock(window, "2", "0.5");
    EngineerInputWidget* first = addRow(block, "Ga-3", "Al-3");
    window->calculateButtonClicked();
    QVERIFY(wb()->findGraph(QStringLiteral("Pcor_Ga-3")));
    addRow(block, "Pcor_Ga-3", "Al-3");
    first->max2LineEdit->setText(QStringLiteral("4"));
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    // Factors 0.125 x r x 2 + 0.5 = 2.5, 2.5, 4.5, 1.5 for both rows.
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Pcor_Ga-3"))),
             (QVector<double>{12.5, 25, 67.5, 30}));
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Pcor_Pcor_Ga-3"))),
             (QVector<double>{3.125, 6.25, 30.375, 4.5}));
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
    addRow(addBlock(window, "1", "0"), "Al-4", "Al-4");
    window->calculateButtonClicked();
    const int passes = wb()->ui->customPlot->themePasses();
    window->calculateButtonClicked();
    QCOMPARE(wb()->ui->customPlot->themePasses(), passes + 1);
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestPcorVcselWindow::rowWarnings_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("ref1");
    QTest::addColumn<QString>("message");
    QTest::newRow("element missing") << "Ga-9" << "Al-3" << "Ga-9,  doesn't exist";
    QTest::newRow("REF1 missing") << "Ga-3" << "Al-9" << "Al-9,  doesn't exist";
    QTest::newRow("both missing") << "Ga-9" << "" << "Ga-9, ,  doesn't exist";
    QTest::newRow("different measurements")
        << "Ga-3" << "Al-4" << "Element, REF1 should be in the same group\nelement_Id: 3 REF1_Id: 4\n";
}

void TestPcorVcselWindow::rowWarnings()
{
    QFETCH(QString, element);
    QFETCH(QString, ref1);
    QFETCH(QString, message);
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    InputWidget* block = addBlock(window, "2", "0.5");
    addRow(block, element, ref1);
    // The next row still goes.
    addRow(block, "Al-4", "Al-4");
    const int curves = curveNames(wb()).size();
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, warningTitle);
    QCOMPARE(prompter()->lastMessage().text, message);
    QCOMPARE(curveNames(wb()).size(), curves + 1);
    QVERIFY(!wb()->findGraph(QStringLiteral("Pcor_") + element));
    QVERIFY(wb()->findGraph(QStringLiteral("Pcor_Al-4")));
}

// A REF1 with fewer points than the element would leave the element's last
// points without a partner: the row is refused and its result left alone.
void TestPcorVcselWindow::shortReferenceIsRefused()
{
    addCurves();
    addCurve(wb(), QStringLiteral("Al2-3"), {10, 20}, {8, 8}, QColor(0, 0, 0));
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al2-3");
    const int curves = curveNames(wb()).size();
    const QString refusal = QStringLiteral(
        "REF1 Al2-3 has fewer points than Ga-3 (2 < 4): the points are paired one by one");
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, warningTitle);
    QCOMPARE(prompter()->lastMessage().text, refusal);
    QCOMPARE(curveNames(wb()).size(), curves);

    row->ref1ComboBox->setCurrentText(QStringLiteral("Al-3"));
    row->max1LineEdit->setText(QStringLiteral("4"));
    window->calculateButtonClicked();
    QCPGraph* result = wb()->findGraph(QStringLiteral("Pcor_Ga-3"));
    QVERIFY(result);
    const QString points = pointsOf(result);
    QCOMPARE(points.count(QLatin1Char(':')), 4);

    row->ref1ComboBox->setCurrentText(QStringLiteral("Al2-3"));
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 2);
    QCOMPARE(prompter()->lastMessage().text, refusal);
    QCOMPARE(pointsOf(result), points);
}

void TestPcorVcselWindow::blockWithoutCalibrationStopsEveryBlock_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("message");
    QTest::newRow("manager")
        << int(cManager)
        << "row: 1 has no input parameters: a, b,\nPlease set it correctly before pressing [Calculate].";
    QTest::newRow("engineer")
        << int(cEngineer)
        << "row: 1 has no manager input parameters: a, b,\nPlease get the PcorSetting.json from your manager.";
}

void TestPcorVcselWindow::blockWithoutCalibrationStopsEveryBlock()
{
    QFETCH(int, edition);
    QFETCH(QString, message);
    TestWorkbench other(static_cast<UserCharacter>(edition));
    addCurve(other.window, QStringLiteral("Ga-3"), {1, 2}, {20, 40});
    addCurve(other.window, QStringLiteral("Al-3"), {1, 2}, {8, 8});
    PcorVcselAnalysisWindow* window = other->on_actionPcor_Vcsel_Analysis_triggered();
    addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    addRow(addBlock(window, "2", ""), "Ga-3", "Al-3");
    // RSF is not checked.
    addRow(addBlock(window, "2", "0.5", ""), "Ga-3", "Al-3");
    window->calculateButtonClicked();
    QCOMPARE(other.prompter->messageCount(), 1);
    QCOMPARE(other.prompter->lastMessage().title, warningTitle);
    QCOMPARE(other.prompter->lastMessage().text, message);
    QVERIFY(!other->findGraph(QStringLiteral("Pcor_Ga-3")));
}

void TestPcorVcselWindow::boundariesAreSharedAndMax1FollowsOwnReference()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-4");
    EngineerInputWidget* third = addRow(second->parentInputWidget(), "Ga-3", "Al-3");
    first->max1LBLineEdit->setText(QStringLiteral("15"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LBLineEdit),
             QStringList({"15", "15", "15"}));
    // No right boundary yet: MAX1 stays as typed.
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"4", "4", "4"}));
    third->max1RBLineEdit->setText(QStringLiteral("25"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1RBLineEdit),
             QStringList({"25", "25", "25"}));
    // Al-3 at 20 is 8, Al-4 at 20 is 2.
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"8", "2", "8"}));
    second->max1RBLineEdit->setText(QStringLiteral("40"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"16", "4", "16"}));
    // A REF1 that names no curve leaves MAX1 alone.
    first->ref1ComboBox->setCurrentText(QStringLiteral("Al-9"));
    first->max1LBLineEdit->setText(QStringLiteral("10"));
    QCOMPARE(first->max1LineEdit->text(), QStringLiteral("16"));
}

void TestPcorVcselWindow::max1FromTheWholeReference()
{
    addCurves();
    addCurve(wb(), QStringLiteral("Big-3"), {-5, 10, 20}, {1e9, 123456.7, 3});
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    row->ref1ComboBox->setCurrentText(QStringLiteral("Big-3"));
    // Depths below 0 are left out; 'g' with 6 digits.
    QCOMPARE(row->max1LineEdit->text(), QStringLiteral("123457"));
    row->ref1ComboBox->setCurrentText(QStringLiteral("Al-3"));
    QCOMPARE(row->max1LineEdit->text(), QStringLiteral("16"));
}

void TestPcorVcselWindow::focusPlacesTheLines_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("nm") << "nm" << "300" << "700";
    QTest::newRow("Å") << QStringLiteral("\u00c5") << "-1500" << "2500";
}

void TestPcorVcselWindow::focusPlacesTheLines()
{
    QFETCH(QString, unit);
    QFETCH(QString, left);
    QFETCH(QString, right);
    addCurves();
    wb()->getXAxisUnit()->setUnit(unit);
    wb()->getCustomPlot()->xAxis->setRange(0, 1000);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(first->parentInputWidget(), "Ga-3", "Al-3");
    focusInput(first->max1LBLineEdit);
    QCOMPARE(first->max1LBLineEdit->text(), left);
    QCOMPARE(first->max1RBLineEdit->text(), right);
    QVERIFY(first->max1LeftBoundaryLine && first->max1RightBoundaryLine);
    QCOMPARE(linePosition(first->max1LeftBoundaryLine), left.toDouble());
    QCOMPARE(linePosition(first->max1RightBoundaryLine), right.toDouble());
    QVERIFY(wb()->isUnRemovableReferenceLine(first->max1LeftBoundaryLine));
    QVERIFY(first->max1LeftBoundaryLine->visible());
    // The texts reached the other row, its lines did not come.
    QCOMPARE(second->max1LBLineEdit->text(), left);
    QVERIFY(!second->max1LeftBoundaryLine);

    // The other row's turn: its lines come at the shared texts, the first row's hide.
    focusInput(second->max2LineEdit);
    QVERIFY(second->max1LeftBoundaryLine && second->max1RightBoundaryLine);
    QCOMPARE(linePosition(second->max1RightBoundaryLine), right.toDouble());
    QVERIFY(second->max1LeftBoundaryLine->visible());
    QVERIFY(!first->max1LeftBoundaryLine->visible());
    QVERIFY(!first->max1RightBoundaryLine->visible());
    focusInput(first->percentageLineEdit);
    QVERIFY(first->max1LeftBoundaryLine->visible());
    QVERIFY(!second->max1RightBoundaryLine->visible());
}

void TestPcorVcselWindow::typedBoundaryMovesOnlyOwnLine()
{
    addCurves();
    wb()->getCustomPlot()->xAxis->setRange(0, 1000);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(first->parentInputWidget(), "Ga-3", "Al-3");
    focusInput(second->max1LBLineEdit);
    focusInput(first->max1LBLineEdit);
    first->max1LBLineEdit->setText(QStringLiteral("120"));
    emit first->max1LBLineEdit->editingFinished();
    QCOMPARE(linePosition(first->max1LeftBoundaryLine), 120.0);
    QCOMPARE(second->max1LBLineEdit->text(), QStringLiteral("120"));
    QCOMPARE(linePosition(second->max1LeftBoundaryLine), 300.0);
    // The right line was not touched.
    QCOMPARE(linePosition(first->max1RightBoundaryLine), 700.0);
}

void TestPcorVcselWindow::percentageIsSharedByUncheckedRows()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* own = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3", "50");
    EngineerInputWidget* shared = addRow(own->parentInputWidget(), "Ga-3", "Al-3", "50");
    EngineerInputWidget* otherBlock = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3", "50");
    own->percentageCheckBox->setChecked(true);
    shared->percentageLineEdit->setText(QStringLiteral("30"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::percentageLineEdit),
             QStringList({"50", "30", "30"}));
    own->percentageLineEdit->setText(QStringLiteral("80"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::percentageLineEdit),
             QStringList({"80", "30", "30"}));
    otherBlock->percentageLineEdit->setText(QStringLiteral("12.5"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::percentageLineEdit),
             QStringList({"80", "12.5", "12.5"}));
}

void TestPcorVcselWindow::newRowTakesTheSharedInputs()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* own = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3", "70");
    own->percentageCheckBox->setChecked(true);
    EngineerInputWidget* shared = addRow(own->parentInputWidget(), "Ga-3", "Al-3", "20");
    shared->max1LBLineEdit->setText(QStringLiteral("15"));
    shared->max1RBLineEdit->setText(QStringLiteral("35"));
    // Rows added later, in this block and in a new one, join the common
    // depth window and the common percentage.
    EngineerInputWidget* late = own->parentInputWidget()->addEnginnerInputLayoutButtonClicked();
    EngineerInputWidget* inNewBlock = addBlock(window, "1", "0")->addEnginnerInputLayoutButtonClicked();
    for (EngineerInputWidget* row : {late, inNewBlock}) {
        QCOMPARE(row->max1LBLineEdit->text(), QStringLiteral("15"));
        QCOMPARE(row->max1RBLineEdit->text(), QStringLiteral("35"));
        QCOMPARE(row->percentageLineEdit->text(), QStringLiteral("20"));
        QVERIFY(!row->percentageCheckBox->isChecked());
    }
    // So a saved window keeps the common inputs of all its rows.
    const QJsonObject settings = window->getAnalysisWindowJsonObject();
    PcorVcselAnalysisWindow* restored = openWindow();
    restored->loadJsonObject(settings);
    QCOMPARE(texts(restored->engineerRows(), &EngineerInputWidget::max1LBLineEdit),
             QStringList({"15", "15", "15", "15"}));
    QCOMPARE(texts(restored->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"16", "16", "", ""}));
}

void TestPcorVcselWindow::pickedPointGoesIntoLastFocusedMax1()
{
    addCurves();
    wb()->getCustomPlot()->xAxis->setRange(-100, 100);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(first->parentInputWidget(), "Ga-3", "Al-3");
    // Nothing focused yet: the point goes nowhere.
    wb()->renew_mPointInfo(20, 99);
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"4", "4"}));
    focusInput(second->max1LineEdit);
    focusInput(first->max1LBLineEdit);
    wb()->renew_mPointInfo(20, 123456);
    QCOMPARE(second->max1LineEdit->text(), QStringLiteral("1.2346e+05"));
    QCOMPARE(second->max1LineEdit->cursorPosition(), 0);
    // The first row's MAX1 came from its REF1 in the window its focus set.
    QCOMPARE(first->max1LBLineEdit->text(), QStringLiteral("-200"));
    QCOMPARE(first->max1LineEdit->text(), QStringLiteral("16"));
    // A deleted input is forgotten.
    second->deleteEngineerInputButtonClicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window->focusedLineEdit);
    wb()->renew_mPointInfo(20, 5);
    QCOMPARE(first->max1LineEdit->text(), QStringLiteral("16"));
}

void TestPcorVcselWindow::draggedLineUpdatesEveryRow()
{
    addCurves();
    wb()->getCustomPlot()->xAxis->setRange(0, 60);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-4");
    EngineerInputWidget* second = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    focusInput(first->max1LBLineEdit);
    QCOMPARE(first->max1LBLineEdit->text(), QStringLiteral("-170"));
    QCOMPARE(first->max1RBLineEdit->text(), QStringLiteral("230"));
    wb()->referenceLines()->moveVertical(first->max1LeftBoundaryLine, 25);
    wb()->referenceLines()->moveVertical(first->max1RightBoundaryLine, 35.5);
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LBLineEdit),
             QStringList({"25", "25"}));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1RBLineEdit),
             QStringList({"35.5", "35.5"}));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"3", "16"}));
    // Hidden lines are not read.
    focusInput(second->max1LBLineEdit);
    wb()->referenceLines()->moveVertical(first->max1LeftBoundaryLine, 5);
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(first->max1LBLineEdit->text(), QStringLiteral("25"));
}

void TestPcorVcselWindow::deletingRowsAndBlocksTakesTheirLines()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* third = addRow(second->parentInputWidget(), "Ga-3", "Al-3");
    for (EngineerInputWidget* row : {first, second, third})
        focusInput(row->max1LineEdit);
    const QList<QPointer<QCPGraph>> firstLines{first->max1LeftBoundaryLine,
                                               first->max1RightBoundaryLine};
    const QList<QPointer<QCPGraph>> blockLines{
        second->max1LeftBoundaryLine, second->max1RightBoundaryLine,
        third->max1LeftBoundaryLine, third->max1RightBoundaryLine};
    for (const QPointer<QCPGraph>& line : firstLines + blockLines)
        QVERIFY(wb()->findGraph(line.data()));

    first->deleteEngineerInputButtonClicked();
    QCOMPARE(window->engineerRows().size(), 2);
    for (const QPointer<QCPGraph>& line : firstLines)
        QVERIFY(!wb()->findGraph(line.data()));
    second->parentInputWidget()->deleteInputButtonClicked();
    QCOMPARE(window->blocks().size(), 1);
    QVERIFY(window->engineerRows().isEmpty());
    for (const QPointer<QCPGraph>& line : blockLines)
        QVERIFY(!wb()->findGraph(line.data()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->findChildren<EngineerInputWidget*>().size(), 0);
    QCOMPARE(window->findChildren<InputWidget*>().size(), 1);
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
    row->max1LineEdit->setText(QStringLiteral("777"));
    addRow(addBlock(window, "1", "0"), "Al-4", "Gone-4", "40", "6", "7");

    const QJsonObject settings = window->getAnalysisWindowJsonObject();
    QCOMPARE(settings.value("type").toString(), QStringLiteral("Pcor Vcsel Analysis Window"));
    const QJsonArray blocks = settings.value("inputWidgetList").toArray();
    QCOMPARE(blocks.size(), 2);
    const QJsonObject first = blocks.at(0).toObject();
    QCOMPARE(first.value("a").toDouble(), 2.5);
    QCOMPARE(first.value("b").toDouble(), 0.125);
    QCOMPARE(first.value("RSF").toDouble(), 3.0);
    QCOMPARE(first.value("elementBase").toString(), QStringLiteral("Ga-3"));
    const QJsonObject firstRow = first.value("engineerInputList").toArray().at(0).toObject();
    const QJsonObject expectedRow{{"element", "Ga-3"},        {"REF1", "Al-3"},
                                  {"percentage", "40"},       {"MAX1", "777"},
                                  {"MAX1LeftBoundary", "5"},  {"MAX1RightBoundary", "25"},
                                  {"REF2", "Al-4"},           {"MAX2", "10"}};
    QCOMPARE(firstRow, expectedRow);

    const QString path = m_env->filePath(QStringLiteral("vcsel run.json"));
    prompter()->answerFile(path);
    window->saveButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("Pcor"));
    file.close();
    closeAndDelete(window->frame());
    QVERIFY(!wb()->windows()->open<PcorVcselAnalysisWindow>());

    wb()->openPaths({path});
    PcorVcselAnalysisWindow* restored = wb()->windows()->open<PcorVcselAnalysisWindow>();
    QVERIFY(restored);
    QCOMPARE(restored->frame()->windowTitle(),
             QStringLiteral("vcsel run - Pcor Vcsel Analysis Window"));
    QCOMPARE(restored->blocks().size(), 2);
    InputWidget* back = restored->blocks().first();
    QCOMPARE(back->aLineEdit->text(), QStringLiteral("2.5"));
    QCOMPARE(back->bLineEdit->text(), QStringLiteral("0.125"));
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
    QCOMPARE(texts(rows, &EngineerInputWidget::max1LineEdit), QStringList({"8", "6"}));
    QCOMPARE(texts(rows, &EngineerInputWidget::percentageLineEdit), QStringList({"40", "40"}));
}

void TestPcorVcselWindow::saveRefusals_data()
{
    addSaveRefusalRows();
}

void TestPcorVcselWindow::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    PcorVcselAnalysisWindow* window = openWindow();
    addBlock(window, "1", "2");
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    const QString path = name.isEmpty() ? QString() : m_env->filePath(name);
    if (!path.isEmpty())
        prompter()->answerFile(path);
    window->saveButtonClicked();
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    verifySaveRefused(*prompter(), path, message);
}

void TestPcorVcselWindow::closeAutoSavesTheSettings()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    focusInput(row->max1LBLineEdit);
    const QList<QPointer<QCPGraph>> lines{row->max1LeftBoundaryLine, row->max1RightBoundaryLine};
    const QString autoSaved =
        QDir(wb()->getDummyPath()).filePath(QStringLiteral("AutoSaved_PcorVcselAnalysisWindow.json"));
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
    PcorVcselAnalysisWindow* restored = wb()->windows()->open<PcorVcselAnalysisWindow>();
    QVERIFY(restored);
    QCOMPARE(restored->engineerRows().size(), 1);
    QCOMPARE(restored->engineerRows().first()->ref1ComboBox->currentText(), QStringLiteral("Al-3"));
    QCOMPARE(restored->blocks().first()->bLineEdit->text(), QStringLiteral("0.5"));
}

void TestPcorVcselWindow::engineerEdition()
{
    TestWorkbench engineer(cEngineer);
    PcorVcselAnalysisWindow* window = engineer->on_actionPcor_Vcsel_Analysis_triggered();
    InputWidget* block = window->addInputButtonClicked();
    QVERIFY(block->aLineEdit->isHidden());
    QVERIFY(block->bLineEdit->isHidden());
    QVERIFY(!block->elementBaseComboBox->isEnabled());
    QVERIFY(!block->RSFLineEdit->isHidden());
    // a and b come from a manager's settings.
    block->loadJsonObject(QJsonObject{{"a", 2}, {"b", 0.5}, {"RSF", 1}});
    QVERIFY(block->hasManagerParameters());

    window->openedForAutoProcess = true;
    const QString path = m_env->filePath(QStringLiteral("step.json"));
    engineer.prompter->answerFile(path);
    window->saveButtonClicked();
    verifyStepWindowSavedNothing(*engineer.prompter, path);
}

QTEST_MAIN(TestPcorVcselWindow)
#include "tst_pcorvcselwindow.moc"
