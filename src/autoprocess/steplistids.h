#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The numbering of the helper's steps: the step at list position p (from 0)
// has the id p + 1; the ID box offers an empty item, every id and the id one
// after the last step; and the steps a chain plays after a given step. The
// chain functions take the steps' process texts in list order and answer
// list positions.
class StepListIds
{
public:
    // "", "1", ..., "N", "N + 1".
    static QStringList idComboItems(int stepCount);

    // The id Add inserts at for the ID box's text: a number below the item
    // count, 0 or a text that is no number meaning one after the last step
    // (the number of the last item). -1 when Add does nothing.
    static int addTarget(const QString& text, const QStringList& items);

    // The steps after step `id`: every later step, except that of the
    // point-to-point service steps among them only the first plays.
    static QList<int> positionsAfter(const QStringList& processes, int id);

    // The continuation after a point-to-point service step: the step that
    // follows the first such step (when there is one), then every step after
    // the last such step as positionsAfter gives them; no step plays twice.
    static QList<int> positionsAfterServiceStep(const QStringList& processes);

    // The id of the first point-to-point service step; -1 when none.
    static int firstArrowStepId(const QStringList& processes);
};
