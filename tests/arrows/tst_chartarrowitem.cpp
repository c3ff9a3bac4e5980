/*
 * Drives ArrowData through a real QCPItemCurve on a bare plot, with ChartArrowItem as the link
 * between them. The tests change either the arrow or the item and read the other side back. While
 * the item lives, the arrow reports the item's position, axes and selection. Once the item is
 * removed or deleted by the chart, the arrow answers from values it stored itself. The last test
 * does lookup and deletion through an ArrowList that mixes drawn and undrawn arrows.
 */
#include <QTest>

#include <QPointer>

#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "arrows/chartarrowitem.h"
#include "plot/chartwidget.h"

namespace {

// A chart item drawn as the arrow items are: from (1, 10) to (3, 30).
QCPItemCurve* curveItem(QCustomPlot& plot)
{
    // The constructor registers the item with the plot, which owns it from then on, so callers
    // must not delete it themselves.
    auto* item = new QCPItemCurve(&plot);
    item->start->setCoords(1, 10);
    item->startDir->setCoords(1, 10);
    item->endDir->setCoords(1, 10);
    item->end->setCoords(3, 30);
    // The two pens differ in width, and the dash, cap and join are not the defaults, so a test can
    // see which properties a colour change keeps.
    item->setPen(QPen(QColor(Qt::red), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    item->setSelectedPen(QPen(QColor(255, 0, 0, 100), 4));
    return item;
}

} // namespace

class TestChartArrowItem : public QObject
{
    Q_OBJECT
private slots:
    void arrowReadsItsItem();
    void settersMoveTheItem();
    void deletedAxisReadsNull();
    void penColoursKeepTheirWidths();
    void styles();
    void removalFromTheChart();
    void itemDeletedByTheChart();
    void listFindsAndDeletesDrawnArrows();
};

void TestChartArrowItem::arrowReadsItsItem()
{
    QCustomPlot plot;
    QCPItemCurve* item = curveItem(plot);
    // Moves the start alone to yAxis2; the other positions stay on the default axes.
    item->start->setAxes(plot.xAxis, plot.yAxis2);
    ArrowData arrow(1, new ChartArrowItem(item), QStringLiteral("A-1"), QStringLiteral("B-1"),
                    QString());
    QCOMPARE(arrow.getStartKey(), 1.0);
    QCOMPARE(arrow.getEndValue(), 30.0);
    QCOMPARE(arrow.getStartValueAxis(), plot.yAxis2);
    QVERIFY(arrow.isSameArrowItem(item));
    // Moving the item behind the arrow's back separates the two sources: getEndKey follows the
    // item to 5, while storedEndKey keeps the 3 taken when the arrow was built.
    item->end->setCoords(5, 50);
    QCOMPARE(arrow.getEndKey(), 5.0);
    QCOMPARE(arrow.storedEndKey(), 3.0);
    item->setSelected(true);
    QVERIFY(arrow.isSelected());
    arrow.setVisible(false);
    QVERIFY(!item->visible());
    QVERIFY(arrow.removeArrowItemFromPlot(&plot));
    // The stored axes were never set.
    QCOMPARE(arrow.getStartValueAxis(), nullptr);
    // With the item gone the getter falls back to the stored 3, not to the 5 the item last had.
    QCOMPARE(arrow.getEndKey(), 3.0);
}

void TestChartArrowItem::settersMoveTheItem()
{
    QCustomPlot plot;
    QCPItemCurve* item = curveItem(plot);
    ArrowData arrow(1, new ChartArrowItem(item), QString(), QString(), QString());
    // The start key carries both direction points along, from (1, 10) to (2, 10). The end key
    // moves the end alone, from (3, 30) to (8, 30).
    arrow.setStartKey(2);
    arrow.setEndKey(8);
    QCOMPARE(item->startDir->coords(), QPointF(2, 10));
    QCOMPARE(item->endDir->coords(), QPointF(2, 10));
    QCOMPARE(item->end->coords(), QPointF(8, 30));
    arrow.setEndAxes(plot.xAxis2, plot.yAxis2);
    QCOMPARE(item->end->keyAxis(), plot.xAxis2);
    // endDir belongs to the start side: changing the end axes leaves it on xAxis, and it follows
    // when the start axes change.
    QCOMPARE(item->endDir->keyAxis(), plot.xAxis);
    arrow.setStartAxes(plot.xAxis2, plot.yAxis2);
    QCOMPARE(item->endDir->valueAxis(), plot.yAxis2);
}

void TestChartArrowItem::deletedAxisReadsNull()
{
    QCustomPlot plot;
    QCPAxis* extra = plot.axisRect()->addAxis(QCPAxis::atRight);
    QCPItemCurve* item = curveItem(plot);
    ArrowData arrow(1, new ChartArrowItem(item), QString(), QString(), QString());
    arrow.setEndAxes(plot.xAxis, extra);
    QCOMPARE(arrow.getEndValueAxis(), extra);
    // Removing the axis deletes it, so the arrow has to report null here and not the old address.
    QVERIFY(plot.axisRect()->removeAxis(extra));
    QCOMPARE(arrow.getEndValueAxis(), nullptr);
}

void TestChartArrowItem::penColoursKeepTheirWidths()
{
    QCustomPlot plot;
    QCPItemCurve* item = curveItem(plot);
    ArrowData arrow(1, new ChartArrowItem(item), QString(), QString(), QString());
    arrow.setArrowColor(Qt::yellow, QColor(255, 255, 0, 60));
    QCOMPARE(item->pen().color(), QColor(Qt::yellow));
    QCOMPARE(item->pen().width(), 2);
    // The dash of the original pen gives way to a solid line, while the widths 2 and 4 and the
    // square cap survive.
    QCOMPARE(item->pen().style(), Qt::SolidLine);
    QCOMPARE(item->pen().capStyle(), Qt::SquareCap);
    QCOMPARE(item->selectedPen().color(), QColor(255, 255, 0, 60));
    QCOMPARE(item->selectedPen().width(), 4);
    arrow.markAsUserRevised();
    // After the mark the requested red is ignored: the pen turns to the fixed green, and the
    // selected pen to the same green with alpha 50.
    arrow.setArrowColor(Qt::red, Qt::red);
    QCOMPARE(item->pen().color(), QColor(0, 170, 0));
    QCOMPARE(item->selectedPen().color(), QColor(0, 170, 0, 50));
}

void TestChartArrowItem::styles()
{
    QCustomPlot plot;
    QCPItemCurve* item = curveItem(plot);
    ArrowData arrow(1, new ChartArrowItem(item), QString(), QString(), QString());
    arrow.setMQWArrowStyle();
    QCOMPARE(item->head().style(), QCPLineEnding::esDisc);
    QCOMPARE(item->tail().style(), QCPLineEnding::esDisc);
    QCOMPARE(item->head().width(), 6.0);
    QCOMPARE(item->head().length(), 10.0);
    arrow.setNormalArrowStyle();
    QCOMPARE(item->head().style(), QCPLineEnding::esLineArrow);
    QCOMPARE(item->head().width(), 8.0);
    QCOMPARE(item->head().length(), 6.928203230275509);
    // Going back to the normal style must also clear the disc that the MQW style put on the tail.
    QCOMPARE(item->tail().style(), QCPLineEnding::esNone);
}

void TestChartArrowItem::removalFromTheChart()
{
    QCustomPlot plot;
    QCustomPlot other;
    // QPointer turns null when the item is deleted, which lets the test tell a deleted item from a
    // forgotten one.
    QPointer<QCPItemCurve> item = curveItem(plot);
    ArrowData arrow(1, new ChartArrowItem(item), QString(), QString(), QString());
    QCOMPARE(plot.itemCount(), 1);
    // A chart that does not hold the item: false, and the arrow forgets it all the same.
    QVERIFY(!arrow.removeArrowItemFromPlot(&other));
    QVERIFY(!arrow.getArrowItem());
    QCOMPARE(plot.itemCount(), 1);

    // The failed removal left the item on its plot, so a second arrow can take it up and remove it
    // properly.
    ArrowData drawn(1, new ChartArrowItem(item), QString(), QString(), QString());
    QVERIFY(drawn.removeArrowItemFromPlot(&plot));
    QVERIFY(item.isNull());
    QCOMPARE(plot.itemCount(), 0);
    // A second removal finds no item to remove and reports false.
    QVERIFY(!drawn.removeArrowItemFromPlot(&plot));

    // Null stands for the item's own chart.
    ArrowData third(1, new ChartArrowItem(curveItem(plot)), QString(), QString(), QString());
    QVERIFY(third.removeArrowItemFromPlot(nullptr));
    QCOMPARE(plot.itemCount(), 0);
}

void TestChartArrowItem::itemDeletedByTheChart()
{
    QCustomPlot plot;
    QCPItemCurve* item = curveItem(plot);
    ArrowData arrow(1, new ChartArrowItem(item), QString(), QString(), QString());
    // The chart deletes the item without telling the arrow. From here on the local pointer dangles
    // and serves only as an address to compare with.
    plot.clearItems();
    QVERIFY(!arrow.getArrowItem());
    QVERIFY(!arrow.isSameArrowItem(item));
    QCOMPARE(arrow.getEndKey(), 3.0);
    // Setters still work without an item; they update the stored value that the getter now
    // returns.
    arrow.setEndKey(4);
    QCOMPARE(arrow.getEndKey(), 4.0);
    QVERIFY(!arrow.removeArrowItemFromPlot(&plot));
}

void TestChartArrowItem::listFindsAndDeletesDrawnArrows()
{
    QCustomPlot plot;
    // An item that is no arrow: the lookup must not match it, and deleting the arrows must leave
    // it on the chart.
    auto* text = new QCPItemText(&plot);
    ArrowList list;
    // An arrow without an item, placed first, so both the search and the deletion have to get past
    // it to reach the drawn one.
    list.append(new ArrowData(1, nullptr, QString(), QString(), QString()));
    QCPItemCurve* item = curveItem(plot);
    list.append(new ArrowData(1, new ChartArrowItem(item), QString(), QString(), QString()));
    QCOMPARE(list.getArrowData_byArrowItem(text), nullptr);
    QCOMPARE(list.getArrowData_byArrowItem(item), list.at(1));
    list.deleteAllArrowData(&plot);
    QVERIFY(list.isEmpty());
    QCOMPARE(plot.itemCount(), 1);
    QCOMPARE(plot.item(0), text);
}

QTEST_MAIN(TestChartArrowItem)
#include "tst_chartarrowitem.moc"
