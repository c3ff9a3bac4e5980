#pragma once

#include <QList>
#include <QVector>

#include <functional>

class QCPGraph;

// Moves curves' keys through an order-keeping stretch. mapAscending(keys)
// rewrites ascending keys in place, each key on its own, so the keys go
// through it a block at a time; it is called from several threads at once.
//
// Each curve's moved points are written in one walk over its points into
// memory of their own, the curves side by side, and take the curve's place
// at the end: points a curve shares (an undo snapshot, a copy kept for
// Rewind) are read, never copied first. The memory is taken on the calling
// thread, where the heap holds what earlier points gave back. A curve is left
// as it was when a key that was a number would not be one after; where
// rounding has made two keys meet, the later point wins. A curve listed
// twice moves once. Returns how many curves were left as they were that way.
using KeyStretch = std::function<void(QVector<double>& keys)>;
int stretchGraphKeys(const QList<QCPGraph*>& curves, const KeyStretch& mapAscending);
