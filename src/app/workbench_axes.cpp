// The axes slots that the form, the files, the keys, the rework and
// embedding windows and the tests call by name; each forwards to the
// chart's axes (ChartAxes).
#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "plot/tessalineplot.h"

// Gives the window's axis slots and getters their bodies, which mostly add one thing to the call:
// the axis it is about, as a ChartAxes selector (X, Y1, Y2, Y3), an axis pointer or a text field.
// Most calls end in the one ChartAxes behind m_chartAxes, while the plain range and pixel queries
// read the plot's own axes. Convenience forms, such as the QCPRange setters and the centre
// getters, go through a sibling or the same ChartAxes call, so related forms cannot drift apart.
// m_chartAxes is dereferenced without a test, so it has to be set before any slot that uses it can
// fire.
ChartAxes& VorlixWorkbench::chartAxes() const { return *m_chartAxes; }

// --- Axis objects and scales ---

QCPAxis* VorlixWorkbench::getYAxis() { return m_chartAxes->axis(ChartAxes::Y1); }
// Asks thirdAxisOrY2() rather than axis(ChartAxes::Y3), so a caller must not take the result as
// proof that a third axis exists.
QCPAxis* VorlixWorkbench::getYAxis3() { return m_chartAxes->thirdAxisOrY2(); }
// The log queries cover X, Y1 and Y2, while the toggles below also take Y3.
bool VorlixWorkbench::isXlogMode() { return m_chartAxes->isLog(ChartAxes::X); }
bool VorlixWorkbench::isYlogMode() { return m_chartAxes->isLog(ChartAxes::Y1); }
bool VorlixWorkbench::isY2logMode() { return m_chartAxes->isLog(ChartAxes::Y2); }
// Qt emits toggled on a change of the check state, also one made by setChecked, so this can run
// without a menu click. The on_object_signal name is the pattern Qt's connectSlotsByName matches;
// renaming the slot or the action can lose the connection with no compile error.
void VorlixWorkbench::on_actionX_axis_log_mode_toggled(bool arg1) { m_chartAxes->setLogMode(ChartAxes::X, arg1); }
void VorlixWorkbench::on_actionY_axis_log_mode_toggled(bool arg1) { m_chartAxes->setLogMode(ChartAxes::Y1, arg1); }
void VorlixWorkbench::on_actionY2_axis_log_mode_toggled(bool arg1) { m_chartAxes->setLogMode(ChartAxes::Y2, arg1); }
void VorlixWorkbench::on_actionY3_axis_log_mode_toggled(bool arg1) { m_chartAxes->setLogMode(ChartAxes::Y3, arg1); }
// Makes the axis and stops there. WorkbenchConstruction::initThirdAxis makes the same ChartAxes
// call during construction and follows it with startHidingThirdAxis.
void VorlixWorkbench::initializeYAxis3() { m_chartAxes->makeThirdAxis(); }
// clicked comes from the user's action and not from setChecked, so code that ticks the box has to
// call this slot itself to change the axis.
void VorlixWorkbench::on_checkBox_ShowY3Axis_clicked(bool checked) { m_chartAxes->showThirdAxis(checked); }

// --- Range queries ---

