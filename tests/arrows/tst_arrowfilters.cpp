/*
 * Checks the filters that thin out a list of arrows: picking the lowest score, dropping crossed
 * arrows, merging near-identical ones, and the two optimising pipelines that move arrow ends onto
 * shifted curves. Each test builds arrows with chosen keys and scores, runs a filter on the list
 * in place, then reads which names are left and in which order. The lists hold raw pointers: a
 * filter deletes what it drops, and the test's holder deletes what remains. Deletions are
 * therefore counted apart from the list contents, since an arrow that merely left the list would
 * be leaked.
 */
#include <QTest>

#include <limits>
#include <memory>

#include "arrowprofiles.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowfilters.h"
#include "arrows/arrowlist.h"
#include "arrows/arrowoptimiser.h"
#include "fakearrowitem.h"

namespace {

// Used as the worst possible score: any finite score beats it, and two infinite scores tie.
const double inf = std::numeric_limits<double>::infinity();
const QString startTrait = QStringLiteral("startTrait");
const QString al1 = QStringLiteral("Al-1");
const QString al2 = QStringLiteral("Al-2");

// The caller owns the returned arrow. A serial number of 0 stands for an ordinary arrow in these
// tests, and a positive one for an MQW arrow.
ArrowData* scoredArrow(double start, double end, double score, int mqwSerial = 0)
{
    ArrowData* arrow = profileArrow(start, end);
    arrow->setOptimizedScore(score);
    arrow->setMqwSerialNum(mqwSerial);
    return arrow;
}

// Arrows, each with a memo naming it, so a test reads which ones are left.
struct NamedArrows
{
    // Public because the filters take the list by reference and remove or reorder its entries.
    ArrowList list;
    void add(const QString& name, ArrowData* arrow)
    {
        // The name is stored in the arrow itself, so it survives sorting, which an index into the
        // list would not.
        arrow->setArrowMemo(name);
        list.append(arrow);
    }
    QStringList names() const
    {
        QStringList result;
        for (const ArrowData* arrow : list.arrowList)
            result.append(arrow->getArrowMemo());
        return result;
    }
    // Frees just the arrows still listed. A filter that deleted an arrow without taking it out of
    // the list would cause a second deletion here.
    ~NamedArrows() { qDeleteAll(list.arrowList); }
};

// Counts deletions; the count outlives the arrows.
class Deletions
{
public:
    // Must be called before the filter runs, because afterwards some of the pointers are already
    // dangling.
    void watch(const QList<ArrowData*>& arrows)
    {
        // The lambda captures this shared pointer by value instead of the object. A Deletions
        // declared after its NamedArrows is destroyed first, and the remaining arrows then still
        // increment a counter that exists.
        const std::shared_ptr<int> count = m_count;
        for (ArrowData* arrow : arrows)
            QObject::connect(arrow, &QObject::destroyed, [count] { ++*count; });
    }
    int count() const { return *m_count; }

private:
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};

} // namespace

// Qt Test runs the private slots as tests and feeds each slot from the one of the same name ending
// in _data, once per row. Renaming one of such a pair without the other cuts that link.
class TestArrowFilters : public QObject
{
    Q_OBJECT
private slots:
    void minimumKeepsTheFirstOfTheLowest_data();
    void minimumKeepsTheFirstOfTheLowest();
    void crossing_data();
    void crossing();
    void crossingScores_data();
    void crossingScores();
    void mqwArrowDeletesWhatItCrosses();
    void crossingTakesDrawnItemsOff();
    void identical_data();
    void identical();
    void oneArrowStays();
    void traitCountWarningChangesNothing();
    void enoughTraitsPassTheCountCheck();
    void slopeVarietyDeletesArrowsWithoutWindow();
    void slopePipelineMovesEndsOntoTheirFeatures();
    void patternPipelineDeletesEitherFailure();
    void patternPipelineKeepsMovedArrowsInCentreOrder();
    void fiftyPointTraitsForAList();
};

void TestArrowFilters::minimumKeepsTheFirstOfTheLowest_data()
{
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<int>("kept");
    QTest::newRow("lowest in the middle") << QList<double>{0.5, 0.2, 0.9} << 1;
    // Indexes 1 and 2 tie at 0.2 and the earlier one stays, so a comparison with "less or equal"
    // would fail here.
    QTest::newRow("two lowest") << QList<double>{0.5, 0.2, 0.2} << 1;
    // No score is below another, yet one arrow must still come back: the first.
    QTest::newRow("all infinite") << QList<double>{inf, inf, inf} << 0;
    // Every comparison with NaN is false, so a search that starts from the first score and
    // replaces it when a lower one appears would be stuck at index 0. The row expects 3.0 at index
    // 1.
    QTest::newRow("no number first") << QList<double>{std::nan(""), 3.0, inf} << 1;
    QTest::newRow("one") << QList<double>{inf} << 0;
}

