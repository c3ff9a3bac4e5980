// Math mode: the panel "Mathematical Operation" resamples, smooths and adds
// noise to the selected curves live, always from the copies taken when the
// mode was entered (MathMode holds the numerics).
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "numerics/mathmode.h"
#include "numerics/smath.h"
#include "platform/randomsource.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"
#include "chart/curvestore.h"

namespace {
// Runs a mode in which the selected curves are recomputed whenever a panel value changes. Entering
// it creates the range and level lines, fills the panel and stores a copy of each selected curve;
// each recompute reads those copies and overwrites the graph's data, so changes do not pile up.
// Sliders and spin boxes write to each other, with pointPitchGuard breaking the loop around the
// point pitch. Leaving the mode remembers the line positions, removes the lines, resets the panel
// and drops the copies. The caption of the enable button is the record of whether the mode is on.
const QColor rangeLineColor(0, 204, 255);
// These captions double as the mode flag: several methods compare the button's text with them. The
// button must therefore read exactly "Enable Math" while the mode is off, and a translated or
// reworded caption has to go through these constants.
const QString enableText = QStringLiteral("Enable Math");
const QString disableText = QStringLiteral("Disable Math");

QString pitchText(double pitch)
{
    return QString::number(pitch, 'f', 2);
}

// Outside the visible range, a position on a limit included.
bool outside(double pos, const QCPRange& range)
{
    return pos <= range.lower || range.upper <= pos;
}

void deselectLine(QCPGraph* line)
{
    if (line)
        line->setSelection(QCPDataSelection());
}

// The level of math mode's background line in Y1 coordinates.
double backgroundLineY1Level(QCustomPlot* plot, const QCPGraph* line)
{
    // A level line has the same value all along, so its first point is enough; a line without
    // points gives NaN.
    double level = line->data()->isEmpty() ? std::nan("") : line->data()->constBegin()->value;
    // The name prefix tells which axis the line was drawn on. A Y2 level is converted through both
    // axes' current ranges, so the result holds for the zoom at the time of the call.
    if (line->name().startsWith(QLatin1String("`HorizonY2"))) {
        const QCPRange y1 = plot->yAxis->range();
        const QCPRange y2 = plot->yAxis2->range();
        level = SMath::get_LogInterpolation_xPos(level, y1.lower, y1.upper, y2.lower, y2.upper);
    }
    return level;
}

// Math mode's background level line for the curve worked on, made unremovable
// by the caller; null for a curve on the third axis.
QCPGraph* createBackgroundLevelLine(VorlixWorkbench& w, const QCPGraph* curve, double y1Level,
                                    const QColor& color)
{
    QCustomPlot* plot = w.ui->customPlot;
    // 0 stands for neither value axis, which covers a null curve as well as one on the third axis;
    // no line is made for it below.
    int axis = 0;
    if (curve && curve->valueAxis() == plot->yAxis)
        axis = 1;
    else if (curve && curve->valueAxis() == plot->yAxis2)
        axis = 2;
    const QCPRange y1 = plot->yAxis->range();
    const QCPRange y2 = plot->yAxis2->range();
    // The stored level is always a Y1 one, so both ranges and centres go along to place it on the
    // curve's own axis. The level and axis returned are used from here on, not those passed in.
    const MathMode::LevelLine line = MathMode::backgroundLevelLine(
        y1Level, axis, {y1.lower, y1.upper, w.get_center_of_yAxis()},
        {y2.lower, y2.upper, w.get_center_of_yAxis2()});
    if (line.axis == 0) {
        qCDebug(lcTrace) << "Y3 not use horizon";
        return nullptr;
    }
    return w.createReferenceLine(line.level,
                                 line.axis == 1 ? QStringLiteral("horizon") : QStringLiteral("horizonY2"),
                                 color);
}

// Changing the caption is what switches recomputing on or off, so where this call stands among the
// setValue calls of its callers matters.
void setMathPanelOn(VorlixWorkbench& w, bool on)
{
    w.ui->pushButton_Math_enable->setText(on ? disableText : enableText);
    w.ui->label_math_active->setVisible(true);
    w.ui->label_math_active->setText(on ? QStringLiteral("Operation On")
                                      : QStringLiteral("Operation Off"));
    w.ui->groupBox_math_operation->setEnabled(on);
}

// Pushes one undo note per gesture. A drag that passes through 40 values calls this 40 times, but
// only the first finds the counter at 0; the slider's release sets it back to 0. The "from" figure
// is the one last stored by recordMathOperationSetting, not the value just before this change.
void noteMathChange(VorlixWorkbench& w, const QString& setting, double recordedValue)
{
    if (w.mathUndoNoteCount++ == 0)
        w.z_stackPush(QStringLiteral("selected curves | before [Math Operation] -> [") + setting
                    + QStringLiteral("] from ") + QString::number(recordedValue, 'g', 6));
}

// Common path for the first three spin boxes: note the change for undo, bring the slider in line,
// then recompute the curves from their copies.
void mathValueChanged(VorlixWorkbench& w, int param, double value)
{
    QSlider* slider = param == 1   ? w.ui->horizontalSlider_Param_1
                      : param == 2 ? w.ui->horizontalSlider_Param_2
                                   : w.ui->horizontalSlider_Param_3;
    if (param == 1) {
        noteMathChange(w, QStringLiteral("Change Points Number"), w.recordedMathPoints);
        const int c = int(value);
        // A slider clamps to its range, so the range is widened before the value is set. With a
        // maximum of 500, typing 800 raises it to 1760; with a minimum of 100, typing 50 lowers it
        // to 25.
        if (slider->maximum() < c)
            slider->setMaximum(int(value * 2.2));
        if (c < slider->minimum())
            slider->setMinimum(int(value * 0.5));
        // The guard is up while a move of the pitch slider sets the point count.
        // on_doubleSpinBox_Param_4_valueChanged then moves this slider and recomputes by itself,
        // so going on would do the work twice.
        if (w.pointPitchGuard)
            return;
    } else if (param == 2) {
        noteMathChange(w, QStringLiteral("Change Noise Figure"), w.recordedMathNoise);
    } else {
        noteMathChange(w, QStringLiteral("Change Smooth Iterations"), w.recordedMathSmooth);
    }
    // This fires the slider's own slot, which writes the whole number back to the spin box. Qt
    // signals only a real change, so the echo ends once both hold the same number.
    slider->setValue(int(value));
    w.math_apply_ALL();
    w.getCurveInfo();
}
} // namespace

