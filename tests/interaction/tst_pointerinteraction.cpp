// The chart's pointer and keys on a bare chart, without a main window: a
// shift drag of the selected curve with its undo note and the windows that
// follow it, a label clicked, dragged and let go, the drags that are
// refused, the move actions, the red point, the split line's field, an
// arrow-key nudge and the marker items.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "interaction/datapointeditor.h"
#include "interaction/dragfollower.h"
#include "interaction/interactionmodes.h"
#include "interaction/interactionstate.h"
#include "interaction/keymap.h"
#include "interaction/markeritems.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "interaction/referencelineset.h"
#include "interaction/splitline.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"
#include "support/chartfixtures.h"
#include "support/fakepointerhost.h"

namespace {

// An analysis window that follows drags: it counts what it is told.
class FollowingWindow : public DragFollower
{
public:
    // Drag steps and releases go into one count: two moves and a release make 3.
    int steps = 0;
    int dragPlace(DragMoment) const override { return 80; }
    void followDragStep() override { ++steps; }
    void followDragRelease(QMouseEvent*) override { ++steps; }
};

// Hands the event straight to the pointer's handler, past Qt's event delivery, so the chart need
// not be shown. Any type other than press or move is treated as a release.
void sendToPointer(PointerInteraction& pointer, QEvent::Type type, QPoint pixel,
                   Qt::MouseButton button)
{
    // On a release the button has already left the set of held buttons, so that set is empty; for
    // a press or move it holds the given button.
    QMouseEvent event(type, pixel, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        pointer.press(&event);
    else if (type == QEvent::MouseMove)
        pointer.move(&event);
    else
        pointer.release(&event);
}

} // namespace

// Each case starts from the same chart: axes 0 to 100 and 0 to 10, and one curve B-1, selected as
// a whole. The tests call the pointer's parts directly and read the results from the chart, its
// state and the lists that the fake host keeps.
class TestPointerInteraction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dragShiftsTheSelectedCurve();
    void aClickedLabelIsDraggedAndLetGo();
    void refusedDrags_data();
    void refusedDrags();
    void moveActionsShowTheirAxisLines_data();
    void moveActionsShowTheirAxisLines();
    void redPointStepsAndNudges();
    void splitLineWritesItsField_data();
    void splitLineWritesItsField();
    void arrowKeyNudgesTheSelectedCurves();
    void markerItems();

private:
    QPoint pixelOf(double key, double value) const;

    // The form's controls, on one window.
    std::unique_ptr<QWidget> m_window;
    // Points to controls made on m_window and is filled anew by init(), so it must not be used
    // once the window is gone.
    PointerControls m_controls;
    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<PointerInteraction> m_pointer;
    // Borrowed: the host belongs to m_pointer, so this is valid only as long as the pointer lives.
    FakePointerHost* m_host = nullptr;
    // Borrowed as well; the curve belongs to the chart.
    QCPGraph* m_b = nullptr;
};

void TestPointerInteraction::init()
{
    m_window = std::make_unique<QWidget>();
    m_controls = pointerControlsOn(m_window.get());

    // A laid-out chart, so that pixels have places.
    m_chart = std::make_unique<BareChart>();
    m_chart->plot->xAxis->setRange(0, 100);
    m_chart->plot->yAxis->setRange(0, 10);
    // The replot lays out the axis rectangle. Before that the conversions between coordinates and
    // pixels have no proper size to work with.
    m_chart->plot->replot();
    auto host = std::make_unique<FakePointerHost>(m_chart->plot.get());
    // The raw pointer has to be taken now, since the move below leaves the unique_ptr empty.
    m_host = host.get();
    m_pointer = std::make_unique<PointerInteraction>(
        m_chart->plot.get(), m_controls, cEngineer, *m_chart->state, *m_chart->curves,
        *m_chart->attributes, *m_chart->lines, *m_chart->undo, std::move(host));

    m_b = m_chart->curves->addGraph();
    m_b->setName(QStringLiteral("B-1"));
    // Every value is a tenth of its key, so the points lie on a straight line and are easy to tell
    // apart in the results.
    setGraphData(m_b, QVector<double>{10, 20, 30, 40, 50}, QVector<double>{1, 2, 3, 4, 5});
    selectWhole(m_b);
    m_host->legend = m_b;
}

