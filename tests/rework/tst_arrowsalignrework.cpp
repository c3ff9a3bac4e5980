// The arrows rework window of the point-to-point steps: what it shows when it
// opens, Align and Rewind by arrows drawn with key A (one alignment by all
// arrows, the keys R and Shift+R), the service arrows of one measurement and
// the repeated-arrow warning, the revision of the service results on
// Finished with the start-name check that keeps the window open, and the
// rewrite of the user's arrow-line file from this step on.
//
// The chart: Al-2 with Ga-2 in one group (the source's group), Al-1 (the
// reference) and In-1, keys 0 ... 400 every 10, a linear Y1 axis.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowitem.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrowitem.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "interaction/interactionstate.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/arrowsalignreworkwindow.h"
#include "rework/reworkchoice.h"
#include "rework/reworkwindowfactory.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

using Doubles = QVector<double>;

namespace {

// Gives 41 keys, with key 10 * i at index i. The tests rely on this: at(20) is the point that
// opened at key 200, wherever an alignment has put it since.
Doubles stepKeys()
{
    Doubles keys;
    for (int k = 0; k <= 400; k += 10)
        keys.append(k);
    return keys;
}

// The key list expected after an alignment by one arrow, which stretches from key 0: the arrow 100
// -> 120 gives the factor 1.2.
Doubles scaled(const Doubles& keys, double factor)
{
    Doubles result;
    for (double key : keys)
        result.append(key * factor);
    return result;
}

// An arrow without a chart item gives null. The cast is unchecked, so the arrow's item has to be a
// ChartArrowItem; the tests read colour and visibility from the curve inside it.
QCPItemCurve* itemOf(const ArrowData* arrow)
{
    auto* item = static_cast<ChartArrowItem*>(arrow->getArrowItem());
    return item ? item->curveItem() : nullptr;
}

const QString noArrows = QStringLiteral("Please draw arrow first by using Key_A in the plot");

} // namespace

// Works on the full workbench, because the keys A, R and Shift+R reach the window through the main
// window and the arrow store they share. A test usually calls chart(), puts service arrows or a
// user file in place, and then open(), drawArrow() and a button. Two lists must be kept apart:
// singleActionArrowList holds the arrows of the open step, totalArrowList the service results that
// a revision changes.
class TestArrowsAlignRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestArrowsAlignRework() : WorkbenchTest(cEngineer) {}

