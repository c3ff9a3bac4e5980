// The VCSEL Al concentration and depth calibration windows on the real main
// window: the result curves with their names, colours, groups and refills,
// the warnings, each row's boundary lines (focus, typed bounds, drags), the
// settings objects, Save, and the close that auto-saves and clears the chart.
#include <QTest>

#include <cmath>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <cmath>

#include "analysis/analysishost.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationinputwidget.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationengineerinputwidget.h"
#include "calibration/vcselaldepthcalibrationinputwidget.h"
#include "plot/chartwidget.h"
#include "plot/tessalineplot.h"
#include "quantification/slineedit.h"
#include "support/chartfixtures.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/screenarea.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

Q_DECLARE_METATYPE(UserCharacter)

using ConcWindow = VcselAlConcentrationCalibrationAnalysisWindow;
using ConcRow = VcselAlConcentrationCalibrationInputWidget;
using DepthWindow = VcselAlDepthCalibrationAnalysisWindow;
using DepthBlock = VcselAlDepthCalibrationInputWidget;
using DepthRow = VcselAlDepthCalibrationEngineerInputWidget;

namespace {

double lineKey(const QCPGraph* line)
{
    return line->data()->constBegin()->key;
}

void fill(ConcRow* row, const QString& element, const QString& rsf1, const QString& rsf2,
          const QString& ref1, const QString& lb, const QString& rb, const QString& ref2)
{
    row->elementComboBox->setCurrentText(element);
    row->rsf1LineEdit->setText(rsf1);
    row->rsf2LineEdit->setText(rsf2);
    row->ref1ComboBox->setCurrentText(ref1);
    row->leftBoundaryLineEdit->setText(lb);
    row->rightBoundaryLineEdit->setText(rb);
    row->ref2ComboBox->setCurrentText(ref2);
}

void fill(DepthRow* row, const QString& element, const QString& percent, const QString& depth,
          const QString& lb, const QString& rb)
{
    row->elementComboBox->setCurrentText(element);
    row->percentCurveComboBox->setCurrentText(percent);
    row->depthLineEdit->setText(depth);
    row->leftBoundaryLineEdit->setText(lb);
    row->rightBoundaryLineEdit->setText(rb);
}

int lineCount(VorlixWorkbench* wb)
{
    return graphNames(wb).size() - curveNames(wb).size();
}
} // namespace

class TestVcselAlWindows : public WorkbenchTest
{
    Q_OBJECT
public:
    TestVcselAlWindows() : WorkbenchTest(cManager) {}

private slots:
    void concentrationResultCurve_data();
    void concentrationResultCurve();
    void concentrationWarningsLetTheNextRowRun();
    void concentrationRowsOfOneCalculate();
    void concentrationCurvesMovedToAnotherAxisStayInView();
    void concentrationLinesFollowTheFocusedRow();
    void concentrationBoundsTypedAndDragged();
    void concentrationSettingsObject();
    void concentrationDeleteRowTakesItsLines();
    void concentrationCloseAutoSavesAndReopens();

    void depthRebuildsTheGroup();
    void depthUngroupedElementAndRecalculation();
    void depthWarnings_data();
    void depthWarnings();
    void depthEndlessRateLeavesTheResults();
    void depthLinesFollowTheFocusedRowOfTheBlock();
    void depthSettingsObject();
    void depthEngineerEditionHidesTheCoefficients();
    void depthCloseAutoSavesAndClearsTheLines();

    void save_data();
    void save();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // Al-1 (keys 10 ... 40, values 100 ... 400, red), Ga-1 (2, 4, 6, 8) and
    // As-1 (10 each), Al-1 in group 3.
    void concentrationCurves();
    // Al-1, Ga-1 and C-1 in group 4 on keys 5 ... 25 (Ga-1 with three
    // points), Al%-1 with the percentages 0, 1, 0, 1, 0, and B-1 alone.
    void depthCurves();
    ConcWindow* openConcentration() { return wb()->on_actionVcsel_Al_Concentration_triggered(); }
    DepthWindow* openDepth() { return wb()->on_actionVcsel_Al_Depth_triggered(); }
};

