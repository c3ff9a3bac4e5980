/*
 * Measures labels as boxes, with left and right in plot coordinates and top and bottom in pixels,
 * and tests those boxes for overlap. Labels that stay put are measured once, into a plain list or
 * into a cell index along x, and a moving label is measured once and then shifted by pixels for
 * each place tried. The boxes are snapshots: moving a standing label, or changing an axis range or
 * the chart size, makes them stale, and they must be taken again.
 */
#include "labels/labelextent.h"

#include <algorithm>
#include <cmath>

#include "chart/axisrangemath.h"
#include "labels/label.h"
#include "labels/labelmanager.h"
#include "labels/textitemlabel.h"
#include "plot/chartwidget.h"

namespace {

// LabelManager::isLabelOverlapped(other, moving): an edge of the moving
// label within the other's, across and along.
bool coversOne(const LabelExtent& other, const LabelExtent& moving)
{
    // The test is one-sided, so the argument order matters. With other at 2..4 and moving at 1..5,
    // neither moving edge lies inside and the result is false; with the two swapped it is true.
    // Touching edges count as inside.
    const bool horizontal = (other.left <= moving.left && moving.left <= other.right) ||
                            (other.left <= moving.right && moving.right <= other.right);
    const bool vertical = (other.top <= moving.top && moving.top <= other.bottom) ||
                          (other.top <= moving.bottom && moving.bottom <= other.bottom);
    return horizontal && vertical;
}

// Label::getWidth, getXPos, getPixelCenterY and getHeight in one pass. The
// anchors of a text item all lie on its text box, whose extremes are its
// four corners (its position lies on the box too), so a text item is read
// at those; any other item at every anchor.
LabelExtent textLabelExtent(Label* label)
{
    // Starting values beyond real coordinates, so the first value taken replaces both the low and
    // the high. If nothing is taken, low stays above high, which the pixel test before the axis
    // conversion relies on.
    const double none = 1e20;
    double lowKey = none, highKey = -none;
    double lowPixelX = none, highPixelX = -none;
    double lowPixelY = none, highPixelY = -none;
    auto take = [&](const QPointF& pixel) {
        lowPixelX = std::min(lowPixelX, pixel.x());
        highPixelX = std::max(highPixelX, pixel.x());
        lowPixelY = std::min(lowPixelY, pixel.y());
        highPixelY = std::max(highPixelY, pixel.y());
    };
    for (QCPAbstractItem* item : label->items()) {
        for (QCPItemPosition* position : item->positions()) {
            lowKey = std::min(lowKey, position->key());
            highKey = std::max(highKey, position->key());
        }
        auto* text = qobject_cast<QCPItemText*>(item);
        const auto* own = qobject_cast<TextItemLabel*>(label);
        // The kept box belongs to the label's own text item. Another text item, or a label that
        // has no box to give, is measured at its corners instead.
        const std::optional<TextBox> box =
            text && own && own->getTextItem() == text ? own->textBox() : std::nullopt;
        if (box) {
            // The corners the item would give, without laying its text out.
            const QPointF at = text->position->pixelPosition();
            // The box is held as pixel offsets from the text's position, so two opposite corners
            // give its extremes.
            take(QPointF(at.x() + box->left, at.y() + box->top));
            take(QPointF(at.x() + box->right, at.y() + box->bottom));
            take(at);
        } else if (text) {
            for (QCPItemAnchor* corner : {text->topLeft, text->topRight, text->bottomRight, text->bottomLeft})
                take(corner->pixelPosition());
            for (QCPItemPosition* position : item->positions())
                take(position->pixelPosition());
        } else {
            for (QCPItemAnchor* anchor : item->anchors())
                take(anchor->pixelPosition());
        }
    }
    // The keys of the pixel extremes, as Label::getWidth converts each anchor
    // (either end may be the lower key: the axis may run either way).
    double lowPixelKey = none, highPixelKey = -none;
    QCPAxis* xAxis = label->getCustomPlot() ? label->getCustomPlot()->xAxis : nullptr;
    // Skipped when no pixel was taken, since the starting values are no places on the axis.
    if (xAxis && lowPixelX <= highPixelX) {
        const double a = xAxis->pixelToCoord(lowPixelX), b = xAxis->pixelToCoord(highPixelX);
        lowPixelKey = std::min(a, b);
        highPixelKey = std::max(a, b);
    }
    const double anchorSpread = highPixelKey - lowPixelKey;
    const double positionSpread = highKey - lowKey;
    // A spread of zero gives way to the other one, otherwise the larger counts. A text item with a
    // single position has a position spread of 0, so its width comes from the box, say 12 key
    // units.
    const double width = anchorSpread == 0    ? positionSpread
                         : positionSpread == 0 ? anchorSpread
                                               : std::max(anchorSpread, positionSpread);
    const double height = highPixelY - lowPixelY;
    const double centerY = label->items().isEmpty() ? 0 : (lowPixelY + highPixelY) / 2;
    // Left and right are centred on the label's x, not on the measured pixels: x 50 and width 12
    // give 44 to 56. Top and bottom come back as the measured pixel extremes.
    const double x = label->getXPos();
    return {x - width / 2, x + width / 2, centerY - height / 2, centerY + height / 2};
}

} // namespace

