#include "labels/labelextent.h"

#include "labels/label.h"
#include "labels/labelmanager.h"
#include "plot/chartwidget.h"

LabelExtent labelExtentOf(Label* label)
{
    return {label->getLeft(), label->getRight(), label->getPixelTop(), label->getPixelBottom()};
}

QVector<LabelExtent> otherLabelExtents(const LabelManager* manager, const Label* moving)
{
    QVector<LabelExtent> extents;
    if (!manager)
        return extents;
    for (Label* label : manager->getLabels())
        if (label != moving && label->getPositionType() != QCPItemPosition::ptAxisRectRatio)
            extents.append(labelExtentOf(label));
    return extents;
}

bool coversAny(const QVector<LabelExtent>& others, const LabelExtent& moving)
{
    for (const LabelExtent& other : others) {
        const bool horizontal = (other.left <= moving.left && moving.left <= other.right) ||
                                (other.left <= moving.right && moving.right <= other.right);
        const bool vertical = (other.top <= moving.top && moving.top <= other.bottom) ||
                              (other.top <= moving.bottom && moving.bottom <= other.bottom);
        if (horizontal && vertical)
            return true;
    }
    return false;
}