void TestVcselAlWindows::concentrationCurves()
{
    useProfileAxes(wb());
    QCPGraph* al = addCurve(wb(), "Al-1", {10, 20, 30, 40}, {100, 200, 300, 400}, Qt::red);
    addCurve(wb(), "Ga-1", {10, 20, 30, 40}, {2, 4, 6, 8}, Qt::blue);
    addCurve(wb(), "As-1", {10, 20, 30, 40}, {10, 10, 10, 10}, Qt::green);
    wb()->analysisHost()->curveSet().assignGroup(al, 3);
}

void TestVcselAlWindows::depthCurves()
{
    useProfileAxes(wb());
    const QVector<double> keys{5, 10, 15, 20, 25};
    QCPGraph* al = addCurve(wb(), "Al-1", keys, {1, 2, 3, 4, 5}, Qt::red);
    QCPGraph* ga = addCurve(wb(), "Ga-1", {2, 4, 6}, {7, 8, 9}, Qt::blue);
    QCPGraph* c = addCurve(wb(), "C-1", keys, {6, 7, 8, 9, 10}, Qt::darkCyan);
    addCurve(wb(), "Al%-1", keys, {0, 1, 0, 1, 0}, Qt::magenta);
    addCurve(wb(), "B-1", keys, {3, 3, 3, 3, 3}, Qt::darkYellow);
    for (QCPGraph* member : {al, ga, c})
        wb()->analysisHost()->curveSet().assignGroup(member, 4);
}

// --- Concentration ---

void TestVcselAlWindows::concentrationResultCurve_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

void TestVcselAlWindows::concentrationResultCurve()
{
    QFETCH(bool, dark);
    concentrationCurves();
    wb()->ui->actionDarkTheme->setChecked(dark);
    QCPGraph* al = wb()->findGraph(QStringLiteral("Al-1"));
    al->setValueAxis(wb()->getCustomPlot()->yAxis2);
    const QColor pen = al->pen().color();
    ConcWindow* window = openConcentration();
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Ga-1", "10", "40", "As-1");
    window->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    QCPGraph* result = wb()->findGraph(QStringLiteral("VcselAl%_Al-1"));
    QVERIFY(result);
    QCOMPARE(pointsOf(result), QStringLiteral("10:50 20:80 30:90 40:80"));
    QCOMPARE(result->pen().color(), dark ? pen.lighter(150) : pen.darker(200));
    QCOMPARE(wb()->analysisHost()->curveSet().group(result), 103);
    QCOMPARE(result->valueAxis(), wb()->getCustomPlot()->yAxis2);

    // Again with other factors: the same curve is refilled.
    const int curves = curveNames(wb()).size();
    window->inputWidgets().first()->rsf2LineEdit->setText(QStringLiteral("3"));
    window->calculateButton->click();
    QCOMPARE(wb()->findGraph(QStringLiteral("VcselAl%_Al-1")), result);
    QCOMPARE(curveNames(wb()).size(), curves);
    QCOMPARE(pointsOf(result), QStringLiteral("10:30 20:60 30:90 40:120"));
    QCOMPARE(wb()->analysisHost()->curveSet().group(result), 103);
}

// The new result curve makes the main window sort the curves onto the value
// axes again: the count curves go to Y2, which showed percentages. They are
// in view there after Calculate, without Auto Range.
void TestVcselAlWindows::concentrationCurvesMovedToAnotherAxisStayInView()
{
    concentrationCurves();
    QCustomPlot* plot = wb()->getCustomPlot();
    plot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis2->setRange(std::pow(10.0, -1.6), 100);
    QCPGraph* percent = addCurve(wb(), "Al%-1", {10, 20, 30, 40}, {0.1, 30, 60, 90}, Qt::black);
    percent->setValueAxis(plot->yAxis2);
    const QCPRange xBefore = plot->xAxis->range();
    ConcWindow* window = openConcentration();
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Ga-1", "10", "40", "As-1");
    window->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    for (const QString name : {"Al-1", "Ga-1", "As-1", "Al%-1", "VcselAl%_Al-1"}) {
        QCPGraph* curve = wb()->findGraph(name);
        QVERIFY(curve);
        // Sorted onto Y2: the highest value is below the threshold of Y1.
        QCOMPARE(curve->valueAxis(), plot->yAxis2);
        bool found = false;
        const QCPRange values = curve->getValueRange(found);
        QVERIFY(found);
        QVERIFY2(curve->valueAxis()->range().contains(values.lower) &&
                     curve->valueAxis()->range().contains(values.upper),
                 qPrintable(name));
    }
    // The depth axis stays as it was.
    QCOMPARE(plot->xAxis->range(), xBefore);
}

