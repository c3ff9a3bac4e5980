#pragma once

#include <QHash>
#include <QVector>

class Label;
class LabelManager;
class QCPAxis;
class QCPRange;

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
// label is measured in one pass over the corners of its text, from the box
// the label keeps of it (its text laid out once, not once per corner and
// per look).
LabelExtent labelExtentOf(Label* label);
// The range the label's value axis needs to show the whole label: its
// range grown at the end the label reaches past (AxisRangeMath::growToHold),
// or as it is when the label lies inside, is placed by axis-rect ratio or
// the chart is not laid out yet.
QCPRange valueRangeHolding(Label* label);
// Every label of the manager but the moving one and those placed by
// axis-rect ratio, as LabelManager::isLabelOverlapped_withOtherLabels takes them.
QVector<LabelExtent> otherLabelExtents(const LabelManager* manager, const Label* moving);
// LabelManager::isLabelOverlapped(other, moving) for any of the others.
bool coversAny(const QVector<LabelExtent>& others, const LabelExtent& moving);

// The extents of placed labels, looked up by where they lie along x: a
// label covers another only when its left or right edge lies within the
// other's, so a test looks at the others that span those two places
// alone, and placing n labels one after the other costs about n tests
// instead of n * n / 2. covers gives what coversAny over all would give.
class LabelExtentIndex
{
public:
    // cellWidth: a fraction of the visible x range, in plot coordinates.
    explicit LabelExtentIndex(double cellWidth);
    void add(const LabelExtent& extent);
    bool covers(const LabelExtent& moving) const;

private:
    bool cellOf(double x, qint64* cell) const;

    double m_cellWidth;
    QVector<LabelExtent> m_extents;
    QHash<qint64, QVector<int>> m_cells;
    // Extents too wide, or too far off, for the cells: tested every time.
    QVector<int> m_everywhere;
};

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
