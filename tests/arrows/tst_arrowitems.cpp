// Arrow items on the main chart: the theme's pens, the arrow drawn with key A
// in the arrows rework window (hand-made mouse moves and real key presses),
// R and Shift+R, Delete, the step's item operations and the short and sticky
// views. The chart: x 0-100, linear Y1 0-100, the rework curve Si-1 at 20 and
// the reference curve Si-2 at 80.
#include <QSignalSpy>
#include <QTest>

#include <QLineEdit>
#include <QPointer>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowitem.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrowitem.h"
#include "interaction/interactionstate.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/workbenchtest.h"

namespace {
// Both curves get a sample every 10 units over the whole x range, so each key the tests use lies
// within them.
const QVector<double> kKeys{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Gives null when the arrow has no chart item. The cast is unchecked, so it may be called only for
// arrows whose item is a ChartArrowItem.
QCPItemCurve* itemOf(const ArrowData* arrow)
{
    auto* item = static_cast<ChartArrowItem*>(arrow->getArrowItem());
    return item ? item->curveItem() : nullptr;
}
} // namespace

// Every test calls setUpChart() first and then works on the workbench that the base class
// provides. Tests of the key logic call the slot through pressA(). Tests of the key bindings show
// the window and send real key events.
class TestArrowItems : public WorkbenchTest
{
    Q_OBJECT
public:
    TestArrowItems() : WorkbenchTest(cEngineer) {}

private slots:
    void newItemPens_data();
    void newItemPens();
    void themePassShowsCreatorColours();
    void keyAWithMouseAndKeys();
    void keyAOverOneCurveMakesNone();
    void keyAAtOnePointEndsThePairWithoutArrow();
    void keysOutsideTheReworkWindowDoNothing();
    void rAndShiftRSignalOnlyInTheReworkWindow();
    void deleteKeyRemovesSelectedArrows();
    void itemOperations();
    void startAndEndKeysAscendWithoutMqw();
    void stickyOnCurveLineMovesOnlyGivenEnds();
    void shortVersion_data();
    void shortVersion();
    void shortVersionNudgesEqualKeysAndStickyRestores();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    // Rounds to whole pixels, so the mouse lands near the wanted point and not exactly on it.
    // Tests that move the mouse therefore read the reached position back from interaction() before
    // comparing.
    QPoint pixelOf(double key, double value) const
    {
        return QPoint(qRound(plot()->xAxis->coordToPixel(key)),
                      qRound(plot()->yAxis->coordToPixel(value)));
    }
    // Needs setUpChart() to have run, because the rework curve is looked up by name. Si-1 becomes
    // the only rework curve, which leaves Si-2 as the curve an arrow can end on.
    void enterArrowMode()
    {
        wb()->setReworkWindow_inUse(QStringLiteral("ArrowsAlignReworkWindow"));
        wb()->setArrowsAlignReworkWindow_reworkCurves({wb()->findGraph("Si-1")});
    }
    // The slot as the key calls it, with the mouse and the hovered curve set.
    void pressA(double key, double value, const QString& curve)
    {
        // These three values stand in for a mouse move, so no window has to be shown and the
        // coordinates are exact, free of pixel rounding.
        wb()->interaction()->mouseXPos = key;
        wb()->interaction()->mouseY1Pos = value;
        wb()->arrows()->hoveredCurveName = curve;
        wb()->createArrow_byShortCutKey_A();
    }

    void setUpChart();

    // Null until setUpChart() runs.
    QCPGraph* m_si1 = nullptr;
    QCPGraph* m_si2 = nullptr;
};

// Both curves are flat, so an arrow end that has been put on a curve tells by its value alone
// which one it was: 20 for Si-1, 80 for Si-2. The linear scale set here is the starting point;
// shortVersion() replaces it afterwards.
void TestArrowItems::setUpChart()
{
    m_si1 = addCurve(wb(), "Si-1", kKeys, QVector<double>(kKeys.size(), 20), Qt::darkGreen);
    m_si2 = addCurve(wb(), "Si-2", kKeys, QVector<double>(kKeys.size(), 80), Qt::blue);
    plot()->yAxis->setScaleType(QCPAxis::stLinear);
    plot()->xAxis->setRange(0, 100);
    plot()->yAxis->setRange(0, 100);
}

// The selected colour is the normal colour with a lower alpha: 50 in the light theme, 80 in the
// dark one.
void TestArrowItems::newItemPens_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("selectedColor");
    QTest::newRow("light") << false << QColor(255, 0, 0, 255) << QColor(255, 0, 0, 50);
    QTest::newRow("dark") << true << QColor(255, 255, 0, 255) << QColor(255, 255, 0, 80);
}