void TestVcselAlWindows::concentrationWarningsLetTheNextRowRun()
{
    concentrationCurves();
    addCurve(wb(), "In-1", {10, 20, 30}, {1, 2, 3});
    addCurve(wb(), "Flat-1", {10, 20, 30, 40}, {7, 7, 7, 7});
    ConcWindow* window = openConcentration();
    fill(window->addInputButtonClicked(), "Al-9", "3", "6", "Ga-1", "10", "40", "As-9");
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Flat-1", "10", "40", "As-1");
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Ga-1", "10", "40", "In-1");
    fill(window->addInputButtonClicked(), "Ga-1", "1", "1", "Ga-1", "10", "40", "Ga-1");
    window->calculateButtonClicked();
    const QList<ScriptedPrompter::Call> calls = prompter()->callsOf("message");
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls[0].text, QStringLiteral("Al-9, As-9,  doesn't exist"));
    QCOMPARE(calls[0].title, QStringLiteral("Warning"));
    QCOMPARE(calls[1].text, QStringLiteral("REF1 Flat-1 does not change between LB and RB: its "
                                           "highest and lowest values there are equal"));
    QCOMPARE(calls[2].text, QStringLiteral("REF2 In-1 has fewer points than Al-1 (3 < 4): the "
                                           "points are paired one by one"));
    QVERIFY(!wb()->findGraph(QStringLiteral("VcselAl%_Al-1")));
    // The last row still ran: normalised by itself with equal factors.
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("VcselAl%_Ga-1"))),
             QStringLiteral("10:1 20:1 30:1 40:1"));
}

// One Calculate: the notes of points left out come in the rows' order, a
// later row for the same element gives its curve, and the chart is redrawn
// once.
void TestVcselAlWindows::concentrationRowsOfOneCalculate()
{
    concentrationCurves();
    addCurve(wb(), "Z-1", {10, 20, 30, 40}, {10, 0, 10, 10});
    ConcWindow* window = openConcentration();
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Ga-1", "10", "40", "Z-1");
    fill(window->addInputButtonClicked(), "Ga-1", "1", "1", "Ga-1", "10", "40", "Z-1");
    fill(window->addInputButtonClicked(), "Al-1", "3", "3", "Ga-1", "10", "40", "As-1");
    window->calculateButtonClicked();
    const QString note = QStringLiteral("1 points of VcselAl%_%1 have no finite value and are left "
                                        "out (REF2 Z-1 is 0 there, or a value is no number)");
    const QList<ScriptedPrompter::Call> calls = prompter()->callsOf("message");
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].text, note.arg(QStringLiteral("Al-1")));
    QCOMPARE(calls[1].text, note.arg(QStringLiteral("Ga-1")));
    QCOMPARE(calls[1].title, QStringLiteral("Warning"));
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("VcselAl%_Al-1"))),
             QStringLiteral("10:30 20:60 30:90 40:120"));
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("VcselAl%_Ga-1"))),
             QStringLiteral("10:0.2 30:0.6 40:0.8"));

    const int passes = wb()->ui->customPlot->themePasses();
    window->calculateButtonClicked();
    QCOMPARE(wb()->ui->customPlot->themePasses(), passes + 1);
    QCOMPARE(prompter()->callsOf("message").size(), 4);
}

