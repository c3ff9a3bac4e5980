#include "analysis/layouthelpers.h"

#include <QLayout>
#include <QWidget>

void hideLayoutItemsFrom(QLayout* layout, int first)
{
    if (!layout)
        return;
    for (int i = first; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget())
            widget->hide();
        else if (QLayout* inner = item->layout())
            hideLayoutItemsFrom(inner, 0);
    }
}

void deleteLayoutRecursively(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* inner = item->layout()) {
            deleteLayoutRecursively(inner);
            // The inner layout went with its own deletion; only the spacer
            // or widget items remain to be freed here.
            continue;
        }
        delete item;
    }
    delete layout;
}

HiddenWhileFilling::HiddenWhileFilling(QWidget* widget)
{
    // A window of its own would leave the screen and come back elsewhere;
    // a hidden widget is filled hidden anyway.
    if (widget && !widget->isWindow() && widget->isVisible()) {
        m_hidden = widget;
        widget->hide();
    }
}

void HiddenWhileFilling::showAgain()
{
    if (m_hidden)
        m_hidden->show();
    m_hidden = nullptr;
}
