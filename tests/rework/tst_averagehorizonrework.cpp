/*
 * Runs the average-horizon align rework window on a small synthetic chart and checks what it does
 * to curves, level lines and visibility. Two square waves of equal shape but different depth and
 * height serve as rework curve and reference, so their crossings with the level lines can be
 * worked out by hand. The chart is built before the window opens, because the window takes its
 * level lines from the curves and the view at that moment. Buttons are clicked directly, messages
 * are read back from the scripted prompter, and saved charts compared byte for byte show that a
 * refused or rewound alignment changed nothing.
 */
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/averagehorizoncrosspointalignreworkwindow.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The average-horizon cross-point rework: one level line per curve at its
// mean over the middle half of the view, Align moving the rework curve's
// group so that its crossings land on the reference's, the count warning,
// Rewind back to the group at opening, and level lines deleted elsewhere.
class TestAverageHorizonRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAverageHorizonRework() : WorkbenchTest(cEngineer) {}

private slots:
    void levelLinesSpanTheMiddleHalf();
    void countMismatchChangesNothing();
    void alignThenRewindRestoresTheGroup();
    void crossingsThatCannotAlignMoveNothing();
    void levelLineDeletedOnTheChartIsDrawnAgain();
    void endsTakeTheLevelLinesAway_data();
    void endsTakeTheLevelLinesAway();
    void missingCurveLeavesAnEmptyWindow();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    int levelLineCount() const { return wb()->getLabelManager()->getAvgRectangleLabels().size(); }
    // Writes the chart through saveCurves and hands back the raw bytes, so two calls around an
    // action compare everything the file holds, not just the curve under test. A file that cannot
    // be opened gives an empty array.
    QByteArray savedChart(const QString& name)
    {
        const QString path = wb()->getDummyPath() + name;
        wb()->saveCurves(path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A square wave every 10 nm on 0 ... 1000: `high` from `first` to
    // first + 200 and from first + 400 to first + 600, 0 elsewhere.
    QCPGraph* wave(const QString& name, int first, double high, const QColor& color)
    {
        QVector<double> keys, values;
        for (int k = 0; k <= 1000; k += 10) {
            keys.append(k);
            const bool up =
                (k >= first && k < first + 200) || (k >= first + 400 && k < first + 600);
            values.append(up ? high : 0);
        }
        return addCurve(wb(), name, keys, values, color);
    }
    // The x range 0 to 1000 puts the middle half at 250 to 750, where each wave has one falling
    // and one rising edge: Al-2 falls after 390 and rises at 600, Al-1 does so 20 nm later. Ga-2
    // is grouped with Al-2 to show that Align moves the whole group, and In-1 belongs to neither
    // side, so its visibility tells what the window hides.
    void chart()
    {
        plot()->xAxis->setRange(0, 1000);
        plot()->yAxis->setScaleType(QCPAxis::stLinear);
        plot()->yAxis->setRange(0, 200);
        QCPGraph* al = wave(QStringLiteral("Al-2"), 200, 100, QColor(200, 0, 0));
        QCPGraph* ga = addCurve(wb(), QStringLiteral("Ga-2"), {100, 500, 900}, {1, 2, 3});
        groupCurves(wb(), {al, ga});
        wave(QStringLiteral("Al-1"), 220, 150, QColor(0, 120, 0));
        addCurve(wb(), QStringLiteral("In-1"), {0, 500}, {3, 4});
    }
    // Call chart() first, since both names are looked up during construction. The tests keep the
    // result in a QPointer, which turns null once closeAndDelete has removed the window.
    AverageHorizonCrossPointAlignReworkWindow* open()
    {
        return new AverageHorizonCrossPointAlignReworkWindow(
            wb()->reworkHost(), QStringLiteral("Al-2"), QStringLiteral("Al-1"));
    }
};

void TestAverageHorizonRework::levelLinesSpanTheMiddleHalf()
{
    chart();
    QPointer<AverageHorizonCrossPointAlignReworkWindow> window = open();
    QVERIFY(graph(QStringLiteral("Al-1"))->visible());
    QVERIFY(!graph(QStringLiteral("In-1"))->visible());
    QCOMPARE(window->levelLabels.size(), 2);
    QCOMPARE(levelLineCount(), 2);
    // Each wave has 40 raised points among its 101, and the expected mean counts all 101: 40 * 100
    // / 101 is about 39.6 for Al-2 and 40 * 150 / 101 about 59.4 for Al-1. The span 250 to 750 is
    // that of the drawn arrow.
    const struct
    {
        AvgRectangleLabel* label;
        double mean;
        QColor colour;
    } lines[] = {{window->reworkLevelLabel, 40 * 100.0 / 101, QColor(200, 0, 0)},
                 {window->referenceLevelLabel, 40 * 150.0 / 101, QColor(0, 120, 0)}};
    for (const auto& line : lines) {
        QCOMPARE(line.label->getArrowLeftKey(), 250.0);
        QCOMPARE(line.label->getArrowRightKey(), 750.0);
        QCOMPARE(line.label->getRectangleMidValue(), line.mean);
        QCOMPARE(line.label->getArrowValue(), line.mean);
        // The label is anchored at the middle of its arrow, (250 + 750) / 2 = 500. Only the arrow
        // is shown; rectangle and texts stay hidden.
        QCOMPARE(line.label->getTopLeft(), QPointF(500, line.mean));
        QVERIFY(!line.label->getAvgRectangle()->visible());
        QVERIFY(!line.label->getAreaTypeText()->visible());
        QVERIFY(!line.label->getMtxListText()->visible());
        QVERIFY(line.label->getTwoWayArrow()->visible());
        QCOMPARE(line.label->getTwoWayArrow()->pen().color(), line.colour);
    }
    QVERIFY(window->alignButton->isEnabled());
    window->vanishedSilently();
}

void TestAverageHorizonRework::countMismatchChangesNothing()
{
    chart();
    QPointer<AverageHorizonCrossPointAlignReworkWindow> window = open();
    // The rework level above the curve's highest point: no crossing; the
    // reference crosses its level twice between 250 and 750.
    window->reworkLevelLabel->setAvgRectangle(QCPGraphData(500, 120), QCPGraphData(500, 120));
    // The search for crossings covers 250 to 750. At 120 the line passes above Al-2, whose plateau
    // is 100, which gives the count 0 in the message.
    window->reworkLevelLabel->setTwoWayArrowBoundaries(250, 750);
    const QByteArray before = savedChart(QStringLiteral("before.txt"));
    window->alignButton->click();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("counts mis-match\nreworkCurve count: 0\nreferenceCurve count: 2"));
    QCOMPARE(savedChart(QStringLiteral("after.txt")), before);
    QVERIFY(window->alignButton->isEnabled());
    QVERIFY(window->reworkLevelLabel->isLabelEnabled());
    window->vanishedSilently();
}

