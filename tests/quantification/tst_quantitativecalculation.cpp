// "Calculate" on plain curves: the label order, label edges onto point
// indices, the overlap and empty-hybrid refusals, and the conversion.
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "quantification/quantitativecalculation.h"

using Calc = QuantitativeCalculation;
using Edges = QuantitativeCalculation::LabelEdges;
using Values = QuantitativeCalculation::LabelValues;

// The data tables carry these vectors through QVariant, which needs the types declared at global
// scope before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(QVector<Edges>)
Q_DECLARE_METATYPE(QVector<Values>)

namespace {
// Takes the four numbers in the order in which flat() lists them: the arrow's two edges, then the
// rectangle's.
Edges edges(double arrowStart, double arrowEnd, double rectLeft, double rectRight)
{
    Edges e;
    e.arrowStart = arrowStart;
    e.arrowEnd = arrowEnd;
    e.rectLeft = rectLeft;
    e.rectRight = rectRight;
    return e;
}

// Arrow and rectangle share the same two edges here, so a label made this way gives flat() each
// number twice, as in 1, 1.7, 1, 1.7.
Edges arrow(double start, double end)
{
    return edges(start, end, start, end);
}

// Lays the labels out as four numbers apiece, so that one comparison of plain doubles covers every
// edge and an expected row can be written as a simple list.
QVector<double> flat(const QVector<Edges>& labels)
{
    QVector<double> all;
    for (const Edges& e : labels)
        all << e.arrowStart << e.arrowEnd << e.rectLeft << e.rectRight;
    return all;
}

Values single(double arrowEnd, double sr, double rsf, double average)
{
    Values v;
    v.arrowEnd = arrowEnd;
    v.single = true;
    v.sr = sr;
    v.rsf = rsf;
    v.average = average;
    return v;
}

// Compares number by number because QCOMPARE on two doubles allows a tiny relative difference,
// while comparing whole vectors asks for exact equality. A quotient such as 10 / 5e22 * 1e20 need
// not be the double nearest 0.02.
void compareValues(const QVector<double>& got, const QVector<double>& expected)
{
    // Checked first so that the loop cannot read past the shorter vector. A failure leaves this
    // helper at once and marks the test failed, but the calling test runs on.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got.at(i), expected.at(i));
}
// The three lists may differ in length. The conversion then cycles over the shortest, so extra
// entries in a longer list go unused.
Values hybridOf(double arrowEnd, const QList<double>& sr, const QList<double>& rsf,
                const QList<double>& average)
{
    Values v;
    v.arrowEnd = arrowEnd;
    v.single = false;
    v.srList = sr;
    v.rsfList = rsf;
    v.averageList = average;
    return v;
}

// The conversion as it was made before it went in bulk: one walk over the
// element's points, each label's in turn, appending each converted point
// of the element and of every group curve.
Calc::Result pointByPoint(const CurveView& element, const QVector<CurveView>& group,
                          const QVector<Values>& labels)
{
    Calc::Result result;
    const int count = element.count();
    // One result curve per group curve from the start, so a curve that gets no point still has its
    // empty entry at the same index.
    result.group.resize(group.size());
    // A running key for each group curve, since its steps come from its own keys. Like the
    // element's key it carries over from label to label and is not reset.
    QVector<double> groupKeys(group.size(), 0.0);
    double key = 0;
    // Shared by the labels and moved only forwards: a label begins at the first point its
    // predecessors left, which is how points in a gap fall to the later label.
    int p = 0;
    for (const Values& label : labels) {
        const int listSize =
            std::min({label.srList.size(), label.rsfList.size(), label.averageList.size()});
        // Skipped before p moves, so the points under an empty hybrid stay for the next label. The
        // check also keeps listSize above 0 for the remainder taken below.
        if (!label.single && listSize == 0)
            continue;
        // Starts again for each label, so the first point of a hybrid label gets entry 0 wherever
        // the previous label stopped in its lists.
        int k = 0;
        // A point exactly on the arrow's end still belongs to the label. An end that is not a
        // number makes the comparison false, so such a label takes no points and leaves p where it
        // was.
        while (p < count && element.key(p) <= label.arrowEnd) {
            if (!label.single)
                k %= listSize;
            const double rate = label.single ? label.sr : label.srList[k];
            const double factor = label.single ? label.rsf : label.rsfList[k];
            const double average = label.single ? label.average : label.averageList[k];
            // The first point has no predecessor, so its step is its key itself, the distance from
            // 0. Keys 1, 2 at a rate of 2 therefore become 2, 4.
            const double dx = p == 0 ? element.key(p) : element.key(p) - element.key(p - 1);
            // The results are compared to the bit, so the order of these floating-point operations
            // is part of the expectation; regrouping them could change the last digits.
            key = rate * dx + key;
            result.element.keys.append(key);
            result.element.values.append(element.value(p) / average * factor);
            for (int g = 0; g < group.size(); ++g) {
                const CurveView& curve = group[g];
                // A group curve shorter than the element gets no more points from here on. The
                // points of a longer one past the element's count are not reached, since p stops
                // at count.
                if (p >= curve.count())
                    continue;
                const double dxg = p == 0 ? curve.key(p) : curve.key(p) - curve.key(p - 1);
                groupKeys[g] = rate * dxg + groupKeys[g];
                result.group[g].keys.append(groupKeys[g]);
                // Group curves have only their keys converted; the values pass through as they
                // are.
                result.group[g].values.append(curve.value(p));
            }
            ++p;
            if (!label.single)
                ++k;
        }
    }
    return result;
}

// A point as the chart keeps one.
struct Point
{
    double key;
    double value;
};

// Gathers the keys out of the interleaved points into one block, the form that sameBits() and the
// expected result use.
QVector<double> keysOf(const QVector<Point>& points)
{
    QVector<double> keys;
    for (const Point& point : points)
        keys.append(point.key);
    return keys;
}

QVector<double> valuesOf(const QVector<Point>& points)
{
    QVector<double> values;
    for (const Point& point : points)
        values.append(point.value);
    return values;
}

// Whether each key is above the one before (a key that is no number is not).
bool strictlyRising(const QVector<double>& keys)
{
    // Written as a negated "less than" so that a key that is not a number, on either side, counts
    // as not rising; "greater or equal" would let it pass.
    for (int i = 1; i < keys.size(); ++i)
        if (!(keys[i - 1] < keys[i]))
            return false;
    // With a single key the loop compares nothing, so a lone key that is not a number has to be
    // caught here. No keys at all count as rising.
    return keys.isEmpty() || !std::isnan(keys.first());
}

// Equal to the bit, a number that is no number included.
bool sameBits(const QVector<double>& a, const QVector<double>& b)
{
    // The sizes are compared first, so memcmp reads no further than both vectors reach. Unlike ==,
    // comparing bytes tells 0.0 from -0.0 and lets a not-a-number match itself.
    return a.size() == b.size() &&
           std::memcmp(a.constData(), b.constData(), sizeof(double) * std::size_t(a.size())) == 0;
}

// The first key is the given one, and each step is at least 0.01, so the keys rise strictly and an
// offset of 0.001 from a key falls between two points. The fixed seed repeats the same curve on
// each run.
QVector<double> risingKeys(int count, double first, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(0.01, 0.9);
    QVector<double> keys;
    double key = first;
    for (int i = 0; i < count; ++i) {
        keys.append(key);
        key += step(random);
    }
    return keys;
}

// Log-normal values are positive and spread over several orders of magnitude around e^40, roughly
// 2.4e17, so that rounding differences in the conversion have a chance to show.
QVector<double> noisyValues(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::lognormal_distribution<double> value(40.0, 2.0);
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values.append(value(random));
    return values;
}

} // namespace

