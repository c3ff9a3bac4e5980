/*
 * Drives the feature operations of the workbench window on small made-up curves and checks
 * replies, prompts, curve data and collected anchors. Most step tests go through play, which runs
 * one manipulate step and returns the text of its done signal; the others call the alignment
 * procedures directly. Answers for the threshold question are queued in the scripted prompter
 * before the call that asks. The Y axis scale and the tuning values influence the results, so a
 * test sets them before it runs an operation.
 */
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The main window's feature operations: the peak-count question, the
// background steps and the anchor-collecting steps.
class TestFeatureSteps : public WorkbenchTest
{
    Q_OBJECT
public:
    TestFeatureSteps() : WorkbenchTest(cEngineer) {}

private slots:
    void noPeaksAsksForAThreshold();
    void typedThresholdsAreKept_data();
    void typedThresholdsAreKept();
    void fiftyPeaksAskFortyNinePass_data();
    void fiftyPeaksAskFortyNinePass();
    void cancelEndsTheCheck();
    void thresholdsFollowTheFirstValueAxis();
    void tooShortCarbonTestChangesNothing();
    void oxygenBackgroundStep_data();
    void oxygenBackgroundStep();
    void vcselStep();
    void alAnchorsAreCollected();
    void alAnchorsWithoutPeaksFail();
    void warpedAnchorsEndWithTheEndPair_data();
    void warpedAnchorsEndWithTheEndPair();
    void warpedAnchorsOnOnePointSendNoReply();
    void warpedAnchorsAboveTheCellLimitFail();
    void warpingSlots();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // Returns a reference, so a test that writes a field, such as the cell limit, changes the
    // tuning the window itself works with.
    AlignmentTuning& tuning() const { return wb()->featureAlignment().tuning; }
    // Thresholds, averages and warping costs depend on this scale type, so it has to be set before
    // the operation under test.
    void setYLog(bool on)
    {
        wb()->ui->customPlot->yAxis->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    }
    // The reply of one step, or "(none)".
    QString play(int id, const QString& src, const QString& process, const QString& des)
    {
        // The spy records only signals emitted after it was made, so it must exist before the step
        // starts. The reply text is the third argument, and only the first signal counts.
        QSignalSpy done(wb()->workbenchSignals(), &WorkbenchSignals::vorlixExecute_Done);
        wb()->doManipulateExecute(id, 1, {src, process, des});
        return done.isEmpty() ? QStringLiteral("(none)") : done.first().at(2).toString();
    }
    // The chart starts with a logarithmic Y1 axis; most cases here are linear.
    // A flat profile of 2 (1 at depth 0) with one plateau of `top` from
    // `rise` to `rise + 50`, keys every 10 up to 400.
    QCPGraph* plateau(const QString& name, double rise, double top = 1000)
    {
        // This gives 41 points with key k at index k / 10. Both plateau ends are included: a rise
        // of 100 puts top on the six keys 100 to 150.
        QVector<double> keys, values;
        for (int k = 0; k <= 400; k += 10) {
            keys.append(k);
            values.append(k == 0 ? 1 : (k >= rise && k <= rise + 50 ? top : 2));
        }
        return addCurve(wb(), name, keys, values);
    }
};

void TestFeatureSteps::noPeaksAsksForAThreshold()
{
    setYLog(false);
    QCPGraph* al = plateau(QStringLiteral("Al-2"), 100);
    // The plateau reaches only 1000, well below 17404, so the search finds nothing and the check
    // has a reason to ask.
    QList<QCPGraphData> peaks = wb()->featureAlignment().procedures().getPeakPoints_AboveThreshold(al, 17404, 100);
    QVERIFY(peaks.isEmpty());
    prompter()->answerText(QStringLiteral("500"));
    // The list goes in by pointer: after the typed 500 the check searches again and fills it with
    // the new peaks.
    QVERIFY(wb()->featureAlignment().procedures().peakCountsChecking(al, &peaks, 17404, 100));
    const QList<ScriptedPrompter::Call> asked = prompter()->callsOf(QStringLiteral("text"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("please input new threshold"));
    QCOMPARE(asked[0].text, QStringLiteral("For Curve Al-2\nthere are no peaks above 17404\n"
                                           "Please input a new threshold"));
    QCOMPARE(asked[0].initialText, QString());
    QCOMPARE(peaks.size(), 1);
    // The whole plateau counts as one peak, reported at its first key.
    QCOMPARE(peaks[0].key, 100.0);
}

void TestFeatureSteps::typedThresholdsAreKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("al");
    QTest::addColumn<double>("in");
    // The typed number is stored by curve name. "Al-" sets the Al value and "In-" the In value,
    // hyphen included, while the other keeps its default of 17404 or 35.
    QTest::newRow("Al-: the Al threshold value, read by falling-edge align")
        << "Al-2" << "500" << 500.0 << 35.0;
    QTest::newRow("In-: the In threshold value") << "In-3" << "500" << 17404.0 << 500.0;
    // Both marks occur in this name, so one answer sets both values.
    QTest::newRow("both") << "Al-In-1" << "500" << 500.0 << 500.0;
    // Without the hyphens nothing is stored, yet the typed threshold still serves the current
    // search.
    QTest::newRow("neither") << "AlIn" << "500" << 17404.0 << 35.0;
    // Text that does not parse becomes 0 and is stored like a typed 0; the plateau is still found
    // as one peak.
    QTest::newRow("no number: threshold 0") << "Al-2" << "many" << 0.0 << 35.0;
}

