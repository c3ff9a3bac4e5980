/*
 * Lets the alignment procedures work on the main window through a narrow interface: most calls go
 * straight on to the window or to an object reached through it, and no state is kept here.
 * Grouping and the alignment by panel work through the window's curve selection, so they change
 * what is selected. Steps run as a loop of signals: attachHelper() connects a helper's requests to
 * the window and the window's notices to the helper, and stepStarted() and stepDone() then send
 * those notices.
 */
#include "app/workbenchalignmenthost.h"

#include <QMetaMethod>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/aualigncontroller.h"
#include "interaction/pointerinteraction.h"
#include "interaction/splitline.h"
#include "rework/splitmerge.h"

CurveStore& WorkbenchAlignmentHost::curveRegistry()
{
    return *m_wb.curveStore();
}
const CurveAttributeStore& WorkbenchAlignmentHost::curveRecords()
{
    return *m_wb.curveAttributes();
}
QCustomPlot& WorkbenchAlignmentHost::plot()
{
    return *m_wb.ui->customPlot;
}
Prompter& WorkbenchAlignmentHost::prompts()
{
    return *m_wb.prompter();
}
QWidget* WorkbenchAlignmentHost::dialogParent()
{
    return &m_wb;
}
WorkbenchSignals& WorkbenchAlignmentHost::notices()
{
    return *m_wb.workbenchSignals();
}

