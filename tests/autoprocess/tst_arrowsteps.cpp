// The helper's steps as the arrow operations see them: the queries that tie
// arrows, actions and steps together, the hand-out of an arrow-line file's
// arrows to the point-to-point steps, and the action ids of converted
// service arrows.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <memory>
#include <vector>

#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "autoprocess/arrowsteps.h"

namespace {

using Steps = QList<ArrowSteps::Step>;
using Doubles = QList<double>;

// forwardPlan() gives arrows to all four point-to-point kinds, but the other queries tell them
// apart by their text: findApiStepId() needs "API" in the process, and actionOrder() leaves the
// unlocked kind out. Changing a literal can therefore move a step from one group to another.
const QString p2p = QStringLiteral("point-to-point align");
const QString p2pUnlocked = QStringLiteral("point-to-point align - unlocked");
const QString p2p88 = QStringLiteral("88 point-to-point align");
const QString p2pApi = QStringLiteral("API point-to-point align");
const QString filter88 = QStringLiteral("88 Arrow Include Filter");
const QString filterApi = QStringLiteral("API Arrow Include Filter");
const QString peak = QStringLiteral("peak align");

// Steps 1, 2, ... of "source process destination" lines.
Steps stepsOf(const QList<QStringList>& rows)
{
    // Ids start at 1 and follow the row order, since the size is read before the append; 0 stays
    // free to mean "no step". value() gives an empty string for a short row where at() would
    // assert.
    Steps steps;
    for (const QStringList& row : rows)
        steps.append({int(steps.size()) + 1, row.value(0), row.value(1), row.value(2)});
    return steps;
}

// All arrows name the same two curves whatever their action id, so a plan that matched arrows by
// curve instead of by id would fail the tests. Only the first number of each position turns up as
// a key.
QJsonObject arrowObject(int actionId, double startKey, double endKey)
{
    return QJsonObject{{"actionId", actionId},
                       {"startPos", QJsonArray{startKey, 1}},
                       {"endPos", QJsonArray{endKey, 1}},
                       {"startCurve", "B-1"},
                       {"endCurve", "B-2"}};
}

} // namespace

// The step list is the common input: ids come from its order, and the tests check what is derived
// from them. The queries read steps alone, forwardPlan() walks steps and JSON arrows side by side,
// and bindToApiSteps() writes step ids into existing arrow objects.
class TestArrowSteps : public QObject
{
    Q_OBJECT
private slots:
    void queries_data();
    void queries();
    void forwardHandsOutRuns_data();
    void forwardHandsOutRuns();
    void forwardCountsWhatItCannotUse();
    void convertedArrowsTakeTheirServiceStep();
};

void TestArrowSteps::queries_data()
{
    // Each row feeds three separate inputs: dashId goes to findApiStepId(), actionId to
    // srcCurveIdOf(), and the steps alone decide actionOrder and includeFilters. The columns need
    // not describe one and the same step.
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("dashId");
    QTest::addColumn<int>("apiStepId");
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QString>("srcCurveId");
    QTest::addColumn<QStringList>("actionOrder");
    QTest::addColumn<QString>("includeFilters");

    QTest::newRow("no steps") << QList<QStringList>{} << "1" << 0 << 1 << "N/A" << QStringList{}
                              << "[]";
    // Dash id 5 leads to Ga-5 in step 6, while action 1 is the peak step, whose source Al-3 gives
    // "3" although it is no arrow step. The order takes steps 2, 4 and 6; Al-3 of step 4 is not on
    // the chart and gets the placeholder. In the filter text, endCurveName comes first because
    // QJsonObject sorts its keys.
    QTest::newRow("service steps and filters")
        << QList<QStringList>{{"Al-3", peak, "Al-1"},      {"Al-2", p2pApi, "Al-1"},
                              {"Si-2", filterApi, "Si-1"}, {"Al-3", p2p88, "Al-1"},
                              {"In-4", filter88, "In-1"},  {"Ga-5", p2pApi, "Ga-1"}}
        << "5" << 6 << 1 << "3" << QStringList{"2", "Curve-3_NotFound", "5"}
        << "[{\"endCurveName\":\"Si-1\",\"startCurveName\":\"Si-2\"},"
           "{\"endCurveName\":\"In-1\",\"startCurveName\":\"In-4\"}]";
    // A filter step's process holds "API" too; the first match wins.
    QTest::newRow("first step holding API")
        << QList<QStringList>{{"Al-2", filterApi, "Al-1"}, {"B-2", p2pApi, "B-1"}} << "2" << 1 << 2
        << "2" << QStringList{"2"} << "[{\"endCurveName\":\"Al-1\",\"startCurveName\":\"Al-2\"}]";
    // Action 3 lies past the two steps, hence "N/A". The unlocked step adds nothing to the order,
    // not even a placeholder, although Al-3 is not on the chart.
    QTest::newRow("no API in the process")
        << QList<QStringList>{{"Al-2", p2p, "Al-1"}, {"Al-3", p2pUnlocked, "Al-1"}} << "2" << 0 << 3
        << "N/A" << QStringList{"2"} << "[]";
    // Without a dash the whole name serves as the id, for the search and the placeholder alike.
    QTest::newRow("name without a dash") << QList<QStringList>{{"Al", p2pApi, "Al-1"}} << "Al" << 1
                                         << 1 << "Al" << QStringList{"Curve-Al_NotFound"} << "[]";
    QTest::newRow("dash id after the last dash")
        << QList<QStringList>{{"Al-2-7", p2p88, "Al-1"}} << "7" << 0 << 1 << "7"
        << QStringList{"Curve-7_NotFound"} << "[]";
}

