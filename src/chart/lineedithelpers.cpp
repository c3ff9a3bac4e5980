/*
 * Moves a line edit's cursor back by words and ignores a null pointer.
 */
#include "chart/lineedithelpers.h"

#include <QLineEdit>

void moveLineEditCursorToFront(QLineEdit* lineEdit)
{
    if (!lineEdit)
        return;
    for (int i = 0; i < 5; ++i)
        lineEdit->cursorWordBackward(false);
}
