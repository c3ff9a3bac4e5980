#include "app/workbenchanalysishost.h"

#include <QMetaObject>

#include "platform/prompter.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "app/workbenchderivedcurves.h"
#include "files/undorecordinghold.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"

QWidget* WorkbenchAnalysisHost::mainWindow()
{
    return m_vorlix;
}

WorkbenchSignals* WorkbenchAnalysisHost::notifier()
{
    return m_vorlix->workbenchSignals();
}

UserCharacter WorkbenchAnalysisHost::edition() const
{
    return m_vorlix->userCharacter;
}

WindowRegistry& WorkbenchAnalysisHost::windows()
{
    return *m_vorlix->windows();
}

void WorkbenchAnalysisHost::recordQuantitativeAnalysisWindow_jsonObject(QJsonObject settings)
{
    m_vorlix->recordQuantitativeAnalysisWindow_jsonObject(settings);
}

QString WorkbenchAnalysisHost::saveAnalysisWindowData_inJsonFormat(QString fileName,
                                                                   QJsonArray windows)
{
    return m_vorlix->saveAnalysisWindowData_inJsonFormat(fileName, windows);
}

void WorkbenchAnalysisHost::openFiles()
{
    m_vorlix->on_actionOpen_triggered();
}

QString WorkbenchAnalysisHost::askSaveFileName(const QString& caption, const QString& filter)
{
    emit m_vorlix->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    const QString fileName = m_vorlix->prompter()->askSaveFileName(
        m_vorlix, caption, m_vorlix->saveFilePath, filter, Prompter::OtherSuffix::Refused);
    emit m_vorlix->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    return fileName;
}

Prompter* WorkbenchAnalysisHost::prompter()
{
    return m_vorlix->prompter();
}

void WorkbenchAnalysisHost::showMsg(QString msg, QString title)
{
    m_vorlix->showMsg(msg, title);
}

int WorkbenchAnalysisHost::showYesNoDialog(QString statusMsg, QString question)
{
    return m_vorlix->showYesNoDialog(statusMsg, question);
}

QColor WorkbenchAnalysisHost::showColorDialog(QColor inputColor)
{
    return m_vorlix->showColorDialog(inputColor);
}

QCPGraph* WorkbenchAnalysisHost::findGraph(QCPGraph* graph)
{
    return m_vorlix->findGraph(graph);
}

QCPGraph* WorkbenchAnalysisHost::findGraph(const QString& name)
{
    return m_vorlix->findGraph(name);
}

QStringList WorkbenchAnalysisHost::getLegendCurveNames()
{
    return m_vorlix->getLegendCurveNames();
}

QList<QCPGraph*> WorkbenchAnalysisHost::plotGraphs() const
{
    return m_vorlix->plotGraphs();
}

QCPGraph* WorkbenchAnalysisHost::getLegendClickedGraph()
{
    return m_vorlix->getLegendClickedGraph();
}

void WorkbenchAnalysisHost::resetLegendClickedGraph()
{
    m_vorlix->resetLegendClickedGraph();
}

void WorkbenchAnalysisHost::removeGraphFromCustomPlot(QCPGraph* graph)
{
    m_vorlix->removeGraphFromCustomPlot(graph);
}

QCPGraphData WorkbenchAnalysisHost::binarySearchNearestQCPData(QCPGraph* graph, double key)
{
    return m_vorlix->binarySearchNearestQCPData(graph, key);
}

QList<double>* WorkbenchAnalysisHost::getCrossPoints_posX_List(QCPGraph* graph, double level,
                                                               double boundaryLeft,
                                                               double boundaryRight,
                                                               bool countTouching)
{
    return m_vorlix->getCrossPoints_posX_List(graph, level, boundaryLeft, boundaryRight,
                                              countTouching);
}

NumericPoints WorkbenchAnalysisHost::smoothedPoints(QCPGraph* source, int passes)
{
    return WorkbenchDerivedCurves(m_vorlix).smoothedPoints(source, passes);
}