void TestArrowSteps::queries()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, dashId);
    QFETCH(int, apiStepId);
    QFETCH(int, actionId);
    QFETCH(QString, srcCurveId);
    QFETCH(QStringList, actionOrder);
    QFETCH(QString, includeFilters);
    const Steps steps = stepsOf(rows);
    // Al-3, In-4 and Al (and everything else) are not on the chart.
    const QSet<QString> onChart{"Al-1", "Al-2", "Ga-5", "B-2", "Si-2"};
    QCOMPARE(ArrowSteps::findApiStepId(steps, dashId), apiStepId);
    QCOMPARE(ArrowSteps::srcCurveIdOf(steps, actionId), srcCurveId);
    // The callback receives the full source name, not the dash id, so Al-2 and B-2 can be told
    // apart even though both are listed as "2".
    QCOMPARE(ArrowSteps::actionOrder(
                 steps, [&onChart](const QString& name) { return onChart.contains(name); }),
             actionOrder);
    QCOMPARE(QJsonDocument(ArrowSteps::includeFilterList(steps)).toJson(QJsonDocument::Compact),
             includeFilters.toUtf8());
}

void TestArrowSteps::forwardHandsOutRuns_data()
{
    QTest::addColumn<QList<int>>("actionIds");
    QTest::addColumn<QList<int>>("stepIds");
    QTest::addColumn<QList<Doubles>>("startKeys");
    QTest::addColumn<QList<Doubles>>("endKeys");
    // Counts the arrows left over after the last step, including those behind one that stopped the
    // run.
    QTest::addColumn<int>("unused");

    // Arrow k starts at 100 * (k + 1) in falling file order within an
    // action, and ends 10 further on.
    QTest::newRow("2, 2, 4") << QList<int>{2, 2, 4} << QList<int>{2, 4}
                             << QList<Doubles>{{100, 200}, {300}}
                             << QList<Doubles>{{110, 210}, {310}} << 0;
    // The arrows are walked once, front to back. Step 2 finds id 4 in front and takes nothing,
    // step 4 then takes it, and the arrow with id 2 is left because no later step asks for it.
    QTest::newRow("4, 2: step 2 meets 4 first")
        << QList<int>{4, 2} << QList<int>{2, 4} << QList<Doubles>{{}, {100}}
        << QList<Doubles>{{}, {110}} << 1;
    // Step 2 takes the first arrow, then id 7 blocks the front: step 4 cannot reach its own arrow
    // behind it, so both remain and the count is 2.
    QTest::newRow("an id no step has stops the run")
        << QList<int>{2, 7, 4} << QList<int>{2, 4} << QList<Doubles>{{100}, {}}
        << QList<Doubles>{{110}, {}} << 2;
    // The -1 is only a sign to the test, which removes the key for it. The resulting 0 matches no
    // step, as ids start at 1, and it blocks the arrow of step 2 behind it.
    QTest::newRow("missing action id counts as 0")
        << QList<int>{-1, 2} << QList<int>{2, 4} << QList<Doubles>{{}, {}} << QList<Doubles>{{}, {}}
        << 2;
}

