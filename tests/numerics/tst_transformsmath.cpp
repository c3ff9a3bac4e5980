/*
 * Checks the curve arithmetic of CurveTransform on plain point lists, without a window or a plot.
 * Rows hold keys or values and the expected result; pointsAt turns them into NumericPoints, one
 * function is called, and the outcome is compared. Where a function works on one coordinate, the
 * tests for shifting, scaling and magnifying also check that the other is untouched. Since no plot
 * sorts the points, results appear in the order in which the functions return them.
 */
#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>

#include "numerics/curvetransform.h"
#include "shiftrows.h"

namespace {
// Runs over the keys, so values must be at least as long. The points keep the given order and are
// not sorted.
NumericPoints pointsAt(const QVector<double>& keys, const QVector<double>& values)
{
    NumericPoints points;
    for (int i = 0; i < keys.size(); ++i)
        points.append({keys[i], values[i]});
    return points;
}

} // namespace

class TestTransformsMath : public QObject
{
    Q_OBJECT
private slots:
    void shiftValues_data();
    void shiftValues();
    void scaleKeys_data();
    void scaleKeys();
    void mirrorKeys_data();
    void mirrorKeys();
    void mirrorName_data();
    void mirrorName();
    void magnifyKeys_data();
    void magnifyKeys();
    void keepsFinite_data();
    void keepsFinite();
};

void TestTransformsMath::shiftValues_data()
{
    addShiftValueRows();
}

void TestTransformsMath::shiftValues()
{
    QFETCH(bool, logAxis);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QVector<double>, expected);
    // The same points and shift as shiftInY in tst_transforms.cpp, because both tests read the
    // same rows.
    const NumericPoints points = pointsAt({5, 10, 15, 20, 25}, {8, 8, 8, 8, 8});
    const NumericPoints shifted = CurveTransform::shiftValues(points, 2, left, right, logAxis);
    QCOMPARE(valuesOf(shifted), expected);
    QCOMPARE(keysOf(shifted), keysOf(points));
}

void TestTransformsMath::scaleKeys_data()
{
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("line");
    QTest::addColumn<QVector<double>>("expected");
    // Keys 0, 50, 100, 300.
    QTest::newRow("factor right of a line") << 1.0 << 2.0 << 100.0
                                            << QVector<double>{0, 50, 100, 200};
    // A negative line is taken as 0, so this row and the next expect the same keys: 50 / 2 = 25
    // and 300 / 2 = 150.
    QTest::newRow("negative line is 0") << 1.0 << 2.0 << -5.0 << QVector<double>{0, 25, 50, 150};
    QTest::newRow("line 0") << 1.0 << 2.0 << 0.0 << QVector<double>{0, 25, 50, 150};
    // The root is taken of the key and of the line: 300 becomes 100 + sqrt(300) - sqrt(100), about
    // 107.32. Subtracting the 10 keeps a key on the line where it was, so there is no jump at 100.
    QTest::newRow("power keeps the line") << 2.0 << 1.0 << 100.0
                                          << QVector<double>{0, 50, 100, 100 + std::sqrt(300.0) - 10};
}

void TestTransformsMath::scaleKeys()
{
    QFETCH(double, power);
    QFETCH(double, factor);
    QFETCH(double, line);
    QFETCH(QVector<double>, expected);
    const NumericPoints points = pointsAt({0, 50, 100, 300}, {1, 2, 3, 4});
    const NumericPoints scaled = CurveTransform::scaleKeys(points, power, factor, line);
    QCOMPARE(keysOf(scaled), expected);
    QCOMPARE(valuesOf(scaled), (QVector<double>{1, 2, 3, 4}));
}

void TestTransformsMath::mirrorKeys_data()
{
    QTest::addColumn<double>("line");
    QTest::addColumn<QVector<double>>("expected");
    // A line of 0 means the last key: 50 - 0, 50 - 10, 50 - 50. The result is descending, as the
    // points keep their order here; a plot would sort them.
    QTest::newRow("line 0 is the last key") << 0.0 << QVector<double>{50, 40, 0};
    QTest::newRow("explicit line") << 100.0 << QVector<double>{100, 90, 50};
}

void TestTransformsMath::mirrorKeys()
{
    QFETCH(double, line);
    QFETCH(QVector<double>, expected);
    const NumericPoints points = pointsAt({0, 10, 50}, {1, 2, 3});
    QCOMPARE(keysOf(CurveTransform::mirrorKeys(points, line)), expected);
    QVERIFY(CurveTransform::mirrorKeys({}, 0).isEmpty());
}

