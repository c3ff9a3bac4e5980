/*
 * Builds a label around one QCPItemText and hands it to the base class with addItem. The setters
 * write straight to that item and the getters read it back, so the item holds the current text and
 * font. Selection runs the other way, from the item's signal into setSelected. textBox caches the
 * last layout beside the inputs that produced it.
 */
#include "labels/textitemlabel.h"

#include <cmath>

#include "plot/chartwidget.h"

TextItemLabel::TextItemLabel(QCustomPlot* plot, const QString& text) : Label(plot, nullptr)
{
    textItem = new QCPItemText(plot);
    textItem->setText(text);
    textItem->setTextAlignment(Qt::AlignLeft);
    textItem->position->setType(QCPItemPosition::ptPlotCoords);
    textItem->setPadding(QMargins(20, 0, 20, 0));
    addItem(textItem);
    // The chart selects items, not labels, so this connection carries a click on the text over to
    // the label's own selected state.
    connect(textItem, &QCPItemText::selectionChanged, this, &TextItemLabel::textItem_selectionChanged);
}

void TextItemLabel::textItem_selectionChanged(bool selected)
{
    setSelected(selected);
}

void TextItemLabel::setAxes(QCPAxis* keyAxis, QCPAxis* valueAxis)
{
    // The stored names must change together with the item's axes; setting axes on the item
    // directly would leave the names stale.
    textItem->position->setAxes(keyAxis, valueAxis);
    keyAxisName = getAxisName(keyAxis);
    valueAxisName = getAxisName(valueAxis);
    redraw();
}

void TextItemLabel::setFontBigger()
{
    setFontSize(textItem->font().pointSize() + 1);
}

void TextItemLabel::setFontSmaller()
{
    setFontSize(textItem->font().pointSize() - 1);
}

void TextItemLabel::setFontSize(int fontSize)
{
    setTextItemFontSize(textItem, fontSize);
}

void TextItemLabel::setFontFamily(QString fontFamily)
{
    setTextItemFontFamily(textItem, fontFamily);
}

void TextItemLabel::setColor(QColor newColor)
{
    textItem->setColor(newColor);
    color = newColor;
}

QCPAxis* TextItemLabel::getValueAxis()
{
    return textItem->position->valueAxis();
}

QString TextItemLabel::getLabelInfo()
{
    return textItem->text();
}

int TextItemLabel::getFontSize()
{
    return textItem->font().pointSize();
}

std::optional<TextBox> TextItemLabel::textBox() const
{
    if (!textItem || !qFuzzyIsNull(textItem->rotation()))
        return std::nullopt;
    // A selected item is laid out in its selected font, so the cache is compared against the font
    // in use.
    const QFont& font = textItem->selected() ? textItem->selectedFont() : textItem->font();
    const int textAlignment = int(textItem->textAlignment());
    const int positionAlignment = int(textItem->positionAlignment());
    if (m_measured && m_measured->text == textItem->text() && m_measured->font == font &&
        m_measured->textAlignment == textAlignment &&
        m_measured->positionAlignment == positionAlignment &&
        m_measured->padding == textItem->padding())
        return m_measured->box;
    // The item places its box at whole pixels from its position (a text
    // that is not turned): its corners less the position give them back.
    const QPointF at = textItem->position->pixelPosition();
    // Written as a negated test so that NaN, which fails either comparison, is refused along with
    // huge pixels.
    if (!(std::abs(at.x()) < 1e9 && std::abs(at.y()) < 1e9))
        return std::nullopt;
    const QPointF topLeft = textItem->topLeft->pixelPosition() - at;
    const QPointF bottomRight = textItem->bottomRight->pixelPosition() - at;
    // With the position at pixel 250.5 and the left corner at 210.5, left becomes -40, which still
    // holds after the text moves.
    const TextBox box{qRound(topLeft.x()), qRound(topLeft.y()), qRound(bottomRight.x()),
                      qRound(bottomRight.y())};
    m_measured = Measured{textItem->text(), font, textAlignment, positionAlignment,
                          textItem->padding(), box};
    return box;
}