void TestArrowItems::newItemPens()
{
    setUpChart();
    QFETCH(bool, dark);
    QFETCH(QColor, color);
    QFETCH(QColor, selectedColor);
    // The theme is set before the arrow is made, because this test is about the pens a new item
    // starts with. themePassShowsCreatorColours() covers items that exist already when the theme
    // changes.
    wb()->on_actionDarkTheme_toggled(dark);
    ArrowData* arrow = wb()->createArrowItem(10, 20, 50, 80, false);
    QCPItemCurve* item = itemOf(arrow);
    QVERIFY(item);
    QCOMPARE(item->pen(), QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QCOMPARE(item->selectedPen(), QPen(selectedColor, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QCOMPARE(item->head().style(), QCPLineEnding::esLineArrow);
    QCOMPARE(item->head().width(), 8.0);
    // 6.928203 is 8 * sqrt(3) / 2, the height of an equilateral triangle whose side is the head
    // width of 8.
    QVERIFY(qAbs(item->head().length() - 6.928203) < 1e-6);
    QCOMPARE(item->tail().style(), QCPLineEnding::esNone);
    // Drawn straight: both direction points on the start.
    QCOMPARE(item->startDir->coords(), QPointF(10, 20));
    QCOMPARE(item->endDir->coords(), QPointF(10, 20));
    QCOMPARE(item->end->coords(), QPointF(50, 80));
    QCOMPARE(arrow->getActionId(), 0);
    // Creating the item also puts the arrow into the current step's list, which later operations
    // and the Delete key work on.
    QCOMPARE(wb()->arrows()->singleActionArrowList.arrowList, QList<ArrowData*>{arrow});
    // This theme colour is separate from the item's own selected pen: in the light theme it is
    // opaque blue, while the pen checked above is translucent red.
    QCOMPARE(wb()->get_arrowSelectedColor_dependOnCurrentTheme(),
             dark ? QColor(255, 189, 46) : QColor(0, 0, 255));
}

// Three arrows cover the colour choice on a theme change: one with a creator colour, one with
// none, and one marked as revised by the user. The expected colours do not depend on the theme.
void TestArrowItems::themePassShowsCreatorColours()
{
    setUpChart();
    ArrowData* service = wb()->createArrowItem(10, 20, 50, 80, false);
    service->setCreatorColor(QColor(230, 92, 0).name());
    ArrowData* plain = wb()->createArrowItem(20, 20, 60, 80, false);
    ArrowData* revised = wb()->createArrowItem(30, 20, 70, 80, false);
    revised->markAsUserRevised();
    wb()->on_actionDarkTheme_toggled(true);
    QCOMPARE(itemOf(service)->pen().color(), QColor(230, 92, 0));
    // The alpha is 50 although the dark theme is on, where an item created in that theme gets 80.
    QCOMPARE(itemOf(service)->selectedPen().color(), QColor(230, 92, 0, 50));
    QCOMPARE(itemOf(service)->pen().width(), 2);
    // Without a creator colour the existing arrow is red even in the dark theme, while an arrow
    // newly made there is yellow.
    QCOMPARE(itemOf(plain)->pen().color(), QColor(255, 0, 0));
    QCOMPARE(itemOf(revised)->pen().color(), QColor(0, 170, 0));
    wb()->on_actionDarkTheme_toggled(false);
    QCOMPARE(itemOf(service)->pen().color(), QColor(230, 92, 0));
    QCOMPARE(itemOf(service)->selectedPen().width(), 4);
}

void TestArrowItems::keyAWithMouseAndKeys()
{
    setUpChart();
    enterArrowMode();
    wb()->show();
    wb()->activateWindow();
    // Qt matches window shortcuts only for the active window, so the keys must not be sent before
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(wb()));
    // The replot lays out the axis rectangles at the shown size. pixelOf() converts through them,
    // so without it the mouse could be sent to the wrong pixels.
    plot()->replot();
    QSignalSpy created(wb()->workbenchSignals(), &WorkbenchSignals::arrowCreated_byKeyA);

    // Before the start the hover follows the rework curve, however near the other one is.
    sendMouse(plot(), QEvent::MouseMove, pixelOf(30, 70), Qt::NoButton, Qt::NoButton);
    QCOMPARE(wb()->arrows()->hoveredCurveName, QStringLiteral("Si-1"));
    QCOMPARE(wb()->ui->lineEdit_curve_name->text(), QStringLiteral("Si-1"));
    QVERIFY(wb()->infoPointTracer->visible());
    // The tracer takes its key from the mouse but its value from the curve: 20, although the mouse
    // is at about 70.
    QCOMPARE(wb()->infoPointTracer->position->coords(), QPointF(wb()->interaction()->mouseXPos, 20));
    sendMouse(plot(), QEvent::MouseMove, pixelOf(30, 22), Qt::NoButton, Qt::NoButton);
    // Read back instead of assuming 30 and 22, since the pixel rounding shifts both slightly.
    const double startKey = wb()->interaction()->mouseXPos;
    const double startValue = wb()->interaction()->mouseY1Pos;
    QTest::keyClick(plot(), Qt::Key_A);
    // An odd count means that an arrow has been started and waits for its end.
    QCOMPARE(wb()->arrows()->keyAPressCount, 1);
    QVERIFY(wb()->arrowPreviewItem->visible());

    // After it, the hover follows the other curves and the preview stretches to the mouse.
    sendMouse(plot(), QEvent::MouseMove, pixelOf(60, 25), Qt::NoButton, Qt::NoButton);
    // The mouse is at about 25, close to Si-1 at 20, and still Si-2 at 80 is hovered: an arrow in
    // progress cannot end on the rework curve.
    QCOMPARE(wb()->arrows()->hoveredCurveName, QStringLiteral("Si-2"));
    QCOMPARE(wb()->arrowPreviewItem->start->coords(), QPointF(startKey, startValue));
    // With the direction point on the start the preview is a straight line, like the finished item
    // in newItemPens().
    QCOMPARE(wb()->arrowPreviewItem->endDir->coords(), QPointF(startKey, startValue));
    QCOMPARE(wb()->arrowPreviewItem->end->coords(),
             QPointF(wb()->interaction()->mouseXPos, wb()->interaction()->mouseY1Pos));
    const double endKey = wb()->interaction()->mouseXPos;
    QTest::keyClick(plot(), Qt::Key_A);

    QCOMPARE(created.count(), 1);
    // The count runs on and is not reset after an arrow. Its parity tells the state: even means
    // that no arrow is open.
    QCOMPARE(wb()->arrows()->keyAPressCount, 2);
    QVERIFY(!wb()->arrowPreviewItem->visible());
    const ArrowList& list = wb()->arrows()->singleActionArrowList;
    QCOMPARE(list.count(), 1);
    const ArrowData* arrow = list.at(0);
    QCOMPARE(arrow->getStartKey(), startKey);
    QCOMPARE(arrow->getStartValue(), startValue);
    QCOMPARE(arrow->getEndKey(), endKey);
    QCOMPARE(arrow->getStartCurveName(), QStringLiteral("Si-1"));
    QCOMPARE(arrow->getEndCurveName(), QStringLiteral("Si-2"));
    QCOMPARE(arrow->getArrowCreator(), QStringLiteral("User"));
    QCOMPARE(arrow->getArrowSource(), QStringLiteral("Manually"));
    QCOMPARE(arrow->getCreatorColor(), QStringLiteral("#ff0000"));
    QCOMPARE(arrow->getMatchScore(), 1e20);
    QCOMPARE(arrow->getActionId(), 0);
    QVERIFY(arrow->isCreatedManually());
    QVERIFY(!arrow->isDeduped());
    QCOMPARE(itemOf(arrow)->pen().color(), QColor(255, 0, 0));
    wb()->setCloseWindowWarningEnabled(false);
}

// A second press over the curve the arrow started on is ignored altogether: it makes no arrow,
// does not raise the count and does not replace the start.
void TestArrowItems::keyAOverOneCurveMakesNone()
{
    setUpChart();
    enterArrowMode();
    QSignalSpy created(wb()->workbenchSignals(), &WorkbenchSignals::arrowCreated_byKeyA);
    pressA(30, 20, "Si-1");
    pressA(60, 20, "Si-1");
    QCOMPARE(created.count(), 0);
    QVERIFY(wb()->arrows()->singleActionArrowList.isEmpty());
    QCOMPARE(wb()->arrows()->keyAPressCount, 1);
    // The next press over another curve ends the arrow from the first press.
    pressA(70, 80, "Si-2");
    QCOMPARE(created.count(), 1);
    const ArrowData* arrow = wb()->arrows()->singleActionArrowList.at(0);
    // The start is 30 from the first press, not 60 from the ignored one.
    QCOMPARE(arrow->getStartKey(), 30.0);
    QCOMPARE(arrow->getEndKey(), 70.0);
    QCOMPARE(wb()->arrows()->keyAPressCount, 2);
}

// The hovered curves differ here, so it is the equal start and end points that prevent the arrow.
// Unlike a second press over the same curve, this one is counted and closes the pair.
void TestArrowItems::keyAAtOnePointEndsThePairWithoutArrow()
{
    setUpChart();
    enterArrowMode();
    QSignalSpy created(wb()->workbenchSignals(), &WorkbenchSignals::arrowCreated_byKeyA);
    pressA(30, 50, "Si-1");
    pressA(30, 50, "Si-2");
    QCOMPARE(created.count(), 0);
    QVERIFY(wb()->arrows()->singleActionArrowList.isEmpty());
    QCOMPARE(wb()->arrows()->keyAPressCount, 2);
    // The preview is hidden only when an arrow is made, so on this path it is still visible.
    QVERIFY(wb()->arrowPreviewItem->visible());
}

// Covers presses made before the window is entered as well as a press made after leaving it with
// an arrow half drawn.
void TestArrowItems::keysOutsideTheReworkWindowDoNothing()
{
    setUpChart();
    QSignalSpy created(wb()->workbenchSignals(), &WorkbenchSignals::arrowCreated_byKeyA);
    pressA(30, 20, "Si-1");
    pressA(60, 80, "Si-2");
    QCOMPARE(wb()->arrows()->keyAPressCount, 0);
    QCOMPARE(created.count(), 0);
    QVERIFY(!wb()->arrowPreviewItem->visible());
    // The count keeps its parity across windows.
    enterArrowMode();
    pressA(30, 20, "Si-1");
    // The window is left between the two presses. The press outside is not counted, so the count
    // stays at 1 and the arrow remains open.
    wb()->setReworkWindow_inUse(QString());
    pressA(60, 80, "Si-2");
    QCOMPARE(wb()->arrows()->keyAPressCount, 1);
    QVERIFY(wb()->arrows()->singleActionArrowList.isEmpty());
}

void TestArrowItems::rAndShiftRSignalOnlyInTheReworkWindow()
{
    setUpChart();
    wb()->show();
    wb()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wb()));
    QSignalSpy rewind(wb()->workbenchSignals(), &WorkbenchSignals::arrowRewind_byKeyR);
    QSignalSpy shiftRewind(wb()->workbenchSignals(),
                           &WorkbenchSignals::arrowShiftRewind_byKeyShiftR);
    // The same keys are sent before and after entering the mode, so the silence here is due to the
    // mode and not to keys that fail to arrive.
    QTest::keyClick(plot(), Qt::Key_R);
    QTest::keyClick(plot(), Qt::Key_R, Qt::ShiftModifier);
    QCOMPARE(rewind.count(), 0);
    QCOMPARE(shiftRewind.count(), 0);
    enterArrowMode();
    QTest::keyClick(plot(), Qt::Key_R);
    QCOMPARE(rewind.count(), 1);
    QCOMPARE(shiftRewind.count(), 0);
    QTest::keyClick(plot(), Qt::Key_R, Qt::ShiftModifier);
    // Shift+R must not set off the plain R signal as well, so its count stays at 1.
    QCOMPARE(rewind.count(), 1);
    QCOMPARE(shiftRewind.count(), 1);
    wb()->setCloseWindowWarningEnabled(false);
}

