/*
 * Answers the calls that the axis code and the unit code make on their hosts by passing them to
 * the main window, which holds the state; the two host classes keep just a reference to it.
 * controlsOf stands apart: it collects the form's widgets and actions into one AxisControls, so
 * the axes can work on them through plain pointers. Many answers are a single forwarded call. The
 * others guard members that may be null or add steps of their own, as when a selection is restored
 * or the depth unit is rescaled.
 */
#include "app/workbenchchartaxeshost.h"

#include <QMessageBox>

#include "analysis/offsetcurvemanager.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartlook.h"
#include "chart/curvevisibility.h"
#include "interaction/referencelineset.h"
#include "labels/labelmanager.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"

// Needs the form's widgets to be built already, because the pointers are copied as they stand at
// this moment. The form's objects are not owned by the result, which is usable only as long as
// they exist.
AxisControls WorkbenchChartAxesHost::controlsOf(VorlixWorkbench& vorlix)
{
    Ui::VorlixWorkbench* ui = vorlix.ui;
    AxisControls c;
    // Fills one array in the order x, y, y2, y3, so index 0 means the x axis and index 3 the third
    // y axis in each of them. Taking the array by reference makes the compiler reject a member
    // without exactly four entries, and the auto parameters let one helper serve edits, buttons,
    // labels and actions.
    const auto four = [](auto* (&to)[4], auto* x, auto* y1, auto* y2, auto* y3) {
        to[0] = x;
        to[1] = y1;
        to[2] = y2;
        to[3] = y3;
    };
    four(c.rangeMax, ui->lineEdit_Xaxis_max, ui->lineEdit_Yaxis_max, ui->lineEdit_Y2axis_max,
         ui->lineEdit_Y3axis_max);
    four(c.rangeMin, ui->lineEdit_Xaxis_min, ui->lineEdit_Yaxis_min, ui->lineEdit_Y2axis_min,
         ui->lineEdit_Y3axis_min);
    four(c.lock, ui->pushButton_Xaxis_lock, ui->pushButton_Yaxis_lock, ui->pushButton_Y2axis_lock,
         ui->pushButton_Y3axis_lock);
    four(c.rangeLabel, ui->label_axisRange_X, ui->label_axisRange_Y1, ui->label_axisRange_Y2,
         ui->label_axisRange_Y3);
    four(c.logMode, ui->actionX_axis_log_mode, ui->actionY_axis_log_mode,
         ui->actionY2_axis_log_mode, ui->actionY3_axis_log_mode);
    four(c.axisLabel, ui->actionX_Axis_Label, ui->actionY_Axis_Label, ui->actionY2_Axis_Label,
         ui->actionY3_Axis_Label);
    four(c.tickLabel, ui->actionX_Tick_Label, ui->actionY_Tick_Label, ui->actionY2_Tick_Label,
         ui->actionY3_Tick_Label);
    four(c.ticks, ui->actionX_Axis_Ticks, ui->actionY_Axis_Ticks, ui->actionY2_Axis_Ticks,
         ui->actionY3_Axis_Ticks);
    four(c.subTicks, ui->actionX_Axis_SubTicks, ui->actionY_Axis_SubTicks,
         ui->actionY2_Axis_SubTicks, ui->actionY3_Axis_SubTicks);
    c.showThirdAxis = ui->checkBox_ShowY3Axis;
    c.thirdAxisWidgets = {ui->label_11,          ui->lineEdit_curve_max_y3,
                          ui->lineEdit_curve_min_y3, ui->pushButton_Y3axis_lock,
                          ui->label_axisRange_Y3, ui->lineEdit_Y3axis_max,
                          ui->lineEdit_Y3axis_min};
    // Kept apart from the widgets because a QAction is not a QWidget. The unit submenu is entered
    // through its menuAction, the action that stands for it in the parent menu.
    c.thirdAxisActions = {ui->actionY3_axis_log_mode, ui->menuY3_Axis_Unit->menuAction(),
                          ui->actionY3_Unit_None,     ui->actionY3_Axis_Label,
                          ui->actionY3_Tick_Label,    ui->actionY3_Axis_Ticks,
                          ui->actionY3_Axis_SubTicks};
    c.gridLine = ui->checkBox_GridLine;
    c.subGridLine = ui->checkBox_SubGridLine;
    c.antiNegtiveMode = ui->actionAnti_Negtive_mode;
    return c;
}

void WorkbenchChartAxesHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchChartAxesHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

// Every answer other than Yes counts as no.
bool WorkbenchChartAxesHost::askYesNo(const QString& status, const QString& question)
{
    return m_vorlix.showYesNoDialog(status, question) == QMessageBox::Yes;
}

