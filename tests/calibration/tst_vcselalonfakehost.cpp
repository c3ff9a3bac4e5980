// The VCSEL Al concentration and depth calibration windows on a bare chart:
// the result curves with their names, groups and refills, the warnings, each
// row's boundary lines (focus, typed bounds, drags) and the settings objects.
#include <QTest>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

#include "analysis/analysishost.h"
#include "analysis/windowregistry.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationinputwidget.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationengineerinputwidget.h"
#include "calibration/vcselaldepthcalibrationinputwidget.h"
#include "quantification/slineedit.h"
#include "support/calibrationrows.h"
#include "support/chartfixtures.h"
#include "support/fakeanalysishost.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/screenarea.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

using ConcWindow = VcselAlConcentrationCalibrationAnalysisWindow;
using ConcRow = VcselAlConcentrationCalibrationInputWidget;
using DepthWindow = VcselAlDepthCalibrationAnalysisWindow;
using DepthBlock = VcselAlDepthCalibrationInputWidget;
using DepthRow = VcselAlDepthCalibrationEngineerInputWidget;

namespace {
// Boundary lines are graphs on the plot that have no entry in curveNames(), so the difference
// counts them. A hidden line is still a graph and still counts; a calculated curve adds to both
// numbers and leaves the result as it was.
int lineCount(FakeAnalysisHost* host)
{
    return host->plot()->graphCount() - host->curveNames().size();
}
} // namespace

// Each test lays its source curves on a bare chart, opens one calibration window, fills rows
// through their widgets and then reads back what the chart, the prompter or the settings object
// holds. The curves come before the window in the tests of init()'s host, and the numbers expected
// later follow from the values set in the two curve methods, so changing a key or a value there
// shifts results in several tests.
class TestVcselAlOnFakeHost : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and before each data row, so curves, groups and
    // recorded messages do not carry over. The environment is built before the host, and the host
    // takes the cManager edition; the test of the other edition builds hosts of its own.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeAnalysisHost>(cManager);
    }
    // The host goes first, in the reverse order of init(), so the environment outlives the plot
    // and the windows that were opened in it.
    void cleanup()
    {
        m_host.reset();
        m_env.reset();
    }

    void concentrationWarningsLetTheNextRowRun();
    void concentrationLinesFollowTheFocusedRow();
    void concentrationBoundsTypedAndDragged();
    void concentrationSettingsObject();
    void concentrationDeleteRowTakesItsLines();
    void depthRebuildsTheGroup();
    void depthUngroupedElementAndRecalculation();
    // Qt Test pairs this with depthWarnings() by the _data suffix: it fills the table once, then
    // depthWarnings() runs for each row. Renaming one of the two without the other breaks the
    // pair.
    void depthWarnings_data();
    void depthWarnings();
    void depthEndlessRateLeavesTheResults();
    void depthLinesFollowTheFocusedRowOfTheBlock();
    void depthSettingsObject();
    void depthEngineerEditionHidesTheCoefficients();

private:
    FakeAnalysisHost* host() const { return m_host.get(); }
    ScriptedPrompter* prompter() const { return &m_host->prompter; }
    // Al-1 (keys 10 ... 40, values 100 ... 400, red), Ga-1 (2, 4, 6, 8) and
    // As-1 (10 each), Al-1 in group 3.
    void concentrationCurves();
    // Al-1, Ga-1 and C-1 in group 4 on keys 5 ... 25 (Ga-1 with three
    // points), Al%-1 with the percentages 0, 1, 0, 1, 0, and B-1 alone.
    void depthCurves();
    ConcWindow* openConcentration() { return m_host->openWindow<ConcWindow>(); }
    DepthWindow* openDepth() { return m_host->openWindow<DepthWindow>(); }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeAnalysisHost> m_host;
};

// The three curves share four keys, which lets a row pair their points one by one. As-1 is flat,
// which is allowed for REF2; a flat REF1 is refused.
void TestVcselAlOnFakeHost::concentrationCurves()
{
    useProfileAxes(host()->plot());
    QCPGraph* al = host()->addCurve("Al-1", {10, 20, 30, 40}, {100, 200, 300, 400}, Qt::red);
    host()->addCurve("Ga-1", {10, 20, 30, 40}, {2, 4, 6, 8}, Qt::blue);
    host()->addCurve("As-1", {10, 20, 30, 40}, {10, 10, 10, 10}, Qt::green);
    host()->curveSet().assignGroup(al, 3);
}

