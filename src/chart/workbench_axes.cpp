// The four axes of the main chart: scales, the third value axis, range
// queries and setters, data extents, the range edits, Auto Range and the
// locks that choose which axes the mouse drags and zooms.
#include "app/vorlixworkbench.h"

#include <QScopeGuard>
#include <array>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/axisrangemath.h"
#include "chart/axisrangetext.h"
#include "interaction/interactionstate.h"
#include "numerics/smath.h"
#include "plot/tessalineaxisticker.h"
#include "plot/tessalineplot.h"

namespace {
// The button names the action it offers, so "Lock" means the axis is free now. These texts are
// also the lock state itself: toggleAxisLock and update_range_interaction_setting compare against
// them, so changing a button's text elsewhere would change its lock.
const QString kUnlocked = QStringLiteral("Lock");
const QString kLocked = QStringLiteral("Unlock");

bool isLog(const QCPAxis* axis)
{
    return axis->scaleType() == QCPAxis::stLogarithmic;
}

double geometricOrArithmeticMean(double a, double b, bool logScale)
{
    // Which of the two means applies is left to AxisRangeMath, chosen by the logScale flag.
    return AxisRangeMath::centre(a, b, logScale);
}

// One column of the axis-range panel
struct RangeColumn
{
    // Code that walks the columns must test this before use; the widgets of the Y3 column are
    // there regardless.
    QCPAxis* axis; // null for Y3 until it exists
    QLineEdit* max;
    QLineEdit* min;
    QPushButton* lock;
    QLabel* label;
    QString name;
};

// Built anew on each call, so the Y3 column picks up yAxis3 as soon as it is set. The order X, Y1,
// Y2, Y3 matters: update_range_interaction_setting passes the axes on by index.
std::array<RangeColumn, 4> rangeColumns(VorlixWorkbench* wb)
{
    Ui::VorlixWorkbench* ui = wb->ui;
    return {{
        {ui->customPlot->xAxis, ui->lineEdit_Xaxis_max, ui->lineEdit_Xaxis_min,
         ui->pushButton_Xaxis_lock, ui->label_axisRange_X, QStringLiteral("X")},
        {ui->customPlot->yAxis, ui->lineEdit_Yaxis_max, ui->lineEdit_Yaxis_min,
         ui->pushButton_Yaxis_lock, ui->label_axisRange_Y1, QStringLiteral("Y1")},
        {ui->customPlot->yAxis2, ui->lineEdit_Y2axis_max, ui->lineEdit_Y2axis_min,
         ui->pushButton_Y2axis_lock, ui->label_axisRange_Y2, QStringLiteral("Y2")},
        {wb->yAxis3, ui->lineEdit_Y3axis_max, ui->lineEdit_Y3axis_min, ui->pushButton_Y3axis_lock,
         ui->label_axisRange_Y3, QStringLiteral("Y3")},
    }};
}

// The largest (highest) or smallest value of the curves drawn on axis:
// hidden curves count, reference lines and curves without points do not.
// Without a counted curve the axis's own range end.
double valueExtent(VorlixWorkbench* wb, const QCPAxis* axis, bool highest)
{
    // The start value doubles as the mark for "no curve counted", which the comparison after the
    // loop tests. A NaN fails both strict comparisons and so never becomes the result.
    const double start = highest ? -1e20 : 1e20;
    double result = start;
    for (QCPGraph* graph : wb->plotGraphs()) {
        if (wb->isReferenceLine(graph->name()) || graph->valueAxis() != axis
            || graph->data()->isEmpty())
            continue;
        const double v = highest ? wb->getHighestPoint(graph).value : wb->getLowestPoint(graph).value;
        if (highest ? v > result : v < result)
            result = v;
    }
    if (result == start)
        return highest ? axis->range().upper : axis->range().lower;
    return result;
}
} // namespace

// --- Axis objects and scales ---

QCPAxis* VorlixWorkbench::getYAxis()
{
    return ui->customPlot->yAxis;
}