private slots:
    void opensOnTheTwoCurvesWithTheFullThreshold();
    void oneArrowByKeyAStretchesTheGroupAndRewindRestoresIt();
    void threeArrowsGiveOneAlignment();
    void shiftRAlignsAgainWithTheSameArrows();
    void sharedDepthsAlignOnceByTheBestScore();
    void mqwArrowPairsAlignByTheirAnchors_data();
    void mqwArrowPairsAlignByTheirAnchors();
    void keysOutsideTheWindowReachNothing();
    void serviceArrowsOfTheMeasurement();
    void repeatedArrowsAreNamed_data();
    void repeatedArrowsAreNamed();
    void finishedRevisesTheServiceResults_data();
    void finishedRevisesTheServiceResults();
    void secondRevisionReportsNoChange();
    void arrowOfAnotherMeasurementKeepsTheWindowOpen();
    void finishedSavesTheArrowsWhenAsked();
    void continueOnAServiceStepSavesThenRewinds();
    void userArrowsOfTheStepFromTheFile();
    void shortAndStickyArrows();
    void chainRewriteFromThisStepOn();
    void withoutAUserFileTheDiskIsUntouched();
    void failedRewriteIsShownAndTheWindowEnds();
    void closeBoxTakesTheArrowsAway();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    ArrowStore* store() const { return wb()->arrows(); }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }

    void chart()
    {
        QCustomPlot* plot = wb()->getCustomPlot();
        // The range runs past the last key 400, so points stretched by 1.2 to 480 are still on the
        // axis.
        plot->xAxis->setRange(0, 500);
        plot->yAxis->setScaleType(QCPAxis::stLinear);
        plot->yAxis->setRange(0, 100);
        const Doubles keys = stepKeys();
        // Each curve is flat at a height of its own, so an arrow's value tells which curve its end
        // lies on: 20 for Al-2, 60 for Al-1.
        QCPGraph* al2 = addCurve(wb(), "Al-2", keys, Doubles(keys.size(), 20), Qt::red);
        QCPGraph* ga2 = addCurve(wb(), "Ga-2", keys, Doubles(keys.size(), 30), Qt::darkRed);
        // Ga-2 has to move with Al-2 in each alignment, though it is not one of the two curves the
        // window shows.
        groupCurves(wb(), {al2, ga2});
        addCurve(wb(), "Al-1", keys, Doubles(keys.size(), 60), Qt::blue);
        addCurve(wb(), "In-1", keys, Doubles(keys.size(), 70), Qt::green);
    }
    ArrowsAlignReworkWindow*
    open(const QString& process = QStringLiteral("88 point-to-point align"), int stepId = 1)
    {
        ReworkChoice::Chart chart;
        // The choice asks the chart for curves through this callback, which looks them up in the
        // running main window.
        chart.curveExists = [this](const QString& name) { return graph(name) != nullptr; };
        const ReworkChoice choice = ReworkChoice::choose(process, "Al-2", "Al-1", chart);
        // The window comes from the same choice and factory steps as a real one. If they produced
        // another kind of window, the cast would give null.
        return qobject_cast<ArrowsAlignReworkWindow*>(
            ReworkWindowFactory::create(choice, wb()->reworkHost(), "Al-2", "Al-1", stepId));
    }
    // The key A handler as the key calls it, with the mouse over the curve.
    void pressA(double key, double value, const QString& curve)
    {
        wb()->interaction()->mouseXPos = key;
        wb()->interaction()->mouseY1Pos = value;
        store()->hoveredCurveName = curve;
        wb()->createArrow_byShortCutKey_A();
    }
    // The first press fixes the start and the second the end, after which the open window aligns
    // at once. A start key is therefore a position on the curve as it is now aligned, not as it
    // was at opening.
    void drawArrow(double startKey, double endKey, const QString& start = "Al-2",
                   const QString& end = "Al-1")
    {
        pressA(startKey, 20, start);
        pressA(endKey, 60, end);
    }
    void serviceArrow(const QString& start, double startKey, const QString& end, double endKey,
                      const QString& creator = QStringLiteral("RoRuz"), double matchScore = 0.5)
    {
        ArrowList one;
        auto* arrow = new ArrowData(0, nullptr, start, end, QString());
        arrow->setStartKey(startKey);
        arrow->setStartValue(20);
        arrow->setEndKey(endKey);
        arrow->setEndValue(60);
        arrow->setArrowCreator(creator);
        arrow->setCreatorColor(QColor(230, 92, 0).name());
        // The score decides between arrows that share a depth and is compared with the slider's
        // threshold, so tests of either depend on it.
        arrow->setMatchScore(matchScore);
        one.append(arrow);
        wb()->appendArrowList_toTotalArrowList(one);
        // The tests go on reading the total list after this delete, so the list must have taken a
        // copy.
        delete arrow;
    }
    // Writes the list in its stored order, for example "100>120 RoRuz, 200>230 User", so comparing
    // the text checks order and creator along with the keys.
    QString keysOfTotal() const
    {
        QStringList keys;
        for (const ArrowData* arrow : store()->totalArrowList.arrowList)
            keys << QStringLiteral("%1>%2 %3")
                        .arg(arrow->getStartKey())
                        .arg(arrow->getEndKey())
                        .arg(arrow->getArrowCreator());
        return keys.join(QStringLiteral(", "));
    }
    void end(ArrowsAlignReworkWindow* window)
    {
        // Safe to call in either state: a window that a button has already ended is not ended
        // twice, and a deleted one reads as null through the caller's QPointer.
        if (window && !window->hasEnded())
            window->vanishedSilently();
        closeAndDelete(nullptr);
    }
    // The arrow-line file of the user beside the helper's auto-process file.
    QString userFile(const QString& name, const QJsonArray& arrows)
    {
        const QByteArray bytes =
            QJsonDocument(QJsonObject{{"type", "arrowList"}, {"arrowList", arrows}}).toJson();
        const QString path = m_env->writeFile("case/" + name, bytes);
        // The window looks for the arrow file in the folder of the auto-process file, so this path
        // has to point into the same folder. Calling the helper twice puts both files side by side
        // in "case".
        wb()->lastOpenAutoProcessorPath = QFileInfo(path).absolutePath() + "/steps.txt";
        return path;
    }
    // The positions are arrays of key and value, so index 0 is the key that the rewrite test reads
    // back.
    static QJsonObject arrowObject(int actionId, const QString& start, double startKey,
                                   const QString& end, double endKey)
    {
        return QJsonObject{{"actionId", actionId},
                           {"startCurve", start},
                           {"endCurve", end},
                           {"startPos", QJsonArray{startKey, 20}},
                           {"endPos", QJsonArray{endKey, 60}},
                           {"arrowCreator", "User"}};
    }
    SAutoProcesser* helperWithTwoSteps()
    {
        SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
        for (const auto& step : {QStringList{"Al-2", "Al-1"}, QStringList{"Al-3", "Al-2"}}) {
            // The number is one more than the present count, 1 and then 2, and the new row is then
            // found as the last one.
            helper->addManipulate(helper->steps().size() + 1);
            SManipulate* row = helper->steps().last();
            row->setManipulate_SrcCurve(step.at(0));
            row->setManipulate_Process("point-to-point align");
            row->setManipulate_DesCurve(step.at(1));
        }
        return helper;
    }
};