// Ga-1 differs in both step (2 instead of 5) and number of points (3 instead of 5). It can thus
// show that a group member is rebuilt on its own keys, and it also serves as a percentage curve
// that is too short.
void TestVcselAlOnFakeHost::depthCurves()
{
    useProfileAxes(host()->plot());
    const QVector<double> keys{5, 10, 15, 20, 25};
    QCPGraph* al = host()->addCurve("Al-1", keys, {1, 2, 3, 4, 5}, Qt::red);
    QCPGraph* ga = host()->addCurve("Ga-1", {2, 4, 6}, {7, 8, 9}, Qt::blue);
    QCPGraph* c = host()->addCurve("C-1", keys, {6, 7, 8, 9, 10}, Qt::darkCyan);
    host()->addCurve("Al%-1", keys, {0, 1, 0, 1, 0}, Qt::magenta);
    host()->addCurve("B-1", keys, {3, 3, 3, 3, 3}, Qt::darkYellow);
    for (QCPGraph* member : {al, ga, c})
        host()->curveSet().assignGroup(member, 4);
}

void TestVcselAlOnFakeHost::concentrationWarningsLetTheNextRowRun()
{
    concentrationCurves();
    host()->addCurve("In-1", {10, 20, 30}, {1, 2, 3});
    host()->addCurve("Flat-1", {10, 20, 30, 40}, {7, 7, 7, 7});
    ConcWindow* window = openConcentration();
    // The texts go in as element, RSF1, RSF2, REF1, left bound, right bound and REF2. Here Ga-1
    // exists and the other two names do not, so one message has to list both missing names and
    // leave Ga-1 out.
    fill(window->addInputButtonClicked(), "Al-9", "3", "6", "Ga-1", "10", "40", "As-9");
    // Flat-1 is 7 at each key from 10 to 40, so its highest minus its lowest value in the range is
    // 0 and leaves nothing to normalise by.
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Flat-1", "10", "40", "As-1");
    // In-1 ends at key 30 and has three points against the four of Al-1, so the last point of Al-1
    // would have no partner.
    fill(window->addInputButtonClicked(), "Al-1", "3", "6", "Ga-1", "10", "40", "In-1");
    fill(window->addInputButtonClicked(), "Ga-1", "1", "1", "Ga-1", "10", "40", "Ga-1");
    window->calculateButtonClicked();
    const QList<ScriptedPrompter::Call> calls = prompter()->callsOf("message");
    // Four rows give three messages, one for each refused row and in row order. A refusal must
    // skip its row and not end the loop, or the later messages and the last result would be
    // missing.
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls[0].text, QStringLiteral("Al-9, As-9,  doesn't exist"));
    QCOMPARE(calls[0].title, QStringLiteral("Warning"));
    QCOMPARE(calls[1].text, QStringLiteral("REF1 Flat-1 does not change between LB and RB: its "
                                           "highest and lowest values there are equal"));
    QCOMPARE(calls[2].text, QStringLiteral("REF2 In-1 has fewer points than Al-1 (3 < 4): the "
                                           "points are paired one by one"));
    // Both rows that name Al-1 were refused, so no result under its name may appear, not even an
    // empty curve.
    QVERIFY(!host()->find(QStringLiteral("VcselAl%_Al-1")));
    // The last row still ran: normalised by itself with equal factors.
    QCOMPARE(pointsOf(host()->find(QStringLiteral("VcselAl%_Ga-1"))),
             QStringLiteral("10:1 20:1 30:1 40:1"));
}

