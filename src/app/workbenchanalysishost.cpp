/*
 * Gives the analysis windows access to the main window's curves, axes, labels, dialogs and files
 * through interface calls. Nearly all methods are a single call on m_vorlix, made without a null
 * test, so the host is usable only while the main window exists. A few add steps of their own: the
 * smoothing pair works through a short-lived WorkbenchDerivedCurves, replaceData skips a null
 * curve, and fitValueAxesTo and bringIntoView change axis ranges, then align them and repaint at
 * most once per call.
 */
#include "app/workbenchanalysishost.h"

#include <QMetaObject>

#include "platform/prompter.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "app/workbenchderivedcurves.h"
#include "files/projectfiles.h"
#include "files/undorecordinghold.h"
#include "labels/label.h"
#include "labels/labelextent.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"

QWidget* WorkbenchAnalysisHost::parentWindow()
{
    return m_vorlix;
}

WorkbenchSignals* WorkbenchAnalysisHost::dialogNotices()
{
    return m_vorlix->workbenchSignals();
}

UserCharacter WorkbenchAnalysisHost::edition() const
{
    return m_vorlix->userCharacter;
}

WindowRegistry& WorkbenchAnalysisHost::openWindows()
{
    // Dereferences the pointer that windows() returns, so the registry must exist by the time a
    // window asks for it. The caller gets the main window's own registry, and what it registers
    // there is seen by other users of that registry.
    return *m_vorlix->windows();
}

void WorkbenchAnalysisHost::keepQuantitativeSettings(QJsonObject settings)
{
    m_vorlix->recordQuantitativeAnalysisWindow_jsonObject(settings);
}

QString WorkbenchAnalysisHost::writeWindowList(QString fileName,
                                                                   QJsonArray windows)
{
    return m_vorlix->saveAnalysisWindowData_inJsonFormat(fileName, windows);
}

void WorkbenchAnalysisHost::openFromDisk()
{
    // Enters the slot behind the Open action directly, so a request from an analysis window takes
    // the same route as the user choosing that action.
    m_vorlix->on_actionOpen_triggered();
}

// The main window's save dialog: an analysis window's file is the one saved
// last for the next dialog too.
QString WorkbenchAnalysisHost::askSaveName(const QString& caption, const QString& filter)
{
    return m_vorlix->projectFiles().askSaveName(caption, filter, true);
}

Prompter* WorkbenchAnalysisHost::prompts()
{
    return m_vorlix->prompter();
}

void WorkbenchAnalysisHost::tell(QString msg, QString title)
{
    m_vorlix->showMsg(msg, title);
}

int WorkbenchAnalysisHost::askYesNo(QString statusMsg, QString question)
{
    // The int is the dialog's own answer, passed through unconverted; callers have to compare it
    // with the values showYesNoDialog returns, not treat it as a bool.
    return m_vorlix->showYesNoDialog(statusMsg, question);
}

QColor WorkbenchAnalysisHost::askColor(QColor inputColor)
{
    return m_vorlix->showColorDialog(inputColor);
}

QCPGraph* WorkbenchAnalysisHost::find(QCPGraph* graph)
{
    return m_vorlix->findGraph(graph);
}

QCPGraph* WorkbenchAnalysisHost::find(const QString& name)
{
    // The result can be null when no curve carries the name, so test it before use.
    return m_vorlix->findGraph(name);
}

QStringList WorkbenchAnalysisHost::chooserNames()
{
    return m_vorlix->getLegendCurveNames();
}

QList<QCPGraph*> WorkbenchAnalysisHost::inChartOrder() const
{
    return m_vorlix->plotGraphs();
}

QCPGraph* WorkbenchAnalysisHost::legendClicked()
{
    return m_vorlix->getLegendClickedGraph();
}

void WorkbenchAnalysisHost::forgetLegendClicked()
{
    m_vorlix->resetLegendClickedGraph();
}

void WorkbenchAnalysisHost::remove(QCPGraph* graph)
{
    m_vorlix->removeGraphFromCustomPlot(graph);
}

QCPGraphData WorkbenchAnalysisHost::nearestPoint(QCPGraph* graph, double key)
{
    return m_vorlix->binarySearchNearestQCPData(graph, key);
}

// The list comes back as the raw pointer the main window handed out. Nothing here keeps or frees
// it.
QList<double>* WorkbenchAnalysisHost::levelCrossingKeys(QCPGraph* graph, double level,
                                                               double boundaryLeft,
                                                               double boundaryRight,
                                                               bool countTouching)
{
    return m_vorlix->getCrossPoints_posX_List(graph, level, boundaryLeft, boundaryRight,
                                              countTouching);
}

NumericPoints WorkbenchAnalysisHost::smoothed(QCPGraph* source, int passes)
{
    // The WorkbenchDerivedCurves object lives only for this expression; the points are returned by
    // value and do not need it afterwards. Collected in a list, they have the type
    // addSmoothedCopies takes.
    return WorkbenchDerivedCurves(m_vorlix).smoothedPoints(source, passes);
}

