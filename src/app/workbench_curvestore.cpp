// The curve store's slots: registry and naming, groups, working copies and
// cover, clone and dash-id exchange, protection. Each forwards to the store.
#include "app/vorlixworkbench.h"

#include "chart/curvestore.h"
#include "platform/texthelpers.h"

// Keeps the window's older slot names working on top of one CurveStore, which the window owns and
// this getter lends out. Calls that need the registry, groups or protection go through
// m_curveStore, which must be set first, while pure name handling uses static functions and works
// without it. Lists come back in two forms, by value or as a pointer to a list; for the pointer
// form, check the store for who owns the list before keeping or deleting it.
CurveStore* VorlixWorkbench::curveStore() const
{
    return m_curveStore.get();
}

// --- Registry and naming ---

QList<QCPGraph*> VorlixWorkbench::plotGraphs() const
{
    return m_curveStore->graphs();
}

QCPGraph* VorlixWorkbench::findGraph(QString name)
{
    return m_curveStore->find(name);
}

QCPGraph* VorlixWorkbench::findGraph(QCPGraph* graph)
{
    return m_curveStore->find(graph);
}

int VorlixWorkbench::get_Curve_index(QString curveName)
{
    return m_curveStore->indexOf(curveName);
}

QCPGraph* VorlixWorkbench::addGraph()
{
    return m_curveStore->addGraph();
}

QCPGraph* VorlixWorkbench::createEmptyGraph()
{
    return m_curveStore->createEmptyGraph();
}

QCPGraph* VorlixWorkbench::addWorkingCopyGraph()
{
    return m_curveStore->addWorkingCopyGraph();
}

void VorlixWorkbench::deleteGraph(QCPGraph* graph)
{
    // Deleting and removing are separate store operations; removeGraphFromCustomPlot below is not
    // another name for this one.
    m_curveStore->deleteGraph(graph);
}

void VorlixWorkbench::removeGraphFromCustomPlot(QCPGraph* graph)
{
    m_curveStore->removeGraph(graph);
}

QString VorlixWorkbench::makeCurveNameUnique(QString curveName)
{
    return m_curveStore->uniqueName(curveName);
}

QStringList VorlixWorkbench::graphNames()
{
    return m_curveStore->names();
}

QString VorlixWorkbench::setCurveNameDashDescriptionToUpperCase(QString curveName)
{
    // Static, so the result depends on the text alone and not on which curves exist.
    return CurveStore::upperCaseDashParts(curveName);
}

QString VorlixWorkbench::getCurveBase(QString curveName)
{
    return CurveStore::curveBase(curveName);
}

QString VorlixWorkbench::getCurveId(QString curveName)
{
    return CurveStore::curveId(curveName);
}

QString VorlixWorkbench::get_dash_Name(QString curveName)
{
    return m_curveStore->dashName(curveName);
}

QString VorlixWorkbench::get_dash_ID(QString curveName)
{
    return m_curveStore->dashId(curveName);
}

int VorlixWorkbench::getMaxCurveId()
{
    return m_curveStore->maxCurveId();
}

bool VorlixWorkbench::all_of(QString text, int from, int to)
{
    // Leaves the store out and asks a text helper. The from and to positions are passed on
    // unchecked.
    return onlyLetterS(text, from, to);
}

QStringList VorlixWorkbench::getLegendCurveNames()
{
    return m_curveStore->legendNames();
}

bool VorlixWorkbench::isCurveName_inVorlixLegend(QString curveName)
{
    return m_curveStore->isInLegend(curveName);
}

bool VorlixWorkbench::isGraphInLegend(QCPGraph* graph)
{
    return m_curveStore->isGraphInLegend(graph);
}

QCPGraph* VorlixWorkbench::getLegendFirstGraph()
{
    return m_curveStore->legendFirstGraph();
}

int VorlixWorkbench::getLegendCurveCount()
{
    return m_curveStore->legendCount();
}

int VorlixWorkbench::getHiddenCurveCount()
{
    return m_curveStore->hiddenCount();
}

