// The range statistics window: its rows and boundary lines, the clipboard
// table, the block and compact labels with their revision, and the replace
// mode of a window reopened from its label.
#include <QTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "chart/axisrangetext.h"
#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "quantification/slineedit.h"
#include "statistics/rangeanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Checks the window mainly on a five-point profile whose statistics can be worked out by hand. The
// tests open it through the workbench's action and type into its rows, where input 1 is the left
// boundary and input 3 the right one. The rows share one pair of boundary lines that belongs to
// the focused row: typed depths move the lines, and dragged lines write the inputs. The statistics
// leave the window as a clipboard table, a block label or a compact label. The window remembers
// the labels it made, so a further press of a label button revises them.
class TestRangeAnalysisWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void opensWithOneRowAroundTheCentre();
    void clipboardTable();
    void clipboardWithoutStatistics();
    void blockThenCompactLabelsInPlace();
    void reviseMakesDeletedLabelsAnewAndDropsSurplus();
    void newLabelOfAFittedProfileComesIntoView_data();
    void newLabelOfAFittedProfileComesIntoView();
    void rowsAndTheirLines();
    void draggedLinesWriteTheFocusedRow();
    void lineDraggedByTheMouseWritesItsInput();
    void typedRowBoundariesAreDepths();
    void reopenedFromItsLabelReplaces();
};

namespace {

// The points from 10 to 50, both ends included, have the values 1e18 to 5e18 in steps of 1e18. The
// mean is 3e18, the SD is sqrt((4 + 1 + 0 + 1 + 4) / 4) = 1.581 in units of 1e18, and the RSD is
// 1.581 / 3 = 52.70%.
const QString b1Block = QStringLiteral("B-1 (10.00nm ~ 50.00nm)\nMean: 3.000e+18\nSD: 1.581e+18\nRSD: 5.270e+01%\n"
                                       "Min: 1.000e+18\nMax: 5.000e+18\n");
// The same figures in the compact form: depths with one decimal instead of two, a unit after each
// concentration, Max before Min, and no line break at the end.
const QString b1Compact = QStringLiteral("B-1: 10.0 to 50.0nm| ave: 3.000e+18 [Atom/cm3]; SD: 1.581e+18 [Atom/cm3]; "
                                         "RSD: 5.270e+01%; Max: 5.000e+18 [Atom/cm3]; Min: 1.000e+18 [Atom/cm3]");

// The registry gives null when no such window is open, so callers check the pointer where opening
// is what they test.
RangeAnalysisWindow* openRangeWindow(VorlixWorkbench* wb)
{
    wb->on_actionCurve_Info_Label_triggered();
    return wb->windows()->open<RangeAnalysisWindow>();
}

// Fills one row as a user would. The focus comes first, because the boundary lines follow the
// focused row. Each text is then committed by emitting editingFinished(), which setText() does not
// do, so for a moment the new left boundary stands beside the old right one.
void typeRow(RangeAnalysisWindow* window, int row, const QString& left, const QString& right)
{
    window->rangeRow_gotFocus(window->rowInput(row, 1));
    window->rowInput(row, 1)->setText(left);
    emit window->rowInput(row, 1)->editingFinished();
    window->rowInput(row, 3)->setText(right);
    emit window->rowInput(row, 3)->editingFinished();
}

// Selects by the label's type string, and the cast then supplies the pointer. The order is that of
// the label manager, on which labels.at(0) and at(1) below rely.
QList<CurveInfoLabel*> rangeLabels(VorlixWorkbench* wb)
{
    QList<CurveInfoLabel*> labels;
    for (Label* label : wb->getLabelManager()->getLabels())
        if (label->getLabelType() == QLatin1String("rangeAnalysisLabel"))
            labels.append(qobject_cast<CurveInfoLabel*>(label));
    return labels;
}

// qobject_cast gives null for labels of other classes, which then count as 0.
int arrowCount(VorlixWorkbench* wb)
{
    int count = 0;
    for (Label* label : wb->getLabelManager()->getLabels())
        count += qobject_cast<ArrowLabel*>(label) ? 1 : 0;
    return count;
}

// The depth of a boundary line; not a number unless both its points stand there.
double lineAt(const QPointer<QCPGraph>& line)
{
    // A missing line gives a number that no test expects as a depth, so the comparison fails and
    // the output tells this case from a misplaced line.
    if (!line)
        return -12345;
    const auto data = line->data();
    // A boundary line is vertical: two points with the same key. If only one end had moved, the
    // keys would differ and the result would match no depth.
    if (data->size() != 2 || data->constBegin()->key != (data->constBegin() + 1)->key)
        return qQNaN();
    return data->constBegin()->key;
}

} // namespace

