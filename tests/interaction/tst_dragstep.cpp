// The arithmetic of one drag step on plain points: the factors from the
// mouse and reference positions, the lock and the scales, the moved points,
// the identities where a number would not be finite, and the refusal of the
// anti-negative band.
#include <QTest>

#include <cmath>
#include <limits>

#include "interaction/dragstep.h"
#include "numerics/numericpoint.h"

using DragStep::Factors;
using DragStep::Position;
using DragStep::Scales;

// Test columns travel through QVariant, so Position must be a known metatype before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(Position)

namespace {
using Curves = QVector<DragStep::Curve<NumericPoint>>;

// Pairs the two lists by index. The loop runs over the keys, so values must be at least as long;
// an empty pair gives a curve without points.
NumericPoints points(const QVector<double>& keys, const QVector<double>& values)
{
    NumericPoints result;
    for (int i = 0; i < keys.size(); ++i)
        result.append({keys[i], values[i]});
    return result;
}

// The curve is built from the bare data pointer and a count, so the list behind p has to stay
// alive and unchanged while the curve is in use. The tests keep it in a named local for that
// reason.
DragStep::Curve<NumericPoint> curveOf(const NumericPoints& p, bool onY1 = true, double pivot = 0,
                                      bool referenceLine = false)
{
    return {p.constData(), int(p.size()), onY1, pivot, referenceLine};
}

QVector<double> keysIn(const QVector<NumericPoint>& p)
{
    return keysOf(p);
}

QVector<double> valuesIn(const QVector<NumericPoint>& p)
{
    return valuesOf(p);
}

// The tolerance is relative to the larger magnitude, so it suits 1e18 as well as 10. Against 0
// only an exact 0 passes, and a NaN on either side fails because the comparison is false.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

bool allNear(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() != b.size())
        return false;
    // Indexing b by the size of a is valid only because unequal lengths have already returned
    // false.
    for (int i = 0; i < a.size(); ++i)
        if (!near(a[i], b[i]))
            return false;
    return true;
}
} // namespace

// The tests follow a drag step in the order it is computed. stepFactors turns two mouse positions
// and a lock into raw factors, shiftFactors or magnifyFactors keeps those that fit each axis's
// scale, and run applies them to the curves and reports refusal, new points and key order. Later
// tests fill Factors by hand to reach one case directly, and the last one checks checkShift
// against checkMoved.
class TestDragStep : public QObject
{
    Q_OBJECT
private slots:
    void factorsFromPositions_data();
    void factorsFromPositions();
    void lockFreezesAnAxis();
    void shiftUsesRatioOnLogAndDifferenceOnLinear();
    void magnifyUsesExponentOnLogAndRatioOnLinear();
    void shiftMovesEveryKeyAndValue();
    void magnifyKeepsThePivotAndNonPositiveKeys();
    void magnifyOnLogAxes();
    void anAxisThatWouldLeaveNumbersKeepsItsIdentity_data();
    void anAxisThatWouldLeaveNumbersKeepsItsIdentity();
    void pointsThatWereNoNumbersDoNotCount();
    void reversedKeysAreReported();
    void antiNegativeRefusesTheWholeStep_data();
    void antiNegativeRefusesTheWholeStep();
    void shiftChecksAsThePointByPointWalk_data();
    void shiftChecksAsThePointByPointWalk();
};

void TestDragStep::factorsFromPositions_data()
{
    // Only the x coordinates of the two positions matter to the expected columns: dx is their
    // difference, rx their ratio and ex the ratio of their logarithms. For 200 against 100 that is
    // 100, 2 and about 1.15.
    QTest::addColumn<Position>("now");
    QTest::addColumn<Position>("reference");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ex");

    QTest::newRow("plain") << Position{200, 1e19, 1} << Position{100, 1e18, 1} << 100.0 << 2.0
                           << std::log(200.0) / std::log(100.0);
    // A reference of 0 has no ratio and no exponent.
    QTest::newRow("reference 0") << Position{5, 1, 1} << Position{0, 1, 1} << 5.0 << 1.0 << 1.0;
    // ln 1 = 0: the exponent is the identity.
    QTest::newRow("reference 1") << Position{10, 1, 1} << Position{1, 1, 1} << 9.0 << 10.0 << 1.0;
    // A negative coordinate has no logarithm.
    QTest::newRow("negative") << Position{-4, 1, 1} << Position{2, 1, 1} << -6.0 << -2.0 << 1.0;
    QTest::newRow("no change") << Position{7, 1, 1} << Position{7, 1, 1} << 0.0 << 1.0 << 1.0;
}

