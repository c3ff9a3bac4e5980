/*
 * Lets the chart's pointer and key handling work on the main window. controlsOf supplies the
 * form's widgets once; after that the handling calls the methods here to read and set the clicked
 * curves, move or magnify curves, and update what follows a drag. The state stays in the window,
 * the math panel and the managers, so other code sees a change at once. Offset curves follow in
 * two steps: the single curve during a drag, then all of them on release. Most methods act
 * immediately, but followViewLater posts its work to the event loop.
 */
#include "app/workbenchpointerinteractionhost.h"

#include <QDebug>

#include "analysis/analyzewindow.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "platform/debugchannel.h"
#include "plot/tessalineplot.h"
#include "rework/mathpanel.h"
#include "statistics/junctiondepthwindow.h"
#include "arrows/chartarrows.h"

// Copies pointers to widgets that the form owns, so the form has to be set up first and must stay
// alive as long as the structure is used.
PointerControls WorkbenchPointerInteractionHost::controlsOf(VorlixWorkbench& vorlix)
{
    Ui::VorlixWorkbench* ui = vorlix.ui;
    PointerControls c;
    c.window = &vorlix;
    c.mousePosition = ui->label_mousePosition;
    c.showY3Axis = ui->checkBox_ShowY3Axis;
    c.curveDescription = ui->lineEdit_curveDescription;
    c.xLock = ui->pushButton_Xaxis_lock;
    c.y1Lock = ui->pushButton_Yaxis_lock;
    c.y2Lock = ui->pushButton_Y2axis_lock;
    c.y3Lock = ui->pushButton_Y3axis_lock;
    // The index carries the meaning: 0 and 1 are shifting on X and Y, 2 and 3 are magnifying on X
    // and Y. Code that uses the array by index depends on this order.
    c.moveActions[0] = ui->actionCan_be_shifted_on_X;
    c.moveActions[1] = ui->actionCan_be_shifted_on_Y;
    c.moveActions[2] = ui->actionCan_be_magnified_on_X;
    c.moveActions[3] = ui->actionCan_be_magnified_on_Y;
    c.mathOperation = ui->groupBox_math_operation;
    c.locked = ui->checkBox_AdvancedLocker;
    c.curveSplit = ui->pushButton_curve_split;
    c.curveMerge = ui->pushButton_curve_merge;
    c.mergeCurve = ui->pushButton_Merge_curve;
    c.mathEnable = ui->pushButton_Math_enable;
    c.splitMenu = ui->menuSplit;
    c.mergeMenu = ui->menuMerge_2;
    c.splitLine = ui->checkBox_LinePos;
    c.splitField = ui->lineEdit_Xaxis_Pos;
    c.getPoint = ui->pushButton_Get_point;
    c.antiNegtiveMode = ui->actionAnti_Negtive_mode;
    c.controlPanel = ui->actionControlPanel;
    c.controlPanelWidget = ui->layoutWidget;
    c.fullScreen = ui->actionFullScreen;
    // The order differs from the form's numbering: index 1 is Param_4, and Param_2 and Param_3
    // follow at 2 and 3. In WorkbenchMathPanelHost::controlsOf index 1 is Param_2, so an index
    // must not be carried from one structure to the other.
    c.parameterSliders[0] = ui->horizontalSlider_Param_1;
    c.parameterSliders[1] = ui->horizontalSlider_Param_4;
    c.parameterSliders[2] = ui->horizontalSlider_Param_2;
    c.parameterSliders[3] = ui->horizontalSlider_Param_3;
    return c;
}

// --- The chart and the window ---

void WorkbenchPointerInteractionHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchPointerInteractionHost::tellStatus(const QString& text)
{
    m_vorlix.showStatusBarMsg(text, 3000);
}

void WorkbenchPointerInteractionHost::reportFailure(const QString& text)
{
    m_vorlix.showCriticalMsg(text);
}

QCPAxis* WorkbenchPointerInteractionHost::thirdAxis()
{
    return m_vorlix.chartAxes().thirdAxis();
}

QCPItemTracer* WorkbenchPointerInteractionHost::redPoint()
{
    return m_vorlix.mPointTracer;
}

QCPItemTracer* WorkbenchPointerInteractionHost::hoverMarker()
{
    return m_vorlix.infoPointTracer;
}

QColor WorkbenchPointerInteractionHost::hoverRingColor()
{
    // Read from the chart look at each call, so the ring follows a changed background without any
    // update here.
    return m_vorlix.chartLook().backgroundGradientTop();
}

void WorkbenchPointerInteractionHost::followViewLater()
{
    // The window's address is captured instead of this host, so the queued call does not depend on
    // the host still existing when it runs.
    VorlixWorkbench* vorlix = &m_vorlix;
    // A queued call runs only after control has returned to the event loop, even on the same
    // thread, so the range fields are aligned after the current event has been handled. The window
    // is also the context object, and Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        vorlix, [vorlix] { vorlix->alignAxisRanges(); }, Qt::QueuedConnection);
}

// --- Curves and their selection ---