void TestArrowSteps::forwardHandsOutRuns()
{
    QFETCH(QList<int>, actionIds);
    QFETCH(QList<int>, stepIds);
    QFETCH(QList<Doubles>, startKeys);
    QFETCH(QList<Doubles>, endKeys);
    QFETCH(int, unused);
    // Steps 2 and 4 are point-to-point steps, 1 and 3 are not.
    const Steps steps = stepsOf({{"B-1", peak, "B-2"},
                                 {"B-1", p2p, "B-2"},
                                 {"B-1", filter88, "B-2"},
                                 {"C-1", p2pUnlocked, "C-2"}});
    QList<QJsonObject> made;
    for (int k = 0; k < actionIds.size(); ++k) {
        // The id is written even when negative and taken out again just below, so the object
        // differs from a normal one by the absent key alone.
        made.append(arrowObject(actionIds.at(k), 100.0 * (k + 1), 100.0 * (k + 1) + 10));
        if (actionIds.at(k) < 0)
            made.last().remove("actionId");
    }
    // Within an action the file order does not matter: the keys are sorted.
    if (actionIds == QList<int>{2, 2, 4})
        made.swapItemsAt(0, 1);
    QJsonArray objects;
    for (const QJsonObject& object : made)
        objects.append(object);

    const ArrowSteps::ForwardPlan plan = ArrowSteps::forwardPlan(steps, objects);
    QList<int> planned;
    QList<Doubles> starts;
    QList<Doubles> ends;
    for (const ArrowSteps::ForwardStep& step : plan.steps) {
        planned.append(step.stepId);
        starts.append(step.startKeys);
        ends.append(step.endKeys);
    }
    // Steps 2 and 4 are in the plan in each row, even with no arrows to take, while steps 1 and 3
    // never appear. This check also guards the at(1) calls below, as a failed QCOMPARE leaves the
    // function.
    QCOMPARE(planned, stepIds);
    QCOMPARE(starts, startKeys);
    QCOMPARE(ends, endKeys);
    QCOMPARE(plan.unusedArrows, unused);
    // The curves come from the step: each arrow object says B-1 and B-2, yet the plan for step 4
    // must say C-1 and C-2.
    QCOMPARE(plan.steps.at(1).source, QStringLiteral("C-1"));
    QCOMPARE(plan.steps.at(1).destination, QStringLiteral("C-2"));
}

void TestArrowSteps::forwardCountsWhatItCannotUse()
{
    const Steps steps = stepsOf({{"B-1", p2p88, "B-2"}, {"B-1", p2pApi, "B-2"}});
    // The second object has the id of step 1 but no usable positions. It is rejected without
    // ending the run, so the arrow at 100 behind it still reaches step 1.
    QJsonArray objects{arrowObject(1, 300, 330), QJsonObject{{"actionId", 1}, {"startPos", 5}},
                       arrowObject(1, 100, 120), arrowObject(2, 50, 40), QJsonValue(7)};
    const ArrowSteps::ForwardPlan plan = ArrowSteps::forwardPlan(steps, objects);
    QCOMPARE(plan.steps.size(), 2);
    QCOMPARE(plan.steps.at(0).startKeys, (Doubles{100, 300}));
    QCOMPARE(plan.steps.at(0).endKeys, (Doubles{120, 330}));
    QCOMPARE(plan.steps.at(0).rejectedArrows, 1);
    // The arrow of step 2 ends at 40, before its start at 50, and is accepted all the same.
    QCOMPARE(plan.steps.at(1).startKeys, Doubles{50});
    QCOMPARE(plan.steps.at(1).rejectedArrows, 0);
    // A value that is no object has no action id of a step.
    QCOMPARE(plan.unusedArrows, 1);
}

void TestArrowSteps::convertedArrowsTakeTheirServiceStep()
{
    const Steps steps = stepsOf({{"Al-2", p2p, "Al-1"},
                                 {"Si-2", p2pApi, "Si-1"},
                                 {"Al-3", p2p88, "Al-1"},
                                 {"Al-2", p2pApi, "Al-1"}});
    // Owns the arrows, while the ArrowList is handed raw pointers. Being declared first, it is
    // destroyed last, so the pointers stay valid as long as the list exists.
    std::vector<std::unique_ptr<ArrowData>> owned;
    ArrowList arrows;
    for (const char* start : {"Al-2", "Si-2", "Al-3", "Ga-9"}) {
        // The 77 equals none of the expected ids, so an arrow that kept it would be noticed;
        // without a matching step the id must become 0.
        owned.emplace_back(new ArrowData(77, nullptr, start, "Al-1", QString()));
        arrows.append(owned.back().get());
    }
    // Only the part after the dash is compared: the arrow from Al-2 gets step 2, whose source is
    // Si-2, and not step 4, which names Al-2 itself.
    ArrowSteps::bindToApiSteps(arrows, steps);
    QList<int> ids;
    for (const ArrowData* arrow : arrows.arrowList)
        ids.append(arrow->getActionId());
    // "Al-2" and "Si-2" share the dash id 2: the first API step of it wins.
    // The "88" step holds no "API"; nothing matches "9".
    QCOMPARE(ids, (QList<int>{2, 2, 0, 0}));
}

QTEST_APPLESS_MAIN(TestArrowSteps)
#include "tst_arrowsteps.moc"