void TestVcselAlWindows::concentrationLinesFollowTheFocusedRow()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    ConcRow* first = window->addInputButtonClicked();
    ConcRow* second = window->addInputButtonClicked();
    first->ref1ComboBox->setCurrentText(QStringLiteral("Ga-1"));
    QVERIFY(!first->ref1Lines().leftLine());

    focusInput(first->leftBoundaryLineEdit);
    QCOMPARE(first->leftBoundaryLineEdit->text(), QStringLiteral("10"));
    QCOMPARE(first->rightBoundaryLineEdit->text(), QStringLiteral("40"));
    QCOMPARE(lineKey(first->ref1Lines().leftLine()), 10.0);
    QCOMPARE(lineKey(first->ref1Lines().rightLine()), 40.0);
    // The range's values travel with the row.
    QCOMPARE(first->getParameters().value("Ref1Avg").toString(), QStringLiteral("5"));
    QCOMPARE(first->getParameters().value("Ref1Max").toString(), QStringLiteral("8"));
    QCOMPARE(first->getParameters().value("Ref1Min").toString(), QStringLiteral("2"));
    QVERIFY(first->ref1AvgLabel->isHidden());

    // Without a REF1 curve: 200 nm either side of the axis centre.
    focusInput(second->rightBoundaryLineEdit);
    QVERIFY(!first->ref1Lines().leftLine()->visible());
    QVERIFY(!first->ref1Lines().rightLine()->visible());
    QCOMPARE(second->leftBoundaryLineEdit->text(), QStringLiteral("300"));
    QCOMPARE(second->rightBoundaryLineEdit->text(), QStringLiteral("700"));
    QVERIFY(second->ref1Lines().leftLine()->visible());
    QCOMPARE(lineKey(second->ref1Lines().rightLine()), 700.0);
    QCOMPARE(second->getParameters().value("Ref1Avg").toString(), QStringLiteral("N/A"));
    QCOMPARE(lineCount(wb()), 4);

    // Back to the first row: its lines come back where they were.
    focusInput(first->rightBoundaryLineEdit);
    QVERIFY(first->ref1Lines().leftLine()->visible());
    QVERIFY(!second->ref1Lines().leftLine()->visible());
    QCOMPARE(lineCount(wb()), 4);
}

void TestVcselAlWindows::concentrationBoundsTypedAndDragged()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    ConcRow* row = window->addInputButtonClicked();
    row->ref1ComboBox->setCurrentText(QStringLiteral("Ga-1"));
    focusInput(row->leftBoundaryLineEdit);

    // A typed and finished bound moves its line.
    row->leftBoundaryLineEdit->setText(QStringLiteral("15"));
    emit row->leftBoundaryLineEdit->editingFinished();
    QCOMPARE(lineKey(row->ref1Lines().leftLine()), 15.0);
    QCOMPARE(lineCount(wb()), 2);
    QCOMPARE(row->ref1MinLabel->text(), QStringLiteral("4"));

    // A dragged line writes its place into the bound, without moving again.
    QCPGraph* right = row->ref1Lines().rightLine();
    right->data()->set({QCPGraphData(33.5, 1e15), QCPGraphData(33.5, 1e21)});
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(row->rightBoundaryLineEdit->text(), QStringLiteral("33.5"));
    QCOMPARE(row->ref1Lines().rightLine(), right);
    QCOMPARE(row->ref1MaxLabel->text(), QStringLiteral("6"));
    // A hidden line leaves its bound alone.
    row->hideRef1Boundaries();
    right->data()->set({QCPGraphData(38, 1e15), QCPGraphData(38, 1e21)});
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(row->rightBoundaryLineEdit->text(), QStringLiteral("33.5"));
}

void TestVcselAlWindows::concentrationSettingsObject()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    fill(window->addInputButtonClicked(), "Al-1", "3", "x", "Ga-1", "20", "40", "As-1");
    const QJsonObject row{{"element", "Al-1"}, {"RSF1", "3"},    {"RSF2", "x"},    {"REF1", "Ga-1"},
                          {"Ref1LB", "20"},    {"Ref1RB", "40"}, {"Ref1Avg", "6"}, {"Ref1Max", "8"},
                          {"Ref1Min", "4"},    {"REF2", "As-1"}};
    const QJsonObject expected{{"type", "Vcsel Al Concentration Calibration Analysis Window"},
                               {"inputWidgetList", QJsonArray{row}}};
    QCOMPARE(window->toJsonObject(), expected);
    QJsonObject parameters = expected;
    parameters.remove("type");
    QCOMPARE(window->getParameters(), parameters);

    // Loading appends: one row there, two loaded.
    QJsonObject other = row;
    other.insert("element", "Ga-1");
    other.insert("Ref1Max", "9");
    window->loadJsonObject(
        QJsonObject{{"type", expected.value("type")}, {"inputWidgetList", QJsonArray{row, other}}});
    const QList<ConcRow*> rows = window->inputWidgets();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1]->getParameters(), row);
    QCOMPARE(rows[2]->getParameters(), other);
    QCOMPARE(rows[2]->ref1MaxLabel->text(), QStringLiteral("9"));
}

