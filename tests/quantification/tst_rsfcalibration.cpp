// The arithmetic of the RSF quantification calibration on plain vectors:
// the factor with its "nan" and "inf" texts, the inclusive mean over a
// range (to the last bit the mean numpy takes, however the sum is shared
// out), and where empty boundaries start.
#include <QTest>

#include <cmath>
#include <cstring>
#include <random>

#include "numerics/numericpoint.h"
#include "quantification/rsfcalibration.h"

class TestRsfCalibration : public QObject
{
    Q_OBJECT
private slots:
    void rsfText_data();
    void rsfText();
    void meanIncludesBothEnds_data();
    void meanIncludesBothEnds();
    void longMeansStayOnTheirValue_data();
    void longMeansStayOnTheirValue();
    void meansAreNumpysToTheLastBit_data();
    void meansAreNumpysToTheLastBit();
    void defaultRange_data();
    void defaultRange();
};

void TestRsfCalibration::rsfText_data()
{
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<double>("referenceMean");
    QTest::addColumn<double>("elementMean");
    QTest::addColumn<QString>("rsf");
    QTest::newRow("typical") << "1e17" << 5.0e22 << 2.0 << "2.5e+39";
    QTest::newRow("six digits") << "3" << 2.0 << 3.0 << "2";
    QTest::newRow("text that is no number counts as 0") << "abc" << 5.0 << 2.0 << "0";
    QTest::newRow("range without points") << "1e17" << 5.0 << std::nan("") << "nan";
    QTest::newRow("zero element mean") << "1e17" << 5.0 << 0.0 << "inf";
    QTest::newRow("zero element mean, negative reference") << "1e17" << -5.0 << 0.0 << "-inf";
    QTest::newRow("zero over zero") << "0" << 5.0 << 0.0 << "nan";
}

void TestRsfCalibration::rsfText()
{
    QFETCH(QString, concentration);
    QFETCH(double, referenceMean);
    QFETCH(double, elementMean);
    QFETCH(QString, rsf);
    QCOMPARE(RsfCalibration::text(RsfCalibration::rsf(RsfCalibration::number(concentration),
                                                      referenceMean, elementMean)),
             rsf);
}

void TestRsfCalibration::meanIncludesBothEnds_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QString>("mean");
    QTest::newRow("both ends on points") << 10.0 << 30.0 << "4";
    QTest::newRow("between points") << 15.0 << 35.0 << "5";
    QTest::newRow("one point") << 20.0 << 20.0 << "4";
    QTest::newRow("no point") << 41.0 << 50.0 << "nan";
    QTest::newRow("left beyond right") << 30.0 << 10.0 << "nan";
}

void TestRsfCalibration::meanIncludesBothEnds()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QString, mean);
    const QVector<double> keys{10, 20, 30, 40};
    const QVector<double> values{2, 4, 6, 8};
    QCOMPARE(RsfCalibration::text(
                 RsfCalibration::meanBetween(CurveView::ofVectors(keys, values), left, right)),
             mean);
}

void TestRsfCalibration::longMeansStayOnTheirValue_data()
{
    QTest::addColumn<int>("count");
    // Sums that fall below 8 points, into blocks of 8 with a rest, onto the
    // largest block and over one or more halvings.
    for (const int count : {2, 7, 9, 128, 129, 1000, 4097, 100000})
        QTest::addRow("%d points", count) << count;
}

// The mean of count points of 0.1 is 0.1 to within a unit of its last
// digit: one running sum drifts by one such unit every ten points or so
// (some 13,000 over 100,000 points), a pairwise one stays.
void TestRsfCalibration::longMeansStayOnTheirValue()
{
    QFETCH(int, count);
    QVector<double> keys(count), values(count, 0.1);
    for (int i = 0; i < count; ++i)
        keys[i] = i;
    const double mean = RsfCalibration::meanBetween(CurveView::ofVectors(keys, values), 0, count);
    const double unit = std::nextafter(0.1, 1.0) - 0.1;
    QVERIFY2(std::abs(mean - 0.1) <= unit,
             qPrintable(QStringLiteral("%1 units off").arg((mean - 0.1) / unit)));
}

// numpy's sum of an array, written out plainly: below 8 values one running
// sum; up to 128 eight running sums, added in pairs, then the rest; beyond
// that the two halves, the first a whole number of eight.
static double numpySum(const double* values, int n)
{
    if (n < 8) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += values[i];
        return sum;
    }
    if (n <= 128) {
        double r[8];
        for (int j = 0; j < 8; ++j)
            r[j] = values[j];
        int i = 8;
        for (; i < n - n % 8; i += 8)
            for (int j = 0; j < 8; ++j)
                r[j] += values[i + j];
        double sum = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
        for (; i < n; ++i)
            sum += values[i];
        return sum;
    }
    const int half = n / 2 - (n / 2) % 8;
    return numpySum(values, half) + numpySum(values + half, n - half);
}