void TestTransformsMath::mirrorName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("adds") << "Si-1" << "(mirror)Si-1";
    QTest::newRow("takes off") << "(mirror)Si-1" << "Si-1";
    // What goes is everything up to and including the last tag, so the "a" between the two tags is
    // lost as well.
    QTest::newRow("after the last tag") << "(mirror)a(mirror)Si-1" << "Si-1";
    QTest::newRow("empty") << "" << "(mirror)";
}

void TestTransformsMath::mirrorName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(CurveTransform::mirrorName(name), expected);
}

// A line key of -1 means that the line is not set.
void TestTransformsMath::magnifyKeys_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QVector<double>>("lineKeys");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("expected");
    // Scale 2 throughout.
    QTest::newRow("one line from the first key right of it")
        << 1 << QVector<double>{10} << QVector<double>{0, 5, 12, 20}
        << QVector<double>{0, 5, 12, 28};
    // No key lies right of the line, so there is no anchor to stretch from and the keys stay.
    QTest::newRow("one line right of every key")
        << 1 << QVector<double>{100} << QVector<double>{0, 5} << QVector<double>{0, 5};
    // Keys between the lines stretch from the first line: 15 becomes 10 + 2 * 5 = 20, and 20
    // becomes 30. Keys beyond the second line move along by the same 10, so 25 becomes 35.
    QTest::newRow("two lines") << 2 << QVector<double>{10, 20} << QVector<double>{5, 15, 20, 25}
                               << QVector<double>{5, 20, 30, 35};
    // The stretch between 10 and 20 is paid for between 20 and 40, which is squeezed into 30 to
    // 40: 30 becomes 30 + 10 * 10 / 20 = 35. From 40 on nothing moves.
    QTest::newRow("three lines")
        << 3 << QVector<double>{10, 20, 40} << QVector<double>{5, 15, 20, 30, 40, 50}
        << QVector<double>{5, 20, 30, 35, 40, 50};
    // With just the first line set, the stretch has no end: 30 becomes 10 + 2 * 20 = 50.
    QTest::newRow("three lines without in-between and end")
        << 3 << QVector<double>{10, -1, -1} << QVector<double>{5, 15, 30}
        << QVector<double>{5, 20, 50};
    // Without an end line the keys from the in-between line on move with its image.
    QTest::newRow("three lines without end")
        << 3 << QVector<double>{10, 20, -1} << QVector<double>{5, 15, 20, 30}
        << QVector<double>{5, 20, 30, 40};
}

void TestTransformsMath::magnifyKeys()
{
    // Chooses the function and must match the number of entries in lineKeys, which are read by
    // index below.
    QFETCH(int, lines);
    QFETCH(QVector<double>, lineKeys);
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, expected);
    const NumericPoints points = pointsAt(keys, QVector<double>(keys.size(), 7));
    NumericPoints result;
    if (lines == 1)
        result = CurveTransform::magnifyKeysOneLine(points, 2, lineKeys[0]);
    else if (lines == 2)
        result = CurveTransform::magnifyKeysTwoLines(points, 2, lineKeys[0], lineKeys[1]);
    else
        result = CurveTransform::magnifyKeysThreeLines(points, 2, lineKeys[0], lineKeys[1],
                                                       lineKeys[2]);
    QCOMPARE(keysOf(result), expected);
    QCOMPARE(valuesOf(result), QVector<double>(keys.size(), 7));
}

void TestTransformsMath::keepsFinite_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QVector<double>>("before");
    QTest::addColumn<QVector<double>>("after");
    QTest::addColumn<bool>("expected");
    QTest::newRow("numbers stay numbers") << QVector<double>{1, 2} << QVector<double>{3, 4} << true;
    QTest::newRow("number to NaN") << QVector<double>{1, 2} << QVector<double>{3, nan} << false;
    QTest::newRow("number to infinity") << QVector<double>{1, 2} << QVector<double>{inf, 4}
                                        << false;
    // A point that was not a number before has nothing to lose, so it does not count against the
    // result.
    QTest::newRow("NaN stays NaN") << QVector<double>{nan, 2} << QVector<double>{nan, 4} << true;
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << true;
}

void TestTransformsMath::keepsFinite()
{
    QFETCH(QVector<double>, before);
    QFETCH(QVector<double>, after);
    QFETCH(bool, expected);
    QVector<double> keys(before.size());
    // The keys 0, 1, 2 and so on are finite and the same on both sides, which leaves the values to
    // decide.
    std::iota(keys.begin(), keys.end(), 0.0);
    QCOMPARE(CurveTransform::keepsFinite(pointsAt(keys, before), pointsAt(keys, after)), expected);
}

// No application object is created; these tests use plain data and need no event loop.
QTEST_APPLESS_MAIN(TestTransformsMath)
#include "tst_transformsmath.moc"