void TestArrowFilters::minimumKeepsTheFirstOfTheLowest()
{
    QFETCH(QList<double>, scores);
    QFETCH(int, kept);
    QList<ArrowData*> candidates;
    for (double score : scores)
        candidates.append(scoredArrow(100, 200, score));
    Deletions deletions;
    deletions.watch(candidates);
    // Taken before the call, since the other candidates are deleted by it.
    ArrowData* keeper = candidates[kept];
    QCOMPARE(ArrowFilters::extractMinOptimizeScoreArrowData(candidates, nullptr), keeper);
    // For 0.5, 0.2, 0.9 this means two deletions out of three: the losers are destroyed, not just
    // skipped.
    QCOMPARE(deletions.count(), scores.size() - 1);
    // The winner is handed back to the caller, who has to free it.
    delete keeper;
    // With no candidates the result is a null pointer, so callers have to expect one.
    QCOMPARE(ArrowFilters::extractMinOptimizeScoreArrowData({}, nullptr), nullptr);
}

// The expected values follow the order of the ends. Two arrows cross when the one that starts
// later ends earlier: 15 to 18 starts 5 after and ends 2 before 10 to 20.
void TestArrowFilters::crossing_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("crosses");
    // Against a kept arrow from 10 to 20.
    QTest::newRow("15 to 18") << 15.0 << 18.0 << true;
    // The same relation mirrored: it starts 5 before and ends 5 after the kept arrow.
    QTest::newRow("5 to 25") << 5.0 << 25.0 << true;
    // It starts 2 after and ends 5 after, so both ends are shifted the same way. Overlapping
    // ranges alone are no crossing.
    QTest::newRow("12 to 25") << 12.0 << 25.0 << false;
    QTest::newRow("5 to 15") << 5.0 << 15.0 << false;
    // The start difference is 0, so neither arrow starts first and no crossing is counted,
    // although the ends differ by 5.
    QTest::newRow("10 to 15, equal starts") << 10.0 << 15.0 << false;
}

void TestArrowFilters::crossing()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, crosses);
    // The later arrow has the better score, so it wins a crossing.
    NamedArrows arrows;
    arrows.add(QStringLiteral("kept"), scoredArrow(10, 20, 1.0));
    arrows.add(QStringLiteral("later"), scoredArrow(start, end, 0.5));
    ArrowFilters::filterCrossedArrowItem(arrows.list, nullptr);
    QCOMPARE(arrows.names(), crosses ? QStringList{QStringLiteral("later")}
                                     : (QStringList{QStringLiteral("kept"), QStringLiteral("later")}));
}

// A later arrow is weighed against the sum of the scores of all kept arrows it crosses, not
// against them one by one.
void TestArrowFilters::crossingScores_data()
{
    QTest::addColumn<double>("laterScore");
    QTest::addColumn<QStringList>("left");
    // 0.5 is worse than 0.3 and worse than 0.4, but better than their sum of 0.7, so it replaces
    // both.
    QTest::newRow("0.5 below 0.3 + 0.4") << 0.5 << QStringList{QStringLiteral("later")};
    QTest::newRow("0.8 above 0.3 + 0.4")
        << 0.8 << QStringList{QStringLiteral("first"), QStringLiteral("second")};
    // A tie goes to the arrows already kept. The sum is written out instead of 0.7 so that it
    // carries the same rounding as the addition being tested.
    QTest::newRow("equal to the sum")
        << 0.4 + 0.3 << QStringList{QStringLiteral("first"), QStringLiteral("second")};
    QTest::newRow("infinite") << inf << QStringList{QStringLiteral("first"), QStringLiteral("second")};
}

void TestArrowFilters::crossingScores()
{
    QFETCH(double, laterScore);
    QFETCH(QStringList, left);
    // Two kept arrows, 10 to 20 and 12 to 22, both crossed by 15 to 18.
    NamedArrows arrows;
    arrows.add(QStringLiteral("first"), scoredArrow(10, 20, 0.3));
    arrows.add(QStringLiteral("second"), scoredArrow(12, 22, 0.4));
    arrows.add(QStringLiteral("later"), scoredArrow(15, 18, laterScore));
    ArrowFilters::filterCrossedArrowItem(arrows.list, nullptr);
    QCOMPARE(arrows.names(), left);
}