// The early tests use a few points with results worked out by hand. The last one compares the bulk
// conversion with pointByPoint() on long generated curves. A slot ending in _data fills the table
// for the slot it is named after and is not a test of its own.
class TestQuantitativeCalculation : public QObject
{
    Q_OBJECT
private slots:
    void orderByArrowCenter();
    void alignToDataPoints_data();
    void alignToDataPoints();
    void firstOverlap_data();
    void firstOverlap();
    void emptyHybridIsFound();
    void singleLabelConversion();
    void gapPointsBelongToTheLaterLabel();
    void hybridListsRepeat();
    void shorterGroupCurveStops();
    void conversionMatchesThePointByPointWalk_data();
    void conversionMatchesThePointByPointWalk();
};

void TestQuantitativeCalculation::orderByArrowCenter()
{
    // Centres 5 and 6. The first arrow also ends later, at 10 against 8, so ordering by the end
    // would give the opposite answer.
    QVERIFY(Calc::lessThanByArrowCenter(arrow(0, 10), arrow(4, 8)));
    QVERIFY(!Calc::lessThanByArrowCenter(arrow(4, 8), arrow(0, 10)));
    // Equal centres: neither comes first.
    QVERIFY(!Calc::lessThanByArrowCenter(arrow(0, 10), arrow(2, 8)));
}

