#pragma once

#include <QVector>

class Label;
class LabelManager;

// What the label manager's overlap test compares of a label: its left and
// right in plot coordinates, its top and bottom in pixels. A label being
// raised step by step is measured at every step; the labels it may not
// cover stay where they are, so they are measured once.
struct LabelExtent
{
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

LabelExtent labelExtentOf(Label* label);
// Every label of the manager but the moving one and those placed by
// axis-rect ratio, as LabelManager::isLabelOverlapped_withOtherLabels takes them.
QVector<LabelExtent> otherLabelExtents(const LabelManager* manager, const Label* moving);
// LabelManager::isLabelOverlapped(other, moving) for any of the others.
bool coversAny(const QVector<LabelExtent>& others, const LabelExtent& moving);
