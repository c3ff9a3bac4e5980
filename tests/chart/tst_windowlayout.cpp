/*
 * Checks the rectangles WindowLayout computes for the chart and the control panel from the size of
 * the central area. A table pins two exact results, and a sweep over sizes, panel heights and gaps
 * checks how the two rectangles relate. Both functions are called statically with plain values, so
 * no window is created.
 */
#include <QTest>

#include "chart/windowlayout.h"

class TestWindowLayout : public QObject
{
    Q_OBJECT
private slots:
    void rectangles_data();
    void rectangles();
    void chartAndPanelShareRows();
};

void TestWindowLayout::rectangles_data()
{
    QTest::addColumn<QSize>("central");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<int>("bottomGap");
    QTest::addColumn<QRect>("chart");
    QTest::addColumn<QRect>("panel");
    // The panel starts at row 800 - 240 = 560. The chart is 560 + 5 = 565 high, so a negative gap
    // lengthens it. The panel's own height is 300 in both rows, whatever panelHeight is.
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
}

void TestWindowLayout::chartAndPanelShareRows()
{
    // Whatever the window and panel: the chart reaches 10 - bottomGap rows
    // into the panel (15 with the delivered values, 45 with the start
    // values), and both keep 10 pixels from the sides.
    for (const QSize central :
         {QSize(1583, 800), QSize(1200, 700), QSize(1400, 875), QSize(900, 500)})
        for (const int panelHeight : {0, 210, 240, 300})
            for (const int bottomGap : {-35, -5, 0, 10}) {
                const QRect chart = WindowLayout::chartRect(central, panelHeight, bottomGap);
                const QRect panel = WindowLayout::controlPanelRect(central, panelHeight);
                // QRect::bottom() is the last row inside, hence the + 1. With a gap of 10 the
                // result is 0: the chart ends just above the panel.
                QCOMPARE(chart.bottom() - panel.top() + 1, 10 - bottomGap);
                QCOMPARE(chart.left(), 10);
                QCOMPARE(panel.left(), 10);
                QCOMPARE(central.width() - 1 - chart.right(), 10);
                QCOMPARE(panel.width(), chart.width());
            }
}

QTEST_APPLESS_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