double VorlixWorkbench::getXRangeUpper() { return ui->customPlot->xAxis->range().upper; }
// This is the numerically smaller bound. On a reversed axis it is still the smaller number,
// although it is then drawn at the right.
double VorlixWorkbench::getXRangeLower() { return ui->customPlot->xAxis->range().lower; }
// A second name for the same reading; going through getXRangeUpper keeps the two equal.
double VorlixWorkbench::get_upper_of_xAxis() { return getXRangeUpper(); }
double VorlixWorkbench::get_lower_of_xAxis() { return getXRangeLower(); }
// Reads the range the axis holds now, which may already be newer than the picture if no replot has
// followed the last change.
double VorlixWorkbench::getY1RangeUpper() { return ui->customPlot->yAxis->range().upper; }
double VorlixWorkbench::getY1RangeLower() { return ui->customPlot->yAxis->range().lower; }
double VorlixWorkbench::getY2RangeUpper() { return ui->customPlot->yAxis2->range().upper; }
double VorlixWorkbench::getY2RangeLower() { return ui->customPlot->yAxis2->range().lower; }
double VorlixWorkbench::get_center_of_xAxis() { return get_rangePercent_xAxis(0.5); }
double VorlixWorkbench::get_center_of_yAxis() { return m_chartAxes->atFraction(ui->customPlot->yAxis, 0.5); }
double VorlixWorkbench::get_center_of_yAxis2() { return m_chartAxes->atFraction(ui->customPlot->yAxis2, 0.5); }
double VorlixWorkbench::get_rangePercent_xAxis(double percent) { return m_chartAxes->atFraction(ui->customPlot->xAxis, percent); }
double VorlixWorkbench::get_rangePercent_yAxis(double percent, QCPAxis* valueAxis) { return m_chartAxes->atFraction(valueAxis, percent); }
// Without an axis argument nullptr is passed, which leaves the choice of value axis to atFraction.
// Callers that need a certain axis should use the overload above.
double VorlixWorkbench::get_rangePercent_yAxis(double percent) { return m_chartAxes->atFraction(nullptr, percent); }
// The conversion uses the axis's present range, scale type and rectangle, so a pixel position kept
// across a zoom or resize gives a different coordinate afterwards.
double VorlixWorkbench::pixelToCoord_xAxis(double posX) { return ui->customPlot->xAxis->pixelToCoord(posX); }
double VorlixWorkbench::pixelToCoord_yAxis(double posY) { return ui->customPlot->yAxis->pixelToCoord(posY); }
// The inverse of pixelToCoord_yAxis. Widget pixels count downwards, so on an axis that is not
// reversed a larger value gives a smaller pixel number.
double VorlixWorkbench::getY1Coord_toPixel(double value) { return ui->customPlot->yAxis->coordToPixel(value); }
double VorlixWorkbench::getY2Coord_toPixel(double value) { return ui->customPlot->yAxis2->coordToPixel(value); }
// The point comes back by value, so changing it does not move any curve.
QCPGraphData VorlixWorkbench::getGoldenPoint(QString goldenPos, QCPAxis* yAxis) { return m_chartAxes->goldenPoint(goldenPos, yAxis); }

// --- Data extents ---

double VorlixWorkbench::getYAxisMax() { return m_chartAxes->valueExtent(ui->customPlot->yAxis, true); }
// The last argument picks the end: true for the maximum, false for the minimum. The four extent
// getters differ just in axis and flag, so a flipped flag still compiles and swaps the ends.
double VorlixWorkbench::getYAxis2Max() { return m_chartAxes->valueExtent(ui->customPlot->yAxis2, true); }
double VorlixWorkbench::getYAxisMin() { return m_chartAxes->valueExtent(ui->customPlot->yAxis, false); }
double VorlixWorkbench::getYAxis2Min() { return m_chartAxes->valueExtent(ui->customPlot->yAxis2, false); }
// The X counterpart, recaleXAxis, goes to the curve store's fitKeyAxis instead, so a change to the
// fitting of the value axes does not reach X.
void VorlixWorkbench::recaleyAxis() { m_chartAxes->fitToCurves(ChartAxes::Y1); }
void VorlixWorkbench::recaleyAxis2() { m_chartAxes->fitToCurves(ChartAxes::Y2); }
// A static call that works from the list alone. The list is passed by value but holds pointers, so
// the result is one of the caller's own curves and not a copy.
QCPGraph* VorlixWorkbench::getGraph_withMaxXPos_ofGraphList(QList<QCPGraph*> graphList) { return ChartAxes::curveReachingFarthest(graphList); }
double VorlixWorkbench::getMaxXPos_ofGraphList(QList<QCPGraph*> graphList) { return ChartAxes::farthestKey(graphList); }
double VorlixWorkbench::getMaxYPos_ofGraphList(QList<QCPGraph*> graphList, double LB, double RB) { return m_chartAxes->highestValueBetween(graphList, LB, RB); }
// Takes curve names where the overload above takes curve pointers; the list's element type selects
// the overload, so a bare {} as the list would be ambiguous. LB and RB are handed on in the order
// given, without sorting.
double VorlixWorkbench::getMaxYPos_ofGraphList(QList<QString> graphNameList, double LB, double RB) { return m_chartAxes->highestValueBetween(graphNameList, LB, RB); }

