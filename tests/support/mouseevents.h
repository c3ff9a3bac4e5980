#pragma once

#include <QEvent>
#include <QPoint>
#include <QVector>
#include <Qt>

class QWidget;

// Hand-made mouse and wheel events, one at a time: QTest's mouse moves send
// no move events in Qt 5.15, and the chart's drags react to each step.

void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A press at the first point, one move for each further point, and the
// release at the last.
void dragThrough(QWidget* target, const QVector<QPoint>& path, Qt::MouseButton button = Qt::LeftButton);
// The same in equal steps from one point to another.
void drag(QWidget* target, QPoint from, QPoint to, int steps, Qt::MouseButton button = Qt::LeftButton);

void clickAt(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
// Press, release, double click and release, as a window system sends them.
void doubleClickAt(QWidget* target, QPoint pos);

// One wheel step of the given angle delta (120 is one notch up).
void wheel(QWidget* target, QPoint pos, int delta);
