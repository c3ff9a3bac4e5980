#pragma once

class QLineEdit;

// Moves the cursor five words back without selecting, so that the beginning
// of a long text is in view after the text was set.
void moveLineEditCursorToFront(QLineEdit* lineEdit);
