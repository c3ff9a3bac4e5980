#include "analysis/toolwindowplacer.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "analysis/toolwindowplacement.h"

namespace ToolWindowPlacer {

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

void placeNew(QWidget* window, const QWidget* mainWindow)
{
    if (!window || !mainWindow || window->testAttribute(Qt::WA_Moved))
        return;
    const QWidget* main = mainWindow->window();
    QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // A window not shown yet has no frame: it will get one like the main
    // window's, and the window system puts the window itself at the place
    // asked for, with the frame around it.
    QRect frame = window->frameGeometry();
    QPoint inner(0, 0);
    if (frame == window->geometry()) {
        const QRect mainFrame = main->frameGeometry(), mainInner = main->geometry();
        inner = mainInner.topLeft() - mainFrame.topLeft();
        frame.setSize(frame.size() + mainFrame.size() - mainInner.size());
    }
    window->move(ToolWindowPlacement::topLeft(main->frameGeometry(), barsBottom(main), frame.size(),
                                              screen->availableGeometry()) +
                 inner);
}

} // namespace ToolWindowPlacer
