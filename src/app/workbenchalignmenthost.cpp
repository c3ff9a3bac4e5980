#include "app/workbenchalignmenthost.h"

#include <QMetaMethod>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "platform/workbenchsignals.h"
#include "rework/aualigncontroller.h"

QList<QCPGraph*> WorkbenchAlignmentHost::plotGraphs() const
{
    return m_wb.plotGraphs();
}
QCPGraph* WorkbenchAlignmentHost::findGraph(QString name)
{
    return m_wb.findGraph(name);
}
int WorkbenchAlignmentHost::get_Curve_index(QString curveName)
{
    return m_wb.get_Curve_index(curveName);
}
QString WorkbenchAlignmentHost::getCurveBase(QString curveName)
{
    return m_wb.getCurveBase(curveName);
}
QString WorkbenchAlignmentHost::getCurveId(QString curveName)
{
    return m_wb.getCurveId(curveName);
}
QList<QCPGraph*>* WorkbenchAlignmentHost::get_Curves_with_SameBaseName(QString curveName)
{
    return m_wb.get_Curves_with_SameBaseName(curveName);
}
bool WorkbenchAlignmentHost::isProtectedCurve(QCPGraph* graph) const
{
    return m_wb.isProtectedCurve(graph);
}
double WorkbenchAlignmentHost::getCurveAverage(QCPGraph* curve, double left, double right)
{
    return m_wb.getCurveAverage(curve, left, right);
}
bool WorkbenchAlignmentHost::isXlogMode()
{
    return m_wb.isXlogMode();
}
bool WorkbenchAlignmentHost::isYlogMode()
{
    return m_wb.isYlogMode();
}

void WorkbenchAlignmentHost::shiftCurve_in_xAxis(QCPGraph* graph, double delta)
{
    m_wb.shiftCurve_in_xAxis(graph, delta);
}
void WorkbenchAlignmentHost::shiftCurve_in_yAxis(QCPGraph* graph, double delta, double left,
                                                 double right)
{
    m_wb.shiftCurve_in_yAxis(graph, delta, left, right);
}
void WorkbenchAlignmentHost::shiftCurve_in_yAxis(QCPGraph* graph, double delta,
                                                 QList<double>* lefts, QList<double>* rights)
{
    m_wb.shiftCurve_in_yAxis(graph, delta, lefts, rights);
}
void WorkbenchAlignmentHost::scaleCurve_in_xAxis(QCPGraph* graph, double power, double magnify,
                                                 double line)
{
    m_wb.scaleCurve_in_xAxis(graph, power, magnify, line);
}
void WorkbenchAlignmentHost::shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta)
{
    m_wb.shiftGroupCurve_in_xAxis(curve, delta);
}
void WorkbenchAlignmentHost::shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta)
{
    m_wb.shiftGroupCurve_in_yAxis(curve, delta);
}
void WorkbenchAlignmentHost::scaleGroupCurve_in_xAxis(QCPGraph* graph, double power, double magnify,
                                                      double line)
{
    m_wb.scaleGroupCurve_in_xAxis(graph, power, magnify, line);
}
void WorkbenchAlignmentHost::on_actionClassify_triggered()
{
    m_wb.on_actionClassify_triggered();
}
void WorkbenchAlignmentHost::makeOneGroup(QCPGraph* first, QCPGraph* second)
{
    m_wb.deSelectAll();
    m_wb.select_Curve_And_Item(first, true);
    m_wb.select_Curve_And_Item(second, true);
    m_wb.setGroup();
    m_wb.select_Curve_And_Item(first, false);
}
void WorkbenchAlignmentHost::uncheckSplitLine()
{
    m_wb.uncheckSplitLine();
}
void WorkbenchAlignmentHost::replot()
{
    m_wb.replot();
}
void WorkbenchAlignmentHost::chartRedraw()
{
    m_wb.chartRedraw();
}

int WorkbenchAlignmentHost::getGroupId(QCPGraph* graph)
{
    return m_wb.getGroupId(graph);
}
void WorkbenchAlignmentHost::setGroupId(QCPGraph* graph, int id)
{
    m_wb.setGroupId(graph, id);
}
QList<QCPGraph*> WorkbenchAlignmentHost::getGroupedGraphs_byGroupId_obj(int groupId)
{
    return m_wb.getGroupedGraphs_byGroupId_obj(groupId);
}

void WorkbenchAlignmentHost::splitGroupGraph_by_point(QCPGraph* graph, QCPGraphData point)
{
    m_wb.splitGroupGraph_by_point(graph, point);
}
void WorkbenchAlignmentHost::splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point)
{
    m_wb.splitSingleGraph_by_point(graph, point);
}
void WorkbenchAlignmentHost::Si_Split(QCPGraph* siCurve, double startLine)
{
    m_wb.Si_Split(siCurve, startLine);
}
int WorkbenchAlignmentHost::get_CutPointIndex(QString curveName, double splitLinePos)
{
    return m_wb.get_CutPointIndex(curveName, splitLinePos);
}
QString WorkbenchAlignmentHost::doAutoProcess_ManipulateMerge(QCPGraph* graph)
{
    return m_wb.doAutoProcess_ManipulateMerge(graph);
}
void WorkbenchAlignmentHost::on_actionDiscard_Overlapped_toggled(bool checked)
{
    m_wb.on_actionDiscard_Overlapped_toggled(checked);
}
QString WorkbenchAlignmentHost::doReplace_and_Merge(QCPGraph* source, QCPGraph* destination)
{
    return m_wb.doReplace_and_Merge(source, destination);
}

