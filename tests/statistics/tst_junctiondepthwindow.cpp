// The junction depth window: the level line, one tracer per crossing, the
// read-out, stepping through the crossings by mouse and keys, the labels it
// adds or replaces, and a clean chart once it closes.
#include <QTest>

#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "labels/junctiondepthlabel.h"
#include "labels/labelmanager.h"
#include "statistics/junctiondepthwidget.h"
#include "statistics/junctiondepthwindow.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Drives the window on profiles whose crossings are known in advance and checks the chart and the
// labels it leaves behind. A test puts a selected curve on the chart, opens the window through the
// workbench's action and may type another concentration; the window's row then holds the level
// line and one tracer per crossing. A crossing lies between two data points, while the read-out
// and the label take depth and value from the data point nearest to it. Keys, mouse and a dragged
// line change the current tracer, and the label button works from that tracer.
class TestJunctionDepthWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void opensOnTheDefaultConcentration();
    void curveOnY2StartsAtTheY2Centre();
    // Qt Test pairs this slot with addLabel() by the _data suffix, so the two names have to change
    // together. Without the pairing addLabel() would run without rows and its QFETCH would find
    // nothing.
    void addLabel_data();
    void addLabel();
    void noCrossingWarns();
    void neighbourStepsStopAtTheEnds();
    void mouseSelectsTheNearestCrossing();
    void draggedLevelLineRenewsOnRelease();
    void retypingKeepsTheSelection();
    void closingLeavesTheChartAsBefore();
    void touchingPointIsAJunction();
    void openedImplantProfile();
    void reopenedFromItsLabelReplaces();
    void replaceRefusals();
    void curveGoneMeanwhile();
};

namespace {

// Falls from 1e20 to 1e16; 1e18 is passed between 200 (2e18) and 300 (4e17),
// nearer to 200.
QCPGraph* addBoronProfile(VorlixWorkbench* wb)
{
    useProfileAxes(wb);
    return addSelectedCurve(wb, QStringLiteral("B-1"), {0, 100, 200, 300, 400}, {1e20, 1e19, 2e18, 4e17, 1e16});
}

// A plateau of 1e19 from 110 to 200; 3e18 is passed once on each flank,
// nearest to the points 110 and 200.
QCPGraph* addPlateau(VorlixWorkbench* wb)
{
    useProfileAxes(wb);
    // In log10 of the values, 3e18 is met at 100 + 10 * log10(30) / 2 = 107.39 and at 200 + 10 *
    // log10(1e19 / 3e18) / 2 = 202.61. At 1e18 the crossings would be 105 and 205, halfway between
    // two points, where the nearest point is no clear choice.
    return addSelectedCurve(wb, QStringLiteral("B-1"), {0, 100, 110, 200, 210, 300},
                            {1e16, 1e17, 1e19, 1e19, 1e17, 1e16});
}

// Goes through the menu action and then asks the registry for the window. The registry gives null
// while no such window is open, which the tests also use to see that a window has closed.
JunctionDepthWindow* openJunctionWindow(VorlixWorkbench* wb)
{
    wb->on_actionJunction_Depth_triggered();
    return wb->windows()->open<JunctionDepthWindow>();
}

// setText() does not emit editingFinished(), which a line edit sends when the user presses Return
// or leaves it, so the signal is emitted here to commit the text.
void typeConcentration(JunctionDepthWindow* window, const QString& text)
{
    window->getJunctionDepthWidget()->concentration_input->setText(text);
    emit window->getJunctionDepthWidget()->concentration_input->editingFinished();
}

// The window on the plateau at 3e18: the two crossings, the deeper one current.
JunctionDepthWindow* openOnPlateau(VorlixWorkbench* wb)
{
    // The curve has to be on the chart and selected before the window opens, since the window is
    // bound to its curve from then on.
    addPlateau(wb);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    typeConcentration(window, QStringLiteral("3e+18"));
    return window;
}

QString readOut(JunctionDepthWindow* window)
{
    return window->getJunctionDepthWidget()->depthValue_label->text();
}

// qobject_cast gives null for labels of other classes, so those are left out; the order stays that
// of the label manager.
QList<JunctionDepthLabel*> junctionLabels(VorlixWorkbench* wb)
{
    QList<JunctionDepthLabel*> labels;
    for (Label* label : wb->getLabelManager()->getLabels())
        if (auto* junction = qobject_cast<JunctionDepthLabel*>(label))
            labels.append(junction);
    return labels;
}

} // namespace