// --- Enable button and the two states ---

void VorlixWorkbench::on_pushButton_Math_enable_clicked()
{
    if (m_curveStore->selectedCurves().isEmpty()) {
        showMsg(QStringLiteral("Please select curve before enable math operation :) "),
                QStringLiteral("Warning"));
        return;
    }
    if (ui->pushButton_Math_enable->text() == enableText) {
        mathOperationOn();
        return;
    }
    // mathOperationOff returns early while one of these lines is selected, or when the clicked
    // name equals the recorded one. Both conditions are cleared first so that they cannot hold the
    // mode open.
    adjustBG_recordLegendClickedGraphName.clear();
    for (QCPGraph* line : {m_referenceLines->adjustBackgroundLineLeft, m_referenceLines->adjustBackgroundLineRight,
                           m_referenceLines->adjustBackgroundLineHorizon, referenceLines()->intervalLineLeft,
                           referenceLines()->intervalLineRight, referenceLines()->intervalLineLevel})
        deselectLine(line);
    mathOperationOff();
    deSelectAll();
}

void VorlixWorkbench::on_pushButton_Math_enable_pressed() {}

void VorlixWorkbench::on_pushButton_math_restore_clicked() {}

void VorlixWorkbench::mathOperationOn()
{
    QCustomPlot* plot = ui->customPlot;
    const QCPRange x = plot->xAxis->range();
    QCPGraph* g = legendClickedGraph;

    // The position from the last session is reused if it is still in view; otherwise the line goes
    // a quarter of the way in from its side. For a range of 0 to 100, a left line remembered at
    // 120 is placed at 25, and a right one at 75.
    double left = m_referenceLines->adjustBackgroundLineLeftPos;
    if (outside(left, x))
        left = (x.center() + x.lower) / 2;
    double right = m_referenceLines->adjustBackgroundLineRightPos;
    if (outside(right, x))
        right = (x.upper + x.center()) / 2;
    m_referenceLines->adjustBackgroundLineLeft = createReferenceLine(left, QStringLiteral("vertical"), rangeLineColor);
    m_referenceLines->adjustBackgroundLineRight =
        createReferenceLine(right, QStringLiteral("vertical"), rangeLineColor);

    m_referenceLines->adjustBackgroundLineHorizon =
        createBackgroundLevelLine(*this, g, m_referenceLines->adjustBackgroundLineHorizonLevel, rangeLineColor);
    for (QCPGraph* line :
         {m_referenceLines->adjustBackgroundLineLeft, m_referenceLines->adjustBackgroundLineRight, m_referenceLines->adjustBackgroundLineHorizon})
        referenceLines()->makeUnRemovable(line);

    // Kept by name so that later steps can find the worked curve again: the exit checks compare
    // against it and reselectSelectedGraph_byOrgDataMap looks it up.
    adjustBG_recordLegendClickedGraphName = g ? g->name() : QString();
    const bool curveClicked = g && !isReferenceLine(g->name());
    // n points have n - 1 gaps, so 11 points over a length of 50 give a pitch of 5. A single point
    // has no gap and would divide by zero.
    if (curveClicked && g->dataCount() > 1) {
        const double pitch = getCurveLength(g) / (g->dataCount() - 1);
        // Must come before the panel is switched on. The box's handler stops while the caption
        // still reads "Enable Math"; later it would turn the pitch back into a point count and
        // recompute.
        ui->doubleSpinBox_Param_4->setValue(pitch);
        ui->lineEdit_pointpitch->setText(pitchText(pitch));
    }
    setMathPanelOn(*this, true);
    if (curveClicked) {
        ui->doubleSpinBox_Param_1->setValue(g->dataCount());
        ui->doubleSpinBox_Param_2->setValue(120);
        ui->doubleSpinBox_Param_3->setValue(0);
        ui->spinBox_BGlayer->setValue(5);
        getCurveInfo(g);
    }
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    // The points are copied into a vector of their own, because mathOperation replaces the graph's
    // data and needs the untouched curve each time.
    for (QCPGraph* graph : selected)
        curveAttributes()->setMathModeCopy(
            graph, QVector<QCPGraphData>(graph->data()->constBegin(), graph->data()->constEnd()));
    // A pitch converts to a point count through one curve's length, so the pitch controls are
    // shown only for a single selected curve.
    if (selected.size() == 1)
        setPointPitchVisible(true);
}

