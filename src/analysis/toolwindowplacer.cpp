#include "analysis/toolwindowplacer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "analysis/toolwindowplacement.h"

namespace ToolWindowPlacer {

namespace {

const char* const keeperName = "tessalineInsideKeeper";
const char* const fitterName = "tessalineContentFitter";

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

// The room for a window's inside on its screen: the available area less
// the window's frame (the main window's, before it has one of its own).
QSize roomFor(const QWidget* window, const QWidget* main)
{
    QScreen* screen = screenOf(window);
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QPoint inner;
    const QRect frame = outerFrame(window, main, &inner);
    return screen->availableGeometry().size() - (frame.size() - window->size());
}

// Watches the content of one scrolling window: each layout pass of the
// content (a row added, a text that grew) fits the window to it.
class ContentFitter : public QObject
{
public:
    ContentFitter(QScrollArea* frame, const QWidget* main, QSize least)
        : QObject(frame), m_main(main), m_least(least)
    {
        setObjectName(QLatin1String(fitterName));
        if (frame->widget())
            frame->widget()->installEventFilter(this);
    }

    void fit()
    {
        auto* frame = static_cast<QScrollArea*>(parent());
        QWidget* content = frame->widget();
        if (!content || frame->isMaximized() || frame->isFullScreen())
            return;
        if (QLayout* layout = content->layout())
            layout->activate();
        const int edges = 2 * frame->frameWidth();
        const QSize whole =
            content->sizeHint().expandedTo(content->minimumSizeHint()) + QSize(edges, edges);
        const int bar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, frame);
        const QSize room = roomFor(frame, m_main);
        const ToolWindowPlacement::Scrolled need = ToolWindowPlacement::scrolled(whole, room, bar);
        // Across only when the screen is too narrow: a window as wide as its
        // content never shows a bar for the width the down bar takes.
        frame->setHorizontalScrollBarPolicy(need.scrollsAcross ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
        const QSize size =
            ToolWindowPlacement::scrolledSize(whole, m_least.expandedTo(frame->size()), room, bar);
        if (size != frame->size())
            frame->resize(size);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            fit();
        return false;
    }

private:
    QPointer<const QWidget> m_main;
    QSize m_least;
};

ContentFitter* fitterOf(const QWidget* frame)
{
    return frame ? frame->findChild<ContentFitter*>(QLatin1String(fitterName),
                                                    Qt::FindDirectChildrenOnly)
                 : nullptr;
}

} // namespace

void growWithContent(QScrollArea* frame, const QWidget* mainWindow, QSize least)
{
    if (!frame || !frame->widget())
        return;
    ContentFitter* fitter = fitterOf(frame);
    if (!fitter)
        fitter = new ContentFitter(frame, mainWindow ? mainWindow->window() : nullptr, least);
    fitter->fit();
}

void fitContent(QWidget* inside)
{
    if (ContentFitter* fitter = inside ? fitterOf(inside->window()) : nullptr)
        fitter->fit();
}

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