// Nothing is typed here: opening alone has to draw the level line, find the crossing, select its
// tracer and fill the read-out.
void TestJunctionDepthWindow::opensOnTheDefaultConcentration()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addBoronProfile(wb);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Junction Depth Window"));
    QCOMPARE(window->curveName_label->text(), QStringLiteral("B-1"));
    QCOMPARE(window->getJunctionCurve(), curve);
    JunctionDepthWidget* row = window->getJunctionDepthWidget();
    QCOMPARE(row->concentration_input->text(), QStringLiteral("1e+18"));
    // The window is known to be visible by now, so a false isVisible() means that the box itself
    // is hidden and not merely that its parent is not shown.
    QVERIFY(!window->showBounudaries_checkBox->isVisible());
    QVERIFY(!window->addArrow_checkBox->isVisible());
    QVERIFY(!window->concentration_checkBox->isChecked());
    QVERIFY(!window->concentrationLine_checkBox->isChecked());
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));

    QCPGraph* line = row->getConcentrationLine();
    QVERIFY(line);
    QVERIFY(line->name().contains(QStringLiteral("concentration_B-1")));
    // The level line is a graph of the plot like the curves; this mark and its name tell it from
    // them.
    QVERIFY(wb->isUnRemovableReferenceLine(line));
    QCOMPARE(line->valueAxis(), wb->getCustomPlot()->yAxis);
    QCOMPARE(line->data()->constBegin()->value, 1e18);
    QCOMPARE(row->getConcentration(), 1e18);

    const QList<QCPItemTracer*> tracers = row->getJunctionTracers();
    QCOMPARE(tracers.size(), 1);
    QVERIFY(tracers[0]->selected());
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[0]);
    // A QCPItemTracer that does not interpolate stands on the data point nearest to its graph key.
    // The key keeps the crossing at 243.07 while the tracer stands at 200, which is why the
    // read-out gives 200.00 nm and 2.00e+18.
    QVERIFY(!tracers[0]->interpolating());
    QCOMPARE(tracers[0]->pen().color(), QColor(0, 0, 255));
    // Crossing in log10 of the values: 200 + 100 * log10(2e18 / 1e18) / log10(2e18 / 4e17).
    QVERIFY(qAbs(tracers[0]->graphKey() - 243.0677) < 1e-3);
    QCOMPARE(readOut(window), QStringLiteral("Depth: 200.00 nm, Value: 2.00e+18"));
    closeAndDelete(window);
}

void TestJunctionDepthWindow::curveOnY2StartsAtTheY2Centre()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addBoronProfile(wb);
    curve->setValueAxis(wb->getCustomPlot()->yAxis2);
    // Axis and range are set before the window opens, because the starting concentration and the
    // axis of the level line are settled on opening. The expected text comes from the workbench's
    // own centre function, so the test does not depend on how the centre is worked out.
    wb->getCustomPlot()->yAxis2->setRange(0, 2e20);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    QCOMPARE(window->getJunctionDepthWidget()->concentration_input->text(),
             QString::number(wb->get_center_of_yAxis2(), 'e', 4));
    QCOMPARE(window->getJunctionDepthWidget()->getConcentrationLine()->valueAxis(), wb->getCustomPlot()->yAxis2);
    closeAndDelete(window);
}

// "+Conc." changes the text, "+Line" only the line drawn with the label, so rows that differ in
// withLine alone expect the same text. The number after the @ is the typed level 1e18, not the
// 2e18 of the tracer's point.
void TestJunctionDepthWindow::addLabel_data()
{
    QTest::addColumn<bool>("withConcentration");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("text");

    QTest::newRow("depth only") << false << false << "Xj B-1: 200.000nm\n";
    QTest::newRow("+Conc.") << true << false << "Xj B-1: 200.000nm, @1.000e+18\n";
    QTest::newRow("+Line") << false << true << "Xj B-1: 200.000nm\n";
    QTest::newRow("+Conc. +Line") << true << true << "Xj B-1: 200.000nm, @1.000e+18\n";
}