void TestDragStep::factorsFromPositions()
{
    QFETCH(Position, now);
    QFETCH(Position, reference);
    QFETCH(double, dx);
    QFETCH(double, rx);
    QFETCH(double, ex);
    const Factors f = DragStep::stepFactors(now, reference, 0);
    QCOMPARE(f.dx, dx);
    QCOMPARE(f.rx, rx);
    QCOMPARE(f.ex, ex);
    // Y1 and Y2 follow the same rules on their own coordinates.
    const Factors y = DragStep::stepFactors({1, now.x, now.x}, {1, reference.x, reference.x}, 0);
    // One factor of each kind is compared, spread over Y1 and Y2; both axes were given the x
    // coordinates, so the row's expected numbers apply again.
    QCOMPARE(y.dy1, dx);
    QCOMPARE(y.ry2, rx);
    QCOMPARE(y.ey1, ex);
}

void TestDragStep::lockFreezesAnAxis()
{
    const Position now{200, 1e19, 10}, reference{100, 1e18, 5};
    // Lock 1 holds x at its identities, 0 for the difference and 1 for ratio and exponent, while
    // Y1 and Y2 still move. Lock 2 below does the reverse and holds both Y axes.
    const Factors vertical = DragStep::stepFactors(now, reference, 1);
    QCOMPARE(vertical.dx, 0.0);
    QCOMPARE(vertical.rx, 1.0);
    QCOMPARE(vertical.ex, 1.0);
    QCOMPARE(vertical.ry1, 10.0);
    QCOMPARE(vertical.dy2, 5.0);
    const Factors horizontal = DragStep::stepFactors(now, reference, 2);
    QCOMPARE(horizontal.dx, 100.0);
    QCOMPARE(horizontal.ry1, 1.0);
    QCOMPARE(horizontal.ey1, 1.0);
    QCOMPARE(horizontal.dy1, 0.0);
    QCOMPARE(horizontal.ry2, 1.0);
    QCOMPARE(horizontal.dy2, 0.0);
}

void TestDragStep::shiftUsesRatioOnLogAndDifferenceOnLinear()
{
    const Factors raw = DragStep::stepFactors({200, 1e19, 10}, {100, 1e18, 5}, 0);
    // The scales are the log flags of x, Y1 and Y2. A shift keeps one factor per axis and sets the
    // other to its identity: linear x keeps the difference 100 with ratio 1, logarithmic Y1 keeps
    // the ratio 10 with difference 0.
    const Factors f = DragStep::shiftFactors(raw, Scales{false, true, false});
    QCOMPARE(f.dx, 100.0);
    QCOMPARE(f.rx, 1.0);
    QCOMPARE(f.dy1, 0.0);
    QCOMPARE(f.ry1, 10.0);
    QCOMPARE(f.dy2, 5.0);
    QCOMPARE(f.ry2, 1.0);
}

void TestDragStep::magnifyUsesExponentOnLogAndRatioOnLinear()
{
    const Factors raw = DragStep::stepFactors({200, 1e20, 10}, {100, 1e18, 5}, 0);
    const Factors f = DragStep::magnifyFactors(raw, Scales{false, true, false});
    QCOMPARE(f.rx, 2.0);
    QCOMPARE(f.ex, 1.0);
    QCOMPARE(f.ry1, 1.0);
    // On the logarithmic Y1 axis the exponent is ln 1e20 / ln 1e18 = 20/18, about 1.11, and the
    // ratio goes to 1 so that the axis is not scaled twice.
    QCOMPARE(f.ey1, 20.0 / 18.0);
    QCOMPARE(f.ry2, 2.0);
    QCOMPARE(f.ey2, 1.0);
}

