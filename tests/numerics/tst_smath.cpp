/*
 * Checks the numeric helpers for digit counts, interpolation on linear and logarithmic axes,
 * distances, list comparison, merging of JSON points and text output. The functions are static and
 * keep no state between the cases, so the tests can run in any order. Short lists become points
 * through the helpers below, and expected values are small enough to work out by hand.
 */
#include <QTest>

#include <QJsonObject>
#include <cmath>

#include "numerics/smath.h"
#include "support/debuglines.h"

namespace {
// The position in the list becomes the x value, so two lists of equal length share their x values.
QList<NumericPoint> points(const QList<double>& values)
{
    QList<NumericPoint> list;
    for (int i = 0; i < values.size(); ++i)
        list.append({double(i), values[i]});
    return list;
}

// The graph name records which array a point came from, which makes the order of points with equal
// xPos visible after a merge.
QJsonObject jsonPoint(double x, const QString& from)
{
    return QJsonObject{{"xPos", x}, {"graphName", from}};
}
} // namespace

class TestSMath : public QObject
{
    Q_OBJECT
private slots:
    void digitCount_data();
    void digitCount();
    void interpolationYPos_data();
    void interpolationYPos();
    void interpolationXPos_data();
    void interpolationXPos();
    void logLogInterpolation();
    void distances();
    void correlation_data();
    void correlation();
    void differenceIgnoresOffset();
    void averageOfEmptyListIsInvalid();
    void mergeSortedJsonPoints();
    void jsonPointOrderIsStrict();
    void numberAndListTexts();
};

void TestSMath::digitCount_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("count");
    // The count is the number of digits before the decimal point plus offset: zero has one digit,
    // so 1 + 2 = 3.
    QTest::newRow("zero counts one digit") << 0.0 << 2 << 3;
    QTest::newRow("fraction has none") << 0.5 << 2 << 2;
    // Three digits plus 2. The value must not be rounded up to 1000 first, which would give 6.
    QTest::newRow("999.99") << 999.99 << 2 << 5;
    QTest::newRow("999.9") << 999.9 << 0 << 3;
    QTest::newRow("1000") << 1000.0 << 0 << 4;
    QTest::newRow("123.9") << 123.9 << 0 << 3;
    QTest::newRow("negative has none") << -5.0 << 2 << 2;
    // 1e20 exceeds what a 64-bit integer can hold, so the digits cannot be counted through a
    // conversion to one.
    QTest::newRow("beyond the integer range") << 1e20 << 0 << 21;
    QTest::newRow("infinity has none") << std::numeric_limits<double>::infinity() << 1 << 1;
}

void TestSMath::digitCount()
{
    QFETCH(double, x);
    QFETCH(int, offset);
    QFETCH(int, count);
    QCOMPARE(SMath::getDigitCount(x, offset), count);
}

void TestSMath::interpolationYPos_data()
{
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("y");
    QTest::newRow("linear") << false << false << 20.0;
    // Halfway between 10 and 30 in the logarithm is their geometric mean, sqrt(10 * 30), about
    // 17.32.
    QTest::newRow("log y") << false << true << std::sqrt(300.0);
    // With log x the position 2 lies at log 2 / log 3 of the way.
    QTest::newRow("log x") << true << false << 10.0 + 20.0 * std::log10(2.0) / std::log10(3.0);
    // Both points satisfy y = 10 * x, which is also a straight line in log-log form, so the result
    // equals the linear one.
    QTest::newRow("log-log") << true << true << 20.0;
}

void TestSMath::interpolationYPos()
{
    QFETCH(bool, xLog);
    QFETCH(bool, yLog);
    QFETCH(double, y);
    QCOMPARE(SMath::getInterpolation_yPos({1, 10}, {3, 30}, 2.0, xLog, yLog), y);
}

void TestSMath::interpolationXPos_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("x");
    // These rows run the y interpolation backwards: the y values expected there for x = 2 are the
    // input here.
    QTest::newRow("linear") << 1.0 << 10.0 << 30.0 << 20.0 << false << false << 2.0;
    QTest::newRow("log y") << 1.0 << 10.0 << 30.0 << std::sqrt(300.0) << false << true << 2.0;
    QTest::newRow("log-log") << 1.0 << 10.0 << 30.0 << 20.0 << true << true << 2.0;
    // log10(0) is replaced by -100 before the slope: slope 51 through (1, -100).
    QTest::newRow("log y of zero") << 1.0 << 0.0 << 100.0 << 10.0 << false << true << 152.0 / 51.0;
}

void TestSMath::interpolationXPos()
{
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(double, y);
    QFETCH(bool, xLog);
    QFETCH(bool, yLog);
    QFETCH(double, x);
    QCOMPARE(SMath::getInterpolation_xPos({x1, y1}, {3, y2}, y, xLog, yLog), x);
}

void TestSMath::logLogInterpolation()
{
    // The known coordinate comes first, then both x limits, then both y limits. The points (1, 1)
    // and (100, 10000) lie on y = x * x, so 10 and 100 belong together in both directions.
    QCOMPARE(SMath::get_LogInterpolation_yPos(10, 1, 100, 1, 10000), 100.0);
    QCOMPARE(SMath::get_LogInterpolation_xPos(100, 1, 100, 1, 10000), 10.0);
}