void TestQuantitativeCalculation::alignToDataPoints_data()
{
    // "aligned" holds four numbers per label in the order of flat(). Point index 0 spans the keys
    // 1 to 1.5, index 1 spans 2 to 2.5 and index 2 spans 3 to 3.5; a left edge inside such a span
    // moves to its lower key and a right edge to its upper one.
    QTest::addColumn<QVector<Edges>>("labels");
    QTest::addColumn<QVector<double>>("aligned");
    // The Mtx curve at 1, 2, 3; the element at 1.5, 2.5, 3.5.
    QTest::newRow("edges between the keys of one index widen")
        << QVector<Edges>{edges(1.2, 3.2, 1.3, 3.1)} << QVector<double>{1, 3.5, 1, 3.5};
    // The left edge 1.5 is the element's own key at index 0, so it stays although the Mtx curve
    // has that index at 1. The right edge 2 stays likewise, although index 1 reaches up to 2.5.
    QTest::newRow("edges on a key stay")
        << QVector<Edges>{edges(1, 2.5, 1.5, 2)} << QVector<double>{1, 2.5, 1.5, 2};
    // The second label starts on the point before the one that ended the first.
    QTest::newRow("two labels") << QVector<Edges>{arrow(1.2, 1.7), arrow(2.2, 3.2)}
                                << QVector<double>{1, 1.7, 1, 1.7, 2, 3.5, 2, 3.5};
}

void TestQuantitativeCalculation::alignToDataPoints()
{
    QFETCH(QVector<Edges>, labels);
    QFETCH(QVector<double>, aligned);
    const QVector<double> mtxKeys{1, 2, 3}, elementKeys{1.5, 2.5, 3.5}, values{1, 1, 1};
    const QVector<CurveView> curves{CurveView::ofVectors(mtxKeys, values),
                                    CurveView::ofVectors(elementKeys, values)};
    QCOMPARE(flat(Calc::alignToDataPoints(curves, labels)), aligned);
}

void TestQuantitativeCalculation::firstOverlap_data()
{
    QTest::addColumn<QVector<Edges>>("labels");
    // The index is that of the later label of the first overlapping pair, or -1 when there is
    // none. A shared edge is no overlap: ends 5 and 5 pass, 5.01 against 5 does not.
    QTest::addColumn<int>("index");
    QTest::newRow("touching") << QVector<Edges>{arrow(0, 5), arrow(5, 9)} << -1;
    QTest::newRow("overlapping") << QVector<Edges>{arrow(0, 5.01), arrow(5, 9)} << 1;
    QTest::newRow("second pair") << QVector<Edges>{arrow(0, 1), arrow(2, 5), arrow(4, 9)} << 2;
    QTest::newRow("one label") << QVector<Edges>{arrow(0, 1)} << -1;
}

