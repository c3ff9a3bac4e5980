/*
 * Builds the panels on a real workbench window and checks the chart after typing, sliding and
 * clicking. In the split line panel the input plus the slider's offset gives the position, which
 * the label shows and the line takes. In the split-line magnify panel the line's position passes
 * to the magnify controller as the place from which it stretches, and moving the line adds the
 * current magnification to the accumulated scale. Tests finish by closing the panel and calling
 * closeAndDelete, since closing removes the line at once while the panel object lives on until it
 * is deleted.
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
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/magnifycontroller.h"
#include "rework/magnifysplitlinecontroller.h"
#include "rework/shiftcontroller.h"
#include "rework/splitlinecontroller.h"
#include "rework/splitlinemagnifycontroller.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The split line panel (its line placed from the input and the slider, the
// stamps and cut points it takes only at its exact position, its line gone
// when it closes), the split-line magnify panel with its accumulated scale
// and original-scale input, and the magnify split-line panel's Align back
// to the end line.
class TestSplitLinePanels : public WorkbenchTest
{
    Q_OBJECT
public:
    TestSplitLinePanels() : WorkbenchTest(cEngineer) {}

private slots:
    void setSplitLinePosReturnsTheSliderToZero();
    void sliderOffsetsTheInput();
    void positionsShowSixDigits();
    void stampAndCutPointOnlyAtTheExactPosition();
    void lineAtACutPointOfACurve();
    void negativePositionLeavesNoLine();
    void closingTakesTheLineOff();
    void splitForwardsTheLine();

    void splitLineMagnifyAccumulatesTheScale();
    void originalScaleInputSetsTheTotal();
    void originalScaleInputRefusesNoStretch_data();
    void originalScaleInputRefusesNoStretch();
    void splitLineMagnifyWithoutTheCurve();
    void closingTheSplitLineMagnifyPanelTakesItsLineOff();

    void magnifySplitLineAlignBackToTheEndLine();
    void magnifySplitLineAlignRefusesAFoldingStretch();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    // The first point's key is the position of a vertical line. -1 covers both a missing line and
    // one without points; no line is expected at a negative position, so the two cannot be
    // confused.
    static double lineKey(const QCPGraph* line)
    {
        return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : -1;
    }
    // Sends editingFinished by hand, because setText does not; this also works on a read-only
    // input.
    static void enter(QLineEdit* input, const QString& text)
    {
        input->setText(text);
        emit input->editingFinished();
    }
    // A curve every 1 nm from 0 to `last`.
    QCPGraph* evenCurve(const QString& name, int last)
    {
        QVector<double> keys, values;
        // A point's index equals its key here, so a cut index can be read directly as a position.
        for (int k = 0; k <= last; ++k) {
            keys.append(k);
            values.append(1e17 + k);
        }
        return addCurve(wb(), name, keys, values, QColor(200, 0, 0));
    }
};

void TestSplitLinePanels::setSplitLinePosReturnsTheSliderToZero()
{
    auto* panel = new SplitLineController(wb()->reworkHost(), 2, QStringLiteral("Al-3"),
                                          QStringLiteral("vertical"));
    QCOMPARE(panel->controllerName, QStringLiteral("Line 2"));
    QCOMPARE(panel->lineLabel->text(), QStringLiteral("Line 2"));
    QVERIFY(panel->splitButton->isHidden());
    QCOMPARE(panel->posSlider->minimum(), -50);
    QCOMPARE(panel->posSlider->maximum(), 50);
    // The slider counts from a starting position of 0, so 30 steps show as 30.
    panel->posSlider->setValue(30);
    QCOMPARE(panel->posLabel->text(), QStringLiteral("30"));
    // Setting a position also clears the slider's offset; if the 30 were kept, the line would
    // stand at 42.5.
    panel->setSplitLinePos(12.5);
    QCOMPARE(panel->posSlider->value(), 0);
    QCOMPARE(panel->posInput->text(), QStringLiteral("12.5"));
    QCOMPARE(panel->posLabel->text(), QStringLiteral("12.5"));
    QCOMPARE(lineKey(panel->getSplitLine()), 12.5);
    QCOMPARE(panel->getSplitLine()->pen().color(), QColor(0, 204, 255));
    // The line is a graph on the chart like the curves, yet it has to stay out of the list of
    // curve names.
    QVERIFY(!curveNames(wb()).contains(panel->getSplitLine()->name()));
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::sliderOffsetsTheInput()
{
    auto* panel = new SplitLineController(wb()->reworkHost(), 1, QStringLiteral("Al-3"),
                                          QStringLiteral("vertical"));
    enter(panel->posInput, QStringLiteral("100"));
    QCOMPARE(lineKey(panel->getSplitLine()), 100.0);
    // The position is the sum of both widgets: 100 - 50 = 50. The input keeps its 100 as the base.
    panel->posSlider->setValue(-50);
    QCOMPARE(panel->posLabel->text(), QStringLiteral("50"));
    QCOMPARE(panel->getSplitLinePos(), QStringLiteral("50"));
    QCOMPARE(lineKey(panel->getSplitLine()), 50.0);
    // Enter takes the input again with the slider back at 0.
    enter(panel->posInput, QStringLiteral("100"));
    QCOMPARE(panel->posSlider->value(), 0);
    QCOMPARE(lineKey(panel->getSplitLine()), 100.0);
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::positionsShowSixDigits()
{
    auto* panel = new SplitLineController(wb()->reworkHost(), 1, QStringLiteral("Al-3"),
                                          QStringLiteral("vertical"));
    panel->setSplitLinePos(1234567.8);
    QCOMPARE(panel->posInput->text(), QStringLiteral("1.23457e+06"));
    QCOMPARE(panel->posLabel->text(), QStringLiteral("1.23457e+06"));
    // The line takes the position as it is shown, with six digits, so it stands at 1234570 and not
    // at the 1234567.8 passed in. Comparisons with the exact position have to allow for this.
    QCOMPARE(lineKey(panel->getSplitLine()), 1234570.0);
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::stampAndCutPointOnlyAtTheExactPosition()
{
    evenCurve(QStringLiteral("Al-3"), 100);
    auto* panel = new SplitLineController(wb()->reworkHost(), 1, QStringLiteral("Al-3"),
                                          QStringLiteral("vertical"));
    panel->setSplitLinePos(50);
    // -1 means that no cut point has been recorded yet.
    QCOMPARE(panel->get_cutPoint_index(), -1);
    // The position tells which line a stamp is meant for. 50.0001 is not this line's 50, so the
    // stamp keeps its starting value of -100.
    panel->set_undoStamp(50.0001, 9);
    QCOMPARE(panel->undoStamp, -100);
    panel->set_undoStamp(50.0, 7);
    QCOMPARE(panel->undoStamp, 7);
    // Cut indices follow the same rule: one sent for 49 is ignored, one for 50 is stored.
    panel->record_CutPointIndex(49.0, 12);
    QCOMPARE(panel->get_cutPoint_index(), -1);
    panel->record_CutPointIndex(50.0, 12);
    QCOMPARE(panel->get_cutPoint_index(), 12);
    // From the curve: the 50 points left of the line.
    panel->record_CutPointIndex();
    // Without arguments the index is counted on the curve: keys 0 to 49 lie left of the line,
    // which gives 50 and replaces the 12.
    QCOMPARE(panel->get_cutPoint_index(), 50);
    // The main window's signal reaches the line at its position.
    connect(wb()->workbenchSignals(), &WorkbenchSignals::peakSplit_undoStamp, panel,
            qOverload<double, int>(&SplitLineController::set_undoStamp));
    // The signal carries the position and the stamp, so several lines can listen and the one at 50
    // takes it. Its stamp goes from 7 to 3.
    emit wb()->workbenchSignals()->peakSplit_undoStamp(50.0, 3);
    QCOMPARE(panel->undoStamp, 3);
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::lineAtACutPointOfACurve()
{
    addCurve(wb(), QStringLiteral("Al-3"), {10, 20.5, 31, 40}, {1, 2, 3, 4});
    auto* panel = new SplitLineController(wb()->reworkHost(), 1, QStringLiteral("Al-3"),
                                          QStringLiteral("vertical"));
    // This overload takes a curve's name and a point index and looks the key up: index 2 of 10,
    // 20.5, 31, 40 is 31.
    panel->setSplitLinePos(QStringLiteral("Al-3"), 2);
    QCOMPARE(panel->getSplitLinePos(), QStringLiteral("31"));
    QCOMPARE(lineKey(panel->getSplitLine()), 31.0);
    // Beyond the last point: depth 0.
    panel->setSplitLinePos(QStringLiteral("Al-3"), 9);
    // Index 9 is past the four points. The line goes to 0 and is not removed, unlike with a curve
    // that is missing.
    QCOMPARE(lineKey(panel->getSplitLine()), 0.0);
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::negativePositionLeavesNoLine()
{
    const int graphs = plot()->graphCount();
    auto* panel = new SplitLineController(wb()->reworkHost(), 1, QStringLiteral("Al-3"),
                                          QStringLiteral("vertical"));
    panel->setSplitLinePos(40);
    // The graph count shows whether a line exists: one more than before with a line, the same
    // without.
    QCOMPARE(plot()->graphCount(), graphs + 1);
    // A curve that is not on the chart gives -1: no line, and the old one is gone.
    panel->setSplitLinePos(QStringLiteral("Nope-1"), 3);
    QCOMPARE(panel->posInput->text(), QStringLiteral("-1"));
    QCOMPARE(panel->getSplitLinePos(), QStringLiteral("-1"));
    QVERIFY(!panel->getSplitLine());
    QCOMPARE(plot()->graphCount(), graphs);
    // 0 still counts as a position and brings a line back; the negative value is what leaves none.
    panel->setSplitLinePos(0);
    QCOMPARE(lineKey(panel->getSplitLine()), 0.0);
    QCOMPARE(plot()->graphCount(), graphs + 1);
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::closingTakesTheLineOff()
{
    const int graphs = plot()->graphCount();
    // A QPointer, because the test still uses the panel after close and checks at the end that it
    // was deleted.
    QPointer<SplitLineController> panel = new SplitLineController(
        wb()->reworkHost(), 1, QStringLiteral("Al-3"), QStringLiteral("vertical"));
    panel->setSplitLinePos(75);
    QPointer<QCPGraph> line = panel->getSplitLine();
    QVERIFY(line);
    // close removes the line, but the panel object remains, so calls that arrive afterwards have
    // to cope without a line.
    panel->close();
    QVERIFY(!line);
    QCOMPARE(plot()->graphCount(), graphs);
    // Later calls change only the input.
    panel->setSplitLinePos(90);
    QCOMPARE(panel->posInput->text(), QStringLiteral("90"));
    // The label stays at the last position the line had, 75, although the input already reads 90.
    QCOMPARE(panel->posLabel->text(), QStringLiteral("75"));
    panel->posSlider->setValue(10);
    QCOMPARE(panel->posLabel->text(), QStringLiteral("75"));
    QCOMPARE(plot()->graphCount(), graphs);
    closeAndDelete(nullptr);
    QVERIFY(!panel);
}

void TestSplitLinePanels::splitForwardsTheLine()
{
    evenCurve(QStringLiteral("Al-3"), 100);
    auto* panel = new SplitLineController(wb()->reworkHost(), 1, QStringLiteral("Al-3"),
                                          QStringLiteral("vertical"));
    panel->setSplitLinePos(40);
    // The spy stores the signal's argument in a QVariant, which needs the pointer type registered.
    qRegisterMetaType<QCPGraph*>();
    QSignalSpy forwarded(panel, &SplitLineController::splitButtonClicked_ForwardingSplitLine);
    panel->splitButton->click();
    // The click records the cut point itself: 40 points, keys 0 to 39, lie left of the line.
    QCOMPARE(panel->get_cutPoint_index(), 40);
    QCOMPARE(forwarded.count(), 1);
    // The line is passed on as a pointer and still exists after the split; the panel goes on
    // owning it until it is closed.
    QCOMPARE(forwarded.first().at(0).value<QCPGraph*>(), panel->getSplitLine());
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3`L"))).last(), 39.0);
    // The point exactly on the line belongs to the right part: the left one ends at 39 and the
    // right one starts at 40.
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3`R"))).first(), 40.0);
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::splitLineMagnifyAccumulatesTheScale()
{
    evenCurve(QStringLiteral("Al-3"), 1000);
    auto* panel = new SplitLineMagnifyController(wb()->reworkHost(), QStringLiteral("Al-3"), false);
    // With false as the last argument the panel has no field for the total scale, so the pointer
    // is null and the magnification is typed directly.
    QVERIFY(!panel->originalScaleInput);
    QCOMPARE(panel->originalScaleValueLabel->text(), QStringLiteral("1"));
    MagnifyController* magnify = panel->getMagnifyController();
    QVERIFY(!magnify->input()->isReadOnly());
    panel->set_SplitLinePos(100);
    QCOMPARE(panel->getShiftController()->getVerticalPos(), 100.0);
    // Moving the line has to move the magnifier's effectLine too, or the stretch would start at
    // the old place.
    QCOMPARE(magnify->effectLine, 100.0);
    enter(magnify->input(), QStringLiteral("1.2"));
    QCOMPARE(panel->originalScaleValueLabel->text(), QStringLiteral("1.2"));
    // The magnification acts from the line to the right.
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3"))).at(99), 99.0);
    // Key 200 is 100 right of the line: 100 + 100 * 1.2 = 220. Key 99 is left of it and stays.
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3"))).at(200), 100 + 100 * 1.2);
    panel->set_SplitLinePos(300);
    // Moving the line adds the 1.2 to the total and puts the magnification back to 1, so the next
    // one starts afresh.
    QCOMPARE(panel->scaleValue(), 1.2);
    QCOMPARE(magnify->input()->text(), QStringLiteral("1"));
    enter(magnify->input(), QStringLiteral("1.1"));
    // Scales multiply: 1.2 * 1.1 = 1.32.
    QCOMPARE(panel->originalScaleValueLabel->text(), QStringLiteral("1.32"));
    // Recorded for the split positions, against the curve's copies.
    QCOMPARE(magnify->anchorsAlignHistory().value(QStringLiteral("Al-3")).value(100), 1.2);
    QVERIFY(qFuzzyCompare(magnify->anchorsAlignHistory().value(QStringLiteral("Al-3")).value(300),
                          1.32));
    // A typed magnification leaves the drag colour; closing brings the curve's own back.
    QCOMPARE(graph(QStringLiteral("Al-3"))->pen().color(), QColor(55, 255, 255));
    panel->close();
    QCOMPARE(graph(QStringLiteral("Al-3"))->pen().color(), QColor(200, 0, 0));
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::originalScaleInputSetsTheTotal()
{
    evenCurve(QStringLiteral("Al-3"), 1000);
    auto* panel = new SplitLineMagnifyController(wb()->reworkHost(), QStringLiteral("Al-3"), true);
    MagnifyController* magnify = panel->getMagnifyController();
    // With the total as the field to type in, the magnification is read-only for the user; the
    // setText calls below still get through.
    QVERIFY(magnify->input()->isReadOnly());
    QCOMPARE(panel->originalScaleInput->text(), QStringLiteral("1"));
    QCOMPARE(panel->setOriginalScaleLabel->text(), QStringLiteral("set original scale value: "));
    panel->set_SplitLinePos(100);
    enter(magnify->input(), QStringLiteral("1.2"));
    panel->set_SplitLinePos(300);
    enter(magnify->input(), QStringLiteral("1.1"));
    // Setting the line to the same place again adds the 1.1 to the total and returns the
    // magnification to 1.
    panel->set_SplitLinePos(300);
    QVERIFY(qFuzzyCompare(panel->scaleValue(), 1.32));
    // Read before the total is typed, as the expected keys are worked out from these.
    const QVector<double> copies = keysOf(magnify->originalGroupCopies().first());

    QSignalSpy steps(magnify->slider(), &QSlider::valueChanged);
    enter(panel->originalScaleInput, QStringLiteral("1.5"));
    QCOMPARE(steps.count(), 2);
    // Slider steps are thousandths away from 1. The first step matches a return to a total of 1: 1
    // / 1.32 = 0.7576, or -242. The second leads to the typed total: 1.5 / 1.32 = 1.1364, or 136.
    QCOMPARE(steps.at(0).at(0).toInt(), -242);
    QCOMPARE(steps.at(1).at(0).toInt(), 136);
    QCOMPARE(magnify->input()->text(), QStringLiteral("1"));
    // The label shows the 1.5 as typed, not 1.32 * 1.136 = 1.49952, which the whole slider steps
    // amount to.
    QCOMPARE(panel->originalScaleValueLabel->text(), QStringLiteral("1.5"));
    // 1.136 relative to the copies, about the line at 300.
    const QVector<double> keys = keysOf(graph(QStringLiteral("Al-3")));
    QCOMPARE(keys.size(), copies.size());
    // The first point at or right of the line. Earlier stretches have moved the keys, so the index
    // has to be searched for.
    const int at = int(std::lower_bound(copies.cbegin(), copies.cend(), 300.0) - copies.cbegin());
    QCOMPARE(keys.at(at - 1), copies.at(at - 1));
    QVERIFY(qFuzzyCompare(keys.last(), 300 + (copies.last() - 300) * 1.136));
    panel->close();
    closeAndDelete(nullptr);
}

// None of these gives a usable factor: 0 would collapse the curve onto the line, a negative number
// would mirror it, and the other two are not finite numbers.
void TestSplitLinePanels::originalScaleInputRefusesNoStretch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1.5";
    QTest::newRow("no number") << "abc";
    QTest::newRow("infinite") << "inf";
}

void TestSplitLinePanels::originalScaleInputRefusesNoStretch()
{
    QFETCH(QString, typed);
    evenCurve(QStringLiteral("Al-3"), 1000);
    auto* panel = new SplitLineMagnifyController(wb()->reworkHost(), QStringLiteral("Al-3"), true);
    panel->set_SplitLinePos(100);
    enter(panel->getMagnifyController()->input(), QStringLiteral("1.2"));
    const QVector<double> before = keysOf(graph(QStringLiteral("Al-3")));
    // A refused entry moves no point, and the field returns from the typed text to the total in
    // force, 1.2.
    enter(panel->originalScaleInput, typed);
    QCOMPARE(keysOf(graph(QStringLiteral("Al-3"))), before);
    QCOMPARE(panel->originalScaleValueLabel->text(), QStringLiteral("1.2"));
    QCOMPARE(panel->originalScaleInput->text(), QStringLiteral("1.2"));
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::splitLineMagnifyWithoutTheCurve()
{
    auto* panel = new SplitLineMagnifyController(wb()->reworkHost(), QStringLiteral("Al-3"), false);
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("cannot find reworkCurve"));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Without the curve neither inner controller is built, so both getters return null, and
    // isLine_in_Curve has to answer without them.
    QVERIFY(!panel->getShiftController());
    QVERIFY(!panel->getMagnifyController());
    QVERIFY(!panel->isLine_in_Curve());
    panel->close();
    closeAndDelete(nullptr);
}

void TestSplitLinePanels::closingTheSplitLineMagnifyPanelTakesItsLineOff()
{
    evenCurve(QStringLiteral("Al-3"), 1000);
    // Counted after the curve was added but before the panel exists, so the panel's line and
    // copies both have to be gone for the number to match.
    const int graphs = plot()->graphCount();
    auto* panel = new SplitLineMagnifyController(wb()->reworkHost(), QStringLiteral("Al-3"), false);
    QPointer<QCPGraph> line = panel->getShiftController()->getVerticalLine();
    QVERIFY(line);
    panel->close();
    QVERIFY(!line);
    closeAndDelete(nullptr);
    // The magnify panel's copies went with it.
    QCOMPARE(plot()->graphCount(), graphs);
}

void TestSplitLinePanels::magnifySplitLineAlignBackToTheEndLine()
{
    // The group ends at 500; the first point at or right of 200 is 201.
    QVector<double> alKeys, alValues, inKeys, inValues;
    // Odd keys 1 to 499 and then 500: index 99 is 199 and index 100 is 201, so a line at 200 falls
    // between two points. The partner's even keys have a point exactly on it.
    for (int k = 1; k < 500; k += 2) {
        alKeys.append(k);
        alValues.append(1e4);
    }
    alKeys.append(500);
    alValues.append(1e4);
    for (int k = 0; k <= 400; k += 2) {
        inKeys.append(k);
        inValues.append(10);
    }
    QCPGraph* al = addCurve(wb(), QStringLiteral("Al-3"), alKeys, alValues);
    QCPGraph* in = addCurve(wb(), QStringLiteral("In-3"), inKeys, inValues);
    groupCurves(wb(), {al, in});
    const int graphs = plot()->graphCount();

    auto* panel = new MagnifySplitLineController(wb()->reworkHost(), al);
    QPointer<QCPGraph> endLine = panel->getEndLine();
    // The end line marks where the group ended when the panel was built, and Align later brings
    // the end back to it.
    QCOMPARE(lineKey(endLine), 500.0);
    QCOMPARE(panel->alignButton->text(), QStringLiteral("Align"));
    QVERIFY(panel->magnifyController);
    // Stretched meanwhile from 201 on: the group now ends at 560.
    wb()->scaleGroupCurve_in_xAxis(al, 1.0, 299.0 / 359.0, 201);
    // The new scale of 299 / 359 spreads the 299 between 201 and 500 over 359: 201 + 359 = 560.
    QVERIFY(qFuzzyCompare(keysOf(al).last(), 560.0));
    // Taken after that stretch, so it holds the partner's keys as Align will find them.
    const QVector<double> inBefore = keysOf(in);
    panel->shiftController->setVerticalPos(200);
    panel->alignButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    // The factor is measured from 201, the curve's first point right of the line, and not from the
    // line at 200: 299 / 359, about 0.833.
    const double factor = (500.0 - 201.0) / (560.0 - 201.0);
    const QVector<double> alAfter = keysOf(al);
    QCOMPARE(alAfter.at(99), 199.0);
    QCOMPARE(alAfter.at(100), 201.0);
    QVERIFY(qFuzzyCompare(alAfter.last(), 500.0));
    // Every member about its own first point at or right of the line.
    const QVector<double> inAfter = keysOf(in);
    for (int i = 0; i < inAfter.size(); ++i) {
        // The partner uses the same factor but turns about its own point at 200, so the fixed
        // points of the two curves differ by 1.
        const double expected =
            inBefore.at(i) < 200 ? inBefore.at(i) : 200 + (inBefore.at(i) - 200) * factor;
        QVERIFY2(qFuzzyCompare(inAfter.at(i), expected), qPrintable(QString::number(i)));
    }
    panel->close();
    // The end line goes within close, before the panel is deleted.
    QVERIFY(!endLine);
    closeAndDelete(nullptr);
    QCOMPARE(plot()->graphCount(), graphs);
}

void TestSplitLinePanels::magnifySplitLineAlignRefusesAFoldingStretch()
{
    QCPGraph* al = evenCurve(QStringLiteral("Al-3"), 500);
    auto* panel = new MagnifySplitLineController(wb()->reworkHost(), al);
    // The line right of the end line: the stretch would turn the group round.
    panel->shiftController->setVerticalPos(500);
    const QVector<double> before = keysOf(al);
    panel->alignButton->click();
    // Keys are compared exactly: the refusal has to come before any point is moved.
    QCOMPARE(keysOf(al), before);
    QCOMPARE(prompter()->messageCount(), 1);
    // Compared with the controller's own constant, so the wording is kept in one place.
    QCOMPARE(prompter()->lastMessage().text, MagnifySplitLineController::cannotAlignMessage);
    panel->close();
    closeAndDelete(nullptr);
}

QTEST_MAIN(TestSplitLinePanels)
#include "tst_splitlinepanels.moc"