void WorkbenchChartAxesHost::deselectAll()
{
    m_vorlix.deSelectAll();
}

// Clears nothing itself, so a caller that wants exactly these curves selected has to call
// deselectAll first. selectionChanged runs once after the loop, even for an empty list, so the
// window reacts to the finished selection and not to each curve.
void WorkbenchChartAxesHost::reselect(const QList<QCPGraph*>& curves)
{
    for (QCPGraph* curve : curves)
        m_vorlix.setCurveSelected(curve, true);
    m_vorlix.selectionChanged();
}

void WorkbenchChartAxesHost::stretchLinesOverRanges()
{
    m_vorlix.stretchCross_Line();
    m_vorlix.stretchAnti_Negtive_Line();
    m_vorlix.stretchReferenceLine();
}

void WorkbenchChartAxesHost::placeLegendBack()
{
    m_vorlix.resetLegendLocation();
}

void WorkbenchChartAxesHost::showCurveInfo(QCPGraph* curve)
{
    m_vorlix.getCurveInfo(curve);
}

void WorkbenchChartAxesHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

// The host does not track whether an edit is open, so matching this call with endCompoundEdit is
// up to the caller.
void WorkbenchChartAxesHost::beginCompoundEdit(const QString& info)
{
    m_vorlix.snapshot_start(info);
}

void WorkbenchChartAxesHost::endCompoundEdit()
{
    m_vorlix.snapshot_stop();
}

QString WorkbenchChartAxesHost::selectionNote(const QString& action)
{
    return m_vorlix.curveVisibility().selectedCurvesNote(action);
}

bool WorkbenchChartAxesHost::isCustomerEdition() const
{
    return m_vorlix.userCharacter == cCustomer;
}

void WorkbenchChartAxesHost::refreshTheme()
{
    m_vorlix.renew_ui_theme();
}

// Does nothing while the window has no label manager.
void WorkbenchChartAxesHost::labelsFollowCurves()
{
    if (m_vorlix.labelManager)
        m_vorlix.labelManager->renewLabelsAxes();
}

QColor WorkbenchChartAxesHost::secondAxisLegendTextColor()
{
    return m_vorlix.chartLook().state().y2LegendText;
}

// Returned by value, so the caller's point does not change when the curve's data does.
QCPGraphData WorkbenchChartAxesHost::highestPoint(QCPGraph* curve)
{
    return m_vorlix.getHighestPoint(curve);
}

QCPGraphData WorkbenchChartAxesHost::lowestPoint(QCPGraph* curve)
{
    return m_vorlix.getLowestPoint(curve);
}

double WorkbenchChartAxesHost::highestValueBetween(QCPGraph* curve, double from, double to)
{
    return m_vorlix.getMaxYpos(curve, from, to);
}

// --- Units ---

void WorkbenchAxisUnitsHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchAxisUnitsHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

void WorkbenchAxisUnitsHost::showCurveInfo(QCPGraph* curve)
{
    m_vorlix.getCurveInfo(curve);
}

// Tests the stored pointer alone. legendClickedCurve passes that pointer through findGraph, so
// true here does not promise a non-null curve there.
bool WorkbenchAxisUnitsHost::hasLegendClickedCurve()
{
    return m_vorlix.legendClickedGraph != nullptr;
}

QCPGraph* WorkbenchAxisUnitsHost::legendClickedCurve()
{
    return m_vorlix.findGraph(m_vorlix.legendClickedGraph);
}

// Carries positions outside the curves over to the new depth unit by multiplying with factor.
// Offset curves follow in the customer edition only, and a missing manager is skipped. The factor
// is relative to the current unit, so applying the same one twice rescales twice.
void WorkbenchAxisUnitsHost::followDepthRescale(double factor, const QString& unit)
{
    if (m_vorlix.userCharacter == cCustomer && m_vorlix.offsetCurveManager)
        m_vorlix.offsetCurveManager->xUnitTransformation(factor);
    if (m_vorlix.labelManager)
        m_vorlix.labelManager->xUnitTransformation(factor, unit);
    // Scaled in place: with factor 0.001, boundaries at 100 and 250 move to 0.1 and 0.25, and a
    // later factor of 1000 brings them back.
    m_vorlix.referenceLines()->avgBoundaryLineLeftPos *= factor;
    m_vorlix.referenceLines()->avgBoundaryLineRightPos *= factor;
}

void WorkbenchAxisUnitsHost::dialogOpening()
{
    emit m_vorlix.workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
}

void WorkbenchAxisUnitsHost::dialogOpened()
{
    emit m_vorlix.workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
}

QWidget* WorkbenchAxisUnitsHost::messageParent()
{
    return &m_vorlix;
}