// Runs once per row and expects exactly one label each time, so a run needs a chart without the
// label of the run before. The options are set before the click, because a successful add closes
// the window.
void TestJunctionDepthWindow::addLabel()
{
    QFETCH(bool, withConcentration);
    QFETCH(bool, withLine);
    QFETCH(QString, text);
    VorlixWorkbench* wb = m_wb->window;
    addBoronProfile(wb);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    window->concentration_checkBox->setChecked(withConcentration);
    window->concentrationLine_checkBox->setChecked(withLine);
    window->setColorPreview_widgetColor(QColor(200, 100, 0));
    window->fontSize_input->setText(QStringLiteral("13"));
    window->addLabelButton->click();
    // The window leaves the registry as soon as the label is added. The pointer must not be used
    // after this, since the closed window may be deleted in the next line.
    QVERIFY(!wb->windows()->open<JunctionDepthWindow>());
    closeAndDelete(nullptr);

    const QList<JunctionDepthLabel*> labels = junctionLabels(wb);
    QCOMPARE(labels.size(), 1);
    JunctionDepthLabel* label = labels.first();
    QCOMPARE(label->getLabelType(), QStringLiteral("junctionDepthLabel"));
    QCOMPARE(label->getTextItem()->text(), text);
    // A decade above the tracer's point on the logarithmic axis.
    QCOMPARE(label->getXPos(), 200.0);
    // The tracer's point is (200, 2e18), which puts the label at 10 * 2e18 = 2e19.
    QCOMPARE(label->getYPos(), 2e19);
    QCOMPARE(label->getColor(), QColor(200, 100, 0));
    QCOMPARE(label->getFontSize(), 13);
    QCOMPARE(label->isConcentrationVisible(), withLine);
    // The JSON carries the level 1e18 even when its line is not shown; visibility is a flag of its
    // own. The depth is the point's 200, not the crossing's 243.07.
    const QJsonObject json = label->toJsonObject();
    QCOMPARE(json.value(QStringLiteral("concentrationVisible")).toBool(), withLine);
    QCOMPARE(json.value(QStringLiteral("concentrationPos")).toDouble(), 1e18);
    QCOMPARE(json.value(QStringLiteral("junctionDepthXPos")).toDouble(), 200.0);
    QCOMPARE(json.value(QStringLiteral("curveName")).toString(), QStringLiteral("B-1"));
    QCOMPARE(json.value(QStringLiteral("unit")).toString(), QStringLiteral("nm"));
}

// 1e22 lies above the profile's highest value, 1e20, so no segment meets it. The row then has no
// tracers, the read-out falls back to a zero depth without a value, and the label button only
// warns and leaves the window open.
void TestJunctionDepthWindow::noCrossingWarns()
{
    VorlixWorkbench* wb = m_wb->window;
    addBoronProfile(wb);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    typeConcentration(window, QStringLiteral("1e+22"));
    QVERIFY(window->getJunctionDepthWidget()->getJunctionTracers().isEmpty());
    QCOMPARE(readOut(window), QStringLiteral("Depth: 0.00 nm"));
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Please select one junction point before adding label.\n(mouse click on junction point)"));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(window->isVisible());
    QVERIFY(junctionLabels(wb).isEmpty());
    closeAndDelete(window);
}