double WorkbenchAlignmentHost::averageBetween(QCPGraph* curve, double left, double right)
{
    return m_wb.getCurveAverage(curve, left, right);
}
void WorkbenchAlignmentHost::shiftKeys(QCPGraph* curve, double delta)
{
    m_wb.shiftCurve_in_xAxis(curve, delta);
}
void WorkbenchAlignmentHost::shiftValues(QCPGraph* curve, double delta, double left, double right)
{
    m_wb.shiftCurve_in_yAxis(curve, delta, left, right);
}
void WorkbenchAlignmentHost::shiftValues(QCPGraph* curve, double delta, QList<double>* lefts,
                                         QList<double>* rights)
{
    m_wb.shiftCurve_in_yAxis(curve, delta, lefts, rights);
}
void WorkbenchAlignmentHost::scaleKeys(QCPGraph* curve, double power, double magnify, double line)
{
    m_wb.scaleCurve_in_xAxis(curve, power, magnify, line);
}
void WorkbenchAlignmentHost::shiftGroupKeys(QCPGraph* curve, double delta)
{
    m_wb.shiftGroupCurve_in_xAxis(curve, delta);
}
void WorkbenchAlignmentHost::shiftGroupValues(QCPGraph* curve, double delta)
{
    m_wb.shiftGroupCurve_in_yAxis(curve, delta);
}
void WorkbenchAlignmentHost::scaleGroupKeys(QCPGraph* curve, double power, double magnify,
                                            double line)
{
    m_wb.scaleGroupCurve_in_xAxis(curve, power, magnify, line);
}
void WorkbenchAlignmentHost::classifyCurves()
{
    m_wb.on_actionClassify_triggered();
}
void WorkbenchAlignmentHost::makeOneGroup(QCPGraph* first, QCPGraph* second)
{
    // setGroup() takes no curves and works on the selection, so an older selection is cleared
    // first or it would join the group. With some other curve selected at the start, the selection
    // goes to none, to first, to first and second, and ends with second alone.
    m_wb.deSelectAll();
    m_wb.select_Curve_And_Item(first, true);
    m_wb.select_Curve_And_Item(second, true);
    m_wb.setGroup();
    m_wb.select_Curve_And_Item(first, false);
}
void WorkbenchAlignmentHost::switchSplitLineOff()
{
    m_wb.pointerInteraction().splitLine().uncheck();
}
void WorkbenchAlignmentHost::redraw()
{
    m_wb.replot();
}
void WorkbenchAlignmentHost::refresh()
{
    // Queued: the plot is drawn when control is back in the event loop, so several calls in a row
    // cost one drawing. redraw() goes through the window's own replot() instead.
    m_wb.ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void WorkbenchAlignmentHost::splitGroupAt(QCPGraph* curve, QCPGraphData point)
{
    m_wb.splitGroupGraph_by_point(curve, point);
}
void WorkbenchAlignmentHost::splitCurveAt(QCPGraph* curve, QCPGraphData point)
{
    m_wb.splitSingleGraph_by_point(curve, point);
}
void WorkbenchAlignmentHost::splitSilicon(QCPGraph* siCurve, double startLine)
{
    m_wb.Si_Split(siCurve, startLine);
}
int WorkbenchAlignmentHost::cutPointIndex(QString curveName, double splitLinePos)
{
    return m_wb.get_CutPointIndex(curveName, splitLinePos);
}
QString WorkbenchAlignmentHost::mergePieces(QCPGraph* curve)
{
    return m_wb.doAutoProcess_ManipulateMerge(curve);
}
void WorkbenchAlignmentHost::setDiscardOverlapped(bool discard)
{
    m_wb.on_actionDiscard_Overlapped_toggled(discard);
}
QString WorkbenchAlignmentHost::replaceAndMerge(QCPGraph* source, QCPGraph* destination)
{
    return m_wb.splitMerge().replaceAndMerge(source, destination);
}

// The panel's Adjust Background then brings the part after the cut point
// back to the first-counts level; the pieces it leaves are merged here.
QString WorkbenchAlignmentHost::alignAtomicUnitsByPanel(QString srcCurveName, QString desCurveName)
{
    QString result;
    // Read before the panel and the merge, which can leave the curve in another group. The curve
    // is looked up by name again afterwards rather than kept as a pointer, so a merge may replace
    // the object.
    const int group = m_wb.getGroupId(m_wb.findGraph(srcCurveName));
    {
        AUAlignController panel(m_wb.reworkHost(), srcCurveName, desCurveName);
        panel.button_Align_clicked();
        result = panel.status();
        panel.button_AdjustBackground_clicked();
        // Keeps the first status that is not done. If Align reports done, the answer is what
        // Adjust Background reports; if Align reports something else, that stays, though Adjust
        // Background has run all the same.
        if (result == QLatin1String("done"))
            result = panel.status();
        panel.close();
    }
    // The merge takes no curve and works on the selection, hence the explicit selection. When no
    // curve matches, the merge is skipped and the rest still runs.
    if (QCPGraph* curve = m_wb.select_a_Curve_Contains(srcCurveName)) {
        m_wb.select_Curve_And_Item(curve, true);
        m_wb.on_actionMerge_selected_2_triggered();
    }
    // A curve split alone comes back from the merge in a group of its own.
    if (group > 0)
        m_wb.setGroupId(m_wb.findGraph(srcCurveName), group);
    m_wb.deSelectAll();
    m_wb.show_AllCurve();
    return result;
}

void WorkbenchAlignmentHost::pushSnapshot(QString note)
{
    m_wb.z_stackPush(note);
}
int WorkbenchAlignmentHost::beginCompoundEdit(QString info)
{
    return m_wb.snapshot_start(info);
}
void WorkbenchAlignmentHost::endCompoundEdit()
{
    m_wb.snapshot_stop();
}

std::optional<QString> WorkbenchAlignmentHost::previousStepSourceCurveId(int autoProcessId,
                                                                         int manipulateId)
{
    SAutoProcesser* helper = nullptr;
    // The list can hold null entries, which are skipped. The loop does not stop at a match, so of
    // several helpers with the same id the last one counts.
    for (SAutoProcesser* candidate : m_wb.autoProcessorList)
        if (candidate && candidate->autoProcess_id == autoProcessId)
            helper = candidate;
    if (!helper)
        return std::nullopt;
    // Step ids are taken as consecutive: for step 5 the helper is asked about action 4. The empty
    // optional above means that no helper has the id.
    return helper->getSrcCurveId_byActionId(manipulateId - 1);
}

AnchorsHistoryFile::AxisRanges WorkbenchAlignmentHost::axisRangeTexts()
{
    const Ui::VorlixWorkbench* ui = m_wb.ui;
    // Filled by position, the three maxima first and the minima after them. All six are texts as
    // they stand in the input fields, so a swapped pair would still compile.
    return {ui->lineEdit_Xaxis_max->text(),  ui->lineEdit_Yaxis_max->text(),
            ui->lineEdit_Y2axis_max->text(), ui->lineEdit_Xaxis_min->text(),
            ui->lineEdit_Yaxis_min->text(),  ui->lineEdit_Y2axis_min->text()};
}

ArrowStore& WorkbenchAlignmentHost::arrowStore()
{
    return *m_wb.arrows();
}
bool WorkbenchAlignmentHost::arrowLineFileMissing()
{
    return m_wb.arrowLineDataJsonFormatDoesNotExist();
}
QJsonArray WorkbenchAlignmentHost::arrowLines()
{
    return m_wb.getArrowLineJsonArray();
}
ArrowData* WorkbenchAlignmentHost::arrowWithoutItem(const QJsonObject& object)
{
    return m_wb.createArrowData_byJsonObject_withoutArrowItem(object);
}
QList<QList<double>> WorkbenchAlignmentHost::mqwArrowAnchors(QList<ArrowData*>* mqwArrows)
{
    return m_wb.getMQWArrowItems_anchors(mqwArrows);
}
QList<ArrowList> WorkbenchAlignmentHost::manualArrowsPerAction(const ArrowList& serviceArrows)
{
    return m_wb.getAPIToManualTransformedList_of_ArrowList(serviceArrows, QString());
}
std::optional<QStringList> WorkbenchAlignmentHost::helperPointToPointOrder()
{
    // This changes the window's list, not a copy: null entries go for good, so that first() below
    // cannot return null. An empty optional says that there is no helper, while an empty list is
    // an answer from one.
    m_wb.autoProcessorList.removeAll(nullptr);
    if (m_wb.autoProcessorList.isEmpty())
        return std::nullopt;
    return m_wb.autoProcessorList.first()->getPointToPointSrcCurveIdList();
}
void WorkbenchAlignmentHost::showStatus(const QString& msg, int timeout)
{
    m_wb.showStatusBarMsg(msg, timeout);
}

void WorkbenchAlignmentHost::stepStarted(int manipulateId, int autoProcessId, int undoStackPointer)
{
    // Each helper connected by attachHelper() gets this notice, so the ids are what tells it whose
    // step is meant.
    emit m_wb.workbenchSignals()->vorlixBefore_Excute(manipulateId, autoProcessId,
                                                      undoStackPointer);
}
void WorkbenchAlignmentHost::stepDone(int manipulateId, int autoProcessId, const QString& reply)
{
    emit m_wb.workbenchSignals()->vorlixExecute_Done(manipulateId, autoProcessId, reply);
}

namespace {
// The object's signal or slot of that signature; invalid when it has none.
QMetaMethod methodBySignature(const QObject* object, const char* signature)
{
    const QMetaObject* meta = object->metaObject();
    // indexOfMethod() gives -1 for an unknown signature and method(-1) an invalid QMetaMethod,
    // which connectOnce() tests. The signature has to be in Qt's normalized form, without spaces
    // after the commas and with QString for const QString&.
    return meta->method(meta->indexOfMethod(signature));
}

// Connects the two methods once; false when either is missing.
bool connectOnce(const QObject* sender, const QMetaMethod& signal, const QObject* receiver,
                 const QMetaMethod& slot)
{
    // With UniqueConnection a pair that is already connected counts as a failure too, so attaching
    // the same helper twice gives false the second time.
    return signal.isValid() && slot.isValid() &&
           QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
}
} // namespace

bool WorkbenchAlignmentHost::attachHelper(QObject* helper)
{
    // The helper is any object with the request signal and the two answer
    // slots, so they are found by their signatures; the notices themselves
    // are the main window's.
    WorkbenchSignals* notices = m_wb.workbenchSignals();
    // The helper must not be null, as its meta object is read at once. Each of the three
    // connections is tried before the results are joined, so one failure does not keep the others
    // from being made, and after a false answer the helper can be partly connected.
    const bool requests =
        connectOnce(helper, methodBySignature(helper, "manipulateExecute(int,int,QStringList)"),
                    &m_wb, methodBySignature(&m_wb, "doManipulateExecute(int,int,QStringList)"));
    const bool before =
        connectOnce(notices, QMetaMethod::fromSignal(&WorkbenchSignals::vorlixBefore_Excute),
                    helper, methodBySignature(helper, "setVorlix_BeforeDone_State(int,int,int)"));
    const bool done =
        connectOnce(notices, QMetaMethod::fromSignal(&WorkbenchSignals::vorlixExecute_Done), helper,
                    methodBySignature(helper, "setVorlix_Done_Message(int,int,QString)"));
    return requests && before && done;
}
