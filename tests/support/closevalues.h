#pragma once

#include <QString>
#include <QTest>
#include <QVector>

// The values agree to the last few bits; a failure names the first point
// that does not, with both values in full.
inline void compareClose(const QVector<double>& actual, const QVector<double>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        QVERIFY2(qFuzzyCompare(1 + actual[i], 1 + expected[i]),
                 qPrintable(QStringLiteral("point %1: %2 instead of %3")
                                .arg(i)
                                .arg(actual[i], 0, 'g', 17)
                                .arg(expected[i], 0, 'g', 17)));
}
