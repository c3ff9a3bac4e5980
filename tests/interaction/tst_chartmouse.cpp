// The chart's drags with hand-made mouse events, one per step, on a chart of
// linear x 0-1000 and logarithmic Y1 1e15-1e21 holding B-1 (keys 10...50,
// values 1e18...5e18): shift and magnify of the selected curves, the
// refusals, the status text and hover marker, labels that follow a drag, and
// the order in which windows, labels and offset curves hear of it.
#include <QTest>
#include <QThreadPool>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "analysis/thicknesslabelwindow.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "chart/chartaxes.h"
#include "interaction/interactionstate.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/junctiondepthwindow.h"
#include "statistics/rangeanalysiswindow.h"
#include "statistics/slopelabelwindow.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/testenvironment.h"

// QTest::addColumn and QFETCH carry their values through the meta-type system, so the edition
// column of dragAndReleaseOrder() needs this declaration.
Q_DECLARE_METATYPE(UserCharacter)

namespace {
// makeChart() gives B-1 these points, and the tests compare against the same two vectors
// afterwards, so they also stand for "nothing moved".
const QVector<double> bKeys{10, 20, 30, 40, 50};
const QVector<double> bValues{1e18, 2e18, 3e18, 4e18, 5e18};

// What the recording companions were told, in order.
QStringList g_calls;
// The selected label, and where it stood at the press.
TextLabel* g_label = nullptr;
// A plain x coordinate, which must match the place given to the label before the press, because
// labelState() compares the two exactly.
double g_labelStartX = 0;

// The recording classes below all write through here, so one list shows the order of calls across
// different windows and the offset curves.
void note(const QString& call)
{
    g_calls << call;
}

// Whether the label had already followed the drag when a companion was told.
QString labelState()
{
    // Without a label the answer is "label still", so a test that sets no g_label can still use
    // the recorders. One pixel of horizontal drag is enough to turn it to "label moved"; a purely
    // vertical drag would not be seen, since the key alone is compared.
    return g_label && g_label->getTextItem()->position->key() != g_labelStartX ? QStringLiteral("label moved")
                                                                               : QStringLiteral("label still");
}

// One recording stand-in per registry slot; each answers the calls the chart
// makes of that window.
class RecordingVcselCorrection : public PcorVcselAnalysisWindow
{
    Q_OBJECT
public:
    using PcorVcselAnalysisWindow::PcorVcselAnalysisWindow;
public slots:
    // The letter at the end of a note tells which slot was called: B for
    // renewBoundariesInput_byMouseDragging, E for emitRenewBoundariesInputSignal_byMouseDragging,
    // L for renewRealTimeResultLabel. The real work of the window is not done, as the base class
    // is not called.
    void renewBoundariesInput_byMouseDragging() { note("vcsel correction B"); }
};

class RecordingVcselConcentration : public VcselAlConcentrationCalibrationAnalysisWindow
{
    Q_OBJECT
public:
    using VcselAlConcentrationCalibrationAnalysisWindow::VcselAlConcentrationCalibrationAnalysisWindow;
public slots:
    void renewBoundariesInput_byMouseDragging() { note("vcsel concentration B"); }
};

class RecordingVcselDepth : public VcselAlDepthCalibrationAnalysisWindow
{
    Q_OBJECT
public:
    using VcselAlDepthCalibrationAnalysisWindow::VcselAlDepthCalibrationAnalysisWindow;
public slots:
    void renewBoundariesInput_byMouseDragging() { note("vcsel depth B"); }
};

class RecordingRsf : public RSFQuantificationCalibrationAnalysisWindow
{
    Q_OBJECT
public:
    using RSFQuantificationCalibrationAnalysisWindow::RSFQuantificationCalibrationAnalysisWindow;
public slots:
    void renewBoundariesInput_byMouseDragging() { note("rsf B"); }
};

class RecordingConcentrationX : public AdjustElementConcentration_xAxis_AnalysisWindow
{
    Q_OBJECT
public:
    using AdjustElementConcentration_xAxis_AnalysisWindow::AdjustElementConcentration_xAxis_AnalysisWindow;
public slots:
    // In spite of its name this one emits nothing; it leaves its mark in the list and returns.
    void emitRenewBoundariesInputSignal_byMouseDragging() { note("concentration x E"); }
};

class RecordingConcentrationY : public AdjustElementConcentration_yAxis_AnalysisWindow
{
    Q_OBJECT
public:
    using AdjustElementConcentration_yAxis_AnalysisWindow::AdjustElementConcentration_yAxis_AnalysisWindow;
public slots:
    void emitRenewBoundariesInputSignal_byMouseDragging() { note("concentration y E"); }
};

class RecordingFourElement : public FourYuanAnalysisWindow
{
    Q_OBJECT
public:
    using FourYuanAnalysisWindow::FourYuanAnalysisWindow;
public slots:
    void emitRenewBoundariesInputSignal_byMouseDragging() { note("four element E"); }
};

class RecordingRange : public RangeAnalysisWindow
{
    Q_OBJECT
public:
    // The base class takes a second argument besides the host, which is left empty here, so the
    // constructor is written out where the classes above inherit theirs.
    explicit RecordingRange(VorlixWorkbench* w) : RangeAnalysisWindow(w->analysisHost(), {}) {}
public slots:
    void renewBoundariesInput_byMouseDragging() { note("range B"); }
};

class RecordingDose : public DoseAnalysisWindow
{
    Q_OBJECT
public:
    explicit RecordingDose(VorlixWorkbench* w) : DoseAnalysisWindow(w->analysisHost(), {}) {}
public slots:
    void renewBoundariesInput_byMouseDragging() { note("dose B"); }
    // Recorded apart from the boundaries so that the expected lists can demand the order:
    // boundaries first, then the result worked out from them.
    void renewRealTimeDoseResult() { note("dose result"); }
};

class RecordingThickness : public ThicknessLabelWindow
{
    Q_OBJECT
public:
    explicit RecordingThickness(VorlixWorkbench* w) : ThicknessLabelWindow(w->analysisHost()) {}
public slots:
    void renewBoundariesInput_byMouseDragging() { note("thickness B"); }
};

class RecordingDecayLength : public SlopeLabelWindow
{
    Q_OBJECT
public:
    explicit RecordingDecayLength(VorlixWorkbench* w) : SlopeLabelWindow(w->analysisHost()) {}
public slots:
    void renewBoundariesInput_byMouseDragging() { note("decay length B"); }
    void renewRealTimeResultLabel() { note("decay length L"); }
};

class RecordingJunction : public JunctionDepthWindow
{
    Q_OBJECT
public:
    explicit RecordingJunction(VorlixWorkbench* w) : JunctionDepthWindow(w->analysisHost()) {}
public slots:
    // Carries the label's state because this call comes on both occasions with a different answer:
    // "label still" during a step, where windows hear first, and "label moved" at the release.
    void renewConcentrationInput_byConcentrationLine() { note("junction concentration, " + labelState()); }
    void concentrationInput_editingFinished() { note("junction editing finished"); }
    void selectJunctionPoint_byMouse(QMouseEvent* event)
    {
        // The flag is written as a number: 1 for a release event, 0 for any other type. The
        // expected lists hold "junction point 1" for the release and no junction point for a move.
        note(QStringLiteral("junction point %1").arg(event->type() == QEvent::MouseButtonRelease));
    }
};

class RecordingOffsetCurves : public OffsetCurveManager
{
public:
    // Notes the label's state to show the other side of the order: when a single offset curve is
    // told, the label has already followed the step.
    void renewSingleOffsetCurve_byMouseDragging(QString name) override
    {
        note(QStringLiteral("offset curve of '%1', ").arg(name) + labelState());
    }
    void renewAllOffsetCurves_byMouseDragging() override { note(QStringLiteral("all offset curves")); }
};

// Offset curves that change the dragged curve while a step is under way, as
// an offset curve rebuilding its parts does.
class ChangingOffsetCurves : public OffsetCurveManager
{
public:
    // May stay empty, in which case the call below does nothing. It is set after the object is
    // installed, since the change needs curves that are added later.
    std::function<void()> change;
    void renewSingleOffsetCurve_byMouseDragging(QString) override
    {
        if (change)
            change();
    }
};

// Offset curves none of which is checked in the offset manager.
class UncheckedOffsetCurves : public OffsetCurveManager
{
public:
    // Answers no for every name, so that a drag of any curve meets the refusal while the offset
    // manager is shown.
    bool isOffsetCurveSelected(QString) const override { return false; }
};

// The expected keys after a shift on the linear x axis: {10, 20} with dx = 3 gives {13, 23}. The
// input is left as it was.
QVector<double> shifted(const QVector<double>& keys, double dx)
{
    QVector<double> out;
    for (double k : keys)
        out << k + dx;
    return out;
}

// Keys stretched about k0.
QVector<double> keysTimes(const QVector<double>& keys, double k0, double ratio)
{
    // The pivot k0 itself stays where it is. With k0 = 5 and ratio 1.2, the key 10 becomes 5 + 5 *
    // 1.2 = 11; with a negative ratio the keys come out in falling order, and the caller has to
    // turn them round.
    QVector<double> out;
    for (double k : keys)
        out << k0 + (k - k0) * ratio;
    return out;
}

// The tolerance is relative, one part in 1e9 of the larger magnitude, so the same test serves keys
// near 10 and values near 1e18, where a difference of 1e9 still passes. Two zeros are equal, while
// a zero never matches a number other than zero.
bool allNear(const QVector<double>& a, const QVector<double>& b)
{
    // Checked first, both because a lost or added point is a failure and because the loop reads b
    // up to the length of a.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-9 * std::max(std::abs(a[i]), std::abs(b[i])))
            return false;
    return true;
}
} // namespace