QCPAxis* VorlixWorkbench::getYAxis3()
{
    // Before the third axis exists the caller gets the Y2 axis and not null, so a change made
    // through the pointer then lands on Y2.
    return yAxis3 ? yAxis3 : ui->customPlot->yAxis2;
}

bool VorlixWorkbench::isXlogMode()
{
    return isLog(ui->customPlot->xAxis);
}

bool VorlixWorkbench::isYlogMode()
{
    return isLog(ui->customPlot->yAxis);
}

bool VorlixWorkbench::isY2logMode()
{
    return isLog(ui->customPlot->yAxis2);
}

void VorlixWorkbench::setLogScale(QCPAxis* axis, bool logScale, bool switchTickStep,
                                  const QString& label)
{
    QSharedPointer<TessalineAxisTicker> ticker = TessalineAxisTicker::of(axis);
    // The Y axes pass true from their menu entries: automatic tick steps go off in log mode and
    // come back in linear mode. X passes false and keeps its setting.
    if (switchTickStep)
        ticker->autoTickStep = !logScale;
    // Switching to a logarithmic scale makes QCPAxis adjust a range that touches or crosses zero,
    // so the bounds may differ after this call.
    axis->setScaleType(logScale ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    ticker->logScale = logScale;
    if (logScale) {
        ticker->logBase = 10;
        // Eight evenly spaced sub ticks between 1 and 10 fall on 2, 3 and so on up to 9.
        ticker->subTickCount = 8;
    }
    // The "b" asks for typeset powers of ten. Log labels use exponent form without decimals,
    // linear ones the shorter form with up to 7 significant digits.
    axis->setNumberFormat(logScale ? QStringLiteral("eb") : QStringLiteral("gb"));
    axis->setNumberPrecision(logScale ? 0 : 7);
    axis->setLabel(label);
}

void VorlixWorkbench::on_actionX_axis_log_mode_toggled(bool arg1)
{
    setLogScale(ui->customPlot->xAxis, arg1, false,
                arg1 ? QStringLiteral("Horizontal Axis in LOG mode")
                     : QStringLiteral("Horizontal Axis"));
    ui->customPlot->replot();
}

void VorlixWorkbench::on_actionY_axis_log_mode_toggled(bool arg1)
{
    setLogScale(ui->customPlot->yAxis, arg1, true,
                arg1 ? QStringLiteral("Y1 Axis in LOG mode") : QStringLiteral("Y1 Axis"));
    ui->customPlot->replot();
}

void VorlixWorkbench::on_actionY2_axis_log_mode_toggled(bool arg1)
{
    setLogScale(ui->customPlot->yAxis2, arg1, true,
                arg1 ? QStringLiteral("Y2 Axis in LOG mode") : QStringLiteral("Y2 Axis"));
    ui->customPlot->replot();
}

void VorlixWorkbench::on_actionY3_axis_log_mode_toggled(bool arg1)
{
    // The constructor checks the entry before the third axis exists; the
    // axis starts in the log mode that the check mark then shows.
    if (!yAxis3)
        return;
    setLogScale(yAxis3, arg1, true,
                arg1 ? QStringLiteral("Y3 Axis in LOG mode") : QStringLiteral("Y3 Axis"));
    ui->customPlot->replot();
}

void VorlixWorkbench::initializeYAxis3()
{
    // Makes a second call harmless: without it another axis would be added and the first one lost
    // from yAxis3.
    if (yAxis3)
        return;
    // A further axis on the same side is placed outside those already there, so it stands to the
    // right of Y2.
    QCPAxis* axis = ui->customPlot->axisRect()->addAxis(QCPAxis::atRight);
    axis->setTickLabelColor(QColor(QStringLiteral("#000000")));
    // Both bounds are positive before the scale turns logarithmic, so the switch has no reason to
    // alter them.
    axis->setRange(1, 1000000);
    // Set by hand because the setLogScale call below passes false for switchTickStep and leaves
    // this flag alone.
    TessalineAxisTicker::of(axis)->autoTickStep = false;
    setLogScale(axis, true, false, QStringLiteral("Y3 Axis Resistivity(Ohm-cm)"));
    // Must come before alignAxisRanges, which finds the axis through this member; with it still
    // null the Y3 column would be skipped.
    yAxis3 = axis;
    // The Y3 edits show the starting exponents, and the new axis joins the
    // drag and zoom axes.
    alignAxisRanges();
    replot();
}

void VorlixWorkbench::on_checkBox_ShowY3Axis_clicked(bool checked)
{
    if (!yAxis3)
        return;
    // The casts give the initializer list a single element type, since labels, edits and buttons
    // are different classes.
    for (QWidget* widget : {static_cast<QWidget*>(ui->label_11),
                            static_cast<QWidget*>(ui->lineEdit_curve_max_y3),
                            static_cast<QWidget*>(ui->lineEdit_curve_min_y3),
                            static_cast<QWidget*>(ui->pushButton_Y3axis_lock),
                            static_cast<QWidget*>(ui->label_axisRange_Y3),
                            static_cast<QWidget*>(ui->lineEdit_Y3axis_max),
                            static_cast<QWidget*>(ui->lineEdit_Y3axis_min)})
        widget->setVisible(checked);
    for (QAction* action : {ui->actionY3_axis_log_mode, ui->menuY3_Axis_Unit->menuAction(),
                            ui->actionY3_Unit_None, ui->actionY3_Axis_Label,
                            ui->actionY3_Tick_Label, ui->actionY3_Axis_Ticks,
                            ui->actionY3_Axis_SubTicks})
        action->setVisible(checked);
    yAxis3->setVisible(checked);
    replot();
}

// --- Range queries ---

double VorlixWorkbench::getXRangeUpper()
{
    return ui->customPlot->xAxis->range().upper;
}

double VorlixWorkbench::getXRangeLower()
{
    return ui->customPlot->xAxis->range().lower;
}

double VorlixWorkbench::get_upper_of_xAxis()
{
    return getXRangeUpper();
}

double VorlixWorkbench::get_lower_of_xAxis()
{
    return getXRangeLower();
}

double VorlixWorkbench::getY1RangeUpper()
{
    return ui->customPlot->yAxis->range().upper;
}

double VorlixWorkbench::getY1RangeLower()
{
    return ui->customPlot->yAxis->range().lower;
}

double VorlixWorkbench::getY2RangeUpper()
{
    return ui->customPlot->yAxis2->range().upper;
}

double VorlixWorkbench::getY2RangeLower()
{
    return ui->customPlot->yAxis2->range().lower;
}

double VorlixWorkbench::get_center_of_xAxis()
{
    return get_rangePercent_xAxis(0.5);
}

double VorlixWorkbench::get_center_of_yAxis()
{
    return get_rangePercent_yAxis(0.5, ui->customPlot->yAxis);
}

double VorlixWorkbench::get_center_of_yAxis2()
{
    return get_rangePercent_yAxis(0.5, ui->customPlot->yAxis2);
}

double VorlixWorkbench::get_rangePercent_xAxis(double percent)
{
    // Despite its name percent is a fraction: get_center_of_xAxis passes 0.5, not 50.
    const QCPAxis* axis = ui->customPlot->xAxis;
    return AxisRangeMath::atFraction(axis->range().lower, axis->range().upper, percent, isLog(axis));
}

double VorlixWorkbench::get_rangePercent_yAxis(double percent, QCPAxis* valueAxis)
{
    // A null axis means Y1, which the overload without an axis relies on.
    const QCPAxis* axis = valueAxis ? valueAxis : ui->customPlot->yAxis;
    return AxisRangeMath::atFraction(axis->range().lower, axis->range().upper, percent, isLog(axis));
}

double VorlixWorkbench::get_rangePercent_yAxis(double percent)
{
    return get_rangePercent_yAxis(percent, nullptr);
}

double VorlixWorkbench::pixelToCoord_xAxis(double posX)
{
    return ui->customPlot->xAxis->pixelToCoord(posX);
}

double VorlixWorkbench::pixelToCoord_yAxis(double posY)
{
    return ui->customPlot->yAxis->pixelToCoord(posY);
}

double VorlixWorkbench::getY1Coord_toPixel(double value)
{
    return ui->customPlot->yAxis->coordToPixel(value);
}

double VorlixWorkbench::getY2Coord_toPixel(double value)
{
    return ui->customPlot->yAxis2->coordToPixel(value);
}

QCPGraphData VorlixWorkbench::getGoldenPoint(QString goldenPos, QCPAxis* yAxis)
{
    // Returned as it is for a null axis or for a position name that none of the comparisons below
    // knows, so callers can test for invalidValue.
    QCPGraphData point(invalidValue, invalidValue);
    if (!yAxis)
        return point;
    const QCPRange x = ui->customPlot->xAxis->range();
    // Left and right are the quarter points of the X range: for 0 to 100, cx is 50, left 25 and
    // right 75.
    const double cx = (x.lower + x.upper) / 2;
    const double left = (cx + x.lower) / 2;
    const double right = (cx + x.upper) / 2;
    const QCPRange y = yAxis->range();
    const bool logScale = isLog(yAxis);
    // With plain means on a linear axis from 0 to 8, c is 4, top 6, bottom 2, subTop 5 and
    // subBottom 3.
    const double c = (y.lower + y.upper) / 2;
    const double top = geometricOrArithmeticMean(c, y.upper, logScale);
    const double bottom = geometricOrArithmeticMean(c, y.lower, logScale);
    const double subTop = geometricOrArithmeticMean(c, top, logScale);
    const double subBottom = geometricOrArithmeticMean(c, bottom, logScale);
    if (goldenPos == QLatin1String("topLeft"))
        point = QCPGraphData(left, top);
    else if (goldenPos == QLatin1String("bottomRight"))
        point = QCPGraphData(right, bottom);
    else if (goldenPos == QLatin1String("subTopRight"))
        point = QCPGraphData(right, subTop);
    else if (goldenPos == QLatin1String("subTopLeft"))
        point = QCPGraphData(left, subTop);
    else if (goldenPos == QLatin1String("subBottomRight"))
        point = QCPGraphData(right, subBottom);
    return point;
}

// --- Data extents ---

double VorlixWorkbench::getYAxisMax()
{
    return valueExtent(this, ui->customPlot->yAxis, true);
}

double VorlixWorkbench::getYAxis2Max()
{
    return valueExtent(this, ui->customPlot->yAxis2, true);
}

double VorlixWorkbench::getYAxisMin()
{
    return valueExtent(this, ui->customPlot->yAxis, false);
}

double VorlixWorkbench::getYAxis2Min()
{
    return valueExtent(this, ui->customPlot->yAxis2, false);
}

void VorlixWorkbench::recaleyAxis()
{
    // A range of no width is refused by the axis, so a flat curve leaves it as it was.
    ui->customPlot->yAxis->setRange(getYAxisMin(), getYAxisMax());
}

void VorlixWorkbench::recaleyAxis2()
{
    // With no counted curve on Y2 both getters return the axis's own ends, so the range is set to
    // itself.
    ui->customPlot->yAxis2->setRange(getYAxis2Min(), getYAxis2Max());
}

QCPGraph* VorlixWorkbench::getGraph_withMaxXPos_ofGraphList(QList<QCPGraph*> graphList)
{
    // Starting at 0 with a strict comparison means a curve must end at a positive x to be chosen;
    // otherwise the result is null. Of curves ending at the same x, the first in the list wins.
    double best = 0;
    QCPGraph* result = nullptr;
    for (QCPGraph* graph : graphList) {
        if (!graph || graph->data()->isEmpty())
            continue;
        // QCustomPlot keeps graph data sorted by key, so the last point has the largest x and no
        // scan is needed.
        const double lastKey = (graph->data()->constEnd() - 1)->key;
        if (lastKey > best) {
            best = lastKey;
            result = graph;
        }
    }
    return result;
}

double VorlixWorkbench::getMaxXPos_ofGraphList(QList<QCPGraph*> graphList)
{
    QCPGraph* graph = getGraph_withMaxXPos_ofGraphList(graphList);
    // No chosen curve gives 0, the same value the search starts from.
    return graph ? (graph->data()->constEnd() - 1)->key : 0;
}

double VorlixWorkbench::getMaxYPos_ofGraphList(QList<QCPGraph*> graphList, double LB, double RB)
{
    // An empty list, null entries or maxima below zero all leave the result at 0.
    double result = 0;
    for (QCPGraph* graph : graphList)
        if (graph)
            result = std::max(result, getMaxYpos(graph, LB, RB));
    return result;
}

double VorlixWorkbench::getMaxYPos_ofGraphList(QList<QString> graphNameList, double LB, double RB)
{
    QList<QCPGraph*> graphs;
    // Names without a graph are dropped here, so a list of unknown names ends as an empty list and
    // gives 0.
    for (const QString& name : graphNameList)
        if (QCPGraph* graph = findGraph(name))
            graphs << graph;
    return getMaxYPos_ofGraphList(graphs, LB, RB);
}

// --- Range setting ---

void VorlixWorkbench::setXRange(double lower, double upper)
{
    ui->customPlot->xAxis->setRange(lower, upper);
    // The edits are refilled from the axis and not from the arguments, so a range that the axis
    // refused or adjusted is shown as it really is.
    alignAxisRanges();
}

void VorlixWorkbench::setY1Range(double lower, double upper)
{
    ui->customPlot->yAxis->setRange(lower, upper);
    alignAxisRanges();
}

void VorlixWorkbench::setY2Range(double lower, double upper)
{
    ui->customPlot->yAxis2->setRange(lower, upper);
    alignAxisRanges();
}

void VorlixWorkbench::setY3Range(double lower, double upper)
{
    // Until initializeYAxis3 has run the call is dropped; the range is not kept for later.
    if (!yAxis3)
        return;
    yAxis3->setRange(lower, upper);
    alignAxisRanges();
}

void VorlixWorkbench::setXRange(QCPRange xRange)
{
    setXRange(xRange.lower, xRange.upper);
}

void VorlixWorkbench::setY1Range(QCPRange y1Range)
{
    setY1Range(y1Range.lower, y1Range.upper);
}

void VorlixWorkbench::setY2Range(QCPRange y2Range)
{
    setY2Range(y2Range.lower, y2Range.upper);
}

void VorlixWorkbench::setY3Range(QCPRange y3Range)
{
    setY3Range(y3Range.lower, y3Range.upper);
}

void VorlixWorkbench::on_actionAuto_Range_triggered()
{
    recaleXAxis();
    recaleyAxis();
    recaleyAxis2();
    // Comes after the rescaling so that the edits and the lines spanning the plot take the final
    // ranges.
    alignAxisRanges();
    replot();
}

void VorlixWorkbench::key_F5Pressed()
{
    if (ui->actionAnti_Negtive_mode->isChecked()) {
        // The mode is off while the ranges are computed and is restored afterwards. setChecked
        // emits toggled on a change, so slots connected to the action run both times.
        ui->actionAnti_Negtive_mode->setChecked(false);
        on_actionAuto_Range_triggered();
        ui->actionAnti_Negtive_mode->setChecked(true);
    } else {
        on_actionAuto_Range_triggered();
    }
    resetLegendLocation();
    deSelectAll();
}

void VorlixWorkbench::alignAxisRanges()
{
    // Copies the state of the axes into the edits, never the other way round; applyRangeEdit is
    // the path from an edit to its axis.
    for (const RangeColumn& column : rangeColumns(this)) {
        if (!column.axis)
            continue;
        const bool logScale = isLog(column.axis);
        const std::pair<QLineEdit*, double> edits[] = {{column.max, column.axis->range().upper},
                                                       {column.min, column.axis->range().lower}};
        for (const auto& [edit, bound] : edits) {
            const WrittenRangeText written = AxisRangeText::written(bound, logScale);
            // setText does not emit editingFinished, so filling the edits does not lead back into
            // applyRangeEdit.
            edit->setText(written.text);
            // Keeps the text together with the bound it was written for; applyRangeEdit hands both
            // to acceptedBound beside the text then in the edit.
            writtenRangeTexts.insert(edit, qMakePair(written.text, written.bound));
        }
    }
    // In other modes the enabled edits and the drag and zoom axes stay as they are, and only the
    // texts and lines are refreshed.
    if (interaction()->currentMode == 0)
        update_range_interaction_setting();
    stretchCross_Line();
    stretchAnti_Negtive_Line();
    stretchReferenceLine();
}

void VorlixWorkbench::applyRangeEdit(QLineEdit* edit)
{
    const std::array<RangeColumn, 4> columns = rangeColumns(this);
    // Points into the local array, so columns has to live as long as this pointer is used.
    const RangeColumn* column = nullptr;
    for (const RangeColumn& c : columns)
        if (c.max == edit || c.min == edit)
            column = &c;
    // An edit outside the table, or a Y3 edit before its axis exists, is ignored and its text
    // stays.
    if (!column || !column->axis)
        return;
    const bool isUpper = edit == column->max;
    QLineEdit* other = isUpper ? column->min : column->max;
    // An edit that was never filled by alignAxisRanges has no record and gets a default
    // WrittenRangeText.
    auto writtenOf = [this](const QLineEdit* e) {
        WrittenRangeText w;
        if (writtenRangeTexts.contains(e)) {
            w.text = writtenRangeTexts.value(e).first;
            w.bound = writtenRangeTexts.value(e).second;
            w.valid = true;
        }
        return w;
    };
    QCPAxis* axis = column->axis;
    const std::optional<double> bound = AxisRangeText::acceptedBound(
        edit->text(), writtenOf(edit), other->text(), writtenOf(other), isLog(axis), isUpper);
    // The 0 only fills the place of a missing bound; the test below checks bound first and leaves
    // before such a range is used.
    const QCPRange wanted = isUpper ? QCPRange(axis->range().lower, bound.value_or(0))
                                    : QCPRange(bound.value_or(0), axis->range().upper);
    // A refused text puts the true bounds back and leaves the range alone;
    // so does a bound that the chart could not draw against the other end.
    if (!bound || !(wanted.lower < wanted.upper) || !QCPRange::validRange(wanted)) {
        // Refills all the edits, not just the refused one, and renews their records.
        alignAxisRanges();
        return;
    }
    // Only the edited end is set. This path does not call alignAxisRanges, so it leaves the typed
    // text and the stored records untouched.
    if (isUpper)
        axis->setRangeUpper(*bound);
    else
        axis->setRangeLower(*bound);
    // The lines that span the ranges follow the typed bound.
    stretchCross_Line();
    stretchAnti_Negtive_Line();
    stretchReferenceLine();
    ui->customPlot->replot();
    // Taking the focus from the edit can emit editingFinished once more, so this method has to
    // cope with a repeated run on the same text.
    ui->customPlot->setFocus(Qt::OtherFocusReason);
}

void VorlixWorkbench::on_lineEdit_Xaxis_max_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Xaxis_max);
}

