// The content digest that stands for a curve's data revision: equal for
// equal points, different for any changed key, value or count.
#include <QTest>

#include "numerics/curvefingerprint.h"
#include "numerics/numericpoint.h"

class TestCurveFingerprint : public QObject
{
    Q_OBJECT
private slots:
    void equalPointsEqualDigest();
    void anyChangeChangesIt_data();
    void anyChangeChangesIt();
};

namespace {
NumericPoints profile()
{
    NumericPoints points;
    for (int i = 0; i < 1000; ++i)
        points.append({i * 0.5, 1e18 + i * 1e15});
    return points;
}
quint64 digest(const NumericPoints& points)
{
    return curveFingerprint(points.constData(), points.size());
}
} // namespace

void TestCurveFingerprint::equalPointsEqualDigest()
{
    QCOMPARE(digest(profile()), digest(profile()));
    QCOMPARE(digest({}), digest({}));
}

void TestCurveFingerprint::anyChangeChangesIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("keyDelta");
    QTest::addColumn<double>("valueDelta");
    QTest::newRow("one value, last place") << 500 << 0.0 << 256.0;
    QTest::newRow("first key") << 0 << 1e-9 << 0.0;
    QTest::newRow("last value") << 999 << 0.0 << 1e15;
    QTest::newRow("sign of zero") << 0 << 0.0 << 0.0;
}

void TestCurveFingerprint::anyChangeChangesIt()
{
    QFETCH(int, index);
    QFETCH(double, keyDelta);
    QFETCH(double, valueDelta);
    NumericPoints changed = profile();
    if (keyDelta == 0 && valueDelta == 0) {
        changed[index].key = -0.0; // 0.0 and -0.0 compare equal but are other bits
    } else {
        changed[index].key += keyDelta;
        changed[index].value += valueDelta;
    }
    QVERIFY(digest(changed) != digest(profile()));

    // Two swapped points, and one point fewer.
    NumericPoints swapped = profile();
    std::swap(swapped[10], swapped[11]);
    QVERIFY(digest(swapped) != digest(profile()));
    NumericPoints shorter = profile();
    shorter.removeLast();
    QVERIFY(digest(shorter) != digest(profile()));
}

QTEST_APPLESS_MAIN(TestCurveFingerprint)
#include "tst_curvefingerprint.moc"