void TestArrowItems::deleteKeyRemovesSelectedArrows()
{
    setUpChart();
    wb()->show();
    wb()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wb()));
    ArrowData* kept = wb()->createArrowItem(10, 20, 50, 80);
    ArrowData* selected = wb()->createArrowItem(20, 20, 60, 80);
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<QCPItemCurve> selectedItem = itemOf(selected);
    QPointer<ArrowData> gone = selected;
    // The selection is set on the arrow data and not on the chart item.
    selected->setSelected(true);
    QTest::keyClick(plot(), Qt::Key_Delete);
    QCOMPARE(wb()->arrows()->singleActionArrowList.arrowList, QList<ArrowData*>{kept});
    QVERIFY(gone.isNull());
    QVERIFY(selectedItem.isNull());
    QVERIFY(itemOf(kept));
    wb()->setCloseWindowWarningEnabled(false);
}

// The parts run on one chart and build on each other: each deletion expects exactly the arrows
// that the one before has left.
void TestArrowItems::itemOperations()
{
    setUpChart();
    ArrowStore* store = wb()->arrows();
    ArrowData* user = wb()->createArrowItem(10, 20, 50, 80, false);
    user->setArrowCreator("User");
    user->setArrowMemo("first");
    ArrowData* qor = wb()->createArrowItem(20, 20, 60, 80, false);
    qor->setArrowCreator("Qor");
    // This arrow shares the memo with the first but has no creator set, so deleting by memo has to
    // remove both whatever their creator.
    ArrowData* memo = wb()->createArrowItem(30, 20, 70, 80, false);
    memo->setArrowMemo("first");

    wb()->setAllArrowItemsVisible(false);
    QVERIFY(!itemOf(user)->visible() && !itemOf(qor)->visible());
    wb()->setAllArrowItemsVisible(true);
    QVERIFY(itemOf(user)->visible());

    itemOf(qor)->setSelected(true);
    wb()->deSelectAllItems();
    QVERIFY(!itemOf(qor)->selected());

    wb()->deleteAllArrowItemsByCreator("Qor");
    QCOMPARE(store->singleActionArrowList.arrowList, (QList<ArrowData*>{user, memo}));
    wb()->deleteAllArrowItemsByArrowMemo("first");
    QVERIFY(store->singleActionArrowList.isEmpty());

    // Taking the items off leaves the arrows to whoever holds them.
    ArrowData* held = wb()->createArrowItem(40, 20, 80, 80, false);
    QPointer<QCPItemCurve> heldItem = itemOf(held);
    // Destroys the chart items and empties the list but keeps the ArrowData objects. Whoever still
    // holds one has to delete it, as this test does below.
    wb()->deleteAllArrowItems();
    QVERIFY(store->singleActionArrowList.isEmpty());
    QVERIFY(heldItem.isNull());
    QCOMPARE(held->getEndKey(), 80.0);
    delete held;

    // The start mark at the mouse, and its removal.
    wb()->interaction()->mouseXPos = 30;
    wb()->interaction()->mouseY1Pos = 40;
    wb()->createArrowStartAnchor();
    QPointer<QCPItemLine> anchor = store->arrowStartAnchor.data();
    QVERIFY(anchor);
    // The mark is a horizontal line of one unit to each side of the mouse: 30 - 1 to 30 + 1, at
    // the value 40.
    QCOMPARE(anchor->start->coords(), QPointF(29, 40));
    QCOMPARE(anchor->end->coords(), QPointF(31, 40));
    QCOMPARE(anchor->pen().width(), 4);
    wb()->deleteArrowStartAnchor();
    QVERIFY(anchor.isNull());

    wb()->setShowInfoPointVisible(true);
    QVERIFY(wb()->infoPointTracer->visible());
    wb()->setShowInfoPointVisible(false);
    QVERIFY(!wb()->infoPointTracer->visible());
}