QList<QCPGraph*> VorlixWorkbench::getAllCurves()
{
    // The classify slots for the axes take their curves from here, so a change to what counts as a
    // curve also changes what they move between axes.
    return m_curveStore->allCurves();
}

QList<QCPGraph*> VorlixWorkbench::getShowedGraphList()
{
    return m_curveStore->shownCurves();
}

QList<QCPGraph*> VorlixWorkbench::getGraphsWithDashId(QString dashId)
{
    return m_curveStore->withDashId(dashId);
}

QStringList VorlixWorkbench::get_CurveNames_with_SameGroup(QString curveName)
{
    // "Same group" here means the same dash id. It is not the group number that getGroupId
    // returns, so curves grouped by hand need not appear together.
    return m_curveStore->namesWithSameDashId(curveName);
}

QList<QCPGraph*>* VorlixWorkbench::get_CurveSeries(QString CurveName)
{
    return m_curveStore->series(CurveName);
}

QList<QCPGraph*>* VorlixWorkbench::get_Curves_with_SameBaseName(QString CurveName)
{
    return m_curveStore->withSameBase(CurveName);
}

QList<QCPGraph*>* VorlixWorkbench::get_aBunchof_QCPGraphs(QList<QString> curveNames)
{
    return m_curveStore->matching(curveNames);
}

QList<QCPGraph*> VorlixWorkbench::getGraphsByCurveNames(QList<QString> curveNames)
{
    // Takes the same kind of name list as get_aBunchof_QCPGraphs but uses a different lookup,
    // byNames instead of matching, so the two may not be swapped freely.
    return m_curveStore->byNames(curveNames);
}

double VorlixWorkbench::getXAxisMax()
{
    // Asks the curve store and not the axis; getXRangeUpper is the one that reads the range on
    // display.
    return m_curveStore->maxKey();
}

double VorlixWorkbench::getXAxisMin()
{
    return m_curveStore->minKey();
}

void VorlixWorkbench::recaleXAxis()
{
    m_curveStore->fitKeyAxis();
}

// --- Groups ---

QString VorlixWorkbench::groupMap_keyTransformer(QString graphName)
{
    return CurveStore::groupKey(graphName);
}

int VorlixWorkbench::getGroupId(QCPGraph* graph)
{
    return m_curveStore->groupId(graph);
}

void VorlixWorkbench::setGroupId(QCPGraph* graph, int Id)
{
    m_curveStore->setGroupId(graph, Id);
}

QCPGraph* VorlixWorkbench::findGraphFromGroupMapKey(QString groundMapKey)
{
    // Expects a key in the form groupMap_keyTransformer produces, not necessarily the plain curve
    // name.
    return m_curveStore->findByGroupKey(groundMapKey);
}

void VorlixWorkbench::setGroup()
{
    m_curveStore->groupSelected();
}

void VorlixWorkbench::deGroup()
{
    m_curveStore->ungroupSelected();
}

void VorlixWorkbench::deGroupAll()
{
    m_curveStore->ungroupAll();
}

void VorlixWorkbench::setGraphsGrouped(QList<QCPGraph*> graphs, bool grouped)
{
    m_curveStore->setGrouped(graphs, grouped);
}

void VorlixWorkbench::Curves_L_Curves_R_setGroup()
{
    m_curveStore->regroupSplitPieces();
}

void VorlixWorkbench::autoGrouping_by_dashID(QString dash_ID)
{
    m_curveStore->groupByDashId(dash_ID);
}

void VorlixWorkbench::on_actionAuto_Grouping_triggered()
{
    m_curveStore->autoGroup();
}

void VorlixWorkbench::setGroupAll()
{
    // Does the same as the Auto Grouping action, so a change to autoGroup reaches both.
    m_curveStore->autoGroup();
}

void VorlixWorkbench::synchronizeGroupMap()
{
    m_curveStore->dropStaleGroupEntries();
}

