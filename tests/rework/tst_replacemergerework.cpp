/*
 * Drives the replace-and-merge window through its controls on a full workbench, then reads the
 * curves back from the plot. A test fills the plot with chart() first, since the window needs its
 * two curves by name when it is made; then it moves the split line, clicks Merge, and goes on to
 * Continue or Finished where the final name matters. Curves are compared as text or as lists of
 * keys and values, so the order of the points counts too. The window is held by a QPointer, which
 * turns null once the window is deleted.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"
#include "rework/replaceandmergereworkwindow.h"
#include "rework/splitlinecontroller.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The replace-and-merge rework: Merge builds base + "-TEMP" from the rework
// curve left of the split line and the reference curve from the line on,
// the two curves staying as they are; Continue and Finished put it in place
// of base + "-MERGED"; a line outside either curve runs the whole-curve
// replace and merge.
class TestReplaceMergeRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestReplaceMergeRework() : WorkbenchTest(cEngineer) {}

private slots:
    void mergeAtTheLine();
    void continueRenamesTheResult_data();
    void continueRenamesTheResult();
    void mergeTwiceKeepsOneResult();
    void lineBeyondTheReworkCurveMergesWholeCurves();
    void lastMergeWinsOverAnEarlierSplitMerge();
    void finishedWithoutMergeChangesNothing();
    void missingCurves();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    // C-12 every 100 on 0 ... 1000 with values 1 ... 11, C-7 every 100 on
    // 0 ... 1500 with values 100 ... 115, and an older C-MERGED.
    void chart()
    {
        plot()->xAxis->setRange(0, 1500);
        plot()->yAxis->setScaleType(QCPAxis::stLinear);
        plot()->yAxis->setRange(0, 200);
        QVector<double> keys, values;
        for (int i = 0; i <= 10; ++i) {
            keys.append(100 * i);
            values.append(i + 1);
        }
        addCurve(wb(), QStringLiteral("C-12"), keys, values, QColor(200, 0, 0));
        keys.clear();
        values.clear();
        for (int i = 0; i <= 15; ++i) {
            keys.append(100 * i);
            values.append(100 + i);
        }
        addCurve(wb(), QStringLiteral("C-7"), keys, values, QColor(0, 0, 200));
        // An old result of two points at 7, easy to tell from a new one, which has 16 points.
        addCurve(wb(), QStringLiteral("C-MERGED"), {0, 1}, {7, 7});
        // Neither one of the pair nor a result: it shows whether the window hides the other curves
        // and brings them back.
        addCurve(wb(), QStringLiteral("Si-12"), {0, 1}, {7, 7});
    }
    // Call chart() first; without both curves on the plot the window comes up with no layout and
    // no controllers.
    ReplaceAndMergeReworkWindow* open()
    {
        return new ReplaceAndMergeReworkWindow(wb()->reworkHost(), QStringLiteral("C-12"),
                                               QStringLiteral("C-7"));
    }
    // The points of C-12 as chart() makes them, in the key:value form of pointsOf(), for checks
    // that a merge left the source alone.
    static QString c12()
    {
        return QStringLiteral("0:1 100:2 200:3 300:4 400:5 500:6 600:7 700:8 800:9 900:10 1000:11");
    }
    // Counts all curves of that name; graph() hands back a single one and could not show that a
    // second was left behind.
    int countNamed(const QString& name) const { return curveNames(wb()).count(name); }
};

void TestReplaceMergeRework::mergeAtTheLine()
{
    chart();
    // Taken before the window opens, so the later comparison covers the opening as well as the
    // merge.
    const QString c7 = pointsOf(graph(QStringLiteral("C-7")));
    QPointer<ReplaceAndMergeReworkWindow> window = open();
    // While the window is open the pair is visible and the unrelated curve is hidden.
    QVERIFY(graph(QStringLiteral("C-12"))->visible());
    QVERIFY(graph(QStringLiteral("C-7"))->visible());
    QVERIFY(!graph(QStringLiteral("Si-12"))->visible());
    QCOMPARE(window->controllers.size(), 1);
    window->splitLineController->setSplitLinePos(600);
    window->mergeButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(window->tempCurveName, QStringLiteral("C-TEMP"));
    QCOMPARE(window->mergedCurveName, QStringLiteral("C-MERGED"));
    QCPGraph* temp = graph(QStringLiteral("C-TEMP"));
    QVERIFY(temp);
    // The seam is between 500:6 and 600:106. C-12 has a point at 600 too, with value 7, but a key
    // on the line goes to C-7.
    QCOMPARE(pointsOf(temp), QStringLiteral("0:1 100:2 200:3 300:4 400:5 500:6 600:106 700:107 "
                                            "800:108 900:109 1000:110 1100:111 1200:112 1300:113 "
                                            "1400:114 1500:115"));
    // Drawn without markers; the sources as they were.
    QCOMPARE(temp->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(pointsOf(graph(QStringLiteral("C-12"))), c12());
    QCOMPARE(pointsOf(graph(QStringLiteral("C-7"))), c7);
    window->vanishedSilently();
}

void TestReplaceMergeRework::continueRenamesTheResult_data()
{
    QTest::addColumn<bool>("continued");
    QTest::newRow("Continue") << true;
    QTest::newRow("Finished") << false;
}

void TestReplaceMergeRework::continueRenamesTheResult()
{
    QFETCH(bool, continued);
    chart();
    QPointer<ReplaceAndMergeReworkWindow> window = open();
    window->splitLineController->setSplitLinePos(600);
    window->mergeButton->click();
    // The spies are set up after Merge, so they count only what the last button sends. Each button
    // must send its own signal once and the other one not at all.
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    (continued ? window->continueButton : window->finishedButton)->click();
    QCOMPARE(following.count(), continued ? 1 : 0);
    QCOMPARE(finished.count(), continued ? 0 : 1);
    QCOMPARE(countNamed(QStringLiteral("C-TEMP")), 0);
    QCOMPARE(countNamed(QStringLiteral("C-MERGED")), 1);
    // Six points of C-12 at 0 to 500 and ten of C-7 at 600 to 1500; index 6 is the key 600.
    QCOMPARE(keysOf(graph(QStringLiteral("C-MERGED"))).size(), 16);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-MERGED"))).at(6), 106.0);
    QVERIFY(graph(QStringLiteral("Si-12"))->visible());
    closeAndDelete(nullptr);
    QVERIFY(!window);
    // The split line went with the window.
    QCOMPARE(curveNames(wb()), (QStringList{"C-12", "C-7", "Si-12", "C-MERGED"}));
}

void TestReplaceMergeRework::mergeTwiceKeepsOneResult()
{
    chart();
    QPointer<ReplaceAndMergeReworkWindow> window = open();
    window->splitLineController->setSplitLinePos(600);
    window->mergeButton->click();
    // With the line at 300, the keys 0, 100 and 200 keep 1, 2 and 3, and C-7 gives 103 and 104
    // from 300 on. The first result has 4 and 5 at those two places, so a stale curve would show.
    window->splitLineController->setSplitLinePos(300);
    window->mergeButton->click();
    QCOMPARE(countNamed(QStringLiteral("C-TEMP")), 1);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-TEMP"))).mid(0, 5),
             (QVector<double>{1, 2, 3, 103, 104}));
    window->vanishedSilently();
}

void TestReplaceMergeRework::lineBeyondTheReworkCurveMergesWholeCurves()
{
    chart();
    QPointer<ReplaceAndMergeReworkWindow> window = open();
    // 1200 is inside C-7, which ends at 1500, but past the last key of C-12, 1000, so the split
    // form does not apply.
    window->splitLineController->setSplitLinePos(1200);
    window->mergeButton->click();
    QCOMPARE(countNamed(QStringLiteral("C-TEMP")), 0);
    // An empty name means that no temporary result is waiting, so the Continue below has nothing
    // to rename.
    QVERIFY(window->tempCurveName.isEmpty());
    // The whole-curve form: all of C-12, then C-7 beyond its end, as C-MERGED.
    QCOMPARE(countNamed(QStringLiteral("C-MERGED")), 1);
    // Index 9 is the key 900: the eleven points of C-12 come first, then the five of C-7 from 1100
    // on.
    QCOMPARE(keysOf(graph(QStringLiteral("C-MERGED"))).mid(9),
             (QVector<double>{900, 1000, 1100, 1200, 1300, 1400, 1500}));
    // Both curves have a point at 1000; the value is 11 from C-12, not 110 from C-7.
    QCOMPARE(valuesOf(graph(QStringLiteral("C-MERGED"))).at(10), 11.0);
    QCOMPARE(pointsOf(graph(QStringLiteral("C-12"))), c12());
    window->continueButton->click();
    QCOMPARE(countNamed(QStringLiteral("C-MERGED")), 1);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-MERGED"))).at(10), 11.0);
    closeAndDelete(nullptr);
}

void TestReplaceMergeRework::lastMergeWinsOverAnEarlierSplitMerge()
{
    // A split Merge, then a whole-curve one: the window ends with the
    // result of the last Merge pressed.
    chart();
    QPointer<ReplaceAndMergeReworkWindow> window = open();
    window->splitLineController->setSplitLinePos(600);
    window->mergeButton->click();
    window->splitLineController->setSplitLinePos(1200);
    window->mergeButton->click();
    // The second Merge has to drop C-TEMP; if it stayed, Finished could put the split result in
    // place of the newer C-MERGED.
    QCOMPARE(countNamed(QStringLiteral("C-TEMP")), 0);
    window->finishedButton->click();
    QCOMPARE(countNamed(QStringLiteral("C-MERGED")), 1);
    // Index 6 tells the two forms apart: 7 is the value of C-12 at 600, where the split result has
    // 106. Index 11 is the key 1100, past the end of C-12, with 111 from C-7.
    QCOMPARE(valuesOf(graph(QStringLiteral("C-MERGED"))).at(6), 7.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-MERGED"))).at(11), 111.0);
    closeAndDelete(nullptr);
}

void TestReplaceMergeRework::finishedWithoutMergeChangesNothing()
{
    chart();
    const QString merged = pointsOf(graph(QStringLiteral("C-MERGED")));
    QPointer<ReplaceAndMergeReworkWindow> window = open();
    window->finishedButton->click();
    QCOMPARE(pointsOf(graph(QStringLiteral("C-MERGED"))), merged);
    // C-MERGED keeps its place before Si-12, whereas putting a new result in place leaves it last,
    // so the order shows as well that nothing was replaced.
    QCOMPARE(curveNames(wb()), (QStringList{"C-12", "C-7", "C-MERGED", "Si-12"}));
    closeAndDelete(nullptr);
}

void TestReplaceMergeRework::missingCurves()
{
    chart();
    {
        // There is no C-9 on the chart, so the constructor stops short of layout and controllers.
        // The window is a local of this block and is gone before the next one opens.
        ReplaceAndMergeReworkWindow empty(wb()->reworkHost(), QStringLiteral("C-12"),
                                          QStringLiteral("C-9"));
        QVERIFY(!empty.layout());
        QVERIFY(empty.controllers.isEmpty());
        empty.vanishedSilently();
    }
    QPointer<ReplaceAndMergeReworkWindow> window = open();
    window->splitLineController->setSplitLinePos(600);
    // Removed after the window opened, so Merge has to check for the curve at the click and not
    // rely on what was there at the start.
    wb()->removeGraphFromCustomPlot(graph(QStringLiteral("C-7")));
    window->mergeButton->click();
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("referenceCurve is nullptr, please be sure its in the legend."));
    // Now both curves are missing, and the last message names the rework curve.
    wb()->removeGraphFromCustomPlot(graph(QStringLiteral("C-12")));
    window->mergeButton->click();
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("reworkCurve is nullptr, please be sure its in the legend."));
    QCOMPARE(countNamed(QStringLiteral("C-TEMP")), 0);
    window->vanishedSilently();
}

// The window and the plot are widgets, which need the application object that this macro creates.
QTEST_MAIN(TestReplaceMergeRework)
#include "tst_replacemergerework.moc"
