#include "arrows/arrowlist.h"

#include "arrows/arrowdata.h"

void ArrowList::setArrowColor(QColor color, QColor selectedColor)
{
    for (ArrowData* arrow : m_arrows) {
        if (!arrow)
            continue;
        arrow->color = color;
        arrow->selectedColor = selectedColor;
    }
}

void ArrowList::setArrowColor_byCreatorColor()
{
    for (ArrowData* arrow : m_arrows) {
        if (!arrow)
            continue;
        QColor color(arrow->creatorColor);
        if (arrow->creatorColor.isEmpty() || !color.isValid())
            color = Qt::red;
        arrow->color = color;
        color.setAlpha(50);
        arrow->selectedColor = color;
    }
}

void ArrowList::deleteAllArrowData(QCustomPlot*)
{
    qDeleteAll(m_arrows);
    m_arrows.clear();
}