// The starting range comes from the view and not from the curve: 300 and 700 are 500 - 200 and 500
// + 200, although the profile itself ends at 50.
void TestRangeAnalysisWindow::opensWithOneRowAroundTheCentre()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    RangeAnalysisWindow* window = openRangeWindow(wb);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Range Analysis Window"));
    QCOMPARE(window->rangeRowCount(), 1);
    // 200 nm either side of the x-axis centre.
    QCOMPARE(window->rowInput(0, 1)->text(), QStringLiteral("300"));
    QCOMPARE(window->rowInput(0, 3)->text(), QStringLiteral("700"));
    QCOMPARE(lineAt(window->rangeLeftBoundaryLine), 300.0);
    QCOMPARE(lineAt(window->rangeRightBoundaryLine), 700.0);
    QCOMPARE(window->rowCurveBox(0)->currentText(), QStringLiteral("B-1"));
    // The curve boxes and the frame's boundary row are not used here.
    QVERIFY(!window->showBounudaries_checkBox->isVisible());
    QVERIFY(!window->getCheckBoxList_curveInfoList().at(0)->isVisible());
    // The box is hidden but still checked.
    QVERIFY(window->getCheckBoxList_curveInfoList().at(0)->isChecked());
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Add Label1"));
    QCOMPARE(window->addLabel2_button->text(), QStringLiteral("Add Label2"));
    // The four statistics start switched on, which the full texts expected in the other tests
    // depend on.
    for (QCheckBox* box : {window->mean_checkBox, window->sd_checkBox, window->rsd_checkBox, window->minMax_checkBox})
        QVERIFY(box->isChecked() && box->isVisible());
    // Closing goes through the frame around the window, and the registry must then no longer count
    // the window as open.
    window->frame()->close();
    QVERIFY(!wb->windows()->open<RangeAnalysisWindow>());
}

// The copy holds the table and the compact line together, whichever label form is used. The row is
// typed first so that its range covers the five points.
void TestRangeAnalysisWindow::clipboardTable()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    RangeAnalysisWindow* window = openRangeWindow(wb);
    typeRow(window, 0, QStringLiteral("10"), QStringLiteral("50"));
    window->copy_button->click();
    // The sample SD (divisor n - 1) and RSD, the header, the data line, an
    // empty line and the compact line, with no line end after it.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Elemental@Depth[nm]@ave[Atom/cm3]@sd[Atom/cm3]@rsd[%]@Max[Atom/cm3]@Min[Atom/cm3]\n"
                            "B-1@10.0-50.0@3.000e+18@1.581e+18@5.270e+01@5.000e+18@1.000e+18\n"
                            "\n") + b1Compact);
    // Writing the compact line must not leave the window in compact mode after the copy.
    QVERIFY(!window->compactTextMode);
    window->frame()->close();
}

// Each unchecked statistic has to disappear from the header, the data line and the compact line
// alike, so that the columns still match their headings.
void TestRangeAnalysisWindow::clipboardWithoutStatistics()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    // The unit is the part in brackets of the axis title: "Intensity (c/s)" gives [c/s] in the
    // header and in the compact line.
    wb->getYAxis()->setLabel(QStringLiteral("Intensity (c/s)"));
    RangeAnalysisWindow* window = openRangeWindow(wb);
    typeRow(window, 0, QStringLiteral("10"), QStringLiteral("50"));
    window->rsd_checkBox->setChecked(false);
    window->minMax_checkBox->setChecked(false);
    window->sd_checkBox->setChecked(false);
    window->copy_button->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Elemental@Depth[nm]@ave[c/s]\nB-1@10.0-50.0@3.000e+18\n\n"
                            "B-1: 10.0 to 50.0nm| ave: 3.000e+18 [c/s]"));
    // With the mean gone as well, only name and range are left, and the compact line also loses
    // the "| " that leads into the statistics.
    window->mean_checkBox->setChecked(false);
    window->copy_button->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Elemental@Depth[nm]\nB-1@10.0-50.0\n\nB-1: 10.0 to 50.0nm"));
    window->frame()->close();
}

