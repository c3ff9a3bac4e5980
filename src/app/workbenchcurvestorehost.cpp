/*
 * Connects the curve store to the main window for redraws, dialogs, snapshots, selection and
 * legend news. Selection flags, notes and legend operations go through the window's
 * CurveVisibility, and the rest goes to the window directly. No curve is held here, so each answer
 * reflects the window at the time of the call.
 */
#include "app/workbenchcurvestorehost.h"

#include "app/vorlixworkbench.h"
#include "chart/curvevisibility.h"
#include "platform/workbenchsignals.h"

void WorkbenchCurveStoreHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchCurveStoreHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

QString WorkbenchCurveStoreHost::askText(const QString& title, const QString& prompt,
                                         const QString& proposal, bool* ok)
{
    return m_vorlix.showInputDialog(title, prompt, proposal, ok);
}

// Sets the flag through CurveVisibility and does not call selectionChanged or redraw here.
void WorkbenchCurveStoreHost::setSelectedFlag(QCPGraph* graph, bool selected)
{
    m_vorlix.curveVisibility().setGraphSelectedFlag(graph, selected);
}

void WorkbenchCurveStoreHost::deselectAll()
{
    m_vorlix.deSelectAll();
}

void WorkbenchCurveStoreHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

// Nothing here closes the edit by itself; the caller follows up with endCompoundEdit.
void WorkbenchCurveStoreHost::beginCompoundEdit(const QString& info)
{
    m_vorlix.snapshot_start(info);
}

void WorkbenchCurveStoreHost::endCompoundEdit()
{
    m_vorlix.snapshot_stop();
}

bool WorkbenchCurveStoreHost::isCustomerEdition() const
{
    return m_vorlix.userCharacter == cCustomer;
}

// Finds the source by name, not by pointer. The empty last argument means that no new name is
// given.
QCPGraph* WorkbenchCurveStoreHost::duplicateCurve(const QString& name)
{
    // Opaque black asks the copy for the source curve's own colour.
    return m_vorlix.duplicate_a_Graph_and_DrawOnCustomplot(name, QColor(0, 0, 0, 255), QString());
}

// The names are collected at the moment of emitting, so call this after the legend has changed,
// not before.
void WorkbenchCurveStoreHost::announceLegend()
{
    emit m_vorlix.workbenchSignals()->legendChangedSignal(m_vorlix.getLegendCurveNames());
}

QCPGraph* WorkbenchCurveStoreHost::legendClickedCurve()
{
    return m_vorlix.legendClickedGraph;
}

QString WorkbenchCurveStoreHost::contextMenuCurveName()
{
    return m_vorlix.contextMenuCurveName;
}

// The option is fixed to RenewCurveInfo, so callers of this interface cannot choose another
// follow-up to the operation.
void WorkbenchCurveStoreHost::runOnLegendClickedCurve(
    const QString& action, const std::function<void(QCPGraph*)>& operation)
{
    m_vorlix.curveVisibility().runOnLegendClickedCurve(action, operation,
                                                       CurveVisibility::RenewCurveInfo);
}

QString WorkbenchCurveStoreHost::selectedCurvesNote(const QString& action)
{
    return m_vorlix.curveVisibility().selectedCurvesNote(action);
}

void WorkbenchCurveStoreHost::showCurveInfo(QCPGraph* curve)
{
    m_vorlix.getCurveInfo(curve);
}

void WorkbenchCurveStoreHost::renewAxisLock()
{
    m_vorlix.autoSetLockState();
}
