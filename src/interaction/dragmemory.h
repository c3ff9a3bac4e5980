#pragma once

#include <QList>

class QCPGraph;

// Memory for the first step of the next drag. That step gives every moved
// curve that the drag's undo snapshot shares new memory for its points (the
// history keeps the old ones), and new memory is mapped a page at a time as
// it is first written, which on a large chart costs more than the move
// itself. While the user is between drags, the heap is made to hold that
// much memory mapped already.
namespace DragMemory {

// Bytes of new point memory a first step over these curves takes.
qint64 firstStepBytes(const QList<QCPGraph*>& curves);

// Prepares the heap for a first step over these curves.
void prepareFor(const QList<QCPGraph*>& curves);

} // namespace DragMemory