// Covers the opening state, the threshold slider and Align without an arrow, in this order: the
// service arrow is loaded for the slider part and has to be gone again before Align can complain.
void TestArrowsAlignRework::opensOnTheTwoCurvesWithTheFullThreshold()
{
    chart();
    serviceArrow("Al-2", 100, "Al-1", 120);
    QPointer<ArrowsAlignReworkWindow> window = open();
    QVERIFY(window);
    QCOMPARE(wb()->reworkwindow_inUse_Name, QStringLiteral("ArrowsAlignReworkWindow"));
    QVERIFY(graph("Al-2")->visible());
    QVERIFY(graph("Al-1")->visible());
    // Ga-2 belongs to the group and would be aligned with it, yet it is hidden like the unrelated
    // In-1.
    QVERIFY(!graph("Ga-2")->visible());
    QVERIFY(!graph("In-1")->visible());
    QVERIFY(window->rewindOnContinue);
    // Before the helper's value the slider stands at its maximum.
    QCOMPARE(window->matchScoreSlider->value(), 300);
    // The slider counts hundredths: 300 stands for 3.00 and 40 for 0.40.
    QCOMPARE(window->matchScoreThreshold, 3.0);
    QCOMPARE(window->matchScoreLabel->text(), QStringLiteral("3.00"));
    // isVisible() is false for children of a window that has not been shown, so without this the
    // hidden list would pass for any widget and the shown list would fail.
    window->show();
    for (QWidget* hidden : {static_cast<QWidget*>(window->matchScoreSlider),
                            static_cast<QWidget*>(window->filterDedupedCheckBox),
                            static_cast<QWidget*>(window->replace88ArrowButton),
                            static_cast<QWidget*>(window->optimizeArrowCheckbox)})
        QVERIFY(!hidden->isVisible());
    for (QWidget* shown : {static_cast<QWidget*>(window->loadQhArrowCheckBox),
                           static_cast<QWidget*>(window->saveArrowCheckbox),
                           static_cast<QWidget*>(window->alignButton)})
        QVERIFY(shown->isVisible());

    // The service arrow (score 0.5) is selected below 2.99, not below 0.40.
    window->load88ArrowCheckbox->setChecked(true);
    QCOMPARE(store()->singleActionArrowList.count(), 1);
    // The slider already stands at 300 and QSlider reports just real changes, so it is moved to
    // 299 to make the selection run. The arrow's score 0.5 lies below 2.99.
    window->matchScoreSlider->setValue(299);
    QVERIFY(store()->singleActionArrowList.at(0)->isSelected());
    // At 0.40 the score 0.5 is no longer below the threshold, so the arrow loses its selection.
    window->matchScoreSlider->setValue(40);
    QCOMPARE(window->matchScoreLabel->text(), QStringLiteral("0.40"));
    QVERIFY(!store()->singleActionArrowList.at(0)->isSelected());

    window->load88ArrowCheckbox->setChecked(false);
    QVERIFY(store()->singleActionArrowList.isEmpty());
    window->alignButton->click();
    QCOMPARE(prompter()->lastMessage().text, noArrows);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // A refused alignment is not counted and leaves the keys alone, so there is nothing for a
    // later rewind to undo.
    QCOMPARE(window->alignCount, 0);
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());
    end(window);
}

// Follows one arrow through align, rewind, align again and key R. Each rewind must give the
// opening keys exactly, for both group members.
void TestArrowsAlignRework::oneArrowByKeyAStretchesTheGroupAndRewindRestoresIt()
{
    chart();
    QPointer<ArrowsAlignReworkWindow> window = open();
    const Doubles al2 = valuesOf(graph("Al-2"));
    drawArrow(100, 120);
    // The arrow aligned the group at once: 200 -> 240 on both members.
    QCOMPARE(window->alignCount, 1);
    QCOMPARE(keysOf(graph("Al-2")), scaled(stepKeys(), 1.2));
    QCOMPARE(keysOf(graph("Ga-2")), scaled(stepKeys(), 1.2));
    QCOMPARE(keysOf(graph("Al-2")).at(20), 240.0);
    // The reference does not move; the arrow's end key is a position on it.
    QCOMPARE(keysOf(graph("Al-1")), stepKeys());
    ArrowData* arrow = store()->singleActionArrowList.at(0);
    // The arrow takes the step number that open() was given, 1 by default.
    QCOMPARE(arrow->getActionId(), 1);
    // The arrow is hidden while its alignment is in force, since its start would no longer meet
    // the stretched curve. Rewinding shows it again.
    QVERIFY(!itemOf(arrow)->visible());

    window->rewindButton->click();
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());
    QCOMPARE(keysOf(graph("Ga-2")), stepKeys());
    QCOMPARE(valuesOf(graph("Al-2")), al2);
    QVERIFY(itemOf(arrow)->visible());
    QCOMPARE(window->alignCount, 0);
    // The arrow keeps its opening start key, so pressing Align again leads to the same 240.
    QCOMPARE(arrow->getStartKey(), 100.0);

    window->alignButton->click();
    QCOMPARE(keysOf(graph("Al-2")).at(20), 240.0);
    // Key R rewinds the same way.
    wb()->rewindArrow_byShortCutKey_R();
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());
    QCOMPARE(keysOf(graph("Ga-2")), stepKeys());
    end(window);
}

// Each new arrow is drawn on the curves as the arrows before it aligned
// them; the curves end aligned by all three from where they started:
// 100 -> 120, 200 -> 230, 300 -> 330.
void TestArrowsAlignRework::threeArrowsGiveOneAlignment()
{
    chart();
    QPointer<ArrowsAlignReworkWindow> window = open();
    drawArrow(100, 120);
    drawArrow(240, 230); // 200 stretched by 1.2
    // The two arrows now give 100 -> 120 and 200 -> 230. Past the last of them the slope 1.1 goes
    // on, which puts the opening key 300 at 230 + 110 = 340, where the next arrow starts.
    QCOMPARE(keysOf(graph("Al-2")).at(20), 230.0);
    drawArrow(340, 330); // 300 under the alignment by the first two
    // Before the first arrow the keys are stretched from 0 by 1.2, so 50 becomes 60.
    compareKeys(keysOf(graph("Al-2")).mid(0, 6), {0, 12, 24, 36, 48, 60});
    // Between two arrows the keys are interpolated: 150 lies halfway from 100 to 200 and lands
    // halfway from 120 to 230.
    QCOMPARE(keysOf(graph("Al-2")).at(15), 175.0);
    QCOMPARE(keysOf(graph("Al-2")).at(30), 330.0);
    // Beyond the last arrow the slope of the last section goes on. From 200 -> 230 to 300 -> 330
    // it is 1, so 400 becomes 430.
    QCOMPARE(keysOf(graph("Al-2")).at(40), 430.0);
    QCOMPARE(keysOf(graph("Ga-2")).at(40), 430.0);
    // One and not three: each new arrow replaces the alignment before it instead of adding another
    // on top.
    QCOMPARE(window->alignCount, 1);
    QCOMPARE(window->arrowCountBeforeAlign, 3);
    Doubles starts;
    for (const ArrowData* arrow : store()->singleActionArrowList.arrowList)
        starts << arrow->getStartKey();
    // The second and third arrow were drawn from 240 and 340; their start keys have been taken
    // back to the opening curves.
    compareKeys(starts, {100, 200, 300});
    window->rewindButton->click();
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());
    end(window);
}