// The scores would favour the ordinary arrows, 0.0 against infinity, so they do not decide here.
// The arrow 150 to 300 starts inside 100 to 200 and goes. The arrow 50 to 250 encloses that range
// with neither end inside it and stays, although two ordinary arrows placed like this would count
// as crossing.
void TestArrowFilters::mqwArrowDeletesWhatItCrosses()
{
    NamedArrows arrows;
    arrows.add(QStringLiteral("150 to 300"), scoredArrow(150, 300, 0.0));
    arrows.add(QStringLiteral("50 to 250"), scoredArrow(50, 250, 0.0));
    arrows.add(QStringLiteral("mqw"), scoredArrow(100, 200, inf, 1));
    ArrowFilters::filterCrossedArrowItem(arrows.list, nullptr);
    QCOMPARE(arrows.names(), (QStringList{QStringLiteral("50 to 250"), QStringLiteral("mqw")}));
    // An MQW arrow kept earlier is crossed like any other.
    NamedArrows later;
    later.add(QStringLiteral("mqw"), scoredArrow(100, 200, inf, 1));
    // Starts 20 later and ends 50 earlier than the MQW arrow, and 0.1 is below infinity, so the
    // ordinary score rule removes the MQW arrow.
    later.add(QStringLiteral("crossing"), scoredArrow(120, 150, 0.1));
    ArrowFilters::filterCrossedArrowItem(later.list, nullptr);
    QCOMPARE(later.names(), QStringList{QStringLiteral("crossing")});
}

// An arrow that has an item on the plot must also have that item removed when the filter drops it.
void TestArrowFilters::crossingTakesDrawnItemsOff()
{
    auto* item = new FakeArrowItem;
    item->setCoords(ArrowItem::Start, 10, 1);
    item->setCoords(ArrowItem::End, 20, 1);
    bool removed = false;
    // The flag lives in the test, so reading it afterwards does not touch the item.
    item->removedFlag = &removed;
    NamedArrows arrows;
    // No keys are set on this arrow; its 10 and 20 come from the item's coordinates. Without them
    // 15 to 18 would not cross it.
    auto* drawn = new ArrowData(1, item, al1, al2, QString());
    drawn->setOptimizedScore(1.0);
    arrows.add(QStringLiteral("drawn"), drawn);
    arrows.add(QStringLiteral("later"), scoredArrow(15, 18, 0.5));
    Deletions deletions;
    deletions.watch(arrows.list.arrowList);
    ArrowFilters::filterCrossedArrowItem(arrows.list, nullptr);
    QVERIFY(removed);
    QCOMPARE(deletions.count(), 1);
}

// Neighbouring arrows count as identical when their starts or their ends lie at most 10 apart, and
// the best score of such a run stays. The column "left" holds the indexes of the survivors.
void TestArrowFilters::identical_data()
{
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<double>>("ends");
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<QList<int>>("mqw");
    QTest::addColumn<QList<int>>("left");
    // The start distance is exactly 10, which still counts. One close end is enough, as the other
    // ends are 100 apart.
    QTest::newRow("starts 100 and 110, ends apart")
        << QList<double>{100, 110} << QList<double>{300, 400} << QList<double>{0.4, 0.2}
        << QList<int>{0, 0} << QList<int>{1};
    QTest::newRow("ends within 10, starts apart")
        << QList<double>{100, 150} << QList<double>{300, 290} << QList<double>{0.1, 0.2}
        << QList<int>{0, 0} << QList<int>{0};
    // At 10.01 the limit is passed, so both stay.
    QTest::newRow("starts 100 and 110.01, ends apart")
        << QList<double>{100, 110.01} << QList<double>{300, 400} << QList<double>{0.4, 0.2}
        << QList<int>{0, 0} << QList<int>{0, 1};
    // The run is chained from neighbour to neighbour: 100 and 116 are 16 apart, but 108 is within
    // 8 of both, so all three compete and 0.1 wins.
    QTest::newRow("100, 108, 116 collapse to the best")
        << QList<double>{100, 108, 116} << QList<double>{300, 400, 500}
        << QList<double>{0.5, 0.1, 0.3} << QList<int>{0, 0, 0} << QList<int>{1};
    // The lone arrow has the worst score, 0.9, and still stays, because scores are compared within
    // a run only.
    QTest::newRow("a run, then a lone arrow")
        << QList<double>{100, 105, 200} << QList<double>{300, 400, 500}
        << QList<double>{0.5, 0.6, 0.9} << QList<int>{0, 0, 0} << QList<int>{0, 2};
    // An MQW arrow neither joins a run nor lets one pass over it. The outer two are 4 apart and
    // would merge if they were neighbours.
    QTest::newRow("non-MQW, MQW, non-MQW all close")
        << QList<double>{100, 102, 104} << QList<double>{300, 302, 304}
        << QList<double>{0.5, 0.1, 0.3} << QList<int>{0, 1, 0} << QList<int>{0, 1, 2};
    // The run closed by the MQW arrow is still reduced, here to 0.1 at index 1.
    QTest::newRow("a run ended by an MQW arrow")
        << QList<double>{100, 104, 108} << QList<double>{300, 304, 308}
        << QList<double>{0.5, 0.1, 0.3} << QList<int>{0, 0, 2} << QList<int>{1, 2};
    QTest::newRow("all infinite keeps the first")
        << QList<double>{100, 104} << QList<double>{300, 304} << QList<double>{inf, inf}
        << QList<int>{0, 0} << QList<int>{0};
}