void TestFeatureSteps::typedThresholdsAreKept()
{
    setYLog(false);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(double, al);
    QFETCH(double, in);
    QCPGraph* curve = plateau(name, 100);
    QList<QCPGraphData> none;
    prompter()->answerText(typed);
    QVERIFY(wb()->featureAlignment().procedures().peakCountsChecking(curve, &none, 17404, 100));
    QCOMPARE(tuning().alThresholdValue, al);
    QCOMPARE(tuning().relationship_bottomPeakThreshold, in);
    // The list started empty, so its single entry comes from the search with the typed threshold.
    QCOMPARE(none.size(), 1);
}

void TestFeatureSteps::fiftyPeaksAskFortyNinePass_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("asked");
    QTest::newRow("49 pass") << 49 << false;
    QTest::newRow("50 ask") << 50 << true;
}

void TestFeatureSteps::fiftyPeaksAskFortyNinePass()
{
    setYLog(false);
    QFETCH(int, count);
    QFETCH(bool, asked);
    QCPGraph* al = plateau(QStringLiteral("Al-1"), 100);
    // The peaks are made up, because the curve itself has only one plateau; the check judges the
    // list it is handed.
    QList<QCPGraphData> peaks;
    for (int i = 0; i < count; ++i)
        peaks.append(QCPGraphData(i, 1e5));
    // The false marks the prompt as cancelled. In the row with 49 peaks this answer stays unused.
    prompter()->answerText(QString(), false);
    // Cancelling makes the check return false, while 49 peaks return true without any question.
    QCOMPARE(wb()->featureAlignment().procedures().peakCountsChecking(al, &peaks, 17404, 100), !asked);
    const QList<ScriptedPrompter::Call> calls = prompter()->callsOf(QStringLiteral("text"));
    // Compared before calls[0] is read, since a missing question would leave the list empty.
    QCOMPARE(calls.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(calls[0].text, QStringLiteral("For Curve Al-1\nthere are two many peaks(beyond 50) "
                                               "above 17404\nPlease input a new threshold"));
    // Neither passing nor cancelling may alter the list that was handed in.
    QCOMPARE(peaks.size(), count);
}

void TestFeatureSteps::cancelEndsTheCheck()
{
    setYLog(false);
    QCPGraph* al = plateau(QStringLiteral("Al-2"), 100);
    QList<QCPGraphData> none;
    // A first threshold still finds nothing, the second question is cancelled.
    prompter()->answerText(QStringLiteral("1e6"));
    // 1e6 is still above the plateau's 1000, so the check asks again and takes this second answer,
    // a cancel.
    prompter()->answerText(QString(), false);
    QVERIFY(!wb()->featureAlignment().procedures().peakCountsChecking(al, &none, 17404, 100));
    const QList<ScriptedPrompter::Call> calls = prompter()->callsOf(QStringLiteral("text"));
    QCOMPARE(calls.size(), 2);
    // The second question names the threshold typed first, not the 17404 the check began with.
    QVERIFY(calls[1].text.contains(QLatin1String("there are no peaks above 1e+06")));
    // The typed value was stored before the second question, and cancelling does not take it back.
    QCOMPARE(tuning().alThresholdValue, 1e6);
}

void TestFeatureSteps::thresholdsFollowTheFirstValueAxis()
{
    setYLog(false);
    QCPGraph* in = addCurve(wb(), QStringLiteral("InN-1"), {0, 10, 20}, {10, 1e6, 10});
    QCPGraph* c = addCurve(wb(), QStringLiteral("C-1"), {100, 200, 300}, {1e16, 1e17, 1e18});
    // On a linear axis the threshold is 80 percent of the peak: 80000 for 1e5, and 8e5 for the In
    // curve's maximum of 1e6.
    QCOMPARE(wb()->featureAlignment().procedures().get_threshold_by_peakValue(1e5), 80000.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_In_Threshold(in), 8e5);
    // The linear average is the arithmetic mean, (1e16 + 1e17 + 1e18) / 3 = 3.7e17.
    QVERIFY(qFuzzyCompare(wb()->featureAlignment().procedures().calculate_backgroundAverage(c, 0, 1000), 3.7e17));
    // The curves stay the same and only the axis changes, so the different results below come from
    // the scale alone.
    setYLog(true);
    // The peak 1e5 is 5 in log10, and the threshold lands 0.4 decades below it. For the In curve's
    // 1e6 it lands 1.5 decades below.
    QVERIFY(qFuzzyCompare(wb()->featureAlignment().procedures().get_threshold_by_peakValue(1e5), std::pow(10.0, 4.6)));
    QVERIFY(qFuzzyCompare(wb()->featureAlignment().procedures().get_In_Threshold(in), std::pow(10.0, 4.5)));
    // On a logarithmic axis the exponents 16, 17 and 18 are averaged, which gives the geometric
    // mean 1e17.
    QVERIFY(qFuzzyCompare(wb()->featureAlignment().procedures().calculate_backgroundAverage(c, 0, 1000), 1e17));
    // -1 stands for "no threshold": a null curve gets it, and so does the C curve.
    QCOMPARE(wb()->featureAlignment().procedures().get_Threshold(nullptr), -1.0);
    QCOMPARE(wb()->featureAlignment().procedures().get_Threshold(c), -1.0);
}

void TestFeatureSteps::tooShortCarbonTestChangesNothing()
{
    setYLog(false);
    // C-Test ends at depth 150 while C-OLD runs on to 300.
    QCPGraph* test = addCurve(wb(), QStringLiteral("C-Test"), {0, 100, 150}, {1e18, 4e17, 2e17});
    addCurve(wb(), QStringLiteral("C-OLD"), {0, 100, 150, 200, 300}, {5e17, 2e17, 1e17, 3e17, 3e17});
    QCOMPARE(play(19, QStringLiteral("C-Test"), QStringLiteral("get C adjust factor and constant"),
                  QStringLiteral("C-OLD")),
             // The line break is no file-name character: it goes out as it is.
             QStringLiteral("Oh no! C-Test is too short! \nPlease revise it before doing [Apply All]"));
    // The refusal must come before any write, so the curve values and the adjustment factor keep
    // what they had.
    QCOMPARE(valuesOf(test), (QVector<double>{1e18, 4e17, 2e17}));
    QCOMPARE(tuning().C_adjustment_factor, 1.0);
}

void TestFeatureSteps::oxygenBackgroundStep_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("firstValue");
    // The points from depth 1000 on lie at 8e16. Bringing them to 6e16 subtracts 2e16 from every
    // point checked here, so the first value goes from 1e17 to 8e16; scaling would have given
    // 7.5e16.
    QTest::newRow("background 8e16 moves to 6e16")
        << QVector<double>{0, 1000, 2000, 3000} << "done" << 8e16;
    // The keys stop at 600, so there is nothing to measure a background from. The step replies
    // with a failure and the first value stays 1e17.
    QTest::newRow("no point after depth 1000: nothing moves")
        << QVector<double>{0, 200, 400, 600}
        << "fail__ no O background between 1000 and 3000 in O-1" << 1e17;
}

