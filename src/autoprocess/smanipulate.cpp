#include "autoprocess/smanipulate.h"

#include "app/vorlixworkbench.h"
#include "platform/workingspace.h"

SManipulate::SManipulate(VorlixWorkbench* mainWindow, int manipulateId, QWidget* parent)
    : QWidget(parent), manipulate_id(manipulateId), m_vorlix(mainWindow)
{
    if (m_vorlix)
        connect(m_vorlix, &VorlixWorkbench::undoStack_full, this,
                &SManipulate::undoStackPointer_minus_one);
}

void SManipulate::undoStackPointer_minus_one()
{
    --undoStackPointer;
}

void SManipulate::saveCurrentCurvesStatus_toDummyFile()
{
    if (m_vorlix)
        m_vorlix->saveCurves(m_vorlix->getDummyPath() + WorkingSpace::stepFileName(manipulate_id));
}

void SManipulate::get_undoData_from_dummyFile(int id)
{
    if (m_vorlix)
        m_vorlix->get_undoData_from_dummyFile(WorkingSpace::stepFileName(id));
}