// The first press makes a label and turns the buttons from Add to Revise. A press of the other
// button then rewrites the text of that same label, without a second one and without moving it.
void TestRangeAnalysisWindow::blockThenCompactLabelsInPlace()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb, QStringLiteral("B-1"), 1, QColor(0, 0, 255));
    RangeAnalysisWindow* window = openRangeWindow(wb);
    typeRow(window, 0, QStringLiteral("10"), QStringLiteral("50"));
    window->fontSize_input->setText(QStringLiteral("14"));
    window->addLabelButton->click();

    QList<CurveInfoLabel*> labels = rangeLabels(wb);
    QCOMPARE(labels.size(), 1);
    CurveInfoLabel* label = labels.first();
    QCOMPARE(label->getLabelInfo(), b1Block);
    // Over the middle of the range, ten times the curve's value there (Y1).
    QCOMPARE(label->getXPos(), 30.0);
    // The middle of the range is (10 + 50) / 2 = 30, where the curve has 3e18, so the label stands
    // at 10 * 3e18 = 3e19.
    QCOMPARE(label->getYPos(), 3e19);
    QCOMPARE(label->getColor(), QColor(0, 0, 255));
    QCOMPARE(label->getFontSize(), 14);
    // The label keeps its range as numbers besides the text, and a window reopened from it starts
    // with that range.
    QCOMPARE(label->getBoundary(QStringLiteral("L")), 10.0);
    QCOMPARE(label->getBoundary(QStringLiteral("R")), 50.0);
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Revise Label1"));
    QCOMPARE(window->addLabel2_button->text(), QStringLiteral("Revise Label2"));

    // The compact form rewrites the same label where the user put it.
    label->setCoords(35, 2e19);
    window->addLabel2_button->click();
    // Compares pointers, so a label deleted and made again would fail here even with the right
    // text.
    QCOMPARE(rangeLabels(wb), labels);
    QCOMPARE(label->getLabelInfo(), b1Compact);
    QCOMPARE(label->getXPos(), 35.0);
    QCOMPARE(label->getYPos(), 2e19);
    QVERIFY(!window->compactTextMode);
    window->frame()->close();
    // The labels stay with the window gone.
    QCOMPARE(rangeLabels(wb).size(), 1);
}

// Both buttons have to bring a new label into view, so the test runs once for each.
void TestRangeAnalysisWindow::newLabelOfAFittedProfileComesIntoView_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("Add Label1") << false;
    QTest::newRow("Add Label2") << true;
}

// A boron implant fitted to the view: the label stands a decade above the
// peak, past the top of Y1, and Y1 grows to show all of it.
void TestRangeAnalysisWindow::newLabelOfAFittedProfileComesIntoView()
{
    QFETCH(bool, compact);
    VorlixWorkbench* wb = m_wb->window;
    QVERIFY(showForClicks(wb));
    QVector<double> keys, values;
    // A Gaussian with its peak of 1e20 at 120 and a width of 45, sampled each 5 nm up to 400. The
    // peak falls on a point, i = 24. The floor of 1e15 takes over from 340 on; without it the tail
    // would drop to about 4e11 and stretch the fitted axis far down.
    for (int i = 0; i <= 80; ++i) {
        keys << 5.0 * i;
        values << std::max(1e15, 1e20 * std::exp(-std::pow((5.0 * i - 120) / 45, 2) / 2));
    }
    useProfileAxes(wb);
    addSelectedCurve(wb, QStringLiteral("B-1"), keys, values, QColor(0, 0, 255));
    wb->on_actionAuto_Range_triggered();
    QCustomPlot* plot = wb->getCustomPlot();
    plot->replot();
    const QCPRange fitted = plot->yAxis->range();
    // A precondition of the test: if the fitted axis already reached 1e21, the label would be in
    // view without any growth.
    QVERIFY(fitted.upper < 1e21);
    RangeAnalysisWindow* window = openRangeWindow(wb);
    // The middle of 100 to 140 is 120, the peak, so the label belongs at 10 * 1e20 = 1e21.
    typeRow(window, 0, QStringLiteral("100"), QStringLiteral("140"));
    (compact ? window->addLabel2_button : window->addLabelButton)->click();

    const QList<CurveInfoLabel*> labels = rangeLabels(wb);
    QCOMPARE(labels.size(), 1);
    CurveInfoLabel* label = labels.first();
    // The place stays a decade above the curve value at the range's middle.
    QCOMPARE(label->getYPos(), 1e21);
    // The label's pixel position is read below, so the plot is drawn with the new range first.
    plot->replot();
    const QCPRange shown = plot->yAxis->range();
    QVERIFY(shown.upper > fitted.upper);
    // The axis grows at the top only; the lower end chosen by the fit must stay.
    QCOMPARE(shown.lower, fitted.lower);
    QVERIFY(shown.contains(label->getYPos()));
    const QRect inside = plot->axisRect()->rect();
    // Pixels count downwards, so the label's top must not be smaller than the top of the axis
    // rect. One pixel is allowed for rounding, here and at the bottom.
    QVERIFY2(label->getPixelTop() >= inside.top() - 1,
             qPrintable(QStringLiteral("%1 above %2").arg(label->getPixelTop()).arg(inside.top())));
    QVERIFY(label->getPixelBottom() <= inside.bottom() + 1);
    // The field for the axis maximum has to follow the growth, or it would show a limit that no
    // longer holds.
    QCOMPARE(wb->ui->lineEdit_Yaxis_max->text(), AxisRangeText::written(shown.upper, true).text);
    // A label revised in place, where the user put it, moves no axis.
    label->setCoords(120, 1e30);
    window->addLabelButton->click();
    QCOMPARE(plot->yAxis->range(), shown);
}

