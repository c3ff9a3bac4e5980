#include "rework/reworkcontroller.h"

#include "app/vorlixworkbench.h"

ReworkController::ReworkController(QWidget* mainWindow, QString name, QWidget* parent)
    : QWidget(parent), controllerName(std::move(name)),
      m_vorlix(qobject_cast<VorlixWorkbench*>(mainWindow))
{
    if (m_vorlix)
        connect(m_vorlix, &VorlixWorkbench::undoStack_full, this,
                &ReworkController::undoStamp_minus_one);
}

void ReworkController::undoStamp_minus_one()
{
    --undoStamp;
}

void ReworkController::set_undoStamp(int stamp)
{
    undoStamp = stamp;
}

void ReworkController::mousePressEvent(QMouseEvent* event)
{
    if (m_vorlix)
        m_vorlix->replotCurves(undoStamp);
    emit getFocus(controllerName);
    QWidget::mousePressEvent(event);
}