void TestVcselAlWindows::concentrationDeleteRowTakesItsLines()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    ConcRow* first = window->addInputButtonClicked();
    ConcRow* second = window->addInputButtonClicked();
    fill(second, "Al-1", "3", "6", "Ga-1", "10", "40", "As-1");
    focusInput(first->leftBoundaryLineEdit);
    QCOMPARE(lineCount(wb()), 2);
    first->deleteButton->click();
    QCOMPARE(lineCount(wb()), 0);
    QCOMPARE(window->inputWidgets(), QList<ConcRow*>{second});
    QPointer<ConcRow> gone(first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    window->calculateButtonClicked();
    QVERIFY(wb()->findGraph(QStringLiteral("VcselAl%_Al-1")));
}

void TestVcselAlWindows::concentrationCloseAutoSavesAndReopens()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    QCOMPARE(window->frame()->windowTitle(),
             QStringLiteral("Vcsel Al Concentration Calibration Analysis Window"));
    QCOMPARE(window->frame()->size(), QSize(800, 250));
    QVERIFY(window->frame()->windowFlags() & Qt::WindowStaysOnTopHint);
    ConcRow* row = window->addInputButtonClicked();
    fill(row, "Al-1", "3", "6", "Ga-1", QString(), QString(), "As-1");
    focusInput(row->rightBoundaryLineEdit);
    const QJsonObject settings = window->toJsonObject();
    window->calculateButtonClicked();
    QVERIFY(wb()->windows()->open<VcselAlConcentrationCalibrationAnalysisWindow>());

    closeAndDelete(window->frame());
    QVERIFY(!wb()->windows()->open<VcselAlConcentrationCalibrationAnalysisWindow>());
    QCOMPARE(lineCount(wb()), 0);
    // The results stay.
    QVERIFY(wb()->findGraph(QStringLiteral("VcselAl%_Al-1")));
    const QString path =
        wb()->getDummyPath() + "AutoSaved_VcselAlConcentrationCalibrationAnalysisWindow.json";
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("Vcsel"));
    file.close();

    wb()->openPaths({path});
    ConcWindow* reopened = wb()->windows()->open<VcselAlConcentrationCalibrationAnalysisWindow>();
    QVERIFY(reopened);
    QCOMPARE(reopened->toJsonObject(), settings);
    QCOMPARE(prompter()->messageCount(), 0);
}

// --- Depth ---

void TestVcselAlWindows::depthRebuildsTheGroup()
{
    // A desktop with room for the row beside the window's opening width.
    const ScreenArea desktop(QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000));
    depthCurves();
    QCPGraph* ga = wb()->findGraph(QStringLiteral("Ga-1"));
    ga->setValueAxis(wb()->getCustomPlot()->yAxis2);
    DepthWindow* window = openDepth();
    QCOMPARE(window->frame()->size(), QSize(800, 400));
    DepthBlock* block = window->addInputButtonClicked();
    block->aLineEdit->setText(QStringLiteral("2"));
    block->bLineEdit->setText(QStringLiteral("1"));
    fill(block->addEnginnerInputButtonClicked(), "Al-1", "Al%-1", "70", "10", "20");
    // Without a horizontal scroll bar the frame widens to show the row whole.
    QVERIFY(window->frame()->width() > 800);
    QVERIFY(window->frame()->width() >= window->minimumSizeHint().width());
    window->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    // Rates 1, 3, 1, 3, 1 scaled by 70 / 35.
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("VcselAlDepth_Al-1"))),
             QStringLiteral("10:1 40:2 50:3 80:4 90:5"));
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("VcselAlDepth_C-1"))),
             QStringLiteral("10:6 40:7 50:8 80:9 90:10"));
    // Its own steps of 2 with Al-1's first three rates.
    QCPGraph* gaResult = wb()->findGraph(QStringLiteral("VcselAlDepth_Ga-1"));
    QCOMPARE(pointsOf(gaResult), QStringLiteral("4:7 16:8 20:9"));
    QCOMPARE(gaResult->pen().color(), QColor(Qt::blue).darker(200));
    QCOMPARE(gaResult->valueAxis(), wb()->getCustomPlot()->yAxis2);
    for (const char* name : {"VcselAlDepth_Al-1", "VcselAlDepth_Ga-1", "VcselAlDepth_C-1"})
        QCOMPARE(wb()->analysisHost()->curveSet().group(wb()->findGraph(QLatin1String(name))), 104);
    QVERIFY(!wb()->findGraph(QStringLiteral("VcselAlDepth_Al%-1")));
    QVERIFY(!wb()->findGraph(QStringLiteral("VcselAlDepth_B-1")));
}