// --- Range setting and the range fields ---

void VorlixWorkbench::setXRange(double lower, double upper) { m_chartAxes->setRange(ChartAxes::X, lower, upper); }
void VorlixWorkbench::setY1Range(double lower, double upper) { m_chartAxes->setRange(ChartAxes::Y1, lower, upper); }
void VorlixWorkbench::setY2Range(double lower, double upper) { m_chartAxes->setRange(ChartAxes::Y2, lower, upper); }
void VorlixWorkbench::setY3Range(double lower, double upper) { m_chartAxes->setRange(ChartAxes::Y3, lower, upper); }
// Unpacks into the two-number overload, so both forms take one path. The QCPRange constructor puts
// its bounds in order, while the two-number form passes them as given: setXRange(QCPRange(5, 2))
// arrives as setXRange(2, 5), but setXRange(5, 2) stays 5, 2.
void VorlixWorkbench::setXRange(QCPRange xRange) { setXRange(xRange.lower, xRange.upper); }
void VorlixWorkbench::setY1Range(QCPRange y1Range) { setY1Range(y1Range.lower, y1Range.upper); }
void VorlixWorkbench::setY2Range(QCPRange y2Range) { setY2Range(y2Range.lower, y2Range.upper); }
void VorlixWorkbench::setY3Range(QCPRange y3Range) { setY3Range(y3Range.lower, y3Range.upper); }
void VorlixWorkbench::on_actionAuto_Range_triggered() { m_chartAxes->autoRange(); }
// Uses a different ChartAxes call from the Auto Range action above, so the key and the menu entry
// are not interchangeable.
void VorlixWorkbench::key_F5Pressed() { m_chartAxes->autoRangeAndReset(); }
void VorlixWorkbench::alignAxisRanges() { m_chartAxes->alignRangeFields(); }
// Qt sends editingFinished on Return and when the field loses focus, so a range can be applied
// just because the user clicked elsewhere. The field pointer is the only argument, and
// applyRangeEdit has to learn from it both the axis and the end that was edited.
void VorlixWorkbench::on_lineEdit_Xaxis_max_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Xaxis_max); }
void VorlixWorkbench::on_lineEdit_Xaxis_min_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Xaxis_min); }
void VorlixWorkbench::on_lineEdit_Yaxis_max_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Yaxis_max); }
void VorlixWorkbench::on_lineEdit_Yaxis_min_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Yaxis_min); }
void VorlixWorkbench::on_lineEdit_Y2axis_max_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Y2axis_max); }
void VorlixWorkbench::on_lineEdit_Y2axis_min_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Y2axis_min); }
void VorlixWorkbench::on_lineEdit_Y3axis_max_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Y3axis_max); }
void VorlixWorkbench::on_lineEdit_Y3axis_min_editingFinished() { m_chartAxes->applyRangeEdit(ui->lineEdit_Y3axis_min); }
// WorkbenchConstruction::applyStartModes calls this during construction for every user character;
// no test of the character is made here or there.
void VorlixWorkbench::customerDefaultSetting() { m_chartAxes->applyCustomerRanges(); }

// --- Locks and the drag and zoom axes ---