void TestDragStep::shiftMovesEveryKeyAndValue()
{
    // Linear x, logarithmic Y1: keys move by the difference, values by the ratio.
    const NumericPoints b = points({10, 20, 30, 40, 50}, {1e18, 2e18, 3e18, 4e18, 5e18});
    const NumericPoints y2 = points({1, 2}, {100, 200});
    // The positions give dx = 112.5 - 100 = 12.5, a Y1 ratio of 3e18 / 1e18 = 3 and a Y2
    // difference of 40 - 50 = -10.
    const Factors f = DragStep::shiftFactors(DragStep::stepFactors({112.5, 3e18, 40}, {100, 1e18, 50}, 0),
                                             Scales{false, true, false});
    const auto outcome = DragStep::run(DragStep::Shift, f, Curves{curveOf(b), curveOf(y2, false)}, true);
    QVERIFY(!outcome.refused);
    QCOMPARE(keysIn(outcome.points[0]), (QVector<double>{22.5, 32.5, 42.5, 52.5, 62.5}));
    QVERIFY(allNear(valuesIn(outcome.points[0]), {3e18, 6e18, 9e18, 12e18, 15e18}));
    QCOMPARE(keysIn(outcome.points[1]), (QVector<double>{13.5, 14.5}));
    // The second curve follows the Y2 difference.
    QCOMPARE(valuesIn(outcome.points[1]), (QVector<double>{90, 190}));
    QCOMPARE(outcome.ordered, (QVector<bool>{true, true}));
}

void TestDragStep::magnifyKeepsThePivotAndNonPositiveKeys()
{
    // Linear axes: each positive key k becomes k0 + (k - k0) * rx; keys at or
    // below 0 keep their points.
    const NumericPoints p = points({-5, 0, 10, 20, 30}, {7, 8, 1, 2, 3});
    // Only the factors under test are set; the others rely on a default Factors being the
    // identity.
    Factors f;
    f.rx = 1.5;
    f.ry1 = 2;
    const auto outcome = DragStep::run(DragStep::Magnify, f, Curves{curveOf(p, true, 10)}, false);
    // With the pivot at 10, key 20 becomes 10 + 10 * 1.5 = 25 and 30 becomes 10 + 20 * 1.5 = 40.
    // The first two points keep their values 7 and 8 as well, although ry1 doubles the rest.
    QCOMPARE(keysIn(outcome.points[0]), (QVector<double>{-5, 0, 10, 25, 40}));
    QCOMPARE(valuesIn(outcome.points[0]), (QVector<double>{7, 8, 2, 4, 6}));
}

void TestDragStep::magnifyOnLogAxes()
{
    // Logarithmic axes: keys about the pivot by the exponent, values raised.
    const NumericPoints p = points({10, 100, 1000}, {1e2, 1e4, 1e6});
    Factors f;
    f.ex = 2;
    f.ey1 = 0.5;
    // A key k becomes k^2 + c, so 100 gives 10000 - 90 = 9910 and the pivot 10 returns to itself.
    // Values have no pivot: 1e4^0.5 = 1e2.
    const auto outcome = DragStep::run(DragStep::Magnify, f, Curves{curveOf(p, true, 10)}, false);
    // c = 10 - 10^2 = -90
    QVERIFY(allNear(keysIn(outcome.points[0]), {10, 9910, 999910}));
    QVERIFY(allNear(valuesIn(outcome.points[0]), {1e1, 1e2, 1e3}));
}

