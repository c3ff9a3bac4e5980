#pragma once

#include <QLineEdit>

// The input of the analysis windows that tells its window when it gains or
// loses the keyboard focus, so the window knows which row its boundary
// lines belong to (least form: the focus signals the statistics windows use).
class SLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SLineEdit(QWidget* parent = nullptr);

signals:
    void gotFocus(SLineEdit* lineEdit);
    void loseFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