// Steps stop at the first and last crossing instead of wrapping round. The tracers are ordered by
// depth and the deepest one is current after typing, so the first step to the right has nowhere to
// go. In selectNeighbourJunctionPoint() 0 goes to the shallower crossing and 1 to the deeper one.
void TestJunctionDepthWindow::neighbourStepsStopAtTheEnds()
{
    VorlixWorkbench* wb = m_wb->window;
    JunctionDepthWindow* window = openOnPlateau(wb);
    JunctionDepthWidget* row = window->getJunctionDepthWidget();
    const QList<QCPItemTracer*> tracers = row->getJunctionTracers();
    QCOMPARE(tracers.size(), 2);
    QVERIFY(tracers[0]->graphKey() < tracers[1]->graphKey());
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[1]);
    QCOMPARE(readOut(window), QStringLiteral("Depth: 200.00 nm, Value: 1.00e+19"));

    // The main window's Right and Left keys step through the crossings.
    wb->shift_LegendClickedGraph_Right();
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[1]);
    // The selection is checked beside the current tracer: after a step that goes nowhere exactly
    // one tracer must still be selected.
    QCOMPARE(row->getSelectedJunctionTracers(), QList<QCPItemTracer*>{tracers[1]});
    wb->shift_LegendClickedGraph_Left();
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[0]);
    QCOMPARE(row->getSelectedJunctionTracers(), QList<QCPItemTracer*>{tracers[0]});
    QCOMPARE(readOut(window), QStringLiteral("Depth: 110.00 nm, Value: 1.00e+19"));
    wb->shift_LegendClickedGraph_Left();
    QCOMPARE(row->getSelectedJunctionTracers(), QList<QCPItemTracer*>{tracers[0]});
    // Another direction selects the same one again.
    window->selectNeighbourJunctionPoint(5);
    QCOMPARE(row->getSelectedJunctionTracers(), QList<QCPItemTracer*>{tracers[0]});
    window->selectNeighbourJunctionPoint(1);
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[1]);
    // The keys did not move the curve.
    QCOMPARE(keysOf(window->getJunctionCurve()), (QVector<double>{0, 100, 110, 200, 210, 300}));
    closeAndDelete(window);
}

// The release event is handed straight to the window, without the chart's own handlers. Depth 60
// is nearer to the crossing at 107.39 than to the one at 202.61, so the choice moves away from the
// deeper one that was current; depth 250 brings it back.
void TestJunctionDepthWindow::mouseSelectsTheNearestCrossing()
{
    VorlixWorkbench* wb = m_wb->window;
    JunctionDepthWindow* window = openOnPlateau(wb);
    JunctionDepthWidget* row = window->getJunctionDepthWidget();
    QCustomPlot* plot = wb->getCustomPlot();
    // coordToPixel() works from the axis rect, which is laid out during a replot, so one has to
    // come before pixel positions are computed.
    plot->replot(QCustomPlot::rpImmediateRefresh);
    const QPointF at(plot->xAxis->coordToPixel(60), plot->yAxis->coordToPixel(1e18));
    // On a release the button that caused the event is no longer held, hence LeftButton as the
    // cause and NoButton as the buttons still down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    window->selectJunctionPoint_byMouse(&release);
    QCOMPARE(row->getCurrentJunctionTracer(), row->getJunctionTracers().first());
    QCOMPARE(row->getSelectedJunctionTracers().size(), 1);
    QCOMPARE(readOut(window), QStringLiteral("Depth: 110.00 nm, Value: 1.00e+19"));
    // A chart click that deselected every tracer: the nearest one becomes
    // the current one, and the read-out follows it.
    for (QCPItemTracer* tracer : row->getJunctionTracers())
        tracer->setSelected(false);
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(plot->xAxis->coordToPixel(250), at.y()), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    window->selectJunctionPoint_byMouse(&right);
    QCOMPARE(row->getCurrentJunctionTracer(), row->getJunctionTracers().last());
    QCOMPARE(readOut(window), QStringLiteral("Depth: 200.00 nm, Value: 1.00e+19"));
    closeAndDelete(window);
}

