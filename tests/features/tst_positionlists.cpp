/*
 * Checks the arithmetic that turns lists of depths into a piecewise linear stretch. A position
 * list becomes gaps, two gap lists become one factor per interval, and KnotStretch takes the
 * source knots with such factors to move keys. The tests follow that path, then compare the
 * one-pass mapping with a chain of single-interval magnifications. Input that gives no valid
 * stretch is covered as well: PositionLists answers with false or an empty list, and KnotStretch
 * reports itself invalid.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "features/positionlists.h"
#include "numerics/curvetransform.h"

// Position lists and the stretch that moves source depths onto destination depths.
class TestPositionLists : public QObject
{
    Q_OBJECT
private slots:
    void gapsAndFactors();
    // Qt Test calls the slot ending in _data first and then runs its partner once per row, so the
    // two names must stay paired.
    void increasingAndUsable_data();
    void increasingAndUsable();
    void extensions_data();
    void extensions();
    void stretchOfTwoIntervals();
    void stretchEqualsOneMagnifyPassPerInterval();
    void refusedStretches_data();
    void refusedStretches();
};

void TestPositionLists::gapsAndFactors()
{
    // A list of n positions has n - 1 gaps; a single position therefore gives an empty list, not a
    // gap measured from 0.
    QCOMPARE(PositionLists::gaps({0, 100, 300}), QList<double>({100, 200}));
    QCOMPARE(PositionLists::gaps({5}), QList<double>());
    // A factor is destination gap over source gap: 110 / 100 = 1.1 and 180 / 200 = 0.9.
    QCOMPARE(PositionLists::factors({100, 200}, {110, 180}), QList<double>({1.1, 0.9}));
    // Lists of length 2 and 3 give no factors, so nothing would move.
    QCOMPARE(PositionLists::factors({1, 2}, {1, 2, 3}), QList<double>());
    QCOMPARE(PositionLists::factors({}, {}), QList<double>());
}

void TestPositionLists::increasingAndUsable_data()
{
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<bool>("increasing");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("increasing") << QList<double>{0, 100, 300} << true;
    QTest::newRow("equal neighbours") << QList<double>{0, 100, 100} << false;
    QTest::newRow("falling") << QList<double>{0, 300, 100} << false;
    QTest::newRow("a leading 0 with a first depth at 0") << QList<double>{0, 0, 5} << false;
    // NaN compares false with any number, so a check that only looked for an equal or falling pair
    // would let this row through.
    QTest::newRow("no number") << QList<double>{0, nan} << false;
    QTest::newRow("one entry") << QList<double>{7} << true;
    QTest::newRow("empty") << QList<double>{} << true;
}

void TestPositionLists::increasingAndUsable()
{
    QFETCH(QList<double>, positions);
    QFETCH(bool, increasing);
    QCOMPARE(PositionLists::strictlyIncreasing(positions), increasing);
    // Factors of increasing lists onto themselves are all 1.
    const QList<double> g = PositionLists::gaps(positions);
    // Equal neighbours have a gap of 0, and 0 / 0 is no factor, hence the condition. With one
    // entry or none there are no gaps, and the empty factor list must still count as usable.
    if (increasing)
        QVERIFY(PositionLists::usableFactors(PositionLists::factors(g, g)));
}

void TestPositionLists::extensions_data()
{
    QTest::addColumn<QList<double>>("list");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("average");
    QTest::addColumn<QList<double>>("expected");
    // The width is 20. Count 2 adds one entry and count 3 in the next row adds two, so here the
    // count is one more than the entries added.
    QTest::newRow("by width, right") << QList<double>{10, 30} << "right" << 2 << false
                                     << QList<double>{10, 30, 50};
    QTest::newRow("by width, left") << QList<double>{10, 30} << "left" << 3 << false
                                    << QList<double>{-30, -10, 10, 30};
    // The average width is (40 - 10) / 2 = 15, giving -5 and then -20. Here count 2 adds two
    // entries, unlike the rows by width.
    QTest::newRow("by average width, left") << QList<double>{10, 20, 40} << "left" << 2 << true
                                            << QList<double>{-20, -5, 10, 20, 40};
    QTest::newRow("another direction") << QList<double>{10, 30} << "up" << 2 << false
                                       << QList<double>{10, 30};
    QTest::newRow("empty") << QList<double>{} << "right" << 2 << false << QList<double>{};
    QTest::newRow("average of one entry") << QList<double>{4} << "right" << 2 << true
                                          << QList<double>{4};
}

void TestPositionLists::extensions()
{
    QFETCH(QList<double>, list);
    QFETCH(QString, direction);
    QFETCH(int, count);
    QFETCH(bool, average);
    QFETCH(QList<double>, expected);
    if (average)
        PositionLists::extendByAverageWidth(list, direction, count);
    else
        PositionLists::extendByWidth(list, direction, count);
    QCOMPARE(list, expected);
}

void TestPositionLists::stretchOfTwoIntervals()
{
    // 100 -> 110 and 300 -> 290: 0..100 stretched by 1.1, 100..300 by 0.9.
    const KnotStretch stretch({0, 100, 300}, {1.1, 0.9});
    QVERIFY(stretch.isValid());
    QVector<double> keys{-5, 0, 50, 100, 200, 300, 400};
    stretch.mapAscending(keys);
    // Keys left of the first knot stay put, and the last factor goes on past the last knot: 200
    // becomes 110 + 100 * 0.9 = 200, and 400 becomes 290 + 100 * 0.9 = 380.
    const QVector<double> expected{-5, 0, 55, 110, 200, 290, 380};
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(keys[i], expected[i]);
        QCOMPARE(stretch.map(QVector<double>{-5, 0, 50, 100, 200, 300, 400}[i]), expected[i]);
    }
    // One knot pair: everything right of 0 stretched by 1.2.
    const KnotStretch one({0, 100}, {1.2});
    QCOMPARE(one.map(100), 120.0);
    QCOMPARE(one.map(200), 240.0);
    QCOMPARE(one.map(-5), -5.0);
}

// The stretch in one pass against one two-line magnify per interval, from the
// right end to the left, on uneven knots and factors.
void TestPositionLists::stretchEqualsOneMagnifyPassPerInterval()
{
    QList<double> knots{0};
    QList<double> factors;
    for (int k = 1; k <= 40; ++k) {
        // Steps of at least 3 keep the knots strictly increasing, which a valid stretch needs. The
        // factors lie from 0.6 to below 1.5, so some intervals shrink and others grow.
        knots.append(knots.last() + 3.0 + std::fmod(k * 7.3, 11.0));
        factors.append(0.6 + std::fmod(k * 0.37, 0.9));
    }
    NumericPoints points;
    // The keys ascend from -3.46 to about 518.8, while the last knot is near 386, so both open
    // ends are compared too.
    for (int i = -20; i < 3000; ++i)
        points.append({i * 0.173, 1.0});
    NumericPoints sequential = points;
    const int n = knots.size();
    // Going from right to left keeps each knot pair in source depths: nothing at or left of the
    // interval has moved yet. From the left, the first pass would already shift the later
    // intervals away from their knots. The last interval gets 1e20 as its right end, because its
    // factor also holds beyond the last knot.
    for (int k = n - 1; k >= 1; --k)
        sequential = CurveTransform::magnifyKeysTwoLines(sequential, factors[k - 1], knots[k - 1],
                                                         k == n - 1 ? 1e20 : knots[k]);
    QVector<double> keys = keysOf(points);
    KnotStretch(knots, factors).mapAscending(keys);
    // Forty passes add up rounding errors, so the limit grows with the key; the 1 keeps it above
    // zero for keys near 0.
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY2(std::abs(keys[i] - sequential[i].key) <= 1e-9 * (1 + std::abs(keys[i])),
                 qPrintable(QString::number(i)));
}

void TestPositionLists::refusedStretches_data()
{
    QTest::addColumn<QList<double>>("knots");
    QTest::addColumn<QList<double>>("factors");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("equal knots") << QList<double>{0, 100, 100} << QList<double>{1, 1};
    QTest::newRow("falling knots") << QList<double>{0, 100, 50} << QList<double>{1, 1};
    QTest::newRow("a factor of 0") << QList<double>{0, 100} << QList<double>{0};
    QTest::newRow("a negative factor") << QList<double>{0, 100} << QList<double>{-1};
    QTest::newRow("an infinite factor") << QList<double>{0, 100} << QList<double>{inf};
    QTest::newRow("too few factors") << QList<double>{0, 100, 200} << QList<double>{1.5};
}

void TestPositionLists::refusedStretches()
{
    QFETCH(QList<double>, knots);
    QFETCH(QList<double>, factors);
    QVERIFY(!KnotStretch(knots, factors).isValid());
}

QTEST_APPLESS_MAIN(TestPositionLists)
#include "tst_positionlists.moc"
