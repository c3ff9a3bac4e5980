// The arithmetic of the RSF quantification calibration on plain vectors:
// the factor with its "nan" and "inf" texts, the inclusive mean over a
// range, and where empty boundaries start.
#include <QTest>

#include <cmath>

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
