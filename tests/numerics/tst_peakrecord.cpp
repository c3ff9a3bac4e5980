#include <QTest>

#include <cmath>

#include "numerics/doubletable.h"
#include "numerics/peaksimilarity.h"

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
    void tableBounds();
    void tablePrint();
};

void TestPeakRecord::positionWeight_data()
{
    QTest::addColumn<double>("p1");
    QTest::addColumn<double>("p2");
    QTest::addColumn<double>("weight");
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
    QTest::newRow("inside") << 2 << 2 << QList<double>{11, 10, 12, 13, 14};
    QTest::newRow("near the first point") << 1 << 2 << QList<double>{10, 10, 11, 12, 13};
    QTest::newRow("at the last point") << 4 << 2 << QList<double>{13, 12, 14, 14, 14};
    QTest::newRow("window below 1") << 3 << 0 << QList<double>{13};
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
    QTest::newRow("opposite") << QList<double>{1, -2, 3} << QList<double>{-1, 2, -3} << -1.0;
    // 1 - 1/4 and 1 - 0: S = 1.75 of 2.
    QTest::newRow("half apart") << QList<double>{2, 5} << QList<double>{1, 5} << 0.75;
    // A derivative is 0 at the top of a peak on both curves.
    QTest::newRow("zeros on both sides") << QList<double>{0, 2} << QList<double>{0, 1} << 0.75;
    QTest::newRow("different lengths") << QList<double>{1, 2, 3} << QList<double>{1, 2} << -1.0;
}

void TestPeakRecord::similarity()
{
    QFETCH(QList<double>, a);
    QFETCH(QList<double>, b);
    QFETCH(double, similarity);
    QCOMPARE(PeakSimilarity::similarity(a, b), similarity);
}

void TestPeakRecord::tableBounds()
{
    DoubleTable table(2, 3, 1.5);
    QCOMPARE(table.getRowCount(), 2);
    QCOMPARE(table.getColCount(), 3);
    QCOMPARE(table.at(1, 2), 1.5);
    QCOMPARE(table.at(2, 0), -1.0);
    QCOMPARE(table.at(0, -1), -1.0);
    QVERIFY(!table.set(0, 3, 9.0));
    QVERIFY(!table.set(-1, 0, 9.0));
    QVERIFY(table.set(1, 0, 9.0));
    QCOMPARE(table.at(1, 0), 9.0);
    QCOMPARE(table.at(0, 0), 1.5);
    QVERIFY(table.isValid(1, 2));
    QVERIFY(!table.isValid(2, 2));

    const DoubleTable empty(-1, 4, 0.0);
    QCOMPARE(empty.getRowCount(), 0);
    QCOMPARE(empty.at(0, 0), -1.0);
}

void TestPeakRecord::tablePrint()
{
    DoubleTable table(2, 2, 5.0);
    table.set(1, 1, 1.5);
    QTest::ignoreMessage(QtDebugMsg, " 05 05");
    QTest::ignoreMessage(QtDebugMsg, " 05 1.5");
    table.print();
}

QTEST_APPLESS_MAIN(TestPeakRecord)
#include "tst_peakrecord.moc"
