#include <QTest>

#include "chart/legendplacement.h"

class TestLegendPlacement : public QObject
{
    Q_OBJECT
private slots:
    void isGone_data();
    void isGone();
    void grabbedTop_data();
    void grabbedTop();
    void bottomShown_data();
    void bottomShown();
};

void TestLegendPlacement::isGone_data()
{
    QTest::addColumn<QRectF>("inset");
    QTest::addColumn<bool>("gone");
    QTest::newRow("home") << QRectF(0.9, 0.1, 0.2, 0.2) << false;
    QTest::newRow("right edge at 0.2") << QRectF(0.0, 0.1, 0.2, 0.2) << true;
    QTest::newRow("right edge at 0.3") << QRectF(0.1, 0.1, 0.2, 0.2) << false;
    QTest::newRow("left edge beyond 1") << QRectF(1.01, 0.1, 0.2, 0.2) << true;
    QTest::newRow("top at 1.05") << QRectF(0.5, 1.05, 0.2, 0.2) << true;
    QTest::newRow("top at 0.95") << QRectF(0.5, 0.95, 0.2, 0.2) << false;
    QTest::newRow("bottom above the plot") << QRectF(0.5, -0.3, 0.2, 0.2) << true;
    QTest::newRow("bottom at the top edge") << QRectF(0.5, -0.2, 0.2, 0.2) << false;
}

void TestLegendPlacement::isGone()
{
    QFETCH(QRectF, inset);
    QFETCH(bool, gone);
    QCOMPARE(LegendPlacement::isGone(inset), gone);
}

void TestLegendPlacement::grabbedTop_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<double>("top");
    QTest::addColumn<bool>("moved");
    QTest::newRow("10 items at -0.7") << 10 << -0.7 << true;
    QTest::newRow("10 items at -0.55") << 10 << -0.55 << false;
    QTest::newRow("visible") << 3 << 0.1 << false;
}

void TestLegendPlacement::grabbedTop()
{
    QFETCH(int, cells);
    QFETCH(double, top);
    QFETCH(bool, moved);
    const std::optional<double> result = LegendPlacement::grabbedTop(cells, top);
    QCOMPARE(result.has_value(), moved);
    if (moved)
        QCOMPARE(*result, 0.1);
}

void TestLegendPlacement::bottomShown_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QPointF>("topLeft");
    // home (0.9, 0.1), home bottom (0.9, 0.3), height 0.5
    QTest::newRow("14 curves go home") << 14 << QPointF(0.9, 0.1);
    QTest::newRow("15 curves end at the home bottom") << 15 << QPointF(0.9, 0.3 - 0.5);
    QTest::newRow("20 curves end 0.275 higher") << 20 << QPointF(0.9, 0.3 - 0.275 - 0.5);
}

void TestLegendPlacement::bottomShown()
{
    QFETCH(int, curves);
    QFETCH(QPointF, topLeft);
    const QPointF result =
        LegendPlacement::bottomShownTopLeft(curves, QPointF(0.9, 0.1), QPointF(0.9, 0.3), 0.5);
    QCOMPARE(result.x(), topLeft.x());
    QVERIFY(qAbs(result.y() - topLeft.y()) < 1e-12);
}

QTEST_APPLESS_MAIN(TestLegendPlacement)
#include "tst_legendplacement.moc"