// Leaves the mode unless the selection shows it is still in use: one of its own lines is selected,
// or a curve is selected that counts as being worked on. In those cases it returns with panel,
// lines and copies as they were. Without the left and right lines the checks are skipped and only
// the panel and copies are reset.
void VorlixWorkbench::mathOperationOff()
{
    if (m_referenceLines->adjustBackgroundLineLeft && m_referenceLines->adjustBackgroundLineRight) {
        const auto isSelected = [](QCPGraph* line) { return line && line->selected(); };
        if (isSelected(m_referenceLines->adjustBackgroundLineLeft) || isSelected(m_referenceLines->adjustBackgroundLineRight)
            || isSelected(m_referenceLines->adjustBackgroundLineHorizon)) {
            qCDebug(lcTrace) << "return because adjustBackgroundLine is selected";
            return;
        }
        if (ui->checkBox_BG_reference_interval->isChecked() && referenceLines()->intervalLineLeft
            && referenceLines()->intervalLineRight
            && (isSelected(referenceLines()->intervalLineLeft)
                || isSelected(referenceLines()->intervalLineRight)
                || isSelected(referenceLines()->intervalLineLevel))) {
            qCDebug(lcTrace) << "return because adjustReferenceintervalLine is selected";
            return;
        }
        bool curveSelected = false;
        // Reference lines can be among the selected curves, so they are sorted out by name; only a
        // real curve counts here.
        for (QCPGraph* graph : m_curveStore->selectedCurves())
            curveSelected = curveSelected || !isReferenceLine(graph->name());
        if (curveSelected && !adjustBG_legendClickedCurveName.isEmpty()
            && adjustBG_legendClickedCurveName == adjustBG_recordLegendClickedGraphName) {
            qCDebug(lcTrace) << "return because currentClickedName == adjustBG_recordLegendClickedGraphName";
            return;
        }
        if (curveSelected && adjustBG_legendClickedCurveName.isEmpty()
            && ui->pushButton_Math_enable->text() == disableText) {
            qCDebug(lcTrace) << "return because enable Math is open";
            return;
        }

        // Its toggle handler removes the reference-interval lines.
        ui->checkBox_BG_reference_interval->setChecked(false);
        // Read before the lines are deleted below; mathOperationOn starts from these positions
        // next time.
        m_referenceLines->adjustBackgroundLineLeftPos = m_referenceLines->adjustBackgroundLineLeft->data()->constBegin()->key;
        m_referenceLines->adjustBackgroundLineRightPos = m_referenceLines->adjustBackgroundLineRight->data()->constBegin()->key;
        // Stored as a Y1 level whichever axis the line was on, so the next session can place it on
        // either axis. With no level line the earlier level stays.
        if (QCPGraph* h = m_referenceLines->adjustBackgroundLineHorizon)
            m_referenceLines->adjustBackgroundLineHorizonLevel = backgroundLineY1Level(ui->customPlot, h);
        // The loop runs over the addresses of the members, so that setting *line to null clears
        // the member itself and not a copy.
        for (QPointer<QCPGraph>* line :
             {&m_referenceLines->adjustBackgroundLineLeft, &m_referenceLines->adjustBackgroundLineRight, &m_referenceLines->adjustBackgroundLineHorizon}) {
            if (!*line)
                continue;
            // Moved to another graph before the deletion, so that legendClickedGraph does not go
            // on pointing to a removed line.
            if (legendClickedGraph == *line)
                legendClickedGraph = getLegendFirstGraph();
            deleteUnRemovable_ReferenceLine(*line);
            *line = nullptr;
        }
    }
    // Has to precede the resets below. Their change handlers call math_apply_ALL, which returns at
    // once when the caption reads "Enable Math"; with the mode still on, the curves would be
    // resampled to 500 points.
    setMathPanelOn(*this, false);
    ui->doubleSpinBox_Param_1->setValue(500);
    ui->doubleSpinBox_Param_2->setValue(120);
    ui->doubleSpinBox_Param_3->setValue(0);
    ui->doubleSpinBox_Param_4->setValue(10);
    ui->lineEdit_pointpitch->setText(QStringLiteral("10.00"));
    ui->spinBox_BGlayer->setValue(0);
    setPointPitchVisible(false);
    curveAttributes()->clearMathModeCopies();
}