QCPGraph* WorkbenchPointerInteractionHost::legendCurve()
{
    return m_vorlix.legendClickedGraph;
}

void WorkbenchPointerInteractionHost::setLegendCurve(QCPGraph* curve)
{
    // Replaces only the pointer; the remembered names are set separately through noteMenuCurve.
    m_vorlix.legendClickedGraph = curve;
}

QCPGraph* WorkbenchPointerInteractionHost::clickedCurve()
{
    return m_vorlix.plottableClickedGraph;
}

void WorkbenchPointerInteractionHost::setClickedCurve(QCPGraph* curve)
{
    // A separate field from the legend curve, so setting one leaves the other as it was.
    m_vorlix.plottableClickedGraph = curve;
}

void WorkbenchPointerInteractionHost::noteLegendCurveBeforeClick(const QString& name)
{
    // The math panel keeps this as a name and not as a pointer, so it stays readable even if the
    // curve is removed.
    m_vorlix.mathPanel().adjustBG_recordLegendClickedGraphName_BEFORE = name;
}

void WorkbenchPointerInteractionHost::noteMenuCurve(const QString& name)
{
    // Both fields get the same name in one call, so the legend name and the menu name cannot
    // disagree afterwards.
    m_vorlix.legendClickedGraphName = name;
    m_vorlix.contextMenuCurveName = name;
}

QCPGraph* WorkbenchPointerInteractionHost::firstSelectedCurve()
{
    return m_vorlix.getSelectedFirstCurve();
}

void WorkbenchPointerInteractionHost::showCurveInfo(QCPGraph* curve)
{
    m_vorlix.getCurveInfo(curve);
}

void WorkbenchPointerInteractionHost::showRedPointInfo(QCPItemTracer* redPoint)
{
    // The tracer argument selects another overload than the curve in showCurveInfo does.
    m_vorlix.getCurveInfo(redPoint);
}

void WorkbenchPointerInteractionHost::highlightAsClicked(QCPGraph* curve)
{
    // The highlight setting is read at the moment of the call, so a changed look takes effect with
    // the next highlighted curve.
    m_vorlix.setHighLightColor(curve, m_vorlix.chartLook().state().legendClickedCurveHighLight);
}

void WorkbenchPointerInteractionHost::selectAlone(QCPGraph* curve, bool selected)
{
    m_vorlix.select_singleCurve_And_singleItem(curve, selected);
}

void WorkbenchPointerInteractionHost::followSelection()
{
    m_vorlix.selectionChanged();
}

void WorkbenchPointerInteractionHost::standOutLegendCurve()
{
    m_vorlix.legendClickedGraph_StandOut();
}

void WorkbenchPointerInteractionHost::deselectAll()
{
    m_vorlix.deSelectAll();
}

void WorkbenchPointerInteractionHost::stepCurveSelection(int step)
{
    m_vorlix.keyBoardSelect_Curve(step);
}

// --- Moving curves ---

void WorkbenchPointerInteractionHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

void WorkbenchPointerInteractionHost::setMagnifying(bool magnifying)
{
    // The flag stays as set until it is written again, so whoever sets it at the start of a drag
    // also has to clear it at the end.
    m_vorlix.magnifyDragging = magnifying;
}

void WorkbenchPointerInteractionHost::showMagnification(double x, double y)
{
    m_vorlix.showMagnifyScale(x, y);
}

QPointF WorkbenchPointerInteractionHost::curveMagnification(QCPGraph* curve)
{
    // The point is used as a pair of factors, not as a position: x holds the magnification on X
    // and y the one on Y.
    return {m_vorlix.getMagnify_X(curve), m_vorlix.getMagnify_Y(curve)};
}

double WorkbenchPointerInteractionHost::magnifyPivot(QCPGraph* curve)
{
    return m_vorlix.getPreviousCurveLastKey(curve);
}

void WorkbenchPointerInteractionHost::leaveMathOperation()
{
    m_vorlix.mathOperationOff();
}

void WorkbenchPointerInteractionHost::shiftSelectedKeys(double delta)
{
    // Takes no curve: the window moves whatever is selected, whereas shiftCurveValues moves
    // exactly the curve it is given.
    m_vorlix.shiftSelectedCurve_in_xAxis(delta);
}

void WorkbenchPointerInteractionHost::shiftCurveValues(QCPGraph* curve, double delta)
{
    // The limits are so wide that no ordinary value falls outside them, so in practice they
    // restrict nothing.
    m_vorlix.shiftCurve_in_yAxis(curve, delta, -1e20, 1e20);
}

QList<QCPGraphData> WorkbenchPointerInteractionHost::levelCrossings(QCPGraph* curve, double level)
{
    // Here the lower limit is 0 and not -1e20 as in shiftCurveValues, while the upper one is again
    // too large to matter.
    return m_vorlix.getCrossPointsList(curve, level, 0, 1e20, true);
}

// --- What follows the pointer besides the curves ---

