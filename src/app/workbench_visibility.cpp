// Which curves are shown and selected, the legend's place, the curve
// information panel (CurveVisibility) and curve removal (CurveRemoval):
// these keep the names that the menus, the keys, the file readers and other
// windows call.
#include "app/vorlixworkbench.h"

#include "chart/curveremoval.h"
#include "chart/curvevisibility.h"

// CurveVisibility is handed out by reference and can be changed through it, although this method
// is const. It has to exist before this or a slot that forwards to it is called, since the pointer
// is not tested.
CurveVisibility& VorlixWorkbench::curveVisibility() const
{
    return *m_curveVisibility;
}

// --- Visibility and mirror ---

void VorlixWorkbench::setHiddenOperation(QCPGraph* curve)
{
    m_curveVisibility->setHiddenOperation(curve);
}

void VorlixWorkbench::setVisibleOperation(QCPGraph* curve)
{
    m_curveVisibility->setVisibleOperation(curve);
}

void VorlixWorkbench::showCurve(QCPGraph* curve)
{
    m_curveVisibility->showCurve(curve);
}

void VorlixWorkbench::setCurveVisible_forGraph(QCPGraph* graph)
{
    m_curveVisibility->setCurveVisible_forGraph(graph);
}

// Finding the curve by its name is left to CurveVisibility; nothing here tests whether such a
// curve exists.
void VorlixWorkbench::setCurveVisible_forGraphName(QString graphName)
{
    m_curveVisibility->setCurveVisible_forGraphName(graphName);
}

void VorlixWorkbench::setCurveHidden_forGraph(QCPGraph* graph)
{
    m_curveVisibility->setCurveHidden_forGraph(graph);
}

void VorlixWorkbench::setCurveHidden_forGraphName(QString graphName)
{
    m_curveVisibility->setCurveHidden_forGraphName(graphName);
}

void VorlixWorkbench::setLegendClickedCurveVisible()
{
    m_curveVisibility->setLegendClickedCurveVisible();
}

void VorlixWorkbench::setLegendClickedCurveHidden()
{
    m_curveVisibility->setLegendClickedCurveHidden();
}

void VorlixWorkbench::setCurveVisible()
{
    m_curveVisibility->setCurveVisible();
}

void VorlixWorkbench::setCurveHidden()
{
    m_curveVisibility->setCurveHidden();
}

void VorlixWorkbench::showSelectedCurveVisible_hideOther()
{
    m_curveVisibility->showSelectedCurveVisible_hideOther();
}

void VorlixWorkbench::setElementCurveVisible()
{
    m_curveVisibility->setElementCurveVisible();
}

void VorlixWorkbench::setElementCurveHidden()
{
    m_curveVisibility->setElementCurveHidden();
}

void VorlixWorkbench::show_AllCurve()
{
    m_curveVisibility->show_AllCurve();
}

void VorlixWorkbench::hide_AllCurve()
{
    m_curveVisibility->hide_AllCurve();
}

void VorlixWorkbench::show_CurveSeries(QString CurveName)
{
    m_curveVisibility->show_CurveSeries(CurveName);
}

void VorlixWorkbench::show_CurveSeries_only(QString CurveName)
{
    m_curveVisibility->show_CurveSeries_only(CurveName);
}

// A null pointer does nothing here, so the chart stays as it is, while an empty list is still
// passed on. Of these three overloads, a call with empty braces takes this one, with a null
// pointer. The list is read through the pointer and stays the caller's.
void VorlixWorkbench::show_aBunchofCurves_only(QList<QCPGraph*>* a_bunch_of_curves)
{
    if (a_bunch_of_curves)
        m_curveVisibility->show_aBunchofCurves_only(*a_bunch_of_curves);
}

void VorlixWorkbench::show_aBunchofCurves_only(QList<QCPGraph*> a_bunch_of_curves)
{
    m_curveVisibility->show_aBunchofCurves_only(a_bunch_of_curves);
}

// The same name serves curves and curve names, so a connection by function pointer has to pick its
// overload with qOverload.
void VorlixWorkbench::show_aBunchofCurves_only(QStringList a_bunch_of_curves)
{
    m_curveVisibility->show_aBunchofCurves_only(a_bunch_of_curves);
}

void VorlixWorkbench::show_OneCurve_only(QString curveName)
{
    m_curveVisibility->show_OneCurve_only(curveName);
}