void TestVcselAlOnFakeHost::concentrationLinesFollowTheFocusedRow()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    ConcRow* first = window->addInputButtonClicked();
    ConcRow* second = window->addInputButtonClicked();
    first->ref1ComboBox->setCurrentText(QStringLiteral("Ga-1"));
    // Choosing REF1 alone draws nothing. The lines come into being when a bound field gets the
    // focus.
    QVERIFY(!first->ref1Lines().leftLine());

    // Both bounds are still empty, so focusing one of them fills the pair from the key range of
    // Ga-1, 10 to 40, and puts the two lines there.
    focusInput(first->leftBoundaryLineEdit);
    QCOMPARE(first->leftBoundaryLineEdit->text(), QStringLiteral("10"));
    QCOMPARE(first->rightBoundaryLineEdit->text(), QStringLiteral("40"));
    QCOMPARE(lineKey(first->ref1Lines().leftLine()), 10.0);
    QCOMPARE(lineKey(first->ref1Lines().rightLine()), 40.0);
    // The range's values travel with the row.
    QCOMPARE(first->getParameters().value("Ref1Avg").toString(), QStringLiteral("5"));
    QCOMPARE(first->getParameters().value("Ref1Max").toString(), QStringLiteral("8"));
    QCOMPARE(first->getParameters().value("Ref1Min").toString(), QStringLiteral("2"));
    // The label is hidden in this edition, yet its value is in the parameters. isHidden() reports
    // the label's own state, while isVisible() would also be false for a parent that is not shown.
    QVERIFY(first->ref1AvgLabel->isHidden());

    // Without a REF1 curve: 200 nm either side of the axis centre.
    focusInput(second->rightBoundaryLineEdit);
    // Focusing another row hides the lines of the first one but keeps the graphs, so these
    // pointers stay usable and the lines can be shown again.
    QVERIFY(!first->ref1Lines().leftLine()->visible());
    QVERIFY(!first->ref1Lines().rightLine()->visible());
    // The axis centre is 500 here, hence 500 - 200 = 300 and 500 + 200 = 700. With no curve to
    // measure, the average reads N/A instead of a number.
    QCOMPARE(second->leftBoundaryLineEdit->text(), QStringLiteral("300"));
    QCOMPARE(second->rightBoundaryLineEdit->text(), QStringLiteral("700"));
    QVERIFY(second->ref1Lines().leftLine()->visible());
    QCOMPARE(lineKey(second->ref1Lines().rightLine()), 700.0);
    QCOMPARE(second->getParameters().value("Ref1Avg").toString(), QStringLiteral("N/A"));
    // Two rows with two lines each; the hidden pair of the first row is included.
    QCOMPARE(lineCount(host()), 4);

    // Back to the first row: its lines come back where they were.
    focusInput(first->rightBoundaryLineEdit);
    QVERIFY(first->ref1Lines().leftLine()->visible());
    QVERIFY(!second->ref1Lines().leftLine()->visible());
    // Still four: returning to a row shows its old pair again and adds no second one.
    QCOMPARE(lineCount(host()), 4);
}

void TestVcselAlOnFakeHost::concentrationBoundsTypedAndDragged()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    ConcRow* row = window->addInputButtonClicked();
    row->ref1ComboBox->setCurrentText(QStringLiteral("Ga-1"));
    focusInput(row->leftBoundaryLineEdit);

    // A typed and finished bound moves its line.
    row->leftBoundaryLineEdit->setText(QStringLiteral("15"));
    // setText() does not emit editingFinished, which a user's Enter or loss of focus would do, so
    // the test emits it by hand. Without it the line would have no cause to move.
    emit row->leftBoundaryLineEdit->editingFinished();
    QCOMPARE(lineKey(row->ref1Lines().leftLine()), 15.0);
    // The count stays at two because the existing line is moved rather than joined by a new one.
    QCOMPARE(lineCount(host()), 2);
    // With the left bound at 15 the point at key 10 drops out. The values left are 4, 6 and 8, so
    // the minimum rises from 2 to 4.
    QCOMPARE(row->ref1MinLabel->text(), QStringLiteral("4"));

    // A dragged line writes its place into the bound, without moving again.
    QCPGraph* right = row->ref1Lines().rightLine();
    // A boundary line is a graph of two points with the same key. Writing a new key into both
    // stands for a drag, and the window is then told to read the lines back.
    right->data()->set({QCPGraphData(33.5, 1e15), QCPGraphData(33.5, 1e21)});
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(row->rightBoundaryLineEdit->text(), QStringLiteral("33.5"));
    // The same graph must still be there: replacing or redrawing the line during a drag would take
    // it from under the mouse.
    QCOMPARE(row->ref1Lines().rightLine(), right);
    // The range is now 15 to 33.5 and holds the points at 20 and 30 with the values 4 and 6, so
    // the maximum falls from 8 to 6.
    QCOMPARE(row->ref1MaxLabel->text(), QStringLiteral("6"));
    // A hidden line leaves its bound alone.
    row->hideRef1Boundaries();
    // The hidden line is placed at 38, away from the 33.5 in the field, so that reading it by
    // mistake would show up as a changed text.
    right->data()->set({QCPGraphData(38, 1e15), QCPGraphData(38, 1e21)});
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(row->rightBoundaryLineEdit->text(), QStringLiteral("33.5"));
}

