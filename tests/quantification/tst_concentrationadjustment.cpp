// The piecewise corrections of the element-concentration adjustments on
// plain vectors: the key steps scaled interval by interval along x, the
// pieces of value * factor - constant along y with their two readings of a
// zero boundary, the threshold test and the result colour.
#include <QTest>

#include <QJsonArray>
#include <QJsonObject>

#include "analysis/resultcurvecolor.h"
#include "numerics/curveview.h"
#include "quantification/concentrationadjustment.h"

using CA = ConcentrationAdjustment;
using Intervals = QVector<CA::Interval>;
using Pieces = QVector<CA::Piece>;
// Test columns and QFETCH go through Qt's metatype system, so a custom cell type has to be
// declared at global scope before its first use. The aliases keep the macro arguments to plain
// names.
Q_DECLARE_METATYPE(Intervals)
Q_DECLARE_METATYPE(Pieces)
Q_DECLARE_METATYPE(CA::ZeroBound)

class TestConcentrationAdjustment : public QObject
{
    Q_OBJECT
private slots:
    void adjustKeys_data();
    void adjustKeys();
    void rowsReadTheirTexts();
    void applyPieces_data();
    void applyPieces();
    void threshold_data();
    void threshold();
    void resultColorFollowsTheTheme();
};

namespace {
// Each key is computed from its index, so steps(3, 7, 4) gives 3, 10, 17, 24 and rounding does not
// add up along the vector.
QVector<double> steps(double first, double step, int count)
{
    QVector<double> keys;
    for (int i = 0; i < count; ++i)
        keys.append(first + i * step);
    return keys;
}

// Pairs the vectors by index; values must hold at least as many entries as keys.
NumericPoints pointsOf(const QVector<double>& keys, const QVector<double>& values)
{
    NumericPoints points;
    for (int i = 0; i < keys.size(); ++i)
        points.append({keys[i], values[i]});
    return points;
}
} // namespace

// A step belongs to the interval that holds its left key, the right boundary excluded: for 10 to
// 30 with factor 2 the steps from 10 and 20 double, the one from 30 does not. Boundaries are
// compared with the original keys, not with the keys already shifted by earlier steps.
void TestConcentrationAdjustment::adjustKeys_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<Intervals>("intervals");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("one interval doubles its steps")
        << steps(0, 10, 5) << Intervals{{10, 30, 2}} << QVector<double>{0, 10, 30, 50, 60};
    // The steps from 10 and 15 take the first factor, those from 20 and 25
    // (the gap) keep their length, those from 30 and 35 take the second.
    QTest::newRow("two intervals with a gap")
        << steps(0, 5, 10) << Intervals{{10, 20, 2}, {30, 40, 3}}
        << QVector<double>{0, 5, 10, 20, 30, 35, 40, 55, 70, 75};
    QTest::newRow("steps past the last interval keep their length")
        << steps(0, 10, 4) << Intervals{{0, 10, 2}} << QVector<double>{0, 20, 30, 40};
    // The first row is passed only at its right boundary, so the second
    // row's interval, which lies before it, is never reached.
    QTest::newRow("rows listed right to left miss the earlier interval")
        << steps(0, 10, 6) << Intervals{{30, 40, 2}, {10, 20, 2}}
        << QVector<double>{0, 10, 20, 30, 50, 60};
    QTest::newRow("no rows") << steps(3, 7, 4) << Intervals{} << steps(3, 7, 4);
    // Neighbouring keys may end up equal, so the result ascends but not strictly.
    QTest::newRow("a factor of 0 shrinks the steps to nothing")
        << steps(0, 10, 5) << Intervals{{10, 30, 0}} << QVector<double>{0, 10, 10, 10, 20};
    // With both boundaries 0 the half-open interval is empty. A zero has no special reading here,
    // unlike in applyPieces.
    QTest::newRow("empty boundaries scale nothing")
        << steps(0, 10, 4) << Intervals{{0, 0, 5}} << steps(0, 10, 4);
    // The step of 0.5 becomes 5 and the step of 7 becomes 70, hence 12.5, 17.5, 87.5.
    QTest::newRow("the first key stays") << QVector<double>{12.5, 13, 20}
                                         << Intervals{{0, 100, 10}}
                                         << QVector<double>{12.5, 17.5, 87.5};
    QTest::newRow("one point") << QVector<double>{4} << Intervals{{0, 10, 2}}
                               << QVector<double>{4};
    QTest::newRow("no point") << QVector<double>{} << Intervals{{0, 10, 2}} << QVector<double>{};
}

void TestConcentrationAdjustment::adjustKeys()
{
    QFETCH(QVector<double>, keys);
    QFETCH(Intervals, intervals);
    QFETCH(QVector<double>, expected);
    // Vectors are compared element by element with ==, without the tolerance that QCOMPARE grants
    // to single doubles, so a new row needs values that come out exactly.
    QCOMPARE(CA::adjustKeys(keys, intervals), expected);
}

void TestConcentrationAdjustment::rowsReadTheirTexts()
{
    // lineEdit1 is read as the factor and lineEdit2 as the constant. The second row leaves out
    // lineEdit2 to cover a missing key.
    const QJsonArray rows{
        QJsonObject{{"LB", "10"}, {"RB", "2e1"}, {"lineEdit1", "1.5"}, {"lineEdit2", "-3"}},
        QJsonObject{{"LB", ""}, {"RB", "x"}, {"lineEdit1", "abc"}, {"Tag", "Layer"}}};
    const Intervals intervals = CA::intervalsOf(rows);
    QCOMPARE(intervals.size(), 2);
    QCOMPARE(intervals[0].lb, 10.0);
    QCOMPARE(intervals[0].rb, 20.0);
    QCOMPARE(intervals[0].factor, 1.5);
    // Texts that are no numbers count as 0.
    QCOMPARE(intervals[1].lb, 0.0);
    // The tolerance of QCOMPARE is relative, so an expected 0.0 is matched by zero alone.
    QCOMPARE(intervals[1].rb, 0.0);
    QCOMPARE(intervals[1].factor, 0.0);
    const Pieces pieces = CA::piecesOf(rows);
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(pieces[0].factor, 1.5);
    QCOMPARE(pieces[0].constant, -3.0);
    QCOMPARE(pieces[1].constant, 0.0);
}