void TestArrowFilters::identical()
{
    QFETCH(QList<double>, starts);
    QFETCH(QList<double>, ends);
    QFETCH(QList<double>, scores);
    QFETCH(QList<int>, mqw);
    QFETCH(QList<int>, left);
    NamedArrows arrows;
    // The memo is the arrow's index, so the names left can be compared with the expected indexes
    // directly.
    for (int i = 0; i < starts.size(); ++i)
        arrows.add(QString::number(i), scoredArrow(starts[i], ends[i], scores[i], mqw[i]));
    Deletions deletions;
    deletions.watch(arrows.list.arrowList);
    ArrowFilters::filterIdenticalArrowItem(arrows.list, nullptr);
    QStringList expected;
    for (int i : left)
        expected.append(QString::number(i));
    QCOMPARE(arrows.names(), expected);
    // Every arrow missing from the list must also have been destroyed.
    QCOMPARE(deletions.count(), starts.size() - left.size());
}

void TestArrowFilters::oneArrowStays()
{
    NamedArrows arrows;
    arrows.add(QStringLiteral("only"), scoredArrow(10, 20, inf));
    ArrowFilters::filterCrossedArrowItem(arrows.list, nullptr);
    ArrowFilters::filterIdenticalArrowItem(arrows.list, nullptr);
    QCOMPARE(arrows.names(), QStringList{QStringLiteral("only")});
}

// When the trait count is too low the pipeline reports it once and stops, leaving keys, scores and
// the number of arrows alone. The list has been sorted by centre by then, so the arrow first by
// centre is the one checked.
void TestArrowFilters::traitCountWarningChangesNothing()
{
    ArrowCurveTable curves = movedProfiles(5, 35);
    NamedArrows arrows;
    // Centre 460 comes second; the one of centre 260 decides.
    arrows.add(QStringLiteral("b"), scoredArrow(400, 520, inf));
    arrows.add(QStringLiteral("a"), scoredArrow(260, 260, inf));
    NumericPoints eight, twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.append({256.0 + i, 1e18});
        if (i < 8)
            eight.append(twelve.last());
    }
    // Before the call index 1 is the arrow at 260; after it the same arrow is at index 0.
    arrows.list.at(1)->setStartTraitPoints(eight);
    arrows.list.at(1)->setEndTraitPoints(eight);
    arrows.list.at(0)->setStartTraitPoints(twelve);
    arrows.list.at(0)->setEndTraitPoints(twelve);
    ArrowFilters::optimizeArrowItems(arrows.list, curves);
    QCOMPARE(curves.messages.size(), 1);
    QCOMPARE(curves.messages.first().first, QStringLiteral("Warning"));
    // The 8 comes from the arrow at 260. Checking the list as it was given would have met the
    // arrow with twelve points first.
    QCOMPARE(curves.messages.first().second,
             QStringLiteral("The trait points' count in an arrow is not enough or mismatch(8 "
                            "points),\nplease change your ArrowLineData.json file\nthat supports 9 "
                            "points."));
    QCOMPARE(arrows.list.count(), 2);
    QCOMPARE(arrows.list.at(0)->getStartKey(), 260.0);
    QCOMPARE(arrows.list.at(1)->getStartKey(), 400.0);
    QCOMPARE(arrows.list.at(0)->getOptimizedScore(), inf);
}

