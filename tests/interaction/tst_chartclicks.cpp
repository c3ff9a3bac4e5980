// The chart's wheel, legend box and item clicks with hand-made events: what
// zooms, how the legend moves, labels selected and tuned by their items, and
// the release on empty space.
#include <QTest>

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <memory>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "labels/textlabelwindow.h"
#include "interaction/referencelineset.h"
#include "numerics/smath.h"
#include "plot/tessalineplot.h"
#include "rework/mathpanel.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Sends hand-made wheel, press, release and double-click events to the chart of a real workbench
// window and checks the state they leave: axis ranges, legend place, selected curves and labels,
// current mode. init() builds a fresh window with the curve B-1 and fixed ranges before each test
// function and each data row, and cleanup() takes it down. The helpers turn a curve, a data point
// or a label into the pixel to click. They read the layout as last drawn, so a test that adds
// something to click replots first.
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
    void plainClickSelectsTheCurveAloneOrTakesItBack();
    void legendClickEndsThePointEditor();
    void legendClickInMathMode_data();
    void legendClickInMathMode();
    void itemClickSelectsTheWholeLabel();
    void itemDoubleClick();
    void leftReleaseOnEmptySpaceEndsTheLabels();

private:
    TessalinePlot* plot() const { return m_wb->window->ui->customPlot; }
    VorlixWorkbench* wb() const { return m_wb->window; }
    // Centre of the curve's row in the legend, in widget pixels. The curve must have a legend
    // entry, as itemWithPlottable() gives null without one, and the rectangle is only right once
    // the chart has been replotted.
    QPoint legendEntry(QCPGraph* graph) const
    {
        return plot()->legend->itemWithPlottable(graph)->rect().center();
    }
    QPoint pixelOf(double x, double y1) const
    {
        return QPoint(qRound(plot()->xAxis->coordToPixel(x)), qRound(plot()->yAxis->coordToPixel(y1)));
    }
    // The place is in fractions of the axis rectangle, not pixels: x 0.7 is seven tenths of the
    // way across. Index 0 takes the legend to be the first inset element.
    QRectF legendInset() const { return plot()->axisRect()->insetLayout()->insetRect(0); }
    QPoint textCentre(TextLabel* label) const
    {
        return label->getTextItem()->position->pixelPosition().toPoint();
    }

    // Declared before m_wb: members are destroyed in reverse order, so the environment outlives
    // the window, as in cleanup().
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    // Not owned, as the plot deletes its graphs. Once the workbench is reset the pointer is stale
    // until a new curve is assigned to it.
    QCPGraph* m_b = nullptr;
};

// Qt Test runs this before each data row too, so no row inherits the ranges, lock or selection of
// the row before.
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

// A selected line limits the zoom to its axis. With neither selected the wheel zooms them all, the
// same result as with both. The yZooms column covers Y1 and Y2 together.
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
    // In Qt's units 120 is one notch of an ordinary wheel. The centre is clear of the legend, over
    // which the wheel would move the legend and leave the axes alone.
    wheel(plot(), plot()->axisRect()->center(), 120);
    QCOMPARE(plot()->xAxis->range() != x, xZooms);
    QCOMPARE(plot()->yAxis->range() != y1, yZooms);
    QCOMPARE(plot()->yAxis2->range() != y2, yZooms);
    // The field's text is updated by an event that may still be queued when wheel() returns;
    // without this pass the old text could be read.
    QCoreApplication::processEvents();
    // The range fields follow once the chart has zoomed.
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QString::number(plot()->xAxis->range().upper, 'g', 6));
}

// The check that Y1 did change is needed: without it the test would also pass if the wheel event
// had no effect at all.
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

// The move is a fraction of the axis rectangle's height, and y grows downwards, so wheel up means
// a smaller y. From an inset at y 0.1, one notch up gives 0.05 and one notch down 0.15.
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
    // Makes sure the pixel suits the test: selectTest() is negative for a miss, so a positive
    // value means the legend is hit, and the next check keeps the pixel out of B-1's row.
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
    // The drag is in pixels and the inset in fractions, hence the division: on an axis rectangle
    // 1000 pixels wide, 120 pixels to the left take 0.12 off x.
    QCOMPARE(after.x(), before.x() - 120.0 / area.width());
    QCOMPARE(after.y(), before.y() + 90.0 / area.height());
    QCOMPARE(after.size(), before.size());
    // The view does not pan under the legend, and panning still works after.
    QCOMPARE(plot()->xAxis->range(), x);
    QVERIFY(!wb()->interaction()->legendDragging);
    QVERIFY(plot()->interactions().testFlag(QCP::iRangeDrag));
}