LabelExtent labelExtentOf(Label* label)
{
    if (qobject_cast<TextItemLabel*>(label))
        return textLabelExtent(label);
    return {label->getLeft(), label->getRight(), label->getPixelTop(), label->getPixelBottom()};
}

QCPRange valueRangeHolding(Label* label)
{
    // A null label or one without a value axis gives a default range, so a caller should not apply
    // the result unchecked.
    QCPAxis* axis = label ? label->getValueAxis() : nullptr;
    if (!axis)
        return QCPRange();
    QCPRange range = axis->range();
    const double length = axis->axisRect() ? axis->axisRect()->height() : 0;
    if (label->getPositionType() == QCPItemPosition::ptAxisRectRatio || label->items().isEmpty() ||
        axis->orientation() != Qt::Vertical || axis->rangeReversed() || length <= 0)
        return range;
    const LabelExtent extent = labelExtentOf(label);
    // The label's reach is passed as pixels on either side of its y. With y at pixel 200, top 180
    // and bottom 230, that is 20 above and 30 below, set against the axis height.
    const double at = axis->coordToPixel(label->getYPos());
    AxisRangeMath::growToHold(&range.lower, &range.upper,
                              axis->scaleType() == QCPAxis::stLogarithmic, label->getYPos(),
                              at - extent.top, extent.bottom - at, length);
    return range;
}

QVector<LabelExtent> otherLabelExtents(const LabelManager* manager, const Label* moving)
{
    QVector<LabelExtent> extents;
    if (!manager)
        return extents;
    // The moving label is only compared by address, so a null one leaves nothing out on its
    // account.
    for (Label* label : manager->getLabels())
        if (label != moving && label->getPositionType() != QCPItemPosition::ptAxisRectRatio)
            extents.append(labelExtentOf(label));
    return extents;
}

bool coversAny(const QVector<LabelExtent>& others, const LabelExtent& moving)
{
    for (const LabelExtent& other : others)
        if (coversOne(other, moving))
            return true;
    return false;
}

namespace {
// An extent spanning more cells than this is tested every time instead.
constexpr qint64 maxCellsPerExtent = 64;
} // namespace

LabelExtentIndex::LabelExtentIndex(double cellWidth) : m_cellWidth(cellWidth) {}

bool LabelExtentIndex::cellOf(double x, qint64* cell) const
{
    // With a cell width of 5, x 12 falls in cell 2 and x -2 in cell -1; floor keeps negative
    // places in order.
    const double c = std::floor(x / m_cellWidth);
    // Written as negated comparisons so that NaN fails too. The bound keeps the cast within
    // qint64.
    if (!(m_cellWidth > 0) || !(std::abs(c) < 1e15))
        return false;
    *cell = qint64(c);
    return true;
}

void LabelExtentIndex::add(const LabelExtent& extent)
{
    // The id is the extent's place in m_extents, so entries there must not be removed or
    // reordered.
    const int id = m_extents.size();
    m_extents.append(extent);
    qint64 first = 0, last = 0;
    // With a cell width of 5, an extent from 3 to 12 is entered in cells 0, 1 and 2. One spanning
    // 64 cells still goes into the cells, one spanning 65 goes to m_everywhere.
    if (!cellOf(extent.left, &first) || !cellOf(extent.right, &last) || last < first ||
        last - first >= maxCellsPerExtent) {
        m_everywhere.append(id);
        return;
    }
    for (qint64 cell = first; cell <= last; ++cell)
        m_cells[cell].append(id);
}

bool LabelExtentIndex::covers(const LabelExtent& moving) const
{
    for (int id : m_everywhere)
        if (coversOne(m_extents.at(id), moving))
            return true;
    // Two cells are enough: an edge between another's left and right falls in a cell between that
    // one's first and last, where its id was entered. If both edges share a cell it is searched
    // twice, with the same result.
    qint64 cells[2];
    if (!cellOf(moving.left, &cells[0]) || !cellOf(moving.right, &cells[1])) {
        // An edge off the cells: the others are looked at one by one.
        return coversAny(m_extents, moving);
    }
    for (qint64 cell : cells) {
        const auto it = m_cells.constFind(cell);
        if (it == m_cells.constEnd())
            continue;
        for (int id : *it)
            if (coversOne(m_extents.at(id), moving))
                return true;
    }
    return false;
}

VerticalLabelExtent::VerticalLabelExtent(Label* label)
    : m_extent(labelExtentOf(label)), m_axis(label->getValueAxis())
{
    // The starting pixel is kept with the axis range of this moment, so at() holds while that
    // range and the axis size stay the same.
    if (m_axis)
        m_pixel = m_axis->coordToPixel(label->getYPos());
}

LabelExtent VerticalLabelExtent::at(double y) const
{
    if (!m_axis)
        return m_extent;
    // If the start lies at pixel 200 and y at 170, top and bottom both move by -30. Without a
    // value axis the starting extent is returned for any y.
    const double moved = m_axis->coordToPixel(y) - m_pixel;
    return {m_extent.left, m_extent.right, m_extent.top + moved, m_extent.bottom + moved};
}
