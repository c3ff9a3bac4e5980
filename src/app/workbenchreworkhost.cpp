/*
 * Serves the rework windows from the main window: they get its services, take and restore
 * snapshots, choose which curves show, and run alignments. reworkHost() is the way in, finding the
 * host among the main window's direct children. The axis and editing verbs belong to two further
 * interfaces that the same object implements, reached through axes() and edits(). The other
 * methods work on the main window, which holds the chart state they share.
 */
#include "app/workbenchreworkhost.h"

#include "app/vorlixworkbench.h"
#include "arrows/arrowlist.h"
#include "chart/curvestore.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/splitmerge.h"

// The window is passed to the base as well as kept here; as the window's child, the host can be
// found by reworkHost() and is deleted with the window.
WorkbenchReworkHost::WorkbenchReworkHost(VorlixWorkbench* vorlix)
    : ReworkHost(vorlix), m_vorlix(vorlix)
{
}

// Looks the host up and doesn't create one, so the result is null until a host exists as a direct
// child. With several, Qt returns the first it finds.
ReworkHost* VorlixWorkbench::reworkHost() const
{
    return findChild<ReworkHost*>(QString(), Qt::FindDirectChildrenOnly);
}

// --- The main window and its services ---

QWidget* WorkbenchReworkHost::mainWindow()
{
    return m_vorlix;
}
QRect WorkbenchReworkHost::windowFrame()
{
    return QRect(m_vorlix->x(), m_vorlix->y(), m_vorlix->width(), m_vorlix->height());
}
TessalinePlot* WorkbenchReworkHost::plot()
{
    // Unchecked cast: the window's plot must really be a TessalinePlot, or using the result is
    // undefined.
    return static_cast<TessalinePlot*>(m_vorlix->getCustomPlot());
}
CurveStore& WorkbenchReworkHost::curves()
{
    // The pointer is dereferenced without a check, so the store must exist before the first call;
    // the same goes for what prompts(), lines(), arrowStore() and notices() return.
    return *m_vorlix->curveStore();
}
UndoService& WorkbenchReworkHost::undo()
{
    return m_vorlix->undo;
}
Prompter& WorkbenchReworkHost::prompts()
{
    return *m_vorlix->prompter();
}
ReferenceLineSet& WorkbenchReworkHost::lines()
{
    return *m_vorlix->referenceLines();
}
LabelManager* WorkbenchReworkHost::labels()
{
    return m_vorlix->getLabelManager();
}
ArrowStore& WorkbenchReworkHost::arrowStore()
{
    return *m_vorlix->arrows();
}
ChartArrows& WorkbenchReworkHost::arrowItems()
{
    return m_vorlix->chartArrows();
}
ReworkAxes& WorkbenchReworkHost::axes()
{
    // The base is private, so outside code can't convert the host to ReworkAxes and has to come
    // through here. edits() does the same for ReworkEditHost.
    return *this;
}
WorkbenchSignals& WorkbenchReworkHost::notices()
{
    return *m_vorlix->workbenchSignals();
}
XAxisUnit* WorkbenchReworkHost::depthUnit()
{
    return m_vorlix->getXAxisUnit();
}
AlignmentProcedures* WorkbenchReworkHost::alignments()
{
    return &m_vorlix->featureAlignment().procedures();
}
ReworkEditHost& WorkbenchReworkHost::edits()
{
    return *this;
}

// --- Snapshots and the chart the close box restores ---

int WorkbenchReworkHost::snapshotStamp(const QString& note)
{
    // Keep the returned stamp: rollBackTo() takes it to restore the curves.
    return m_vorlix->snapshot(note);
}
void WorkbenchReworkHost::rollBackTo(int stamp)
{
    m_vorlix->replotCurves(stamp);
}
void WorkbenchReworkHost::noteBeforeEdit(const QString& note)
{
    m_vorlix->z_stackPush(note);
}
void WorkbenchReworkHost::saveChartTo(const QString& workingSpaceFile)
{
    // The folder and name are joined as they are, so one of them must bring the separator.
    // reloadChartFrom() passes on only the name and leaves the folder to the window.
    m_vorlix->saveCurves(m_vorlix->getDummyPath() + workingSpaceFile);
}
void WorkbenchReworkHost::reloadChartFrom(const QString& workingSpaceFile)
{
    m_vorlix->get_undoData_from_dummyFile(workingSpaceFile);
}

// --- Which curves show, which are selected ---

void WorkbenchReworkHost::showAll()
{
    m_vorlix->show_AllCurve();
}
void WorkbenchReworkHost::showOnly(const QList<QCPGraph*>& curves)
{
    m_vorlix->show_aBunchofCurves_only(curves);
}

