// Alignment by the service's arrows and Y-axis items, played as steps of the
// Auto-Process Helper: every action aligned in step order by the arrows
// re-derived action by action, the service's list restored afterwards, the
// a.u. step by the first Y-axis item of a curve, and the rewinds of applied
// arrows and of arrow-line files.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <cmath>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowitem.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "plot/chartwidget.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

using Doubles = QVector<double>;

namespace {

// Equal up to the rounding of the stretches.
bool nearly(const Doubles& a, const Doubles& b)
{
    // The sizes must be compared first, because the loop below indexes both lists by the length of
    // the first.
    if (a.size() != b.size())
        return false;
    // The tolerance is absolute: 219.5 against 219.5000000001 passes, while 219.5 against
    // 219.50000001 fails. Exact comparison would trip over the rounding of products such as 80 *
    // 1.075.
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-9)
            return false;
    return true;
}

} // namespace

// Plays alignment steps through a real helper window while the service's answers are filled in by
// hand. Each test puts curves on the chart, adds steps with addStep, feeds arrows with
// serviceArrow or level items with yaxisItem, and then checks the curves, the reply text and the
// stored lists.
class TestServiceAlign : public WorkbenchTest
{
    Q_OBJECT
public:
    TestServiceAlign() : WorkbenchTest(cDeveloper) {}

private slots:
    void refusals();
    void serviceStepAlignsEveryActionInOrder();
    void actionWithAMissingCurveIsNoSuccess();
    void repeatedDepthsOfAGroupAlignOnce();
    void theBestScoredArrowOfARepeatedDepthCounts();
    void apiAtomicUnitStep();
    void rewindOfAppliedArrowsRevisesTheStartCurves();
    void rewindWithoutAHelperKeepsTheStartCurves();
    void rewindFileTool();
    void redundantArrows();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ArrowStore* store() const { return wb()->arrows(); }
    // Triggers the menu action as a user would and uses the helper it returns, so the steps added
    // to it are the ones the workbench reads its order of actions from.
    SAutoProcesser* openHelper() { return wb()->on_actionAuto_Process_Helper_2_triggered(); }
    // The new step goes in at the position after the last one, so it is also the last row of
    // steps(). The order of the addStep calls is therefore the order of the actions, and the tests
    // rely on it.
    SManipulate* addStep(SAutoProcesser* helper, const QString& src, const QString& process,
                         const QString& des)
    {
        helper->addManipulate(helper->steps().size() + 1);
        SManipulate* row = helper->steps().last();
        row->setManipulate_SrcCurve(src);
        row->setManipulate_Process(process);
        row->setManipulate_DesCurve(des);
        return row;
    }
    // Builds one arrow the way the service delivers it: without a chart item and under the
    // service's creator name. It goes through the workbench's append rather than straight into the
    // store. The local record is deleted right after, so the tests rely on the total list holding
    // its own record. A score left out is 0, which makes such arrows tie.
    void serviceArrow(const QString& start, double startKey, const QString& end, double endKey,
                      double matchScore = 0)
    {
        ArrowList one;
        auto* arrow = new ArrowData(0, nullptr, start, end, QString());
        arrow->setStartKey(startKey);
        arrow->setEndKey(endKey);
        arrow->setMatchScore(matchScore);
        arrow->setArrowCreator(QStringLiteral("ZiDaraza"));
        one.append(arrow);
        wb()->appendArrowList_toTotalArrowList(one);
        delete arrow;
    }
    // Appends straight to the store's list, which keeps this very record, so it is not deleted
    // here. The end curve is Al-1 in each item; the tests vary the start curve and the two levels,
    // whose quotient end / start is the factor for the curve.
    void yaxisItem(const QString& start, double startValue, double endValue)
    {
        auto* item = new ArrowData(0, nullptr, start, QStringLiteral("Al-1"), QString());
        item->setStartValue(startValue);
        item->setEndValue(endValue);
        store()->totalYaxisList.append(item);
    }
};