static double numpyMean(const QVector<double>& values, int first, int end)
{
    return end > first ? (0.0 + numpySum(values.constData() + first, end - first)) / (end - first)
                       : std::nan("");
}

static bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

void TestRsfCalibration::meansAreNumpysToTheLastBit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("range");
    // Sizes below one block of eight, on and around the largest block, odd
    // ones over several halvings, and a long curve that is summed on
    // several threads.
    for (const int count : {0, 1, 7, 8, 127, 128, 129, 1001, 4097, 65537, 100000})
        for (const char* range : {"whole curve", "one point", "empty range", "inner 80 %"})
            QTest::addRow("%d points, %s", count, range) << count << QString::fromLatin1(range);
}

// Values of many magnitudes and both signs, on which any other order of the
// additions gives another sum; the means over the chart's kind of points
// (key and value side by side) and over plain vectors, alone and two at a
// time as a row's Calculate takes them, the second over the whole curve.
void TestRsfCalibration::meansAreNumpysToTheLastBit()
{
    QFETCH(int, count);
    QFETCH(QString, range);
    std::mt19937 random(count + 11);
    std::uniform_real_distribution<double> unit(-0.5, 1.0);
    std::uniform_int_distribution<int> magnitude(-3, 9);
    QVector<double> keys(count), values(count);
    NumericPoints points(count);
    for (int i = 0; i < count; ++i) {
        keys[i] = i;
        values[i] = unit(random) * std::pow(10.0, magnitude(random));
        points[i] = {keys[i], values[i]};
    }
    int first = 0, end = count;
    double left = 0.0, right = count - 1.0;
    if (range == QLatin1String("one point")) {
        first = count / 2;
        end = std::min(count, first + 1);
        left = right = first;
    } else if (range == QLatin1String("empty range")) {
        first = end = 0;
        left = count / 2 + 0.25;
        right = count / 2 + 0.75;
    } else if (range == QLatin1String("inner 80 %")) {
        first = count / 10;
        end = std::max(first, count - count / 10);
        left = first;
        right = end - 1;
    }
    const double expected = numpyMean(values, first, end);
    const double whole = numpyMean(values, 0, count);

    const CurveView onPoints = CurveView::ofPoints(points.constData(), count);
    const CurveView onVectors = CurveView::ofVectors(keys, values);
    const double alone = RsfCalibration::meanBetween(onPoints, left, right);
    QVERIFY2(sameBits(alone, expected), qPrintable(QStringLiteral("%1 against numpy's %2")
                                                       .arg(alone, 0, 'g', 17)
                                                       .arg(expected, 0, 'g', 17)));
    QVERIFY(sameBits(RsfCalibration::meanBetween(onVectors, left, right), expected));
    const QVector<double> both = RsfCalibration::meansBetween(
        {{onPoints, left, right}, {onVectors, 0.0, count - 1.0}});
    QCOMPARE(both.size(), 2);
    QVERIFY(sameBits(both[0], expected));
    QVERIFY2(sameBits(both[1], whole), qPrintable(QStringLiteral("%1 against numpy's %2")
                                                      .arg(both[1], 0, 'g', 17)
                                                      .arg(whole, 0, 'g', 17)));
}

void TestRsfCalibration::defaultRange_data()
{
    QTest::addColumn<QVector<double>>("referenceKeys");
    QTest::addColumn<bool>("hasReference");
    QTest::addColumn<double>("nmToUnit");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("the reference's keys")
        << QVector<double>{0, 1500, 3000} << true << 1.0 << 0.0 << 3000.0;
    QTest::newRow("no reference, nm") << QVector<double>{} << false << 1.0 << 300.0 << 700.0;
    QTest::newRow("no reference, um") << QVector<double>{} << false << 0.001 << 499.8 << 500.2;
    QTest::newRow("a reference without points")
        << QVector<double>{} << true << 10.0 << -1500.0 << 2500.0;
}

void TestRsfCalibration::defaultRange()
{
    QFETCH(QVector<double>, referenceKeys);
    QFETCH(bool, hasReference);
    QFETCH(double, nmToUnit);
    QFETCH(double, left);
    QFETCH(double, right);
    const QVector<double> values(referenceKeys.size(), 1.0);
    const CurveView reference = CurveView::ofVectors(referenceKeys, values);
    const RsfCalibration::Range range =
        RsfCalibration::defaultRange(hasReference ? &reference : nullptr, 500.0, nmToUnit);
    QCOMPARE(range.left, left);
    QCOMPARE(range.right, right);
}

QTEST_GUILESS_MAIN(TestRsfCalibration)
#include "tst_rsfcalibration.moc"