void WorkbenchReworkHost::showSeries(const QString& curveName, bool only)
{
    if (only)
        m_vorlix->show_CurveSeries_only(curveName);
    else
        m_vorlix->show_CurveSeries(curveName);
}

void WorkbenchReworkHost::setShown(QCPGraph* curve, bool shown)
{
    if (shown)
        m_vorlix->setCurveVisible_forGraph(curve);
    else
        m_vorlix->setCurveHidden_forGraph(curve);
}

void WorkbenchReworkHost::clearSelection()
{
    m_vorlix->deSelectAll();
}
void WorkbenchReworkHost::markSelected(QCPGraph* curve, bool selected)
{
    m_vorlix->select_Curve_And_Item(curve, selected);
}
QCPGraph* WorkbenchReworkHost::selectFirstContaining(const QString& text)
{
    return m_vorlix->select_a_Curve_Contains(text);
}
void WorkbenchReworkHost::showInfo(QCPGraph* curve)
{
    m_vorlix->getCurveInfo(curve);
}

// --- The chart and the window ---

void WorkbenchReworkHost::redraw()
{
    m_vorlix->replot();
}
void WorkbenchReworkHost::recolour(QCPGraph* curve, const QColor& color)
{
    m_vorlix->setColor(curve, color);
}
void WorkbenchReworkHost::setCurveWidth(QCPGraph* curve, int width)
{
    m_vorlix->setWidth(curve, width);
}
void WorkbenchReworkHost::statusMessage(const QString& text, int timeout)
{
    m_vorlix->showStatusBarMsg(text, timeout);
}
bool WorkbenchReworkHost::darkTheme()
{
    return m_vorlix->isUIDarkTheme();
}
QColor WorkbenchReworkHost::panelColour()
{
    return m_vorlix->getPanelBackgroundColor();
}
void WorkbenchReworkHost::setWindowInUse(const QString& name)
{
    m_vorlix->setReworkWindow_inUse(name);
}
void WorkbenchReworkHost::mergeSplitPieces()
{
    // Goes through the same window accessor as splitMerge(), which the editing interface offers.
    m_vorlix->splitMerge().mergeEachSplitCurve();
}

QList<ArrowList> WorkbenchReworkHost::arrowsInHelperOrder(const ArrowList& arrows,
                                                          const QString& startOrder)
{
    return m_vorlix->getAPIToManualTransformedList_of_ArrowList(arrows, startOrder);
}
QJsonArray WorkbenchReworkHost::rewindArrowFile(const QJsonArray& arrows,
                                                const QString& discontinueOrder)
{
    return m_vorlix->doRewindOnArrowListJsonArray(arrows, discontinueOrder);
}

// --- The main window's curve operations ---

CurveOperations& WorkbenchReworkHost::operations()
{
    return m_vorlix->curveOperations();
}
SplitMerge& WorkbenchReworkHost::splitMerge()
{
    return m_vorlix->splitMerge();
}
QString WorkbenchReworkHost::alignAtomicUnits(QCPGraph* rework, QCPGraph* reference)
{
    return m_vorlix->doAtomicUnitAlign(rework, reference);
}
QString WorkbenchReworkHost::alignPeakByMagnify(QCPGraph* rework, QCPGraph* reference)
{
    return m_vorlix->do_PeakAlign_by_Magnify(rework, reference);
}
QString WorkbenchReworkHost::levelOxygenBackground(QCPGraph* curve, double startLine,
                                                   double endLine)
{
    return m_vorlix->apply_O_background_betweenBoundaries(curve, startLine, endLine);
}
QString WorkbenchReworkHost::alignMqw(QCPGraph* rework, QCPGraph* reference, const QString& ratio)
{
    return m_vorlix->doMQWAlign(rework, reference, ratio);
}

// --- The axes ---

bool WorkbenchReworkHost::isKeyAxisLog()
{
    return m_vorlix->isXlogMode();
}
bool WorkbenchReworkHost::isValueAxisLog()
{
    return m_vorlix->isYlogMode();
}
double WorkbenchReworkHost::keyCentre()
{
    return m_vorlix->get_center_of_xAxis();
}
double WorkbenchReworkHost::valueCentre()
{
    return m_vorlix->get_center_of_yAxis();
}

// False is not a no-op: it moves the curve to the first value axis.
void WorkbenchReworkHost::drawAgainstSecondAxis(QCPGraph* curve, bool second)
{
    if (second)
        m_vorlix->setGraph_to_yAxis2(curve);
    else
        m_vorlix->setGraph_to_yAxis1(curve);
}

double WorkbenchReworkHost::furthestKey(const QList<QCPGraph*>& curves)
{
    return m_vorlix->getMaxXPos_ofGraphList(curves);
}