// Walks through the refusals one obstacle at a time: each call is made with the previous obstacle
// removed, so each text shows which check answered. Reordering the set-up lines would change which
// refusal comes first.
void TestServiceAlign::refusals()
{
    QCOMPARE(wb()->doTalvik88PointToPointAlign(), QStringLiteral("fail__API ArrowList is empty"));
    serviceArrow("Al-2", 100, "Al-1", 110);
    QCOMPARE(wb()->doTalvik88PointToPointAlign(),
             QStringLiteral("fail__autoProcessors count() == 0"));
    // An open helper without steps gets past the check for helpers and is then refused for its
    // empty order of actions.
    SAutoProcesser* helper = openHelper();
    QCOMPARE(wb()->doAlignBy88TotalArrowList(), QStringLiteral("fail__actionOrder count() == 0"));
    addStep(helper, "Al-2", "88 point-to-point align", "Al-1");
    // The arrows are cleared only after a step exists; with no step the empty order of actions
    // would be reported instead.
    wb()->clearTotalAPIArrowList();
    QCOMPARE(wb()->doAlignBy88TotalArrowList(),
             QStringLiteral("fail__totalArrowList count() == 0"));
    QCOMPARE(wb()->doAPIAtomicUnitAlign(nullptr, nullptr), QStringLiteral("cannot find srcCurve"));
}

// One play of the first step must align both actions, so the second row is never played by hand.
// The second action's arrows were found on the unmoved Al-2, which makes the result depend on
// re-deriving them after the first action.
void TestServiceAlign::serviceStepAlignsEveryActionInOrder()
{
    const Doubles keys{0, 50, 100, 150, 200, 250, 300};
    const Doubles values{1, 2, 3, 4, 3, 2, 1};
    addCurve(wb(), "Al-1", keys, values);
    QCPGraph* al2 = addCurve(wb(), "Al-2", keys, values);
    QCPGraph* al3 = addCurve(wb(), "Al-3", keys, values);
    SAutoProcesser* helper = openHelper();
    SManipulate* first = addStep(helper, "Al-2", "88 point-to-point align", "Al-1");
    addStep(helper, "Al-3", "API point-to-point align", "Al-2");
    // Found on the curves before any alignment.
    serviceArrow("Al-2", 100, "Al-1", 110);
    // With the arrow from 100 to 110, Al-2 is stretched piecewise: by 1.1 up to 100, and by (230 -
    // 110) / 100 = 1.2 from there, also beyond the last arrow. So 50 lands on 55, 150 on 170 and
    // 300 on 350.
    serviceArrow("Al-2", 200, "Al-1", 230);
    serviceArrow("Al-3", 50, "Al-2", 50);
    serviceArrow("Al-3", 250, "Al-2", 250);
    // QPointer turns null when its object is destroyed, which lets the test see later that the old
    // records are gone without touching freed memory. It has to be filled before the step is
    // played.
    QList<QPointer<ArrowData>> before;
    for (ArrowData* arrow : store()->totalArrowList.arrowList)
        before.append(arrow);

    first->playAction();
    QCOMPARE(first->lastResult, QStringLiteral("done"));
    // Curve 2 onto curve 1; curve 3 onto curve 2 where curve 2 now lies.
    QVERIFY(nearly(keysOf(al2), {0, 55, 110, 170, 230, 290, 350}));
    // Al-2's depths 50 and 250 now lie at 55 and 290, so Al-3's arrows end there. The stretch
    // between them is (290 - 55) / 200 = 1.175: 100 goes to 55 + 58.75 = 113.75, and 300 goes to
    // 290 + 58.75 = 348.75. With the ends as delivered, 50 and 250, Al-3 would not have moved at
    // all.
    QVERIFY(nearly(keysOf(al3), {0, 55, 113.75, 172.5, 231.25, 290, 348.75}));
    // The service's arrows are as the service gave them, as new records.
    const ArrowList& total = store()->totalArrowList;
    QCOMPARE(total.count(), 4);
    // During the walk these two arrows ended at 55 and 290. Reading 50 and 250 again shows that
    // the re-derived ends do not stay in the list, so a second play would not start from shifted
    // arrows.
    QCOMPARE(total.at(2)->getEndKey(), 50.0);
    QCOMPARE(total.at(3)->getEndKey(), 250.0);
    QCOMPARE(total.at(1)->getArrowCreator(), QStringLiteral("ZiDaraza"));
    // The restored list consists of other objects than before the play. Code that keeps an
    // ArrowData pointer from the total list across a step would hold a dead one.
    for (const QPointer<ArrowData>& arrow : before)
        QVERIFY(!arrow);
    // The second list is checked as well, since a restore that drew on altered originals would
    // give wrong ends the next time.
    QCOMPARE(store()->originalTotalArrowList.count(), 4);
    QCOMPARE(store()->originalTotalArrowList.at(2)->getEndKey(), 50.0);
}