void VorlixWorkbench::on_pushButton_Xaxis_lock_clicked() { m_chartAxes->toggleLock(ChartAxes::X); }
// The button passes no wanted state, so toggleLock has to start from the state already held.
// Calling this slot to make sure an axis is locked could therefore unlock it.
void VorlixWorkbench::on_pushButton_Yaxis_lock_clicked() { m_chartAxes->toggleLock(ChartAxes::Y1); }
void VorlixWorkbench::on_pushButton_Y2axis_lock_clicked() { m_chartAxes->toggleLock(ChartAxes::Y2); }
void VorlixWorkbench::on_pushButton_Y3axis_lock_clicked() { m_chartAxes->toggleLock(ChartAxes::Y3); }
void VorlixWorkbench::update_range_interaction_setting() { m_chartAxes->updateDragAndZoomAxes(); }
// Takes no flag, so unlike the show and toggle slots it cannot be called with false to undo its
// effect.
void VorlixWorkbench::setDisable_update_range_interaction_setting() { m_chartAxes->freezeDragAndZoomAxes(); }

// --- Axis labels, ticks, fonts, legend and grid ---

void VorlixWorkbench::on_actionAxisSize_Small_triggered() { m_chartAxes->useSmallFonts(); }
void VorlixWorkbench::on_actionAxisSize_Big_triggered() { m_chartAxes->useBigFonts(); }
// An action set from code emits toggled just when its state really changes. Checking an already
// checked action does not run this slot, so it cannot be used to reapply the setting.
void VorlixWorkbench::on_actionX_Axis_Label_toggled(bool checked) { m_chartAxes->showAxisLabel(ChartAxes::X, checked); }
void VorlixWorkbench::on_actionY_Axis_Label_toggled(bool checked) { m_chartAxes->showAxisLabel(ChartAxes::Y1, checked); }
void VorlixWorkbench::on_actionY2_Axis_Label_toggled(bool checked) { m_chartAxes->showAxisLabel(ChartAxes::Y2, checked); }
void VorlixWorkbench::on_actionY3_Axis_Label_toggled(bool checked) { m_chartAxes->showAxisLabel(ChartAxes::Y3, checked); }
// Axis labels, tick labels, ticks and subticks each have a ChartAxes call of their own, with one
// slot per axis. Within a family the selector is the sole difference, so it is the thing to check
// when a slot is copied.
void VorlixWorkbench::on_actionX_Tick_Label_toggled(bool checked) { m_chartAxes->showTickLabels(ChartAxes::X, checked); }
void VorlixWorkbench::on_actionY_Tick_Label_toggled(bool checked) { m_chartAxes->showTickLabels(ChartAxes::Y1, checked); }
void VorlixWorkbench::on_actionY2_Tick_Label_toggled(bool checked) { m_chartAxes->showTickLabels(ChartAxes::Y2, checked); }
void VorlixWorkbench::on_actionY3_Tick_Label_toggled(bool checked) { m_chartAxes->showTickLabels(ChartAxes::Y3, checked); }
void VorlixWorkbench::on_actionX_Axis_Ticks_toggled(bool checked) { m_chartAxes->showTicks(ChartAxes::X, checked); }
void VorlixWorkbench::on_actionY_Axis_Ticks_toggled(bool checked) { m_chartAxes->showTicks(ChartAxes::Y1, checked); }
void VorlixWorkbench::on_actionY2_Axis_Ticks_toggled(bool checked) { m_chartAxes->showTicks(ChartAxes::Y2, checked); }
void VorlixWorkbench::on_actionY3_Axis_Ticks_toggled(bool checked) { m_chartAxes->showTicks(ChartAxes::Y3, checked); }
void VorlixWorkbench::on_actionX_Axis_SubTicks_toggled(bool checked) { m_chartAxes->showSubTicks(ChartAxes::X, checked); }
void VorlixWorkbench::on_actionY_Axis_SubTicks_toggled(bool checked) { m_chartAxes->showSubTicks(ChartAxes::Y1, checked); }
void VorlixWorkbench::on_actionY2_Axis_SubTicks_toggled(bool checked) { m_chartAxes->showSubTicks(ChartAxes::Y2, checked); }
void VorlixWorkbench::on_actionY3_Axis_SubTicks_toggled(bool checked) { m_chartAxes->showSubTicks(ChartAxes::Y3, checked); }
// Hands one state over for the axes together and does not call the single-axis slots above itself.
void VorlixWorkbench::on_actionAll_Axis_Label_toggled(bool checked) { m_chartAxes->checkAllAxisLabels(checked); }
void VorlixWorkbench::on_actionAll_Tick_Label_toggled(bool checked) { m_chartAxes->checkAllTickLabels(checked); }
void VorlixWorkbench::on_actionAll_Axis_Ticks_toggled(bool checked) { m_chartAxes->checkAllTicks(checked); }
void VorlixWorkbench::on_actionAll_SubTicks_toggled(bool checked) { m_chartAxes->checkAllSubTicks(checked); }
void VorlixWorkbench::on_actionLegend_toggled(bool checked) { m_chartAxes->showLegend(checked); }
// Driven by clicked, unlike the legend slot above: setting the box from code leaves the grid as it
// was unless this slot is called too.
void VorlixWorkbench::on_checkBox_GridLine_clicked(bool checked) { m_chartAxes->showGrid(checked); }
void VorlixWorkbench::on_checkBox_SubGridLine_clicked(bool checked) { m_chartAxes->showSubGrid(checked); }

