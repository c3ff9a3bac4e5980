/*
 * Drives a complete workbench window through its merge operations and checks the curve names,
 * points, statuses and messages that result. QtTest runs init and cleanup around each test
 * function and each data row, so a case starts with a new window and builds its own curves.
 * Selection, legend-clicked graph and interaction mode are state of that window and last from call
 * to call within a case, so curves must be selected before a merge is started. A backquote
 * followed by L and R letters marks a split piece, and a merge strips that suffix from the
 * surviving curve.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"
#include "rework/splitmerge.h"
#include "support/chartfixtures.h"
#include "support/curvekeys.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Merging split pieces back, the selected and "ALL" merges with their
// statuses, the E key, and replace-and-merge.
class TestMerge : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void mergeWithAGap();
    void touchingPiecesTheRightPointWins();
    void overlapRefused();
    void overlapDiscarded();
    void threePiecesInOrder();
    void lonePieceTakesTheBaseName();
    void mergeSelectedStatuses_data();
    void mergeSelectedStatuses();
    void mergeSelectedFindsTheLeftmostPiece();
    void mergeAll_data();
    void mergeAll();
    void twoCurveMergeButton();
    void keyEExtendsUpToTheSplitLine();
    void replaceAndMerge_data();
    void replaceAndMerge();
    void replaceAndMergeRefusals_data();
    void replaceAndMergeRefusals();
    void replaceAndMergeReplacesAnEarlierResult();

private:
    // Usable between init and cleanup; outside them m_wb is null and this would dereference it.
    VorlixWorkbench* wb() const { return m_wb->window; }
    Ui::VorlixWorkbench* ui() const { return wb()->ui; }
    // Points at first, first + step, ... up to last, valued key * 10.
    QCPGraph* piece(const QString& name, double first, double last, double step = 10)
    {
        QVector<double> keys, values;
        // The margin of 1e-9 keeps last in the curve when repeated addition of a fractional step
        // drifts just above it. With first beyond last the curve is added without points.
        for (double key = first; key <= last + 1e-9; key += step) {
            keys << key;
            values << key * 10;
        }
        return addCurve(wb(), name, keys, values);
    }
    // Makes graph the sole selected curve first, because curveMerge takes no argument and a
    // selection left over from earlier steps could change what it works on.
    void mergeChainOf(QCPGraph* graph)
    {
        wb()->deSelectAll();
        wb()->setCurveSelected(graph, true);
        wb()->curveMerge();
    }

    // Declared before m_wb, so member destruction also takes the window down before its
    // environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestMerge::init()
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(cDeveloper));
    // The largest key used in these tests is 300, so the curves lie within this range.
    wb()->setXRange(0, 400);
}

void TestMerge::cleanup()
{
    // Reverse order of init: the window goes while its environment still exists. QtTest calls
    // cleanup after a failed test too.
    m_wb.reset();
    m_env.reset();
}

void TestMerge::mergeWithAGap()
{
    QCPGraph* left = piece(QStringLiteral("X`L"), 0, 50);
    QCPGraph* right = piece(QStringLiteral("X`R"), 60, 100);
    // Lengths are set by hand as attributes and are independent of the points; the gap between
    // them comes from the keys, 60 - 50.
    wb()->curveAttributes()->edit(left).length = 50;
    wb()->curveAttributes()->edit(right).length = 40;
    mergeChainOf(left);
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("X")});
    // The left piece survives as the same graph object, renamed and filled with the right piece's
    // points, so the pointer stays usable after the merge.
    QCOMPARE(wb()->findGraph(QStringLiteral("X")), left);
    QCOMPARE(keyText(left), QStringLiteral("0 10 20 30 40 50 60 70 80 90 100"));
    // 50 + the gap of 10 + 40.
    QCOMPARE(wb()->curveAttributes()->length(left), 100.0);
    QCOMPARE(wb()->legendClickedGraph, left);
}

void TestMerge::touchingPiecesTheRightPointWins()
{
    QCPGraph* left = piece(QStringLiteral("X`L"), 0, 50);
    QCPGraph* right = piece(QStringLiteral("X`R"), 50, 100);
    // Gives key 50 the value -1 here while the left piece has 500 there, so the value that remains
    // tells which side won. The flag true promises QCustomPlot that the points are already sorted
    // by key.
    right->data()->set({{50, -1}, {60, 600}}, true);
    mergeChainOf(left);
    QCOMPARE(pointsOf(left), QStringLiteral("0:0 10:100 20:200 30:300 40:400 50:-1 60:600"));
}

// The left piece reaches 55 although the right one starts at 50. The refusal must come before any
// change: both names and all 56 left points (keys 0 to 55 in steps of 1) stay, and the user gets a
// status bar text and one warning.
void TestMerge::overlapRefused()
{
    QCPGraph* left = piece(QStringLiteral("X`L"), 0, 55, 1);
    piece(QStringLiteral("X`R"), 50, 100);
    mergeChainOf(left);
    QCOMPARE(curveNames(wb()), (QStringList{QStringLiteral("X`L"), QStringLiteral("X`R")}));
    QCOMPARE(left->dataCount(), 56);
    QCOMPARE(wb()->statusBar()->currentMessage(), QStringLiteral("Section Overlapped."));
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Curve merge operation did not finished: Section Overlap Encountered."));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
}

void TestMerge::overlapDiscarded()
{
    QCPGraph* left = addCurve(wb(), QStringLiteral("X`L"), {40, 45, 50, 51, 53, 55},
                              {1, 2, 3, 4, 5, 6});
    addCurve(wb(), QStringLiteral("X`R"), {50, 60, 70, 80}, {7, 8, 9, 10});
    // Setting the checked state emits toggled but not triggered, so the next line makes sure the
    // option has reached the interaction state before the merge depends on it.
    ui()->actionDiscard_Overlapped->setChecked(true);
    QVERIFY(wb()->interaction()->discardOverlapped);
    mergeChainOf(left);
    // Two left points below 50, four right points and three appended ones make nine, which is also
    // 6 + 4 less the shared key 50.
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("X")});
    // The three points above 50 go; the right piece repeats its last three
    // values after its end, 5/4 apart.
    QCOMPARE(pointsOf(left), QStringLiteral("40:1 45:2 50:7 60:8 70:9 80:10 81.25:8 82.5:9 83.75:10"));
    QCOMPARE(wb()->splitMerge().overlapCount, 3);
}

// R is created before LR, so joining in creation order would put 60 to 80 ahead of 30 to 50. The
// chain has to be followed from left to right instead.
void TestMerge::threePiecesInOrder()
{
    QCPGraph* ll = piece(QStringLiteral("X`LL"), 0, 20);
    piece(QStringLiteral("X`R"), 60, 80);
    piece(QStringLiteral("X`LR"), 30, 50);
    mergeChainOf(ll);
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("X")});
    QCOMPARE(keyText(ll), QStringLiteral("0 10 20 30 40 50 60 70 80"));
}

// Called directly, curveMerge strips the suffix even from a right piece that has no partner. The
// merge-selected action is stricter, as its row "no leftmost piece" shows.
void TestMerge::lonePieceTakesTheBaseName()
{
    QCPGraph* lone = piece(QStringLiteral("Y-2`R"), 0, 20);
    mergeChainOf(lone);
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("Y-2")});
    QCOMPARE(lone->dataCount(), 3);
}

void TestMerge::mergeSelectedStatuses_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("nothing selected") << QStringList{"A-1`L", "A-1`R"} << QStringList{}
                                      << "error: selected graph == 0"
                                      << QStringList{"A-1`L", "A-1`R"};
    // A selected curve without a split suffix is passed over and does not count as a failure.
    QTest::newRow("no piece among the selection") << QStringList{"A-1", "B-1"} << QStringList{"A-1"}
                                                  << "done" << QStringList{"A-1", "B-1"};
    // The action needs a leftmost piece to start from; without one the right piece keeps its
    // suffix.
    QTest::newRow("no leftmost piece") << QStringList{"A-1`R"} << QStringList{"A-1`R"}
                                       << "not done" << QStringList{"A-1`R"};
    // Selecting one piece is enough to merge its whole chain, and the unrelated B-1 is left alone.
    QTest::newRow("a chain") << QStringList{"A-1`L", "A-1`R", "B-1"} << QStringList{"A-1`R"}
                             << "done" << QStringList{"A-1", "B-1"};
}

void TestMerge::mergeSelectedStatuses()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, selected);
    QFETCH(QString, status);
    QFETCH(QStringList, after);
    // Curves follow each other with gaps of 10: 0 to 20, 30 to 50, 60 to 80. As nothing overlaps,
    // the status depends on names and selection alone.
    double first = 0;
    for (const QString& name : names) {
        piece(name, first, first + 20);
        first += 30;
    }
    for (const QString& name : selected)
        wb()->setCurveSelected(wb()->findGraph(name), true);
    QCOMPARE(wb()->on_actionMerge_selected_2_triggered(), status);
    QCOMPARE(curveNames(wb()), after);
    // The outcome is reported through the return value; even the error rows open no message.
    QCOMPARE(m_wb->prompter->messageCount(), 0);
}

void TestMerge::mergeSelectedFindsTheLeftmostPiece()
{
    // The left piece was split again: its leftmost part ends in "`LL".
    QCPGraph* ll = piece(QStringLiteral("Al-1`LL"), 0, 20);
    piece(QStringLiteral("Al-1`LR"), 30, 40);
    QCPGraph* r = piece(QStringLiteral("Al-1`R"), 50, 60);
    // Starting from the right piece, the search must reach the one ending in LL. That graph
    // survives, which is why ll can still be read below.
    QCOMPARE(wb()->doAutoProcess_ManipulateMerge(r), QStringLiteral("done"));
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("Al-1")});
    QCOMPARE(keyText(ll), QStringLiteral("0 10 20 30 40 50 60"));
}

void TestMerge::mergeAll_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("overlap");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("no pieces") << QStringList{"A-1"} << false << QStringList{"A-1"};
    // The two chains are interleaved, so the action has to carry on with another base name after
    // finishing the first.
    QTest::newRow("two chains") << QStringList{"A-1`L", "B-1`L", "A-1`R", "B-1`R"} << false
                                << QStringList{"A-1", "B-1"};
    // A refused merge changes nothing, so the action ends instead of trying again.
    QTest::newRow("an overlap ends the action") << QStringList{"A-1`L", "A-1`R"} << true
                                                << QStringList{"A-1`L", "A-1`R"};
}

void TestMerge::mergeAll()
{
    QFETCH(QStringList, names);
    QFETCH(bool, overlap);
    QFETCH(QStringList, after);
    for (const QString& name : names) {
        const bool right = name.endsWith(QLatin1Char('R'));
        // Left pieces cover 0 to 50. Right pieces run from 100 to 150, or from 10 to 150 in the
        // overlap case, where 10 falls inside the left piece and the merge is refused.
        piece(name, right ? (overlap ? 10 : 100) : 0, right ? 150 : 50);
    }
    wb()->on_actionMerge_ALL_2_triggered();
    QCOMPARE(curveNames(wb()), after);
    // No graph may be left in math mode, not even when a refusal ended the action.
    QVERIFY(wb()->curveAttributes()->mathModeGraphs().isEmpty());
}

void TestMerge::twoCurveMergeButton()
{
    QCPGraph* a = piece(QStringLiteral("A-1"), 0, 20);
    QCPGraph* b = piece(QStringLiteral("B-1"), 20, 40);
    b->data()->set({{20, -5}, {30, 300}}, true);
    wb()->setCurveSelected(a, true);
    // With one curve selected the click merges nothing; the merge happens on the second click,
    // after B-1 has been selected too.
    wb()->on_pushButton_curve_merge_clicked();
    QCOMPARE(curveNames(wb()), (QStringList{QStringLiteral("A-1"), QStringLiteral("B-1")}));
    wb()->setCurveSelected(b, true);
    wb()->on_pushButton_curve_merge_clicked();
    // No renaming; the second curve's point wins at the shared key.
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("A-1")});
    QCOMPARE(pointsOf(a), QStringLiteral("0:0 10:100 20:-5 30:300"));
    QCOMPARE(wb()->interaction()->currentMode, 0);
}

void TestMerge::keyEExtendsUpToTheSplitLine()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("A-1"), {66, 73, 80}, {1, 2, 3});
    QCPGraph* grouped = addCurve(wb(), QStringLiteral("B-1"), {0, 50, 99}, {4, 5, 6});
    QCPGraph* alone = addCurve(wb(), QStringLiteral("C-1"), {0, 10}, {7, 8});
    // A-1 is the clicked curve and B-1 shares its group 3, while C-1 has neither role.
    wb()->setGroupId(curve, 3);
    wb()->setGroupId(grouped, 3);
    wb()->legendClickedGraph = curve;
    wb()->extendCurve_byShortCutKey_E(); // no split line: nothing
    QCOMPARE(curve->dataCount(), 3);

    ui()->checkBox_LinePos->setChecked(true);
    // setChecked does not emit clicked and setText does not emit editingFinished, so both slots
    // are called by hand to put the split line at 100.
    wb()->on_checkBox_LinePos_clicked(true);
    ui()->lineEdit_Xaxis_Pos->setText(QStringLiteral("100"));
    wb()->on_lineEdit_Xaxis_Pos_editingFinished();
    wb()->extendCurve_byShortCutKey_E();
    // 87 and 94; 101 would pass the line.
    QCOMPARE(pointsOf(curve), QStringLiteral("66:1 73:2 80:3 87:3 94:3"));
    // The last points of B-1 are 49 apart, so its next key would be 148, past the line. C-1 has
    // room for more points between 10 and 100, so its unchanged count shows that it was not
    // extended.
    QCOMPARE(pointsOf(grouped), QStringLiteral("0:4 50:5 99:6"));
    QCOMPARE(alone->dataCount(), 2);
}

void TestMerge::replaceAndMerge_data()
{
    // sF and sL bound the source, dF and dL the destination. The source has a point every 5 and
    // the destination every 10, so the spacing of the expected keys shows which curve supplied a
    // stretch.
    QTest::addColumn<double>("sF");
    QTest::addColumn<double>("sL");
    QTest::addColumn<double>("dF");
    QTest::addColumn<double>("dL");
    QTest::addColumn<QString>("keys");
    // Destination keys 0 to 90, source keys 100 to 200, then destination keys from 210: the shared
    // keys 100 and 200 appear once.
    QTest::newRow("inside the destination")
        << 100.0 << 200.0 << 0.0 << 300.0
        << "0 10 20 30 40 50 60 70 80 90 100 105 110 115 120 125 130 135 140 145 150 155 160 165 "
           "170 175 180 185 190 195 200 210 220 230 240 250 260 270 280 290 300";
    QTest::newRow("over the left end")
        << 0.0 << 200.0 << 50.0 << 300.0
        << "0 5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90 95 100 105 110 115 120 125 130 "
           "135 140 145 150 155 160 165 170 175 180 185 190 195 200 210 220 230 240 250 260 270 280 "
           "290 300";
    QTest::newRow("over the right end")
        << 100.0 << 300.0 << 0.0 << 200.0
        << "0 10 20 30 40 50 60 70 80 90 100 105 110 115 120 125 130 135 140 145 150 155 160 165 "
           "170 175 180 185 190 195 200 205 210 215 220 225 230 235 240 245 250 255 260 265 270 275 "
           "280 285 290 295 300";
}

void TestMerge::replaceAndMerge()
{
    QFETCH(double, sF);
    QFETCH(double, sL);
    QFETCH(double, dF);
    QFETCH(double, dL);
    QFETCH(QString, keys);
    QCPGraph* source = piece(QStringLiteral("Al-3"), sF, sL, 5);
    QCPGraph* destination = piece(QStringLiteral("Al-1"), dF, dL, 10);
    // Recorded before the call, since the operation must work on copies and leave both input
    // curves unchanged.
    const QString sourcePoints = pointsOf(source), destinationPoints = pointsOf(destination);
    QCOMPARE(wb()->doReplace_and_Merge(source, destination), QStringLiteral("done"));
    QCOMPARE(curveNames(wb()),
             (QStringList{QStringLiteral("Al-3"), QStringLiteral("Al-1"), QStringLiteral("Al-MERGED")}));
    QCOMPARE(pointsOf(source), sourcePoints);
    QCOMPARE(pointsOf(destination), destinationPoints);
    QCPGraph* merged = wb()->findGraph(QStringLiteral("Al-MERGED"));
    QCOMPARE(keyText(merged), keys);
}

void TestMerge::replaceAndMergeRefusals_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<double>("sF");
    QTest::addColumn<double>("sL");
    QTest::addColumn<double>("dF");
    QTest::addColumn<double>("dL");
    QTest::addColumn<bool>("secondAxis");
    QTest::addColumn<int>("offChart"); // 1: the source, 2: the destination is no chart curve
    QTest::addColumn<QString>("status");
    // The source range 0 to 300 contains all of 50 to 250, so no part of the destination would
    // remain beside it.
    QTest::newRow("source covers the destination") << "Al-3" << 0.0 << 300.0 << 50.0 << 250.0
                                                   << false << 0
                                                   << "srcCurve is longer than desCurve";
    // The ranges leave 100 to 200 empty, so there is no common stretch to replace.
    QTest::newRow("disjoint") << "Al-3" << 200.0 << 300.0 << 0.0 << 100.0 << false << 0
                              << "Merged Curve developed failed";
    QTest::newRow("value axes differ") << "Al-3" << 100.0 << 200.0 << 0.0 << 300.0 << true << 0
                                       << "Al-3 and Al-1 value axis mis-match!";
    QTest::newRow("no copy of the source") << "Al-3" << 100.0 << 200.0 << 0.0 << 300.0 << false
                                           << 1 << "cannot find duplicated srcCurve";
    // The source's copy is made first and must go again.
    QTest::newRow("no copy of the destination") << "Al-3" << 100.0 << 200.0 << 0.0 << 300.0
                                                << false << 2 << "cannot find duplicated desCurve";
}

void TestMerge::replaceAndMergeRefusals()
{
    QFETCH(QString, sourceName);
    QFETCH(double, sF);
    QFETCH(double, sL);
    QFETCH(double, dF);
    QFETCH(double, dL);
    QFETCH(bool, secondAxis);
    QFETCH(int, offChart);
    QFETCH(QString, status);
    QCPGraph* source = piece(sourceName, sF, sL);
    QCPGraph* destination = piece(QStringLiteral("Al-1"), dF, dL);
    // Swaps one argument for a working copy with the same points. The conditional expression on
    // the left of the last assignment is an lvalue, so just that local pointer is redirected and
    // the original curve stays on the chart.
    if (offChart) {
        // A working copy is no chart curve, so it cannot be copied by name.
        QCPGraph* copy = wb()->addWorkingCopyGraph();
        QCPGraph* input = offChart == 1 ? source : destination;
        copy->setName(input->name() + QStringLiteral("(working)"));
        copy->data()->set(*input->data());
        (offChart == 1 ? source : destination) = copy;
    }
    if (secondAxis)
        source->setValueAxis(ui()->customPlot->yAxis2);
    // Taken after the set-up, so a working copy added above is in both lists and the comparison
    // shows what the call itself left behind.
    const QStringList before = graphNames(wb());
    QCOMPARE(wb()->doReplace_and_Merge(source, destination), status);
    // No working copy stays behind.
    QCOMPARE(graphNames(wb()), before);
    // A null argument has its own status, the same in each row, whatever reason the pair was
    // refused for.
    QCOMPARE(wb()->doReplace_and_Merge(nullptr, destination), QStringLiteral("cannot find srcCurve"));
    QCOMPARE(wb()->doReplace_and_Merge(source, nullptr), QStringLiteral("cannot find desCurve"));
}

// The second run must leave a single Si-MERGED rather than two curves of that name. The split
// suffix of the source does not enter the result's name.
void TestMerge::replaceAndMergeReplacesAnEarlierResult()
{
    QCPGraph* source = piece(QStringLiteral("Si-2`L"), 100, 200);
    QCPGraph* destination = piece(QStringLiteral("Si-1"), 0, 300);
    QCOMPARE(wb()->doReplace_and_Merge(source, destination), QStringLiteral("done"));
    QCOMPARE(wb()->doReplace_and_Merge(source, destination), QStringLiteral("done"));
    QCOMPARE(curveNames(wb()), (QStringList{QStringLiteral("Si-2`L"), QStringLiteral("Si-1"),
                                            QStringLiteral("Si-MERGED")}));
}

// Widgets need an application object, which this macro creates before running the tests. The moc
// include is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMerge)
#include "tst_merge.moc"