void VorlixWorkbench::show_TwoCurves_only(QString curve1, QString curve2)
{
    m_curveVisibility->show_TwoCurves_only(curve1, curve2);
}

// The answer holds flags without names or curves, so a caller can match them to its rows only by
// position, in the order that CurveVisibility gives them.
QList<bool> VorlixWorkbench::getLegendCurveVisibleStatus_forShowHideWindow()
{
    return m_curveVisibility->getLegendCurveVisibleStatus_forShowHideWindow();
}

QList<bool> VorlixWorkbench::getLegendCurveMirrorStatus_forMirrorWindow()
{
    return m_curveVisibility->getLegendCurveMirrorStatus_forMirrorWindow();
}

// This one takes the line to mirror at; the variants by name, by legend click and by selection
// below take none and leave it to CurveVisibility.
void VorlixWorkbench::setCurveMirror_forGraph(QCPGraph* graph, double mirrorLine)
{
    m_curveVisibility->setCurveMirror_forGraph(graph, mirrorLine);
}

void VorlixWorkbench::setCurveMirror_forGraphName(QString graphName)
{
    m_curveVisibility->setCurveMirror_forGraphName(graphName);
}

void VorlixWorkbench::setLegendClickedCurveMirror()
{
    m_curveVisibility->setLegendClickedCurveMirror();
}

void VorlixWorkbench::setSelectedCurveMirror()
{
    m_curveVisibility->setSelectedCurveMirror();
}

// --- Selection ---

void VorlixWorkbench::setGraphSelected_byLegendItemStatus()
{
    m_curveVisibility->setGraphSelected_byLegendItemStatus();
}

void VorlixWorkbench::select_Curve_And_Item(QCPGraph* graph, bool setSelect)
{
    m_curveVisibility->select_Curve_And_Item(graph, setSelect);
}

// A literal 0 as the first argument picks this overload and means index 0, not a null curve;
// nullptr picks the one above.
void VorlixWorkbench::select_Curve_And_Item(int index, bool setSelect)
{
    m_curveVisibility->select_Curve_And_Item(index, setSelect);
}

void VorlixWorkbench::select_singleCurve_And_singleItem(QCPGraph* graph, bool setSelect)
{
    m_curveVisibility->select_singleCurve_And_singleItem(graph, setSelect);
}

bool VorlixWorkbench::setCurveSelected(QCPGraph* curve, bool selected)
{
    return m_curveVisibility->setCurveSelected(curve, selected);
}

void VorlixWorkbench::setGraphsSelected(QList<QCPGraph*> graphs, bool selected)
{
    m_curveVisibility->setGraphsSelected(graphs, selected);
}

bool VorlixWorkbench::setGraphSelected(QString curveName)
{
    return m_curveVisibility->setGraphSelected(curveName);
}

// The curve is returned so that a caller can go on with it.
// WorkbenchAlignmentHost::alignAtomicUnitsByPanel() tests it for null before it merges, so a
// search without a match has to be reported as null.
QCPGraph* VorlixWorkbench::select_a_Curve_Contains(QString curveNameBase)
{
    return m_curveVisibility->select_a_Curve_Contains(curveNameBase);
}

void VorlixWorkbench::deSelect_all_Curve_Contains(QString curveNameBase)
{
    m_curveVisibility->deSelect_all_Curve_Contains(curveNameBase);
}

QCPGraph* VorlixWorkbench::getSelectedFirstCurve()
{
    return m_curveVisibility->getSelectedFirstCurve();
}

bool VorlixWorkbench::isY2CurveInSelectedGroup()
{
    return m_curveVisibility->isY2CurveInSelectedGroup();
}

void VorlixWorkbench::selectionChanged()
{
    m_curveVisibility->selectionChanged();
}

// The three parameters are those of QCustomPlot's legend click signals; only the item is used
// here. It is null when the click hit the legend but none of its items, and it is passed on like
// that.
void VorlixWorkbench::legendSelectionChanged(QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent*)
{
    m_curveVisibility->legendSelectionChanged(item);
}

void VorlixWorkbench::groupSetSelected(QCPAbstractLegendItem* clickedItem, bool selected)
{
    m_curveVisibility->groupSetSelected(clickedItem, selected);
}

void VorlixWorkbench::dataCurves_setSelect_all()
{
    m_curveVisibility->dataCurves_setSelect_all();
}

// WorkbenchAlignmentHost calls this before it builds a selection of its own for setGroup(), so a
// curve left selected here could slip into the new group.
void VorlixWorkbench::deSelectAll()
{
    m_curveVisibility->deSelectAll();
}