void TestPointerInteraction::cleanup()
{
    // The pointer refers to the chart's stores and to the controls on the window, so it is
    // released before either of them.
    m_pointer.reset();
    m_chart.reset();
    m_window.reset();
}

// The cast cuts the position down to whole pixels, so converting back gives nearly but not exactly
// the key asked for. Tests that compare a distance therefore compute it from the pixels.
QPoint TestPointerInteraction::pixelOf(double key, double value) const
{
    return QPoint(int(m_chart->plot->xAxis->coordToPixel(key)),
                  int(m_chart->plot->yAxis->coordToPixel(value)));
}

void TestPointerInteraction::dragShiftsTheSelectedCurve()
{
    FollowingWindow range;
    m_host->rangeWindow = &range;
    m_pointer->modes().enterShiftMode();
    const QPoint from = pixelOf(30, 5);
    const QPoint to = pixelOf(40, 5);
    // About 10, but taken from the two whole pixels, because that is the way the mouse really
    // goes.
    const double dx =
        m_chart->plot->xAxis->pixelToCoord(to.x()) - m_chart->plot->xAxis->pixelToCoord(from.x());

    sendToPointer(*m_pointer, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // A stop halfway splits the drag into two steps. The steps must add up to dx once, and must
    // not leave a second undo note.
    sendToPointer(*m_pointer, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendToPointer(*m_pointer, QEvent::MouseMove, to, Qt::LeftButton);
    sendToPointer(*m_pointer, QEvent::MouseButtonRelease, to, Qt::LeftButton);

    const QVector<double> keys = keysOf(m_b);
    QCOMPARE(keys.size(), 5);
    // The shift is added in steps, so rounding can leave a tiny difference and a small tolerance
    // is allowed. The third point, for example, is expected at 30 + dx.
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY2(qAbs(keys[i] - (10 * (i + 1) + dx)) < 1e-9, qPrintable(pointsOf(m_b)));
    // Both ends of the drag share one y pixel, so nothing may move upwards or downwards.
    QCOMPARE(valuesOf(m_b), (QVector<double>{1, 2, 3, 4, 5}));
    // One undo note for the whole drag, from its first step.
    QCOMPARE(m_host->notes, QStringList{QStringLiteral("B-1  | before [Move] from 10")});
    // The window heard of both steps and of the release.
    QCOMPARE(range.steps, 3);
    QCOMPARE(m_host->magnifications, QStringList{QStringLiteral("0 0")});
    // The release clears the pressed flag and the step count, so that the next drag begins with a
    // first step again.
    QVERIFY(!m_chart->state->mousePressed);
    QCOMPARE(m_chart->state->dragStepCount, 0);
}

// A label clicked on the chart is selected as a whole and stops the view
// from dragging; a drag then moves it by the mouse's way, the curves stay,
// and a release on empty space lets it go.
void TestPointerInteraction::aClickedLabelIsDraggedAndLetGo()
{
    LabelManager labels(m_chart->plot.get());
    // The label manager lives only in this test and the host merely borrows it. The pointer is
    // torn down later, in cleanup(), so the host's pointer is set back to null at the end.
    m_host->labelManager = &labels;
    // With the curve deselected, the label is the only thing the drag has to move.
    m_b->setSelection(QCPDataSelection());
    TextLabel* label = labels.createTextLabel(QStringLiteral("Si"), QStringLiteral("editableTextLabel"));
    label->setCoords(30, 5);
    m_chart->plot->replot();

    const QPoint from = pixelOf(30, 5);
    QMouseEvent click(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    // The click alone must select the label and enter mCurveShift; no enterShiftMode() is called
    // here, unlike in the curve's drag.
    m_pointer->itemClicked(label->items().first(), &click);
    QVERIFY(label->isSelected());
    QCOMPARE(m_chart->state->currentMode, InteractionState::mCurveShift);
    // If range dragging stayed on, the chart's view would move along with the label.
    QVERIFY(!m_chart->plot->interactions().testFlag(QCP::iRangeDrag));

    const QPoint to = pixelOf(60, 8);
    sendToPointer(*m_pointer, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendToPointer(*m_pointer, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendToPointer(*m_pointer, QEvent::MouseMove, to, Qt::LeftButton);
    sendToPointer(*m_pointer, QEvent::MouseButtonRelease, to, Qt::LeftButton);
    // The label keeps its offset to the mouse: its old place plus the distance between the two
    // pixels, on each axis separately.
    QCOMPARE(label->getXPos(), 30 + m_chart->plot->xAxis->pixelToCoord(to.x()) -
                                   m_chart->plot->xAxis->pixelToCoord(from.x()));
    QCOMPARE(label->getYPos(), 5 + m_chart->plot->yAxis->pixelToCoord(to.y()) -
                                   m_chart->plot->yAxis->pixelToCoord(from.y()));
    QCOMPARE(keysOf(m_b), (QVector<double>{10, 20, 30, 40, 50}));
    QVERIFY(label->isSelected());

    // The label is now near (60, 8) and the curve ends at 50, so (90, 1) is empty space. The
    // drag's own release left the label selected; this one clears it and returns to mWindow.
    sendToPointer(*m_pointer, QEvent::MouseButtonPress, pixelOf(90, 1), Qt::LeftButton);
    sendToPointer(*m_pointer, QEvent::MouseButtonRelease, pixelOf(90, 1), Qt::LeftButton);
    QVERIFY(!label->isSelected());
    QCOMPARE(m_chart->state->currentMode, InteractionState::mWindow);
    m_host->labelManager = nullptr;
}

void TestPointerInteraction::refusedDrags_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("moveAction");
    QTest::addColumn<QString>("status");

    QTest::newRow("locked") << true << int(InteractionState::NoMoveAction)
                            << "You are in ''Locked Mode'', please unchecked ''Locked'' : )";
    // No lock is set in this row; the refusal comes from the left button being used while a
    // magnify action is checked.
    QTest::newRow("magnify action, left button")
        << false << int(InteractionState::MagnifyOnX)
        << "You are in ''Magnify Mode'', please use ''Right button'' : )";
}

void TestPointerInteraction::refusedDrags()
{
    QFETCH(bool, locked);
    QFETCH(int, moveAction);
    QFETCH(QString, status);

    m_pointer->modes().setLocked(locked);
    // NoMoveAction means that nothing is checked, so there is no action to switch on.
    if (moveAction != InteractionState::NoMoveAction)
        m_pointer->modes().setMoveAction(moveAction, true);
    m_pointer->modes().enterShiftMode();
    sendToPointer(*m_pointer, QEvent::MouseButtonPress, pixelOf(30, 5), Qt::LeftButton);
    // No release is sent. The cleared pressed flag at the end can therefore only come from the
    // refusal, and the single status shows that it was reported once.
    sendToPointer(*m_pointer, QEvent::MouseMove, pixelOf(45, 5), Qt::LeftButton);

    QCOMPARE(keysOf(m_b), (QVector<double>{10, 20, 30, 40, 50}));
    QCOMPARE(m_host->statuses, QStringList{status});
    // The refusal ends the drag as a release would.
    QVERIFY(!m_chart->state->mousePressed);
}

void TestPointerInteraction::moveActionsShowTheirAxisLines_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("xLine");
    QTest::addColumn<bool>("yLine");
    QTest::addColumn<int>("lockState");

    // Shift and magnify behave alike here: an action on x shows the x line and locks to
    // horizontal, one on y shows the Y1 line and locks to vertical.
    QTest::newRow("shift on x") << int(InteractionState::ShiftOnX) << true << false
                                << int(InteractionState::lockHorizontal);
    QTest::newRow("shift on y") << int(InteractionState::ShiftOnY) << false << true
                                << int(InteractionState::lockVertical);
    QTest::newRow("magnify on x") << int(InteractionState::MagnifyOnX) << true << false
                                  << int(InteractionState::lockHorizontal);
    QTest::newRow("magnify on y") << int(InteractionState::MagnifyOnY) << false << true
                                  << int(InteractionState::lockVertical);
}

void TestPointerInteraction::moveActionsShowTheirAxisLines()
{
    QFETCH(int, action);
    QFETCH(bool, xLine);
    QFETCH(bool, yLine);
    QFETCH(int, lockState);

    // Another action checked first: the key's action takes its place.
    m_pointer->modes().setMoveAction((action + 1) % 4, true);
    // The action checked just before is the next index, wrapping from 3 to 0, so it always differs
    // from this one. Choosing by key must uncheck it, as the loop below confirms for all four.
    m_pointer->modes().checkMoveActionByKey(action);

    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_controls.moveActions[i]->isChecked(), i == action);
    QCOMPARE(m_pointer->modes().isXAxisLineSelected(), xLine);
    QCOMPARE(m_pointer->modes().isY1AxisLineSelected(), yLine);
    QCOMPARE(m_chart->state->lockState, lockState);

    // Unchecking the last action must free the lock and take both axis lines away.
    m_pointer->modes().setMoveAction(action, false);
    QCOMPARE(m_chart->state->lockState, int(InteractionState::lockFree));
    QVERIFY(!m_pointer->modes().isXAxisLineSelected() &&
            !m_pointer->modes().isY1AxisLineSelected());
}

void TestPointerInteraction::redPointStepsAndNudges()
{
    DataPointEditor& editor = m_pointer->dataPoint();
    QVERIFY(editor.canEdit(m_b));
    // Key 25 lies midway between the points at 20 and 30, and the red point settles on 30.
    editor.enter(m_b, 25);
    QCOMPARE(m_chart->state->currentMode, int(InteractionState::mPoint));
    QCOMPARE(m_host->redPointTracer->graphKey(), 30.0);
    QVERIFY(!m_controls.mathOperation->isEnabled());

    // Moves to the next data point, not by a fixed distance in x.
    editor.stepRight();
    QCOMPARE(m_host->redPointTracer->graphKey(), 40.0);
    // One step is 1/200 of the visible value range.
    editor.stepUp();
    // The value axis spans 10, so one step is 10 / 200 = 0.05 and the fourth point goes from 4 to
    // 4.05.
    QCOMPARE(valuesOf(m_b).value(3), 4.05);
    QCOMPARE(m_host->notes, QStringList{QStringLiteral("B-1 | before [Modify Red Point]: Key_Up")});

    // Locked, the red point stays where it is.
    m_pointer->modes().setLocked(true);
    // A refused step must not leave an undo note either, so the number of notes stays at 1.
    editor.stepDown();
    QCOMPARE(valuesOf(m_b).value(3), 4.05);
    QCOMPARE(m_host->notes.size(), 1);

    // Hiding also detaches the tracer from its curve, so that it keeps no pointer to a curve that
    // may be removed later.
    editor.hide();
    QVERIFY(!m_host->redPointTracer->visible());
    QCOMPARE(m_host->redPointTracer->graph(), nullptr);
}

void TestPointerInteraction::splitLineWritesItsField_data()
{
    QTest::addColumn<bool>("logX");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("position");

    // The line starts at the centre of the visible range, here (0 + 100) / 2 = 50.
    QTest::newRow("linear x") << false << "50" << 50.0;
    // The field holds log10 x; the centre of 1 ... 10000 is 100.
    QTest::newRow("logarithmic x") << true << "2" << 100.0;
}

void TestPointerInteraction::splitLineWritesItsField()
{
    QFETCH(bool, logX);
    QFETCH(QString, field);
    QFETCH(double, position);

    if (logX) {
        m_chart->plot->xAxis->setScaleType(QCPAxis::stLogarithmic);
        // The range from init() starts at 0, which a logarithmic axis cannot show, so it is
        // replaced here. The new centre is sqrt(1 * 10000) = 100.
        m_chart->plot->xAxis->setRange(1, 10000);
    }
    SplitLine& split = m_pointer->splitLine();
    m_controls.splitLine->setChecked(true);
    split.setShown(true);
    QVERIFY(m_chart->lines->splitLine());
    QCOMPARE(m_controls.splitField->text(), field);
    // Reads the field's text back into an x position, so on the logarithmic axis "2" gives 10^2 =
    // 100.
    QCOMPARE(split.fieldPosition(), position);
    QCOMPARE(keysOf(m_chart->lines->splitLine()).value(0), position);

    // Unchecked by the user's way, with nothing selected.
    m_b->setSelection(QCPDataSelection());
    // Set by hand, like the empty legend below, so that the return to mWindow and to B-1 can be
    // seen as the work of uncheck().
    m_chart->state->currentMode = InteractionState::mCurveShift;
    m_host->legend = nullptr;
    split.uncheck();
    QVERIFY(!m_chart->lines->splitLine());
    QVERIFY(!m_controls.splitLine->isChecked());
    QCOMPARE(m_chart->state->currentMode, int(InteractionState::mWindow));
    QCOMPARE(m_host->legend, m_b);
}

void TestPointerInteraction::arrowKeyNudgesTheSelectedCurves()
{
    KeyMap& keys = m_pointer->keys();
    // Without a shift action the keys leave curves alone.
    keys.nudge(NudgeRules::Right);
    QVERIFY(m_host->keyShifts.isEmpty());

    m_pointer->modes().setMoveAction(InteractionState::ShiftOnX, true);
    keys.nudge(NudgeRules::Right);
    keys.nudge(NudgeRules::BigLeft);
    // The curve itself is not checked; the host only records the shifts. To the right is handed on
    // as a negative number and to the left as a positive one.
    QCOMPARE(m_host->keyShifts, (QList<double>{-0.25, 10}));
}

void TestPointerInteraction::markerItems()
{
    MarkerItems& markers = m_pointer->markers();
    // White means the curve's own pen, so a colour other than white shows that it was looked up.
    m_b->setPen(QPen(Qt::darkGreen));
    const int items = m_chart->plot->itemCount();
    QCPItemTracer* marker = markers.marker(20, m_b, Qt::white, QString());
    QVERIFY(marker);
    QCOMPARE(marker->pen().color(), QColor(Qt::darkGreen));
    QVERIFY(!marker->interpolating());
    QCOMPARE(m_chart->plot->itemCount(), items + 1);
    QCOMPARE(markers.marker(20, nullptr, Qt::white, QString()), nullptr);

    QCPItemLine* line = markers.line(10, 1, 50, 5, m_b);
    QCOMPARE(line->start->coords(), QPointF(10, 1));
    // The marker is deleted here, yet its old address is passed to remove() again below. That
    // works only if remove() looks the address up among the chart's items before reading through
    // it.
    markers.remove(marker);
    markers.remove(line);
    QCOMPARE(m_chart->plot->itemCount(), items);
    // An item the chart no longer holds is left alone.
    markers.remove(marker);
    // Two items made and two removed give four redraws. The call with a null curve and the
    // repeated removal must not cause one.
    QCOMPARE(m_host->redraws, 4);
}

QTEST_MAIN(TestPointerInteraction)
#include "tst_pointerinteraction.moc"
