#include "quantification/slineedit.h"

SLineEdit::SLineEdit(QWidget* parent) : QLineEdit(parent) {}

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
