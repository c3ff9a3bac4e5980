/*
 * Drives the a.u. align rework window, its panel and the automatic In-4 align against synthetic
 * curves, then checks curve values, panel state, messages and graph counts. Each test first sets
 * the axis scale, then adds its curves, and only then starts the rework, because shifts and line
 * inputs work in axis terms: a level of 10000 reads as 4 on a logarithmic axis. In the In-4 tests
 * the point index equals the depth, so expected values can be worked out by hand. Adjust
 * Background replaces the curve with an `L and an `R piece, and finishing or continuing joins them
 * again under the old name.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"
#include "rework/aualigncontroller.h"
#include "rework/aualignreworkwindow.h"
#include "rework/magnifycontroller.h"
#include "rework/shiftcontroller.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The a.u. align rework: a y shift panel for most curves; for In-4 Align,
// the level and cut-point lines and Adjust Background, which rescales the
// piece right of the cut point so that the cut point returns to the level
// line, then the magnify panel on that piece.
class TestAUAlignRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAUAlignRework() : WorkbenchTest(cEngineer) {}

private slots:
    void otherCurvesGetAShiftPanelOnly();
    void in4PanelPlacesItsLines();
    // Qt Test pairs this slot with adjustBackground through the _data suffix and runs the test
    // once for each row added here.
    void adjustBackground_data();
    void adjustBackground();
    void adjustBackgroundWithTheLevelOnTheLowestValueChangesNothing();
    void alignLevelsOntoTheReferenceAndRefreshesTheInput();
    void continueMergesThePieces();
    void missingReworkCurve();
    void automaticIn4LeavesNoLine();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    // The tests read a null result as "no such curve", for example once In-4 has been split into
    // its two pieces.
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    // In-4 every 1 nm: high counts up to 79, wells of peak `peak` at 100,
    // 120 and 140, then its first-counts level from 150 on with one dip, the
    // curve's lowest point, at 250.
    QCPGraph* in4Profile(const QString& name, double peak, double level, double dip)
    {
        // Keys start at 0 and rise by 1, so index and key agree on the whole curve: 301 points,
        // with index 150 at key 150. The assertions with fixed indexes rely on this.
        QVector<double> keys, values;
        for (int k = 0; k <= 300; ++k) {
            keys.append(k);
            // The step from 2500 to `level` at key 150 is where the panel is expected to put the
            // cut point.
            double v = k < 80 ? 20000 : (k < 150 ? 2500 : level);
            if (k == 100 || k == 120 || k == 140)
                v = peak;
            // This comes after the level is set and so overrides it. On the right piece, which
            // starts at key 150, the dip sits at index 250 - 150 = 100.
            if (k == 250)
                v = dip;
            values.append(v);
        }
        return addCurve(wb(), name, keys, values, QColor(200, 0, 0));
    }
    // The tolerance scales with b, so b must be the expected value; with b = 0 only an exact match
    // passes.
    static bool near(double a, double b, double relative)
    {
        return std::abs(a - b) <= relative * std::abs(b);
    }
    void axes(bool yLog)
    {
        plot()->xAxis->setScaleType(QCPAxis::stLinear);
        plot()->xAxis->setRange(0, 300);
        plot()->yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        // The logarithmic range starts at 1 because 0 has no logarithm. For the same reason the
        // tests on this scale use a dip of 10, while the linear ones can go down to 0.
        plot()->yAxis->setRange(yLog ? 1 : 0, 1e5);
    }
};

void TestAUAlignRework::otherCurvesGetAShiftPanelOnly()
{
    axes(false);
    addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20}, {100, 900, 100});
    addCurve(wb(), QStringLiteral("Al-2"), {0, 10, 20}, {100, 700, 100});
    addCurve(wb(), QStringLiteral("Ga-2"), {0, 10, 20}, {1, 2, 3});
    // Counted before the window opens, so that whatever the panel adds to the plot shows up as a
    // difference.
    const int graphs = plot()->graphCount();
    AUAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("Al-2"), QStringLiteral("Al-1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("A.U.align Rework Window - Al-2"));
    // Only the curve being reworked and its reference matter here; Ga-2 is hidden while the window
    // is open and must be visible again after Finished.
    QVERIFY(!graph(QStringLiteral("Ga-2"))->visible());
    QVERIFY(graph(QStringLiteral("Al-1"))->visible());
    AUAlignController* panel = window.auAlignController;
    QVERIFY(panel);
    QCOMPARE(window.controllers.size(), 1);
    QVERIFY(panel->curveShiftController);
    QCOMPARE(panel->curveShiftController->slider()->orientation(), Qt::Vertical);
    // The window is never shown in this test, so isVisible() would be false for every child.
    // isHidden() still tells a button that was hidden explicitly from one that merely waits for
    // its window.
    QVERIFY(panel->alignButton->isHidden());
    QVERIFY(!panel->adjustBackgroundButton);
    QVERIFY(!panel->horizonShiftController);
    QVERIFY(!panel->verticalShiftController);
    // No lines: the shift panel's working copy is the one graph added.
    QCOMPARE(plot()->graphCount(), graphs + 1);
    panel->curveShiftController->slider()->setValue(100);
    // Slider position 100 takes the middle point from 700 to 800 on the linear axis.
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-2"))).at(1), 800.0);
    QSignalSpy finished(&window, &ReworkWindow::rework_finished);
    window.finishedButton->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(curveNames(wb()), (QStringList{"Al-1", "Al-2", "Ga-2"}));
    QVERIFY(graph(QStringLiteral("Ga-2"))->visible());
}

void TestAUAlignRework::in4PanelPlacesItsLines()
{
    axes(true);
    in4Profile(QStringLiteral("In-4"), 50000, 10000, 10);
    in4Profile(QStringLiteral("In-3"), 50000, 10000, 10);
    AUAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("In-4"), QStringLiteral("In-3"));
    AUAlignController* panel = window.auAlignController;
    QCOMPARE(panel->horizonLevel, 10000.0);
    QCOMPARE(panel->cutPointIndex, 150);
    // On the logarithmic axis the input holds the exponent, log10(10000) = 4, while
    // getHorizonPos() gives the level itself.
    QCOMPARE(panel->horizonShiftController->input()->text(), QStringLiteral("4"));
    QCOMPARE(panel->horizonShiftController->getHorizonPos(), 10000.0);
    QCOMPARE(panel->verticalShiftController->getVerticalPos(), 150.0);
    QCOMPARE(panel->horizonShiftController->slider()->palette().color(QPalette::Window),
             QColor(117, 184, 249));
    QCOMPARE(panel->verticalShiftController->slider()->palette().color(QPalette::Window),
             QColor(0, 191, 255));
    QVERIFY(!panel->alignButton->isHidden());
    QVERIFY(panel->adjustBackgroundButton);
    QVERIFY(panel->magnifyController->isHidden());
    window.vanishedSilently();
}

void TestAUAlignRework::adjustBackground_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("dip");
    // `line` is in the units of the level input: the plain value 1000 on the linear axis, the
    // exponent 3 on the logarithmic one. Both rows therefore put the line at 1000.
    QTest::addColumn<double>("line");
    // Linear, lowest 0: c = 5000 onto h = 1000 divides the right piece by 5.
    QTest::newRow("linear, divide by 5") << false << 5000.0 << 0.0 << 1000.0;
    // Logarithmic, lowest 10: c = 10^4 onto h = 10^3 is the power 1.5.
    QTest::newRow("log, power 1.5") << true << 10000.0 << 10.0 << 3.0;
}

void TestAUAlignRework::adjustBackground()
{
    QFETCH(bool, yLog);
    QFETCH(double, level);
    QFETCH(double, dip);
    QFETCH(double, line);
    axes(yLog);
    in4Profile(QStringLiteral("In-4"), 50000, level, dip);
    in4Profile(QStringLiteral("In-3"), 50000, level, dip);
    auto* window =
        new AUAlignReworkWindow(wb()->reworkHost(), QStringLiteral("In-4"), QStringLiteral("In-3"));
    // Taken after the window is built, so that the later comparison covers only what the panel's
    // own actions add.
    const int opened = wb()->get_undoStack_Size();
    QVERIFY(window->undoStamp >= 0);
    window->show();
    AUAlignController* panel = window->auAlignController;
    panel->horizonShiftController->setInputText(line);
    QCOMPARE(panel->horizonShiftController->getHorizonPos(), 1000.0);
    panel->adjustBackgroundButton->click();
    QCOMPARE(panel->status(), QStringLiteral("done"));
    QCOMPARE(prompter()->messageCount(), 0);

    QVERIFY(!graph(QStringLiteral("In-4")));
    QCPGraph* left = graph(QStringLiteral("In-4`L"));
    QCPGraph* right = graph(QStringLiteral("In-4`R"));
    QVERIFY(left && right);
    // The cut point belongs to the right piece. The left one ends at key 149, whose value is still
    // 2500.
    QCOMPARE(keysOf(right).first(), 150.0);
    QCOMPARE(valuesOf(left).last(), 2500.0);
    const QVector<double> values = valuesOf(right);
    QVERIFY2(qFuzzyCompare(values.first(), 1000.0), qPrintable(QString::number(values.first())));
    // The lowest point keeps its level.
    QVERIFY(qFuzzyCompare(values.at(100) + 1, dip + 1));
    // Only the magnify panel stays in use, on the right piece.
    QVERIFY(!panel->magnifyController->isHidden());
    QCOMPARE(panel->magnifyController->get_MagnifyCurve(), QStringLiteral("In-4`R"));
    QCOMPARE(panel->magnifyController->input()->text(), QStringLiteral("1"));
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QWidget* w : {static_cast<QWidget*>(panel->curveShiftController.data()),
                       static_cast<QWidget*>(panel->horizonShiftController.data()),
                       static_cast<QWidget*>(panel->verticalShiftController.data()),
                       static_cast<QWidget*>(panel->alignButton),
                       static_cast<QWidget*>(panel->adjustBackgroundButton)})
        QVERIFY(!w->isEnabled());
    QVERIFY(panel->magnifyController->isEnabled());
    // Lines, Adjust Background and the split add no undo snapshot.
    QCOMPARE(wb()->get_undoStack_Size(), opened);
    // A level other than 0 would mean that undo had been paused without a matching resume.
    QCOMPARE(wb()->undo.pauseLevel(), 0);

    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    // The filter matches substrings, so a leftover In-4`L or In-4`R would also be listed and fail
    // the comparison.
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("In-4")), QStringList{"In-4"});
    closeAndDelete(nullptr);
}

void TestAUAlignRework::adjustBackgroundWithTheLevelOnTheLowestValueChangesNothing()
{
    axes(true);
    in4Profile(QStringLiteral("In-4"), 50000, 10000, 10);
    in4Profile(QStringLiteral("In-3"), 50000, 10000, 10);
    const QVector<double> before = valuesOf(graph(QStringLiteral("In-4")));
    AUAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("In-4"), QStringLiteral("In-3"));
    window.show();
    AUAlignController* panel = window.auAlignController;
    // With h on the lowest value, the line is log10(10 / 10) = 0 decades above it. The factor
    // would divide by that 0, so it is not finite and the panel must refuse.
    panel->horizonShiftController->setInputText(1); // h = 10, the lowest value
    panel->adjustBackgroundButton->click();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("factor is not a finite number; nothing changed"));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Neither `L nor `R is present: the refusal leaves the curve unsplit.
    QCOMPARE(curveNames(wb()), (QStringList{"In-4", "In-3"}));
    QCOMPARE(valuesOf(graph(QStringLiteral("In-4"))), before);
    QVERIFY(panel->adjustBackgroundButton->isEnabled());
    QVERIFY(panel->magnifyController->isHidden());
    window.vanishedSilently();
}

void TestAUAlignRework::alignLevelsOntoTheReferenceAndRefreshesTheInput()
{
    axes(true);
    in4Profile(QStringLiteral("In-4"), 1e5, 1000, 10);
    in4Profile(QStringLiteral("In-3"), 5e5, 1000, 10);
    AUAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("In-4"), QStringLiteral("In-3"));
    AUAlignController* panel = window.auAlignController;
    // log10(1e5) = 5, the peak of In-4 before aligning.
    QCOMPARE(panel->curveShiftController->input()->text(), QStringLiteral("5"));
    // Moved off 0 first, so that the check for a return to 0 after Align means something.
    panel->curveShiftController->slider()->setValue(30);
    panel->alignButton->click();
    QCOMPARE(panel->status(), QStringLiteral("done"));
    // The maxima 1e5 and 5e5: the whole curve times 5.
    // The slider's return to 0 puts the peak on the refreshed input, which
    // holds the position to 7 digits.
    QVERIFY(near(valuesOf(graph(QStringLiteral("In-4"))).at(100), 5e5, 1e-6));
    // Index 200 lies in the level region: 1000 * 5 = 5000. Together with the peak this shows that
    // the factor applies on both sides of the cut point.
    QVERIFY(near(valuesOf(graph(QStringLiteral("In-4"))).at(200), 5000.0, 1e-6));
    QCOMPARE(panel->curveShiftController->input()->text(),
             QString::number(std::log10(5e5), 'g', 7));
    QCOMPARE(panel->curveShiftController->slider()->value(), 0);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    window.vanishedSilently();
}

void TestAUAlignRework::continueMergesThePieces()
{
    axes(false);
    in4Profile(QStringLiteral("In-4"), 50000, 5000, 0);
    in4Profile(QStringLiteral("In-3"), 50000, 5000, 0);
    const int graphs = plot()->graphCount();
    auto* window =
        new AUAlignReworkWindow(wb()->reworkHost(), QStringLiteral("In-4"), QStringLiteral("In-3"));
    AUAlignController* panel = window->auAlignController;
    panel->horizonShiftController->setInputText(1000);
    // Calls the slot directly, so the split does not depend on the button or on the window being
    // shown.
    panel->button_AdjustBackground_clicked();
    QVERIFY(graph(QStringLiteral("In-4`R")));
    // Leaves the right piece with a pending magnify change, so that Continue has to merge a piece
    // that was altered after the split.
    panel->magnifyController->slider()->setValue(10);
    QSignalSpy following(window, &ReworkWindow::do_the_following);
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    QCOMPARE(curveNames(wb()), (QStringList{"In-4", "In-3"}));
    // 150 points from the left piece and 151 from the right: the merge neither drops nor doubles
    // the cut point.
    QCOMPARE(keysOf(graph(QStringLiteral("In-4"))).size(), 301);
    closeAndDelete(nullptr);
    // The lines and the working copies went with the panels.
    QCOMPARE(plot()->graphCount(), graphs);
}

void TestAUAlignRework::missingReworkCurve()
{
    axes(false);
    addCurve(wb(), QStringLiteral("In-3"), {0, 1}, {1, 2});
    {
        AUAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("In-4"),
                                   QStringLiteral("In-3"));
        // Without the curve the window builds no panel and no layout and reports nothing, so the
        // messages collected further down come from the standalone panel.
        QVERIFY(!window.auAlignController);
        QVERIFY(!window.layout());
        QVERIFY(window.controllers.isEmpty());
        QCOMPARE(window.size(), QSize(50, 50));
        QCOMPARE(prompter()->messageCount(), 0);
        window.vanishedSilently();
    }
    // The panel alone names what it misses.
    AUAlignController panel(wb()->reworkHost(), QStringLiteral("In-4"), QStringLiteral("In-3"));
    QStringList texts;
    for (const ScriptedPrompter::Call& call : prompter()->callsOf(QStringLiteral("message")))
        texts << call.title + QStringLiteral(": ") + call.text;
    // The order matters: the shift panel inside reports first, under its own name, and then the
    // align panel reports.
    QCOMPARE(texts, (QStringList{"Warning: ShiftController: cannot find In-4",
                                 "Warning: cannot find In-4"}));
}

void TestAUAlignRework::automaticIn4LeavesNoLine()
{
    axes(true);
    in4Profile(QStringLiteral("In-4"), 10000, 1000, 10);
    in4Profile(QStringLiteral("In-3"), 50000, 1000, 10);
    // Taken before the automatic run, so that a line or working copy left on the plot would raise
    // the later count.
    const int graphs = plot()->graphCount();
    QCOMPARE(wb()->doAtomicUnitAlign_forIn_4(wb(), QStringLiteral("In-4"), QStringLiteral("In-3")),
             QStringLiteral("done"));
    closeAndDelete(nullptr);
    QCOMPARE(plot()->graphCount(), graphs);
    QCOMPARE(curveNames(wb()), (QStringList{"In-4", "In-3"}));
    // Index 150 is the cut point. The peaks differ, 10000 against 50000, yet the level must end at
    // the 1000 it shares with the reference.
    QVERIFY(qFuzzyCompare(valuesOf(graph(QStringLiteral("In-4"))).at(150), 1000.0));
    QCOMPARE(prompter()->messageCount(), 0);
}

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestAUAlignRework)
#include "tst_aualignrework.moc"