QList<QCPGraph*> WorkbenchAnalysisHost::addSmoothedCopies(const QList<QCPGraph*>& sources,
                                                          const QList<NumericPoints>& points)
{
    // The hold has to be a named local. It then lasts until the method returns, spanning the
    // creation of all the copies; as an unnamed temporary it would end at this semicolon, before
    // the first curve is made.
    const UndoRecordingHold hold(m_vorlix->undo.recordingHold());
    return WorkbenchDerivedCurves(m_vorlix).smoothedChartCurves(sources, points);
}

int WorkbenchAnalysisHost::group(QCPGraph* graph)
{
    return m_vorlix->getGroupId(graph);
}

void WorkbenchAnalysisHost::assignGroup(QCPGraph* graph, int id)
{
    m_vorlix->setGroupId(graph, id);
}

QList<QCPGraph*> WorkbenchAnalysisHost::withTheirGroups(QList<QCPGraph*> graphs)
{
    return m_vorlix->getGroupedGraphs_byGroupList(graphs);
}

QCPGraph* WorkbenchAnalysisHost::copy(const QString& curveName, QColor color,
                                                const QString& newName)
{
    return m_vorlix->duplicate_a_Graph_and_DrawOnCustomplot(curveName, color, newName);
}

void WorkbenchAnalysisHost::replaceData(QCPGraph* graph, const QVector<double>& keys,
                                             const QVector<double>& values)
{
    // A null curve is skipped silently, so the result of a failed find can be passed in without a
    // test. This method asks for no repaint itself; redraw() does that.
    if (graph)
        setGraphData(graph, keys, values);
}

QString WorkbenchAnalysisHost::uniqueName(QString curveName)
{
    return m_vorlix->makeCurveNameUnique(curveName);
}

void WorkbenchAnalysisHost::assignValueAxes()
{
    // Goes through the slot of the Classify action, so the axes are assigned by the same code that
    // serves the user's own command.
    m_vorlix->on_actionClassify_triggered();
}

// Rescales only those value axes that the given curves are drawn on. A first pass collects one
// flag per axis, so ten curves on yAxis still cause a single recaleyAxis call; two curves on yAxis
// and one on yAxis2 set both flags and rescale both axes.
void WorkbenchAnalysisHost::fitValueAxesTo(const QList<QCPGraph*>& curves)
{
    QCustomPlot* plot = m_vorlix->getCustomPlot();
    bool y1 = false, y2 = false;
    for (const QCPGraph* curve : curves) {
        // A null entry leaves both flags as they were, and once a flag is true later curves cannot
        // clear it.
        y1 = y1 || (curve && curve->valueAxis() == plot->yAxis);
        y2 = y2 || (curve && curve->valueAxis() == plot->yAxis2);
    }
    // An empty list, or one holding only null entries, ends here with ranges and picture
    // untouched.
    if (!y1 && !y2)
        return;
    if (y1)
        m_vorlix->recaleyAxis();
    if (y2)
        m_vorlix->recaleyAxis2();
    // Alignment follows both rescales because it has to work from the final ranges; done between
    // them, it would use a yAxis2 range that is about to be replaced. The repaint comes last to
    // show the aligned result.
    m_vorlix->alignAxisRanges();
    m_vorlix->replot();
}

// Sets each label's value axis to the range valueRangeHolding gives for that label. The comparison
// uses the live axis range, so labels on a shared axis build on each other: if the first label
// moves an axis from 0..10 to 0..15 and the second also gets 0..15, the second changes nothing.
void WorkbenchAnalysisHost::bringIntoView(const QList<Label*>& labels)
{
    bool grown = false;
    for (Label* label : labels) {
        // A null label and a label without a value axis both end up as a null axis here, so the
        // one test below skips either.
        QCPAxis* axis = label ? label->getValueAxis() : nullptr;
        if (!axis)
            continue;
        const QCPRange holding = valueRangeHolding(label);
        // QCPRange equality compares both bounds exactly. An equal range means there is nothing to
        // change for this label, and it does not count towards the repaint.
        if (holding == axis->range())
            continue;
        axis->setRange(holding);
        grown = true;
    }
    // When no axis changed, the alignment is skipped too, so calling this for labels already in
    // view leaves the other axis alone.
    if (!grown)
        return;
    m_vorlix->alignAxisRanges();
    m_vorlix->replot();
}

QCustomPlot* WorkbenchAnalysisHost::plot()
{
    return m_vorlix->getCustomPlot();
}

QCPAxis* WorkbenchAnalysisHost::y1Axis()
{
    return m_vorlix->getYAxis();
}

bool WorkbenchAnalysisHost::isY1Log()
{
    return m_vorlix->isYlogMode();
}

bool WorkbenchAnalysisHost::isOnY1(QCPGraph* curve)
{
    return m_vorlix->isCurvePlottingOn_yAxis(curve);
}

