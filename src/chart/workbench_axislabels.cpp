// How the axes look: fonts, the label, tick-label, tick and sub-tick
// switches, legend and grid switches, and the fine-tuning setters with which
// an embedding window shapes the chart.
#include "app/vorlixworkbench.h"

#include "platform/fonts.h"
#include "app/ui_vorlixworkbench.h"
#include "plot/tessalineaxisticker.h"
#include "plot/tessalineplot.h"

// Switches and sizes the parts of the axes, mostly by handing one axis to a shared helper. Label
// slots go through setAxisLabelShown, which parks the label and its paddings in hiddenAxisLabels
// between hiding and showing, and redraws by itself; the tick helpers leave the redraw to their
// slots. Sub-ticks, steps and log bases are set on the ticker that TessalineAxisTicker::of
// returns, not on the axis. The slots for all axes only flip the check marks of the single
// actions. The third axis can be null, so the code that may receive it tests for that.
void VorlixWorkbench::setAxisFonts(int labelSize, int tickLabelSize, const QString& setting)
{
    loadCustomFonts();
    QCustomPlot* plot = ui->customPlot;
    // The list may hold a null yAxis3; skipping it lets the other axes still get their fonts.
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->yAxis2, yAxis3}) {
        if (!axis)
            continue;
        axis->setLabelFont(QFont(axisLabelFontFamily, labelSize));
        axis->setTickLabelFont(QFont(tickLabelFontFamily, tickLabelSize));
    }
    // Keeps the name of the size, not the numbers; the two slots that follow pass small and big.
    axisFontSizeSetting = setting;
    replot();
}

void VorlixWorkbench::on_actionAxisSize_Small_triggered()
{
    setAxisFonts(axisLabelFontSize_Small, tickLabelFontSize_Small, QStringLiteral("small"));
}

void VorlixWorkbench::on_actionAxisSize_Big_triggered()
{
    setAxisFonts(axisLabelFontSize_Big, tickLabelFontSize_Big, QStringLiteral("big"));
}

// Hiding saves the label text and both paddings, showing puts them back. The calls have to
// alternate: a second hide in a row would save the blank label and zero paddings over the real
// ones. The toggled signal ensures this, as it fires only when the check mark changes.
void VorlixWorkbench::setAxisLabelShown(QCPAxis* axis, bool shown)
{
    if (!axis)
        return;
    // The lookup creates a blank entry for an axis seen for the first time. Being a reference, it
    // lets the hide branch write straight into the map.
    HiddenAxisLabel& hidden = hiddenAxisLabels[axis];
    if (shown) {
        axis->setLabel(hidden.label);
        axis->setPadding(hidden.padding);
        axis->setLabelPadding(hidden.labelPadding);
    } else {
        // Must come before the label and paddings are cleared, since the axis holds the only copy
        // of them until now.
        hidden = {axis->label(), axis->padding(), axis->labelPadding()};
        // No room is kept for a hidden label.
        axis->setLabel(QString());
        axis->setPadding(0);
        axis->setLabelPadding(0);
    }
    replot();
}

void VorlixWorkbench::on_actionX_Axis_Label_toggled(bool checked)
{
    setAxisLabelShown(ui->customPlot->xAxis, checked);
}

void VorlixWorkbench::on_actionY_Axis_Label_toggled(bool checked)
{
    setAxisLabelShown(ui->customPlot->yAxis, checked);
}

void VorlixWorkbench::on_actionY2_Axis_Label_toggled(bool checked)
{
    setAxisLabelShown(ui->customPlot->yAxis2, checked);
}

void VorlixWorkbench::on_actionY3_Axis_Label_toggled(bool checked)
{
    setAxisLabelShown(yAxis3, checked);
}