void TestArrowFilters::enoughTraitsPassTheCountCheck()
{
    // Twelve traits pass; the curves are missing, so the arrow stays as it is.
    ArrowCurveTable curves;
    NamedArrows arrows;
    arrows.add(QStringLiteral("a"), scoredArrow(260, 260, inf));
    NumericPoints twelve;
    for (int i = 0; i < 12; ++i)
        twelve.append({256.0 + i, 1e18});
    // The end traits stay empty, and still no warning is expected.
    arrows.list.at(0)->setStartTraitPoints(twelve);
    ArrowFilters::optimizeArrowItems(arrows.list, curves);
    QVERIFY(curves.messages.isEmpty());
    QCOMPARE(arrows.names(), QStringList{QStringLiteral("a")});
    // An empty list is left alone.
    ArrowList empty;
    ArrowFilters::optimizeArrowItems(empty, curves);
    QVERIFY(curves.messages.isEmpty());
}

void TestArrowFilters::slopeVarietyDeletesArrowsWithoutWindow()
{
    // 20 points and nine traits three apart: no window on either curve.
    ArrowCurveTable curves;
    QVector<double> keys, values;
    for (int i = 0; i < 20; ++i) {
        keys.append(i);
        // The values repeat every four points, while the nine traits span keys 0 to 24, more than
        // the 0 to 19 of the curve.
        values.append(1e17 * (1 + i % 4));
    }
    curves.setCurve(al1, plainCurve(keys, values, true));
    curves.setCurve(al2, plainCurve(keys, values, true));
    NamedArrows arrows;
    arrows.add(QStringLiteral("a"), scoredArrow(12, 12, inf));
    NumericPoints traits;
    for (int j = 0; j < 9; ++j)
        traits.append({3.0 * j, 1e17});
    arrows.list.at(0)->setStartTraitPoints(traits);
    arrows.list.at(0)->setEndTraitPoints(traits);
    Deletions deletions;
    deletions.watch(arrows.list.arrowList);
    ArrowFilters::optimizeArrowItems(arrows.list, curves);
    // Nine traits meet the required count, so the arrow goes without a message. Present curves
    // without a match delete an arrow; missing curves, as in the test before, do not.
    QVERIFY(curves.messages.isEmpty());
    QVERIFY(arrows.list.isEmpty());
    QCOMPARE(deletions.count(), 1);
}

void TestArrowFilters::slopePipelineMovesEndsOntoTheirFeatures()
{
    // Nine-point traits taken when the end profile lay 20 deeper; now the
    // start profile has moved by 5 and the end one by 35.
    ArrowCurveTable earlier = movedProfiles(0, 20);
    NamedArrows arrows;
    // Out of order on purpose of the check below, which expects the names sorted by centre.
    for (double peak : {700.0, 120.0, 400.0, 260.0, 560.0}) {
        ArrowData* arrow = profileArrow(peak, peak + 20);
        // Traits are the remembered surroundings of both ends, taken from the earlier curves. The
        // arrow's keys still fit those curves, not the later ones.
        arrow->extractArrowProfileTraits(earlier.findCurve(al1).view, earlier.findCurve(al2).view);
        arrows.add(QString::number(peak), arrow);
    }
    ArrowCurveTable curves = movedProfiles(5, 35);
    ArrowFilters::optimizeArrowItems(arrows.list, curves);
    QCOMPARE(arrows.names(), (QStringList{QStringLiteral("120"), QStringLiteral("260"),
                                          QStringLiteral("400"), QStringLiteral("560"),
                                          QStringLiteral("700")}));
    for (const ArrowData* arrow : arrows.list.arrowList) {
        // For the peak at 120 the arrow went from 120 to 140 and should now go from 125 to 155, a
        // difference of 30 instead of 20.
        QCOMPARE(arrow->getEndKey() - arrow->getStartKey(), 30.0);
        // QCOMPARE's tolerance for doubles is relative, so only an exact zero equals 0.0: the
        // moved shapes match without remainder.
        QCOMPARE(arrow->getOptimizedScore(), 0.0);
    }
}