// Shift+R must rewind before it aligns. Aligning the already aligned curves once more would
// stretch them twice and change the keys compared here.
void TestArrowsAlignRework::shiftRAlignsAgainWithTheSameArrows()
{
    chart();
    QPointer<ArrowsAlignReworkWindow> window = open();
    drawArrow(100, 120);
    drawArrow(240, 230);
    const Doubles aligned = keysOf(graph("Al-2"));
    wb()->shiftRewindArrow_byShortCutKey_ShiftR();
    QCOMPARE(keysOf(graph("Al-2")), aligned);
    QCOMPARE(window->alignCount, 1);
    QCOMPARE(store()->singleActionArrowList.count(), 2);
    end(window);
}

// The service finds a depth on each curve of the group: every depth counts
// once, by its best-scored arrow, so the alignment is made, not refused.
void TestArrowsAlignRework::sharedDepthsAlignOnceByTheBestScore()
{
    chart();
    // Two arrows start at depth 100 with different ends. The score 0.9 beats 0.5, so 100 -> 130
    // counts and 100 -> 110 does not.
    serviceArrow("Al-2", 100, "Al-1", 110, "Pruv", 0.5);
    serviceArrow("Ga-2", 100, "Al-1", 130, "Pruv", 0.9);
    serviceArrow("Ga-2", 300, "Al-1", 390, "Pruv", 0.9);
    QPointer<ArrowsAlignReworkWindow> window = open();
    window->loadPruvStableArrowCheckBox->setChecked(true);
    // All three are loaded; the choice between those at one depth is made when aligning.
    QCOMPARE(store()->singleActionArrowList.count(), 3);
    window->alignButton->click();
    // 100 -> 130 and 300 -> 390 both give the factor 1.3, so 200 becomes 260. Had the weaker arrow
    // counted, the first key would be 110.
    compareKeys(
        {keysOf(graph("Al-2")).at(10), keysOf(graph("Al-2")).at(20), keysOf(graph("Ga-2")).at(30)},
        {130, 260, 390});
    // The user learns which arrow did not count.
    QCOMPARE(wb()->statusBar()->currentMessage(),
             QStringLiteral("Arrows left out, their depth taken by a better-scored arrow: "
                            "Al-2 100 > Al-1 110"));
    // An arrow drawn now at an aligned depth goes back through the same
    // alignment before the next one: 260 is 200 of the opening.
    drawArrow(260, 250);
    // Index 3 is the drawn arrow, after the three loaded ones. Its start 260 divided by 1.3 is
    // 200.
    QCOMPARE(store()->singleActionArrowList.at(3)->getStartKey(), 200.0);
    end(window);
}

void TestArrowsAlignRework::mqwArrowPairsAlignByTheirAnchors_data()
{
    QTest::addColumn<int>("mqwArrows");
    QTest::addColumn<Doubles>("keysAt");
    QTest::addColumn<Doubles>("expected");
    // The pair's anchors are the wells between each arrow's keys: 100, 150,
    // 200 on Al-2 and 110, 170, 220 on Al-1.
    QTest::newRow("a pair") << 2 << Doubles{50, 150, 300, 400} << Doubles{55, 170, 320, 420};
    // One MQW arrow has no partner: the normal arrow 100 -> 120 aligns alone.
    QTest::newRow("odd") << 1 << Doubles{50, 150, 300, 400} << Doubles{60, 180, 360, 480};
}

void TestArrowsAlignRework::mqwArrowPairsAlignByTheirAnchors()
{
    QFETCH(int, mqwArrows);
    QFETCH(Doubles, keysAt);
    QFETCH(Doubles, expected);
    chart();
    // Builds flat values of 20 with single points of 50 at the given keys, which have to be
    // multiples of 10 to match a point.
    const auto wells = [](const Doubles& peaks) {
        Doubles values;
        for (double key : stepKeys())
            values << (peaks.contains(key) ? 50.0 : 20.0);
        return values;
    };
    setGraphData(graph("Al-2"), stepKeys(), wells({100, 150, 200}));
    setGraphData(graph("Al-1"), stepKeys(), wells({110, 170, 220}));
    QPointer<ArrowsAlignReworkWindow> window = open();
    // The first pair of keys, 90 and 210, encloses the points 100, 150 and 200 of Al-2; the
    // second, 100 and 230, encloses 110, 170 and 220 of Al-1. Each MQW arrow thus marks a range of
    // one curve.
    const struct
    {
        double start;
        double end;
    } mqw[] = {{90, 210}, {100, 230}};
    for (int i = 0; i < mqwArrows; ++i) {
        // Created directly and not with key A, so names and serial number can be set before the
        // alignment, which the button starts below.
        ArrowData* arrow = wb()->createArrowItem(mqw[i].start, 20, mqw[i].end, 60);
        arrow->setStartCurveName("Al-2");
        arrow->setEndCurveName("Al-1");
        arrow->setMqwSerialNum(i + 1);
    }
    if (mqwArrows % 2) {
        ArrowData* normal = wb()->createArrowItem(100, 20, 120, 60);
        normal->setStartCurveName("Al-2");
        normal->setEndCurveName("Al-1");
    }
    window->alignButton->click();
    const Doubles keys = keysOf(graph("Al-2"));
    Doubles picked;
    // Turns an opening key into the index of its point, 150 into 15, to read where that point is
    // now.
    for (double key : keysAt)
        picked << keys.at(int(key / 10));
    compareKeys(picked, expected);
    end(window);
}