void VorlixWorkbench::deSelectAllSelectedGraphs()
{
    m_curveVisibility->deSelectAllSelectedGraphs();
}

void VorlixWorkbench::keyBoardSelect_Curve(int direction)
{
    m_curveVisibility->keyBoardSelect_Curve(direction);
}

bool VorlixWorkbench::keyBoardSelect_BoundaryChecking_OK(int selectionPos)
{
    return m_curveVisibility->keyBoardSelect_BoundaryChecking_OK(selectionPos);
}

int VorlixWorkbench::getCurrentGraphIndex(QCPGraph* currentGraph)
{
    return m_curveVisibility->getCurrentGraphIndex(currentGraph);
}

// Both arguments are plain indices, the current curve first and the next one second. Swapped ones
// would still compile, here and in groupChangeChecking_True().
void VorlixWorkbench::setSelection(int currentGraphIndex, int nextGraphIndex)
{
    m_curveVisibility->setSelection(currentGraphIndex, nextGraphIndex);
}

bool VorlixWorkbench::groupChangeChecking_True(int currentGraphIndex, int nextGraphIndex)
{
    return m_curveVisibility->groupChangeChecking_True(currentGraphIndex, nextGraphIndex);
}

void VorlixWorkbench::selectLastGraphGroup()
{
    m_curveVisibility->selectLastGraphGroup();
}

void VorlixWorkbench::add_selectedGraphs_to_offsetManager()
{
    m_curveVisibility->add_selectedGraphs_to_offsetManager();
}

// --- The legend's place ---

void VorlixWorkbench::setLegendTopLeft(QPointF pos)
{
    m_curveVisibility->setLegendTopLeft(pos);
}

void VorlixWorkbench::setLegendTopRight(QPointF pos)
{
    m_curveVisibility->setLegendTopRight(pos);
}

void VorlixWorkbench::resetLegendLocation()
{
    m_curveVisibility->resetLegendLocation();
}

void VorlixWorkbench::resetLegendLocation_ifItDisappear()
{
    m_curveVisibility->resetLegendLocation_ifItDisappear();
}

void VorlixWorkbench::grabLegend_backToCustomplot()
{
    m_curveVisibility->grabLegend_backToCustomplot();
}

void VorlixWorkbench::resetLegendLocation_toShowLegendBottom()
{
    m_curveVisibility->resetLegendLocation_toShowLegendBottom();
}

// --- Curve information panel ---

void VorlixWorkbench::getCurveInfo(QCPGraph* graph)
{
    m_curveVisibility->getCurveInfo(graph);
}

// With one overload for curves and one for tracers, a bare nullptr is ambiguous and does not
// compile; a null argument needs its type.
void VorlixWorkbench::getCurveInfo(QCPItemTracer* mPointRed)
{
    m_curveVisibility->getCurveInfo(mPointRed);
}

void VorlixWorkbench::getCurveInfo()
{
    m_curveVisibility->getCurveInfo();
}

void VorlixWorkbench::displayCurveAverage()
{
    m_curveVisibility->displayCurveAverage();
}

void VorlixWorkbench::displayCurveAverage(QCPGraph* curve)
{
    m_curveVisibility->displayCurveAverage(curve);
}

// --- Curve removal ---

void VorlixWorkbench::removeSelectedGraph()
{
    m_curveRemoval->removeSelected();
}

// The name follows Qt's on_object_signal pattern, by which slots are found for the objects of a
// form at run time. A rename can break such a link without an error from the compiler.
void VorlixWorkbench::on_actionRemove_selected_triggered()
{
    m_curveRemoval->removeSelected();
}

// The Delete key goes to a removal of its own, removeSelectedItems(), where the menu action and
// removeSelectedGraph() share removeSelected(). The key and the menu therefore need not remove the
// same things.
void VorlixWorkbench::on_Key_Delete_pressed()
{
    m_curveRemoval->removeSelectedItems();
}

void VorlixWorkbench::on_actionRemove_ALL_triggered()
{
    m_curveRemoval->removeAll();
}

// The action above stops at removeAll(), while this one goes to the separate removeEverything(),
// so the two menu entries are not interchangeable.
void VorlixWorkbench::on_actionRemove_ALL_CurveLabelReference_triggered()
{
    m_curveRemoval->removeEverything();
}

void VorlixWorkbench::removeHiddenGraphs()
{
    m_curveRemoval->removeHidden();
}