void TestServiceAlign::actionWithAMissingCurveIsNoSuccess()
{
    const Doubles keys{0, 100, 200};
    addCurve(wb(), "Al-1", keys, {1, 2, 1});
    addCurve(wb(), "Al-2", keys, {1, 2, 1});
    QCPGraph* al3 = addCurve(wb(), "Al-3", keys, {1, 2, 1});
    SAutoProcesser* helper = openHelper();
    SManipulate* first = addStep(helper, "Al-2", "88 point-to-point align", "Al-1");
    addStep(helper, "Al-3", "88 point-to-point align", "Al-2");
    // Al-7 is not on the chart, so the first action cannot be carried out. The id in the reply is
    // the number after the dash of the start curve Al-2.
    serviceArrow("Al-2", 100, "Al-7", 110);
    // This arrow alone would be valid and would move Al-3's 100 to 150, so unmoved keys below
    // prove that the walk ended early.
    serviceArrow("Al-3", 100, "Al-2", 150);
    first->playAction();
    QCOMPARE(first->lastResult,
             QStringLiteral(
                 "fail__arrow align of curve id 2, the start or end curve is not on the chart"));
    // The walk stopped: the later action moved nothing.
    QCOMPARE(keysOf(al3), keys);
    // The end is still the delivered one after a failed walk too.
    QCOMPARE(store()->totalArrowList.at(1)->getEndKey(), 150.0);
}

// Arrows that start on curves with the same number are judged together, whatever the element, and
// each start depth and each end depth may be used once. With all scores equal at 0, the arrow that
// came first keeps the depth.
void TestServiceAlign::repeatedDepthsOfAGroupAlignOnce()
{
    const Doubles keys{0, 100, 200};
    addCurve(wb(), "Al-1", keys, {1, 2, 1});
    QCPGraph* al2 = addCurve(wb(), "Al-2", keys, {1, 2, 1});
    addCurve(wb(), "Ga-2", keys, {1, 2, 1});
    SAutoProcesser* helper = openHelper();
    SManipulate* step = addStep(helper, "Al-2", "88 point-to-point align", "Al-1");
    // The same start depth on two curves, and one end depth twice.
    serviceArrow("Al-2", 100, "Al-1", 110);
    // Ga-1 is not on the chart. The step still succeeds, because both arrows that end there are
    // left out; a counted arrow to a missing curve would fail the action.
    serviceArrow("Ga-2", 100, "Ga-1", 111);
    serviceArrow("Ga-2", 150, "Ga-1", 110);
    // The arrows left are 100 to 110 and 180 to 198. Their stretch is 88 / 80 = 1.1, so 200 goes
    // to 198 + 22 = 220. Had the arrow from 100 to 111 counted, 100 would lie at 111.
    serviceArrow("Al-2", 180, "Al-1", 198);
    step->playAction();
    QCOMPARE(step->lastResult, QStringLiteral("done"));
    QVERIFY(nearly(keysOf(al2), {0, 110, 220}));
    // The user learns which arrows did not count.
    QCOMPARE(wb()->statusBar()->currentMessage(),
             QStringLiteral("Arrows left out, their depth taken by a better-scored arrow: "
                            "Ga-2 100 > Ga-1 111, Ga-2 150 > Ga-1 110"));
}

