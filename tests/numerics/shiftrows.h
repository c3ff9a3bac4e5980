#pragma once

#include <QTest>

// The rows shared by the value-shift tests, on the chart and on bare points:
// values 8 at keys 5, 10, 15, 20, 25, shifted by a delta of 2 between the
// boundaries left and right.
inline void addShiftValueRows()
{
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("log halves") << true << -1e20 << 1e20 << QVector<double>{4, 4, 4, 4, 4};
    QTest::newRow("linear subtracts") << false << -1e20 << 1e20 << QVector<double>{6, 6, 6, 6, 6};
    QTest::newRow("inside boundaries 10 to 20, inclusive")
        << false << 10.0 << 20.0 << QVector<double>{8, 6, 6, 6, 8};
    QTest::newRow("log inside boundaries")
        << true << 10.0 << 20.0 << QVector<double>{8, 4, 4, 4, 8};
    QTest::newRow("log outside every key")
        << true << 30.0 << 40.0 << QVector<double>{8, 8, 8, 8, 8};
    QTest::newRow("linear outside every key")
        << false << 30.0 << 40.0 << QVector<double>{8, 8, 8, 8, 8};
}