void TestArrowsAlignRework::keysOutsideTheWindowReachNothing()
{
    chart();
    QPointer<ArrowsAlignReworkWindow> window = open();
    window->close();
    // Closing clears the name in use, and the key A presses that follow must neither leave an
    // arrow nor move a curve.
    QCOMPARE(wb()->reworkwindow_inUse_Name, QString());
    drawArrow(100, 120);
    QVERIFY(store()->singleActionArrowList.isEmpty());
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

// Counts the arrows through a series of box changes. The boxes work on copies for the open step,
// so whatever is checked or unchecked, the total list keeps its three arrows.
void TestArrowsAlignRework::serviceArrowsOfTheMeasurement()
{
    chart();
    serviceArrow("Al-2", 100, "Al-1", 120);
    // Ga-2 is on the same measurement as Al-2, so its arrow belongs to this step, but it has
    // another creator and is not loaded by the first box.
    serviceArrow("Ga-2", 150, "Al-1", 160, "Pruv");
    serviceArrow("Al-1", 50, "Al-2", 60); // starts on the reference's measurement
    QPointer<ArrowsAlignReworkWindow> window = open();
    window->loadQhArrowCheckBox->setChecked(true);
    QCOMPARE(store()->singleActionArrowList.count(), 1);
    const ArrowData* drawn = store()->singleActionArrowList.at(0);
    QCOMPARE(drawn->getArrowCreator(), QStringLiteral("RoRuz"));
    // A copy on the chart, its ends on their curves.
    QVERIFY(drawn != store()->totalArrowList.at(0));
    QCOMPARE(drawn->getStartValue(), 20.0);
    QCOMPARE(drawn->getEndValue(), 60.0);
    QCOMPARE(window->referenceArrowList.count(), 1);
    // The curves the arrows name are shown.
    QVERIFY(graph("Al-2")->visible());
    QVERIFY(!graph("Ga-2")->visible());

    // Every creator: the RoRuz arrow once more beside the Pruv one.
    window->load88ArrowCheckbox->setChecked(true);
    // One arrow from the first box plus two from the box for every creator. The RoRuz arrow is now
    // there twice.
    QCOMPARE(store()->singleActionArrowList.count(), 3);
    QVERIFY(graph("Ga-2")->visible());
    QCOMPARE(window->referenceArrowList.count(), 3);
    // Checking the creator again leaves each of its arrows once.
    window->loadQhArrowCheckBox->setChecked(false);
    // Unchecking takes away both copies of the RoRuz arrow, the one loaded by the other box too,
    // and leaves Pruv's.
    QCOMPARE(store()->singleActionArrowList.count(), 1);
    window->loadQhArrowCheckBox->setChecked(true);
    QCOMPARE(store()->singleActionArrowList.count(), 2);
    window->load88ArrowCheckbox->setChecked(false);
    // The box for every creator clears the arrows of all creators, even though the RoRuz box is
    // still checked.
    QVERIFY(store()->singleActionArrowList.isEmpty());
    QCOMPARE(store()->totalArrowList.count(), 3);
    end(window);
}

// The message names each arrow beyond the first: two copies give one entry, three give two, and
// the entries follow each other without a separator.
void TestArrowsAlignRework::repeatedArrowsAreNamed_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("message");
    QTest::newRow("two") << 2
                         << "Please check redundancy arrow\nAl-2 (100.000000, 120.000000) Al-1";
    QTest::newRow("three") << 3
                           << "Please check redundancy arrow\nAl-2 (100.000000, 120.000000) Al-1"
                              "Al-2 (100.000000, 120.000000) Al-1";
}

void TestArrowsAlignRework::repeatedArrowsAreNamed()
{
    QFETCH(int, copies);
    QFETCH(QString, message);
    chart();
    for (int i = 0; i < copies; ++i)
        serviceArrow("Al-2", 100, "Al-1", 120);
    QPointer<ArrowsAlignReworkWindow> window = open();
    window->load88ArrowCheckbox->setChecked(true);
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, message);
    // Index 1 is the repeat, and the blue pen marks it on the chart.
    QCOMPARE(itemOf(store()->singleActionArrowList.at(1))->pen().color(), QColor(Qt::blue));
    end(window);
}

// Arrows are compared at the point 0.3 of the way from start to end key: 106 for 100 -> 120, and
// 121, 126 and 131 for the three shifts. A distance of exactly 20 is still near, and a near arrow
// takes over the service's creator. "Total arrows" counts the window's arrows, so it is 1 while
// the total list has 2.
void TestArrowsAlignRework::finishedRevisesTheServiceResults_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("total");
    QTest::newRow("15 apart")
        << 15.0 << "Deleted arrows: 1\nAppend arrows: 1\nNear arrows: 1\nTotal arrows: 1"
        << "40>45 RoRuz, 115>135 RoRuz";
    QTest::newRow("exactly 20 apart")
        << 20.0 << "Deleted arrows: 1\nAppend arrows: 1\nNear arrows: 1\nTotal arrows: 1"
        << "40>45 RoRuz, 120>140 RoRuz";
    QTest::newRow("25 apart")
        << 25.0 << "Deleted arrows: 1\nAppend arrows: 1\nNear arrows: 0\nTotal arrows: 1"
        << "40>45 RoRuz, 125>145 User";
}