void TestQuantitativeCalculation::firstOverlap()
{
    QFETCH(QVector<Edges>, labels);
    QFETCH(int, index);
    QCOMPARE(Calc::firstOverlap(labels), index);
}

void TestQuantitativeCalculation::emptyHybridIsFound()
{
    Values hybrid;
    hybrid.single = false;
    QCOMPARE(Calc::firstEmptyHybrid({single(5, 1, 1, 1), hybrid}), 1);
    // One entry in each of the three lists is enough for the label to count as filled.
    hybrid.srList = hybrid.rsfList = hybrid.averageList = {1};
    QCOMPARE(Calc::firstEmptyHybrid({single(5, 1, 1, 1), hybrid}), -1);
    // The arrow is given with its ends swapped, 12.5 before 3, yet the message names the smaller
    // key first.
    QCOMPARE(Calc::emptyHybridMessage(arrow(12.5, 3)),
             QStringLiteral("The Hybrid Area label from 3 to 12.5 has no Mtx values to apply.\n"
                            "Check at least one Mtx curve with points inside its arrow in its "
                            "Mtx List."));
    // Its points are not converted.
    const QVector<double> keys{1, 2}, values{1, 1};
    // Emptying one list is enough: the shortest of the three then has length 0, though the other
    // two still hold an entry.
    hybrid.srList.clear();
    QVERIFY(
        Calc::calculate(CurveView::ofVectors(keys, values), {}, {hybrid}).element.keys.isEmpty());
}

void TestQuantitativeCalculation::singleLabelConversion()
{
    // E-1 over one Si-1 label: SR 2, RSF 1e20, Mtx average 5e22.
    const QVector<double> keys{1, 2, 3, 4}, element{10, 20, 30, 40};
    const QVector<double> mtx{5e22, 5e22, 5e22, 5e22};
    const Calc::Result result =
        Calc::calculate(CurveView::ofVectors(keys, element), {CurveView::ofVectors(keys, mtx)},
                        {single(5, 2, 1e20, 5e22)});
    // The steps are 1, the first counted from 0, and SR 2 doubles them: 2, 4, 6, 8. The label ends
    // at 5, beyond the last key, so all four points are converted.
    QCOMPARE(result.element.keys, (QVector<double>{2, 4, 6, 8}));
    compareValues(result.element.values, {0.02, 0.04, 0.06, 0.08});
    QCOMPARE(result.group.size(), 1);
    QCOMPARE(result.group.first().keys, (QVector<double>{2, 4, 6, 8}));
    QCOMPARE(result.group.first().values, mtx);
}

void TestQuantitativeCalculation::gapPointsBelongToTheLaterLabel()
{
    const QVector<double> keys{1, 2, 3, 4, 5, 6}, element{1, 1, 1, 1, 1, 1};
    // Arrows end at 2 and 4.5; key 3 lies in the gap, keys 5 and 6 after the last.
    const Calc::Result result = Calc::calculate(CurveView::ofVectors(keys, element), {},
                                                {single(2, 1, 1, 1), single(4.5, 10, 2, 0.5)});
    // Keys 1 and 2 advance at a rate of 1; keys 3 and 4 at a rate of 10, which continues from 2 to
    // 12 and 22. Keys 5 and 6 lie after the last arrow and are left out.
    QCOMPARE(result.element.keys, (QVector<double>{1, 2, 12, 22}));
    // Under the second label a value becomes 1 / 0.5 * 2 = 4.
    QCOMPARE(result.element.values, (QVector<double>{1, 1, 4, 4}));
}

