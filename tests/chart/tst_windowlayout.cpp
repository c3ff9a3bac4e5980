#include <QTest>

#include "chart/windowlayout.h"

class TestWindowLayout : public QObject
{
    Q_OBJECT
private slots:
    void rectangles_data();
    void rectangles();
};

void TestWindowLayout::rectangles_data()
{
    QTest::addColumn<QSize>("central");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<int>("bottomGap");
    QTest::addColumn<QRect>("chart");
    QTest::addColumn<QRect>("panel");
    QTest::newRow("delivered edition") << QSize(1583, 800) << 240 << -5
                                       << QRect(10, 10, 1563, 565) << QRect(10, 560, 1563, 300);
    QTest::newRow("construction values") << QSize(1200, 700) << 210 << -35
                                         << QRect(10, 10, 1180, 525) << QRect(10, 490, 1180, 300);
}

void TestWindowLayout::rectangles()
{
    QFETCH(QSize, central);
    QFETCH(int, panelHeight);
    QFETCH(int, bottomGap);
    QFETCH(QRect, chart);
    QFETCH(QRect, panel);
    QCOMPARE(WindowLayout::chartRect(central, panelHeight, bottomGap), chart);
    QCOMPARE(WindowLayout::controlPanelRect(central, panelHeight), panel);
    // Chart and panel share rows: 15 with the delivered values, 45 with the start values.
    QCOMPARE(chart.bottom() - panel.top() + 1, 10 - bottomGap);
}

QTEST_APPLESS_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