// The arrows are made with start keys 50, 5 and 30, so ascending results cannot come from the
// order of creation. The one at 5 is left out because it has an MQW serial number.
void TestArrowItems::startAndEndKeysAscendWithoutMqw()
{
    setUpChart();
    wb()->createArrowItem(50, 20, 55, 80, false);
    ArrowData* mqw = wb()->createArrowItem(5, 20, 6, 80, false);
    mqw->setMqwSerialNum(1);
    wb()->createArrowItem(30, 20, 25, 80, false);
    QCOMPARE(wb()->getNormalArrowItems_startPos(), (QList<double>{30, 50}));
    QCOMPARE(wb()->getNormalArrowItems_endPos(), (QList<double>{25, 55}));
}

// The arrow's value of 50 lies on neither curve, so a moved end is told from one left alone. A
// null curve means that this end is not to be touched.
void TestArrowItems::stickyOnCurveLineMovesOnlyGivenEnds()
{
    setUpChart();
    ArrowData* arrow = wb()->createArrowItem(15, 50, 35, 50, false);
    // The start key 15 falls between the samples at 10 and 20, so no sample matches it exactly.
    wb()->haveArrowPointStickyOnCurveLine(arrow, m_si1, nullptr);
    QCOMPARE(arrow->getStartValue(), 20.0);
    QCOMPARE(arrow->getEndValue(), 50.0);
    // Si-2 moves to the right axis so that following the curve's axis makes a visible difference
    // for the end.
    m_si2->setValueAxis(plot()->yAxis2);
    wb()->haveArrowPointStickyOnCurveAxis(arrow, nullptr, m_si2);
    QCOMPARE(arrow->getEndValueAxis(), plot()->yAxis2);
    QCOMPARE(arrow->getStartValueAxis(), plot()->yAxis);
}

