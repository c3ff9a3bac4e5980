#include "autoprocess/sautoprocesser.h"

#include <QCloseEvent>

#include "app/vorlixworkbench.h"

SAutoProcesser::SAutoProcesser(VorlixWorkbench* vorlix, int autoProcessId, QStringList names)
    : QWidget(vorlix, Qt::Window), autoProcess_id(autoProcessId), curveNames(std::move(names))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Auto-Process Helper"));
}

void SAutoProcesser::Vorlix_Renewed_LegendNameList(QStringList nameList)
{
    curveNames = nameList;
}

void SAutoProcesser::changeWindowStaysOnTopFlag(QString) {}

void SAutoProcesser::setVorlix_BeforeDone_State(int manipulate_id, int autoProcess_id,
                                                int undoStackPointer)
{
    if (autoProcess_id != this->autoProcess_id)
        return;
    lastBeforeDoneManipulateId = manipulate_id;
    lastUndoStackPointer = undoStackPointer;
}

void SAutoProcesser::setVorlix_Done_Message(int manipulate_id, int autoProcess_id,
                                            QString doneMessage)
{
    if (autoProcess_id != this->autoProcess_id)
        return;
    lastDoneManipulateId = manipulate_id;
    lastDoneMessage = doneMessage;
}

void SAutoProcesser::closeEvent(QCloseEvent* event)
{
    emit sAutoProcesserClosed(autoProcess_id);
    QWidget::closeEvent(event);
}

QString SAutoProcesser::getSrcCurveId_byActionId(int actionId) const
{
    const auto step = stepSourceNames.constFind(actionId);
    if (step == stepSourceNames.constEnd())
        return QStringLiteral("N/A");
    return step->mid(step->lastIndexOf(QLatin1Char('-')) + 1);
}