void TestDragStep::anAxisThatWouldLeaveNumbersKeepsItsIdentity_data()
{
    // "values" and the exponents go in; "keys" and "moved" are the expected result. One point
    // without a finite image holds its whole axis for the curve, while the other axis still moves.
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("ex");
    QTest::addColumn<double>("ey1");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("moved");

    // Every row doubles the keys (ratio 2 about the pivot 0) unless x is the axis refused.
    QTest::newRow("0 to a negative power") << QVector<double>{5, 0, 7} << 1.0 << -1.0
                                           << QVector<double>{2, 4, 8} << QVector<double>{5, 0, 7};
    // -3 has no real square root, so 5 and 7 stay unchanged too.
    QTest::newRow("negative to a fractional power") << QVector<double>{5, -3, 7} << 1.0 << 0.5
                                                    << QVector<double>{2, 4, 8} << QVector<double>{5, -3, 7};
    QTest::newRow("overflow") << QVector<double>{5, 1e300, 7} << 1.0 << 3.0 << QVector<double>{2, 4, 8}
                              << QVector<double>{5, 1e300, 7};
    // The pivot 0 has no image under a negative key exponent.
    QTest::newRow("pivot 0, negative key exponent") << QVector<double>{5, 1, 7} << -1.0 << 2.0
                                                    << QVector<double>{1, 2, 4} << QVector<double>{25, 1, 49};
}

void TestDragStep::anAxisThatWouldLeaveNumbersKeepsItsIdentity()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, ex);
    QFETCH(double, ey1);
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, moved);
    const NumericPoints p = points({1, 2, 4}, values);
    Factors f;
    f.rx = 2;
    f.ex = ex;
    f.ey1 = ey1;
    const auto outcome = DragStep::run(DragStep::Magnify, f, Curves{curveOf(p)}, false);
    QCOMPARE(keysIn(outcome.points[0]), keys);
    QCOMPARE(valuesIn(outcome.points[0]), moved);
}

void TestDragStep::pointsThatWereNoNumbersDoNotCount()
{
    // A value that already was no number does not stop the others moving.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only a number that would stop being one holds the axis back. If the NaN already present
    // counted, the ratio would be dropped and 4 would stay 4 instead of becoming 8.
    const NumericPoints p = points({1, 2}, {nan, 4});
    Factors f;
    f.ry1 = 2;
    const auto outcome = DragStep::run(DragStep::Shift, f, Curves{curveOf(p)}, false);
    QVERIFY(std::isnan(outcome.points[0][0].value));
    QCOMPARE(outcome.points[0][1].value, 8.0);
}

void TestDragStep::reversedKeysAreReported()
{
    // A negative ratio on a linear x axis (the mouse crossed 0) reverses the keys.
    const NumericPoints p = points({1, 2, 3}, {1, 1, 1});
    Factors f;
    f.rx = -1;
    const auto outcome = DragStep::run(DragStep::Magnify, f, Curves{curveOf(p)}, false);
    // The points come back in their original sequence, now falling; run does not sort them but
    // clears the curve's ordered flag.
    QCOMPARE(keysIn(outcome.points[0]), (QVector<double>{-1, -2, -3}));
    QCOMPARE(outcome.ordered, QVector<bool>{false});
}

void TestDragStep::antiNegativeRefusesTheWholeStep_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<bool>("lineFirst");
    QTest::addColumn<bool>("refused");

    // The smallest key is 10, so a shift of -10 lands exactly on 0 and is allowed, while -10.5
    // gives -0.5 and is refused.
    QTest::newRow("stays at 0") << -10.0 << false << false;
    QTest::newRow("below 0") << -10.5 << false << true;
    // Reference lines never count.
    QTest::newRow("only a line below 0") << -10.5 << true << false;
}

void TestDragStep::antiNegativeRefusesTheWholeStep()
{
    QFETCH(double, dx);
    QFETCH(bool, lineFirst);
    QFETCH(bool, refused);
    const NumericPoints near0 = points({10, 20}, {1, 2});
    const NumericPoints far = points({100, 200}, {1, 2});
    Factors f;
    f.dx = dx;
    const auto outcome = DragStep::run(DragStep::Shift, f,
                                       Curves{curveOf(near0, true, 0, lineFirst), curveOf(far)}, true);
    QCOMPARE(outcome.refused, refused);
    // Refusal covers every curve: no points are returned even for the far one, whose smallest key
    // would still be 89.5.
    QCOMPARE(outcome.points.size(), refused ? 0 : 2);
    // Without the band the same step always goes through.
    QVERIFY(!DragStep::run(DragStep::Shift, f, Curves{curveOf(near0), curveOf(far)}, false).refused);
}