void TestVcselAlWindows::depthUngroupedElementAndRecalculation()
{
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    block->aLineEdit->setText(QStringLiteral("0"));
    block->bLineEdit->setText(QStringLiteral("1"));
    // The whole profile as the layer: the result ends at the depth.
    fill(block->addEnginnerInputButtonClicked(), "B-1", "Al%-1", "100", "-1", "1e9");
    window->calculateButtonClicked();
    QCPGraph* result = wb()->findGraph(QStringLiteral("VcselAlDepth_B-1"));
    QCOMPARE(pointsOf(result), QStringLiteral("20:3 40:3 60:3 80:3 100:3"));
    QCOMPARE(wb()->analysisHost()->curveSet().group(result), 100);
    const QColor color = result->pen().color();
    const int curves = curveNames(wb()).size();

    block->aLineEdit->setText(QStringLiteral("1"));
    window->calculateButtonClicked();
    QCOMPARE(wb()->findGraph(QStringLiteral("VcselAlDepth_B-1")), result);
    QCOMPARE(curveNames(wb()).size(), curves);
    QCOMPARE(result->pen().color(), color);
    QCOMPARE(wb()->analysisHost()->curveSet().group(result), 100);
    // Rates 1, 2, 1, 2, 1 over a sum of 35.
    QCOMPARE(keysOf(result).last(), 100.0);
    QCOMPARE(keysOf(result).first(), 500.0 / 35);
}

void TestVcselAlWindows::depthWarnings_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("lb");
    QTest::addColumn<QString>("message");
    QTest::newRow("element missing") << "Al-9"
                                     << "Al%-1"
                                     << "10"
                                     << "Al-9,  doesn't exist";
    QTest::newRow("both missing") << "Al-9"
                                  << "P-9"
                                  << "10"
                                  << "Al-9, P-9,  doesn't exist";
    QTest::newRow("percentage too short")
        << "Al-1"
        << "Ga-1"
        << "10"
        << "%Curve Ga-1 has fewer points than Al-1 (3 < 5): the points are paired one by one";
    QTest::newRow("empty layer") << "Al-1"
                                 << "Al%-1"
                                 << "11"
                                 << "Al-1 has no thickness to scale between LB and RB: the sum "
                                    "of sputter rate times depth step there is 0";
}

void TestVcselAlWindows::depthWarnings()
{
    QFETCH(QString, element);
    QFETCH(QString, percent);
    QFETCH(QString, lb);
    QFETCH(QString, message);
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    block->bLineEdit->setText(QStringLiteral("1"));
    fill(block->addEnginnerInputButtonClicked(), element, percent, "30", lb, "14");
    // The next row still runs.
    fill(block->addEnginnerInputButtonClicked(), "B-1", "Al%-1", "30", "10", "20");
    const int curves = curveNames(wb()).size();
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text, message);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(curveNames(wb()).size(), curves + 1);
    QVERIFY(wb()->findGraph(QStringLiteral("VcselAlDepth_B-1")));
}

// A coefficient of "inf" makes the layer's thickness endless: the row is
// refused like one of no thickness, and the earlier results stay.
void TestVcselAlWindows::depthEndlessRateLeavesTheResults()
{
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    block->aLineEdit->setText(QStringLiteral("1"));
    block->bLineEdit->setText(QStringLiteral("1"));
    // B-1 as the percentage: 3 % everywhere, so a of "inf" makes every rate endless.
    fill(block->addEnginnerInputButtonClicked(), "Al-1", "B-1", "30", "10", "20");
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QStringList before;
    for (const QString name : {"VcselAlDepth_Al-1", "VcselAlDepth_Ga-1", "VcselAlDepth_C-1"})
        before << pointsOf(wb()->findGraph(name));
    QVERIFY(!before.first().isEmpty());

    block->aLineEdit->setText(QStringLiteral("inf"));
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Al-1 has no finite thickness to scale between LB and RB: the sum of "
                            "sputter rate times depth step there is inf"));
    QStringList after;
    for (const QString name : {"VcselAlDepth_Al-1", "VcselAlDepth_Ga-1", "VcselAlDepth_C-1"})
        after << pointsOf(wb()->findGraph(name));
    QCOMPARE(after, before);
}

