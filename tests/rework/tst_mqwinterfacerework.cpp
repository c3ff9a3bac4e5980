/*
 * Opens the MQW align and the interface align rework windows on a running workbench and checks
 * what they do to the chart. A test lays out the axes and some small curves, builds a window from
 * curve names, works its inputs and buttons, and then reads keys, visibility and signals back. The
 * workbench's plot is the shared state: windows and tests both reach the curves in it by name.
 * Graph counts and keys used for comparison are therefore taken before the step they are to judge.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/alignmentprocedures.h"
#include "features/featurealignment.h"
#include "plot/tessalineplot.h"
#include "rework/interfacealignreworkwindow.h"
#include "rework/magnifycontroller.h"
#include "rework/magnifysplitlinecontroller.h"
#include "rework/mqwalignreworkwindow.h"
#include "rework/shiftcontroller.h"
#include "rework/splitlinemagnifycontroller.h"
#include "support/alignsteps.h"
#include "support/alprofiles.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The MQW align rework window (its Auto Play only for "peak align by
// magnify", Continue without a merge) and the interface align rework window
// (the two curves alone, the magnify split-line panel's Align, Continue
// showing every curve again).
class TestMQWInterfaceRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestMQWInterfaceRework() : WorkbenchTest(cEngineer) {}

private slots:
    void mqwAlignHasNoAutoPlay();
    void mqwContinueLeavesThePieces();
    void peakAlignByMagnifyAutoPlays();
    void mqwWithoutItsCurvesIsEmpty();
    void interfaceAlignShowsTheTwoCurvesAndAligns();
    void interfaceAlignFinishedKeepsTheAlign();
    void interfaceAlignWithoutItsCurvesIsEmpty();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    // A missing line and a line without points both give -1, which cannot be mistaken for the 500
    // expected of the end line.
    static double lineKey(const QCPGraph* line)
    {
        return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : -1;
    }
    void axes()
    {
        plot()->xAxis->setScaleType(QCPAxis::stLinear);
        plot()->xAxis->setRange(0, 2000);
        // A logarithmic axis needs a range above zero, hence the lower end of 1.
        plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
        plot()->yAxis->setRange(1, 1e6);
    }
    // Only the second measurement is scaled by the argument; the first keeps the defaults. C-2
    // belongs to neither the Al nor the In series and serves to show whether a window hides other
    // curves and brings them back.
    void twoMeasurements(double deeper = 1.0)
    {
        axes();
        LayerStack stack;
        Measurement m;
        m.scale = deeper;
        addMeasurement(wb(), QStringLiteral("1"), stack, Measurement(), {"Al", "In"});
        addMeasurement(wb(), QStringLiteral("2"), stack, m, {"Al", "In"});
        addCurve(wb(), QStringLiteral("C-2"), {0, 10}, {5, 6});
    }
    // Called by the two tests whose window lacks a curve, before the window is built.
    void saveUndoTemp()
    {
        wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("undo_temp.txt"));
    }
};

void TestMQWInterfaceRework::mqwAlignHasNoAutoPlay()
{
    twoMeasurements();
    // The last argument names the align procedure. Left empty, it hides the Auto Play button, and
    // nothing follows "Auto Play: " in the button's text.
    auto* window = new MQWAlignReworkWindow(wb()->reworkHost(), QStringLiteral("In-2"),
                                            QStringLiteral("In-1"), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("MQW Align Rework Window - In-2"));
    QVERIFY(window->autoPlayButton->isHidden());
    QCOMPARE(window->autoPlayButton->text(), QStringLiteral("Auto Play: "));
    QCOMPARE(window->controllers.size(), 1);
    SplitLineMagnifyController* panel = window->splitLineMagnifyController;
    QVERIFY(!panel->originalScaleInput);
    QCOMPARE(panel->getShiftController()->getVerticalPos(), 0.0);
    // The two curves alone.
    QVERIFY(graph(QStringLiteral("In-2"))->visible());
    QVERIFY(graph(QStringLiteral("In-1"))->visible());
    QVERIFY(!graph(QStringLiteral("Al-2"))->visible());
    QVERIFY(!graph(QStringLiteral("C-2"))->visible());
    const QVector<double> keys = keysOf(graph(QStringLiteral("In-2")));
    // The button is hidden, so its slot is called directly. Without a procedure it must leave the
    // keys as they are.
    window->autoPlayClicked();
    QCOMPARE(keysOf(graph(QStringLiteral("In-2"))), keys);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestMQWInterfaceRework::mqwContinueLeavesThePieces()
{
    twoMeasurements();
    // Counted before the window adds its split line and copies, so that the count at the end shows
    // whether they were removed.
    const int graphs = plot()->graphCount();
    auto* window = new MQWAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-2"),
                                            QStringLiteral("Al-1"), QString());
    // Al-2 brings the In series into view.
    QVERIFY(graph(QStringLiteral("In-2"))->visible());
    QVERIFY(graph(QStringLiteral("In-1"))->visible());
    QVERIFY(!graph(QStringLiteral("C-2"))->visible());
    SplitLineMagnifyController* panel = window->splitLineMagnifyController;
    panel->set_SplitLinePos(500);
    MagnifyController* magnify = panel->getMagnifyController();
    magnify->input()->setText(QStringLiteral("1.1"));
    // The panel acts on editingFinished, which setText() does not emit.
    emit magnify->input()->editingFinished();
    QCOMPARE(panel->originalScaleValueLabel->text(), QStringLiteral("1.1"));
    // Taken after the stretch by 1.1 and before the cut, as this is the state the pieces must add
    // up to.
    const QVector<double> stretched = keysOf(graph(QStringLiteral("Al-2")));
    wb()->splitGroupGraph_by_line(graph(QStringLiteral("Al-2")), 1000);
    QSignalSpy following(window, &ReworkWindow::do_the_following);
    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    window->continueButton->click();
    // Continue announces do_the_following only. rework_finished belongs to the Finished button,
    // and a merge that hangs on it must not happen here.
    QCOMPARE(following.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(graph(QStringLiteral("Al-2`L")) && graph(QStringLiteral("Al-2`R")));
    QVERIFY(graph(QStringLiteral("C-2"))->visible());
    closeAndDelete(nullptr);
    // The left piece followed by the right one must give the stretched keys again, so the cut
    // neither loses nor doubles a point, and closing the window does not undo the stretch.
    QVector<double> pieces = keysOf(graph(QStringLiteral("Al-2`L")));
    pieces += keysOf(graph(QStringLiteral("Al-2`R")));
    QCOMPARE(pieces, stretched);
    // The split line and the magnify panel's copies went with the window.
    QCOMPARE(plot()->graphCount(), graphs + 2);
}

void TestMQWInterfaceRework::peakAlignByMagnifyAutoPlays()
{
    twoMeasurements(1.05);
    auto* window =
        new MQWAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-2"), QStringLiteral("Al-1"),
                                 QStringLiteral("peak align by magnify"));
    QVERIFY(!window->autoPlayButton->isHidden());
    QCOMPARE(window->autoPlayButton->text(), QStringLiteral("Auto Play: peak align by magnify"));
    AlignmentProcedures& procedures = wb()->featureAlignment().procedures();
    // The curve is looked up by name on each call, so no pointer is held across the Auto Play.
    const auto centre = [&](const QString& name) {
        QCPGraph* curve = graph(name);
        return procedures.getCenter_of_HHW(curve, procedures.get_Al_threshold(curve), 1, 300);
    };
    // The second measurement's Al centre starts near 787.5, well away from the first one's. This
    // makes the match within 3 after the play a real result of the play.
    QVERIFY(std::abs(centre(QStringLiteral("Al-2")) - 750 * 1.05) < 3);
    window->autoPlayButton->click();
    QVERIFY2(std::abs(centre(QStringLiteral("Al-2")) - centre(QStringLiteral("Al-1"))) < 3,
             qPrintable(QString::number(centre(QStringLiteral("Al-2")))));
    // The group goes along.
    QCOMPARE(keysOf(graph(QStringLiteral("In-2"))), keysOf(graph(QStringLiteral("Al-2"))));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestMQWInterfaceRework::mqwWithoutItsCurvesIsEmpty()
{
    twoMeasurements();
    saveUndoTemp();
    // In-9 does not exist. Even with a procedure named, the window gets no layout and no
    // controllers, and it leaves the other curves showing.
    auto* window =
        new MQWAlignReworkWindow(wb()->reworkHost(), QStringLiteral("In-2"), QStringLiteral("In-9"),
                                 QStringLiteral("peak align by magnify"));
    QVERIFY(!window->layout());
    QVERIFY(window->controllers.isEmpty());
    QVERIFY(graph(QStringLiteral("C-2"))->visible());
    // An empty window must still report its closing, once, so that whoever waits for it can go on.
    QSignalSpy closed(window, &ReworkWindow::reworkWindow_closed);
    closeAndDelete(window);
    QCOMPARE(closed.count(), 1);
}

void TestMQWInterfaceRework::interfaceAlignShowsTheTwoCurvesAndAligns()
{
    axes();
    // Al-3 ends at 500 (its first point at or right of 200 is 201), In-3 at 400.
    QVector<double> alKeys, inKeys;
    // Odd keys 1 to 499 make 250 points, and the 500 added after them is the last of 251. The key
    // at index i is 2i + 1, which gives the 201 at index 100 used below.
    for (int k = 1; k < 500; k += 2)
        alKeys.append(k);
    alKeys.append(500);
    for (int k = 0; k <= 400; k += 2)
        inKeys.append(k);
    QCPGraph* al =
        addCurve(wb(), QStringLiteral("Al-3"), alKeys, QVector<double>(alKeys.size(), 1e4));
    QCPGraph* in =
        addCurve(wb(), QStringLiteral("In-3"), inKeys, QVector<double>(inKeys.size(), 10));
    // Al-3 and In-3 form a group without Al-2, so what is done to Al-3 must reach In-3 while In-3
    // itself is hidden.
    groupCurves(wb(), {al, in});
    addCurve(wb(), QStringLiteral("Al-2"), {0, 600}, {10, 10});
    addCurve(wb(), QStringLiteral("C-3"), {0, 600}, {10, 10});
    const int graphs = plot()->graphCount();

    auto* window = new InterfaceAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                                  QStringLiteral("Al-2"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Interface Align Rework Window - Al-3"));
    QVERIFY(al->visible() && graph(QStringLiteral("Al-2"))->visible());
    QVERIFY(!in->visible() && !graph(QStringLiteral("C-3"))->visible());
    MagnifySplitLineController* panel = window->magnifySplitLineController;
    QCOMPARE(window->controllers.size(), 1);
    // The end line marks where Al-3 ended when the window opened. Align brings the curve's end
    // back to this key.
    QCOMPARE(lineKey(panel->getEndLine()), 500.0);

    // The magnify panel stretches the group about 0 by 1.12: it ends at 560.
    panel->magnifyController->input()->setText(QStringLiteral("1.12"));
    emit panel->magnifyController->input()->editingFinished();
    QVERIFY(qFuzzyCompare(keysOf(al).last(), 560.0));
    QVERIFY(qFuzzyCompare(keysOf(al).at(100), 201 * 1.12));
    // Both sets of keys are taken after the magnification, since Align works from the stretched
    // curves.
    const QVector<double> alBefore = keysOf(al);
    const QVector<double> inBefore = keysOf(in);
    // Align from 200: Al-3's first point at or right of it is now 179 x 1.12.
    panel->shiftController->setVerticalPos(200);
    panel->alignButton->click();
    // 177 x 1.12 = 198.24 lies left of the line and 179 x 1.12 = 200.48 right of it. 179 is at
    // index 89, as 2 x 89 + 1 = 179.
    const double e = 179 * 1.12;
    QCOMPARE(alBefore.at(89), e);
    // The part from e on is scaled about e so that 560 lands on 500: 299.52 / 359.52, about 0.833.
    // Points before e, such as index 88, stay put.
    const double factor = (500 - e) / (560 - e);
    const QVector<double> alAfter = keysOf(al);
    QCOMPARE(alAfter.at(88), alBefore.at(88));
    for (int i = 89; i < alAfter.size(); ++i)
        QVERIFY(qFuzzyCompare(alAfter.at(i), e + (alBefore.at(i) - e) * factor));
    QVERIFY(qFuzzyCompare(alAfter.last(), 500.0));
    // In-3 about its own first point at or right of the line.
    const int inFirst =
        int(std::lower_bound(inBefore.cbegin(), inBefore.cend(), 200.0) - inBefore.cbegin());
    QVERIFY(
        qFuzzyCompare(keysOf(in).last(),
                      inBefore.at(inFirst) + (inBefore.last() - inBefore.at(inFirst)) * factor));
    QCOMPARE(prompter()->messageCount(), 0);

    QSignalSpy following(window, &ReworkWindow::do_the_following);
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    QVERIFY(in->visible() && graph(QStringLiteral("C-3"))->visible());
    closeAndDelete(nullptr);
    // The end line, the split line and the copies are gone.
    QCOMPARE(plot()->graphCount(), graphs);
    QVERIFY(qFuzzyCompare(keysOf(al).last(), 500.0));
}

void TestMQWInterfaceRework::interfaceAlignFinishedKeepsTheAlign()
{
    axes();
    QVector<double> keys;
    // The 501 keys equal their own index, so index 200 below means key 200 before the
    // magnification.
    for (int k = 0; k <= 500; ++k)
        keys.append(k);
    QCPGraph* al = addCurve(wb(), QStringLiteral("Al-3"), keys, QVector<double>(keys.size(), 1e4),
                            QColor(200, 0, 0));
    addCurve(wb(), QStringLiteral("Al-2"), {0, 600}, {10, 10});
    auto* window = new InterfaceAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                                  QStringLiteral("Al-2"));
    MagnifySplitLineController* panel = window->magnifySplitLineController;
    panel->magnifyController->input()->setText(QStringLiteral("0.8"));
    emit panel->magnifyController->input()->editingFinished();
    QVERIFY(qFuzzyCompare(keysOf(al).last(), 400.0));
    // From 100 (125 x 0.8) on by (500 - 100) / (400 - 100).
    panel->shiftController->setVerticalPos(100);
    panel->alignButton->click();
    QVERIFY(qFuzzyCompare(keysOf(al).last(), 500.0));
    // Key 200 became 160 and goes to 100 + 60 x 4/3 = 180. Index 124, at 99.2, is left of the line
    // and keeps its place.
    QVERIFY(qFuzzyCompare(keysOf(al).at(200), 100 + (160 - 100) * 4.0 / 3));
    QCOMPARE(keysOf(al).at(124), 124 * 0.8);
    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    closeAndDelete(nullptr);
    // Read again after closing: the Finished button keeps the aligned keys.
    QVERIFY(qFuzzyCompare(keysOf(al).last(), 500.0));
    // The typed magnification's drag colour went with the panel.
    QCOMPARE(al->pen().color(), QColor(200, 0, 0));
}

void TestMQWInterfaceRework::interfaceAlignWithoutItsCurvesIsEmpty()
{
    axes();
    addCurve(wb(), QStringLiteral("Al-3"), {0, 10}, {1, 2});
    saveUndoTemp();
    // Al-2, the reference, is missing. The window then builds no panel or layout, and it shows no
    // message.
    auto* window = new InterfaceAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-3"),
                                                  QStringLiteral("Al-2"));
    QVERIFY(!window->magnifySplitLineController);
    QVERIFY(!window->layout());
    QCOMPARE(prompter()->messageCount(), 0);
    QSignalSpy closed(window, &ReworkWindow::reworkWindow_closed);
    closeAndDelete(window);
    QCOMPARE(closed.count(), 1);
}

// Supplies main() for the widget tests; the moc output follows because the test class is defined
// in this source file.
QTEST_MAIN(TestMQWInterfaceRework)
#include "tst_mqwinterfacerework.moc"
