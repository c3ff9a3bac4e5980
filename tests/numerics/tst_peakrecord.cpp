/*
 * Checks the measure of how alike two peaks are, from its parts up to whole curves, and the small
 * table class for doubles. A window of values is taken around each peak, the windows are compared
 * pair by pair, and the mean is mapped to a range from -1 for opposite to 1 for identical. The
 * same -1 is returned when a comparison is impossible. The cases are independent and share the
 * synthetic peak built by peakCurve.
 */
#include <QTest>

#include <cmath>

#include "numerics/derivedcurves.h"
#include "numerics/doubletable.h"
#include "numerics/peaksimilarity.h"
#include "support/debuglines.h"

namespace {
// A peak at depth 10 with one point per step.
NumericPoints peakCurve(double step, double height)
{
    NumericPoints points;
    // Step 1 gives 21 points and step 0.5 gives 41; the margin keeps depth 20 in despite rounding.
    // The top at depth 10 is height + 1, and the added 1 keeps all values above zero.
    for (double x = 0; x <= 20.0 + 1e-9; x += step)
        points.append({x, height * std::exp(-0.1 * (x - 10) * (x - 10)) + 1.0});
    return points;
}

// Works on its own copy of the vector, so the caller can compare the original with the scaled one.
QVector<double> scaled(QVector<double> values, double factor)
{
    for (double& v : values)
        v *= factor;
    return values;
}
} // namespace

class TestPeakRecord : public QObject
{
    Q_OBJECT
private slots:
    void positionWeight_data();
    void positionWeight();
    void windowValues_data();
    void windowValues();
    void similarity_data();
    void similarity();
    void aroundPeaks_data();
    void aroundPeaks();
    void ofCurves_data();
    void ofCurves();
    void tableBounds();
    void tablePrint();
};

void TestPeakRecord::positionWeight_data()
{
    QTest::addColumn<double>("p1");
    QTest::addColumn<double>("p2");
    QTest::addColumn<double>("weight");
    // A distance of 20 gives e and a distance of 0 gives 1. The twelve digits are enough because
    // QCOMPARE accepts a relative difference of about 1e-12 between doubles.
    QTest::newRow("20 apart") << 10.0 << 30.0 << 2.71828182846;
    QTest::newRow("order does not matter") << 30.0 << 10.0 << 2.71828182846;
    QTest::newRow("same place") << 5.0 << 5.0 << 1.0;
}

void TestPeakRecord::positionWeight()
{
    QFETCH(double, p1);
    QFETCH(double, p2);
    QFETCH(double, weight);
    QCOMPARE(PeakSimilarity::positionWeight(p1, p2), weight);
}

void TestPeakRecord::windowValues_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("window");
    QTest::addColumn<QList<double>>("values");
    // The left neighbours come first, going outward from the centre (11, then 10), followed by the
    // centre 12 and the right neighbours 13 and 14.
    QTest::newRow("inside") << 2 << 2 << QList<double>{11, 10, 12, 13, 14};
    // Places beyond the end repeat the end value, so the window keeps its 2 * 2 + 1 = 5 values:
    // here index -1 yields the 10 of index 0 again.
    QTest::newRow("near the first point") << 1 << 2 << QList<double>{10, 10, 11, 12, 13};
    QTest::newRow("at the last point") << 4 << 2 << QList<double>{13, 12, 14, 14, 14};
    QTest::newRow("window below 1") << 3 << 0 << QList<double>{13};
    // Index 5 is one past the last value, and the result is empty instead of being clamped.
    QTest::newRow("centre outside") << 5 << 2 << QList<double>{};
}

void TestPeakRecord::windowValues()
{
    QFETCH(int, centre);
    QFETCH(int, window);
    QFETCH(QList<double>, values);
    QCOMPARE(PeakSimilarity::windowValues({10, 11, 12, 13, 14}, centre, window), values);
}

void TestPeakRecord::similarity_data()
{
    QTest::addColumn<QList<double>>("a");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<double>("similarity");
    QTest::newRow("identical") << QList<double>{1, -2, 3} << QList<double>{1, -2, 3} << 1.0;
    // For 1 and -1 the pair scores 1 - 2 / (2 * 1) = 0. With all pairs at 0 the mean 0 maps to 2 *
    // 0 - 1 = -1.
    QTest::newRow("opposite") << QList<double>{1, -2, 3} << QList<double>{-1, 2, -3} << -1.0;
    // 1 - 1/4 and 1 - 0: S = 1.75 of 2.
    QTest::newRow("half apart") << QList<double>{2, 5} << QList<double>{1, 5} << 0.75;
    // A derivative is 0 at the top of a peak on both curves.
    QTest::newRow("zeros on both sides") << QList<double>{0, 2} << QList<double>{0, 1} << 0.75;
    // Windows of unequal length cannot be paired and get the lowest value.
    QTest::newRow("different lengths") << QList<double>{1, 2, 3} << QList<double>{1, 2} << -1.0;
}