// The first level lies at 95 percent of the axis as drawn. On the linear axis that is 0.95 * 1000
// = 950. The logarithmic axis spans four decades, so it is 10^(0.95 * 4) = 10^3.8, about 6310.
void TestArrowItems::shortVersion_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("first");
    QTest::newRow("linear 0-1000") << false << 0.0 << 1000.0 << 950.0;
    QTest::newRow("log 1-10000") << true << 1.0 << 10000.0 << std::pow(10.0, 3.8);
}

void TestArrowItems::shortVersion()
{
    setUpChart();
    QFETCH(bool, log);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, first);
    plot()->yAxis->setScaleType(log ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    plot()->yAxis->setRange(lower, upper);
    m_si2->setValueAxis(plot()->yAxis2);
    QList<ArrowData*> arrows;
    // Ten arrows are more than there are levels, so the last three show what happens when the
    // levels run out.
    for (int i = 0; i < 10; ++i)
        arrows << wb()->createArrowItem(10 + i, 20, 40 + i, 80, false);
    // One end starts on the right axis. The short version must bring it back to the left one, or
    // the two ends would be drawn at different heights.
    arrows.first()->setEndAxes(plot()->xAxis, plot()->yAxis2);
    wb()->changeSingleActionArrowListToShortVersion();
    // Levels fall by 0.05 from 0.95 to 0.65, seven in all. The eighth arrow starts again at 0.95.
    const QList<double> levels{0.95, 0.90, 0.85, 0.80, 0.75, 0.70, 0.65, 0.95, 0.90, 0.85};
    QVERIFY(qAbs(arrows.first()->getStartValue() - first) < 1e-9 * first);
    for (int n = 0; n < 10; ++n) {
        const double height = wb()->get_rangePercent_yAxis(levels.at(n), plot()->yAxis);
        QCOMPARE(arrows.at(n)->getStartValue(), height);
        QCOMPARE(arrows.at(n)->getEndValue(), height);
        QCOMPARE(arrows.at(n)->getEndValueAxis(), plot()->yAxis);
        // Only heights and axes change; the start keys stay as created.
        QCOMPARE(arrows.at(n)->getStartKey(), 10.0 + n);
    }
}