AnalysisWindows WorkbenchPointerInteractionHost::openWindows()
{
    // The structure is built anew at each call and holds pointers to the windows open now. Ask
    // again for each use instead of keeping it, since a window may close in between.
    const WindowRegistry* w = m_vorlix.windows();
    AnalysisWindows open;
    for (AnalyzeWindow* window : w->newestAnalysisWindows())
        open.all.append(window);
    // The registry's answer can be null when no such window is open, the case offsetManagerShown
    // tests for, so users of these two fields have to check them.
    open.pcorVcsel = w->open<PcorVcselAnalysisWindow>();
    open.junctionDepth = w->open<JunctionDepthWindow>();
    return open;
}

LabelManager* WorkbenchPointerInteractionHost::labels()
{
    // May be null; WorkbenchProjectFilesHost::labelsAsJson tests the same field before using it.
    return m_vorlix.labelManager;
}

bool WorkbenchPointerInteractionHost::offsetManagerShown()
{
    const OffsetManagerWindow* window = m_vorlix.windows()->open<OffsetManagerWindow>();
    // The null test comes first, so a missing window counts as not shown, and so does one that is
    // open but hidden.
    return window && window->isShown();
}

// Answers true when there is no offset curve manager, so a caller that asks before acting is not
// held back. Otherwise the manager decides by name.
bool WorkbenchPointerInteractionHost::isOffsetCurveChecked(const QString& name)
{
    // Without offset curves nothing needs checking.
    return !m_vorlix.offsetCurveManager || m_vorlix.offsetCurveManager->isOffsetCurveSelected(name);
}

void WorkbenchPointerInteractionHost::offsetCurveFollowsDrag(const QString& name)
{
    // Renews just the named curve, which keeps the work per mouse move small;
    // offsetCurvesFollowRelease renews the rest. Without a manager there is nothing to follow.
    if (m_vorlix.offsetCurveManager)
        m_vorlix.offsetCurveManager->renewSingleOffsetCurve_byMouseDragging(name);
}

void WorkbenchPointerInteractionHost::offsetCurvesFollowRelease()
{
    // Covers all offset curves, including those that the calls during the drag did not name.
    if (m_vorlix.offsetCurveManager)
        m_vorlix.offsetCurveManager->renewAllOffsetCurves_byMouseDragging();
}

QString WorkbenchPointerInteractionHost::reworkInUse()
{
    return m_vorlix.reworkwindow_inUse_Name;
}

void WorkbenchPointerInteractionHost::followArrowHover()
{
    m_vorlix.chartArrows().moveHoverMarker();
}

void WorkbenchPointerInteractionHost::openArrowOfItem(QCPAbstractItem* item)
{
    // The lookup searches the single action arrow list only. An item that yields no arrow, or an
    // arrow without data, ends the call quietly, so any chart item may be passed in.
    ArrowData* arrow = m_vorlix.arrows()->singleActionArrowList.getArrowData_byArrowItem(item);
    if (!arrow || arrow->isEmpty())
        return;
    // The values are gathered only when the trace category is enabled, so nothing the program
    // needs may depend on the calls in this statement.
    qCDebug(lcTrace).noquote() << "arrow double clicked:" << arrow->getStartCurveName()
                               << arrow->getEndCurveName() << arrow->getMatchScore();
    m_vorlix.showStartEndCurveSettingWindow(arrow);
}

// --- Window commands the keys reach ---

void WorkbenchPointerInteractionHost::splitSelectedCurves()
{
    // Calls the slot directly and not through the menu action, so the action's enabled state plays
    // no part here. The caller decides whether splitting is allowed.
    m_vorlix.on_actionSplit_selected_triggered();
}

void WorkbenchPointerInteractionHost::mergeSelectedCurves()
{
    m_vorlix.on_actionMerge_selected_2_triggered();
}

void WorkbenchPointerInteractionHost::fitRangesKeepingBand()
{
    m_vorlix.key_F5Pressed();
}

void WorkbenchPointerInteractionHost::developerKey(int key)
{
    // Takes Qt key codes, not digits. The keys 2, 3, 4 and 6 have no case and, like any other key,
    // reach the default and do nothing.
    switch (key) {
    case Qt::Key_0:
        m_vorlix.press_key_0();
        break;
    case Qt::Key_1:
        m_vorlix.press_key_1();
        break;
    case Qt::Key_5:
        m_vorlix.test();
        break;
    case Qt::Key_7:
        m_vorlix.buildRewindArrowDataAndCoppespondingFolderStructure();
        break;
    case Qt::Key_8:
        m_vorlix.moveRewindedArrowDataToPresetDirectory();
        break;
    case Qt::Key_9:
        m_vorlix.press_key_9();
        break;
    default:
        break;
    }
}

void WorkbenchPointerInteractionHost::removeSelection()
{
    // Removes what is selected; removeEverything runs a different command that does not depend on
    // the selection.
    m_vorlix.on_Key_Delete_pressed();
}

void WorkbenchPointerInteractionHost::removeEverything()
{
    m_vorlix.on_actionRemove_ALL_CurveLabelReference_triggered();
}