// Here the later arrow has the higher score, so a rule that keeps the first arrow of a depth would
// fail this test.
void TestServiceAlign::theBestScoredArrowOfARepeatedDepthCounts()
{
    const Doubles keys{0, 100, 200};
    addCurve(wb(), "Al-1", keys, {1, 2, 1});
    addCurve(wb(), "Ga-1", keys, {1, 2, 1});
    QCPGraph* al2 = addCurve(wb(), "Al-2", keys, {1, 2, 1});
    QCPGraph* ga2 = addCurve(wb(), "Ga-2", keys, {1, 2, 1});
    // One measurement, one group: the action moves both curves.
    wb()->setCurveSelected(al2, true);
    // setGroup takes no curves but works on the selection, so both are selected before it. The
    // selection is then cleared, so that the step and not a leftover selection decides what moves.
    wb()->setCurveSelected(ga2, true);
    wb()->setGroup();
    wb()->deSelectAll();
    SAutoProcesser* helper = openHelper();
    SManipulate* step = addStep(helper, "Al-2", "88 point-to-point align", "Al-1");
    serviceArrow("Al-2", 100, "Al-1", 110, 2.0);
    // The score 2.9 beats 2.0 for the shared start depth 100, so the gallium arrow sets the depth
    // for the aluminium curve as well.
    serviceArrow("Ga-2", 100, "Ga-1", 112, 2.9);
    // This start depth is used by no other arrow, so its score of 2.5 is not weighed against the
    // 2.9 above.
    serviceArrow("Al-2", 180, "Al-1", 198, 2.5);
    step->playAction();
    QCOMPARE(step->lastResult, QStringLiteral("done"));
    // 100 onto 112, then (198 - 112) / 80 on from there.
    QVERIFY(nearly(keysOf(al2), {0, 112, 219.5}));
    QVERIFY(nearly(keysOf(ga2), {0, 112, 219.5}));
    QCOMPARE(wb()->statusBar()->currentMessage(),
             QStringLiteral("Arrows left out, their depth taken by a better-scored arrow: "
                            "Al-2 100 > Al-1 110"));
}

// Covers the four outcomes of the level step: no items at all, a usable item, an item without a
// usable ratio, and a curve that no item starts on.
void TestServiceAlign::apiAtomicUnitStep()
{
    useProfileAxes(wb());
    const Doubles keys{0, 100, 200};
    addCurve(wb(), "Al-1", keys, {1e16, 1e18, 1e16});
    QCPGraph* al2 = addCurve(wb(), "Al-2", keys, {3e16, 3e18, 3e16});
    QCPGraph* al3 = addCurve(wb(), "Al-3", keys, {2e16, 2e18, 2e16});
    SAutoProcesser* helper = openHelper();
    SManipulate* step = addStep(helper, "Al-2", "API a.u. align", "Al-1");
    // With the whole list empty the step is refused. That differs from the end of this test, where
    // the list has items but none for the curve and the step counts as done.
    step->playAction();
    QCOMPARE(step->lastResult, QStringLiteral("fail__API YaxisList is empty"));

    // The factor is 1e18 / 3e18, a third, which brings 3e16 to 1e16. If the next item counted too
    // or instead, its factor of 0.1 would show in the result.
    yaxisItem("Al-2", 3e18, 1e18);
    yaxisItem("Al-2", 10, 1);
    // Its ratio 0 / 2 would flatten the whole curve to zeros.
    yaxisItem("Al-3", 2, 0);
    step->playAction();
    QCOMPARE(step->lastResult, QStringLiteral("done"));
    // Only the curve's first item counts.
    QCOMPARE(valuesOf(al2), (Doubles{1e16, 1e18, 1e16}));

    // A level of 0 is refused, the curve left as it was.
    SManipulate* third = addStep(helper, "Al-3", "API a.u. align", "Al-1");
    third->playAction();
    QCOMPARE(third->lastResult,
             QStringLiteral("fail__API YaxisList gives no level ratio for Al-3"));
    QCOMPARE(valuesOf(al3), (Doubles{2e16, 2e18, 2e16}));

    // A curve without an item stays as it is.
    SManipulate* other = addStep(helper, "Al-1", "API a.u. align", "Al-2");
    // Al-1 is the end curve of each item but the start of none, and only the start curve decides
    // whether an item applies.
    other->playAction();
    QCOMPARE(other->lastResult, QStringLiteral("done"));
    QCOMPARE(valuesOf(wb()->findGraph("Al-1")), (Doubles{1e16, 1e18, 1e16}));
}

