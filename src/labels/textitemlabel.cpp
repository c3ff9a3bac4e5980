#include "labels/textitemlabel.h"

#include "plot/chartwidget.h"

TextItemLabel::TextItemLabel(QCustomPlot* plot, const QString& text) : Label(plot, nullptr)
{
    textItem = new QCPItemText(plot);
    textItem->setText(text);
    textItem->setTextAlignment(Qt::AlignLeft);
    textItem->position->setType(QCPItemPosition::ptPlotCoords);
    textItem->setPadding(QMargins(20, 0, 20, 0));
    addItem(textItem);
    connect(textItem, &QCPItemText::selectionChanged, this, &TextItemLabel::textItem_selectionChanged);
}

void TextItemLabel::textItem_selectionChanged(bool selected)
{
    setSelected(selected);
}

void TextItemLabel::setAxes(QCPAxis* keyAxis, QCPAxis* valueAxis)
{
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