QList<QCPGraph*>* VorlixWorkbench::getGroupedGraphs_byGroupId(int groupId)
{
    return m_curveStore->groupMembers(groupId);
}

QList<QCPGraph*> VorlixWorkbench::getGroupedGraphs_byGroupId_obj(int groupId)
{
    // Unlike the pointer form above, this one returns the list by value and in plot order, so use
    // it where the order of the curves matters.
    return m_curveStore->groupMembersInPlotOrder(groupId);
}

QList<QCPGraph*>* VorlixWorkbench::getGroupedGraphs(QCPGraph* graph)
{
    return m_curveStore->groupOf(graph);
}

QList<QCPGraph*> VorlixWorkbench::getGroupedGraphs_obj(QCPGraph* graph)
{
    // Starts from a curve instead of a group number, but makes the same choice as the form above:
    // by value, in plot order.
    return m_curveStore->groupOfInPlotOrder(graph);
}

QList<QCPGraph*> VorlixWorkbench::getGroupedGraphs_byGroupList(QList<QCPGraph*> graphList)
{
    return m_curveStore->groupsOf(graphList);
}

void VorlixWorkbench::on_actionSetting_triggered()
{
    m_curveStore->showGroupSettingWindow();
}

void VorlixWorkbench::printGroupMap(QMap<QCPGraph*, int> map)
{
    // The map is a by-value copy, so printing cannot alter the groups.
    CurveStore::printGroups(map);
}

// --- Working copies and cover ---

QCPGraph* VorlixWorkbench::copyGraph(QCPGraph* graph)
{
    return m_curveStore->workingCopy(graph);
}

QList<QCPGraph*>* VorlixWorkbench::copyGraphs(QList<QCPGraph*>* groupedGraphs)
{
    return m_curveStore->workingCopies(groupedGraphs);
}

void VorlixWorkbench::coverGraph(QCPGraph* graph1, QCPGraph* graph2)
{
    // Both curves have the same type, so swapped arguments compile; check cover for which one is
    // overwritten.
    m_curveStore->cover(graph1, graph2);
}

void VorlixWorkbench::coverGraphs(QList<QCPGraph*>* graphList1, QList<QCPGraph*>* graphList2)
{
    // Neither the list pointers nor their lengths are compared or tested here before they reach
    // the store.
    m_curveStore->cover(graphList1, graphList2);
}

// --- Clone and dash-id exchange ---

void VorlixWorkbench::duplicate_a_Graph_from_contextMenu()
{
    m_curveStore->cloneContextMenuCurve();
}

void VorlixWorkbench::showSwitchGraphDialog()
{
    m_curveStore->exchangeDashIds();
}

// --- Protection ---

void VorlixWorkbench::setProtectedOperation(QCPGraph* curve)
{
    m_curveStore->protect(curve);
}

void VorlixWorkbench::setUnProtectedOperation(QCPGraph* curve)
{
    m_curveStore->unprotect(curve);
}

void VorlixWorkbench::setCurveProtected(QCPGraph* curve)
{
    // Reaches setProtected, while setProtectedOperation above reaches protect; they are different
    // store calls despite the similar names.
    m_curveStore->setProtected(curve);
}

void VorlixWorkbench::setCurveUnProtected(QCPGraph* curve)
{
    m_curveStore->setUnprotected(curve);
}

void VorlixWorkbench::setLegendClickedCurveProtected()
{
    m_curveStore->protectLegendClickedCurve();
}

void VorlixWorkbench::setSelectedCurveProtected()
{
    // Works on the selection, whereas the slot above works on the curve last clicked in the
    // legend; the two need not be the same curve.
    m_curveStore->protectSelectedCurves();
}

void VorlixWorkbench::setLegendClickedCurveUnProtected()
{
    m_curveStore->unprotectLegendClickedCurve();
}

void VorlixWorkbench::setSelectedCurveUnProtected()
{
    m_curveStore->unprotectSelectedCurves();
}

void VorlixWorkbench::toggleProtection() {}