void TestQuantitativeCalculation::hybridListsRepeat()
{
    // Four points, lists of three: entries 0, 1, 2, 0.
    const QVector<double> keys{1, 2, 3, 4}, element{6, 6, 6, 6};
    Values hybrid;
    hybrid.single = false;
    hybrid.arrowEnd = 4;
    hybrid.srList = {1, 2, 3};
    hybrid.rsfList = {1, 1, 1};
    hybrid.averageList = {1, 2, 3};
    const Calc::Result result = Calc::calculate(CurveView::ofVectors(keys, element), {}, {hybrid});
    // The rates used are 1, 2, 3 and 1 again, on steps of 1: 1, 3, 6, 7.
    QCOMPARE(result.element.keys, (QVector<double>{1, 3, 6, 7}));
    // The averages cycle together with the rates: 6/1, 6/2, 6/3, 6/1.
    QCOMPARE(result.element.values, (QVector<double>{6, 3, 2, 6}));
}

void TestQuantitativeCalculation::shorterGroupCurveStops()
{
    const QVector<double> keys{1, 2, 3, 4}, element{1, 1, 1, 1};
    const QVector<double> shortKeys{1, 2}, shortValues{7, 8};
    const Calc::Result result =
        Calc::calculate(CurveView::ofVectors(keys, element),
                        {CurveView::ofVectors(shortKeys, shortValues)}, {single(9, 3, 1, 1)});
    QCOMPARE(result.element.keys.size(), 4);
    // The element goes on to four points, while the group curve ends after its own two: 3 * 1,
    // then 3 + 3 * 1.
    QCOMPARE(result.group.first().keys, (QVector<double>{3, 6}));
    QCOMPARE(result.group.first().values, shortValues);
}

void TestQuantitativeCalculation::conversionMatchesThePointByPointWalk_data()
{
    QTest::addColumn<QVector<double>>("elementKeys");
    QTest::addColumn<QVector<double>>("elementValues");
    QTest::addColumn<QVector<QVector<double>>>("groupKeys");
    QTest::addColumn<QVector<QVector<double>>>("groupValues");
    QTest::addColumn<QVector<Values>>("labels");

    const QVector<double> keys = risingKeys(400, 0.3, 1), values = noisyValues(400, 2);
    const QVector<QVector<double>> group{risingKeys(400, 0.1, 3), risingKeys(150, 0, 4),
                                         risingKeys(420, 2, 5)};
    const QVector<QVector<double>> groupValues{noisyValues(400, 6), noisyValues(150, 7),
                                               noisyValues(420, 8)};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The three ends cover the edge cases: just past point 90, exactly on point 200, and just
    // before point 380. The last leaves that point out, so points 0 to 379 are converted.
    QTest::newRow("single labels with gaps, group curves shorter and longer")
        << keys << values << group << groupValues
        << QVector<Values>{single(keys[90] + 0.001, 2.5, 1.3e20, 4.1e22),
                           single(keys[200], 0.7, 3e19, 7.7e21),
                           single(keys[380] - 0.001, 1.9, 2e20, 1.1e22)};
    // The first hybrid has four averages but three rates, so it wraps after three points. Points
    // 51 to 120 under the empty hybrid go to the single label that ends at point 160.
    QTest::newRow("hybrid lists that wrap, an empty hybrid passed over")
        << keys << values << group << groupValues
        << QVector<Values>{
               hybridOf(keys[50], {1.1, 2.3, 0.4}, {1e20, 3e19, 7e18}, {4e22, 9e21, 2e22, 5e21}),
               hybridOf(keys[120], {}, {}, {}), single(keys[160], 3.3, 1e20, 5e22),
               hybridOf(keys[399], {0.9, 1.7}, {2e20, 4e20}, {3e22, 6e22})};
    // The first label takes nothing and does not move on, so the second converts from point 0 up
    // to point 300.
    QTest::newRow("a label without a number for its end converts nothing")
        << keys << values << group << groupValues
        << QVector<Values>{single(nan, 2, 1e20, 5e22), single(keys[300], 1.5, 1e20, 4e22)};
    // The end 0.1 is below the first element key 0.3, so no points come out, while the result
    // still has three empty group curves. Empty keys count as strictly rising.
    QTest::newRow("labels that end before the first point")
        << keys << values << group << groupValues << QVector<Values>{single(0.1, 2, 1e20, 5e22)};
    // Points 0 to 100 all get the key 0, so the writes have to report keys that do not rise. The
    // values after them are positive, and dividing by 0 gives infinity.
    QTest::newRow("a rate of 0 repeats keys; an average of 0 gives infinity")
        << keys << values << group << groupValues
        << QVector<Values>{single(keys[100], 0, 1e20, 5e22), single(keys[250], 2, 1e20, 0)};
    // The first step is -0, and added to a running key of +0 it gives +0, a sign that sameBits()
    // would notice. The group's steps -3, 1, 1, 1 at rates 3, 3, 2, 5 give the keys -9, -6, -4, 1.
    QTest::newRow("first keys of -0 and below 0")
        << (QVector<double>{-0.0, 1, 2, 3}) << (QVector<double>{4, 5, 6, 7})
        << QVector<QVector<double>>{{-3, -2, -1, 0}} << QVector<QVector<double>>{{1, 2, 3, 4}}
        << QVector<Values>{single(1.5, 3, 1, 2), hybridOf(9, {2, 5}, {1, 1}, {1, 3})};
    // The element decides how many points are converted, so the group results stay empty although
    // those curves have points.
    QTest::newRow("an empty element") << QVector<double>{} << QVector<double>{} << group
                                      << groupValues << QVector<Values>{single(5, 2, 1e20, 5e22)};
}

