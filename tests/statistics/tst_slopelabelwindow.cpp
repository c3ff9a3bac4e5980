// The decay length window: its live result and markers, the label it adds
// or replaces, and the marker actions' refusal.
#include <QTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/thicknesslabelwindow.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "statistics/junctiondepthwindow.h"
#include "statistics/slopelabelwindow.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Each test opens the window through the workbench or builds it on the analysis host, types or
// drags boundaries, and reads back the result text, the markers and the labels. Closing the window
// only schedules its deletion, so the tests flush deferred deletes before they check that it is
// gone.
class TestSlopeLabelWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void opensWithMarkersOnTheCurveEnds();
    void liveResult_data();
    void liveResult();
    void draggedBoundaryMovesResultAndMarkers();
    void addLabelThenClose();
    void labelPosition_data();
    void labelPosition();
    void reopenedFromItsLabelReplaces();
    void replaceWhenTheLabelIsGone();
    void markerActionsRefuse_data();
    void markerActionsRefuse();
};

namespace {

// One decade is lost every 10 nm, so any two of these points give a decay length of 10 nm/decade.
const QVector<double> falling = {1e20, 1e19, 1e18};

// The curve has to be selected, because the marker action refuses to open a window without a
// selection.
QCPGraph* addDecay(VorlixWorkbench* wb, const QVector<double>& values = falling)
{
    useProfileAxes(wb);
    return addSelectedCurve(wb, QStringLiteral("B-1"), {10, 20, 30}, values);
}

// The action creates the window and open() only looks it up: it gives null when the action refused
// or the window has closed, which the tests rely on.
SlopeLabelWindow* openSlopeWindow(VorlixWorkbench* wb)
{
    wb->on_actionSlope_Marker_triggered();
    return wb->windows()->open<SlopeLabelWindow>();
}

// setText() does not emit editingFinished, so the signal is sent by hand to make the window take
// the value. The left boundary is applied while the right one still has its old value, and that
// intermediate state can move the markers.
void typeBoundaries(AnalyzeWindow* window, const QString& left, const QString& right)
{
    window->leftBoundary_input->setText(left);
    emit window->leftBoundary_input->editingFinished();
    window->rightBoundary_input->setText(right);
    emit window->rightBoundary_input->editingFinished();
}

QList<CurveInfoLabel*> slopeLabels(VorlixWorkbench* wb)
{
    QList<CurveInfoLabel*> labels;
    for (Label* label : wb->getLabelManager()->getLabels())
        if (label->getLabelType() == QLatin1String("slopeAnalysisLabel"))
            labels.append(qobject_cast<CurveInfoLabel*>(label));
    return labels;
}

// The label text for boundaries 10 and 30: the range has three decimals, and both lines end in a
// newline.
const QString b1Label = QStringLiteral("B-1 (10.000 ~ 30.000nm)\nDecay Length: 1.000e+01 nm/decade\n");

} // namespace

void TestSlopeLabelWindow::opensWithMarkersOnTheCurveEnds()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addDecay(wb);
    // Counted before the window opens, so that the difference afterwards is what the window itself
    // put on the chart.
    const int items = wb->getCustomPlot()->itemCount();
    SlopeLabelWindow* window = openSlopeWindow(wb);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Decay Length"));
    QCOMPARE(window->curveName_label->text(), QStringLiteral("B-1"));
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    QVERIFY(window->showBounudaries_checkBox->isChecked());
    QVERIFY(!window->showBounudaries_checkBox->isEnabled());
    QVERIFY(!window->addArrow_checkBox->isVisible());
    // The lines open at 300 and 700, where the curve has no point.
    QCOMPARE(window->leftBoundary_input->text(), QStringLiteral("300"));
    QCOMPARE(window->rightBoundary_input->text(), QStringLiteral("700"));
    QCOMPARE(window->realTimeResultLabel->text(), QStringLiteral("Decay Length: 0.000e+00 nm/decade"));
    // Two markers and the line, on the whole curve's first and last point.
    QCOMPARE(wb->getCustomPlot()->itemCount(), items + 3);
    QCOMPARE(window->leftMarker->graph(), curve);
    QCOMPARE(window->leftMarker->graphKey(), 10.0);
    QCOMPARE(window->rightMarker->graphKey(), 30.0);
    // Without interpolation a marker sits on a real data point and never between two of them.
    QVERIFY(!window->leftMarker->interpolating());
    QCOMPARE(window->leftMarker->pen().color(), QColor(0, 0, 255));
    QCOMPARE(window->decayLine->start->coords(), QPointF(10, 1e20));
    QCOMPARE(window->decayLine->end->coords(), QPointF(30, 1e18));
    closeAndDelete(window);
}