void TestVcselAlWindows::depthLinesFollowTheFocusedRowOfTheBlock()
{
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    DepthRow* first = block->addEnginnerInputButtonClicked();
    DepthRow* second = block->addEnginnerInputButtonClicked();
    DepthRow* elsewhere = window->addInputButtonClicked()->addEnginnerInputButtonClicked();
    first->elementComboBox->setCurrentText(QStringLiteral("Al-1"));
    focusInput(elsewhere->leftBoundaryLineEdit);
    focusInput(first->leftBoundaryLineEdit);
    QCOMPARE(first->leftBoundaryLineEdit->text(), QStringLiteral("5"));
    QCOMPARE(first->rightBoundaryLineEdit->text(), QStringLiteral("25"));
    QCOMPARE(lineKey(first->boundaryLines().rightLine()), 25.0);

    focusInput(second->leftBoundaryLineEdit);
    QVERIFY(!first->boundaryLines().leftLine()->visible());
    QCOMPARE(second->leftBoundaryLineEdit->text(), QStringLiteral("300"));
    // Rows of another block are not touched.
    QVERIFY(elsewhere->boundaryLines().leftLine()->visible());

    // An emptied bound with its line still there: the default, and the line follows.
    second->leftBoundaryLineEdit->clear();
    focusInput(second->leftBoundaryLineEdit);
    QCOMPARE(second->leftBoundaryLineEdit->text(), QStringLiteral("300"));
    first->rightBoundaryLineEdit->setText(QStringLiteral("22"));
    emit first->rightBoundaryLineEdit->editingFinished();
    QCOMPARE(lineKey(first->boundaryLines().rightLine()), 22.0);
    QCOMPARE(lineCount(wb()), 6);

    QCPGraph* left = second->boundaryLines().leftLine();
    left->data()->set({QCPGraphData(310, 1e15), QCPGraphData(310, 1e21)});
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(second->leftBoundaryLineEdit->text(), QStringLiteral("310"));
    QCOMPARE(first->rightBoundaryLineEdit->text(), QStringLiteral("22"));
}

void TestVcselAlWindows::depthSettingsObject()
{
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    block->aLineEdit->setText(QStringLiteral("2"));
    block->bLineEdit->setText(QStringLiteral("1"));
    block->elementBaseComboBox->setCurrentText(QStringLiteral("Al-1"));
    fill(block->addEnginnerInputButtonClicked(), "Al-1", "Al%-1", "70", "10", "20");
    const QJsonObject row{{"element", "Al-1"},
                          {"percentCurve", "Al%-1"},
                          {"depth", "70"},
                          {"leftBoundary", "10"},
                          {"rightBoundary", "20"}};
    const QJsonObject blockObject{
        {"a", "2"}, {"b", "1"}, {"elementBase", "Al-1"}, {"engineerInputList", QJsonArray{row}}};
    const QJsonObject expected{{"type", "Vcsel Al Depth Calibration Analysis Window"},
                               {"inputWidgetList", QJsonArray{blockObject}}};
    QCOMPARE(window->toJsonObject(), expected);
    QCOMPARE(window->getParameters().value("inputWidgetList"), expected.value("inputWidgetList"));
    QVERIFY(!window->getParameters().contains("type"));

    // Loading appends; missing keys give empty texts.
    window->loadJsonObject(QJsonObject{
        {"inputWidgetList",
         QJsonArray{blockObject,
                    QJsonObject{{"a", "5"}, {"engineerInputList", QJsonArray{QJsonObject{}}}}}}});
    const QList<DepthBlock*> blocks = window->inputWidgets();
    QCOMPARE(blocks.size(), 3);
    QCOMPARE(blocks[1]->getParameters(), blockObject);
    QCOMPARE(blocks[2]->aLineEdit->text(), QStringLiteral("5"));
    QCOMPARE(blocks[2]->bLineEdit->text(), QString());
    QCOMPARE(blocks[2]->engineerInputWidgets().size(), 1);
    QCOMPARE(blocks[2]->engineerInputWidgets().first()->depthLineEdit->text(), QString());
}

void TestVcselAlWindows::depthEngineerEditionHidesTheCoefficients()
{
    for (UserCharacter edition : {cManager, cEngineer}) {
        TestWorkbench other(edition);
        DepthWindow* window = other->on_actionVcsel_Al_Depth_triggered();
        DepthBlock* block = window->addInputButtonClicked();
        const bool engineer = edition == cEngineer;
        QCOMPARE(block->aLineEdit->isHidden(), engineer);
        QCOMPARE(block->bLabel->isHidden(), engineer);
        QCOMPARE(block->formulaLabel->isHidden(), engineer);
        QCOMPARE(block->elementBaseComboBox->isEnabled(), !engineer);
        // The coefficients still come from loaded settings.
        block->loadJsonObject({{"a", "2"}, {"b", "1"}});
        QCOMPARE(block->aLineEdit->text(), QStringLiteral("2"));
    }
}

