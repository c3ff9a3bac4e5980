/*
 * Drives the whole fine-tuning window on a fake host and checks what a user would see: line
 * positions, input texts, messages, curve keys and colours. A test first fills the plot with
 * curves, then opens the window on them, because the window looks its curves up by name while it
 * is built. Typed values go in through the line edits' finished signal, pass through the line and
 * magnify controllers, and are read back both from those controllers and from the curves in the
 * host's store. Messages end up in the scripted prompter, so a test can count them instead of
 * being stopped by a dialog.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "chart/curvestore.h"
#include "plot/tessalineplot.h"
#include "rework/curveselectorrow.h"
#include "rework/localfinetuningcontroller.h"
#include "rework/localfinetuningreworkwindow.h"
#include "rework/magnifycontroller.h"
#include "rework/shiftcontroller.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/fakereworkhost.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// The local fine-tuning rework: the selector row, the three lines at 0, 300
// and 400, the magnify panel between them, the in-between line following
// the scale, the repairs of the line order with their messages, and the
// refused scales that leave the curves as they were; on the rework host's
// bare chart.
class TestLocalFineTuningRework : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a new environment and a new host, so no curve, message or setting carries
    // over. The host is built second and taken down first, and so lives entirely within the
    // environment.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeReworkHost>();
    }
    void cleanup()
    {
        m_host.reset();
        m_env.reset();
    }
    void openingPlacesTheLines();
    void scaleTooBigIsRefused();
    void scaleMovesTheInbetweenLineAndTheCurve();
    void startLinePastTheInbetweenLine();
    void totalScaleAcrossALineMove();
    void reworkSelectorRenamesOnlyTheLabel();
    void continueShowsEveryCurveAndTakesTheLinesAway();
    void missingCurveLeavesAnEmptyWindow();

private:
    ScriptedPrompter* prompter() const { return &m_host->scriptedPrompter(); }
    TessalinePlot* plot() const { return m_host->plot(); }
    QCPGraph* graph(const QString& name) const { return m_host->curves().find(name); }
    // Setting the text from code does not emit editingFinished, which Qt sends on Enter or loss of
    // focus. It is emitted by hand here, otherwise the controllers would not take the new value.
    static void enter(QLineEdit* input, const QString& text)
    {
        input->setText(text);
        emit input->editingFinished();
    }
    // Al-2 every 10 nm on 0 ... 1000, grouped with Ga-2; Al-1 and In-1 beside them.
    void chart()
    {
        plot()->xAxis->setRange(0, 1000);
        plot()->yAxis->setScaleType(QCPAxis::stLinear);
        plot()->yAxis->setRange(0, 100);
        QVector<double> keys, values;
        // Point i lies at depth 10 * i, which the tests use to pick keys: keys.at(35) is the point
        // that started at 350.
        for (int k = 0; k <= 1000; k += 10) {
            keys.append(k);
            values.append(k % 200);
        }
        QCPGraph* al = m_host->addCurve(QStringLiteral("Al-2"), keys, values, QColor(200, 0, 0));
        // One point on each side of the in-between line at 300, so a scale shows both the
        // stretched and the fitted part on the grouped curve as well.
        QCPGraph* ga = m_host->addCurve(QStringLiteral("Ga-2"), {100, 350}, {5, 6});
        groupCurves(m_host->curves(), {al, ga});
        m_host->addCurve(QStringLiteral("Al-1"), {0, 500}, {1, 2});
        m_host->addCurve(QStringLiteral("In-1"), {0, 500}, {3, 4});
    }
    // The chart must be there before this is called. The callers hold the result in a QPointer,
    // which turns null when the window is deleted, so a test can see that the window is gone.
    LocalFineTuningReworkWindow* open()
    {
        return new LocalFineTuningReworkWindow(m_host.get(), QStringLiteral("Al-2"),
                                               QStringLiteral("Al-1"));
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeReworkHost> m_host;
};

void TestLocalFineTuningRework::openingPlacesTheLines()
{
    chart();
    QPointer<LocalFineTuningReworkWindow> window = open();
    QVERIFY(prompter()->calls.isEmpty());
    QVERIFY(graph(QStringLiteral("Al-2"))->visible());
    QVERIFY(graph(QStringLiteral("Al-1"))->visible());
    // No selector names In-1, so opening the window hides it.
    QVERIFY(!graph(QStringLiteral("In-1"))->visible());
    QCOMPARE(window->selectors->reworkSelector->currentText(), QStringLiteral("Al-2"));
    for (QComboBox* box : window->selectors->referenceSelectors)
        QCOMPARE(box->currentText(), QStringLiteral("Al-1"));
    QStringList labels;
    for (QLabel* label : window->selectors->labels)
        labels << label->text();
    QCOMPARE(labels, (QStringList{"rework", "reference", "reference 2", "reference 3",
                                  "reference 4", "reference 5", "reference 6"}));
    // The rework selector offers the curves of Al-2's file only.
    QCOMPARE(window->selectors->reworkSelector->count(), 2);
    QCOMPARE(window->controllers.size(), 1);

    LocalFineTuningController* panel = window->fineTuningController;
    QCOMPARE(panel->startLineController()->getVerticalPos(), 0.0);
    QCOMPARE(panel->inbetweenLineController()->getVerticalPos(), 300.0);
    QCOMPARE(panel->endLineController()->getVerticalPos(), 400.0);
    QCOMPARE(panel->inbetweenLineController()->nameLabel()->text(), QStringLiteral("inbetween"));
    QCOMPARE(panel->startLineController()->getVerticalLine()->pen().color(),
             QColor(30, 144, 255, 255));
    QCOMPARE(panel->inbetweenLineController()->getVerticalLine()->pen().color(),
             QColor(102, 205, 170, 255));
    // The magnify panel keeps its own three positions for the stretch, so they have to agree with
    // the lines drawn on the plot.
    MagnifyController* magnify = panel->get_magnifyController();
    QCOMPARE(magnify->effectLine, 0.0);
    QCOMPARE(magnify->inbetweenLine, 300.0);
    QCOMPARE(magnify->endLine, 400.0);
    QCOMPARE(panel->originalScaleValueLabel()->text(), QStringLiteral("1"));
    // The tests that press neither the finish nor the continue button end the window with this
    // call.
    window->vanishedSilently();
}

void TestLocalFineTuningRework::scaleTooBigIsRefused()
{
    chart();
    QPointer<LocalFineTuningReworkWindow> window = open();
    // These are taken before the scale is typed, since the test has to show that a refusal leaves
    // both the curve and its group partner untouched.
    const QVector<double> al = keysOf(graph(QStringLiteral("Al-2")));
    const QVector<double> ga = keysOf(graph(QStringLiteral("Ga-2")));
    LocalFineTuningController* panel = window->fineTuningController;
    // The scale works from the start line: 0 + 300 * 2 = 600 would carry the in-between line past
    // the end line at 400, so the scale is refused.
    enter(panel->get_magnifyController()->input(), QStringLiteral("2"));
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("scale is too big, be careful."));
    QCOMPARE(panel->inbetweenLineController()->getVerticalPos(), 300.0);
    QCOMPARE(panel->inbetweenLineController()->input()->text(), QStringLiteral("300"));
    // The curves are as they were, and the scale before stays in force.
    QCOMPARE(keysOf(graph(QStringLiteral("Al-2"))), al);
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-2"))), ga);
    QCOMPARE(panel->get_magnifyController()->input()->text(), QStringLiteral("1"));
    QCOMPARE(panel->originalScaleValueLabel()->text(), QStringLiteral("1"));
    window->vanishedSilently();
}

void TestLocalFineTuningRework::scaleMovesTheInbetweenLineAndTheCurve()
{
    chart();
    QPointer<LocalFineTuningReworkWindow> window = open();
    LocalFineTuningController* panel = window->fineTuningController;
    // The in-between line goes to 0 + 300 * 1.1 = 330, still left of the end line at 400, so no
    // message appears.
    enter(panel->get_magnifyController()->input(), QStringLiteral("1.1"));
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(panel->inbetweenLineController()->getVerticalPos(), 330.0);
    QCOMPARE(panel->inbetweenLineController()->input()->text(), QStringLiteral("330"));
    QCOMPARE(panel->originalScaleValueLabel()->text(), QStringLiteral("1.1"));
    // 0 ... 300 scaled about the start line, 300 ... 400 fitted into 330 ... 400.
    const QVector<double> keys = keysOf(graph(QStringLiteral("Al-2")));
    // A point left of the in-between line is scaled directly, 100 to 110. Between the lines, 100
    // nm are squeezed into 70, so 350 goes to 330 + 50 * 0.7 = 365. The points from 400 on keep
    // their depths, which leaves the curve without a jump at the end line.
    QCOMPARE(keys.at(10), 110.0);
    QCOMPARE(keys.at(30), 330.0);
    QCOMPARE(keys.at(35), 365.0);
    QCOMPARE(keys.at(40), 400.0);
    QCOMPARE(keys.at(50), 500.0);
    // The group follows.
    compareKeys(keysOf(graph(QStringLiteral("Ga-2"))), {110, 365});
    window->vanishedSilently();
}

void TestLocalFineTuningRework::startLinePastTheInbetweenLine()
{
    chart();
    QPointer<LocalFineTuningReworkWindow> window = open();
    LocalFineTuningController* panel = window->fineTuningController;
    // 350 lies right of the in-between line at 300, so the start line is put 100 left of that
    // line, at 200. The in-between line itself does not move, and the repaired position has to
    // reach the input text and the magnify panel too.
    enter(panel->startLineController()->input(), QStringLiteral("350"));
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("please keep green line inside of bluelines"));
    QCOMPARE(panel->startLineController()->getVerticalPos(), 200.0);
    QCOMPARE(panel->startLineController()->input()->text(), QStringLiteral("200"));
    QCOMPARE(panel->get_magnifyController()->effectLine, 200.0);
    QCOMPARE(panel->inbetweenLineController()->getVerticalPos(), 300.0);
    window->vanishedSilently();
}

void TestLocalFineTuningRework::totalScaleAcrossALineMove()
{
    chart();
    QPointer<LocalFineTuningReworkWindow> window = open();
    LocalFineTuningController* panel = window->fineTuningController;
    MagnifyController* magnify = panel->get_magnifyController();
    enter(magnify->input(), QStringLiteral("1.1"));
    // The end line set further right: the magnify panel starts again at 1
    // from the curves as they are.
    enter(panel->endLineController()->input(), QStringLiteral("1000"));
    QCOMPARE(magnify->input()->text(), QStringLiteral("1"));
    QCOMPARE(magnify->endLine, 1000.0);
    QCOMPARE(panel->inbetweenLine_pos(), 330.0);
    // The typed scale drew the curve in its complementary colour; the
    // restart starts from the curve's own.
    QCOMPARE(graph(QStringLiteral("Al-2"))->pen().color(), QColor(200, 0, 0));
    // The new scale works on the curve already stretched to 330, so the line goes to 330 * 1.5 =
    // 495 and the total becomes 1.1 * 1.5 = 1.65, while the panel's own factor is 1.5.
    enter(magnify->input(), QStringLiteral("1.5"));
    QCOMPARE(panel->originalScaleValueLabel()->text(), QStringLiteral("1.65"));
    QCOMPARE(panel->inbetweenLineController()->getVerticalPos(), 495.0);
    QCOMPARE(panel->accumulatedScale(), 1.1 * 1.5);
    QCOMPARE(prompter()->messageCount(), 0);
    // The scale just typed has coloured the curve again, so finishing must give it back its own
    // pen.
    window->finishedButton->click();
    QCOMPARE(graph(QStringLiteral("Al-2"))->pen().color(), QColor(200, 0, 0));
}

void TestLocalFineTuningRework::reworkSelectorRenamesOnlyTheLabel()
{
    chart();
    QPointer<LocalFineTuningReworkWindow> window = open();
    MagnifyController* magnify = window->fineTuningController->get_magnifyController();
    // The name is set as edit text because In-1 does not belong to Al-2's file and the selector
    // does not list it.
    window->selectors->reworkSelector->setEditText(QStringLiteral("In-1"));
    QCOMPARE(magnify->nameLabel()->text(), QStringLiteral("In-1"));
    // The label and the visible curves follow the selector, but the panel still works on Al-2,
    // even though that curve is now hidden.
    QCOMPARE(magnify->get_MagnifyCurve(), QStringLiteral("Al-2"));
    // Exactly the curves the selectors name are shown.
    QVERIFY(graph(QStringLiteral("In-1"))->visible());
    QVERIFY(graph(QStringLiteral("Al-1"))->visible());
    QVERIFY(!graph(QStringLiteral("Al-2"))->visible());
    window->vanishedSilently();
}

void TestLocalFineTuningRework::continueShowsEveryCurveAndTakesTheLinesAway()
{
    chart();
    // Counted before the window opens, as the lines and copies it adds to the plot are graphs too
    // and must be gone at the end.
    const int before = plot()->graphCount();
    QPointer<LocalFineTuningReworkWindow> window = open();
    QVERIFY(plot()->graphCount() > before);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    window->continueButton->click();
    // The two ways out are told apart by their signals: continuing sends do_the_following once and
    // leaves rework_finished silent.
    QCOMPARE(following.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(graph(QStringLiteral("In-1"))->visible());
    // The graphs are counted only after the window object is really gone, because its copies leave
    // the plot together with it.
    closeAndDelete(nullptr);
    QVERIFY(!window);
    // The lines and the magnify panel's copies went with the window.
    QCOMPARE(plot()->graphCount(), before);
}

void TestLocalFineTuningRework::missingCurveLeavesAnEmptyWindow()
{
    chart();
    // Built on the stack and not with open(), as it needs a reference name that the chart lacks.
    // It is destroyed at the end of the scope.
    LocalFineTuningReworkWindow window(m_host.get(), QStringLiteral("Al-2"),
                                       QStringLiteral("Gone-1"));
    QVERIFY(window.controllers.isEmpty());
    // With a curve missing, the constructor leaves the window unbuilt: the button pointer is null,
    // so code that uses it has to check first. In-1 staying visible shows that no curve was hidden
    // either.
    QVERIFY(!window.continueButton);
    QVERIFY(!window.layout());
    QVERIFY(graph(QStringLiteral("In-1"))->visible());
    window.vanishedSilently();
}

QTEST_MAIN(TestLocalFineTuningRework)
#include "tst_localfinetuningrework.moc"
