#pragma once

#include <QLineEdit>

// The input of the analysis windows that tells its window when it gains or
// loses the keyboard focus, so the window knows which of its many inputs
// the user is in (to show that row's boundary lines, or to type a position
// clicked on the chart into it). The signal carries the input itself, so
// one slot of a window serves all its inputs.
class SLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SLineEdit(QWidget* parent = nullptr);
    SLineEdit(const QString& text, QWidget* parent);

signals:
    void gotFocus(SLineEdit* lineEdit);
    void loseFocus();

protected:
    // The standard handling runs first, so cursor and selection are
    // already set when the signal goes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
