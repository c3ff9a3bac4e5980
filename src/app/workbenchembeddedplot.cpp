#include "app/workbenchembeddedplot.h"

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"

#include <QJsonObject>
#include <QShortcut>

#include "labels/labelcommands.h"
#include "platform/workbenchsignals.h"
#include "plot/chartwidget.h"
#include "plot/tessalineplot.h"

WorkbenchEmbeddedPlot::WorkbenchEmbeddedPlot(VorlixWorkbench* vorlix)
    : EmbeddedWorkbench(vorlix), m_vorlix(vorlix)
{
    connect(vorlix->workbenchSignals(), &WorkbenchSignals::TOF_SIMS_FileOpened, this,
            [this](QFileInfo fileInfo, VorlixWorkbench*) { emit fileOpened(fileInfo); });
    connect(vorlix->workbenchSignals(), &WorkbenchSignals::TOF_SIMS_PeakAssignmentOpened, this,
            [this](QJsonArray peaks, VorlixWorkbench*) { emit peakAssignmentsOpened(peaks); });
}

QWidget* WorkbenchEmbeddedPlot::widget()
{
    return m_vorlix;
}

QCustomPlot* WorkbenchEmbeddedPlot::chart()
{
    return m_vorlix->getCustomPlot();
}

LabelManager* WorkbenchEmbeddedPlot::labelManager()
{
    return m_vorlix->getLabelManager();
}

void WorkbenchEmbeddedPlot::openFile(const QString& path)
{
    m_vorlix->openPaths({path});
}

void WorkbenchEmbeddedPlot::embed(int width, int height, bool lockedRanges)
{
    VorlixWorkbench* v = m_vorlix;
    const TessalinePlot::SetupHold drawnOnceStyled(v->ui->customPlot);
    v->setCloseWindowWarningEnabled(false);
    v->setControlPanelVisible(false);
    v->setFixedWindowSize(width, height);
    applyAxisStyle();
    v->on_actionLegend_toggled(false);
    v->setLegendBackgroundColor(Qt::transparent);
    v->setLegendBorderColor(Qt::transparent);
    v->setLegendTopLeft(QPointF(0.8, 0));
    v->on_checkBox_GridLine_clicked(false);
    v->setLogoVisible(false);
    v->setXRange(0, 100);
    v->setY1Range(1, 100000);
    if (lockedRanges) {
        v->setDisable_update_range_interaction_setting();
        v->setDisable_CurrentMode_to_mWindow();
        v->setRangeDragEnabled(false);
        v->setRangeZoomEnabled(false);
    }
    v->setCurveMagnifyModeEnabled(false);
    v->on_actionAxisSize_Small_triggered();
    v->setReworkWindow_inUse(QStringLiteral("TOF_SIMS_AnalysisWindow_inTessaline"));
    v->setUndoDisabled(true);
    // The plots share one window: each one's keys act where the focus is.
    for (QShortcut* shortcut : v->findChildren<QShortcut*>())
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
}

void WorkbenchEmbeddedPlot::applyAxisStyle()
{
    VorlixWorkbench* v = m_vorlix;
    const TessalinePlot::SetupHold drawnOnceStyled(v->ui->customPlot);
    v->on_actionY_axis_log_mode_toggled(false);
    v->setY1AxisNumberFormat(QStringLiteral("eb"));
    v->setY1AxisNumberPrecision(1);
    v->setXAxisFineTuneParameter(true, -1, true, -1);
    v->setYAxisFineTuneParameter(true, 2, true, -1);
    v->on_actionX_Axis_Ticks_toggled(true);
    v->on_actionY_Axis_Ticks_toggled(true);
    v->on_actionY2_Axis_Ticks_toggled(false);
    v->on_actionX_Axis_SubTicks_toggled(true);
    v->on_actionY_Axis_SubTicks_toggled(false);
    v->on_actionY2_Axis_SubTicks_toggled(false);
    v->setMenuBarVisible(false);
    v->setMainToolBarVisible(false);
    v->setStatusBarVisible(false);
    v->setToolBarVisible(false);
    v->setXTickLength(0, 5);
    v->setXSubTickLength(0, 2);
    v->setY1TickLength(0, 5);
    v->setY1SubTickLength(0, 2);
    for (void (VorlixWorkbench::*padding)(int) :
         {&VorlixWorkbench::setXAxisPadding, &VorlixWorkbench::setXAxisLabelPadding,
          &VorlixWorkbench::setXAxisTickLabelPadding, &VorlixWorkbench::setY1AxisPadding,
          &VorlixWorkbench::setY1AxisLabelPadding, &VorlixWorkbench::setY1AxisTickLabelPadding,
          &VorlixWorkbench::setY2AxisPadding, &VorlixWorkbench::setY2AxisLabelPadding,
          &VorlixWorkbench::setY2AxisTickLabelPadding})
        (v->*padding)(0);
    // The window's own captions stand in for the axis labels.
    v->on_actionX_Axis_Label_toggled(false);
    v->on_actionY_Axis_Label_toggled(false);
    v->on_actionY2_Axis_Label_toggled(false);
}