// --- The legend click in math mode ---

void VorlixWorkbench::legendClickedRecord_forAdjustBG(QCPLegend*, QCPAbstractLegendItem* item,
                                                      QMouseEvent* event)
{
    // Cleared before any return, so a click that is not a left click on a curve leaves an empty
    // name for mathOperationOff instead of an outdated one.
    adjustBG_legendClickedCurveName.clear();
    if (!event || event->button() != Qt::LeftButton || !ui->pushButton_Math_enable->isEnabled())
        return;
    QCPGraph* clicked = GraphwithLegendItem(item);
    if (!clicked)
        return;
    adjustBG_legendClickedCurveName = clicked->name();
    qCDebug(lcTrace) << "LEFT Button itemClickedGraph: " << clicked->name();
    qCDebug(lcTrace) << " adjustBG_recordLegendClickedGraphName_BEFORE: "
             << adjustBG_recordLegendClickedGraphName_BEFORE;
    const QList<QCPGraph*> copied = curveAttributes()->mathModeGraphs();
    qCDebug(lcTrace) << "math-mode copies: " << copied.size();
    // Without copies there is no curve group to compare the click with, and a click on the curve
    // already recorded as the earlier one changes nothing.
    if (copied.isEmpty() || clicked->name() == adjustBG_recordLegendClickedGraphName_BEFORE)
        return;
    for (QCPGraph* copiedCurve : copied) {
        // The stored pointer is looked up again before use, since its graph may be gone from the
        // plot; a failed lookup skips the entry. The match itself is by name.
        const QCPGraph* curve = findGraph(copiedCurve);
        if (!curve || isReferenceLine(curve->name()) || curve->name() != clicked->name())
            continue;
        adjustBG_recordLegendClickedGraphName = clicked->name();
        // The background level moves onto the clicked curve's axis.
        if (QCPGraph* line = m_referenceLines->adjustBackgroundLineHorizon) {
            // Level and colour come from the old line, so both are read before it is deleted.
            const double level = backgroundLineY1Level(ui->customPlot, line);
            const QColor color = line->pen().color();
            // The axis is taken from legendClickedGraph and not from clicked, so that member must
            // already point to the clicked curve when this runs.
            QCPGraph* worked = findGraph(legendClickedGraph);
            deleteUnRemovable_ReferenceLine(line);
            m_referenceLines->adjustBackgroundLineHorizon = createBackgroundLevelLine(*this, worked, level, color);
            if (m_referenceLines->adjustBackgroundLineHorizon)
                referenceLines()->makeUnRemovable(m_referenceLines->adjustBackgroundLineHorizon);
        }
        return;
    }
    // Reached only if the clicked curve matches none of the copied ones, which ends the session.
    showMsg(QStringLiteral("In Math Operation Mode: You Cannnot choose curve of another group \n")
                + QStringLiteral("Quiting Math Operation Mode..."),
            QStringLiteral("Warning"));
    mathOperationOff();
    deSelectAll();
}