// The user deletes the service arrow Al-2 @100 -> Al-1 @120 and draws one
// shifted by `shift`; Finished carries it into the service results.
void TestArrowsAlignRework::finishedRevisesTheServiceResults()
{
    QFETCH(double, shift);
    QFETCH(QString, summary);
    QFETCH(QString, total);
    chart();
    serviceArrow("Al-2", 100, "Al-1", 120);
    // Starts on measurement 3, so the box does not load it and the revision must leave it in
    // place. It comes first in each expected list.
    serviceArrow("Ga-3", 40, "Al-1", 45);
    QPointer<ArrowsAlignReworkWindow> window = open();
    window->loadQhArrowCheckBox->setChecked(true);
    QCOMPARE(store()->singleActionArrowList.count(), 1);
    // Deleting works on the selection, so the arrow is selected first. With it gone, the next
    // arrow is drawn on curves that are not aligned and its keys stand as given.
    store()->singleActionArrowList.at(0)->setSelected(true);
    wb()->deleteSelectedArrowItems();
    drawArrow(100 + shift, 120 + shift);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, summary);
    QCOMPARE(keysOfTotal(), total);
    // The original list is kept in step with the total list; a revision that changed one of them
    // alone would show here.
    QCOMPARE(store()->totalArrowList.count(), store()->originalTotalArrowList.count());
    // The window ended: the keys no longer act and the step's arrows are gone.
    QCOMPARE(wb()->reworkwindow_inUse_Name, QString());
    QVERIFY(store()->singleActionArrowList.isEmpty());
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

// The window takes a new reference after each revision. If it kept the first one, the arrow 200 ->
// 230 would be reported, and added, a second time.
void TestArrowsAlignRework::secondRevisionReportsNoChange()
{
    chart();
    serviceArrow("Al-2", 100, "Al-1", 120);
    QPointer<ArrowsAlignReworkWindow> window = open();
    window->loadQhArrowCheckBox->setChecked(true);
    drawArrow(200, 230);
    // The button is hidden in this window, but QAbstractButton::click() works on a hidden button
    // as long as it is enabled.
    window->replace88ArrowButton->click();
    QCOMPARE(
        prompter()->lastMessage().text,
        QStringLiteral("Deleted arrows: 0\nAppend arrows: 1\nNear arrows: 0\nTotal arrows: 2"));
    window->replace88ArrowButton->click();
    QCOMPARE(
        prompter()->lastMessage().text,
        QStringLiteral("Deleted arrows: 0\nAppend arrows: 0\nNear arrows: 0\nTotal arrows: 2"));
    // The drawn arrow stands in the total list once after two revisions, and the service arrow
    // keeps its place and creator.
    QCOMPARE(keysOfTotal(), QStringLiteral("100>120 RoRuz, 200>230 User"));
    end(window);
}

void TestArrowsAlignRework::arrowOfAnotherMeasurementKeepsTheWindowOpen()
{
    chart();
    // The third arrow needs a curve of measurement 3 to start on, and the common chart has none.
    addCurve(wb(), "Ga-3", stepKeys(), Doubles(stepKeys().size(), 40));
    serviceArrow("Al-2", 100, "Al-1", 120);
    QPointer<ArrowsAlignReworkWindow> window = open();
    window->loadQhArrowCheckBox->setChecked(true);
    drawArrow(200, 230);
    drawArrow(300, 330, "Ga-3");
    // Taken after drawing and before the buttons, so it shows that a refused ending does not
    // revise the results halfway.
    const QString before = keysOfTotal();
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    // Both ways of ending go through the same check of the start names, and the window must
    // survive each of them.
    for (QPushButton* button : {window->finishedButton, window->continueButton}) {
        button->click();
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(prompter()->lastMessage().text,
                 QStringLiteral("All arrows startName should be equal to 2"));
    }
    // Neither signal may be sent on a refusal, since whoever listens would carry on as if the step
    // had ended.
    QCOMPARE(finished.count() + following.count(), 0);
    QVERIFY(!window->hasEnded());
    QCOMPARE(wb()->reworkwindow_inUse_Name, QStringLiteral("ArrowsAlignReworkWindow"));
    // Nothing is lost: the arrows stay, in view on the curves as they were,
    // the offending one marked; the service results are as they were.
    const ArrowList& arrows = store()->singleActionArrowList;
    QCOMPARE(arrows.count(), 3);
    QCOMPARE(itemOf(arrows.at(2))->pen().color(), QColor("#FF00FF"));
    QVERIFY(itemOf(arrows.at(2))->visible());
    QCOMPARE(itemOf(arrows.at(1))->pen().color() == QColor("#FF00FF"), false);
    QCOMPARE(keysOfTotal(), before);
    // The alignment made while drawing has been rewound, so the user corrects the arrows on the
    // opening curves.
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());

    // Once the arrow is gone the window ends.
    arrows.at(2)->setSelected(true);
    wb()->deleteSelectedArrowItems();
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