namespace {
// The third axis exists once the chart is set up; before that its
// switches only keep their check marks.
void setTickLabelsShown(QCPAxis* axis, bool shown)
{
    if (axis)
        axis->setTickLabels(shown);
}

void setTicksShown(QCPAxis* axis, bool shown)
{
    if (axis)
        axis->setTicks(shown);
}

// Sub-ticks on: automatic, or the eight between two powers of a log axis.
void setSubTicksShown(QCPAxis* axis, bool shown, bool logMode)
{
    if (!axis)
        return;
    QSharedPointer<TessalineAxisTicker> ticker = TessalineAxisTicker::of(axis);
    // Log mode bypasses the automatic count and fixes it instead. On a decade from 1 to 10 the
    // eight sub-ticks fall on 2 to 9. Switching off also needs the automatic mode off, so that the
    // count of 0 is what counts.
    if (shown && !logMode) {
        ticker->autoSubTicks = true;
    } else {
        ticker->autoSubTicks = false;
        ticker->subTickCount = shown ? 8 : 0;
    }
}

// setChecked emits toggled only for an action whose state really changes, so axes already in the
// wanted state are not touched again. For the labels this protects the saved texts from a second
// hide.
void setAllChecked(std::initializer_list<QAction*> actions, bool checked)
{
    for (QAction* action : actions)
        action->setChecked(checked);
}
} // namespace

void VorlixWorkbench::on_actionX_Tick_Label_toggled(bool checked)
{
    setTickLabelsShown(ui->customPlot->xAxis, checked);
    replot();
}

void VorlixWorkbench::on_actionY_Tick_Label_toggled(bool checked)
{
    setTickLabelsShown(ui->customPlot->yAxis, checked);
    replot();
}

void VorlixWorkbench::on_actionY2_Tick_Label_toggled(bool checked)
{
    setTickLabelsShown(ui->customPlot->yAxis2, checked);
    replot();
}

void VorlixWorkbench::on_actionY3_Tick_Label_toggled(bool checked)
{
    setTickLabelsShown(yAxis3, checked);
    replot();
}

void VorlixWorkbench::on_actionX_Axis_Ticks_toggled(bool checked)
{
    setTicksShown(ui->customPlot->xAxis, checked);
    replot();
}

void VorlixWorkbench::on_actionY_Axis_Ticks_toggled(bool checked)
{
    setTicksShown(ui->customPlot->yAxis, checked);
    replot();
}

void VorlixWorkbench::on_actionY2_Axis_Ticks_toggled(bool checked)
{
    setTicksShown(ui->customPlot->yAxis2, checked);
    replot();
}

void VorlixWorkbench::on_actionY3_Axis_Ticks_toggled(bool checked)
{
    setTicksShown(yAxis3, checked);
    replot();
}

void VorlixWorkbench::on_actionX_Axis_SubTicks_toggled(bool checked)
{
    // X passes false for log mode, so switching its sub-ticks on means the automatic count.
    setSubTicksShown(ui->customPlot->xAxis, checked, false);
    replot();
}

void VorlixWorkbench::on_actionY_Axis_SubTicks_toggled(bool checked)
{
    // The log switch is read at the moment of toggling; this slot does not hear of a later change
    // of log mode.
    setSubTicksShown(ui->customPlot->yAxis, checked, ui->actionY_axis_log_mode->isChecked());
    replot();
}

void VorlixWorkbench::on_actionY2_Axis_SubTicks_toggled(bool checked)
{
    setSubTicksShown(ui->customPlot->yAxis2, checked, ui->actionY2_axis_log_mode->isChecked());
    replot();
}

void VorlixWorkbench::on_actionY3_Axis_SubTicks_toggled(bool checked)
{
    setSubTicksShown(yAxis3, checked, ui->actionY3_axis_log_mode->isChecked());
    replot();
}

void VorlixWorkbench::on_actionAll_Axis_Label_toggled(bool checked)
{
    // No redraw is needed here, because setAxisLabelShown redraws for each label it changes.
    setAllChecked({ui->actionX_Axis_Label, ui->actionY_Axis_Label, ui->actionY2_Axis_Label,
                   ui->actionY3_Axis_Label},
                  checked);
}

void VorlixWorkbench::on_actionAll_Tick_Label_toggled(bool checked)
{
    setAllChecked({ui->actionX_Tick_Label, ui->actionY_Tick_Label, ui->actionY2_Tick_Label,
                   ui->actionY3_Tick_Label},
                  checked);
    replot();
}