void TestVcselAlWindows::depthCloseAutoSavesAndClearsTheLines()
{
    depthCurves();
    DepthWindow* window = openDepth();
    QCOMPARE(window->frame()->windowTitle(),
             QStringLiteral("Vcsel Al Depth Calibration Analysis Window"));
    DepthBlock* block = window->addInputButtonClicked();
    block->bLineEdit->setText(QStringLiteral("1"));
    DepthRow* row = block->addEnginnerInputButtonClicked();
    fill(row, "Al-1", "Al%-1", "30", QString(), QString());
    focusInput(row->leftBoundaryLineEdit);
    window->addInputButtonClicked()->addEnginnerInputButtonClicked()->showBoundaries();
    QCOMPARE(lineCount(wb()), 4);
    const QJsonObject settings = window->toJsonObject();

    closeAndDelete(window->frame());
    QVERIFY(!wb()->windows()->open<VcselAlDepthCalibrationAnalysisWindow>());
    QCOMPARE(lineCount(wb()), 0);
    const QString path =
        wb()->getDummyPath() + "AutoSaved_VcselAlDepthCalibrationAnalysisWindow.json";
    QVERIFY(QFile::exists(path));
    wb()->openPaths({path});
    DepthWindow* reopened = wb()->windows()->open<VcselAlDepthCalibrationAnalysisWindow>();
    QVERIFY(reopened);
    QCOMPARE(reopened->toJsonObject(), settings);
}

// --- Save, both windows ---

void TestVcselAlWindows::save_data()
{
    QTest::addColumn<bool>("depth");
    QTest::addColumn<UserCharacter>("edition");
    QTest::addColumn<bool>("forStep");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    for (bool depth : {false, true}) {
        const QByteArray window = depth ? "depth: " : "concentration: ";
        QTest::newRow((window + "saved").constData())
            << depth << cManager << false << "run.json" << true << QString();
        QTest::newRow((window + "engineer step").constData())
            << depth << cEngineer << true << "run.json" << false << stepWindowSaveNote;
        QTest::newRow((window + "engineer, no step").constData())
            << depth << cEngineer << false << "run.json" << true << QString();
        QTest::newRow((window + "not a .json name").constData())
            << depth << cManager << false << "run.txt" << false << notJsonNameRefusal;
        // A parent path that is a regular file: no one can write there.
        QTest::newRow((window + "cannot be written").constData())
            << depth << cManager << false << "blocker/run.json" << false
            << "File cannot be saved:\n%1";
    }
}

void TestVcselAlWindows::save()
{
    QFETCH(bool, depth);
    QFETCH(UserCharacter, edition);
    QFETCH(bool, forStep);
    QFETCH(QString, name);
    QFETCH(bool, written);
    QFETCH(QString, message);
    TestWorkbench other(edition);
    AnalyzeWindow* window = nullptr;
    if (depth)
        window = other->on_actionVcsel_Al_Depth_triggered();
    else
        window = other->on_actionVcsel_Al_Concentration_triggered();
    window->openedForAutoProcess = forStep;
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    const QString path = m_env->filePath(name);
    other.prompter->answerFile(path);
    QMetaObject::invokeMethod(window, "saveButtonClicked");
    QCOMPARE(QFile::exists(path), written);
    QCOMPARE(other.prompter->callsOf("save").size(), message == stepWindowSaveNote ? 0 : 1);
    if (message.isEmpty()) {
        QCOMPARE(other.prompter->messageCount(), 0);
    } else {
        QCOMPARE(other.prompter->lastMessage().text, message.arg(path));
        QCOMPARE(other.prompter->lastMessage().title, QStringLiteral("Warning"));
    }
    if (written) {
        QCOMPARE(other.prompter->callsOf("save").first().title,
                 QStringLiteral("Save Analysis Window"));
        other->openPaths({path});
        QCOMPARE(other.prompter->messageCount(), 0);
    }
}

QTEST_MAIN(TestVcselAlWindows)
#include "tst_vcselalwindows.moc"