// Each click starts from the selection the one before it left, so the order matters: B-1, As-1
// alone, none, As-1, both, B-1, none. The mode follows the selection, being mCurveShift while a
// curve is selected and mWindow when the last one is taken out.
void TestChartClicks::plainClickSelectsTheCurveAloneOrTakesItBack()
{
    QCPGraph* as = addCurve(wb(), QStringLiteral("As-1"), {10, 20, 30, 40, 50}, {1e16, 1e16, 1e16, 1e16, 1e16});
    plot()->replot();
    // A point on the drawn line between the points at 20 and 30.
    const double px = plot()->xAxis->coordToPixel(25);
    // The plot joins two points by a line that is straight in pixels, so half-way between x 20 and
    // 30 its height is the mean of the two pixel heights. On a log axis the value 2.5e18 would lie
    // slightly off it.
    const double y20 = plot()->yAxis->coordToPixel(2e18), y30 = plot()->yAxis->coordToPixel(3e18);
    const QPoint onB(qRound(px), qRound((y20 + y30) / 2));
    const QPoint onAs = pixelOf(25, 1e16);
    const auto ctrlClick = [this](QPoint at) {
        sendMouse(plot(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
        sendMouse(plot(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    };

    clickAt(plot(), onB);
    QVERIFY(m_b->selected());
    QVERIFY(plot()->legend->itemWithPlottable(m_b)->selected());
    QCOMPARE(wb()->legendClickedGraph, m_b);
    QCOMPARE(wb()->plottableClickedGraph, m_b);
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mCurveShift));
    // A plain click selects the clicked curve alone; on a selected curve it
    // takes that curve out of the selection.
    clickAt(plot(), onAs);
    QVERIFY(as->selected() && !m_b->selected());
    clickAt(plot(), onAs);
    QVERIFY(!as->selected() && !m_b->selected());
    QVERIFY(!plot()->legend->itemWithPlottable(as)->selected());
    // Taking the curve out of the selection does not forget it: As-1 remains the clicked curve
    // although nothing is selected now.
    QCOMPARE(wb()->legendClickedGraph, as);
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mWindow));
    clickAt(plot(), onAs);
    QVERIFY(as->selected() && !m_b->selected());
    // With Ctrl a click adds a curve, and takes a selected one back.
    ctrlClick(onB);
    QVERIFY(as->selected() && m_b->selected());
    ctrlClick(onAs);
    QVERIFY(!as->selected() && m_b->selected());
    QVERIFY(!plot()->legend->itemWithPlottable(as)->selected());
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mCurveShift));
    ctrlClick(onB);
    QVERIFY(!m_b->selected());
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mWindow));
}

void TestChartClicks::legendClickEndsThePointEditor()
{
    QCPGraph* as = addCurve(wb(), QStringLiteral("As-1"), {10, 20}, {1e17, 2e17});
    wb()->setAdvancedLockerChecked(false);
    wb()->legendClickedGraph = m_b;
    // Puts B-1 by hand into the selected state, and selectionChanged() lets the window react
    // before the point editor is opened on it.
    wb()->setCurveSelected(m_b, true);
    wb()->selectionChanged();
    wb()->mPointEntry(m_b, 25);
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mPoint));
    QVERIFY(wb()->mPointTracer->visible());
    plot()->replot();

    clickAt(plot(), legendEntry(as));
    // The red point is off and attached to nothing; the clicked curve is the
    // one to shift.
    QVERIFY(!wb()->mPointTracer->visible());
    QVERIFY(!wb()->mPointTracer->graph());
    QCOMPARE(wb()->legendClickedGraph, as);
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mCurveShift));
    // B-1 kept the point the editor stood on.
    QCOMPARE(m_b->data()->size(), 5);
}

void TestChartClicks::legendClickInMathMode_data()
{
    QTest::addColumn<bool>("sameGroup");
    QTest::newRow("curve of the math group") << true;
    QTest::newRow("curve of another group") << false;
}