// --- Fine-tuning setters: no redraw, the caller redraws ---

void VorlixWorkbench::setXAxisPadding(int padding) { m_chartAxes->setPadding(ChartAxes::X, padding); }
void VorlixWorkbench::setY1AxisPadding(int padding) { m_chartAxes->setPadding(ChartAxes::Y1, padding); }
void VorlixWorkbench::setY2AxisPadding(int padding) { m_chartAxes->setPadding(ChartAxes::Y2, padding); }
void VorlixWorkbench::setXAxisLabelPadding(int padding) { m_chartAxes->setLabelPadding(ChartAxes::X, padding); }
// In QCustomPlot's terms the three paddings stack outwards from the axis line: tick label padding
// lies before the numbers, label padding between the numbers and the axis label, and plain padding
// outside the label.
void VorlixWorkbench::setY1AxisLabelPadding(int padding) { m_chartAxes->setLabelPadding(ChartAxes::Y1, padding); }
void VorlixWorkbench::setY2AxisLabelPadding(int padding) { m_chartAxes->setLabelPadding(ChartAxes::Y2, padding); }
void VorlixWorkbench::setXAxisTickLabelPadding(int padding) { m_chartAxes->setTickLabelPadding(ChartAxes::X, padding); }
void VorlixWorkbench::setY1AxisTickLabelPadding(int padding) { m_chartAxes->setTickLabelPadding(ChartAxes::Y1, padding); }
void VorlixWorkbench::setY2AxisTickLabelPadding(int padding) { m_chartAxes->setTickLabelPadding(ChartAxes::Y2, padding); }
// The step and the subtick count are passed on even when their automatic flags are true, so
// fineTune decides whether they count. bool and double convert into each other silently, so
// arguments given in the wrong order still compile.
void VorlixWorkbench::setXAxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep, bool isNeedAutoSubTicks, double subTickCount) { m_chartAxes->fineTune(ChartAxes::X, isNeedAutoTickStep, tickStep, isNeedAutoSubTicks, subTickCount); }
void VorlixWorkbench::setYAxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep, bool isNeedAutoSubTicks, double subTickCount) { m_chartAxes->fineTune(ChartAxes::Y1, isNeedAutoTickStep, tickStep, isNeedAutoSubTicks, subTickCount); }
void VorlixWorkbench::setY2AxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep, bool isNeedAutoSubTicks, double subTickCount) { m_chartAxes->fineTune(ChartAxes::Y2, isNeedAutoTickStep, tickStep, isNeedAutoSubTicks, subTickCount); }
// QCustomPlot formats begin with a number letter such as e, f or g, and further letters change how
// powers are drawn. The string is handed on unchecked.
void VorlixWorkbench::setY1AxisNumberFormat(QString format) { m_chartAxes->setNumberFormat(ChartAxes::Y1, format); }
void VorlixWorkbench::setY1AxisNumberPrecision(int precision) { m_chartAxes->setNumberPrecision(ChartAxes::Y1, precision); }
void VorlixWorkbench::setY1AutoTickLabel(bool isNeed) { m_chartAxes->setAutoTickLabels(ChartAxes::Y1, isNeed); }
void VorlixWorkbench::setY1AutoTickStep(bool isNeed) { m_chartAxes->setAutoTickStep(ChartAxes::Y1, isNeed); }
// Passes the step alone and says nothing about automatic stepping, which has its own setter above;
// setYAxisFineTuneParameter sends both in one call.
void VorlixWorkbench::setY1TickStep(double step) { m_chartAxes->setTickStep(ChartAxes::Y1, step); }
void VorlixWorkbench::setY1AxisScaleLogBase(double scaleLogBase) { m_chartAxes->setLogBase(ChartAxes::Y1, scaleLogBase); }
void VorlixWorkbench::setY2AxisScaleLogBase(double scaleLogBase) { m_chartAxes->setLogBase(ChartAxes::Y2, scaleLogBase); }
// Kept without effect: embedding windows call it and rely on X staying as it is.
void VorlixWorkbench::setXAxisScaleLogBase(double) {}
// Both lengths are plain ints, inside first, so swapped arguments would go unnoticed by the
// compiler.
void VorlixWorkbench::setXTickLength(int inside, int outside) { m_chartAxes->setTickLength(ChartAxes::X, inside, outside); }
void VorlixWorkbench::setY1TickLength(int inside, int outside) { m_chartAxes->setTickLength(ChartAxes::Y1, inside, outside); }
void VorlixWorkbench::setXSubTickLength(int inside, int outside) { m_chartAxes->setSubTickLength(ChartAxes::X, inside, outside); }
void VorlixWorkbench::setY1SubTickLength(int inside, int outside) { m_chartAxes->setSubTickLength(ChartAxes::Y1, inside, outside); }
// The order is left, top, right, bottom, as in QMargins, and not the clockwise order from the top
// that style sheets use.
void VorlixWorkbench::setCustomPlotMargins(int left, int top, int right, int bottom) { m_chartAxes->setMargins(left, top, right, bottom); }