void WorkbenchEmbeddedPlot::setFixedWindowSize(int width, int height)
{
    const TessalinePlot::SetupHold drawnOnceSized(m_vorlix->ui->customPlot);
    m_vorlix->setFixedWindowSize(width, height);
}

void WorkbenchEmbeddedPlot::setCustomPlotGeometry(int x, int y, int width, int height)
{
    const TessalinePlot::SetupHold drawnOnceSized(m_vorlix->ui->customPlot);
    m_vorlix->setCustomPlotGeometry(x, y, width, height);
}

void WorkbenchEmbeddedPlot::setTickLabelsShown(bool x, bool y1, bool y2)
{
    const TessalinePlot::SetupHold drawnOnceStyled(m_vorlix->ui->customPlot);
    m_vorlix->on_actionX_Tick_Label_toggled(x);
    m_vorlix->on_actionY_Tick_Label_toggled(y1);
    m_vorlix->on_actionY2_Tick_Label_toggled(y2);
}

double WorkbenchEmbeddedPlot::xLower()
{
    return m_vorlix->getXRangeLower();
}

double WorkbenchEmbeddedPlot::xUpper()
{
    return m_vorlix->getXRangeUpper();
}

double WorkbenchEmbeddedPlot::y1Lower()
{
    return m_vorlix->getY1RangeLower();
}

double WorkbenchEmbeddedPlot::y1Upper()
{
    return m_vorlix->getY1RangeUpper();
}

// A range the window sets is shown at the next turn of the event loop, once
// for all the plots and ranges changed in this one.
void WorkbenchEmbeddedPlot::setXRange(double lower, double upper)
{
    m_vorlix->setXRange(lower, upper);
    chart()->replot(QCustomPlot::rpQueuedReplot);
}

void WorkbenchEmbeddedPlot::setY1Range(double lower, double upper)
{
    m_vorlix->setY1Range(lower, upper);
    chart()->replot(QCustomPlot::rpQueuedReplot);
}

void WorkbenchEmbeddedPlot::setXLimits(double xMinLimit, double xMaxLimit)
{
    m_xMinLimit = xMinLimit;
    m_xMaxLimit = xMaxLimit;
}

double WorkbenchEmbeddedPlot::maxY(double lower, double upper)
{
    return m_vorlix->getMaxYPos_ofGraphList(m_vorlix->getLegendCurveNames(), lower, upper);
}

int WorkbenchEmbeddedPlot::curveCount()
{
    return m_vorlix->getLegendCurveCount();
}

QCPGraph* WorkbenchEmbeddedPlot::firstCurve()
{
    return m_vorlix->getLegendFirstGraph();
}

QString WorkbenchEmbeddedPlot::locatePeakAssignment(const QString& assignment,
                                                    double centerMassXPos, bool enforce)
{
    return m_vorlix->locatePeakAssignment(assignment, centerMassXPos, enforce);
}

QVector<bool> WorkbenchEmbeddedPlot::locatePeakAssignments(const QJsonArray& peaks, bool enforce)
{
    QVector<LabelCommands::Peak> list;
    list.reserve(peaks.size());
    for (const QJsonValue& value : peaks) {
        const QJsonObject peak = value.toObject();
        list.append({peak.value(QStringLiteral("assignment")).toString(),
                     peak.value(QStringLiteral("centerMassXPos")).toDouble()});
    }
    return m_vorlix->labelCommands().locatePeakAssignments(list, enforce);
}

void WorkbenchEmbeddedPlot::recordPeakAssignmentY1Range()
{
    m_vorlix->recordPeakAssignmentY1Range();
}

void WorkbenchEmbeddedPlot::relocatePeakAssignment()
{
    m_vorlix->relocatePeakAssignment();
}

void WorkbenchEmbeddedPlot::deselectAll()
{
    m_vorlix->deSelectAll();
}

void WorkbenchEmbeddedPlot::deleteSelected()
{
    m_vorlix->on_Key_Delete_pressed();
}

void WorkbenchEmbeddedPlot::removeAllSelectableLabels()
{
    m_vorlix->removeAllSelectableLabel();
}

void WorkbenchEmbeddedPlot::moveUnselectableLabels(bool toRight)
{
    if (toRight)
        m_vorlix->moveUnSelectableLabel_toRight();
    else
        m_vorlix->moveUnSelectableLabel_toLeft();
}

void WorkbenchEmbeddedPlot::exportLabels(const QString& path)
{
    m_vorlix->labelExport_toJson(path, {});
}

void WorkbenchEmbeddedPlot::replot()
{
    m_vorlix->replot();
}