QList<QCPGraph*> WorkbenchAnalysisHost::addSmoothedCurves(const QList<QCPGraph*>& sources,
                                                          const QList<NumericPoints>& points)
{
    const UndoRecordingHold hold(m_vorlix->undo.recordingHold());
    return WorkbenchDerivedCurves(m_vorlix).smoothedChartCurves(sources, points);
}

int WorkbenchAnalysisHost::getGroupId(QCPGraph* graph)
{
    return m_vorlix->getGroupId(graph);
}

void WorkbenchAnalysisHost::setGroupId(QCPGraph* graph, int id)
{
    m_vorlix->setGroupId(graph, id);
}

QList<QCPGraph*> WorkbenchAnalysisHost::getGroupedGraphs_byGroupList(QList<QCPGraph*> graphs)
{
    return m_vorlix->getGroupedGraphs_byGroupList(graphs);
}

QCPGraph* WorkbenchAnalysisHost::duplicateCurve(const QString& curveName, QColor color,
                                                const QString& newName)
{
    return m_vorlix->duplicate_a_Graph_and_DrawOnCustomplot(curveName, color, newName);
}

void WorkbenchAnalysisHost::replaceCurveData(QCPGraph* graph, const QVector<double>& keys,
                                             const QVector<double>& values)
{
    if (graph)
        setGraphData(graph, keys, values);
}

void WorkbenchAnalysisHost::replaceCurvePoints(QCPGraph* graph, QVector<QCPGraphData> points)
{
    setGraphPoints(graph, std::move(points));
}

QString WorkbenchAnalysisHost::makeCurveNameUnique(QString curveName)
{
    return m_vorlix->makeCurveNameUnique(curveName);
}

void WorkbenchAnalysisHost::classifyCurves()
{
    m_vorlix->on_actionClassify_triggered();
}

void WorkbenchAnalysisHost::fitValueAxesOf(const QList<QCPGraph*>& curves)
{
    QCustomPlot* plot = m_vorlix->getCustomPlot();
    bool y1 = false, y2 = false;
    for (const QCPGraph* curve : curves) {
        y1 = y1 || (curve && curve->valueAxis() == plot->yAxis);
        y2 = y2 || (curve && curve->valueAxis() == plot->yAxis2);
    }
    if (!y1 && !y2)
        return;
    if (y1)
        m_vorlix->recaleyAxis();
    if (y2)
        m_vorlix->recaleyAxis2();
    m_vorlix->alignAxisRanges();
    m_vorlix->replot();
}

QCustomPlot* WorkbenchAnalysisHost::getCustomPlot()
{
    return m_vorlix->getCustomPlot();
}

QCPAxis* WorkbenchAnalysisHost::getYAxis()
{
    return m_vorlix->getYAxis();
}

bool WorkbenchAnalysisHost::isYlogMode()
{
    return m_vorlix->isYlogMode();
}

bool WorkbenchAnalysisHost::isCurvePlottingOn_yAxis(QCPGraph* curve)
{
    return m_vorlix->isCurvePlottingOn_yAxis(curve);
}

double WorkbenchAnalysisHost::get_center_of_xAxis()
{
    return m_vorlix->get_center_of_xAxis();
}

double WorkbenchAnalysisHost::get_center_of_yAxis()
{
    return m_vorlix->get_center_of_yAxis();
}

double WorkbenchAnalysisHost::get_center_of_yAxis2()
{
    return m_vorlix->get_center_of_yAxis2();
}

XAxisUnit* WorkbenchAnalysisHost::getXAxisUnit()
{
    return m_vorlix->getXAxisUnit();
}

QColor WorkbenchAnalysisHost::get_arrowSelectedColor_dependOnCurrentTheme()
{
    return m_vorlix->get_arrowSelectedColor_dependOnCurrentTheme();
}

void WorkbenchAnalysisHost::replot()
{
    m_vorlix->replot();
}

