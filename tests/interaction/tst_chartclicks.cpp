// The chart's wheel, legend box and item clicks with hand-made events: what
// zooms, how the legend moves, labels selected and tuned by their items, and
// the release on empty space.
#include <QTest>

#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "labels/textlabelwindow.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/testenvironment.h"

class TestChartClicks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wheelZoomsTheAxesOfTheSelectedLines_data();
    void wheelZoomsTheAxesOfTheSelectedLines();
    void aLockedAxisKeepsItsRange();
    void wheelOverTheLegendMovesIt_data();
    void wheelOverTheLegendMovesIt();
    void clickOnTheLegendFrameChangesNothing();
    void legendFollowsTheMouse();
    void itemClickSelectsTheWholeLabel();
    void itemDoubleClick();
    void leftReleaseOnEmptySpaceEndsTheLabels();

private:
    TessalinePlot* plot() const { return m_wb->window->ui->customPlot; }
    VorlixWorkbench* wb() const { return m_wb->window; }
    QRectF legendInset() const { return plot()->axisRect()->insetLayout()->insetRect(0); }
    QPoint textCentre(TextLabel* label) const
    {
        return label->getTextItem()->position->pixelPosition().toPoint();
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    QCPGraph* m_b = nullptr;
};

void TestChartClicks::init()
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(cCustomer));
    wb()->resize(1200, 800);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    m_b = addCurve(wb(), QStringLiteral("B-1"), {10, 20, 30, 40, 50}, {1e18, 2e18, 3e18, 4e18, 5e18});
    wb()->setXRange(0, 1000);
    wb()->setY1Range(1e15, 1e21);
    wb()->setLegendTopLeft(QPointF(0.7, 0.1));
    plot()->replot();
}

void TestChartClicks::cleanup()
{
    m_wb.reset();
    m_env.reset();
}

void TestChartClicks::wheelZoomsTheAxesOfTheSelectedLines_data()
{
    QTest::addColumn<bool>("xLine");
    QTest::addColumn<bool>("y1Line");
    QTest::addColumn<bool>("xZooms");
    QTest::addColumn<bool>("yZooms");
    QTest::newRow("x line only") << true << false << true << false;
    QTest::newRow("Y1 line only") << false << true << false << true;
    QTest::newRow("both") << true << true << true << true;
    QTest::newRow("neither") << false << false << true << true;
}

void TestChartClicks::wheelZoomsTheAxesOfTheSelectedLines()
{
    QFETCH(bool, xLine);
    QFETCH(bool, y1Line);
    QFETCH(bool, xZooms);
    QFETCH(bool, yZooms);
    plot()->xAxis->setSelectedParts(xLine ? QCPAxis::spAxis : QCPAxis::spNone);
    plot()->yAxis->setSelectedParts(y1Line ? QCPAxis::spAxis : QCPAxis::spNone);
    const QCPRange x = plot()->xAxis->range();
    const QCPRange y1 = plot()->yAxis->range();
    const QCPRange y2 = plot()->yAxis2->range();
    wheel(plot(), plot()->axisRect()->center(), 120);
    QCOMPARE(plot()->xAxis->range() != x, xZooms);
    QCOMPARE(plot()->yAxis->range() != y1, yZooms);
    QCOMPARE(plot()->yAxis2->range() != y2, yZooms);
    QCoreApplication::processEvents();
    // The range fields follow once the chart has zoomed.
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QString::number(plot()->xAxis->range().upper, 'g', 6));
}

void TestChartClicks::aLockedAxisKeepsItsRange()
{
    wb()->ui->pushButton_Xaxis_lock->click();
    QCOMPARE(wb()->ui->pushButton_Xaxis_lock->text(), QStringLiteral("Unlock"));
    const QCPRange x = plot()->xAxis->range();
    const QCPRange y1 = plot()->yAxis->range();
    wheel(plot(), plot()->axisRect()->center(), -120);
    QCOMPARE(plot()->xAxis->range(), x);
    QVERIFY(plot()->yAxis->range() != y1);
}

void TestChartClicks::wheelOverTheLegendMovesIt_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("move");
    QTest::newRow("up") << 120 << -0.05;
    QTest::newRow("down") << -120 << 0.05;
}

void TestChartClicks::wheelOverTheLegendMovesIt()
{
    QFETCH(int, delta);
    QFETCH(double, move);
    const QRectF before = legendInset();
    const QCPRange x = plot()->xAxis->range();
    const QCPRange y1 = plot()->yAxis->range();
    wheel(plot(), plot()->legend->outerRect().center(), delta);
    const QRectF after = legendInset();
    QCOMPARE(after.y(), before.y() + move);
    QCOMPARE(after.x(), before.x());
    QCOMPARE(after.size(), before.size());
    // The wheel over the legend scrolls the legend only.
    QCOMPARE(plot()->xAxis->range(), x);
    QCOMPARE(plot()->yAxis->range(), y1);
}