void VorlixWorkbench::on_lineEdit_Xaxis_min_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Xaxis_min);
}

void VorlixWorkbench::on_lineEdit_Yaxis_max_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Yaxis_max);
}

void VorlixWorkbench::on_lineEdit_Yaxis_min_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Yaxis_min);
}

void VorlixWorkbench::on_lineEdit_Y2axis_max_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Y2axis_max);
}

void VorlixWorkbench::on_lineEdit_Y2axis_min_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Y2axis_min);
}

void VorlixWorkbench::on_lineEdit_Y3axis_max_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Y3axis_max);
}

void VorlixWorkbench::on_lineEdit_Y3axis_min_editingFinished()
{
    applyRangeEdit(ui->lineEdit_Y3axis_min);
}

void VorlixWorkbench::customerDefaultSetting()
{
    // Each upper bound is applied before its lower one. For Y1, 23 is checked against the lower
    // bound then in force, and 15 against the upper bound that results.
    const std::pair<QLineEdit*, const char*> defaults[] = {
        {ui->lineEdit_Yaxis_max, "23"},  {ui->lineEdit_Yaxis_min, "15"},
        {ui->lineEdit_Y2axis_max, "8"},  {ui->lineEdit_Y2axis_min, "0"},
        {ui->lineEdit_Xaxis_max, "1500"}, {ui->lineEdit_Xaxis_min, "0"},
    };
    for (const auto& [edit, text] : defaults) {
        edit->setText(QString::fromLatin1(text));
        // Needed because setText alone does not emit editingFinished, so the axis would not learn
        // of the new text.
        applyRangeEdit(edit);
    }
}

