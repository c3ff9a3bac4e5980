// Split and merge: forwarders to SplitMerge (src/rework/splitmerge.h); the
// lookups of pieces beside a split line go to the curve operations.
#include "app/vorlixworkbench.h"

#include "chart/curveoperations.h"
#include "interaction/interactionstate.h"
#include "rework/splitmerge.h"

// Keeps the window's split and merge methods as thin entries: the work is done by SplitMerge, and
// the piece lookups go to the curve operations. Methods that receive curves pass them on, while
// the button and menu slots pass none and leave the choice to SplitMerge. Both member pointers are
// used unchecked, so the two objects must exist before a slot or caller gets here. The one setting
// changed here directly is the discard-overlapped flag in the interaction state.
SplitMerge& VorlixWorkbench::splitMerge() const { return *m_splitMerge; }

// --- Split ---

void VorlixWorkbench::curveSplit(QCPGraph* graph) { m_splitMerge->splitAtRedPoint(graph); }
void VorlixWorkbench::on_pushButton_curve_split_clicked() { m_splitMerge->splitSelectedAtRedPoint(); }
bool VorlixWorkbench::isSplitLineOverlapped(QCPGraph* graph) { return m_splitMerge->isCutBySplitLine(graph); }
void VorlixWorkbench::on_actionSplit_selected_triggered() { m_splitMerge->splitSelectedAtSplitLine(); }

void VorlixWorkbench::splitGroupGraph_by_line(QCPGraph* graph, double line_x)
{
    m_splitMerge->splitGroupAt(graph, line_x);
}

void VorlixWorkbench::splitGroupGraph_by_point(QCPGraph* graph, QCPGraphData point)
{
    // Just the key travels on: for a point (120, 3.5) the cut is requested at x = 120 and the
    // value is dropped.
    m_splitMerge->splitGroupAt(graph, point.key);
}

void VorlixWorkbench::splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point)
{
    // Also reduced to the key, but sent to splitAloneAt(), so the caller decides between group and
    // single curve by the method it picks.
    m_splitMerge->splitAloneAt(graph, point.key);
}

void VorlixWorkbench::select_and_splitCurve(QString curveName, double splitLine_pos)
{
    m_splitMerge->splitNamedAt(curveName, splitLine_pos);
}

void VorlixWorkbench::Si_Split(QCPGraph* Si_Curve, double startLine)
{
    m_splitMerge->splitSilicon(Si_Curve, startLine);
}

QCPGraph* VorlixWorkbench::getSegment_NextTo_SplitLine(QString curveName, QCPGraph* splitLine)
{
    // Both overloads end in pieceBeside(), which takes the line either as a graph or as an x
    // position.
    return m_curveOperations->pieceBeside(curveName, splitLine);
}

QCPGraph* VorlixWorkbench::getSegment_NextTo_SplitLine(QString curveName, double splitLine_pos)
{
    return m_curveOperations->pieceBeside(curveName, splitLine_pos);
}

QCPGraph* VorlixWorkbench::findGraph_bySplitLine_Overlapped(QString curveName,
                                                            double splitLine_pos)
{
    return m_curveOperations->pieceCutBy(curveName, splitLine_pos);
}

int VorlixWorkbench::get_CutPointIndex(QString curveName, double splitLinePos)
{
    return m_curveOperations->cutIndex(curveName, splitLinePos);
}

// --- Merge ---

QCPGraph* VorlixWorkbench::curveMerge(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    return m_splitMerge->merge(graphMaster, graphSlave);
}

// Unlike the overload with two curves, this one names no curves and returns nothing, so a caller
// that needs the merged graph has to use the other.
void VorlixWorkbench::curveMerge() { m_splitMerge->mergeChainOfSelected(); }

QCPGraph* VorlixWorkbench::Alt_Merge(QCPGraph* curve_1, QCPGraph* curve_2)
{
    return m_splitMerge->mergeAlone(curve_1, curve_2);
}

void VorlixWorkbench::on_pushButton_curve_merge_clicked() { m_splitMerge->mergeSelectedPair(); }

void VorlixWorkbench::overlapped_operation(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    m_splitMerge->trimOverlap(graphMaster, graphSlave);
}

void VorlixWorkbench::reconnect_operation(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    m_splitMerge->reconnect(graphMaster, graphSlave);
}

// Runs the same merge as the button below; here the resulting string goes back to the caller,
// while the button drops it.
QString VorlixWorkbench::on_actionMerge_selected_2_triggered() { return m_splitMerge->mergeSelectedGroups(); }
void VorlixWorkbench::on_pushButton_Merge_curve_clicked() { m_splitMerge->mergeSelectedGroups(); }

QString VorlixWorkbench::doAutoProcess_ManipulateMerge(QCPGraph* graph)
{
    return m_splitMerge->mergePiecesOf(graph);
}

void VorlixWorkbench::merge_all_spllitedCurves() { m_splitMerge->mergeEachSplitCurve(); }
void VorlixWorkbench::on_actionMerge_ALL_2_triggered() { m_splitMerge->mergeAll(); }

void VorlixWorkbench::on_actionDiscard_Overlapped_toggled(bool checked)
{
    // Toggling just stores the choice; no curve is changed at this point.
    interaction()->discardOverlapped = checked;
}

void VorlixWorkbench::extendCurve_byShortCutKey_E() { m_splitMerge->extendToSplitLine(); }

QString VorlixWorkbench::doReplace_and_Merge(QCPGraph* inputCurve_1, QCPGraph* inputCurve_2)
{
    // The order of the two curves is passed on unchanged, as in the other two-curve methods here.
    return m_splitMerge->replaceAndMerge(inputCurve_1, inputCurve_2);
}
