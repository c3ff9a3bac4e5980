#include "rework/reworkwindow.h"

#include <QCloseEvent>

#include "analysis/toolwindowplacer.h"
#include "app/vorlixworkbench.h"

ReworkWindow::ReworkWindow(QWidget* mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window), m_vorlix(qobject_cast<VorlixWorkbench*>(mainWindow))
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (!m_vorlix)
        return;
    undoStamp = m_vorlix->snapshot(QStringLiteral("Rework Window | before Opening Rework Window"));
    connect(m_vorlix, &VorlixWorkbench::undoStack_full, this, &ReworkWindow::undoStamp_minus_one);
}

void ReworkWindow::undoStamp_minus_one()
{
    --undoStamp;
}

void ReworkWindow::set_undoStamp(int stamp)
{
    undoStamp = stamp;
}

void ReworkWindow::closeEvent(QCloseEvent* event)
{
    if (m_vorlix)
        m_vorlix->get_undoData_from_dummyFile(QStringLiteral("undo_temp.txt"));
    emit reworkWindow_closed();
    event->accept();
}

void ReworkWindow::showEvent(QShowEvent* event)
{
    ToolWindowPlacer::placeNew(this, m_vorlix);
    QWidget::showEvent(event);
}