// --- Curves on the value axes ---

bool VorlixWorkbench::isCurvePlottingOn_yAxis(QCPGraph* curve) { return m_chartAxes->isOnY1(curve); }
void VorlixWorkbench::setGraph_to_yAxis1(QCPGraph* graph) { m_chartAxes->putOnY1(graph); }
void VorlixWorkbench::setGraph_to_yAxis2(QCPGraph* graph) { m_chartAxes->putOnY2(graph); }
void VorlixWorkbench::setGraph_to_yAxis3(QCPGraph* graph) { m_chartAxes->putOnY3(graph); }
// moveSelectedTo takes the plain numbers 1 to 3, not the ChartAxes selectors used elsewhere in
// these slots; do not replace one with the other without checking the enum's values.
void VorlixWorkbench::setCurveUseY1() { m_chartAxes->moveSelectedTo(1); }
void VorlixWorkbench::setCurveUseY2() { m_chartAxes->moveSelectedTo(2); }
void VorlixWorkbench::setCurveUseY3() { m_chartAxes->moveSelectedTo(3); }
void VorlixWorkbench::classifyCurvesToAxis(QList<QCPGraph*> graphList, QCPAxis* yAxis) { m_chartAxes->classify(graphList, yAxis); }
// The curve list is fetched at the moment of the call, so curves added afterwards stay
// unclassified until it is called again.
void VorlixWorkbench::classifyAllCurveToAxis(QCPAxis* yAxis) { m_chartAxes->classify(getAllCurves(), yAxis); }
void VorlixWorkbench::classifyCurvesToAxesAutomatically(QList<QCPGraph*> graphList) { m_chartAxes->classifyAutomatically(graphList); }
void VorlixWorkbench::on_actionClassify_triggered() { m_chartAxes->classifyAutomatically(getAllCurves()); }