void TestChartClicks::clickOnTheLegendFrameChangesNothing()
{
    QCPGraph* other = addCurve(wb(), QStringLiteral("As-1"), {1, 2}, {1e17, 2e17});
    wb()->legendClickedGraph = other;
    plot()->replot();
    const int mode = wb()->interaction()->currentMode;
    // Inside the legend's outer rectangle, on its margin above the entries.
    const QRect frame = plot()->legend->outerRect();
    const QPoint onFrame(frame.center().x(), frame.top() + 2);
    QVERIFY(plot()->legend->selectTest(onFrame, false) > 0);
    QVERIFY(!plot()->legend->itemWithPlottable(m_b)->rect().contains(onFrame));
    clickAt(plot(), onFrame);
    QCOMPARE(wb()->legendClickedGraph, other);
    QCOMPARE(wb()->interaction()->currentMode, mode);
    QVERIFY(!m_b->selected());
}

void TestChartClicks::legendFollowsTheMouse()
{
    const QRectF before = legendInset();
    const QCPRange x = plot()->xAxis->range();
    const QRect area = plot()->axisRect()->rect();
    const QPoint grab = plot()->legend->outerRect().center();
    drag(plot(), grab, grab + QPoint(-120, 90), 3);
    const QRectF after = legendInset();
    QCOMPARE(after.x(), before.x() - 120.0 / area.width());
    QCOMPARE(after.y(), before.y() + 90.0 / area.height());
    QCOMPARE(after.size(), before.size());
    // The view does not pan under the legend, and panning still works after.
    QCOMPARE(plot()->xAxis->range(), x);
    QVERIFY(!wb()->interaction()->legendDragging);
    QVERIFY(plot()->interactions().testFlag(QCP::iRangeDrag));
}

void TestChartClicks::itemClickSelectsTheWholeLabel()
{
    TextLabel* label = wb()->getLabelManager()->createTextLabel("note", "editableTextLabel");
    label->setCoords(600, 1e19);
    plot()->replot();
    clickAt(plot(), textCentre(label));
    QVERIFY(label->isSelected());
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mCurveShift));
    QVERIFY(wb()->is_xAxisSelected() && wb()->is_yAxisSelected());
    QVERIFY(!plot()->interactions().testFlag(QCP::iRangeDrag));
    // A second click takes the selection back.
    clickAt(plot(), textCentre(label));
    QVERIFY(!label->isSelected());
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mWindow));
    QVERIFY(!wb()->is_xAxisSelected() && !wb()->is_yAxisSelected());
}

void TestChartClicks::itemDoubleClick()
{
    LabelManager* labels = wb()->getLabelManager();
    TextLabel* dose = labels->createTextLabel("live dose", "editableTextLabel");
    dose->setId(QStringLiteral("realTimeDoseLabel"));
    dose->setCoords(300, 1e17);
    TextLabel* note = labels->createTextLabel("note", "editableTextLabel");
    note->setCoords(700, 1e19);
    plot()->replot();
    // The live dose table is only deselected.
    doubleClickAt(plot(), textCentre(dose));
    QVERIFY(!dose->isSelected());
    QVERIFY(wb()->findChildren<TextLabelWindow*>().isEmpty());
    // Another label is tuned: a text label reopens its window on itself.
    doubleClickAt(plot(), textCentre(note));
    const QList<TextLabelWindow*> windows = wb()->findChildren<TextLabelWindow*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->getEditedLabel(), note);
    windows.first()->close();
}

void TestChartClicks::leftReleaseOnEmptySpaceEndsTheLabels()
{
    TextLabel* label = wb()->getLabelManager()->createTextLabel("note", "editableTextLabel");
    label->setCoords(600, 1e19);
    plot()->replot();
    clickAt(plot(), textCentre(label));
    QVERIFY(label->isSelected());
    // The right button leaves it; the left one on empty space ends it.
    const QPoint empty = plot()->axisRect()->rect().bottomLeft() + QPoint(30, -30);
    clickAt(plot(), empty, Qt::RightButton);
    QVERIFY(label->isSelected());
    clickAt(plot(), empty);
    QVERIFY(!label->isSelected());
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mWindow));
}

QTEST_MAIN(TestChartClicks)
#include "tst_chartclicks.moc"
