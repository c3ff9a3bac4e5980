/*
 * Connects a step row to the rework tools: a static entry point builds an adapter around the row,
 * hands it over with a copy of the step, and the tools then call back through the StepReworkRow
 * overrides. Those overrides keep no state of their own and forward to the row or its helper. Both
 * are held by QPointer, so a call that comes after one is deleted does nothing or returns false or
 * zero.
 */
#include "autoprocess/smanipulatereworkrow.h"

#include "app/vorlixworkbench.h"
#include "autoprocess/autoprocesshost.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "rework/reworkwindow.h"

SManipulateReworkRow::SManipulateReworkRow(SManipulate* row, SAutoProcesser* helper,
                                           QObject* parent)
    : QObject(parent), m_row(row), m_helper(helper)
{
}

void SManipulateReworkRow::rework(SManipulate* row, SAutoProcesser* helper, AutoProcessHost* host)
{
    // Without a host, or when its main window is not a VorlixWorkbench, the cast leaves null and
    // Rwk does nothing.
    auto* vorlix = host ? qobject_cast<VorlixWorkbench*>(host->mainWindow()) : nullptr;
    if (!row || !vorlix)
        return;
    // Lives with the row while the window is open, so that its ends reach it.
    auto* adapter = new SManipulateReworkRow(row, helper, row);
    ReworkWindow* window = StepRework::rework(vorlix->reworkHost(), stepOf(row), adapter);
    // The adapter goes when the window is destroyed, or earlier with the row, its parent. With no
    // window there is no destroyed signal to wait for, so it is deleted at once.
    if (window)
        connect(window, &QObject::destroyed, adapter, &QObject::deleteLater);
    else
        delete adapter;
}

// The row must not be null; rework() checks that before calling.
StepRework::Step SManipulateReworkRow::stepOf(SManipulate* row)
{
    StepRework::Step step;
    step.id = row->getID();
    step.source = row->getManipulate_SrcCurve();
    step.process = row->getManipulate_Process();
    step.destination = row->getManipulate_DesCurve();
    return step;
}

QObject* SManipulateReworkRow::rowObject()
{
    return this;
}

void SManipulateReworkRow::uncheckFilterBox()
{
    if (m_row)
        m_row->set_filterChecked(false);
}

void SManipulateReworkRow::setRowFocus(bool focus)
{
    if (m_row)
        m_row->setFocus(focus);
}

void SManipulateReworkRow::showDoneIcon()
{
    if (m_row)
        m_row->showDoneIcon();
}

void SManipulateReworkRow::setUndoPointer(int undoStamp)
{
    if (m_row)
        m_row->undoStackPointer = undoStamp;
}

void SManipulateReworkRow::loadStepSnapshot()
{
    if (m_row)
        m_row->get_undoData_from_dummyFile(-1);
}

void SManipulateReworkRow::saveStepSnapshot()
{
    if (m_row)
        m_row->saveCurrentCurvesStatus_toDummyFile();
}

bool SManipulateReworkRow::isSpecialProcess(const QString& process)
{
    return m_row && m_row->isSpecialProcess(process);
}

void SManipulateReworkRow::openSpecialReworkWindow(const QString& process)
{
    if (m_row)
        m_row->doSpecialReworkWindow(process);
}

void SManipulateReworkRow::playFollowingSteps()
{
    // The id is read at the time of the call, so a row renumbered through setID meanwhile
    // continues from its current place.
    if (m_helper && m_row)
        m_helper->do_manipulates_after_id(m_row->getID());
}

void SManipulateReworkRow::playFirstServiceStep()
{
    if (m_helper)
        m_helper->do_manipulate_atFirst88ActionId_andJumpOther88ActionId();
}

int SManipulateReworkRow::saveArrowDecision()
{
    // 2 and 0 are the values of Qt::Checked and Qt::Unchecked.
    return m_helper && m_helper->getSaveArrowDecision() ? 2 : 0;
}

bool SManipulateReworkRow::isDedupeChecked()
{
    return m_helper && m_helper->isDedupeChecked();
}

double SManipulateReworkRow::matchScoreThreshold()
{
    return m_helper ? m_helper->getMatchScoreThreshold() : 0.0;
}

void SManipulateReworkRow::passSaveArrowDecision(int state)
{
    if (m_row)
        m_row->passSaveArrowDecision_toAutoProcessor(state);
}
