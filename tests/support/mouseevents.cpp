/*
 * Builds mouse and wheel events by hand and delivers them synchronously, so each handler has run
 * before the next event is made. Drags and clicks are sequences of single events sent to the same
 * widget.
 */
#include "support/mouseevents.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

void dragThrough(QWidget* target, const QVector<QPoint>& path, Qt::MouseButton button)
{
    if (path.isEmpty())
        return;
    sendMouse(target, QEvent::MouseButtonPress, path.first(), button, button);
    // Starts at 1 because the press already used the first point; a move reports no changed
    // button, just the one held.
    for (int i = 1; i < path.size(); ++i)
        sendMouse(target, QEvent::MouseMove, path[i], Qt::NoButton, button);
    sendMouse(target, QEvent::MouseButtonRelease, path.last(), button, Qt::NoButton);
}

void drag(QWidget* target, QPoint from, QPoint to, int steps, Qt::MouseButton button)
{
    QVector<QPoint> path{from};
    // Multiplying before dividing makes the last step land exactly on the end: 0 to 10 in 4 steps
    // gives 3, 5, 8, 10, as QPoint division rounds. With no steps, it presses and releases at the
    // start.
    for (int i = 1; i <= steps; ++i)
        path.append(from + (to - from) * i / steps);
    dragThrough(target, path, button);
}

void clickAt(QWidget* target, QPoint pos, Qt::MouseButton button)
{
    sendMouse(target, QEvent::MouseButtonPress, pos, button, button);
    sendMouse(target, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void doubleClickAt(QWidget* target, QPoint pos)
{
    clickAt(target, pos);
    // The second press arrives as a double click event in place of an ordinary press.
    sendMouse(target, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void wheel(QWidget* target, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}
