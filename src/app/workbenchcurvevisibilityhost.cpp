/*
 * Serves the code that shows, hides and selects curves, by forwarding to the main window. Where
 * the answer depends on a side window or a manager, the method looks it up on each call and copes
 * with its absence. The axis lock after a fresh selection, for one, depends on the offset manager
 * window, and mirroring an offset curve leaves a different start line depending on whether that
 * window is there.
 */
#include "app/workbenchcurvevisibilityhost.h"

#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "analysis/showhidewindow.h"
#include "analysis/windowregistry.h"
#include "app/vorlixworkbench.h"
#include "labels/labelmanager.h"

void WorkbenchCurveVisibilityHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchCurveVisibilityHost::renewTheme()
{
    m_vorlix.renew_ui_theme();
}

void WorkbenchCurveVisibilityHost::standOutLegendCurve()
{
    m_vorlix.legendClickedGraph_StandOut();
}

void WorkbenchCurveVisibilityHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchCurveVisibilityHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

QCPGraph* WorkbenchCurveVisibilityHost::legendCurveOrFirst()
{
    return m_vorlix.getLegendClickedGraph();
}

QCPGraph* WorkbenchCurveVisibilityHost::curveOfLegendItem(QCPAbstractLegendItem* item)
{
    return m_vorlix.GraphwithLegendItem(item);
}

// The window has two tracers: mPointTracer, handed out here and switched off by hideRedPoint, and
// infoPointTracer, handed out by hoverMarker.
QCPItemTracer* WorkbenchCurveVisibilityHost::redPoint()
{
    return m_vorlix.mPointTracer;
}

QCPItemTracer* WorkbenchCurveVisibilityHost::hoverMarker()
{
    return m_vorlix.infoPointTracer;
}

void WorkbenchCurveVisibilityHost::hideRedPoint()
{
    m_vorlix.mPointTracerOff();
}

void WorkbenchCurveVisibilityHost::leaveMathOperation()
{
    m_vorlix.mathOperationOff();
}

void WorkbenchCurveVisibilityHost::lineUpAxisRanges()
{
    m_vorlix.alignAxisRanges();
}

// Picks the drag mode in three steps. With no offset manager window, or one that is not shown,
// curves are magnified on X. With it shown, its X setting box decides: checked gives shifting on
// X, unchecked shifting on Y.
void WorkbenchCurveVisibilityHost::lockForFreshSelection()
{
    OffsetManagerWindow* offsets = m_vorlix.windows()->open<OffsetManagerWindow>();
    // The null test has to come first; a window that exists but is hidden counts as absent here.
    if (!offsets || !offsets->isShown())
        m_vorlix.on_actionCan_be_magnified_on_X_toggled(true);
    else if (offsets->is_xSettingCheckBox_checked())
        m_vorlix.on_actionCan_be_shifted_on_X_toggled(true);
    else
        m_vorlix.on_actionCan_be_shifted_on_Y_toggled(true);
}

void WorkbenchCurveVisibilityHost::magnifyOnX()
{
    m_vorlix.on_actionCan_be_magnified_on_X_toggled(true);
}

void WorkbenchCurveVisibilityHost::enterShiftMode()
{
    m_vorlix.setCurrentMode_to_mCurveShift();
}

void WorkbenchCurveVisibilityHost::freeAxes()
{
    m_vorlix.setLockState_to_XYFree();
}

void WorkbenchCurveVisibilityHost::followAxisLock()
{
    m_vorlix.autoSetLockState();
}

// Nothing to do without a label manager.
void WorkbenchCurveVisibilityHost::deselectLabels()
{
    if (LabelManager* labels = m_vorlix.getLabelManager())
        labels->deSelectAllLabels();
}

void WorkbenchCurveVisibilityHost::leaveLabelFineTuning()
{
    if (LabelManager* labels = m_vorlix.getLabelManager())
        labels->leaveFineTuningMode_allLabels();
}

// Passes the bracket pair along as the wanted form of the unit text.
QString WorkbenchCurveVisibilityHost::yUnitText(QCPGraph* curve)
{
    return m_vorlix.getCurveYUnit(curve, QStringLiteral("[]"));
}

double WorkbenchCurveVisibilityHost::curveLength(QCPGraph* curve)
{
    return m_vorlix.getCurveLength(curve);
}

double WorkbenchCurveVisibilityHost::curveAverage(QCPGraph* curve, double left, double right)
{
    return m_vorlix.getCurveAverage(curve, left, right);
}

double WorkbenchCurveVisibilityHost::dotDistance(QCPGraph* curve, double left, double right)
{
    return m_vorlix.getDotDistance(curve, left, right);
}

// Tells two failures apart: nullopt means there is no offset curve manager, while an empty string
// means the manager knows no curve of this name. Test has_value before reading the text.
std::optional<QString> WorkbenchCurveVisibilityHost::offsetCurveFile(const QString& name)
{
    const OffsetCurveManager* manager = m_vorlix.offsetCurveManager;
    if (!manager)
        return std::nullopt;
    const OffsetCurve* offsetCurve = manager->getOffsetCurve(name);
    return offsetCurve ? offsetCurve->getFileName() : QString();
}

// Only an existing show/hide window is brought in line; without one the call has no effect.
void WorkbenchCurveVisibilityHost::followLegendVisibility()
{
    if (ShowHideWindow* window = m_vorlix.windows()->open<ShowHideWindow>())
        window->synchronizeToggleStatus_withVorlixLegend();
}

void WorkbenchCurveVisibilityHost::mirrorCurve(QCPGraph* curve, double mirrorLine)
{
    m_vorlix.setCurveMirrorOperation(curve, mirrorLine);
}

// Quietly returns when the manager or the named offset curve is missing, so it can be called for
// curves that have no offset counterpart.
void WorkbenchCurveVisibilityHost::mirrorOffsetCurve(const QString& name)
{
    OffsetCurveManager* manager = m_vorlix.offsetCurveManager;
    OffsetCurve* offsetCurve = manager ? manager->getOffsetCurve(name) : nullptr;
    if (!offsetCurve)
        return;
    offsetCurve->doMirrorOperation();
    // Without an offset manager window the start line is hidden again after mirroring. Here the
    // window's existence is enough, while lockForFreshSelection also asks whether it is shown.
    if (!m_vorlix.windows()->open<OffsetManagerWindow>())
        offsetCurve->setStartLineVisible(false);
}

double WorkbenchCurveVisibilityHost::largestKey(const QList<QCPGraph*>& curves)
{
    return m_vorlix.getMaxXPos_ofGraphList(curves);
}