void TestAverageHorizonRework::alignThenRewindRestoresTheGroup()
{
    chart();
    QPointer<AverageHorizonCrossPointAlignReworkWindow> window = open();
    const QByteArray opening = savedChart(QStringLiteral("opening.txt"));
    const QVector<double> ga = keysOf(graph(QStringLiteral("Ga-2")));
    window->alignButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    // Al-2 crosses at about 395 and 595, Al-1 at about 415 and 615: the
    // group is stretched onto them.
    QVERIFY(keysOf(graph(QStringLiteral("Ga-2"))) != ga);
    // Point 50 stood at 500, between the two crossings of Al-2. Both crossings move about 20 to
    // the right, so the point between them has to move right as well.
    QVERIFY(keysOf(graph(QStringLiteral("Al-2"))).at(50) > 500);
    QVERIFY(!window->alignButton->isEnabled());
    for (AvgRectangleLabel* label :
         {window->reworkLevelLabel.data(), window->referenceLevelLabel.data()}) {
        QVERIFY(!label->isLabelEnabled());
        QVERIFY(!label->getTwoWayArrow()->visible());
    }

    window->rewindButton->click();
    // Rewind brings back more than the curve data: the Align button, the arrow colours and the
    // enabled state of both labels return too.
    QCOMPARE(savedChart(QStringLiteral("rewound.txt")), opening);
    QVERIFY(window->alignButton->isEnabled());
    QCOMPARE(window->reworkLevelLabel->getTwoWayArrow()->pen().color(), QColor(200, 0, 0));
    QCOMPARE(window->referenceLevelLabel->getTwoWayArrow()->pen().color(), QColor(0, 120, 0));
    for (AvgRectangleLabel* label :
         {window->reworkLevelLabel.data(), window->referenceLevelLabel.data()}) {
        QVERIFY(label->isLabelEnabled());
        QVERIFY(label->getTwoWayArrow()->visible());
        QVERIFY(!label->getAvgRectangle()->visible());
        QVERIFY(!label->getAreaTypeText()->visible());
    }
    // Rewind before any Align restores the opening state all the same.
    window->rewindButton->click();
    QCOMPARE(savedChart(QStringLiteral("rewound2.txt")), opening);
    window->vanishedSilently();
}