void TestArrowItems::shortVersionNudgesEqualKeysAndStickyRestores()
{
    setUpChart();
    m_si2->setValueAxis(plot()->yAxis2);
    plot()->yAxis2->setRange(0, 100);
    ArrowData* arrow = wb()->createArrowItem(30, 20, 30, 80, false);
    arrow->setStartCurveName("Si-1");
    arrow->setEndCurveName("Si-2");
    ArrowData* lost = wb()->createArrowItem(40, 33, 50, 44, false);
    lost->setStartCurveName("B-9");
    wb()->changeSingleActionArrowListToShortVersion();
    // The short version puts both ends at one height, so equal keys would leave an arrow without
    // length. The end key is moved by 1e-9 to avoid that.
    QCOMPARE(arrow->getEndKey(), 30 + 1e-9);
    wb()->changeSingleActionArrowListToStickyVersion();
    QCOMPARE(arrow->getStartValue(), 20.0);
    QCOMPARE(arrow->getEndValue(), 80.0);
    QCOMPARE(arrow->getEndValueAxis(), plot()->yAxis2);
    // Going back to the curves restores values and axes but not the key, so the small shift
    // remains.
    QCOMPARE(arrow->getEndKey(), 30 + 1e-9);
    // An end whose curve is not on the chart stays where the short view put it.
    QCOMPARE(lost->getStartValue(), wb()->get_rangePercent_yAxis(0.90, plot()->yAxis));
}

// QTEST_MAIN creates the application object that widgets need. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestArrowItems)
#include "tst_arrowitems.moc"
