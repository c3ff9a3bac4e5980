#include "app/startup.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "analysis/toolwindowplacement.h"
#include "analysis/toolwindowplacer.h"
#include "app/aboutpage.h"
#include "app/vorlixworkbench.h"

namespace {
// Over the middle of the main window, but below its menu and tool bars, whose
// buttons stay free; inside the screen.
void placeAboutPage(VorlixWorkbench& window)
{
    AboutPage* page = window.aboutPage;
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!page || !screen)
        return;
    page->adjustSize();
    // The page gets a frame like the main window's.
    const QSize frame = page->size() + window.frameGeometry().size() - window.size();
    const QRect main = window.frameGeometry();
    QPoint at(main.center().x() - frame.width() / 2, main.center().y() - frame.height() / 2);
    at.setY(std::max(at.y(), ToolWindowPlacer::barsBottom(&window) + ToolWindowPlacement::gap));
    page->move(ToolWindowPlacement::inside(at, frame, screen->availableGeometry()));
}
} // namespace

void showMainWindowAtStart(VorlixWorkbench& window)
{
    window.show();
    if (!window.isAboutPageHasShown()) {
        placeAboutPage(window);
        window.showAboutPage();
    }
}