// Each test builds its own chart with makeChart(), mostly followed by selectB(), then sends events
// to the plot and compares the curve's points with values worked out from the pixels used.
// Expected places come from pixelToCoord() of the very pixels sent, so rounding to whole pixels
// does not enter the comparison.
class TestChartMouse : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init() and cleanup() around each test function and around each data row of it,
    // so rows share no chart.
    void init();
    void cleanup();

    void shiftAddsThePixelDifference();
    void wrongButton_data();
    void wrongButton();
    void lockedChartMovesNothing();
    void magnifyAboutThePreviousPiece_data();
    void magnifyAboutThePreviousPiece();
    void emptyLegendClickedCurveGivesANoteWithoutName();
    void undoBringsBackThePointsBeforeTheDrag();
    void longCurvesKeepTheirPointsThroughDragsAndUndo();
    void magnifyThroughZeroReordersTheKeys();
    void rightDragOpensNoMenu();
    void antiNegativeBandHoldsTheCurve();
    void protectedCurveStaysAndDoesNotCount();
    void curveUncheckedInTheOffsetManagerStays();
    void companionChangesTheCurveDuringAStep_data();
    void companionChangesTheCurveDuringAStep();
    void statusText_data();
    void statusText();
    void hoverMarkerOnTheWorkingCurve();
    void hoverMarkerHiddenWhileAToolWindowIsOpen_data();
    void hoverMarkerHiddenWhileAToolWindowIsOpen();
    void curvesAndLabelsComeBackToThePress();
    void dragAndReleaseOrder_data();
    void dragAndReleaseOrder();

private:
    // A shown main window with the fixture chart.
    void makeChart(UserCharacter edition);
    // B-1 selected and legend-clicked, the chart unlocked.
    void selectB();
    QPoint pixelOf(double x, double y1) const;
    TessalinePlot* plot() const { return m_wb->window->ui->customPlot; }
    VorlixWorkbench* wb() const { return m_wb->window; }

    // Declared before m_wb so that on destruction the workbench, being the later member, goes
    // first, the same order as in cleanup().
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    // Not owned: the graph belongs to the plot. An undo or a removal may end its life, so the
    // tests that do either look the curve up again by name.
    QCPGraph* m_b = nullptr;
};

void TestChartMouse::init()
{
    m_env.reset(new TestEnvironment);
    // The recorder's globals outlive a test object's rows, so they are emptied here; a label
    // pointer left from an earlier row would refer to a destroyed chart.
    g_calls.clear();
    g_label = nullptr;
}

void TestChartMouse::cleanup()
{
    // The workbench was made inside the environment and has to be gone before it.
    m_wb.reset();
    m_env.reset();
}