// --- Recomputing ---

void VorlixWorkbench::math_apply_ALL()
{
    if (ui->pushButton_Math_enable->text() == enableText)
        return;
    mathOperation(ui->doubleSpinBox_Param_1->value(), ui->doubleSpinBox_Param_2->value(),
                  ui->doubleSpinBox_Param_3->value());
}

// Starts from the saved copy each time, so settings replace each other: going from 10 smoothing
// passes to 2 gives the original curve with 2 passes, not 12.
void VorlixWorkbench::mathOperation(double p_newcount, double p_noisefigure, double p_smooth)
{
    MathMode::Settings settings;
    settings.newCount = p_newcount;
    settings.noiseFigure = p_noisefigure;
    settings.smoothPasses = p_smooth;
    settings.logScale = isYlogMode();
    // The check box has the opposite sense of the setting: ticked means the saved keys need not be
    // kept.
    settings.keepSavedKeys = !ui->mathOperation_addPoint_checkBox->isChecked();
    const auto draw = [] { return RandomSource::instance().draw(); };
    for (QCPGraph* graph : m_curveStore->selectedCurves()) {
        if (curveAttributes()->isProtected(graph))
            continue;
        const QVector<QCPGraphData> saved = curveAttributes()->mathModeCopy(graph);
        // Curves with four or fewer saved points are left alone; five is the smallest number that
        // is resampled.
        if (saved.size() <= 4)
            continue;
        QVector<double> keys(saved.size()), values(saved.size());
        for (int i = 0; i < saved.size(); ++i) {
            keys[i] = saved[i].key;
            values[i] = saved[i].value;
        }
        const MathMode::Result result = MathMode::resample(keys, values, settings, draw);
        if (!result.ok) {
            qCDebug(lcTrace) << "math operation left" << graph->name() << "unchanged";
            continue;
        }
        // With several curves selected the field ends up showing the step of the last one
        // resampled.
        ui->lineEdit_pointpitch->setText(pitchText(result.step));
        // Positions snapped onto one saved key stay separate points.
        QVector<QCPGraphData> points(result.keys.size());
        for (int m = 0; m < points.size(); ++m)
            points[m] = QCPGraphData(result.keys[m], result.values[m]);
        // The container sorts the points itself unless told they are in order. Its lookups search
        // by key and rely on that order, so the flag has to be true to the data.
        const bool sorted = std::is_sorted(result.keys.cbegin(), result.keys.cend());
        graph->data()->set(points, sorted);
    }
    // A queued replot is drawn when control returns to the event loop, so several recomputes in a
    // row cost one redraw.
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

QVector<double> VorlixWorkbench::pointMapping(QVector<double> originalPoints,
                                              QVector<double> newPoints)
{
    return MathMode::pointMapping(originalPoints, std::move(newPoints));
}

// Adds the mapped points of org to those already in out. Keys become key * p1 + p3 and values
// value * p2 + p4: with p1 = 2, p3 = 1, p2 = 10 and p4 = -5, the point (3, 4) becomes (7, 35). The
// points are gathered in a separate vector, so org is read to its end before out is replaced.
void VorlixWorkbench::user_define_operation(const double& p1, const double& p2, const double& p3,
                                            const double& p4, const QCPGraphDataContainer& org,
                                            QCPGraphDataContainer& out)
{
    QVector<QCPGraphData> points(out.constBegin(), out.constEnd());
    for (auto it = org.constBegin(); it != org.constEnd(); ++it)
        points << QCPGraphData(it->key * p1 + p3, it->value * p2 + p4);
    // The true flag tells the container not to sort, so uniqueKeyPoints has to return its points
    // in key order.
    out.set(uniqueKeyPoints(std::move(points)), true);
}

void VorlixWorkbench::user_define_operation(const double& p1, const double& p2, const double& p3,
                                            const double& p4, const QVector<double>& org_x,
                                            const QVector<double>& org_y, QVector<double>& out_x,
                                            QVector<double>& out_y)
{
    MathMode::userDefinedMap(p1, p2, p3, p4, org_x, org_y, out_x, out_y);
}

// --- Panel controls ---

void VorlixWorkbench::recordMathOperationSetting()
{
    // These three values appear as the "from" figures in the undo notes of noteMathChange.
    recordedMathPoints = ui->doubleSpinBox_Param_1->value();
    recordedMathNoise = ui->doubleSpinBox_Param_2->value();
    recordedMathSmooth = ui->doubleSpinBox_Param_3->value();
}

void VorlixWorkbench::setPointPitchVisible(bool checked)
{
    // The casts give the list one element type; the widgets are of different classes, from which
    // the compiler cannot deduce a common one.
    for (QWidget* widget : {static_cast<QWidget*>(ui->label_10),
                            static_cast<QWidget*>(ui->horizontalSlider_Param_4),
                            static_cast<QWidget*>(ui->doubleSpinBox_Param_4),
                            static_cast<QWidget*>(ui->lineEdit_pointpitch)})
        widget->setVisible(checked);
}

void VorlixWorkbench::on_actionAP_Checker_Show_Hide_triggered()
{
    // Only the visibility changes. A hidden box keeps its tick, and mathOperation goes on reading
    // it.
    ui->mathOperation_addPoint_checkBox->setVisible(ui->actionAP_Checker_Show_Hide->isChecked());
}

// A position exactly on a limit counts as needing a reset, since a line there would lie on the
// edge of the chart.
bool VorlixWorkbench::isBoundaryNeedToBeReset(double boundaryPos)
{
    return outside(boundaryPos, ui->customPlot->xAxis->range());
}

bool VorlixWorkbench::isBoundaryNeedToBeResetY1(double boundaryPos)
{
    return outside(boundaryPos, ui->customPlot->yAxis->range());
}

bool VorlixWorkbench::isBoundaryNeedToBeResetY2(double boundaryPos)
{
    return outside(boundaryPos, ui->customPlot->yAxis2->range());
}

void VorlixWorkbench::on_horizontalSlider_Param_1_valueChanged(int value)
{
    // During a pitch change from the slider the box already holds the computed count, so the
    // slider's echo is dropped.
    if (!pointPitchGuard)
        ui->doubleSpinBox_Param_1->setValue(value);
}

void VorlixWorkbench::on_horizontalSlider_Param_2_valueChanged(int value)
{
    ui->doubleSpinBox_Param_2->setValue(value);
}

void VorlixWorkbench::on_horizontalSlider_Param_3_valueChanged(int value)
{
    ui->doubleSpinBox_Param_3->setValue(value);
}

void VorlixWorkbench::on_horizontalSlider_Param_4_valueChanged(int value)
{
    if (pointPitchGuard)
        return;
    // Marks the slider as the origin of the change, so the spin box's handler, which runs inside
    // setValue, does not move the slider again. The slider counts hundredths: 1250 stands for a
    // pitch of 12.5.
    pointPitchGuard = true;
    ui->doubleSpinBox_Param_4->setValue(value / 100.0);
    pointPitchGuard = false;
}

void VorlixWorkbench::on_doubleSpinBox_Param_1_valueChanged(double value)
{
    mathValueChanged(*this, 1, value);
}

void VorlixWorkbench::on_doubleSpinBox_Param_2_valueChanged(double value)
{
    mathValueChanged(*this, 2, value);
}

void VorlixWorkbench::on_doubleSpinBox_Param_3_valueChanged(double value)
{
    mathValueChanged(*this, 3, value);
}

void VorlixWorkbench::on_doubleSpinBox_Param_4_valueChanged(double value)
{
    // Adding 0.5 before floor rounds to the nearest hundredth, so a product that falls just below
    // 1234 in floating point still gives 1234. If that is past the slider's maximum, the maximum
    // becomes 2714.
    const int c = int(std::floor(value * 100 + 0.5));
    QSlider* slider = ui->horizontalSlider_Param_4;
    if (slider->maximum() < c)
        slider->setMaximum(int(c * 2.2));
    if (!pointPitchGuard) {
        pointPitchGuard = true;
        slider->setValue(c);
        pointPitchGuard = false;
    }
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    // Everything above keeps box and slider in step even with the mode off; a new point count
    // needs the mode on and exactly one curve.
    if (ui->pushButton_Math_enable->text() == enableText || selected.size() != 1)
        return;
    // Rounding up keeps the gaps no wider than asked: a length of 50 at a pitch of 15 needs 4
    // gaps, hence 5 points.
    const double points = std::ceil(getCurveLength(selected.first()) / value) + 1;
    ui->doubleSpinBox_Param_1->setValue(points);
    // Set here as well, because under the guard the point count's handler returns before it
    // reaches the slider.
    ui->horizontalSlider_Param_1->setValue(int(points));
    math_apply_ALL();
    getCurveInfo();
}

void VorlixWorkbench::on_horizontalSlider_Param_1_sliderPressed()
{
    qCDebug(lcTrace) << "points slider pressed";
    // Recomputing works on the selected curves only, so the selection is restored before the drag
    // starts to change values.
    reselectSelectedGraph_byOrgDataMap();
}

void VorlixWorkbench::on_horizontalSlider_Param_2_sliderPressed()
{
    qCDebug(lcTrace) << "noise slider pressed";
    reselectSelectedGraph_byOrgDataMap();
}

void VorlixWorkbench::on_horizontalSlider_Param_3_sliderPressed()
{
    qCDebug(lcTrace) << "smooth slider pressed";
    reselectSelectedGraph_byOrgDataMap();
}

void VorlixWorkbench::on_horizontalSlider_Param_4_sliderPressed()
{
    qCDebug(lcTrace) << "pitch slider pressed";
    reselectSelectedGraph_byOrgDataMap();
}

// A release or the end of an edit arms the next undo note.
void VorlixWorkbench::on_horizontalSlider_Param_1_sliderReleased() { mathUndoNoteCount = 0; }
void VorlixWorkbench::on_horizontalSlider_Param_2_sliderReleased() { mathUndoNoteCount = 0; }
void VorlixWorkbench::on_horizontalSlider_Param_3_sliderReleased() { mathUndoNoteCount = 0; }
void VorlixWorkbench::on_horizontalSlider_Param_4_sliderReleased() { mathUndoNoteCount = 0; }
void VorlixWorkbench::on_doubleSpinBox_Param_1_editingFinished() { mathUndoNoteCount = 0; }
void VorlixWorkbench::on_doubleSpinBox_Param_2_editingFinished() { mathUndoNoteCount = 0; }
void VorlixWorkbench::on_doubleSpinBox_Param_3_editingFinished() { mathUndoNoteCount = 0; }
void VorlixWorkbench::on_doubleSpinBox_Param_4_editingFinished() { mathUndoNoteCount = 0; }

// Selects the curves that have a math mode copy again, together with their legend entries, and
// leaves the selection of other graphs as it is.
void VorlixWorkbench::reselectSelectedGraph_byOrgDataMap()
{
    QCustomPlot* plot = ui->customPlot;
    for (QCPGraph* graph : plotGraphs()) {
        if (!curveAttributes()->hasMathModeCopy(graph) || isReferenceLine(graph->name()))
            continue;
        setCurveSelected(graph, true);
        if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
            item->setSelected(true);
    }
    // Found by name, so the pointer is fresh; with no recorded name it becomes null rather than
    // keeping an older graph.
    legendClickedGraph = adjustBG_recordLegendClickedGraphName.isEmpty()
                             ? nullptr
                             : findGraph(adjustBG_recordLegendClickedGraphName);
}