// The result is the key distance between the first and last point inside the boundaries, divided
// by the decades the value falls between them. For 10 to 30 on the falling curve that is (30 - 10)
// / (20 - 18) = 10.
void TestSlopeLabelWindow::liveResult_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("result");
    QTest::addColumn<double>("leftKey");
    QTest::addColumn<double>("rightKey");

    QTest::newRow("two decades over 20 nm") << falling << "10" << "30" << "Decay Length: 1.000e+01 nm/decade"
                                            << 10.0 << 30.0;
    // The boundaries may be typed in either order; the left marker still goes to the smaller key.
    QTest::newRow("boundaries reversed") << falling << "30" << "10" << "Decay Length: 1.000e+01 nm/decade"
                                         << 10.0 << 30.0;
    // Only the point at 20 lies between 18 and 22, so it is both first and last: the distance and
    // the decades are both 0, and the division gives nan.
    QTest::newRow("one point: 0 / 0") << falling << "18" << "22" << "Decay Length: nan nm/decade" << 20.0 << 20.0;
    // LB typed first puts both markers on 30 (the one point of 21 ... 700);
    // with RB at 29 no point is left and they stay there.
    QTest::newRow("no point") << falling << "21" << "29" << "Decay Length: 0.000e+00 nm/decade" << 30.0 << 30.0;
    // Only the end points count. The peak at 20 is ignored, the values at 10 and 30 are equal, and
    // 20 / 0 gives inf.
    QTest::newRow("equal ends") << QVector<double>{1e18, 1e19, 1e18} << "10" << "30"
                                << "Decay Length: inf nm/decade" << 10.0 << 30.0;
    // A rising curve falls by -2 decades over 20 nm, so the sign of the result turns negative.
    QTest::newRow("rising") << QVector<double>{1e18, 1e19, 1e20} << "10" << "30"
                            << "Decay Length: -1.000e+01 nm/decade" << 10.0 << 30.0;
}

void TestSlopeLabelWindow::liveResult()
{
    QFETCH(QVector<double>, values);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, result);
    QFETCH(double, leftKey);
    QFETCH(double, rightKey);
    VorlixWorkbench* wb = m_wb->window;
    addDecay(wb, values);
    SlopeLabelWindow* window = openSlopeWindow(wb);
    typeBoundaries(window, left, right);
    QCOMPARE(window->realTimeResultLabel->text(), result);
    QCOMPARE(window->leftMarker->graphKey(), leftKey);
    QCOMPARE(window->rightMarker->graphKey(), rightKey);
    // A tracer works out its position from the graph key only when it is updated or drawn, so it
    // has to be updated before its coordinates can be compared with the line's start.
    window->leftMarker->updatePosition();
    QCOMPARE(window->decayLine->start->coords(), window->leftMarker->position->coords());
    closeAndDelete(window);
}