void TestChartMouse::makeChart(UserCharacter edition)
{
    m_wb.reset(new TestWorkbench(edition));
    wb()->resize(1200, 800);
    wb()->show();
    // Pixels and coordinates are converted by the size of the axis rectangle, so the window has to
    // be really shown at its size before any test asks for a pixel.
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    m_b = addCurve(wb(), QStringLiteral("B-1"), bKeys, bValues, QColor(0, 0, 255));
    wb()->setXRange(0, 1000);
    wb()->setY1Range(1e15, 1e21);
    // The plot lays out its axis rectangles during a replot; without it pixelOf() could convert
    // with the layout from before the new ranges.
    plot()->replot();
}

void TestChartMouse::selectB()
{
    // Also takes the lock off, so a test of the locked chart has to lock it after this call and
    // not before.
    wb()->setAdvancedLockerChecked(false);
    wb()->legendClickedGraph = m_b;
    wb()->setCurveSelected(m_b, true);
    // Called by hand once the selection is complete. Tests that select a further curve after
    // selectB() call it again for the same reason.
    wb()->selectionChanged();
}

QPoint TestChartMouse::pixelOf(double x, double y1) const
{
    // Rounding to a whole pixel means the press lies near the wanted coordinate and not exactly on
    // it: asking for x = 300 may give a pixel at 299.6 or 300.4.
    return QPoint(qRound(plot()->xAxis->coordToPixel(x)), qRound(plot()->yAxis->coordToPixel(y1)));
}

void TestChartMouse::shiftAddsThePixelDifference()
{
    makeChart(cEngineer);
    selectB();
    // Both axes free, no move action: a left drag shifts.
    wb()->setLockState_to_XYFree();
    QCOMPARE(wb()->interaction()->currentMode, int(InteractionState::mCurveShift));
    // The stack already has entries from building the chart; mid() from this count leaves those
    // added by the drag.
    const int notesBefore = stackNotes(wb()).size();
    const QPoint from = pixelOf(300, 1e18);
    // Several uneven steps instead of one, so that an error which adds up from step to step would
    // show in the end position.
    const QVector<QPoint> path{from, from + QPoint(7, 0), from + QPoint(31, 0), from + QPoint(60, 0)};
    dragThrough(plot(), path);

    // Worked out from the first and last pixel alone: whatever the steps between, the whole shift
    // has to equal the distance between press and release.
    const double dx = plot()->xAxis->pixelToCoord(path.last().x()) - plot()->xAxis->pixelToCoord(from.x());
    QVERIFY(allNear(keysOf(m_b), shifted(bKeys, dx)));
    // The mouse kept its height: the values are exactly as they were.
    QCOMPARE(valuesOf(m_b), bValues);
    // One entry for the whole drag, not one per step. The 10 at its end is the first key of B-1
    // before it moved.
    QCOMPARE(stackNotes(wb()).mid(notesBefore), QStringList{QStringLiteral("B-1  | before [Move] from 10")});
    // The release has to leave a clean state, with no button held and no steps counted, or the
    // next drag would start as the continuation of this one.
    QVERIFY(!wb()->interaction()->mousePressed);
    QCOMPARE(wb()->interaction()->dragStepCount, 0);
}

void TestChartMouse::wrongButton_data()
{
    QTest::addColumn<bool>("magnifyAction");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    // Each row pairs an action with the button that belongs to the other one, and expects the
    // message that names the right button.
    QTest::newRow("left button, magnify action")
        << true << int(Qt::LeftButton)
        << "You are in ''Magnify Mode'', please use ''Right button'' : )";
    QTest::newRow("right button, shift action")
        << false << int(Qt::RightButton) << "You are in ''Shift Mode'', please use ''Left button'' : )";
}

void TestChartMouse::wrongButton()
{
    QFETCH(bool, magnifyAction);
    QFETCH(int, button);
    QFETCH(QString, message);
    makeChart(cCustomer);
    selectB();
    if (magnifyAction)
        wb()->can_be_magnified_on_X_ShortCut_Pressed();
    else
        wb()->can_be_shifted_on_X_ShortCut_Pressed();
    const QPoint from = pixelOf(300, 1e18);
    // The column holds an int, because the button enum is not declared as a meta type here, so it
    // is turned back into the enum.
    const auto b = Qt::MouseButton(button);
    // A press names its button both as the one that changed and among those held. A move has no
    // changed button and only held ones, and a release has the changed one but none held. The
    // events follow Qt's own scheme, as the chart may look at either.
    sendMouse(plot(), QEvent::MouseButtonPress, from, b, b);
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(30, 0), Qt::NoButton, b);
    QCOMPARE(wb()->statusBar()->currentMessage(), message);
    // The refusal ended the drag: further steps move nothing either.
    QVERIFY(!wb()->interaction()->mousePressed);
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(60, 0), Qt::NoButton, b);
    sendMouse(plot(), QEvent::MouseButtonRelease, from + QPoint(60, 0), b, Qt::NoButton);
    QCOMPARE(keysOf(m_b), bKeys);
    QCOMPARE(valuesOf(m_b), bValues);
    // The reason outlasts the mouse's next moves, whose position the status
    // bar shows beside it.
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(70, 5), Qt::NoButton, Qt::NoButton);
    QCOMPARE(wb()->statusBar()->currentMessage(), message);
    // While a status bar shows a temporary message, Qt hides the ordinary widgets in it. This
    // checks that the position label is not among those hidden, so the reason and the position can
    // be read together.
    QVERIFY(wb()->ui->label_mousePosition->isVisibleTo(wb()->statusBar()));
    // Only the end of the text is compared, the pixel of the move just sent; statusText() looks at
    // the coordinates in front of it.
    QVERIFY(wb()->ui->label_mousePosition->text().endsWith(
        QStringLiteral("Px: %1, Py: %2").arg(from.x() + 70).arg(from.y() + 5)));
}