// The level line dragged down through the chart's handlers: the input
// follows each step, the release renews the crossings and selects the one
// nearest to the mouse.
void TestJunctionDepthWindow::draggedLevelLineRenewsOnRelease()
{
    VorlixWorkbench* wb = m_wb->window;
    QVERIFY(showForClicks(wb));
    QCPGraph* curve = addPlateau(wb);
    // The view has to contain depth 60, where the drag runs, and both flanks of the plateau.
    wb->setXRange(0, 300);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    typeConcentration(window, QStringLiteral("3e+18"));
    JunctionDepthWidget* row = window->getJunctionDepthWidget();
    const QList<QCPItemTracer*> tracers = row->getJunctionTracers();
    const double firstKey = tracers[0]->graphKey();
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[1]);

    // The line is selected over its whole data range and the curve not at all, so that the drag
    // moves the level line alone and both its ends together.
    curve->setSelection(QCPDataSelection());
    QCPGraph* line = row->getConcentrationLine();
    line->setSelection(QCPDataSelection(line->data()->dataRange()));
    wb->setAdvancedLockerChecked(false);
    wb->setCurrentMode_to_mCurveShift();
    wb->on_actionCan_be_shifted_on_Y_toggled(true);
    QCustomPlot* plot = wb->getCustomPlot();
    plot->replot();
    // Depth 60 lies nearer to the rising flank. A choice by mouse position therefore gives the
    // first tracer, while the choice made after typing, the deepest crossing, would give the
    // second.
    const int x = qRound(plot->xAxis->coordToPixel(60));
    drag(plot, QPoint(x, qRound(plot->yAxis->coordToPixel(3e18))), QPoint(x, qRound(plot->yAxis->coordToPixel(5e17))),
         4);

    // The drag aims at 5e17, but rounding to whole pixels shifts the level a little, so it is held
    // between bounds. The input, in contrast, has to show exactly the level the row reports.
    const double level = row->getConcentration();
    QVERIFY2(level > 2e17 && level < 1e18, qPrintable(QString::number(level)));
    QCOMPARE(row->concentration_input->text(), QString::number(level, 'e', 4));
    // Re-keyed at the lower level: the rising flank is passed earlier.
    QCOMPARE(row->getJunctionTracers(), tracers);
    // At 5e17 the rising flank is met near 100 + 10 * log10(5) / 2 = 103.49 instead of 107.39. The
    // tracer objects are kept and given new keys, so pointers taken before the drag remain usable.
    QVERIFY(tracers[0]->graphKey() < firstKey);
    // The crossing nearest to the release.
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[0]);
    QCOMPARE(row->getSelectedJunctionTracers(), QList<QCPItemTracer*>{tracers[0]});
    QCOMPARE(keysOf(curve), (QVector<double>{0, 100, 110, 200, 210, 300}));
    closeAndDelete(window);
}

// Return in the field commits the text even when it is unchanged, so committing the same level
// must not undo the user's choice of crossing. Only a different level goes back to the deepest
// one.
void TestJunctionDepthWindow::retypingKeepsTheSelection()
{
    VorlixWorkbench* wb = m_wb->window;
    JunctionDepthWindow* window = openOnPlateau(wb);
    JunctionDepthWidget* row = window->getJunctionDepthWidget();
    const QList<QCPItemTracer*> tracers = row->getJunctionTracers();
    window->selectNeighbourJunctionPoint(0);
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[0]);
    const double firstKey = tracers[0]->graphKey();

    typeConcentration(window, QStringLiteral("3e+18"));
    QCOMPARE(row->getJunctionTracers(), tracers);
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[0]);
    QCOMPARE(tracers[0]->graphKey(), firstKey);

    // A new level re-keys the same tracers and selects the deepest crossing.
    typeConcentration(window, QStringLiteral("2e+18"));
    QCOMPARE(row->getJunctionTracers(), tracers);
    // 2e18 is met at 100 + 10 * log10(20) / 2 = 106.51, before the 107.39 of 3e18.
    QVERIFY(tracers[0]->graphKey() < firstKey);
    QCOMPARE(row->getSelectedJunctionTracers(), QList<QCPItemTracer*>{tracers[1]});
    QCOMPARE(row->getCurrentJunctionTracer(), tracers[1]);
    QCOMPARE(row->getConcentration(), 2e18);
    // The line follows a drag, and the input follows the line.
    QCPGraph* line = row->getConcentrationLine();
    // Writes the new level into the line's points, as a drag would. The values change but the keys
    // do not, so the container stays sorted.
    for (auto it = line->data()->begin(); it != line->data()->end(); ++it)
        it->value = 5e17;
    window->renewConcentrationInput_byConcentrationLine();
    // Text written from the line has four decimals, unlike the 1e+18 that stands in the field on
    // opening.
    QCOMPARE(row->concentration_input->text(), QStringLiteral("5.0000e+17"));
    closeAndDelete(window);
}