void TestVcselAlOnFakeHost::concentrationSettingsObject()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    // RSF2 is no number on purpose: the settings keep a field's text as typed, without parsing it.
    // From 20 to 40 the values of Ga-1 are 4, 6 and 8, which gives the average 6, the maximum 8
    // and the minimum 4 expected below.
    fill(window->addInputButtonClicked(), "Al-1", "3", "x", "Ga-1", "20", "40", "As-1");
    const QJsonObject row{{"element", "Al-1"}, {"RSF1", "3"},    {"RSF2", "x"},    {"REF1", "Ga-1"},
                          {"Ref1LB", "20"},    {"Ref1RB", "40"}, {"Ref1Avg", "6"}, {"Ref1Max", "8"},
                          {"Ref1Min", "4"},    {"REF2", "As-1"}};
    const QJsonObject expected{{"type", "Vcsel Al Concentration Calibration Analysis Window"},
                               {"inputWidgetList", QJsonArray{row}}};
    QCOMPARE(window->toJsonObject(), expected);
    // getParameters() holds the same content as toJsonObject() without the type entry.
    QJsonObject parameters = expected;
    parameters.remove("type");
    QCOMPARE(window->getParameters(), parameters);

    // Loading appends: one row there, two loaded.
    QJsonObject other = row;
    other.insert("element", "Ga-1");
    // Ga-1 does not reach 9 (its highest value is 8), so this text can only come from the loaded
    // object. Were the range measured again on loading, the last row would show another maximum.
    other.insert("Ref1Max", "9");
    window->loadJsonObject(
        QJsonObject{{"type", expected.value("type")}, {"inputWidgetList", QJsonArray{row, other}}});
    const QList<ConcRow*> rows = window->inputWidgets();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1]->getParameters(), row);
    QCOMPARE(rows[2]->getParameters(), other);
    QCOMPARE(rows[2]->ref1MaxLabel->text(), QStringLiteral("9"));
}

void TestVcselAlOnFakeHost::concentrationDeleteRowTakesItsLines()
{
    concentrationCurves();
    ConcWindow* window = openConcentration();
    ConcRow* first = window->addInputButtonClicked();
    ConcRow* second = window->addInputButtonClicked();
    fill(second, "Al-1", "3", "6", "Ga-1", "10", "40", "As-1");
    // The row that will be deleted gets the lines; the second one was filled but has none. The
    // count can therefore fall from 2 to 0 when the first row goes.
    focusInput(first->leftBoundaryLineEdit);
    QCOMPARE(lineCount(host()), 2);
    first->deleteButton->click();
    // The lines leave the plot and the row leaves the list during the click, before the widget
    // itself is destroyed.
    QCOMPARE(lineCount(host()), 0);
    QCOMPARE(window->inputWidgets(), QList<ConcRow*>{second});
    // The row is still alive here because its deletion is deferred, so the guard can be attached
    // after the click. It turns null once the object is destroyed.
    QPointer<ConcRow> gone(first);
    // The test does not return to an event loop, so the pending deletion has to be delivered by
    // hand. The calculation that follows then runs with the row really gone and must use the
    // remaining one alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    window->calculateButtonClicked();
    QVERIFY(host()->find(QStringLiteral("VcselAl%_Al-1")));
}