void TestFeatureSteps::oxygenBackgroundStep()
{
    setYLog(false);
    QFETCH(QVector<double>, keys);
    QFETCH(QString, reply);
    QFETCH(double, firstValue);
    QCPGraph* o = addCurve(wb(), QStringLiteral("O-1"), keys, {1e17, 8e16, 8e16, 8e16});
    QCOMPARE(play(15, QStringLiteral("O-1"), QStringLiteral("adjust O background"),
                  QStringLiteral("pass")),
             reply);
    QVERIFY(qFuzzyCompare(valuesOf(o).first(), firstValue));
    // The second part runs the same process on an Al curve, which is turned away by its element.
    addCurve(wb(), QStringLiteral("Al-1"), {0, 1}, {1, 1});
    QCOMPARE(play(16, QStringLiteral("Al-1"), QStringLiteral("adjust O background"),
                  QStringLiteral("pass")),
             QStringLiteral("Curve must be element O"));
}

void TestFeatureSteps::vcselStep()
{
    setYLog(false);
    // Source and destination share their keys, so the values at one index belong to the same
    // depth.
    addCurve(wb(), QStringLiteral("Al-x"), {0, 10, 20, 30}, {0.005, 0.5, 0.9, 0.95});
    QCPGraph* des = addCurve(wb(), QStringLiteral("In-1"), {0, 10, 20, 30}, {100, 100, 100, 100});
    QCOMPARE(play(18, QStringLiteral("Al-x"), QStringLiteral("adjust VCSEL concentration"),
                  QStringLiteral("In-1")),
             QStringLiteral("done"));
    const QVector<double> values = valuesOf(des);
    // Where Al is 0.5 the In value is multiplied by 1.22, and where it is 0.95 by 1.44.
    QVERIFY(qFuzzyCompare(values[1], 122.0));
    QVERIFY(qFuzzyCompare(values[3], 144.0));
    // No curve here is called "pass", so the source lookup finds none, and the step answers with a
    // message instead of reading a null curve.
    QCOMPARE(play(18, QStringLiteral("pass"), QStringLiteral("adjust VCSEL concentration"),
                  QStringLiteral("In-1")),
             QStringLiteral("do_adjust_VCSEL_concentration srcCurve is nullptr"));
}