// A real drag of the left boundary line through the chart's handlers.
void TestSlopeLabelWindow::draggedBoundaryMovesResultAndMarkers()
{
    VorlixWorkbench* wb = m_wb->window;
    QVERIFY(showForClicks(wb));
    // The last step is two decades instead of one, so losing the first point changes the result:
    // 20 nm over 3 decades is 6.667, and 10 nm over 2 decades is 5. An even slope would give the
    // same number before and after the drag.
    QCPGraph* curve = addDecay(wb, {1e20, 1e19, 1e17});
    // Both boundaries and the whole drag path from 5 to 15 must lie inside the visible range to
    // have usable pixel positions.
    wb->setXRange(0, 100);
    SlopeLabelWindow* window = openSlopeWindow(wb);
    typeBoundaries(window, QStringLiteral("5"), QStringLiteral("90"));
    QCOMPARE(window->realTimeResultLabel->text(), QStringLiteral("Decay Length: 6.667e+00 nm/decade"));

    // Only the left line is selected, so only it moves.
    curve->setSelection(QCPDataSelection());
    QCPGraph* left = window->leftBoundaryLine;
    left->setSelection(QCPDataSelection(left->data()->dataRange()));
    wb->setAdvancedLockerChecked(false);
    wb->setCurrentMode_to_mCurveShift();
    QCustomPlot* plot = wb->getCustomPlot();
    // The pixel positions below depend on the current axis ranges and layout, so the chart is
    // redrawn first.
    plot->replot();
    const int y = qRound(plot->yAxis->coordToPixel(1e18));
    drag(plot, QPoint(qRound(plot->xAxis->coordToPixel(5)), y),
         QPoint(qRound(plot->xAxis->coordToPixel(15)), y), 4);

    const double moved = window->getLeftBoundaryPos();
    // Rounding to pixels means the line need not land exactly on 15. Any place between 10 and 20
    // drops the first point and keeps the other two, so the expected result is the same.
    QVERIFY2(moved > 10 && moved < 20, qPrintable(QString::number(moved)));
    QCOMPARE(window->leftBoundary_input->text(), QString::number(moved, 'g', 6));
    QCOMPARE(window->realTimeResultLabel->text(), QStringLiteral("Decay Length: 5.000e+00 nm/decade"));
    QCOMPARE(window->leftMarker->graphKey(), 20.0);
    QCOMPARE(window->rightMarker->graphKey(), 30.0);
    // The drag must not have shifted the curve itself.
    QCOMPARE(keysOf(curve), (QVector<double>{10, 20, 30}));
    closeAndDelete(window);
}

// Adding the label also closes the window. The QPointer shows when the window is really destroyed,
// which happens later than its removal from the registry.
void TestSlopeLabelWindow::addLabelThenClose()
{
    VorlixWorkbench* wb = m_wb->window;
    addDecay(wb);
    const int items = wb->getCustomPlot()->itemCount();
    const int graphs = wb->getCustomPlot()->graphCount();
    QPointer<SlopeLabelWindow> window = openSlopeWindow(wb);
    typeBoundaries(window, QStringLiteral("10"), QStringLiteral("30"));
    window->setColorPreview_widgetColor(QColor(120, 0, 60));
    window->fontSize_input->setText(QStringLiteral("14"));
    window->addLabelButton->click();

    // Closed and out of the registry at once.
    QVERIFY(!wb->windows()->open<SlopeLabelWindow>());
    // No event loop runs inside the test, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    const QList<CurveInfoLabel*> labels = slopeLabels(wb);
    QCOMPARE(labels.size(), 1);
    CurveInfoLabel* label = labels.first();
    QCOMPARE(label->getLabelInfo(), b1Label);
    // The label sits midway between the boundaries, (10 + 30) / 2 = 20, and one decade above the
    // point there: 1e19 becomes 1e20.
    QCOMPARE(label->getXPos(), 20.0);
    QCOMPARE(label->getYPos(), 1e20);
    QCOMPARE(label->getColor(), QColor(120, 0, 60));
    QCOMPARE(label->getFontSize(), 14);
    QCOMPARE(label->getValueAxis(), wb->getCustomPlot()->yAxis);
    QCOMPARE(label->getCorrespondingCurveName(), QStringLiteral("B-1"));
    // Markers, line and boundary lines have left the chart; the label's own
    // item stays.
    QCOMPARE(wb->getCustomPlot()->graphCount(), graphs);
    QCOMPARE(wb->getCustomPlot()->itemCount(), items + label->items().size());
}