void TestVcselAlOnFakeHost::depthRebuildsTheGroup()
{
    // A desktop with room for the row beside the window's opening width.
    const ScreenArea desktop(QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000));
    depthCurves();
    QCPGraph* ga = host()->find(QStringLiteral("Ga-1"));
    // Ga-1 moves to the right axis before the calculation, so that its result can be checked to
    // stay on the axis of its source instead of the default one.
    ga->setValueAxis(host()->plot()->yAxis2);
    DepthWindow* window = openDepth();
    QCOMPARE(window->frame()->size(), QSize(800, 400));
    DepthBlock* block = window->addInputButtonClicked();
    // The sputter rate at a point is a times the percentage plus b. With a = 2 and b = 1 the
    // percentages 0, 1, 0, 1, 0 give the rates 1, 3, 1, 3, 1.
    block->aLineEdit->setText(QStringLiteral("2"));
    block->bLineEdit->setText(QStringLiteral("1"));
    // The texts are element, percentage curve, depth, left bound and right bound. The layer from
    // 10 to 20 holds the rates 3, 1 and 3 with steps of 5, a sum of 35, and the depth 70 scales it
    // by 2. Adding up rate times 5 times 2 gives the keys 10, 40, 50, 80 and 90.
    fill(block->addEnginnerInputButtonClicked(), "Al-1", "Al%-1", "70", "10", "20");
    // Without a horizontal scroll bar the frame widens to show the row whole.
    QVERIFY(window->frame()->width() > 800);
    QVERIFY(window->frame()->width() >= window->minimumSizeHint().width());
    window->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    // Rates 1, 3, 1, 3, 1 scaled by 70 / 35.
    QCOMPARE(pointsOf(host()->find(QStringLiteral("VcselAlDepth_Al-1"))),
             QStringLiteral("10:1 40:2 50:3 80:4 90:5"));
    QCOMPARE(pointsOf(host()->find(QStringLiteral("VcselAlDepth_C-1"))),
             QStringLiteral("10:6 40:7 50:8 80:9 90:10"));
    // Its own steps of 2 with Al-1's first three rates.
    QCPGraph* gaResult = host()->find(QStringLiteral("VcselAlDepth_Ga-1"));
    // The scale of 2 from the Al-1 layer applies here too: 1 * 2 * 2 = 4, then 3 * 2 * 2 = 12 more
    // makes 16, then 4 more makes 20. The values 7, 8 and 9 are carried over unchanged.
    QCOMPARE(pointsOf(gaResult), QStringLiteral("4:7 16:8 20:9"));
    QCOMPARE(gaResult->pen().color(), QColor(Qt::blue).darker(200));
    QCOMPARE(gaResult->valueAxis(), host()->plot()->yAxis2);
    // The sources are in group 4 and their results in 104, so the results form a group of their
    // own and do not mix with the measured curves.
    for (const char* name : {"VcselAlDepth_Al-1", "VcselAlDepth_Ga-1", "VcselAlDepth_C-1"})
        QCOMPARE(host()->curveSet().group(host()->find(QLatin1String(name))), 104);
    // The percentage curve and B-1 are outside group 4. Being used as input does not get Al%-1
    // rebuilt.
    QVERIFY(!host()->find(QStringLiteral("VcselAlDepth_Al%-1")));
    QVERIFY(!host()->find(QStringLiteral("VcselAlDepth_B-1")));
}

void TestVcselAlOnFakeHost::depthUngroupedElementAndRecalculation()
{
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    block->aLineEdit->setText(QStringLiteral("0"));
    block->bLineEdit->setText(QStringLiteral("1"));
    // The whole profile as the layer: the result ends at the depth.
    fill(block->addEnginnerInputButtonClicked(), "B-1", "Al%-1", "100", "-1", "1e9");
    window->calculateButtonClicked();
    QCPGraph* result = host()->find(QStringLiteral("VcselAlDepth_B-1"));
    QCOMPARE(pointsOf(result), QStringLiteral("20:3 40:3 60:3 80:3 100:3"));
    QCOMPARE(host()->curveSet().group(result), 100);
    // Colour and number of curves are noted before the second run, so that a result darkened once
    // more or added twice would be noticed.
    const QColor color = result->pen().color();
    const int curves = host()->curveNames().size();

    block->aLineEdit->setText(QStringLiteral("1"));
    window->calculateButtonClicked();
    // The pointer is compared, not just the name: a second run refills the existing graph, which
    // keeps its pen and its group.
    QCOMPARE(host()->find(QStringLiteral("VcselAlDepth_B-1")), result);
    QCOMPARE(host()->curveNames().size(), curves);
    QCOMPARE(result->pen().color(), color);
    QCOMPARE(host()->curveSet().group(result), 100);
    // Rates 1, 2, 1, 2, 1 over a sum of 35.
    QCOMPARE(keysOf(result).last(), 100.0);
    // The first step is 1 * 5 * 100 / 35, about 14.29. QCOMPARE allows for rounding between
    // doubles, so the quotient can be written out.
    QCOMPARE(keysOf(result).first(), 500.0 / 35);
}

void TestVcselAlOnFakeHost::depthWarnings_data()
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
    // The right bound is 14 in all rows of the table. The layer from 11 to 14 lies between the
    // keys 10 and 15 and holds no point, so the sum is 0 and there is nothing to divide the depth
    // by.
    QTest::newRow("empty layer") << "Al-1"
                                 << "Al%-1"
                                 << "11"
                                 << "Al-1 has no thickness to scale between LB and RB: the sum "
                                    "of sputter rate times depth step there is 0";
}