// Saving goes into exportArrowList, with the step number given to open(). The list belongs to the
// store and outlives the window, so the second half still finds the first window's arrow there.
void TestArrowsAlignRework::finishedSavesTheArrowsWhenAsked()
{
    chart();
    QPointer<ArrowsAlignReworkWindow> window = open("point-to-point align", 4);
    window->setSaveArrowCheckBoxChecked(true);
    drawArrow(100, 120);
    window->finishedButton->click();
    QCOMPARE(store()->exportArrowList.count(), 1);
    QCOMPARE(store()->exportArrowList.at(0)->getActionId(), 4);
    closeAndDelete(nullptr);

    // Nothing drawn: Align says so, the summary follows, nothing is kept.
    QPointer<ArrowsAlignReworkWindow> second = open("point-to-point align", 5);
    second->setSaveArrowCheckBoxChecked(true);
    // Finished aligns before it revises, so with no arrow drawn two messages come, which is why
    // the last two calls are read.
    second->finishedButton->click();
    const QList<ScriptedPrompter::Call> messages = prompter()->callsOf("message");
    QCOMPARE(messages.at(messages.size() - 2).text, noArrows);
    QCOMPARE(
        messages.last().text,
        QStringLiteral("Deleted arrows: 0\nAppend arrows: 0\nNear arrows: 0\nTotal arrows: 0"));
    // Still the one arrow of step 4; an empty step adds no entry.
    QCOMPARE(store()->exportArrowList.count(), 1);
    closeAndDelete(nullptr);
    QVERIFY(!second);
}

// The order matters: the arrow is exported while the step still has it, and then the curves are
// rewound. Without the rewind the step would be applied to curves already aligned, and 200 would
// be stretched beyond 240.
void TestArrowsAlignRework::continueOnAServiceStepSavesThenRewinds()
{
    chart();
    QPointer<ArrowsAlignReworkWindow> window = open("88 point-to-point align", 3);
    window->setSaveArrowCheckBoxChecked(true);
    drawArrow(100, 120);
    QCOMPARE(keysOf(graph("Al-2")).at(20), 240.0);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    // The arrow is kept for the step although the alignment it made is taken back.
    QCOMPARE(store()->exportArrowList.count(), 1);
    QCOMPARE(store()->exportArrowList.at(0)->getActionId(), 3);
    // The helper plays the service steps again from the curves as they were.
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());
    QCOMPARE(keysOf(graph("Ga-2")), stepKeys());
    QCOMPARE(wb()->reworkwindow_inUse_Name, QString());
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestArrowsAlignRework::userArrowsOfTheStepFromTheFile()
{
    chart();
    // Of the three arrows in the file two carry the action id 2. The one of step 1 must not be
    // loaded, and its curve In-1 must stay hidden.
    userFile("case - ArrowLineData.json",
             {arrowObject(2, "Al-2", 100, "Al-1", 120), arrowObject(1, "Ga-2", 50, "In-1", 70),
              arrowObject(2, "Ga-2", 200, "Al-1", 230)});
    QPointer<ArrowsAlignReworkWindow> window = open("point-to-point align", 2);
    window->loadArrowCheckbox->setChecked(true);
    QCOMPARE(store()->singleActionArrowList.count(), 2);
    QCOMPARE(store()->singleActionArrowList.at(1)->getStartKey(), 200.0);
    // The curves the arrows name, and only those.
    QVERIFY(graph("Ga-2")->visible());
    QVERIFY(!graph("In-1")->visible());
    window->alignButton->click();
    // The two arrows start on different curves of one group and still make one alignment, so each
    // anchor holds for both members.
    QCOMPARE(keysOf(graph("Al-2")).at(10), 120.0);
    QCOMPARE(keysOf(graph("Ga-2")).at(20), 230.0);
    // Without the optimisation the step's arrows go, and the file's box with them.
    window->optimizeArrowCheckbox->setChecked(true);
    window->optimizeArrowCheckbox->setChecked(false);
    QVERIFY(!window->loadArrowCheckbox->isChecked());
    QVERIFY(store()->singleActionArrowList.isEmpty());
    end(window);
}

void TestArrowsAlignRework::shortAndStickyArrows()
{
    chart();
    QPointer<ArrowsAlignReworkWindow> window = open();
    ArrowData* arrow = wb()->createArrowItem(100, 20, 120, 60);
    arrow->setStartCurveName("Al-2");
    arrow->setEndCurveName("Al-1");
    // The short form changes the values and not the keys, so an alignment by the arrow would come
    // out the same.
    window->shortVersionCheckBox->setChecked(true);
    // Near the top of the linear 0 ... 100 axis, the keys kept.
    QCOMPARE(arrow->getStartValue(), 95.0);
    QCOMPARE(arrow->getEndValue(), 95.0);
    QCOMPARE(arrow->getEndKey(), 120.0);
    window->shortVersionCheckBox->setChecked(false);
    // The ends go back onto their curves: 20 is the height of Al-2 and 60 that of Al-1.
    QCOMPARE(arrow->getStartValue(), 20.0);
    QCOMPARE(arrow->getEndValue(), 60.0);
    end(window);
}