// Rewinding takes arrows found on already aligned curves back to the depths before alignment. With
// a helper open, the action id picks the step, and that step's source curve replaces the start
// curve in the record.
void TestServiceAlign::rewindOfAppliedArrowsRevisesTheStartCurves()
{
    addCurve(wb(), "Al-1", {0, 100}, {1, 2});
    addCurve(wb(), "Al-2", {0, 100}, {1, 2});
    addCurve(wb(), "Al-3", {0, 100}, {1, 2});
    SAutoProcesser* helper = openHelper();
    // The order of these two steps gives the action ids 1 and 2 used in the records below.
    addStep(helper, "Al-2", "88 point-to-point align", "Al-1");
    addStep(helper, "Al-3", "88 point-to-point align", "Al-2");
    // The arrows of action 2 start on curve 3, whatever the file names.
    const QJsonArray applied{QJsonObject{{"actionId", 1},
                                         {"startCurve", "Al-x"},
                                         {"endCurve", "Al-1"},
                                         {"startPos", QJsonArray{100, 1}},
                                         {"endPos", QJsonArray{120, 1}}},
                             QJsonObject{{"actionId", 2},
                                         {"startCurve", "Al-x"},
                                         {"endCurve", "Al-2"},
                                         {"startPos", QJsonArray{80, 1}},
                                         {"endPos", QJsonArray{60, 1}}}};
    const QJsonArray rewound = wb()->doRewindOnArrowListJsonArray(applied);
    QCOMPARE(rewound.size(), 2);
    QCOMPARE(rewound.at(0).toObject().value("startCurve").toString(), QStringLiteral("Al-2"));
    QCOMPARE(rewound.at(1).toObject().value("startCurve").toString(), QStringLiteral("Al-3"));
    // Action 1 moved Al-2's 100 to 120. The end 60 on the moved Al-2 therefore came from 60 * 100
    // / 120 = 50.
    QCOMPARE(rewound.at(1).toObject().value("endPos").toArray().first().toDouble(), 50.0);
    // This arrow ends on Al-1, which no action moved, so its end needs no undoing.
    QCOMPARE(rewound.at(0).toObject().value("endPos").toArray().first().toDouble(), 120.0);
}

// Neither a helper nor a curve is set up here, so the rewind has to work from the records alone:
// their start curves are kept, and the action that moved Al-2 is recognised by the first record's
// own start curve.
void TestServiceAlign::rewindWithoutAHelperKeepsTheStartCurves()
{
    const QJsonArray applied{QJsonObject{{"actionId", 1},
                                         {"startCurve", "Al-2"},
                                         {"endCurve", "Al-1"},
                                         {"startPos", QJsonArray{100, 1}},
                                         {"endPos", QJsonArray{120, 1}}},
                             QJsonObject{{"actionId", 2},
                                         {"startCurve", "Al-3"},
                                         {"endCurve", "Al-2"},
                                         {"startPos", QJsonArray{80, 1}},
                                         {"endPos", QJsonArray{60, 1}}}};
    const QJsonArray rewound = wb()->doRewindOnArrowListJsonArray(applied);
    QCOMPARE(rewound.size(), 2);
    QCOMPARE(rewound.at(0).toObject().value("startCurve").toString(), QStringLiteral("Al-2"));
    QCOMPARE(rewound.at(1).toObject().value("startCurve").toString(), QStringLiteral("Al-3"));
    // Curve 2's action is undone on the arrow that ends on curve 2.
    QCOMPARE(rewound.at(1).toObject().value("endPos").toArray().first().toDouble(), 50.0);
    QCOMPARE(rewound.at(0).toObject().value("endPos").toArray().first().toDouble(), 120.0);
}