void TestVcselAlOnFakeHost::depthWarnings()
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
    // The number is taken after the rows are filled and before the calculation. B-1 has no group,
    // so its row adds exactly one curve; a refused Al-1 row that still ran would add three more.
    const int curves = host()->curveNames().size();
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text, message);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(host()->curveNames().size(), curves + 1);
    QVERIFY(host()->find(QStringLiteral("VcselAlDepth_B-1")));
}

// A coefficient of "inf" makes the layer's thickness endless: the row is
// refused like one of no thickness, and the earlier results stay.
void TestVcselAlOnFakeHost::depthEndlessRateLeavesTheResults()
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
    // The points are kept as text because a calculation refills its result graphs in place; kept
    // pointers would compare the new data with itself.
    QStringList before;
    for (const QString name : {"VcselAlDepth_Al-1", "VcselAlDepth_Ga-1", "VcselAlDepth_C-1"})
        before << pointsOf(host()->find(name));
    // Guards the comparison at the end, which would also hold if both runs had produced empty
    // curves.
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
        after << pointsOf(host()->find(name));
    QCOMPARE(after, before);
}

void TestVcselAlOnFakeHost::depthLinesFollowTheFocusedRowOfTheBlock()
{
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    DepthRow* first = block->addEnginnerInputButtonClicked();
    DepthRow* second = block->addEnginnerInputButtonClicked();
    DepthRow* elsewhere = window->addInputButtonClicked()->addEnginnerInputButtonClicked();
    first->elementComboBox->setCurrentText(QStringLiteral("Al-1"));
    // The row of the other block is focused first so that it has visible lines before the focus
    // moves on. Hiding reaches the rows of the same block and stops there.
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
    // The first row is hidden at this point, yet a bound finished there still moves its line, so
    // it will be in the right place when shown again.
    first->rightBoundaryLineEdit->setText(QStringLiteral("22"));
    emit first->rightBoundaryLineEdit->editingFinished();
    QCOMPARE(lineKey(first->boundaryLines().rightLine()), 22.0);
    // Three rows in two blocks with two lines each, whether shown or hidden.
    QCOMPARE(lineCount(host()), 6);

    QCPGraph* left = second->boundaryLines().leftLine();
    left->data()->set({QCPGraphData(310, 1e15), QCPGraphData(310, 1e21)});
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(second->leftBoundaryLineEdit->text(), QStringLiteral("310"));
    QCOMPARE(first->rightBoundaryLineEdit->text(), QStringLiteral("22"));
}

void TestVcselAlOnFakeHost::depthSettingsObject()
{
    depthCurves();
    DepthWindow* window = openDepth();
    DepthBlock* block = window->addInputButtonClicked();
    block->aLineEdit->setText(QStringLiteral("2"));
    block->bLineEdit->setText(QStringLiteral("1"));
    // The base element belongs to the block and is stored beside a and b, apart from the element
    // of the rows inside it.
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

void TestVcselAlOnFakeHost::depthEngineerEditionHidesTheCoefficients()
{
    for (UserCharacter edition : {cManager, cEngineer}) {
        // The edition is fixed when a host is built, so each pass needs its own; the host from
        // init() has the cManager edition.
        FakeAnalysisHost other(edition);
        DepthWindow* window = other.openWindow<DepthWindow>();
        DepthBlock* block = window->addInputButtonClicked();
        const bool engineer = edition == cEngineer;
        // isHidden() tells whether the field itself was hidden, so the check does not depend on
        // the window being shown.
        QCOMPARE(block->aLineEdit->isHidden(), engineer);
        QCOMPARE(block->bLabel->isHidden(), engineer);
        QCOMPARE(block->formulaLabel->isHidden(), engineer);
        QCOMPARE(block->elementBaseComboBox->isEnabled(), !engineer);
        // The coefficients still come from loaded settings.
        block->loadJsonObject({{"a", "2"}, {"b", "1"}});
        QCOMPARE(block->aLineEdit->text(), QStringLiteral("2"));
    }
}

// The macro supplies a main() with the QApplication that the widgets need. The moc include after
// it is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestVcselAlOnFakeHost)
#include "tst_vcselalonfakehost.moc"