void TestAverageHorizonRework::crossingsThatCannotAlignMoveNothing()
{
    chart();
    // Al-2 also passes its level left of depth 0, where the alignment
    // starts: one crossing each, but no stretch could carry it there.
    setGraphData(graph(QStringLiteral("Al-2")), {-20, -10, 0, 500, 510}, {100, 0, 0, 0, 100});
    QPointer<AverageHorizonCrossPointAlignReworkWindow> window = open();
    // Level 50 meets Al-2 at -15 and at 505, and the range -50 to 400 keeps only the first. The
    // reference range 250 to 500 keeps only the falling edge of Al-1 near 416. The counts agree at
    // 1 and 1, which takes the test past the count check to the alignment itself.
    window->reworkLevelLabel->setAvgRectangle(QCPGraphData(500, 50), QCPGraphData(500, 50));
    window->reworkLevelLabel->setTwoWayArrowBoundaries(-50, 400);
    window->referenceLevelLabel->setTwoWayArrowBoundaries(250, 500);
    const QByteArray before = savedChart(QStringLiteral("before.txt"));
    window->alignButton->click();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             AverageHorizonCrossPointAlignReworkWindow::notAlignableMessage);
    QCOMPARE(savedChart(QStringLiteral("after.txt")), before);
    QVERIFY(window->alignButton->isEnabled());
    window->vanishedSilently();
}

void TestAverageHorizonRework::levelLineDeletedOnTheChartIsDrawnAgain()
{
    chart();
    QPointer<AverageHorizonCrossPointAlignReworkWindow> window = open();
    const QByteArray opening = savedChart(QStringLiteral("opening.txt"));
    // The labels are deleted from outside the window, so its label pointers turn null and Align
    // has to test them before use.
    wb()->getLabelManager()->removeAllLabel();
    QVERIFY(!window->reworkLevelLabel);
    window->alignButton->click();
    // Both are drawn again at their means, and nothing moves until the user
    // has placed them.
    QCOMPARE(prompter()->messageCount(), 2);
    QCOMPARE(prompter()->calls.first().text,
             QStringLiteral("the level line of Al-2 was deleted; it is drawn again at the "
                            "curve's mean.\nPlease place it and press [Align] again."));
    QVERIFY(window->reworkLevelLabel);
    QVERIFY(window->referenceLevelLabel);
    QCOMPARE(levelLineCount(), 2);
    QCOMPARE(window->levelLabels.size(), 2);
    QCOMPARE(savedChart(QStringLiteral("after.txt")), opening);
    window->alignButton->click();
    QCOMPARE(prompter()->messageCount(), 2);
    QVERIFY(!window->alignButton->isEnabled());
    window->vanishedSilently();
    closeAndDelete(nullptr);
    QCOMPARE(levelLineCount(), 0);
}

void TestAverageHorizonRework::endsTakeTheLevelLinesAway_data()
{
    QTest::addColumn<bool>("continued");
    QTest::newRow("Continue") << true;
    QTest::newRow("Finished") << false;
}

void TestAverageHorizonRework::endsTakeTheLevelLinesAway()
{
    QFETCH(bool, continued);
    chart();
    const int graphs = plot()->graphCount();
    QPointer<AverageHorizonCrossPointAlignReworkWindow> window = open();
    // The name in use is set by hand because the test builds the window directly; either end
    // button has to clear it again.
    wb()->setReworkWindow_inUse(QStringLiteral("AverageHorizonCrossPointAlignReworkWindow"));
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    window->alignButton->click();
    (continued ? window->continueButton : window->finishedButton)->click();
    QCOMPARE(following.count(), continued ? 1 : 0);
    QCOMPARE(finished.count(), continued ? 0 : 1);
    QVERIFY(wb()->reworkwindow_inUse_Name.isEmpty());
    // Continue keeps the curves that were hidden hidden; Finished shows all.
    QCOMPARE(graph(QStringLiteral("In-1"))->visible(), !continued);
    closeAndDelete(nullptr);
    QVERIFY(!window);
    QCOMPARE(levelLineCount(), 0);
    // The hidden copies went with the window.
    QCOMPARE(plot()->graphCount(), graphs);
}

void TestAverageHorizonRework::missingCurveLeavesAnEmptyWindow()
{
    chart();
    // With one curve missing the constructor stops before it builds buttons or a layout, draws
    // level lines or hides other curves, so a null alignButton marks such a window.
    AverageHorizonCrossPointAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("Al-2"),
                                                     QStringLiteral("Gone-1"));
    QVERIFY(!window.alignButton);
    QVERIFY(!window.layout());
    QCOMPARE(levelLineCount(), 0);
    QVERIFY(graph(QStringLiteral("In-1"))->visible());
    window.vanishedSilently();
}

QTEST_MAIN(TestAverageHorizonRework)
#include "tst_averagehorizonrework.moc"