// Follows two rows with labels and arrows through two further presses. A label that still exists
// is revised where it stands, one deleted by the user is made again at its computed place, and one
// whose row has gone is deleted.
void TestRangeAnalysisWindow::reviseMakesDeletedLabelsAnewAndDropsSurplus()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    RangeAnalysisWindow* window = openRangeWindow(wb);
    typeRow(window, 0, QStringLiteral("10"), QStringLiteral("50"));
    window->addItem_button->click();
    typeRow(window, 1, QStringLiteral("20"), QStringLiteral("40"));
    window->addArrow_checkBox->setChecked(true);
    window->addLabelButton->click();
    QCOMPARE(rangeLabels(wb).size(), 2);
    QCOMPARE(arrowCount(wb), 2);

    // A label the user deleted is made anew at its computed place; the
    // arrows are made anew on every press.
    CurveInfoLabel* first = rangeLabels(wb).at(0);
    // Moved away from its computed place, so that the check for x = 1 below shows that a revision
    // keeps the position.
    first->setCoords(1, 1);
    wb->getLabelManager()->deleteLabel(rangeLabels(wb).at(1));
    window->addLabelButton->click();
    QList<CurveInfoLabel*> labels = rangeLabels(wb);
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0), first);
    QCOMPARE(first->getXPos(), 1.0);
    // (20 + 40) / 2 = 30. The range holds the values 2e18, 3e18 and 4e18, which gives an SD of
    // sqrt((1 + 0 + 1) / 2) = 1 in units of 1e18 and an RSD of 33.33%.
    QCOMPARE(labels.at(1)->getXPos(), 30.0);
    QCOMPARE(labels.at(1)->getLabelInfo(),
             QStringLiteral("B-1 (20.00nm ~ 40.00nm)\nMean: 3.000e+18\nSD: 1.000e+18\nRSD: 3.333e+01%\n"
                            "Min: 2.000e+18\nMax: 4.000e+18\n"));
    // Still two and not four: the arrows of the first press were taken away before the new ones
    // were made.
    QCOMPARE(arrowCount(wb), 2);

    // After "Remove Item" the label of the row that went is deleted; an
    // arrow the user deleted is never touched again.
    for (Label* label : wb->getLabelManager()->getLabels())
        if (qobject_cast<ArrowLabel*>(label)) {
            // Deletes one arrow only, so that the next press finds one of its two arrows gone and
            // the other still on the chart.
            wb->getLabelManager()->deleteLabel(label);
            break;
        }
    window->addArrow_checkBox->setChecked(false);
    window->removeItem_button->click();
    window->addLabelButton->click();
    QCOMPARE(rangeLabels(wb), QList<CurveInfoLabel*>{first});
    // The box is unchecked, so the press removes the arrow that was left and makes no new one.
    QCOMPARE(arrowCount(wb), 0);
    window->frame()->close();
}