// Normally x is the middle of the boundaries. With -60000 and 30 that would be -29985, far off the
// chart, so the middle of the x range is used; the nearest point there has 1e18, and a decade
// above it is 1e19.
void TestSlopeLabelWindow::labelPosition_data()
{
    QTest::addColumn<bool>("onY2");
    QTest::addColumn<QString>("left");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // A decade above the nearest point on Y1.
    QTest::newRow("Y1") << false << "10" << 20.0 << 1e20;
    // Ten units above it on another axis.
    QTest::newRow("Y2") << true << "10" << 20.0 << 1e19 + 10;
    // A boundary far out: the middle of the x range (500, nearest point 30).
    QTest::newRow("far boundary") << false << "-60000" << 500.0 << 1e19;
}

void TestSlopeLabelWindow::labelPosition()
{
    QFETCH(bool, onY2);
    QFETCH(QString, left);
    QFETCH(double, x);
    QFETCH(double, y);
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addDecay(wb);
    // The axis is changed before the window opens, since both the height of the label and the axis
    // it is attached to follow the curve's value axis.
    if (onY2)
        curve->setValueAxis(wb->getCustomPlot()->yAxis2);
    SlopeLabelWindow* window = openSlopeWindow(wb);
    typeBoundaries(window, left, QStringLiteral("30"));
    double labelX = 0;
    double labelY = 0;
    window->getLabelPosition(&labelX, &labelY);
    QCOMPARE(labelX, x);
    QCOMPARE(labelY, y);
    window->addLabelButton->click();
    CurveInfoLabel* label = slopeLabels(wb).value(0);
    QVERIFY(label);
    QCOMPARE(label->getXPos(), x);
    QCOMPARE(label->getValueAxis(), onY2 ? wb->getCustomPlot()->yAxis2 : wb->getCustomPlot()->yAxis);
    // The decay length itself still uses both boundaries.
    QVERIFY(label->getLabelInfo().contains(QStringLiteral("Decay Length: 1.000e+01 nm/decade")));
    // The window has already closed itself, so there is none to pass; the call still clears the
    // pending deletion.
    closeAndDelete(nullptr);
}

// Opening the window from an existing label loads that label's color and font size and turns the
// add button into a replace button. Pressing it rewrites the same label object instead of creating
// another.
void TestSlopeLabelWindow::reopenedFromItsLabelReplaces()
{
    VorlixWorkbench* wb = m_wb->window;
    addDecay(wb);
    SlopeLabelWindow* window = openSlopeWindow(wb);
    typeBoundaries(window, QStringLiteral("10"), QStringLiteral("30"));
    window->setColorPreview_widgetColor(QColor(0, 128, 0));
    window->fontSize_input->setText(QStringLiteral("12"));
    window->addLabelButton->click();
    closeAndDelete(nullptr);
    CurveInfoLabel* label = slopeLabels(wb).value(0);
    QVERIFY(label);

    // Fine tuning acts on the selected label, so the selection has to come first.
    label->setSelected(true);
    wb->getLabelManager()->setSelectedLabel_toFineTuningMode(QPoint(1, 1));
    QPointer<SlopeLabelWindow> reopened = wb->windows()->open<SlopeLabelWindow>();
    QVERIFY(reopened);
    QVERIFY(reopened->isVisible());
    QCOMPARE(reopened->addLabelButton->text(), QStringLiteral("Replace Label"));
    QCOMPARE(reopened->getPreviewColor(), QColor(0, 128, 0));
    QCOMPARE(reopened->fontSize_input->text(), QStringLiteral("12"));
    QCOMPARE(reopened->editedLabel.data(), label);

    typeBoundaries(reopened, QStringLiteral("12"), QStringLiteral("30"));
    reopened->fontSize_input->setText(QStringLiteral("16"));
    reopened->addLabelButton->click();
    QVERIFY(!wb->windows()->open<SlopeLabelWindow>());
    closeAndDelete(nullptr);
    QVERIFY(reopened.isNull());
    // The same label, rewritten; no second one.
    QCOMPARE(slopeLabels(wb), QList<CurveInfoLabel*>{label});
    // The text shows the typed boundary 12, although the first point inside is at 20. From 20 to
    // 30 the curve falls one decade over 10 nm, so the decay length is unchanged.
    QCOMPARE(label->getLabelInfo(), QStringLiteral("B-1 (12.000 ~ 30.000nm)\nDecay Length: 1.000e+01 nm/decade\n"));
    // The label moves with the new boundaries: (12 + 30) / 2 = 21. The nearest point is 20, which
    // keeps the height at 1e20.
    QCOMPARE(label->getXPos(), 21.0);
    QCOMPARE(label->getYPos(), 1e20);
    QCOMPARE(label->getFontSize(), 16);
    QCOMPARE(label->getLabelType(), QStringLiteral("slopeAnalysisLabel"));
}

