#pragma once

#include <QVector>

class Label;
class LabelManager;
class QCPAxis;

// What the label manager's overlap test compares of a label: its left and
// right in plot coordinates, its top and bottom in pixels. A label being
// raised step by step keeps its size, so it is measured once where it
// starts; the labels it may not cover stay where they are, so they are
// measured once too.
struct LabelExtent
{
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// The label's getLeft, getRight, getPixelTop and getPixelBottom. A text
// label is measured in one pass over the corners of its text, which lays
// the text out four times instead of once per anchor and figure.
LabelExtent labelExtentOf(Label* label);
// Every label of the manager but the moving one and those placed by
// axis-rect ratio, as LabelManager::isLabelOverlapped_withOtherLabels takes them.
QVector<LabelExtent> otherLabelExtents(const LabelManager* manager, const Label* moving);
// LabelManager::isLabelOverlapped(other, moving) for any of the others.
bool coversAny(const QVector<LabelExtent>& others, const LabelExtent& moving);

// A label that moves along its value axis alone: measured once where it
// stands, its extent at another y is that one moved by the pixels between
// the two places. The label itself does not move.
class VerticalLabelExtent
{
public:
    explicit VerticalLabelExtent(Label* label);
    LabelExtent at(double y) const;

private:
    LabelExtent m_extent;
    QCPAxis* m_axis = nullptr;
    double m_pixel = 0;
};