void TestDragStep::shiftChecksAsThePointByPointWalk_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<bool>("onY1");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("no points") << QVector<double>{} << QVector<double>{} << 1.0 << 2.0 << 1.0
                               << true;
    QTest::newRow("one point") << QVector<double>{3} << QVector<double>{4} << 1.0 << -5.0 << 2.0
                               << true;
    QTest::newRow("rising keys") << QVector<double>{1, 2, 3, 5} << QVector<double>{1, 5, 2, 8}
                                 << 1.0 << 0.5 << 1.5 << true;
    // Doubling 1e308 and 1.5e308 passes the largest double, while the first key stays finite.
    QTest::newRow("keys that overflow") << QVector<double>{1, 1e308, 1.5e308}
                                        << QVector<double>{1, 2, 3} << 2.0 << 0.0 << 1.0 << true;
    QTest::newRow("values that overflow on Y2")
        << QVector<double>{1, 2, 3} << QVector<double>{1, 1e308, 3} << 1.0 << 0.0 << 1e10 << false;
    QTest::newRow("no numbers before")
        << QVector<double>{1, nan, 3, inf} << QVector<double>{nan, 2, -inf, 4} << 2.0 << 1.0 << 3.0
        << true;
    QTest::newRow("the first key no number")
        << QVector<double>{nan, 1, 2} << QVector<double>{1, 2, 3} << 1.0 << -4.0 << 1.0 << true;
    QTest::newRow("equal keys") << QVector<double>{1, 2, 2, 3} << QVector<double>{1, 1, 1, 1} << 1.0
                                << 1.0 << 1.0 << true;
    QTest::newRow("reversed by the ratio")
        << QVector<double>{1, 2, 3} << QVector<double>{1, 1, 1} << -1.0 << 0.0 << 1.0 << true;
    // The smallest key, -2, sits in the middle of unsorted keys, so looking at the two ends alone
    // would miss it.
    QTest::newRow("smallest key inside")
        << QVector<double>{5, 4, -2, 7, 1} << QVector<double>{1, 1, 1, 1, 1} << 1.0 << 0.0 << 1.0
        << true;
}

// The shift's one-pass checks give what the walk over every moved point gives.
void TestDragStep::shiftChecksAsThePointByPointWalk()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(double, rx);
    QFETCH(double, dx);
    QFETCH(double, ry);
    QFETCH(bool, onY1);
    const NumericPoints p = points(keys, values);
    Factors f;
    f.rx = rx;
    f.dx = dx;
    (onY1 ? f.ry1 : f.ry2) = ry;
    const DragStep::Curve<NumericPoint> curve = curveOf(p, onY1);
    // The rows hold inputs only. Both checks get the same factors and curve, and the
    // point-by-point walk supplies the expected answer.
    const DragStep::detail::CurveCheck fast = DragStep::detail::checkShift(f, curve);
    const DragStep::detail::CurveCheck walk =
        DragStep::detail::checkMoved(DragStep::Shift, f, curve);
    QCOMPARE(fast.keysOk, walk.keysOk);
    QCOMPARE(fast.valuesOk, walk.valuesOk);
    QCOMPARE(fast.ordered, walk.ordered);
    // first can be NaN, for which an ordinary comparison is no use, so both sides must first agree
    // on that; the numbers are compared only when there is one.
    QCOMPARE(std::isnan(fast.first), std::isnan(walk.first));
    if (!std::isnan(walk.first))
        QCOMPARE(fast.first, walk.first);
}

// No application object is created, since the tests need neither events nor windows. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestDragStep)
#include "tst_dragstep.moc"