// Step 1 aligns Al-2 onto Al-1, step 2 Al-3 onto Al-2. The user's file holds
// step 1's arrow 100 -> 110 and step 2's arrow ending on Al-2 where step 1
// had put it (200 before it, 220 after). Redrawn as 100 -> 120, step 2's
// arrow ends at 240; a backup copy of the file stays as it was.
void TestArrowsAlignRework::chainRewriteFromThisStepOn()
{
    chart();
    addCurve(wb(), "Al-3", stepKeys(), Doubles(stepKeys().size(), 10));
    helperWithTwoSteps();
    // The backup's name contains the whole name of the user's file and lies in the same folder, so
    // a search by a part of the name would find it too.
    const QString backup = userFile("a - ArrowLineData.json.bak", {});
    QFile backupFile(backup);
    QVERIFY(backupFile.open(QIODevice::ReadOnly));
    const QByteArray backupBefore = backupFile.readAll();
    backupFile.close();
    // The factor of step 1 was 110 / 100, which put key 200 of Al-2 at 220. With the new factor
    // 120 / 100 the same point is at 240.
    const QString file =
        userFile("case - ArrowLineData.json", {arrowObject(1, "Al-2", 100, "Al-1", 110),
                                               arrowObject(2, "Al-3", 50, "Al-2", 220)});

    QPointer<ArrowsAlignReworkWindow> window = open("point-to-point align", 1);
    drawArrow(100, 120);
    window->finishedButton->click();
    // The window may already be deleted or just ended; the pointer is tested first so that a null
    // one is not followed.
    QVERIFY(!window || window->hasEnded());

    QFile rewritten(file);
    QVERIFY(rewritten.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(rewritten.readAll()).object();
    const QJsonArray arrows = document.value("arrowList").toArray();
    // Two and not three: the redrawn arrow takes the place of step 1's old one.
    QCOMPARE(arrows.size(), 2);
    const struct
    {
        int actionId;
        const char* start;
        double startKey;
        const char* end;
        double endKey;
    } expected[] = {{1, "Al-2", 100, "Al-1", 120}, {2, "Al-3", 50, "Al-2", 240}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject arrow = arrows.at(i).toObject();
        QCOMPARE(arrow.value("actionId").toInt(), expected[i].actionId);
        QCOMPARE(arrow.value("startCurve").toString(), QString(expected[i].start));
        QCOMPARE(arrow.value("endCurve").toString(), QString(expected[i].end));
        // Step 2's end key has been calculated back and forth through two alignments, so the keys
        // are compared with a tolerance.
        QVERIFY(qAbs(arrow.value("startPos").toArray().at(0).toDouble() - expected[i].startKey) <
                1e-9);
        QVERIFY(qAbs(arrow.value("endPos").toArray().at(0).toDouble() - expected[i].endKey) < 1e-9);
    }
    QVERIFY(backupFile.open(QIODevice::ReadOnly));
    QCOMPARE(backupFile.readAll(), backupBefore);
    closeAndDelete(nullptr);
}

// Finished may rewrite an existing user file but not create one, and it must not take the backup
// for it. The folder listing shows the first, the bytes the second.
void TestArrowsAlignRework::withoutAUserFileTheDiskIsUntouched()
{
    chart();
    helperWithTwoSteps();
    // Only a copy that holds the user's file name, and the auto-process file.
    const QString backup =
        userFile("a - ArrowLineData.json.bak", {arrowObject(1, "Al-2", 100, "Al-1", 110)});
    const QDir folder = QFileInfo(backup).absoluteDir();
    const QStringList before = folder.entryList(QDir::Files);
    QFile backupFile(backup);
    QVERIFY(backupFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = backupFile.readAll();
    backupFile.close();
    QPointer<ArrowsAlignReworkWindow> window = open("point-to-point align", 1);
    // An arrow has to be drawn so that there is something a rewrite could store.
    drawArrow(100, 120);
    window->finishedButton->click();
    QCOMPARE(folder.entryList(QDir::Files), before);
    QVERIFY(backupFile.open(QIODevice::ReadOnly));
    QCOMPARE(backupFile.readAll(), bytes);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestArrowsAlignRework::failedRewriteIsShownAndTheWindowEnds()
{
    chart();
    addCurve(wb(), "Al-3", stepKeys(), Doubles(stepKeys().size(), 10));
    helperWithTwoSteps();
    // The save's temporary file beside a name this long cannot be made.
    const QString name = QString(250 - 21, QLatin1Char('n')) + " - ArrowLineData.json";
    const QString file = userFile(name, {arrowObject(1, "Al-2", 100, "Al-1", 110)});
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // Read before the window opens, to show that a failed save leaves the stored file byte for
    // byte as it was.
    const QByteArray before = stored.readAll();
    stored.close();
    QPointer<ArrowsAlignReworkWindow> window = open("point-to-point align", 1);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    drawArrow(100, 120);
    window->finishedButton->click();
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(
        prompter()->lastMessage().text,
        QStringLiteral("File cannot be saved (in func: ArrowList::saveArrowData_inJsonFormat)\n") +
            file);
    // The failure is reported but does not hold the window back, unlike the check of the start
    // names.
    QCOMPARE(finished.count(), 1);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), before);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestArrowsAlignRework::closeBoxTakesTheArrowsAway()
{
    chart();
    // Written while the curves still have their opening keys. The keys are compared with these
    // again after closing.
    wb()->saveCurves(wb()->getDummyPath() + "undo_temp.txt");
    QPointer<ArrowsAlignReworkWindow> window = open();
    drawArrow(100, 120);
    // The close box has a signal of its own, apart from those of Finished and Continue.
    QSignalSpy closed(window.data(), &ReworkWindow::reworkWindow_closed);
    window->close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(store()->singleActionArrowList.isEmpty());
    QCOMPARE(wb()->reworkwindow_inUse_Name, QString());
    QVERIFY(!wb()->infoPointTracer->visible());
    // Drawing had stretched Al-2 by 1.2; closing undoes it and takes the step's arrows and the
    // tracer off the chart.
    QCOMPARE(keysOf(graph("Al-2")), stepKeys());
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

QTEST_MAIN(TestArrowsAlignRework)
#include "tst_arrowsalignrework.moc"
