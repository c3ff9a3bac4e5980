/*
 * Checks point searches, interpolation, averages, extremes, angles and flat-bowl centres against
 * results that can be worked out by hand. QtTest runs a slot that has a _data partner once per
 * row: the partner declares the columns, and the slot fetches them by the same names and types.
 * The helper view() joins a key vector and a value vector into the CurveView that the searches
 * read, linear on both axes unless told otherwise. Several tests also pin the answer for an empty
 * view, which depends on the function: -1, NaN or false. No slot leaves state behind for the next.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "numerics/curvesampling.h"

// The sampling primitives on plain vectors, with the axis modes of the view.
// A view looks into its vectors: they must outlive it.
class TestCurveSampling : public QObject
{
    Q_OBJECT
private slots:
    void nearestPoint_data();
    void nearestPoint();
    void nearestInterval_data();
    void nearestInterval();
    void valueAt_data();
    void valueAt();
    void pointsBesideALine_data();
    void pointsBesideALine();
    void averages();
    void extremes();
    void lowestValue_data();
    void lowestValue();
    void reallyClose_data();
    void reallyClose();
    void angle_data();
    void angle();
    void flatBowl_data();
    void flatBowl();
    void nearbyPosAverage_data();
    void nearbyPosAverage();
    void pointsOfAnotherLayout();
};

namespace {
// Comparisons with NaN are false, which is why its place among the values decides some results in
// extremes().
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Temporaries passed in last until the end of the full expression, so view({}, {}) works inside a
// single call, while a view kept in a variable needs named vectors.
CurveView view(const QVector<double>& keys, const QVector<double>& values, bool xLog = false,
               bool yLog = false)
{
    return CurveView::ofVectors(keys, values, xLog, yLog);
}
} // namespace

void TestCurveSampling::nearestPoint_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<double>("key");
    QTest::addColumn<int>("index");
    const QVector<double> k{1, 2, 3, 4};
    // 2.5 is 0.5 away from both 2 and 3, so index 1 wins over index 2.
    QTest::newRow("tie goes to the lower index") << k << 2.5 << 1;
    QTest::newRow("nearer to the upper") << k << 2.6 << 2;
    QTest::newRow("on a key") << k << 3.0 << 2;
    QTest::newRow("left of the first") << k << -7.0 << 0;
    QTest::newRow("right of the last") << k << 90.0 << 3;
    QTest::newRow("one point") << QVector<double>{5} << 1e9 << 0;
    QTest::newRow("no point") << QVector<double>{} << 1.0 << -1;
    // Repeated keys: the halving stops at the first equal key it meets, else
    // at the nearer of the last two.
    QTest::newRow("repeated last keys, right of them") << QVector<double>{0, 1, 2, 2} << 5.0 << 2;
    // The halving looks at the middle index first, (0 + 2) / 2 = 1, and stops there because its
    // key is already 3.
    QTest::newRow("all keys equal") << QVector<double>{3, 3, 3} << 3.0 << 1;
    // The first look, at (0 + 4) / 2 = 2, lands inside the run, so neither the first nor the last
    // of the equal keys comes back.
    QTest::newRow("a run of equal keys") << QVector<double>{0, 1, 1, 1, 2} << 1.0 << 2;
}

void TestCurveSampling::nearestPoint()
{
    QFETCH(QVector<double>, keys);
    QFETCH(double, key);
    QFETCH(int, index);
    // The search goes by the keys; the values only give the view a second vector of equal length.
    const QVector<double> values(keys.size(), 1.0);
    QCOMPARE(CurveSampling::nearestPointIndex(view(keys, values), key), index);
    // The search on a bare key vector must agree with the one on a view in every row, repeated
    // keys included.
    QCOMPARE(CurveSampling::nearestIndex(keys, key), index);
}

void TestCurveSampling::nearestInterval_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // keys 0, 10, 20, 30
    QTest::newRow("the first key gives the first point twice") << 0.0 << 0 << 0;
    QTest::newRow("left of the curve") << -5.0 << 0 << 0;
    // A key on a point pairs that point with the one before it. Index 0 has none before it, so key
    // 0 gives 0 and 0.
    QTest::newRow("an inner key gives it and its left neighbour") << 20.0 << 1 << 2;
    QTest::newRow("left of the nearest point") << 18.0 << 1 << 2;
    // 12 is nearest to 10 and lies right of it, so the right neighbour joins. 18 is nearest to 20
    // and lies left of it, so the left one joins. Both end at the pair that encloses the key.
    QTest::newRow("right of the nearest point") << 12.0 << 1 << 2;
    QTest::newRow("the last key") << 30.0 << 2 << 3;
    QTest::newRow("right of the curve") << 31.0 << 3 << 3;
}

void TestCurveSampling::nearestInterval()
{
    QFETCH(double, key);
    QFETCH(int, first);
    QFETCH(int, second);
    const QVector<double> keys{0, 10, 20, 30}, values{1, 2, 3, 4};
    // No row expects -9, so an output left unwritten fails the comparison.
    int a = -9, b = -9;
    QVERIFY(CurveSampling::nearestInterval(view(keys, values), key, &a, &b));
    QCOMPARE(a, first);
    QCOMPARE(b, second);
    QVERIFY(!CurveSampling::nearestInterval(view({}, {}), key, &a, &b));
}

void TestCurveSampling::valueAt_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("value");
    const QVector<double> k{1, 3}, v{10, 1000};
    QTest::newRow("linear") << k << v << false << false << 2.0 << 505.0;
    // Halfway between the keys the exponents are averaged: 10 and 1000 are 10^1 and 10^3, the mean
    // exponent is 2, the value 100. The linear row gives (10 + 1000) / 2 = 505.
    QTest::newRow("logarithmic values") << k << v << false << true << 2.0 << 100.0;
    // On a logarithmic key axis 10 is halfway from 1 to 100, so the value is halfway from 0 to 2.
    // Linear keys would give 2 * 9 / 99, about 0.18.
    QTest::newRow("logarithmic keys")
        << QVector<double>{1, 100} << QVector<double>{0, 2} << true << false << 10.0 << 1.0;
    QTest::newRow("at a point's key") << QVector<double>{0, 10, 20} << QVector<double>{4, 8, 2}
                                      << false << false << 10.0 << 8.0;
    QTest::newRow("left of the curve: the first value")
        << QVector<double>{0, 10} << QVector<double>{4, 8} << false << false << -3.0 << 4.0;
    QTest::newRow("right of the curve: the last value")
        << QVector<double>{0, 10} << QVector<double>{4, 8} << false << true << 11.0 << 8.0;
    // An empty view yields -1 here, not NaN as averageBetween() does for an empty range.
    QTest::newRow("no point") << QVector<double>{} << QVector<double>{} << false << false << 1.0
                              << -1.0;
}

void TestCurveSampling::valueAt()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(bool, xLog);
    QFETCH(bool, yLog);
    QFETCH(double, key);
    QFETCH(double, value);
    QCOMPARE(CurveSampling::valueAt(view(keys, values, xLog, yLog), key), value);
}

void TestCurveSampling::pointsBesideALine_data()
{
    // The three searches differ in how they treat a point on the line. With the line at 20, index
    // 1 is both the first at or right and the last at or left, but the first strictly right is
    // index 2.
    QTest::addColumn<double>("line");
    QTest::addColumn<int>("atOrRight");
    QTest::addColumn<int>("rightOf");
    QTest::addColumn<int>("atOrLeft");
    // keys 10, 20, 30
    QTest::newRow("on a point") << 20.0 << 1 << 2 << 1;
    QTest::newRow("between points") << 25.0 << 2 << 2 << 1;
    QTest::newRow("left of every point") << 0.0 << 0 << 0 << -1;
    // 3 is the point count, one past the last index, and the leftward search answers -1 when it
    // finds nothing. Either result has to be checked before it is used as an index.
    QTest::newRow("right of every point") << 99.0 << 3 << 3 << 2;
}

void TestCurveSampling::pointsBesideALine()
{
    QFETCH(double, line);
    QFETCH(int, atOrRight);
    QFETCH(int, rightOf);
    QFETCH(int, atOrLeft);
    const QVector<double> keys{10, 20, 30}, values{1, 2, 3};
    const CurveView v = view(keys, values);
    QCOMPARE(CurveSampling::firstIndexAtOrRight(v, line), atOrRight);
    QCOMPARE(CurveSampling::firstIndexRightOf(v, line), rightOf);
    QCOMPARE(CurveSampling::lastIndexAtOrLeft(v, line), atOrLeft);
}

void TestCurveSampling::averages()
{
    const QVector<double> keys{0, 10, 20, 30}, values{2, 4, 6, 20};
    const CurveView v = view(keys, values);
    // Both bounds count.
    QCOMPARE(CurveSampling::averageBetween(v, 10, 20), 5.0);
    QCOMPARE(CurveSampling::averageBetween(v, -1e20, 1e20), 8.0);
    // No key lies between 11 and 19, and the mean of no points is NaN, not 0.
    QVERIFY(std::isnan(CurveSampling::averageBetween(v, 11, 19)));
    QCOMPARE(CurveSampling::mean({1, 2, 6}), 3.0);
    QVERIFY(std::isnan(CurveSampling::mean({})));
}

void TestCurveSampling::extremes()
{
    const QVector<double> keys{0, 100, 120, 150, 180, 200}, values{1, 9, 5, 9, 5, 0.5};
    const CurveView v = view(keys, values);
    // Equal values: the left one.
    QCOMPARE(CurveSampling::highestIndex(v), 1);
    QCOMPARE(CurveSampling::lowestIndex(v), 5);
    // The 9 at key 100 lies left of the range, so the equal 9 at key 150 is found.
    QCOMPARE(CurveSampling::highestIndexBetween(v, 110, 200), 3);
    // The lower first point lies outside the range.
    QCOMPARE(CurveSampling::lowestIndexBetween(v, 100, 180), 2);
    QCOMPARE(CurveSampling::lowestIndexBetween(v, 130, 140), -1);
    QCOMPARE(CurveSampling::highestIndex(view({}, {})), -1);
    // A first value that is no number is never beaten.
    QCOMPARE(CurveSampling::highestIndex(view({0, 1}, {notANumber, 4})), 0);
    // The search within a range passes over the NaN and finds the 4, unlike the search over the
    // whole curve.
    QCOMPARE(CurveSampling::highestIndexBetween(view({0, 1}, {notANumber, 4}), 0, 1), 1);
}

void TestCurveSampling::lowestValue_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("lowest");
    QTest::newRow("values below 1 count as 1") << QVector<double>{0.2, 5, 3} << 1.0;
    QTest::newRow("zero and negatives") << QVector<double>{0, -4} << 1.0;
    QTest::newRow("all above 1") << QVector<double>{7, 5, 30} << 5.0;
}

void TestCurveSampling::lowestValue()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, lowest);
    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys << i;
    QCOMPARE(CurveSampling::lowestValue(view(keys, values)), lowest);
    // The floor of 1 applies to values that exist; without points the result is NaN.
    QVERIFY(std::isnan(CurveSampling::lowestValue(view({}, {}))));
}

void TestCurveSampling::reallyClose_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("close");
    // log10(1.1) is about 0.041 and counts as close, log10(1.2) is about 0.079 and does not, so
    // the logarithmic limit lies between them. The linear limit lies between 5, still close, and
    // 10.
    QTest::newRow("log: 100 and 110") << 100.0 << 110.0 << true << std::log10(1.1) << true;
    QTest::newRow("linear: 100 and 110") << 100.0 << 110.0 << false << 10.0 << false;
    // Here b is below a: the gap carries no sign.
    QTest::newRow("linear: a gap of 5") << 100.0 << 95.0 << false << 5.0 << true;
    QTest::newRow("log: 100 and 120") << 100.0 << 120.0 << true << std::log10(1.2) << false;
}

void TestCurveSampling::reallyClose()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, yLog);
    QFETCH(double, gap);
    QFETCH(bool, close);
    QCOMPARE(CurveSampling::verticalGap(a, b, yLog), gap);
    QCOMPARE(CurveSampling::isReallyClose(a, b, yLog), close);
}

void TestCurveSampling::angle_data()
{
    QTest::addColumn<QVector<double>>("points"); // ax ay bx by cx cy
    QTest::addColumn<double>("degrees");
    // The angle is the one at B, the middle point: from (2, 1) one side runs to (1, 1) and the
    // other to (2, 2).
    QTest::newRow("right angle") << QVector<double>{1, 1, 2, 1, 2, 2} << 90.0;
    QTest::newRow("straight line") << QVector<double>{1, 1, 2, 2, 3, 3} << 180.0;
    // Rounding puts the cosine of this straight line just below -1.
    QTest::newRow("straight line through rounding")
        << QVector<double>{1.1, 1.1, 1.2, 1.2, 1.3, 1.3} << 180.0;
    // A counts as (1, 1), which makes this the right angle of the first row. Taken as it stands,
    // the side from B to A would be (-1.8, -6) and the angle far above 90.
    QTest::newRow("coordinates below 1 count as 1")
        << QVector<double>{0.2, -5, 2, 1, 2, 2} << 90.0;
}

void TestCurveSampling::angle()
{
    QFETCH(QVector<double>, points);
    QFETCH(double, degrees);
    QCOMPARE(CurveSampling::angle(points[0], points[1], points[2], points[3], points[4], points[5]),
             degrees);
    // A or C on B has no angle.
    QVERIFY(std::isnan(CurveSampling::angle(2, 2, 2, 2, 3, 5)));
}

void TestCurveSampling::flatBowl_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("centre");
    // keys 0, 10, 20, ...
    QTest::newRow("a rising curve: the midpoint to the next point")
        << QVector<double>{1, 20, 40, 60} << 0 << 5.0;
    // The 90 at key 40 is above the start value 50 and ends the bowl. The centre is the midpoint
    // of the two end keys, (0 + 40) / 2 = 20.
    QTest::newRow("a bowl ended by a higher point")
        << QVector<double>{50, 49, 48, 47, 90} << 0 << 20.0;
    QTest::newRow("a bowl ended by the curve's last point")
        << QVector<double>{50, 49, 48} << 0 << 10.0;
    // With equal values only the limit ends the bowl: ten points on from key 20 is key 120, and
    // (20 + 120) / 2 = 70.
    QTest::newRow("ten points at most") << QVector<double>(15, 50.0) << 2 << 70.0;
    QTest::newRow("the last point itself") << QVector<double>{5, 6} << 1 << 10.0;
}

void TestCurveSampling::flatBowl()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, start);
    QFETCH(double, centre);
    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys << i * 10.0;
    QCOMPARE(CurveSampling::centerOfFlatBowl(view(keys, values), start), centre);
    // A start equal to the point count is already outside the curve.
    QVERIFY(std::isnan(CurveSampling::centerOfFlatBowl(view(keys, values), values.size())));
}

void TestCurveSampling::nearbyPosAverage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("times");
    // The neighbours are the points before the index, and the point itself counts too: index 7
    // with five neighbours averages 20 to 70, 270 / 6 = 45.
    QTest::addColumn<double>("average");
    // keys 0, 10, ..., 90
    QTest::newRow("five neighbours") << 7 << 5 << 45.0;
    QTest::newRow("the point alone") << 4 << 0 << 40.0;
    // Only index 0 lies before index 1, so the divisor shrinks as well: (0 + 10) / 2 = 5.
    QTest::newRow("fewer neighbours near the start") << 1 << 5 << 5.0;
    QTest::newRow("negative count") << 4 << -1 << -1.0;
    QTest::newRow("index past the end") << 10 << 2 << -1.0;
    QTest::newRow("negative index") << -1 << 2 << -1.0;
}

void TestCurveSampling::nearbyPosAverage()
{
    QFETCH(int, index);
    QFETCH(int, times);
    QFETCH(double, average);
    QVector<double> keys;
    for (int i = 0; i < 10; ++i)
        keys << i * 10.0;
    QCOMPARE(CurveSampling::nearbyPosAverage(view(keys, keys), index, times), average);
}

// The chart hands its own points (key and value side by side) to the same
// searches without copying them.
void TestCurveSampling::pointsOfAnotherLayout()
{
    // The third member widens the step from one point to the next, and its -1 is below each value,
    // so a view that steps or reads wrongly fails the checks on the extremes.
    struct Point
    {
        double key;
        double value;
        double extra;
    };
    const Point points[] = {{0, 5, -1}, {10, 1, -1}, {20, 7, -1}};
    const CurveView v = CurveView::ofPoints(points, 3);
    QCOMPARE(v.count(), 3);
    QCOMPARE(v.key(2), 20.0);
    QCOMPARE(v.value(1), 1.0);
    QCOMPARE(CurveSampling::nearestPointIndex(v, 14), 1);
    QCOMPARE(CurveSampling::highestIndex(v), 2);
    QCOMPARE(CurveSampling::lowestIndexBetween(points, 3, 0, 20), 1);
    // nullptr has no point type to deduce, hence the explicit template argument.
    QVERIFY(CurveView::ofPoints<Point>(nullptr, 0).isEmpty());
}

// Runs the slots without an application object. The include after it brings in moc's output, which
// a Q_OBJECT class defined in a .cpp file needs.
QTEST_APPLESS_MAIN(TestCurveSampling)
#include "tst_curvesampling.moc"