// Gives the tool two files in one go, one that can be written and one that cannot, to show that a
// failed write is reported and does not turn the tool's answer into a failure.
void TestServiceAlign::rewindFileTool()
{
    const QJsonObject arrow{{"actionId", 1},
                            {"startCurve", "Al-2"},
                            {"endCurve", "Al-1"},
                            {"startPos", QJsonArray{100, 1}},
                            {"endPos", QJsonArray{120, 1}}};
    // The statistics are put in so that the check on the written keys can show they are not
    // carried over.
    const QByteArray file = QJsonDocument(QJsonObject{{"type", "arrowList"},
                                                      {"arrowList", QJsonArray{arrow}},
                                                      {"arrowStatistics", QJsonObject()}})
                                .toJson();
    const QString chosen = m_env->writeFile("case/run - ArrowLineData.json", file);
    // With the prefix, the name of this one is longer than a file name may be.
    const QString longName = QString(250 - 19, QLatin1Char('x')) + " ArrowLineData.json";
    // The name has 231 + 19 = 250 characters, which common file systems accept. The prefix
    // "rewind_" adds 7 and makes 257, above their usual limit of 255.
    const QString tooLong = m_env->writeFile("case/" + longName, file);
    // Makes sure the source itself was written; otherwise the warning below could stem from a file
    // that was not there to read.
    QVERIFY(QFile::exists(tooLong));
    m_wb->prompter->answerFiles({chosen, tooLong});
    QCOMPARE(wb()->doTalvik88PointToPointAlignRewind(), QStringLiteral("done"));
    QCOMPARE(m_wb->prompter->callsOf("openFiles").first().title,
             QStringLiteral("Step 1: Select un-rewind arrowData.json"));

    // The result goes beside the source under the prefixed name.
    QFile written(m_env->filePath("case/rewind_run - ArrowLineData.json"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(written.readAll()).object();
    // QJsonObject returns its keys sorted, so this comparison does not depend on the order in
    // which they were written.
    QCOMPARE(document.keys(), (QStringList{"arrowList", "type"}));
    QCOMPARE(document.value("type").toString(), QStringLiteral("arrowList"));
    QCOMPARE(document.value("arrowList").toArray().size(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(m_wb->prompter->lastMessage().text,
             "File cannot be saved:\n" + QFileInfo(tooLong).absolutePath() + "/rewind_" + longName);
    // Exactly one message: the file that was saved raises none.
    QCOMPARE(m_wb->prompter->messageCount(), 1);
}

// An arrow is redundant when it equals the one just before it in the list. Of a run of equal
// arrows the first is kept and the others are returned and painted.
void TestServiceAlign::redundantArrows()
{
    // Only neighbours are compared.
    wb()->createArrowItem(100, 1, 120, 1);
    wb()->createArrowItem(200, 1, 220, 1);
    wb()->createArrowItem(100, 1, 120, 1);
    QVERIFY(wb()->paintRedundancyArrow().isEmpty());
    // Without this the list would still end in an arrow from 100 to 120, and the first arrow
    // created next would itself count as a repeat.
    wb()->clearArrowDataInSingleActionArrowList();
    ArrowData* a = wb()->createArrowItem(100, 1, 120, 1);
    ArrowData* a2 = wb()->createArrowItem(100, 1, 120, 1);
    ArrowData* a3 = wb()->createArrowItem(100, 1, 120, 1);
    // Taken before painting, so that it is the colour of an unmarked arrow; the kept arrow must
    // still show it afterwards.
    const QColor before = a2->getArrowItem()->penColor();
    QCOMPARE(wb()->paintRedundancyArrow(), (QList<ArrowData*>{a2, a3}));
    QCOMPARE(a2->getArrowItem()->penColor(), QColor(Qt::blue));
    QCOMPARE(a->getArrowItem()->penColor(), before);
    // The service's list has no items; its repeated arrows are reported alike.
    serviceArrow("Al-2", 100, "Al-1", 110);
    // serviceArrow creates its records without a chart item, so the function must report the
    // repeat without trying to colour it.
    serviceArrow("Al-2", 100, "Al-1", 110);
    QCOMPARE(wb()->paintRedundancyArrow_byTotalArrowList(),
             QList<ArrowData*>{store()->totalArrowList.at(1)});
}

// Supplies main with an application object, which the windows need. The moc output is included at
// the end because it needs the full class definition above it.
QTEST_MAIN(TestServiceAlign)
#include "tst_servicealign.moc"
