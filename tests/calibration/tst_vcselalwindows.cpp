// The VCSEL Al concentration and depth calibration windows on the real main
// window: the concentration curves in either theme, on the value axis the
// main window sorts them to, and the one redraw they cost; Save, and the
// close that auto-saves and clears the chart, opened again.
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
#include "support/calibrationrows.h"
#include "support/chartfixtures.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Lets QVariant hold the type, which QTest::addColumn and QFETCH need for the edition column of
// save_data(). It has to stand before that use and outside any namespace.
Q_DECLARE_METATYPE(UserCharacter)

using ConcWindow = VcselAlConcentrationCalibrationAnalysisWindow;
using ConcRow = VcselAlConcentrationCalibrationInputWidget;
using DepthWindow = VcselAlDepthCalibrationAnalysisWindow;
using DepthBlock = VcselAlDepthCalibrationInputWidget;
using DepthRow = VcselAlDepthCalibrationEngineerInputWidget;

namespace {
// Counts the boundary lines as the graphs that are not curves: graphNames() holds both kinds,
// curveNames() leaves the lines out. With five curves and four lines it gives 9 - 5 = 4. A result
// curve counts on both sides and so cancels out.
int lineCount(VorlixWorkbench* wb)
{
    return graphNames(wb).size() - curveNames(wb).size();
}
} // namespace

// The tests open the real windows through the slots of their menu actions and read the outcome
// from the chart, the saved file and the scripted prompter, which answers in place of a dialog.
class TestVcselAlWindows : public WorkbenchTest
{
    Q_OBJECT
public:
    TestVcselAlWindows() : WorkbenchTest(cManager) {}

private slots:
    void concentrationResultCurve_data();
    void concentrationResultCurve();
    void concentrationRowsOfOneCalculate();
    void concentrationCurvesMovedToAnotherAxisStayInView();
    void concentrationCloseAutoSavesAndReopens();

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

// Al-1 over As-1 comes to 10, 20, 30, 40 and Ga-1 over As-1 to 0.2, 0.4, 0.6, 0.8. The expected
// point strings of the tests rest on these ratios.
void TestVcselAlWindows::concentrationCurves()
{
    useProfileAxes(wb());
    QCPGraph* al = addCurve(wb(), "Al-1", {10, 20, 30, 40}, {100, 200, 300, 400}, Qt::red);
    addCurve(wb(), "Ga-1", {10, 20, 30, 40}, {2, 4, 6, 8}, Qt::blue);
    addCurve(wb(), "As-1", {10, 20, 30, 40}, {10, 10, 10, 10}, Qt::green);
    wb()->analysisHost()->curveSet().assignGroup(al, 3);
}

// Ga-1 has its own keys 2, 4, 6 and overlaps the grid of the others only from 5 to 6. Al%-1 and
// B-1 get no group here.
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
    // The factors typed in are 3 and 6. Divided by Al-1 over As-1 (10, 20, 30, 40), the expected
    // results leave the factors 5, 4, 3, 2: the factor in force falls by 1 for each 2 counts of
    // Ga-1.
    QCOMPARE(pointsOf(result), QStringLiteral("10:50 20:80 30:90 40:80"));
    QCOMPARE(result->pen().color(), dark ? pen.lighter(150) : pen.darker(200));
    // The group is that of Al-1 plus 100, so 3 becomes 103. The second Calculate must not add 100
    // again.
    QCOMPARE(wb()->analysisHost()->curveSet().group(result), 103);
    QCOMPARE(result->valueAxis(), wb()->getCustomPlot()->yAxis2);

    // Again with other factors: the same curve is refilled.
    const int curves = curveNames(wb()).size();
    // With both factors at 3 the values of Ga-1 no longer matter, and the result is 3 times Al-1
    // over As-1: 30, 60, 90, 120.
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
    // The lower end is about 0.025, above 0 as a logarithmic axis needs. The upper end of 100
    // suits percentages but not Al-1, whose counts reach 400, so the test passes only if Calculate
    // widens the range.
    plot->yAxis2->setRange(std::pow(10.0, -1.6), 100);
    // Its lowest value, 0.1, is in view from the start and must not be cut off when the axis is
    // fitted to the counts.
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
        // getValueRange() sets this to false for a curve without usable points, whose range would
        // mean nothing in the check that follows.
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

// One Calculate: the notes of points left out come in the rows' order, a
// later row for the same element gives its curve, and the chart is redrawn
// once.
void TestVcselAlWindows::concentrationRowsOfOneCalculate()
{
    concentrationCurves();
    // Z-1 is 0 at key 20, so a row that divides by it loses that one point and keeps 10, 30 and
    // 40.
    addCurve(wb(), "Z-1", {10, 20, 30, 40}, {10, 0, 10, 10});
    ConcWindow* window = openConcentration();
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Ga-1", "10", "40", "Z-1");
    // Both factors are 1, so the result is just Ga-1 over Z-1: 0.2, 0.6 and 0.8.
    fill(window->addInputButtonClicked(), "Ga-1", "1", "1", "Ga-1", "10", "40", "Z-1");
    // The second row for Al-1 divides by As-1, which has no zero, so it adds no note. Its four
    // points, not the three of the first row, are what VcselAl%_Al-1 shows in the end.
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

    // themePasses() serves as the redraw counter: three rows must add one pass, not three. It is
    // read just before the call to leave out earlier passes.
    const int passes = wb()->ui->customPlot->themePasses();
    window->calculateButtonClicked();
    QCOMPARE(wb()->ui->customPlot->themePasses(), passes + 1);
    QCOMPARE(prompter()->callsOf("message").size(), 4);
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
    // Taken before Calculate and compared only after reopening, so the test also shows that
    // neither Calculate nor the close alters what is stored.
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
    // The word must not be readable in the raw bytes, although openPaths() can still bring the
    // window back from the same file.
    QVERIFY(!file.readAll().contains("Vcsel"));
    file.close();

    wb()->openPaths({path});
    ConcWindow* reopened = wb()->windows()->open<VcselAlConcentrationCalibrationAnalysisWindow>();
    QVERIFY(reopened);
    QCOMPARE(reopened->toJsonObject(), settings);
    QCOMPARE(prompter()->messageCount(), 0);
}

// --- Depth ---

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
    // Two rows with a left and a right boundary each make 2 x 2 = 4 lines. They must be there
    // before the close, or the 0 afterwards would say nothing about clearing.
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
    // Five cases for each of the two windows. The engineer step is refused before a file name is
    // asked for, while a wrong name or a path that cannot be written shows up only after the
    // answer. The edition alone is no reason to refuse: the engineer case without a step is saved.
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

// Each row builds a workbench of its own, because the edition is given when it is built and
// changes from row to row.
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
    // This flag together with cEngineer makes Save refuse, so it has to be set before the slot
    // runs.
    window->openedForAutoProcess = forStep;
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    // Several rows use run.json and some expect it to be absent afterwards, so a row has to start
    // in a folder where no earlier row has left it.
    const QString path = m_env->filePath(name);
    other.prompter->answerFile(path);
    // Called by name through the meta object, starting from the common AnalyzeWindow pointer. A
    // renamed slot would still compile and show up only when the test runs.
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

// The macro makes the QApplication that the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestVcselAlWindows)
#include "tst_vcselalwindows.moc"
