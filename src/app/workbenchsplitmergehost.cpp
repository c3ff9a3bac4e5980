/*
 * Carries out the requests of split and merge on the main window, mostly by one forwarded call
 * each. The split line is the exception: its check box holds the shown state, and showing or
 * hiding the line also runs the slots that a user's click or edit would run. Curve pointers are
 * passed through without a null check.
 */
#include "app/workbenchsplitmergehost.h"

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/pointerinteraction.h"
#include "interaction/splitline.h"

void WorkbenchSplitMergeHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchSplitMergeHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchSplitMergeHost::statusMessage(const QString& text)
{
    m_vorlix.showStatusBarMsg(text, 3000);
}

void WorkbenchSplitMergeHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

void WorkbenchSplitMergeHost::deselectAll()
{
    m_vorlix.deSelectAll();
}

void WorkbenchSplitMergeHost::markSelected(QCPGraph* curve, bool selected)
{
    m_vorlix.setCurveSelected(curve, selected);
}

void WorkbenchSplitMergeHost::markSelectedWithGroup(QCPGraph* curve, bool selected)
{
    m_vorlix.select_Curve_And_Item(curve, selected);
}

void WorkbenchSplitMergeHost::followSelection()
{
    m_vorlix.selectionChanged();
}

QCPGraph* WorkbenchSplitMergeHost::legendClickedCurve()
{
    return m_vorlix.legendClickedGraph;
}

void WorkbenchSplitMergeHost::setLegendClickedCurve(QCPGraph* curve)
{
    m_vorlix.legendClickedGraph = curve;
}

void WorkbenchSplitMergeHost::showCurveInfo(QCPGraph* curve)
{
    m_vorlix.getCurveInfo(curve);
}

void WorkbenchSplitMergeHost::showClickedCurveInfo()
{
    // Calls the overload that takes no curve, so the workbench decides which curve is described,
    // not the caller.
    m_vorlix.getCurveInfo();
}

void WorkbenchSplitMergeHost::placeLegendBack()
{
    m_vorlix.grabLegend_backToCustomplot();
}

double WorkbenchSplitMergeHost::keySpan(QCPGraph* curve)
{
    return m_vorlix.getCurveLength(curve);
}

double WorkbenchSplitMergeHost::keyMagnification(QCPGraph* curve)
{
    return m_vorlix.getMagnify_X(curve);
}

void WorkbenchSplitMergeHost::renewHeightRecord(QCPGraph* curve)
{
    m_vorlix.setCurveHeightMap(curve, true);
}

void WorkbenchSplitMergeHost::forgetRecords(QCPGraph* curve)
{
    m_vorlix.clearCurveQMaps(curve);
}

bool WorkbenchSplitMergeHost::splitLineShown()
{
    // The check box is the record of whether the line is shown, which is why showSplitLineAt and
    // hideSplitLine update it as well.
    return m_vorlix.ui->checkBox_LinePos->isChecked();
}

void WorkbenchSplitMergeHost::showSplitLineAt(double x)
{
    // setChecked does not emit clicked, so the slot has to be called by hand after it.
    m_vorlix.ui->checkBox_LinePos->setChecked(true);
    m_vorlix.on_checkBox_LinePos_clicked(true);
    // The field must hold x before the slot for finished editing runs. That slot is called
    // directly because editingFinished comes from the user's Return or loss of focus.
    m_vorlix.pointerInteraction().splitLine().writeField(x);
    m_vorlix.on_lineEdit_Xaxis_Pos_editingFinished();
}

void WorkbenchSplitMergeHost::hideSplitLine()
{
    m_vorlix.ui->checkBox_LinePos->setChecked(false);
    // Called by hand for the same reason as in showSplitLineAt: unchecking in code emits no
    // clicked signal.
    m_vorlix.on_checkBox_LinePos_clicked(false);
}

QCPItemTracer* WorkbenchSplitMergeHost::redPoint()
{
    return m_vorlix.mPointTracer;
}

void WorkbenchSplitMergeHost::placeRedPointAtSplitLine()
{
    // Runs the button's slot directly, so it works even while the button is disabled.
    m_vorlix.on_pushButton_Get_point_clicked();
}
