#include <QTest>

#include "analysis/offsetarithmetic.h"

// The point arithmetic of offset curves on Si-3 with keys 0, 10, 20, 30.
class TestOffsetArithmetic : public QObject
{
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
    void neutralMultiplier();
    void multiplierBetween_data();
    void multiplierBetween();
    void mirroredTwiceRestores();
};

namespace {
NumericPoints si3()
{
    return {{0, 100}, {10, 200}, {20, 300}, {30, 400}};
}

QString text(const NumericPoints& points)
{
    QStringList out;
    for (const NumericPoint& p : points)
        out << QStringLiteral("%1:%2").arg(p.key).arg(p.value);
    return out.join(QLatin1Char(' '));
}
} // namespace

void TestOffsetArithmetic::parts_data()
{
    QTest::addColumn<double>("startLine");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The left part keeps its keys; the right part moves by the offset.
    QTest::newRow("split at 15, offset 5") << 15.0 << 5.0 << 1.0 << true << "0:100 10:200"
                                           << "25:300 35:400";
    QTest::newRow("start line past the end") << 40.0 << 5.0 << 1.0 << true
                                             << "0:100 10:200 20:300 30:400" << "";
    // A key on the start line belongs to the right part.
    QTest::newRow("start line on a key") << 20.0 << -5.0 << 1.0 << true << "0:100 10:200"
                                         << "15:300 25:400";
    QTest::newRow("start line 0") << 0.0 << 5.0 << 1.0 << true << ""
                                  << "5:100 15:200 25:300 35:400";
    QTest::newRow("multiplier 2 on a log axis") << 15.0 << 5.0 << 2.0 << true << "0:200 10:400"
                                                << "25:600 35:800";
    QTest::newRow("multiplier 2 on a linear axis") << 15.0 << 5.0 << 2.0 << false << "0:102 10:202"
                                                   << "25:302 35:402";
    QTest::newRow("linear axis, neutral multiplier") << 15.0 << 5.0 << 0.0 << false
                                                     << "0:100 10:200" << "25:300 35:400";
}

void TestOffsetArithmetic::parts()
{
    QFETCH(double, startLine);
    QFETCH(double, offset);
    QFETCH(double, multiplier);
    QFETCH(bool, logAxis);
    NumericPoints left{{-1, -1}};
    NumericPoints right{{-1, -1}};
    OffsetArithmetic::fillParts(si3(), startLine, offset, multiplier, logAxis, &left, &right);
    QTEST(text(left), "left");
    QTEST(text(right), "right");
}

void TestOffsetArithmetic::neutralMultiplier()
{
    QCOMPARE(OffsetArithmetic::neutralMultiplier(true), 1.0);
    QCOMPARE(OffsetArithmetic::neutralMultiplier(false), 0.0);
    for (bool logAxis : {true, false})
        QCOMPARE(OffsetArithmetic::applyMultiplier(
                     7.5, OffsetArithmetic::neutralMultiplier(logAxis), logAxis),
                 7.5);
}

void TestOffsetArithmetic::multiplierBetween_data()
{
    QTest::addColumn<double>("displayed");
    QTest::addColumn<double>("copied");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("multiplier");
    QTest::newRow("log: ratio") << 800.0 << 400.0 << true << 2.0;
    QTest::newRow("linear: difference") << 402.0 << 400.0 << false << 2.0;
    QTest::newRow("linear: unchanged") << 400.0 << 400.0 << false << 0.0;
}

void TestOffsetArithmetic::multiplierBetween()
{
    QFETCH(double, displayed);
    QFETCH(double, copied);
    QFETCH(bool, logAxis);
    QFETCH(double, multiplier);
    QCOMPARE(OffsetArithmetic::multiplierBetween(displayed, copied, logAxis), multiplier);
}

void TestOffsetArithmetic::mirroredTwiceRestores()
{
    const NumericPoints points{{0, 1}, {120, 2}, {500, 3}};
    const NumericPoints once = OffsetArithmetic::mirrored(points, 500);
    QCOMPARE(text(once), QStringLiteral("0:3 380:2 500:1"));
    QCOMPARE(text(OffsetArithmetic::mirrored(once, 500)), text(points));
}

QTEST_APPLESS_MAIN(TestOffsetArithmetic)
#include "tst_offsetarithmetic.moc"