void TestRangeAnalysisWindow::rowsAndTheirLines()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    RangeAnalysisWindow* window = openRangeWindow(wb);
    // The last row cannot be removed: with a single row the button changes nothing.
    window->removeItem_button->click();
    QCOMPARE(window->rangeRowCount(), 1);
    typeRow(window, 0, QStringLiteral("10"), QStringLiteral("50"));
    window->addItem_button->click();
    QCOMPARE(window->rangeRowCount(), 2);
    // A new row starts with the range of the row before it.
    QCOMPARE(window->rowInput(1, 1)->text(), QStringLiteral("10"));
    QCOMPARE(window->rowInput(1, 3)->text(), QStringLiteral("50"));
    typeRow(window, 1, QStringLiteral("20"), QStringLiteral("40"));
    // typeRow() gave the second row the focus, so the lines must have left the first row's 10 and
    // 50.
    QCOMPARE(window->focusedRowIndex, 1);
    QCOMPARE(lineAt(window->rangeLeftBoundaryLine), 20.0);
    QCOMPARE(lineAt(window->rangeRightBoundaryLine), 40.0);

    // Focus on the first row brings the lines to its range.
    window->rangeRow_gotFocus(window->rowInput(0, 3));
    QCOMPARE(window->focusedRowIndex, 0);
    QCOMPARE(lineAt(window->rangeLeftBoundaryLine), 10.0);
    QCOMPARE(lineAt(window->rangeRightBoundaryLine), 50.0);

    // Removing the focused last row moves the focus and takes the lines away
    // until the next edit.
    window->rangeRow_gotFocus(window->rowInput(1, 1));
    // The lines stood for the row that goes. Both pointers turn null, and the focus falls back to
    // the row that remains.
    window->removeItem_button->click();
    QCOMPARE(window->rangeRowCount(), 1);
    QCOMPARE(window->focusedRowIndex, 0);
    QVERIFY(!window->rangeLeftBoundaryLine && !window->rangeRightBoundaryLine);
    // The text is unchanged; committing the input is enough to draw the lines again at the row's
    // range.
    emit window->rowInput(0, 1)->editingFinished();
    QCOMPARE(lineAt(window->rangeLeftBoundaryLine), 10.0);

    // A curve box change counts at the next copy.
    window->frame()->close();
}

// A new row copies 300 and 700 from the first one. With the focus on the second row, lines moved
// by -12.5 have to give 287.5 and 687.5 there and leave the first row at 300.
void TestRangeAnalysisWindow::draggedLinesWriteTheFocusedRow()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    RangeAnalysisWindow* window = openRangeWindow(wb);
    window->addItem_button->click();
    window->rangeRow_gotFocus(window->rowInput(1, 1));
    // Both ends of each line are shifted by the same amount, which keeps the line vertical. The
    // inputs change only when the window is told of the drag by the call after the loop.
    for (QCPGraph* line : {window->rangeLeftBoundaryLine.data(), window->rangeRightBoundaryLine.data()})
        for (auto it = line->data()->begin(); it != line->data()->end(); ++it)
            it->key -= 12.5;
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(window->rowInput(1, 1)->text(), QStringLiteral("287.5"));
    QCOMPARE(window->rowInput(1, 3)->text(), QStringLiteral("687.5"));
    QCOMPARE(window->rowInput(0, 1)->text(), QStringLiteral("300"));
    window->frame()->close();
}

// The right line clicked and dragged through the chart's mouse handlers.
void TestRangeAnalysisWindow::lineDraggedByTheMouseWritesItsInput()
{
    QVERIFY(showForClicks(m_wb->window));
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addImplantProfile(wb);
    QCustomPlot* plot = wb->getCustomPlot();
    RangeAnalysisWindow* window = openRangeWindow(wb);
    plot->replot();
    const auto at = [plot](double x) {
        // 1e17 is below the curve's lowest value, 1e18, and the profile ends at 50, so a click at
        // depth 700 or along the drag meets the line and not the curve.
        return QPoint(qRound(plot->xAxis->coordToPixel(x)), qRound(plot->yAxis->coordToPixel(1e17)));
    };
    clickAt(plot, at(700));
    QVERIFY(window->rangeRightBoundaryLine->selected());
    QVERIFY(!window->rangeLeftBoundaryLine->selected() && !curve->selected());

    const QVector<QPoint> path{at(700), at(640), at(520), at(450)};
    dragThrough(plot, path);
    // The line moves by the distance between press and release. Computing it from the rounded
    // pixels of the path gives the exact depth to expect, near 450, and avoids a tolerance in the
    // comparison.
    const double moved = 700 + plot->xAxis->pixelToCoord(path.last().x()) - plot->xAxis->pixelToCoord(path.first().x());
    QVERIFY(moved < 500 && moved > 400);
    QCOMPARE(lineAt(window->rangeRightBoundaryLine), moved);
    // The input shows six significant digits, while the line itself keeps the full value.
    QCOMPARE(window->rowInput(0, 3)->text(), QString::number(moved, 'g', 6));
    QCOMPARE(window->rowInput(0, 1)->text(), QStringLiteral("300"));
    QCOMPARE(lineAt(window->rangeLeftBoundaryLine), 300.0);
    QCOMPARE(keysOf(curve), (QVector<double>{10, 20, 30, 40, 50}));
    window->frame()->close();
}