// A piece lists its two bounds, then factor and constant. Each row names the reading of a zero
// bound, because the same piece can hit different points under the two readings.
void TestConcentrationAdjustment::applyPieces_data()
{
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<CA::ZeroBound>("zero");
    QTest::addColumn<QVector<double>>("expected");
    // Points at 10, 20 and 30 with the values 1, 2 and 3.
    const auto both = [](const char* name, const Pieces& pieces, const QVector<double>& expected) {
        QTest::addRow("%s, curve ends", name) << pieces << CA::ZeroBound::CurveEnd << expected;
        QTest::addRow("%s, open ends", name) << pieces << CA::ZeroBound::OpenEnd << expected;
    };
    both("zero bounds take the whole curve", Pieces{{0, 0, 2, 1}}, {1, 3, 5});
    both("bounds in either order, both ends included", Pieces{{30, 20, 10, 0}}, {1, 20, 30});
    // The point at 20 is in both: first doubled, then lowered by 1.
    both("overlapping pieces change the overlap twice, in row order",
         Pieces{{10, 20, 2, 0}, {20, 30, 1, 1}}, {2, 3, 2});
    // 1 and 2 become 0 - 4, while the point at 30 lies beyond 25 and keeps its 3.
    both("a factor of 0 leaves minus the constant", Pieces{{0, 25, 0, 4}}, {-4, -4, 3});
    both("no pieces", Pieces{}, {1, 2, 3});
    // LB 0 with an RB below the first key: the first key in the one reading,
    // an open left end in the other.
    QTest::newRow("zero left bound at the first key")
        << Pieces{{0, 5, 2, 0}} << CA::ZeroBound::CurveEnd << QVector<double>{2, 2, 3};
    // The range now runs from minus infinity to 5 and holds no point. With CurveEnd it ran from 10
    // to 5, was put in order and caught the point at 10.
    QTest::newRow("zero left bound open") << Pieces{{0, 5, 2, 0}} << CA::ZeroBound::OpenEnd
                                          << QVector<double>{1, 2, 3};
    // The zero becomes the last key 30, so the range is 30 to 35 and the last value turns from 3
    // into 6.
    QTest::newRow("zero right bound at the last key")
        << Pieces{{35, 0, 2, 0}} << CA::ZeroBound::CurveEnd << QVector<double>{1, 2, 6};
    QTest::newRow("zero right bound open") << Pieces{{35, 0, 2, 0}} << CA::ZeroBound::OpenEnd
                                           << QVector<double>{1, 2, 3};
}

void TestConcentrationAdjustment::applyPieces()
{
    QFETCH(Pieces, pieces);
    QFETCH(CA::ZeroBound, zero);
    QFETCH(QVector<double>, expected);
    NumericPoints points = pointsOf({10, 20, 30}, {1, 2, 3});
    CA::applyPieces(points, pieces, zero);
    QCOMPARE(valuesOf(points), expected);
    // The pieces change values in place; the keys must come through untouched.
    QCOMPARE(keysOf(points), (QVector<double>{10, 20, 30}));
}

// The test is strict and looks at the lowest value between left and right, both included. That
// lowest value is also handed back through a pointer.
void TestConcentrationAdjustment::threshold_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("below");
    QTest::addColumn<double>("lowest");
    // Points at 10 ... 50 with 5e16, 1e16, 3e16, 4e15, 6e16.
    QTest::newRow("lowest of the range under the threshold") << 2e16 << 5.0 << 30.0 << true << 1e16;
    // Equal to the threshold is not below it.
    QTest::newRow("threshold at the lowest value") << 1e16 << 10.0 << 30.0 << false << 1e16;
    QTest::newRow("range ends included") << 5e15 << 20.0 << 40.0 << true << 4e15;
    QTest::newRow("lower values outside the range do not count")
        << 2e16 << 25.0 << 35.0 << false << 3e16;
    // 1e30 lies above each value, so the false can come from the empty range alone.
    QTest::newRow("a range without a point passes") << 1e30 << 11.0 << 19.0 << false << -1.0;
}

void TestConcentrationAdjustment::threshold()
{
    QFETCH(double, threshold);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, below);
    QFETCH(double, lowest);
    const QVector<double> keys{10, 20, 30, 40, 50};
    const QVector<double> values{5e16, 1e16, 3e16, 4e15, 6e16};
    // A start value that no point has: it is still there afterwards when the range held no point.
    double found = -1;
    QCOMPARE(CA::isBelowThreshold(CurveView::ofVectors(keys, values), threshold, left, right, &found),
             below);
    QCOMPARE(found, lowest);
}

void TestConcentrationAdjustment::resultColorFollowsTheTheme()
{
    // A source with some brightness is needed: black stays black under both lighter() and
    // darker(), and the last check would fail.
    const QColor source(100, 60, 200);
    QCOMPARE(resultCurveColor(source, true), source.lighter(150));
    QCOMPARE(resultCurveColor(source, false), source.darker(200));
    QVERIFY(resultCurveColor(source, true) != resultCurveColor(source, false));
}

// No application object is created; the tests work on plain data and QColor values, so none is
// needed.
QTEST_APPLESS_MAIN(TestConcentrationAdjustment)
#include "tst_concentrationadjustment.moc"
