#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

// Helpers of the windows that rearrange the rows their bases built.

// Hides the widget of every item from position first on, descending into
// the items that are layouts themselves (from their first item).
void hideLayoutItemsFrom(QLayout* layout, int first);
// Takes every item out of the layout: widgets are scheduled for deletion,
// sub-layouts deleted the same way; then the layout itself is deleted.
void deleteLayoutRecursively(QLayout* layout);

// The widgets of kind Row that stand in the layout, in its order; other
// items are passed over. Empty for no layout.
template <class Row> QList<Row*> widgetsOfLayout(const QLayout* layout)
{
    QList<Row*> rows;
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto* row = qobject_cast<Row*>(layout->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}
