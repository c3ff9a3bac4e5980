/*
 * Turns the two focus events into signals, so that listeners can follow the focus without an event
 * filter of their own.
 */
#include "quantification/slineedit.h"

SLineEdit::SLineEdit(QWidget* parent) : QLineEdit(parent) {}

SLineEdit::SLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void SLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus(this);
}

void SLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit loseFocus();
}