void TestArrowFilters::patternPipelineDeletesEitherFailure()
{
    // Identical curves, arrows whose two keys are equal: the correlation
    // test passes unchanged.
    ArrowCurveTable curves = movedProfiles(0, 0);
    NamedArrows arrows;
    // Optimisation succeeds (its traits are its curves' own), test passes.
    arrows.add(QStringLiteral("good"), profileArrow(400, 400));
    // Optimisation fails (no traits), test passes.
    arrows.add(QStringLiteral("no traits"), profileArrow(260, 260));
    // Optimisation succeeds, but aligning by it changes the correlation:
    // its end lies on another peak of the end curve.
    arrows.add(QStringLiteral("misaligning"), profileArrow(560, 700));
    const ArrowCurve curve = curves.findCurve(al1);
    // Index 1 is skipped and so has no traits, which makes its optimisation fail.
    for (int i : {0, 2})
        arrows.list.at(i)->extractArrowProfileTraits_byTalvik88Method(curve.view, curve.view);
    // A twin of the third arrow goes through both steps by hand. This shows that its deletion
    // below comes from the correlation test and not from a failed optimisation. The test must
    // follow the optimisation, on the same object.
    std::unique_ptr<ArrowData> probe(profileArrow(560, 700));
    probe->extractArrowProfileTraits_byTalvik88Method(curve.view, curve.view);
    QVERIFY(ArrowOptimiser::optimizeArrowItem_byTalvik88Method(*probe, curves));
    QVERIFY(!ArrowOptimiser::correlationTest_byTalvik88Method(*probe, curves));

    ArrowFilters::optimizeArrowItems_byTalvik88Method(arrows.list, curves);
    QCOMPARE(arrows.names(), QStringList{QStringLiteral("good")});
}

void TestArrowFilters::patternPipelineKeepsMovedArrowsInCentreOrder()
{
    // Fifty-point traits from an earlier look; both curves moved by 3 since,
    // which leaves the correlation as it was.
    ArrowCurveTable earlier = movedProfiles(0, 0);
    NamedArrows arrows;
    for (double peak : {400.0, 120.0, 700.0}) {
        ArrowData* arrow = profileArrow(peak, peak);
        arrow->extractArrowProfileTraits_byTalvik88Method(earlier.findCurve(al1).view,
                                                          earlier.findCurve(al2).view);
        arrows.add(QString::number(peak), arrow);
    }
    ArrowCurveTable curves = movedProfiles(3, 3);
    ArrowFilters::optimizeArrowItems_byTalvik88Method(arrows.list, curves);
    QCOMPARE(arrows.names(), (QStringList{QStringLiteral("120"), QStringLiteral("400"),
                                          QStringLiteral("700")}));
    for (const ArrowData* arrow : arrows.list.arrowList) {
        // The memo still holds the peak before the move, so 120 is expected at 123 on both ends.
        const double peak = arrow->getArrowMemo().toDouble();
        QVERIFY(std::abs(arrow->getStartKey() - (peak + 3)) < 1e-9);
        QVERIFY(std::abs(arrow->getEndKey() - (peak + 3)) < 1e-9);
    }
}

void TestArrowFilters::fiftyPointTraitsForAList()
{
    ArrowCurveTable curves;
    // 300 points with keys 0, 1, 2 and so on, which makes a trait's key equal to its index in the
    // curve.
    curves.setCurve(al1, profileCurve(300, 1.0, 0));
    curves.setCurve(al2, profileCurve(30, 1.0, 0));
    NamedArrows arrows;
    // Start at the eleventh point of 300, end on a curve of 30 points.
    arrows.add(QStringLiteral("a"), profileArrow(10, 15));
    // A curve that is not there: nothing changes.
    arrows.add(QStringLiteral("b"), profileArrow(10, 15, al1, QStringLiteral("Al-9")));
    ArrowFilters::extractArrowProfileTraits_byTalvik88Method(arrows.list, curves);
    const NumericPoints start = arrows.list.at(0)->getTraitPoints(startTrait);
    QCOMPARE(start.size(), 50);
    QCOMPARE(start.first().key, 0.0);
    // The arrow's own start key, 10, sits at index 10 of the fifty points, which run from 0 to 49.
    QCOMPARE(start[10].key, 10.0);
    QCOMPARE(start.last().key, 49.0);
    // The end curve is shorter than fifty points, so all its 30 are taken instead of failing.
    QCOMPARE(arrows.list.at(0)->getTraitPointsCount(QStringLiteral("endTrait")), 30);
    QVERIFY(arrows.list.at(0)->isCurveInLogAxis(startTrait));
    // The start curve exists, but with the end curve missing not even the start traits are stored.
    QCOMPARE(arrows.list.at(1)->getTraitPointsCount(startTrait), 0);
}

// Runs the tests without creating a QApplication, so nothing tested here may rely on one. The
// include after it is needed because a class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(TestArrowFilters)
#include "tst_arrowfilters.moc"