// The counts are taken with the curve on the chart and the window not yet open, so what is added
// belongs to the window: two tracers as items and the level line as a graph. Closing must take
// them off at once, and deleting the window afterwards must not take off anything more.
void TestJunctionDepthWindow::closingLeavesTheChartAsBefore()
{
    VorlixWorkbench* wb = m_wb->window;
    addPlateau(wb);
    QCustomPlot* plot = wb->getCustomPlot();
    const int items = plot->itemCount();
    const int graphs = plot->graphCount();
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching the window.
    QPointer<JunctionDepthWindow> window = openJunctionWindow(wb);
    typeConcentration(window, QStringLiteral("3e+18"));
    QCOMPARE(plot->itemCount(), items + 2);
    QCOMPARE(plot->graphCount(), graphs + 1);
    window->close();
    QVERIFY(!wb->windows()->open<JunctionDepthWindow>());
    QCOMPARE(plot->itemCount(), items);
    QCOMPARE(plot->graphCount(), graphs);
    closeAndDelete(nullptr);
    QVERIFY(window.isNull());
    QCOMPARE(plot->itemCount(), items);
}

// The point (100, 1e18) lies exactly on the starting level and belongs to two segments, 0 to 100
// and 100 to 200. It has to give one tracer at exactly 100, neither two nor none.
void TestJunctionDepthWindow::touchingPointIsAJunction()
{
    VorlixWorkbench* wb = m_wb->window;
    useProfileAxes(wb);
    addSelectedCurve(wb, QStringLiteral("B-1"), {0, 100, 200}, {1e19, 1e18, 1e17});
    JunctionDepthWindow* window = openJunctionWindow(wb);
    const QList<QCPItemTracer*> tracers = window->getJunctionDepthWidget()->getJunctionTracers();
    QCOMPARE(tracers.size(), 1);
    QCOMPARE(tracers[0]->graphKey(), 100.0);
    QCOMPARE(readOut(window), QStringLiteral("Depth: 100.00 nm, Value: 1.00e+18"));
    closeAndDelete(window);
}

// A measured implant opened from its file: one junction on the falling flank.
void TestJunctionDepthWindow::openedImplantProfile()
{
    VorlixWorkbench* wb = m_wb->window;
    wb->openPaths({QStringLiteral(TESSALINE_TEST_DATA "/boron_implant_profile.txt")});
    // value(0) gives null on an empty list, so a file that did not load fails at the next check
    // instead of crashing.
    QCPGraph* curve = wb->getAllCurves().value(0);
    QVERIFY(curve);
    // As a click on its legend entry selects it.
    wb->legendClickedGraph = curve;
    wb->setCurveSelected(curve, true);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    QVERIFY(window);
    QCOMPARE(window->getJunctionCurve(), curve);
    QCOMPARE(window->getJunctionDepthWidget()->getJunctionTracers().size(), 1);
    // Measured points seldom fall on the level itself, so the read-out gives 1.12e+18, the value
    // of the nearest point, and not 1e18.
    QCOMPARE(readOut(window), QStringLiteral("Depth: 170.00 nm, Value: 1.12e+18"));
    window->addLabelButton->click();
    closeAndDelete(nullptr);
    JunctionDepthLabel* label = junctionLabels(wb).value(0);
    QVERIFY(label);
    QCOMPARE(label->getTextItem()->text(), QStringLiteral("Xj ") + curve->name() + QStringLiteral(": 170.000nm\n"));
}

