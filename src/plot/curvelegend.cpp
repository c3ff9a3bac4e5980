/*
 * Draws a one-column legend as several columns without moving any entry in the grid. One shared
 * calculation picks the drawn rows and columns and their sizes; both the size hint and the layout
 * use it, so the space asked for matches the space filled. When it declines, both fall back to the
 * base legend. Text measurements are cached separately.
 */
#include "plot/curvelegend.h"

#include <QFontMetrics>

#include <algorithm>

void CurveLegend::setFlowColumns(int columns)
{
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    // The inset follows the legend's size hint at the next layout.
    m_columns = columns;
}

bool CurveLegend::flowSizes(QVector<QCPLayoutElement*>* entries, QVector<int>* widths,
                            QVector<int>* heights) const
{
    if (m_columns <= 1 || columnCount() != 1)
        return false;
    for (int row = 0; row < rowCount(); ++row)
        if (QCPLayoutElement* entry = element(row, 0))
            entries->append(entry);
    if (entries->size() < 2)
        return false;
    // Both divisions round up. The second can give fewer columns than asked for, so none stays
    // empty: 9 entries in 4 columns make 3 rows, which fill just 3 columns.
    const int rows = (int(entries->size()) + m_columns - 1) / m_columns;
    const int columns = (int(entries->size()) + rows - 1) / rows;
    widths->fill(0, columns);
    heights->fill(0, rows);
    for (int i = 0; i < entries->size(); ++i) {
        const QSize size = getFinalMinimumOuterSize(entries->at(i));
        // Entries run down each column first: with 3 rows, entry 4 lands in column 1, row 1.
        // updateLayout() inverts this mapping, so the two must change together.
        int& width = (*widths)[i / rows];
        int& height = (*heights)[i % rows];
        width = std::max(width, size.width());
        height = std::max(height, size.height());
    }
    return true;
}

QSize CurveLegend::minimumOuterSizeHint() const
{
    QVector<QCPLayoutElement*> entries;
    QVector<int> widths, heights;
    if (!flowSizes(&entries, &widths, &heights))
        return QCPLegend::minimumOuterSizeHint();
    int width = mColumnSpacing * (int(widths.size()) - 1) + mMargins.left() + mMargins.right();
    for (int w : widths)
        width += w;
    int height = mRowSpacing * (int(heights.size()) - 1) + mMargins.top() + mMargins.bottom();
    for (int h : heights)
        height += h;
    return QSize(width, height);
}

void CurveLegend::updateLayout()
{
    QVector<QCPLayoutElement*> entries;
    QVector<int> widths, heights;
    if (!flowSizes(&entries, &widths, &heights)) {
        QCPLegend::updateLayout();
        return;
    }
    const int rows = int(heights.size());
    int x = mRect.left();
    for (int column = 0; column < widths.size(); ++column) {
        int y = mRect.top();
        for (int row = 0; row < rows; ++row) {
            const int i = column * rows + row;
            // The last column may be short: 8 entries in 3 rows leave its bottom cell without an
            // entry.
            if (i < entries.size())
                entries.at(i)->setOuterRect(QRect(x, y, widths.at(column), heights.at(row)));
            y += heights.at(row) + mRowSpacing;
        }
        x += widths.at(column) + mColumnSpacing;
    }
}

QSize CurveLegend::measuredTextSize(const QString& text, const QFont& font, int iconHeight) const
{
    const QString key =
        font.key() + QLatin1Char('\n') + QString::number(iconHeight) + QLatin1Char('\n') + text;
    const auto found = m_textSizes.constFind(key);
    if (found != m_textSizes.constEnd())
        return found.value();
    // Dropping everything costs only repeated measuring, as sizes are measured again on demand.
    if (m_textSizes.size() >= 20000)
        m_textSizes.clear();
    const QSize size =
        QFontMetrics(font).boundingRect(0, 0, 0, iconHeight, Qt::TextDontClip, text).size();
    m_textSizes.insert(key, size);
    return size;
}
