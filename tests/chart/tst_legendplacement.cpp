/*
 * Checks the arithmetic that places the chart legend, using plain numbers and no window. Positions
 * and sizes are fractions of the plot, with 0,0 at the top left and y growing downwards, so a
 * negative top lies above the plot. Each _data() function fills a table, and the slot of the same
 * name runs once per row and passes the values to one LegendPlacement function. The test class
 * keeps no state, so the rows do not depend on each other.
 */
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
    void fitted_data();
    void fitted();
};

void TestLegendPlacement::isGone_data()
{
    // QRectF takes x, y, width and height, so the right edge is the sum of the first and third
    // numbers. The home row reaches 1.1 and still does not count as gone.
    QTest::addColumn<QRectF>("inset");
    QTest::addColumn<bool>("gone");
    QTest::newRow("home") << QRectF(0.9, 0.1, 0.2, 0.2) << false;
    // This row and the next enclose the limit on the left: a right edge at 0.2 is gone, one at 0.3
    // is not.
    QTest::newRow("right edge at 0.2") << QRectF(0.0, 0.1, 0.2, 0.2) << true;
    QTest::newRow("right edge at 0.3") << QRectF(0.1, 0.1, 0.2, 0.2) << false;
    QTest::newRow("left edge beyond 1") << QRectF(1.01, 0.1, 0.2, 0.2) << true;
    QTest::newRow("top at 1.05") << QRectF(0.5, 1.05, 0.2, 0.2) << true;
    QTest::newRow("top at 0.95") << QRectF(0.5, 0.95, 0.2, 0.2) << false;
    QTest::newRow("bottom above the plot") << QRectF(0.5, -0.3, 0.2, 0.2) << true;
    // The bottom is -0.2 + 0.2 = 0, exactly on the edge, and must not count as gone. The row
    // before ends at -0.1 and does.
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
    // For 10 cells the limit lies between this top and the -0.55 of the next row.
    QTest::newRow("10 items at -0.7") << 10 << -0.7 << true;
    QTest::newRow("10 items at -0.55") << 10 << -0.55 << false;
    QTest::newRow("visible") << 3 << 0.1 << false;
}

void TestLegendPlacement::grabbedTop()
{
    QFETCH(int, cells);
    QFETCH(double, top);
    QFETCH(bool, moved);
    // An empty result means that the top stays where it is.
    const std::optional<double> result = LegendPlacement::grabbedTop(cells, top);
    QCOMPARE(result.has_value(), moved);
    // The comparison above has already ended the test on a mismatch, so there is a value to read
    // here.
    if (moved)
        QCOMPARE(*result, 0.1);
}

void TestLegendPlacement::bottomShown_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QPointF>("topLeft");
    // home (0.9, 0.1), home bottom (0.9, 0.3), height 0.5
    QTest::newRow("14 curves go home") << 14 << QPointF(0.9, 0.1);
    // The top is 0.3 - 0.5 = -0.2: the start of the list is above the plot and its end is visible.
    QTest::newRow("15 curves end at the home bottom") << 15 << QPointF(0.9, 0.3 - 0.5);
    // Five curves more lift the bottom edge from 0.3 to 0.025.
    QTest::newRow("20 curves end 0.275 higher") << 20 << QPointF(0.9, 0.3 - 0.275 - 0.5);
}

void TestLegendPlacement::bottomShown()
{
    QFETCH(int, curves);
    QFETCH(QPointF, topLeft);
    const QPointF result =
        LegendPlacement::bottomShownTopLeft(curves, QPointF(0.9, 0.1), QPointF(0.9, 0.3), 0.5);
    QCOMPARE(result.x(), topLeft.x());
    // The expected value depends on the order of the subtractions in its last digits, hence the
    // tolerance.
    QVERIFY(qAbs(result.y() - topLeft.y()) < 1e-12);
}

void TestLegendPlacement::fitted_data()
{
    QTest::addColumn<QRectF>("current");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QRectF>("result");
    QTest::newRow("home, narrow enough") << QRectF(0.9, 0.1, 0, 0) << QSizeF(0.05, 0.2)
                                         << QRectF(0.9, 0.1, 0.05, 0.2);
    // 0.9 + 0.25 would be 1.15, so the left edge moves to 1 - 0.25 = 0.75.
    QTest::newRow("home, right edge held at the plot's edge")
        << QRectF(0.9, 0.1, 0, 0) << QSizeF(0.25, 0.2) << QRectF(0.75, 0.1, 0.25, 0.2);
    // The left edge is not 0.9, but 0.75 + 0.25 = 1 still marks a legend at home. It is placed
    // again for the new width: 1 - 0.3 = 0.7.
    QTest::newRow("held home follows the new width")
        << QRectF(0.75, 0.1, 0.25, 0.2) << QSizeF(0.3, 0.3) << QRectF(0.7, 0.1, 0.3, 0.3);
    QTest::newRow("held home back to 0.9 when narrow again")
        << QRectF(0.75, 0.1, 0.25, 0.2) << QSizeF(0.05, 0.1) << QRectF(0.9, 0.1, 0.05, 0.1);
    // 0.1 + 0.95 would pass the lower edge, so the top becomes 1 - 0.95 = 0.05.
    QTest::newRow("home, a tall legend rises to stay inside")
        << QRectF(0.9, 0.1, 0, 0) << QSizeF(0.05, 0.95) << QRectF(0.9, 0.05, 0.05, 0.95);
    QTest::newRow("home, raised above the plot comes down to its top")
        << QRectF(0.9, -0.6, 0.05, 0.8) << QSizeF(0.05, 0.8) << QRectF(0.9, 0, 0.05, 0.8);
    // A height of 1.3 cannot fit, so the position chosen before is left alone.
    QTest::newRow("taller than the plot keeps its top")
        << QRectF(0.9, -0.3, 0.05, 1.2) << QSizeF(0.05, 1.3) << QRectF(0.9, -0.3, 0.05, 1.3);
    // Neither the left edge at 0.9 nor the right edge at 1 holds here, so the corner stays even
    // though the new right edge is 1.15.
    QTest::newRow("moved by the user keeps its corner")
        << QRectF(0.85, 0.9, 0.1, 0.1) << QSizeF(0.3, 0.3) << QRectF(0.85, 0.9, 0.3, 0.3);
}

void TestLegendPlacement::fitted()
{
    QFETCH(QRectF, current);
    QFETCH(QSizeF, size);
    QFETCH(QRectF, result);
    const QRectF got = LegendPlacement::fitted(current, size, 0.9);
    QVERIFY2(qAbs(got.x() - result.x()) < 1e-12 && qAbs(got.y() - result.y()) < 1e-12
                 && got.size() == result.size(),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
}

// No application object is needed, as only value types are used.
QTEST_APPLESS_MAIN(TestLegendPlacement)
#include "tst_legendplacement.moc"