void TestQuantitativeCalculation::conversionMatchesThePointByPointWalk()
{
    QFETCH(QVector<double>, elementKeys);
    QFETCH(QVector<double>, elementValues);
    QFETCH(QVector<QVector<double>>, groupKeys);
    QFETCH(QVector<QVector<double>>, groupValues);
    QFETCH(QVector<Values>, labels);
    const CurveView element = CurveView::ofVectors(elementKeys, elementValues);
    QVector<CurveView> group;
    for (int g = 0; g < groupKeys.size(); ++g)
        group.append(CurveView::ofVectors(groupKeys[g], groupValues[g]));

    const Calc::Result expected = pointByPoint(element, group, labels);
    // Into plain vectors ...
    const Calc::Result vectors = Calc::calculate(element, group, labels);
    QVERIFY(sameBits(vectors.element.keys, expected.element.keys));
    QVERIFY(sameBits(vectors.element.values, expected.element.values));
    // Checked before the loop below uses the same index on both.
    QCOMPARE(vectors.group.size(), group.size());
    for (int g = 0; g < group.size(); ++g) {
        QVERIFY(sameBits(vectors.group[g].keys, expected.group[g].keys));
        QVERIFY(sameBits(vectors.group[g].values, expected.group[g].values));
    }
    // ... and into points as the chart keeps them, each write saying
    // whether its keys rose strictly.
    const Calc::Conversion conversion(element, labels);
    // Sized by the count the conversion announces. The comparison with the expected keys covers
    // sizes too, so a wrong count fails even if the points written are right.
    QVector<Point> points(conversion.elementCount());
    QCOMPARE(conversion.writeElement(PointSpan::ofPoints(points.data(), points.size())),
             strictlyRising(expected.element.keys));
    QVERIFY(sameBits(keysOf(points), expected.element.keys));
    QVERIFY(sameBits(valuesOf(points), expected.element.values));
    for (int g = 0; g < group.size(); ++g) {
        // Each group curve has its own count, as a curve shorter than the element ends early.
        QVector<Point> groupPoints(conversion.groupCount(group[g]));
        QCOMPARE(conversion.writeGroup(group[g],
                                       PointSpan::ofPoints(groupPoints.data(), groupPoints.size())),
                 strictlyRising(expected.group[g].keys));
        QVERIFY(sameBits(keysOf(groupPoints), expected.group[g].keys));
        QVERIFY(sameBits(valuesOf(groupPoints), expected.group[g].values));
    }
}

// No application object is made, as these tests use neither widgets nor an event loop. The moc
// include below is needed because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestQuantitativeCalculation)
#include "tst_quantitativecalculation.moc"