void TestChartMouse::lockedChartMovesNothing()
{
    makeChart(cEngineer);
    selectB();
    // Has to follow selectB(), which unlocks the chart.
    wb()->setAdvancedLockerChecked(true);
    wb()->setLockState_to_XYFree();
    const int notesBefore = stackNotes(wb()).size();
    const QPoint from = pixelOf(300, 1e18);
    sendMouse(plot(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Moves on both axes, so that a lock holding just one of them would be noticed.
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(40, -40), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(wb()->statusBar()->currentMessage(),
             QStringLiteral("You are in ''Locked Mode'', please unchecked ''Locked'' : )"));
    sendMouse(plot(), QEvent::MouseButtonRelease, from + QPoint(40, -40), Qt::LeftButton, Qt::NoButton);
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(50, -30), Qt::NoButton, Qt::NoButton);
    QCOMPARE(wb()->statusBar()->currentMessage(),
             QStringLiteral("You are in ''Locked Mode'', please unchecked ''Locked'' : )"));
    QCOMPARE(keysOf(m_b), bKeys);
    QCOMPARE(valuesOf(m_b), bValues);
    // A refused drag must not leave an entry on the undo stack, or an undo would appear to do
    // nothing.
    QCOMPARE(stackNotes(wb()).size(), notesBefore);
}

void TestChartMouse::magnifyAboutThePreviousPiece_data()
{
    QTest::addColumn<bool>("splitPiece");
    QTest::addColumn<double>("k0");
    QTest::newRow("whole curve") << false << 0.0;
    // The right piece of a split turns about the last key of the left one.
    QTest::newRow("right piece") << true << 5.0;
}

void TestChartMouse::magnifyAboutThePreviousPiece()
{
    QFETCH(bool, splitPiece);
    QFETCH(double, k0);
    makeChart(cEngineer);
    if (splitPiece) {
        // The names pair the two pieces: the same stem with `L for the left and `R for the right.
        // The last key of this left piece, 5, is the pivot expected for the right one.
        addCurve(wb(), QStringLiteral("B-1`L"), {1, 3, 5}, {1e17, 2e17, 3e17});
        m_b->setName(QStringLiteral("B-1`R"));
    }
    selectB();
    // Checks the pivot by itself first, so that a wrong one is reported here and not as a set of
    // wrong keys after the drag.
    QCOMPARE(wb()->getPreviousCurveLastKey(m_b), k0);
    // "Magify on X": a right drag stretches x only.
    wb()->can_be_magnified_on_X_ShortCut_Pressed();
    // Put together before the drag, because the entry tells the magnification from which the drag
    // started, and the drag may change what getMagnify_X() returns.
    const QString expectedNote =
        m_b->name() + " | before [Magnify] from " + QString::number(wb()->getMagnify_X(m_b), 'g');
    const int notesBefore = stackNotes(wb()).size();
    const QPoint from = pixelOf(200, 1e18);
    // The steps in between wander up and down on purpose; with x alone free, the values still have
    // to be equal at the end.
    const QVector<QPoint> path{from, from + QPoint(20, 10), from + QPoint(50, -10), from + QPoint(80, 0)};
    dragThrough(plot(), path, Qt::RightButton);

    // The factor is the ratio of the mouse's x coordinates measured from 0, also for the right
    // piece; the pivot k0 enters only when the keys are stretched. From 200 to 260 the factor is
    // 1.3: the key 10 becomes 13 about 0, but 11.5 about 5.
    const double ratio = plot()->xAxis->pixelToCoord(path.last().x()) / plot()->xAxis->pixelToCoord(from.x());
    QVERIFY(allNear(keysOf(m_b), keysTimes(bKeys, k0, ratio)));
    QCOMPARE(valuesOf(m_b), bValues);
    QCOMPARE(stackNotes(wb()).mid(notesBefore), QStringList{expectedNote});
}

void TestChartMouse::emptyLegendClickedCurveGivesANoteWithoutName()
{
    makeChart(cEngineer);
    selectB();
    wb()->setLockState_to_XYFree();
    // The legend-clicked curve and the selected curve now differ. The entry on the stack is
    // written from the former, which has no points, while the drag moves the latter.
    wb()->legendClickedGraph = addCurve(wb(), QStringLiteral("Empty-1"), {}, {});
    const int notesBefore = stackNotes(wb()).size();
    drag(plot(), pixelOf(300, 1e18), pixelOf(300, 1e18) + QPoint(30, 0), 2);
    // Both the name and the first key are left blank, which leaves the two spaces before the bar
    // and the one after "from".
    QCOMPARE(stackNotes(wb()).mid(notesBefore), QStringList{QStringLiteral("  | before [Move] from ")});
    QVERIFY(keysOf(m_b) != bKeys);
}

void TestChartMouse::undoBringsBackThePointsBeforeTheDrag()
{
    makeChart(cEngineer);
    selectB();
    wb()->setLockState_to_XYFree();
    const QPoint from = pixelOf(300, 1e18);
    // Goes across and upwards, so that keys and values both change and both have to be brought
    // back.
    drag(plot(), from, from + QPoint(40, -30), 3);
    const QVector<double> firstKeys = keysOf(m_b);
    const QVector<double> firstValues = valuesOf(m_b);
    QVERIFY(!allNear(firstKeys, bKeys) && !allNear(firstValues, bValues));
    // Starts from the same pixel as the first drag although the curve has moved since: the shift
    // depends on the mouse's way, not on where the curve lies.
    drag(plot(), from, from + QPoint(-25, 15), 2);
    QVERIFY(!allNear(keysOf(m_b), firstKeys));

    // The drags moved the points in place; each snapshot still holds the
    // points from before its drag.
    wb()->z_stackUndo();
    // Looked up by name after each undo, since bringing back a snapshot may replace the graph that
    // m_b points to.
    QCPGraph* b = wb()->findGraph(QStringLiteral("B-1"));
    QVERIFY(b);
    // Exact equality and not allNear(): a snapshot gives back stored numbers, so no rounding is
    // allowed for.
    QCOMPARE(keysOf(b), firstKeys);
    QCOMPARE(valuesOf(b), firstValues);
    wb()->z_stackUndo();
    b = wb()->findGraph(QStringLiteral("B-1"));
    QVERIFY(b);
    QCOMPARE(keysOf(b), bKeys);
    QCOMPARE(valuesOf(b), bValues);
}

// Curves long enough that the memory for the next drag's first step is made
// ready on helper threads after each release, while the next drag already
// writes there: every drag and every undo gives exact points.
void TestChartMouse::longCurvesKeepTheirPointsThroughDragsAndUndo()
{
    makeChart(cEngineer);
    const int n = 200000;
    QVector<double> keys(n), values(n);
    for (int i = 0; i < n; ++i) {
        // The keys run from 100 to just under 800 in rising order and the values stay between 1e17
        // and 3e17, so the curves lie inside the chart's ranges.
        keys[i] = 100 + 700.0 * i / n;
        values[i] = 1e17 * (2 + std::sin(i * 0.001));
    }
    QList<QCPGraph*> longCurves;
    for (int c = 0; c < 3; ++c) {
        // All three get the same points, so after each drag they have to agree with each other
        // exactly, and the first can stand for all of them.
        longCurves << addCurve(wb(), QStringLiteral("L%1-1").arg(c), keys, values);
        wb()->setCurveSelected(longCurves.last(), true);
    }
    wb()->setAdvancedLockerChecked(false);
    wb()->legendClickedGraph = longCurves.first();
    wb()->selectionChanged();
    wb()->setLockState_to_XYFree();

    const QPoint from = pixelOf(300, 1e18);
    QVector<QVector<double>> keysAfter, valuesAfter;
    for (const QPoint& by : {QPoint(40, -30), QPoint(-25, 15), QPoint(10, 20)}) {
        // The drags follow one another without waiting for the helper threads, which is the
        // overlap this test is after.
        drag(plot(), from, from + by, 3);
        keysAfter << keysOf(longCurves.first());
        valuesAfter << valuesOf(longCurves.first());
        for (QCPGraph* curve : longCurves) {
            QCOMPARE(keysOf(curve), keysAfter.last());
            QCOMPARE(valuesOf(curve), valuesAfter.last());
        }
    }
    // Makes sure the drags really moved something; otherwise the comparisons after the undos would
    // hold for curves that never changed.
    QVERIFY(!allNear(keysAfter.at(0), keys) && !allNear(keysAfter.at(1), keysAfter.at(0)));
    // The undos below start with the helper threads idle.
    QThreadPool::globalInstance()->waitForDone();

    // Three drags take three undos. The first gives the state after the second drag (index 1), the
    // next that after the first drag (index 0), and the last, at -1, the points as they were
    // created.
    for (int undo = 1; undo >= -1; --undo) {
        wb()->z_stackUndo();
        for (int c = 0; c < 3; ++c) {
            const QCPGraph* curve = wb()->findGraph(QStringLiteral("L%1-1").arg(c));
            QVERIFY(curve);
            QCOMPARE(keysOf(curve), undo >= 0 ? keysAfter.at(undo) : keys);
            QCOMPARE(valuesOf(curve), undo >= 0 ? valuesAfter.at(undo) : values);
        }
    }
}

void TestChartMouse::magnifyThroughZeroReordersTheKeys()
{
    makeChart(cEngineer);
    // The range has to reach below 0, so that x = -100 has a pixel inside the chart to drag to.
    wb()->setXRange(-500, 1000);
    plot()->replot();
    selectB();
    wb()->can_be_magnified_on_X_ShortCut_Pressed();
    // From x = 200 to x = -100: every key is multiplied by -1/2 about 0, so
    // the order of the points turns round.
    const QPoint from = pixelOf(200, 1e18);
    const QPoint to(qRound(plot()->xAxis->coordToPixel(-100)), from.y());
    dragThrough(plot(), {from, to}, Qt::RightButton);
    const double ratio = plot()->xAxis->pixelToCoord(to.x()) / plot()->xAxis->pixelToCoord(from.x());
    // Guards the set-up: without a change of sign the order would stay and the reversal below
    // would be wrong.
    QVERIFY(ratio < 0);
    // With a factor near -0.5 the keys 10...50 become about -5...-25, in falling order. The plot
    // keeps its points sorted by key, so the expected list is turned round to run from -25 to -5,
    // and the values turn with it, from 5e18 down to 1e18.
    QVector<double> keys = keysTimes(bKeys, 0, ratio);
    std::reverse(keys.begin(), keys.end());
    QVector<double> values = bValues;
    std::reverse(values.begin(), values.end());
    QVERIFY(allNear(keysOf(m_b), keys));
    QCOMPARE(valuesOf(m_b), values);
}

void TestChartMouse::rightDragOpensNoMenu()
{
    makeChart(cEngineer);
    selectB();
    wb()->can_be_magnified_on_X_ShortCut_Pressed();
    // Searched anew at each call, so it gives null as long as no menu has been made.
    const auto menu = [this] { return wb()->findChild<QMenu*>(QStringLiteral("chartContextMenu")); };
    // The window system asks for the menu right after the right press, as X11 does.
    const auto rightPress = [this](QPoint at) {
        sendMouse(plot(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, plot()->mapToGlobal(at));
        QApplication::sendEvent(plot(), &request);
    };
    const QPoint from = pixelOf(200, 1e18);
    rightPress(from);
    // At the press it is still open whether a drag or a click follows, so the request alone must
    // not bring up the menu.
    QVERIFY(!menu());
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(40, 0), Qt::NoButton, Qt::RightButton);
    sendMouse(plot(), QEvent::MouseButtonRelease, from + QPoint(40, 0), Qt::RightButton, Qt::NoButton);
    QVERIFY(!menu());
    // Shows that the right button did its work as a drag, so the missing menu is not due to events
    // that went nowhere.
    QVERIFY(!allNear(keysOf(m_b), bKeys));
    // A right click, with the mouse kept in place, opens it.
    rightPress(from);
    // Two pixels across and one down still count as keeping the mouse in place, as a hand seldom
    // holds it quite still.
    sendMouse(plot(), QEvent::MouseButtonRelease, from + QPoint(2, 1), Qt::RightButton, Qt::NoButton);
    QVERIFY(menu());
    menu()->close();
}

void TestChartMouse::antiNegativeBandHoldsTheCurve()
{
    makeChart(cEngineer);
    wb()->ui->actionAnti_Negtive_mode->setChecked(true);
    selectB();
    wb()->can_be_shifted_on_X_ShortCut_Pressed();
    // 5 to the right, then 25 to the left of the press: the first key would
    // pass 0 and the step is dropped; the curve keeps the first step's place.
    const QPoint from = pixelOf(300, 1e18);
    // The width of 25 units of x in pixels. The first key, 10, would land near -15 after this
    // step.
    const int toLeft = qRound(plot()->xAxis->coordToPixel(300) - plot()->xAxis->coordToPixel(275));
    const QPoint right = from + QPoint(qRound(plot()->xAxis->coordToPixel(305) - from.x()), 0);
    dragThrough(plot(), {from, right, from - QPoint(toLeft, 0)});
    // Measured to the pixel of the first step: the dropped step must neither move the curve nor
    // pull it back to where it was at the press.
    const double first = plot()->xAxis->pixelToCoord(right.x()) - plot()->xAxis->pixelToCoord(from.x());
    QVERIFY(allNear(keysOf(m_b), shifted(bKeys, first)));
}

void TestChartMouse::protectedCurveStaysAndDoesNotCount()
{
    makeChart(cEngineer);
    wb()->ui->actionAnti_Negtive_mode->setChecked(true);
    // Near 0, so a step to the left would take it below 0 were it counted.
    QCPGraph* fixed = addCurve(wb(), QStringLiteral("As-1"), {1, 2, 3}, {1e17, 1e17, 1e17});
    selectB();
    wb()->setCurveSelected(fixed, true);
    // Selected and protected at once: the curve is part of the selection but must neither move nor
    // hold back the others.
    wb()->setCurveProtected(fixed);
    wb()->selectionChanged();
    wb()->can_be_shifted_on_X_ShortCut_Pressed();
    const QPoint from = pixelOf(300, 1e18);
    // About 5 to the left. B-1 stays positive, its first key going from 10 to about 5, while As-1
    // would go from 1 to about -4.
    const QPoint to(qRound(plot()->xAxis->coordToPixel(295)), from.y());
    dragThrough(plot(), {from, to});
    const double dx = plot()->xAxis->pixelToCoord(to.x()) - plot()->xAxis->pixelToCoord(from.x());
    // Guards the set-up: a shift beyond -1 is what would take the first key of As-1 below 0 and
    // block the step if that curve were counted.
    QVERIFY(dx < -1);
    QVERIFY(allNear(keysOf(m_b), shifted(bKeys, dx)));
    QCOMPARE(keysOf(fixed), (QVector<double>{1, 2, 3}));
}

void TestChartMouse::curveUncheckedInTheOffsetManagerStays()
{
    makeChart(cCustomer);
    // The manager in place is deleted first, since overwriting the pointer would lose it. The
    // edition is the one that has offset curves.
    delete wb()->offsetCurveManager;
    wb()->offsetCurveManager = new UncheckedOffsetCurves;
    wb()->ui->actionOffset_Manager->trigger();
    // The refusal under test depends on the offset manager window being shown, so this is made
    // sure of before the drag.
    QVERIFY(wb()->windows()->open<OffsetManagerWindow>() &&
            wb()->windows()->open<OffsetManagerWindow>()->isShown());
    selectB();
    const QPoint from = pixelOf(300, 1e18);
    sendMouse(plot(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(wb()->statusBar()->currentMessage(),
             QStringLiteral("Please check B-1 in Offset Manager first, then do the dragging :)"));
    // The drag ended: later steps move nothing.
    QVERIFY(!wb()->interaction()->mousePressed);
    // The button is still held, yet the move must have no effect, since the refusal has ended the
    // drag.
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(60, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(plot(), QEvent::MouseButtonRelease, from + QPoint(60, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(keysOf(m_b), bKeys);
    wb()->windows()->open<OffsetManagerWindow>()->close();
}

void TestChartMouse::companionChangesTheCurveDuringAStep_data()
{
    QTest::addColumn<bool>("removed");
    // The step was planned on the points before: those are moved.
    QTest::newRow("new points") << false;
    QTest::newRow("taken off the chart") << true;
}

void TestChartMouse::companionChangesTheCurveDuringAStep()
{
    QFETCH(bool, removed);
    makeChart(cCustomer);
    // Kept under its own type, because the change is set through a member that the base class does
    // not have.
    auto* offsets = new ChangingOffsetCurves;
    delete wb()->offsetCurveManager;
    wb()->offsetCurveManager = offsets;
    // A second dragged curve, to show that what happens to B-1 halfway does not spoil the step for
    // the others.
    QCPGraph* other = addCurve(wb(), QStringLiteral("P-1"), {15, 25}, {1e17, 2e17});
    selectB();
    wb()->setCurveSelected(other, true);
    wb()->selectionChanged();
    wb()->setLockState_to_XYFree();
    bool changed = false;
    // Acts once: std::exchange() gives back the old flag while setting it, so the first call goes
    // on and later ones, one for each further offset curve told, return at once.
    offsets->change = [&] {
        if (std::exchange(changed, true))
            return;
        if (removed)
            wb()->removeGraphFromCustomPlot(m_b);
        else
            setGraphData(m_b, {100, 200}, {7e15, 8e15});
    };
    const QPoint from = pixelOf(300, 1e18);
    sendMouse(plot(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(plot(), QEvent::MouseButtonRelease, from + QPoint(30, 0), Qt::LeftButton,
              Qt::NoButton);
    const double dx =
        plot()->xAxis->pixelToCoord(from.x() + 30) - plot()->xAxis->pixelToCoord(from.x());
    QVERIFY(allNear(keysOf(other), shifted({15, 25}, dx)));
    if (removed) {
        QVERIFY(!wb()->findGraph(QStringLiteral("B-1")));
        // m_b points to a graph that has been taken off the chart, so the test ends before the
        // checks that would read it.
        return;
    }
    // The first key has to end at 10 + dx and not at 100 + dx: the points put in during the step
    // are replaced by the moved ones from before it.
    QVERIFY(allNear(keysOf(m_b), shifted(bKeys, dx)));
    QCOMPARE(valuesOf(m_b), bValues);
}

void TestChartMouse::statusText_data()
{
    QTest::addColumn<bool>("showY3");
    QTest::newRow("third axis hidden") << false;
    QTest::newRow("third axis shown") << true;
}

void TestChartMouse::statusText()
{
    QFETCH(bool, showY3);
    makeChart(cCustomer);
    QVERIFY(wb()->chartAxes().thirdAxis());
    if (showY3) {
        // Setting a check box in code does not emit clicked(), so the handler for the user's click
        // is called in the next line.
        wb()->ui->checkBox_ShowY3Axis->setChecked(true);
        wb()->on_checkBox_ShowY3Axis_clicked(true);
        plot()->replot();
    }
    const QPoint at = pixelOf(512, 3e18);
    sendMouse(plot(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    const QString text = wb()->ui->label_mousePosition->text();
    // Linear x in fixed form with 2 decimals, logarithmic Y1 and Y2 in exponent
    // form with 4, Y3 only while it is shown and in the form of Y2, the pixel
    // as whole numbers.
    const QRegularExpression form(
        QStringLiteral("^        X: (\\d+\\.\\d\\d), Y1: (\\d\\.\\d{4}e\\+\\d\\d), Y2: "
                       "\\d\\.\\d{4}e[+-]\\d\\d(, Y3: (.*))?, Px: (\\d+), Py: (\\d+)$"));
    // The groups are 1 for X, 2 for Y1, 3 for the whole optional Y3 part, 4 for the Y3 number in
    // it, and 5 and 6 for the pixel. Y2 is checked for its form alone.
    const QRegularExpressionMatch match = form.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QCOMPARE(match.captured(1), QString::number(plot()->xAxis->pixelToCoord(at.x()), 'f', 2));
    QCOMPARE(match.captured(2), QString::number(plot()->yAxis->pixelToCoord(at.y()), 'e', 4));
    QCOMPARE(match.captured(5).toInt(), at.x());
    QCOMPARE(match.captured(6).toInt(), at.y());
    // The getter has to give the full coordinate, not the one rounded to two decimals for the
    // text.
    QCOMPARE(wb()->getMouse_X_pos(), plot()->xAxis->pixelToCoord(at.x()));
    const double y3 = wb()->interaction()->mouseY3Pos;
    if (showY3) {
        QCOMPARE(y3, wb()->chartAxes().thirdAxis()->pixelToCoord(at.y()));
        QCOMPARE(match.captured(4), QString::number(y3, 'e', 4));
    } else {
        QVERIFY(match.captured(3).isEmpty());
        // A hidden third axis has the numeric helpers' "no value".
        QCOMPARE(y3, 5124244324.0);
    }
}

void TestChartMouse::hoverMarkerOnTheWorkingCurve()
{
    makeChart(cCustomer);
    QCPItemTracer* marker = wb()->infoPointTracer;
    // On the curve, near its third point, so that the missing selection is the one reason for the
    // marker to stay hidden.
    sendMouse(plot(), QEvent::MouseMove, pixelOf(31, 3e18), Qt::NoButton, Qt::NoButton);
    QVERIFY(!marker->visible()); // nothing selected
    selectB();
    // The mouse is a factor of ten above the curve, so the point is seen to be chosen by key and
    // not by distance on the screen: 33 is 3 away from 30 and 7 away from 40.
    sendMouse(plot(), QEvent::MouseMove, pixelOf(33, 3e19), Qt::NoButton, Qt::NoButton);
    QVERIFY(marker->visible());
    QCOMPARE(marker->graph(), m_b);
    QCOMPARE(marker->graphKey(), 30.0);
    QCOMPARE(wb()->ui->lineEdit_curveDescription->text(), QStringLiteral("(30.00, 3.0000e+18)"));
    // The marker's fill is the curve's colour.
    QCOMPARE(marker->brush().color(), QColor(0, 0, 255));
    // 46 is 4 away from 50 and 6 away from 40, so the marker goes on to the last point.
    sendMouse(plot(), QEvent::MouseMove, pixelOf(46, 3e19), Qt::NoButton, Qt::NoButton);
    QCOMPARE(marker->graphKey(), 50.0);
    wb()->deSelectAll();
    sendMouse(plot(), QEvent::MouseMove, pixelOf(46, 3e19), Qt::NoButton, Qt::NoButton);
    QVERIFY(!marker->visible());
}

void TestChartMouse::hoverMarkerHiddenWhileAToolWindowIsOpen_data()
{
    QTest::addColumn<bool>("junctionDepth");
    QTest::newRow("junction depth window") << true;
    QTest::newRow("offset manager window") << false;
}

void TestChartMouse::hoverMarkerHiddenWhileAToolWindowIsOpen()
{
    QFETCH(bool, junctionDepth);
    makeChart(cCustomer);
    selectB();
    QCPItemTracer* marker = wb()->infoPointTracer;
    const QPoint onB = pixelOf(33, 3e19);
    sendMouse(plot(), QEvent::MouseMove, onB, Qt::NoButton, Qt::NoButton);
    QVERIFY(marker->visible());
    if (junctionDepth) {
        // The window is put into its registry slot directly, without going through a menu action.
        wb()->windows()->add<JunctionDepthWindow>(new JunctionDepthWindow(wb()->analysisHost()));
    } else {
        wb()->ui->actionOffset_Manager->trigger();
        QVERIFY(wb()->windows()->open<OffsetManagerWindow>() &&
                wb()->windows()->open<OffsetManagerWindow>()->isShown());
    }
    // The same pixel as before, so the open window is the one thing that changed; the marker is
    // brought up to date by the move.
    sendMouse(plot(), QEvent::MouseMove, onB, Qt::NoButton, Qt::NoButton);
    QVERIFY(!marker->visible());
    // Once the window is gone the marker follows the curve again (closing
    // the offset manager deselects the curves).
    if (junctionDepth)
        delete wb()->windows()->open<JunctionDepthWindow>();
    else
        wb()->windows()->open<OffsetManagerWindow>()->frame()->close();
    // Needed after the offset manager, which deselects on closing; after the junction depth window
    // it merely repeats the selection.
    selectB();
    sendMouse(plot(), QEvent::MouseMove, onB, Qt::NoButton, Qt::NoButton);
    QVERIFY(marker->visible());
    QCOMPARE(marker->graphKey(), 30.0);
}

void TestChartMouse::curvesAndLabelsComeBackToThePress()
{
    makeChart(cCustomer);
    selectB();
    wb()->setLockState_to_XYFree();
    TextLabel* label = wb()->getLabelManager()->createTextLabel("note", "editableTextLabel");
    label->setCoords(600, 1e19);
    // Being selected is what makes the label take part in the drag along with B-1.
    label->setSelected(true);
    // Read back from the item, so the later comparisons start from the place where the label
    // really stands.
    const QPointF labelStart = label->getTextItem()->position->coords();

    const QPoint from = pixelOf(300, 1e18);
    const QVector<QPoint> out{from + QPoint(13, -7), from + QPoint(41, -30), from + QPoint(90, 25)};
    sendMouse(plot(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (const QPoint& step : out)
        sendMouse(plot(), QEvent::MouseMove, step, Qt::NoButton, Qt::LeftButton);
    // Half way, the label has moved as far as the curve.
    const double dx = plot()->xAxis->pixelToCoord(out.last().x()) - plot()->xAxis->pixelToCoord(from.x());
    // On the logarithmic axis an equal way in pixels is an equal factor, so the values are
    // multiplied where the keys are added to. The same factor holds for the label at 1e19 and for
    // the curve's first point at 1e18.
    const double ry = plot()->yAxis->pixelToCoord(out.last().y()) / plot()->yAxis->pixelToCoord(from.y());
    QVERIFY(allNear({label->getTextItem()->position->key(), label->getTextItem()->position->value()},
                    {labelStart.x() + dx, labelStart.y() * ry}));
    QVERIFY(allNear({m_b->data()->constBegin()->key, m_b->data()->constBegin()->value},
                    {10 + dx, 1e18 * ry}));

    // Back on the pixel of the press the difference is zero, so everything has to stand where it
    // started; steps that each added their own rounding would leave a trace.
    sendMouse(plot(), QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
    sendMouse(plot(), QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    QVERIFY(allNear(keysOf(m_b), bKeys));
    QVERIFY(allNear(valuesOf(m_b), bValues));
    QVERIFY(allNear({label->getTextItem()->position->key(), label->getTextItem()->position->value()},
                    {labelStart.x(), labelStart.y()}));
}

void TestChartMouse::dragAndReleaseOrder_data()
{
    QTest::addColumn<UserCharacter>("edition");
    QTest::addColumn<QStringList>("step");
    QTest::addColumn<QStringList>("release");

    // The part that both editions and both occasions have in common, always in this order.
    const QStringList firstWindows{"vcsel correction B", "vcsel concentration B", "vcsel depth B", "rsf B",
                                   "concentration x E", "concentration y E"};
    // The windows hear of a step before the label follows it.
    const QStringList junction{"junction concentration, label still"};
    const QStringList junctionRelease{"junction concentration, label moved", "junction editing finished",
                                      "junction point 1"};
    const QStringList decay{"decay length B", "decay length L"};
    const QStringList dose{"dose B", "dose result"};
    // The lists for step and release differ in more than their ends: during a step the four
    // element window is told before the range window, at the release after it. A step names the
    // one offset curve, the release renews all of them.
    QTest::newRow("delivered edition")
        << cCustomer
        << firstWindows + QStringList{"four element E", "range B"} + dose + QStringList{"thickness B"} + decay
               + junction + QStringList{"offset curve of 'B-1', label moved"}
        << firstWindows + QStringList{"range B", "four element E"} + dose + QStringList{"thickness B"} + decay
               + junctionRelease + QStringList{"all offset curves"};
    // Outside it the decay length window follows no drag and there are no
    // offset curves.
    QTest::newRow("engineer edition")
        << cEngineer
        << firstWindows + QStringList{"four element E", "range B"} + dose + QStringList{"thickness B"} + junction
        << firstWindows + QStringList{"range B", "four element E"} + dose + QStringList{"thickness B"}
               + junctionRelease;
}

void TestChartMouse::dragAndReleaseOrder()
{
    QFETCH(UserCharacter, edition);
    QFETCH(QStringList, step);
    QFETCH(QStringList, release);
    makeChart(edition);
    VorlixWorkbench* w = wb();
    w->windows()->add<PcorVcselAnalysisWindow>(new RecordingVcselCorrection(w->analysisHost()));
    w->windows()->add<VcselAlConcentrationCalibrationAnalysisWindow>(new RecordingVcselConcentration(w->analysisHost()));
    w->windows()->add<VcselAlDepthCalibrationAnalysisWindow>(new RecordingVcselDepth(w->analysisHost()));
    w->windows()->add<RSFQuantificationCalibrationAnalysisWindow>(new RecordingRsf(w->analysisHost()));
    w->windows()->add<AdjustElementConcentration_xAxis_AnalysisWindow>(new RecordingConcentrationX(w->analysisHost()));
    w->windows()->add<AdjustElementConcentration_yAxis_AnalysisWindow>(new RecordingConcentrationY(w->analysisHost()));
    w->windows()->add<FourYuanAnalysisWindow>(new RecordingFourElement(w->analysisHost()));
    w->windows()->add<RangeAnalysisWindow>(new RecordingRange(w));
    w->windows()->add<DoseAnalysisWindow>(new RecordingDose(w));
    w->windows()->add<ThicknessLabelWindow>(new RecordingThickness(w));
    w->windows()->add<SlopeLabelWindow>(new RecordingDecayLength(w));
    w->windows()->add<JunctionDepthWindow>(new RecordingJunction(w));
    TextLabel* label = w->getLabelManager()->createTextLabel("follows", "editableTextLabel");
    label->setCoords(600, 1e19);
    label->setSelected(true);
    g_label = label;
    // The same x as given to setCoords() above; any difference would make labelState() report a
    // move before the drag begins.
    g_labelStartX = 600;
    // The other edition has no offset curves, so its expected lists hold no such notes and nothing
    // is replaced.
    if (edition == cCustomer) {
        delete w->offsetCurveManager;
        w->offsetCurveManager = new RecordingOffsetCurves;
    }
    // Only the label is selected: it moves, no curve does.
    w->legendClickedGraph = m_b;
    // Sets the shift mode directly, because selectB(), which would select the curve too, is not
    // used here.
    w->setCurrentMode_to_mCurveShift();

    const QPoint from = pixelOf(300, 1e18);
    sendMouse(plot(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(plot(), QEvent::MouseMove, from + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
    // A single move was sent, so the list holds exactly one round of calls and shows a call made
    // twice as well as one left out.
    QCOMPARE(g_calls, step);
    QVERIFY(label->getTextItem()->position->key() > 600);
    QCOMPARE(keysOf(m_b), bKeys);

    // Emptied between move and release, so that each list is compared by itself.
    g_calls.clear();
    sendMouse(plot(), QEvent::MouseButtonRelease, from + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(g_calls, release);
    // A closed window's slot is empty and skipped.
    g_calls.clear();
    // Deleting the window is enough to empty its slot; the test does not take it out of the
    // registry itself.
    delete w->windows()->open<RangeAnalysisWindow>();
    // A release without a press before it still goes round the windows, which makes it a short way
    // to get a second round of calls.
    sendMouse(plot(), QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!g_calls.contains(QStringLiteral("range B")));
    // Exactly one note fewer than before: the windows after the empty slot are still told.
    QCOMPARE(g_calls.size(), release.size() - 1);
}

// Makes the application object and runs the tests. The .moc file has to be included after it
// because the classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TestChartMouse)
#include "tst_chartmouse.moc"