// The panel's Adjust Background then brings the part after the cut point
// back to the first-counts level; the pieces it leaves are merged here.
QString WorkbenchAlignmentHost::alignAtomicUnitsByPanel(QString srcCurveName, QString desCurveName)
{
    QString result;
    const int group = m_wb.getGroupId(m_wb.findGraph(srcCurveName));
    {
        AUAlignController panel(m_wb.reworkHost(), srcCurveName, desCurveName);
        panel.button_Align_clicked();
        result = panel.status();
        panel.button_AdjustBackground_clicked();
        if (result == QLatin1String("done"))
            result = panel.status();
        panel.close();
    }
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

void WorkbenchAlignmentHost::showMsg(QString msg, QString title)
{
    m_wb.showMsg(msg, title);
}
QString WorkbenchAlignmentHost::showInputDialog(QString title, QString msg, QString inputText,
                                                bool* ok)
{
    return m_wb.showInputDialog(title, msg, inputText, ok);
}

void WorkbenchAlignmentHost::z_stackPush(QString actionRecord)
{
    m_wb.z_stackPush(actionRecord);
}
int WorkbenchAlignmentHost::snapshot_start(QString info)
{
    return m_wb.snapshot_start(info);
}
void WorkbenchAlignmentHost::snapshot_stop()
{
    m_wb.snapshot_stop();
}

void WorkbenchAlignmentHost::peakAlign_undoStamp(int peakId, int undoStamp)
{
    emit m_wb.workbenchSignals()->peakAlign_undoStamp(peakId, undoStamp);
}
void WorkbenchAlignmentHost::peakSplit_undoStamp(double splitLinePos, int undoStamp)
{
    emit m_wb.workbenchSignals()->peakSplit_undoStamp(splitLinePos, undoStamp);
}
void WorkbenchAlignmentHost::peakSplit_got_cutPointIndex(double splitLinePos, int cutPointIndex)
{
    emit m_wb.workbenchSignals()->peakSplit_got_cutPointIndex(splitLinePos, cutPointIndex);
}
void WorkbenchAlignmentHost::record_AllCutPointIndex()
{
    emit m_wb.workbenchSignals()->record_AllCutPointIndex();
}
void WorkbenchAlignmentHost::renew_SplitLines()
{
    emit m_wb.workbenchSignals()->renew_SplitLines();
}
void WorkbenchAlignmentHost::renew_MagnifyValue(int peakId, double magnify)
{
    emit m_wb.workbenchSignals()->renew_MagnifyValue(peakId, magnify);
}

std::optional<QString> WorkbenchAlignmentHost::previousStepSourceCurveId(int autoProcessId,
                                                                         int manipulateId)
{
    SAutoProcesser* helper = nullptr;
    for (SAutoProcesser* candidate : m_wb.autoProcessorList)
        if (candidate && candidate->autoProcess_id == autoProcessId)
            helper = candidate;
    if (!helper)
        return std::nullopt;
    return helper->getSrcCurveId_byActionId(manipulateId - 1);
}

AnchorsHistoryFile::AxisRanges WorkbenchAlignmentHost::axisRangeTexts()
{
    const Ui::VorlixWorkbench* ui = m_wb.ui;
    return {ui->lineEdit_Xaxis_max->text(),  ui->lineEdit_Yaxis_max->text(),
            ui->lineEdit_Y2axis_max->text(), ui->lineEdit_Xaxis_min->text(),
            ui->lineEdit_Yaxis_min->text(),  ui->lineEdit_Y2axis_min->text()};
}

ArrowStore* WorkbenchAlignmentHost::arrows()
{
    return m_wb.arrows();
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
    m_wb.autoProcessorList.removeAll(nullptr);
    if (m_wb.autoProcessorList.isEmpty())
        return std::nullopt;
    return m_wb.autoProcessorList.first()->getPointToPointSrcCurveIdList();
}
void WorkbenchAlignmentHost::showStatusBarMsg(const QString& msg, int timeout)
{
    m_wb.showStatusBarMsg(msg, timeout);
}

void WorkbenchAlignmentHost::stepStarted(int manipulateId, int autoProcessId, int undoStackPointer)
{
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
    return meta->method(meta->indexOfMethod(signature));
}

// Connects the two methods once; false when either is missing.
bool connectOnce(const QObject* sender, const QMetaMethod& signal, const QObject* receiver,
                 const QMetaMethod& slot)
{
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
