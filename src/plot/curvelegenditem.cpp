#include "plot/curvelegenditem.h"
#include "plot/curvelegend.h"

#include <QFontMetrics>
#include <QHash>
#include <QtMath>

namespace {
// The icon is the curve's own drawing, a protected member of the plottable;
// a pointer to it named through a derived class reaches it.
struct LegendIconAccess : QCPAbstractPlottable
{
    using QCPAbstractPlottable::drawLegendIcon;
};
} // namespace

CurveLegendItem::CurveLegendItem(QCPLegend* parent, QCPAbstractPlottable* plottable)
    : QCPPlottableLegendItem(parent, plottable)
{
}

QString CurveLegendItem::shownText(const QString& name)
{
    if (name.size() <= maxShownLength)
        return name;
    return name.left(maxShownLength - 1) + QChar(0x2026);
}

QSize CurveLegendItem::textSize() const
{
    const QString name = mPlottable->name();
    const QFont font = getFont();
    const int iconHeight = mParentLegend->iconSize().height();
    const bool sameName = name.isSharedWith(m_name) || name == m_name;
    if (!sameName) {
        m_name = name;
        m_text = shownText(name);
    }
    if (!sameName || font != m_font || iconHeight != m_iconHeight || m_textSize.isEmpty()) {
        m_font = font;
        m_iconHeight = iconHeight;
        // A legend of the program's own keeps the sizes it measured.
        if (const auto* legend = qobject_cast<const CurveLegend*>(mParentLegend))
            m_textSize = legend->measuredTextSize(m_text, font, iconHeight);
        else
            m_textSize = QFontMetrics(font)
                             .boundingRect(0, 0, 0, iconHeight, Qt::TextDontClip, m_text)
                             .size();
    }
    return m_textSize;
}

// As the library lays out its entries, with the measured text.
QSize CurveLegendItem::minimumOuterSizeHint() const
{
    if (!mPlottable)
        return QSize();
    const QSize iconSize = mParentLegend->iconSize();
    const QSize text = textSize();
    return QSize(iconSize.width() + mParentLegend->iconTextPadding() + text.width() + mMargins.left()
                     + mMargins.right(),
                 qMax(text.height(), iconSize.height()) + mMargins.top() + mMargins.bottom());
}

// As the library draws its entries: the text, the curve's icon, the icon's border.
void CurveLegendItem::draw(QCPPainter* painter)
{
    if (!mPlottable)
        return;
    // The rows of a legend taller than the chart that lie outside it.
    if (!mOuterRect.intersects(mParentPlot->viewport()))
        return;
    const QSize iconSize = mParentLegend->iconSize();
    const QSize text = textSize();
    painter->setFont(getFont());
    painter->setPen(QPen(getTextColor()));
    const QRect iconRect(mRect.topLeft(), iconSize);
    painter->drawText(mRect.x() + iconSize.width() + mParentLegend->iconTextPadding(), mRect.y(), text.width(),
                      qMax(text.height(), iconSize.height()), Qt::TextDontClip, m_text);
    painter->save();
    painter->setClipRect(iconRect, Qt::IntersectClip);
    (mPlottable->*(&LegendIconAccess::drawLegendIcon))(painter, iconRect);
    painter->restore();
    if (getIconBorderPen().style() != Qt::NoPen) {
        painter->setPen(getIconBorderPen());
        painter->setBrush(Qt::NoBrush);
        const int halfPen = qCeil(painter->pen().widthF() * 0.5) + 1;
        painter->setClipRect(mOuterRect.adjusted(-halfPen, -halfPen, halfPen, halfPen));
        painter->drawRect(iconRect);
    }
}