// --- Locks and range interaction ---

void VorlixWorkbench::toggleAxisLock(QPushButton* lockButton)
{
    // In mode 3 a click changes neither the button nor the axes.
    if (interaction()->currentMode == 3)
        return;
    // Flips the stored state; a text that is neither of the two becomes "Lock", that is, unlocked.
    lockButton->setText(lockButton->text() != kUnlocked ? kUnlocked : kLocked);
    // The new text has an effect only through this call, which reads the buttons again.
    update_range_interaction_setting();
}

void VorlixWorkbench::on_pushButton_Xaxis_lock_clicked()
{
    toggleAxisLock(ui->pushButton_Xaxis_lock);
}

void VorlixWorkbench::on_pushButton_Yaxis_lock_clicked()
{
    toggleAxisLock(ui->pushButton_Yaxis_lock);
}

void VorlixWorkbench::on_pushButton_Y2axis_lock_clicked()
{
    toggleAxisLock(ui->pushButton_Y2axis_lock);
}

void VorlixWorkbench::on_pushButton_Y3axis_lock_clicked()
{
    toggleAxisLock(ui->pushButton_Y3axis_lock);
}

void VorlixWorkbench::update_range_interaction_setting()
{
    // Deselecting and reselecting runs the selection handlers, which align
    // the ranges and come back here: the outer run finishes the work.
    if (interaction()->update_range_interaction_setting_disabled || rangeInteractionUpdating)
        return;
    rangeInteractionUpdating = true;
    // Clears the flag however the function is left; if it stayed set, later calls would return at
    // once and the locks would stop working.
    const auto done = qScopeGuard([this] { rangeInteractionUpdating = false; });

    // A QPointer turns null when its graph is deleted, which guards against selection handlers
    // that remove curves before the selection is put back.
    QList<QPointer<QCPGraph>> selected;
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected())
            selected << graph;
    if (!selected.isEmpty())
        deSelectAll();

    TessalinePlot* plot = ui->customPlot;
    // Both interactions are on even with all the axes locked; the axes handed over below decide
    // what the mouse can move.
    plot->setInteraction(QCP::iRangeDrag, true);
    plot->setInteraction(QCP::iRangeZoom, true);

    const std::array<RangeColumn, 4> columns = rangeColumns(this);
    QCPAxis* free[4] = {};
    for (int i = 0; i < 4; ++i) {
        const RangeColumn& c = columns[i];
        const bool unlocked = c.lock->text() == kUnlocked;
        c.max->setEnabled(unlocked);
        c.min->setEnabled(unlocked);
        c.label->setText(unlocked ? c.name : c.name + QStringLiteral(" locked"));
        // Null for a locked axis and also for Y3 while it does not exist, whatever its button
        // says.
        free[i] = unlocked ? c.axis : nullptr;
    }
    // Drag and zoom get the same four slots, so a lock stops both together.
    plot->setRangeDragAxes(free[0], free[1], free[2], free[3]);
    plot->setRangeZoomAxes(free[0], free[1], free[2], free[3]);

    if (!selected.isEmpty()) {
        const QList<QCPGraph*> graphs = plotGraphs();
        // The pointer test skips deleted graphs, and the list test those that still exist but have
        // left the plot.
        for (const QPointer<QCPGraph>& graph : selected)
            if (graph && graphs.contains(graph))
                setCurveSelected(graph, true);
        // Runs while rangeInteractionUpdating is still true, so an alignment it causes comes back
        // here and returns at once instead of recursing.
        selectionChanged();
    }
}

void VorlixWorkbench::setDisable_update_range_interaction_setting()
{
    // While this is set, a lock click still changes its button's text, but the edits and the drag
    // and zoom axes do not follow.
    interaction()->update_range_interaction_setting_disabled = true;
}