// A negative depth is taken as it stands and is not clamped to 0. Text that is no number still has
// to leave the line and the input in agreement.
void TestRangeAnalysisWindow::typedRowBoundariesAreDepths()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    RangeAnalysisWindow* window = openRangeWindow(wb);
    typeRow(window, 0, QStringLiteral("-1"), QStringLiteral("oops"));
    QCOMPARE(lineAt(window->rangeLeftBoundaryLine), -1.0);
    QCOMPARE(window->rowInput(0, 1)->text(), QStringLiteral("-1"));
    // No number counts as 0 and is written so.
    QCOMPARE(lineAt(window->rangeRightBoundaryLine), 0.0);
    QCOMPARE(window->rowInput(0, 3)->text(), QStringLiteral("0"));
    window->frame()->close();
}

// Adds a label, deletes its window and opens another one from the label. The new window takes over
// range, colour and font size and writes its result back into the same label.
void TestRangeAnalysisWindow::reopenedFromItsLabelReplaces()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    RangeAnalysisWindow* first = openRangeWindow(wb);
    typeRow(first, 0, QStringLiteral("10"), QStringLiteral("50"));
    first->addLabelButton->click();
    closeAndDelete(first->frame());
    CurveInfoLabel* label = rangeLabels(wb).first();
    // Set on the label after its window has gone, so the reopened window has to read colour and
    // size from the label.
    label->setColor(QColor(10, 120, 30));
    label->setFontSize(12);

    // A double click on the label opens its window in replace mode.
    QVERIFY(showForClicks(m_wb->window));
    // The double click is aimed at the label's pixel centre, so the label has to be drawn in its
    // final size first.
    wb->getCustomPlot()->replot();
    doubleClickAt(wb->getCustomPlot(), labelCentre(label));
    RangeAnalysisWindow* window = wb->windows()->open<RangeAnalysisWindow>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->replacedCurveInfoLabel.data(), label);
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Replace Label1"));
    QCOMPARE(window->addLabel2_button->text(), QStringLiteral("Replace Label2"));
    // In replace mode the window works for one label and therefore for one row, so rows can be
    // neither added nor removed.
    QVERIFY(!window->addItem_button->isEnabled() && !window->removeItem_button->isEnabled());
    QCOMPARE(window->getPreviewColor(), QColor(10, 120, 30));
    QCOMPARE(window->fontSize_input->text(), QStringLiteral("12"));
    QCOMPARE(window->rowInput(0, 1)->text(), QStringLiteral("10"));
    QCOMPARE(lineAt(window->rangeRightBoundaryLine), 50.0);

    typeRow(window, 0, QStringLiteral("20"), QStringLiteral("40"));
    QPointer<RangeAnalysisWindow> guard = window;
    window->addLabel2_button->click();
    // Deferred deletions wait for the event loop, which does not run inside a test function, so
    // they are sent by hand. After that the guard tells whether the window was really destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rangeLabels(wb), QList<CurveInfoLabel*>{label});
    QCOMPARE(label->getLabelInfo(),
             QStringLiteral("B-1: 20.0 to 40.0nm| ave: 3.000e+18 [Atom/cm3]; SD: 1.000e+18 [Atom/cm3]; "
                            "RSD: 3.333e+01%; Max: 4.000e+18 [Atom/cm3]; Min: 2.000e+18 [Atom/cm3]"));
    QCOMPARE(label->getBoundary(QStringLiteral("L")), 20.0);
    QCOMPARE(label->getColor(), QColor(10, 120, 30));
    // A replace closes the window, lines and all.
    QVERIFY(guard.isNull());
    QVERIFY(!wb->windows()->open<RangeAnalysisWindow>());
    // The boundary lines are graphs marked as reference lines; none may be left on the chart once
    // the window has gone.
    for (QCPGraph* graph : wb->plotGraphs())
        QVERIFY(!wb->isUnRemovableReferenceLine(graph));
}

QTEST_MAIN(TestRangeAnalysisWindow)
#include "tst_rangeanalysiswindow.moc"