double WorkbenchAnalysisHost::xCenter()
{
    return m_vorlix->get_center_of_xAxis();
}

double WorkbenchAnalysisHost::y1Center()
{
    return m_vorlix->get_center_of_yAxis();
}

double WorkbenchAnalysisHost::y2Center()
{
    return m_vorlix->get_center_of_yAxis2();
}

XAxisUnit* WorkbenchAnalysisHost::depthUnit()
{
    return m_vorlix->getXAxisUnit();
}

QColor WorkbenchAnalysisHost::selectedArrowColor()
{
    return m_vorlix->get_arrowSelectedColor_dependOnCurrentTheme();
}

void WorkbenchAnalysisHost::redraw()
{
    m_vorlix->replot();
}

ReferenceLineSet* WorkbenchAnalysisHost::lineSet()
{
    return m_vorlix->referenceLines();
}

// Keep the returned graph: it is the handle removeFixedLine needs to take the line away again.
QCPGraph* WorkbenchAnalysisHost::addFixedLevelOnY1(double pos,
                                                                                QColor color,
                                                                                QString id)
{
    return m_vorlix->createUnRemovable_HorizonReferenceLineOn_yAxis(pos, color, id);
}

QCPGraph* WorkbenchAnalysisHost::addFixedLevelOnY2(double pos,
                                                                                 QColor color,
                                                                                 QString id)
{
    return m_vorlix->createUnRemovable_HorizonReferenceLineOn_yAxis2(pos, color, id);
}

void WorkbenchAnalysisHost::removeFixedLine(QCPGraph* referenceLine)
{
    // These lines have their own deletion call, apart from the removeGraphFromCustomPlot that
    // remove() uses for curves. Pass the graph that addFixedLevelOnY1 or addFixedLevelOnY2
    // returned.
    m_vorlix->deleteUnRemovable_ReferenceLine(referenceLine);
}

QCPItemTracer* WorkbenchAnalysisHost::addMarker(double key, QCPGraph* graph, QColor color)
{
    return m_vorlix->createMarkerItem(key, graph, color);
}

QCPItemLine* WorkbenchAnalysisHost::addLine(double startX, double startY, double endX,
                                                   double endY, QCPGraph* curve)
{
    return m_vorlix->createLineItem(startX, startY, endX, endY, curve);
}

void WorkbenchAnalysisHost::removeItem(QCPAbstractItem* item)
{
    // Takes markers from addMarker and lines from addLine alike, since QCPItemTracer and
    // QCPItemLine both derive from QCPAbstractItem.
    m_vorlix->deleteAbstractItem(item);
}

LabelManager* WorkbenchAnalysisHost::labels()
{
    return m_vorlix->getLabelManager();
}

QList<bool> WorkbenchAnalysisHost::visibleFlags()
{
    // The flags carry no curve names, so a caller has to match them to curves by position and
    // should not keep them across changes to the curve list.
    return m_vorlix->getLegendCurveVisibleStatus_forShowHideWindow();
}

QList<bool> WorkbenchAnalysisHost::mirrorFlags()
{
    return m_vorlix->getLegendCurveMirrorStatus_forMirrorWindow();
}

void WorkbenchAnalysisHost::showByName(QString graphName)
{
    m_vorlix->setCurveVisible_forGraphName(graphName);
}

void WorkbenchAnalysisHost::hideByName(QString graphName)
{
    m_vorlix->setCurveHidden_forGraphName(graphName);
}

void WorkbenchAnalysisHost::mirrorByName(QString graphName)
{
    m_vorlix->setCurveMirror_forGraphName(graphName);
}

void WorkbenchAnalysisHost::lockShifts(bool checked)
{
    m_vorlix->setAdvancedLockerChecked(checked);
}

void WorkbenchAnalysisHost::allowShiftAlongX()
{
    // Calls the handler of the keyboard shortcut, so a window's request and the key press lead to
    // the same state.
    m_vorlix->can_be_shifted_on_X_ShortCut_Pressed();
}

void WorkbenchAnalysisHost::allowShiftAlongY()
{
    m_vorlix->can_be_shifted_on_Y_ShortCut_Pressed();
}

void WorkbenchAnalysisHost::clearSelection()
{
    m_vorlix->deSelectAll();
}

// --- The element-concentration adjustment windows ---

bool WorkbenchAnalysisHost::isDarkTheme()
{
    return m_vorlix->isUIDarkTheme();
}

QString WorkbenchAnalysisHost::workingFolder()
{
    return m_vorlix->getDummyPath();
}

QString WorkbenchAnalysisHost::namePrefix(QString curveName)
{
    return m_vorlix->get_dash_Name(curveName);
}

void WorkbenchAnalysisHost::showOnly(QList<QCPGraph*> curves)
{
    m_vorlix->show_aBunchofCurves_only(curves);
}

void WorkbenchAnalysisHost::setTooltip(QCPGraph* graph, QString tooltip)
{
    m_vorlix->setGraphTooltip(graph, tooltip);
}