void TestPeakRecord::similarity()
{
    QFETCH(QList<double>, a);
    QFETCH(QList<double>, b);
    QFETCH(double, similarity);
    QCOMPARE(PeakSimilarity::similarity(a, b), similarity);
}

void TestPeakRecord::aroundPeaks_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("position1");
    QTest::addColumn<double>("position2");
    QTest::addColumn<double>("similarity");
    QTest::newRow("same derivative") << 1.0 << 10.0 << 10.0 << 1.0;
    QTest::newRow("negated derivative") << -1.0 << 10.0 << 10.0 << -1.0;
    // Each pair: 1 - |1 - 3| / (2 * 3) = 2/3, so 2 * 2/3 - 1.
    QTest::newRow("three times the derivative") << 3.0 << 10.0 << 10.0 << 1.0 / 3.0;
    // Each pair: 1 - |a| / (2 |a|) = 1/2.
    QTest::newRow("flat against shaped") << 0.0 << 10.0 << 10.0 << 0.0;
    // Positions between keys take the nearest key, the lower one on a tie.
    QTest::newRow("nearest keys") << 1.0 << 10.4 << 9.6 << 1.0;
    // 10.5 is equally far from 10 and 11. Choosing 11 would shift the second window by one point
    // and pull the result below 1.
    QTest::newRow("tie to the lower key") << 1.0 << 10.0 << 10.5 << 1.0;
}

void TestPeakRecord::aroundPeaks()
{
    QFETCH(double, factor);
    QFETCH(double, position1);
    QFETCH(double, position2);
    QFETCH(double, similarity);
    const NumericPoints curve = peakCurve(1.0, 50);
    const QVector<double> values = valuesOf(curve);
    const double s = PeakSimilarity::aroundPeaks(values, keysOf(curve), position1, scaled(values, factor),
                                                 keysOf(curve), position2, 2);
    QCOMPARE(s, similarity);
}

void TestPeakRecord::ofCurves_data()
{
    QTest::addColumn<double>("step1");
    QTest::addColumn<double>("step2");
    QTest::addColumn<double>("position2");
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    // With least and most equal the check in ofCurves is exact, without the tolerance that
    // QCOMPARE would allow.
    QTest::newRow("same curve") << 1.0 << 1.0 << 10.0 << 1.0 << 1.0;
    // The finer curve is resampled to the coarse one's density first, so the
    // same peak shape compares as nearly equal (without it, about 0.8).
    QTest::newRow("finer second curve") << 1.0 << 0.5 << 10.0 << 0.99 << 1.0;
    QTest::newRow("finer first curve") << 0.5 << 1.0 << 10.0 << 0.99 << 1.0;
    // The keys end at 20, so a peak at 21 has no place on the curve and is not moved to the
    // nearest key.
    QTest::newRow("peak off its curve") << 1.0 << 1.0 << 21.0 << -1.0 << -1.0;
    QTest::newRow("negative position") << 1.0 << 1.0 << -1.0 << -1.0 << -1.0;
}

void TestPeakRecord::ofCurves()
{
    QFETCH(double, step1);
    QFETCH(double, step2);
    QFETCH(double, position2);
    QFETCH(double, least);
    QFETCH(double, most);
    const double s =
        PeakSimilarity::ofCurves(peakCurve(step1, 100), 10, peakCurve(step2, 100), position2, 3, false);
    QVERIFY2(s >= least && s <= most, qPrintable(QString::number(s)));
}

void TestPeakRecord::tableBounds()
{
    DoubleTable table(2, 3, 1.5);
    QCOMPARE(table.getRowCount(), 2);
    QCOMPARE(table.getColCount(), 3);
    QCOMPARE(table.at(1, 2), 1.5);
    // Reading outside the table returns -1, which a cell could also hold; isValid tells the two
    // apart.
    QCOMPARE(table.at(2, 0), -1.0);
    QCOMPARE(table.at(0, -1), -1.0);
    QVERIFY(!table.set(0, 3, 9.0));
    QVERIFY(!table.set(-1, 0, 9.0));
    QVERIFY(table.set(1, 0, 9.0));
    QCOMPARE(table.at(1, 0), 9.0);
    // The write to row 1 leaves the other row at the fill value.
    QCOMPARE(table.at(0, 0), 1.5);
    QVERIFY(table.isValid(1, 2));
    QVERIFY(!table.isValid(2, 2));

    // A negative row count becomes 0, and a table without rows can still be read.
    const DoubleTable empty(-1, 4, 0.0);
    QCOMPARE(empty.getRowCount(), 0);
    QCOMPARE(empty.at(0, 0), -1.0);
}

void TestPeakRecord::tablePrint()
{
    DoubleTable table(2, 2, 5.0);
    table.set(1, 1, 1.5);
    // Must exist before print runs in order to catch its lines. Each row is one line, each cell
    // follows a space, and one-character numbers are padded with a zero to two places: 5 becomes
    // 05 while 1.5 stays.
    DebugLines debug;
    table.print();
    QCOMPARE(debug.lines(), (QStringList{" 05 05", " 05 1.5"}));
}

QTEST_APPLESS_MAIN(TestPeakRecord)
#include "tst_peakrecord.moc"