void TestSMath::distances()
{
    // Only y goes through log10: the sides are 3 and 4 - 0, giving 5. An x of 0 is therefore
    // allowed.
    QCOMPARE(SMath::getLogDistance({0, 1}, {3, 10000}), 5.0);
    QCOMPARE(SMath::getPixelDistance(QPoint(1, 1), QPoint(4, 5)), 5.0);
    // The difference is log10(1000) - log10(10) = 2; the x distance of 5 plays no part.
    QCOMPARE(SMath::getLogDifference({0, 10}, {5, 1000}), 2.0);
    QCOMPARE(SMath::absoluteValue(-2.5), 2.5);
}

void TestSMath::correlation_data()
{
    QTest::addColumn<QList<double>>("a");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<double>("r");
    const QList<double> values{1, 4, 2, 8, 5};
    QList<double> negated;
    for (double v : values)
        negated.append(-v);
    QTest::newRow("itself") << values << values << 1.0;
    QTest::newRow("negation") << values << negated << -1.0;
    // Lists of different lengths are answered with this fixed number, far outside the range -1 to
    // 1 of a correlation.
    QTest::newRow("3 and 4 points")
        << QList<double>{1, 2, 3} << QList<double>{1, 2, 3, 4} << 5124244324.0;
}

void TestSMath::correlation()
{
    QFETCH(QList<double>, a);
    QFETCH(QList<double>, b);
    QFETCH(double, r);
    QCOMPARE(SMath::getCorrelation(points(a), points(b)), r);
}

void TestSMath::differenceIgnoresOffset()
{
    const QList<double> values{1, 4, 2, 8};
    // Adding 100 to each value disappears once both lists are centred on their mean. QCOMPARE is
    // relative and would reject a tiny rounding error against 0, hence the 1 added to both sides.
    QCOMPARE(SMath::getDifference(points(values), points({101, 104, 102, 108})) + 1.0, 1.0);
    // Centred: (-2.75, 0.25, -1.75, 4.25) against (0.25, -0.75, 0.25, 0.25).
    QCOMPARE(SMath::getDifference(points(values), points({4, 3, 4, 4})), (3 + 1 + 2 + 4) / 4.0);
    QCOMPARE(SMath::getDifference(points(values), points({1, 2})), 5124244324.0);
    // A constant list has no spread, so the division is 0 / 0. That gives NaN, unlike the fixed
    // number for unequal lengths.
    QVERIFY(std::isnan(SMath::getCorrelation(points({3, 3, 3}), points({1, 2, 3}))));
    // Through log10 an offset becomes a factor.
    QCOMPARE(SMath::getDifference(SMath::toLog10DataList(points({1, 10, 100})),
                                  SMath::toLog10DataList(points({5, 50, 500}))) +
                 1.0,
             1.0);
}

void TestSMath::averageOfEmptyListIsInvalid()
{
    QCOMPARE(SMath::getAverage({}), 5124244324.0);
    QCOMPARE(SMath::getAverage({1, 2, 6}), 3.0);
    QCOMPARE(SMath::getValueList(points({7, 8})), (QList<double>{7, 8}));
}

void TestSMath::mergeSortedJsonPoints()
{
    // Both arrays must already be ascending in xPos. They share xPos 1, where the point of the
    // second array is placed first and neither is dropped.
    const QJsonArray first{jsonPoint(1, "first"), jsonPoint(3, "first")};
    const QJsonArray second{jsonPoint(1, "second"), jsonPoint(2, "second")};
    const QJsonArray merged = SMath::mergeSortedJsonPoints(first, second);
    QStringList order;
    for (const QJsonValue& v : merged)
        order << QString::number(v["xPos"].toDouble()) + v["graphName"].toString();
    QCOMPARE(order, (QStringList{"1second", "1first", "2second", "3first"}));
    QCOMPARE(SMath::mergeSortedJsonPoints({}, second), second);
}

void TestSMath::jsonPointOrderIsStrict()
{
    QVERIFY(SMath::jsonPointLessThanFunc(jsonPoint(1, "a"), jsonPoint(2, "b")));
    // Equal positions are not less in either direction, as an ordering for sorting requires; the
    // graph name is not consulted.
    QVERIFY(!SMath::jsonPointLessThanFunc(jsonPoint(2, "a"), jsonPoint(2, "b")));
    QVERIFY(!SMath::jsonPointLessThanFunc(jsonPoint(3, "a"), jsonPoint(2, "b")));
}

void TestSMath::numberAndListTexts()
{
    QCOMPARE(SMath::numberToString(3.14159, 2), QStringLiteral("3.14"));
    QCOMPARE(SMath::numberToString(-0.5, 3), QStringLiteral("-0.500"));
    DebugLines debug;
    // Numbers are printed with six significant digits, so a million turns into 1e+06 and a third
    // is cut to 0.333333. An empty list leaves the prefix without brackets.
    SMath::printList({1, 2.5, 1e6, 1.0 / 3.0});
    SMath::printList({});
    QCOMPARE(debug.lines(),
             (QStringList{"SMath::printList: [1, 2.5, 1e+06, 0.333333]", "SMath::printList: "}));
}

QTEST_APPLESS_MAIN(TestSMath)
#include "tst_smath.moc"