void TestFeatureSteps::alAnchorsAreCollected()
{
    setYLog(false);
    plateau(QStringLiteral("Al-1"), 100);
    plateau(QStringLiteral("Al-2"), 130);
    QCOMPARE(play(27, QStringLiteral("Al-1"), QStringLiteral("collect Al anchors"),
                  QStringLiteral("Al-2")),
             QStringLiteral("done"));
    // The key is the depth of the source point. The list holds source curve index, source point
    // index, destination curve index and destination point index, all stored as double.
    const QMap<double, QList<double>>& anchors = wb()->featureAlignment().anchorsCollection;
    // On so coarse a plateau the edge bottoms and tops fall on the same
    // points: the four anchors sit at two depths, 90 and 160.
    QCOMPARE(anchors.keys(), (QList<double>{90, 160}));
    const int src = wb()->get_Curve_index(QStringLiteral("Al-1"));
    const int des = wb()->get_Curve_index(QStringLiteral("Al-2"));
    for (auto it = anchors.constBegin(); it != anchors.constEnd(); ++it) {
        QCOMPARE(it.value().size(), 4);
        QCOMPARE(int(it.value()[0]), src);
        QCOMPARE(int(it.value()[2]), des);
        QCOMPARE(it.key(), wb()->get_pointPos_by_index(QStringLiteral("Al-1"), int(it.value()[1])));
    }
    // The destination's anchors lie 30 further right.
    const QList<double> first = anchors.first();
    // Source key 90 pairs with destination key 120, the same shift as between the plateaus' starts
    // at 100 and 130.
    QCOMPARE(wb()->get_pointPos_by_index(QStringLiteral("Al-2"), int(first[3])),
             anchors.firstKey() + 30);
}

void TestFeatureSteps::alAnchorsWithoutPeaksFail()
{
    setYLog(false);
    // A flat source has no peak to take edges from, although the destination has one.
    addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20}, {1, 1, 1});
    plateau(QStringLiteral("Al-2"), 130);
    QCOMPARE(play(27, QStringLiteral("Al-1"), QStringLiteral("collect Al anchors"),
                  QStringLiteral("Al-2")),
             QStringLiteral("fail__27 collect Al anchors found no anchors"));
    // A source name that matches no curve ends in the same kind of failure. The reply repeats the
    // step id and the process text.
    QCOMPARE(play(29, QStringLiteral("pass"), QStringLiteral("collect C anchors"),
                  QStringLiteral("Al-2")),
             QStringLiteral("fail__29 collect C anchors found no anchors"));
    QVERIFY(wb()->featureAlignment().anchorsCollection.isEmpty());
}

void TestFeatureSteps::warpedAnchorsEndWithTheEndPair_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("floor");
    // The flat value is 2 already, so this row leaves the curves as they were built.
    QTest::newRow("linear") << false << 2.0;
    QTest::newRow("log, a zero count in both curves") << true << 0.0;
}