void VorlixWorkbench::on_actionAll_Axis_Ticks_toggled(bool checked)
{
    setAllChecked({ui->actionX_Axis_Ticks, ui->actionY_Axis_Ticks, ui->actionY2_Axis_Ticks,
                   ui->actionY3_Axis_Ticks},
                  checked);
    replot();
}

void VorlixWorkbench::on_actionAll_SubTicks_toggled(bool checked)
{
    setAllChecked({ui->actionX_Axis_SubTicks, ui->actionY_Axis_SubTicks, ui->actionY2_Axis_SubTicks,
                   ui->actionY3_Axis_SubTicks},
                  checked);
    replot();
}

void VorlixWorkbench::on_actionLegend_toggled(bool checked)
{
    ui->customPlot->legend->setVisible(checked);
    replot();
}

void VorlixWorkbench::on_checkBox_GridLine_clicked(bool checked)
{
    ui->customPlot->xAxis->grid()->setVisible(checked);
    ui->customPlot->yAxis->grid()->setVisible(checked);
    // Turning the grid on applies the sub-grid check mark again, so the sub-grid matches its box.
    // Turning it off leaves the sub-grid flag alone, since a hidden grid draws no sub-grid either.
    if (checked)
        on_checkBox_SubGridLine_clicked(ui->checkBox_SubGridLine->isChecked());
    replot();
}

void VorlixWorkbench::on_checkBox_SubGridLine_clicked(bool checked)
{
    // Sub-grid lines belong to Y1 only; the X grid shows its main lines alone.
    ui->customPlot->yAxis->grid()->setSubGridVisible(checked);
    replot();
}

// --- Fine-tuning setters: no redraw, the caller redraws ---

void VorlixWorkbench::setXAxisPadding(int padding)
{
    ui->customPlot->xAxis->setPadding(padding);
}

void VorlixWorkbench::setY1AxisPadding(int padding)
{
    ui->customPlot->yAxis->setPadding(padding);
}

void VorlixWorkbench::setY2AxisPadding(int padding)
{
    ui->customPlot->yAxis2->setPadding(padding);
}

void VorlixWorkbench::setXAxisLabelPadding(int padding)
{
    ui->customPlot->xAxis->setLabelPadding(padding);
}

void VorlixWorkbench::setY1AxisLabelPadding(int padding)
{
    ui->customPlot->yAxis->setLabelPadding(padding);
}

void VorlixWorkbench::setY2AxisLabelPadding(int padding)
{
    ui->customPlot->yAxis2->setLabelPadding(padding);
}

void VorlixWorkbench::setXAxisTickLabelPadding(int padding)
{
    ui->customPlot->xAxis->setTickLabelPadding(padding);
}

void VorlixWorkbench::setY1AxisTickLabelPadding(int padding)
{
    ui->customPlot->yAxis->setTickLabelPadding(padding);
}

void VorlixWorkbench::setY2AxisTickLabelPadding(int padding)
{
    ui->customPlot->yAxis2->setTickLabelPadding(padding);
}

namespace {
// With tickCountWhenAuto an automatic step aims at that many ticks.
void fineTune(QCPAxis* axis, bool autoTickStep, double tickStep, bool autoSubTicks,
              double subTickCount, bool tickCountWhenAuto)
{
    QSharedPointer<TessalineAxisTicker> ticker = TessalineAxisTicker::of(axis);
    // A flag and its number are handled together: the step is written only when the automatic step
    // is off, so with it on the former tickStep stays in the ticker. The sub-tick count follows
    // the same rule.
    ticker->autoTickStep = autoTickStep;
    if (!autoTickStep)
        ticker->tickStep = tickStep;
    else if (tickCountWhenAuto && int(tickStep) > 0)
        ticker->setTickCount(int(tickStep));
    ticker->autoSubTicks = autoSubTicks;
    // Fractions are cut off and negative counts become 0: 4.8 gives 4 sub-ticks and -2 gives none.
    if (!autoSubTicks)
        ticker->subTickCount = std::max(0, int(subTickCount));
}
} // namespace