ReferenceLineSet* WorkbenchAnalysisHost::referenceLines()
{
    return m_vorlix->referenceLines();
}

QCPGraph* WorkbenchAnalysisHost::createUnRemovable_HorizonReferenceLineOn_yAxis(double pos,
                                                                                QColor color,
                                                                                QString id)
{
    return m_vorlix->createUnRemovable_HorizonReferenceLineOn_yAxis(pos, color, id);
}

QCPGraph* WorkbenchAnalysisHost::createUnRemovable_HorizonReferenceLineOn_yAxis2(double pos,
                                                                                 QColor color,
                                                                                 QString id)
{
    return m_vorlix->createUnRemovable_HorizonReferenceLineOn_yAxis2(pos, color, id);
}

void WorkbenchAnalysisHost::deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine)
{
    m_vorlix->deleteUnRemovable_ReferenceLine(referenceLine);
}

QCPItemTracer* WorkbenchAnalysisHost::createMarkerItem(double key, QCPGraph* graph, QColor color)
{
    return m_vorlix->createMarkerItem(key, graph, color);
}

QCPItemLine* WorkbenchAnalysisHost::createLineItem(double startX, double startY, double endX,
                                                   double endY, QCPGraph* curve)
{
    return m_vorlix->createLineItem(startX, startY, endX, endY, curve);
}

void WorkbenchAnalysisHost::deleteAbstractItem(QCPAbstractItem* item)
{
    m_vorlix->deleteAbstractItem(item);
}

LabelManager* WorkbenchAnalysisHost::getLabelManager()
{
    return m_vorlix->getLabelManager();
}

QList<bool> WorkbenchAnalysisHost::getLegendCurveVisibleStatus_forShowHideWindow()
{
    return m_vorlix->getLegendCurveVisibleStatus_forShowHideWindow();
}

QList<bool> WorkbenchAnalysisHost::getLegendCurveMirrorStatus_forMirrorWindow()
{
    return m_vorlix->getLegendCurveMirrorStatus_forMirrorWindow();
}

void WorkbenchAnalysisHost::setCurveVisible_forGraphName(QString graphName)
{
    m_vorlix->setCurveVisible_forGraphName(graphName);
}

void WorkbenchAnalysisHost::setCurveHidden_forGraphName(QString graphName)
{
    m_vorlix->setCurveHidden_forGraphName(graphName);
}

void WorkbenchAnalysisHost::setCurveMirror_forGraphName(QString graphName)
{
    m_vorlix->setCurveMirror_forGraphName(graphName);
}

void WorkbenchAnalysisHost::setAdvancedLockerChecked(bool checked)
{
    m_vorlix->setAdvancedLockerChecked(checked);
}

void WorkbenchAnalysisHost::can_be_shifted_on_X_ShortCut_Pressed()
{
    m_vorlix->can_be_shifted_on_X_ShortCut_Pressed();
}

void WorkbenchAnalysisHost::can_be_shifted_on_Y_ShortCut_Pressed()
{
    m_vorlix->can_be_shifted_on_Y_ShortCut_Pressed();
}

void WorkbenchAnalysisHost::deSelectAll()
{
    m_vorlix->deSelectAll();
}

// --- The element-concentration adjustment windows ---

bool WorkbenchAnalysisHost::isUIDarkTheme()
{
    return m_vorlix->isUIDarkTheme();
}

QString WorkbenchAnalysisHost::getDummyPath()
{
    return m_vorlix->getDummyPath();
}

QString WorkbenchAnalysisHost::get_dash_Name(QString curveName)
{
    return m_vorlix->get_dash_Name(curveName);
}

void WorkbenchAnalysisHost::show_aBunchofCurves_only(QList<QCPGraph*> curves)
{
    m_vorlix->show_aBunchofCurves_only(curves);
}

void WorkbenchAnalysisHost::setGraphTooltip(QCPGraph* graph, QString tooltip)
{
    m_vorlix->setGraphTooltip(graph, tooltip);
}
