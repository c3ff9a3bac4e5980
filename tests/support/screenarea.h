#pragma once

#include <QEventLoop>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

// The offscreen platform has one screen of 800 x 600 pixels. A test of
// window sizes gives it the size of a desktop for as long as a ScreenArea
// lives, through the entry by which a platform reports a changed screen.
// That entry belongs to Qt's platform interface, whose headers are not
// installed here: it is declared as Qt 5.15 exports it.
class QWindowSystemInterface
{
public:
    static void handleScreenGeometryChange(QScreen* screen, const QRect& newGeometry,
                                           const QRect& newAvailableGeometry);
    static bool
    flushWindowSystemEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
};

class ScreenArea
{
public:
    // The primary screen as `geometry`, of which `available` is left to
    // windows (the rest taken by panels).
    ScreenArea(const QRect& geometry, const QRect& available)
        : m_screen(QGuiApplication::primaryScreen()), m_geometry(m_screen->geometry()),
          m_available(m_screen->availableGeometry())
    {
        set(geometry, available);
    }
    ~ScreenArea() { set(m_geometry, m_available); }
    ScreenArea(const ScreenArea&) = delete;
    ScreenArea& operator=(const ScreenArea&) = delete;

private:
    void set(const QRect& geometry, const QRect& available)
    {
        QWindowSystemInterface::handleScreenGeometryChange(m_screen, geometry, available);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QScreen* m_screen;
    QRect m_geometry;
    QRect m_available;
};