void VorlixWorkbench::setXAxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep,
                                                bool isNeedAutoSubTicks, double subTickCount)
{
    // The closing false means that tickStep is ignored while the X step is automatic.
    fineTune(ui->customPlot->xAxis, isNeedAutoTickStep, tickStep, isNeedAutoSubTicks,
             subTickCount, false);
}

void VorlixWorkbench::setYAxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep,
                                                bool isNeedAutoSubTicks, double subTickCount)
{
    // Y1 gives tickStep a second meaning: with the automatic step on, 5.7 asks for about 5 ticks,
    // while 0.5 truncates to 0 and leaves the tick count as it was. With the automatic step off,
    // 5.7 is the step itself.
    fineTune(ui->customPlot->yAxis, isNeedAutoTickStep, tickStep, isNeedAutoSubTicks,
             subTickCount, true);
}

void VorlixWorkbench::setY2AxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep,
                                                 bool isNeedAutoSubTicks, double subTickCount)
{
    fineTune(ui->customPlot->yAxis2, isNeedAutoTickStep, tickStep, isNeedAutoSubTicks,
             subTickCount, false);
}

void VorlixWorkbench::setY1AxisNumberFormat(QString format)
{
    // QCustomPlot reads the first letter as the number format, such as e, f or g; the letters
    // after it refine how powers are drawn.
    ui->customPlot->yAxis->setNumberFormat(format);
}

void VorlixWorkbench::setY1AxisNumberPrecision(int precision)
{
    // What the precision counts depends on the format: decimals for e and f, significant digits
    // for g.
    ui->customPlot->yAxis->setNumberPrecision(precision);
}

void VorlixWorkbench::setY1AutoTickLabel(bool isNeed)
{
    TessalineAxisTicker::of(ui->customPlot->yAxis)->autoTickLabels = isNeed;
}

void VorlixWorkbench::setY1AutoTickStep(bool isNeed)
{
    // Sets the flag without touching the stored step, so a step given earlier is still there when
    // the flag goes off.
    TessalineAxisTicker::of(ui->customPlot->yAxis)->autoTickStep = isNeed;
}

void VorlixWorkbench::setY1TickStep(double step)
{
    // Writes the step but leaves autoTickStep as it is, unlike setYAxisFineTuneParameter, which
    // sets the flag in the same call.
    TessalineAxisTicker::of(ui->customPlot->yAxis)->tickStep = step;
}

void VorlixWorkbench::setY1AxisScaleLogBase(double scaleLogBase)
{
    // Changes the base held by the ticker only; the scale type of the axis is not switched here.
    TessalineAxisTicker::of(ui->customPlot->yAxis)->logBase = scaleLogBase;
}

void VorlixWorkbench::setY2AxisScaleLogBase(double scaleLogBase)
{
    TessalineAxisTicker::of(ui->customPlot->yAxis2)->logBase = scaleLogBase;
}

void VorlixWorkbench::setXAxisScaleLogBase(double)
{
    // Kept without effect: embedding windows call it and rely on X staying as it is.
}

void VorlixWorkbench::setXTickLength(int inside, int outside)
{
    // Both lengths are in pixels, measured from the axis line into the plot and away from it.
    ui->customPlot->xAxis->setTickLength(inside, outside);
}

void VorlixWorkbench::setY1TickLength(int inside, int outside)
{
    ui->customPlot->yAxis->setTickLength(inside, outside);
}

void VorlixWorkbench::setXSubTickLength(int inside, int outside)
{
    ui->customPlot->xAxis->setSubTickLength(inside, outside);
}

void VorlixWorkbench::setY1SubTickLength(int inside, int outside)
{
    ui->customPlot->yAxis->setSubTickLength(inside, outside);
}

// QCustomPlot recomputes the margin of a side whose automatic margin is on, so these values last
// only on sides where it is off.
void VorlixWorkbench::setCustomPlotMargins(int left, int top, int right, int bottom)
{
    // X, Y1 and Y2 live in the first axis rect, so one setting serves all.
    ui->customPlot->axisRect()->setMargins(QMargins(left, top, right, bottom));
}