// The math group is B-1 on Y1 and Si-1 on Y2; As-1 stays outside it. A legend click within the
// group carries the level line to the clicked curve's axis, while one outside it ends math mode
// with a message.
void TestChartClicks::legendClickInMathMode()
{
    QFETCH(bool, sameGroup);
    // Replaces the cCustomer window from init(). B-1 is deleted with the old window, so m_b must
    // not be used until addCurve() fills it again, and size, ranges and legend place have to be
    // set anew.
    m_wb.reset(new TestWorkbench(cDeveloper));
    wb()->resize(1200, 800);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    wb()->setAdvancedLockerChecked(false);
    m_b = addCurve(wb(), QStringLiteral("B-1"), {10, 20, 30, 40, 50}, {1e18, 2e18, 3e18, 4e18, 5e18});
    QCPGraph* si = addCurve(wb(), QStringLiteral("Si-1"), {10, 20, 30}, {1e20, 1e20, 1e20});
    QCPGraph* other = addCurve(wb(), QStringLiteral("As-1"), {10, 20}, {1e17, 1e17});
    wb()->legendClickedGraph = si;
    wb()->setCurveSelected(si, true);
    wb()->setCurveUseY2();
    QCOMPARE(si->valueAxis(), plot()->yAxis2);
    wb()->setXRange(0, 1000);
    wb()->setY1Range(1e15, 1e21);
    wb()->setY2Range(1e18, 1e24);
    wb()->deSelectAll();
    // Math mode on B-1 and Si-1, entered from B-1: the level line is on Y1.
    wb()->setCurveSelected(m_b, true);
    wb()->setCurveSelected(si, true);
    wb()->legendClickedGraph = m_b;
    wb()->on_pushButton_Math_enable_clicked();
    QCOMPARE(wb()->ui->pushButton_Math_enable->text(), QStringLiteral("Disable Math"));
    QVERIFY(wb()->ui->pushButton_Math_enable->isEnabled());
    QCPGraph* level = wb()->referenceLines()->adjustBackgroundLineHorizon;
    QVERIFY(level && level->valueAxis() == plot()->yAxis);
    const double y1Level = level->data()->constBegin()->value;
    // A new line may take the old one's address: it is told apart by the guard.
    const QPointer<QCPGraph> levelGuard(level);
    wb()->setLegendTopLeft(QPointF(0.5, 0.1));
    plot()->replot();

    clickAt(plot(), legendEntry(sameGroup ? si : other));
    if (sameGroup) {
        // The level line moved onto Si-1's axis, at the same height.
        QCOMPARE(wb()->mathPanel().adjustBG_recordLegendClickedGraphName, QStringLiteral("Si-1"));
        QCPGraph* moved = wb()->referenceLines()->adjustBackgroundLineHorizon;
        QVERIFY(moved && (levelGuard.isNull() || moved != level));
        QCOMPARE(moved->valueAxis(), plot()->yAxis2);
        QVERIFY(wb()->referenceLines()->isUnRemovable(moved));
        // Equal height on two scales: Y1 runs from 1e15 to 1e21 and Y2 from 1e18 to 1e24, six
        // decades each, so the value grows a thousandfold. A line at 1e18, half-way up Y1, becomes
        // 1e21 on Y2.
        const double expected = SMath::get_LogInterpolation_yPos(y1Level, 1e15, 1e21, 1e18, 1e24);
        QVERIFY(std::abs(moved->data()->constBegin()->value / expected - 1) < 1e-9);
        QCOMPARE(m_wb->prompter->messageCount(), 0);
        QCOMPARE(wb()->ui->pushButton_Math_enable->text(), QStringLiteral("Disable Math"));
    } else {
        // The text is compared letter for letter, with the line break and the space before it, so
        // new wording in the program must be repeated here.
        QCOMPARE(m_wb->prompter->messageCount(), 1);
        QCOMPARE(m_wb->prompter->lastMessage().text,
                 QStringLiteral("In Math Operation Mode: You Cannnot choose curve of another group \n"
                                "Quiting Math Operation Mode..."));
        QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(wb()->ui->pushButton_Math_enable->text(), QStringLiteral("Enable Math"));
        QVERIFY(!wb()->referenceLines()->adjustBackgroundLineHorizon);
        QVERIFY(!wb()->getSelectedFirstCurve());
    }
}

// Selecting a label reports both axes as selected and turns range drag off, so a mouse drag cannot
// pan the plot meanwhile. The second click has to undo the selection, the mode and both axis
// flags.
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
    // The id is what marks this label: both labels are created with the same second argument and
    // differ otherwise in text and place.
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
    // Comes before first(), which needs a list that is not empty; a failed QCOMPARE leaves the
    // function.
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
    // This spot near the lower left corner is away from the label, from the legend on the right
    // and from B-1's line.
    clickAt(plot(), empty, Qt::RightButton);
    QVERIFY(label->isSelected());
    clickAt(plot(), empty);
    QVERIFY(!label->isSelected());
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mWindow));
}

QTEST_MAIN(TestChartClicks)
#include "tst_chartclicks.moc"