void TestFeatureSteps::warpedAnchorsEndWithTheEndPair()
{
    QFETCH(bool, yLog);
    QFETCH(double, floor);
    setYLog(yLog);
    QCPGraph* src = plateau(QStringLiteral("Al-1"), 100);
    QCPGraph* des = plateau(QStringLiteral("Al-2"), 130);
    // Index 20 is key 200, right of both plateaus (100 to 150 and 130 to 180), so the zero of the
    // log row falls on the flat part and leaves the peaks alone.
    for (QCPGraph* curve : {src, des})
        (curve->data()->begin() + 20)->value = floor;
    QCOMPARE(play(28, QStringLiteral("Al-1"), QStringLiteral("collect Al anchors by threshold"),
                  QStringLiteral("Al-2")),
             QStringLiteral("done"));
    const QMap<double, QList<double>>& anchors = wb()->featureAlignment().anchorsCollection;
    QVERIFY(anchors.size() >= 2);
    // Both curves end at 400: the last points pair up.
    QCOMPARE(anchors.lastKey(), 400.0);
    // With 41 points the last index is 40, on the source side and on the destination side.
    QCOMPARE(anchors.last()[1], 40.0);
    QCOMPARE(anchors.last()[3], 40.0);
    // The plateau's anchors carried over along the warping path lie right of the source's.
    for (auto it = anchors.constBegin(); it != anchors.constEnd(); ++it)
        QVERIFY(it.value()[3] >= it.value()[1]);
}

void TestFeatureSteps::warpedAnchorsOnOnePointSendNoReply()
{
    setYLog(false);
    // One point in each curve still gives a valid pair of curves, but neither a reply nor an
    // anchor comes out, which differs from the failure replies in the other tests.
    addCurve(wb(), QStringLiteral("Al-1"), {10}, {5});
    addCurve(wb(), QStringLiteral("Al-2"), {10}, {5});
    QCOMPARE(play(28, QStringLiteral("Al-1"), QStringLiteral("collect Al anchors by threshold"),
                  QStringLiteral("Al-2")),
             QStringLiteral("(none)"));
    QVERIFY(wb()->featureAlignment().anchorsCollection.isEmpty());
}

void TestFeatureSteps::warpedAnchorsAboveTheCellLimitFail()
{
    setYLog(false);
    plateau(QStringLiteral("Al-1"), 100);
    plateau(QStringLiteral("Al-2"), 130);
    // 41 by 41 points need 1681 cells, more than the 1000 set here, so the step refuses before it
    // collects anything. The reply names both sizes and the limit.
    tuning().warpingCellLimit = 1000;
    QCOMPARE(play(5, QStringLiteral("Al-1"), QStringLiteral("collect Al anchors by threshold"),
                  QStringLiteral("Al-2")),
             QStringLiteral("fail__5 collect Al anchors by threshold cannot warp 41 by 41 points, "
                            "more than 1000 cells"));
    QVERIFY(wb()->featureAlignment().anchorsCollection.isEmpty());
}

void TestFeatureSteps::warpingSlots()
{
    // The local cost depends on the axis, so the linear checks come first and the axis is switched
    // for the log one.
    setYLog(false);
    const QVarLengthArray<QVarLengthArray<QString>> table =
        wb()->featureAlignment().procedures().retrieve_DynamicTimeWarping_BackTrackTable(QList<double>{1, 2, 3},
                                                         QList<double>{1, 2, 3});
    // As in the plain text table, cell [0][0] holds the total cost; equal sequences cost 0 and
    // walk the diagonal.
    QCOMPARE(table[0][0], QStringLiteral("0"));
    QCOMPARE(wb()->featureAlignment().procedures().retrieve_WarpingPath_elements(table),
             (QList<QPoint>{{0, 0}, {1, 1}, {2, 2}}));
    QCOMPARE(wb()->featureAlignment().procedures().local_Cost_Measure(0, 0, 3, 4), 5.0);
    setYLog(true);
    QCOMPARE(wb()->featureAlignment().procedures().local_Cost_Measure(100, 10, 400, 1000), std::sqrt(13.0));
    // A single element does not split evenly: the fore half is empty and the back half keeps it.
    QCOMPARE(wb()->featureAlignment().procedures().get_foreHalf_QList({1}), QList<double>());
    QCOMPARE(wb()->featureAlignment().procedures().get_backHalf_QList({1}), QList<double>{1});
    const QList<QPoint> path{{0, 0}, {1, 0}, {2, 1}};
    // The source list takes the x of each pair and the destination list the y. Repeats stay in, so
    // both lists are as long as the path and match by position.
    QCOMPARE(wb()->featureAlignment().procedures().wrapingPath_to_srcAnchorIndices(path), (QList<double>{0, 1, 2}));
    QCOMPARE(wb()->featureAlignment().procedures().wrapingPath_to_desAnchorIndices(path), (QList<double>{0, 0, 1}));
    // Null curves give an empty path, not a crash.
    QVERIFY(wb()->featureAlignment().procedures().get_warpingPath_Indices(nullptr, nullptr).isEmpty());
}

// The window and its chart are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestFeatureSteps)
#include "tst_featuresteps.moc"
