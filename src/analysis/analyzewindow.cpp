#include "analysis/analyzewindow.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QScrollArea>

#include "app/vorlixworkbench.h"

AnalyzeWindow::AnalyzeWindow(VorlixWorkbench* vorlix, const QString& title,
                             const char* clearingSlot, Frame frame, CloseBehaviour behaviour)
    : QWidget(vorlix, Qt::Window), m_vorlix(vorlix), m_clearingSlot(clearingSlot)
{
    if (frame == ScrollFrame) {
        m_scrollArea = new QScrollArea(vorlix);
        m_scrollArea->setWindowFlags(Qt::Window);
        m_scrollArea->setWidgetResizable(true);
        m_scrollArea->setWidget(this);
    }
    QWidget* shown = this->frame();
    shown->setWindowTitle(title);
    shown->setAttribute(Qt::WA_DeleteOnClose, behaviour == DeleteOnClose);
    shown->installEventFilter(this);
    if (vorlix)
        connect(vorlix, SIGNAL(openSaveWarningDialogStatus(QString)), this,
                SLOT(changeWindowStaysOnTopFlag(QString)));
}

QWidget* AnalyzeWindow::frame() const
{
    if (m_scrollArea)
        return m_scrollArea;
    return const_cast<AnalyzeWindow*>(this);
}

void AnalyzeWindow::showFrame()
{
    frame()->show();
}

void AnalyzeWindow::loadJsonObject(QJsonObject settings)
{
    m_loadedSettings = settings;
}

void AnalyzeWindow::changeWindowStaysOnTopFlag(QString status)
{
    QWidget* shown = frame();
    const bool wasVisible = shown->isVisible();
    if (status == QLatin1String("Opening"))
        shown->setWindowFlags((shown->windowFlags() & ~Qt::WindowStaysOnTopHint) |
                              Qt::WindowStaysOnBottomHint);
    else if (status == QLatin1String("Closing"))
        shown->setWindowFlags((shown->windowFlags() & ~Qt::WindowStaysOnBottomHint) |
                              Qt::WindowStaysOnTopHint);
    else
        return;
    // Changing the flags hides a window; only a shown one comes back.
    if (wasVisible)
        shown->show();
}

void AnalyzeWindow::disconnectOpenSaveWarningDialogStatus()
{
    if (m_vorlix)
        disconnect(m_vorlix, SIGNAL(openSaveWarningDialogStatus(QString)), this,
                   SLOT(changeWindowStaysOnTopFlag(QString)));
}

bool AnalyzeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frame() && event->type() == QEvent::Close) {
        windowClosing();
        if (m_vorlix && m_clearingSlot)
            QMetaObject::invokeMethod(m_vorlix, m_clearingSlot, Qt::DirectConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void AnalyzeWindow::windowClosing() {}
