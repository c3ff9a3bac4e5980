#include "analysis/toolwindowplacer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "analysis/toolwindowplacement.h"

namespace ToolWindowPlacer {

namespace {

const char* const keeperName = "tessalineInsideKeeper";

QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The window's frame on the desktop, and where its inside lies within it. A
// window not shown yet has no frame: it will get one like the main
// window's, and the window system puts the window itself at the place asked
// for, with the frame around it.
QRect outerFrame(const QWidget* window, const QWidget* main, QPoint* inner)
{
    QRect frame = window->frameGeometry();
    *inner = QPoint(0, 0);
    if (frame == window->geometry() && main && main->frameGeometry() != main->geometry()) {
        const QRect mainFrame = main->frameGeometry(), mainInner = main->geometry();
        *inner = mainInner.topLeft() - mainFrame.topLeft();
        frame.setSize(frame.size() + mainFrame.size() - mainInner.size());
    }
    return frame;
}

void moveInside(QWidget* window, const QWidget* main)
{
    QScreen* screen = screenOf(window);
    if (!screen || !window->isWindow() || window->isMaximized() || window->isFullScreen())
        return;
    // A shown window whose frame the program does not know (yet) stands
    // with its frame where it was moved to: its position is the frame's,
    // its size the main window's frame around it.
    QPoint inner;
    const QRect frame = outerFrame(window, main, &inner);
    const QPoint at =
        ToolWindowPlacement::inside(frame.topLeft(), frame.size(), screen->availableGeometry());
    if (at != frame.topLeft())
        window->move(at);
}

// Watches one window: a resize (it grew) and the frame the window system
// gives it after it is shown (its first move) bring it back inside.
class InsideKeeper : public QObject
{
public:
    InsideKeeper(QWidget* window, const QWidget* main) : QObject(window), m_main(main)
    {
        setObjectName(QLatin1String(keeperName));
        window->installEventFilter(this);
        // Installed while the window is being shown (from its showEvent):
        // that showing is followed as the later ones are.
        if (window->isVisible()) {
            m_framePending = true;
            check(window);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || watched != parent())
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_framePending = true;
            check(window);
            break;
        case QEvent::Move:
            if (m_framePending) {
                m_framePending = false;
                check(window);
            }
            break;
        case QEvent::Resize:
            if (window->isVisible())
                check(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // After the event: the window's size and frame are those it shows.
    void check(QWidget* window)
    {
        QPointer<QWidget> guarded(window);
        QPointer<const QWidget> main(m_main);
        QTimer::singleShot(0, this, [guarded, main] {
            if (guarded && guarded->isVisible())
                moveInside(guarded, main);
        });
    }

    QPointer<const QWidget> m_main;
    bool m_framePending = false;
};

} // namespace

int barsBottom(const QWidget* mainWindow)
{
    int bottom = mainWindow->mapToGlobal(QPoint(0, 0)).y();
    const auto below = [&](const QWidget* bar) {
        if (bar && bar->isVisibleTo(mainWindow))
            bottom = std::max(bottom, bar->mapToGlobal(QPoint(0, bar->height())).y());
    };
    if (const auto* main = qobject_cast<const QMainWindow*>(mainWindow))
        below(main->menuWidget());
    for (const QToolBar* bar :
         mainWindow->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        below(bar);
    return bottom;
}

void keepInside(QWidget* window, const QWidget* mainWindow)
{
    if (!window ||
        window->findChild<QObject*>(QLatin1String(keeperName), Qt::FindDirectChildrenOnly))
        return;
    new InsideKeeper(window, mainWindow ? mainWindow->window() : nullptr);
}

void placeNew(QWidget* window, const QWidget* mainWindow)
{
    if (!window || !mainWindow)
        return;
    const QWidget* main = mainWindow->window();
    keepInside(window, main);
    if (window->testAttribute(Qt::WA_Moved))
        return;
    QScreen* screen = screenOf(main);
    if (!screen)
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QPoint inner;
    const QRect frame = outerFrame(window, main, &inner);
    window->move(ToolWindowPlacement::topLeft(main->frameGeometry(), barsBottom(main), frame.size(),
                                              screen->availableGeometry()) +
                 inner);
}

void restack(QWidget* window, const QString& status)
{
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    if (status == QLatin1String("Opening"))
        flags = (flags & ~Qt::WindowStaysOnTopHint) | Qt::WindowStaysOnBottomHint;
    else if (status == QLatin1String("Closing"))
        flags = (flags & ~Qt::WindowStaysOnBottomHint) | Qt::WindowStaysOnTopHint;
    else
        return;
    if (flags == window->windowFlags())
        return;
    // Changing the flags hides the window and forgets where it stood.
    const bool wasVisible = window->isVisible();
    const QPoint at = window->pos();
    window->setWindowFlags(flags);
    window->move(at);
    if (wasVisible)
        window->show();
}

} // namespace ToolWindowPlacer