// Adds a label at the deeper crossing, reopens the window from it and moves it to the shallower
// one. The label object is rewritten and not made anew, so the same pointer serves throughout.
void TestJunctionDepthWindow::reopenedFromItsLabelReplaces()
{
    VorlixWorkbench* wb = m_wb->window;
    JunctionDepthWindow* window = openOnPlateau(wb);
    window->concentrationLine_checkBox->setChecked(true);
    window->addLabelButton->click();
    closeAndDelete(nullptr);
    JunctionDepthLabel* label = junctionLabels(wb).value(0);
    QVERIFY(label);
    QCOMPARE(label->getJunctionDepth(), 200.0);
    QVERIFY(label->isConcentrationVisible());

    // The call that opens the window takes a position but no label; the label is marked by being
    // selected first.
    label->setSelected(true);
    wb->getLabelManager()->setSelectedLabel_toFineTuningMode(QPoint(1, 1));
    QPointer<JunctionDepthWindow> reopened = wb->windows()->open<JunctionDepthWindow>();
    QVERIFY(reopened);
    QVERIFY(reopened->isVisible());
    QCOMPARE(reopened->addLabelButton->text(), QStringLiteral("Replace Label"));
    QCOMPARE(reopened->editedLabel.data(), label);
    QCOMPARE(reopened->getPreviewColor(), label->getColor());
    // The label stays visible; the row starts from its own concentration.
    QVERIFY(label->getTextItem()->visible());
    QCOMPARE(reopened->getJunctionDepthWidget()->concentration_input->text(), QStringLiteral("1e+18"));

    // Brings back the crossings at 107.39 and 202.61, whose nearest points are 110 and 200, before
    // the step to the shallower one.
    typeConcentration(reopened, QStringLiteral("3e+18"));
    reopened->selectNeighbourJunctionPoint(0);
    reopened->concentration_checkBox->setChecked(true);
    reopened->addLabelButton->click();
    QVERIFY(!wb->windows()->open<JunctionDepthWindow>());
    closeAndDelete(nullptr);
    QVERIFY(reopened.isNull());
    QCOMPARE(junctionLabels(wb), QList<JunctionDepthLabel*>{label});
    QCOMPARE(label->getJunctionDepth(), 110.0);
    QCOMPARE(label->getXPos(), 110.0);
    // Ten times the 1e19 of the new point at 110.
    QCOMPARE(label->getYPos(), 1e20);
    // The concentration becomes the value of the tracer's point.
    QCOMPARE(label->getConcentrationPos(), 1e19);
    QCOMPARE(label->getTextItem()->text(), QStringLiteral("Xj B-1: 110.000nm, @1.000e+19\n"));
    // "+Line" was left unchecked: the line goes.
    QVERIFY(!label->isConcentrationVisible());
}

// Covers two refusals in replace mode: no crossing to take, and a label deleted while the window
// was open. The first must leave the label as it was, the second must not create a new one, and
// the window stays open for another try.
void TestJunctionDepthWindow::replaceRefusals()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addPlateau(wb);
    JunctionDepthLabel* label = wb->getLabelManager()->createJunctionDepthLabel(
        curve, 200, 1e20, 3e18, QStringLiteral("nm"), QStringLiteral("junctionDepthLabel"));
    auto* window = new JunctionDepthWindow(wb->analysisHost(), curve);
    // Ties the window to the label, after which the warning speaks of replacing instead of adding.
    window->setFineTuningInterface_forLabel(label);
    window->showFrame();
    typeConcentration(window, QStringLiteral("1e+22"));
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Please select one junction point before replacing label.\n(mouse click on junction point)"));
    QCOMPARE(label->getJunctionDepth(), 200.0);

    // With the crossings back, the deleted label is the one reason left to refuse. The label
    // pointer must not be read after the deletion.
    typeConcentration(window, QStringLiteral("3e+18"));
    wb->getLabelManager()->deleteLabel(label);
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().text, QStringLiteral("The label to replace is no longer on the chart."));
    QVERIFY(window->isVisible());
    QVERIFY(junctionLabels(wb).isEmpty());
    closeAndDelete(window);
}

// The window outlives its curve here. getJunctionCurve() turns null with the removal, and the
// label button, a newly typed level and the closing all have to cope with that.
void TestJunctionDepthWindow::curveGoneMeanwhile()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addPlateau(wb);
    JunctionDepthWindow* window = openJunctionWindow(wb);
    typeConcentration(window, QStringLiteral("3e+18"));
    wb->removeGraphFromCustomPlot(curve);
    QVERIFY(!window->getJunctionCurve());
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().text, QStringLiteral("The curve of this window is no longer on the chart."));
    QVERIFY(junctionLabels(wb).isEmpty());
    // A new level finds nothing to cross, and closing still cleans up.
    typeConcentration(window, QStringLiteral("2e+18"));
    QVERIFY(window->getJunctionDepthWidget()->getJunctionTracers().isEmpty());
    // Counted after the curve has gone, so the one graph that disappears on closing is the level
    // line.
    const int graphs = wb->getCustomPlot()->graphCount();
    closeAndDelete(window);
    QCOMPARE(wb->getCustomPlot()->graphCount(), graphs - 1);
}

// Gives this test a main() of its own. The class with Q_OBJECT is declared in this .cpp, so its
// moc output has to be included below.
QTEST_MAIN(TestJunctionDepthWindow)
#include "tst_junctiondepthwindow.moc"