// The window does not keep its label alive: the reference turns null once the label is deleted.
// Replacing then only warns, leaves the window open and creates no new label, so the test has to
// close the window itself.
void TestSlopeLabelWindow::replaceWhenTheLabelIsGone()
{
    VorlixWorkbench* wb = m_wb->window;
    addDecay(wb);
    CurveInfoLabel* label = wb->getLabelManager()->createCurveInfoLabel(b1Label, QStringLiteral("slopeAnalysisLabel"));
    auto* window = new SlopeLabelWindow(wb->analysisHost(), nullptr);
    window->setFineTuningInterface_forLabel(label);
    window->showFrame();
    wb->getLabelManager()->deleteLabel(label);
    QVERIFY(window->editedLabel.isNull());
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().text, QStringLiteral("The label to replace is no longer on the chart."));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(window->isVisible());
    QVERIFY(slopeLabels(wb).isEmpty());
    closeAndDelete(window);
}

// Each action runs twice, once on an empty chart and once with a curve that is not selected. Both
// must give the same message, so the refusal depends on the selection and not on the chart being
// empty.
void TestSlopeLabelWindow::markerActionsRefuse_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("withCurve");
    for (const char* action : {"on_actionSlope_Marker_triggered", "on_actionThickness_Marker_triggered",
                               "on_actionJunction_Depth_triggered"}) {
        QTest::newRow(QByteArray(action).append(": empty chart").constData()) << QString(action) << false;
        QTest::newRow(QByteArray(action).append(": nothing selected").constData()) << QString(action) << true;
    }
}

void TestSlopeLabelWindow::markerActionsRefuse()
{
    QFETCH(QString, action);
    QFETCH(bool, withCurve);
    VorlixWorkbench* wb = m_wb->window;
    if (withCurve)
        addCurve(wb, QStringLiteral("B-1"), {10, 20, 30}, falling);
    // The slot is called by name, and invokeMethod() returns false for a name it cannot find, so a
    // renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(wb, action.toLatin1().constData()));
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Please select a curve first\nUse mouse click on the legend."));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(!wb->windows()->open<SlopeLabelWindow>());
    QVERIFY(!wb->windows()->open<ThicknessLabelWindow>());
    QVERIFY(!wb->windows()->open<JunctionDepthWindow>());
    // This also catches a window that was created under the workbench but is not found through the
    // registry.
    QVERIFY(wb->findChildren<AnalyzeWindow*>().isEmpty());
}

// The windows are widgets, so a full application object is needed, unlike in a text-only test.
QTEST_MAIN(TestSlopeLabelWindow)
#include "tst_slopelabelwindow.moc"
